/*
 * Counting passes sort record numbers into flat arrays, one run per league, season or both, with
 * offset tables or group entries marking where the runs start. Queries then find a run by direct
 * offset or binary search and return a span into those arrays, without copying. Each part
 * remembers the table and version it was built from, so the update step has to come before the
 * queries, and a rebuild invalidates spans taken earlier. The per-match columns turn text fields
 * into small numbers and team codes into dense ids by way of an open-addressing hash table.
 */
#include "football/matchindex.h"

#include <algorithm>
#include <cstring>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::football {

// Only the first four characters count, and leading zeros vanish in the value: "0101" followed by
// anything gives 101, while "12" and "1a34" give -1. A result that is not -1 lies in 0..9999.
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

// One more than the greatest leagueKey(), so a league can index the offset tables directly.
constexpr int kLeagues = 10000;
// Cannot collide with a real key: the greatest is 9999 << 16 | 0xffff, far below UINT32_MAX.
constexpr uint32_t kNoKey = UINT32_MAX;

// A season's stored bytes (the first two; season codes have two).
uint32_t seasonBytes(const char* p, int width) {
  // The uint8_t cast keeps bytes above 127 from sign-extending into the upper bits. A position the
  // field is too narrow for counts as a blank.
  const uint32_t a = width > 0 ? uint8_t(p[0]) : ' ';
  const uint32_t b = width > 1 ? uint8_t(p[1]) : ' ';
  // The first character goes into the high byte, so comparing two keys as numbers orders them as
  // comparing their bytes would. "25" becomes 0x3235.
  return (a << 8) | b;
}

std::string seasonText(uint32_t bytes) {
  std::string s{char(bytes >> 8), char(bytes & 0xff)};
  return std::string(text::trimRight(s));
}

}  // namespace

// ---- groups ----

