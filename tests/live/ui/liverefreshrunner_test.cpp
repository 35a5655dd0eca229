// The refresh runner of the live statistics window over a fake window:
// the bar, the timer, Esc, the kept game, a failure inside a row, and the
// download from a real FTP server on 127.0.0.1 (retry, last good file,
// refused file, a file past the rows read, cancel, no account).

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <filesystem>

#include "../fixture.h"
#include "data/shippedtables.h"
#include "live/ui/liverefreshrunner.h"
#include "support/ftpserver.h"
#include "support/livefile.h"
#include "support/netfolder.h"
#include "support/programapplication.h"
#include "support/tempdir.h"

namespace zelkor::live::testing {
namespace {

::testing::Environment* const app =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_live_ui"));

using ui::LiveRefreshRunner;
using zelkor::testing::writeLiveFile;

// Stands in for the window: settings are plain fields a test sets, and calls are recorded for
// checking afterwards. The start values "-" and -1 are ones the tests never expect, so an
// untouched field can be told from one the runner set to "" or 0.
struct FakeView : ui::LiveRefreshView {
  LivePanel p;
  bool beep = false, autoOn = true;
  // With 1, question 0 answers false and question 1 true, so one row is done before the stop. At
  // -1 the questions aren't even counted.
  int escAfter = -1;  // Esc reads true from this question on (0-based)
  int throwAtStep = 0;
  // barsOpen goes up in barBegin and down in barEnd, so 0 after a refresh means every opened bar
  // was closed, on the failure path too.
  int questions = 0, offSwitches = 0, barsOpen = 0, barMax = -1, binds = 0, unbinds = 0;
  bool refreshing = false;
  std::string fail = "-", current;
  int64_t timer = -1;
  TableView bound;
  int boundCurrent = -1;
  std::vector<int> steps;

  LivePanel panel() override { return p; }
  bool beepOnGoal() override { return beep; }
  bool autoRefresh() override { return autoOn; }
  void switchAutoRefreshOff() override {
    autoOn = false;
    ++offSwitches;
  }
  std::string currentGame() override { return current; }
  void unbindGrid() override { ++unbinds; }
  void bindGrid(const TableView& rows, int c) override {
    bound = rows;
    boundCurrent = c;
    ++binds;
  }
  void showRefreshing(bool shown) override { refreshing = shown; }
  void showUpdateFail(std::string_view text) override { fail = text; }
  void showCaptions(const LiveCaptions&) override {}
  void barBegin(int maximum) override {
    ++barsOpen;
    barMax = maximum;
  }
  void barStep(int value) override {
    steps.push_back(value);
    // The step is recorded before the throw, so throwAtStep counts from 1. The test of equality
    // makes it throw once, since later steps only lengthen the list.
    if (throwAtStep > 0 && int(steps.size()) == throwAtStep) throw std::runtime_error("a row failed");
  }
  void barEnd() override { --barsOpen; }
  bool escPressed() override { return escAfter >= 0 && questions++ >= escAfter; }
  void armTimer(int64_t ms) override { timer = ms; }
};

// Counts attempts while the real download still runs, so tests can tell a retry from a single try
// and see that no connection was attempted.
class CountingTransfer : public Transfer {
 public:
  using Transfer::Transfer;
  uint64_t download(const FtpServer& server, std::string_view remoteName, const Path& target,
                    const DownloadOptions& options) override {
    // Counted before the base call: an attempt hanging on a silent server must already show, as
    // TheGridKeepsItsRowsWhileTheServerDoesNotAnswer waits for it.
    ++calls;
    return Transfer::download(server, remoteName, target, options);
  }
  std::atomic<int> calls{0};
};

// Wires the counting transfer and the in-memory secrets into the context's services, but sets no
// account. Refreshes here therefore never reach the transfer; LiveDownload adds the account and a
// server.
class LiveRunner : public ::testing::Test, public Fixture {
 protected:
  LiveRunner() : transfer(realFiles()) {
    std::filesystem::create_directories(ctx().folders().baze);
    ctx().services().transfer = &transfer;
    ctx().services().secrets = &secrets;
    // A refresh then takes no time on the test's clock, which leaves the interval at its bare 3000
    // ms.
    clock.tick = 0;
    view.p.spnhighlighted = 5;
    runner.setTransferBounds(shortBounds(), 1024);
  }
  static TransferOptions shortBounds() {
    TransferOptions o;
    o.timeouts = {3, 3};
    // Half of the 20 s that refresh() waits for the runner.
    o.limits.deadlineSeconds = 10;
    return o;
  }
  // Runs one refresh to its end.
  void refresh() {
    // run() only starts the work; the wait keeps the event loop turning until the runner is done.
    // A failed ASSERT here leaves this helper only, and the calling test goes on.
    ASSERT_TRUE(runner.run());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.running(); }, 20000));
    QApplication::processEvents();
  }
  std::vector<std::string> codes() { return column("codmeci"); }
  std::string cell(const std::string& field, int rec) { return games().text(games().field(field), rec); }

  // The order of these members matters: the runner holds on to the view, so it is declared last
  // and destroyed first.
  CountingTransfer transfer;
  zelkor::testing::net::MemorySecrets secrets;
  FakeView view;
  LiveRefreshRunner runner{ctx(), engine, view};
};

