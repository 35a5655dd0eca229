/*
 * Builds the list of games for one side of the head-to-head page and, from that list, its goal
 * strips and summary. loadSide finds both teams, fills a Rules object with the facts of this load,
 * and lets playedGames or fixtures pick match records from the team's index slice. The picked rows
 * then pass the odds and ELO tests and the cut to the last games before fill writes them to the
 * side's table. runSide adds the strips and the summary, which read that table and so must come
 * after the load.
 */
#include "headtohead/sideload.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>
#include <vector>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/resultmarks.h"
#include "headtohead/gamelist.h"
#include "headtohead/strips.h"
#include "platform/text.h"

namespace zelkor::headtohead {

using football::ResultMark;
using football::Score;
using football::Side;

namespace {

std::string_view trimmed(std::string_view s) { return text::trim(s); }

// A game of the side and the goals the minute window counts for it.
struct Row {
  int rec = 0;
  // The goals stay in host and guest order, whichever of the two is the side's team.
  Score window;
};

// What counts as the goals of a game.
enum class Window { FullTime, FirstHalf, SecondHalf, Minutes };

// The whole game and the two halves are taken from stored scores, so they do not need the
// goal-minute strings. Any other window, even 1 to 44, has to count in the strings and can lose
// games whose strings do not match the score.
Window windowOf(const SideOptions& o) {
  if (o.minuteFirst == 1 && o.minuteLast == 90) return Window::FullTime;
  if (o.minuteFirst == 1 && o.minuteLast == 45) return Window::FirstHalf;
  if (o.minuteFirst == 46 && o.minuteLast == 90) return Window::SecondHalf;
  return Window::Minutes;
}

// The rules of one load over the match table's records.
struct Rules {
  const Table& m;
  const MatchFields f;
  // The table, the input and the options are held by reference, so they must outlive the Rules
  // object.
  const LoadInput& in;
  const SideOptions& o;
  Side side;
  // The constructor leaves the fields from here down at their defaults. loadSide sets them before
  // any record is tested, since the venue, season and rating tests compare against them.
  std::string own, other;  // the side's team and the other team
  double otherRating = 0;
  std::string season;
  int seasonValue = -1;

  Rules(const Table& matches, const LoadInput& input, const SideOptions& options, Side s)
      : m(matches), f(matches), in(input), o(options), side(s) {}

  std::string_view host(int r) const { return trimmed(m.raw(f.codechipa1, r)); }
  std::string_view guest(int r) const { return trimmed(m.raw(f.codechipa2, r)); }
  // Only the record's code is trimmed here, so `own` must hold the code without padding.
  bool ownAtHome(int r) const { return host(r) == own; }

  // Games hosted by a team of "33" or "34" have no rounds to test.
  bool inRounds(int r) const {
    const std::string_view h = m.raw(f.codechipa1, r).substr(0, 2);
    if (h == "33" || h == "34") return true;
    const int round = matches::numericValue(m.raw(f.etapa, r));
    return round >= o.roundFirst && round <= o.roundLast;
  }

  bool currentSeason(int r) const { return trimmed(m.raw(f.sezonul, r)) == season; }

  bool inRange(int r) const {
    switch (o.range) {
      case Range::CurrentSeason: return currentSeason(r);
      // The last 5, 10 or 20 games share the two-season test, so they are sought in the current
      // and the previous season. With seasonValue 10 the bounds passed are 9 and 10, and a team
      // with few games there gets a shorter list. The cut to the number itself comes later, in
      // loadSide.
      case Range::Last5Games:
      case Range::Last10Games:
      case Range::Last20Games:
      case Range::Last2Seasons: return matches::seasonInRange(m.raw(f.sezonul, r), seasonValue - 1, seasonValue);
      case Range::Last3Seasons: return matches::seasonInRange(m.raw(f.sezonul, r), seasonValue - 2, seasonValue);
      case Range::AllSeasons: return true;
    }
    return false;
  }

  Score fullTime(int r) const { return {m.num(f.scor1, r), m.num(f.scor2, r)}; }

