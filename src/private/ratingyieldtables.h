#pragma once
// The result tables of the rating-and-yield screens, in the data folder:
// - `marvok` (My yield): a row per listed team, highest yield first;
// - `marvok0` (My rating system): every rated team, by name;
// - `marvok1`: the rows of `marvok0` inside the page's ranges, in the
//   page's order: what its grid shows and its export writes;
// - `marvok2` (H2H rating system): six fixed rows, four seasons, the
//   head-to-head games and the last league games, whose figures the page
//   overwrites.
// Every figure field holds the whole range of its formula (LB and PDO lie
// far outside the spinners' limits): a value that does not fit is a
// Failure, never a cut.

#include <string>
#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view marvok = "marvok";
inline constexpr std::string_view marvok0 = "marvok0";
inline constexpr std::string_view marvok1 = "marvok1";
inline constexpr std::string_view marvok2 = "marvok2";
}  // namespace tbl

// ---- layouts ----
// marvok: pl place, team name, league "country-league", games counted,
// yield in percent.
Schema yieldTableSchema();
// marvok0 and marvok1: pl, team, league, games, then the measures tsr,
// tsotr, tgr, pdo, bposs (ball possession), xtgr, lb, and a yield (0 on
// the base screen).
Schema ratingTableSchema();
// marvok2: season (the row's caption), then the home team's eight figures
// (games, tsr, tsotr, tgr, xtgr, lb, bposs, pdo, each ending in "h") and
// the away team's (ending in "a").
Schema headToHeadSchema();
void registerRatingYieldLayouts(LayoutRegistry& registry);

// ---- fields ----
struct YieldTableFields {
  explicit YieldTableFields(const Table& t);
  Field pl, team, league, games, yield;
};

struct RatingTableFields {
  explicit RatingTableFields(const Table& t);
  Field pl, team, league, games, tsr, tsotr, tgr, pdo, bposs, xtgr, lb, yield;
};

// ---- the head-to-head table ----
inline constexpr int kHeadToHeadRows = 6;
inline constexpr std::string_view kHeadToHeadRowCaption = "H2H last games";
inline constexpr std::string_view kLeagueRowCaption = "League last games";

// "Season 2018/2019" for season 19.
std::string seasonCaption(int season);

// The reset of `marvok2` (`resetHeadToHead`): every figure 0, row 5
// captioned "H2H last games", row 6 "League last games", rows 1 to 4
// keeping their captions. A table of another number of rows is made six
// rows again, rows 1 to 4 captioned from `h2hSeason` down (the page reads
// its rows by position). One rewrite, and none when nothing changes.
void resetHeadToHead(Table& marvok2, int h2hSeason);

}  // namespace zelkor::privatescreens
