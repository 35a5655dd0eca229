#pragma once
// The live statistics window's work tables, all in memory: every one is
// emptied when the window loads, so none needs a file and none can be
// missing when the window opens.
//
// - `meciurilive` (slot 196): the day's games, one row per listed match:
//   what the list build copies from the match table, then what each
//   refresh writes (state, minute, live score, similar-game counts, market
//   texts, calculated and live odds, value flags, shown team texts);
// - `meciuriliveexp` (slot 194): the auto-save rows, `time` and the 24
//   fields the exports write;
// - `oddslive` (slot 195): live odds and red cards by game code, refilled
//   from `baze/oddslive.csv` at every refresh;
// - `liveupdate` (slot 197): the live scores of one refresh, the server's
//   live-score file as downloaded (or the list itself for another day).
// The history of played games (slot 198) is no table here: the statistics
// read the similar-games pool (history.h).

#include <array>
#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::live {

namespace slot {
inline constexpr int meciuriliveexp = 194;
inline constexpr int oddslive = 195;
inline constexpr int meciurilive = 196;
inline constexpr int liveupdate = 197;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view meciuriliveexp = "meciuriliveexp";
inline constexpr std::string_view oddslive = "oddslive";
inline constexpr std::string_view meciurilive = "meciurilive";
inline constexpr std::string_view liveupdate = "liveupdate";
}  // namespace tbl

// meciurilive the day's games: the match table's fields of the same names
// (game, date, state, round, teams, scores, goal strings, ratings, places,
// home and away prices, the twelve streak strings, kick-off `orameci`);
// codsteag flag, league shown league name, verif My games label,
// formhome/formaway form "100%" and formhomev/formawayv its mark, resultf
// stored result "2-1 (1-0)"; state, minut, sortgames, goal, result live
// state, minute, order key, row mark and score; games0/games1 similar games
// and the sample; selectat1 recomputed, selectat2 the whole league taken;
// cota?c calculated and cota?p live odds (a home, e draw, d away, o over,
// u under); livestats "D" with live odds; home..under25, scorehome,
// scoreaway market texts; correctsco the three likeliest final scores;
// highlighth/a highlighted team; r1/r2 red cards and r1m/r2m those applied;
// val* value flags, *val value percents; txthome/txtaway shown team texts;
// beep_alert marked for alerts; time (empty here).
Schema meciuriliveSchema();
// meciuriliveexp the auto-save rows: time of the save, then the exported
// fields of meciurilive.
Schema meciuriliveexpSchema();
// oddslive live odds: codmeci game, oddhome/odddraw/oddaway prices,
// redhome/redaway red cards so far; the CSV's columns in this order.
Schema oddsliveSchema();

// The fields the exports and the auto-save write, in their order.
inline constexpr std::array<std::string_view, 24> kExportFields = {
    "league",  "state",   "etapa",    "livestats", "txthome", "codechipa1", "formhome", "r1",
    "txtaway", "codechipa2", "formaway", "r2",    "games0",  "result",     "resultf",  "games1",
    "home",    "draw",    "away",     "over25",    "under25", "scorehome",  "scoreaway", "correctsco"};

// The four layouts, memory only.
void registerLiveLayouts(LayoutRegistry& registry);
// The window's load: slots 194, 195 and 196 opened and emptied, in memory.
void openLiveTables(TableStore& store);
// Unload: the three closed.
void closeLiveTables(TableStore& store);
// The day's games, opened (empty) when the slot is not.
Table& liveGames(TableStore& store);

// The twelve streak strings in the order meciurilive holds them.
inline constexpr std::array<std::string_view, 12> kLiveStreakFields = {
    "alertyhh", "alertyha", "alertyht", "alertnhh", "alertnha", "alertnht",
    "alertyah", "alertyaa", "alertyat", "alertnah", "alertnaa", "alertnat"};

// Handles of meciurilive.
struct LiveFields {
  explicit LiveFields(const Table& t);
  Field codmeci, datameci, stare, etapa, codechipa1, codechipa2, txtechipa1, txtechipa2;
  Field scor1, scor2, scorp1, scorp2, mgolh, mgola, elohomeo, eloawayo;
  Field place1, place1a, place2, place2d, cotaa, cotad;
  std::array<Field, 12> streaks;  // kLiveStreakFields order
  Field codsteag, league, verif, formhome, formaway, formhomev, formawayv, resultf;
  Field state, minut, sortgames, goal, result, games0, games1, selectat1, selectat2;
  Field cotaac, cotaec, cotadc, cotaoc, cotauc, cotaap, cotaep, cotadp, cotaop, cotaup, livestats;
  Field home, draw, away, over25, under25, scorehome, scoreaway, correctsco, highlighth, highlighta;
  Field r1, r2, r1m, r2m, valhome, valdraw, valaway, valover, valunder, homeval, drawval, awayval;
  Field txthome, txtaway, beepAlert, orameci, time;
};

}  // namespace zelkor::live
