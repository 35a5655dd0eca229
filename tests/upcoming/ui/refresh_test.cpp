// The Upcoming page's odds and score tools and its recalculating buttons in
// the real main window over the small generated folder, with a loopback
// FTP server for the live-data account: the odds refresh and a bookmaker
// change, the live scores with their green and red faces, REFRESH! and
// "Refresh", the market columns, and nothing logged in the error log.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "ui/flashbutton.h"
#include "ui/longrun.h"
#include "data/coretables.h"
#include "data/shippedtables.h"
#include "data/upcominglist.h"
#include "platform/text.h"
#include "support/ftpserver.h"
#include "support/livefile.h"
#include "support/netfolder.h"
#include "support/paintcounter.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "support/tempdir.h"
#include "upcoming/builders/builder.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/upcomingpage.h"
#include "upcoming/ui/upcomingrefresh.h"

namespace zelkor::upcoming::uitest {
namespace {


using upcoming::ui::UpcomingPage;
using upcoming::ui::UpcomingRefresh;

// One row of an odds history for serveOdds(). The type decides what the three numbers mean: in a
// "totals" row the home value 1.95 is the price that ends up in cotao. The time is a number of 14
// digits, which a double holds exactly.
struct OddsLine {
  std::string code, bookie, type;
  double home, draw, away, when;
};

// Runs the page's refresh tools against a loopback FTP server whose folder the tests fill.
// serveOdds() and serveLive() put files there, clickOdds() and clickScores() press the button and
// wait for the closing signal, and the tests then read the list, the prompter and the button
// faces. SetUp() points the program at the server before the page opens, and TearDown() checks
// that the error table has not grown.
class PageRunDrive : public ::testing::Test {
 protected:
  PageRunDrive()
      : w("zk-uprefresh", QSize(1366, 768)),
        served("zk-uprefresh-served"),
        ftp(std::make_unique<zelkor::testing::LoopbackFtp>(served.path(), account)) {}

  void SetUp() override {
    Context& c = ctx();
    c.services().secrets = &secrets;
    // The password goes through the secret store and the login through the state; both must match
    // the account the server was built with.
    secrets.set(kSecretLivePassword, account.password);
    c.state().server.vpliveuser = account.login;
    c.state().server.vpsursalivegoals = "ftp://127.0.0.1:" + std::to_string(ftp->port()) + "/liveupdate.dbf";
    // A short face time, so the test that waits for the flash to end gets there soon.
    tools().setFaceTime(30);
    tools().oddsBounds().timeouts = {5, 5};
    tools().liveBounds().timeouts = {5, 5};
    // Counted before the page opens, so an error logged by the first visit fails the test as well.
    erori = errorRows();
    w.window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
    // The tests take rows[0] and rows[1] without checking. A failure here keeps the test body from
    // running.
    ASSERT_GT(list().count(), 2);
  }
  void TearDown() override { EXPECT_EQ(errorRows(), erori) << "something was logged in erori"; }

  Context& ctx() { return w.window->context(); }
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(w.window->pgfMain()->page(app::PageFrame::Upcoming)); }
  UpcomingRefresh& tools() { return *page().refreshTools(); }
  Table& list() { return ctx().tables().at(slot::meciuriupcoming); }
  template <class T>
  T* control(const char* name) {
    return page().findChild<T*>(name);
  }
  // Opens the table from disk at each call, so the count includes what the program has written
  // since. A missing file counts as 0, and its creation with rows then shows as growth.
  int errorRows() {
    const Path f = w.folder.work() / "erori" / "erori.dbf";
    if (!std::filesystem::exists(f)) return 0;
    return Table::open(ctx().files(), f, OpenOptions{true, false}).count();
  }
  std::string code(int rec) { return std::string(list().str(list().field("codmeci"), rec)); }
  double num(int rec, const char* field) { return list().num(list().field(field), rec); }
  // Trimmed, so padding in a text field can't fail a comparison with a plain literal such as
  // "Scheduled".
  std::string str(int rec, const char* field) { return std::string(text::trim(list().str(list().field(field), rec))); }

