// The early alert window in the real main window over the small generated
// folder: opened by the home page's button; the alert list, save, rename
// and delete by the item's record; the general page's limits; the two
// condition pages; the test page's run, colours, headers, hiding and
// export.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QKeyEvent>
#include <QTimer>

#include <fstream>

#include "alerts/earlyalerts.h"
#include "alerts/ui/conditionpage.h"
#include "alerts/ui/windows.h"
#include "betting/ui/whenopen.h"
#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/settings.h"
#include "support/faultyfiles.h"
#include "support/programwindow.h"
#include "support/tempdir.h"
#include "ui/flashbutton.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"
#include "ui/tooltiplabel.h"

namespace zelkor::alerts::ui {
namespace {

using zelkor::testing::ProgramWindow;
using zelkor::testing::waitFor;

// A Qt message handler is a plain function with no place for user data, so the running test's list
// is reached through this pointer. Null means nothing is being collected.
QStringList* failures = nullptr;
QtMessageHandler previousHandler = nullptr;
// QAbstractItemModelTester, in its warning mode, reports broken model rules as messages containing
// "FAIL!". Those go to the list, and other messages pass on to the handler that was there before.
void collect(QtMsgType type, const QMessageLogContext& c, const QString& msg) {
  if (failures && msg.contains("FAIL!")) failures->append(msg);
  else if (previousHandler) previousHandler(type, c, msg);
}

// Gives each test a main window with the alert windows registered, and fails the test at its end
// if a model check reported anything. The helpers find controls by object name and drive them as a
// user would.
class AlertWindowBase : public ::testing::Test {
 protected:
  AlertWindowBase() : pw("zk-alertwin-ui", QSize(1366, 768)) {
    // The list must be set before the handler is installed, so that no report is lost.
    failures = &seen;
    previousHandler = qInstallMessageHandler(collect);
    registerAlertWindows(pw.window->windows(), ctx(), CheckWindowOptions{0}, AlertWindowOptions{0});
  }
  ~AlertWindowBase() override {
    // The alert window goes first, while the context it uses still exists. The handler is taken
    // back before the list pointer is cleared, so window teardown is still watched.
    window.reset();
    qInstallMessageHandler(previousHandler);
    failures = nullptr;
    EXPECT_TRUE(seen.isEmpty()) << seen.join("\n").toStdString();
  }
  Context& ctx() { return pw.window->context(); }

  // The window made and shown, as the registry makes it.
  AlertWindow& open() {
    // The unique_ptr owns the window although it has a Qt parent. Deleting a child removes it from
    // its parent, so the main window won't delete it again.
    window = std::make_unique<AlertWindow>(ctx(), AlertWindowOptions{0}, pw.window.get());
    window->show();
    // Lets the pending show and layout events run before a test touches the controls.
    QApplication::processEvents();
    return *window;
  }
  // A missing control is reported by name before the null pointer is returned; the caller's use of
  // it would then crash.
  template <class T> T* control(const char* name) {
    T* c = window->findChild<T*>(name);
    EXPECT_TRUE(c) << name;
    return c;
  }
  // Searches inside one page. The two condition pages use the same object names, so a search from
  // the window could find the wrong side.
  template <class T> T* on(QWidget* page, const char* name) {
    T* c = page->findChild<T*>(name);
    EXPECT_TRUE(c) << name;
    return c;
  }
  Table& alerts() { return ctx().tables().at(slot::earlyalerts); }
  // Item 0 is the entry for adding an alert; the stored alerts follow it.
  std::vector<std::string> listed() {
    std::vector<std::string> out;
    QComboBox* c = control<QComboBox>("cmbalert");
    for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
    return out;
  }
  // Types key by key so that the edit's key handling runs, including its length limit, which
  // setText() would not exercise in the same way.
  void name(const QString& text) {
    QLineEdit* e = control<QLineEdit>("edtname");
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }
  // Types into a spinner and ends the edit.
  static void type(zelkor::ui::SpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    // Return ends the edit, and the tests read the limited value after that.
    QTest::keyClick(box, Qt::Key_Return);
  }
  // Chooses the "add" entry, names the alert, applies the extra edits and answers yes to the save
  // question. Afterwards the new alert is the chosen one. A failed assertion here leaves add() but
  // not the calling test.
  void add(const QString& alertName, const std::function<void()>& edit = {}) {
    window->choose(0);
    name(alertName);
    if (edit) edit();
    pw.prompter.answers.push_back(true);
    ASSERT_TRUE(window->save());
  }