  // The window's goals; nullopt for a game whose goal-minute strings do
  // not add up to its score, which a window of minutes cannot count.
  std::optional<Score> windowGoals(Window w, int r) const {
    const Score ft = fullTime(r);
    switch (w) {
      case Window::FullTime: return ft;
      case Window::FirstHalf: return Score{m.num(f.scorp1, r), m.num(f.scorp2, r)};
      // A game that ended 3-1 after 1-1 at half time counts as 2-0 here.
      case Window::SecondHalf: return Score{ft.home - m.num(f.scorp1, r), ft.away - m.num(f.scorp2, r)};
      case Window::Minutes: break;
    }
    const std::string_view h = m.raw(f.mgolh, r), a = m.raw(f.mgola, r);
    // The check must come before the counting, because a string that misses goals would still give
    // a plausible but too low count.
    if (!football::goalStringCheck(h, a, ft.home, ft.away)) return std::nullopt;
    return Score{double(football::goalsInWindow(h, o.minuteFirst, o.minuteLast)),
                 double(football::goalsInWindow(a, o.minuteFirst, o.minuteLast))};
  }

  bool inView(int r) const {
    switch (in.view) {
      case View::Total:
      case View::Fixtures: return true;
      case View::HomeAway: return side == Side::Home ? host(r) == own : guest(r) == own;
      // The side's own team must be the host here as well, so the home list holds the home team's
      // games against the other team, and the away list holds the fixtures with the venues
      // swapped.
      case View::History: return host(r) == own && guest(r) == other;
    }
    return true;
  }

  double price(int r) const {
    // The team and opponent prices are stored by venue, so they swap when the side's team is the
    // visitor: its own price is `cotaa` as host and `cotad` as guest. The draw and goal markets do
    // not depend on the venue.
    const bool home = ownAtHome(r);
    switch (o.market) {
      case OddsMarket::Team: return m.num(home ? f.cotaa : f.cotad, r);
      case OddsMarket::Draw: return m.num(f.cotae, r);
      case OddsMarket::Opponent: return m.num(home ? f.cotad : f.cotaa, r);
      case OddsMarket::Over05: return m.num(f.cotao0, r);
      case OddsMarket::Under05: return m.num(f.cotau0, r);
      case OddsMarket::Over15: return m.num(f.cotao1, r);
      case OddsMarket::Under15: return m.num(f.cotau1, r);
      case OddsMarket::Over25: return m.num(f.cotao, r);
      case OddsMarket::Under25: return m.num(f.cotau, r);
      case OddsMarket::Over35: return m.num(f.cotao3, r);
      case OddsMarket::Under35: return m.num(f.cotau3, r);
      case OddsMarket::Over45: return m.num(f.cotao4, r);
      case OddsMarket::Under45: return m.num(f.cotau4, r);
      case OddsMarket::BothScore: return m.num(f.gg, r);
      case OddsMarket::NotBothScore: return m.num(f.ng, r);
    }
    return 0;
  }

  bool inOddsWindow(int r) const {
    // A lower bound of exactly 1 lets the games without a price (0) pass.
    const double lower = o.oddsFrom == 1 ? 0 : o.oddsFrom;
    const double p = price(r);
    // Both bounds are inclusive. With a lower bound of 1.01, a game without a price fails, since
    // its 0 is below the bound.
    return p >= lower && p <= o.oddsTo;
  }

  bool inEloWindow(int r) const {
    if (!o.eloWindow) return true;
    // The rating tested is that of the game's opponent: the guest's when the side's team hosted,
    // else the host's. With an other-team rating of 1600 and a half width of 100, opponents rated
    // from 1500 to 1700 stay, both ends included.
    const double elo = m.num(ownAtHome(r) ? f.eloawayo : f.elohomeo, r);
    return elo >= otherRating - o.eloHalfWidth && elo <= otherRating + o.eloHalfWidth;
  }

  // The mark judges the window's goals, not the final score. A host that won 2-1 after 0-1 at half
  // time is marked as lost when the window is the first half. Fixtures have no result to judge, so
  // they show at most that the game is postponed.
  ResultMark mark(const Row& row) const {
    const Score s = row.window;
    if (in.view == View::Fixtures)
      return football::isPostponed(m.raw(f.stare, row.rec)) ? ResultMark::Postponed : ResultMark::None;
    if (o.marks == MarkKind::WonDrawnLost)
      return football::markOf(football::sideResult(s, ownAtHome(row.rec) ? Side::Home : Side::Away));
    return football::markOf(goalMarketOf(o.marks).over(s));
  }

