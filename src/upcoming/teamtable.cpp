#include "upcoming/teamtable.h"

#include <algorithm>

#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/parallel.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

bool ownGameOfTheDay(const football::HistoryQuery& q) {
  return q.last != football::LastCut::None && q.lastCount == 0;
}

}  // namespace

uint64_t codeHash(std::string_view code, std::string_view season) {
  uint64_t h = 1469598103934665603ull;
  for (const std::string_view s : {code, season}) {
    for (const char c : s) h = (h ^ uint8_t(c)) * 1099511628211ull;
    h = (h ^ 0xffu) * 1099511628211ull;
  }
  return h;
}

TeamKey teamKey(const football::HistoryQuery& q, const SideSettings& side) {
  TeamKey k;
  static_cast<ScopeKey&>(k) = scopeKey(q, side);
  k.team = q.team;
  k.venue = q.venue;
  return k;
}

TeamTable::TeamTable(const Table& t, const MatchFields& f, football::MatchIndex& index, const TeamKey& key) {
  SideSettings mode;
  mode.halfMode = key.halfMode;
  mode.minute1 = key.minute1;
  mode.minute2 = key.minute2;
  // The team's games, newest first (of one day the later record first):
  // read backwards they are in (`datameci`, record) order.
  const std::span<const int> games = index.teamGames(t, key.team);
  std::vector<int> kept(games.rbegin(), games.rend());
  // Each condition is a pass over the games left, reading one field: a
  // team's games lie scattered over the table, and the reads of one pass
  // do not wait on each other. The conditions are all required, so their
  // order changes nothing.
  auto keepIf = [&](auto&& holds) { std::erase_if(kept, [&](int r) { return !holds(r); }); };
  keepIf([&](int r) { return !t.isDeleted(r); });
  keepIf([&](int r) { return football::isPlayed(t.raw(f.stare, r)); });
  if (key.league >= 0) keepIf([&](int r) { return football::leagueKey(t.raw(f.codmeci, r)) == key.league; });
  if (key.seasons)
    keepIf([&](int r) { return std::ranges::binary_search(*key.seasons, text::trimRight(t.raw(f.sezonul, r))); });
  if (key.minuteDataOnly) keepIf([&](int r) { return football::hasMinuteData(t.raw(f.mgol, r)); });
  const bool atHome = football::atVenue(key.venue, football::Side::Home);
  const bool atAway = football::atVenue(key.venue, football::Side::Away);
  std::vector<Game> games_of;
  games_of.reserve(kept.size());
  size_t n = 0;
  for (int r : kept) {
    Game g;
    g.homeCode = text::trimRight(t.raw(f.codechipa1, r));
    g.home = g.homeCode == key.team && atHome;
    games_of.push_back(g);
  }
  for (size_t k = 0; k < kept.size(); ++k) {
    Game& g = games_of[k];
    g.awayCode = text::trimRight(t.raw(f.codechipa2, kept[k]));
    g.away = g.awayCode == key.team && atAway;
    if (!g.home && !g.away) continue;
    kept[n] = kept[k];
    games_of[n++] = g;
  }
  kept.resize(n);
  games_of.resize(n);
  for (size_t k = 0; k < n; ++k) {
    const std::string_view code = t.raw(f.codmeci, kept[k]);
    games_of[k].code = text::trimRight(code);
    games_of[k].league = football::leagueKey(code);
  }
  for (size_t k = 0; k < n; ++k) {
    Game& g = games_of[k];
    g.season = text::trimRight(t.raw(f.sezonul, kept[k]));
    g.leaveOut = codeHash(g.code, g.season);
  }
  // The ratings and prices as the rows read them.
  const SampleReader reader(t, f, mode);
  rows_.reserve(n);
  reader.rows(kept, key.team, rows_);
  games_ = std::move(games_of);
  games_.shrink_to_fit();
  readHot();
}