TEST_F(LiveRunner, AnEmptyListRunsTheBarToOneAndArmsTheTimer) {
  refresh();
  // With no rows the maximum is still 1, not 0, and no step is reported.
  EXPECT_EQ(view.barMax, 1);
  EXPECT_EQ(view.barsOpen, 0);
  EXPECT_TRUE(view.steps.empty());
  EXPECT_EQ(view.timer, 3000);
  EXPECT_FALSE(view.refreshing);
  EXPECT_EQ(view.fail, "Live scores not updated");  // no account: no transfer
  EXPECT_EQ(transfer.calls, 0);
  EXPECT_EQ(view.binds, 2);  // the new list, the end
  EXPECT_TRUE(prompter.prompts.empty());
}

TEST_F(LiveRunner, TheIntervalIsTheRefreshPlusThreeSecondsAcrossMidnightToo) {
  // The second start is 2 s before midnight: a refresh of 7 s ends 5 s into the next day, where
  // subtracting times of day would go negative. Both starts must give 7000 + 3000 = 10000.
  for (const int ms : {12 * 3600000, 24 * 3600000 - 2000}) {
    clock.at.ms = ms;
    clock.tick = 7000;
    refresh();
    EXPECT_EQ(view.timer, 10000) << ms;
  }
  view.autoOn = false;
  refresh();
  // The field still held 10000 from the loop, so 0 shows that the runner passed 0 to armTimer
  // rather than skipping the call.
  EXPECT_EQ(view.timer, 0);
}

TEST_F(LiveRunner, TheRefreshIsTimedFromAfterTheListsRebuild) {
  clock.tick = 7000;
  recording.onBegin = [&] { clock.ms += 60000; };  // a minute's rebuild of the list
  ctx().state().live.vpgamestoday = true;
  refresh();
  // Proves that the rebuild, and with it the added minute, really took place; otherwise the 10000
  // below would say nothing. Had the minute counted, the interval would be 70000.
  EXPECT_GE(recording.runs, 1);
  EXPECT_EQ(view.timer, 10000);
}

TEST_F(LiveRunner, EscStopsTheLoopAndTurnsAutoRefreshOff) {
  for (int i = 0; i < 3; ++i) game("0101 2025-03-01 S");
  view.escAfter = 1;  // after the first row
  refresh();
  EXPECT_EQ(runner.lastCounts().done, 1);
  EXPECT_TRUE(runner.lastCounts().stopped);
  EXPECT_EQ(view.offSwitches, 1);
  EXPECT_EQ(view.timer, 0);
  EXPECT_EQ(view.barsOpen, 0);
  // Stopping after one row still binds the whole list, not just the rows done.
  EXPECT_EQ(view.bound.size(), 3);
}

