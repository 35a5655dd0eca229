/*
 * Runs AlertEvaluator on small hand-written seasons and compares each answer with a named
 * ConditionResult. For a row of kCases, a new Fixture takes all the games first, then answers the
 * calls one by one, so the calls of a row share tables but not an evaluator. The tests after the
 * table cover what a row can't express: a changed release, and state that one evaluator keeps
 * between calls.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace zelkor::alerts::testing {
namespace {

constexpr ConditionResult kMet = ConditionResult::Met, kNot = ConditionResult::NotMet,
                          kNoData = ConditionResult::NotEnoughData;

// Rows fill this aggregate by position, so a moved field changes the meaning of every row in
// kCases. `expected` comes last without a default, so a row spells out the defaulted fields too.
struct Call {
  // Not part of `code`: the goal-line rows ask conditions 4 and 5 with the same code and expect
  // opposite results.
  int number;
  std::string code;
  char team = 'A';
  // Exclusive: a game played on this day is not judged, only earlier ones.
  std::string date = "2025-03-01";
  std::string season = "25";
  std::string league = "0101";
  // BySeason reads the copy for the current season and the match table for older ones;
  // CurrentSeasonCopy reads the copy whatever the season.
  SourceRule rule = SourceRule::BySeason;
  ConditionResult expected;
};

struct Case {
  const char* name;
  std::vector<std::string> games;
  std::vector<Call> calls;
};

// "Won" counted as games (mode 2) over the last n, met from `low` to `high`.
std::string won(int venue, int last, int low = 0, int high = 100, int mode = 2) {
  // Variant 1 over minutes 1 to 90. won(1, 3, 3, 3) gives 1110190003003203: on, variant 1, venue
  // 1, minutes 01-90, values 003-003, mode 2, last 03.
  return code(true, 1, venue, 1, 90, low, high, mode, last);
}

// Both ends of a range count, and mode 1 compares a percentage without its fraction: 2 wins of 3
// is 66, which meets 66-100 but not 67-100, while 80-20 holds nothing. The last n sets a day to go
// back to, not a strict count: with n = 2, one game on 10 February and two on 5 February, all
// three are judged and the January game stays out. Fewer than n games give kNoData, except for n =
// 50, which takes however many there are, from one up.
const Case kCases[] = {
    {"N matches judged, N - 1 not enough",
     {"25 2025-02-01 A-B 1-0", "25 2025-02-08 C-A 0-2", "25 2025-02-15 A-D 3-1"},
     {{1, won(1, 3, 3, 3), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {1, won(1, 4), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData},
      {1, won(1, 3), 'A', "2025-02-15", "25", "0101", SourceRule::BySeason, kNoData}}},
    {"N = 50: three games judged, none not enough",
     {"25 2025-02-01 A-B 1-0", "25 2025-02-08 C-A 2-0", "25 2025-02-15 A-D 3-1"},
     {{1, won(1, 50, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {1, won(1, 50), 'A', "2025-02-01", "25", "0101", SourceRule::BySeason, kNoData},
      {1, won(1, 50), 'E', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData}}},
    {"two games on the N-th day: both taken",
     {"25 2025-02-05 A-B 1-0", "25 2025-02-05 A-C 0-1", "25 2025-02-10 D-A 0-1", "25 2025-01-10 A-E 0-5"},
     {{1, won(1, 2, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      // 2 of 3: 66 %.
      {1, won(1, 2, 66, 66, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet}}},
    {"the same day, other seasons and unplayed games are out",
     {"25 2025-02-10 A-B 1-0", "25 2025-03-01 A-C 0-3", "24 2025-02-20 A-D 0-4", "25 2025-02-25 A-E -",
      "25 2025-02-26 E-A 0-0 state=P"},
     {{1, won(1, 50, 1, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {1, won(1, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData}}},
    {"2 of 3 against the range",
     {"25 2025-02-01 A-B 1-0", "25 2025-02-08 C-A 0-2", "25 2025-02-15 A-D 0-1"},
     {{1, won(1, 3, 67, 100, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNot},
      {1, won(1, 3, 66, 100, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {1, won(1, 3, 2, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {1, won(1, 3, 80, 20, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNot}}},
    {"venues: all games, home games",
     {"25 2025-02-01 A-B 2-1", "25 2025-02-08 C-A 0-1"},
     {{1, won(1, 2, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {1, won(2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData},
      {1, won(2, 1, 1, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {1, won(3, 1, 1, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      // The away team's view of its away game: "Lost" from C's side.
      {3, code(true, 1, 2, 1, 90, 1, 1, 2, 1), 'C', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet}}},
    {"a goal string that disagrees with the score",
     {"25 2025-02-01 A-B 1-0 h=-", "25 2025-02-08 A-C 2-0"},
     {{1, won(1, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData},
      {1, code(true, 1, 1, 60, 70, 0, 100, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData},
      {1, won(1, 1, 1, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet}}},
    {"minute windows",
     {"25 2025-02-01 A-B 2-0 h=30D", "25 2025-02-08 A-C 2-0 h=10,20"},
     // "Scored 2 goals" in 25-35: the "D" at 30 is two goals.
     {{6, code(true, 4, 1, 25, 35, 1, 1, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      // 46-90 on the 2-0 of minutes 10 and 20: 0-0 there.
      {2, code(true, 1, 1, 46, 90, 1, 1, 2, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {1, code(true, 1, 1, 46, 90, 1, 1, 2, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNot},
      // A window that ends before it starts counts no goal.
      {2, code(true, 1, 1, 60, 20, 2, 2, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet}}},
    {"goal lines and both scored",
     {"25 2025-02-01 A-B 2-1", "25 2025-02-08 A-C 1-1"},
     {{4, code(true, 3, 1, 1, 90, 1, 1, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {4, code(true, 3, 1, 1, 90, 1, 1, 2, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNot},
      {5, code(true, 3, 1, 1, 90, 1, 1, 2, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {4, code(true, 0, 1, 1, 90, 2, 2, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {8, code(true, 2, 1, 1, 90, 0, 100, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {8, code(true, 2, 1, 1, 90, 1, 100, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNot},
      {8, code(true, 1, 1, 1, 90, 2, 2, 2, 2), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet}}},
    {"odd codes",
     {"25 2025-02-01 A-B 2-1"},
     {{1, code(true, 1, 4, 1, 90, 0, 100, 2, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData},
      {1, code(true, 1, 0, 1, 90, 0, 100, 2, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData},
      {1, won(1, 0), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData},
      {1, "", 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kNoData}}},
    {"the current season from its copy, older ones from the match table",
     // A cup game of A in the current season, written into the copy only;
     // a league game of the season before in the match table only.
     {"25 2025-02-01 A-B 2-1 league=9001 teams=01 only=crt", "24 2024-02-01 A-B 2-1 only=all",
      "25 2025-02-10 A-C 0-1 only=all"},
     {{1, won(1, 1, 1, 1), 'A', "2025-03-01", "25", "0101", SourceRule::BySeason, kMet},
      {1, won(1, 1, 1, 1), 'A', "2025-03-01", "24", "0101", SourceRule::BySeason, kMet},
      {1, won(1, 1), 'A', "2025-03-01", "24", "0101", SourceRule::CurrentSeasonCopy, kNoData},
      {1, won(1, 1, 1, 1), 'A', "2025-03-01", "25", "0101", SourceRule::CurrentSeasonCopy, kMet}}},
};

// The case by its name in test listings, not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AlertEvaluation : public ::testing::TestWithParam<Case> {};

TEST_P(AlertEvaluation, Results) {
  const Case& c = GetParam();
  Fixture fx;
  for (const std::string& g : c.games) fx.game(g);
  for (const Call& call : c.calls) {
    // A failed EXPECT_EQ lets the remaining calls run, so the trace has to say which call it was.
    SCOPED_TRACE(call.code + " for " + call.team + " before " + call.date + " season " + call.season);
    EXPECT_EQ(fx.evaluate(call.number, call.code, call.team, call.date, call.season, call.league, call.rule),
              call.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertEvaluation, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           std::string n;
                           // gtest allows only letters, digits and underscores here and wants each
                           // name once, so two cases must differ in more than punctuation. "N =
                           // 50: three" becomes "N___50__three".
                           for (const char* p = i.param.name; *p; ++p) n += std::isalnum(*p) ? *p : '_';
                           return n;
                         });

// The calendar-year leagues take their own current season: with the
// calendar-year season one behind, a game of season 24 of country 14 is a
// current-season game, read from the copy.
TEST(AlertEvaluationSeasons, CalendarYearLeagues) {
  Fixture fx;
  fx.release = Release::of(25, 24, 1);
  // The copy holds a 2-1 win and the match table a 0-1 defeat, so the answer tells which table was
  // read: 1 win meets 1-1, 0 wins does not.
  fx.game("24 2024-10-01 A-B 2-1 league=1401 only=crt");
  fx.game("24 2024-10-01 A-B 0-1 league=1401 only=all");
  EXPECT_EQ(fx.evaluate(1, won(1, 1, 1, 1), 'A', "2025-03-01", "24", "1401"), kMet);
  // Season 24 is not current for league 0101 under this release, so only=crt is what gets the win
  // into the copy. The evaluator has to pass it over and count the defeat. These teams are 01001
  // and 01002, apart from 14001 and 14002 above.
  fx.game("24 2024-10-01 A-B 2-1 league=0101 only=crt");
  fx.game("24 2024-10-01 A-B 0-1 league=0101 only=all");
  EXPECT_EQ(fx.evaluate(1, won(1, 1, 1, 1), 'A', "2025-03-01", "24", "0101"), kNot);
}

// A venue outside 1-3 is noted for the run to tell once; the other
// conditions go on.
TEST(AlertEvaluationSeasons, BadVenueNoted) {
  Fixture fx;
  fx.game("25 2025-02-01 A-B 2-1");
  // The note lives in the evaluator, and Fixture::evaluate makes a new one on each call, so the
  // test keeps its own and spells out the game and team codes itself.
  AlertEvaluator e(fx.ctx().tables(), fx.release, SourceRule::BySeason);
  const Date day = Date::fromYmd(2025, 3, 1);
  EXPECT_EQ(e.evaluate(1, won(1, 1, 1, 1), "0101259999", "01001", "25", day), kMet);
  EXPECT_FALSE(e.badVenueSeen());
  EXPECT_EQ(e.evaluate(1, code(true, 1, 7, 1, 90, 0, 100, 2, 1), "0101259999", "01001", "25", day), kNoData);
  EXPECT_TRUE(e.badVenueSeen());
  EXPECT_EQ(e.evaluate(1, won(1, 1, 1, 1), "0101259999", "01001", "25", day), kMet);
  e.clearBadVenue();
  EXPECT_FALSE(e.badVenueSeen());
}

// The kept selections follow the table: a game added between two calls is
// seen by the second.
TEST(AlertEvaluationSeasons, SelectionsFollowTheTable) {
  Fixture fx;
  fx.game("25 2025-02-01 A-B 2-1");
  AlertEvaluator e(fx.ctx().tables(), fx.release, SourceRule::BySeason);
  const Date day = Date::fromYmd(2025, 3, 1);
  EXPECT_EQ(e.evaluate(1, won(1, 50, 1, 1), "0101259999", "01001", "25", day), kMet);
  // An away win for A. Season 25 is current, so game() adds it to the copy too, the table read
  // here.
  fx.game("25 2025-02-08 C-A 0-1");
  // A selection kept from the first call would still count 1 win, outside 2-2, and give kNot.
  EXPECT_EQ(e.evaluate(1, won(1, 50, 2, 2), "0101259999", "01001", "25", day), kMet);
}

}  // namespace
}  // namespace zelkor::alerts::testing
