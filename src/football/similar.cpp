#include "football/similar.h"

#include <algorithm>

#include "data/codes.h"
#include "data/storednumber.h"
#include "football/matchstate.h"
#include "platform/parallel.h"
#include "platform/text.h"

namespace zelkor::football {

void SimilarGames::resolve(const Table& matches) {
  sezonul_ = matches.field("sezonul");
  stare_ = matches.field("stare");
  elohomeo_ = matches.field("elohomeo");
  eloawayo_ = matches.field("eloawayo");
  scor1_ = matches.field("scor1");
  scor2_ = matches.field("scor2");
  scorp1_ = matches.field("scorp1");
  scorp2_ = matches.field("scorp2");
  codmeci_ = matches.field("codmeci");
  datameci_ = matches.field("datameci");
}

SimilarGames::Entry SimilarGames::entryOf(const Table& matches, int rec) const {
  // Past 255 a count saturates; a value that is not a number reads 0.
  auto goals = [&](Field f) { return uint8_t(wholeIn(std::clamp(matches.num(f, rec), 0.0, 255.0), {0, 255})); };
  return {float(matches.num(eloawayo_, rec)), float(matches.num(elohomeo_, rec)),
          {rec, goals(scor1_), goals(scor2_), goals(scorp1_), goals(scorp2_)}};
}

bool SimilarGames::pooled(const Table& matches, int rec) const {
  if (matches.isDeleted(rec) || !isPlayed(matches.raw(stare_, rec))) return false;
  const int season = codes::value(text::trim(matches.raw(sezonul_, rec)));
  return season >= fromSeason_;
}

namespace {
// The table is read a block of records on each thread; the pool's cells
// are sorted on the same threads, one cell each.
constexpr int kBuildBlock = 8192;
constexpr unsigned kBuildThreads = 8;

size_t blocksOf(int records) { return size_t((records + kBuildBlock - 1) / kBuildBlock); }

// A league's key: the first four bytes of `codmeci` and their number.
uint64_t leagueKeyOf(std::string_view code) {
  const size_t n = std::min<size_t>(4, code.size());
  uint64_t k = uint64_t(n) << 32;
  for (size_t i = 0; i < n; ++i) k |= uint64_t(uint8_t(code[i])) << (8 * i);
  return k;
}
}  // namespace

void SimilarGames::build(const Table& matches) {
  resolve(matches);
  cells_.clear();
  const int records = matches.recordCount();
  cellOfRecord_.assign(size_t(records), kNotPooled);
  size_ = 0;
  // Each block's games by cell, in record order.
  const size_t blocks = blocksOf(records);
  std::vector<std::map<int64_t, std::vector<Entry>>> found(blocks);
  parallelFor(blocks, threadsUpTo(kBuildThreads), [&](size_t b) {
    const int first = int(b) * kBuildBlock + 1, last = std::min(records, first + kBuildBlock - 1);
    std::map<int64_t, std::vector<Entry>>& cells = found[b];
    for (int r = first; r <= last; ++r) {
      if (!pooled(matches, r)) continue;
      const Entry e = entryOf(matches, r);
      const int64_t c = cellOf(e.home);
      cells[c].push_back(e);
      cellOfRecord_[size_t(r - 1)] = c;
    }
  });
  // Each cell gathered from the blocks in block order and sorted, a cell on
  // each thread. The order is total (the record breaks ties), so a cell
  // comes out the same whatever order its games were gathered in.
  for (const auto& cells : found)
    for (const auto& [c, games] : cells) {
      cells_[c];
      size_ += int(games.size());
    }
  std::vector<std::pair<int64_t, std::vector<Entry>*>> gathers;
  for (auto& [c, cell] : cells_) gathers.push_back({c, &cell});
  parallelFor(gathers.size(), threadsUpTo(kBuildThreads), [&](size_t k) {
    const auto [c, cell] = gathers[k];
    size_t n = 0;
    for (const auto& cells : found)
      if (const auto it = cells.find(c); it != cells.end()) n += it->second.size();
    cell->reserve(n);
    for (const auto& cells : found)
      if (const auto it = cells.find(c); it != cells.end()) cell->insert(cell->end(), it->second.begin(), it->second.end());
    std::sort(cell->begin(), cell->end(), [](const Entry& a, const Entry& b) {
      return a.away != b.away ? a.away < b.away : a.game.rec < b.game.rec;
    });
  });
  built_ = true;
  leaguesBuilt_ = false;
  leagues_.clear();
}

void SimilarGames::buildLeagues(const Table& matches) {
  leagues_.clear();
  // Each pooled game's league and day, read in the table's order, a block
  // of records on each thread.
  const int records = int(cellOfRecord_.size());
  std::vector<uint64_t> keyOf(size_t(records), 0);
  std::vector<int32_t> dayOf(size_t(records), 0);
  const size_t blocks = blocksOf(records);
  parallelFor(blocks, threadsUpTo(kBuildThreads), [&](size_t b) {
    const int first = int(b) * kBuildBlock + 1, last = std::min(records, first + kBuildBlock - 1);
    for (int r = first; r <= last; ++r) {
      if (cellOfRecord_[size_t(r - 1)] == kNotPooled) continue;
      keyOf[size_t(r - 1)] = leagueKeyOf(matches.raw(codmeci_, r));
      dayOf[size_t(r - 1)] = matches.date(datameci_, r).julian();
    }
  });
  // Numbered in record order: a league's games mostly lie together, so
  // the key seldom changes from one game to the next.
  std::vector<int32_t> leagueOf(size_t(records), -1);
  std::vector<std::string> names;
  std::unordered_map<uint64_t, int32_t> ids;
  uint64_t lastKey = 0;
  int32_t lastId = -1;
  for (int r = 1; r <= records; ++r) {
    if (cellOfRecord_[size_t(r - 1)] == kNotPooled) continue;
    const uint64_t k = keyOf[size_t(r - 1)];
    if (lastId < 0 || k != lastKey) {
      const auto [it, added] = ids.emplace(k, int32_t(names.size()));
      if (added) {
        const std::string_view code = matches.raw(codmeci_, r);
        names.emplace_back(code.substr(0, std::min<size_t>(4, code.size())));
      }
      lastKey = k;
      lastId = it->second;
    }
    leagueOf[size_t(r - 1)] = lastId;
  }
  // The pool's cells walked in order, each game appended to its league's
  // cell: each league's cell stays ordered as the pool's is (by the away
  // rating, then the record). Each thread walks every cell and fills its
  // own share of the leagues.
  std::vector<LeagueCells> byLeague(names.size());
  const unsigned shares = unsigned(std::min<size_t>(threadsUpTo(kBuildThreads), std::max<size_t>(1, names.size())));
  parallelFor(shares, shares, [&](size_t share) {
    std::vector<int> counts(names.size(), 0);
    std::vector<std::vector<Dated>*> target(names.size(), nullptr);
    std::vector<int32_t> touched;
    for (const auto& [c, cell] : cells_) {
      for (const Entry& e : cell) {
        const int32_t l = leagueOf[size_t(e.game.rec - 1)];
        if (size_t(l) % shares == share && counts[size_t(l)]++ == 0) touched.push_back(l);
      }
      if (touched.empty()) continue;
      for (const int32_t l : touched) {
        LeagueCells& league = byLeague[size_t(l)];
        target[size_t(l)] = &league.emplace_hint(league.end(), c, std::vector<Dated>{})->second;
        target[size_t(l)]->reserve(size_t(counts[size_t(l)]));
        counts[size_t(l)] = 0;
      }
      touched.clear();
      for (const Entry& e : cell) {
        const size_t rec = size_t(e.game.rec - 1);
        const int32_t l = leagueOf[rec];
        if (size_t(l) % shares == share) target[size_t(l)]->push_back({e.away, e.home, dayOf[rec], e.game});
      }
    }
  });
  leagues_.reserve(names.size());
  for (size_t l = 0; l < names.size(); ++l) leagues_.emplace(std::move(names[l]), std::move(byLeague[l]));
  leaguesBuilt_ = true;
}

const SimilarGames::LeagueCells* SimilarGames::leagueCells(const Table& matches, std::string_view league) {
  sync(matches);
  if (!leaguesBuilt_) buildLeagues(matches);
  return builtLeague(league);
}

const SimilarGames::LeagueCells* SimilarGames::builtLeague(std::string_view league) const {
  const auto lit = leagues_.find(std::string(league.substr(0, std::min<size_t>(4, league.size()))));
  return lit == leagues_.end() ? nullptr : &lit->second;
}

SimilarGames::Counts SimilarGames::countIn(const LeagueCells* cells, Date before, double home, double away,
                                           double band) {
  Counts out;
  forEachIn(cells, before, home, away, band, [&](const Game& g) {
    ++out.n;
    out.homeGoals += g.home;
    out.awayGoals += g.away;
    out.homeWins += g.home > g.away;
    out.awayWins += g.home < g.away;
    out.overs += g.home + g.away > 2;
  });
  return out;
}

SimilarGames::Counts SimilarGames::count(const Table& matches, std::string_view league, Date before, double home,
                                         double away, double band) {
  return countIn(leagueCells(matches, league), before, home, away, band);
}

std::vector<SimilarGames::Counts> SimilarGames::countMany(const Table& matches, const std::vector<Query>& queries,
                                                          unsigned threads) {
  std::vector<Counts> out(queries.size());
  if (queries.empty()) return out;
  // Brought up to date here, on the caller's thread: below, the pool and
  // its leagues are only read.
  sync(matches);
  if (!leaguesBuilt_) buildLeagues(matches);
  constexpr size_t kChunk = 512;
  const size_t chunks = (queries.size() + kChunk - 1) / kChunk;
  parallelFor(chunks, chunks > 1 ? threads : 1, [&](size_t c) {
    for (size_t i = c * kChunk; i < std::min(queries.size(), (c + 1) * kChunk); ++i) {
      const Query& q = queries[i];
      out[i] = countIn(builtLeague(q.league), q.before, q.home, q.away, q.band);
    }
  });
  return out;
}

void SimilarGames::sync(const Table& matches) {
  const TableStamp now = stampOf(matches);
  if (built_ && now == stamp_) return;
  build(matches);
  stamp_ = now;
}

void SimilarGames::invalidate() {
  built_ = false;
  stamp_ = {};
  cells_.clear();
  cellOfRecord_.clear();
  size_ = 0;
  leaguesBuilt_ = false;
  leagues_.clear();
}

std::vector<int> SimilarGames::query(const Table& matches, double home, double away, double band) {
  std::vector<int> out;
  forEach(matches, home, away, band, [&](int r) { out.push_back(r); });
  std::sort(out.begin(), out.end());
  return out;
}

void SimilarGames::erase(int rec) {
  int64_t& c = cellOfRecord_[size_t(rec - 1)];
  if (c == kNotPooled) return;
  std::vector<Entry>& cell = cells_[c];
  cell.erase(std::find_if(cell.begin(), cell.end(), [&](const Entry& e) { return e.game.rec == rec; }));
  c = kNotPooled;
  --size_;
}

void SimilarGames::insert(const Table& matches, int rec) {
  const Entry e = entryOf(matches, rec);
  const int64_t c = cellOf(e.home);
  std::vector<Entry>& cell = cells_[c];
  cell.insert(std::upper_bound(cell.begin(), cell.end(), e,
                               [](const Entry& a, const Entry& b) {
                                 return a.away != b.away ? a.away < b.away : a.game.rec < b.game.rec;
                               }),
              e);
  cellOfRecord_[size_t(rec - 1)] = c;
  ++size_;
}

void SimilarGames::recordChanged(const Table& matches, int rec) {
  if (!built_ || stamp_.table != &matches) {
    sync(matches);
    return;
  }
  if (cellOfRecord_.size() < size_t(matches.recordCount()))
    cellOfRecord_.resize(size_t(matches.recordCount()), kNotPooled);
  leaguesBuilt_ = false;
  leagues_.clear();
  erase(rec);
  if (pooled(matches, rec)) insert(matches, rec);
  stamp_ = stampOf(matches);
}

}  // namespace zelkor::football
