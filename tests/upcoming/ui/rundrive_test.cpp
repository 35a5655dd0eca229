// The upcoming page driven as a user drives it, in the real main window
// over the small generated folder: the views' buttons after the first
// visit's run, each grid cell checked against the list, and nothing in the
// error log.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "app/ui/statusarea.h"
#include "ui/longrun.h"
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

// Each "Advanced stats" choice, a run of REFRESH! (No to the export's
// offer), and then the window still takes the user's clicks: a progress
// the run began and never ended kept the long-run guard dropping every
// input, Exit included.
TEST_F(PageRunDriveViews, EveryAdvancedStatsChoiceEndsItsRunAndTheToolbarAnswers) {
  window->navigation().navigation().cmdPreview();
  QApplication::processEvents();
  auto* choice = page().findChild<QComboBox*>("cmbadvanced");
  auto* refresh = page().findChild<QPushButton*>("cmdrefreshall");
  auto* home = window->findChild<app::PictureButton*>("cmdHome");
  auto* upcoming = window->findChild<app::PictureButton*>("cmdPreview");
  ASSERT_TRUE(choice && refresh && home && upcoming);
  program.prompter.answer = false;
  for (int item = 0; item < choice->count(); ++item) {
    SCOPED_TRACE(choice->itemText(item).toStdString());
    choice->setCurrentIndex(item);
    emit choice->activated(item);
    QApplication::processEvents();
    QTest::mouseClick(refresh, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(window->longRun().running());
    EXPECT_FALSE(window->status()->text().startsWith("Processing game")) << window->status()->text().toStdString();
    // A click on the toolbar is taken: the home page comes to the front,
    // and the upcoming page again.
    QTest::mouseClick(home, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window->pgfMain()->activePage(), int(app::PageFrame::Home));
    QTest::mouseClick(upcoming, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window->pgfMain()->activePage(), int(app::PageFrame::Upcoming));
  }
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
