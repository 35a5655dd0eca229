#include "tables/gameslist.h"

#include <algorithm>
#include <cmath>

#include "football/elo.h"
#include "football/matchstate.h"
#include "football/resultmarks.h"
#include "tables/filter.h"
#include "tables/summarystats.h"
#include "tables/worktables.h"

namespace zelkor::tables {

namespace {

bool isSummary(const Table& t, const GamesListFields& f, int r) {
  return t.raw(f.sezonul, r).find_first_not_of(' ') == std::string_view::npos;
}

bool played(const Table& t, const GamesListFields& f, int r) { return football::isPlayed(t.raw(f.stare, r)); }

// The prices keep the match table's definition; a spread of prices so wide
// that its variance passes the field's largest value shows that value.
double fitting(const Table& t, Field f, double v) {
  const FieldDef& d = t.def(f);
  double largest = 1;
  for (int i = 0; i < d.width - d.decimals - (d.decimals > 0 ? 1 : 0); ++i) largest *= 10;
  largest -= std::pow(10.0, -d.decimals);
  return std::min(v, largest);
}

using football::Venue;

constexpr const char* kLabels[5] = {"Minimum", "Maximum", "Average", "Standard dev.", "Variance"};

// Display order.
constexpr std::string_view kColumnFields[kGamesColumns] = {
    "sezonul", "datameci", "etapa",    "txtechipa1", "txtechipa2", "scor1",      "scor2",      "scorp1", "scorp2",
    "ballp",   "sut",      "sutt",     "cor",        "cotaa",      "cotae",      "cotad",      "cotao",  "cotau",
    "gg",      "ng",       "elohomeo", "elohomedif", "eloawayo",   "eloawaydif", "formah",     "formaa"};

}  // namespace

std::string_view gamesColumnField(GamesColumn c) { return kColumnFields[int(c) - 1]; }

bool gamesColumnSorts(GamesColumn c) {
  return !(c >= GamesColumn::Possession && c <= GamesColumn::Corners) && c < GamesColumn::HomeElo;
}

std::vector<int> gamesFilterRows(const Table& list, GamesFilter filter) {
  const GamesListFields f(list);
  return list.select([&](int r) {
    switch (filter) {
      case GamesFilter::Results:
        return played(list, f, r) || (list.date(f.datameci, r).empty() && isSummary(list, f, r));
      case GamesFilter::Fixtures:
        return !played(list, f, r);
      case GamesFilter::All:
        break;
    }
    return true;
  });
}

void ratingChanges(Table& list) {
  const GamesListFields f(list);
  const double* homeAfter = list.numbers(f.elohomen);
  const double* awayAfter = list.numbers(f.eloawayn);
  const double* homeDif = list.numbers(f.elohomedif);
  const double* awayDif = list.numbers(f.eloawaydif);
  list.forEach([&](int r) {
    const double h = football::eloChange(list.num(f.elohomeo, r), homeAfter[r - 1]);
    const double a = football::eloChange(list.num(f.eloawayo, r), awayAfter[r - 1]);
    // Written only where it changes: a copied row starts at 0.
    if (homeDif[r - 1] != h) list.setNum(f.elohomedif, r, h);
    if (awayDif[r - 1] != a) list.setNum(f.eloawaydif, r, a);
  });
}

int fillGamesList(Context& ctx) {
  const Table& games = ctx.tables().at(slot::lmeciuri);
  Table& list = ctx.tables().at(slot::meciurigridtables);
  const std::vector<int> byDate = games.sortedRows({{games.field("datameci")}});
  list.zap();
  // The games mostly come in date order already: then no sorted copy.
  if (byDate == games.rows())
    list.appendFrom(games);
  else
    list.appendFrom(games.copyRows("meciurigridtables", byDate));
  ratingChanges(list);
  return list.count();
}

GamesView applyGamesFilter(Context& ctx, const TablesOptions& o) {
  Table& list = ctx.tables().at(slot::meciurigridtables);
  const GamesListFields f(list);
  GamesView view;

  // Summary rows pass every filter, so none survives a refill.
  bool removed = false;
  list.forEach([&](int r) {
    if (isSummary(list, f, r)) {
      list.remove(r);
      removed = true;
    }
  });
  if (removed) list.pack();

  const bool teamSelected = o.teamSelected();
  view.clearTeamName = !teamSelected;
  if (o.showStatistics) {
    std::vector<int> counted;
    for (int r : gamesFilterRows(list, o.gamesFilter))
      if (!isSummary(list, f, r) && played(list, f, r)) counted.push_back(r);

    const Field prices[] = {f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau, f.gg, f.ng};
    SummaryValues priceStats[7];
    for (size_t i = 0; i < 7; ++i) {
      std::vector<double> values;
      for (int r : counted)
        if (const double v = list.num(prices[i], r); v > 0) values.push_back(v);
      priceStats[i] = summarise(values);
    }

    const std::string code(o.teamCode.substr(0, std::min<size_t>(5, o.teamCode.size())));
    const Field texts[] = {f.ballp, f.sut, f.sutt, f.cor};
    SummaryValues textStats[4];
    for (size_t i = 0; i < 4; ++i) {
      std::vector<double> home, away;
      for (int r : counted) {
        const std::string_view s = list.raw(texts[i], r);
        const int h = numericValue(s.substr(0, 2)), a = numericValue(s.substr(3, 2));
        const bool isHome = list.raw(f.codechipa1, r) == code;
        const bool isAway = list.raw(f.codechipa2, r) == code;
        // A venue takes that side of every game; all games the chosen
        // team's own side.
        const bool takeHome = !teamSelected || o.venue == Venue::Home || (o.venue == Venue::All && isHome);
        const bool takeAway = !teamSelected || o.venue == Venue::Away || (o.venue == Venue::All && isAway);
        if (takeHome && h > 0) home.push_back(h);
        if (takeAway && a > 0) away.push_back(a);
      }
      if (teamSelected && o.venue == Venue::Home) textStats[i] = summarise(home);
      else if (teamSelected && o.venue == Venue::Away) textStats[i] = summarise(away);
      else textStats[i] = combine(home, away);
    }

    const std::string teamName = teamSelected ? list.fit(f.txtechipa2, o.teamName) : std::string();
    for (int k = 0; k < 5; ++k) {
      const int r = list.append();
      list.setStr(f.txtechipa1, r, kLabels[k]);
      list.setStr(f.txtechipa2, r, teamName);
      for (size_t i = 0; i < 7; ++i) list.setNum(prices[i], r, fitting(list, prices[i], priceStats[i][size_t(k)]));
      for (size_t i = 0; i < 4; ++i) list.setStr(texts[i], r, summaryText(textStats[i][size_t(k)]));
      football::setMark(list, f.rezultat, r, football::ResultMark::Summary);
    }
  }
  view.rows = gamesFilterRows(list, o.gamesFilter);
  return view;
}

}  // namespace zelkor::tables
