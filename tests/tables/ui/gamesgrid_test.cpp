// The games grid's rules, row by row, without a page: which cells take
// the result colours, which prices won, which values stay hidden.

#include <gtest/gtest.h>

#include "data/programstate.h"
#include "tables/ui/gamesgrid.h"
#include "tables/worktables.h"
#include "ui/tablemodel.h"

namespace zelkor::tables::uitest {
namespace {

using ui::ScoreHeaders;
using zelkor::ui::GridColumn;

// Display positions (0-based) of the columns the cases look at.
enum { S = 0, Date_ = 1, Home = 3, Away = 4, Fi = 5, Ha = 7, BallP = 9, P1 = 13, PX = 14, P2 = 15, O = 16, U = 17,
       // Positions index Grid::cols directly, so a column added or moved in gamesColumns shifts
       // every check below; 20 and 22 are skipped because no case looks at them.
       GG = 18, NG = 19, DifH = 21, DifA = 23 };

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kGrey(245, 245, 245), kTint(230, 250, 250);
// kStrong marks a won result price that was the highest of the three, kPale a price won otherwise.
// kStrong and kRed also colour the two ELO cells, and kBright is a text colour.
const QColor kStrong(182, 250, 131), kPale(230, 255, 230), kRed(250, 167, 131), kBright(0, 255, 0);

// Members initialise in declaration order: f needs list, and colours needs state, so those pairs
// must keep their order.
struct Grid {
  Table list{"meciurigridtables", meciurigridtablesSchema()};
  GamesListFields f{list};
  ProgramState state;
  Date today = Date::fromYmd(2025, 3, 10);
  ui::ResultColours colours = ui::ResultColours::fromState(state);
  // Shared with the column rules, so a later update() reaches the columns already built in cols.
  std::shared_ptr<ui::GamesGridState> grid = std::make_shared<ui::GamesGridState>();
  std::vector<GridColumn> cols;

