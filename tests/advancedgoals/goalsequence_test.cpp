// The goal-sequence table `nappel`: numbering, gaps, summary rows and the
// count shown, over hand-made games of `goalspage3`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advancedgoals/goalsequence.h"
#include "advancedgoals/tables.h"
#include "agsfixture.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {
namespace {

using testing::goalString;

// Holds the goal minutes of each side; a minute given twice is two goals in that minute, which
// goalString() writes as one "D". State "J" is a played game, and the tests use "S" for one not
// played.
struct Game {
  std::vector<int> home, away;
  std::string state = "J";
  std::string result = "";
};

Table gamesOf(const std::vector<Game>& games) {
  Table t(std::string(tbl::goalspage3), goalspage3Schema());
  for (const Game& g : games) {
    const int r = t.append();
    t.setStr(t.field("codmeci"), r, "0101000001");
    t.setStr(t.field("stare"), r, g.state);
    t.setStr(t.field("mgolh"), r, goalString(g.home));
    t.setStr(t.field("mgola"), r, goalString(g.away));
    t.setNum(t.field("scor1"), r, double(g.home.size()));
    t.setNum(t.field("scor2"), r, double(g.away.size()));
    t.setStr(t.field("result"), r, g.result);
  }
  return t;
}

// `stringsFrom` is the match minute that the first character of the goal strings stands for; 1
// means uncut strings.
Table build(const std::vector<Game>& games, int stringsFrom = 1) {
  Table source = gamesOf(games);
  Table nappel("nappel", nappelSchema());
  buildGoalSequence({&source, nullptr, stringsFrom}, nappel);
  return nappel;
}

std::string s(const Table& t, const std::string& f, int r) { return t.str(t.field(f), r); }
// Keeps the blanks that fill up the field, which the tests of the summary forms compare, as in "10
// ".
std::string raw(const Table& t, const std::string& f, int r) { return std::string(t.raw(t.field(f), r)); }
double n(const Table& t, const std::string& f, int r) { return t.num(t.field(f), r); }

// The summary rows come first, so the first game stands in row 5.
constexpr int kGame = kSummaryRows + 1;

TEST(AgsGoalSequence, NumbersGoalsByMinuteHomeFirstWithTheirGaps) {
  // An expected list may be shorter than ten; the columns after its end must then be blank, with
  // flag 0. Flag 1 marks a home goal and 2 an away goal.
  struct Case {
    const char* name;
    Game game;
    std::vector<std::string> tg, hg, ag;
    std::vector<int> tgFlags;
    std::vector<double> tdiff, hdiff, adiff;
  };
  // A gap is the distance to the goal before, the first one counted from minute 0: goals at 5, 40
  // and 70 give 5, 35 and 30, and the fourth gap is 0 for want of a goal. Two goals in one minute
  // also give 0. With eleven goals the one in minute 11 has no column left, neither among the tg
  // nor among the ag fields.
  const std::vector<Case> cases = {
      {"a D at 30", {{30, 30}, {}}, {"30", "30"}, {"30", "30"}, {}, {1, 1}, {30, 0, 0, 0}, {30, 0, 0, 0}, {0, 0, 0, 0}},
      {"12 and 12", {{12}, {12}}, {"12", "12"}, {"12"}, {"12"}, {1, 2}, {12, 0, 0, 0}, {12, 0, 0, 0}, {12, 0, 0, 0}},
      {"no goals", {{}, {}}, {}, {}, {}, {}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"2-1, home home away", {{5, 40}, {70}}, {"05", "40", "70"}, {"05", "40"}, {"70"}, {1, 1, 2}, {5, 35, 30, 0},
       {5, 35, 0, 0}, {70, 0, 0, 0}},
      {"eleven goals", {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11}},
       {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}, {"01", "02", "03", "04", "05", "06"},
       {"07", "08", "09", "10"}, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2}, {1, 1, 1, 1}, {1, 1, 1, 1}, {7, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Table t = build({c.game});
    ASSERT_EQ(t.recordCount(), kSummaryRows + 1);
    for (int k = 1; k <= 10; ++k) {
      const std::string key = std::to_string(k);
      EXPECT_EQ(s(t, "tg" + key, kGame), k <= int(c.tg.size()) ? c.tg[size_t(k - 1)] : "") << k;
      EXPECT_EQ(n(t, "tg" + key + "h", kGame), k <= int(c.tgFlags.size()) ? c.tgFlags[size_t(k - 1)] : 0) << k;
      EXPECT_EQ(s(t, "hg" + key, kGame), k <= int(c.hg.size()) ? c.hg[size_t(k - 1)] : "") << k;
      EXPECT_EQ(n(t, "hg" + key + "h", kGame), k <= int(c.hg.size()) ? 1 : 0) << k;
      EXPECT_EQ(s(t, "ag" + key, kGame), k <= int(c.ag.size()) ? c.ag[size_t(k - 1)] : "") << k;
      EXPECT_EQ(n(t, "ag" + key + "h", kGame), k <= int(c.ag.size()) ? 2 : 0) << k;
    }
    const char* gaps[] = {"01", "12", "23", "34"};
    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(n(t, std::string("tdiff") + gaps[d], kGame), c.tdiff[size_t(d)]) << gaps[d];
      EXPECT_EQ(n(t, std::string("hdiff") + gaps[d], kGame), c.hdiff[size_t(d)]) << gaps[d];
      EXPECT_EQ(n(t, std::string("adiff") + gaps[d], kGame), c.adiff[size_t(d)]) << gaps[d];
    }
  }
}

