/*
 * Picks the played games of a season choice and hands them out team by team. selectMatches filters
 * the match table into a MatchSet and, once the order of its rows is final, group() files each
 * game under its two teams. walkTeams then goes through leagues and their teams, asks gamesOf for
 * each kept team's games and passes them to the visitor. The set keeps positions into its own rows
 * and a pointer to the match table's dates, so that table must stay unchanged while the set is in
 * use.
 */
#include "private/ratingyieldselection.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "data/codes.h"
#include "data/coretables.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "private/leaguechoice.h"
#include "private/progresscaptions.h"

namespace zelkor::privatescreens {

namespace {

using Countries = MatchSetPass::Countries;

// Columns are fixed-width text without separators and records count from 1: with width 4, record 3
// starts at offset 8. The view is untrimmed and points into the table.
std::string_view rawAt(const char* column, int width, int rec) {
  return {column + size_t(rec - 1) * size_t(width), size_t(width)};
}

// Padded to four digits so that the first two are the country: key 123 gives "0123", country "01".
std::string leagueCodeOf(int key) {
  char out[16];
  std::snprintf(out, sizeof out, "%04d", key);
  return out;
}

bool passTakes(const MatchSetPass& pass, std::string_view country) {
  switch (pass.countries) {
    case Countries::All: return true;
    case Countries::Ordinary: return !codes::isCalendarYearLeague(country);
    case Countries::CalendarYear: return codes::isCalendarYearLeague(country);
  }
  return false;
}

bool excluded(const SelectionChoice& c, std::string_view country) {
  return std::find(c.excludedCountries.begin(), c.excludedCountries.end(), country) != c.excludedCountries.end();
}

}  // namespace

// An entry outside the plan is moved to the nearest one: of three entries, 0 takes the first and 7
// the third. The plan must hold at least one entry. The fields not set here keep their defaults.
SelectionChoice choiceOf(const ScreenParams& p, const std::vector<SeasonEntry>& plan, int entry) {
  SelectionChoice c;
  c.season = plan.at(size_t(std::clamp(entry, 1, int(plan.size())) - 1));
  c.excludedCountries = p.excludedCountries;
  return c;
}

MatchSet selectMatches(Context& ctx, const SelectionChoice& choice, football::MatchIndex& index) {
  Progress& progress = ctx.progress();
  progress.status(caption::kCreateDatabase);
  const Table& m = ctx.tables().at(slot::meciuri);
  const MatchFields f(m);
  index.update(m);
  MatchSet set;
  set.scope_ = LeagueScope::of(choice.leagueCode, ctx.state());
  progress.status(caption::kDeleteGames);

  // This local does not get in the way of codes::value below, since a name before :: is looked up
  // only among namespaces, types and templates.
  const char* codes = m.chars(f.codmeci);
  const char* stare = m.chars(f.stare);
  const int32_t* days = m.days(f.datameci);
  auto inPeriod = [&](int r) {
    if (choice.period == 1) return true;
    // Day 0 marks an undated game; it is tested first so that no month is taken from it. Period 1
    // has already let such games through.
    return days[r - 1] != 0 && football::inYieldPeriod(choice.period, Date::fromJulian(days[r - 1]).month());
  };
  const int wCode = m.def(f.codmeci).width, wStare = m.def(f.stare).width;
  const football::LeagueSeasonGroups& groups = index.games();
  for (const MatchSetPass& pass : choice.season.passes) {
    // Groups whose code is no league number are judged game by game.
    bool undecided = false;
    const std::vector<int> rows = groups.select([&](int league, std::string_view season) {
      if (codes::value(text::trim(season)) != pass.season) return false;
      // An assignment, not a comparison: it takes the group in and notes that its games still need
      // their own check.
      if (league < 0) return undecided = true;
      const std::string code = leagueCodeOf(league);
      const std::string_view country = std::string_view(code).substr(0, 2);
      return passTakes(pass, country) && !excluded(choice, country) && set.scope_.keepsLeague(code);
    });
    for (int r : rows) {
      if (!football::isPlayed(rawAt(stare, wStare, r)) || !inPeriod(r)) continue;
      // Games with a valid league number were already judged with their group, so just the others
      // go through the country and scope tests here.
      if (undecided && football::leagueKey(rawAt(codes, wCode, r)) < 0) {
        const std::string_view code = rawAt(codes, wCode, r);
        const std::string_view country = code.substr(0, 2);
        if (!passTakes(pass, country) || excluded(choice, country) || !set.scope_.keepsGame(code)) continue;
      }
      set.rows_.push_back(r);
    }
  }
  // Passes of different seasons or countries never share a game.
  if (choice.season.recordOrder) std::sort(set.rows_.begin(), set.rows_.end());
  // Must follow the sort, because the entries store positions in rows_ that a later reordering
  // would make wrong.
  set.group(m);
  return set;
}

void MatchSet::group(const Table& m) {
  const MatchFields f(m);
  days_ = m.days(f.datameci);
  const char* home = m.chars(f.codechipa1);
  const char* away = m.chars(f.codechipa2);
  const int wHome = m.def(f.codechipa1).width, wAway = m.def(f.codechipa2).width;
  // The reference is good until the next call, which may resize byTeam_ and move its lists; so
  // each one is used at once.
  auto entryOf = [&](std::string_view team) -> std::vector<Entry>& {
    const int id = ids_.add(team);
    if (size_t(id) >= byTeam_.size()) byTeam_.resize(size_t(id) + 1);
    return byTeam_[size_t(id)];
  };
  for (size_t i = 0; i < rows_.size(); ++i) {
    const int r = rows_[i];
    const std::string_view h = text::trim(rawAt(home, wHome, r)), a = text::trim(rawAt(away, wAway, r));
    // A team against itself gets one entry with both flags, so the game counts once under All and
    // is still found under Home and under Away.
    if (h == a) {
      entryOf(h).push_back({int(i), true, true});
      continue;
    }
    entryOf(h).push_back({int(i), true, false});
    entryOf(a).push_back({int(i), false, true});
  }
}

std::vector<TeamGame> MatchSet::gamesOf(std::string_view team, football::Venue venue, bool lastOnly, int lastN) const {
  std::vector<TeamGame> out;
  // Trimmed as in group(), or a padded code would not find its games.
  const int id = ids_.find(text::trim(team));
  if (id < 0) return out;
  std::vector<Entry> games;
  for (const Entry& e : byTeam_[size_t(id)])
    if (venue == football::Venue::All || (venue == football::Venue::Home ? e.home : e.away)) games.push_back(e);
  if (lastOnly) {
    // Positions are unique, so no two entries tie and the result is fixed although std::sort is
    // not stable.
    std::sort(games.begin(), games.end(), [&](const Entry& a, const Entry& b) {
      const int32_t da = days_[rows_[size_t(a.position)] - 1], db = days_[rows_[size_t(b.position)] - 1];
      return da != db ? da > db : a.position > b.position;
    });
    // With lastN 10, 14 games are cut to the first 10 and 6 stay as they are; a negative lastN
    // leaves none.
    if (int(games.size()) > lastN) games.resize(size_t(std::max(lastN, 0)));
  }
  out.reserve(games.size());
  // Home when the team is the home team (also in a game against itself).
  for (const Entry& e : games)
    out.push_back({rows_[size_t(e.position)], e.home ? football::Side::Home : football::Side::Away});
  return out;
}

bool walkTeams(Context& ctx, const SelectionChoice& choice, const MatchSet& set, const TeamVisitor& visit) {
  Progress& progress = ctx.progress();
  progress.status(caption::kProcessing);
  const Table& echipe = ctx.tables().at(slot::echipe);
  const Table& campionate = ctx.tables().at(slot::campionate);
  const TeamFields tf(echipe);
  const LeagueFields lf(campionate);
  const char* teamCodes = echipe.chars(tf.codechipa);
  const int wTeam = echipe.def(tf.codechipa).width;

  // The teams of each country, in table order.
  std::map<std::string, std::vector<int>, std::less<>> byCountry;
  echipe.forEach([&](int tr) {
    byCountry[std::string(text::trim(rawAt(teamCodes, wTeam, tr)).substr(0, 2))].push_back(tr);
  });

  bool completed = true;
  campionate.forEach([&](int lr) {
    // forEach goes on after a stop, so the remaining leagues are skipped here.
    if (!completed) return;
    const std::string cod(text::trim(campionate.str(lf.cod, lr)));
    if (cod.empty() || !set.scope().walksLeague(cod)) return;
    const std::string country = cod.substr(0, 2);
    const char division = cod.back();
    const int roster = codes::isCalendarYearLeague(country) ? choice.season.rosterCalendar : choice.season.roster;
    std::vector<int> members;
    if (const auto it = byCountry.find(country); it != byCountry.end() && roster >= 1)
      for (int tr : it->second) {
        const std::string_view seasons = echipe.raw(tf.sezoane, tr);
        // The roster season is a position from 1 in `sezoane`: with roster 3, "112" gives '2',
        // which matches league "0102". A roster below 1 or past the end of the text gives no
        // member.
        if (size_t(roster) <= seasons.size() && seasons[size_t(roster - 1)] == division) members.push_back(tr);
      }
    const std::string league = leagueDisplayName(campionate, lr);
    const int n = int(members.size());
    int i = 0;
    for (int tr : members) {
      progress.status(teamCaption(league, ++i, n));
      // Asked before the visit, so the team just named in the caption is not handed over after a
      // stop.
      if (!progress.keepGoing()) {
        completed = false;
        return;
      }
      const std::string_view code = text::trim(rawAt(teamCodes, wTeam, tr));
      if (!set.scope().keepsTeam(code)) continue;
      // Its views point into the team table and into this league's local strings, so a visitor has
      // to copy what it keeps.
      WalkedTeam t;
      t.code = code;
      t.name = std::string(text::trim(echipe.str(tf.nume, tr)));
      t.league = league;
      t.leagueCode = cod;
      t.games = set.gamesOf(code, choice.venue, choice.lastOnly, choice.lastN);
      visit(t);
    }
  });
  return completed;
}

}  // namespace zelkor::privatescreens
