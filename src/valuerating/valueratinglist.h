#pragma once
// The value rating list `ratingv` (slot 302, a work table in memory: one
// row per coming game priced from similar earlier games) and its twin
// `ratingv1` (slot 303, opened with it and read by nothing). Fields 1 to
// 86 are the value grid's columns in the grid's order; the market fields
// are handled through arrays in market order (valueratingmodel.h).

#include <algorithm>
#include <array>
#include <string_view>

#include "data/store.h"
#include "data/table.h"
#include "valuerating/valueratingmodel.h"

namespace zelkor::valuerating {

namespace slot {
inline constexpr int ratingv = 302;
inline constexpr int ratingv1 = 303;
inline constexpr int alerts = 123;
inline constexpr int alertPrices = 131;
inline constexpr int mygames = 128;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view ratingv = "ratingv";
inline constexpr std::string_view ratingv1 = "ratingv1";
}  // namespace tbl

inline constexpr int kValueGridFields = 86;

Schema valueRatingSchema();
// Declares both tables as memory-only work tables.
void registerValueRatingLayouts(LayoutRegistry& registry);

// The market fields of each market, by name (market order).
struct MarketFieldNames {
  std::string_view offered, fair, prob, value, probFlag;
};
const std::array<MarketFieldNames, kValueMarkets>& marketFieldNames();

// ---- field handles ----
struct ValueRatingFields {
  explicit ValueRatingFields(const Table& t);
  Field codsteag, alert, verif, league, datamecic, etapa, txtechipa1, txtechipa2;
  Field elohomeo, eloawayo, totalgh, totalga, result, scoredh, scoreda, receivedh, receiveda;
  Field gga, ggh, ngh, nga, validated, elodiff, scodiff, recdiff, totaldiff, place1, place2, score;
  std::array<Field, 5> gh, ga;
  Field formah, formaa;
  Field codmeci, datameci, orameci, sezonul, codechipa1, codechipa2, scor1, scor2, scorp1, scorp2, stare;
  Field place1a, place2d, today, country;
  std::array<Field, 12> streaks;  // kStreakFields order
  std::array<Field, kValueMarkets> offered, fair, prob, value, probFlag;
};

// The league of a game code `codmeci`: its first four characters.
inline std::string_view leagueOf(std::string_view code) { return code.substr(0, std::min<size_t>(4, code.size())); }

}  // namespace zelkor::valuerating
