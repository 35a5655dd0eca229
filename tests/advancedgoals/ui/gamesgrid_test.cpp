// The games grid of the advanced goals window after a run over the small
// folder: its 38 columns, the header sort (first directions, two clicks,
// calendar dates, under a market filter), the `rowhigh` look kept by a
// sort, the lock, the optional columns, and Qt's model tester over a
// sequence of sorts and refills.

#include <QAbstractItemModelTester>
#include <QHelpEvent>
#include <QStyle>
#include <QTableView>
#include <QToolTip>
#include <QPushButton>

#include <map>
#include <numeric>
#include <set>

#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/marketspanel.h"
#include "windowfixture.h"

namespace zelkor::advancedgoals::uitest {
namespace {

class AgsGamesGrid : public WindowFixture {
 protected:
  // A field of every game the grid shows, in its order.
  static std::vector<std::string> shown(ui::GamesGrid& g, const char* field) {
    std::vector<std::string> out;
    const Table* t = g.tableModel().table();
    const Field f = t->field(field);
    for (int row = 0; row < g.model()->rowCount(); ++row) out.push_back(t->text(f, g.tableModel().recordAt(row)));
    return out;
  }
  static std::vector<double> shownNumbers(ui::GamesGrid& g, const char* field) {
    std::vector<double> out;
    const Table* t = g.tableModel().table();
    const Field f = t->field(field);
    for (int row = 0; row < g.model()->rowCount(); ++row) out.push_back(t->num(f, g.tableModel().recordAt(row)));
    return out;
  }
  // A click on the markets grid's row of a market.
  static void clickMarket(ui::AgsWindow& w, const char* name) {
    const int row = rowOf(w, name);
    if (row < 0) ADD_FAILURE() << name;
    else w.markets().clickRow(row);
  }
};

TEST_F(AgsGamesGrid, ColumnsAndCaptions) {
  auto w = open();
  ui::GamesGrid& g = w->gamesGrid();
  ASSERT_EQ(g.model()->columnCount(), 38);
  const std::vector<std::pair<int, const char*>> captions = {
      {2, "League"}, {21, "S"},     {3, "Date"},    {4, "R"},      {5, "Home team"}, {19, "T(h)"},
      {6, "Away team "}, {20, "T(a)"}, {14, "Result"}, {34, "Home+Away goals"}, {7, "ELO H"}, {15, "Fo"},
      {16, "rm"},    {17, "Diff."},  {18, "Diff"},  {35, "Shots"}, {38, "Ballp"},    {26, "O0.5"}};
  for (auto [column, caption] : captions)
    EXPECT_EQ(g.model()->headerData(column - 1, Qt::Horizontal).toString(), caption) << column;
  std::vector<int> order;
  for (int n : ui::GamesGrid::displayColumns()) order.push_back(n - 1);
  EXPECT_EQ(g.displayOrder(), order);
  EXPECT_EQ(g.frozenColumns(), 9);
  for (int n = 26; n <= 38; ++n) EXPECT_TRUE(g.isColumnHidden(n - 1)) << n;
  EXPECT_FALSE(g.isColumnHidden(24));
}

TEST_F(AgsGamesGrid, HeaderSortsKeepTheirOwnDirections) {
  auto w = calculated(50);
  ui::GamesGrid& g = w->gamesGrid();
  // The first click on "Home team": A to Z; on "ELO H": highest first.
  ASSERT_TRUE(g.sortBy(5));
  auto names = shown(g, "txtechipa1");
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  ASSERT_TRUE(g.sortBy(7));
  auto elo = shownNumbers(g, "elohomeo");
  EXPECT_TRUE(std::is_sorted(elo.rbegin(), elo.rend()));
  // The second click on one header gives the other order; "Home team"
  // kept its own direction meanwhile.
  g.sortBy(7);
  elo = shownNumbers(g, "elohomeo");
  EXPECT_TRUE(std::is_sorted(elo.begin(), elo.end()));
  g.sortBy(5);
  names = shown(g, "txtechipa1");
  EXPECT_TRUE(std::is_sorted(names.rbegin(), names.rend()));
  // "Date": newest first, then calendar order.
  g.sortBy(3);
  g.sortBy(3);
  const Table* t = g.tableModel().table();
  std::vector<int32_t> dates;
  for (int row = 0; row < g.model()->rowCount(); ++row)
    dates.push_back(t->date(t->field("datameci"), g.tableModel().recordAt(row)).julian());
  EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
  // "R" by its number; the columns without a sort do nothing.
  g.sortBy(4);
  std::vector<int> rounds;
  for (const std::string& r : shown(g, "etapa")) rounds.push_back(std::atoi(r.c_str()));
  EXPECT_TRUE(std::is_sorted(rounds.rbegin(), rounds.rend()));
  EXPECT_FALSE(g.sortBy(14));
  EXPECT_FALSE(g.sortBy(1));
  // The first game shown is current.
  EXPECT_EQ(g.currentRecord(), g.tableModel().recordAt(0));
}

TEST_F(AgsGamesGrid, SortUnderAMarketFilterAndTheMarksKeepTheirGames) {
  auto w = calculated(50);
  ui::GamesGrid& g = w->gamesGrid();
  const int all = g.model()->rowCount();
  clickMarket(*w, "FT Home win");
  const int filtered = g.model()->rowCount();
  ASSERT_GT(filtered, 0);
  ASSERT_LT(filtered, all);
  std::set<std::string> before;
  for (const std::string& c : shown(g, "codmeci")) before.insert(c);
  g.sortBy(7);
  EXPECT_EQ(g.model()->rowCount(), filtered);
  std::set<std::string> after;
  for (const std::string& c : shown(g, "codmeci")) after.insert(c);
  EXPECT_EQ(before, after);
  auto elo = shownNumbers(g, "elohomeo");
  EXPECT_TRUE(std::is_sorted(elo.rbegin(), elo.rend()));
  for (const std::string& r : shown(g, "result")) {
    const int h = std::atoi(r.c_str()), a = std::atoi(r.substr(r.find('-') + 1).c_str());
    EXPECT_GT(h, a) << r;
  }
  // "Reset filters": every game, in the sorted order.
  click(w.get(), "cmdfilter");
  EXPECT_EQ(g.model()->rowCount(), all);
  elo = shownNumbers(g, "elohomeo");
  EXPECT_TRUE(std::is_sorted(elo.rbegin(), elo.rend()));
  EXPECT_EQ(text(w.get(), "lblwait"), "All games");

  // "Highlight": the winners bold blue on grey, kept by a sort.
  choose(w.get(), "cmbhighlight", 2);
  clickMarket(*w, "FT Draw");
  EXPECT_EQ(g.model()->rowCount(), all);
  g.sortBy(5);
  const Table* t = g.tableModel().table();
  int marked = 0;
  for (int row = 0; row < g.model()->rowCount(); ++row) {
    const int rec = g.tableModel().recordAt(row);
    const bool high = t->num(t->field("rowhigh"), rec) == 1;
    const std::string r = t->text(t->field("result"), rec);
    EXPECT_EQ(high, std::atoi(r.c_str()) == std::atoi(r.substr(r.find('-') + 1).c_str())) << r;
    marked += high;
    const QModelIndex i = g.model()->index(row, 4);
    EXPECT_EQ(i.data(Qt::ForegroundRole).value<QColor>(), high ? QColor(0, 0, 255) : QColor(0, 0, 0));
    EXPECT_EQ(i.data(Qt::BackgroundRole).value<QColor>(), high ? QColor(210, 210, 210) : QColor(255, 255, 255));
    EXPECT_EQ(i.data(Qt::FontRole).value<QFont>().bold(), high);
  }
  EXPECT_GT(marked, 0);
}

// Each first click against std::stable_sort of the order before it: the
// games of equal keys keep their order, whatever the column's kind.
TEST_F(AgsGamesGrid, SortsAreStableAgainstAPlainStableSort) {
  auto w = calculated(50);
  ui::GamesGrid& g = w->gamesGrid();
  const Table& t = games();
  auto codes = [&] {
    std::vector<std::string> out;
    for (int r = 1; r <= t.recordCount(); ++r) out.push_back(t.text(t.field("codmeci"), r));
    return out;
  };
  struct Case {
    int column;
    const char* field;
    bool ascending;
  };
  const Case cases[] = {{5, "txtechipa1", true}, {2, "league", false}, {21, "sezonul", false},
                        {7, "elohomeo", false}, {3, "datameci", false}, {6, "txtechipa2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    std::vector<int> order(size_t(t.recordCount()));
    std::iota(order.begin(), order.end(), 1);
    const Field f = t.field(c.field);
    const bool text = t.def(f).type == FieldType::Character;
    const bool day = t.def(f).type == FieldType::Date;
    auto key = [&](int r) { return day ? double(t.date(f, r).julian()) : t.num(f, r); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      if (text) return c.ascending ? t.text(f, a) < t.text(f, b) : t.text(f, b) < t.text(f, a);
      return c.ascending ? key(a) < key(b) : key(b) < key(a);
    });
    std::vector<std::string> expected;
    for (int r : order) expected.push_back(t.text(t.field("codmeci"), r));
    ASSERT_TRUE(g.sortBy(c.column));
    EXPECT_EQ(codes(), expected);
  }
}

TEST_F(AgsGamesGrid, LockAndOptionalColumns) {
  auto w = calculated(50);
  ui::GamesGrid& g = w->gamesGrid();
  child<QCheckBox>(w.get(), "chklockgrid")->click();
  EXPECT_EQ(g.frozenColumns(), 0);
  child<QCheckBox>(w.get(), "chklockgrid")->click();
  EXPECT_EQ(g.frozenColumns(), 9);

  auto* more = child<QPushButton>(w.get(), "cmdmorecolumns");
  EXPECT_EQ(more->text(), "More markets");
  more->click();
  EXPECT_EQ(more->text(), "Less markets");
  for (int n = 26; n <= 33; ++n) EXPECT_FALSE(g.isColumnHidden(n - 1)) << n;
  more->click();
  EXPECT_EQ(more->text(), "More markets");
  for (int n = 26; n <= 33; ++n) EXPECT_TRUE(g.isColumnHidden(n - 1)) << n;

  auto* ha = child<QPushButton>(w.get(), "cmdshowha");
  ha->click();
  EXPECT_EQ(ha->text(), "Hide H+A goals");
  EXPECT_FALSE(g.isColumnHidden(33));

  // A statistics filter shows its column under its header; the Games view
  // applies every optional column again, after a run too.
  choose(w.get(), "cmbstats1", 12);
  EXPECT_FALSE(g.isColumnHidden(35));
  EXPECT_EQ(g.model()->headerData(35, Qt::Horizontal).toString(), "Shots FT");
  more->click();
  click(w.get(), "cmdmarkets");
  EXPECT_FALSE(g.isVisibleTo(w.get()));
  click(w.get(), "cmdtable");
  EXPECT_TRUE(g.isVisibleTo(w.get()));
  EXPECT_FALSE(g.isColumnHidden(25));
  EXPECT_FALSE(g.isColumnHidden(33));
  EXPECT_FALSE(g.isColumnHidden(35));
  EXPECT_TRUE(g.isColumnHidden(34));
  EXPECT_TRUE(g.isColumnHidden(37));
  choose(w.get(), "cmbstats1", 1);
  EXPECT_TRUE(g.isColumnHidden(35));
}

// Team names and goal lists whole on hover wherever their column cuts
// them, after a run and after a sort; at 1366x768 a pointer resting on a
// cut name in the frozen part shows it.
TEST_F(AgsGamesGrid, CutNamesAndGoalListsShowWholeOnHover) {
  auto w = calculated(50);
  w->setWindowState(Qt::WindowNoState);
  w->setGeometry(QRect(0, 0, 1366, 768 - 40));
  QApplication::processEvents();
  ui::GamesGrid& g = w->gamesGrid();
  ASSERT_GE(g.frozenShown(), 6) << "the home team frozen";
  const Table* t = g.tableModel().table();
  const int textMargin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
  for (bool sorted : {false, true}) {
    SCOPED_TRACE(sorted ? "sorted" : "as run");
    if (sorted) {
      ASSERT_TRUE(g.sortBy(6));
    }
    std::map<int, int> cut;  // by column number
    QModelIndex cutName;
    for (int row = 0; row < g.model()->rowCount(); ++row) {
      const int rec = g.tableModel().recordAt(row);
      for (auto [column, field] : {std::pair{5, "txtechipa1"}, {6, "txtechipa2"}, {22, "goalsh"}, {23, "goalsa"}}) {
        const QModelIndex i = g.model()->index(row, column - 1);
        const QString shown = i.data().toString().trimmed();
        const QString tip = i.data(Qt::ToolTipRole).toString();
        EXPECT_EQ(tip, QString::fromStdString(std::string(text::trim(t->raw(t->field(field), rec))))) << column;
        if (g.fontMetrics().horizontalAdvance(shown) + 2 * textMargin > g.columnWidth(column - 1)) {
          ++cut[column];
          if (column == 5 && !cutName.isValid()) cutName = i;
        }
      }
    }
    for (int column : {5, 6, 22, 23}) EXPECT_GT(cut[column], 0) << "the folder has texts its column " << column << " cuts";
    ASSERT_TRUE(cutName.isValid());
    g.setCurrentRecord(g.tableModel().recordAt(cutName.row()));  // scrolled to
    QApplication::processEvents();
    QTableView* frozen = g.frozenView();
    const QPoint at = frozen->visualRect(cutName).center();
    QHelpEvent hover(QEvent::ToolTip, at, frozen->viewport()->mapToGlobal(at));
    QApplication::sendEvent(frozen->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), cutName.data(Qt::ToolTipRole).toString());
    QToolTip::hideText();
  }
}

TEST_F(AgsGamesGrid, ModelTesterOverSortsAndRefills) {
  auto w = calculated(50);
  ui::GamesGrid& g = w->gamesGrid();
  QAbstractItemModelTester tester(g.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  for (int column : {5, 7, 3, 19}) g.sortBy(column);
  w->markets().clickRow(0);
  g.sortBy(6);
  click(w.get(), "cmdfilter");
  EXPECT_TRUE(w->calculate());
  g.sortBy(2);
  EXPECT_GT(g.model()->rowCount(), 0);
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest
