/*
 * Turns match records into the row lists and names that export screens work from. historyGames()
 * picks the played games of a season set and league scope as record numbers, and HistoryByTeam
 * groups that list by team to answer newest, earlier and head-to-head questions without rereading
 * the table. The order chosen for the set must match the newestFirst flag given to HistoryByTeam,
 * since its shortcuts rely on it. Record numbers start at 1, so raw column arrays are read at r -
 * 1.
 */
#include "private/exportskeleton.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/text.h"
#include "private/leaguechoice.h"

namespace zelkor::privatescreens {

namespace {

// The value of a stored season, -1 when it is not a number.
int seasonValue(std::string_view s) {
  s = text::trim(s);
  int v = -1;
  // from_chars stops at the first non-digit and still succeeds, so "23/24" gives 23. Empty,
  // non-numeric or overflowing text gives -1.
  if (s.empty() || std::from_chars(s.data(), s.data() + s.size(), v).ec != std::errc()) return -1;
  return v;
}

// Pads the key back to the four-character code that the scope compares: 103 becomes "0103".
std::string leagueCodeOf(int key) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04d", key);
  return buf;
}

bool isCupCountry(int leagueKey) { return leagueKey / 100 == 90 || leagueKey / 100 == 95; }

}  // namespace

// Counts back from s: with s = 23, LastThree holds 23, 22 and 21. All leaves the list empty and
// relies on the flag alone.
SeasonSet SeasonSet::of(SeasonChoice range, int s) {
  switch (range) {
    case SeasonChoice::Current: return fixed({s});
    case SeasonChoice::LastTwo: return fixed({s, s - 1});
    case SeasonChoice::LastThree: return fixed({s, s - 1, s - 2});
    case SeasonChoice::All: break;
  }
  return SeasonSet{true, {}};
}

bool SeasonSet::keeps(std::string_view sezonul) const {
  if (all) return true;
  const int v = seasonValue(sezonul);
  // The v >= 0 test matters when s is 0: LastTwo then holds -1, the same value an unreadable
  // season gives, and the two must not match.
  return v >= 0 && std::ranges::find(seasons, v) != seasons.end();
}

std::vector<int> historyGames(football::MatchIndex& index, const Table& matches, const LeagueScope& scope,
                              const HistoryOptions& options) {
  const Field code = matches.field("codmeci");
  const Field stare = matches.field("stare");
  const char* state = matches.chars(stare);
  const int stateWidth = matches.def(stare).width;
  // Reads the state's first character straight from the column storage, where each record takes
  // stateWidth bytes.
  auto played = [&](int r) { return state[size_t(r - 1) * size_t(stateWidth)] == 'J'; };
  auto leagueKept = [&](int league) {
    return league >= 0 && (options.keepCups || !isCupCountry(league)) && scope.keepsLeague(leagueCodeOf(league));
  };

  std::vector<int> rows;
  if (options.order == HistoryOrder::NewestFirst && options.seasons.all) {
    // Every season newest first: the dated list read backwards, no sort.
    index.updateDated(matches);
    const auto all = index.dated().all().records();
    // Remembers the scope's answer per league key: -1 not asked yet, 0 out, 1 kept. The scope is
    // thus asked once per league instead of once per game.
    std::vector<signed char> leagueOk(10000, -1);
    rows.reserve(all.size() / 2);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      const int r = *it;
      if (!played(r)) continue;
      const int league = football::leagueKey(matches.raw(code, r));
      // A negative key has to be skipped before it is used as an index into leagueOk.
      if (league < 0) continue;
      signed char& ok = leagueOk[size_t(league)];
      if (ok < 0) ok = leagueKept(league) ? 1 : 0;
      if (ok) rows.push_back(r);
    }
    return rows;
  }

  index.update(matches);
  rows = index.games().select(
      [&](int league, std::string_view season) { return options.seasons.keeps(season) && leagueKept(league); });
  // The index groups by league and season only, so games not yet played are still in the selection
  // and are dropped here.
  std::erase_if(rows, [&](int r) { return !played(r); });
  if (options.order == HistoryOrder::NewestFirst) {
    const int32_t* days = matches.days(matches.field("datameci"));
    // The record number breaks ties within a day, so no two rows compare equal and the unstable
    // sort still gives one fixed order, the same one before() and newestOf() use.
    std::ranges::sort(rows, [days](int a, int b) {
      const int32_t da = days[size_t(a - 1)], db = days[size_t(b - 1)];
      return da != db ? da > db : a > b;
    });
  }
  return rows;
}

// ---- HistoryByTeam ----

HistoryByTeam::HistoryByTeam(const Table& matches, std::span<const int> rows, bool newestFirst)
    : matches_(matches),
      away_(matches.field("codechipa2")),
      days_(matches.days(matches.field("datameci"))),
      newestFirst_(newestFirst) {
  const Field home = matches.field("codechipa1");
  // Gives each trimmed code a small id and grows the three lists together, so an id first seen at
  // home can also index the away and either lists.
  auto idOf = [&](std::string_view code) {
    const int id = ids_.add(text::trim(code));
    if (size_t(id) >= home_.size()) {
      home_.resize(size_t(id) + 1);
      awayRows_.resize(size_t(id) + 1);
      either_.resize(size_t(id) + 1);
    }
    return id;
  };
  for (int r : rows) {
    const int h = idOf(matches.raw(home, r));
    const int a = idOf(matches.raw(away_, r));
    home_[size_t(h)].push_back(r);
    awayRows_[size_t(a)].push_back(r);
    either_[size_t(h)].push_back(r);
    // A record with the same code on both sides is listed once under Either, so it isn't counted
    // twice.
    if (a != h) either_[size_t(a)].push_back(r);
  }
}

