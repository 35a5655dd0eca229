/*
 * Lists, plays and adjusts the games of a virtual league that is kept in the ordinary match table.
 * listNextRound() fills the games list from the match table; playGames() takes rows of that list,
 * finds their match records by game code and plays them as final results or minute by minute. Both
 * modes draw goals from how often similar past games had them, with one generator for the whole
 * play. The match table holds the lasting result and the list is what the user watches, so a play
 * writes to both. After a match record is written, the SimilarGames object, where one is given, is
 * told of it, so its data keeps up with the table.
 */
#include "tables/virtualleague.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/storednumber.h"
#include "football/goalcodes.h"
#include "football/goalminutes.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "tables/filter.h"
#include "tables/worktables.h"

namespace zelkor::tables {

namespace {

using football::isPlayed;

// A code shorter than four characters is simply compared as it is and does not match.
bool isVirtualGame(std::string_view codmeci) { return codmeci.substr(0, 4) == codes::kVirtualLeagueCode; }

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// The record of each virtual game by its code.
std::unordered_map<std::string, int> virtualGames(const Table& m, Field codmeci) {
  std::unordered_map<std::string, int> out;
  m.forEach([&](int r) {
    const std::string_view code = m.raw(codmeci, r);
    // emplace() keeps the first record when a code occurs twice. The keys are trimmed, so lookups
    // must use trimmed codes too.
    if (isVirtualGame(code)) out.emplace(trimmed(code), r);
  });
  return out;
}

// The row of the games list that shows game `code`; 0 when none.
int listRowOf(const Table& list, Field codmeci, std::string_view code) {
  // The list's code is trimmed here but `code` is not, so the caller must pass it trimmed.
  return list.locate([&](int r) { return text::trim(list.raw(codmeci, r)) == code; });
}

struct Score4 {
  int home = 0, away = 0, homeHalf = 0, awayHalf = 0;
};

void writeResult(Table& t, const MatchFields& f, int rec, const Score4& s) {
  t.setNum(f.scor1, rec, s.home);
  t.setNum(f.scor2, rec, s.away);
  t.setNum(f.scorp1, rec, s.homeHalf);
  t.setNum(f.scorp2, rec, s.awayHalf);
  // The state makes isPlayed() true for the record, which is what keeps a later play from drawing
  // the game again.
  t.setStr(f.stare, rec, std::string(1, football::stateCode(football::MatchState::Played)));
}

void writeListRow(Table& list, const GamesListFields& f, int row, const Score4& s, std::string_view stare) {
  list.setNum(f.scor1, row, s.home);
  list.setNum(f.scor2, row, s.away);
  list.setNum(f.scorp1, row, s.homeHalf);
  list.setNum(f.scorp2, row, s.awayHalf);
  list.setStr(f.stare, row, stare);
}

uint64_t clockSeed(Context& ctx) {
  const DateTime now = ctx.clock().now();
  // The day number fills the upper 32 bits and the time the lower ones. The casts through uint32_t
  // keep a negative value from spreading its sign into the upper half, and the multiplication
  // carries the millisecond counter into the high bits as well.
  return (uint64_t(uint32_t(now.date.julian())) << 32) ^ uint64_t(uint32_t(now.ms)) ^
         (uint64_t(ctx.clock().milliseconds()) * 0x9E3779B97F4A7C15ull);
}

struct Game {
  std::string code;
  int rec = 0;    // in the match table
  int round = 0;  // the numeric value of `etapa`
};

// ---- final results ----

Score4 drawFinalResult(const Table& m, football::SimilarGames& similar, double h, double a, Draws& draws) {
  // Counts the goals of each half and side separately. A similar game that ended 3-1 after 1-0 at
  // half time adds 1 and 0 to the first-half counts and 2 and 1 to the second-half counts.
  GoalCounts home1, away1, home2, away2;
  similar.forEachGame(m, h, a, kSimilarBand, [&](const football::SimilarGames::Game& g) {
    home1.add(g.homeHalf);
    away1.add(g.awayHalf);
    home2.add(int(g.home) - int(g.homeHalf));
    away2.add(int(g.away) - int(g.awayHalf));
  });
  Score4 s;
  // Four draws are used for a game, in this fixed order. Changing the order or number would give
  // other results for the same seed. The final score is half time plus second half, so it cannot
  // fall below the half-time score.
  s.homeHalf = home1.draw(draws.next());
  s.awayHalf = away1.draw(draws.next());
  s.home = s.homeHalf + home2.draw(draws.next());
  s.away = s.awayHalf + away2.draw(draws.next());
  return s;
}

PlayResult playFinalResults(Context& ctx, const std::vector<Game>& games, football::SimilarGames& similar,
                            Draws& draws, const PlayHooks& hooks) {
  Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  PlayResult out;
  // The status line counts the games (the bar would be taken over by the
  // standings refreshes between the rounds); Esc is polled at each game.
  ProgressRun run(ctx.progress(), 1);
  // Empty at the start, so it differs from whatever round comes first and the tables are refreshed
  // before the first game that is drawn.
  std::optional<int> round;
  int n = 0;
  for (const Game& g : games) {
    run->status("Processing game no " + std::to_string(++n) + ". Press ESC to cancel!");
    if (!run->keepGoing()) {
      out.stopped = true;
      break;
    }
    // Also catches a game listed twice: by its second turn the record is already played. The check
    // stands before the round test, so a round with nothing left to play causes no refresh.
    if (isPlayed(m.raw(f.stare, g.rec))) continue;
    if (round != g.round) {
      if (hooks.refreshTables) hooks.refreshTables();
      round = g.round;
    }
    // The ratings are read from the match record after the refresh, not collected when the play
    // starts.
    const Score4 s = drawFinalResult(m, similar, m.num(f.elohomeo, g.rec), m.num(f.eloawayo, g.rec), draws);
    writeResult(m, f, g.rec, s);
    // Told after the record is written and before the next game is drawn, so that the next draw
    // can take this result into account.
    similar.recordChanged(m, g.rec);
    if (hooks.resultWritten) hooks.resultWritten(g.rec);
    ++out.played;
    Table& list = ctx.tables().at(slot::meciurigridtables);
    const GamesListFields lf(list);
    // The row is looked up by code at the time of writing. A game without a row still has its
    // result in the match table.
    if (const int row = listRowOf(list, lf.codmeci, g.code)) {
      writeListRow(list, lf, row, s, m.raw(f.stare, g.rec));
      if (hooks.rowChanged) hooks.rowChanged(row);
    }
  }
  // A stopped play leaves the refresh to its caller, once Esc is off.
  if (!out.stopped && hooks.refreshTables) hooks.refreshTables();
  return out;
}

// ---- minute by minute ----

// Of the similar games that pass the goal-string check: how many there
// are and how many of them each side scored in, minute by minute.
struct MinuteShares {
  int games = 0;
  // One element more than there are minutes, so that the minute itself is the index and element 0
  // stays unused.
  std::array<int, football::kMinutes + 1> home{}, away{};  // [m], 1-90
};

MinuteShares minuteShares(const Table& m, const MatchFields& f, football::SimilarGames& similar, double h, double a) {
  MinuteShares out;
  similar.forEach(m, h, a, kSimilarBand, [&](int r) {
    const std::string_view gh = m.raw(f.mgolh, r), ga = m.raw(f.mgola, r);
    // A game whose goal strings fail the check against its score is left out of `games` too, so it
    // does not lower the shares.
    if (!football::goalStringCheck(gh, ga, m.num(f.scor1, r), m.num(f.scor2, r))) return;
    ++out.games;
    for (int minute = 1; minute <= football::kMinutes; ++minute) {
      out.home[size_t(minute)] += football::goalInMinute(gh, minute);
      out.away[size_t(minute)] += football::goalInMinute(ga, minute);
    }
  });
  return out;
}

// Works on the games list until the last minute and writes the match table only then. The row
// numbers are kept for the whole play, so a hook must not refill or reorder the list while it
// runs.
PlayResult playMinuteByMinute(Context& ctx, const std::vector<Game>& all, football::SimilarGames& similar,
                              Draws& draws, const PlayHooks& hooks) {
  Table& m = ctx.tables().at(zelkor::slot::meciuri);
  Table& list = ctx.tables().at(slot::meciurigridtables);
  const MatchFields f(m);
  const GamesListFields lf(list);
  PlayResult out;

  // Only games not played yet, each from 0-0 with the ratings of its row.
  struct Playing {
    Game game;
    int row = 0;
    double home = 0, away = 0;
    Score4 score;
    MinuteShares shares;
  };
  std::vector<Playing> playing;
  for (const Game& g : all) {
    if (isPlayed(m.raw(f.stare, g.rec))) continue;
    const int row = listRowOf(list, lf.codmeci, g.code);
    if (row == 0) continue;
    // The ratings come from the list row here, while final results take them from the match
    // record.
    Playing p{g, row, list.num(lf.elohomeo, row), list.num(lf.eloawayo, row), {}, {}};
    p.shares = minuteShares(m, f, similar, p.home, p.away);
    // The row shows 0-0 as played from the start, although the match record stays unplayed until
    // the last minute.
    writeListRow(list, lf, row, p.score, std::string(1, football::kPlayed));
    playing.push_back(std::move(p));
  }
  // The two flags mark a goal in the current minute. Rows with neither set are passed over, so
  // rowChanged is called just for rows that really change.
  auto clearFlags = [&] {
    list.forEach([&](int r) {
      if (list.num(lf.formah, r) == 0 && list.num(lf.formaa, r) == 0) return;
      list.setNum(lf.formah, r, 0);
      list.setNum(lf.formaa, r, 0);
      if (hooks.rowChanged) hooks.rowChanged(r);
    });
  };

  ProgressRun run(ctx.progress(), football::kMinutes);
  if (hooks.minute) hooks.minute(1);
  int minute = 1;
  for (; minute <= football::kMinutes; ++minute) {
    run->status("Minute " + std::to_string(minute) + ". Press ESC to cancel!");
    run->step(minute);
    // Esc is looked at before a minute begins, not between its games. The results are all written
    // within the last minute, so a stopped play has written none of them.
    if (!run->keepGoing()) {
      out.stopped = true;
      break;
    }
    clearFlags();
    if (hooks.minute) hooks.minute(minute);
    for (Playing& p : playing) {
      // The last minute looks again: games written at it in this play
      // may have joined the similar games.
      if (minute == football::kMinutes) p.shares = minuteShares(m, f, similar, p.home, p.away);
      // If 3 of 40 similar games had a home goal in this minute, the share is 0.075 and a number
      // below that scores. Without similar games the share is 0, and since no number is below 0
      // the side does not score.
      const double n = p.shares.games;
      const double ph = n > 0 ? p.shares.home[size_t(minute)] / n : 0;
      const double pa = n > 0 ? p.shares.away[size_t(minute)] / n : 0;
      if (draws.next() < ph) {
        ++p.score.home;
        if (football::inFirstHalf(minute)) ++p.score.homeHalf;
        list.setNum(lf.formah, p.row, 1);
      }
      // The away side draws its own number whether or not the home side scored, so both can score
      // in one minute and the count of draws does not depend on the results.
      if (draws.next() < pa) {
        ++p.score.away;
        if (football::inFirstHalf(minute)) ++p.score.awayHalf;
        list.setNum(lf.formaa, p.row, 1);
      }
      writeListRow(list, lf, p.row, p.score, std::string(1, football::kPlayed));
      if (minute == football::kMinutes) {
        // The record is written before the index is told, and games later in this same loop then
        // look up their shares again.
        writeResult(m, f, p.game.rec, p.score);
        similar.recordChanged(m, p.game.rec);
        if (hooks.resultWritten) hooks.resultWritten(p.game.rec);
        ++out.played;
      }
      if (hooks.rowChanged) hooks.rowChanged(p.row);
    }
  }
  // Takes away the goal marks of the last minute played, after a full play as well as a stopped
  // one.
  clearFlags();
  if (out.stopped) {
    // No unfinished game stays on the list as played.
    for (const Playing& p : playing) {
      // The match record was not touched, so it still has the values to put back on the list.
      const Score4 s{storedInt(m, f.scor1, p.game.rec), storedInt(m, f.scor2, p.game.rec),
                     storedInt(m, f.scorp1, p.game.rec), storedInt(m, f.scorp2, p.game.rec)};
      writeListRow(list, lf, p.row, s, m.raw(f.stare, p.game.rec));
      if (hooks.rowChanged) hooks.rowChanged(p.row);
    }
  }
  // Called after a stop too, so the page learns in both cases that the clock has ended.
  if (hooks.minute) hooks.minute(0);
  return out;
}

}  // namespace

// ---- the own team ----

std::vector<VirtualTeam> virtualTeams(const Table& echipe) {
  const TeamFields f(echipe);
  std::vector<VirtualTeam> out;
  echipe.forEach([&](int r) {
    const std::string code = trimmed(echipe.raw(f.codechipa, r));
    if (codes::countryOf(code) == codes::kVirtualLeague) out.push_back({code, trimmed(echipe.str(f.nume, r))});
  });
  return out;
}

std::vector<int> helpMyTeam(Context& ctx, std::string_view team, int points, football::SimilarGames* similar) {
  std::vector<int> changed;
  const std::string code = trimmed(team);
  // An unknown team or zero points returns an empty list before any record is touched.
  if (!codes::isVirtualTeam(code) || points == 0) return changed;
  Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  m.forEach([&](int r) {
    if (isPlayed(m.raw(f.stare, r))) return;
    const bool home = text::trim(m.raw(f.codechipa1, r)) == code;
    const bool away = text::trim(m.raw(f.codechipa2, r)) == code;
    if (!home && !away) return;
    // Changes the rating stored in the match record itself. With 50 points, a home rating of 1500
    // becomes 1550, and a second call makes it 1600.
    if (home) m.setNum(f.elohomeo, r, m.num(f.elohomeo, r) + points);
    if (away) m.setNum(f.eloawayo, r, m.num(f.eloawayo, r) + points);
    changed.push_back(r);
  });
  // Told once the pass over the table is finished, when the records hold their new ratings.
  if (similar)
    for (int r : changed) similar->recordChanged(m, r);
  return changed;
}

// ---- the games list ----

NextRound listNextRound(Context& ctx, bool allRemaining) {
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  Table& list = ctx.tables().at(slot::meciurigridtables);
  const MatchFields f(m);
  NextRound out;
  // locate() gives 0 when no virtual game is scheduled any more; the round then stays 0.
  const int first = m.locate([&](int r) { return isVirtualGame(m.raw(f.codmeci, r)) && football::isScheduled(m.raw(f.stare, r)); });
  if (first > 0) out.round = numericValue(m.raw(f.etapa, first));
  // Emptied before the early return, so that no old games stay on the list when nothing is left to
  // play.
  list.zap();
  if (first == 0) return out;
  const std::vector<int> rows = m.select([&](int r) {
    if (!isVirtualGame(m.raw(f.codmeci, r))) return false;
    // A single round is chosen by its number alone, so its games already played are listed too:
    // with 4 of 10 played, all 10 appear. With allRemaining those 4 are left out.
    return allRemaining ? football::isScheduled(m.raw(f.stare, r)) : numericValue(m.raw(f.etapa, r)) == out.round;
  });
  list.appendRecords(m, rows);
  out.games = list.count();
  return out;
}

// ---- drawing goals ----

void GoalCounts::add(int goals) {
  // A negative number, as from a half-time score above the final one, counts as 0 and cannot
  // become a huge index.
  goals = std::max(goals, 0);
  // The vector grows to the highest number seen: a first add(3) gives the counts 0, 0, 0, 1.
  if (size_t(goals) >= counts_.size()) counts_.resize(size_t(goals) + 1, 0);
  ++counts_[size_t(goals)];
  ++games_;
}

int GoalCounts::draw(double u) const {
  if (games_ == 0) {
    // The shares 0.25, 0.25, 0.25, 0.25, 0.2, 0.2 of 0 to 5 goals: the
    // first four already cover every u.
    static constexpr double kCumulative[] = {0.25, 0.5, 0.75, 1.0};
    for (int k = 0; k < 4; ++k)
      if (u <= kCumulative[k]) return k;
    return 3;
  }
  // Counted in games, so the last number always covers u < 1.
  const double reach = u * games_;
  int cumulative = 0;
  for (size_t k = 0; k < counts_.size(); ++k) {
    cumulative += counts_[k];
    // The second test matters for u = 0, whose reach of 0 is met at once: with counts 0, 5 it
    // skips 0 goals, which no game had, and gives 1.
    if (reach <= cumulative && counts_[k] > 0) return int(k);
  }
  return int(counts_.size()) - 1;
}

// ---- play ----

PlayResult playGames(Context& ctx, const std::vector<int>& listRows, const PlayOptions& o,
                     football::SimilarGames& similar, const PlayHooks& hooks) {
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const Table& list = ctx.tables().at(slot::meciurigridtables);
  const MatchFields f(m);
  const GamesListFields lf(list);
  const auto records = virtualGames(m, f.codmeci);
  std::vector<Game> games;
  for (int row : listRows) {
    // Rows count from 1. Rows outside the list and codes without a virtual game are passed over,
    // so the play may have fewer games than rows were given.
    if (row < 1 || row > list.recordCount()) continue;
    const std::string code = trimmed(list.raw(lf.codmeci, row));
    const auto it = records.find(code);
    if (it == records.end()) continue;
    games.push_back({code, it->second, numericValue(m.raw(f.etapa, it->second))});
  }
  Draws draws(o.seed ? *o.seed : clockSeed(ctx));
  // Brought up to date with the match table before the first draw; during the play recordChanged()
  // passes on the single changes.
  similar.sync(m);
  return o.mode == PlayMode::MinuteByMinute ? playMinuteByMinute(ctx, games, similar, draws, hooks)
                                            : playFinalResults(ctx, games, similar, draws, hooks);
}

}  // namespace zelkor::tables
