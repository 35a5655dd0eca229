#pragma once
// Layouts of the smaller tables the installation ships beside the core
// tables: the error log, the local update manifest, the translations, the
// user's own team names and the Goals page's market table. The program
// reads them by field name; the demo data generator writes them from these
// layouts.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "data/table.h"

namespace zelkor {

Schema eroriSchema();       // erori/erori.dbf: the error log
Schema fupdateSchema();     // baze/fupdate.dbf: the files and versions applied
Schema langresSchema();     // baze/langres.dbf: one row per English text
// baze/echipeuser.dbf (with its memo): the user's own team names.
// echipeuser user's teams: codsteag country code, teamname name carried now, nume default name, newname name waiting.
Schema echipeuserSchema();

// baze/wessa_fhg.dbf and baze/wessa_shg.dbf: one customer's private
// export of the coming three days, one row per listed match, the values of
// four engine runs side by side.
// wessa tables: posh/posa place texts, set1h..set4a home and away value of each run, h2h most frequent scores.
Schema wessaSchema();

// baze/liveupdategoals.dbf: the server's live-score file `liveupdate.dbf`
// as downloaded (slot-free; read by the Upcoming and Goals pages).
// liveupdategoals live scores: state a kick-off time, "Finished", "Waiting...", "Postp." or a minute; scor/scorp goals as text.
Schema liveupdategoalsSchema();
// Every reader of the live-score file takes its first 20,000 records at
// most: the header's count is read before any record, so a file of
// millions of tiny records costs no more than a full day of games.
inline constexpr int kLiveScoreRows = 20000;
inline constexpr std::string_view kLiveScoresCut = "Live scores: only the first 20,000 games were read.";
struct LiveScoreTable {
  Table table;
  bool cut = false;  // the file held more than kLiveScoreRows records
};
// The live-score file read-only, its first kLiveScoreRows records; a
// Failure unless its header gives the text fields `codmeci`, `state`,
// `scor1` and `scor2`.
LiveScoreTable readLiveScoreTable(Files& files, const Path& file);
// The same check, the one a downloaded live-score file passes before it
// replaces the old one.
void checkLiveScoreFile(Files& files, const Path& file);
// The live-score file's table once it passes that check; none when it does
// not (a missing, damaged or foreign file reads as no file).
std::optional<Table> openLiveScoreFile(Files& files, const Path& file);
// baze/liveadv.dbf (slot 89): the live list the score refreshes rewrite.
// liveadv live matches: state the server's state, scor/scorp score and half-time score as text,
// txtechipa1/2 team names, league the league's record position plus a number of the writer's own,
// sortare sort key and minute.
Schema liveadvSchema();

// baze/agsexcluded.dbf (slot 694): the advanced goals window's stored
// exclusion and keep rules, kept from one run of the program to the next
// (football/exclusionrules.h reads them; the upcoming page applies kinds
// 13 to 22 of them too). Shipped empty; a missing file is created from it.
// agsexcluded rules: noexcluded the rule kind 13-23, codemeci/codeleague/codeteamh/codeteama the codes it
// names, name the rule in words, agsmarket/moutcome/agsmin1/agsmin2/nogoals the market rule of kind 23,
// marketinit/marketnew/marketdiff the marked market's win rate before, after and its change, marked chosen.
Schema agsexcludedSchema();

// baze/goalspage7.dbf and goalspage72.dbf: the advanced goals window's
// market table, one row per market (its names, order, group, part and the
// three selection rules in the expression language), figures and marks
// (advancedgoals/marketcatalogue.h). The window reads it into memory; the
// figures are stored unrounded as far as their decimals reach.
// goalspage7 markets: market shown name, market0 base name, marketsort order, showmarket group, showhtft part
// (1 FT, 2 1ST, 3 2ND), filtru/filtruf/filtrue rules over the counted, the before-window and the event scores,
// won games, wonpr percent, odds fair odds, yield flat-stake yield, wonpr2 the plain run's percent, *_h marks,
// highmarket the name's mark, won_p1/wonpr_p1/won_p2/wonpr_p2 the second interval's figures.
Schema goalspage7Schema();

// baze/grdgoals.dbf: the Goals page's market table, 66 rows kept from one
// run to the next (their order, figures and favourite marks).
// grdgoals rows: result label, ft full time, ht half time, m05..m90 the figure at the end of each fifth minute,
// loc place in the base order, fav favourite, fth..m90h highlight flags.
Schema grdgoalsSchema();
// The twenty figure fields in the grid's order: ft, ht, m05 ... m90; and
// the highlight flag of each (fth, hth, m05h ... m90h).
inline constexpr int kGoalsFigures = 20;
std::span<const std::string_view> grdgoalsFigureFields();
std::span<const std::string_view> grdgoalsFlagFields();
// The rows an installation ships, by place: the label of each line.
struct GoalsRowLabel {
  int loc;
  std::string_view result;
};
inline constexpr int kGoalsRows = 66;
std::span<const GoalsRowLabel> grdgoalsRows();

// ---- the upcoming page's export tables (kept until the next export) ----
// baze/poisson.dbf (slot 601): one row per exported game, the Poisson
// model's chances (percent fields 2 decimals, fractions 4).
// poisson prices: goalsh0..9/goalsa0..9 a side's exact goals, scorHA correct score, ahNNh/ahNNa
// the seventeen Asian handicap lines (home bet, away bet; 0 home gives, 1 away gives).
Schema poissonSchema();
// The 34 handicap fields, line after line, the home bet first.
std::span<const std::string_view> poissonHandicapFields();

// baze/kuvret.dbf: the similar-games export, one row per upcoming game:
// the list's fields of the same names, then per market group the similar
// games with all its prices, and per bet the winning bets, the hit rate
// and the flat-stake profit in percent.
// kuvret similar games: games_* games priced in the group, home..ng1 winning bets, *_p rate, *_prof/*_pro profit.
Schema kuvretSchema();
inline constexpr int kKuvretGroups = 7;
inline constexpr std::array<std::string_view, kKuvretGroups> kKuvretGamesFields = {
    "games_1x2", "games_ou", "games_ou0", "games_ou1", "games_ou3", "games_ou4", "games_ggng"};
// The fifteen bets: winning bets, rate and profit fields.
struct KuvretBetFields {
  std::string_view wins, rate, profit;
};
inline constexpr int kKuvretBets = 15;
inline constexpr std::array<KuvretBetFields, kKuvretBets> kKuvretBetFields = {{
    {"home", "home_p", "home_prof"},    {"draw", "draw_p", "draw_prof"},       {"away", "away_p", "away_prof"},
    {"over", "over_p", "over_prof"},    {"under", "under_p", "under_prof"},    {"over0", "over0_p", "over0_prof"},
    {"under0", "under0_p", "under0_pro"}, {"over1", "over1_p", "over1_prof"}, {"under1", "under1_p", "under1_pro"},
    {"over3", "over3_p", "over3_prof"}, {"under3", "under3_p", "under3_pro"}, {"over4", "over4_p", "over4_prof"},
    {"under4", "under4_p", "under4_pro"}, {"gg1", "gg_p", "gg_prof"},       {"ng1", "ng_p", "ng_prof"},
}};
// The spreadsheet's 70 columns, in their order.
std::span<const std::string_view> kuvretSheetColumns();

// baze/imbrekexport.dbf: the goal-timing export, one row per upcoming
// game: its codes and season, date, kick-off, country, names, the fifteen
// prices, and each team's eight figures in percent.
// imbrekexport goal timing: first15/first30/ht a goal by minute 15/30/45, over0..2 more than 0..2 goals,
// scorfirst/concfirst scored/conceded first; h home team, a away team.
Schema imbrekexportSchema();
// The eight figures of one team, in their order, with the side's letter
// ("h" or "a") appended: first15h, first30h, hth, over0h, ...
inline constexpr std::array<std::string_view, 8> kImbrekFigureStems = {
    "first15", "first30", "ht", "over0", "over1", "over2", "scorfirst", "concfirst"};

}  // namespace zelkor