TEST_F(LiveRunner, TheCurrentGameIsKeptAfterASortAndTheFilterComesBack) {
  for (int i = 0; i < 3; ++i) game("0101 2025-03-01 S");
  refresh();
  const std::vector<std::string> c = codes();
  // The first game kicks off last: after the sort it is the third row.
  writeLiveFile(realFiles(), ctx().folders().baze / "liveupdate.dbf",
                {{c[0], "21:00", "0", "0"}, {c[1], "10'", "1", "0"}, {c[2], "20'", "0", "0"}});
  view.p.cmbrefreshgames = 2;
  ASSERT_TRUE(runner.applyFilter(1, 1, 0, 91));
  // The kept game is named by its code, because its row number changes with the sort: c[0] moves
  // from the first row to the third, index 2.
  view.current = c[0];
  refresh();
  EXPECT_EQ(codes(), std::vector<std::string>({c[1], c[2], c[0]}));
  EXPECT_EQ(view.boundCurrent, 2);
  // No "since" and a time here: the file was written straight into the folder, not downloaded, so
  // no time of a good download exists.
  EXPECT_EQ(view.fail, "Live scores not updated");
  // A filter in force stays in force: only the home side ahead.
  ASSERT_TRUE(runner.applyFilter(3, 1, 0, 91));
  refresh();
  ASSERT_EQ(view.bound.size(), 1);
  // The bound rows hold record numbers of the live table, which is why the code is looked up
  // through rows[0]. Of the three games only c[1], at 1-0, has the home side ahead.
  EXPECT_EQ(cell("codmeci", view.bound.rows[0]), c[1]);
}

TEST_F(LiveRunner, AFailureInsideARowRestoresEverythingAndIsToldOnce) {
  for (int i = 0; i < 3; ++i) game("0101 2025-03-01 S");
  refresh();
  ASSERT_TRUE(runner.applyFilter(12, 1, 0, 91));
  // The first refresh's steps would otherwise count towards throwAtStep, and the throw might never
  // come.
  view.steps.clear();
  view.throwAtStep = 2;
  refresh();
  EXPECT_EQ(prompter.toldLines(), std::vector<std::string>({"Info: Something happened. Please restart the live module."}));
  EXPECT_FALSE(view.refreshing);
  EXPECT_EQ(view.barsOpen, 0);
  EXPECT_EQ(view.timer, 0);
  EXPECT_FALSE(view.autoOn);
  EXPECT_TRUE(runner.filter().installed());
  EXPECT_EQ(view.binds, 4);  // the first refresh's new list and end, the filter, the end
  EXPECT_FALSE(runner.running());
  // The next refresh runs as usual.
  view.throwAtStep = 0;
  // The failure switched auto refresh off; left so, the timer would be 0 again instead of 3000.
  view.autoOn = true;
  refresh();
  EXPECT_EQ(prompter.toldLines().size(), 1u);
  EXPECT_EQ(view.timer, 3000);
}

TEST_F(LiveRunner, ATableNotOpenSaysRestart) {
  // Here the failure comes from a missing table rather than from a row, yet run() must still start
  // and the user gets the same message.
  ctx().tables().close(slot::meciurilive);
  ctx().state().live.vpgamestoday = false;
  refresh();
  EXPECT_EQ(prompter.toldLines(), std::vector<std::string>({"Info: Something happened. Please restart the live module."}));
  EXPECT_FALSE(view.refreshing);
  EXPECT_EQ(view.timer, 0);
}

