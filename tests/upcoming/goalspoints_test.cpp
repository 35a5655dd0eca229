// The goals and points options on rows built in code: conceded, total
// goals, points, the goal lines by their owner, both scored, and the
// opponents' points before each meeting; with their league baselines.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "upcoming/values.h"

namespace zelkor::upcoming::testing {
namespace {

using football::Score;
using football::Side;

SampleRow row(Side team, Score period, Score full = {-1, -1}) {
  SampleRow r;
  r.team = team;
  r.period = period;
  r.fullTime = full.home < 0 ? period : full;
  return r;
}

std::string minutes(std::initializer_list<std::pair<int, char>> marks) {
  std::string s(90, '0');
  for (auto [m, c] : marks) s[size_t(m - 1)] = c;
  return s;
}

TEST(UpcomingGoalsPoints, TotalsPointsAndBothScored) {
  SideSettings s;
  // Two wins, a draw and a defeat, the team on either side.
  const std::vector<SampleRow> rows = {row(Side::Home, {2, 1}), row(Side::Away, {0, 3}), row(Side::Home, {1, 1}),
                                       row(Side::Away, {2, 0})};
  EXPECT_NEAR(sideValue(6, rows, s).value, 58.33, 0.005);  // 7 of 12 points, not 1.75
  EXPECT_DOUBLE_EQ(sideValue(14, rows, s).value, 2.5);
  EXPECT_DOUBLE_EQ(sideValue(9, rows, s).value, 50);
  EXPECT_DOUBLE_EQ(sideValue(10, rows, s).value, 50);
  const std::vector<SampleRow> two = {row(Side::Home, {2, 1}), row(Side::Away, {0, 0})};
  EXPECT_DOUBLE_EQ(sideValue(14, two, s).value, 1.5);
  for (int option : {5, 6, 7, 8, 9, 10, 14, 25}) {
    const SideValue none = sideValue(option, {}, s);
    EXPECT_EQ(none.value, 0) << option;
    EXPECT_EQ(none.games, 0) << option;
    EXPECT_EQ(sideValue(option, rows, s).games, 4) << option;
  }
}

TEST(UpcomingGoalsPoints, LinesByOwner) {
  // The team's goals, its opponent's: 2-0 at home, 1-2 away (2-1), 0-0,
  // 3-1 at home.
  const std::vector<SampleRow> rows = {row(Side::Home, {2, 0}), row(Side::Away, {2, 1}), row(Side::Home, {0, 0}),
                                       row(Side::Home, {3, 1})};
  struct Case {
    double line;
    int owner;
    double over, under, exactly;
  } cases[] = {
      {0.0, 1, 75, 0, 25},  {1.5, 1, 75, 25, 0},  {2.0, 1, 50, 25, 25},  {2.5, 1, 50, 50, 0},
      {1.5, 2, 50, 50, 0},  // the team scored two or more in two games
      {1.5, 3, 25, 75, 0},  // it conceded two or more once
      {1.0, 3, 25, 50, 25},  {3.0, 2, 0, 75, 25},
      {1.5, 0, 75, 25, 0},  // an owner no list holds counts the game
      {1.5, 7, 75, 25, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.line << " owner " << c.owner);
    SideSettings s;
    s.goalLine = c.line;
    s.lineOwner = c.owner;
    const double o = sideValue(7, rows, s).value, u = sideValue(8, rows, s).value, e = sideValue(25, rows, s).value;
    EXPECT_DOUBLE_EQ(o, c.over);
    EXPECT_DOUBLE_EQ(u, c.under);
    EXPECT_DOUBLE_EQ(e, c.exactly);
    EXPECT_DOUBLE_EQ(o + u + e, 100);
  }
}

TEST(UpcomingGoalsPoints, Conceded) {
  // Conceded 1, 0 and 2 in the period; at full time 1, 1 and 2.
  const std::vector<SampleRow> rows = {row(Side::Home, {0, 1}, {1, 1}), row(Side::Away, {0, 3}, {1, 3}),
                                       row(Side::Away, {2, 1}, {2, 2})};
  SideSettings s;
  s.scoredMode = 1;
  EXPECT_DOUBLE_EQ(sideValue(5, rows, s).value, 1);
  s.ftShare = 1;
  EXPECT_DOUBLE_EQ(sideValue(5, rows, s).value, 75);  // 3 of the 4 goals conceded at full time
  s.scoredMode = 2;
  EXPECT_NEAR(sideValue(5, rows, s).value, 200.0 / 3, 1e-9);  // 2 of the 3 games with a goal conceded
  s.ftShare = 0;
  EXPECT_NEAR(sideValue(5, rows, s).value, 200.0 / 3, 1e-9);
  // Full time itself: "%ft" is 100 whenever the team conceded.
  const std::vector<SampleRow> full = {row(Side::Home, {0, 1}), row(Side::Away, {1, 0}), row(Side::Home, {2, 2})};
  s.scoredMode = 1;
  s.ftShare = 1;
  EXPECT_DOUBLE_EQ(sideValue(5, full, s).value, 100);
  const std::vector<SampleRow> cleanSheets = {row(Side::Home, {1, 0}), row(Side::Away, {0, 2})};
  EXPECT_DOUBLE_EQ(sideValue(5, cleanSheets, s).value, 0);
}

TEST(UpcomingGoalsPoints, OpponentScoredFirst) {
  const std::string at30 = minutes({{30, '1'}}), at10 = minutes({{10, 'D'}}), at60 = minutes({{60, 'D'}}),
                    none = minutes({});
  struct Case {
    const char* what;
    Side team;
    std::string mgolh, mgola;
    bool first;
  } cases[] = {
      {"one minute, team at home", Side::Home, at30, at30, false},
      {"one minute, team away", Side::Away, at30, at30, true},
      {"the team's double first", Side::Home, at10, at30, false},
      {"the team's double later", Side::Home, at60, at30, true},
      {"only the opponent scored", Side::Away, at30, none, true},
      {"no goals", Side::Home, none, none, false},
  };
  SideSettings s;
  s.scoredMode = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleRow r = row(c.team, {1, 1});
    r.mgolh = c.mgolh;
    r.mgola = c.mgola;
    const std::vector<SampleRow> rows = {r};
    EXPECT_DOUBLE_EQ(sideValue(5, rows, s).value, c.first ? 100 : 0);
  }
}

TEST(UpcomingGoalsPoints, OpponentsPointsBeforeEachMeeting) {
  // Points per game of each opponent before a day, as the home season
  // table would give them: A won all three of its games, B lost all, C
  // has none.
  std::map<std::string, double, std::less<>> record = {{"AAAAA", 3.0}, {"BBBBB", 0.0}};
  std::vector<football::TeamVenue> asked;
  const PointsPerGame ppg = [&](int, std::string_view team, Date, football::TeamVenue venue) -> std::optional<double> {
    asked.push_back(venue);
    const auto it = record.find(team);
    if (it == record.end()) return std::nullopt;
    return it->second;
  };
  auto meeting = [](Side team, std::string_view home, std::string_view away) {
    SampleRow r = row(team, {1, 0});
    r.homeCode = home;
    r.awayCode = away;
    return r;
  };
  const std::vector<SampleRow> rows = {meeting(Side::Home, "TEAM1", "AAAAA"), meeting(Side::Away, "BBBBB", "TEAM1"),
                                       meeting(Side::Home, "TEAM1", "CCCCC")};
  SideSettings s;
  const SideValue v = sideValue(29, rows, s, false, &ppg);
  EXPECT_DOUBLE_EQ(v.value, 50);  // 100 × (3 + 0) / 2 / 3: C is left out
  EXPECT_EQ(v.games, 3);
  // Each opponent is asked at the venue it had in the meeting.
  EXPECT_EQ(asked, (std::vector{football::TeamVenue::Away, football::TeamVenue::Home, football::TeamVenue::Away}));
  EXPECT_EQ(sideValue(29, rows, s).value, 0);  // no lookup: nothing
  record.clear();
  EXPECT_EQ(sideValue(29, rows, s, false, &ppg).value, 0);
}

TEST(UpcomingGoalsPoints, Baselines) {
  // A league of 2-1, 0-0, 1-3 and 2-2.
  const std::vector<SampleRow> league = {row(Side::Home, {2, 1}), row(Side::Home, {0, 0}), row(Side::Home, {1, 3}),
                                         row(Side::Home, {2, 2})};
  struct Case {
    int option, style, owner;
    double line;
    bool homeSide;
    double baseline;
  } cases[] = {
      {14, 1, 1, 2.5, true, 2.75},  {14, 2, 1, 2.5, false, 2.75}, {7, 1, 2, 2.5, true, 75},  // the total, not the owner's
      {8, 3, 3, 2.5, false, 25},    {9, 1, 1, 2.5, true, 75},     {10, 1, 1, 2.5, true, 25},
      {5, 1, 1, 2.5, true, 1.5},    // the away goals for the home side
      {5, 1, 1, 2.5, false, 1.25},  {5, 2, 1, 2.5, true, 1.375},  // the league form: both sides halved
      {6, 1, 1, 2.5, true, 0},      {25, 1, 1, 2.0, true, 0},     {29, 1, 1, 2.5, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "option " << c.option << " style " << c.style);
    SideSettings s;
    s.option = c.option;
    s.venueStyle = c.style;
    s.lineOwner = c.owner;
    s.goalLine = c.line;
    EXPECT_DOUBLE_EQ(leagueBaseline(c.option, league, s, c.homeSide), c.baseline);
  }
  SideSettings total;
  total.option = 14;
  const std::vector<SampleRow> team = {row(Side::Home, {3, 1}), row(Side::Home, {2, 2})};
  const SideFigures f = sideFigures(team, league, total, true, 1);
  EXPECT_DOUBLE_EQ(f.value, 4);
  EXPECT_DOUBLE_EQ(f.deviation, 100 * (4 - 2.75) / 2.75);
}

}  // namespace
}  // namespace zelkor::upcoming::testing
