#pragma once
// The upcoming list `meciuriupcoming` (slot 37): one row per coming match,
// every field of the match record and the fields the upcoming engine and
// the Upcoming page compute. It lives in memory only: every start empties
// it and every engine run rebuilds or keeps it.
//
// Field order: `codsteag`, then the 82 columns of the upcoming grid in the
// grid's order (fields 2 to 83), then the other match fields, then the
// computed fields that are no grid column. The whole list is declared here
// once, also the fields that only later steps write, so no later step adds
// a field.
//
// Value fields are doubles: a value option gives percentages, averages,
// ratings and differences of any size, and nothing is rounded before the
// list stores it. Sample sizes are whole numbers.

#include <array>
#include <string_view>

#include "data/coretables.h"
#include "data/store.h"
#include "data/table.h"

namespace zelkor::upcoming {

namespace slot {
inline constexpr int meciuriupcoming = 37;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view meciuriupcoming = "meciuriupcoming";
}  // namespace tbl

inline constexpr int kValueColumns = 5;
inline constexpr int kGridColumns = 83;  // the first 83 fields
inline constexpr int kHeadToHeadWidth = 108;
inline constexpr int kAlertWidth = 20;

Schema meciuriupcomingSchema();
// Declares the list as a memory-only work table (upcoming/tables/layouts.h
// declares it with the page's other tables).
void registerUpcomingListLayout(LayoutRegistry& registry);
// Opens (and empties) the list in its slot, as the load step does; for
// tests and benchmarks that build their own store.
Table& openUpcomingList(TableStore& store);

// The twelve period statistics of the list (`suth0` ... `ballpa0`, grid
// order) and the stems they are copied from (`suth` ... `ballpa`).
inline constexpr std::array<std::string_view, 12> kPeriodStatStems = {
    "suth", "suta", "sutht", "sutat", "corh", "cora", "foulsh", "foulsa",
    "yellowh", "yellowa", "ballph", "ballpa"};

// Handles of the list, resolved once per table.
// meciuriupcoming the coming matches; codsteag flag code, datamecic shown date and kick-off,
// val value, val3x sample size, lavg deviation flag, jucatori advanced-filter flag,
// myteams My-teams flag, verif the user's label, selectat highlight flag.
struct UpcomingFields : MatchFields {
  explicit UpcomingFields(const Table& t);
  Field codsteag, league, datamecic, result, h2h, h2hflag, alert, verif, country;
  Field formaeloh, formaeloa, formadif;
  Field place1t, place2t, kickoff, lineselect;
  Field avghome, avgaway, lavghome, lavgaway;
  Field jucatori1, jucatori2, myteams1, myteams2;
  Field customh, customa, custom3, custom4;
  Field rezultatsort, h2hsort;
  // Value column k (1-5) is [k - 1]: `home_val`, `home_val_2` ... and the
  // sample sizes `home_val3`, `home_val32` ...
  std::array<Field, kValueColumns> homeValue, awayValue, homeGames, awayGames;
  std::array<Field, 12> periodStat;    // suth0 ... ballpa0, kPeriodStatStems order
  std::array<Field, 14> runs;          // swinh ... sundera
  std::array<Field, 5> wdlh, wdla;
  std::array<Field, 5> movement;       // cotaam, cotaem, cotadm, cotaom, cotaum
  std::array<Field, 10> selectat;
  std::array<Field, 4> selectatc;
};

}  // namespace zelkor::upcoming
