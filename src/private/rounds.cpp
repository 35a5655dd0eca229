/*
 * Exports, league by league and round by round, a row per team with its counts up to that round.
 * `workingSet` reads the match table once and groups the kept games by team and by league and
 * round; the row loop then works from these groups. For each row `roundDate` settles the day and
 * `historyCounts` counts back from it, which relies on the date order that `workingSet` leaves.
 * `RoundSeasons` decides both which seasons are loaded and which one the rows describe.
 */
#include "private/rounds.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "data/codes.h"
#include "data/matches.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "private/exportskeleton.h"
#include "private/progresscaptions.h"
#include "private/screencommon.h"

namespace zelkor::privatescreens {

namespace {

// Same order as the array in `Counts::add`; the rows pair names and counts by index, so change
// both together.
constexpr const char* kCounts[] = {"lastgames", "won",     "draw",   "lost",     "over25",
                                   "under25",   "bttsyes", "bttsno", "scomore1", "conmore1"};

// A working-set game from one team's side.
struct TeamGame {
  int rec = 0;
  Date date;
  int season = 0, round = 0;
  bool home = false;
  int own = 0, other = 0;
};

struct Counts {
  int v[10] = {};
  void add(const TeamGame& g) {
    const int total = g.own + g.other;
    const bool both = football::bothScored(g.own, g.other);
    using R = football::SideResult;
    const R result = football::resultFrom(g.own, g.other);
    // A 2:1 win adds 1 to the games, won, over (3 goals against 2.5), both scored, `scomore1` and
    // `conmore1`. A 0:0 adds 1 to the games, drawn, under and not both scored.
    const int c[10] = {1,    result == R::Won, result == R::Drawn, result == R::Lost, football::isOver(total, 2.5),
                       football::isUnder(total, 2.5), both, !both, g.own > 0, g.other > 0};
    for (int i = 0; i < 10; ++i) v[i] += c[i];
  }
};

// The working set, grouped by team (date order, of one day record order)
// and by league and round (the latest date of the round's games).
struct WorkingSet {
  std::unordered_map<std::string, std::vector<TeamGame>> byTeam;
  std::map<std::pair<std::string, int>, Date> roundLatest;
};

WorkingSet workingSet(const Table& m, const RoundOptions& o) {
  const Field codmeci = m.field("codmeci"), sezonul = m.field("sezonul"), etapa = m.field("etapa"),
              stare = m.field("stare"), datameci = m.field("datameci"), home = m.field("codechipa1"),
              away = m.field("codechipa2");
  const NumberColumn s1 = m.numberColumn(m.field("scor1")), s2 = m.numberColumn(m.field("scor2"));
  WorkingSet w;
  m.forEach([&](int rec) {
    if (!football::isPlayed(m.raw(stare, rec))) return;
    const std::string_view code = text::trim(m.raw(codmeci, rec));
    // The length test also ensures that the four-character league key taken below is whole.
    if (code.size() < 4 || code.starts_with("90") || code.starts_with("95")) return;
    const int round = matches::numericValue(m.raw(etapa, rec));
    if (round > o.lastRound) return;
    const int season = matches::numericValue(m.raw(sezonul, rec));
    if (!o.seasons.loads(code, season) || !o.scope.keepsGame(code)) return;
    const Date day = m.date(datameci, rec);
    const int h = wholeIn(s1[rec - 1], kStoredGoals), a = wholeIn(s2[rec - 1], kStoredGoals);
    // Each game is entered twice, with the goals turned to the team's view: a 2:1 gives the home
    // team 2 and 1, the away team 1 and 2.
    w.byTeam[std::string(text::trim(m.raw(home, rec)))].push_back({rec, day, season, round, true, h, a});
    w.byTeam[std::string(text::trim(m.raw(away, rec)))].push_back({rec, day, season, round, false, a, h});
    // The key has no season, so where two seasons are loaded the date is the latest over both. A
    // new key starts with an empty date, which the next line must test for.
    Date& latest = w.roundLatest[{std::string(code.substr(0, 4)), round}];
    if (latest.empty() || latest < day) latest = day;
  });
  // `historyCounts` searches these lists by date, so they must be sorted before use; the record
  // number settles the order within a day.
  for (auto& [team, games] : w.byTeam)
    std::ranges::sort(games, [](const TeamGame& x, const TeamGame& y) {
      return x.date < y.date || (x.date == y.date && x.rec < y.rec);
    });
  return w;
}

// The team's round date: its first game of season s and round r in record
// order; `fallback` without one.
Date roundDate(const std::vector<TeamGame>& games, int season, int round, Date fallback) {
  // 0 means none found yet, as records count from 1. The list is in date order, so the lowest
  // record has to be searched for: with record 40 on 5 May and record 12 on 9 May, the result is 9
  // May.
  int first = 0;
  Date d = fallback;
  for (const TeamGame& g : games)
    if (g.season == season && g.round == round && (first == 0 || g.rec < first)) first = g.rec, d = g.date;
  return d;
}

Counts historyCounts(const std::vector<TeamGame>& games, Date until, const RoundOptions& o) {
  Counts c;
  // The first game after `until`, so games on that day itself still count.
  const auto end = std::ranges::upper_bound(games, until, {}, &TeamGame::date);
  int taken = 0;
  // Steps back before reading, so the end is never read and an empty list gives ten zeros.
  for (auto it = end; it != games.begin();) {
    const TeamGame& g = *--it;
    if (!football::atVenue(o.venue, g.home ? football::Side::Home : football::Side::Away)) continue;
    // Comes after the venue test, so the limit counts only games at the venue: 5 with the home
    // venue means the last five home games, however many away games lie between.
    if (o.lastGames > 0 && taken == o.lastGames) break;
    c.add(g);
    ++taken;
  }
  return c;
}

std::vector<int> seasonsBack(int from, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(from - i);
  return out;
}

}  // namespace

Schema sorbSchema() {
  Schema s = {screenfield::league(), D("date"), C("season", 2), C("round", 2), C("team", 30)};
  for (const char* name : kCounts) s.push_back(N(name, 4));
  return s;
}

void registerSorbLayout(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::sorb), sorbSchema(), freeFormat(), false});
}