bool LeagueSeasonGroups::update(const Table& t, Field code, Field season, StopPoll* poll) {
  // A return of true also means that spans and Group pointers taken before this call no longer
  // hold, since the vectors behind them are refilled below.
  if (current(t)) return false;
  const int n = t.recordCount();
  const int codeW = t.def(code).width, seasonW = t.def(season).width;
  const char* codes = t.chars(code);
  const char* seasons = t.chars(season);

  // The key of each record: league and season bytes; no key for deleted
  // records and codes that are no league.
  std::vector<uint32_t> keys(size_t(n), kNoKey);
  // Counts sit one place up, at league + 1, so that the running sum below turns them into start
  // offsets.
  std::vector<int> perLeague(kLeagues + 1, 0);
  for (int r = 1; r <= n; ++r) {
    if (poll) poll->pass();
    if (t.isDeleted(r)) continue;
    const int league = leagueKey({codes + size_t(r - 1) * size_t(codeW), size_t(codeW)});
    if (league < 0) continue;
    keys[size_t(r - 1)] = uint32_t(league) << 16 | seasonBytes(seasons + size_t(r - 1) * size_t(seasonW), seasonW);
    ++perLeague[size_t(league) + 1];
  }

  // By league, in record order.
  leagueStart_.assign(kLeagues + 1, 0);
  leagues_.clear();
  for (int l = 0; l < kLeagues; ++l) {
    // With three records in league 101 and two in 102 and nothing else, leagueStart_[101] is 0,
    // [102] is 3 and [103] is 5. A league without records has equal neighbours, hence an empty
    // run.
    leagueStart_[size_t(l) + 1] = leagueStart_[size_t(l)] + perLeague[size_t(l) + 1];
    if (perLeague[size_t(l) + 1] > 0) leagues_.push_back(l);
  }
  byLeague_.assign(size_t(leagueStart_[kLeagues]), 0);
  {
    // A copy of the starts serves as write positions, because leagueStart_ itself must stay intact
    // for the lookups. Going through r upwards is what puts each league's run in record order.
    std::vector<int> at(leagueStart_.begin(), leagueStart_.end() - 1);
    for (int r = 1; r <= n; ++r)
      if (const uint32_t k = keys[size_t(r - 1)]; k != kNoKey) byLeague_[size_t(at[k >> 16]++)] = r;
  }

  // Within each league, by season: a stable count over the league's few
  // seasons, so that each group is a run of byGroup_ in record order.
  // Seasons that differ only in trailing blanks are one season.
  groups_.clear();
  byGroup_.assign(byLeague_.size(), 0);
  std::vector<uint32_t> bytesSeen;
  std::vector<int> groupOfSeen, counts;
  for (int league : leagues_) {
    const int from = leagueStart_[size_t(league)], to = leagueStart_[size_t(league) + 1];
    bytesSeen.clear();
    // Remembering the previous season skips the search for neighbouring records that share it.
    // kNoKey is a safe start value, as no 16-bit season equals it.
    uint32_t last = kNoKey;
    for (int i = from; i < to; ++i) {
      const uint32_t b = keys[size_t(byLeague_[size_t(i)] - 1)] & 0xffff;
      if (b == last) continue;
      last = b;
      if (std::find(bytesSeen.begin(), bytesSeen.end(), b) == bytesSeen.end()) bytesSeen.push_back(b);
    }
    std::vector<std::string> names;
    for (uint32_t b : bytesSeen) names.push_back(seasonText(b));
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    groupOfSeen.assign(bytesSeen.size(), 0);
    // Maps each distinct byte pair to the position of its trimmed name in `sorted`; pairs whose
    // names come out equal get the same position and so share a group.
    for (size_t k = 0; k < bytesSeen.size(); ++k)
      groupOfSeen[k] = int(std::lower_bound(sorted.begin(), sorted.end(), names[k]) - sorted.begin());
    counts.assign(sorted.size() + 1, 0);
    auto groupOf = [&](int r) {
      const uint32_t b = keys[size_t(r - 1)] & 0xffff;
      return groupOfSeen[size_t(std::find(bytesSeen.begin(), bytesSeen.end(), b) - bytesSeen.begin())];
    };
    last = kNoKey;
    int lastGroup = 0;
    std::vector<int> groupOfRecord(size_t(to - from));
    for (int i = from; i < to; ++i) {
      const int r = byLeague_[size_t(i)];
      const uint32_t b = keys[size_t(r - 1)] & 0xffff;
      if (b != last) {
        last = b;
        lastGroup = groupOf(r);
      }
      groupOfRecord[size_t(i - from)] = lastGroup;
      ++counts[size_t(lastGroup) + 1];
    }
    // Counts become offsets relative to `from`. If from is 10 and the two seasons have 2 and 3
    // records, counts becomes 0, 2, 5, and the second group gets first 12 and count 3.
    for (size_t g = 0; g < sorted.size(); ++g) counts[g + 1] += counts[g];
    for (size_t g = 0; g < sorted.size(); ++g) {
      Group grp;
      grp.league = league;
      grp.season = sorted[g];
      grp.first = from + counts[g];
      grp.count = counts[g + 1] - counts[g];
      groups_.push_back(std::move(grp));
    }
    // This advances the offsets in counts as it places records, so the groups above have to be
    // made first.
    for (int i = from; i < to; ++i) byGroup_[size_t(from + counts[size_t(groupOfRecord[size_t(i - from)])]++)] = byLeague_[size_t(i)];
  }
  // Recorded once the lists are complete, since current() judges by these two values alone.
  table_ = &t;
  version_ = t.version();
  return true;
}

// `g` has to come from the groups() of the present build: its offsets mean nothing in a byGroup_
// filled by another one.
std::span<const int> LeagueSeasonGroups::records(const Group& g) const {
  return {byGroup_.data() + g.first, size_t(g.count)};
}

