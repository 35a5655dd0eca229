/*
 * Reads a league's played games once into lists and answers queries by picking positions from
 * them. The games and their rows are filled side by side, so one position serves both, and the
 * team and code maps hold positions too. ScopeTable::positions applies the conditions for select
 * and records, while leagueRows can hand out stored rows directly. ScopeCache builds the tables on
 * demand and drops them when the match table or its version changes, because their views point
 * into that table's records.
 */
#include "upcoming/scopetable.h"

#include <algorithm>

#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::upcoming {

// Trims, sorts and removes duplicates so that the same set of seasons gives an equal key whatever
// its order or padding. The ScopeTable constructor also needs the sorted list for its binary
// search.
ScopeKey scopeKey(const football::HistoryQuery& q, const SideSettings& side) {
  ScopeKey k;
  k.league = q.league;
  if (q.seasons) {
    std::vector<std::string> s;
    for (const std::string& code : *q.seasons) s.emplace_back(text::trimRight(code));
    std::ranges::sort(s);
    s.erase(std::unique(s.begin(), s.end()), s.end());
    k.seasons = std::move(s);
  }
  k.halfMode = side.halfMode;
  // The window matters to the minute mode only.
  if (side.halfMode == 4) {
    // In other modes the defaults 1 and 90 stay, so two sides at half mode 3 with windows 1-45 and
    // 46-90 share one table.
    k.minute1 = side.minute1;
    k.minute2 = side.minute2;
  }
  k.minuteDataOnly = q.minuteDataOnly;
  return k;
}

ScopeTable::ScopeTable(const Table& t, const MatchFields& f, const football::DatedRecords& dated, const ScopeKey& key) {
  SideSettings mode;
  mode.halfMode = key.halfMode;
  mode.minute1 = key.minute1;
  mode.minute2 = key.minute2;
  const SampleReader reader(t, f, mode);
  for (int r : dated.league(key.league)) {
    if (t.isDeleted(r) || !football::isPlayed(t.raw(f.stare, r))) continue;
    if (football::leagueKey(t.raw(f.codmeci, r)) != key.league) continue;
    const std::string_view season = text::trimRight(t.raw(f.sezonul, r));
    if (key.seasons && !std::ranges::binary_search(*key.seasons, season)) continue;
    if (key.minuteDataOnly && !football::hasMinuteData(t.raw(f.mgol, r))) continue;
    Game g;
    g.record = r;
    g.day = t.date(f.datameci, r);
    g.home = text::trimRight(t.raw(f.codechipa1, r));
    g.away = text::trimRight(t.raw(f.codechipa2, r));
    g.code = text::trimRight(t.raw(f.codmeci, r));
    g.season = season;
    // The ratings and prices as the row read them.
    const SampleRow& row = rows_.emplace_back(reader.row(r, g.home));
    g.eloHome = row.eloHome;
    g.eloAway = row.eloAway;
    for (size_t k = 0; k < g.prices.size(); ++k) g.prices[k] = row.prices[k];
    // Equal days still count as ordered. One step back turns off the shortcuts of positions and
    // leagueRows, which then test the games one by one.
    if (!games_.empty() && g.day < games_.back().day) sorted_ = false;
    const int position = int(games_.size());
    teams_[g.home].push_back(position);
    // A game with the same code on both sides is entered once, otherwise positions would return it
    // twice.
    if (g.away != g.home) teams_[g.away].push_back(position);
    codes_[g.code].push_back(position);
    games_.push_back(g);
  }
}

// The code only finds candidates; football::leftOut decides with the season as well. An empty
// code, as sampleQuery sets for N = 0, leaves nothing out.
std::vector<int> ScopeTable::leftOut(const football::HistoryQuery& q) const {
  std::vector<int> out;
  if (q.leaveOutCode.empty()) return out;
  const auto it = codes_.find(text::trimRight(q.leaveOutCode));
  if (it == codes_.end()) return out;
  for (int p : it->second)
    if (football::leftOut(q, games_[size_t(p)].code, games_[size_t(p)].season)) out.push_back(p);
  return out;
}

// A binary search, so it may be called only while sorted_ is true. With games on the 1st, 3rd, 3rd
// and 5th and a query day of the 3rd, the end is 1, or 3 for a last-games cut of 0, which includes
// the day itself.
size_t ScopeTable::endBefore(const football::HistoryQuery& q) const {
  if (q.before.empty()) return games_.size();
  const bool ofTheDay = q.last != football::LastCut::None && q.lastCount == 0;
  return size_t(std::ranges::partition_point(games_, [&](const Game& g) {
                  return ofTheDay ? g.day <= q.before : g.day < q.before;
                }) -
                games_.begin());
}

