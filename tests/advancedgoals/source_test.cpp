// The game source and the base set: the source positions, the base-set
// tests, the narrowing steps, the list modes and the source messages.

#include <gtest/gtest.h>

#include <functional>

#include "advancedgoals/source.h"
#include "advancedgoals/tables.h"
#include "agsfixture.h"
#include "platform/failure.h"

namespace zelkor::advancedgoals::testing {
namespace {

using Codes = std::vector<std::string>;
using K = AgsSource::Kind;
using football::Venue;

TEST(AgsGameSource, Positions) {
  const std::vector<std::string> leagues = {"0101", "0102", "0201"};
  struct Case {
    int position;
    K kind;
    int list = 0;
    Venue venue = Venue::All;
    std::string league = {};
  };
  const Case cases[] = {
      {0, K::Nothing},
      {1, K::AllLeagues},
      {2, K::MyLeagues, 0},
      {10, K::MyLeagues, 8},
      {11, K::MyTeams, 0, Venue::Home},
      {12, K::MyTeams, 0, Venue::Away},
      {13, K::MyTeams, 0, Venue::All},
      {17, K::MyTeams, 2, Venue::Home},
      {19, K::MyTeams, 2, Venue::All},
      {20, K::League, 0, Venue::All, "0101"},
      {22, K::League, 0, Venue::All, "0201"},
      {23, K::Nothing},  // the separator after the leagues
      {24, K::Upcoming},
      {25, K::Ratingv},
      {26, K::Quandrel},
      {27, K::Nothing},
      {90, K::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const AgsSource s = sourceAt(c.position, leagues);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.list, c.list);
    EXPECT_EQ(s.venue, c.venue);
    EXPECT_EQ(s.league, c.league);
    EXPECT_EQ(s.special(), c.kind == K::Upcoming || c.kind == K::Ratingv || c.kind == K::Quandrel);
  }
  EXPECT_EQ(upcomingPosition(89), 110);
  EXPECT_EQ(quandrelPosition(89), 112);
}

// One case: the games, the options and state changed from the defaults,
// and the base set wanted (every game by its index, `removed` those
// flagged), in order.
struct Case {
  const char* name;
  std::vector<G> games;
  std::function<void(Fixture&)> set;
  std::vector<int> want;
  std::vector<int> removed = {};
};

void check(const Case& c) {
  SCOPED_TRACE(c.name);
  Fixture fx;
  for (const char* l : {"0101", "0102", "0201", "3301"}) fx.league(l);
  fx.options.source = 1;  // "All leagues"
  fx.options.seasonFrom = 5;
  fx.options.seasonTo = 25;
  std::vector<std::string> codes;
  for (const G& g : c.games) codes.push_back(fx.code(1, fx.game(g)));
  if (c.set) c.set(fx);
  ASSERT_TRUE(fx.build().goesOn);
  Codes want, removed;
  for (int i : c.want) want.push_back(codes[size_t(i)]);
  EXPECT_EQ(fx.all(), want);
  for (size_t i = 0; i < fx.set().size(); ++i)
    if (fx.set().removed[i]) removed.push_back(fx.all()[i]);
  Codes wantRemoved;
  for (int i : c.removed) wantRemoved.push_back(codes[size_t(i)]);
  EXPECT_EQ(removed, wantRemoved);
}

G season(std::string s) {
  G g;
  g.season = std::move(s);
  return g;
}
G inLeague(std::string l, std::string date = "2024-03-01") {
  G g;
  g.league = std::move(l);
  g.date = std::move(date);
  return g;
}
G with(std::function<void(G&)> f) {
  G g;
  f(g);
  return g;
}

TEST(AgsGameSource, BaseSet) {
  const std::vector<Case> cases = {
      {"seasons by value, calendar-year leagues alike",
       {season("18"), season("19"), inLeague("1601"), season("25"), season("26"), season(" 7")},
       [](Fixture& fx) { fx.options.seasonFrom = 19; fx.options.seasonTo = 25; },
       {1, 2, 3}},
      {"only played games", {with([](G& g) { g.state = "S"; }), G{}, with([](G& g) { g.state = "P"; })}, {}, {1}},
      {"a league entry keeps its league's games only", {inLeague("0101"), inLeague("0102"), inLeague("0101")},
       [](Fixture& fx) { fx.options.source = kFirstLeaguePosition + 1; }, {1}},
      {"rounds, and 33 with round 0 under And",
       {with([](G& g) { g.round = "0"; }), with([](G& g) { g.league = "3301"; g.round = "0"; }),
        with([](G& g) { g.round = "50"; })},
       {}, {1, 2}},
      {"33 with round 0 fails under Or", {with([](G& g) { g.league = "3301"; g.round = "0"; })},
       [](Fixture& fx) { fx.options.oddsJoin = OddsJoin::Or; }, {}},
      {"overall places",
       {with([](G& g) { g.place1 = "3"; g.place1a = "10"; g.place2 = "20"; g.place2d = "2"; }),
        with([](G& g) { g.place1 = ""; g.place2 = "1"; })},
       [](Fixture& fx) {
         fx.options.places = true;
         fx.options.homePlaceTo = 5;
         fx.options.awayPlaceFrom = 15;
       },
       {0}},
      {"chkrankha reads place1a and place2d",
       {with([](G& g) { g.place1 = "3"; g.place1a = "10"; g.place2 = "20"; g.place2d = "2"; }),
        with([](G& g) { g.place1 = "12"; g.place1a = "4"; g.place2 = "2"; g.place2d = "16"; })},
       [](Fixture& fx) {
         fx.options.places = true;
         fx.options.homeAwayPlaces = true;
         fx.options.homePlaceTo = 5;
         fx.options.awayPlaceFrom = 15;
       },
       {1}},
      {"Or with the second filter alone",
       {with([](G& g) { g.h = 1.8; }), with([](G& g) { g.h = 2.5; }), with([](G& g) { g.h = 1.5; })},
       [](Fixture& fx) {
         fx.options.oddsJoin = OddsJoin::Or;
         fx.options.odds[1] = {2, 1.5, 2.0};
       },
       {0, 2}},
      {"Or without a filter removes nothing", {with([](G& g) { g.h = 1.8; }), with([](G& g) { g.h = 0; })},
       [](Fixture& fx) { fx.options.oddsJoin = OddsJoin::Or; }, {0, 1}},
      {"And: every active filter",
       {with([](G& g) { g.h = 1.8; g.numbers["cotao0"] = 1.1; }), with([](G& g) { g.h = 1.8; g.numbers["cotao0"] = 1.4; })},
       [](Fixture& fx) {
         fx.options.odds[0] = {2, 1.5, 2.0};
         fx.options.odds[2] = {9, 1.0, 1.2};
       },
       {0}},
      {"no price is no price, from 1.00 too",
       {with([](G& g) { g.h = 1.0; }), with([](G& g) { g.h = 0; }), with([](G& g) { g.h = 1.01; })},
       [](Fixture& fx) { fx.options.odds[0] = {2, 1.0, 3.0}; }, {2}},
      {"the one team's own price, at home or away",
       {with([](G& g) { g.home = "09009"; g.a = 1.8; g.h = 5; }),  // at home, its own price 5.00
        with([](G& g) { g.away = "09009"; g.a = 1.8; g.h = 5; }),  // away, its own price (cotad) 1.80
        with([](G& g) { g.away = "09009"; g.h = 1.8; g.a = 5; }),  // away, its own price 5.00
        with([](G& g) { g.home = "09009"; g.h = 1.8; }),           // at home, 1.80
        with([](G& g) { g.h = 1.8; })},                             // without the team
       [](Fixture& fx) {
         fx.options.homeTeam = fx.options.awayTeam = "09009";
         fx.options.odds[0] = {2, 1.5, 2.0};
       },
       {1, 3}},
      {"the opponent's price in the one-team view",
       {with([](G& g) { g.away = "09009"; g.h = 1.8; g.a = 5; }), with([](G& g) { g.home = "09009"; g.a = 1.8; })},
       [](Fixture& fx) {
         fx.options.homeTeam = fx.options.awayTeam = "09009";
         fx.options.odds[0] = {4, 1.5, 2.0};
       },
       {0, 1}},
      {"statistics: no statistics is no value",
       {with([](G& g) { g.numbers = {{"suth1", 4}, {"suta1", 3}}; }), G{},
        with([](G& g) { g.numbers = {{"suth1", 12}, {"suta1", 3}}; }), with([](G& g) { g.numbers = {{"corh1", 1}}; })},
       [](Fixture& fx) { fx.options.statistics[0] = {3, -5, 5}; }, {0, 3}},
      {"statistics take no part under Or", {G{}, with([](G& g) { g.numbers = {{"suth", 40}}; })},
       [](Fixture& fx) {
         fx.options.oddsJoin = OddsJoin::Or;
         fx.options.statistics[2] = {17, 0, 10};
       },
       {0, 1}},
      {"a separator of the statistics list is off", {G{}}, [](Fixture& fx) { fx.options.statistics[0] = {7, 0, 1}; },
       {0}},
      {"ELO ranges",
       {with([](G& g) { g.eloHome = 1830; g.eloAway = 1975; }), with([](G& g) { g.eloHome = 1824; g.eloAway = 1900; })},
       [](Fixture& fx) { fx.options.elo = EloFilter::Elo; }, {0}},
      {"ELO difference",
       {with([](G& g) { g.eloHome = 1600; g.eloAway = 1500; }), with([](G& g) { g.eloHome = 1500; g.eloAway = 1600; })},
       [](Fixture& fx) {
         fx.options.elo = EloFilter::EloDiff;
         fx.options.eloDiffFrom = 0;
       },
       {0}},
      {"Teams: the chosen sides",
       {with([](G& g) { g.home = "01005"; }), with([](G& g) { g.away = "01005"; }),
        with([](G& g) { g.home = "01005"; g.away = "01007"; })},
       [](Fixture& fx) {
         fx.options.elo = EloFilter::Teams;
         fx.options.homeTeam = "01005";
         fx.options.awayTeam = "01007";
       },
       {2}},
      {"Teams: the one team at either venue",
       {with([](G& g) { g.home = "01005"; }), G{}, with([](G& g) { g.away = "01005"; })},
       [](Fixture& fx) {
         fx.options.elo = EloFilter::Teams;
         fx.options.homeTeam = fx.options.awayTeam = "01005";
       },
       {0, 2}},
      {"goal strings: a D is two goals, a 1 is one",
       {with([](G& g) { g.homeGoals = {30, 30}; }), with([](G& g) { g.homeGoals = {30}; g.ft1 = 2; })}, {}, {0, 1},
       {1}},
      {"Fav removes the games without the three prices, goal 1 ticked or not",
       {G{}, with([](G& g) { g.a = 0; }), with([](G& g) { g.d = 1; })},
       [](Fixture& fx) { fx.options.favourite = FavouriteChoice::Favourite; }, {0, 1, 2}, {1, 2}},
      {"a played reference game of 12/03/2024",
       {inLeague("0101", "2024-03-11"), inLeague("0101", "2024-03-12"), inLeague("0101", "2024-03-13")},
       [](Fixture& fx) {
         fx.state.vpselectplayed = 1;
         fx.state.vpdatameciplayed = Date::fromYmd(2024, 3, 12);
       },
       {0, 1, 2}, {1, 2}},
      {"My Leagues: T keeps, another mark drops, no entry stays",
       {inLeague("0101"), inLeague("0102"), inLeague("3301")},
       [](Fixture& fx) {
         fx.ctx().state().lists.vpmyleagues[3] = "01T101020201";
         fx.options.source = 5;
       },
       {0, 2}},
      {"My teams 2 away",
       {with([](G& g) { g.away = "01009"; }), with([](G& g) { g.home = "01009"; }), G{}},
       [](Fixture& fx) {
         fx.ctx().state().lists.vpmyteams[1] = "0100801009";
         fx.options.source = 15;
       },
       {0}},
      {"mode 4 with kept teams at home",
       {with([](G& g) { g.home = "01003"; }), with([](G& g) { g.away = "01003"; }), G{}, with([](G& g) { g.home = "01004"; })},
       [](Fixture& fx) {
         fx.state.vpkeepteamsnew = "01003:01004:";
         fx.state.vpcalculatetype = mode::kTeamLists;
         fx.options.listVenue = Venue::Home;
       },
       {0, 1, 2, 3}, {1, 2}},
      {"both kept lists",
       {inLeague("0101"), with([](G& g) { g.league = "0102"; g.away = "01003"; }),
        with([](G& g) { g.away = "01003"; })},
       [](Fixture& fx) {
         fx.state.vpkeepleaguesnew = "01010201";
         fx.state.vpkeepteamsnew = "01003:";
         fx.state.vpcalculatetype = mode::kLeagueLists;
       },
       {0, 1, 2}, {0, 1}},
      {"removed leagues and teams",
       {inLeague("0102"), with([](G& g) { g.home = "01003"; }), with([](G& g) { g.away = "01003"; }), G{}},
       [](Fixture& fx) {
         fx.state.vpexcludedleaguesnew = "0102";
         fx.state.vpexcludedteamsnew = "01003:";
         fx.state.vpcalculatetype = mode::kTeamLists;
         fx.options.listVenue = Venue::Away;
       },
       {0, 1, 2, 3}, {0, 2}},
  };
  for (const Case& c : cases) check(c);
}

// "Last games 1" with 10: the ten newest games over every league, on one
// day the later record first; with a league entry those of the ten in the
// league stay, newest first, the others of the league flagged.
TEST(AgsGameSource, LastGamesBeforeTheConditions) {
  for (bool oneLeague : {false, true}) {
    SCOPED_TRACE(oneLeague ? "league entry" : "all leagues");
    Fixture fx;
    for (const char* l : {"0101", "0102"}) fx.league(l);
    std::vector<std::string> codes;
    for (int i = 0; i < 14; ++i) {
      G g;
      g.league = i % 3 == 0 ? "0102" : "0101";
      g.date = "2024-02-0" + std::to_string(i / 2 + 1);  // two games a day
      g.home = "01005";
      codes.push_back(fx.code(1, fx.game(g)));
    }
    fx.game(G{});  // not the team's
    fx.options.source = oneLeague ? kFirstLeaguePosition : 1;
    fx.options.elo = EloFilter::Teams;
    fx.options.homeTeam = "01005";
    fx.options.lastGames = 10;
    ASSERT_TRUE(fx.build().goesOn);
    Codes want, wantKept;
    for (int i = 13; i >= 0; --i) {
      if (oneLeague && i % 3 == 0) continue;
      want.push_back(codes[size_t(i)]);
      if (i >= 4) wantKept.push_back(codes[size_t(i)]);
    }
    EXPECT_EQ(fx.all(), want);
    EXPECT_EQ(fx.kept(), wantKept);
  }
}

TEST(AgsGameSource, SpecialSources) {
  Fixture fx;
  fx.league("0101");
  // Played and coming games in the upcoming list, of an old season too.
  const int played = fx.game(with([](G& g) { g.season = "05"; }), slot::meciuriupcoming);
  fx.game(with([](G& g) { g.state = "S"; }), slot::meciuriupcoming);
  const int second = fx.game(G{}, slot::meciuriupcoming);
  fx.options.source = upcomingPosition(1);
  fx.options.homeTeam = fx.options.awayTeam = "01001";  // never a one-team view here
  fx.options.odds[0] = {2, 1.9, 2.1};
  ASSERT_TRUE(fx.build().goesOn);
  EXPECT_EQ(fx.all(), (Codes{fx.code(slot::meciuriupcoming, played), fx.code(slot::meciuriupcoming, second)}));
  EXPECT_EQ(fx.set().from, BaseSet::From::Upcoming);
  EXPECT_TRUE(fx.prompter.prompts.empty());

  // The rows the page shows, in its order.
  fx.host.shownRows = [&](int s) -> std::optional<std::vector<int>> {
    if (s == slot::meciuriupcoming) return std::vector<int>{second, played};
    return std::nullopt;
  };
  ASSERT_TRUE(fx.build().goesOn);
  EXPECT_EQ(fx.all(), (Codes{fx.code(slot::meciuriupcoming, second), fx.code(slot::meciuriupcoming, played)}));

  // A list that shows no row: the message, and the run goes on with none.
  fx.host.shownRows = [](int) { return std::optional<std::vector<int>>(std::vector<int>{}); };
  ASSERT_TRUE(fx.build().goesOn);
  EXPECT_TRUE(fx.all().empty());
  EXPECT_EQ(fx.prompter.take(), (std::vector<std::string>{"No games: There are no games in the UPCOMING table!"}));

  // "Ratingv" reads slot 302, silently, every row without a view.
  fx.host.shownRows = {};
  const int rated = fx.game(G{}, slot::ratingv);
  fx.options.source = ratingvPosition(1);
  ASSERT_TRUE(fx.build().goesOn);
  EXPECT_EQ(fx.all(), Codes{fx.code(slot::ratingv, rated)});
  EXPECT_EQ(fx.set().from, BaseSet::From::Ratingv);
  EXPECT_TRUE(fx.prompter.take().empty());
}

// "Quandrel" ends the run with a message; a chosen list that is not open
// is refused naming it (a refusal for the window to tell, the engine
// itself says nothing); both leave the last base set and scratch copies
// as they were.
TEST(AgsGameSource, RunsThatEndEarly) {
  Fixture fx;
  fx.league("0101");
  const int r = fx.game(G{}, slot::meciuriupcoming);
  fx.options.source = upcomingPosition(1);
  ASSERT_TRUE(fx.build().goesOn);
  const BaseSet before = fx.set();
  const Table* scratch = fx.ctx().tables().findScratch(tbl::meciuriupcomingags);
  ASSERT_NE(scratch, nullptr);
  const uint64_t version = scratch->version();

  fx.options.source = quandrelPosition(1);
  EXPECT_FALSE(fx.build().goesOn);
  EXPECT_EQ(fx.prompter.take(), (std::vector<std::string>{"Info: You must create a table in the Quandrel software first!"}));

  fx.ctx().tables().close(slot::ratingv);
  fx.options.source = ratingvPosition(1);
  try {
    fx.build();
    FAIL() << "a list that is not open was read";
  } catch (const Failure& e) {
    EXPECT_TRUE(e.isRefusal());
    EXPECT_EQ(e.message(), "The value rating list (ratingv) cannot be read: it is not open");
  }
  EXPECT_TRUE(fx.prompter.take().empty());

  EXPECT_EQ(fx.set().records, before.records);
  EXPECT_EQ(fx.set().from, BaseSet::From::Upcoming);
  EXPECT_EQ(fx.ctx().tables().findScratch(tbl::meciuriupcomingags), scratch);
  EXPECT_EQ(scratch->version(), version);
  EXPECT_EQ(fx.all(), Codes{fx.code(slot::meciuriupcoming, r)});
}

TEST(AgsGameSource, EmptyMyTeamsList) {
  Fixture fx;
  fx.league("0101");
  fx.game(G{});
  fx.options.source = 13;
  ASSERT_TRUE(fx.build().goesOn);
  EXPECT_TRUE(fx.all().empty());
  EXPECT_EQ(fx.prompter.take(), (std::vector<std::string>{"My teams.: You did not define your teams!"}));
}

// A set read after its table changed is refused, not misread.
TEST(AgsGameSource, StaleSet) {
  Fixture fx;
  fx.league("0101");
  fx.game(G{});
  fx.options.source = 1;
  ASSERT_TRUE(fx.build().goesOn);
  EXPECT_EQ(fx.all().size(), 1u);
  fx.game(G{});
  EXPECT_THROW(fx.all(), Failure);
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
