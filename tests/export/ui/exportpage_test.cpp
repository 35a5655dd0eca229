// The data export page in the program's main window over a small
// generated folder, offscreen: the boxes and their rules, Save As Default
// and Load Default, the My leagues lists, and both exports written and read
// back. Pictures of the page and the choosers at 1920x1080 and 1366x768
// go under $ZK_GRAB_DIR.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "data/catalogue.h"
#include "export/ui/exportpage.h"
#include "export/ui/fieldchooserdialog.h"
#include "platform/xlsread.h"
#include "valuerating/ui/valueratingpage.h"
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"

namespace zelkor::exporting::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_export_ui"));

// Fixture of the page tests. GoogleTest builds a new object for each test, so the window, its
// state and the scripted answers start afresh, and no test may count on ticks or saved settings
// left by another.
class DataExportPage : public ::testing::Test {
 protected:
  // The two references are bound to members of program, so program has to be built first. Members
  // are built in the order they are declared, not in the order of this list.
  DataExportPage() : program("zk-exportui", {1366, 768}), prompter(program.prompter), window(program.window) {}

  // The cast is unchecked: it holds only while the frame keeps a DataExportPage in its Reports
  // slot.
  ui::DataExportPage& page() {
    return *static_cast<ui::DataExportPage*>(window->pgfMain()->page(app::PageFrame::Reports));
  }
  // Looks a control up by type and object name together, so the right name with the wrong widget
  // type also counts as missing. Throwing ends the test with the name in the message, where a null
  // pointer would crash the caller.
  template <class W> W* find(const QString& name) {
    W* w = page().findChild<W*>(name);
    if (!w) throw std::runtime_error("no control " + name.toStdString());
    return w;
  }
  QCheckBox* box(const QString& name) { return find<QCheckBox>(name); }
  // Searching for QAbstractButton lets one helper press check boxes, radio buttons and push
  // buttons. Qt ignores click() on a disabled button, so a test must first enable a box that
  // depends on another. On a check box the call toggles, so its effect depends on the state before
  // it.
  void click(const QString& name) {
    find<QAbstractButton>(name)->click();
    QApplication::processEvents();
  }
  // The ticked league boxes, by code.
  std::vector<std::string> tickedLeagues() {
    // Builds each box name from the league code, "0101" giving "lg0101", and returns the codes in
    // the order of leagues(). Visibility is not looked at, so a ticked but hidden box is listed
    // too.
    std::vector<std::string> out;
    for (const League& l : leagues())
      if (box("lg" + QString::fromUtf8(l.cod.data(), int(l.cod.size())))->isChecked()) out.emplace_back(l.cod);
    return out;
  }
  // The toolbar button acts on the page named in vpbutonactiv, so "Home" must be set before the
  // press; with "vrating" the same button exports the value rating list. The ASSERT leaves only
  // this helper, not the test that called it.
  void openFromHome() {
    window->context().state().pages.vpbutonactiv = "Home";
    auto* b = window->findChild<app::PictureButton*>("cmdReports");
    ASSERT_TRUE(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }

  // Must stay declared above the two references, which point into it.
  zelkor::testing::ProgramWindow program;
  zelkor::testing::ScriptedPrompter& prompter;
  std::unique_ptr<app::MainWindow>& window;
};

TEST_F(DataExportPage, TheHomePagesExportOpensItWithItsStartValues) {
  openFromHome();
  // currentIndex() counts from 0 and the PageFrame values from 1, hence the + 1.
  EXPECT_EQ(window->pgfMain()->currentIndex() + 1, int(app::PageFrame::Reports));
  EXPECT_EQ(window->context().state().pages.vpbutonactiv, "Home");
  EXPECT_TRUE(prompter.prompts.empty());

  EXPECT_EQ(box("lg0203")->text(), "Italy 3A");
  EXPECT_EQ(box("lg0506")->text(), "Germany NE");
  // isVisibleTo asks whether the box itself is hidden within the page, whatever the state of the
  // windows above it.
  EXPECT_FALSE(box("lg3102")->isVisibleTo(&page()));
  EXPECT_FALSE(box("lg3102")->isEnabled());
  // The number in a season box's name is the year the season ends: szn25 stands for 2024/2025.
  EXPECT_EQ(box("szn25")->text(), "2024/2025");
  EXPECT_TRUE(box("szn25")->isChecked());
  EXPECT_FALSE(box("szn24")->isChecked());
  EXPECT_TRUE(box("col01")->isChecked());
  EXPECT_FALSE(box("col32")->isChecked());
  EXPECT_FALSE(box("col43")->isEnabled());
  EXPECT_TRUE(find<QDateEdit>("date1")->isEnabled());  // enabled though "Between:" is not ticked
  auto* sort = find<QListWidget>("lstsort");
  ASSERT_EQ(sort->count(), 6);
  EXPECT_EQ(sort->item(0)->text(), "League");
  EXPECT_EQ(sort->item(5)->text(), "Away team");
}

TEST_F(DataExportPage, TheSelectRulesAndTheMinuteColumns) {
  // Ticked first so that the check after the select-all button proves that the button clears it;
  // otherwise the box could simply have been unticked all along.
  box("chkMyLeagues")->setChecked(true);
  click("cmdlgselall");
  EXPECT_EQ(tickedLeagues().size(), 88u);
  EXPECT_FALSE(box("chkMyLeagues")->isChecked());
  click("cmdlgdesellall");
  EXPECT_TRUE(tickedLeagues().empty());

  // col43 can be used only while col36 is ticked, so this click must come before the one on col43,
  // which would otherwise do nothing.
  click("col36");
  EXPECT_TRUE(box("col43")->isEnabled());
  click("col43");
  click("cmdcoldesellall");
  EXPECT_FALSE(box("col01")->isChecked());
  EXPECT_TRUE(box("col36")->isChecked() && box("col43")->isChecked());  // kept
  click("cmdcolselall");
  EXPECT_TRUE(box("col32")->isChecked());
  click("col36");  // unticked: col43 unticked and disabled
  EXPECT_FALSE(box("col43")->isChecked() || box("col43")->isEnabled());
  click("cmdszndesellall");
  EXPECT_FALSE(box("szn25")->isChecked());
  click("chkperiod");
  EXPECT_TRUE(find<QDateEdit>("date2")->isEnabled());
  click("chkperiod");
  EXPECT_FALSE(find<QDateEdit>("date2")->isEnabled());

  // Up on the first key and Down on the last do nothing.
  auto* sort = find<QListWidget>("lstsort");
  // Neither edge press is checked at once. A key that wrapped round would disturb the order, and
  // the final check relies on Date still being in row 1 so that one Up brings it to row 0. The
  // selection must move with the key.
  sort->setCurrentRow(0);
  click("cmdup");
  sort->setCurrentRow(5);
  click("cmddown");
  sort->setCurrentRow(1);
  click("cmdup");
  EXPECT_EQ(sort->item(0)->text(), "Date");
  EXPECT_EQ(sort->currentRow(), 0);
}

TEST_F(DataExportPage, MyLeaguesListsOneAndEight) {
  auto& lists = window->context().state().lists.vpmyleagues;
  // Writes a list in its stored form, four characters per league in the order of leagues(): the
  // first two of the code, then T if chosen or 0 if not, then the fourth. A chosen "0201" becomes
  // "02T1" and an unchosen one "0201".
  auto listOf = [](std::initializer_list<std::string_view> chosen) {
    std::string s;
    for (const League& l : leagues()) {
      const bool on = std::find(chosen.begin(), chosen.end(), l.cod) != chosen.end();
      s += std::string(l.cod.substr(0, 2)) + (on ? "T" : "0") + l.cod[3];
    }
    return s;
  };
  // The lists count from 0 and the option buttons from 1, so lists[7] belongs to optmyleagues8.
  lists[0] = listOf({"0101"});
  lists[7] = listOf({"0201", "3102"});
  // Ticked by hand beforehand to show that turning My leagues on replaces the ticks instead of
  // adding to them: 4501 must be gone from the next result.
  click("lg4501");
  click("chkMyLeagues");
  EXPECT_EQ(tickedLeagues(), std::vector<std::string>{"0101"});
  click("optmyleagues8");
  EXPECT_EQ(tickedLeagues(), (std::vector<std::string>{"0201", "3102"}));  // the hidden box too
  click("chkMyLeagues");  // unticked: every visible box cleared
  EXPECT_EQ(tickedLeagues(), std::vector<std::string>{"3102"});
}

TEST_F(DataExportPage, SaveAndLoadDefaultKeepEveryBox) {
  // Loading comes before any save, so the page has nothing to load and must say so.
  click("cmdloadas");
  EXPECT_EQ(prompter.toldLines(),
            std::vector<std::string>{"No default configuration.: You did not save a default configuration!\n"
                                     "Please save a default export configuration!"});
  click("lg0101");
  click("lg4501");
  click("szn05");
  click("col36");
  click("col43");
  click("col02");
  click("chkperiod");
  click("chkplayed");
  click("optgoals2");
  click("optgoalsstyle2");
  click("optexport2");
  // Taken before the save, so the stored text is compared with what the page held at that moment.
  const DataSelection saved = page().selection();
  click("cmdsaveas");
  const std::string stored = window->context().settings().settingsread("ExportSaveAsDefault").value;
  EXPECT_EQ(stored.size(), 167u);
  EXPECT_EQ(stored, encodeSelection(saved));

  // Moves the page away from the saved state in both directions, clearing ticks and setting
  // others, so the load has to untick boxes as well as tick them.
  click("cmdlgdesellall");
  click("cmdcolselall");
  click("chkperiod");
  click("optexport1");
  // Drops the earlier messages; the next check compares the whole list, not just its last line.
  prompter.clear();
  click("cmdloadas");
  EXPECT_EQ(prompter.toldLines(),
            std::vector<std::string>{"Default configuration!: The default export configuration has been loaded!"});
  DataSelection back = page().selection();
  EXPECT_FALSE(box("col43")->isChecked());  // ticked by hand after a load
  EXPECT_TRUE(box("col43")->isEnabled());
  EXPECT_TRUE(find<QDateEdit>("date1")->isEnabled());
  // The column index equals the number in the box name. Putting back this one tick must make the
  // encodings equal, which proves that col43 is the only thing the load does not restore.
  back.columns[43] = true;
  EXPECT_EQ(encodeSelection(back), stored);
}

TEST_F(DataExportPage, BothExportsWriteTheirFiles) {
  openFromHome();
  click("lg0101");
  click("cmdsznsellall");
  click("optexport2");
  const Path db = program.folder.work() / "out" / "db.txt";
  std::filesystem::create_directories(db.parent_path());
  // The answer for the file chooser has to be queued before the click that asks for it.
  prompter.saves.push_back(db.string());
  click("cmdexport");
  EXPECT_EQ(prompter.toldLines().back(), "Information: Everything seems to be OK!");
  const std::string text = window->context().files().readAll(db);
  EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 1000);
  // rfind with position 0 can match only at the very start, so this is a "starts with" test.
  EXPECT_EQ(text.rfind("\"Eng1\"\t\"", 0), 0u);

