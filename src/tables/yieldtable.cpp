/*
 * Works out, team by team, what flat stakes would have returned on seven markets, and fills,
 * sorts, empties and exports the table that holds the result. A calculation first groups the
 * qualifying match records by team code in one pass over the match index, then asks for one row
 * per team, so no team scans the match table. Rows are gathered in memory, sorted and written
 * together. Both the writing and a later sort build a second table and swap its content in, with
 * places numbered again from 1.
 */
#include "tables/yieldtable.h"

#include <array>
#include <cstring>
#include <unordered_map>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/tableexport.h"
#include "football/matchstate.h"
#include "football/samples.h"
#include "football/stakes.h"
#include "platform/text.h"
#include "tables/subpagetables.h"

namespace zelkor::tables {

namespace {

using football::Side;
using football::StandardMarket;

// A column is one run of fixed-width cells and records count from 1: with width 5, record 3 starts
// at byte (3 - 1) * 5 = 10. The view points into the table and keeps the padding, so codes are
// trimmed before they are compared.
std::string_view rawAt(const char* column, int width, int rec) {
  return {column + size_t(rec - 1) * size_t(width), size_t(width)};
}

struct Row {
  std::string team, league;
  int games = 0;
  std::array<double, football::kStandardMarkets> yields{};
};

// The games that count, by team: those of the league seasons the match
// index groups under the season (and the paired season of the
// calendar-year countries), of the league unless all leagues, no cup,
// played and in the months; each team's games newest first, of one day
// the later record first.
class SeasonGames {
 public:
  // Keeps pointers into the columns of `m` and a reference to `o`, so both must outlive this
  // object and the match table must not change meanwhile.
  SeasonGames(const Table& m, const YieldOptions& o, std::string_view league, football::MatchIndex& index)
      : f_(m), prices_(m), o_(o), home_(m.chars(f_.codechipa1)), away_(m.chars(f_.codechipa2)),
        wHome_(m.def(f_.codechipa1).width), wAway_(m.def(f_.codechipa2).width), scor1_(m.numberColumn(f_.scor1)),
        scor2_(m.numberColumn(f_.scor2)) {
    // Must come before games() is read below, or records added since the last update would be
    // missing from the groups.
    index.update(m);
    const bool allLeagues = league == codes::kAllLeaguesChoice;
    const int only = allLeagues ? -1 : football::leagueKey(league);
    const Release& rel = o.release;
    const int32_t* days = m.days(f_.datameci);
    const char* stare = m.chars(f_.stare);
    const int wStare = m.def(f_.stare).width;
    const football::LeagueSeasonGroups& groups = index.games();
    for (const auto& g : groups.groups()) {
      if (!allLeagues && g.league != only) continue;
      // The league key holds the country in front of its last two digits: 1203 / 100 gives 12.
      const std::string country = codes::twoDigits(g.league / 100);
      if (country == codes::kEuropeanCups || country == codes::kWorldCup) continue;
      const int season = codes::value(text::trim(g.season));
      const bool paired = rel.vpsezoanediferite != 0 && codes::isCalendarYearLeague(country);
      // With the current season 20, season 20 counts everywhere, and season 19 only in
      // calendar-year leagues while the pairing flag is set.
      if (season != rel.vpsezoncurentnr && !(paired && season == rel.vpsezoncurentnr - 1)) continue;
      for (int r : groups.records(g)) {
        if (!football::isPlayed(rawAt(stare, wStare, r))) continue;
        if (o.period != 1 && !football::inYieldPeriod(o.period, Date::fromJulian(days[r - 1]).month())) continue;
        const std::string_view h = text::trim(rawAt(home_, wHome_, r)), a = text::trim(rawAt(away_, wAway_, r));
        byTeam_[std::string(h)].push_back(r);
        // A record with the same code on both sides is listed once, not twice, for that team.
        if (a != h) byTeam_[std::string(a)].push_back(r);
      }
    }
    // Sorted once here, so that row() can stop at the newest N games without sorting for each
    // team.
    for (auto& [team, rows] : byTeam_) football::sortNewestFirst(m, f_.datameci, rows);
  }

  // One team's row.
  Row row(std::string_view team) const {
    // The order of the filters decides the result: venue, then the newest N, then the odds. With N
    // = 10 at home, the ten latest home games are taken and those outside the bounds dropped, so
    // fewer than ten may remain; older games do not fill the gap.
    std::vector<std::pair<int, Side>> games;
    if (const auto it = byTeam_.find(std::string(team)); it != byTeam_.end())
      for (int r : it->second) {
        const Side side = text::trim(rawAt(home_, wHome_, r)) == team ? Side::Home : Side::Away;
        if (!football::atVenue(o_.venue, side)) continue;
        games.push_back({r, side});
        if (o_.lastOnly && int(games.size()) == o_.lastN) break;
      }
    std::erase_if(games, [&](const std::pair<int, Side>& g) {
      const double p = prices_.price(g.first, o_.market, g.second);
      return p < o_.oddsLow || p > o_.oddsHigh;
    });
    Row out;
    out.games = int(games.size());
    std::array<football::FlatStake, football::kStandardMarkets> stakes;
    for (const auto& [r, side] : games) {
      const football::Score s{scor1_[r - 1], scor2_[r - 1]};
      // Each game is staked on all seven markets, whichever one the odds filter used. indexOf()
      // counts from 1, the array from 0.
      for (StandardMarket m : football::kAllStandardMarkets)
        stakes[size_t(football::indexOf(m) - 1)].bet(prices_.price(r, m, side), football::standardMarketWon(m, s, side));
    }
    for (size_t i = 0; i < stakes.size(); ++i) out.yields[i] = stakes[i].yield();
    return out;
  }

