// The examples' launcher `frmsoftondemand` in the program's main window over
// the small generated folder, opened as the user opens it (the home page's
// "Details and help here" and "Private exports"): `quilp` emptied and held,
// the buttons opening their windows by name (a registry entry that
// records), the links through a recording opener, the disabled buttons,
// the head-to-head answer of example 1, the captions and the look.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>

#include <fstream>
#include <set>

#include "app/links.h"
#include "private/screentables.h"
#include "private/ui/launcherwindow.h"
#include "private/ui/screentest.h"
#include "support/fakes.h"

namespace zelkor::privatescreens::uitest {
namespace {

using zelkor::testing::ProgramWindow;
using zelkor::ui::OpenResult;
using zelkor::ui::WindowArgs;

// A window opened by a button: its name and arguments, in turn.
struct Opened {
  std::string name;
  QVariantList args;
};

// Each test gets its own main window, link recorder and list of opened windows. A test usually
// calls openLauncher(), presses buttons, then reads what happened from `urls.opened`, `opened` or
// the prompter's told lines.
class ExamplesLauncher : public ::testing::Test {
 protected:
  ExamplesLauncher() : program("zk-launcher", QSize(1366, 768)) {
    // The program is given a pointer to the fixture's recorder, so a pressed link ends up in
    // `urls.opened`.
    program.window->context().services().urls = &urls;
    // `quilp` comes with its screen; where the folder has none yet, a
    // small one stands in for it.
    LayoutRegistry& layouts = program.window->context().layouts();
    if (!layouts.find("quilp"))
      layouts.add("quilp", Schema{{"codmeci", FieldType::Character, 10, 0}, {"txtechipa1", FieldType::Character, 30, 0}});
  }

  Context& ctx() { return program.window->context(); }
  zelkor::ui::WindowRegistry& windows() { return program.window->windows(); }
  // Asking for the table opens it in its slot, so a test that wants to know whether it is open
  // must use quilpOpen() instead.
  Table& quilp() { return ctx().tables().open(slotOf("quilp"), "quilp"); }
  bool quilpOpen() { return ctx().tables().isOpen(slotOf("quilp")); }

  // Registers `name` as a modal window that records its opening and
  // closes at once with `answer`; `whileOpen` runs while it stands.
  void record(const std::string& name, QVariant answer = {}, std::function<void()> whileOpen = {}) {
    windows().add(
        name,
        [this, name, answer, whileOpen](QWidget* parent, const WindowArgs& args) -> QWidget* {
          opened.push_back({name, args});
          auto* d = new QDialog(parent);
          // An invalid QVariant means no answer: the property is then left unset. A valid one such
          // as "h2h" is stored as `closeValue`.
          if (answer.isValid()) d->setProperty("closeValue", answer);
          // The zero timer fires from an event loop, so the dialog has already been returned to
          // the registry by then. With `d` as the context object, the call is dropped if the
          // dialog is destroyed first.
          QTimer::singleShot(0, d, [d, whileOpen] {
            if (whileOpen) whileOpen();
            d->accept();
          });
          return d;
        },
        zelkor::ui::WindowOptions{true, true, false, true});
  }

  // The launcher, opened from the home page by `cmdpeall` or `Label12`.
  ui::LauncherWindow* openLauncher(bool byLabel = false) {
    // The home page is brought up first, because an earlier step may have left the main window on
    // another page.
    QTest::mouseClick(program.window->findChild<QWidget*>("cmdHome"), Qt::LeftButton);
    QWidget* home = program.window->navigation().home();
    if (byLabel) {
      auto* label = home->findChild<QLabel*>("Label12");
      if (!label) return nullptr;
      QTest::mouseClick(label, Qt::LeftButton);
    } else {
      auto* b = qobject_cast<QAbstractButton*>(program.window->navigation().home()->control("cmdpeall"));
      // A null result covers both a control that cannot be found and a launcher that did not open,
      // so callers assert on it before going on.
      if (!b) return nullptr;
      b->click();
    }
    // Lets queued events run before the window is looked up by name.
    QApplication::processEvents();
    return qobject_cast<ui::LauncherWindow*>(windows().find("frmsoftondemand"));
  }

