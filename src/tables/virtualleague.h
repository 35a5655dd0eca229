#pragma once
// The virtual league (league "6601", teams "66001" to "66020"): the next
// round or every remaining game listed in the games list, their play by
// drawing goals from past games between teams of similar ratings, and the
// own team with the extra rating points it can be given. Results are
// written into the match table like real results, so the ordinary
// standings show the league's table.
//
// Similar games: the played games of season 16 on (football/similar.h)
// whose home and away ratings before the game lie within 50 points of the
// game's, both bounds included. A play draws from one generator, seeded
// once (from the clock, or the option for tests).
//
// - Final results: each half of each side draws its goals from the
//   similar games' counts of that half and side, the tail of six or more
//   goals included; without similar games 0 to 3 goals with equal chance.
//   Games already played are skipped; the standings are refreshed before
//   each new round and at the end.
// - Minute by minute: only games not played yet, from 0-0. In each
//   minute each side scores with the share of similar games (that pass the
//   goal-string check) that scored in that minute; at most one goal a
//   side and minute; goals up to minute 45 count at half time. The match
//   table receives a game's result at minute 90.
// - Esc (the context's Progress) stops a play: results already written
//   stay; in minute play no unfinished game is written and its row of the
//   list shows the game as it stands in the match table again.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/similar.h"

namespace zelkor::tables {

// ---- the own team ----
struct VirtualTeam {
  std::string code;
  std::string name;  // trimmed
};
// The teams of `echipe` whose code begins with "66", in table order (the
// items of `cmbmyteamv`).
std::vector<VirtualTeam> virtualTeams(const Table& echipe);

// Help my team (`cmbmyteamhelp.InteractiveChange`): `points` added to the own team's rating before each of
// its games not played yet (`elohomeo` at home, `eloawayo` away); every
// call adds again. Nothing for a code that is no virtual team. The
// records changed; `similar`, when given, is told of each.
std::vector<int> helpMyTeam(Context& ctx, std::string_view team, int points, football::SimilarGames* similar = nullptr);

// ---- the games list ----
struct NextRound {
  int round = 0;  // of the first scheduled game in table order; 0: none left
  int games = 0;  // rows of the games list
};
// Show the next round(s) (`cmdshownextround.Click`): the games list `meciurigridtables` emptied and
// filled from the match table, in table order: the games of the first
// scheduled game's round, or with `allRemaining` every scheduled game.
NextRound listNextRound(Context& ctx, bool allRemaining);

// ---- drawing goals ----
// How many goals the similar games had in one half on one side.
class GoalCounts {
 public:
  void add(int goals);
  int games() const { return games_; }
  // The number drawn for u (0 <= u < 1): the smallest k whose cumulative
  // share of the games reaches u; without games 0, 1, 2 or 3 with equal
  // chance.
  int draw(double u) const;

 private:
  std::vector<int> counts_;
  int games_ = 0;
};

// Uniform numbers 0 <= u < 1 from one seeded generator.
class Draws {
 public:
  explicit Draws(uint64_t seed) : rng_(seed) {}
  double next() { return double(rng_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 rng_;
};

// ---- play ----
enum class PlayMode { FinalResults = 1, MinuteByMinute = 2 };
inline constexpr double kSimilarBand = 50;

struct PlayOptions {
  PlayMode mode = PlayMode::FinalResults;
  std::optional<uint64_t> seed;  // none: from the clock
};

// What the page does while a play runs.
struct PlayHooks {
  std::function<void()> refreshTables;          // final results: the standings show the results so far
  std::function<void(int listRec)> rowChanged;  // a row of the games list was written
  std::function<void(int minute)> minute;       // minute play: 1 to 90 as it goes, 0 when it ends
  // A game's result was written into the match table (record `rec`): the
  // page's match index takes it without building again.
  std::function<void(int rec)> resultWritten;
};

struct PlayResult {
  int played = 0;        // games written into the match table
  bool stopped = false;  // Esc
};

// Play (`cmdplay.Click`): the games of the games list's rows `listRows`, in that order.
PlayResult playGames(Context& ctx, const std::vector<int>& listRows, const PlayOptions& o,
                     football::SimilarGames& similar, const PlayHooks& hooks);

}  // namespace zelkor::tables