std::span<const int> LeagueSeasonGroups::records(int league, std::string_view season) const {
  // The binary search relies on groups_ being ordered by league, then season text, which update()
  // ensures by walking leagues_ upwards and sorting the names. The season is compared as given, so
  // it must be passed without trailing blanks.
  auto it = std::lower_bound(groups_.begin(), groups_.end(), std::pair{league, season},
                             [](const Group& g, const std::pair<int, std::string_view>& k) {
                               return g.league != k.first ? g.league < k.first : std::string_view(g.season) < k.second;
                             });
  if (it == groups_.end() || it->league != league || it->season != season) return {};
  return records(*it);
}

std::span<const int> LeagueSeasonGroups::leagueRecords(int league) const {
  // leagueStart_ is empty until the first update(), and the offsets may not be read then.
  if (league < 0 || league >= kLeagues || leagueStart_.empty()) return {};
  const int from = leagueStart_[size_t(league)], to = leagueStart_[size_t(league) + 1];
  return {byLeague_.data() + from, size_t(to - from)};
}

// Expects the groups in the order of groups_ and each at most once, as select() passes them.
// Neighbouring groups of one league are handled together.
std::vector<int> LeagueSeasonGroups::merged(const std::vector<const Group*>& chosen) const {
  size_t total = 0;
  for (const Group* g : chosen) total += size_t(g->count);
  std::vector<int> out;
  out.reserve(total);
  // Whole leagues come from their own list, already in record order.
  size_t i = 0;
  while (i < chosen.size()) {
    const int league = chosen[i]->league;
    size_t j = i;
    int count = 0;
    while (j < chosen.size() && chosen[j]->league == league) count += chosen[j++]->count;
    const std::span<const int> all = leagueRecords(league);
    // The chosen groups cover the whole league exactly when their counts add up to its size; a
    // group passed twice would upset this test.
    if (size_t(count) == all.size()) {
      out.insert(out.end(), all.begin(), all.end());
    } else {
      for (size_t k = i; k < j; ++k) {
        const std::span<const int> part = records(*chosen[k]);
        out.insert(out.end(), part.begin(), part.end());
      }
    }
    i = j;
  }
  // Leagues and seasons mostly lie in blocks of the table: then the
  // concatenation is in order already.
  if (!std::is_sorted(out.begin(), out.end())) std::sort(out.begin(), out.end());
  return out;
}

// ---- in date order ----

size_t DatedRecords::List::lowerBound(int32_t day) const {
  // Record numbers start at 1 and the day column at 0, hence r - 1. The days are read through the
  // table's own column, and the partition holds only while they still ascend along records_.
  const int32_t* days = days_;
  return size_t(std::partition_point(records_.begin(), records_.end(), [days, day](int r) { return days[r - 1] < day; }) -
                records_.begin());
}

std::span<const int> DatedRecords::List::before(Date day) const { return records_.first(lowerBound(day.julian())); }

std::span<const int> DatedRecords::List::between(Date first, Date last) const {
  // Without this test a reversed range could make `from` exceed `to`, and the unsigned difference
  // would wrap.
  if (last < first) return {};
  const size_t from = lowerBound(first.julian());
  // The end is the first record of the day after `last`: for days 100 to 102 it is the first one
  // dated 103 or later. INT32_MAX has no day after, so the list's end is taken instead of
  // overflowing.
  const size_t to = last.julian() == INT32_MAX ? records_.size() : lowerBound(last.julian() + 1);
  return records_.subspan(from, to - from);
}

namespace {

// `order` rearranged stably by key (0 .. keys - 1) into `out`; the start
// of each key's run in `start` (keys + 1 offsets). Records whose key is
// negative are left out.
template <class KeyOf>
void stableByKey(const std::vector<int>& order, int keys, KeyOf keyOf, std::vector<int>& out, std::vector<int>& start) {
  // For order {4, 2, 7} with keys 1, 0, 1, `start` becomes {0, 1, 3} and `out` {2, 4, 7}. keyOf
  // runs twice per record and must give the same answer both times, always below `keys`, or the
  // second pass would write outside its run.
  start.assign(size_t(keys) + 1, 0);
  for (int r : order)
    if (const int k = keyOf(r); k >= 0) ++start[size_t(k) + 1];
  for (int k = 0; k < keys; ++k) start[size_t(k) + 1] += start[size_t(k)];
  out.assign(size_t(start[size_t(keys)]), 0);
  std::vector<int> at(start.begin(), start.end() - 1);
  for (int r : order)
    if (const int k = keyOf(r); k >= 0) out[size_t(at[size_t(k)]++)] = r;
}

}  // namespace