RoundSeasons RoundSeasons::sorb(int entry) {
  // Counted from a fixed number, so unlike those of `example` these entries do not move with the
  // current season: entry 1 is 23, entry 13 is 11.
  const int s = 24 - entry;
  return {{s}, {s}, s, s};
}

RoundSeasons RoundSeasons::example(int entry, int current, int currentCalendar) {
  const int s = current + 1 - entry;
  // With `current` 24, entry 1 loads 24 for ordinary leagues, and 24 and 23 for calendar-year
  // ones. Entry 3 gives 22 and 21.
  if (entry <= 1) return {{current}, seasonsBack(current, 2), current, currentCalendar};
  return {{s}, {current - entry}, s, current - entry};
}

bool RoundSeasons::loads(std::string_view code, int season) const {
  const std::vector<int>& list = codes::isCalendarYearLeague(code) ? calendarLoaded : ordinaryLoaded;
  return std::ranges::find(list, season) != list.end();
}

int RoundSeasons::of(std::string_view code) const {
  return codes::isCalendarYearLeague(code) ? calendar : ordinary;
}

void roundByRound(const Table& matches, const Table& teams, const Table& leagues, const RoundOptions& o,
                  CustomerRows& rows, Progress& progress) {
  progress.status(caption::kCreateDatabase);
  progress.status(caption::kDeleteGames);
  const WorkingSet w = workingSet(matches, o);
  progress.status(caption::kUnnecessaryDeleted);
  progress.status(caption::kProcessing);

  // The team list of a league at its own season, the caption counting
  // every team of it: under My teams the walk takes every league and team,
  // and the list's teams are kept below.
  const LeagueScope walk = o.scope.kind() == LeagueScope::Kind::MyTeams ? LeagueScope::allLeagues() : o.scope;
  TeamListSeason listSeason{o.seasons.ordinary, o.seasons.calendar, {}};
  // Takes two characters and skips a separator. The `min` covers the last code, which has no
  // separator after it: a step of 3 would pass the end of the text, and `substr` would throw.
  for (std::string_view c = codes::kCalendarYearLeagues; !c.empty(); c = c.substr(std::min(c.size(), size_t(3))))
    listSeason.otherCountries.emplace_back(c.substr(0, 2));

  const Field league = rows.field("league"), date = rows.field("date"), season = rows.field("season"),
              round = rows.field("round"), team = rows.field("team");
  Field count[10];
  for (int i = 0; i < 10; ++i) count[i] = rows.field(kCounts[i]);
  const Field codechipa = teams.field("codechipa"), nume = teams.field("nume");
  // Lets `games` refer to an empty list for a team without games, without copying any list.
  static const std::vector<TeamGame> kNone;

  for (const LeagueTeams& l : leagueTeams(leagues, teams, walk, listSeason)) {
    const int s = o.seasons.of(l.code);
    const int m = int(l.teams.size());
    for (int r = o.firstRound; r <= o.lastRound; ++r) {
      const auto latest = w.roundLatest.find({l.code, r});
      // A round without a game of the league gets neither team rows nor the three empty ones.
      if (latest == w.roundLatest.end()) continue;
      for (int n = 1; n <= m; ++n) {
        progress.status(teamCaption(l.name, n, m));
        const int t = l.teams[size_t(n - 1)];
        // Trimmed like the keys of `byTeam`; otherwise the lookup would miss.
        const std::string code(text::trim(teams.raw(codechipa, t)));
        if (!o.scope.keepsTeam(code)) continue;
        const auto found = w.byTeam.find(code);
        const std::vector<TeamGame>& games = found == w.byTeam.end() ? kNone : found->second;
        const Date d = roundDate(games, s, r, latest->second);
        // Neither season nor round limits the history: earlier loaded seasons count too. A team
        // without games still gets its row, with zeros.
        const Counts c = historyCounts(games, d, o);
        const int row = rows.add();
        rows.setText(league, row, l.name);
        rows.table().setDate(date, row, d);
        rows.setText(season, row, numfmt::str(s, 2));
        rows.setText(round, row, numfmt::str(r, 2));
        rows.setText(team, row, text::trim(teams.raw(nume, t)));
        for (int i = 0; i < 10; ++i) rows.setNum(count[i], row, c.v[i]);
      }
      // Only the counts are written here; caption fields and date stay as `add` leaves them.
      for (int i = 0; i < 3; ++i) {
        const int row = rows.add();
        for (Field f : count) rows.setNum(f, row, 0);
      }
    }
  }
}

}  // namespace zelkor::privatescreens