// Adds a loopback FTP server, an account and two games. The login and password hold characters
// that have a meaning inside a URL, so they are kept out of the address and must survive the trip
// by themselves.
class LiveDownload : public LiveRunner {
 protected:
  LiveDownload()
      : served("zk-live-served"), account{"live@zelkor.test", "p@ss:w/rd"},
        ftp(std::make_unique<zelkor::testing::LoopbackFtp>(served.path(), account)) {
    secrets.set(kSecretLivePassword, account.password);
    ctx().state().server.vpliveuser = account.login;
    // The port is known only once the server exists, so the address is built from it; a test that
    // replaces the server has to build it again.
    ctx().state().server.vpsursalivegoals = "ftp://127.0.0.1:" + std::to_string(ftp->port()) + "/liveupdate.dbf";
    for (int i = 0; i < 2; ++i) game("0101 2025-03-01 S");
  }
  void serve(const std::vector<zelkor::testing::LiveLine>& lines) {
    // Written to the server's folder, not to the program's: the runner can get it only by
    // downloading.
    writeLiveFile(realFiles(), served.path() / "liveupdate.dbf", lines);
  }
  void noSecretShown() {
    for (const auto& p : prompter.prompts) {
      EXPECT_EQ(p.text.find(account.login), std::string::npos);
      EXPECT_EQ(p.text.find(account.password), std::string::npos);
    }
    EXPECT_EQ(view.fail.find(account.login), std::string::npos);
    EXPECT_EQ(view.fail.find(account.password), std::string::npos);
  }
  std::string code(int n) {
    // Records count from 1 and the two games were added last: with a recordCount of 2, code(0)
    // reads record 1 and code(1) record 2. It reads the matches table, so it works before a
    // refresh has built the live list.
    const Table& m = matches();
    return m.str(m.field("codmeci"), m.recordCount() - 1 + n);
  }

  // The server is built from the folder and the account, so both must be declared before it.
  zelkor::testing::TempDir served;
  zelkor::testing::FtpAccount account;
  std::unique_ptr<zelkor::testing::LoopbackFtp> ftp;
};

TEST_F(LiveDownload, TheFileArrivesAndNoSecretIsShown) {
  serve({{code(0), "35'", "1", "0"}, {code(1), "HT", "0", "2"}});
  refresh();
  EXPECT_EQ(transfer.calls, 1);
  // Empty rather than the fake's "-": a good download actively clears the label.
  EXPECT_EQ(view.fail, "");
  EXPECT_TRUE(std::filesystem::exists(ctx().folders().baze / "liveupdate.dbf"));
  EXPECT_EQ(column("state"), std::vector<std::string>({"35'", "HT"}));
  EXPECT_EQ(column("result"), std::vector<std::string>({"1-0", "0-2"}));
  noSecretShown();
}

TEST_F(LiveDownload, AStoppedServerIsTriedTwiceThenTheLastGoodFileIsUsed) {
  serve({{code(0), "35'", "1", "0"}});
  refresh();  // the good one, at noon
  ASSERT_EQ(view.fail, "");
  clock.at.ms += 20 * 60000;
  ftp->stop();
  refresh();
  // One call for the good refresh and two for the failed one.
  EXPECT_EQ(transfer.calls, 3);
  EXPECT_EQ(view.fail, "Live scores not updated since 12:00");
  // The game missing from the file sorts first (key 0); the other one kept its state.
  EXPECT_EQ(column("state"), std::vector<std::string>({"", "35'"}));
  EXPECT_EQ(view.timer, 3000);
  noSecretShown();
  // The window opened again knows the time too: it is kept with the file.
  FakeView again;
  LiveRefreshRunner reopened(ctx(), engine, again);
  reopened.setTransferBounds(shortBounds(), 1024);
  ASSERT_TRUE(reopened.run());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reopened.running(); }, 20000));
  EXPECT_EQ(again.fail, "Live scores not updated since 12:00");
}