// The span points into this object's own lists and is valid only while the object lives. The
// lookup never adds an id, so an unknown team gets an empty span.
std::span<const int> HistoryByTeam::games(std::string_view team, Side side) const {
  const int id = ids_.find(text::trim(team));
  if (id < 0) return {};
  switch (side) {
    case Side::Home: return home_[size_t(id)];
    case Side::Away: return awayRows_[size_t(id)];
    case Side::Either: break;
  }
  return either_[size_t(id)];
}

std::vector<int> HistoryByTeam::newestOf(std::span<const int> rows, int n) const {
  const size_t keep = n < 0 ? rows.size() : std::min(rows.size(), size_t(n));
  if (newestFirst_) return {rows.begin(), rows.begin() + std::ptrdiff_t(keep)};
  std::vector<int> out(rows.begin(), rows.end());
  auto newer = [this](int a, int b) {
    const int32_t da = days_[size_t(a - 1)], db = days_[size_t(b - 1)];
    return da != db ? da > db : a > b;
  };
  // Only the first keep places are put in order; the rest is cut off by the resize.
  std::partial_sort(out.begin(), out.begin() + std::ptrdiff_t(keep), out.end(), newer);
  out.resize(keep);
  return out;
}

std::vector<int> HistoryByTeam::newest(std::string_view team, Side side, int n) const {
  return newestOf(games(team, side), n);
}

std::vector<int> HistoryByTeam::before(std::string_view team, Side side, Date day) const {
  // The day as a count from the default Date, the unit in which it is compared with the stored day
  // column.
  const int32_t limit = day - Date();
  if (newestFirst_) {
    const std::span<const int> rows = games(team, side);
    // Newest first: the games before the day are a tail of the list.
    const auto from = std::partition_point(rows.begin(), rows.end(),
                                           [&](int r) { return days_[size_t(r - 1)] >= limit; });
    // With days 12, 10, 10, 7 and a limit of 10, the search passes the first three and returns
    // only the 7: games on the day itself are left out.
    return {from, rows.end()};
  }
  std::vector<int> all = newestOf(games(team, side), -1);
  std::erase_if(all, [&](int r) { return days_[size_t(r - 1)] >= limit; });
  return all;
}

// Walks only the home team's home list, so the reverse fixture is not included; a caller wanting
// both directions calls twice with the teams swapped.
std::vector<int> HistoryByTeam::meetings(std::string_view home, std::string_view away) const {
  const std::string wanted(text::trim(away));
  std::vector<int> out;
  for (int r : games(home, Side::Home))
    if (text::trim(matches_.raw(away_, r)) == wanted) out.push_back(r);
  return out;
}

// ---- leagues and teams ----

int TeamListSeason::of(std::string_view country) const {
  return std::ranges::find(otherCountries, country) != otherCountries.end() ? otherSeason : season;
}

std::vector<LeagueTeams> leagueTeams(const Table& leagues, const Table& teams, const LeagueScope& scope,
                                     const TeamListSeason& season) {
  const Field cod = leagues.field("cod");
  const Field code = teams.field("codechipa");
  const Field sezoane = teams.field("sezoane");
  std::vector<LeagueTeams> out;
  leagues.forEach([&](int rec) {
    const std::string c(text::trim(leagues.raw(cod, rec)));
    // The country is the first two characters and the level the last, so shorter codes are skipped
    // before either is read.
    if (c.size() < 4 || !scope.walksLeague(c)) return;
    LeagueTeams l;
    l.league = rec;
    l.code = c;
    l.name = leagueDisplayName(leagues, rec);
    const std::string_view country = std::string_view(c).substr(0, 2);
    const char level = c.back();
    // Seasons count from 1 in the string: season 18 reads index 17. Season 0 wraps to a huge
    // index, which the size check below turns into no teams.
    const size_t at = size_t(season.of(country) - 1);
    teams.forEach([&](int t) {
      const std::string_view tc = teams.raw(code, t);
      if (tc.substr(0, 2) != country) return;
      const std::string_view s = teams.raw(sezoane, t);
      if (at >= s.size() || s[at] != level) return;
      if (!scope.keepsTeam(text::trim(tc))) return;
      l.teams.push_back(t);
    });
    // A league is added even when no team matched, so callers can meet an empty team list.
    out.push_back(std::move(l));
  });
  return out;
}

LeagueNames::LeagueNames(const Table& leagues) {
  const Field cod = leagues.field("cod");
  leagues.forEach([&](int rec) {
    // try_emplace leaves an existing entry alone, which is what makes the first record of a code
    // win.
    names_.try_emplace(std::string(text::trim(leagues.raw(cod, rec))), leagueDisplayName(leagues, rec));
  });
}

// Keys are stored trimmed but the argument is looked up as given, so pass a trimmed code. The
// reference lasts as long as this object.
const std::string& LeagueNames::of(std::string_view code) const {
  const auto it = names_.find(std::string(code));
  return it == names_.end() ? none_ : it->second;
}

}  // namespace zelkor::privatescreens
