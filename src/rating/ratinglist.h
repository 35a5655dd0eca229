#pragma once
// The rating list `meciurirating` (slot 46, a work table in memory: one
// row per game to be priced) and the rating archive `ratingarchive` (slot
// 48: played games of past seasons rated with the factory settings, with
// one more field, `selectat3`). The first 32 fields are the rating grid's
// columns, in the grid's order.

#include <functional>
#include <string_view>

#include "data/store.h"
#include "data/table.h"
#include "rating/ratingcalc.h"

namespace zelkor::rating {

namespace slot {
inline constexpr int meciurirating = 46;
inline constexpr int filterrating = 47;
inline constexpr int ratingarchive = 48;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view meciurirating = "meciurirating";
inline constexpr std::string_view ratingarchive = "ratingarchive";
}  // namespace tbl

inline constexpr int kRatingGridFields = 32;

Schema ratingListSchema();
Schema ratingArchiveSchema();  // the list's fields and `selectat3`
// Declares the list as a memory-only work table and the archive as a table
// of the data folder.
void registerRatingLayouts(LayoutRegistry& registry);

// ---- field handles ----
// meciurirating: p… chances, mhr/mar form marks, nrmeciuri trust, m…/h…/filtru… flags.
struct RatingListFields {
  explicit RatingListFields(const Table& t);
  Field codsteag, league, datameci, etapa, txtechipa1, txtechipa2;
  Field p1, px, p2, po, pu, cotaa, cotae, cotad, cotao, cotau, result;
  std::array<Field, 5> mhr, mar;  // mhr[0] is `mhr1`, the latest game
  Field elohomeo, eloawayo, nrmeciuri, formah, formaa;
  Field codmeci, sezonul, stare, orameci, codechipa1, codechipa2, scor1, scor2, scorp1, scorp2, country;
  Field selectat1, selectat2;
  std::array<Field, 5> mp, mcota, hp, hcota, filtru;  // in market order: 1, X, 2, over, under
  Field mresult, hresult;
};

// What the rating reads of a list row.
RatedGame ratedGameOf(const Table& list, const RatingListFields& f, int rec);

// The pass over the list's rows (zzratingcalcul without its window): each
// row in record order, the archived ones (`country` "1") skipped but
// counted. `stop()` is asked before each row; when it says true the pass
// ends and the rows left keep what they had. `progress(row, rows)` is told
// each row's position before it is worked. Returns the rows worked.
struct RatingPass {
  std::function<bool()> stop;
  std::function<void(int row, int rows)> progress;
  // The rows rated at once (their similar games counted on several
  // threads) before they are written one by one.
  int block = 4096;
};
int rateRows(Table& list, RatingCalculator& calc, const RatingSettings& settings, bool formMarks,
             const RatingPass& pass = {});

}  // namespace zelkor::rating
