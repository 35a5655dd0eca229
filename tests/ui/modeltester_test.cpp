// Qt's own consistency checks over the grid model, through the changes a
// page makes: bind, refill, append, a changed cell, a removal.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "ui/tablemodel.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

// The tester reports through qWarning in this mode; every report fails.
QStringList* warnings = nullptr;
void collect(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (warnings && type != QtDebugMsg && type != QtInfoMsg) warnings->append(msg);
}

class ModelTesterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    warnings = &seen;
    previous = qInstallMessageHandler(collect);
  }
  void TearDown() override {
    qInstallMessageHandler(previous);
    warnings = nullptr;
    EXPECT_TRUE(seen.isEmpty()) << seen.join("\n").toStdString();
  }
  QStringList seen;
  QtMessageHandler previous = nullptr;
};

TEST_F(ModelTesterTest, BoundToAMemoryTableThroughEveryChange) {
  Table t = uitest::teamsTable(40);
  TableModel m;
  QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Warning);

  std::vector<GridColumn> cols(3);
  cols[0].field = "nume";
  cols[1].field = "puncte";
  cols[2].field = "codsteag";
  cols[2].flags = FlagPictures::load(*makeRealFiles(), "/nonexistent", FlagPictures::range(1, 45));
  m.setColumns(cols);
  m.bind(t);
  EXPECT_EQ(m.rowCount(m.index(0, 0)), 0);  // a table has no children

  // Refill: unbind, change the work table, bind again.
  m.unbind();
  t.zap();
  for (int i = 0; i < 25; ++i) t.append();
  m.bind(t);
  EXPECT_EQ(m.rowCount(), 25);

  int first = t.append();
  int last = t.append();
  m.recordsAppended(first, last);
  EXPECT_EQ(m.rowCount(), 27);

  t.setNum(t.field("puncte"), 3, 77);
  m.cellChanged(3, 1);
  m.recordChanged(4);
  t.remove(5);
  m.recordRemoved(5);
  EXPECT_EQ(m.rowCount(), 26);

  // A filtered view and new columns.
  TableView view{&t, {10, 2, 7}};
  m.bind(view);
  cols.pop_back();
  m.setColumns(cols);
  EXPECT_EQ(m.columnCount(), 2);
  m.unbind();
}

}  // namespace
}  // namespace zelkor::ui