std::vector<int> ScopeTable::positions(const football::HistoryQuery& q) const {
  std::vector<int> out;
  const std::vector<int> left = leftOut(q);
  auto consider = [&](int p) {
    const Game& g = games_[size_t(p)];
    if (!football::dateCondition(q, g.day) || std::ranges::find(left, p) != left.end()) return;
    if (!football::teamCondition(q, g.home, g.away, g.eloHome, g.eloAway)) return;
    out.push_back(p);
  };
  if (!q.team.empty()) {
    const auto it = teams_.find(std::string_view(q.team));
    if (it == teams_.end()) return out;
    for (int p : it->second) consider(p);
  } else {
    // Every game before the day (or on it, N = 0): with the days in
    // order the scan stops there.
    const size_t end = sorted_ ? endBefore(q) : games_.size();
    out.reserve(end);
    for (size_t p = 0; p < end; ++p) consider(int(p));
  }
  // The cut comes before the price windows: if two of a side's last five games fall outside a
  // window, three remain and no older games fill the gap. Positions are passed in ascending order,
  // as both branches above collect them.
  football::cutToLast(q, out, [&](int p) { return games_[size_t(p)].day; });
  for (int k = 0; k < football::kPriceKinds; ++k) {
    const football::PriceWindow& w = q.prices[size_t(k)];
    if (w.none()) continue;
    std::erase_if(out, [&](int p) { return !w.holds(games_[size_t(p)].prices[size_t(k)]); });
  }
  return out;
}

std::vector<SampleRow> ScopeTable::select(const football::HistoryQuery& q, std::string_view team) const {
  std::vector<SampleRow> out;
  const std::vector<int> kept = positions(q);
  out.reserve(kept.size());
  for (int p : kept) {
    out.push_back(rows_[size_t(p)]);
    // The stored rows are seen from the home team, so the copy gets its side here and the shared
    // row stays untouched.
    out.back().team = games_[size_t(p)].home == team ? football::Side::Home : football::Side::Away;
  }
  return out;
}

std::span<const SampleRow> ScopeTable::leagueRows(const football::HistoryQuery& q, std::vector<SampleRow>& copy) const {
  // The direct stretch tests no opponents; leagueQuery empties the team only when the choice is
  // all opponents.
  const bool stretch = q.team.empty() && sorted_ && q.last == football::LastCut::None &&
                       std::ranges::all_of(q.prices, [](const football::PriceWindow& w) { return w.none(); });
  if (stretch) {
    const size_t end = endBefore(q);
    const std::vector<int> left = leftOut(q);
    // A left-out game inside the stretch would need a gap, which one span cannot have, so the rows
    // are copied instead. A left-out game at or after the end does no harm.
    if (std::ranges::none_of(left, [&](int p) { return size_t(p) < end; })) return {rows_.data(), end};
  }
  copy = select(q, q.team);
  return copy;
}

std::vector<int> ScopeTable::records(const football::HistoryQuery& q) const {
  std::vector<int> out;
  for (int p : positions(q)) out.push_back(games_[size_t(p)].record);
  return out;
}

// Counts capacities, not sizes. The table does not change once built, so ScopeCache subtracts at
// eviction the same figure it added.
size_t ScopeTable::bytes() const {
  size_t n = games_.capacity() * sizeof(Game) + rows_.capacity() * sizeof(SampleRow);
  for (const auto* map : {&teams_, &codes_})
    for (const auto& [key, list] : *map) n += sizeof(key) + sizeof(list) + list.capacity() * sizeof(int) + 16;
  return n;
}

// The reference holds until a later get evicts the table or drops them all, or until clear. A
// caller that needs two tables at once must allow for that.
const ScopeTable& ScopeCache::get(const Table& matches, const MatchFields& f, const football::DatedRecords& dated,
                                  const ScopeKey& key) {
  if (table_ != &matches || version_ != matches.version()) {
    clear();
    table_ = &matches;
    version_ = matches.version();
  }
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->key == key) {
      // Splicing relinks the node without moving the table, so references handed out earlier stay
      // good.
      entries_.splice(entries_.begin(), entries_, it);
      return *entries_.front().table;
    }
  auto table = std::make_unique<ScopeTable>(matches, f, dated, key);
  const size_t size = table->bytes();
  // The least lately used go until the new one fits; it stays even alone
  // above the limit, for the game that asked.
  while (!entries_.empty() && bytes_ + size > limit_) {
    // With a limit of 160, kept tables of 100 and 50 and a new one of 40, the one at the back goes
    // first, and eviction stops as soon as the rest fits.
    bytes_ -= entries_.back().table->bytes();
    entries_.pop_back();
  }
  entries_.push_front({key, std::move(table)});
  bytes_ += size;
  peak_ = std::max(peak_, bytes_);
  return *entries_.front().table;
}

// Only looks: it builds nothing and leaves the order of use as it is.
const ScopeTable* ScopeCache::kept(const Table& matches, const ScopeKey& key) const {
  if (table_ != &matches || version_ != matches.version()) return nullptr;
  for (const Entry& e : entries_)
    if (e.key == key) return e.table.get();
  return nullptr;
}

void ScopeCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace zelkor::upcoming
