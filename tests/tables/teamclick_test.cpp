// A click on a team: its games coded for the market, ELO swings flagged,
// the standings coloured with its results and next opponent, and the
// market change that follows the club after a header sort.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/coretables.h"
#include "data/programstate.h"
#include "data/settings.h"
#include "fixture.h"
#include "football/resultmarks.h"
#include "tables/standings.h"
#include "tables/standingssort.h"
#include "tables/teamclick.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

class TeamClick : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<int> games = f.fourClubSeason();
    Table& m = f.matches();
    const MatchFields mf(m);
    auto elo = [&](int r, Field before, Field after, int from, int to) {
      m.setNum(before, r, from);
      m.setNum(after, r, to);
    };
    // Alder's rating swings: A-B, D-A and A-C.
    elo(games[0], mf.elohomeo, mf.elohomen, 1500, 1530);
    elo(games[3], mf.eloawayo, mf.eloawayn, 1500, 1470);
    elo(games[4], mf.elohomeo, mf.elohomen, 1500, 1510);
    f.game("25 2025-05-20 B-A -");
  }

  TablesOptions refreshed(const std::string& season = "25") {
    TablesOptions o = f.options("0101", season);
    refreshStandings(f.ctx(), o);
    return o;
  }

  // rezultath rezultata rezultatah rezultatha hightotal highhome highaway selectata
  std::vector<std::string> colours() {
    const Table& t = f.ctx().tables().at(slot::clsgridtables);
    const StandingsFields s(t);
    std::vector<std::string> out;
    for (int r : t.rows()) {
      std::string line = t.str(s.echipa, r);
      for (Field x : {s.rezultath, s.rezultata, s.rezultatah, s.rezultatha, s.hightotal, s.highhome, s.highaway,
                      s.selectata})
        line += " " + std::to_string(int(t.num(x, r)));
      out.push_back(line);
    }
    return out;
  }

  std::vector<int> listField(const TeamClickResult& r, const char* name) {
    const Table& list = f.ctx().tables().at(slot::meciurigridtables);
    const Field x = list.field(name);
    const Field rez = list.field("rezultat");
    std::vector<int> out;
    for (int row : r.gamesShown)
      if (football::resultMark(list.num(rez, row)) != football::ResultMark::Summary) out.push_back(int(list.num(x, row)));
    return out;
  }

  Fixture f;
};

TEST_F(TeamClick, ColoursResultsAndTheNextOpponent) {
  const TablesOptions o = refreshed();
  const TeamClickResult r = teamClick(f.ctx(), o, 1);
  ASSERT_TRUE(r.done);
  EXPECT_EQ(r.team, f.code('A'));
  EXPECT_EQ(r.teamName, "Alder");
  EXPECT_TRUE(r.standingsColoured);
  r.applyTo(f.ctx().state(), 30);
  EXPECT_EQ(f.ctx().state().tables.vpechipacrttable, f.code('A'));
  EXPECT_EQ(f.ctx().state().tables.vpliniemaintable, 1);
  // Won, draw, won, draw; the next away game (20 May) comes before the
  // next home game (1 June): Birch is the next opponent.
  EXPECT_EQ(listField(r, "rezultat"), (std::vector<int>{1, 2, 1, 2, 0, 0}));
  EXPECT_EQ(colours(), (std::vector<std::string>{
                           "Alder 0 0 0 0 1 0 0 1",
                           "Birch 1 4 4 0 2 2 0 0",
                           "Dogwood 0 2 2 0 0 0 1 0",
                           "Cedar 1 2 2 0 0 0 0 0",
                       }));
}

