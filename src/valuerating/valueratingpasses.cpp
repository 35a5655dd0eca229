// The passes over the whole value list after a refresh: the highlight's
// flags (zz_ratingv_high), the rows the page shows (zz_ratingv_filter)
// and the header sorts; the refresh itself is valuerating.cpp.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/parallel.h"
#include "data/storednumber.h"
#include "valuerating/valuerating.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::valuerating {

// Every one of the 30 flags of every row, hidden rows too, is set from the
// rule: a flag the rule does not set becomes 0. Column by column: a change
// of one band moves the flags of its own markets only, and a column that
// would come out as it stands (found in blocks, reading no more of it than
// up to its first change) is not written again. The pass is bound by
// reading memory, so nothing is written that need not be.
void highlightList(Table& ratingv, const HighlightSettings& s) {
  const HighlightRule rule(s);
  const ValueRatingFields f(ratingv);
  const size_t n = size_t(ratingv.recordCount());
  const double* validated = ratingv.numbers(f.validated);
  std::vector<uint8_t> gated;
  if (s.sampleGate) {
    gated.resize(n);
    for (size_t i = 0; i < n; ++i) gated[i] = rule.gated(wholeIn(validated[i]));
  }
  // A flag column's values over rows [from, from + count).
  auto flagsOf = [&](size_t m, bool prob, size_t from, size_t count, double* out) {
    const uint8_t* gate = gated.empty() ? nullptr : gated.data() + from;
    if (prob) rule.probabilityColumn(ratingv.numbers(f.prob[m]) + from, gate, count, out);
    else rule.valueColumn(int(m), ratingv.numbers(f.offered[m]) + from, ratingv.numbers(f.fair[m]) + from, gate, count, out);
  };
  // The 30 columns are looked at on a few threads, each on its own; the
  // writes, which stamp the table, follow on this one.
  constexpr size_t kColumns = 2 * size_t(kValueMarkets);
  auto fieldOf = [&](size_t c) { return c % 2 ? f.probFlag[c / 2] : f.value[c / 2]; };
  std::array<std::vector<double>, kColumns> moved;
  parallelFor(kColumns, threadsUpTo(n > 50000 ? 4 : 1), [&](size_t c) {
    constexpr size_t kBlock = 2048;
    std::array<double, kBlock> block;
    const double* now = ratingv.numbers(fieldOf(c));
    for (size_t from = 0; from < n; from += kBlock) {
      const size_t count = std::min(kBlock, n - from);
      flagsOf(c / 2, c % 2, from, count, block.data());
      // Flags are whole numbers: equal values are equal bytes.
      if (std::memcmp(block.data(), now + from, count * sizeof(double)) != 0) {
        moved[c].resize(n);
        flagsOf(c / 2, c % 2, 0, n, moved[c].data());
        return;
      }
    }
  });
  std::vector<int> rows;
  for (size_t c = 0; c < kColumns; ++c) {
    if (moved[c].empty()) continue;
    if (rows.empty())
      for (size_t i = 0; i < n; ++i) rows.push_back(int(i) + 1);
    ratingv.setNums(fieldOf(c), rows, moved[c]);
  }
}

void sortValueList(Table& t, std::string_view field, bool descending) {
  const Field key = t.field(field);
  if (sameName(field, "datameci")) t.sort({{key, descending}, {t.field("orameci"), false}});
  else t.sort({{key, descending}});
}

std::vector<int> viewRows(const Table& t, const RatingvOptions& o, std::string_view leagueCode) {
  const ValueRatingFields f(t);
  // The value list: item k from 3 to 17 backs market k - 3, from 19 to 33 lays market k - 19.
  std::vector<std::pair<size_t, int>> wanted;
  const bool noFilter = o.valueItems.empty() || std::find(o.valueItems.begin(), o.valueItems.end(), 1) != o.valueItems.end();
  if (!noFilter)
    for (int item : o.valueItems) {
      if (item >= 3 && item <= 17) wanted.push_back({size_t(item - 3), 1});
      else if (item >= 19 && item <= 33) wanted.push_back({size_t(item - 19), 2});
    }
  std::vector<int> valueMarkets;
  if (o.cmbmarket == 1)
    valueMarkets = {kMOver25, kMUnder25, kMOver05, kMUnder05, kMOver15, kMUnder15, kMOver35, kMUnder35, kMOver45, kMUnder45};
  else if (o.cmbmarket == 2) valueMarkets = {kMHome, kMDraw, kMAway};
  else if (o.cmbmarket == 3) valueMarkets = {kMGG, kMNG};
  const bool league = o.cmbleagues >= 13 && !leagueCode.empty();
  const bool odds = o.chkoddsoffered && o.cmboddsoffered >= 1 && o.cmboddsoffered <= kValueMarkets;

  // Condition by condition over whole columns into one mark a row: the
  // filter reruns at every change of the show panel over lists of hundreds
  // of thousands of rows.
  const size_t n = size_t(t.recordCount());
  std::vector<uint8_t> keep(n);
  for (size_t i = 0; i < n; ++i) keep[i] = !t.isDeleted(int(i) + 1);
  auto narrow = [&](auto passes) {
    for (size_t i = 0; i < n; ++i) keep[i] &= uint8_t(passes(i));
  };
  if (league)
    narrow([&](size_t i) { return keep[i] && leagueOf(t.raw(f.codmeci, int(i) + 1)) == leagueCode; });
  if (o.chkvalidated) {
    const double* validated = t.numbers(f.validated);
    narrow([&](size_t i) { return !(validated[i] < o.spnvalidated); });
  }
  std::vector<uint8_t> any;
  // Whether any of the columns holds its flag, OR-ed into `any`.
  auto anyOf = [&](const std::vector<std::pair<size_t, int>>& flags) {
    any.assign(n, 0);
    for (auto [m, flag] : flags) {
      const double* v = t.numbers(f.value[m]);
      const double want = flag;
      for (size_t i = 0; i < n; ++i) any[i] |= uint8_t(v[i] == want);  // bare cast: a comparison, not a number
    }
    narrow([&](size_t i) { return any[i]; });
  };
  if (o.chkshowonlyvalue) {
    std::vector<std::pair<size_t, int>> back;
    for (int m : valueMarkets) back.push_back({size_t(m), 1});
    anyOf(back);
  }
  if (o.chkelodiff) {
    const double* homeElo = t.numbers(f.elohomeo);
    const double* awayElo = t.numbers(f.eloawayo);
    narrow([&](size_t i) {
      const double d = std::fabs(homeElo[i] - awayElo[i]);
      return !(d < o.spnelodiff0) & !(d > o.spnelodiff);
    });
  }
  if (odds) {
    const double* price = t.numbers(f.offered[size_t(o.cmboddsoffered - 1)]);
    narrow([&](size_t i) { return !(price[i] < o.spn1oddsoffered) & !(price[i] > o.spn2oddsoffered); });
  }
  if (!wanted.empty()) anyOf(wanted);
  std::vector<int> out;
  for (size_t i = 0; i < n; ++i)
    if (keep[i]) out.push_back(int(i) + 1);
  return out;
}

}  // namespace zelkor::valuerating