TEST(AgsGoalSequence, SummaryRowsCountPlayedGamesOnlyInTheirForms) {
  // Two played games (first goals at 10 and 20, a second at 30 in one) and
  // one not played, whose goal at 80 counts nowhere.
  const Table t = build({{{10, 30}, {}}, {{20}, {}}, {{80}, {}, "S", "kept"}});
  EXPECT_EQ(s(t, "league", 1), "Minimum");
  EXPECT_EQ(s(t, "league", 4), "Standard Dev.");
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(s(t, "codsteag", r), "90");
  // The mean of 10 and 20 is 15, and the deviation divides by the number of games: sqrt((25 + 25)
  // / 2) = 5, where dividing by one less would give 7.1. Average and deviation have a decimal in
  // the tg columns and none in the hg columns.
  EXPECT_EQ(raw(t, "tg1", 1), "10  ");
  EXPECT_EQ(raw(t, "tg1", 2), "20  ");
  EXPECT_EQ(raw(t, "tg1", 3), "15.0");
  EXPECT_EQ(raw(t, "tg1", 4), " 5.0");
  EXPECT_EQ(raw(t, "hg1", 3), "15  ");
  EXPECT_EQ(raw(t, "hg1", 4), " 5  ");
  // The gap 1->2 of the first game only (20); the single value's deviation is 0.
  EXPECT_EQ(n(t, "tdiff12", 1), 20);
  EXPECT_EQ(n(t, "tdiff12", 4), 0);
  // A gap of 0 never counts: the game without a second goal is left out.
  EXPECT_EQ(n(t, "tdiff12", 3), 20);
  // The row not played is numbered, keeps its result and counts in nothing.
  EXPECT_EQ(s(t, "tg1", 7), "80");
  EXPECT_EQ(s(t, "result", 7), "kept");
  // A played game gets its result text from the score fields; the 0-0 in brackets is not counted
  // from the goals at 10 and 30.
  EXPECT_EQ(s(t, "result", 5), "2-0 (0-0)");
}

TEST(AgsGoalSequence, NoPlayedGameGivesZerosInTheirForms) {
  const Table t = build({{{10}, {}, "S"}});
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    // An average over no games is written as 0 in the column's usual form, not left blank.
    EXPECT_EQ(raw(t, "tg1", r), r <= 2 ? " 0  " : " 0.0");
    EXPECT_EQ(raw(t, "hg1", r), " 0  ");
    EXPECT_EQ(n(t, "tdiff01", r), 0);
  }
}

TEST(AgsGoalSequence, OnePlayedGameIsItsOwnMinimumMaximumAndAverage) {
  const Table t = build({{{7}, {52}}});
  EXPECT_EQ(raw(t, "tg2", 1), "52  ");
  EXPECT_EQ(raw(t, "tg2", 2), "52  ");
  EXPECT_EQ(raw(t, "tg2", 3), "52.0");
  EXPECT_EQ(raw(t, "tg2", 4), " 0.0");
  EXPECT_EQ(raw(t, "ag1", 3), "52  ");
  EXPECT_EQ(n(t, "tdiff12", 2), 45);
}