  Grid(const char* country = "01") {
    // The country has to be set before update(), because the rules see the state only as it was
    // last taken.
    state.selection.vptara = country;
    grid->update(state, today);
    cols = ui::gamesColumns(grid, colours, ScoreHeaders::FinalHalf);
  }
  // A game `days` after today: state, score, the three result prices, the
  // over/under and both-score prices.
  int game(int days, const char* stare, int home, int away, double p1, double px, double p2, double over = 1.8,
           double under = 2.0, double gg = 1.7, double ng = 2.1) {
    const int r = list.append();
    list.setStr(f.sezonul, r, "25");
    list.setDate(f.datameci, r, today.addDays(days));
    list.setStr(f.stare, r, stare);
    list.setNum(f.scor1, r, home);
    list.setNum(f.scor2, r, away);
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // braced entries then convert to it.
    for (auto [field, v] : {std::pair{f.cotaa, p1}, {f.cotae, px}, {f.cotad, p2}, {f.cotao, over}, {f.cotau, under},
                            {f.gg, gg}, {f.ng, ng}})
      list.setNum(field, r, v);
    list.setStr(f.ballp, r, "55-45");
    return r;
  }
  QColor background(int col, int r) const { return cols[size_t(col)].background(list, r); }
  QColor foreground(int col, int r) const { return cols[size_t(col)].foreground(list, r); }
  // A column may have no bold rule, which counts as not bold.
  bool bold(int col, int r) const { return cols[size_t(col)].bold && cols[size_t(col)].bold(list, r); }
  // What the cell shows, through the grid's model.
  QString text(int col, int r) const {
    // A new model is built for each call, so the text reflects what the test has written to the
    // row by then; rowOf turns the record number into the model's row.
    zelkor::ui::TableModel model;
    model.setColumns(cols);
    model.bind(list);
    return model.data(model.index(model.rowOf(r), col)).toString();
  }
};

TEST(GamesGrid, APlayedHomeWinAtTheHighestPrice) {
  Grid g;
  const int r = g.game(-3, "J", 2, 1, 3.0, 2.0, 2.5);
  // This mark colours the season, date and team cells only. The price colours below follow from
  // the score and the prices.
  g.list.setNum(g.f.rezultat, r, 1);  // the chosen club won
  for (int c : {S, Date_, Home, Away}) EXPECT_EQ(g.background(c, r), g.colours.won) << c;
  EXPECT_EQ(g.text(Fi, r), "2");
  EXPECT_EQ(g.background(P1, r), kStrong);
  EXPECT_TRUE(g.bold(P1, r));
  EXPECT_EQ(g.background(PX, r), kWhite);
  EXPECT_FALSE(g.bold(PX, r));
  EXPECT_EQ(g.background(O, r), kPale);  // three goals
  EXPECT_TRUE(g.bold(O, r));
  EXPECT_EQ(g.background(U, r), kWhite);
  // Both clubs scored, so GG won, at 1.7 against 2.1 for NG.
  EXPECT_EQ(g.background(GG, r), kPale);
  EXPECT_EQ(g.background(NG, r), kWhite);
  EXPECT_EQ(g.text(BallP, r), "55-45");
}

TEST(GamesGrid, WhatEachRowShows) {
  struct Case {
    const char* name;
    int days;
    const char* stare;
    int home, away;
    double p1, px, p2, gg;
    int column;
    QColor background;
    bool bold;
    QString text;
  };
  // With prices 2.00, 3.00 and 4.00 a 1-0 wins at the lowest, hence pale, while 0-2 wins at 4.00,
  // the highest, hence strong. A missing home price leaves its cell white, yet a missing GG price
  // still turns pale, without bold. The postponed team cell is empty because game() writes no team
  // names.
  const Case cases[] = {
      {"a home win at a lower price", -1, "J", 1, 0, 2.0, 3.0, 4.0, 1.7, P1, kPale, true, "2.00"},
      {"a home win without a home price", -1, "J", 1, 0, 0, 3.0, 4.0, 1.7, P1, kWhite, false, ""},
      {"a 1-1 draw without a GG price", -1, "J", 1, 1, 2.0, 3.0, 4.0, 0, GG, kPale, false, ""},
      {"a 1-1 draw is strong at the highest price", -1, "J", 1, 1, 2.0, 3.0, 2.5, 1.7, PX, kStrong, true, "3.00"},
      {"an away win", -1, "J", 0, 2, 2.0, 3.0, 4.0, 1.7, P2, kStrong, true, "4.00"},
      {"played today: no price colour", 0, "J", 2, 1, 3.0, 2.0, 2.5, 1.7, P1, kWhite, false, "3.00"},
      {"played today: no score", 0, "J", 2, 1, 3.0, 2.0, 2.5, 1.7, Fi, kWhite, false, ""},
      {"postponed: grey prices", 5, "P", 0, 0, 3.0, 2.0, 2.5, 1.7, P1, kGrey, false, "3.00"},
      {"postponed: grey team cells", 5, "P", 0, 0, 3.0, 2.0, 2.5, 1.7, Home, kGrey, false, ""},
      {"postponed: no score", 5, "P", 0, 0, 3.0, 2.0, 2.5, 1.7, Ha, kWhite, false, ""},
      {"scheduled: white prices", 5, "S", 0, 0, 3.0, 2.0, 2.5, 1.7, NG, kWhite, false, "2.10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid g;
    // Over and under repeat game()'s defaults only to reach gg; ng keeps its default of 2.1, the
    // "2.10" of the last case.
    const int r = g.game(c.days, c.stare, c.home, c.away, c.p1, c.px, c.p2, 1.8, 2.0, c.gg);
    EXPECT_EQ(g.background(c.column, r), c.background);
    EXPECT_EQ(g.bold(c.column, r), c.bold);
    EXPECT_EQ(g.text(c.column, r), c.text);
  }
}

TEST(GamesGrid, MarksSummaryRowsAndSwings) {
  Grid g;
  const int lost = g.game(-1, "J", 0, 1, 2.0, 3.0, 4.0);
  g.list.setNum(g.f.rezultat, lost, 6);  // the market's outcome did not happen
  EXPECT_EQ(g.background(S, lost), g.colours.lost);
  const int next = g.game(3, "S", 0, 0, 2.0, 3.0, 4.0);
  g.list.setNum(g.f.rezultat, next, 4);  // the next opponent is marked in the standings only
  EXPECT_EQ(g.background(Home, next), kWhite);
  // 1 flags a rating rise and 2 a fall, each in its own side's column; an unflagged row stays
  // white.
  g.list.setNum(g.f.elo1, lost, 1);
  g.list.setNum(g.f.elo2, lost, 2);
  EXPECT_EQ(g.background(DifH, lost), kStrong);
  EXPECT_EQ(g.background(DifA, lost), kRed);
  EXPECT_EQ(g.background(DifH, next), kWhite);

  const int sum = g.list.append();
  g.list.setStr(g.f.txtechipa1, sum, "Minimum");
  g.list.setNum(g.f.rezultat, sum, 9);
  g.list.setNum(g.f.cotaa, sum, 1.5);
  g.list.setStr(g.f.ballp, sum, " 0- 0");
  // Summary rows split at the away team: columns 0 to 4 take the computed colour, the later ones
  // checked here the tint.
  for (int c : {S, Home, Fi, BallP}) EXPECT_EQ(g.background(c, sum), c <= Away ? g.colours.computed : kTint) << c;
  EXPECT_EQ(g.foreground(Date_, sum), kWhite);  // no date
  EXPECT_EQ(g.text(Fi, sum), "");
  EXPECT_EQ(g.text(BallP, sum), "");  // no statistics
  EXPECT_EQ(g.text(P1, sum), "1.50");
}

TEST(GamesGrid, TheVirtualLeague) {
  Grid g("66");
  // At 2-1 the home price of 3.0 would be strong in a past game.
  const int r = g.game(4, "J", 2, 1, 3.0, 2.0, 2.5);
  // Played though dated later: its score shows, its prices take no colour.
  EXPECT_EQ(g.text(Fi, r), "2");
  EXPECT_EQ(g.background(P1, r), kWhite);
  // The mark alone changes nothing until a round is being played.
  g.list.setNum(g.f.formah, r, 1);
  EXPECT_EQ(g.foreground(Home, r), kBlack);
  EXPECT_FALSE(g.bold(Home, r));
  // While a round is played the scorer lights up and the leader is bold;
  // the rules see the state once it is taken again, not before.
  g.state.tables.vpplaynow = 1;
  EXPECT_EQ(g.foreground(Home, r), kBlack);
  g.grid->update(g.state, g.today);
  EXPECT_EQ(g.foreground(Home, r), kBright);
  EXPECT_TRUE(g.bold(Home, r));
  EXPECT_FALSE(g.bold(Away, r));
}

TEST(GamesGrid, ScoreHeaders) {
  Grid g;
  auto captions = [&](ScoreHeaders h) {
    // Builds a separate set of columns, leaving g.cols with the headers chosen in the constructor.
    const auto cols = ui::gamesColumns(g.grid, g.colours, h);
    QStringList out;
    for (int c = Fi; c <= Fi + 3; ++c) out << cols[size_t(c)].caption;
    return out.join("|");
  };
  // Each word is split over two neighbouring columns; the real score leaves the first pair blank.
  EXPECT_EQ(captions(ScoreHeaders::FinalHalf), "Fi|nal|Ha|lf");
  EXPECT_EQ(captions(ScoreHeaders::Real), "||Re|al");
  EXPECT_EQ(g.cols.size(), 26u);
}

}  // namespace
}  // namespace zelkor::tables::uitest
