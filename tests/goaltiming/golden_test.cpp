// The worked examples of the four computations, the display operations and
// the drill-down: a few games as text lines, the options, the rows
// expected.

#include <gtest/gtest.h>

#include <functional>

#include "fixture.h"

namespace zelkor::goaltiming::testing {
namespace {

struct Case {
  std::string name;
  std::vector<std::string> games;
  std::function<void(GoalTimingOptions&)> set;
  // The expected groups: for teams Alder (A) then Birch (B), for leagues
  // the one league. Each: games, scored bands, conceded bands.
  struct Group {
    int games;
    std::string scored, conceded;
  };
  std::vector<Group> groups;
};

auto opts(Level level, GoalKind kind, Venue venue, std::function<void(GoalTimingOptions&)> more = {}) {
  return [=](GoalTimingOptions& o) {
    o.level = level;
    o.kind = kind;
    o.venue = venue;
    if (more) more(o);
  };
}

constexpr Level T = Level::Teams, L = Level::Leagues;
constexpr GoalKind All = GoalKind::AllGoals, First = GoalKind::FirstGoal;
constexpr Venue H = Venue::Home, A = Venue::Away, HA = Venue::HomeAndAway;

const std::string kTwoOne = "25 2024-08-10 A-B 3,44 90";

std::vector<Case> cases() {
  auto similar = [](GoalTimingOptions& o) {
    o.elo = EloMode::SimilarElo;
    o.eloBand = 50;
  };
  auto bigger = [](GoalTimingOptions& o) { o.opponents = Opponents::BiggerElo; };
  auto smaller = [](GoalTimingOptions& o) { o.opponents = Opponents::SmallerElo; };
  auto like = [](GoalTimingOptions& o) {
    o.opponents = Opponents::Like;
    o.likeRating = 900;
    o.likeBand = 5;
  };
  const std::string eloPair = "25 2024-08-10 A-B 20 55 elo=1500-1600";
  return {
      // All goals per team.
      {"AllTeamsHome", {kTwoOne}, opts(T, All, H), {{1, "1:1 9:1", "18:1"}, {0, "", ""}}},
      {"AllTeamsAway", {kTwoOne}, opts(T, All, A), {{0, "", ""}, {1, "18:1", "1:1 9:1"}}},
      {"AllTeamsHomeAndAway",
       {kTwoOne, "25 2024-08-17 B-A 50 60,61"},
       opts(T, All, HA),
       {{2, "1:1 9:1 12:1 13:1", "18:1 10:1"}, {2, "18:1 10:1", "1:1 9:1 12:1 13:1"}}},
      {"AllTeamsDoubleGoals", {"25 2024-08-10 A-B 5D,6D -"}, opts(T, All, H), {{1, "1:2 2:2", ""}, {0, "", ""}}},
      // First goals per team.
      {"FirstTwelveAgainstThirty", {"25 2024-08-10 A-B 12 30"}, opts(T, First, H), {{1, "3:1", ""}, {0, "", ""}}},
      {"FirstConcededToADouble", {"25 2024-08-10 A-B 40 17D"}, opts(T, First, H), {{1, "", "4:1"}, {0, "", ""}}},
      {"FirstSameMinute", {"25 2024-08-10 A-B 33 33"}, opts(T, First, H), {{1, "7:1", ""}, {0, "", ""}}},
      {"FirstGoalless", {"25 2024-08-10 A-B - -"}, opts(T, First, H), {{1, "", ""}, {0, "", ""}}},
      {"FirstNilThree", {"25 2024-08-10 A-B - 20,30,40"}, opts(T, First, H), {{1, "", "4:1"}, {0, "", ""}}},
      {"FirstOneDouble", {"25 2024-08-10 A-B 2D -"}, opts(T, First, H), {{1, "1:1", ""}, {0, "", ""}}},
      {"FirstBands",
       {"25 2024-08-10 A-B 5 -", "25 2024-08-11 A-B 6 -", "25 2024-08-12 A-B 45 -", "25 2024-08-13 A-B 46 -",
        "25 2024-08-14 A-B 90 -"},
       opts(T, First, H),
       {{5, "1:1 2:1 9:1 10:1 18:1", ""}, {0, "", ""}}},
      {"FirstHomeAndAway",
       {"25 2024-08-10 A-B 10 -", "25 2024-08-17 B-A 80 -"},
       opts(T, First, HA),
       {{2, "2:1", "16:1"}, {2, "16:1", "2:1"}}},
      // With similar ELO both sides of a game can fall in a team's band.
      {"FirstSimilarEloBothSides",
       {"25 2024-08-10 A-B 20 30 elo=1490-1510", "25 2024-08-11 B-A 33 33 elo=1460-1540",
        "25 2024-08-12 B-B - - elo=1500-1500"},
       opts(T, First, HA, similar),
       {{6, "4:1 7:2", "4:1"}, {0, "", ""}}},
      // All goals per league: the league's row has no team, its code.
      {"AllLeagueHome", {kTwoOne}, opts(L, All, H), {{1, "1:1 9:1", "18:1"}}},
      {"AllLeagueAway", {kTwoOne}, opts(L, All, A), {{1, "18:1", "1:1 9:1"}}},
      {"AllLeagueHomeAndAway", {kTwoOne}, opts(L, All, HA), {{2, "1:1 9:1 18:1", "1:1 9:1 18:1"}}},
      {"AllLeagueBiggerElo",
       {"25 2024-08-10 A-B 3 - elo=1500-1600", "25 2024-08-11 A-B 5 - elo=1600-1500",
        "25 2024-08-12 A-B 7 - elo=1500-1500"},
       opts(L, All, H, bigger),
       {{1, "1:1", ""}}},
      {"AllLeagueSmallerEloBothVenues",
       {"25 2024-08-10 A-B 3 8 elo=1500-1600", "25 2024-08-12 A-B 7 - elo=1500-1500"},
       opts(L, All, HA, smaller),
       {{1, "2:1", "1:1"}}},
      {"AllLeagueTeamsLikeIsAllTeams",
       {"25 2024-08-10 A-B 3 - elo=1500-1600", "25 2024-08-11 A-B 5 - elo=1600-1500"},
       opts(L, All, H, like),
       {{2, "1:2", ""}}},
      {"AllLeagueDoubleGoals",
       {"25 2024-08-10 A-B 45D 46D"},
       opts(L, All, H),
       {{1, "9:2", "10:2"}}},
      // First goals per league: no opponent condition at all.
      {"FirstLeagueHome", {eloPair}, opts(L, First, H), {{1, "4:1", ""}}},
      {"FirstLeagueAway", {eloPair}, opts(L, First, A), {{1, "", "4:1"}}},
      {"FirstLeagueHomeAndAway", {eloPair}, opts(L, First, HA), {{2, "4:1", "4:1"}}},
      {"FirstLeagueBiggerIsAllTeams", {eloPair, "25 2024-08-11 A-B 60 60 elo=1600-1500"}, opts(L, First, HA, bigger),
       {{4, "4:1 12:2", "4:1"}}},
      {"FirstLeagueGoalless", {"25 2024-08-10 A-B - -"}, opts(L, First, HA), {{2, "", ""}}},
  };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Golden : public ::testing::TestWithParam<Case> {};

TEST_P(Golden, Rows) {
  const Case& c = GetParam();
  Fixture fx;
  fx.league("0101", "England", "Premier League");
  fx.team('A', "Alder");
  fx.team('B', "Birch", 2000);
  for (const std::string& g : c.games) fx.game(g);
  GoalTimingOptions o = fx.options();
  c.set(o);
  const GoalTimingResult run = fx.engine.refresh(fx.ctx(), o);
  EXPECT_EQ(run.outcome, GoalTimingResult::Outcome::Complete);

  std::vector<ReferenceRow> expected;
  for (size_t g = 0; g < c.groups.size(); ++g) {
    const Case::Group& e = c.groups[g];
    std::vector<ReferenceRow> rows =
        o.level == Level::Leagues
            ? groupRows("01", "England-Premier League", "", "0101", e.games, e.scored, e.conceded)
            : groupRows("01", g == 0 ? "Alder" : "Birch", fx.code(g == 0 ? 'A' : 'B'), "0101", e.games, e.scored,
                        e.conceded);
    expected.insert(expected.end(), rows.begin(), rows.end());
  }
  EXPECT_EQ(describe(fx.rows()), describe(expected));
  // The invariants of the first goals: "To" = "Sc" + "Co", at most one a game.
  for (const ReferenceRow& r : fx.rows())
    if (o.kind == GoalKind::FirstGoal && r.tip == "To") {
      EXPECT_LE(r.goals, r.games);
    }
  // The table was read by its own literal loop too.
  EXPECT_EQ(describe(fx.rows()),
            describe(referenceRows(fx.ctx(), o, referenceSelection(fx.ctx(), o, fx.clock.today()))));
}

INSTANTIATE_TEST_SUITE_P(GoalTimingGolden, Golden, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// A league's hundred games, eight of them goalless: "To" counts the 92
// games with a goal, every row counts the hundred games.
TEST(GoalTimingGolden, HundredGamesEightGoalless) {
  Fixture fx;
  fx.league("0101", "England", "Premier League");
  for (int k = 0; k < 100; ++k)
    fx.game("25 2024-08-10 A-B " + std::string(k < 8 ? "-" : std::to_string(1 + k % 90)) + " -");
  GoalTimingOptions o = fx.options();
  o.level = Level::Leagues;
  fx.engine.refresh(fx.ctx(), o);
  const std::vector<ReferenceRow> rows = fx.rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].goals, 92);
  for (const ReferenceRow& r : rows) EXPECT_EQ(r.games, 100);
}

// A listed team without a counted game, a league without a selected game.
TEST(GoalTimingGolden, GroupsWithoutGamesHaveZeroRows) {
  Fixture fx;
  fx.league("0101", "England", "Premier League");
  fx.league("0201", "Italy", "Serie A");
  fx.team('A', "Alder");
  fx.game(kTwoOne);
  GoalTimingOptions o = fx.options();
  o.leagueEntry = kAllLeaguesEntry;
  o.level = Level::Leagues;
  o.display.rows = RowsChoice::AllThree;
  fx.engine.refresh(fx.ctx(), o);
  const std::vector<ReferenceRow> rows = fx.rows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3].league, "Italy-Serie A");
  EXPECT_EQ(rows[3].codleague, "0201");
  for (size_t k = 3; k < 6; ++k) EXPECT_EQ(rows[k].games + rows[k].goals, 0);
  // Its display values read 0 as counts and as percentages.
  o.display.percent = true;
  changeDisplay(fx.ctx(), o.display, DisplayControl::ValueKind);
  const BandFields f(fx.bands());
  for (int r = 4; r <= 6; ++r)
    for (Field s : f.shown) EXPECT_EQ(fx.bands().num(s, r), 0);
}

