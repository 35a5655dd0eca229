/*
 * Groups record numbers by league with one scan of the code column and keeps the result in two
 * slots. Each lookup goes through get(), which rebuilds a slot when the table, record count, field
 * or code sample differs. Returned references point into a slot, so they hold only until it is
 * rebuilt or invalidated.
 */
#include "tables/leagueindex.h"

#include <algorithm>

namespace zelkor::tables {

// Reads only the first four characters: "0123" and "0123A" both give 123.
int leagueKey(std::string_view code) {
  if (code.size() < 4) return -1;
  int v = 0;
  for (size_t i = 0; i < 4; ++i) {
    const char c = code[i];
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

namespace {
// A hash of the codes of 64 records spread over the table and its last.
uint64_t sampleOf(const Table& t, Field code) {
  const int n = t.recordCount();
  if (n == 0) return 0;
  const int width = t.def(code).width;
  const char* chars = t.chars(code);
  uint64_t h = 1469598103934665603ull;
  auto add = [&](int r) {
    for (int i = 0; i < width; ++i) h = (h ^ uint8_t(chars[size_t(r - 1) * size_t(width) + size_t(i)])) * 1099511628211ull;
  };
  // With 641 records this takes 1, 11, 21 and so on to 631, and the last is added separately. The
  // 64-bit product cannot overflow.
  for (int k = 0; k < 64; ++k) add(1 + int(int64_t(n - 1) * k / 64));
  add(n);
  return h;
}
}  // namespace

LeagueIndex::Built& LeagueIndex::get(const Table& t, Field code) {
  // Two tables are indexed at once (matches, events); any other table
  // takes the slot whose table it is not.
  Built* b = matches_.table == &t ? &matches_ : events_.table == &t ? &events_ : nullptr;
  // The first table keeps `matches_` until invalidate(); each further one overwrites `events_`,
  // ending the references into it.
  if (!b) b = matches_.table == nullptr ? &matches_ : &events_;
  const uint64_t sample = sampleOf(t, code);
  if (b->table == &t && b->records == t.recordCount() && b->field == code.index && b->sample == sample) return *b;
  b->table = &t;
  b->records = t.recordCount();
  b->field = code.index;
  b->sample = sample;
  b->byLeague.assign(10000, {});
  b->leagues.clear();
  const int width = t.def(code).width;
  const char* chars = t.chars(code);
  for (int r = 1; r <= t.recordCount(); ++r) {
    const int key = leagueKey({chars + size_t(r - 1) * size_t(width), size_t(width)});
    if (key < 0) continue;
    std::vector<int>& list = b->byLeague[size_t(key)];
    if (list.empty()) b->leagues.push_back(key);
    list.push_back(r);
  }
  std::sort(b->leagues.begin(), b->leagues.end());
  return *b;
}

const std::vector<int>& LeagueIndex::rows(const Table& t, Field code, std::string_view league) {
  static const std::vector<int> none;
  Built& b = get(t, code);
  const int key = leagueKey(league);
  return key < 0 ? none : b.byLeague[size_t(key)];
}

const std::vector<int>& LeagueIndex::leagues(const Table& t, Field code) { return get(t, code).leagues; }

void LeagueIndex::invalidate() {
  matches_ = {};
  events_ = {};
}

}  // namespace zelkor::tables
