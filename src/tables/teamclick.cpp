/*
 * Answers a click on a standings row: it rebuilds the list of the club's games, marks each played
 * one for the chosen market, flags rating swings, filters the list and, for a single season,
 * colours the standings. teamClick does this work; teamClickByCode and marketChange only find a
 * row for it, while reflagElo repeats just the flag step on the list as it stands. The outcome
 * comes back as a TeamClickResult, which reaches the program state only through applyTo.
 */
#include "tables/teamclick.h"

#include <algorithm>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "football/elo.h"
#include "football/leaguetable.h"
#include "football/matchstate.h"
#include "football/samples.h"
#include "tables/clickcolours.h"
#include "tables/filter.h"
#include "tables/gameslist.h"
#include "tables/worktables.h"
#include "platform/text.h"

namespace zelkor::tables {

namespace {

// Codes are compared trimmed on both sides, so padding to the field width can't make equal codes
// differ.
std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

using football::atVenue;
using football::ResultMark;
using football::Score;
using football::setMark;
using football::Side;

bool played(const Table& t, Field stare, int r) { return football::isPlayed(t.raw(stare, r)); }

// The chosen club's games of `lmeciuri` by venue: those against an
// opponent whose place before the game lies in the window, or is unknown.
std::vector<int> clubGames(const Table& games, const MatchFields& g, const std::string& code,
                           const TablesOptions& o) {
  // The same window as the standings count, so the row and the list agree.
  auto admitted = [&](Field place, int r) {
    const int season = codes::value(text::trim(games.raw(g.sezonul, r)));
    return football::placeWindowAdmits(season, numericValue(games.raw(place, r)), o.vploc1, o.vploc2);
  };
  // The place tested is the opponent's: place2d when the club is at home, place1a when it is away.
  std::vector<int> rows = games.select([&](int r) {
    if (atVenue(o.venue, Side::Home) && trimmed(games.raw(g.codechipa1, r)) == code && admitted(g.place2d, r))
      return true;
    if (atVenue(o.venue, Side::Away) && trimmed(games.raw(g.codechipa2, r)) == code && admitted(g.place1a, r))
      return true;
    return false;
  });
  // 0 means no limit. The rows have already passed the venue and place tests, hence Venue::All
  // here: with n = 5 at home the list holds the last five home games, not the home games among the
  // last five.
  const size_t n = football::lastGamesCount(o.period);
  // Scheduled games leave a last-N list too.
  if (n > 0) rows = football::LastGames(games).of(code, football::Venue::All, n, std::move(rows));
  // The rows are put in ascending record order before the sort by date, whatever order the last-N
  // step left them in.
  return games.sortedRows({{g.datameci}}, [&] {
    std::sort(rows.begin(), rows.end());
    return rows;
  }());
}

// Both flags are cleared on every row first, so a second run with another threshold leaves no old
// flag behind. Only the club's own side of a game is then flagged.
void flagElo(Table& list, const GamesListFields& f, const std::string& code, int threshold) {
  list.forEach([&](int r) {
    list.setNum(f.elo1, r, 0);
    list.setNum(f.elo2, r, 0);
    auto flag = [&](double change) { return double(int(football::eloSwing(change, threshold))); };
    if (trimmed(list.raw(f.codechipa1, r)) == code) list.setNum(f.elo1, r, flag(list.num(f.elohomedif, r)));
    if (trimmed(list.raw(f.codechipa2, r)) == code) list.setNum(f.elo2, r, flag(list.num(f.eloawaydif, r)));
  });
}

}  // namespace

// A click that was refused leaves the state as it was.
void TeamClickResult::applyTo(ProgramState& state, int threshold) const {
  if (!done) return;
  state.tables.vpechipacrttable = team;
  state.tables.vpechipacrttabletxt = teamName;
  state.tables.vpliniemaintable = row;
  state.tables.vpelodifference = threshold;
}

// Only won/drawn/lost, scored and conceded depend on the side; the goal lines and both-scored give
// either club the same mark.
ResultMark marketMark(Market market, Score score, Side side) {
  using football::markOf;
  switch (market) {
    case Market::WonDrawLost: return markOf(football::sideResult(score, side));
    case Market::OverUnder05:
    case Market::OverUnder15:
    case Market::OverUnder25:
    case Market::OverUnder35:
    case Market::OverUnder45:
      // The market's distance from OverUnder05 is the index of its line: OverUnder25 gives 2, the
      // third entry. The five enumerators must stay consecutive and in the order of kGoalLines.
      return markOf(football::isOver(score, football::kGoalLines[int(market) - int(Market::OverUnder05)]));
    case Market::GoalGoal: return markOf(football::bothScored(score));
    case Market::Scored: return markOf(football::scored(score, side));
    case Market::Conceded: return markOf(football::conceded(score, side));
    case Market::None: break;
  }
  return ResultMark::None;
}

// Gives the 1-based position in table order, not the record number, and 0 when the code is absent.
int standingsRowOf(const Table& standings, std::string_view teamCode) {
  const Field code = standings.field("codechipa");
  const std::string wanted = trimmed(teamCode);
  const std::vector<int> rows = standings.rows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (trimmed(standings.raw(code, rows[i])) == wanted) return int(i) + 1;
  return 0;
}

// Finds the first game dated within the last seven days or later and goes back 15 rows, so that
// earlier games show above it: found at index 20, it returns the record at index 5. With fewer
// than 15 rows before it, or no game that recent, it is the first record; an empty list gives 0.
// The rows must be in date order.
int openingRecord(const Table& list, Date today) {
  const Field datameci = list.field("datameci");
  const std::vector<int> rows = list.rows();
  const Date weekAgo = today.addDays(-7);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Date d = list.date(datameci, rows[i]);
    if (!d.empty() && d >= weekAgo) return i >= 15 ? rows[i - 15] : (rows.empty() ? 0 : rows[0]);
  }
  return rows.empty() ? 0 : rows[0];
}