  // Builds the table in a temporary folder and packs it as odds.7z into the served one; it needs a
  // shell and the 7z program. A failed assertion leaves just this helper, and the calling test
  // goes on.
  void serveOdds(const std::vector<OddsLine>& lines) {
    zelkor::testing::TempDir src("zk-uprefresh-src");
    Table t = Table::create(ctx().files(), src.path() / "odds.dbf", oddsSchema());
    for (const OddsLine& l : lines)
      t.appendFilled([&](Table& r, int rec) {
        r.setStr(r.field("codmeci"), rec, l.code);
        r.setStr(r.field("bookie"), rec, l.bookie);
        r.setStr(r.field("bettype"), rec, l.type);
        r.setNum(r.field("oddhome"), rec, l.home);
        r.setNum(r.field("odddraw"), rec, l.draw);
        r.setNum(r.field("oddaway"), rec, l.away);
        r.setNum(r.field("lastchange"), rec, l.when);
      });
    const Path arch = served.path() / "odds.7z";
    // 7z adds to an archive that is already there, so the old one goes first. Removing a file that
    // does not exist is no error.
    std::filesystem::remove(arch);
    // The change of folder makes the entry plain "odds.dbf", without the path of the temporary
    // folder.
    ASSERT_EQ(zelkor::testing::run("cd '" + src.path().string() + "' && 7z a -bd -y '" + arch.string() +
                                   "' odds.dbf >/dev/null"),
              0);
  }
  void serveLive(const std::vector<zelkor::testing::LiveLine>& rows) {
    zelkor::testing::writeLiveFile(ctx().files(), served.path() / "liveupdate.dbf", rows);
  }
  // Clicks and waits for the end of the download and its steps.
  bool clickOdds(QWidget* what = nullptr) {
    bool done = false, ok = false;
    auto c = QObject::connect(&tools(), &UpcomingRefresh::oddsRefreshed, [&](bool good) {
      done = true;
      ok = good;
    });
    if (what) QTest::mouseClick(what, Qt::LeftButton);
    else QTest::mouseClick(control<QPushButton>("cmdoddsrefresh"), Qt::LeftButton);
    EXPECT_TRUE(zelkor::testing::waitFor([&] { return done; }, 15000));
    QObject::disconnect(c);
    return ok;
  }
  // Three results: true for a green end, false for a red one, and no value when a message box came
  // instead. A timeout also gives no value, so a test that expects none should check the message
  // too.
  std::optional<bool> clickScores() {
    std::optional<bool> face;
    // The button's face as the run ends: under load the flash may be over
    // before the wait below returns.
    auto c = QObject::connect(&tools(), &UpcomingRefresh::scoresRefreshed, [&](bool green) {
      face = green;
      shownFace = zelkor::ui::flashFace(control<QPushButton>("cmdrefreshresults"));
    });
    // Prompts pile up over a test, so a new box is recognised by the count growing, not by the
    // list being filled.
    const size_t boxes = w.prompter.prompts.size();
    QTest::mouseClick(control<QPushButton>("cmdrefreshresults"), Qt::LeftButton);
    zelkor::testing::waitFor([&] { return face.has_value() || w.prompter.prompts.size() > boxes; }, 15000);
    QObject::disconnect(c);
    return face;
  }

