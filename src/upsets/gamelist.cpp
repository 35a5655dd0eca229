/*
 * Copies chosen match records to the end of a game list, then writes each side's rating change and
 * an optional flag into the rows just added.
 */
#include "upsets/gamelist.h"

#include "data/gamelists.h"
#include "football/elo.h"

namespace zelkor::upsets {

void appendGames(Table& list, const Table& matches, const std::vector<int>& recs, std::span<const double> flags) {
  // Read before the append: in a list of 5 records the first new row is number 6.
  const int first = list.recordCount() + 1;
  list.appendRecords(matches, recs);
  if (recs.empty()) return;
  const GameListFields g(list);
  const NumberColumn homeBefore = matches.numberColumn(matches.field("elohomeo"));
  const NumberColumn awayBefore = matches.numberColumn(matches.field("eloawayo"));
  const NumberColumn homeAfter = matches.numberColumn(matches.field("elohomen"));
  const NumberColumn awayAfter = matches.numberColumn(matches.field("eloawayn"));
  std::vector<int> rows(recs.size());
  std::vector<double> home(recs.size()), away(recs.size());
  for (size_t i = 0; i < recs.size(); ++i) {
    // Record numbers start at 1, the column indexes at 0.
    const int r = recs[i] - 1;
    rows[i] = first + int(i);
    home[i] = football::eloChange(homeBefore[r], homeAfter[r]);
    away[i] = football::eloChange(awayBefore[r], awayAfter[r]);
  }
  list.setNums(g.elohomedif, rows, home);
  list.setNums(g.eloawaydif, rows, away);
  if (!flags.empty()) list.setNums(g.flag, rows, flags);
}

}  // namespace zelkor::upsets
