// A grid bound for writing through a filter view, and a column edited
// through a list of choices that also takes typed text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "ui/gridview.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

using uitest::teamsTable;

std::vector<GridColumn> columns() {
  std::vector<GridColumn> cols(2);
  cols[0].field = "nume";
  cols[0].caption = "Team";
  cols[0].editable = true;
  cols[0].choices = {"Alpha", "Beta"};
  // Only names that begin with a capital, stored in capitals.
  cols[0].acceptChoice = [](const QString& s) -> std::optional<QString> {
    if (s.isEmpty() || !s[0].isUpper()) return std::nullopt;
    return s.toUpper();
  };
  cols[1].field = "activ";
  cols[1].caption = "On";
  cols[1].format.checkBox = true;
  cols[1].editable = true;
  return cols;
}

TEST(ChoiceColumn, EditsUnderAFilterWriteTheTableAndRefusalsLeaveIt) {
  Table t = teamsTable(10);
  TableView even{&t, {2, 4, 6}};
  TableModel m;
  m.setColumns(columns());
  m.bind(t, even);
  ASSERT_EQ(m.rowCount(), 3);
  EXPECT_TRUE(m.flags(m.index(1, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(m.flags(m.index(1, 1)) & Qt::ItemIsUserCheckable);
  EXPECT_EQ(m.data(m.index(0, 0), TableModel::ChoicesRole).toStringList(), (QStringList{"Alpha", "Beta"}));
  EXPECT_FALSE(m.data(m.index(0, 1), TableModel::ChoicesRole).isValid());

  EXPECT_TRUE(m.setData(m.index(1, 0), QString("Beta")));
  EXPECT_EQ(t.str(t.field("nume"), 4), "BETA");
  EXPECT_FALSE(m.setData(m.index(1, 0), QString("lower")));
  EXPECT_EQ(t.str(t.field("nume"), 4), "BETA");
  EXPECT_TRUE(m.setData(m.index(2, 1), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(t.flag(t.field("activ"), 6));

  // A view of another table binds nothing; the read-only view takes no edit.
  Table other = teamsTable(3);
  m.bind(t, TableView{&other, {1}});
  EXPECT_EQ(m.rowCount(), 0);
  m.bind(even);
  EXPECT_FALSE(m.setData(m.index(0, 0), QString("Gamma")));
}

TEST(ChoiceColumn, AClickOpensTheCombosAndAChoiceIsWrittenAtOnce) {
  Table t = teamsTable(5);
  GridView g;
  g.setColumns(columns());
  g.resize(400, 300);
  g.show();
  g.bind(t, TableView{&t, t.rows()});
  QApplication::processEvents();
  const QRect cell = g.visualRect(g.model()->index(2, 0));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
  auto* combo = g.findChild<QComboBox*>();
  ASSERT_TRUE(combo);
  EXPECT_TRUE(combo->isEditable());
  EXPECT_EQ(combo->count(), 2);
  combo->setCurrentIndex(0);
  emit combo->activated(0);
  QApplication::processEvents();
  EXPECT_EQ(t.str(t.field("nume"), 3), "ALPHA");
}

}  // namespace
}  // namespace zelkor::ui
