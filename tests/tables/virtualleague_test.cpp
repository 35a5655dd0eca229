// The virtual league: the round list, the play with final results and
// minute by minute over a pool of similar past games, the draws, the own
// team's help and Esc.

#include <gtest/gtest.h>

#include <map>

#include "data/coretables.h"
#include "fixture.h"
#include "football/matchstate.h"
#include "tables/virtualleague.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

class VirtualLeague : public ::testing::Test, public Fixture {
 protected:
  VirtualLeague() {
    for (char c = 'A'; c <= 'D'; ++c) team(c, std::string("Virtual ") + c, "66");
    team('A', "Alder");
    team('B', "Birch");
  }

  // A virtual game of round `round`, both ratings 1500.
  int fixture(const std::string& pair, int round, const std::string& result = "-") {
    const int r = game("25 2025-03-0" + std::to_string(round) + " " + pair + " " + result, "6601");
    Table& m = matches();
    const MatchFields f(m);
    m.setStr(f.etapa, r, std::to_string(round));
    m.setNum(f.elohomeo, r, 1500);
    m.setNum(f.eloawayo, r, 1500);
    return r;
  }
  // A past game of similar ratings with its goal strings: "45" puts the
  // home goal in minute 45.
  int past(const std::string& ft, const std::string& ht, int homeMinute = 0, int awayMinute = 0, double elo = 1510) {
    const int r = game("20 2020-05-01 A-B " + ft + " " + ht);
    Table& m = matches();
    const MatchFields f(m);
    m.setNum(f.elohomeo, r, elo);
    m.setNum(f.eloawayo, r, elo);
    std::string h(90, '0'), a(90, '0');
    if (homeMinute) h[size_t(homeMinute - 1)] = '1';
    if (awayMinute) a[size_t(awayMinute - 1)] = '1';
    m.setStr(f.mgolh, r, h);
    m.setStr(f.mgola, r, a);
    return r;
  }
  // Four rounds of two games, round 1 played.
  void season() {
    fixture("A-B", 1, "1-0");
    fixture("C-D", 1, "2-2");
    fixture("A-C", 2);
    fixture("B-D", 2);
    fixture("D-A", 3);
    fixture("C-B", 3);
    fixture("A-D", 4);
    fixture("B-C", 4);
  }

  std::vector<int> listRows() { return ctx().tables().at(slot::meciurigridtables).rows(); }
  std::vector<std::string> listed() {
    const Table& l = ctx().tables().at(slot::meciurigridtables);
    const GamesListFields f(l);
    std::vector<std::string> out;
    for (int r : l.rows()) out.push_back(l.str(f.txtechipa1, r) + "-" + l.str(f.txtechipa2, r) + " " + l.str(f.stare, r));
    return out;
  }
  // "home-away full (half) state" of each virtual game of the match table.
  std::vector<std::string> results() {
    const Table& m = matches();
    const MatchFields f(m);
    std::vector<std::string> out;
    m.forEach([&](int r) {
      if (m.str(f.codmeci, r).rfind("6601", 0) != 0) return;
      out.push_back(std::to_string(int(m.num(f.scor1, r))) + "-" + std::to_string(int(m.num(f.scor2, r))) + " (" +
                    std::to_string(int(m.num(f.scorp1, r))) + "-" + std::to_string(int(m.num(f.scorp2, r))) + ") " +
                    m.str(f.stare, r));
    });
    return out;
  }
  void unplay() {
    Table& m = matches();
    const MatchFields f(m);
    m.forEach([&](int r) {
      if (m.str(f.codmeci, r).rfind("6601", 0) != 0) return;
      for (Field s : {f.scor1, f.scor2, f.scorp1, f.scorp2}) m.setNum(s, r, 0);
      m.setStr(f.stare, r, "S");
    });
    similar_.invalidate();
  }
  PlayResult play(PlayMode mode, std::optional<uint64_t> seed = 1, PlayHooks hooks = {}) {
    PlayOptions o;
    o.mode = mode;
    o.seed = seed;
    return playGames(ctx(), listRows(), o, similar_, hooks);
  }

  football::SimilarGames similar_;
};

TEST_F(VirtualLeague, TheNextRoundOrEveryRemainingGame) {
  season();
  matches().setStr(matches().field("stare"), 4, "J");  // B-D of round 2 played early
  matches().setStr(matches().field("stare"), 5, "P");  // D-A postponed
  const NextRound next = listNextRound(ctx(), false);
  EXPECT_EQ(next.round, 2);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Virtual A-Virtual C S", "Virtual B-Virtual D J"}));
  EXPECT_EQ(listNextRound(ctx(), true).games, 4);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Virtual A-Virtual C S", "Virtual C-Virtual B S", "Virtual A-Virtual D S",
                                                "Virtual B-Virtual C S"}));
  unplay();
  Table& m = matches();
  m.forEach([&](int r) { m.setStr(m.field("stare"), r, "J"); });
  EXPECT_EQ(listNextRound(ctx(), false).round, 0);
  EXPECT_TRUE(listed().empty());
}

