#include "football/similar.h"

#include <algorithm>

#include "data/codes.h"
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
  auto goals = [&](Field f) { return uint8_t(std::clamp(matches.num(f, rec), 0.0, 255.0)); };
  return {float(matches.num(eloawayo_, rec)), float(matches.num(elohomeo_, rec)),
          {rec, goals(scor1_), goals(scor2_), goals(scorp1_), goals(scorp2_)}};
}

bool SimilarGames::pooled(const Table& matches, int rec) const {
  if (matches.isDeleted(rec) || !isPlayed(matches.raw(stare_, rec))) return false;
  const int season = codes::value(text::trim(matches.raw(sezonul_, rec)));
  return season >= fromSeason_;
}

void SimilarGames::build(const Table& matches) {
  resolve(matches);
  cells_.clear();
  cellOfRecord_.assign(size_t(matches.recordCount()), kNotPooled);
  size_ = 0;
  matches.forEach([&](int r) {
    if (!pooled(matches, r)) return;
    const Entry e = entryOf(matches, r);
    const int64_t c = cellOf(e.home);
    cells_[c].push_back(e);
    cellOfRecord_[size_t(r - 1)] = c;
    ++size_;
  });
  for (auto& [c, cell] : cells_)
    std::sort(cell.begin(), cell.end(), [](const Entry& a, const Entry& b) {
      return a.away != b.away ? a.away < b.away : a.game.rec < b.game.rec;
    });
  built_ = true;
  leaguesBuilt_ = false;
  leagues_.clear();
}

void SimilarGames::buildLeagues(const Table& matches) {
  leagues_.clear();
  for (const auto& [c, cell] : cells_)
    for (const Entry& e : cell) {
      const std::string_view code = matches.raw(codmeci_, e.game.rec);
      const std::string league(code.substr(0, std::min<size_t>(4, code.size())));
      leagues_[league][c].push_back({e.away, e.home, matches.date(datameci_, e.game.rec).julian(), e.game});
    }
  // The cells were walked in the pool's order, so each stays ordered by
  // the away rating.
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