bool DatedRecords::update(const Table& t, Field code, Field season, Field date, StopPoll* poll) {
  // The days are ordered only once, for all_. The other lists are stable regroupings of it, or of
  // a list made from it, and so inherit the date order.
  if (current(t)) return false;
  const int n = t.recordCount();
  const int codeW = t.def(code).width;
  // Kept for seasonKey(), which has to pad a query exactly as the stored field was read.
  seasonWidth_ = t.def(season).width;
  const char* codes = t.chars(code);
  const char* seasons = t.chars(season);
  const int32_t* days = t.days(date);

  // Every visible record by day, then record: a count over the days the
  // table spans, or a sort when they are spread too far for one.
  std::vector<int> visible;
  visible.reserve(size_t(t.count()));
  int32_t lo = INT32_MAX, hi = INT32_MIN;
  for (int r = 1; r <= n; ++r) {
    if (poll) poll->pass();
    if (t.isDeleted(r)) continue;
    visible.push_back(r);
    lo = std::min(lo, days[r - 1]);
    hi = std::max(hi, days[r - 1]);
  }
  if (visible.empty()) {
    all_.clear();
  } else if (int64_t(hi) - lo < 4 * int64_t(visible.size()) + 100000) {
    std::vector<int> start;
    stableByKey(visible, int(hi - lo + 1), [&](int r) { return int(days[r - 1] - lo); }, all_, start);
  } else {
    all_ = visible;
    // Breaking ties by record number gives the same order as the stable count over the ascending
    // `visible`.
    std::sort(all_.begin(), all_.end(), [days](int a, int b) { return days[a - 1] != days[b - 1] ? days[a - 1] < days[b - 1] : a < b; });
  }
  visible = {};

  // The league and the season of each record.
  std::vector<int32_t> leagueOf(size_t(n) + 1, -1);
  std::vector<uint16_t> bytesOf(size_t(n) + 1, 0);
  std::vector<uint8_t> seasonSeen(65536, 0);
  for (int r : all_) {
    const size_t i = size_t(r - 1);
    leagueOf[size_t(r)] = leagueKey({codes + i * size_t(codeW), size_t(codeW)});
    bytesOf[size_t(r)] = uint16_t(seasonBytes(seasons + i * size_t(seasonWidth_), seasonWidth_));
    seasonSeen[bytesOf[size_t(r)]] = 1;
  }

  // A code that is no league has key -1 and is left out here, yet its record stays in all_ and in
  // the season lists.
  stableByKey(all_, kLeagues, [&](int r) { return leagueOf[size_t(r)]; }, byLeague_, leagueStart_);

  // Seasons by their bytes, ascending; then the league seasons.
  std::vector<int> seasonId(65536, -1);
  seasons_.clear();
  // Going through the byte values upwards leaves seasons_ ascending by key, as find() requires,
  // and numbers the seasons 0, 1, ... in that order.
  for (uint32_t b = 0; b < 65536; ++b)
    if (seasonSeen[b]) {
      seasonId[b] = int(seasons_.size());
      seasons_.push_back({b, 0, 0});
    }
  std::vector<int> start;
  stableByKey(all_, int(seasons_.size()), [&](int r) { return seasonId[bytesOf[size_t(r)]]; }, bySeason_, start);
  for (size_t g = 0; g < seasons_.size(); ++g) {
    seasons_[g].first = start[g];
    seasons_[g].count = start[g + 1] - start[g];
  }

  // Within each league (already in date order), by season.
  leagueSeasons_.clear();
  byLeagueSeason_.assign(byLeague_.size(), 0);
  std::vector<int> count(seasons_.size() + 1);
  for (int league = 0; league < kLeagues; ++league) {
    const int from = leagueStart_[size_t(league)], to = leagueStart_[size_t(league) + 1];
    if (from == to) continue;
    std::fill(count.begin(), count.end(), 0);
    for (int i = from; i < to; ++i) ++count[size_t(seasonId[bytesOf[size_t(byLeague_[size_t(i)])]]) + 1];
    for (size_t g = 0; g < seasons_.size(); ++g) {
      // The season's own count has to be read before the next line replaces it with the running
      // total. By then count[g] already holds the season's start within the league. Leagues and
      // seasons both ascend, so the combined keys do too.
      const int c = count[g + 1];
      count[g + 1] += count[g];
      if (c > 0) leagueSeasons_.push_back({uint32_t(league) << 16 | seasons_[g].key, from + count[g], c});
    }
    // Moves the offsets in count forward, so it can run only after the group starts have been
    // taken from them.
    for (int i = from; i < to; ++i) {
      const int r = byLeague_[size_t(i)];
      byLeagueSeason_[size_t(from + count[size_t(seasonId[bytesOf[size_t(r)]])]++)] = r;
    }
  }

  table_ = &t;
  date_ = date;
  version_ = t.version();
  return true;
}

