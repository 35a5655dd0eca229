// The parameter-set export `frmfalzo` in the real main window over the
// small generated folder, opened from the home page's chooser: its
// controls and program-wide values at opening, one set through the save
// dialog read back by python3-xlrd, typed sets writing their files into
// the working folder with `Falzosets` kept for the next opening, an empty
// text, a file that cannot be written, and a look at both screen sizes.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include <filesystem>

#include "private/ui/parametersetwindow.h"
#include "private/ui/screentest.h"
#include "support/programapplication.h"
#include "support/tempdir.h"
#include "ui/spinbox.h"

namespace zelkor::privatescreens::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_private_ui"));

class ParameterSetScreen : public ::testing::Test {
 protected:
  ParameterSetScreen() : program("zk-falzo", {1366, 768}) {}
  Context& ctx() { return program.window->context(); }
  void open(std::function<void(ui::ParameterSetWindow&)> act) {
    openWindowFromHome(program, "frmfalzo", [&](QWidget& w) {
      auto* screen = qobject_cast<ui::ParameterSetWindow*>(&w);
      ASSERT_TRUE(screen);
      act(*screen);
    });
  }
  // The dates of the small folder's last week of played games.
  void lastWeek(ui::ParameterSetWindow& w) {
    const QDate today = w.screen()->firstDate()->date();
    w.screen()->firstDate()->setDate(today.addDays(-7));
    w.screen()->lastDate()->setDate(today);
  }
  Path work() { return ctx().folders().work; }
  zelkor::testing::ProgramWindow program;
};

TEST_F(ParameterSetScreen, OpensAtItsDefaultsAndRunsOneSetThroughTheDialog) {
  ctx().state().pages.vpsets[3] = {4, 4};
  ctx().state().pages.vptipsets = 2;
  zelkor::testing::TempDir out("zk-falzo-export");
  open([&](ui::ParameterSetWindow& w) {
    EXPECT_EQ(w.windowTitle().toStdString(), "Hi !  This is your private feature! ");
    EXPECT_EQ(ctx().state().pages.vpsets[3][0], 0);
    EXPECT_EQ(ctx().state().pages.vptipsets, 1);
    EXPECT_TRUE(ctx().settings().settingsread("Falzosets").found);
    EXPECT_TRUE(w.oneSetButton()->isChecked());
    EXPECT_FALSE(w.setsBox()->isEnabled());
    EXPECT_EQ(w.setsBox()->maxLength(), 250);
    EXPECT_EQ(w.lastSpinner()->value(), 50);
    EXPECT_EQ(w.lastSpinner()->maximum(), 50);
    EXPECT_EQ(w.directSpinner()->value(), 15);
    w.typedSetsButton()->click();
    EXPECT_TRUE(w.setsBox()->isEnabled());
    w.oneSetButton()->click();
    EXPECT_FALSE(w.setsBox()->isEnabled());

    lastWeek(w);
    w.lastSpinner()->setValue(10);
    const Path file = out.path() / "one.xls";
    program.prompter.saves.push_back(file.string());
    program.prompter.clear();
    w.exportClicked();
    EXPECT_EQ(ctx().state().pages.vpsets[0][0], 10);
    EXPECT_EQ(ctx().state().pages.vpsets[0][1], 15);
    const std::vector<std::string> rows = sheetRows(file);
    ASSERT_GT(rows.size(), 10u);
    EXPECT_EQ(rows[0].substr(0, 52), "codmeci|datameci|stare|codechipa1|codechipa2|league|");
    bool ok = false;
    for (const std::string& l : program.prompter.toldLines()) ok |= l.find("Seems to be OK!") != std::string::npos;
    EXPECT_TRUE(ok);
    look(&w, w.screen()->page(), "frmfalzo");
  });
}

TEST_F(ParameterSetScreen, TypedSetsWriteTheirFilesAndTheTextIsKept) {
  open([&](ui::ParameterSetWindow& w) {
    w.typedSetsButton()->click();
    w.setsBox()->setText("   ");
    program.prompter.clear();
    w.exportClicked();
    ASSERT_EQ(program.prompter.toldLines().size(), 1u);
    EXPECT_EQ(program.prompter.toldLines()[0], "Info: Nothing to calculate here.");

    lastWeek(w);
    w.setsBox()->setText(" 10-5 20-10 10-5 ");
    program.prompter.clear();
    w.exportClicked();
    EXPECT_TRUE(program.prompter.toldLines().empty());
    EXPECT_EQ(ctx().state().pages.vptipsets, 2);
    for (const char* name : {"10-5.xls", "20-10.xls"}) {
      const std::vector<std::string> rows = sheetRows(work() / name);
      EXPECT_GT(rows.size(), 10u) << name;
    }
    EXPECT_EQ(ctx().settings().settingsread("Falzosets").value, "10-5 20-10 10-5");

    // Reversed dates: one file of the field names alone per set.
    w.screen()->firstDate()->setDate(w.screen()->lastDate()->date().addDays(1));
    w.setsBox()->setText("2-2");
    w.exportClicked();
    EXPECT_EQ(sheetRows(work() / "2-2.xls").size(), 1u);
  });
  open([&](ui::ParameterSetWindow& w) { EXPECT_EQ(w.setsBox()->text().toStdString(), "2-2"); });
}

TEST_F(ParameterSetScreen, AFileThatCannotBeWrittenStopsTheRunAndKeepsTheEarlierOnes) {
  std::filesystem::create_directories(work() / "3-3.xls");  // no file can take its place
  open([&](ui::ParameterSetWindow& w) {
    w.typedSetsButton()->click();
    w.setsBox()->setText("1-1 2-2 3-3 4-4");
    program.prompter.clear();
    w.exportClicked();
    EXPECT_TRUE(std::filesystem::is_regular_file(work() / "1-1.xls"));
    EXPECT_TRUE(std::filesystem::is_regular_file(work() / "2-2.xls"));
    EXPECT_FALSE(std::filesystem::exists(work() / "4-4.xls"));
    ASSERT_EQ(program.prompter.told().size(), 1u);
    EXPECT_EQ(program.prompter.told()[0].title, "Export");
    EXPECT_NE(program.prompter.told()[0].text.find("3-3.xls"), std::string::npos);
  });
  std::filesystem::remove_all(work() / "3-3.xls");
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
