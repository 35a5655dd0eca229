// "Refresh odds" of the Team rating page in the main window, against a real
// FTP server on 127.0.0.1 serving an odds.7z made by the 7z program and the
// manifest: the four days written with the odds option 2, the match table
// left alone with option 1 while the list shows the new prices, a broken
// table in the archive, the downloads failing with and without an older
// table, a waiting update list kept, a stop, and no password in any
// message.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <filesystem>

#include "app/morebuttons.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "rating/ratinglist.h"
#include "rating/ui/ratingpage.h"
#include "support/ftpserver.h"
#include "support/netfolder.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "support/tempdir.h"

namespace zelkor::rating::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_rating_ui"));

// Builds each case on a generated program folder, then compares what one press of the refresh
// button leaves behind. SetUp() puts both accounts on the loopback server, opens the page and
// writes the served manifest. prepare() derives an odds table from the program's own matches and
// packs it, so it has to run before the click. refreshOdds() clicks and waits for the downloads to
// end, after which the cases look at the match table, the rating list, the stored odds table and
// the messages.
const Date kToday = Date::fromYmd(2025, 3, 1);

class RatingOddsWindow : public ::testing::Test {
 protected:
  RatingOddsWindow()
      : program("zk-ratingodds", {1366, 768}),
        served("zk-ratingodds-served"),
        ftp(std::make_unique<zelkor::testing::LoopbackFtp>(served.path(), account)) {}

  // The accounts and secrets are in place before cmdRating() opens the page, and pending events
  // are run before the season box is looked up.
  void SetUp() override {
    ctx().services().secrets = &secrets;
    secrets.set(kSecretPassword, account.password);
    auto& s = ctx().state().server;
    s.vpusername = "tester";
    s.vpsiteftp = "@zelkor.test";
    s.vpsiteurl = "127.0.0.1:" + std::to_string(ftp->port());
    secrets.set(kSecretLivePassword, account.password);
    s.vpliveuser = account.login;
    point();
    page().oddsTransfer.timeouts = {5, 5};
    page().manifestTransfer.timeouts = {5, 5};
    // No reuse of an earlier download: one case refreshes three times in a row and each click has
    // to meet the server as it stands then.
    page().oddsDownload.reuseSeconds = 0;
    window().navigation().more().cmdRating();
    QApplication::processEvents();
    // The period constants count from 1 and the combo box items from 0.
    view()->findChild<QComboBox*>("cmbseason")->setCurrentIndex(kNext7Days - 1);
    // The server's manifest, one row.
    Table m("fupdateu", {C("fsursa", 40), N("fversion", 10, 2)});
    // The name in this row differs from the one in the waiting list's case, so the two manifests
    // can be told apart by their bytes.
    m.setStr(m.field("fsursa"), m.append(), "served.dbf");
    m.saveAs(ctx().files(), served.path() / "fupdateu.dbf");
  }

  // Both accounts at the server's port.
  void point() {
    // Has to run again whenever `ftp` is replaced, because the addresses carry the port of the
    // server that was current at the call.
    auto& s = ctx().state().server;
    s.vpsiteurl = "127.0.0.1:" + std::to_string(ftp->port());
    s.vpsursalivegoals = "ftp://127.0.0.1:" + std::to_string(ftp->port()) + "/liveupdate.dbf";
  }
  // The served odds.7z holding `table` as odds.dbf.
  void serveArchive(const Path& table) {
    // The table is copied under the name odds.dbf whatever its own name is, and 7z runs inside
    // that folder so the archive stores the bare name. A failed ASSERT leaves this helper only,
    // not the test that called it.
    const Path src = served.path() / "src";
    std::filesystem::create_directories(src);
    std::filesystem::copy_file(table, src / "odds.dbf", std::filesystem::copy_options::overwrite_existing);
    // `7z a` adds to an existing archive, so the old one goes first.
    std::filesystem::remove(served.path() / "odds.7z");
    ASSERT_EQ(zelkor::testing::run("cd '" + src.string() + "' && 7z a -bd -y '" + (served.path() / "odds.7z").string() +
                                   "' odds.dbf >/dev/null"),
              0);
  }
  app::MainWindow& window() { return *program.window; }
  Context& ctx() { return window().context(); }
  ui::RatingPage& page() { return *static_cast<ui::RatingPage*>(window().pgfMain()->page(app::PageFrame::Rating)); }
  QWidget* view() { return page().findChild<QWidget*>("ratingview"); }
  Table& meciuri() { return ctx().tables().at(zelkor::slot::meciuri); }
  Table& list() { return ctx().tables().at(slot::meciurirating); }