// The averages and deviations round half away from zero: the first goals
// at 5, 5, 5 and 10 average 6.25 (deviation 2.165), at 18, 18, 19 and 20
// 18.75; the home count's whole average of 6.25 and of 2.5 are 6 and 3.
TEST(AgsGoalSequence, SummaryFiguresRoundHalfAwayFromZero) {
  // For 2 and 3 the mean is 2.5 and the whole form 3; rounding halves to even would give 2, and
  // 6.2 in place of 6.3 for 6.25.
  const struct {
    std::vector<int> firsts;
    const char* average;
    const char* deviation;
    const char* wholeAverage;
  } cases[] = {
      {{5, 5, 5, 10}, " 6.3", " 2.2", " 6"},
      {{18, 18, 19, 20}, "18.8", " 0.8", "19"},
      {{2, 3}, " 2.5", " 0.5", " 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.average);
    std::vector<Game> games;
    for (int m : c.firsts) games.push_back({{m}, {}});
    const Table t = build(games);
    EXPECT_EQ(raw(t, "tg1", 3), c.average);
    EXPECT_EQ(raw(t, "tg1", 4), c.deviation);
    // The leading blank stays in the comparison; only the fill at the end is cut.
    EXPECT_EQ(text::trimRight(raw(t, "hg1", 3)), c.wholeAverage);
  }
}

TEST(AgsGoalSequence, ACutWindowStandsAtItsMatchMinutes) {
  // The run cut the strings to 46-90: position 5 is minute 50.
  Table source = gamesOf({{{5}, {}}});
  Table nappel("nappel", nappelSchema());
  buildGoalSequence({&source, nullptr, 46}, nappel);
  EXPECT_EQ(s(nappel, "tg1", kGame), "50");
  // The gap to the first goal counts from the start of the match, not of the window: 50 and not 5.
  EXPECT_EQ(n(nappel, "tdiff01", kGame), 50);
}

TEST(AgsGoalSequence, ChangingTheCountShownAndBackRestoresEveryValue) {
  Table source = gamesOf({{{5, 40}, {70}}, {{12}, {12, 80}}});
  Table nappel("nappel", nappelSchema());
  buildGoalSequence({&source, nullptr, 1}, nappel);
  // Collects the displayed columns of summary and game rows alike, so a summary figure that fails
  // to return is noticed too.
  auto shown = [&] {
    std::vector<std::string> v;
    for (int r = 1; r <= nappel.recordCount(); ++r)
      for (const char* f : {"g1", "g2", "g3", "g1h", "g2h", "diff01", "diff12", "diff23"}) v.push_back(nappel.text(nappel.field(f), r));
    return v;
  };
  const auto before = shown();
  // 1 puts the home goals into the g columns, 2 the away goals and 0 the goals of both, which is
  // also what buildGoalSequence() leaves. The first game has two home goals, so g3 goes blank
  // under 1.
  showGoalCount(nappel, 1);
  EXPECT_EQ(s(nappel, "g1", kGame), "05");
  EXPECT_EQ(s(nappel, "g3", kGame), "");
  showGoalCount(nappel, 2);
  EXPECT_EQ(s(nappel, "g1", kGame), "70");
  EXPECT_EQ(n(nappel, "g1h", kGame), 2);
  showGoalCount(nappel, 0);
  EXPECT_EQ(shown(), before);
}

TEST(AgsGoalSequence, TheDateSortKeepsTheSummaryRowsOnTop) {
  Table source = gamesOf({{{1}, {}}, {{2}, {}}, {{3}, {}}});
  const Field day = source.field("datameci");
  source.setDate(day, 1, Date::fromYmd(2024, 3, 2));
  source.setDate(day, 2, Date::fromYmd(2024, 3, 1));
  source.setDate(day, 3, Date::fromYmd(2024, 3, 3));
  Table nappel("nappel", nappelSchema());
  buildGoalSequence({&source, nullptr, 1}, nappel);
  auto order = [&] {
    std::vector<std::string> v;
    // The first goal's minute names the game: 1, 2 and 3 are source rows 1, 2 and 3.
    for (int r = 1; r <= nappel.recordCount(); ++r) v.push_back(s(nappel, r <= 4 ? "league" : "tg1", r));
    return v;
  };
  // True sorts the oldest game first: 1 March is game 2, then come games 1 and 3. The second call
  // sorts the table the first one left.
  sortGoalSequenceByDate(nappel, true);
  EXPECT_EQ(order(), (std::vector<std::string>{"Minimum", "Maximum", "Average", "Standard Dev.", "02", "01", "03"}));
  sortGoalSequenceByDate(nappel, false);
  EXPECT_EQ(order(), (std::vector<std::string>{"Minimum", "Maximum", "Average", "Standard Dev.", "03", "01", "02"}));
}

}  // namespace
}  // namespace zelkor::advancedgoals