  const Path felk = program.folder.work() / "out" / "felk.txt";
  prompter.saves.push_back(felk.string());
  click("cmdexportfelk");
  EXPECT_EQ(prompter.toldLines().back(), "Information: Everything seems to be OK!");
  EXPECT_TRUE(window->context().files().exists(felk));
  // Besides the text file, this export must leave two tables that can be found.
  EXPECT_TRUE(window->context().tables().locate("felk"));
  EXPECT_TRUE(window->context().tables().locate("meciuri_felk"));
}

TEST_F(DataExportPage, TheUpcomingChooserRenamesOnlyValidHeadings) {
  ui::FieldChooserDialog d(FieldChooser::Kind::Upcoming, window->context(), window.get());
  bool hevmar = false;
  d.openHevmar = [&] { hevmar = true; };
  auto* rename = d.findChild<QLineEdit*>("txtrename");
  auto* modify = d.findChild<QPushButton*>("cmdmodify");
  ASSERT_TRUE(rename && modify);
  EXPECT_FALSE(modify->isEnabled());
  // Rows count from 0, so row 8 is the ninth field: it comes back as "09" in the exported text and
  // as headings[8].
  d.findChild<QListWidget*>("lstsort")->setCurrentRow(8);
  d.findChild<QPushButton*>("cmdadd")->click();
  d.findChild<QListWidget*>("lstexport")->setCurrentRow(0);
  rename->setText("league");  // a current heading
  EXPECT_FALSE(modify->isEnabled());
  rename->setText("host");
  EXPECT_TRUE(modify->isEnabled());
  modify->click();
  EXPECT_EQ(d.findChild<QListWidget*>("lstexport")->item(0)->text(), "Home team ---> host");
  EXPECT_TRUE(rename->text().isEmpty());
  EXPECT_FALSE(modify->isEnabled());
  d.findChild<QPushButton*>("cmdhevmar")->click();
  EXPECT_TRUE(hevmar);
  d.findChild<QCheckBox*>("chkprivatetazil")->setChecked(true);
  d.findChild<QPushButton*>("cmdexport")->click();
  // The two adjacent literals join into "09111"; the split only sets the field number apart from
  // what follows.
  EXPECT_EQ(d.exported(), "09" "111");
  ASSERT_TRUE(d.upcomingChoice());
  EXPECT_EQ(d.upcomingChoice()->headings[8], "host");
}