 private:
  // Stays the first member: the column pointers and widths below are initialised from it, and
  // members are initialised in the order of declaration.
  MatchFields f_;
  football::StandardMarketPrices prices_;
  const YieldOptions& o_;
  const char *home_, *away_;
  int wHome_, wAway_;
  NumberColumn scor1_, scor2_;
  std::unordered_map<std::string, std::vector<int>> byTeam_;
};

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// The table refilled with `rows` in their order, places from 1: one
// whole-file rewrite.
void writeRows(Table& yield, const std::vector<Row>& rows) {
  // The handles belong to this copy, and the real table is touched only by the swap at the end.
  Table next = yield.emptyCopy("tempsort");
  const YieldFields f(next);
  for (const Row& row : rows) {
    const int r = next.append();
    next.setNum(f.pl, r, r);
    next.setStr(f.team, r, next.fit(f.team, row.team));
    next.setStr(f.league, r, next.fit(f.league, row.league));
    next.setNum(f.games, r, row.games);
    for (size_t i = 0; i < row.yields.size(); ++i) next.setNum(f.yields[i], r, row.yields[i]);
  }
  yield.replaceContent(next);
}

}  // namespace

YieldResult computeYields(Context& ctx, const YieldOptions& o, football::MatchIndex& index) {
  Progress& progress = ctx.progress();
  progress.status("Processing...");
  // Both ways of asking for every league end as the one value that SeasonGames and the loop below
  // compare with.
  const std::string league =
      o.league == "9901" ? std::string(codes::kAllLeaguesChoice) : o.league;
  Table& yield = ctx.tables().at(slot::yield);
  yield.zap();
  progress.status("Processing...create the database");
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const Table& echipe = ctx.tables().at(zelkor::slot::echipe);
  const Table& campionate = ctx.tables().at(zelkor::slot::campionate);
  progress.status("Processing...delete the unnecessary games.");
  const SeasonGames games(m, o, league, index);
  const TeamFields tf(echipe);
  const LeagueFields lf(campionate);
  const char* teamCodes = echipe.chars(tf.codechipa);
  const int teamWidth = echipe.def(tf.codechipa).width;

  YieldResult result;
  std::vector<Row> rows;
  progress.status("Processing...");
  campionate.forEach([&](int lr) {
    const std::string cod = trimmed(campionate.raw(lf.cod, lr));
    if (league != codes::kAllLeaguesChoice && cod != league) return;
    // The first two characters are the country and the last one the division, as "12" and '3' in
    // "1203". Shorter codes are passed over before they are counted.
    if (cod.size() < 4) return;
    ++result.leagues;
    const std::string leagueText = trimmed(campionate.str(lf.tara, lr)) + "-" + trimmed(campionate.str(lf.denumire, lr));
    const std::string country = cod.substr(0, 2);
    const char division = cod.back();
    const int position = codes::isCalendarYearLeague(country) ? o.release.vpsezoncurentnrv : o.release.vpsezoncurentnr;
    std::vector<int> members = echipe.select([&](int tr) {
      const std::string_view code = rawAt(teamCodes, teamWidth, tr);
      if (code.substr(0, 2) != country) return false;
      // One character per season, the division played in: at position 3, "112" gives '2'. The text
      // stays untrimmed because a leading blank holds a place too; a position outside it means the
      // team is no member.
      const std::string_view seasons = echipe.raw(tf.sezoane, tr);
      return position >= 1 && size_t(position) <= seasons.size() && seasons[size_t(position - 1)] == division;
    });
    const std::string of = " out of " + std::to_string(members.size());
    int n = 0;
    for (int tr : members) {
      progress.status(leagueText + ".   Processing team no " + std::to_string(++n) + of);
      const std::string code = trimmed(rawAt(teamCodes, teamWidth, tr));
      Row row = games.row(code);
      // Counted before the minimum is checked, so teams may exceed rows. With a minimum of 0,
      // teams without a game get a row as well.
      ++result.teams;
      if (row.games < o.minGames) continue;
      row.team = trimmed(echipe.str(tf.nume, tr));
      row.league = leagueText;
      rows.push_back(std::move(row));
    }
  });
  // Stable, so teams with equal yields stay in the order in which leagues and teams were gone
  // through.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.yields[0] > b.yields[0]; });
  writeRows(yield, rows);
  result.rows = int(rows.size());
  return result;
}

void clearYields(Context& ctx) { ctx.tables().at(slot::yield).zap(); }

std::optional<YieldSort> yieldSortOf(int column) {
  if (column < 2 || column > 11 || column == 4) return std::nullopt;
  if (column == 2) return YieldSort::Team;
  if (column == 3) return YieldSort::League;
  // Relies on the enum listing the yields in column order from column 5: column 7 is two past
  // Yield1, which is Yield2.
  return YieldSort(int(YieldSort::Yield1) + column - 5);
}

void sortYields(Context& ctx, YieldSort sort) {
  Table& yield = ctx.tables().at(slot::yield);
  const YieldFields f(yield);
  SortKey key;
  if (sort == YieldSort::Team) key = {f.team, false};
  else if (sort == YieldSort::League) key = {f.league, false};
  else key = {f.yields[size_t(int(sort) - int(YieldSort::Yield1))], true};
  Table sorted = yield.sortedCopy("tempsort", {key});
  const YieldFields s(sorted);
  // The sort carries the old places along with their rows, so they are overwritten before the copy
  // is swapped in.
  for (int r = 1; r <= sorted.recordCount(); ++r) sorted.setNum(s.pl, r, r);
  yield.replaceContent(sorted);
}

void exportYields(Context& ctx, const Path& file) { exportTable(ctx.files(), ctx.tables().at(slot::yield), file); }

}  // namespace zelkor::tables
