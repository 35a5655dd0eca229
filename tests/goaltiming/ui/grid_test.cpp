// The two grids of the goal-timing window: the colours by record number,
// threshold and zero values; the presses (the record of a shown row, the
// band columns of each interval, the minutes and phrases of the
// explanation, any mouse button, an empty grid); the drill-down's
// refusals; what empties the follow-up; and Qt's model tester over both.

#include <QAbstractItemModelTester>
#include <QSpinBox>

#include "windowfixture.h"

namespace zelkor::goaltiming::uitest {
namespace {

using zelkor::ui::GridView;

class GoalTimingGrid : public WindowFixture {};

QColor colour(const QVariant& v) { return v.value<QColor>(); }

TEST_F(GoalTimingGrid, ColoursByRecordThresholdAndZero) {
  auto w = open();
  GridView* g = w->bandGrid();
  QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  // Three rows a team: consecutive records, odd and even.
  choose(w.get(), "cmbrows", 3);
  ASSERT_EQ(g->model()->rowCount(), bands().count());
  for (int r = 0; r < 6; ++r) {
    const int rec = g->tableModel().recordAt(r);
    const QColor shade = rec % 2 ? ui::kOddShade : ui::kEvenShade;
    for (int c = ui::FlagColumn; c < ui::FirstBandColumn; ++c)
      EXPECT_EQ(colour(cell(g, r, c, Qt::BackgroundRole)), shade) << r << " " << c;
    EXPECT_FALSE(cell(g, r, ui::TeamColumn, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(cell(g, r, ui::TeamColumn, Qt::ToolTipRole).isValid());
  }

  // The flag of a country with a picture; none, and no text, for one
  // without.
  EXPECT_TRUE(cell(g, 0, ui::FlagColumn, zelkor::ui::TableModel::PictureRole).isValid());
  bands().setStr(bands().field("codsteag"), g->tableModel().recordAt(0), "88");
  EXPECT_FALSE(cell(g, 0, ui::FlagColumn, zelkor::ui::TableModel::PictureRole).isValid());
  EXPECT_TRUE(cell(g, 0, ui::FlagColumn).toString().isEmpty());

  // "45": two intervals, sixteen columns of 0 under empty captions. At
  // threshold 0 every band cell is highlighted, its zeros drawn in the
  // shading of the record.
  option(w.get(), "optinterval", 5);
  child<QSpinBox>(w.get(), "spnhighlight")->setValue(0);
  EXPECT_EQ(g->model()->headerData(ui::FirstBandColumn + 1, Qt::Horizontal).toString(), "46-90");
  EXPECT_EQ(g->model()->headerData(ui::FirstBandColumn + 2, Qt::Horizontal).toString(), "");
  int odd = 0, even = 0;
  for (int r = 0; r < g->model()->rowCount(); ++r) {
    const int rec = g->tableModel().recordAt(r);
    for (int c = ui::FirstBandColumn; c < ui::kBandGridColumns; ++c) {
      EXPECT_EQ(colour(cell(g, r, c, Qt::BackgroundRole)), ui::kHighlight) << r << " " << c;
      if (c < ui::FirstBandColumn + 2) continue;
      EXPECT_EQ(colour(cell(g, r, c, Qt::ForegroundRole)), rec % 2 ? ui::kOddShade : ui::kEvenShade);
      (rec % 2 ? odd : even) += 1;
    }
  }
  EXPECT_GT(odd, 0);
  EXPECT_GT(even, 0);

  // A value equal to the threshold is marked, one below it is not; a
  // value above 0 is written in black.
  child<QSpinBox>(w.get(), "spnhighlight")->setValue(15);
  const int rec = g->tableModel().recordAt(1);
  const Field first = bands().field("m0005");
  for (const auto& [value, marked] : {std::pair{15, true}, std::pair{14, false}}) {
    bands().setNum(first, rec, value);
    EXPECT_EQ(colour(cell(g, 1, ui::FirstBandColumn, Qt::BackgroundRole)),
              marked ? ui::kHighlight : ui::shadeOf(rec)) << value;
    EXPECT_EQ(colour(cell(g, 1, ui::FirstBandColumn, Qt::ForegroundRole)), QColor(0, 0, 0));
  }
}

TEST_F(GoalTimingGrid, PressesFindTheirRecordAndBand) {
  auto w = open();
  GridView* g = w->bandGrid();
  QAbstractItemModelTester bandTester(g->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  QAbstractItemModelTester nextTester(w->nextGrid()->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  const std::vector<std::string> names = strings(bands(), "league");
  auto explanation = [&] { return text(w.get(), "lblexplanations").toStdString(); };

  // "Goals conceded": the third row is record 9, the "Co" of the third team.
  choose(w.get(), "cmbrows", 1);
  press(g, 2, ui::FirstBandColumn);
  EXPECT_EQ(explanation(), "Goals scored and conceded by " + names[8] + " after conceded first goal between  1- 5 minutes");
  EXPECT_EQ(strings(next(), "league"), (std::vector<std::string>{names[8], names[8]}));
  EXPECT_EQ(strings(next(), "tip"), (std::vector<std::string>{"Sc", "Co"}));
  EXPECT_EQ(w->nextGrid()->model()->rowCount(), 2);

  // "45": only the first two band columns answer.
  option(w.get(), "optinterval", 5);
  EXPECT_TRUE(explanation().empty());
  press(g, 0, ui::FirstBandColumn + 2);
  press(g, 0, ui::kBandGridColumns - 1);
  press(g, 0, ui::GoalsColumn);
  EXPECT_TRUE(explanation().empty());
  EXPECT_EQ(next().count(), 0);
  press(g, 0, ui::FirstBandColumn + 1);
  EXPECT_TRUE(explanation().ends_with(" between 46-90 minutes")) << explanation();

  // "5": the last column is minutes 86 to 90; the right button acts too.
  option(w.get(), "optinterval", 1);
  press(g, 0, ui::kBandGridColumns - 1, Qt::RightButton);
  EXPECT_TRUE(explanation().ends_with(" between 86-90 minutes")) << explanation();

  // "15": column 8 is minutes 31 to 45.
  option(w.get(), "optinterval", 3);
  press(g, 0, ui::FirstBandColumn + 2);
  EXPECT_TRUE(explanation().ends_with(" between 31-45 minutes")) << explanation();

  // A "To" row gives its phrase.
  choose(w.get(), "cmbrows", 2);
  press(g, 1, ui::FirstBandColumn);
  EXPECT_EQ(explanation(),
            "Goals scored and conceded by " + names[3] + " after scored or conceded first goal between  1-15 minutes");

  // A threshold change leaves the follow-up; an interval change empties it.
  child<QSpinBox>(w.get(), "spnhighlight")->setValue(30);
  EXPECT_EQ(next().count(), 2);
  EXPECT_FALSE(explanation().empty());
  option(w.get(), "optpercent", 1);
  EXPECT_EQ(next().count(), 0);
  EXPECT_TRUE(explanation().empty());
  EXPECT_EQ(w->nextGrid()->model()->rowCount(), 0);
  for (const auto& p : pw.prompter.prompts) ADD_FAILURE() << p.line();
}

TEST_F(GoalTimingGrid, TheNextGoalsGridAfterACountedPress) {
  auto w = open();
  GridView* n = w->nextGrid();
  ASSERT_EQ(n->model()->columnCount(), ui::kNextGridColumns);
  // The team with the most games, over a wide band: goals follow in both rows.
  option(w.get(), "optinterval", 5);
  press(w->bandGrid(), 0, ui::FirstBandColumn);
  ASSERT_EQ(n->model()->rowCount(), 2);
  EXPECT_EQ(n->model()->headerData(ui::kNextFirstBandColumn + 17, Qt::Horizontal).toString(), "86-90");
  const Table& t = next();
  EXPECT_GT(t.num(t.field("totalgoals"), 1) + t.num(t.field("totalgoals"), 2), 0);
  int zeros = 0, values = 0;
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < ui::kNextGridColumns; ++c) EXPECT_FALSE(cell(n, r, c, Qt::BackgroundRole).isValid()) << c;
    for (int c = ui::kNextFirstBandColumn; c < ui::kNextGridColumns; ++c) {
      const bool zero = cell(n, r, c).toDouble() == 0;
      EXPECT_EQ(colour(cell(n, r, c, Qt::ForegroundRole)), zero ? (r == 0 ? ui::kOddShade : ui::kEvenShade) : QColor(0, 0, 0));
      (zero ? zeros : values) += 1;
    }
  }
  EXPECT_GT(zeros, 0);
  EXPECT_GT(values, 0);
  // The follow-up keeps five-minute bands under the wide interval, and a
  // press on it changes nothing.
  EXPECT_EQ(n->model()->headerData(ui::kNextFirstBandColumn + 1, Qt::Horizontal).toString(), "06-10");
  const std::string before = text(w.get(), "lblexplanations").toStdString();
  press(n, 0, ui::kNextFirstBandColumn);
  press(n, 1, ui::kNextFirstBandColumn + 3, Qt::RightButton);
  EXPECT_EQ(text(w.get(), "lblexplanations").toStdString(), before);
  EXPECT_EQ(n->model()->rowCount(), 2);
}

TEST_F(GoalTimingGrid, RefusalsKeepTheTwoZeroRows) {
  auto w = open();
  auto zeroRows = [&] {
    EXPECT_EQ(strings(next(), "tip"), (std::vector<std::string>{"Sc", "Co"}));
    const Table& t = next();
    for (int r = 1; r <= t.recordCount(); ++r) EXPECT_EQ(t.num(t.field("totalgoals"), r), 0);
    EXPECT_EQ(w->nextGrid()->model()->rowCount(), 2);
    EXPECT_FALSE(text(w.get(), "lblexplanations").isEmpty());
  };
  // The level switched without a new count: the league drill-down.
  option(w.get(), "optlevel", 2);
  pw.prompter.clear();
  press(w->bandGrid(), 0, ui::FirstBandColumn + 3);
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Info.: Under construction."}));
  zeroRows();
  // Back to teams, venue "Away".
  option(w.get(), "optlevel", 1);
  choose(w.get(), "cmbvenue", 2);
  pw.prompter.clear();
  press(w->bandGrid(), 1, ui::FirstBandColumn + 3);
  EXPECT_EQ(pw.prompter.toldLines(), (std::vector<std::string>{"Info.: Will be available soon"}));
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Information);
  zeroRows();
}

TEST_F(GoalTimingGrid, AnEmptyGridAnswersNoPress) {
  auto w = open();
  ctx().state().lists.vpmyleagues[1] = std::string(89, '0');
  choose(w.get(), "cmbtara", 2);
  click(w.get(), "cmdrefresh");
  ASSERT_EQ(w->bandGrid()->model()->rowCount(), 0);
  QTest::mousePress(w->bandGrid()->viewport(), Qt::LeftButton, {}, QPoint(300, 10));
  QTest::mousePress(w->bandGrid()->viewport(), Qt::RightButton, {}, QPoint(500, 30));
  EXPECT_EQ(next().count(), 0);
  EXPECT_TRUE(text(w.get(), "lblexplanations").isEmpty());
  for (const auto& p : pw.prompter.prompts) ADD_FAILURE() << p.line();
}

}  // namespace
}  // namespace zelkor::goaltiming::uitest