// A row outside the table or one without a team code returns with done false, before the games
// list is touched.
TeamClickResult teamClick(Context& ctx, const TablesOptions& o, int row) {
  TeamClickResult result;
  Table& st = ctx.tables().at(slot::clsgridtables);
  const std::vector<int> stRows = st.rows();
  if (row < 1 || row > int(stRows.size())) return result;
  // row is a position on screen, clicked the record behind it; the two differ once the table is
  // sorted.
  const int clicked = stRows[size_t(row - 1)];
  const StandingsFields s(st);
  const std::string code = trimmed(st.raw(s.codechipa, clicked));
  if (code.empty()) return result;
  result.done = true;
  result.row = row;
  result.team = code;
  result.teamName = st.str(s.echipa, clicked);

  const Table& games = ctx.tables().at(slot::lmeciuri);
  Table& list = ctx.tables().at(slot::meciurigridtables);
  const MatchFields g(games);
  list.zap();
  list.appendFrom(games.copyRows("meciurigridtables", clubGames(games, g, code, o)));
  const GamesListFields f(list);

  result.currentRecord = openingRecord(list, ctx.clock().today());
  ratingChanges(list);
  const bool real = o.counted != football::CountedStatistic::Goals;
  list.forEach([&](int r) {
    if (!played(list, f.stare, r)) {
      setMark(list, f.rezultat, r, ResultMark::None);
      return;
    }
    // clubGames kept only this club's games, so a club that isn't team 1 must be team 2.
    const Side side = trimmed(list.raw(f.codechipa1, r)) == code ? Side::Home : Side::Away;
    const Score half{list.num(f.scorp1, r), list.num(f.scorp2, r)};
    // A game 1-0 at half-time and 1-2 at the end marks the home club as winner for the first half,
    // and as loser otherwise.
    const Score counted = o.half == football::Half::First ? half : Score{list.num(f.scor1, r), list.num(f.scor2, r)};
    setMark(list, f.rezultat, r, marketMark(o.market, counted, side));
    // The additional half-time mark is written only when something other than goals is counted.
    if (real) setMark(list, f.rezultatp, r, marketMark(o.market, half, side));
  });
  flagElo(list, f, code, o.eloThreshold);

  // The options may still name the previously chosen club, so the filter gets a copy naming the
  // clicked one.
  TablesOptions withTeam = o;
  withTeam.teamCode = code;
  withTeam.teamName = result.teamName;
  result.gamesShown = applyGamesFilter(ctx, withTeam).rows;

  // Several seasons get no colouring: a club meets each opponent more than
  // once at a venue, so no single result stands for the pair.
  if (codes::parseSeasonSelection(o.vpsezon).kind == codes::SeasonSelection::Kind::One) {
    colourStandings(ctx, o, code, clicked, result.gamesShown);
    result.standingsColoured = true;
  }
  return result;
}

TeamClickResult teamClickByCode(Context& ctx, const TablesOptions& o, std::string_view teamCode) {
  const int row = standingsRowOf(ctx.tables().at(slot::clsgridtables), teamCode);
  if (row == 0) return {};
  return teamClick(ctx, o, row);
}

// Keeps the chosen club by its code, since its row may have moved, then falls back on the clicked
// row, then on row 1. With 20 rows, a clickedRow of 23 becomes 1; in an empty table teamClick
// refuses row 1.
TeamClickResult marketChange(Context& ctx, const TablesOptions& o) {
  const Table& st = ctx.tables().at(slot::clsgridtables);
  if (o.teamSelected())
    if (const int row = standingsRowOf(st, o.teamCode)) return teamClick(ctx, o, row);
  const int n = st.count();
  return teamClick(ctx, o, o.clickedRow >= 1 && o.clickedRow <= n ? o.clickedRow : 1);
}

// Relies on the rating changes already in the list from the last click; the games, marks and
// filter are not redone.
int reflagElo(Context& ctx, std::string_view teamCode, int threshold) {
  Table& list = ctx.tables().at(slot::meciurigridtables);
  flagElo(list, GamesListFields(list), trimmed(teamCode), threshold);
  return openingRecord(list, ctx.clock().today());
}

}  // namespace zelkor::tables