DatedRecords::List DatedRecords::list(const std::vector<int>& records, int first, int count) const {
  // Before the first update() there is no table to ask for its days.
  if (!table_ || count == 0) return {};
  return List({records.data() + first, size_t(count)}, table_->days(date_));
}

// The pointer leads into `groups` and holds until the next build refills it.
const DatedRecords::Group* DatedRecords::find(const std::vector<Group>& groups, uint32_t key) {
  auto it = std::lower_bound(groups.begin(), groups.end(), key, [](const Group& g, uint32_t k) { return g.key < k; });
  return it != groups.end() && it->key == key ? &*it : nullptr;
}

// The stored bytes of a season as text (trailing blanks aside); no key
// for a text wider than the field.
uint32_t DatedRecords::seasonKey(std::string_view season) const {
  // Trimming and then padding makes "5" and "5 " ask for the same key.
  season = text::trimRight(season);
  if (int(season.size()) > seasonWidth_ || season.size() > 2) return kNoKey;
  char padded[2] = {' ', ' '};
  for (size_t i = 0; i < season.size(); ++i) padded[i] = season[i];
  return seasonBytes(padded, seasonWidth_);
}

DatedRecords::List DatedRecords::league(int league) const {
  if (league < 0 || league >= kLeagues || leagueStart_.empty()) return {};
  const int from = leagueStart_[size_t(league)], to = leagueStart_[size_t(league) + 1];
  return list(byLeague_, from, to - from);
}

DatedRecords::List DatedRecords::leagueSeason(int league, std::string_view season) const {
  const uint32_t bytes = seasonKey(season);
  if (league < 0 || league >= kLeagues || bytes == kNoKey) return {};
  // League 101 with season "25" has the key 0x653235: 101 is 0x65, followed by the two season
  // bytes.
  const Group* g = find(leagueSeasons_, uint32_t(league) << 16 | bytes);
  return g ? list(byLeagueSeason_, g->first, g->count) : List{};
}

DatedRecords::List DatedRecords::season(std::string_view season) const {
  const uint32_t bytes = seasonKey(season);
  const Group* g = bytes == kNoKey ? nullptr : find(seasons_, bytes);
  return g ? list(bySeason_, g->first, g->count) : List{};
}

std::vector<std::string> DatedRecords::seasons() const {
  std::vector<std::string> out;
  for (const Group& g : seasons_) out.push_back(seasonText(g.key));
  return out;
}

