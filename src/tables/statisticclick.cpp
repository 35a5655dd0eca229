// The statistic table's team click and header sorts.

#include <algorithm>

#include "data/coretables.h"
#include "football/matchstate.h"
#include "football/resultmarks.h"
#include "football/samples.h"
#include "platform/text.h"
#include "tables/clubgames.h"
#include "tables/statistictables.h"
#include "tables/subtables.h"
#include "tables/worktables.h"

namespace zelkor::tables {

using football::Side;

namespace {

bool patternKind(StatisticKind k) { return k >= StatisticKind::CorrectScore && k <= StatisticKind::Under; }

}  // namespace

bool statisticClick(Context& ctx, const StatisticOptions& o, int row) {
  const Table& st = ctx.tables().at(slot::clsgridtables2);
  const std::vector<int> rows = st.rows();
  if (row < 1 || row > int(rows.size())) return false;
  const StatisticTableFields s(st);
  const std::string code(text::trim(st.raw(s.codechipa, rows[size_t(row - 1)])));
  if (code.empty()) return false;

  const Table& g = ctx.tables().at(slot::lmeciuri);
  const MatchFields f(g);
  const ScoreFields sf(g);
  std::vector<int> games = g.select([&](int r) {
    if (text::trim(g.raw(f.codechipa1, r)) == code) return football::atVenue(o.venue, Side::Home);
    if (text::trim(g.raw(f.codechipa2, r)) == code) return football::atVenue(o.venue, Side::Away);
    return false;
  });
  // The kind's own test first, then the last games of those.
  if (const auto pattern = GamePattern::of(o); pattern && patternKind(o.kind))
    std::erase_if(games, [&](int r) {
      const Side side = text::trim(g.raw(f.codechipa1, r)) == code ? Side::Home : Side::Away;
      return pattern->hits(g, sf, r, side) == 0;
    });
  if (o.lastGames > 0) {
    games = football::LastGames(g).of(code, football::Venue::All, size_t(o.lastGames), std::move(games));
    std::sort(games.begin(), games.end());
  }

  Table& list = ctx.tables().at(slot::meciurigridtables2);
  list.zap();
  list.appendRecords(g, g.sortedRows({{f.datameci}}, games));
  const SubGamesFields lf(list);
  const ScoreFields lsf(list);
  list.forEach([&](int r) {
    if (!football::isPlayed(list.raw(lf.stare, r))) return;
    const Side side = text::trim(list.raw(lf.codechipa1, r)) == code ? Side::Home : Side::Away;
    football::setMark(list, lf.rezultat, r,
                      football::markOf(football::sideResult(periodGoals(list, lsf, r, o.half), side)));
  });
  return true;
}

void sortStatisticTable(Context& ctx, int column, bool descending) {
  Table& t = ctx.tables().at(slot::clsgridtables2);
  const StatisticTableFields s(t);
  const Field key = column == 4 ? s.column4 : column == 5 ? s.column5 : s.column6;
  t.sort({{key, descending}});
  numberAroundAverage(t);
}

bool StatisticSortFlags::click(Context& ctx, int column) {
  bool descending = true;
  switch (column) {
    case 4:
      descending = nextDescending4_;
      nextDescending4_ = !nextDescending4_;
      break;
    case 5:
      descending = nextDescending5_;
      nextDescending5_ = !nextDescending5_;
      break;
    case 6: break;
    default: return false;
  }
  sortStatisticTable(ctx, column, descending);
  return true;
}

}  // namespace zelkor::tables
