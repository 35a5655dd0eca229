// The exit of the main window: its question, the backup and NormalSD, the
// window's close button, and a second start while the window runs.

#include <gtest/gtest.h>

#include <QToolButton>

#include "app/backup.h"
#include "appui.h"
#include "data/coretables.h"

namespace zelkor::app::uitest {
namespace {

// Reads the value from the file itself, through a table opened anew, so it shows what the exit
// left on disk and not what the window holds in memory. Gives "(none)" when no row has that name,
// which keeps a missing row apart from an empty value; with several such rows the last one wins.
std::string normalSD(const Path& settings) {
  auto files = makeRealFiles();
  Table t = Table::open(*files, settings, OpenOptions{true, false});
  std::string v = "(none)";
  t.forEach([&](int r) {
    if (t.str(t.field("nume"), r) == "NormalSD") v = t.str(t.field("valoare"), r);
  });
  return v;
}

TEST(Exit, AnsweredYesItBacksUpTheDataAndStoresANormalEnd) {
  LoadedWindow lw;
  lw.window().show();
  lw.prompter.answers = {true};
  // The click goes through the toolbar button and not straight to cmdExitClick(), so the button's
  // connection is tested too.
  lw.window().findChild<QToolButton*>("cmdExit")->click();
  ASSERT_EQ(lw.prompter.questions(), 1);
  EXPECT_EQ(lw.prompter.prompts[0].title, "Quit");
  EXPECT_EQ(lw.prompter.prompts[0].text, "Do you really want to quit?");
  // One entry of 0 means that quit() was called exactly once, with status 0.
  EXPECT_EQ(lw.quits, std::vector<int>{0});
  EXPECT_FALSE(lw.window().isVisible());
  const Folders f = lw.folder.folders();
  EXPECT_EQ(normalSD(f.baze / "settings.dbf"), "1");
  auto files = makeRealFiles();
  for (const std::string& name : files->list(f.baze)) {
    // The other files must match their backup byte for byte; settings.dbf is checked only through
    // its NormalSD row above.
    if (name == "settings.dbf") continue;
    EXPECT_EQ(files->readAll(f.bazeBak / name), files->readAll(f.baze / name)) << name;
  }
  EXPECT_TRUE(lw.ctx().tables().openSlots().empty());
}

TEST(Exit, AnsweredNoEverythingStaysOpen) {
  LoadedWindow lw;
  lw.prompter.answers = {false};
  EXPECT_FALSE(lw.window().cmdExitClick());
  EXPECT_TRUE(lw.quits.empty());
  EXPECT_TRUE(lw.ctx().tables().isOpen(slot::meciuri));
  EXPECT_TRUE(lw.ctx().tables().isOpen(slot::start));
  // The demo folder is fresh, so a backup found here could only come from the refused exit.
  EXPECT_FALSE(hasBackup(*makeRealFiles(), lw.folder.folders()));
}

TEST(Exit, WithConfirmationsOffOneClickEnds) {
  LoadedWindow lw;
  lw.ctx().state().options.vphelpconfirm = 1;
  EXPECT_TRUE(lw.window().cmdExitClick());
  EXPECT_EQ(lw.prompter.questions(), 0);
  EXPECT_EQ(lw.quits, std::vector<int>{0});
  EXPECT_TRUE(hasBackup(*makeRealFiles(), lw.folder.folders()));
}

TEST(Exit, TheWindowsCloseButtonRunsTheExit) {
  LoadedWindow lw;
  lw.window().show();
  // The answers are used in order: the first close() is refused and leaves the window up, the
  // second goes through.
  lw.prompter.answers = {false, true};
  lw.window().close();
  EXPECT_TRUE(lw.window().isVisible());
  EXPECT_TRUE(lw.quits.empty());
  lw.window().close();
  EXPECT_EQ(lw.prompter.questions(), 2);
  EXPECT_EQ(lw.quits, std::vector<int>{0});
  EXPECT_EQ(normalSD(lw.folder.folders().baze / "settings.dbf"), "1");
}

TEST(SecondInstance, IsRefusedWhileTheFirstRunsUndisturbed) {
  if (!std::filesystem::exists(programPath())) GTEST_SKIP() << "the program is not built";
  LoadedWindow lw;
  // Written before the second start, so that a start which put back or overwrote the data would
  // show in the check below.
  lw.ctx().settings().settingswrite("TestKey", "first instance");
  ProgramRun second = runProgram(lw.work());
  EXPECT_EQ(second.status, 2) << second.output;
  EXPECT_NE(second.output.find("message: Info.!: Something happened!\nProbably the program is already running."),
            std::string::npos)
      << second.output;
  // The newline put in front lets a "ready" on the very first line match as a whole line too.
  EXPECT_EQ(("\n" + second.output).find("\nready\n"), std::string::npos);
  // The first instance goes on with its tables, its lock and its data.
  EXPECT_EQ(lw.ctx().settings().settingsread("TestKey").value, "first instance");
  EXPECT_GT(lw.ctx().tables().at(slot::meciuri).count(), 0);
  EXPECT_FALSE(hasBackup(*makeRealFiles(), lw.folder.folders()));
  // After the first one's exit, a start succeeds.
  lw.ctx().state().options.vphelpconfirm = 1;
  // This must come before the third start, which would otherwise be refused like the second;
  // quit() is only recorded, so the test itself runs on.
  lw.window().cmdExitClick();
  ProgramRun third = runProgram(lw.work());
  EXPECT_EQ(third.status, 0) << third.output;
  EXPECT_NE(("\n" + third.output).find("\nready\n"), std::string::npos) << third.output;
}

}  // namespace
}  // namespace zelkor::app::uitest