  std::string extraData(int r, Side team) const;
};

// A whole number right-aligned in `width` (wider when it needs more).
std::string number(double v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*.0f", width, v);
  return buf;
}

// The text appended to the name of the game's `team` (host or guest);
// empty when the side's condition for it does not hold. The home side
// shows places, possession and ratings always and a form of 0 or more;
// the away side leaves out zero places, possession, ratings and form.
std::string Rules::extraData(int r, Side team) const {
  const bool host = team == Side::Home;
  const bool homeSide = side == Side::Home;
  const bool played = football::isPlayed(m.raw(f.stare, r));
  auto paren = [](const std::string& inner) { return " (" + inner + ")"; };
  auto value = [&](Field h, Field a) { return m.num(host ? h : a, r); };
  switch (in.extra) {
    case ExtraData::None: return {};
    case ExtraData::Places: {
      const std::string_view total = trimmed(m.raw(host ? f.place1 : f.place2, r));
      const std::string_view venue = trimmed(m.raw(host ? f.place1a : f.place2d, r));
      // The away side needs both places above zero; one missing place hides the pair. The numbers
      // serve this test alone, and the text shown is the stored one.
      if (!homeSide && !(matches::numericValue(total) > 0 && matches::numericValue(venue) > 0)) return {};
      return paren(std::string(total) + "/" + std::string(venue));
    }
    case ExtraData::Shots:
      if (!played) return {};
      // Values of 12 and 5 give " (12/ 5)", the padding keeping the columns aligned.
      return paren(number(value(f.suth, f.suta), 2) + "/" + number(value(f.sutht, f.sutat), 2));
    case ExtraData::Corners: return played ? paren(number(value(f.corh, f.cora), 2)) : std::string();
    case ExtraData::Fouls: return played ? paren(number(value(f.foulsh, f.foulsa), 2)) : std::string();
    case ExtraData::Yellows: return played ? paren(number(value(f.yellowh, f.yellowa), 2)) : std::string();
    case ExtraData::Possession: {
      const double v = value(f.ballph, f.ballpa);
      return (homeSide ? v >= 0 : v > 0) ? paren(number(v, 2)) : std::string();
    }
    case ExtraData::Elo: {
      const double v = value(f.elohomeo, f.eloawayo);
      return (homeSide ? v >= 0 : v > 0) ? paren(number(v, 4)) : std::string();
    }
    case ExtraData::Form: {
      const double v = value(f.formah, f.formaa);
      // Form can be negative: the away side shows a negative form and hides zero, while the home
      // side shows zero and hides a negative form.
      return (homeSide ? v >= 0 : v != 0) ? paren(number(v, 3)) : std::string();
    }
  }
  return {};
}

// The played-games views: newest first, the window's goals.
std::vector<Row> playedGames(const Rules& R, std::span<const int> games) {
  const Window w = windowOf(R.o);
  const int32_t before = R.in.statisticsDate.julian();
  const int32_t* days = R.m.days(R.f.datameci);
  std::vector<Row> rows;
  for (int r : games) {
    // Record numbers start at 1 and the day column is a plain array from 0, hence the r - 1. A
    // game on the statistics date itself is left out.
    if (days[r - 1] >= before || !R.inRounds(r) || !R.inRange(r)) continue;
    if (!football::isPlayed(R.m.raw(R.f.stare, r)) || !R.inView(r)) continue;
    const std::optional<Score> s = R.windowGoals(w, r);
    if (!s) continue;
    rows.push_back({r, *s});
  }
  return rows;
}

// The Fixtures view: the season's games not played, oldest first, with
// their stored scores.
std::vector<Row> fixtures(const Rules& R, std::span<const int> games) {
  std::vector<Row> rows;
  // The index slice runs newest first, so walking it backwards gives the oldest fixture first.
  for (auto it = games.rbegin(); it != games.rend(); ++it) {
    const int r = *it;
    if (!R.currentSeason(r) || !R.inRounds(r) || football::isPlayed(R.m.raw(R.f.stare, r))) continue;
    rows.push_back({r, R.fullTime(r)});
  }
  return rows;
}

// Writes the rows into the list: the copies by field name, then the
// window's goals, the full-time goals, the marks and the extra data.
void fill(Table& list, const Rules& R, const std::vector<Row>& rows) {
  std::vector<int> recs;
  recs.reserve(rows.size());
  for (const Row& row : rows) recs.push_back(row.rec);
  // The new records follow those already in the list, and at[i] must name the record copied from
  // rows[i]. This holds because recs is built in the order of rows.
  const int first = list.recordCount() + 1;
  list.appendRecords(R.m, recs);
  const GameListFields g(list);
  std::vector<int> at(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) at[i] = first + int(i);
  auto column = [&](auto value) {
    std::vector<double> v(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) v[i] = value(rows[i]);
    return v;
  };
  // These writes must follow the copy of the records, so that `scor1` and `scor2` end up with the
  // window's goals while `scorft1` and `scorft2` take the full-time score.
  list.setNums(g.scor1, at, column([](const Row& row) { return row.window.home; }));
  list.setNums(g.scor2, at, column([](const Row& row) { return row.window.away; }));
  list.setNums(g.scorft1, at, column([&](const Row& row) { return R.m.num(R.f.scor1, row.rec); }));
  list.setNums(g.scorft2, at, column([&](const Row& row) { return R.m.num(R.f.scor2, row.rec); }));
  list.setNums(g.rezultat, at, column([&](const Row& row) { return football::storedMark(R.mark(row)); }));
  if (R.in.extra == ExtraData::None) return;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = rows[i].rec;
    for (auto [team, name, source] : {std::tuple{Side::Home, g.txtechipa1, R.f.txtechipa1},
                                      std::tuple{Side::Away, g.txtechipa2, R.f.txtechipa2}}) {
      const std::string extra = R.extraData(r, team);
      // With no extra data, the name stays as the copy left it.
      if (extra.empty()) continue;
      // A name and its data longer than the field are cut at its width.
      const std::string text = std::string(trimmed(R.m.str(source, r))) + extra;
      list.setStr(name, at[i], list.fit(name, text));
    }
  }
}

}  // namespace

