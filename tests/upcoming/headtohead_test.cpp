// The "Advanced stats" step: the distributions of similar games of the
// league before the listed day, the direct meetings by venue style in
// every competition, their fixed text forms, the class, and every row
// written also after Esc stopped the walk.

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "data/coretables.h"
#include "data/upcominglist.h"
#include "fixture.h"
#include "support/demotemplate.h"
#include "upcoming/headtohead.h"

namespace zelkor::upcoming::testing {
namespace {

// A played game with its ratings before it.
int rated(Fixture& fx, const std::string& line, int homeElo, int awayElo) {
  const int r = fx.game(line);
  const MatchFields f(fx.matches());
  fx.matches().setNum(f.elohomeo, r, homeElo);
  fx.matches().setNum(f.eloawayo, r, awayElo);
  return r;
}

TEST(UpcomingHeadToHead, TextFormsTheSortReadsBack) {
  EXPECT_EQ(resultsText({3, 2, 1, 1, 4, 1}), "3- 2- 1/ 1- 4- 1");
  EXPECT_EQ(resultsText({}), "0- 0- 0/ 0- 0- 0");
  EXPECT_EQ(resultsText({12, 0, 1, 0, 10, 3}), "12- 0- 1/ 0-10- 3");
  struct Case {
    int over, under, style;
    const char* text;
  };
  const Case cases[] = {{4, 6, 1, "4/ 6"}, {4, 6, 2, "04/ 6"}, {4, 6, 3, "4/ 6"}, {0, 0, 1, "0/ 0"},
                        {0, 0, 2, "00/ 0"}, {0, 0, 3, "0/ 0"}, {12, 3, 1, "12/ 3"}, {12, 3, 2, "12/ 3"}};
  for (const Case& c : cases) {
    Meetings m;
    m.over = c.over, m.under = c.under;
    EXPECT_EQ(overUnderText(m, c.style), c.text) << c.over << "/" << c.under << " style " << c.style;
  }
  const std::pair<int, int> classes[] = {{0, 0}, {1, 1}, {100, 1}, {101, 2}, {200, 2}, {201, 3}, {999, 3}, {1000, 3}};
  for (auto [games, cls] : classes) EXPECT_EQ(headToHeadClass(games), cls) << games;
}

// A-B and B-A meetings in a league and a cup; the same day, a scheduled
// and a postponed meeting and a game against another team never count.
TEST(UpcomingHeadToHead, MeetingsByVenueStyle) {
  Fixture fx;
  fx.game("0101 24 2024-09-01 1500 A-B J 2-1 1-0");
  fx.game("0101 24 2024-12-01 1500 B-A J 3-0 1-1");
  fx.game("0150 24 2024-10-01 1500 A-B J 1-1 0-1", "0150CUP001");
  fx.game("0101 24 2025-02-19 1200 A-B J 5-0 5-0");
  fx.game("0101 24 2025-01-05 1500 A-B S");
  fx.game("0101 24 2025-01-06 1500 A-B P");
  fx.game("0101 24 2024-11-01 1500 A-C J 4-0 2-0");
  football::TeamIndex teams;
  const Table& m = fx.matches();
  const Date day = Date::fromYmd(2025, 2, 19);
  const std::string a = fx.team('A'), b = fx.team('B');

  const Meetings s1 = meetingsOf(m, teams, a, b, day, 1);
  EXPECT_EQ(resultsText(s1), "1- 1- 0/ 1- 0- 1");
  EXPECT_EQ(overUnderText(s1, 1), "1/ 1");
  const Meetings s2 = meetingsOf(m, teams, a, b, day, 2);
  EXPECT_EQ(resultsText(s2), "1- 1- 1/ 1- 1- 1");  // B's 3-0 at home is A's loss
  EXPECT_EQ(overUnderText(s2, 2), "02/ 1");
  const Meetings s3 = meetingsOf(m, teams, a, b, day, 3);
  EXPECT_EQ(resultsText(s3), "1- 0- 0/ 0- 1- 0");  // counted from B, at home
  EXPECT_EQ(overUnderText(s3, 3), "1/ 0");
}

// The pairs the team index keeps between steps follow the match table:
// a meeting added, a game moved to another opponent and a game removed
// are seen by the next count with the same index.
TEST(UpcomingHeadToHead, KeptPairsFollowTheMatchTable) {
  Fixture fx;
  fx.game("0101 24 2024-09-01 1500 A-B J 2-1 1-0");
  const int moved = fx.game("0101 24 2024-12-01 1500 B-A J 3-0 1-1");
  football::TeamIndex teams;
  Table& m = fx.matches();
  const MatchFields f(m);
  const Date day = Date::fromYmd(2025, 2, 19);
  const std::string a = fx.team('A'), b = fx.team('B');
  auto text = [&] { return resultsText(PairMeetings(m, teams).of(a, b, day, 2)); };
  EXPECT_EQ(text(), "1- 0- 1/ 1- 1- 0");
  const int added = fx.game("0150 24 2024-10-01 1500 A-B J 1-1 0-1", "0150CUP001");
  EXPECT_EQ(text(), "1- 1- 1/ 1- 1- 1");
  m.setStr(f.codechipa1, moved, fx.team('C'));
  EXPECT_EQ(text(), "1- 1- 0/ 1- 0- 1");
  m.remove(added);
  EXPECT_EQ(text(), "1- 0- 0/ 1- 0- 0");
}

// The step's pair index against meetingsOf, which reads the shorter team
// list for every pair: pairs of real games both ways round, a team with
// itself, padded codes, one pair asked many times, over the small
// generated folder.
TEST(UpcomingHeadToHead, PairIndexEqualsTheTeamListWalk) {
  const Table m = zelkor::testing::smallDemoMatches();
  const MatchFields f(m);
  football::TeamIndex teams;
  PairMeetings pairs(m, teams);
  std::mt19937 rng(5);
  const std::vector<int> rows = m.rows();
  auto same = [](const Meetings& a, const Meetings& b) {
    return a.won == b.won && a.drawn == b.drawn && a.lost == b.lost && a.halfWon == b.halfWon &&
           a.halfDrawn == b.halfDrawn && a.halfLost == b.halfLost && a.over == b.over && a.under == b.under;
  };
  int counted = 0;
  for (int k = 0; k < 1500; ++k) {
    const int r = rows[rng() % rows.size()], other = rows[rng() % rows.size()];
    std::string home = m.str(f.codechipa1, r), away = m.str(f.codechipa2, r);
    switch (k % 5) {
      case 1: std::swap(home, away); break;
      case 2: away = home; break;
      case 3: away = m.str(f.codechipa2, other); break;
      case 4: home += "  "; break;
    }
    const Date day = m.date(f.datameci, k % 3 ? r : other).addDays(int(rng() % 400) - 100);
    const int style = 1 + k % 3;
    const Meetings want = meetingsOf(m, teams, home, away, day, style);
    SCOPED_TRACE(home + " - " + away + " style " + std::to_string(style));
    ASSERT_TRUE(same(pairs.of(home, away, day, style), want));
    counted += want.over + want.under > 0;
  }
  EXPECT_GT(counted, 300);
}

// The distributions worked out on several threads, a block at a time,
// against one thread: every row's text and class, each row stepped once,
// over some 2,000 listed games of the small generated folder (every
// block but the last full, rounds of several blocks).
// The distributions on several threads, and worked out ahead of the step
// (then a row's rating changed and a row removed, as a walk may leave
// them, which the step works out itself or skips), against one thread.
TEST(UpcomingHeadToHead, DistributionsOnThreadsAndAheadEqualOneThread) {
  const Table m = zelkor::testing::smallDemoMatches();
  const MatchFields mf(m);
  Table one("meciuriupcoming", meciuriupcomingSchema()), many("meciuriupcoming", meciuriupcomingSchema()),
      ahead("meciuriupcoming", meciuriupcomingSchema());
  const UpcomingFields f(one);
  std::mt19937 rng(11);
  const std::vector<int> rows = m.rows();
  for (int k = 0; k < 2100; ++k) {
    const int g = rows[rng() % rows.size()];
    const Date day = m.date(mf.datameci, g).addDays(int(rng() % 60) - 20);
    for (Table* t : {&one, &many, &ahead}) {
      const int r = t->append();
      t->setStr(f.codmeci, r, m.str(mf.codmeci, g));
      t->setStr(f.codechipa1, r, m.str(mf.codechipa1, g));
      t->setStr(f.codechipa2, r, m.str(mf.codechipa2, g));
      t->setDate(f.datameci, r, day);
      t->setNum(f.elohomeo, r, m.num(mf.elohomeo, g));
      t->setNum(f.eloawayo, r, m.num(mf.eloawayo, g));
    }
  }
  football::SimilarGames similar{INT_MIN};
  football::TeamIndex teams;
  int found = 0;
  bool changed = false;
  for (const HeadToHead choice : {HeadToHead::FullTimeScores, HeadToHead::HalfTimeScores, HeadToHead::HalfFull}) {
    ReadyDistributions ready = distributionQueries(ahead, choice);
    workOutDistributions(ready, m, similar, 2);
    ASSERT_EQ(ready.out.size(), size_t(ahead.count()));
    if (!changed) {
      changed = true;
      for (Table* t : {&one, &many, &ahead}) {
        t->setNum(f.elohomeo, 300, t->num(f.elohomeo, 300) + 55);
        t->remove(301);
      }
    }
    std::vector<int> stepsOne, stepsMany, stepsAhead;
    writeHeadToHead(one, m, choice, 1, similar, teams, [&](int r) { stepsOne.push_back(r); }, 1);
    writeHeadToHead(many, m, choice, 1, similar, teams, [&](int r) { stepsMany.push_back(r); }, 3);
    writeHeadToHead(ahead, m, choice, 1, similar, teams, [&](int r) { stepsAhead.push_back(r); }, 3, &ready);
    EXPECT_EQ(stepsOne, one.rows());
    EXPECT_EQ(stepsMany, stepsOne);
    EXPECT_EQ(stepsAhead, stepsOne);
    for (int r : one.rows()) {
      SCOPED_TRACE("choice " + std::to_string(int(choice)) + " row " + std::to_string(r));
      ASSERT_EQ(many.str(f.h2h, r), one.str(f.h2h, r));
      ASSERT_EQ(many.num(f.h2hflag, r), one.num(f.h2hflag, r));
      ASSERT_EQ(ahead.str(f.h2h, r), one.str(f.h2h, r));
      ASSERT_EQ(ahead.num(f.h2hflag, r), one.num(f.h2hflag, r));
      found += !one.str(f.h2h, r).empty();
    }
  }
  EXPECT_GT(found, 3000);
  // Distributions worked out for another choice are not written.
  ReadyDistributions other = distributionQueries(ahead, HeadToHead::HalfFull);
  workOutDistributions(other, m, similar);
  writeHeadToHead(one, m, HeadToHead::FullTimeScores, 1, similar, teams, [](int) {}, 1);
  writeHeadToHead(ahead, m, HeadToHead::FullTimeScores, 1, similar, teams, [](int) {}, 2, &other);
  for (int r : one.rows()) ASSERT_EQ(ahead.str(f.h2h, r), one.str(f.h2h, r)) << "row " << r;
}

TEST(UpcomingHeadToHead, DistributionsThroughTheRun) {
  Fixture fx;
  // Eight similar games of the league before the day, inside ±40 of both
  // ratings (the bounds included), as in the example of the column.
  const char* scores[] = {"1-1 0-0", "1-1 1-0", "1-1 0-1", "0-0 0-0", "0-0 0-0", "1-0 1-0", "1-0 0-0", "2-1 1-1"};
  int i = 0;
  for (const char* s : scores) {
    const int home = 1600 + (i % 2 ? 40 : -40), away = 1500 + (i % 3 ? 40 : -40);
    rated(fx, "0101 24 2024-10-" + std::to_string(10 + i) + " 1500 C-D J " + s, home, away);
    ++i;
  }
  rated(fx, "0101 24 2024-10-30 1500 C-D J 7-0 4-0", 1641, 1500);           // outside the band
  rated(fx, "0102 24 2024-10-30 1500 C-D J 7-0 4-0", 1600, 1500);           // another league
  rated(fx, "0101 24 2025-02-19 1000 C-D J 7-0 4-0", 1600, 1500);           // the listed day
  rated(fx, "0101 24 2024-10-30 1500 C-D P", 1600, 1500);                   // not played
  rated(fx, "0101 25 2025-02-19 1500 A-B S", 1600, 1500);
  rated(fx, "0103 25 2025-02-19 1600 A-B S", 1600, 1500);                   // no similar game
  fx.ctx().state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);