TeamTable::TeamTable(const TeamTable& everyLeague, int league) {
  size_t n = 0;
  for (const Game& g : everyLeague.games_) n += size_t(g.league == league);
  games_.reserve(n);
  rows_.reserve(n);
  // A league's games mostly come in runs, each copied in one piece.
  const std::vector<Game>& wider = everyLeague.games_;
  for (size_t p = 0; p < wider.size();) {
    const size_t from = p;
    while (p < wider.size() && wider[p].league == league) ++p;
    games_.insert(games_.end(), wider.begin() + std::ptrdiff_t(from), wider.begin() + std::ptrdiff_t(p));
    rows_.insert(rows_.end(), everyLeague.rows_.begin() + std::ptrdiff_t(from),
                 everyLeague.rows_.begin() + std::ptrdiff_t(p));
    while (p < wider.size() && wider[p].league != league) ++p;
  }
  readHot();
}

void TeamTable::readHot() {
  const size_t n = games_.size();
  hot_.reserve(n);
  for (std::vector<double>& column : prices_) column.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    const SampleRow& row = rows_[k];
    Game& g = games_[k];
    g.day = row.day;
    g.eloHome = row.eloHome;
    g.eloAway = row.eloAway;
    if (k > 0 && g.day < games_[k - 1].day) sorted_ = false;
    hot_.push_back(Hot{g.day, g.home, g.away, g.leaveOut, g.eloHome, g.eloAway});
    for (size_t p = 0; p < prices_.size(); ++p) prices_[p].push_back(row.prices[p]);
  }
}

std::vector<int> TeamTable::positions(const football::HistoryQuery& q) const {
  std::vector<int> out;
  const bool ofTheDay = ownGameOfTheDay(q);
  // With the days in order, the games the date condition keeps are one
  // stretch.
  size_t from = 0, to = games_.size();
  const bool stretch = sorted_ && !q.before.empty();
  if (stretch) {
    auto firstNotBefore = [&](bool onTheDay) {
      return size_t(std::ranges::partition_point(hot_, [&](const Hot& g) {
                      return onTheDay ? g.day <= q.before : g.day < q.before;
                    }) -
                    hot_.begin());
    };
    to = firstNotBefore(ofTheDay);
    if (ofTheDay) from = firstNotBefore(false);
  }
  // Without a date the condition holds; in order, the stretch holds it.
  const bool dated = !q.before.empty() && !stretch;
  const bool leaving = !q.leaveOutCode.empty();
  const std::string_view leaveCode = text::trimRight(q.leaveOutCode), leaveSeason = text::trimRight(q.leaveOutSeason);
  const uint64_t leaveHash = leaving ? codeHash(leaveCode, leaveSeason) : 0;
  // The team and venue are the table's; the game of the day takes every
  // opponent.
  const football::Opponents opponents = ofTheDay ? football::Opponents::All : q.opponents;
  const double low = q.ratingReference - q.ratingWindow, high = q.ratingReference + q.ratingWindow;
  auto near = [&](double e) { return (e >= low) & (e <= high); };
  // The price windows apply after a last-games cut; without one they are
  // one more condition of the scan (each window keeps or drops a game by
  // itself, so the order does not matter).
  std::array<size_t, football::kPriceKinds> windows{};
  size_t windowCount = 0;
  for (size_t k = 0; k < size_t(football::kPriceKinds); ++k)
    if (!q.prices[k].none()) windows[windowCount++] = k;
  const bool cut = q.last != football::LastCut::None;
  const size_t scanWindows = cut ? 0 : windowCount;
  const bool similar = opponents == football::Opponents::SimilarRating;
  const bool meetings = opponents == football::Opponents::Meetings;
  // The price windows first, each a pass over its own column without
  // branches (a window keeps some one game in six), then the rating band
  // and the rest over the games they keep. Every condition is required,
  // so their order changes nothing.
  auto inWindow = [&](size_t w) {
    const football::PriceWindow& window = q.prices[windows[w]];
    return [price = prices_[windows[w]].data(), low = window.low, high = window.high](size_t p) {
      return (price[p] >= low) & (price[p] <= high);
    };
  };
  out.resize(to - from);
  size_t n = 0;
  if (scanWindows == 0) {
    for (size_t p = from; p < to; ++p) out[n++] = int(p);
  } else {
    const auto holds = inWindow(0);
    for (size_t p = from; p < to; ++p) {
      out[n] = int(p);
      n += size_t(holds(p));
    }
  }
  for (size_t w = 1; w < scanWindows; ++w) {
    const auto holds = inWindow(w);
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
      const int p = out[i];
      out[kept] = p;
      kept += size_t(holds(size_t(p)));
    }
    n = kept;
  }
  auto others = [&](size_t p) {
    const Hot& h = hot_[p];
    if (dated && !football::dateCondition(q, h.day)) return false;
    if (leaving && h.leaveOut == leaveHash && games_[p].code == leaveCode && games_[p].season == leaveSeason)
      return false;
    if (meetings) {
      const Game& g = games_[p];
      return (h.home && g.awayCode == q.opponent) || (h.away && g.homeCode == q.opponent);
    }
    return true;
  };
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    const int p = out[i];
    const Hot& h = hot_[size_t(p)];
    const bool band = !similar || ((h.home & near(h.eloAway)) | (h.away & near(h.eloHome)));
    out[kept] = p;
    kept += size_t(band && others(size_t(p)));
  }
  out.resize(kept);
  if (!cut) return out;
  football::cutToLast(q, out, [&](int p) { return hot_[size_t(p)].day; });
  for (size_t w = 0; w < windowCount; ++w) {
    const size_t k = windows[w];
    std::erase_if(out, [&](int p) { return !q.prices[k].holds(prices_[k][size_t(p)]); });
  }
  return out;
}