TEST_F(VirtualLeague, FinalResultsSkipPlayedGamesAndRefreshBeforeEachRound) {
  season();
  for (int i = 0; i < 30; ++i) past(std::to_string(i % 4) + "-" + std::to_string(i % 3), "0-0");
  // Round 1 (played) is in the list as well.
  Table& m = matches();
  m.forEach([&](int r) {
    if (m.str(m.field("codmeci"), r).rfind("6601", 0) == 0) m.setStr(m.field("stare"), r, r <= 2 ? "J" : "S");
  });
  ctx().tables().at(slot::meciurigridtables).zap();
  ctx().tables().at(slot::meciurigridtables).appendRecords(m, m.select([&](int r) {
    return m.str(m.field("codmeci"), r).rfind("6601", 0) == 0;
  }));
  std::vector<std::string> log;
  PlayHooks hooks;
  hooks.refreshTables = [&] { log.push_back("refresh"); };
  hooks.rowChanged = [&](int row) { log.push_back("row " + std::to_string(row)); };
  std::vector<int> written;
  hooks.resultWritten = [&](int rec) { written.push_back(rec); };
  const PlayResult r = play(PlayMode::FinalResults, 5, hooks);
  EXPECT_EQ(r.played, 6);
  EXPECT_EQ(written, (std::vector<int>{3, 4, 5, 6, 7, 8}));
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(log, (std::vector<std::string>{"refresh", "row 3", "row 4", "refresh", "row 5", "row 6", "refresh",
                                           "row 7", "row 8", "refresh"}));
  const auto after = results();
  EXPECT_EQ(after[0], "1-0 (0-0) J");  // the played games keep their results
  EXPECT_EQ(after[1], "2-2 (0-0) J");
  for (size_t i = 2; i < after.size(); ++i) EXPECT_EQ(after[i].back(), 'J');
  // The list shows what the match table holds.
  const Table& l = ctx().tables().at(slot::meciurigridtables);
  const GamesListFields lf(l);
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(l.num(lf.scor1, row), m.num(m.field("scor1"), row + 0)) << row;
}

TEST_F(VirtualLeague, ASeededPlayIsReproducible) {
  season();
  // Goal strings that add up, so that minute play finds them too.
  for (int i = 0; i < 60; ++i) past(i % 2 ? "1-1" : "1-0", i % 3 ? "1-0" : "0-0", i % 3 ? 1 + i % 45 : 46 + i % 44, i % 2 ? 1 + i % 90 : 0);
  auto playWith = [&](uint64_t seed, PlayMode mode) {
    unplay();
    listNextRound(ctx(), true);
    play(mode, seed);
    return results();
  };
  for (PlayMode mode : {PlayMode::FinalResults, PlayMode::MinuteByMinute}) {
    SCOPED_TRACE(int(mode));
    const auto first = playWith(42, mode);
    EXPECT_EQ(playWith(42, mode), first);
    EXPECT_NE(playWith(43, mode), first);
  }
}

TEST_F(VirtualLeague, DrawsFollowTheSimilarGamesTheirTailIncluded) {
  // Shares of 0 to 7 goals, with games of six and seven goals.
  const std::map<int, int> counts = {{0, 40}, {1, 30}, {2, 15}, {3, 8}, {4, 4}, {6, 2}, {7, 1}};
  GoalCounts c;
  for (const auto& [goals, n] : counts)
    for (int i = 0; i < n; ++i) c.add(goals);
  Draws draws(9);
  std::map<int, int> seen;
  const int n = 100000;
  for (int i = 0; i < n; ++i) ++seen[c.draw(draws.next())];
  for (int k = 0; k <= 7; ++k) {
    const double p = counts.count(k) ? counts.at(k) / 100.0 : 0;
    EXPECT_NEAR(double(seen[k]) / n, p, 0.01) << k;
  }
  // Without similar games: 0 to 3 goals with equal chance, never 4 or 5.
  GoalCounts none;
  std::map<int, int> flat;
  for (int i = 0; i < n; ++i) ++flat[none.draw(draws.next())];
  EXPECT_EQ(flat.size(), 4u);
  for (int k = 0; k <= 3; ++k) EXPECT_NEAR(double(flat[k]) / n, 0.25, 0.01) << k;
}

TEST_F(VirtualLeague, WithoutSimilarGamesEachHalfEndsWithNoMoreThanThree) {
  season();
  past("3-3", "1-1", 0, 0, 1700);  // too far from 1500
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    unplay();
    listNextRound(ctx(), true);
    play(PlayMode::FinalResults, seed);
    const Table& m = matches();
    const MatchFields f(m);
    m.forEach([&](int r) {
      if (m.str(f.codmeci, r).rfind("6601", 0) != 0) return;
      EXPECT_LE(m.num(f.scorp1, r), 3);
      EXPECT_LE(m.num(f.scorp2, r), 3);
      EXPECT_LE(m.num(f.scor1, r) - m.num(f.scorp1, r), 3);
      EXPECT_LE(m.num(f.scor2, r) - m.num(f.scorp2, r), 3);
    });
  }
}

