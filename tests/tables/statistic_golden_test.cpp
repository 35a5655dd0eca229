// Golden statistic tables: the five clubs of Fixture::statisticLeague(),
// every kind computed by hand under the venues and periods it uses. A row
// reads "place name games column4 column5 column6"; the average row has
// place 0.
//
// The games (full time, half time): G1 A-B 2-1 (2-0), G2 B-C 0-0 (0-0),
// G3 C-A 1-3 (1-1), G4 A-C 1-0 (0-0), G5 B-A 3-3 (3-0), G6 C-B 1-0 (0-0),
// G7 D-B 0-0 (0-0), G8 A-B not played. Penalties: B in G1 (60'), A in G3
// (55') and G4 (70'). Own goals: for A in G1 (40') and G5 (90').

#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "fixture.h"
#include "tables/statistictables.h"
#include "tables/subtables.h"

namespace zelkor::tables::testing {
namespace {

using Lines = std::vector<std::string>;
using football::Half;
using football::Venue;

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

Lines tableLines(Context& ctx) {
  const Table& t = ctx.tables().at(slot::clsgridtables2);
  const StatisticTableFields s(t);
  Lines out;
  for (int r : t.rows())
    out.push_back(number(t.num(s.loc, r)) + " " + t.str(s.echipa, r) + " " + number(t.num(s.column3, r)) + " " +
                  number(t.num(s.column4, r)) + " " + number(t.num(s.column5, r)) + " " +
                  number(t.num(s.column6, r)));
  return out;
}

struct Case {
  std::string name;
  std::function<void(StatisticOptions&)> options;
  std::array<std::string, 4> captions;
  Lines rows;
};

StatisticOptions kind(StatisticKind k, Venue v = Venue::All, Half h = Half::Whole) {
  StatisticOptions o;
  o.kind = k;
  o.venue = v;
  o.half = h;
  return o;
}

auto with(StatisticOptions o, std::function<void(StatisticOptions&)> more = {}) {
  return [o, more](StatisticOptions& out) {
    out = o;
    if (more) more(out);
  };
}

const std::array<std::string, 4> kForAgainst = {"Games", "For", "Against", ""};

const std::vector<Case>& cases() {
  using K = StatisticKind;
  static const std::vector<Case> all = {
      {"Goals", with(kind(K::Goals)), {"Games", "Scored", "Conceded", ""},
       {"1 Alder 4 2.25 1.25 0", "2 Birch 5 0.8 1.2 0", "0 Average team 2.8 0.71 0.69 0", "3 Cedar 4 0.5 1 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      // Second-half goals at home over home games; level clubs keep their order.
      {"GoalsHomeSecondHalf", with(kind(K::Goals, Venue::Home, Half::Second)), {"Games", "Scored", "Conceded", ""},
       {"1 Alder 2 0.5 0.5 0", "2 Cedar 2 0.5 1 0", "0 Average team 1.4 0.2 0.6 0", "3 Birch 2 0 1.5 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      {"Penalties", with(kind(K::Penalties)), kForAgainst,
       {"1 Alder 4 2 1 0", "2 Birch 5 1 0 0", "0 Average team 2.8 0.6 0.6 0", "3 Cedar 4 0 2 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      // The first half by event minute: only the own goal of minute 40.
      {"OwnGoalsFirstHalf", with(kind(K::OwnGoals, Venue::All, Half::First)), kForAgainst,
       {"1 Alder 4 1 0 0", "0 Average team 2.8 0.2 0.2 0", "2 Birch 5 0 1 0", "3 Cedar 4 0 0 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      {"OwnGoals", with(kind(K::OwnGoals)), kForAgainst,
       {"1 Alder 4 2 0 0", "0 Average team 2.8 0.4 0.4 0", "2 Birch 5 0 2 0", "3 Cedar 4 0 0 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      // Games with a goal for and against in the first half.
      {"ScoreFirstHalf", with(kind(K::Score, Venue::All, Half::First)), {"Games", "Score g.", "Receive g.", ""},
       {"1 Alder 4 2 2 0", "2 Birch 5 1 1 0", "3 Cedar 4 1 1 0", "0 Average team 2.8 0.8 0.8 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      // Statistics count whole games whatever the period.
      {"ShotsIgnoreThePeriod", with(kind(K::Shots, Venue::All, Half::First)), kForAgainst,
       {"1 Alder 4 11.75 7 0", "2 Birch 5 8.8 8.6 0", "3 Cedar 4 7 11 0", "0 Average team 2.8 6.51 7.12 0",
        "4 Dogwood 1 5 9 0", "5 Elm 0 0 0 0"}},
      {"ShotsOnTargetAway", with(kind(K::ShotsOnTarget, Venue::Away)), kForAgainst,
       {"1 Alder 2 5.5 5 0", "2 Birch 3 3 2.67 0", "3 Cedar 2 2.5 4.5 0", "0 Average team 1.4 2.2 2.43 0",
        "4 Dogwood 0 0 0 0", "5 Elm 0 0 0 0"}},
      {"Corners", with(kind(K::Corners)), kForAgainst,
       {"1 Alder 4 6.75 2.75 0", "2 Birch 5 5.2 4 0", "0 Average team 2.8 3.29 3.95 0", "3 Cedar 4 2.5 7 0",
        "4 Dogwood 1 2 6 0", "5 Elm 0 0 0 0"}},
      {"FoulsHome", with(kind(K::Fouls, Venue::Home)), kForAgainst,
       {"1 Cedar 2 14.5 10 0", "2 Birch 2 10.5 11 0", "3 Alder 2 10 13.5 0", "4 Dogwood 1 9 8 0",
        "0 Average team 1.4 8.8 8.5 0", "5 Elm 0 0 0 0"}},
      {"Possession", with(kind(K::Possession)), kForAgainst,
       {"1 Alder 4 57 43 0", "2 Birch 5 52.8 47.2 0", "3 Cedar 4 42.5 57.5 0", "0 Average team 2.8 38.06 41.94 0",
        "4 Dogwood 1 38 62 0", "5 Elm 0 0 0 0"}},
      // Shots per goal: Dogwood scored none and its opponent none there.
      {"CustomShotsOverGoals", with(kind(K::Custom)), kForAgainst,
       {"1 Cedar 4 14 11 0", "2 Birch 5 11 7.17 0", "0 Average team 2.8 6.04 4.75 0", "3 Alder 4 5.22 5.6 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      {"CustomCornersOverShotsOnTarget",
       with(kind(K::Custom), [](StatisticOptions& o) {
         o.customA = CustomMetric::Corners;
         o.customB = CustomMetric::ShotsOnTarget;
       }),
       kForAgainst,
       // Alder 27/22 and 11/13, Birch 26/19 and 20/17, Cedar 10/10 and 28/18, Dogwood 2/1 and 6/4.
       {"1 Dogwood 1 2 1.5 0", "2 Birch 5 1.37 1.18 0", "3 Alder 4 1.23 0.85 0", "0 Average team 2.8 1.12 1.02 0",
        "4 Cedar 4 1 1.56 0", "5 Elm 0 0 0 0"}},
      // Home wins 1-0 and away defeats 1-0 alike.
      {"CorrectScoreOneNil", with(kind(K::CorrectScore), [](StatisticOptions& o) { o.cmbscore = "1 - 0"; }),
       {"Games", "1 - 0", "%", ""},
       {"1 Cedar 4 2 50 0", "2 Alder 4 1 25 0", "3 Birch 5 1 20 0", "0 Average team 2.8 0.8 19 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      {"CorrectScoreGoallessAtHalfTime",
       with(kind(K::CorrectScore, Venue::All, Half::First), [](StatisticOptions& o) { o.cmbscore = "0 - 0"; }),
       {"Games", "0 - 0", "%", ""},
       {"1 Birch 5 3 60 0", "2 Cedar 4 3 75 0", "0 Average team 2.8 1.6 52 0", "3 Alder 4 1 25 0",
        "4 Dogwood 1 1 100 0", "5 Elm 0 0 0 0"}},
      // Away games lost by one goal.
      {"DifferenceMinusOneAway",
       with(kind(K::GoalDifference, Venue::Away), [](StatisticOptions& o) { o.cmbdifference = "- 1"; }),
       {"Games", "        -1", "%", ""},
       {"1 Birch 3 2 66.67 0", "2 Cedar 2 1 50 0", "0 Average team 1.4 0.6 23.33 0", "3 Alder 2 0 0 0",
        "4 Dogwood 0 0 0 0", "5 Elm 0 0 0 0"}},
      {"DifferenceNilIsTheDraws", with(kind(K::GoalDifference), [](StatisticOptions& o) { o.cmbdifference = "  0"; }),
       {"Games", "         0", "%", ""},
       {"1 Birch 5 3 60 0", "0 Average team 2.8 1.2 42 0", "2 Alder 4 1 25 0", "3 Cedar 4 1 25 0",
        "4 Dogwood 1 1 100 0", "5 Elm 0 0 0 0"}},
      {"HalfTimeFullTimeOneOne", with(kind(K::HalfTimeFullTime)), {"Games", "1/1", "%", ""},
       {"1 Alder 4 1 25 0", "2 Birch 5 1 20 0", "0 Average team 2.8 0.4 9 0", "3 Cedar 4 0 0 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      // The same pattern twice counts as the pattern alone.
      {"HalfTimeFullTimeOneOneTwice", with(kind(K::HalfTimeFullTime), [](StatisticOptions& o) { o.cmbhtft2 = "1/1"; }),
       {"Games", "1/1 + 1/1", "%", ""},
       {"1 Alder 4 1 25 0", "2 Birch 5 1 20 0", "0 Average team 2.8 0.4 9 0", "3 Cedar 4 0 0 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      // "1/1" (G1) and "X/1" (G4, G6) together, the period ignored.
      {"HalfTimeFullTimeOneOneAndDrawOne",
       with(kind(K::HalfTimeFullTime, Venue::All, Half::Second), [](StatisticOptions& o) { o.cmbhtft2 = "X/1"; }),
       {"Games", "1/1 + X/1", "%", ""},
       {"1 Alder 4 2 50 0", "2 Birch 5 2 40 0", "3 Cedar 4 2 50 0", "0 Average team 2.8 1.2 28 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      // Three goals before half time only in G5; Elm without a game shows 0 under, not 100.
      {"OverTwoAndAHalfFirstHalf", with(kind(K::Over, Venue::All, Half::First)),
       {"Games", "Over 2.5", "% Over", "% Under"},
       {"1 Alder 4 1 25 75", "2 Birch 5 1 20 80", "0 Average team 2.8 0.4 9 0", "3 Cedar 4 0 0 100",
        "4 Dogwood 1 0 0 100", "5 Elm 0 0 0 0"}},
      // No second-half goal: G2 and G7.
      {"UnderHalfSecondHalf", with(kind(K::Under, Venue::All, Half::Second), [](StatisticOptions& o) { o.cmbOver = "0.5"; }),
       {"Games", "Under 0.5", "% Under", "% Over"},
       {"1 Birch 5 2 40 60", "2 Cedar 4 1 25 75", "3 Dogwood 1 1 100 0", "0 Average team 2.8 0.8 33 0",
        "4 Alder 4 0 0 100", "5 Elm 0 0 0 0"}},
      // Each club's two newest games: Alder G5 and G4, Birch G7 and G6, Cedar G6 and G4.
      {"OverLastTwoGames", with(kind(K::Over), [](StatisticOptions& o) { o.lastGames = 2; }),
       {"Games", "Over 2.5", "% Over", "% Under"},
       {"1 Alder 2 1 50 50", "0 Average team 1.4 0.2 10 0", "2 Birch 2 0 0 100", "3 Cedar 2 0 0 100",
        "4 Dogwood 1 0 0 100", "5 Elm 0 0 0 0"}},
      // With five the clubs count what they have.
      {"GoalsLastFiveHomeGames", with(kind(K::Goals, Venue::Home), [](StatisticOptions& o) { o.lastGames = 5; }),
       {"Games", "Scored", "Conceded", ""},
       {"1 Alder 2 1.5 0.5 0", "2 Birch 2 1.5 1.5 0", "3 Cedar 2 1 1.5 0", "0 Average team 1.4 0.8 0.7 0",
        "4 Dogwood 1 0 0 0", "5 Elm 0 0 0 0"}},
      // A cup's club without a game has no row, and the average is over four.
      {"CupsSkipClubsWithoutGames", with(kind(K::Corners), [](StatisticOptions& o) { o.cups = true; }), kForAgainst,
       {"1 Alder 4 6.75 2.75 0", "2 Birch 5 5.2 4 0", "0 Average team 3.5 4.11 4.94 0", "3 Cedar 4 2.5 7 0",
        "4 Dogwood 1 2 6 0"}},
      // A disarmed mode: no kind holds.
      {"NoKind", with(kind(K::None)), {"", "", "", ""}, {"0 Average team 0 0 0 0"}},
  };
  return all;
}

// The case by its name in test listings, not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StatisticTables : public ::testing::TestWithParam<Case> {};

TEST_P(StatisticTables, Golden) {
  const Case& c = GetParam();
  Fixture f;
  f.statisticLeague();
  StatisticOptions o;
  c.options(o);
  const StatisticRefresh r = refreshStatisticTables(f.ctx(), f.options(), o);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(r.table.captions, c.captions);
  EXPECT_EQ(tableLines(f.ctx()), c.rows);
  EXPECT_TRUE(f.prompter.take().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, StatisticTables, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zelkor::tables::testing
