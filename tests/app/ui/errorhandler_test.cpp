// A run-time error in an event handler: it reaches ErrorHandler through the
// application's notify(), is logged in erori and reported, the current data
// are set aside before the backup is put back, and nothing is lost.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/backup.h"
#include "app/ui/errorhandler.h"
#include "app/ui/errorreport.h"
#include "app/ui/pageframe.h"
#include "appui.h"
#include "data/coretables.h"
#include "settings/personalbackup.h"

namespace zelkor::app::uitest {
namespace {

// A page whose computation fails as a damaged or blocked file would.
class FailingPage : public ui::Page {
 public:
  FailingPage() : ui::Page(ui::Page::Refresh::WhenStale) {}

 protected:
  void compute() override {
    throw Failure(err::AccessDenied, "Access to baze/meciuri.dbf is denied", "USE baze/meciuri", "zzafiseazatables");
  }
};

struct Seen {
  QStringList lines;
  QString advice, note;
};

class ErrorPath : public ::testing::Test {
 protected:
  void SetUp() override {
    handler = std::make_unique<ErrorHandler>(lw.work());
    handler->install();
    handler->endLoop = [this] { ++loopsEnded; };
    lw.window().setErrorHandler(handler.get());
    lw.window().pgfMain()->install(PageFrame::Tables, new FailingPage);
  }

  // The backup of the last normal exit, then changes made since.
  void exitOnceThenChange() {
    auto files = makeRealFiles();
    ASSERT_TRUE(backupData(*files, lw.folder.folders()).ok);
    lw.ctx().settings().settingswrite("TestKey", "made after the exit");
  }

  // The error from an event, as a click would raise it; `answer` closes the
  // report window.
  Seen raise(const std::function<void(ErrorReportWindow&)>& answer) {
    Seen seen;
    handler->onReport = [&](ErrorReportWindow& w) {
      for (int k = 1; k <= 9; ++k) seen.lines << w.line(k);
      seen.advice = w.advice();
      seen.note = w.dataNote();
      answer(w);
    };
    QTimer::singleShot(0, &lw.window(), [this] { lw.window().pgfMain()->showPage(PageFrame::Tables); });
    EXPECT_TRUE(waitFor([&] { return handler->handled(); }));
    return seen;
  }

  int logRows() {
    auto files = makeRealFiles();
    return Table::open(*files, lw.folder.folders().erori / "erori.dbf", OpenOptions{true, false}).count();
  }

  std::string settingIn(const Path& baze, const char* key) {
    auto files = makeRealFiles();
    Table t = Table::open(*files, baze / "settings.dbf", OpenOptions{true, false});
    std::string v = "(none)";
    t.forEach([&](int r) {
      if (t.str(t.field("nume"), r) == key) v = t.str(t.field("valoare"), r);
    });
    return v;
  }

