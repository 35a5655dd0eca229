/*
 * Turns the selected games into one row of ratios per team, stores the rows, and filters and sorts
 * the list shown from them. computeMyRatings does the costly part through selectMatches and
 * walkTeams and hands its rows to writeRatingTable. From then on filterRatings reads marvok0 and
 * refills marvok1, while sortShownRatings reorders marvok1 alone. Each writer builds its complete
 * new content first and then swaps it in with one replaceContent.
 */
#include "private/ratingyieldratings.h"

#include "data/coretables.h"
#include "private/ratingyieldtables.h"
#include "private/ratingyieldyields.h"

namespace zelkor::privatescreens {

namespace {

// The two tables of one schema hold the same values, record by record.
bool sameContent(const Table& a, const Table& b) {
  // Checked first because the loop below uses positions of `ra` to index `rb`. Fields are matched
  // by number, so both tables need the same layout.
  if (a.count() != b.count()) return false;
  const std::vector<int> ra = a.rows(), rb = b.rows();
  for (int f = 0; f < a.fieldCount(); ++f) {
    const Field field{f};
    const bool text = a.def(field).type == FieldType::Character;
    for (size_t i = 0; i < ra.size(); ++i)
      if (text ? a.raw(field, ra[i]) != b.raw(field, rb[i]) : a.num(field, ra[i]) != b.num(field, rb[i])) return false;
  }
  return true;
}

}  // namespace

// The visitor runs once per team handed over by walkTeams. If the user stops the walk, the rows
// gathered up to then are returned.
std::vector<RatingRow> computeMyRatings(Context& ctx, const SelectionChoice& choice, football::MatchIndex& index,
                                        const std::optional<RatingMarketFilter>& filter) {
  const MatchSet set = selectMatches(ctx, choice, index);
  const Table& m = ctx.tables().at(slot::meciuri);
  const football::TeamRatioColumns columns(m);
  std::optional<MarketPricing> pricing;
  if (filter) pricing.emplace(m);
  std::vector<RatingRow> rows;
  walkTeams(ctx, choice, set, [&](const WalkedTeam& t) {
    std::optional<MarketSample> priced;
    if (filter) priced = pricing->sample(t.games, filter->market, filter->oddsLow, filter->oddsHigh);
    // With a filter the ratios, the game count and the yield all rest on the same priced games;
    // without one, on all the games the walk handed over.
    const std::vector<TeamGame>& games = priced ? priced->games : t.games;
    football::TeamRatioSet ratios;
    for (const TeamGame& g : games) columns.add(ratios, g.rec, g.side);
    double yield = 0;
    if (filter) {
      yield = priced->stake.yield();
      // The yield limit itself passes, the games limit does not: with gamesAbove 1, a team with
      // one priced game is dropped and a team with two stays.
      if (yield < filter->yieldAtLeast || ratios.n <= filter->gamesAbove) return;
    }
    // The league is copied into a string because the walk hands it over as a view that ends with
    // the visit.
    rows.push_back({t.name, std::string(t.league), ratios.n, ratios.measures(football::xtgrCurveOf(t.leagueCode)), yield});
  });
  return rows;
}

void writeRatingTable(Table& marvok0, const std::vector<RatingRow>& rows) {
  Table walked = marvok0.emptyCopy(marvok0.name());
  // The fields are looked up in the copy that is filled. `yield` is tested below because not every
  // layout has that column.
  const RatingTableFields f(walked);
  for (const RatingRow& row : rows) {
    const int r = walked.append();
    walked.setStr(f.team, r, row.team);
    walked.setStr(f.league, r, row.league);
    walked.setNum(f.games, r, row.games);
    const football::TeamRatios& x = row.ratios;
    walked.setNum(f.tsr, r, x.tsr);
    walked.setNum(f.tsotr, r, x.tsotr);
    walked.setNum(f.tgr, r, x.tgr);
    walked.setNum(f.pdo, r, x.pdo);
    walked.setNum(f.bposs, r, x.possession);
    walked.setNum(f.xtgr, r, x.xtgr);
    walked.setNum(f.lb, r, x.lb);
    if (f.yield) walked.setNum(f.yield, r, row.yield);
  }
  marvok0.replaceContent(numberedRows(marvok0, walked, walked.sortedRows({{f.team, false}})));
}

std::vector<int> ratingsInRanges(const Table& t, const RatingRanges& g) {
  const RatingTableFields f(t);
  const double *tsr = t.numbers(f.tsr), *tsotr = t.numbers(f.tsotr), *tgr = t.numbers(f.tgr),
               *xtgr = t.numbers(f.xtgr), *lb = t.numbers(f.lb), *pdo = t.numbers(f.pdo), *poss = t.numbers(f.bposs);
  std::vector<int> out;
  t.forEach([&](int r) {
    // Records count from 1 and the column arrays from 0, so record 1 reads element 0.
    const size_t i = size_t(r - 1);
    if (g.tsr.holds(tsr[i]) && g.tsotr.holds(tsotr[i]) && g.tgr.holds(tgr[i]) && g.xtgr.holds(xtgr[i]) &&
        g.lb.holds(lb[i]) && g.pdo.holds(pdo[i]) && g.possession.holds(poss[i]))
      out.push_back(r);
  });
  return out;
}

void filterRatings(const Table& marvok0, Table& marvok1, const RatingRanges& ranges) {
  // The comparison below is by position and includes the numbering, so a list reordered by a
  // header sort counts as different and goes back to marvok0's order.
  Table next = numberedRows(marvok1, marvok0, ratingsInRanges(marvok0, ranges));
  // Most steps of a spinner leave the list as it is: no rewrite of its file then.
  if (!sameContent(marvok1, next)) marvok1.replaceContent(std::move(next));
}

std::optional<RatingSort> ratingSortOfColumn(int column) {
  switch (column) {
    case 1: return RatingSort::Team;
    case 4: return RatingSort::Tsr;
    case 5: return RatingSort::Tsotr;
    case 6: return RatingSort::Tgr;
    case 7: return RatingSort::Xtgr;
    case 8: return RatingSort::Lb;
    case 9: return RatingSort::Pdo;
    case 10: return RatingSort::Possession;
    default: return std::nullopt;
  }
}

void sortShownRatings(Table& marvok1, RatingSort sort) {
  const RatingTableFields f(marvok1);
  // The flag means descending. Team is the preset key, which is why its case has nothing to do.
  SortKey key{f.team, false};
  switch (sort) {
    case RatingSort::Team: break;
    case RatingSort::Tsr: key = {f.tsr, true}; break;
    case RatingSort::Tsotr: key = {f.tsotr, true}; break;
    case RatingSort::Tgr: key = {f.tgr, true}; break;
    case RatingSort::Xtgr: key = {f.xtgr, true}; break;
    case RatingSort::Lb: key = {f.lb, true}; break;
    case RatingSort::Pdo: key = {f.pdo, true}; break;
    case RatingSort::Possession: key = {f.bposs, true}; break;
  }
  // Ties keep the order shown before, so sorting by team and then by TSR lists teams of equal TSR
  // by name.
  const std::vector<int> order = marvok1.sortedRows({key});
  marvok1.replaceContent(numberedRows(marvok1, marvok1, order));
}

}  // namespace zelkor::privatescreens
