/*
 * Builds two in-memory indexes over the match table so that callers read slices instead of
 * scanning it. TeamIndex lists the games of each team and, on demand, of each pair;
 * LeagueTeamSeasons groups played games by league, team and season. Each lookup first calls
 * sync(), which compares the table's stamp with the kept one and rebuilds on a difference. The
 * returned spans point into the index's own vectors, so a rebuild or invalidate() ends their life.
 */
#include "football/teamgames.h"

#include <algorithm>

#include "data/codes.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "football/samples.h"
#include "platform/text.h"

namespace zelkor::football {

namespace {

// Five-digit codes index the arrays directly by value, 0 to 99999.
constexpr int kCodes = 100000;

// The value of a five-digit code, -1 for any other text.
int codeValue(std::string_view code) { return code.size() == 5 ? codes::value(code) : -1; }

// The key of the pair of trimmed codes, the same either way round: exact
// for two codes of five digits, a hash with the top bit set otherwise.
uint64_t pairKey(std::string_view a, std::string_view b) {
  // Ordering the two codes first is what makes home and away interchangeable.
  if (b < a) std::swap(a, b);
  const int va = codeValue(a), vb = codeValue(b);
  // Both values are below 2^20, so they cannot overlap, and bit 63 stays clear, which keeps exact
  // keys apart from hashed ones.
  if (va >= 0 && vb >= 0) return uint64_t(va) << 20 | uint64_t(vb);
  uint64_t h = std::hash<std::string_view>{}(a);
  h ^= std::hash<std::string_view>{}(b) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h | uint64_t(1) << 63;
}

}  // namespace

void TeamIndex::invalidate() {
  stamp_ = {};
  offsets_.clear();
  other_.clear();
  records_.clear();
  pairsBuilt_ = false;
  pairKeys_.clear();
  pairRecords_.clear();
}

void TeamIndex::sync(const Table& matches) {
  const TableStamp now = stampOf(matches);
  // A build leaves 100001 offsets even for an empty table, so an empty vector means nothing is
  // built.
  if (now == stamp_ && !offsets_.empty()) return;
  build(matches);
  stamp_ = now;
}

void TeamIndex::build(const Table& matches) {
  // The pair lists describe the old table state; meetings() builds them again when next asked.
  pairsBuilt_ = false;
  pairKeys_.clear();
  pairRecords_.clear();
  const Field home = matches.field("codechipa1"), away = matches.field("codechipa2");
  const Field datameci = matches.field("datameci");
  const int width1 = matches.def(home).width, width2 = matches.def(away).width;
  // Columns are contiguous fixed-width text: record r, counted from 1, starts at (r - 1) * width.
  const char* h = matches.chars(home);
  const char* a = matches.chars(away);
  auto codeAt = [](const char* col, int width, int r) {
    return text::trim(std::string_view(col + size_t(r - 1) * size_t(width), size_t(width)));
  };

  // Two passes over the table: count each team's games, then place them.
  std::vector<int> count(kCodes + 1, 0);
  // Codes that are not five digits have no slot to count in, so their records are gathered in the
  // first pass already.
  std::unordered_map<std::string, std::vector<int>> others;
  auto tally = [&](std::string_view code, int r) {
    const int v = codeValue(code);
    if (v >= 0) ++count[size_t(v)];
    else if (!code.empty()) others[std::string(code)].push_back(r);
  };
  matches.forEach([&](int r) {
    const std::string_view c1 = codeAt(h, width1, r), c2 = codeAt(a, width2, r);
    tally(c1, r);
    // A team playing itself (a malformed record) is listed once.
    if (c2 != c1) tally(c2, r);
  });
  // Running totals turn counts into slices: counts 2, 0, 3 give offsets 0, 2, 2, 5, and code v
  // owns offsets_[v] up to offsets_[v + 1].
  offsets_.assign(kCodes + 1, 0);
  int total = 0;
  for (int v = 0; v < kCodes; ++v) {
    offsets_[size_t(v)] = total;
    total += count[size_t(v)];
  }
  offsets_[kCodes] = total;
  records_.assign(size_t(total), 0);
  // One write cursor per code, copied so that offsets_ keeps the slice starts.
  std::vector<int> next(offsets_.begin(), offsets_.end() - 1);
  auto place = [&](std::string_view code, int r) {
    const int v = codeValue(code);
    if (v >= 0) records_[size_t(next[size_t(v)]++)] = r;
  };
  matches.forEach([&](int r) {
    const std::string_view c1 = codeAt(h, width1, r), c2 = codeAt(a, width2, r);
    place(c1, r);
    // Must be the same test as in the counting pass; otherwise a team would place more records
    // than were counted and run into the next slice.
    if (c2 != c1) place(c2, r);
  });
  other_.clear();
  // The other codes' slices follow those of the five-digit codes in the same vector.
  for (auto& [code, rows] : others) {
    const int begin = int(records_.size());
    records_.insert(records_.end(), rows.begin(), rows.end());
    other_[code] = {begin, int(records_.size())};
  }
  // Newest first within each team's slice.
  auto order = [&](int begin, int end) {
    std::vector<int> slice(records_.begin() + begin, records_.begin() + end);
    sortNewestFirst(matches, datameci, slice);
    std::copy(slice.begin(), slice.end(), records_.begin() + begin);
  };
  for (int v = 0; v < kCodes; ++v)
    if (offsets_[size_t(v) + 1] - offsets_[size_t(v)] > 1) order(offsets_[size_t(v)], offsets_[size_t(v) + 1]);
  for (const auto& [code, range] : other_) order(range.first, range.second);
}

// A five-digit code is found by two array reads, any other by its text. Blank codes are never
// stored, so a blank team gets an empty span.
std::span<const int> TeamIndex::games(const Table& matches, std::string_view team) {
  sync(matches);
  const std::string_view code = text::trim(team);
  const int v = codeValue(code);
  if (v >= 0) {
    const int b = offsets_[size_t(v)], e = offsets_[size_t(v) + 1];
    return {records_.data() + b, size_t(e - b)};
  }
  const auto it = other_.find(std::string(code));
  if (it == other_.end()) return {};
  return {records_.data() + it->second.first, size_t(it->second.second - it->second.first)};
}

void TeamIndex::buildPairs(const Table& matches) {
  const Field home = matches.field("codechipa1"), away = matches.field("codechipa2");
  const int width1 = matches.def(home).width, width2 = matches.def(away).width;
  const char* h = matches.chars(home);
  const char* a = matches.chars(away);
  auto codeAt = [](const char* col, int width, int r) {
    return text::trim(std::string_view(col + size_t(r - 1) * size_t(width), size_t(width)));
  };
  std::vector<std::pair<uint64_t, int>> keyed;
  keyed.reserve(size_t(matches.count()));
  // A record without both codes is in no team's list with the other.
  matches.forEach([&](int r) {
    const std::string_view c1 = codeAt(h, width1, r), c2 = codeAt(a, width2, r);
    if (!c1.empty() && !c2.empty()) keyed.emplace_back(pairKey(c1, c2), r);
  });
  // Sorting by key, then record, brings each pair's games together, as the binary search in
  // meetings() needs.
  std::ranges::sort(keyed);
  pairKeys_.resize(keyed.size());
  pairRecords_.resize(keyed.size());
  for (size_t i = 0; i < keyed.size(); ++i) {
    pairKeys_[i] = keyed[i].first;
    pairRecords_[i] = keyed[i].second;
  }
  pairsBuilt_ = true;
}

std::span<const int> TeamIndex::meetings(const Table& matches, std::string_view a, std::string_view b) {
  // Has to come before the pairsBuilt_ test, because a rebuild resets that flag.
  sync(matches);
  a = text::trim(a), b = text::trim(b);
  if (a.empty() || b.empty()) return {};
  if (!pairsBuilt_) buildPairs(matches);
  // Both bounds are positions in pairKeys_, and the same positions in pairRecords_ hold the
  // records.
  const auto [first, last] = std::equal_range(pairKeys_.begin(), pairKeys_.end(), pairKey(a, b));
  return {pairRecords_.data() + (first - pairKeys_.begin()), size_t(last - first)};
}

int seasonNumber(std::string_view code) {
  const std::string_view t = text::trim(code);
  // At most six digits keeps the value below 2^24, the room groupKey() gives a season.
  if (t.empty() || t.size() > 6) return -1;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

namespace {

// Packs the season into the low 24 bits, the team id from bit 24 and the league from bit 48. Keys
// are distinct as long as the id stays below 2^24 and the league below 2^16, and none of the three
// is negative.
uint64_t groupKey(int league, int team, int season) {
  return uint64_t(uint32_t(league)) << 48 | uint64_t(uint32_t(team)) << 24 | uint64_t(uint32_t(season) & 0xffffff);
}

}  // namespace

void LeagueTeamSeasons::invalidate() {
  stamp_ = {};
  built_ = false;
  teams_.clear();
  groups_.clear();
  records_.clear();
  days_.clear();
}

void LeagueTeamSeasons::sync(const Table& matches) {
  const TableStamp now = stampOf(matches);
  if (built_ && now == stamp_) return;
  build(matches);
  stamp_ = now;
  built_ = true;
}

void LeagueTeamSeasons::build(const Table& matches) {
  teams_.clear();
  groups_.clear();
  records_.clear();
  days_.clear();
  const Field codmeci = matches.field("codmeci"), sezonul = matches.field("sezonul"), stare = matches.field("stare");
  const Field home = matches.field("codechipa1"), away = matches.field("codechipa2");
  const int32_t* days = matches.days(matches.field("datameci"));

  // One entry per (group, record); sorted by group, day, record.
  struct Entry {
    uint64_t key;
    int32_t day;
    int rec;
  };
  std::vector<Entry> entries;
  entries.reserve(size_t(matches.recordCount()) * 2);
  // Ids are handed out in order of first appearance, so they hold for one build only and are
  // cleared together with groups_.
  auto teamId = [&](std::string_view code) {
    auto [it, added] = teams_.try_emplace(std::string(code), int(teams_.size()));
    return it->second;
  };
  matches.forEach([&](int r) {
    if (!isPlayed(matches.raw(stare, r))) return;
    const int league = leagueKey(matches.raw(codmeci, r).substr(0, 4));
    const int season = seasonNumber(matches.raw(sezonul, r));
    // A negative part would spill over the other parts of the key.
    if (league < 0 || season < 0) return;
    const std::string_view c1 = text::trim(matches.raw(home, r)), c2 = text::trim(matches.raw(away, r));
    if (!c1.empty()) entries.push_back({groupKey(league, teamId(c1), season), days[r - 1], r});
    if (!c2.empty() && c2 != c1) entries.push_back({groupKey(league, teamId(c2), season), days[r - 1], r});
  });
  // The key comes first so that each group is one run, then the day, which before() searches by
  // bisection.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.day != b.day) return a.day < b.day;
    return a.rec < b.rec;
  });
  records_.reserve(entries.size());
  days_.reserve(entries.size());
  // Each turn takes one run of equal keys: for keys K, K, M it stores (0, 2) and then (2, 1), a
  // start and a count, where TeamIndex stores a start and an end.
  for (size_t i = 0; i < entries.size();) {
    size_t j = i;
    while (j < entries.size() && entries[j].key == entries[i].key) {
      records_.push_back(entries[j].rec);
      days_.push_back(entries[j].day);
      ++j;
    }
    groups_.emplace(entries[i].key, std::pair<int, int>(int(i), int(j - i)));
    i = j;
  }
}

// Finds the team's id, then its group, then cuts the group at the day; an unknown team or group
// gives an empty span.
std::span<const int> LeagueTeamSeasons::before(const Table& matches, int league, std::string_view team, int season,
                                               Date day) {
  sync(matches);
  if (league < 0 || season < 0) return {};
  const auto t = teams_.find(std::string(text::trim(team)));
  if (t == teams_.end()) return {};
  const auto g = groups_.find(groupKey(league, t->second, season));
  if (g == groups_.end()) return {};
  const int first = g->second.first, count = g->second.second;
  const int32_t* d = days_.data() + first;
  // Stops at the first day not below the given one, so games of that same day are left out: for
  // days 100, 105, 105, 110 and day 105, n is 1.
  const int n = int(std::lower_bound(d, d + count, day.julian()) - d);
  return {records_.data() + first, size_t(n)};
}

}  // namespace zelkor::football
