// The upcoming page's three exports of every listed game on the real main
// window over the small generated folder: each button's road from its
// question to the file, the tables they keep in the data folder, the
// spreadsheets as a Python reader sees them, and the refusals.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <fstream>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/coretables.h"
#include "data/shippedtables.h"
#include "data/upcominglist.h"
#include "support/pictures.h"
#include "support/programapplication.h"
#include "support/programwindow.h"
#include "support/tempdir.h"
#include "upcoming/exports/exporttables.h"
#include "upcoming/ui/panels/selectedpanel.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_upcoming_ui"));

using upcoming::ui::UpcomingPage;

class ExportsDrive : public ::testing::Test {
 protected:
  ExportsDrive() : program("zk-exports", QSize(1366, 768)) {
    ctx().state().upcoming.vpupcomingstart = 0;
    program.window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
    page().run(0);
    program.prompter.answer = true;
    program.prompter.clear();
  }
  Context& ctx() { return program.window->context(); }
  UpcomingPage& page() {
    return *static_cast<UpcomingPage*>(program.window->pgfMain()->page(app::PageFrame::Upcoming));
  }
  Table& list() { return ctx().tables().at(slot::meciuriupcoming); }
  // The table as the data folder holds it now.
  int rowsOnDisk(const char* name) {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    return Table::open(ctx().files(), Folders::under(program.folder.work()).baze / (std::string(name) + ".dbf"),
                       readOnly)
        .count();
  }
  // Rows, columns and the named cells of the sheet, read by xlrd.
  std::string readSheet(const Path& file, const std::string& cells) {
    const Path script = program.folder.work() / "read.py";
    std::ofstream(script) << "import xlrd,sys\n"
                             "s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                             "h=s.row_values(0)\n"
                             "print(s.nrows,s.ncols," << cells << ")\n";
    int status = 0;
    const std::string out =
        zelkor::testing::runOutput("/usr/bin/python3 " + script.string() + " " + file.string() + " 2>&1", &status);
    EXPECT_EQ(status, 0) << out;
    return out;
  }
  std::string lastNotice() { return program.prompter.toldLines().empty() ? "" : program.prompter.toldLines().back(); }

  zelkor::testing::ProgramWindow program;
};

TEST_F(ExportsDrive, PoissonFillsTheShippedTableAndItsFile) {
  const int shown = int(page().filter().view().rows.size());
  ASSERT_GT(shown, 0);
  const Field customh = list().field("customh"), customa = list().field("customa");
  for (int r : list().rows()) list().setNum(customh, r, 1.5), list().setNum(customa, r, 1.0);
  const Path file = program.folder.work() / "p.xls";
  program.prompter.saves = {file.string()};
  page().hiddenButtons.at("cmdpoissonexport")();
  EXPECT_EQ(lastNotice(), "Info: It seems to be OK.");
  EXPECT_EQ(ctx().tables().at(slot::poisson).count(), shown);
  EXPECT_EQ(rowsOnDisk("poisson"), shown);
  EXPECT_EQ(readSheet(file, "h[0],round(s.cell_value(1,h.index('homewin')),2)"),
            std::to_string(shown + 1) + " 102 league 48.79\n");

  // A file that cannot be written: the standard message; the table keeps the new rows.
  program.prompter.saves = {(program.folder.work() / "no such folder" / "p.xls").string()};
  page().hiddenButtons.at("cmdpoissonexport")();
  EXPECT_EQ(lastNotice().rfind("Export: Please be sure the file where you want to export is not opened!\n", 0), 0u)
      << lastNotice();
  EXPECT_EQ(rowsOnDisk("poisson"), shown);
}

TEST_F(ExportsDrive, SimilarGamesEveryRowWhateverTheFilterInSeventyColumns) {
  upcoming::ui::SelectedPanel& panel = *page().selectedPanel();
  QPushButton* button = panel.exportButton();
  ASSERT_EQ(button->objectName(), "cmdexportkuvret");
  EXPECT_EQ(button->text(), "Calculate and export all games ");

  // No window ticked: the message, and "Home team ELO" ticked again.
  for (QCheckBox* b : {panel.homeElo(), panel.awayElo(), panel.homeForm(), panel.awayForm()}) b->setChecked(false);
  button->click();
  EXPECT_EQ(lastNotice(), "Info: Please select at least one button!");
  EXPECT_TRUE(panel.homeElo()->isChecked());

  // Cancel at the opening box changes nothing.
  program.prompter.answers = {false};
  program.prompter.clear();
  button->click();
  EXPECT_EQ(program.prompter.okCancelLines().size(), 1u);
  EXPECT_EQ(program.prompter.okCancelLines()[0],
            "Hi!: Hi,\n\nthis will export all UPCOMING table, including profit calculation.\n"
            "Please be aware that this can take a while..");

  const Path file = program.folder.work() / "k.xls";
  program.prompter.saves = {file.string()};
  program.prompter.clear();
  button->click();
  EXPECT_TRUE(program.prompter.toldLines().empty());  // no message after a written file
  EXPECT_EQ(rowsOnDisk("kuvret"), list().count());
  EXPECT_EQ(readSheet(file, "h[0],h[25],h[69]"), std::to_string(list().count() + 1) + " 70 league home ng_prof\n");
}

TEST_F(ExportsDrive, GoalTimingAsksNothingAndSaysDone) {
  QPushButton* button = page().toolButton("cmdprivateimbrek");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(), "Private export Imbrek");
  const Path file = program.folder.work() / "i.xls";
  program.prompter.saves = {file.string()};
  button->click();
  EXPECT_EQ(program.prompter.questions(), 0);
  EXPECT_EQ(lastNotice(), "Export: Done without errors!");
  EXPECT_EQ(rowsOnDisk("imbrekexport"), list().count());
  // The rows of leagues that the league table names carry its country.
  const Table& leagues = ctx().tables().at(zelkor::slot::campionate);
  const int named = list().countIf([&](int r) {
    const std::string code = list().str(list().field("codmeci"), r).substr(0, 4);
    return leagues.countIf([&](int l) { return leagues.str(leagues.field("cod"), l) == code; }) > 0;
  });
  ASSERT_GT(named, 0);
  EXPECT_EQ(readSheet(file, "h[0],h[-1],sum(1 for r in range(1,s.nrows) if s.cell_value(r,h.index('country')))"),
            std::to_string(list().count() + 1) + " " + std::to_string(imbrekexportSchema().size()) +
                " codmeci concfirsta " + std::to_string(named) + "\n");

  // Cancel in the save dialog: the table keeps the new rows, no message.
  program.prompter.clear();
  button->click();
  EXPECT_TRUE(program.prompter.toldLines().empty());

  page().pgf2()->setCurrentIndex(0);  // the Statistics tab with its export button
  QApplication::processEvents();
  zelkor::testing::keepPicture(program.window->grab(), "upcoming-exports-1366x768.png");
  zelkor::testing::keepPicture(page().selectedPanel()->grab(), "upcoming-statistics-panel.png");
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