  struct Case {
    int choice;
    const char* text;
  };
  const Case cases[] = {
      {2, "1-1 38% |  0-0 25% |  1-0 25% |  2-1 13% |"},
      {3, "0-0 50% |  1-0 25% |  0-1 13% |  1-1 13% |"},
      {4, "X/X 38% |  X/1 25% |  1/1 13% |  1/X 13% |  2/X 13% |"},
  };
  for (const Case& c : cases) {
    fx.controls.advancedStats = c.choice;
    ASSERT_EQ(fx.run().end, RunOutcome::End::Done);
    EXPECT_TRUE(fx.recording.balanced()) << c.choice << ": " << fx.recording.imbalance();
    std::string listed, lonely;  // the A-B games of the list (the day's played C-D is listed too)
    for (const std::string& code : fx.codes())
      if (fx.cell(code, "codechipa1") == fx.team('A')) (code.substr(0, 4) == "0101" ? listed : lonely) = code;
    ASSERT_FALSE(listed.empty() || lonely.empty());
    EXPECT_EQ(fx.cell(listed, "h2h"), c.text) << c.choice;
    EXPECT_EQ(fx.cell(listed, "h2hflag"), "1") << c.choice;
    EXPECT_EQ(fx.cell(lonely, "h2h"), "") << c.choice;
    EXPECT_EQ(fx.cell(lonely, "h2hflag"), "0") << c.choice;
  }

  // Esc before the first game stops the walk; the step still writes both
  // rows, its bar running over the list's records.
  fx.controls.advancedStats = 5;
  fx.recording.clear();
  fx.recording.passes = 0;
  fx.recording.escAt = {1};
  fx.prompter.answers = {true};
  EXPECT_EQ(fx.run().end, RunOutcome::End::Stopped);
  for (const std::string& code : fx.codes())
    if (fx.cell(code, "codechipa1") == fx.team('A')) {
      EXPECT_EQ(fx.cell(code, "h2h"), "0- 0- 0/ 0- 0- 0") << code;
    }
  EXPECT_EQ(fx.recording.steps.back(), 0);
  EXPECT_TRUE(fx.recording.balanced()) << fx.recording.imbalance();
}

}  // namespace
}  // namespace zelkor::upcoming::testing
