#pragma once
// The reference games of the advanced goals window: a game whose state at
// a minute the condition rows take as their starting point.
//
// Played reference games (the back-test of a past game at a chosen
// minute, `zz_playedgames`):
// 1. The list (`cmbplayedgames`, "Refresh" `cmdrefresh1`): the prompt,
//    then the games dated in the period (both days included, any state),
//    read through the dated records of the match index and ordered by game
//    code; before each new league (the code's first four characters) a
//    separator and the league's heading ("England 1", "N/A" for a code
//    outside the 45 countries and 8 divisions); each game's entry with its
//    score at the list's minute ("D" two goals).
// 2. The choice: the game's record read once (`readReferenceGame`): the
//    score at the minute of the moment, names and codes of the teams, the
//    day, the goal strings, the fifteen prices (1 where none is above 1)
//    and the game's own ELO ratings (`elohomeo`/`eloawayo`), which a
//    back-test could have known.
// 3. The six score-state texts the condition rows take
//    (`scoreStateTexts`).
// 4. After the run, the markets the game itself went on to win in the
//    calculation window (`markReferenceMarkets`): `highmarket` 1 on every
//    market whose `filtruf` holds for the game's counts of that window.
// Nothing here talks to the user or touches a control.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/table.h"
#include "football/matchindex.h"

namespace zelkor::advancedgoals {

// ---- the played list ----
struct PlayedListItem {
  enum class Kind { Prompt, Separator, Heading, Game };
  Kind kind = Kind::Prompt;
  std::string text;
  int record = 0;  // a game's record in the match table
};

inline constexpr std::string_view kPlayedPrompt = "Set the minute and then click the REFRESH button to pick a game";

// The list of the period `first`..`last` at `minute` (1-90); the prompt
// alone when the first day is after the last or no game falls in it.
// `dated` must be current for `matches`.
std::vector<PlayedListItem> playedGamesList(const Table& matches, const football::DatedRecords& dated, Date first,
                                            Date last, int minute);

// One game's entry: code, " | ", date, " |     ", the minute in two
// digits, "'  ", the goals at the minute (home in one place, away right in
// two), " | ", the teams, "   FT: " and the full-time and half-time scores.
// A count of ten or more is written whole.
std::string playedGameEntry(const Table& matches, int record, int minute);

// ---- the chosen game ----
struct ReferenceGame {
  std::string code;
  int record = 0;
  Date date;
  int minute = 1;
  int home = 0, away = 0;  // goals at the minute
  std::string homeName, awayName, homeCode, awayCode;
  std::string mgolh, mgola;
  std::array<double, 15> odds{};  // `vpgameodds` order
  double eloHome = 0, eloAway = 0;
  int leaguePlace = 0;            // the `campionate` record + 19, 0 when the league is not in it
};

// The game of `code` (looked for at `record` first, then by a scan), or
// nullopt when the match table does not hold it.
std::optional<ReferenceGame> readReferenceGame(const Table& matches, const Table& leagues, std::string_view code,
                                               int minute, int record = 0);

// The fifteen prices of a game in `vpgameodds` order: `cotaa`, `cotae`,
// `cotad`, `cotao`, `cotau`, `gg`, `ng`, `cotao0`, `cotau0`, `cotao1`,
// `cotau1`, `cotao3`, `cotau3`, `cotao4`, `cotau4`, each taken when above
// 1, else 1.
std::array<double, 15> gameOdds(const Table& matches, int record);

// ---- a live reference game (today's game, or an opener's code) ----
inline constexpr std::string_view kLiveUpcomingCode = "0123456789";
inline constexpr std::string_view kLiveRatingvCode = "9876543210";
inline constexpr std::string_view kLiveQuandrelCode = "0111111111";

struct LiveReference {
  std::string code;
  std::string sourceText;  // "Upcoming", "Ratingv", "Quandrel" for a placeholder; "" a league
  int leaguePlace = 0;     // the source entry of the game's league (record + 19); 0 none
  int home = 0, away = 0;  // the score
  int minute = 1;          // the live row's `sortare` (100 a kick-off time, 200 any other state)
  bool live = false;       // a row of `liveadv`
  std::string homeName, awayName, homeCode, awayCode;
  std::array<double, 15> odds{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// The choice of a live entry or an opening code: a placeholder gives its
// list, 0-0 at minute 1; a row of the live list (slot 89, opened and
// closed here) its stored league position, score and minute; any other
// code its league's record + 19, 0-0 at minute 1 and the opener's names.
// The team codes and prices come from the match table when it holds the
// game (teams are then chosen by code).
LiveReference liveReference(Context& ctx, std::string_view code, std::string_view openerHome = {},
                            std::string_view openerAway = {});

// ---- the condition rows ----
// The texts of `cmbresult1`..`cmbresult6` for h home and a away goals:
// the score; "H leads"/"A leads"/"Draw"; "Over 2.5"/"Under 2.5"; "GG"/"NG";
// "H leads 1".."4"/"A leads 1".."4"/"Draw" ("H leads >4"/"A leads >4" for
// five or more); the score again.
std::array<std::string, 6> scoreStateTexts(int h, int a);
// The 1-based position of a caption in the score-state list; 0 when the
// list has no such entry (a score with a side past four goals).
int scoreStatePosition(std::string_view caption);

// ---- the markets the game won ----
struct ReferenceWindowValues {
  double scor1f = 0, scor2f = 0, scorp1f = 0, scorp2f = 0;
  std::string mgolh, mgola, sequence;  // cut to the window
};
// The game's counts within `from`..`to` and of minutes 1-45, its strings
// cut to the window and their goal order (goalSequence).
ReferenceWindowValues referenceWindowValues(std::string_view mgolh, std::string_view mgola, int from, int to);

// Clears `highmarket` on every market row, then sets it to 1 where the
// row's `filtruf` holds for `v`; an empty or broken rule holds for no game.
// Every record counts, whatever filter a view puts on the table. The rows
// marked.
int markReferenceMarkets(Table& market, const ReferenceWindowValues& v);

}  // namespace zelkor::advancedgoals
