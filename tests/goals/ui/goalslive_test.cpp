// The live matches of the Goals page in the main window, against a real
// FTP server on 127.0.0.1: the refresh and its faces, the failures, the
// pick and the automatic pick after a refresh.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/coretables.h"
#include "data/liveadv.h"
#include "goals/goalslive.h"
#include "goalsui.h"
#include "support/ftpserver.h"
#include "support/livefile.h"
#include "support/netfolder.h"
#include "support/tempdir.h"

namespace zelkor::goals::uitest {
namespace {

using zelkor::testing::LiveLine;

// Each test gets its own server, folder, secrets and main window. The window is declared last and
// so is destroyed first, while the secrets its context points to and the server still exist.
class GoalsLiveWindow : public ::testing::Test {
 protected:
  // The folder and the account are declared before the server, so both are ready when it is built
  // from them. The password holds ':', '@' and '/', characters that separate the parts of a URL.
  GoalsLiveWindow()
      : served("zk-goalslive-served"),
        account{"live@zelkor.test", "p:w@d/9-Secret"},
        ftp(std::make_unique<zelkor::testing::LoopbackFtp>(served.path(), account)) {}

  // Secrets, user and address are in place before the toolbar opens the page. The port is read
  // from the running server here, not in the constructor, which lets a derived fixture swap the
  // server first.
  void SetUp() override {
    w.ctx().services().secrets = &secrets;
    secrets.set(kSecretLivePassword, account.password);
    auto& s = w.state().server;
    s.vpliveuser = account.login;
    s.vpsursalivegoals = "ftp://127.0.0.1:" + std::to_string(ftp->port()) + "/liveupdate.dbf";
    // A short face keeps the tests quick; those that look at the face's colour raise it to 1000 so
    // that they can catch it.
    w.page().setFaceTime(50);
    w.page().liveBounds().timeouts = {5, 5};
    w.clickToolbar("cmdgoals");
  }

  // The server's file, from games of the folder's first league.
  void serve(const std::vector<LiveLine>& lines) {
    zelkor::testing::writeLiveFile(w.ctx().files(), served.path() / "liveupdate.dbf", lines);
  }
  // Finds the nth game of a league, counted from 1 in record order, by the first four characters
  // of the codes. Gives an empty string when the league has fewer games.
  std::string game(int nth, const std::string& league) {
    const Table& m = w.ctx().tables().at(zelkor::slot::meciuri);
    const Field code = m.field("codmeci");
    int seen = 0;
    for (int r = 1; r <= m.recordCount(); ++r)
      if (m.str(code, r).substr(0, 4) == league && ++seen == nth) return m.str(code, r);
    return {};
  }
  // Positions are record numbers and start at 1, while the league box counts from 0: league(2) is
  // index 1 of cmbleague.
  std::string league(int position) {
    const Table& lg = w.ctx().tables().at(zelkor::slot::campionate);
    return lg.str(lg.field("cod"), position);
  }
  QComboBox* list() { return w.find<QComboBox>("cmblivegames"); }
  QPushButton* refresh() {
    // Other buttons of the page carry the same object name, so the text has to tell them apart.
    for (QPushButton* b : w.page().findChildren<QPushButton*>("Command1"))
      if (b->text() == "Refresh") return b;
    return nullptr;
  }
  // Clicks Refresh and waits for the face to end.
  void refreshNow() {
    bool done = false;
    // Connected before the click, so a refresh that ends at once is not missed.
    auto c = QObject::connect(&w.page(), &ui::GoalsPage::liveRefreshed, [&] { done = true; });
    refresh()->click();
    ASSERT_TRUE(waitFor([&] { return done; }, 20000));
    QObject::disconnect(c);
    // Lets queued events run, so callers see the list and the panel in their final state.
    QApplication::processEvents();
  }
  // The texts of the messages told so far, oldest first, so back() is the latest one.
  std::vector<std::string> tells() {
    std::vector<std::string> out;
    for (const auto& p : w.prompter.told()) out.push_back(p.text);
    return out;
  }
  // Changing the index from code does not emit activated, which Qt keeps for a user's choice, so
  // the signal is sent by hand.
  void pick(int index) {
    list()->setCurrentIndex(index);
    emit list()->activated(index);
    QApplication::processEvents();
  }
  int spin(const char* name) { return w.find<QSpinBox>(name)->value(); }