TEST_F(VirtualLeague, MinuteByMinuteCountsMinuteFortyFiveAtHalfTime) {
  fixture("A-B", 1);
  fixture("C-D", 1, "2-0");  // played: left alone
  // Every similar game scores at home in minute 45 and away in minute 46;
  // one whose strings do not add up (and scores elsewhere) is left out.
  for (int i = 0; i < 5; ++i) past("1-1", "1-0", 45, 46);
  const int bad = past("3-0", "0-0", 10, 0);
  (void)bad;
  listNextRound(ctx(), false);
  std::vector<std::string> atMinute;
  PlayHooks hooks;
  hooks.minute = [&](int m) {
    const Table& l = ctx().tables().at(slot::meciurigridtables);
    const GamesListFields lf(l);
    if (m == 46 || m == 47 || m == 90)
      atMinute.push_back(std::to_string(m) + ": " + results()[0] + ", list " + l.str(lf.stare, 1) + " " +
                         std::to_string(int(l.num(lf.scor1, 1))) + "-" + std::to_string(int(l.num(lf.scor2, 1))));
  };
  std::vector<int> flagged;
  hooks.rowChanged = [&](int row) {
    const Table& l = ctx().tables().at(slot::meciurigridtables);
    const GamesListFields lf(l);
    if (l.num(lf.formah, row) == 1 || l.num(lf.formaa, row) == 1) flagged.push_back(row);
  };
  const PlayResult r = play(PlayMode::MinuteByMinute, 1, hooks);
  EXPECT_EQ(r.played, 1);
  EXPECT_EQ(results(), (std::vector<std::string>{"1-1 (1-0) J", "2-0 (0-0) J"}));
  // The match table receives the result at minute 90 only; the list
  // shows the score building up, the scorer flagged in its minute.
  EXPECT_EQ(atMinute, (std::vector<std::string>{"46: 0-0 (0-0) S, list J 1-0", "47: 0-0 (0-0) S, list J 1-1",
                                                "90: 0-0 (0-0) S, list J 1-1"}));
  EXPECT_EQ(flagged, (std::vector<int>{1, 1}));
  const Table& l = ctx().tables().at(slot::meciurigridtables);
  const GamesListFields lf(l);
  for (int row : l.rows()) EXPECT_EQ(l.num(lf.formah, row) + l.num(lf.formaa, row), 0);
}

TEST_F(VirtualLeague, EscStopsAPlay) {
  season();
  for (int i = 0; i < 20; ++i) past("1-1", "1-0", 20, 70);
  // Final results: what was played before the stop stays written.
  listNextRound(ctx(), true);
  progress.stopAt = 3;
  PlayHooks hooks;
  int refreshes = 0;
  hooks.refreshTables = [&] { ++refreshes; };
  PlayResult r = play(PlayMode::FinalResults, 1, hooks);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.played, 2);
  EXPECT_EQ(refreshes, 1);  // the last refresh is the caller's, once Esc is off
  // Minute by minute: no unfinished game is written, and the list shows
  // the games as the match table holds them.
  listNextRound(ctx(), true);
  progress.passes = 0;
  progress.stopAt = 60;
  const auto before = results();
  r = play(PlayMode::MinuteByMinute, 1, hooks);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.played, 0);
  EXPECT_EQ(results(), before);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Virtual D-Virtual A S", "Virtual C-Virtual B S", "Virtual A-Virtual D S",
                                                "Virtual B-Virtual C S"}));
  const Table& l = ctx().tables().at(slot::meciurigridtables);
  const GamesListFields lf(l);
  for (int row : l.rows()) EXPECT_EQ(l.num(lf.scor1, row) + l.num(lf.scor2, row), 0);
}

TEST_F(VirtualLeague, HelpMyTeamRaisesItsUnplayedGamesAndAddsUp) {
  season();
  const std::string own = code('A', "66");
  EXPECT_TRUE(helpMyTeam(ctx(), own, 100).size() > 0);
  helpMyTeam(ctx(), own, 200);
  const Table& m = matches();
  const MatchFields f(m);
  m.forEach([&](int r) {
    if (m.str(f.codmeci, r).rfind("6601", 0) != 0) return;
    const bool home = m.str(f.codechipa1, r) == own, away = m.str(f.codechipa2, r) == own;
    const bool played = football::isPlayed(m.raw(f.stare, r));
    EXPECT_EQ(m.num(f.elohomeo, r), home && !played ? 1800 : 1500) << r;
    EXPECT_EQ(m.num(f.eloawayo, r), away && !played ? 1800 : 1500) << r;
  });
  // No virtual team: nothing changes.
  EXPECT_TRUE(helpMyTeam(ctx(), "xxxxx", 100).empty());
  EXPECT_TRUE(helpMyTeam(ctx(), code('A'), 100).empty());
  EXPECT_EQ(virtualTeams(teams()).size(), 4u);
  EXPECT_EQ(virtualTeams(teams())[0].name, "Virtual A");
}

}  // namespace
}  // namespace zelkor::tables::testing
