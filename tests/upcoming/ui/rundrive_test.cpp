// The upcoming page driven as a user drives it, in the real main window
// over the small generated folder: the views' buttons after the first
// visit's run, each grid cell checked against the list, and nothing in the
// error log.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <memory>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/upcominglist.h"
#include "platform/text.h"
#include "support/programwindow.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

using upcoming::ui::UpcomingPage;

class PageRunDriveViews : public ::testing::Test {
 protected:
  PageRunDriveViews() : program("zk-updrive", QSize(1366, 768)), window(program.window) {}
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming)); }
  int logged() {
    const Path log = window->context().folders().erori / "erori.dbf";
    if (!window->context().files().exists(log)) return 0;
    return Table::open(window->context().files(), log, OpenOptions{true, false}).count();
  }
  // Every shown cell of the grid's model against its field in the list.
  void gridMatchesTheList() {
    const Table& list = window->context().tables().at(slot::meciuriupcoming);
    const auto& model = page().grid()->tableModel();
    ASSERT_EQ(model.rowCount(), list.count());
    for (int row = 0; row < model.rowCount(); ++row) {
      const int rec = model.recordAt(row);
      for (int number : {3, 5, 6, 34, 35, 41}) {  // date, teams, streak counts
        const QString shown = model.data(model.index(row, number - 1), Qt::DisplayRole).toString().trimmed();
        const std::string field = list.str(Field{number - 1}, rec);
        EXPECT_EQ(shown.toStdString(), std::string(text::trim(field))) << row << " " << number;
      }
    }
  }

  zelkor::testing::ProgramWindow program;
  std::unique_ptr<app::MainWindow>& window;
};

TEST_F(PageRunDriveViews, ViewsAfterTheFirstRun) {
  const int before = logged();
  window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  ASSERT_GT(page().startRuns(), 0);
  for (const char* button : {"cmdview", "cmdpoz", "cmdneg", "cmdnormal"}) {
    auto* b = page().findChild<QPushButton*>(button);
    ASSERT_TRUE(b) << button;
    b->click();
    QApplication::processEvents();
    gridMatchesTheList();
  }
  EXPECT_EQ(logged(), before);
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