TEST_F(DataExportPage, TheToolbarsExportOfTheValueRatingListThroughItsChooser) {
  window->context().state().pages.vpbutonactiv = "vrating";
  const Path file = program.folder.work() / "ratingv.xls";
  prompter.saves.push_back(file.string());
  // Queued before the click because a modal chooser runs its own event loop inside it, and code
  // after the click would come too late to press anything. The timer fires in that loop, fills the
  // chooser and exports.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmexportedfieldsratingv" && w->isVisible()) {
        w->findChild<QPushButton*>("cmdaddall")->click();
        w->findChild<QPushButton*>("cmdexport")->click();
      }
  });
  auto* b = window->findChild<app::PictureButton*>("cmdReports");
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(prompter.toldLines().back(), "Export: Export done!");
  const zelkor::Sheet sheet = readFirstSheet(file);
  EXPECT_EQ(sheet.columns, 63);
  EXPECT_EQ(sheet.text(0, 0), "country");
  // One heading row plus one row for each rating shown: 20 shown rows would give a sheet of 21.
  EXPECT_EQ(sheet.rows, 1 + int(static_cast<valuerating::ui::ValueRatingPage*>(
                                    window->pgfMain()->page(app::PageFrame::RatingV))->shownRows().size()));
}

// The page and both choosers as the user sees them at both screen sizes:
// every button whole and inside its window, the page scrolling down only,
// and the chooser's slot spinners showing their slot. (A spinner writes
// its digit when it is first shown, so the choosers are looked at open.)
TEST(DataExportPageLook, ThePageAndBothChoosersAtBothScreenSizes) {
  for (const QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
    const std::string wide = std::to_string(size.width());
    SCOPED_TRACE(wide);
    // A new window for each size, so nothing carries over. The height is 70 less than the
    // screen's: 1010 for 1080 and 698 for 768.
    zelkor::testing::ProgramWindow program("zk-exportlook", QSize(size.width(), size.height() - 70));
    program.window->context().state().pages.vpbutonactiv = "Home";
    QTest::mouseClick(program.window->findChild<app::PictureButton*>("cmdReports"), Qt::LeftButton);
    QApplication::processEvents();
    auto* page = static_cast<ui::DataExportPage*>(program.window->pgfMain()->page(app::PageFrame::Reports));
    auto* scroll = page->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    // The choices scroll; the options and the export buttons stand beside
    // them on the page.
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
      if (!b->isVisibleTo(page)) continue;
      EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->objectName().toStdString();
      // A button among the scrolled choices may lie below the visible part and still be whole, so
      // it is measured against the scrolled content; the others are measured against the page.
      QWidget* within = scroll->widget()->isAncestorOf(b) ? scroll->widget() : page;
      const QRect r(b->mapTo(within, QPoint(0, 0)), b->size());
      EXPECT_TRUE(within->rect().contains(r)) << b->objectName().toStdString();
    }
    EXPECT_FALSE(scroll->isAncestorOf(page->findChild<QPushButton*>("cmdexport")));
    zelkor::testing::keepPicture(program.window->grab(), "export-page-" + wide + ".png");

    for (const FieldChooser::Kind kind : {FieldChooser::Kind::Upcoming, FieldChooser::Kind::Ratingv}) {
      ui::FieldChooserDialog d(kind, program.window->context(), program.window.get());
      d.show();
      QApplication::processEvents();
      SCOPED_TRACE(d.objectName().toStdString());
      // Both rectangles start at the origin, so only the dialog's size with its frame is tested,
      // not where it stands on the screen.
      const QRect screen(QPoint(0, 0), size);
      EXPECT_TRUE(screen.contains(QRect(QPoint(0, 0), d.frameSize())));
      for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&d)) continue;
        EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->objectName().toStdString();
        EXPECT_TRUE(d.rect().contains(QRect(b->mapTo(&d, QPoint(0, 0)), b->size()))) << b->objectName().toStdString();
      }
      for (QSpinBox* spin : d.findChildren<QSpinBox*>()) {
        EXPECT_EQ(spin->text(), "0") << spin->objectName().toStdString();
        auto* edit = spin->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance("9")) << spin->objectName().toStdString();
      }
      // Guards the loop above, which would pass without checking anything if no spinner were
      // found.
      EXPECT_EQ(d.findChildren<QSpinBox*>().size(), kind == FieldChooser::Kind::Upcoming ? 2 : 0);
      zelkor::testing::keepPicture(d.grab(), d.objectName().toStdString() + "-" + wide + ".png");
    }
  }
}

}  // namespace
}  // namespace zelkor::exporting::uitest