// ---- display operations over the table ----

struct DisplayFixture : Fixture {
  DisplayFixture() {
    // Three groups: 3 of 8 goals in band 1 and 5 in band 18; one goal in
    // each of bands 1-3; one goal in every band.
    BandGroup a, b, c;
    a.scored[0] = 3;
    a.scored[17] = 5;
    for (size_t k = 0; k < 3; ++k) b.scored[k] = 1;
    for (size_t k = 0; k < 18; ++k) c.scored[k] = 1;
    appendGroups(bands(), {a, b, c});
  }
  // The shown values of record r.
  std::vector<int> shown(int r) {
    const BandFields f(bands());
    std::vector<int> out;
    for (Field s : f.shown) out.push_back(int(bands().num(s, r)));
    return out;
  }
};

std::vector<int> values(std::initializer_list<int> first) {
  std::vector<int> v(first);
  v.resize(18, 0);
  return v;
}

TEST(GoalTimingGolden, RegroupingTheRows) {
  DisplayFixture fx;
  // Records 2, 5 and 8 are the "Sc" rows of the three groups.
  regroup(fx.bands(), 5, true);
  EXPECT_EQ(fx.shown(2), (values({38, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 63})));
  EXPECT_EQ(fx.shown(5), values({33, 33, 33}));
  regroup(fx.bands(), 10, true);
  EXPECT_EQ(fx.shown(5), values({67, 33}));
  const std::array<std::string, 18> captions = regroup(fx.bands(), 15, true);
  EXPECT_EQ(fx.shown(5), values({100}));
  EXPECT_EQ(captions[0], "00-15");
  EXPECT_EQ(captions[5], "76-90");
  EXPECT_EQ(captions[6], "");
  regroup(fx.bands(), 30, false);
  EXPECT_EQ(fx.shown(8), values({6, 6, 6}));
  regroup(fx.bands(), 30, true);
  EXPECT_EQ(fx.shown(8), values({33, 33, 33}));
  regroup(fx.bands(), 5, false);
  EXPECT_EQ(fx.shown(2), (values({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5})));
}

