// The rules of the head-to-head games grid over a list of a few rows.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QFont>

#include "data/programstate.h"
#include "headtohead/gamelist.h"
#include "headtohead/ui/gamesgrid.h"
#include "ui/tablemodel.h"

namespace zelkor::headtohead::uitest {
namespace {

using namespace headtohead::ui::h2hcolour;

class GamesGridRules : public ::testing::Test {
 protected:
  GamesGridRules() : list("meciurigridh2hhome", gameListSchema()), g(list) {}
  // A row with its goals, result prices and mark.
  int row(double h, double a, double p1, double px, double p2, double mark = 0) {
    const int r = list.append();
    list.setNum(g.scor1, r, h);
    list.setNum(g.scor2, r, a);
    list.setNum(g.cotaa, r, p1);
    list.setNum(g.cotae, r, px);
    list.setNum(g.cotad, r, p2);
    list.setNum(g.rezultat, r, mark);
    return r;
  }
  void bind() {
    model.setColumns(headtohead::ui::headToHeadColumns(zelkor::ui::ResultColours::fromState(state)));
    model.bind(static_cast<const Table&>(list));
  }
  QColor background(int row, int column) { return model.index(row, column).data(Qt::BackgroundRole).value<QColor>(); }
  QColor foreground(int row, int column) { return model.index(row, column).data(Qt::ForegroundRole).value<QColor>(); }
  bool bold(int row, int column) {
    const QVariant f = model.index(row, column).data(Qt::FontRole);
    return f.isValid() && f.value<QFont>().bold();
  }

  ProgramState state;
  Table list;
  GameListFields g;
  zelkor::ui::TableModel model;
};

TEST_F(GamesGridRules, ResultPricesOfTheOutcomeThatCameIn) {
  struct Case {
    double h, a, p1, px, p2;
    int column;
    QColor colour;
    bool bold;
  } cases[] = {
      {2, 1, 3.60, 3.40, 2.10, 9, strongGreen, true},  // the highest price won
      {2, 1, 1.50, 4.00, 6.00, 9, paleGreen, true},
      {2, 1, 3.40, 3.40, 2.10, 9, paleGreen, true},    // equal to another: not the highest
      {2, 1, 1.80, 0, 0, 9, strongGreen, true},        // above two missing prices
      {2, 1, 0, 3.40, 2.10, 9, white, false},          // no price: nothing to mark
      {2, 1, 1.00, 3.40, 2.10, 9, paleGreen, true},    // a price of 1 counts
      {2, 1, 3.60, 3.40, 2.10, 10, white, false},      // the draw did not come in
  };
  for (const Case& c : cases) row(c.h, c.a, c.p1, c.px, c.p2);
  bind();
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[size_t(i)];
    EXPECT_EQ(background(i, c.column), c.colour);
    EXPECT_EQ(bold(i, c.column), c.bold);
  }
  // A missing price shows no text, whatever colour a selection paints the
  // cell in; a price of 1 shows.
  EXPECT_EQ(model.index(4, 9).data(Qt::DisplayRole).toString(), "");
  EXPECT_EQ(model.index(5, 9).data(Qt::DisplayRole).toString(), "1.00");
}

TEST_F(GamesGridRules, AGoallessRowMarksTheUndersAndNoGoal) {
  row(0, 0, 2.50, 3.10, 2.90);
  for (Field f : {g.cotao0, g.cotau0, g.cotao1, g.cotau1, g.cotao, g.cotau, g.cotao3, g.cotau3, g.cotao4, g.cotau4,
                  g.gg, g.ng})
    list.setNum(f, 1, 1.9);
  bind();
  EXPECT_EQ(background(0, 10), strongGreen);  // "X" the highest of the three
  for (int c : {12, 14, 16, 18, 20, 22}) EXPECT_EQ(background(0, c), white) << c;       // overs, GG
  for (int c : {13, 15, 17, 19, 21, 23}) {
    EXPECT_EQ(background(0, c), paleGreen) << c;  // unders, NG
    EXPECT_TRUE(bold(0, c)) << c;
  }
}

TEST_F(GamesGridRules, MarksMinutesAndHeaders) {
  for (double mark : {0.0, 1.0, 2.0, 3.0, 5.0, 6.0, 7.0}) row(1, 0, 0, 0, 0, mark);
  for (int m = 0; m < 4; ++m) list.setNum(g.minutes[size_t(m)], 1, m);
  state.colours.vpcolourhomewin = "RGB(1,2,3)";
  bind();
  const QColor expected[] = {white, QColor(1, 2, 3), QColor(243, 250, 131), QColor(250, 167, 131),
                             QColor(1, 2, 3), QColor(250, 167, 131), QColor(216, 216, 216)};
  for (int r = 0; r < 7; ++r)
    for (int c : {0, 8}) EXPECT_EQ(background(r, c), expected[r]) << r << " " << c;
  const QColor strip[] = {white, strongGreen, red, yellow};
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(background(0, 24 + m), strip[m]);
    EXPECT_EQ(foreground(0, 24 + m), strip[m]);
  }
  for (int m = 1; m <= 90; ++m)
    EXPECT_EQ(model.headerData(23 + m, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
              m % 10 == 0 ? darkHeader : lightHeader)
        << m;
  EXPECT_EQ(model.headerData(24, Qt::Horizontal, Qt::FontRole).value<QFont>().pointSize(), 6);
  EXPECT_EQ(model.headerData(24, Qt::Horizontal, Qt::DisplayRole).toString(), "");
}

}  // namespace
}  // namespace zelkor::headtohead::uitest