  // Keeps its earlier value when a refresh ends without a face.
  QString shownFace;  // the button's face when the last refresh ended
  zelkor::testing::ProgramWindow w;
  zelkor::testing::TempDir served;
  // Declared after the served folder and before the server, whose construction reads both.
  zelkor::testing::FtpAccount account{"live@zelkor.test", "Lv-4x9-Secret"};
  std::unique_ptr<zelkor::testing::LoopbackFtp> ftp;
  zelkor::testing::net::MemorySecrets secrets;
  int erori = 0;
};

TEST_F(PageRunDrive, OddsRefreshWritesPricesAndCodesAndKeepsTheRow) {
  const std::vector<int> rows = list().rows();
  const int first = rows[0], second = rows[1];
  // With bookmaker 365 chosen, the first match goes from 1.90 to 1.80 at home (code 4, fell),
  // while 3.30 to 3.40 and 4.40 to 4.50 both rose (code 1). The second match has prices from "pin"
  // alone, so this refresh finds none for it.
  serveOdds({{code(first), "365", "line", 1.80, 3.40, 4.50, 20250301100000},  // newest
             {code(first), "365", "line", 1.90, 3.30, 4.40, 20250301090000},
             {code(first), "365", "totals", 1.95, 2.5, 1.85, 20250301100000},
             {code(first), "pin", "line", 1.70, 3.60, 4.90, 20250301100000},
             {code(second), "pin", "line", 2.20, 3.10, 3.30, 20250301100000}});
  const double secondHome = num(second, "cotaa");
  // The second row, not the first, so a refresh that jumped back to the top would be noticed.
  page().grid()->setCurrentRecord(second);
  ASSERT_TRUE(clickOdds());
  EXPECT_DOUBLE_EQ(num(first, "cotaa"), 1.80);
  EXPECT_EQ(num(first, "cotaam"), 4);  // fell over the last change
  EXPECT_EQ(num(first, "cotaem"), 1);  // rose
  EXPECT_EQ(num(first, "cotadm"), 1);
  EXPECT_DOUBLE_EQ(num(first, "cotao"), 1.95);
  EXPECT_DOUBLE_EQ(num(second, "cotaa"), secondHome);  // no Bet365 prices: kept, code 0
  EXPECT_EQ(num(second, "cotaam"), 0);
  EXPECT_EQ(page().grid()->currentRecord(), second);
  // The history must not stay open among the program's tables once the refresh is over.
  EXPECT_FALSE(ctx().tables().find(zelkor::slot::odds));
  // Every run the refresh began has ended: the window takes clicks again.
  EXPECT_FALSE(w.window->longRun().running());
  QTest::mouseClick(w.window->findChild<app::PictureButton*>("cmdHome"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(w.window->pgfMain()->activePage(), int(app::PageFrame::Home));
  w.window->navigation().navigation().cmdPreview();
  QApplication::processEvents();

  // The bookmaker change stores the key first, then refreshes: the archive
  // of a minute ago serves again.
  QComboBox* bookie = control<QComboBox>("cmbbookie");
  ASSERT_TRUE(bookie);
  // With the archive gone from the server, the new prices can come just from the copy fetched by
  // the first refresh.
  std::filesystem::remove(served.path() / "odds.7z");
  bookie->setCurrentIndex(2);
  bool done = false;
  auto c = QObject::connect(&tools(), &UpcomingRefresh::oddsRefreshed, [&](bool) { done = true; });
  // Setting the index in code does not send activated(), which Qt keeps for a choice by the user,
  // so the test sends it.
  emit bookie->activated(2);
  ASSERT_TRUE(zelkor::testing::waitFor([&] { return done; }, 15000));
  QObject::disconnect(c);
  EXPECT_EQ(ctx().settings().settingsread("Bookie").value, "pin");
  EXPECT_EQ(ctx().state().upcoming.vpbookie, "pin");
  // Both matches now show their "pin" prices, the second one's for the first time.
  EXPECT_DOUBLE_EQ(num(first, "cotaa"), 1.70);
  EXPECT_DOUBLE_EQ(num(second, "cotaa"), 2.20);
}

// Two failures with two messages: first there is nothing to download, then the download works but
// the archive holds no odds table. The price is compared at the end, after both.
TEST_F(PageRunDrive, AFailedOddsDownloadTellsAndChangesNothing) {
  const int first = list().rows()[0];
  const double home = num(first, "cotaa");
  // No archive on the server.
  EXPECT_FALSE(clickOdds());
  ASSERT_FALSE(w.prompter.prompts.empty());
  EXPECT_EQ(w.prompter.prompts.back().text, "The odds were not updated! Please try again later");
  // An archive without a history.
  zelkor::testing::TempDir src("zk-uprefresh-src");
  ctx().files().writeAll(src.path() / "other.dbf", "x");
  ASSERT_EQ(zelkor::testing::run("cd '" + src.path().string() + "' && 7z a -bd -y '" +
                                 (served.path() / "odds.7z").string() + "' other.dbf >/dev/null"),
            0);
  EXPECT_FALSE(clickOdds());
  EXPECT_EQ(w.prompter.prompts.back().text, "The odds can not be updated. Please try again a little bit later");
  EXPECT_DOUBLE_EQ(num(first, "cotaa"), home);
}

TEST_F(PageRunDrive, LiveScoresGoIntoTheResultsAndABrokenFileFlashesRed) {
  const std::vector<int> rows = list().rows();
  // A finished match gives "2-1(Fin)"; a line with a time and empty scores gives "Scheduled". The
  // third code is not taken from the list, and the run must still end green.
  serveLive({{code(rows[0]), "Finished", "2", "1"},
             {code(rows[1]), "15:00", "", ""},
             {"9999999999", "67'", "1", "0"}});
  EXPECT_EQ(clickScores(), std::optional<bool>(true));
  EXPECT_EQ(str(rows[0], "result"), "2-1(Fin)");
  EXPECT_EQ(str(rows[1], "result"), "Scheduled");
  QPushButton* button = control<QPushButton>("cmdrefreshresults");
  EXPECT_EQ(shownFace, "#00ff00");
  EXPECT_TRUE(zelkor::testing::waitFor([&] { return zelkor::ui::flashFace(button).isEmpty(); }));

  // A file that is no table: red, and the old file and the results stay.
  ctx().files().writeAll(served.path() / "liveupdate.dbf", "this is not a table");
  EXPECT_EQ(clickScores(), std::optional<bool>(false));
  EXPECT_EQ(shownFace, "#ff0000");
  EXPECT_EQ(str(rows[0], "result"), "2-1(Fin)");
  // The check throws on a file that is not a proper live table, so passing it means the broken
  // download did not replace the stored copy.
  EXPECT_NO_THROW(checkLiveScoreFile(ctx().files(), w.folder.work() / "baze" / "liveupdategoals.dbf"));

  // The server gone: the notice, no face.
  ftp->stop();
  EXPECT_EQ(clickScores(), std::nullopt);
  // The text is what tells this case from a timeout, as clickScores() gives no value for either.
  EXPECT_EQ(w.prompter.prompts.back().text, "The live games are not available now. Please retry.");
}

TEST_F(PageRunDrive, RefreshButtonsRunTheEngineAndFollowTheSetting) {
  page().privateExportOffer = nullptr;  // the offer's own runs are WessaExport's
  QPushButton* all = page().refreshButton();
  QPushButton* one = tools().shortRefreshButton();
  // Holds the expected number of runs. It is raised in place where a click should compute and left
  // alone where it should not.
  int runs = page().startRuns();
  page().builders()->calculateAll = true;  // no column on either side: no run
  QTest::mouseClick(all, Qt::LeftButton);
  EXPECT_EQ(page().startRuns(), runs);
  page().builders()->calculateAll = false;
  QTest::mouseClick(all, Qt::LeftButton);
  EXPECT_EQ(page().startRuns(), ++runs);
  // The offer taken: the export runs instead.
  bool fromAll = false;
  // The comma first stores the argument in fromAll and then returns true, meaning the offer was
  // taken. The parameter hides the button of the same name inside the lambda.
  page().privateExportOffer = [&](bool all) { return fromAll = all, true; };
  QTest::mouseClick(all, Qt::LeftButton);
  EXPECT_EQ(page().startRuns(), runs);
  EXPECT_TRUE(fromAll);
  // Cleared before the next click, which would otherwise take the offer again and start no run.
  page().privateExportOffer = nullptr;

  // The short button appears in the enlarged view and goes again with it; pressing it counts as a
  // run like the large one.
  page().enlarge(true, false);
  EXPECT_TRUE(one->isVisible());
  QTest::mouseClick(one, Qt::LeftButton);
  EXPECT_EQ(page().startRuns(), ++runs);
  page().enlarge(false, false);
  EXPECT_FALSE(one->isVisible());

  ctx().state().upcoming.vpupcomingrefresh = 1;
  // Changing the state alone does not reach the buttons; this call applies it. Value 1 disables
  // both and 2 enables them again.
  tools().applyRefreshMode();
  EXPECT_FALSE(all->isEnabled());
  EXPECT_FALSE(one->isEnabled());
  ctx().state().upcoming.vpupcomingrefresh = 2;
  tools().applyRefreshMode();
  EXPECT_TRUE(all->isEnabled());
}

// REFRESH! with "Calculate all columns": the progress paints at every run,
// the grid paints none of the runs' lists, only the last one after them.
TEST_F(PageRunDrive, CalculateAllColumnsPaintsTheGridOnceAfterItsLastRun) {
  page().privateExportOffer = nullptr;
  Builder& model = page().builders()->model();
  // The choices are made in the builder's model, followed by one sync(). They leave two runs to
  // do, as the run counter checks below.
  for (bool home : {true, false}) model.switchChanged(home, true);
  model.slotChanged(true, 3);
  model.plusMinusClicked(true);
  model.dropRun();
  page().builders()->sync();
  page().builders()->calculateAll = true;
  // Lets the paints still owed from the setup happen now, before the counters start.
  QApplication::processEvents();
  QWidget* grid = page().grid()->viewport();
  QWidget* bar = w.window->findChild<QWidget*>("Oleprogressbar");
  ASSERT_NE(bar, nullptr);
  zelkor::testing::PaintCounter gridPaints(grid), barPaints(bar);
  std::vector<int> atRunEnd;
  // Notes how often the grid had painted by the end of each run; {0, 0} therefore means two runs
  // and no paint up to either end. The callback refers to local variables and has to be taken off
  // before the test returns.
  page().afterRun.push_back([&](const RunOutcome&) { atRunEnd.push_back(gridPaints.count); });
  const int runs = page().startRuns();
  QTest::mouseClick(page().refreshButton(), Qt::LeftButton);
  EXPECT_EQ(page().startRuns(), runs + 2);
  EXPECT_EQ(atRunEnd, (std::vector<int>{0, 0}));
  // The click returns after the runs, so these paints of the bar took place while they were going
  // on, not in a later pass of the event loop.
  EXPECT_GE(barPaints.count, 2);
  EXPECT_EQ(gridPaints.count, 0);
  // The grid's one outstanding paint is delivered here. Updates must be enabled again by now, or
  // the grid would stay unpainted.
  QApplication::processEvents();
  EXPECT_TRUE(grid->updatesEnabled());
  EXPECT_GT(gridPaints.count, 0);
  page().afterRun.pop_back();
}

TEST_F(PageRunDrive, MarketColumnsAndTheStreakThreshold) {
  // Looked up inside cntmarket, so a button of the same name elsewhere on the page is not picked
  // up.
  QPushButton* markets = page().findChild<QWidget*>("cntmarket")->findChild<QPushButton*>("cmdapplyhome");
  ASSERT_TRUE(markets);
  // Column indexes start at 0, so these are columns 52 and 61 as the page numbers them.
  auto shown = [&] { return !page().grid()->isColumnHidden(51) && !page().grid()->isColumnHidden(60); };
  EXPECT_FALSE(shown());
  QTest::mouseClick(markets, Qt::LeftButton);
  EXPECT_EQ(markets->text(), "Less markets");
  EXPECT_TRUE(shown());
  QTest::mouseClick(markets, Qt::LeftButton);
  EXPECT_EQ(markets->text(), "More markets");
  EXPECT_FALSE(shown());

  const int current = list().rows()[1];
  page().grid()->setCurrentRecord(current);
  // Setting the value sends the box's change signal, which has to store the threshold at once and
  // leave the current row where it is.
  control<QSpinBox>("spnstreaks")->setValue(9);
  EXPECT_EQ(ctx().state().upcoming.vpupcomingstreaks, 9);
  EXPECT_EQ(page().grid()->currentRecord(), current);
}

TEST_F(PageRunDrive, SelectorsShowTheStoredCodesAndAppendMissingKeys) {
  EXPECT_EQ(control<QComboBox>("cmbbookie")->currentText(), "Bet365");
  EXPECT_EQ(control<QComboBox>("cmboddsorder")->currentText(), "Last odds");
  // The settings are changed before the restart because the selectors take them up on a new start.
  // "xyz" matches no entry and selects nothing (index -1), while the deleted order key is written
  // back as "Last" and shows the first entry.
  ctx().settings().settingswrite("Bookie", "xyz");
  ctx().settings().settingsdelete("OddsOrder");
  // The restart puts a new window in place, so the page and its controls have to be fetched again;
  // pointers from before must not be used.
  w.restart();
  w.window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  EXPECT_EQ(page().refreshTools()->bar()->findChild<QComboBox*>("cmbbookie")->currentIndex(), -1);
  EXPECT_EQ(ctx().settings().settingsread("OddsOrder").value, "Last");
  EXPECT_EQ(page().findChild<QComboBox*>("cmboddsorder")->currentIndex(), 0);
  ctx().services().secrets = &secrets;  // the new start's context
  // A new baseline, so TearDown() compares with the count after the restart.
  erori = errorRows();
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