TEST(GoalTimingGolden, ThresholdRowsAndTheFollowUp) {
  DisplayFixture fx;
  fx.next().appendBlank(2);
  DisplayOptions d;
  d.rows = RowsChoice::Scored;
  setShownRows(fx.bands(), d.rows);
  EXPECT_EQ(shownRecords(fx.bands()), (std::vector<int>{2, 5, 8}));
  // The threshold goes into every row, shown or not, and leaves the
  // follow-up.
  d.threshold = 30;
  changeDisplay(fx.ctx(), d, DisplayControl::Threshold);
  EXPECT_EQ(fx.next().count(), 2);
  const Field valhigh = fx.bands().field("valhigh");
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(fx.bands().num(valhigh, r), 30);
  d.rows = RowsChoice::Conceded;
  changeDisplay(fx.ctx(), d, DisplayControl::Rows);
  EXPECT_EQ(shownRecords(fx.bands()), (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(fx.next().count(), 0);
  d.rows = RowsChoice::AllThree;
  changeDisplay(fx.ctx(), d, DisplayControl::Rows);
  EXPECT_EQ(fx.kinds(), (std::vector<std::string>{"To", "Sc", "Co", "To", "Sc", "Co", "To", "Sc", "Co"}));
  EXPECT_EQ(shownRecords(fx.bands()).size(), 9u);
  d.rows = RowsChoice::Total;
  setShownRows(fx.bands(), d.rows);
  EXPECT_EQ(shownRecords(fx.bands()), (std::vector<int>{1, 4, 7}));
  fx.next().appendBlank(2);
  changeDisplay(fx.ctx(), d, DisplayControl::Interval);
  EXPECT_EQ(fx.next().count(), 0);
  // The highlight compares the shown value: 15 reaches 15, 14 does not;
  // a threshold of 0 marks every cell.
  EXPECT_TRUE(highlighted(15, 15));
  EXPECT_FALSE(highlighted(14, 15));
  EXPECT_TRUE(highlighted(0, 0));
}

// The end of a computation applies the display choices to the new rows.
TEST(GoalTimingGolden, AComputationEndsWithTheDisplaySteps) {
  Fixture fx;
  fx.league("0101", "England", "Premier League");
  fx.team('A', "Alder");
  fx.game("25 2024-08-10 A-B 3,44 90");
  fx.next().appendBlank(2);
  GoalTimingOptions o = fx.options();
  o.kind = GoalKind::AllGoals;
  o.display = {45, true, 50, RowsChoice::Total};
  const GoalTimingResult run = fx.engine.refresh(fx.ctx(), o);
  EXPECT_EQ(run.captions[0], "00-45");
  EXPECT_EQ(run.captions[1], "46-90");
  EXPECT_EQ(shownRecords(fx.bands()), std::vector<int>{1});
  const BandFields f(fx.bands());
  EXPECT_EQ(fx.bands().num(f.shown[0], 1), 67);  // 2 of 3 goals in minutes 1-45
  EXPECT_EQ(fx.bands().num(f.shown[1], 1), 33);
  EXPECT_EQ(fx.bands().num(f.valhigh, 2), 50);
  EXPECT_EQ(fx.next().count(), 0);
}

}  // namespace
}  // namespace zelkor::goaltiming::testing