  LoadedWindow lw;
  std::unique_ptr<ErrorHandler> handler;
  int loopsEnded = 0;
};

TEST_F(ErrorPath, IsLoggedReportedAndLosesNothing) {
  exitOnceThenChange();
  const int before = logRows();
  Seen seen = raise([](ErrorReportWindow& w) { w.cmdsend()->click(); });

  // Reported: the nine lines and the access advice.
  ASSERT_EQ(seen.lines.size(), 9);
  EXPECT_EQ(seen.lines[0], "1. Your user code: 0");
  EXPECT_EQ(seen.lines[2], "3. Error's number: 1705");
  EXPECT_EQ(seen.lines[3], "4. Error's message: Access to baze/meciuri.dbf is denied");
  EXPECT_EQ(seen.lines[4], "5. What command caused the error: USE baze/meciuri");
  EXPECT_EQ(seen.lines[5], "6. Module where happened the error: zzafiseazatables");
  EXPECT_EQ(seen.lines[7], "8. The software's version: ZKR 25.02.19.05 _ Setup");
  EXPECT_TRUE(seen.advice.startsWith("The software has no access to one of its files. Please check"));
  EXPECT_TRUE(seen.note.contains(QString::fromStdString(handler->asideFolder().filename().string())));

  // Logged.
  ASSERT_EQ(logRows(), before + 1);
  auto files = makeRealFiles();
  Table log = Table::open(*files, lw.folder.folders().erori / "erori.dbf", OpenOptions{true, false});
  EXPECT_EQ(log.num(log.field("nrerr"), log.recordCount()), 1705);
  EXPECT_EQ(log.str(log.field("modulerr"), log.recordCount()), "zzafiseazatables");

  // Sent: the report file of the working folder, and the notice that the
  // upload is not there yet.
  EXPECT_NE(files->readAll(lw.work() / "0.txt").find("3. Error's number: 1705"), std::string::npos);
  EXPECT_EQ(lw.prompter.prompts.back().kind, "tell");
  EXPECT_NE(lw.prompter.prompts.back().text.find("not available"), std::string::npos);

  // The backup is back in baze, and what came after it is kept aside.
  EXPECT_TRUE(handler->restore().restored) << handler->restore().message;
  EXPECT_EQ(settingIn(lw.folder.folders().baze, "TestKey"), "(none)");
  EXPECT_EQ(settingIn(handler->asideFolder(), "TestKey"), "made after the exit");
  EXPECT_EQ(loopsEnded, 1);
  EXPECT_TRUE(lw.ctx().tables().openSlots().empty());
  EXPECT_FALSE(lw.window().isVisible());
}

TEST_F(ErrorPath, CancelStillRestoresAndAHeadingClickIsCancel) {
  exitOnceThenChange();
  Seen seen = raise([](ErrorReportWindow& w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w.heading(), &press);
  });
  EXPECT_TRUE(handler->restore().restored);
  EXPECT_EQ(settingIn(lw.folder.folders().baze, "TestKey"), "(none)");
  EXPECT_FALSE(std::filesystem::exists(lw.work() / "0.txt"));
}

// A restore of the user's tables puts them into baze_bak too, so the error
// path that brings baze_bak back keeps the restored tables.
TEST_F(ErrorPath, KeepsTheTablesOfAnEarlierRestore) {
  lw.ctx().settings().settingswrite("TestKey", "in the user's backup");
  settings::writePersonalArchive(lw.ctx());
  lw.ctx().settings().settingswrite("TestKey", "at the last exit");
  ASSERT_TRUE(backupData(*makeRealFiles(), lw.folder.folders()).ok);
  const settings::RestoreResult restored =
      settings::restoreFromArchive(lw.ctx(), (lw.work() / settings::kWorkingArchive).string());
  ASSERT_EQ(restored.outcome, settings::RestoreResult::Outcome::Restored) << restored.problem;
  lw.prompter.clear();
  raise([](ErrorReportWindow& w) { w.cmdcancel()->click(); });
  EXPECT_TRUE(handler->restore().restored) << handler->restore().message;
  EXPECT_EQ(settingIn(lw.folder.folders().baze, "TestKey"), "in the user's backup");
}

TEST_F(ErrorPath, WithoutABackupTheDataStayAsTheyAre) {
  lw.ctx().settings().settingswrite("TestKey", "no backup yet");
  Seen seen = raise([](ErrorReportWindow& w) { w.cmdcancel()->click(); });
  EXPECT_TRUE(seen.note.contains("There is no backup"));
  EXPECT_FALSE(handler->restore().restored);
  EXPECT_TRUE(asideFolders(*makeRealFiles(), lw.folder.folders()).empty());
  EXPECT_EQ(settingIn(lw.folder.folders().baze, "TestKey"), "no backup yet");
}

TEST_F(ErrorPath, FurtherErrorsAreIgnoredAndAfterTheExitNothingIsRestored) {
  exitOnceThenChange();
  int reports = 0;
  handler->onReport = [&](ErrorReportWindow& w) {
    ++reports;
    // An error while the report stands is ignored.
    handler->handle({2, "second", "", "", 0});
    w.reject();
  };
  handler->handle({2, "first", "", "", 0});
  EXPECT_EQ(reports, 1);

  LoadedWindow other;
  ErrorHandler late(other.work());
  other.window().setErrorHandler(&late);
  other.ctx().state().options.vphelpconfirm = 1;
  other.window().cmdExitClick();
  EXPECT_FALSE(late.armed());
  late.handle({2, "after the exit", "", "", 0});
  EXPECT_FALSE(late.handled());
}

}  // namespace
}  // namespace zelkor::app::uitest