std::vector<std::string> DatedRecords::seasons(int league) const {
  std::vector<std::string> out;
  const uint32_t lo = uint32_t(league) << 16;
  if (league < 0 || league >= kLeagues) return out;
  // `lo` has zero season bytes, the lowest key the league can have, so the search lands on its
  // first season; the walk stops where the upper 16 bits change.
  for (auto it = std::lower_bound(leagueSeasons_.begin(), leagueSeasons_.end(), lo,
                                  [](const Group& g, uint32_t k) { return g.key < k; });
       it != leagueSeasons_.end() && it->key >> 16 == uint32_t(league); ++it)
    out.push_back(seasonText(it->key & 0xffff));
  return out;
}

// ---- team ids ----

TeamIds::TeamIds(size_t expected) {
  // The slot count stays a power of two, because slotOf() wraps with a mask. An expected 4096
  // codes get 8192 slots.
  size_t slots = 16;
  while (slots < expected * 2) slots *= 2;
  keys_.assign(slots, 0);
  ids_.assign(slots, 0);
}

uint64_t TeamIds::keyOf(std::string_view code) {
  char padded[8];
  // A code and the same code with trailing blanks get one key, and characters past the eighth are
  // ignored. The key serves only for hashing and equality, so the machine's byte order does not
  // matter.
  std::memset(padded, ' ', sizeof padded);
  std::memcpy(padded, code.data(), std::min(code.size(), sizeof padded));
  uint64_t k = 0;
  std::memcpy(&k, padded, sizeof k);
  return k;
}

size_t TeamIds::slotOf(uint64_t key) const {
  const size_t mask = keys_.size() - 1;
  // The low bits of a product depend only on the low bits of the key, so the slot is taken from
  // bit 32 upwards. Probing goes on to the next slot until it meets the key or an empty one; it
  // ends because add() keeps at least half the slots empty.
  size_t s = size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (ids_[s] != 0 && keys_[s] != key) s = (s + 1) & mask;
  return s;
}

int TeamIds::find(std::string_view code) const {
  const size_t s = slotOf(keyOf(code));
  // An empty slot holds 0, which becomes the -1 for an unknown code.
  return ids_[s] - 1;
}

int TeamIds::add(std::string_view code) {
  const uint64_t key = keyOf(code);
  size_t s = slotOf(key);
  if (ids_[s] != 0) return ids_[s] - 1;
  // With 16 slots the ninth new code causes the growth, as 18 exceeds 16. Ids move along
  // unchanged, so those already handed out stay valid.
  if ((count_ + 1) * 2 > keys_.size()) {
    // Twice the room, every code placed again.
    std::vector<uint64_t> keys;
    std::vector<int32_t> ids;
    keys.swap(keys_);
    ids.swap(ids_);
    keys_.assign(keys.size() * 2, 0);
    ids_.assign(keys_.size(), 0);
    for (size_t i = 0; i < keys.size(); ++i)
      if (ids[i] != 0) {
        const size_t t = slotOf(keys[i]);
        keys_[t] = keys[i];
        ids_[t] = ids[i];
      }
    // The mask has changed with the size, so the slot found before the growth is useless.
    s = slotOf(key);
  }
  keys_[s] = key;
  ids_[s] = int32_t(++count_);
  return int(count_) - 1;
}

// ---- the match index ----

void MatchIndex::update(const Table& m, StopPoll* poll) {
  if (games_.current(m)) return;
  const MatchFields f(m);
  games_.update(m, f.codmeci, f.sezonul, poll);
}