  QPushButton* button(QWidget* w, const QString& name) {
    auto* b = w->findChild<QPushButton*>(name);
    // ADD_FAILURE records the failure and goes on, which works in a function that returns a value;
    // the ASSERT macros need a void function.
    if (!b) ADD_FAILURE() << "no button " << name.toStdString();
    return b;
  }
  static QString nameOf(int n) {
    // Two naming schemes meet here: 9 gives "cmdexample09", padded to two digits, and 10 gives
    // "Command10".
    return n <= 9 ? QString("cmdexample%1").arg(n, 2, 10, QChar('0')) : QString("Command%1").arg(n);
  }

  ProgramWindow program;
  zelkor::testing::RecordingUrls urls;
  std::vector<Opened> opened;
};

TEST_F(ExamplesLauncher, OpeningEmptiesQuilpAndClosingReleasesIt) {
  for (bool byLabel : {false, true}) {
    SCOPED_TRACE(byLabel ? "Label12" : "cmdpeall");
    Table& t = quilp();
    t.append();
    t.append();
    // Two rows are left behind and the slot is closed, so an open table with no rows below can be
    // explained only by the launcher opening and emptying it.
    ctx().tables().close(slotOf("quilp"));
    ui::LauncherWindow* w = openLauncher(byLabel);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(quilpOpen());
    EXPECT_EQ(ctx().tables().at(slotOf("quilp")).count(), 0);  // no click needed
    // A second click brings the one launcher to the front.
    openLauncher(!byLabel);
    EXPECT_EQ(windows().openCount("frmsoftondemand"), 1);
    // `frmquilp` opened meanwhile shares the table and leaves it open.
    {
      // The block ends this second use of the table before the checks. The slot must still be open
      // afterwards, with the appended row in it, because the launcher still holds it.
      const ScreenTable screen(ctx().tables(), "quilp", true);
      screen->append();
    }
    ASSERT_TRUE(quilpOpen());
    EXPECT_EQ(ctx().tables().at(slotOf("quilp")).count(), 1);
    // The two rounds also cover two ways out: the label round closes the window itself, the other
    // presses the return button.
    if (byLabel) w->close();
    else button(w, "cmdreturn")->click();
    QApplication::processEvents();
    EXPECT_FALSE(quilpOpen());
    EXPECT_FALSE(windows().isOpen("frmsoftondemand"));
  }
}

TEST_F(ExamplesLauncher, AQuilpThatDoesNotOpenStopsTheOpening) {
  // Forty "x" bytes take the place of the table file. The temporary stream is destroyed at the end
  // of the statement, so they are written out before the launcher tries to open it.
  std::ofstream(ctx().folders().baze / "quilp.dbf", std::ios::binary) << std::string(40, 'x');
  ctx().tables().close(slotOf("quilp"));
  program.prompter.clear();
  EXPECT_FALSE(openLauncher());
  EXPECT_FALSE(quilpOpen());
  bool named = false;
  for (const std::string& line : program.prompter.toldLines()) named = named || line.find("quilp") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(ExamplesLauncher, AModalExampleLeavesTheLaunchersTableOpen) {
  ui::LauncherWindow* w = openLauncher();
  ASSERT_TRUE(w);
  bool openWhileExample = false;
  // The callback runs while the example's dialog stands, so it sees the table at that moment and
  // not after the dialog has closed.
  record("frmexample03", {}, [&] { openWhileExample = quilpOpen(); });
  button(w, "cmdexample03")->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(openWhileExample);
  EXPECT_TRUE(quilpOpen());
  // Comparing addresses shows that the slot still holds the very table the launcher works on, not
  // one opened again.
  EXPECT_EQ(&ctx().tables().at(slotOf("quilp")), w->quilp());
  EXPECT_TRUE(w->isVisible());
  w->close();
}

TEST_F(ExamplesLauncher, ButtonsOpenTheirWindowsByName) {
  struct Case {
    int n;
    const char* window;
    QVariantList args;
  };
  const std::vector<Case> cases = {
      {1, "frmexample01", {}},  {2, "frmexample02", {}},  {3, "frmexample03", {}},
      {4, "frmexample04", {}},  {5, "frmexample05", {}},  {6, "frmexample06", {}},
      {7, "frmexample07", {}},  {10, "frmexample10", {}}, {11, "frmbrunsel", {QString("9999999999")}},
      {13, "frmexample13", {}}, {15, "frmexample15", {QString("9999999999"), 1.0}}, {16, "frmexample16", {}},
  };
  ui::LauncherWindow* w = openLauncher();
  ASSERT_TRUE(w);
  // Registering the names first is what makes these buttons succeed. Without it, 7, 10, 11, 13, 15
  // and 16 give the message checked in the next test.
  for (const Case& c : cases) record(c.window);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // Emptied for each button, so that the size of 1 below counts this click alone.
    opened.clear();
    button(w, nameOf(c.n))->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, c.window);
    EXPECT_EQ(opened[0].args, c.args);
    EXPECT_TRUE(w->isVisible());  // the launcher stays
  }
  w->close();
}

TEST_F(ExamplesLauncher, WindowsOutsideTheProgramSayNotAvailable) {
  ui::LauncherWindow* w = openLauncher();
  ASSERT_TRUE(w);
  // Nothing is registered with record() here, so the names these buttons ask for have no window
  // behind them.
  for (int n : {7, 8, 9, 10, 11, 13, 14, 15, 16}) {
    SCOPED_TRACE(n);
    program.prompter.clear();
    button(w, nameOf(n))->click();
    const auto lines = program.prompter.toldLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not available"), std::string::npos) << lines[0];
  }
  EXPECT_TRUE(urls.opened.empty());
  w->close();
}

TEST_F(ExamplesLauncher, ExportTwelveOpensItsPageAndNoWindow) {
  ui::LauncherWindow* w = openLauncher();
  ASSERT_TRUE(w);
  // Counted before the click and compared after it, so a new window is noticed whatever its name.
  const int before = int(QApplication::topLevelWidgets().size());
  program.prompter.clear();
  button(w, "Command12")->click();
  ASSERT_EQ(urls.opened.size(), 1u);
  EXPECT_EQ(urls.opened[0], app::launcherLinkAddress(12));
  // The comparison above would also pass if both sides were empty; the prefix rules that out.
  EXPECT_EQ(urls.opened[0].substr(0, 8), "https://");
  EXPECT_TRUE(program.prompter.prompts.empty());
  EXPECT_EQ(int(QApplication::topLevelWidgets().size()), before);
  w->close();
}

TEST_F(ExamplesLauncher, SeventeenToTwentyStayDisabledAndDeaf) {
  ui::LauncherWindow* w = openLauncher();
  ASSERT_TRUE(w);
  program.prompter.clear();
  for (int n = 17; n <= 20; ++n) {
    QPushButton* b = button(w, nameOf(n));
    EXPECT_FALSE(b->isEnabled());
    // Both routes are tried: click() called from code and a mouse event sent to the widget. Qt
    // ignores each on a disabled button.
    b->click();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  EXPECT_TRUE(program.prompter.prompts.empty());
  EXPECT_TRUE(urls.opened.empty());
  EXPECT_TRUE(w->isVisible());
  w->close();
}

TEST_F(ExamplesLauncher, HeadToHeadFromExampleOneRunsCompare) {
  ui::LauncherWindow* w = openLauncher();
  ASSERT_TRUE(w);
  record("frmexample01", QString("h2h"));
  // Set to another value beforehand, so "H2h" can come only from the answer to this click.
  ctx().state().pages.vpbutonactiv = "Home";
  button(w, "cmdexample01")->click();
  EXPECT_EQ(ctx().state().pages.vpbutonactiv, "H2h");
  // Any other answer leaves the page where it is.
  QTest::mouseClick(program.window->findChild<QWidget*>("cmdHome"), Qt::LeftButton);
  // The same name is registered a second time, and the check below relies on this later entry
  // being the one used.
  record("frmexample01", QString(" "));
  button(w, "cmdexample01")->click();
  EXPECT_EQ(ctx().state().pages.vpbutonactiv, "Home");
  w->close();
}

TEST_F(ExamplesLauncher, HelpLinksOpenTheirPagesAndTutorialsChangeColourUnderThePointer) {
  ui::LauncherWindow* w = openLauncher();
  ASSERT_TRUE(w);
  std::vector<std::string> expected;
  // 7 to 11 are forum links and 13 to 16 videos. Number 12 is missing because its address belongs
  // to the export button `Command12`.
  for (int n : {7, 8, 9, 10, 11}) {
    QPushButton* b = button(w, QString("cmdforum%1").arg(n, 2, 10, QChar('0')));
    EXPECT_EQ(b->text(), "? Forum");
    b->click();
    expected.emplace_back(app::launcherLinkAddress(n));
  }
  for (int n : {13, 14, 15, 16}) {
    QPushButton* b = button(w, QString("cmdvideo%1").arg(n, 2, 10, QChar('0')));
    EXPECT_EQ(b->text(), "Video tutorial");
    EXPECT_FALSE(b->icon().isNull());
    b->click();
    expected.emplace_back(app::launcherLinkAddress(n));
  }
  // Compares the order as well as the addresses, so a button wired to another's link fails here.
  EXPECT_EQ(urls.opened, expected);
  std::set<std::string> distinct(expected.begin(), expected.end());
  // Five forum links and four videos make nine. A smaller set would mean that two numbers share an
  // address, which the comparison above cannot notice.
  EXPECT_EQ(distinct.size(), 9u);

  QPushButton* video = button(w, "cmdvideo13");
  auto colours = [&] {
    return std::make_pair(video->palette().color(QPalette::Button), video->palette().color(QPalette::ButtonText));
  };
  EXPECT_EQ(colours(), std::make_pair(QColor(212, 208, 200), QColor(Qt::black)));
  // The second round shows that leaving restores the colours fully and that entering still works
  // afterwards.
  for (int round = 0; round < 2; ++round) {
    // The events are sent straight to the button, so the result does not depend on where the real
    // pointer is. sendEvent() delivers at once, which is why they can live on the stack.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(video, &enter);
    EXPECT_EQ(colours(), std::make_pair(QColor(80, 143, 130), QColor(Qt::white)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(video, &leave);
    EXPECT_EQ(colours(), std::make_pair(QColor(212, 208, 200), QColor(Qt::black)));
  }
  w->close();
}

TEST_F(ExamplesLauncher, ARowWithoutAnAddressHidesItsLink) {
  // A host whose link rows are empty, over the same registry.
  football::MatchIndex index;
  ui::PrivateHost host;
  // Number 9 alone gets an empty address, and the others keep theirs, so `cmdforum08` serves as
  // the control case.
  host.launcherLink = [](int n) { return n == 9 ? std::string() : std::string(app::launcherLinkAddress(n)); };
  ui::ScreenServices services{ctx(), windows(), host, index};
  // Built directly and not through the registry. It is declared after the services and host it is
  // given, so it is destroyed before them, and as a stack object it leaves its parent before the
  // parent could delete it.
  ui::LauncherWindow w(services, program.window.get());
  // isVisible() is false for any child of a hidden window, so without this the check on
  // `cmdforum09` would prove nothing.
  w.show();
  QApplication::processEvents();
  EXPECT_FALSE(w.findChild<QPushButton*>("cmdforum09")->isVisible());
  EXPECT_TRUE(w.findChild<QPushButton*>("cmdforum08")->isVisible());
  w.close();
}

TEST_F(ExamplesLauncher, CaptionsAndDescriptionsAsWritten) {
  ui::LauncherWindow* w = openLauncher();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Hi, this is your private software!  ");
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w->isModal());
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(button(w, nameOf(n))->text(), QString("Private export no. %1").arg(n));
  EXPECT_EQ(button(w, "cmdreturn")->text(), "Return ");
  const std::vector<QString> descriptions = {
      "What happened  next game if the current sequence is WLW?..etc",
      "Export the entire database using advanced filters",
      "Complex rating system based on the goals scored ",
      "Under construction",
      "Odds analyser. Check the yield and streaks for the main markets",
      "Odds analyser. Check the yield and streaks for the main markets",
      "Advanced Upcoming. Extend the current UPCOMING capabilities.",
      "Analyse odds intervals step by step to find intervals with best yields ",
      "It helps find games suitable for Lay the Draw strategy.",
      "Analyse rpast seasons' results between a group of 2 or 3 teams ",
  };
  // Descriptions start at button 7, so 7 reads entry 0 and 16 reads entry 9, the last of the ten.
  for (int n = 7; n <= 16; ++n) {
    auto* d = w->findChild<QLabel*>(QString("lbldescription%1").arg(n, 2, 10, QChar('0')));
    ASSERT_TRUE(d) << n;
    EXPECT_EQ(d->text(), descriptions[size_t(n - 7)]);
    // Beside its button.
    const QPushButton* b = button(w, nameOf(n));
    // Vertical centres may differ by up to 5 pixels: 100 against 105 passes, 100 against 106
    // fails.
    EXPECT_LT(std::abs(d->geometry().center().y() - b->geometry().center().y()), 6) << n;
  }
  // Whole, and inside a 1366x768 screen.
  expectWhole(w, "launcher");
  // frameGeometry() includes the title bar and borders, so the limit applies to the whole window
  // as it stands on the screen.
  EXPECT_LE(w->frameGeometry().height(), 768);
  EXPECT_LE(w->frameGeometry().width(), 1366);
  zelkor::testing::keepPicture(w->grab(), "launcher.png");
  w->close();
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