std::span<const SampleRow> TeamTable::select(const football::HistoryQuery& q, std::vector<SampleRow>& copy) const {
  const std::vector<int> kept = positions(q);
  if (kept.empty()) return {};
  if (size_t(kept.back() - kept.front()) + 1 == kept.size()) return {rows_.data() + kept.front(), kept.size()};
  copy.clear();
  copy.reserve(kept.size());
  for (int p : kept) copy.push_back(rows_[size_t(p)]);
  return copy;
}

std::vector<int> TeamTable::records(const football::HistoryQuery& q) const {
  std::vector<int> out;
  for (int p : positions(q)) out.push_back(rows_[size_t(p)].record);
  return out;
}

std::optional<std::pair<double, int>> TeamTable::opponentPoints(std::span<const SampleRow> rows, uint64_t tag,
                                                                const PointsPerGame& lookup) const {
  if (rows.empty() || rows.data() != rows_.data() || rows.size() > rows_.size()) return std::nullopt;
  OpponentTotals& o = opponentTotals_;
  if (o.tag != tag) o = OpponentTotals{tag};
  while (o.total.size() <= rows.size()) {
    double total = o.total.back();
    int count = o.count.back();
    addOpponentPoints(rows_[o.total.size() - 1], lookup, total, count);
    o.total.push_back(total);
    o.count.push_back(count);
  }
  return std::pair{o.total[rows.size()], o.count[rows.size()]};
}

size_t TeamTable::bytes() const {
  size_t columns = 0;
  for (const std::vector<double>& column : prices_) columns += column.capacity() * sizeof(double);
  return games_.capacity() * sizeof(Game) + hot_.capacity() * sizeof(Hot) + rows_.capacity() * sizeof(SampleRow) +
         columns + 64;
}

void TeamCache::follow(const Table& matches) {
  if (table_ != &matches || version_ != matches.version()) {
    clear();
    table_ = &matches;
    version_ = matches.version();
  }
}

const TeamTable& TeamCache::add(TeamKey key, std::unique_ptr<TeamTable> table) {
  std::vector<std::unique_ptr<Entry>>& ofTeam = byTeam_[key.team];
  auto entry = std::make_unique<Entry>(Entry{std::move(key), std::move(table), ++clock_});
  const TeamTable& added = *entry->table;
  bytes_ += added.bytes();
  ofTeam.push_back(std::move(entry));
  peak_ = std::max(peak_, bytes_);
  if (bytes_ > limit_) evict();
  return added;
}

TeamCache::Entry* TeamCache::entryOf(const TeamKey& key) {
  const auto it = byTeam_.find(key.team);
  if (it != byTeam_.end())
    for (const std::unique_ptr<Entry>& e : it->second)
      if (e->key == key) return e.get();
  return nullptr;
}

