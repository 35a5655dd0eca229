// The page's lists (leagues, the teams of the chosen leagues, the user's
// lists) and the grid's sorts.

#include <algorithm>
#include <set>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "football/lists.h"
#include "platform/text.h"
#include "statistics/statistics.h"

namespace zelkor::statistics {

// Builds the league and team lists the page offers, marks the user's saved choices in them and
// sorts the result table on a header click. The league list comes first, because its selected
// items decide which teams teamsList gathers. Day ranges read the shared match index, whose dated
// part is updated once before the leagues are walked. Sort directions are kept between clicks for
// the toggling columns and the name column.
std::vector<ListItem> leaguesList(Context& ctx) {
  const Table& lg = ctx.tables().at(zelkor::slot::campionate);
  const LeagueFields lf(lg);
  std::vector<ListItem> out;
  for (int r = 1; r <= lg.recordCount(); ++r) {
    ListItem item;
    item.code = std::string(text::trim(lg.raw(lf.cod, r)));
    item.text = std::string(text::trim(lg.str(lf.tara, r))) + "-" + std::string(text::trim(lg.str(lf.denumire, r)));
    item.selected = out.empty();
    out.push_back(std::move(item));
  }
  return out;
}

std::vector<ListItem> teamsList(Context& ctx, const StatisticsControls& c, StatisticsIndexes& ix) {
  std::vector<ListItem> out;
  if (c.level == StatLevel::Leagues) return out;
  const Table& e = ctx.tables().at(zelkor::slot::echipe);
  const TeamFields tf(e);
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields mf(m);
  const Release rel = ctx.state().release();
  const Date today = ctx.clock().today();
  // Last seasons is treated like the current season here: the division a team has in the current
  // season decides.
  const bool bySeason = c.range == StatRange::CurrentSeason || c.range == StatRange::LastSeasons;
  Date from, to;
  switch (c.range) {
    case StatRange::Last30Days: from = today.addDays(-30), to = today.addDays(-1); break;
    case StatRange::Last90Days: from = today.addDays(-kLast90Days), to = today.addDays(-1); break;
    case StatRange::Period: from = c.period1, to = c.period2; break;
    default: break;
  }
  if (!bySeason) ix.matches.updateDated(m);
  for (const ListItem& league : c.leagues) {
    if (!league.selected) continue;
    const std::string code(text::trim(league.code));
    // The country is read from the first two characters and the division from the fourth, so a
    // shorter code cannot be used. "6601" gives country 66 and division 1.
    if (code.size() < 4) continue;
    const std::string_view country = std::string_view(code).substr(0, 2);
    const char division = code[3];
    // The teams with a game of the league in the window, any state.
    std::set<std::string, std::less<>> playing;
    if (!bySeason && !from.empty() && !to.empty() && !(to < from)) {
      for (int r : ix.matches.dated().league(football::leagueKey(code)).between(from, to)) {
        playing.emplace(text::trim(m.raw(mf.codechipa1, r)));
        playing.emplace(text::trim(m.raw(mf.codechipa2, r)));
      }
    }
    const size_t current = size_t(currentSeasonNrOf(rel, country));
    e.forEach([&](int r) {
      const std::string_view team = text::trim(e.raw(tf.codechipa, r));
      if (!team.starts_with(country)) return;
      const std::string_view seasons = e.raw(tf.sezoane, r);
      // This holds for day ranges too: a team with a game in the window still needs the division
      // somewhere in its seasons.
      if (seasons.find(division) == std::string_view::npos) return;
      // Each character of the season string is one season's division. With current 3, "112" lists
      // the team for division 2. The bounds tests come first because season 0 would wrap the
      // index.
      const bool listed = bySeason ? current >= 1 && current <= seasons.size() && seasons[current - 1] == division
                                   : playing.count(team) != 0;
      if (listed) out.push_back({std::string(team), std::string(text::trim(e.str(tf.nume, r))), true});
    });
  }
  return out;
}

void selectMyLeagues(std::vector<ListItem>& leagues, std::string_view vpmyleagues) {
  // Leagues are matched by record number, k + 1, so the list must still be in the order
  // leaguesList gave it.
  for (size_t k = 0; k < leagues.size(); ++k) leagues[k].selected = football::leagueListChosen(vpmyleagues, int(k) + 1);
}

void selectMyTeams(std::vector<ListItem>& teams, std::string_view vpmyteams) {
  // Matched by code, so list order does not matter.
  for (ListItem& item : teams) item.selected = football::myTeamsListHas(vpmyteams, text::trim(item.code));
}

// ---- sorts ----

SortKind sortKindOf(int column) {
  // Columns count from 1: 5 to 11 are home_val to grec_val, 12 to 23 the match-statistic means,
  // and 26 to 36 gg_val to std1st.
  if (column == 3) return SortKind::Name;
  if ((column >= 5 && column <= 11) || (column >= 26 && column <= 36)) return SortKind::Toggle;
  if (column >= 12 && column <= 23) return SortKind::Descending;
  return SortKind::None;
}

bool StatisticsSorts::headerClicked(Table& table, int column) {
  const SortKind kind = sortKindOf(column);
  // Leaving here keeps a column outside 1 to 36 away from both arrays below.
  if (kind == SortKind::None) return false;
  const Field field = table.field(kStatisticsColumns[size_t(column - 1)]);
  bool descending = true;
  if (kind != SortKind::Descending) {
    // The flag starts false, so the first click sorts descending and sets it, the second sorts
    // ascending and clears it.
    descending = !ascending_[size_t(column)];
    ascending_[size_t(column)] = descending;
  }
  table.sort({{field, descending}});
  if (kind != SortKind::Toggle) numberRows(table);
  return true;
}

}  // namespace zelkor::statistics
