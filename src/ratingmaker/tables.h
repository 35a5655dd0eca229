#pragma once
// The rating maker's six work tables and their slots:
//
// - `rating` (slot 202, baze/rating): the market table, one row per market
//   or group header; its three numbers and its fold flags persist between
//   runs. Fields 1-4 are the grid's columns.
// - `rating0` (slot 204): the rows of `rating` that are shown, in its
//   record order; the grid's source. It lives in memory: nothing else reads
//   its file, and each refill is made at every keystroke of a spinner.
// - `ratingev` (slot 205, baze/ratingev with its memo): the user's named
//   events (nume name, descriptio description, the four strength effects).
// - `meciurigridrs21` (206) and `meciurigridrs22` (207): the next-games
//   and back-test lists of the second page, copied match fields (meci
//   match, echipa team, cota odds) with each side's rating.
// - `ratingsys` (slot 208): the user's rating systems, five rows each.
// - `imbrek` (slot 97 while page 1's Export runs, baze/imbrek): the
//   customer table, two rows per exported rating (customerexport.h).
//
// A market row has `type` 0 and its group in `level2`; a header row has
// `type` 1, its group in `level1` and "+" (folded form) or "-" (unfolded
// form) as the second character of `market`. Of a group's two headers
// exactly one is shown, and its members are shown exactly when the "-"
// header is.

#include <string_view>
#include <vector>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::ratingmaker {

namespace slot {
inline constexpr int rating = 202;
inline constexpr int rating0 = 204;
inline constexpr int ratingev = 205;
inline constexpr int meciurigridrs21 = 206;
inline constexpr int meciurigridrs22 = 207;
inline constexpr int ratingsys = 208;
inline constexpr int imbrek = 97;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view rating = "rating";
inline constexpr std::string_view rating0 = "rating0";
inline constexpr std::string_view ratingev = "ratingev";
inline constexpr std::string_view meciurigridrs21 = "meciurigridrs21";
inline constexpr std::string_view meciurigridrs22 = "meciurigridrs22";
inline constexpr std::string_view ratingsys = "ratingsys";
inline constexpr std::string_view imbrek = "imbrek";
}  // namespace tbl

// The market table's fields. Widths hold every value the table can take:
// a fair price up to 100 / 0.0001 ("x-x"), a probability of 100.0000, and
// a side's rating of the second page, which has no bound.
Schema ratingSchema();
Schema ratingevSchema();
Schema ratingsysSchema();
// Both lists: the 22 grid fields, then `codmeci`, `codechipa1`,
// `codechipa2` and `stare`; a field copied from the match table has its
// type and width there.
Schema nextGamesSchema();
// The customer table: the date, the team, its shares of 0 to 6 goals, the
// result, 1X2 with fair prices, the goal lines, the three likeliest
// scores and the sample size; probabilities and prices as wide as
// `rating` holds them.
Schema imbrekSchema();

// Every layout above (`rating0` in memory), for the program and for the
// generator that ships the files.
void registerRatingMakerLayouts(LayoutRegistry& registry);

struct RatingFields {
  explicit RatingFields(const Table& t);
  Field market, prob, oddscalc, odds, type, level1, level2, show;
};

// ---- the shipped rows ----
struct RatingRow {
  std::string_view market;
  int type = 0, level1 = 0, level2 = 0;
  bool show = false;
};
inline constexpr int kRatingRows = 87;
// The 87 rows in record order: five groups, each its "+" and "-" header
// rows before its members (rows 1-2 and 3-5 the match result, 6-7 and
// 8-17 the goal lines, 18-19 and 20-23 both teams to score and odd or
// even, 24-25 and 26-59 the Asian handicap, 60-61 and 62-87 the correct
// scores); the handicap group folded, the others unfolded.
const std::vector<RatingRow>& shippedRatingRows();
// Writes the shipped rows into an empty table (as one rewrite).
void writeShippedRatingRows(Table& rating);

// The opening's repair of `rating`: an empty table gets the shipped rows;
// a group whose headers show both or neither is shown unfolded when its
// "-" header was shown and folded otherwise; members follow their "-"
// header; a header without its partner, and members of a group without
// headers, are shown, so that no click can hide a group. Only the flags
// that change are written. The rows written.
int repairRatingTable(Table& rating);

// ---- folding ----
// A click on a row of `rating0`: a header row folds or unfolds its group
// in `rating`. A market row, or a group that lacks one of its two headers,
// changes nothing. True when `rating` changed.
bool foldGroup(Table& rating, int level1);
// `rating0` emptied and refilled with the shown rows of `rating`, in
// record order.
void refillDisplay(const Table& rating, Table& rating0);

}  // namespace zelkor::ratingmaker