std::string listSeason(const LoadInput& in) { return lookupSeason(in.release, in.vptara, in.statisticsSeason); }

SideLoad loadSide(Context& ctx, football::TeamIndex& index, const LoadInput& in, Side side, const SideOptions& o) {
  const Table& matches = ctx.tables().at(zelkor::slot::meciuri);
  const Table& teams = ctx.tables().at(zelkor::slot::echipe);
  Table& list = ctx.tables().at(listSlot(side));

  SideLoad out;
  const std::string season = listSeason(in);
  out.home = findTeam(teams, in.home, in.vptara, in.vpcampionat, season);
  out.away = findTeam(teams, in.away, in.vptara, in.vpcampionat, season);
  // The list is emptied before the team is tested, so a team that is not found leaves an empty
  // list and not the games of the previous load.
  list.zap();
  const FoundTeam& own = side == Side::Home ? out.home : out.away;
  const FoundTeam& other = side == Side::Home ? out.away : out.home;
  // Only the side's own team is required. The load goes on when the other team is not found.
  if (!own.found()) return out;

  Rules R(matches, in, o, side);
  R.own = own.code;
  R.other = other.code;
  R.otherRating = other.rating;
  R.season = season;
  R.seasonValue = codes::value(season);

  const std::span<const int> games = index.games(matches, own.code);
  std::vector<Row> rows = in.view == View::Fixtures ? fixtures(R, games) : playedGames(R, games);
  // The filters must run before the cut below. If 7 of 12 games pass and the range is the last 5,
  // the list holds the first 5 of those 7; cutting first could leave fewer.
  std::erase_if(rows, [&](const Row& row) { return !R.inOddsWindow(row.rec) || !R.inEloWindow(row.rec); });
  // Keeping the front of the rows keeps the newest games in the played views, and the earliest
  // ones in the Fixtures view, which runs the other way.
  if (const int n = lastGames(o.range); n > 0 && rows.size() > size_t(n)) rows.resize(size_t(n));
  fill(list, R, rows);
  out.rows = int(rows.size());
  return out;
}

SideRun runSide(Context& ctx, football::TeamIndex& games, const LoadInput& in, Side side, const SideOptions& o) {
  SideRun run;
  run.load = loadSide(ctx, games, in, side, o);
  Table& list = ctx.tables().at(listSlot(side));
  // When the team was not found the list is empty, so the strips and the summary below run over no
  // rows and give zero figures.
  const std::string& team = side == Side::Home ? run.load.home.code : run.load.away.code;
  run.goalShares = drawGoalStrips(list, team, o.cells, o.goals);
  run.captions = captionsOf(summarise(list, team, o), o.marks);
  return run;
}

}  // namespace zelkor::headtohead