TEST_F(LiveDownload, AFileOfOtherFieldsIsRefusedAndTheOldKept) {
  serve({{code(0), "35'", "1", "0"}});
  refresh();
  // A readable table with the code field but without the fields of the scores, so the download
  // itself succeeds and the refusal comes from the content.
  Table::create(realFiles(), served.path() / "liveupdate.dbf", {C("codmeci", 10), C("other", 3)}, freeFormat());
  refresh();
  // A refused file is tried a second time as well: 1 + 2 calls.
  EXPECT_EQ(transfer.calls, 3);
  EXPECT_EQ(view.fail.rfind("Live scores not updated since", 0), 0u);
  const std::optional<LiveScores> kept = readLiveScores(realFiles(), ctx().folders().baze / "liveupdate.dbf").scores;
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->at(code(0)).state, "35'");
}

TEST_F(LiveDownload, AFileOfMoreGamesThanTheBoundIsReadToItAndSaysSo) {
  runner.setTransferBounds(shortBounds(), 16 * 1024);
  std::vector<zelkor::testing::LiveLine> lines = {{code(0), "35'", "1", "0"}};
  // Starting at 1 after the first line, this fills the list to exactly kLiveScoreRows, so the line
  // added next is the first one past the bound.
  for (int i = 1; i < kLiveScoreRows; ++i) lines.push_back({std::to_string(1000000000 + i), "10'", "0", "0"});
  lines.push_back({code(1), "HT", "0", "2"});  // the 20,001st: never read
  serve(lines);
  refresh();
  EXPECT_EQ(view.fail, "Live scores: only the first 20,000 games were read.");
  EXPECT_EQ(column("state"), std::vector<std::string>({"", "35'"}));
  EXPECT_TRUE(prompter.prompts.empty());
  // Within the bound again: the label goes.
  serve({{code(0), "40'", "1", "0"}});
  refresh();
  EXPECT_EQ(view.fail, "");
}

TEST_F(LiveDownload, TheGridKeepsItsRowsWhileTheServerDoesNotAnswer) {
  serve({{code(0), "35'", "1", "0"}});
  refresh();
  ASSERT_EQ(view.bound.size(), 2);
  const int unbinds = view.unbinds, binds = view.binds;
  zelkor::testing::FtpServerOptions silent;
  silent.stallAfter = 0;
  // The new server is up before the old one is destroyed, so the port differs and the address
  // below must follow.
  ftp = std::make_unique<zelkor::testing::LoopbackFtp>(served.path(), account, silent);
  ctx().state().server.vpsursalivegoals = "ftp://127.0.0.1:" + std::to_string(ftp->port()) + "/liveupdate.dbf";
  ASSERT_TRUE(runner.run());
  // The second call is the first attempt at the silent server. Only from here on is the runner
  // surely waiting on the network, which the checks below depend on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return transfer.calls == 2; }, 5000));
  ASSERT_TRUE(runner.running());
  // The grid may be unbound only once the download is over; doing it earlier would leave the
  // window empty for as long as the server stalls.
  EXPECT_EQ(view.unbinds, unbinds);
  EXPECT_EQ(view.binds, binds);
  EXPECT_EQ(view.bound.size(), 2);
  EXPECT_TRUE(view.refreshing);
  runner.cancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.running(); }, 20000));
  EXPECT_EQ(view.bound.size(), 2);
}

TEST_F(LiveDownload, EscCancelsTheDownload) {
  serve({{code(0), "35'", "1", "0"}});
  ASSERT_TRUE(runner.run());
  // Called before the event loop has turned again, so the cancel must hold however little of the
  // download has begun. It ends like Esc in the loop: auto refresh off, timer 0, no message.
  runner.cancel();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.running(); }, 20000));
  EXPECT_EQ(view.timer, 0);
  EXPECT_EQ(view.offSwitches, 1);
  EXPECT_EQ(runner.lastCounts().done, 0);
  EXPECT_TRUE(prompter.prompts.empty());
}

TEST_F(LiveDownload, NoAccountNoConnection) {
  // The address and the password stay set; the missing login alone must prevent the connection.
  ctx().state().server.vpliveuser.clear();
  refresh();
  EXPECT_EQ(transfer.calls, 0);
  EXPECT_EQ(view.fail, "Live scores not updated");
}

}  // namespace
}  // namespace zelkor::live::testing