const TeamTable& TeamCache::get(const Table& matches, const MatchFields& f, football::MatchIndex& index,
                                const TeamKey& key) {
  follow(matches);
  if (Entry* e = entryOf(key)) {
    e->used = ++clock_;
    return *e->table;
  }
  return add(key, std::make_unique<TeamTable>(matches, f, index, key));
}

void TeamCache::prepare(const Table& matches, const MatchFields& f, football::MatchIndex& index,
                        const std::vector<TeamKey>& keys, unsigned threads) {
  follow(matches);
  // The missing keys, each once, in their order; a key is compared with
  // its own team's only (a batch holds some thousand keys).
  std::vector<const TeamKey*> missing;
  std::unordered_map<std::string_view, std::vector<size_t>> ofTeam;
  auto missingAt = [&](const TeamKey& key) -> size_t {
    const auto it = ofTeam.find(key.team);
    if (it != ofTeam.end())
      for (size_t j : it->second)
        if (*missing[j] == key) return j;
    return SIZE_MAX;
  };
  for (const TeamKey& key : keys)
    if (!entryOf(key) && missingAt(key) == SIZE_MAX) {
      ofTeam[key.team].push_back(missing.size());
      missing.push_back(&key);
    }
  if (missing.empty()) return;
  // A league's table is the games of that league of the same key's table
  // over every competition, each row as that one read it: where the wider
  // table is kept or built here too, the league's is taken from it rather
  // than read from the match table again (a side's every-competition
  // settings and its league's baseline ask both of a team). A table built
  // here gives its league tables right after, on its thread, while its
  // rows are still in the cache.
  std::vector<const TeamTable*> kept(missing.size(), nullptr);
  std::vector<std::vector<size_t>> narrower(missing.size());
  std::vector<size_t> tasks;
  for (size_t k = 0; k < missing.size(); ++k) {
    bool narrowed = false;
    if (missing[k]->league >= 0) {
      TeamKey every = *missing[k];
      every.league = -1;
      if (const Entry* e = entryOf(every)) {
        kept[k] = e->table.get();
        narrowed = true;
      }
      if (const size_t j = missingAt(every); !narrowed && j != SIZE_MAX) {
        narrower[j].push_back(k);
        narrowed = true;
      }
    }
    if (!narrowed || kept[k]) tasks.push_back(k);
  }
  // Below, the index and the match table are only read, and the cache is
  // left alone until every table is built.
  index.teams().sync(matches);
  std::vector<std::unique_ptr<TeamTable>> built(missing.size());
  parallelFor(tasks.size(), threads, [&](size_t i) {
    const size_t k = tasks[i];
    if (kept[k]) {
      built[k] = std::make_unique<TeamTable>(*kept[k], missing[k]->league);
      return;
    }
    built[k] = std::make_unique<TeamTable>(matches, f, index, *missing[k]);
    for (size_t n : narrower[k]) built[n] = std::make_unique<TeamTable>(*built[k], missing[n]->league);
  });
  for (size_t k = 0; k < missing.size(); ++k) add(*missing[k], std::move(built[k]));
}

void TeamCache::evict() {
  // The least lately used go until a quarter of the bound is free, all but
  // the two asked last.
  std::vector<std::pair<uint64_t, std::string>> uses;
  for (const auto& [team, entries] : byTeam_)
    for (const std::unique_ptr<Entry>& e : entries) uses.emplace_back(e->used, team);
  std::ranges::sort(uses);
  for (const auto& use : uses) {
    const auto used = use.first;
    const auto& team = use.second;
    if (bytes_ <= limit_ / 4 * 3 || used + 1 >= clock_) break;
    auto it = byTeam_.find(team);
    std::erase_if(it->second, [&](const std::unique_ptr<Entry>& e) {
      if (e->used != used) return false;
      bytes_ -= e->table->bytes();
      return true;
    });
    if (it->second.empty()) byTeam_.erase(it);
  }
}

void TeamCache::clear() {
  byTeam_.clear();
  bytes_ = 0;
}

}  // namespace zelkor::upcoming