TEST_F(TeamClick, MarketsAndEloFlags) {
  TablesOptions o = refreshed();
  o.market = Market::OverUnder25;
  TeamClickResult r = teamClick(f.ctx(), o, 1);
  EXPECT_EQ(listField(r, "rezultat"), (std::vector<int>{5, 6, 6, 5, 0, 0}));
  o.market = Market::Conceded;
  r = teamClick(f.ctx(), o, 1);
  EXPECT_EQ(listField(r, "rezultat"), (std::vector<int>{5, 5, 6, 5, 0, 0}));
  EXPECT_EQ(listField(r, "elo1"), (std::vector<int>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(listField(r, "elo2"), (std::vector<int>{0, 2, 0, 0, 0, 0}));
  reflagElo(f.ctx(), r.team, 5);
  EXPECT_EQ(listField(r, "elo1"), (std::vector<int>{1, 0, 1, 0, 0, 0}));
}

TEST_F(TeamClick, HomeGamesOnlyAndNoNextOpponent) {
  TablesOptions o = refreshed();
  o.venue = football::Venue::Home;
  refreshStandings(f.ctx(), o);
  const TeamClickResult r = teamClick(f.ctx(), o, 1);
  EXPECT_EQ(listField(r, "rezultat"), (std::vector<int>{1, 1, 0}));
  for (const std::string& line : colours()) EXPECT_EQ(line.find(" 4"), std::string::npos) << line;
}

TEST_F(TeamClick, SeveralSeasonsColourNothing) {
  const TablesOptions o = refreshed("52");
  const TeamClickResult r = teamClick(f.ctx(), o, 1);
  EXPECT_FALSE(r.standingsColoured);
  EXPECT_EQ(listField(r, "rezultat"), (std::vector<int>{1, 2, 1, 2, 0, 0}));
  EXPECT_EQ(colours()[1], "Birch 0 0 0 0 0 0 0 0");
}

// An opponent without a place (blank or 0: the first games of a season, a
// season before places were kept) passes any window, in the row's counts
// and in the click's list alike; a known place outside it passes neither.
TEST_F(TeamClick, UnknownOpponentPlaceCountsAsItIsListed) {
  Table& m = f.matches();
  const MatchFields mf(m);
  m.setStr(mf.place2d, 5, "0");   // A-C: Cedar's away place unknown
  m.setStr(mf.place2d, 1, "9");   // A-B: Birch ninth, outside 1-8
  TablesOptions o = f.options();
  o.vploc2 = 8;
  refreshStandings(f.ctx(), o);
  EXPECT_EQ(f.standings(Fixture::Block::Home)[0], "1 Alder 1 1 0 0 1 0 3");
  const TeamClickResult r = teamClickByCode(f.ctx(), o, f.code('A'));
  // D-A, A-C, C-A and the two fixtures; not A-B.
  EXPECT_EQ(listField(r, "rezultat").size(), 5u);
  int played = 0;
  for (int mark : listField(r, "rezultat")) played += mark != 0 && mark != 9;
  EXPECT_EQ(played, 3);
  const std::vector<std::string> total = f.standings(Fixture::Block::Total);
  const auto alder = std::find_if(total.begin(), total.end(), [](const std::string& l) { return l.find(" Alder ") != std::string::npos; });
  ASSERT_NE(alder, total.end());
  EXPECT_EQ(alder->substr(alder->find(" Alder ")), " Alder 3 1 2 0 4 3 5");
}

TEST_F(TeamClick, MarketChangeFollowsTheClubAfterASort) {
  TablesOptions o = refreshed();
  const TeamClickResult birch = teamClick(f.ctx(), o, 2);
  ASSERT_EQ(birch.teamName, "Birch");
  sortStandings(f.ctx(), StandingsSort::Drawn);  // Alder, Dogwood, Cedar, Birch
  EXPECT_EQ(f.standings(Fixture::Block::Total)[1].substr(0, 9), "2 Dogwood");
  o.teamCode = birch.team;
  o.clickedRow = birch.row;
  o.market = Market::GoalGoal;
  const TeamClickResult again = marketChange(f.ctx(), o);
  EXPECT_EQ(again.team, birch.team);
  EXPECT_EQ(again.row, 4);
  // Before any club was chosen: the remembered row, or the first.
  o.teamCode = " ";
  o.clickedRow = 9;
  EXPECT_EQ(marketChange(f.ctx(), o).teamName, "Alder");
}

TEST_F(TeamClick, ClicksThatChangeNothing) {
  const TablesOptions o = refreshed();
  EXPECT_FALSE(teamClick(f.ctx(), o, 0).done);
  EXPECT_FALSE(teamClick(f.ctx(), o, 5).done);
  EXPECT_FALSE(teamClickByCode(f.ctx(), o, "99999").done);
}

TEST(OpeningRecord, FifteenRowsAboveTheFirstRecentGame) {
  Fixture f;
  f.team('A', "Alder");
  f.team('B', "Birch");
  const Date today = f.clock.at.date;
  for (int i = 20; i >= 1; --i) f.game("25 " + today.addDays(-7 * i + 14).toIso() + " A-B 1-0");
  TablesOptions o = f.options();
  refreshStandings(f.ctx(), o);
  const TeamClickResult r = teamClick(f.ctx(), o, 1);
  // Games 1 to 20 weekly; the 18th is the first of the last week.
  EXPECT_EQ(r.currentRecord, 3);
}

// Every position of the market list, from both sides of one game.
TEST(MarketMark, FromTheClubsSide) {
  using football::ResultMark;
  using football::Side;
  const ResultMark W = ResultMark::Won, D = ResultMark::Drawn, L = ResultMark::Lost;
  const ResultMark Y = ResultMark::Happened, N = ResultMark::NotHappened, O = ResultMark::None;
  struct Case {
    Market market;
    double home, away;
    ResultMark atHome, away_;
  } cases[] = {
      {Market::WonDrawLost, 2, 1, W, L}, {Market::WonDrawLost, 1, 1, D, D}, {Market::WonDrawLost, 0, 1, L, W},
      {Market::OverUnder05, 0, 0, N, N}, {Market::OverUnder05, 1, 0, Y, Y}, {Market::OverUnder15, 1, 0, N, N},
      {Market::OverUnder15, 1, 1, Y, Y}, {Market::OverUnder25, 2, 0, N, N}, {Market::OverUnder25, 2, 1, Y, Y},
      {Market::OverUnder35, 2, 1, N, N}, {Market::OverUnder35, 2, 2, Y, Y}, {Market::OverUnder45, 2, 2, N, N},
      {Market::OverUnder45, 3, 2, Y, Y},     {Market::GoalGoal, 1, 0, N, N},     {Market::GoalGoal, 1, 2, Y, Y},
      {Market::Scored, 1, 0, Y, N},          {Market::Conceded, 1, 0, N, Y},     {Market::Scored, 0, 0, N, N},
      {Market::None, 1, 0, O, O},     {marketAt(12), 1, 0, O, O},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("market " + std::to_string(int(c.market)) + " " + std::to_string(int(c.home)) + "-" +
                 std::to_string(int(c.away)));
    EXPECT_EQ(marketMark(c.market, {c.home, c.away}, Side::Home), c.atHome);
    EXPECT_EQ(marketMark(c.market, {c.home, c.away}, Side::Away), c.away_);
  }
}

}  // namespace
}  // namespace zelkor::tables::testing