  // The prepared odds: for every game dated from yesterday to today +
  // `lastDay`, a line at `home`/3.33/4.44 and totals at 2.5, 1.91/1.92,
  // at 3.5 9/9.
  std::vector<int> prepare(double home, int lastDay = 4) {
    // Returns the record numbers of the priced games. With the default lastDay the window runs
    // from 28 February to 5 March 2025, both included: one day too early and one too late for the
    // four days that option 2 writes.
    Table odds("odds", oddsSchema());
    const OddsFields o(odds);
    const MatchFields m(meciuri());
    std::vector<int> games;
    meciuri().forEach([&](int r) {
      const Date d = meciuri().date(m.datameci, r);
      if (d.empty() || d < kToday.addDays(-1) || d > kToday.addDays(lastDay)) return;
      games.push_back(r);
      const auto add = [&](const char* type, double h, double x, double a) {
        // In a totals row the draw column holds the goal line, the home column the price for over
        // and the away column the price for under.
        const int k = odds.append();
        odds.setStr(o.codmeci, k, meciuri().str(m.codmeci, r));
        odds.setStr(o.bettype, k, type);
        odds.setNum(o.oddhome, k, h);
        odds.setNum(o.odddraw, k, x);
        odds.setNum(o.oddaway, k, a);
        odds.setNum(o.lastchange, k, 20250301080000);
        odds.setStr(o.bookie, k, "pin");
      };
      add("line", home, 3.33, 4.44);
      add("totals", 1.91, 2.5, 1.92);
      // A decoy: if the 3.5 line were taken instead of 2.5, the over and under prices would read 9
      // and not 1.91 and 1.92.
      add("totals", 9, 3.5, 9);
    });
    odds.saveAs(ctx().files(), served.path() / "prepared.dbf");
    serveArchive(served.path() / "prepared.dbf");
    return games;
  }
  // The click returns while the downloads still run, so the end is polled for up to 20 seconds and
  // the remaining events are handled before anything is checked.
  void refreshOdds() {
    view()->findChild<QPushButton*>("cmdRefresodds")->click();
    ASSERT_TRUE(zelkor::testing::waitFor([&] { return !page().downloading(); }, 20000));
    QApplication::processEvents();
  }
  std::string bytes(const Path& p) { return ctx().files().readAll(p); }
  // A difference of day numbers: 2 March gives 1, 28 February gives -1.
  int daysFromToday(int rec) {
    return int(meciuri().date(meciuri().field("datameci"), rec).julian() - kToday.julian());
  }
  // SetUp() stores the same password for both accounts, so one search covers them.
  void expectNoPassword() {
    for (const auto& p : program.prompter.prompts) EXPECT_EQ(p.line().find(account.password), std::string::npos);
  }

  // The order matters: `ftp` is built from `served` and `account`, and as members die in reverse
  // order the server goes before its folder. `ftp` is a pointer so that a case can put another
  // server in its place.
  zelkor::testing::ProgramWindow program;
  zelkor::testing::TempDir served;
  zelkor::testing::FtpAccount account;
  std::unique_ptr<zelkor::testing::LoopbackFtp> ftp;
  zelkor::testing::net::MemorySecrets secrets;
};

TEST_F(RatingOddsWindow, OptionTwoWritesTheFourDaysAndTheManifestArrives) {
  ctx().state().upcoming.vpoddsrefreshbutton = 2;
  const std::vector<int> games = prepare(2.22);
  // Without games the loop below would check nothing and pass; `inside` guards the same way
  // against a folder with games on the outer days only.
  ASSERT_FALSE(games.empty());
  program.prompter.clear();
  refreshOdds();
  EXPECT_TRUE(program.prompter.told().empty());
  const MatchFields m(meciuri());
  int inside = 0;
  for (int rec : games) {
    const int d = daysFromToday(rec);
    SCOPED_TRACE(meciuri().str(m.codmeci, rec) + " day " + std::to_string(d));
    // Days 0 to 3 take the new prices, while days -1 and 4 are in the archive too and must not
    // show 2.22.
    if (d >= 0 && d <= 3) {
      ++inside;
      EXPECT_EQ(meciuri().num(m.cotaa, rec), 2.22);
      EXPECT_EQ(meciuri().num(m.cotao, rec), 1.91);
      EXPECT_EQ(meciuri().num(m.cotau, rec), 1.92);
    } else {
      EXPECT_NE(meciuri().num(m.cotaa, rec), 2.22);
    }
  }
  EXPECT_GT(inside, 0);
  EXPECT_TRUE(std::filesystem::exists(ctx().folders().updates / "fupdateu.dbf"));
  EXPECT_GT(list().count(), 0);
  expectNoPassword();
}

TEST_F(RatingOddsWindow, OptionOneLeavesTheMatchTableWhileTheListShowsTheNewPrices) {
  ctx().state().upcoming.vpoddsrefreshbutton = 1;
  // Prices reach to day 8, past the seven days of the list, so every listed game has one and
  // `priced` can equal the whole count.
  prepare(2.37, 8);
  const std::string before = bytes(ctx().folders().baze / "meciuri.dbf");
  refreshOdds();
  EXPECT_EQ(bytes(ctx().folders().baze / "meciuri.dbf"), before);
  const RatingListFields f(list());
  int priced = 0;
  list().forEach([&](int r) { priced += list().num(f.cotaa, r) == 2.37; });
  EXPECT_EQ(priced, list().count());
  EXPECT_GT(priced, 0);
}

// Three failures in sequence, each starting from the state the last one left: a bad table, no
// archive, then no server and no older table.
TEST_F(RatingOddsWindow, ABrokenTableOrAFailedDownloadUsesTheOldTableOrStopsWithoutOne) {
  ctx().state().upcoming.vpoddsrefreshbutton = 2;
  prepare(2.22);
  const std::string old = bytes(ctx().folders().baze / "odds.dbf");
  ctx().files().writeAll(served.path() / "broken.dbf", "not a table at all");
  serveArchive(served.path() / "broken.dbf");
  program.prompter.clear();
  refreshOdds();
  EXPECT_EQ(program.prompter.toldLines(),
            std::vector<std::string>{"Update: The odds could not be downloaded; the odds of the last refresh are used."});
  EXPECT_EQ(bytes(ctx().folders().baze / "odds.dbf").size(), old.size());  // reordered, not replaced

  std::filesystem::remove(served.path() / "odds.7z");  // the server has no archive
  program.prompter.clear();
  refreshOdds();
  EXPECT_EQ(program.prompter.toldLines(),
            std::vector<std::string>{"Update: The odds could not be downloaded; the odds of the last refresh are used."});
  EXPECT_GT(list().count(), 0);  // the refresh went on

  // Emptied by hand, so that a count of 0 at the end proves the refresh stopped before rebuilding
  // the list.
  list().zap();
  // Closed before its file is removed; from here on there is no older table to fall back on, which
  // changes the message.
  ctx().tables().close(zelkor::slot::odds);
  ctx().files().remove(ctx().folders().baze / "odds.dbf");
  ftp->stop();  // no network at all
  program.prompter.clear();
  refreshOdds();
  EXPECT_EQ(program.prompter.toldLines(),
            std::vector<std::string>{"Update: The odds can not be updated. Please try again a little bit later"});
  EXPECT_EQ(list().count(), 0);  // the list is not rebuilt
  expectNoPassword();
}

TEST_F(RatingOddsWindow, AWaitingUpdateListStays) {
  prepare(2.22);
  const Path manifest = ctx().folders().updates / "fupdateu.dbf";
  Table waiting("fupdateu", {C("fsursa", 40), N("fversion", 10, 2)});
  waiting.setStr(waiting.field("fsursa"), waiting.append(), "waiting.dbf");
  ctx().files().createDirectories(ctx().folders().updates);
  waiting.saveAs(ctx().files(), manifest);
  // The served manifest has another file name in its row, so replacing the waiting one would
  // change these bytes.
  const std::string before = bytes(manifest);
  refreshOdds();
  EXPECT_EQ(bytes(manifest), before);
}

TEST_F(RatingOddsWindow, ASecondClickStopsTheDownloadsAndNothingChanges) {
  ctx().state().upcoming.vpoddsrefreshbutton = 2;
  prepare(2.22);
  // A server that stops answering once the transfer has begun.
  ftp->stop();
  zelkor::testing::FtpServerOptions stall;
  stall.stallAfter = 10;
  ftp = std::make_unique<zelkor::testing::LoopbackFtp>(served.path(), account, stall);
  // The new server has its own port, but serves the same folder and so the same archive.
  point();
  const std::string before = bytes(ctx().folders().baze / "meciuri.dbf");
  const std::string oldOdds = bytes(ctx().folders().baze / "odds.dbf");
  auto* button = view()->findChild<QPushButton*>("cmdRefresodds");
  button->click();
  ASSERT_TRUE(page().downloading());
  EXPECT_EQ(button->text(), "Cancel");
  // A failed download would leave a message, as the case of the broken table shows; silence after
  // this point tells a stop from a failure.
  program.prompter.clear();
  button->click();
  ASSERT_TRUE(zelkor::testing::waitFor([&] { return !page().downloading(); }, 20000));
  QApplication::processEvents();
  EXPECT_EQ(button->text(), "Refresh odds");
  EXPECT_TRUE(program.prompter.told().empty());
  EXPECT_EQ(bytes(ctx().folders().baze / "meciuri.dbf"), before);
  EXPECT_EQ(bytes(ctx().folders().baze / "odds.dbf"), oldOdds);
}

}  // namespace
}  // namespace zelkor::rating::uitest