namespace zelkor::app::uitest {
namespace {

// The real program over a folder whose teams table is gone: the load step's
// run-time error reaches the handler with the file's name, and the file
// comes back from the backup; the process ends without a crash.
TEST(ErrorAtStart, AMissingShippedTableIsReportedAndRestored) {
  if (!std::filesystem::exists(programPath())) GTEST_SKIP() << "the program is not built";
  DemoFolder folder;
  auto files = makeRealFiles();
  ASSERT_TRUE(backupData(*files, folder.folders()).ok);
  files->remove(folder.folders().baze / "echipe.dbf");
  ProgramRun run = runProgram(folder.work());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("4. Error's message: File "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("echipe.dbf does not exist."), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("3. Error's number: 1"), std::string::npos);
  EXPECT_NE(run.output.find("8. The software's version: ZKR 25.02.19.05 _ Setup"), std::string::npos) << run.output;
  EXPECT_TRUE(files->exists(folder.folders().baze / "echipe.dbf"));
  ASSERT_EQ(asideFolders(*files, folder.folders()).size(), 1u);
  EXPECT_FALSE(files->exists(asideFolders(*files, folder.folders())[0] / "echipe.dbf"));
  EXPECT_EQ(("\n" + run.output).find("\nready\n"), std::string::npos);
}

// A damaged lock table at start: not "already running" for ever, but the
// report naming the file and the backup put back; the next start runs.
TEST(ErrorAtStart, ADamagedLockTableIsReportedAndRestored) {
  if (!std::filesystem::exists(programPath())) GTEST_SKIP() << "the program is not built";
  DemoFolder folder;
  auto files = makeRealFiles();
  ASSERT_TRUE(backupData(*files, folder.folders()).ok);
  const std::string good = files->readAll(folder.folders().baze / "start.dbf");
  files->writeAll(folder.folders().baze / "start.dbf", "cut by a full disk");
  ProgramRun run = runProgram(folder.work());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(run.output.find("Probably the program is already running"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("start.dbf does not open"), std::string::npos) << run.output;
  EXPECT_EQ(files->readAll(folder.folders().baze / "start.dbf"), good);
  ProgramRun again = runProgram(folder.work());
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_NE(("\n" + again.output).find("\nready\n"), std::string::npos) << again.output;
}

// An error that ends in std::terminate (thrown where nothing can catch it)
// is still logged, and the process ends.
TEST(ErrorAtStart, TerminateGoesThroughTheHandler) {
  DemoFolder folder;
  const Path erori = folder.folders().erori / "erori.dbf";
  auto files = makeRealFiles();
  const int before = Table::open(*files, erori, OpenOptions{true, false}).count();
  pid_t pid = fork();
  if (pid == 0) {
    ErrorHandler handler(folder.work());
    handler.install();
    handler.onReport = [](ErrorReportWindow& w) { w.reject(); };
    // A failure that leaves a function which promised not to throw.
    static void (*volatile raise)() = [] { throw Failure(err::FileInUse, "The file is in use", "", "fail"); };
    [&]() noexcept { raise(); }();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  Table log = Table::open(*files, erori, OpenOptions{true, false});
  ASSERT_EQ(log.count(), before + 1);
  EXPECT_EQ(log.num(log.field("nrerr"), log.recordCount()), err::FileInUse);
  EXPECT_EQ(log.str(log.field("modulerr"), log.recordCount()), "fail");
}

}  // namespace
}  // namespace zelkor::app::uitest