  zelkor::testing::TempDir served;
  zelkor::testing::FtpAccount account;
  std::unique_ptr<zelkor::testing::LoopbackFtp> ftp;
  zelkor::testing::net::MemorySecrets secrets;
  GoalsWindow w;
};

TEST_F(GoalsLiveWindow, RefreshListsTheGamesInOrderAndAPickSetsThePanel) {
  // The finished game is from the second league and the two running ones from the first. Served as
  // a, b, c, they must be listed as c at half time, b at 67' and a at the end, below the prompt.
  const std::string a = game(1, league(2)), b = game(2, league(1)), c = game(3, league(1));
  serve({{a, "FT", "2", "1"}, {b, "67'", "1", "0"}, {c, "ht", "0", "0"}});
  refreshNow();
  ASSERT_EQ(list()->count(), 4);
  EXPECT_EQ(list()->itemText(0).toStdString(), std::string(kLivePrompt));
  EXPECT_TRUE(list()->itemText(1).startsWith(QString::fromStdString(c) + " |   ht "));
  EXPECT_TRUE(list()->itemText(2).startsWith(QString::fromStdString(b) + " |   67' "));
  EXPECT_TRUE(list()->itemText(3).startsWith(QString::fromStdString(a) + " |   FT "));
  EXPECT_EQ(list()->currentIndex(), 0);

  // The running game: league, teams by code, minute and score as they are.
  pick(2);
  EXPECT_EQ(w.state().goals.vpcodmecigoal, b);
  EXPECT_EQ(w.find<QComboBox>("cmbleague")->currentIndex(), 0);
  const Table& m = w.ctx().tables().at(zelkor::slot::meciuri);
  // The expected home team is read from the match table by code, which ties the box's data to the
  // game and not to a name.
  const int rec = m.locate([&](int r) { return m.str(m.field("codmeci"), r) == b; });
  EXPECT_EQ(w.find<QComboBox>("cmbhome")->currentData().toString().toStdString(), m.str(m.field("codechipa1"), rec));
  EXPECT_EQ(spin("spnminute"), 67);
  EXPECT_EQ(spin("spnscorhome"), 1);

  // A finished game of another league: minute 0 and 0-0.
  pick(3);
  EXPECT_EQ(w.find<QComboBox>("cmbleague")->currentIndex(), 1);
  EXPECT_EQ(spin("spnminute"), 0);
  EXPECT_EQ(spin("spnscorhome"), 0);

  // A refresh selects the remembered game again and moves only its minute
  // and score.
  pick(2);
  // A panel setting made by hand, as a marker that the refresh must leave alone.
  w.find<QComboBox>("cmbhometeam")->setCurrentIndex(1);
  // The new file holds b alone, so the remembered game moves from index 2 to index 1: it is found
  // again by its code, not by its place.
  serve({{b, "88'", "7", "0"}});
  refreshNow();
  EXPECT_EQ(list()->currentIndex(), 1);
  EXPECT_EQ(spin("spnminute"), 88);
  EXPECT_EQ(spin("spnscorhome"), 7);  // beyond the typed limit of 5
  EXPECT_EQ(w.find<QComboBox>("cmbhometeam")->currentIndex(), 1);

  // Typed text that is no entry: the message, nothing changes.
  w.page().pickLive("nonsense");
  EXPECT_EQ(tells().back(), std::string(kLiveBadGame));
  EXPECT_EQ(spin("spnminute"), 88);

  // The prompt picked, then Refresh: only the prompt is selected.
  pick(0);
  // Picking the prompt forgets the game. The next refresh then has nothing to select again,
  // although b is still in the served file.
  EXPECT_EQ(w.state().goals.vpcodmecigoal, "");
  refreshNow();
  EXPECT_EQ(list()->currentIndex(), 0);
}

// The download's progress reaches the Update page's bar and percent label
// through the main window.
TEST_F(GoalsLiveWindow, TheDownloadShowsItsProgressOnTheUpdatePage) {
  std::vector<LiveLine> lines;
  for (int n = 1; n <= 40; ++n) lines.push_back({game(n, league(1)), "FT", "1", "0"});
  serve(lines);
  // Both are looked up from the window, not from the Goals page, because they belong to the Update
  // page.
  auto* bar = w.window().findChild<QProgressBar*>("oleprogressbar");
  auto* percent = w.window().findChild<QLabel*>("lblprogress");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(percent, nullptr);
  refreshNow();
  EXPECT_EQ(bar->value(), 100);
  EXPECT_EQ(percent->text(), "100%");
}

TEST_F(GoalsLiveWindow, AnEmptyFileShowsThePromptGreen) {
  serve({});
  // The face must last long enough for the polling below to see it before it ends.
  w.page().setFaceTime(1000);
  refresh()->click();
  ASSERT_TRUE(waitFor([&] { return refresh()->property("face").toString() == "green"; }, 20000));
  // The face ends by the property being unset, so an invalid value means the button is back to
  // normal.
  ASSERT_TRUE(waitFor([&] { return !refresh()->property("face").isValid(); }, 5000));
  EXPECT_EQ(list()->count(), 1);
  EXPECT_EQ(list()->currentIndex(), 0);
}

TEST_F(GoalsLiveWindow, AFileOfAnotherStructureIsRedAndKeepsTheOldOne) {
  // A good refresh comes first, leaving a local file and one stored row for the bad download to
  // threaten.
  serve({{game(1, league(1)), "10'", "0", "0"}});
  refreshNow();
  const Path local = w.page().liveFile();
  const auto before = std::filesystem::file_size(local);
  // Replaces the file on the server with a table whose single field is not one of the live data.
  Table::create(w.ctx().files(), served.path() / "liveupdate.dbf", {C("other", 5)}, freeFormat());
  w.page().setFaceTime(1000);
  refresh()->click();
  ASSERT_TRUE(waitFor([&] { return refresh()->property("face").toString() == "red"; }, 20000));
  // The box falls back to the prompt alone, while the local file keeps its size and the live table
  // its row.
  EXPECT_EQ(list()->count(), 1);
  EXPECT_EQ(std::filesystem::file_size(local), before);
  const Table& live = w.ctx().tables().open(zelkor::slot::liveadv, "liveadv");
  EXPECT_EQ(live.count(), 1);
  w.ctx().tables().close(zelkor::slot::liveadv);
}

TEST_F(GoalsLiveWindow, AWrongPasswordTellsWithoutTheSecret) {
  serve({});
  // The wrong password also holds ':', '@' and '/', and is distinctive enough to be searched for
  // in texts and files.
  secrets.set(kSecretLivePassword, "wrong:@/pass");
  refreshNow();
  // Comparing the whole list also checks that the failure is told exactly once.
  EXPECT_EQ(tells(), std::vector<std::string>{std::string(kLiveUnavailable)});
  for (const auto& p : w.prompter.told()) {
    EXPECT_EQ(p.text.find("wrong:@/pass"), std::string::npos);
    EXPECT_EQ(p.title.find("wrong"), std::string::npos);
  }
  // The files below the error folder are read whole, as bytes, so the password would be found
  // wherever it stood in them.
  for (const auto& e : std::filesystem::recursive_directory_iterator(w.ctx().folders().erori)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str().find("wrong:@/pass"), std::string::npos) << e.path();
  }
  EXPECT_EQ(list()->count(), 1);
}

// A server that stops answering after the first bytes of a file.
class GoalsLiveStalled : public GoalsLiveWindow {
 protected:
  // The base constructor has already started a normal server, which this one replaces. It has to
  // happen in the constructor: SetUp runs later and takes the port from whichever server is there
  // then.
  GoalsLiveStalled() {
    zelkor::testing::FtpServerOptions o;
    o.stallAfter = 10;
    ftp = std::make_unique<zelkor::testing::LoopbackFtp>(served.path(), account, o);
  }
};

TEST_F(GoalsLiveStalled, ATimeOutTellsTheMessageAndEscStopsQuietly) {
  serve({{game(1, league(1)), "10'", "0", "0"}});
  // Short bounds, so the stalled download ends by itself within the wait of refreshNow.
  w.page().liveBounds().timeouts = {2, 1};
  refreshNow();
  ASSERT_FALSE(tells().empty());
  EXPECT_EQ(tells().back(), std::string(kLiveUnavailable));
  const size_t told = tells().size();
  // Now the bounds are long, which leaves Esc as the thing that ends the second refresh.
  w.page().liveBounds().timeouts = {30, 60};
  bool done = false;
  auto c = QObject::connect(&w.page(), &ui::GoalsPage::liveRefreshed, [&] { done = true; });
  refresh()->click();
  // Keeps events running long enough for the transfer to start and stall before the key is
  // pressed.
  QTest::qWait(300);
  QTest::keyClick(&w.page(), Qt::Key_Escape);
  ASSERT_TRUE(waitFor([&] { return done; }, 10000));
  QObject::disconnect(c);
  // Stopped by the user, the refresh still ends with its signal but adds no message to those told
  // before.
  EXPECT_EQ(tells().size(), told);
  EXPECT_EQ(list()->count(), 1);
}

}  // namespace
}  // namespace zelkor::goals::uitest
