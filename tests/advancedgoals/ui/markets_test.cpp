// The markets panel of the advanced goals window after a run over the
// small folder: a click in both styles with and without advanced info,
// the marks painted, the goal bands, the per-minute grid, "More markets"
// twice, the tab caption of `edtname`, the disabled "Team level", and the
// market window of `cmbcalculate`.

#include <QPushButton>
#include <QTabWidget>

#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/marketspanel.h"
#include "windowfixture.h"
#include "advancedgoals/ui/controls.h"

namespace zelkor::advancedgoals::uitest {
namespace {

class AgsMarketsPanel : public WindowFixture {
 protected:
  static double figure(ui::AgsWindow& w, int row, const char* field) {
    zelkor::ui::GridView* m = w.markets().marketsGrid();
    const Table* t = m->tableModel().table();
    return t->num(t->field(field), m->tableModel().recordAt(row));
  }
};

TEST_F(AgsMarketsPanel, AClickFiltersOrMarksTheGames) {
  auto w = calculated();
  zelkor::ui::GridView* m = w->markets().marketsGrid();
  ui::GamesGrid& g = w->gamesGrid();
  const int all = g.model()->rowCount();
  EXPECT_EQ(text(w.get(), "lblwait"), "All games");
  for (int c = 3; c <= 6; ++c) EXPECT_TRUE(m->isColumnHidden(c)) << c;

  // Filter, no advanced info: the games narrowed, `cntfilter` shown, the
  // caption and the advanced columns unchanged.
  int row = rowOf(*w, "FT Home win");
  ASSERT_GE(row, 0);
  const double won = figure(*w, row, "won");
  press(m, row, 0);
  EXPECT_EQ(g.model()->rowCount(), int(won));
  EXPECT_TRUE(child<QWidget>(w.get(), "cntfilter")->isVisible());
  EXPECT_EQ(text(w.get(), "lblwait"), "All games");
  for (int c = 3; c <= 6; ++c) EXPECT_TRUE(m->isColumnHidden(c)) << c;
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnmin1f")->value(), 1);
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnmin2f")->value(), 1);
  EXPECT_EQ(m->model()->headerData(3, Qt::Horizontal).toString(), " 1- 1");
  EXPECT_EQ(m->model()->headerData(5, Qt::Horizontal).toString(), " 1-90");

  // With advanced info: the four columns, the market's name, the bands of
  // the games shown.
  child<QCheckBox>(w.get(), "chkadvancedinfo")->click();
  row = rowOf(*w, "FT Draw");
  const double draws = figure(*w, row, "won");
  press(m, row, 0);
  EXPECT_EQ(g.model()->rowCount(), int(draws));
  for (int c = 3; c <= 6; ++c) EXPECT_FALSE(m->isColumnHidden(c)) << c;
  EXPECT_EQ(text(w.get(), "lblwait"), "FT Draw");
  row = rowOf(*w, "FT Draw");
  EXPECT_DOUBLE_EQ(figure(*w, row, "wonpr_p2"), 100.0);
  EXPECT_DOUBLE_EQ(figure(*w, rowOf(*w, "FT Home win"), "won_p2"), 0.0);
  // Unticking hides them again with `cntfilter`.
  child<QCheckBox>(w.get(), "chkadvancedinfo")->click();
  for (int c = 3; c <= 6; ++c) EXPECT_TRUE(m->isColumnHidden(c)) << c;
  EXPECT_FALSE(child<QWidget>(w.get(), "cntfilter")->isVisible());

  // Highlight: every game stays; "Reset filters" keeps the marks.
  choose(w.get(), "cmbhighlight", 2);
  press(m, rowOf(*w, "FT Home win"), 0);
  EXPECT_EQ(g.model()->rowCount(), all);
  int marked = 0;
  const Table& t = games();
  t.forEach([&](int r) { marked += t.num(t.field("rowhigh"), r) == 1; });
  EXPECT_EQ(marked, int(won));
  click(w.get(), "cmdfilter");
  marked = 0;
  t.forEach([&](int r) { marked += t.num(t.field("rowhigh"), r) == 1; });
  EXPECT_EQ(marked, int(won));
  EXPECT_FALSE(child<QWidget>(w.get(), "cntfilter")->isVisible());
}

TEST_F(AgsMarketsPanel, MarksPaintTheirCells) {
  auto w = calculated();
  zelkor::ui::GridView* m = w->markets().marketsGrid();
  const QColor marked(182, 250, 131), pale(242, 255, 242);
  auto colourAt = [&](int row, int column) { return m->model()->index(row, column).data(Qt::BackgroundRole).value<QColor>(); };
  EXPECT_EQ(colourAt(0, 2), pale);
  EXPECT_FALSE(child<QWidget>(w.get(), "spnwonprh1")->isEnabled());
  child<QCheckBox>(w.get(), "chkwonpr")->click();
  EXPECT_TRUE(child<QWidget>(w.get(), "spnwonprh1")->isEnabled());
  child<QDoubleSpinBox>(w.get(), "spnwonprh1")->setValue(30);
  child<QDoubleSpinBox>(w.get(), "spnwonprh2")->setValue(60);
  for (int row = 0; row < m->model()->rowCount(); ++row) {
    const double p = figure(*w, row, "wonpr");
    EXPECT_EQ(colourAt(row, 2), p >= 30 && p <= 60 ? marked : pale) << row;
    EXPECT_EQ(colourAt(row, 1), QColor()) << row;  // "Won" carries no mark
  }
  child<QCheckBox>(w.get(), "chkwonpr")->click();
  EXPECT_EQ(colourAt(0, 2), pale);
}

TEST_F(AgsMarketsPanel, BandsMinutesGridAndDisplayControls) {
  auto w = open();
  EXPECT_TRUE(text(w.get(), "lblgh01").isEmpty());
  ASSERT_TRUE(w->calculate());
  int filled = 0;
  for (const char* row : {"h", "a", "t"})
    for (int b = 1; b <= 18; ++b) filled += !text(w.get(), QString("lblg%1%2").arg(row).arg(b, 2, 10, QChar('0')).toLatin1().constData()).isEmpty();
  EXPECT_GT(filled, 30);
  EXPECT_FALSE(text(w.get(), "lblgtt").isEmpty());
  // Counts instead of shares, then a narrower window: recounted each time.
  const QString share = text(w.get(), "lblgt09");
  option(w.get(), "opttimeband", 2);
  EXPECT_NE(text(w.get(), "lblgt09"), share);
  child<QSpinBox>(w.get(), "spnlimitmin2")->setValue(45);
  EXPECT_TRUE(text(w.get(), "lblgh18").trimmed().isEmpty());
  child<QSpinBox>(w.get(), "spnlimitmin1")->setValue(60);  // the pair stays in order
  EXPECT_EQ(child<QSpinBox>(w.get(), "spnlimitmin2")->value(), 60);

  // The per-minute grid: 17 columns in order, shown by "Markets".
  zelkor::ui::GridView* minutes = w->markets().intervalGrid();
  ASSERT_EQ(minutes->model()->columnCount(), 17);
  const char* captions[] = {"Minute 1", "Minute 2", "Home",    "Draw",    "Away",    "Over05",
                            "Under05",  "Under45",  "BTTS",    "Over15",  "Under15", "Over25",
                            "Under25",  "Over35",   "Under35", "Over45",  "Sample"};
  for (int c = 0; c < 17; ++c) EXPECT_EQ(minutes->model()->headerData(c, Qt::Horizontal).toString(), captions[c]);
  EXPECT_FALSE(minutes->isVisibleTo(w.get()));
  click(w.get(), "cmdmarkets");
  EXPECT_TRUE(minutes->isVisibleTo(w.get()));
  EXPECT_FALSE(w->markets().marketsGrid()->isVisibleTo(w.get()));
  EXPECT_EQ(w->state().vptabletype, 2);
  click(w.get(), "cmdtable");
  EXPECT_EQ(w->state().vptabletype, 1);
  EXPECT_FALSE(minutes->isVisibleTo(w.get()));

  // "Team level" is a heading; the display filter lists its rows only.
  auto* show = child<QComboBox>(w.get(), "cmbshow");
  EXPECT_FALSE(ui::entryEnabled(show, 7));
  EXPECT_TRUE(ui::entryEnabled(show, 8));
  choose(w.get(), "cmbshow", 2);
  zelkor::ui::GridView* m = w->markets().marketsGrid();
  EXPECT_EQ(m->model()->rowCount(), 3);  // FT Moneyline
  EXPECT_EQ(w->state().vpshow, 2);

  // The hidden name box sets the tab's caption.
  w->markets().nameBox()->setText("  Live game  ");
  EXPECT_EQ(child<QTabWidget>(w.get(), "pgf")->tabText(0), "Live game");

  // "Calculate next X minutes": the first spinner hidden, X 10.
  choose(w.get(), "cmbcalculate", 2);
  EXPECT_FALSE(child<QWidget>(&w->markets(), "spnmin1")->isVisibleTo(w.get()));
  EXPECT_EQ(child<QSpinBox>(&w->markets(), "spnmin2")->value(), 10);
  choose(w.get(), "cmbcalculate", 1);
  EXPECT_TRUE(child<QWidget>(&w->markets(), "spnmin1")->isVisibleTo(w.get()));
  EXPECT_EQ(child<QSpinBox>(&w->markets(), "spnmin2")->value(), 90);
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest

namespace zelkor::advancedgoals::uitest {
namespace {

// One team on both sides: the run counts from its side, and so does a
// click: "FT Home win" lists the team's wins, at home and away, and the
// games' values are back as stored after it.
TEST_F(AgsMarketsPanel, OneTeamViewClicksFromTheTeamsSide) {
  auto w = open();
  option(w.get(), "chkelo", 3);
  choose(w.get(), "cmbelohome", 2);
  choose(w.get(), "cmbeloaway", 2);
  const std::string team = w->gatherOptions().source.homeTeam;
  ASSERT_FALSE(team.empty());
  ASSERT_TRUE(w->calculate());
  ui::GamesGrid& g = w->gamesGrid();
  const Table& t = games();
  std::vector<std::string> before;
  t.forEach([&](int r) { before.push_back(t.text(t.field("scor1"), r) + ":" + t.text(t.field("scor2"), r) + t.text(t.field("mgolh"), r)); });
  int away = 0;
  t.forEach([&](int r) { away += text::trim(t.raw(t.field("codechipa2"), r)) == team; });
  ASSERT_GT(away, 0);
  const int row = rowOf(*w, "FT Home win");
  const double won = figure(*w, row, "won");
  w->markets().clickRow(row);
  EXPECT_EQ(g.model()->rowCount(), int(won));
  for (int i = 0; i < g.model()->rowCount(); ++i) {
    const int rec = g.tableModel().recordAt(i);
    const int h = int(t.num(t.field("scor1"), rec)), a = int(t.num(t.field("scor2"), rec));
    const bool home = text::trim(t.raw(t.field("codechipa1"), rec)) == team;
    EXPECT_TRUE(home ? h > a : a > h) << rec;
  }
  std::vector<std::string> after;
  t.forEach([&](int r) { after.push_back(t.text(t.field("scor1"), r) + ":" + t.text(t.field("scor2"), r) + t.text(t.field("mgolh"), r)); });
  EXPECT_EQ(before, after);
}

// A refused Calculate (a custom text that does not compile) changes no
// table, and every grid, the status line and the band captions show the
// last run as they did: the markets grid and the "Markets" view's
// per-minute grid are shown again, not left empty until the next good run.
TEST_F(AgsMarketsPanel, ARefusedCalculateLeavesEveryGridAsItWas) {
  auto w = calculated(0);
  click(w.get(), "cmdmarkets");
  zelkor::ui::GridView* games = &w->gamesGrid();
  zelkor::ui::GridView* marketsGrid = w->markets().marketsGrid();
  zelkor::ui::GridView* minutes = w->markets().intervalGrid();
  ASSERT_GT(marketsGrid->tableModel().rowCount(), 3);
  ASSERT_GT(minutes->tableModel().rowCount(), 0);
  marketsGrid->setCurrentRecord(marketsGrid->tableModel().recordAt(3));
  struct Seen {
    bool bound, shown;
    int rows, current;
    bool operator==(const Seen&) const = default;
  };
  const auto seen = [&](zelkor::ui::GridView* g) {
    return Seen{g->tableModel().isBound(), g->isVisibleTo(w.get()), g->tableModel().rowCount(), g->currentRecord()};
  };
  const std::vector<Seen> before = {seen(games), seen(marketsGrid), seen(minutes)};
  const std::vector<QString> labels = {text(w.get(), "lbltotalgames"), text(w.get(), "lblwait"),
                                       text(w.get(), "lblgt09"), text(w.get(), "lblgtt")};
  const uint64_t gamesVersion = this->games().version(), marketsVersion = markets().version();

  option(w.get(), "Optandor", 3);
  type(w.get(), "txtandor", "c1 AND (c2");
  pw.prompter.clear();
  EXPECT_FALSE(w->calculate());
  ASSERT_EQ(pw.prompter.told().size(), 1u);
  EXPECT_EQ(pw.prompter.told()[0].icon, Icon::Error);
  EXPECT_EQ(pw.prompter.told()[0].title, "Info.");
  EXPECT_NE(pw.prompter.told()[0].text.find("')'"), std::string::npos) << pw.prompter.told()[0].text;

  const std::vector<Seen> after = {seen(games), seen(marketsGrid), seen(minutes)};
  for (size_t g = 0; g < before.size(); ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(after[g].bound, before[g].bound);
    EXPECT_EQ(after[g].shown, before[g].shown);
    EXPECT_EQ(after[g].rows, before[g].rows);
    EXPECT_EQ(after[g].current, before[g].current);
  }
  EXPECT_EQ((std::vector<QString>{text(w.get(), "lbltotalgames"), text(w.get(), "lblwait"), text(w.get(), "lblgt09"),
                                  text(w.get(), "lblgtt")}),
            labels);
  EXPECT_EQ(this->games().version(), gamesVersion);
  EXPECT_EQ(markets().version(), marketsVersion);
}

}  // namespace
}  // namespace zelkor::advancedgoals::uitest