  // Members are destroyed in reverse order: the window, then the main window, then the list that
  // the handler wrote to. Keep this order when adding members.
  QStringList seen;
  ProgramWindow pw;
  std::unique_ptr<AlertWindow> window;
};

// ---- AlertWindow ----

class AlertWindowTest : public AlertWindowBase {};

TEST_F(AlertWindowTest, OpenedByTheHomePageButtonAndClosedWithItsTables) {
  bool seenOpen = false;
  // The callback must be set up before the click that opens the window. An assertion that fails
  // inside it leaves just the lambda, so seenOpen is what proves to the test that the window
  // really appeared.
  zelkor::testing::whenOpen(pw.window->windows(), "frmearlyalert", [&](QWidget* w) {
    auto* win = qobject_cast<AlertWindow*>(w);
    ASSERT_TRUE(win);
    seenOpen = true;
    EXPECT_EQ(win->windowTitle(), "Zelkor Early Alert System  0.2");
    EXPECT_TRUE(win->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(win->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(win->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(win->tablesOpen());
    auto* tabs = win->findChild<QTabWidget*>("pgfhomeaway");
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "General settings");
    EXPECT_EQ(tabs->tabText(3), "Test the alert");
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Record 1 belongs to the "add" entry and holds the starting values, so saved alerts begin at
    // record 2.
    EXPECT_EQ(win->currentRecord(), 1);
    auto* list = win->findChild<QComboBox*>("cmbalert");
    EXPECT_EQ(list->itemText(0), "Add a new early alert");
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(win->findChild<QLineEdit*>("edtname")->text(), "No name");
    // Closes the window from inside the callback; the checks after the click expect it to be gone.
    win->findChild<QPushButton*>("cmdcancel")->click();
  });
  pw.window->findChild<QWidget*>("pagHome")->findChild<QAbstractButton*>("Command2")->click();
  EXPECT_TRUE(seenOpen);
  EXPECT_FALSE(pw.window->windows().isOpen("frmearlyalert"));
  // Closing the window closes the alert table, while the test rows' table stays open and is
  // emptied.
  EXPECT_FALSE(ctx().tables().isOpen(slot::earlyalerts));
  EXPECT_EQ(ctx().tables().at(slot::earlyalertsgrd).count(), 0);
}

TEST_F(AlertWindowTest, NoNameIsRefusedWithTheRedFlashAndTheNameHoldsFifty) {
  open();
  QPushButton* save = control<QPushButton>("cmdsave");
  // The name is trimmed before it is compared, so blanks alone or the default name with blanks
  // around it are refused too.
  for (const char* n : {"No name", "   ", "  No name "}) {
    control<QLineEdit>("edtname")->setText(n);
    pw.prompter.clear();
    EXPECT_FALSE(window->save()) << n;
    EXPECT_EQ(pw.prompter.toldLines(), std::vector<std::string>{"Info: Please give a name to the current early alert!"});
    EXPECT_EQ(zelkor::ui::flashFace(save), "#ff0000");
  }
  // The refused saves added no record; the single one is that of the "add" entry.
  EXPECT_EQ(alerts().recordCount(), 1);
  // The 51st character.
  pw.prompter.clear();
  // Exactly 50 characters bring no message. The next key shows it and is dropped, so the text
  // doesn't change.
  control<QLineEdit>("edtname")->clear();
  name(QString(50, 'a'));
  EXPECT_TRUE(pw.prompter.toldLines().empty());
  QTest::keyClick(control<QLineEdit>("edtname"), 'b');
  EXPECT_EQ(pw.prompter.toldLines(), std::vector<std::string>{"Info!: Maximum 50 characters allowed!"});
  EXPECT_EQ(control<QLineEdit>("edtname")->text(), QString(50, 'a'));
}

TEST_F(AlertWindowTest, AddRenameAndTwoOfOneName) {
  open();
  // No Myemail: the question carries the line.
  ASSERT_FALSE(ctx().settings().settingsread("Myemail").found);
  add("First", [&] { control<zelkor::ui::SpinBox>("spngeneraldays")->setValue(5); });
  EXPECT_EQ(pw.prompter.okCancelLines().back(),
            "Add a new alert.: Will add a new alert to the system!\n\nPlease be aware that the email address is not saved!");
  // The button flashes green after a save and red after a refused or cancelled one.
  EXPECT_EQ(zelkor::ui::flashFace(control<QPushButton>("cmdsave")), "#a4ffa4");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Add a new early alert", "First"}));
  EXPECT_EQ(control<QComboBox>("cmbalert")->currentIndex(), 1);
  const int first = window->currentRecord();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(readAlert(alerts(), first).days, 5);

  // A renamed to B: one record, B.
  control<QLineEdit>("edtname")->setText("Second");
  pw.prompter.answers.push_back(true);
  ASSERT_TRUE(window->save());
  EXPECT_EQ(pw.prompter.okCancelLines().back(),
            "Modify the alert.: Will modify the selected alert!\n\nPlease be aware that the email address is not saved!");
  // A rename rewrites the chosen record in place; a second record would leave the old name in the
  // list.
  EXPECT_EQ(alerts().recordCount(), 2);
  EXPECT_EQ(readAlert(alerts(), first).name, "Second");
  EXPECT_EQ(listed(), (std::vector<std::string>{"Add a new early alert", "Second"}));

  // A cancelled question: red, nothing written.
  control<QLineEdit>("edtname")->setText("Third");
  pw.prompter.answers.push_back(false);
  EXPECT_FALSE(window->save());
  EXPECT_EQ(readAlert(alerts(), first).name, "Second");

  // Two alerts of one name: each item acts on its own record.
  add("Twin", [&] { control<zelkor::ui::SpinBox>("spngeneraldays")->setValue(1); });
  // The twins land in records 3 and 4, shown as items 2 and 3. Item and record numbers differ by
  // one here, and a lookup by name could not tell the two apart.
  add("Twin", [&] { control<zelkor::ui::SpinBox>("spngeneraldays")->setValue(2); });
  EXPECT_EQ(listed().size(), 4u);
  window->choose(3);
  EXPECT_EQ(control<zelkor::ui::SpinBox>("spngeneraldays")->value(), 2);
  // The blanks around the comment are trimmed when it is saved.
  control<QPlainTextEdit>("Edtcomments")->setPlainText("  the second twin  ");
  pw.prompter.answers.push_back(true);
  ASSERT_TRUE(window->save());
  EXPECT_EQ(readAlert(alerts(), 4).comments, "the second twin");
  EXPECT_EQ(readAlert(alerts(), 3).comments, "");
  window->choose(2);
  EXPECT_EQ(control<zelkor::ui::SpinBox>("spngeneraldays")->value(), 1);
  pw.prompter.answers.push_back(true);
  ASSERT_TRUE(window->remove());
  // Deleting marks the record and doesn't shift the ones after it, so the other twin is still
  // record 4.
  EXPECT_TRUE(alerts().isDeleted(3));
  EXPECT_FALSE(alerts().isDeleted(4));
}

TEST_F(AlertWindowTest, DeleteRefusedOnTheFirstEntryAndShowsRecordOneAfter) {
  open();
  pw.prompter.clear();
  // The "add" entry has no alert to delete, so the user is told so and isn't asked to confirm.
  EXPECT_FALSE(window->remove());
  EXPECT_EQ(pw.prompter.toldLines(), std::vector<std::string>{"Info: This operation is not possible with the curent alert."});
  add("Gone");
  // Starts the deletion from the test page after a run, so the return to the first page and the
  // emptied rows below are real changes.
  window->pages()->setCurrentIndex(3);
  pw.prompter.answers.push_back(true);
  ASSERT_TRUE(window->testPage()->refresh());
  // Clears the earlier prompts so that the lists below hold just those of the deletion.
  pw.prompter.clear();
  pw.prompter.answers.push_back(true);
  ASSERT_TRUE(window->remove());
  EXPECT_EQ(pw.prompter.askedLines(),
            std::vector<std::string>{"Delete the alert.: Are you absolutely sure you want to delete the current alert?"});
  EXPECT_EQ(pw.prompter.toldLines(), std::vector<std::string>{"Info.: The alert has been deleted!"});
  EXPECT_EQ(listed(), std::vector<std::string>{"Add a new early alert"});
  EXPECT_EQ(window->currentRecord(), 1);
  EXPECT_EQ(control<QLineEdit>("edtname")->text(), "No name");
  EXPECT_EQ(window->pages()->currentIndex(), 0);
  // The rows came from the deleted alert's run, so they must not remain on the test page.
  EXPECT_EQ(ctx().tables().at(slot::earlyalertsgrd).count(), 0);
}

TEST_F(AlertWindowTest, MyLeaguesScopeWithMyEmailAndTheFileReadsBack) {
  // Written before open(), because the window sets vpmyemail from this setting and the save
  // question leaves out its email line accordingly.
  ctx().settings().settingswrite("Myemail", "me@example.org");
  auto& lists = ctx().state().lists.vpmyleagues;
  // LeagueSelectionStrings: an entry per league of the catalogue, "T" when chosen.
  auto myLeagues = [](std::vector<std::string_view> chosen) {
    std::string list;
    for (const League& l : leagues()) {
      const bool on = std::find(chosen.begin(), chosen.end(), l.cod) != chosen.end();
      // League 0101 gives "01T1" when chosen and "0101" when not.
      list += std::string(l.cod.substr(0, 2)) + (on ? "T" : "0") + std::string(l.cod.substr(3, 1));
    }
    return list;
  };
  lists[0] = myLeagues({"0101", "0102"});
  lists[1] = myLeagues({"0102", "0201"});
  lists[2] = myLeagues({});
  open();
  EXPECT_EQ(ctx().state().windows.vpmyemail, 1);
  add("Scoped", [&] {
    control<QCheckBox>("chkmyleagues1")->setChecked(true);
    control<QCheckBox>("chkmyleagues2")->setChecked(true);
    control<QPlainTextEdit>("Edtcomments")->setPlainText("a comment\nover two lines");
  });
  EXPECT_EQ(pw.prompter.okCancelLines().back(), "Add a new alert.: Will add a new alert to the system!");
  add("Bare", [&] { control<QCheckBox>("chkmyleagues3")->setChecked(true); });
  // Each ticked list adds its marker (L1L, L2L) and then its leagues. 0102 is in both lists but is
  // written once, under the first, so the second adds just 02T1.
  EXPECT_EQ(readAlert(alerts(), 2).leagues, "L1L01T1:01T2:L2L02T1:");
  // A ticked list without leagues leaves the bare marker. The run reads that as no league at all,
  // not as all leagues.
  EXPECT_EQ(readAlert(alerts(), 3).leagues, "L3L");
  window->choose(1);
  // The boxes are set again from the markers in the stored scope, not from the present contents of
  // the lists.
  EXPECT_TRUE(control<QCheckBox>("chkmyleagues1")->isChecked());
  EXPECT_TRUE(control<QCheckBox>("chkmyleagues2")->isChecked());
  EXPECT_FALSE(control<QCheckBox>("chkmyleagues3")->isChecked());
  window->choose(0);
  EXPECT_FALSE(control<QCheckBox>("chkmyleagues1")->isChecked());

  // A reader of its own reads the records and the memos back.
  const Path file = *ctx().tables().locate(tbl::earlyalerts);
  // Closing the window closes the table, so the outside reader gets the finished file.
  window.reset();
  // Reads the table and its memo fields with a separate DBF library, so a mistake shared by the
  // program's own reader and writer can't hide. Line breaks in a comment are printed as "/".
  const std::string out = zelkor::testing::runOutput(
      "/usr/bin/python3 -c \"import dbfread,sys; t=dbfread.DBF(sys.argv[1], char_decode_errors='replace'); "
      "[print(r['NAME'].strip(), '|', (r['LEAGUES'] or '').strip(), '|', (r['COMMENTS'] or '').strip().replace(chr(13), '').replace(chr(10), '/')) for r in t]\" " +
      file.string() + " 2>&1");
  EXPECT_NE(out.find("Scoped | L1L01T1:01T2:L2L02T1: | a comment/over two lines"), std::string::npos) << out;
  EXPECT_NE(out.find("Bare | L3L |"), std::string::npos) << out;
}

TEST_F(AlertWindowTest, AFailedWriteSaysSoAndLeavesTheTable) {
  open();
  add("Kept");
  const AlertRecord before = readAlert(alerts(), 2);
  // The table refuses the write: reopen it over files that fail.
  zelkor::testing::FaultyFiles faulty(ctx().files());
  const Path file = *ctx().tables().locate(tbl::earlyalerts);
  // The slot now holds a table that works through faulty, so faulty has to live until the window
  // has closed that table.
  ctx().tables().put(slot::earlyalerts, Table::open(faulty, file));
  // The first write after this already fails, so no part of the changed record may reach the file.
  faulty.failWritesFrom(1);
  control<QLineEdit>("edtname")->setText("Changed");
  pw.prompter.clear();
  pw.prompter.answers.push_back(true);
  EXPECT_FALSE(window->save());
  EXPECT_EQ(pw.prompter.toldLines(), std::vector<std::string>{"No saved!: Something happened! The alert was not saved!"});
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Warning);
  EXPECT_EQ(zelkor::ui::flashFace(control<QPushButton>("cmdsave")), "#ff0000");
  window.reset();
  // Reads the file again through the ordinary file layer, as the table in memory could differ from
  // what is on disk. The whole record is compared, not just its name.
  OpenOptions readOnly;
  readOnly.readOnly = true;
  const Table onDisk = Table::open(ctx().files(), file, readOnly);
  EXPECT_EQ(onDisk.recordCount(), 2);
  EXPECT_EQ(readAlert(onDisk, 2), before);
}

// ---- AlertConditionPages ----

class AlertConditionPages : public AlertWindowBase {};

TEST_F(AlertConditionPages, ClampingDefaultsColoursAndCodesOnBothPages) {
  open();
  for (ConditionPage* page : {window->homePage(), window->awayPage()}) {
    // Names the page in failure messages, since both pages run the same checks.
    SCOPED_TRACE(page->objectName().toStdString());
    struct Case {
      const char* spinner;
      const char* typed;
      int shown;
    };
    // Values outside the range move to the nearest limit: 95 minutes becomes 90 and 75 last games
    // becomes 50. The lower limits differ between the two games spinners: spnovergames1 accepts 0
    // while spnovergames2 starts at 1.
    for (Case c : {Case{"spnwonminute2", "95", 90}, Case{"spnwonminute1", "0", 1}, Case{"spnovergames2", "150", 100},
                   Case{"spnovergames2", "0", 1}, Case{"spnovergames1", "0", 0}, Case{"spnnglastgames", "75", 50}}) {
      auto* box = on<zelkor::ui::SpinBox>(page, c.spinner);
      type(box, c.typed);
      EXPECT_EQ(box->value(), c.shown) << c.spinner << " " << c.typed;
    }
    // The defaults: over and under on 2.5; GG and NG one variant.
    EXPECT_EQ(on<QComboBox>(page, "cmboveryesno")->currentText(), "Over 2.5");
    EXPECT_EQ(on<QComboBox>(page, "cmbunderyesno")->currentText(), "Under 2.5");
    EXPECT_EQ(on<QComboBox>(page, "cmbggyesno")->count(), 1);
    EXPECT_EQ(on<QComboBox>(page, "cmbngyesno")->count(), 1);
    // A tick paints the row green, an untick white and keeps the values.
    auto* chk = on<QCheckBox>(page, "chkwon");
    auto* venue = on<QComboBox>(page, "cmbwonvenue");
    EXPECT_EQ(venue->property("tint").toString(), "#ffffff");
    chk->click();
    EXPECT_EQ(venue->property("tint").toString(), "#a4ffa4");
    EXPECT_EQ(on<zelkor::ui::SpinBox>(page, "spnwonminute1")->property("tint").toString(), "#a4ffa4");
    // Changed while the row is ticked, so that the check after the untick can tell a kept value
    // from a reset one.
    venue->setCurrentIndex(2);
    chk->click();
    EXPECT_EQ(venue->property("tint").toString(), "#ffffff");
    EXPECT_EQ(venue->currentIndex(), 2);
    // An unticked row can still be edited; just its colour tells that it is off.
    EXPECT_TRUE(venue->isEnabled());
    // A code in and out.
    std::vector<std::string> codes(kSideConditions, "0110190000100110");
    codes[0] = "1324690060100150";
    page->load(codes);
    // Loading a code and building it again from the controls must give the same text, or choosing
    // and saving an alert would alter it.
    EXPECT_EQ(page->codes()[0], "1324690060100150");
    // ticked() counts from 1 while the codes count from 0: ticked(1) belongs to codes[0], and
    // ticked(2) below to codes[1].
    EXPECT_TRUE(page->ticked(1));
    // A blank code shows a cleared row.
    codes[1] = "";
    page->load(codes);
    EXPECT_FALSE(page->ticked(2));
  }
}

TEST_F(AlertConditionPages, SavedAndChosenAgainBothSidesAndNoHelpButtonsAtZero) {
  // Set before open(), so the window is built with the help buttons turned off.
  ctx().state().options.vphelpbutton = 0;
  open();
  for (ConditionPage* page : {window->homePage(), window->awayPage()}) {
    EXPECT_TRUE(on<QPushButton>(page, "Command1")->isHidden());
    EXPECT_TRUE(on<QPushButton>(page, "Command2")->isHidden());
  }
  for (QPushButton* b : window->findChildren<QPushButton*>("Command3")) EXPECT_TRUE(b->isHidden());
  add("Coded", [&] {
    on<QCheckBox>(window->homePage(), "chkdraw")->setChecked(true);
    type(on<zelkor::ui::SpinBox>(window->homePage(), "spndrawlastgames"), "7");
    on<QCheckBox>(window->awayPage(), "chkng")->setChecked(true);
    type(on<zelkor::ui::SpinBox>(window->awayPage(), "spnngminute1"), "46");
    type(on<zelkor::ui::SpinBox>(window->awayPage(), "spnngminute2"), "20");  // reversed: kept
  });
  const AlertRecord a = readAlert(alerts(), 2);
  // Compared with the default 0110190000100110, the leading 1 switches the condition on and the
  // last two digits are now 07, the typed number of last games.
  EXPECT_EQ(a.codes[1], "1110190000100107");
  // Each side has nine conditions, so the away side's ninth is index 9 + 8 = 17. After the first
  // three digits come the minutes, 46 and 20, stored in the order typed even though the first is
  // later.
  EXPECT_EQ(a.codes[17], "1114620000100110");
  EXPECT_EQ(a.codes[0].substr(0, 1), "0");
  window->choose(0);
  // Going back to the "add" entry must clear the pages, or the next new alert would start with
  // this one's conditions.
  EXPECT_FALSE(window->homePage()->ticked(2));
  window->choose(1);
  EXPECT_TRUE(window->homePage()->ticked(2));
  EXPECT_TRUE(window->awayPage()->ticked(9));
  EXPECT_EQ(on<zelkor::ui::SpinBox>(window->awayPage(), "spnngminute1")->value(), 46);
}

// ---- the test page and its run ----

class AlertTestPage : public AlertWindowBase {
 protected:
  // Every condition of both sides on, venue all, percent 0-100, last 1:
  // met whenever the team has a game before.
  void addEverything(const char* n = "Everything") {
    add(n, [&] {
      for (ConditionPage* page : {window->homePage(), window->awayPage()})
        for (const char* stem : {"won", "draw", "lost", "over", "under", "scored", "conceded", "gg", "ng"}) {
          // The object names are built from a prefix and the stem, such as chkwon and
          // spnwonlastgames, so the stems must match the control names exactly.
          on<QCheckBox>(page, (std::string("chk") + stem).c_str())->setChecked(true);
          type(on<zelkor::ui::SpinBox>(page, (std::string("spn") + stem + "lastgames").c_str()), "1");
        }
    });
  }
  TestPage* page() { return window->testPage(); }
  Table& test() { return ctx().tables().at(slot::earlyalertsgrd); }
};

TEST_F(AlertTestPage, RefusalsThePeriodAndTheRun) {
  open();
  pw.prompter.clear();
  // The "add" entry is chosen at this point, and it can't be tested as an alert.
  EXPECT_FALSE(page()->refresh());
  EXPECT_EQ(pw.prompter.toldLines(), std::vector<std::string>{"Select an early alert!: Please select an early alert!"});
  addEverything();
  auto* d1 = on<QDateEdit>(page(), "date1");
  auto* d2 = on<QDateEdit>(page(), "date2");
  const QDate today = d1->date();
  EXPECT_TRUE(d1->isHidden());
  // A reversed period is refused even with the box off.
  d1->setDate(today.addDays(1));
  pw.prompter.clear();
  EXPECT_FALSE(page()->refresh());
  EXPECT_EQ(pw.prompter.toldLines(), std::vector<std::string>{"Period is not good: Please select again  the period."});
  on<QCheckBox>(page(), "chkperiod")->click();
  EXPECT_FALSE(d1->isHidden());
  // 91 days apart is refused and 90 is accepted, the same limit that checkPeriod keeps.
  d1->setDate(today.addDays(-91));
  d2->setDate(today);
  pw.prompter.clear();
  EXPECT_FALSE(page()->refresh());
  EXPECT_EQ(pw.prompter.toldLines(), std::vector<std::string>{"Period too long: The maximum period allowed is 90 days"});
  d1->setDate(today.addDays(-90));
  pw.prompter.clear();
  ASSERT_TRUE(page()->refresh());
  EXPECT_TRUE(pw.prompter.toldLines().empty());
  EXPECT_GT(test().count(), 100);
  EXPECT_EQ(page()->lastRun().evaluated, test().count());
  // Played games carry a result, the others none; sorted by the met counts.
  const Field stare = test().field("stare"), result = test().field("result"), notrue = test().field("notrue");
  // Starts above any possible count, since the two sides have 18 conditions together. Each later
  // row may have as many met conditions as the one before it, or fewer.
  int previous = 99;
  test().forEach([&](int r) {
    EXPECT_EQ(test().str(stare, r) == "J", !test().str(result, r).empty()) << r;
    EXPECT_LE(test().num(notrue, r), previous);
    previous = int(test().num(notrue, r));
  });
  EXPECT_TRUE(on<QProgressBar>(page(), "Oleprogressbar")->isHidden());
  EXPECT_FALSE(on<QLabel>(page(), "lblrefresh")->isHidden());
  // The filter's labels.
  EXPECT_NE(on<QLabel>(page(), "lblgamesval")->text(), "0");

  // "League" sorts by game code.
  auto* sort = on<QComboBox>(page(), "cmbsort");
  sort->setCurrentIndex(1);
  // setCurrentIndex() doesn't emit activated(), which Qt reserves for a choice by the user, so the
  // test emits it to start the sort.
  emit sort->activated(1);
  const Field code = test().field("codmeci");
  std::string last;
  test().forEach([&](int r) {
    EXPECT_LE(last, test().str(code, r));
    last = test().str(code, r);
  });
}

// Esc once the candidates are shown: the rows not reached keep zeros.
TEST_F(AlertTestPage, EscThenYesAndWithConfirmationsOff) {
  open();
  addEverything();
  on<QCheckBox>(page(), "chkperiod")->click();
  auto* d1 = on<QDateEdit>(page(), "date1");
  // A long period gives enough rows that the key is handled well before the last one.
  d1->setDate(d1->date().addDays(-60));
  bool armed = false;
  // The grid's model is reset while refresh() shows the candidates, which is the first moment when
  // there is a run to stop. The armed flag lets each refresh send a single Esc, however many
  // resets follow.
  const auto c = QObject::connect(&page()->grid()->tableModel(), &QAbstractItemModel::modelReset, [&] {
    if (!armed) return;
    armed = false;
    // The key is posted, not sent, so it waits in the event queue until the run handles events, as
    // a real key press would.
    QCoreApplication::postEvent(window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(window.get(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
  });
  for (int confirm : {0, 1}) {
    SCOPED_TRACE(confirm);
    ctx().state().options.vphelpconfirm = confirm;
    pw.prompter.clear();
    // The yes is for the question whether to stop, which is asked when vphelpconfirm is 0. With 1
    // the run stops without asking.
    pw.prompter.answers = {true};
    armed = true;
    ASSERT_TRUE(page()->refresh());
    const TestRunResult& r = page()->lastRun();
    EXPECT_TRUE(r.stopped);
    EXPECT_LT(r.evaluated, r.rows);
    EXPECT_EQ(test().count(), r.rows);
    // Home "won" is on, so an evaluated row has 1, 2 or 3 in whh. A row with 0 there was therefore
    // not reached, and counting such rows gives exactly the difference.
    EXPECT_EQ(test().countIf([&](int rec) { return test().num(test().field("notrue"), rec) == 0 &&
                                                  test().num(test().field("whh"), rec) == 0; }),
              r.rows - r.evaluated);
    EXPECT_EQ(pw.prompter.askedLines().size(), confirm == 0 ? 1u : 0u);
  }
  // The lambda refers to armed, a local variable, while the grid lives until the fixture is
  // destroyed. Without this a later reset would use a variable that is gone.
  QObject::disconnect(c);
}

TEST_F(AlertTestPage, ColoursHeadersHidingTooltipsAndModel) {
  open();
  // The figures stand at their starting texts until a filter runs.
  EXPECT_EQ(on<QLabel>(page(), "lblgamesval")->text(), "0");
  EXPECT_EQ(on<QLabel>(page(), "lblwonval")->text(), "0");
  EXPECT_EQ(on<QLabel>(page(), "lblyieldval")->text(), "0 %");
  // Home won (k 0) alone, over the last 90 days.
  add("Won", [&] {
    on<QCheckBox>(window->homePage(), "chkwon")->setChecked(true);
    type(on<zelkor::ui::SpinBox>(window->homePage(), "spnwonlastgames"), "1");
  });
  on<QCheckBox>(page(), "chkperiod")->click();
  auto* d1 = on<QDateEdit>(page(), "date1");
  d1->setDate(d1->date().addDays(-30));
  ASSERT_TRUE(page()->refresh());
  zelkor::ui::GridView* g = page()->grid();
  // Watches the model through the rest of the test. Its warnings reach collect(), and the fixture
  // fails the test at the end if there were any.
  QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  ASSERT_GT(g->model()->rowCount(), 0);
  EXPECT_EQ(g->model()->columnCount(), 40);
  const int won = TestPage::conditionColumn(0), draw = TestPage::conditionColumn(1);
  EXPECT_EQ(g->model()->headerData(won, Qt::Horizontal).toString(), "W");
  EXPECT_EQ(g->model()->headerData(TestPage::kAway, Qt::Horizontal).toString(), "Away team ");
  auto header = [&](int c) { return g->model()->headerData(c, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(); };
  EXPECT_EQ(header(won), QColor(182, 250, 131));
  EXPECT_EQ(header(draw), QColor(212, 208, 200));
  // Cells by result; "Result" by the filter.
  const Field whh = test().field("whh"), lineselect = test().field("lineselect"), selectat1 = test().field("selectat1");
  // Grid row i shows record rows[i]; the loop needs both, as it compares cell colours with the
  // stored values.
  const std::vector<int> rows = test().rows();
  for (int i = 0; i < int(rows.size()); ++i) {
    const QColor cell = g->model()->index(i, won).data(Qt::BackgroundRole).value<QColor>();
    const double v = test().num(whh, rows[size_t(i)]);
    // Met is green, not met is red and too little data is yellow. The draw column is off and holds
    // no result, so its cells stay white.
    EXPECT_EQ(cell, v == 1 ? QColor(182, 250, 131) : v == 2 ? QColor(250, 130, 130) : QColor(255, 255, 80));
    EXPECT_EQ(g->model()->index(i, draw).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    const QColor res = g->model()->index(i, TestPage::kResult).data(Qt::BackgroundRole).value<QColor>();
    const bool passes = test().flag(lineselect, rows[size_t(i)]), wonBet = test().flag(selectat1, rows[size_t(i)]);
    // Green marks a passing row whose bet won, grey a passing row whose bet didn't, and white a
    // row that the filter left out.
    EXPECT_EQ(res, passes && wonBet ? QColor(182, 250, 131) : passes ? QColor(212, 208, 200) : QColor(255, 255, 255));
  }
  // A header click on a disabled condition: no row passes.
  QHeaderView* h = g->horizontalHeader();
  // Clicks just inside the left edge of the section. sectionViewportPosition() allows for
  // horizontal scrolling, so the point is right even when the grid has moved.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(draw) + 4, h->height() / 2));
  EXPECT_TRUE(page()->flags()[1]);
  // The filter pads its count to "   0", so the text is trimmed before it is compared.
  EXPECT_EQ(on<QLabel>(page(), "lblgamesval")->text().trimmed(), "0");
  EXPECT_EQ(header(draw), QColor(212, 208, 200));  // the stored code is off
  // A second click takes the condition out of the filter again.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(draw) + 4, h->height() / 2));
  EXPECT_FALSE(page()->flags()[1]);
  // Hiding: the conditions the stored alert does not use.
  on<QCheckBox>(page(), "chkhide")->click();
  EXPECT_FALSE(g->isColumnHidden(won));
  EXPECT_TRUE(g->isColumnHidden(draw));
  // Index 9 is the first condition of the away side, so hiding has to cover both sides.
  EXPECT_TRUE(g->isColumnHidden(TestPage::conditionColumn(9)));
  on<QCheckBox>(page(), "chkhide")->click();
  EXPECT_FALSE(g->isColumnHidden(draw));
  // The bet's details: a side change back to "Won"; Over and Under on 2.5.
  auto* market = on<QComboBox>(page(), "cmbmarket");
  auto* detail = on<QComboBox>(page(), "cmbdetailedmarket");
  EXPECT_EQ(detail->count(), 9);
  // Each change of market fills the detail list anew and picks that market's default.
  market->setCurrentIndex(3);
  EXPECT_EQ(detail->currentText(), "Over 2.5");
  market->setCurrentIndex(4);
  EXPECT_EQ(detail->currentText(), "Under 2.5");
  // Changing the side takes the market back to its first entry, and the detail goes with it.
  on<QComboBox>(page(), "cmbhomeaway")->setCurrentIndex(1);
  EXPECT_EQ(market->currentIndex(), 0);
  EXPECT_EQ(detail->currentText(), "Won");
  // The tooltip of "R".
  const QRect cell = g->visualRect(g->model()->index(0, TestPage::kRound));
  // The move event is sent straight to the viewport, so the test doesn't depend on where the real
  // pointer is.
  QMouseEvent move(QEvent::MouseMove, cell.center(), g->viewport()->mapToGlobal(cell.center()), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &move);
  QLabel* tip = zelkor::ui::toolTipLabel(window.get());
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->text(), "Round number.");
}

TEST_F(AlertTestPage, AnEmptyPeriodHidesAllAndExportsReadBack) {
  open();
  add("Nothing");
  on<QCheckBox>(page(), "chkperiod")->click();
  on<QDateEdit>(page(), "date1")->setDate(QDate(2030, 1, 1));
  on<QDateEdit>(page(), "date2")->setDate(QDate(2030, 1, 2));
  // A period without games is a successful run with no rows, not a refusal.
  ASSERT_TRUE(page()->refresh());
  EXPECT_EQ(test().count(), 0);
  on<QCheckBox>(page(), "chkhide")->click();
  // The alert has no condition on, so both sides' columns disappear. What hides them is the stored
  // alert, not the lack of rows.
  for (int k = 0; k < kAlertCodes; ++k) EXPECT_TRUE(page()->grid()->isColumnHidden(TestPage::conditionColumn(k)));
  on<QCheckBox>(page(), "chkhide")->click();

  // A run of the last days, exported in both forms and read back.
  on<QDateEdit>(page(), "date1")->setDate(QDate(2025, 2, 20));
  on<QDateEdit>(page(), "date2")->setDate(QDate(2025, 3, 1));
  ASSERT_TRUE(page()->refresh());
  ASSERT_GT(test().count(), 0);
  zelkor::testing::TempDir dir("alertexport");
  pw.prompter.clear();
  // The prompter hands out this path when the export asks where to save.
  pw.prompter.saves.push_back((dir / "a.xls").string());
  on<QPushButton>(page(), "cmdexport")->click();
  EXPECT_EQ(pw.prompter.toldLines(), std::vector<std::string>{"Export: Export done!"});
  EXPECT_EQ(pw.prompter.prompts[0].title, "Excel file:");
  EXPECT_EQ(pw.prompter.prompts[0].text, "ZelkorEarlyAlert.xls");
  const std::string xls = zelkor::testing::runOutput(
      "/usr/bin/python3 -c \"import xlrd,sys; s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
      "print(s.nrows, s.ncols); print(','.join(str(c.value) for c in s.row(0)))\" " +
      (dir / "a.xls").string() + " 2>&1");
  // One header row is added to the rows of the test, and the 46 columns are those of
  // alertExportFields().
  EXPECT_EQ(xls.substr(0, xls.find('\n')), std::to_string(test().count() + 1) + " 46") << xls;
  EXPECT_NE(xls.find("league,datamecic,etapa,txtechipa1,whh"), std::string::npos) << xls;
  EXPECT_NE(xls.find("country,datameci,orameci,totalft,totalht"), std::string::npos) << xls;
  // The form is picked by the button's text, as the radio buttons are found through their group
  // and not by a name of their own.
  for (QRadioButton* b : on<QWidget>(page(), "optexport")->findChildren<QRadioButton*>())
    if (b->text() == "Export to CSV") b->setChecked(true);
  pw.prompter.clear();
  pw.prompter.saves.push_back((dir / "a.csv").string());
  on<QPushButton>(page(), "cmdexport")->click();
  EXPECT_EQ(pw.prompter.prompts[0].title, "CSV file:");
  const std::string csv = zelkor::testing::runOutput(
      "/usr/bin/python3 -c \"import csv,sys; r=list(csv.reader(open(sys.argv[1]))); print(len(r), len(r[0]), "
      "r[0][41], r[1][41])\" " + (dir / "a.csv").string() + " 2>&1");
  // The script prints the row count, the column count and then two cells. Cutting at the second
  // space keeps the two counts.
  EXPECT_EQ(csv.substr(0, csv.find(' ', csv.find(' ') + 1)), std::to_string(test().count() + 1) + " 46") << csv;
  EXPECT_NE(csv.find("country"), std::string::npos) << csv;
  // A file that cannot be written: the message, no "Export done!".
  pw.prompter.clear();
  // The folder doesn't exist, so the file can't be created.
  pw.prompter.saves.push_back((dir / "no folder" / "b.csv").string());
  on<QPushButton>(page(), "cmdexport")->click();
  ASSERT_EQ(pw.prompter.toldLines().size(), 1u);
  // rfind() with position 0 tests the start of the text; whatever follows the fixed sentence isn't
  // compared.
  EXPECT_EQ(pw.prompter.toldLines()[0].rfind("Export: Please be sure the file where you want to export is not opened!", 0), 0u);
  // No file chosen: silent.
  pw.prompter.clear();
  // No path was queued, which stands for a cancelled dialog.
  on<QPushButton>(page(), "cmdexport")->click();
  EXPECT_TRUE(pw.prompter.toldLines().empty());
}

// The window made as the main window's own child, outside the registry,
// with its tables open, and the main window destroyed without an end
// step: the alert window goes first, while the tables it closes stand.
TEST(AlertWindowInMainWindow, GoesBeforeTheMainWindowsTables) {
  ProgramWindow pw("zk-alertwin-end", QSize(1366, 768));
  // No smart pointer owns the window here: its Qt parent will delete it. The QPointer merely
  // watches and turns null once the window is gone.
  QPointer<AlertWindow> alert = new AlertWindow(pw.window->context(), AlertWindowOptions{0}, pw.window.get());
  alert->show();
  QApplication::processEvents();
  // Without open tables the window would have nothing to close, and the order of destruction would
  // not be put to the test.
  ASSERT_TRUE(alert->tablesOpen());
  ASSERT_TRUE(pw.window->context().tables().isOpen(slot::earlyalerts));
  pw.window.reset();
  EXPECT_TRUE(alert.isNull());
}

}  // namespace
}  // namespace zelkor::alerts::ui
