#pragma once
// The result tables of the rating-and-yield screens, in the data folder:
// - `marvok` (My yield): a row per listed team, highest yield first;
// - `marvok0` (My rating system): every rated team, by name;
// - `marvok1`: the rows of `marvok0` inside the page's ranges, in the
//   page's order: what its grid shows and its export writes;
// - `marvok2` (H2H rating system): six fixed rows, four seasons, the
//   head-to-head games and the last league games, whose figures the page
//   overwrites.
// `frmtessin` has its own four: `tessin` (page 1, the seven yields of a
// team), `tessin0` and `tessin1` (as `marvok0` and `marvok1` without the
// yield) and `tessin2` (as `marvok2`).
// Every figure field holds the whole range of its formula (LB and PDO lie
// far outside the spinners' limits): a value that does not fit is a
// Failure, never a cut.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view marvok = "marvok";
inline constexpr std::string_view marvok0 = "marvok0";
inline constexpr std::string_view marvok1 = "marvok1";
inline constexpr std::string_view marvok2 = "marvok2";
inline constexpr std::string_view tessin = "tessin";
inline constexpr std::string_view tessin0 = "tessin0";
inline constexpr std::string_view tessin1 = "tessin1";
inline constexpr std::string_view tessin2 = "tessin2";
}  // namespace tbl

// ---- layouts ----
// marvok: pl place, team name, league "country-league", games counted,
// yield in percent.
Schema yieldTableSchema();
// marvok0 and marvok1: pl, team, league, games, then the measures tsr,
// tsotr, tgr, pdo, bposs (ball possession), xtgr, lb, and a yield (0 on
// the base screen); tessin0 and tessin1 the same without the yield.
Schema ratingTableSchema(bool withYield = true);
// tessin: pl, team, league, games, then the yields in percent of the
// seven standard markets (yield1, yieldx, yield2, yieldo, yieldu, yieldgg,
// yieldng: football::standardMarketInfo's fields).
Schema sevenYieldSchema();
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
  Field pl, team, league, games, tsr, tsotr, tgr, pdo, bposs, xtgr, lb;
  Field yield;  // none in tessin0 and tessin1
};

struct SevenYieldFields {
  explicit SevenYieldFields(const Table& t);
  Field pl, team, league, games;
  std::array<Field, 7> yields;  // by football::StandardMarket, Won first
};

// A table of `like`'s schema holding `src`'s records in `order`, `pl`
// numbered from 1: what replaces a result table's content after a sort.
Table numberedRows(const Table& like, const Table& src, const std::vector<int>& order);

// ---- the head-to-head table ----
inline constexpr int kHeadToHeadRows = 6;
inline constexpr std::string_view kHeadToHeadRowCaption = "H2H last games";
inline constexpr std::string_view kLeagueRowCaption = "League last games";

// "Season 2018/2019" for season 19.
std::string seasonCaption(int season);

// The reset of `marvok2` (`resetHeadToHead`): every figure 0, rows 1 to
// 4 captioned by their seasons from `h2hSeason` down ("Season 2018/2019"
// to "Season 2015/2016" for 19, the shipped texts), row 5 "H2H last
// games", row 6 "League last games". The screens that share the table
// count their rows from different seasons, so each writes its own. A
// table of another number of rows is made six rows again (the page reads
// its rows by position). One rewrite, and none when nothing changes.
void resetHeadToHead(Table& marvok2, int h2hSeason);

}  // namespace zelkor::privatescreens