void MatchIndex::updateColumns(const Table& m, StopPoll* poll) {
  update(m, poll);
  // The columns carry their own stamp: update() alone may have brought the groups up to date while
  // the columns still belong to an earlier version.
  if (matches_ == &m && matchesVersion_ == m.version()) return;
  const MatchFields f(m);

  const int n = m.recordCount();
  home_.assign(size_t(n), -1);
  away_.assign(size_t(n), -1);
  place1a_.assign(size_t(n), 0);
  place2d_.assign(size_t(n), 0);
  round_.assign(size_t(n), 0);
  season_.assign(size_t(n), -1);
  played_.assign(size_t(n), 0);
  // Emptied together with teams_, as an id from one is an index into the other.
  codes_.clear();
  teams_ = TeamIds(4096);

  auto idOf = [&](std::string_view raw) -> int32_t {
    const std::string_view code = text::trimRight(raw);
    if (code.empty()) return -1;
    const int id = teams_.add(code);
    // add() numbers new codes in sequence, so the id equals the size of codes_ exactly when the
    // code is new. Appending then keeps codes_[id] the text of that id.
    if (size_t(id) == codes_.size()) codes_.emplace_back(code);
    return id;
  };

  const int w1 = m.def(f.codechipa1).width, w2 = m.def(f.codechipa2).width;
  const int wp1 = m.def(f.place1a).width, wp2 = m.def(f.place2d).width;
  const int ws = m.def(f.sezonul).width, wst = m.def(f.stare).width, wr = m.def(f.etapa).width;
  const char* rounds = m.chars(f.etapa);
  const char* home = m.chars(f.codechipa1);
  const char* away = m.chars(f.codechipa2);
  const char* p1 = m.chars(f.place1a);
  const char* p2 = m.chars(f.place2d);
  const char* seasons = m.chars(f.sezonul);
  const char* states = m.chars(f.stare);
  for (int r = 1; r <= n; ++r) {
    if (poll) poll->pass();
    const size_t i = size_t(r - 1);
    home_[i] = idOf({home + i * size_t(w1), size_t(w1)});
    away_[i] = idOf({away + i * size_t(w2), size_t(w2)});
    // Clamped before narrowing, so that 40000 is kept as 32767 and does not wrap to a negative
    // number.
    place1a_[i] = int16_t(std::clamp(numfmt::integerOf({p1 + i * size_t(wp1), size_t(wp1)}), -32768, 32767));
    place2d_[i] = int16_t(std::clamp(numfmt::integerOf({p2 + i * size_t(wp2), size_t(wp2)}), -32768, 32767));
    round_[i] = int16_t(std::clamp(numfmt::integerOf({rounds + i * size_t(wr), size_t(wr)}), -32768, 32767));
    const std::string_view s = text::trim({seasons + i * size_t(ws), size_t(ws)});
    int v = s.empty() || s.size() > 2 ? -1 : 0;
    // "25" goes 0, 2, 25. Once v is -1 the v >= 0 test keeps it there, so "x2" gives -1 as "2x"
    // does. The outcome lies in -1..99 and fits int8_t.
    for (char c : s) v = c >= '0' && c <= '9' && v >= 0 ? v * 10 + (c - '0') : -1;
    season_[i] = int8_t(v);
    played_[i] = isPlayed({states + i * size_t(wst), size_t(wst)}) ? 1 : 0;
  }
  matches_ = &m;
  matchesVersion_ = m.version();
}

bool MatchIndex::updateDated(const Table& m, StopPoll* poll) {
  if (dated_.current(m)) return false;
  const MatchFields f(m);
  return dated_.update(m, f.codmeci, f.sezonul, f.datameci, poll);
}

void MatchIndex::updateEvents(const Table& e, StopPoll* poll) {
  const EventFields f(e);
  events_.update(e, f.codmeci, f.sezonul, poll);
}

// The fresh object has no table recorded in any of the parts shown here, so current() fails for
// them. Spans and lists taken earlier must not be used afterwards.
void MatchIndex::clear() { *this = MatchIndex(); }

void MatchIndex::resultChanged(const Table& m, int rec) {
  games_.adopt(m);
  // The columns may not have been built, or may belong to another table. Returning here leaves
  // their version behind, so the next updateColumns() builds them.
  if (matches_ != &m || rec < 1 || size_t(rec) > played_.size()) return;
  played_[size_t(rec - 1)] = isPlayed(m.raw(m.field("stare"), rec)) ? 1 : 0;
  matchesVersion_ = m.version();
}

}  // namespace zelkor::football
