/*
 * Builds ranked total, home and away tables for the league seasons the caller admits, walking the
 * match index's groups once. ClubSets first files the teams by country, season and division, so a
 * group only looks its clubs up. The games of a group are filtered, then either counted at once
 * or, for a last-N period, collected per club, cut and counted afterwards. A scratch map from team
 * id to club position is shared by the groups and has to be cleared after each one.
 */
#include "football/leaguetables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "football/samples.h"
#include "platform/text.h"

namespace zelkor::football {

namespace {

// The clubs of every (country, season, division), each list in name order.
class ClubSets {
 public:
  explicit ClubSets(const Table& echipe) {
    const TeamFields f(echipe);
    byName_ = echipe.sortedRows({{f.nume}});
    for (int r : byName_) {
      const std::string_view code = echipe.raw(f.codechipa, r);
      const int country = code.size() >= 2 ? codes::value(code.substr(0, 2)) : -1;
      // A record without a readable country joins no league set, but it stays in byName_ and so
      // still takes part in the cups.
      if (country < 0) continue;
      const std::string_view history = text::trim(echipe.raw(f.sezoane, r));
      for (size_t k = 0; k < history.size(); ++k) {
        // Seasons are numbered from 1 along the history. Rows arrive in name order, so push_back
        // leaves each set in name order without a sort of its own.
        const int d = matches::divisionIn(history, int(k) + 1);
        if (d > 0) sets_[key(country, int(k) + 1, d)].push_back(r);
      }
    }
  }
  // Every team, in name order (the cups).
  const std::vector<int>& all() const { return byName_; }
  const std::vector<int>& of(int country, int season, int division) const {
    // Static, so that the reference returned for an unknown key outlives the call.
    static const std::vector<int> none;
    const auto it = sets_.find(key(country, season, division));
    return it == sets_.end() ? none : it->second;
  }

 private:
  // Packs the three numbers into one: country 12, season 25, division 1 gives 1202501. Distinct
  // only while the season stays below 1000 and the division below 100.
  static int64_t key(int country, int season, int division) { return (int64_t(country) * 1000 + season) * 100 + division; }
  std::vector<int> byName_;
  std::map<int64_t, std::vector<int>> sets_;
};

std::string fourDigits(int league) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04d", league);
  return buf;
}

}  // namespace

std::vector<LeagueSeasonStandings> leagueSeasonStandings(
    MatchIndex& index, const Table& meciuri, const Table& echipe, const Table* leagues,
    const LeagueSeasonOptions& o, const std::function<bool(int, std::string_view)>& keep) {
  index.updateColumns(meciuri);
  const ClubSets clubSets(echipe);
  const TeamFields tf(echipe);
  const MatchFields mf(meciuri);
  const NumberColumn s1 = meciuri.numberColumn(mf.scor1);
  const NumberColumn s2 = meciuri.numberColumn(mf.scor2);
  const NumberColumn h1 = meciuri.numberColumn(mf.scorp1);
  const NumberColumn h2 = meciuri.numberColumn(mf.scorp2);
  const int32_t* days = meciuri.days(mf.datameci);
  const char* gameCodes = meciuri.chars(mf.codmeci);
  const size_t codeW = size_t(meciuri.def(mf.codmeci).width);
  const size_t lastN = lastGamesCount(o.period);
  const int daysBack = periodDaysBack(o.period);
  const bool plain = o.venue == Venue::All && o.half == Half::Whole && o.period == Period::All;

  // Team id to position in the current group's clubs, -1 for a team outside it. Allocated once for
  // all groups.
  std::vector<int> localOf(size_t(index.teamCount()), -1);
  std::vector<LeagueSeasonStandings> out;
  for (const LeagueSeasonGroups::Group& g : index.games().groups()) {
    if (!keep(g.league, g.season)) continue;
    // League 1203 is country 12, division 3.
    const int country = g.league / 100, division = g.league % 100;
    const std::string countryCode = codes::twoDigits(country);
    const bool cups = countryCode == codes::kEuropeanCups;
    const bool virtualLeague = countryCode == codes::kVirtualLeague;
    const int seasonValue = codes::value(g.season);
    const std::vector<int>& clubs = cups ? clubSets.all() : clubSets.of(country, seasonValue, division);

    LeagueSeasonStandings t;
    t.league = g.league;
    t.season = g.season;
    // The virtual league counts every game whatever the places; the window
    // of the options stays as it is.
    int to = o.placeTo;
    // With the default upper end of 30, a season of 36 clubs gets 36, so that games against the
    // lowest places are not lost.
    if (o.defaultPlaceWindow && !virtualLeague) to = std::max(to, int(clubs.size()));
    t.placeWindowTo = to;
    const int from = virtualLeague ? 0 : o.placeFrom;
    // Set after placeWindowTo is stored: the result reports the options' window while the virtual
    // league counts with 0 to 50.
    if (virtualLeague) to = 50;

    // The clubs by their match-index ids; the first of two records of one
    // code is the club.
    std::vector<int> ids(clubs.size(), -1);
    for (size_t i = 0; i < clubs.size(); ++i) {
      const int id = index.teamOf(text::trimRight(echipe.raw(tf.codechipa, clubs[i])));
      ids[i] = id;
      // A second record of the same code keeps its row but receives no games. An id below 0 has no
      // slot in localOf.
      if (id >= 0 && localOf[size_t(id)] < 0) localOf[size_t(id)] = int(i);
    }
    const bool cupStageAndGroup = cups && g.season != codes::kAllSeasons && o.cupStage != 'L';

    std::vector<TeamTables> counts(clubs.size());
    std::vector<std::vector<int>> samples(lastN > 0 ? clubs.size() : 0);
    auto scoreOf = [&](int r) {
      // Record numbers start at 1, the columns at 0. A second half is the difference: 3-1 after
      // 1-1 at the break counts as 2-0.
      const size_t i = size_t(r - 1);
      switch (o.half) {
        case Half::First: return Score{h1[i], h2[i]};
        case Half::Second: return Score{s1[i] - h1[i], s2[i] - h2[i]};
        case Half::Whole: break;
      }
      return Score{s1[i], s2[i]};
    };
    auto count = [&](int r, int home, int away) {
      const Score score = scoreOf(r);
      const int season = index.seasonValue(r);
      // Each side is tested against its opponent's place, so one game may count for the home club
      // and not for the away club.
      if (home >= 0 && placeWindowAdmits(season, index.awayPlace(r), from, to))
        counts[size_t(home)].home.add(score, Side::Home);
      if (away >= 0 && placeWindowAdmits(season, index.homePlace(r), from, to))
        counts[size_t(away)].away.add(score, Side::Away);
    };
    for (int r : index.games().records(g)) {
      if (cupStageAndGroup) {
        // The codes lie in fixed-width cells, so record r starts at (r - 1) * codeW and the width
        // gives the length.
        const std::string_view code(gameCodes + size_t(r - 1) * codeW, codeW);
        // Stage 0 lets any stage through, yet the group below must still match.
        if (o.cupStage != 0 && codes::cupStage(code) != o.cupStage) continue;
        if (codes::cupGroup(code) != o.cupGroup) continue;
      }
      if (!virtualLeague && (index.round(r) < o.roundFrom || index.round(r) > o.roundTo)) continue;
      // A game exactly daysBack days old still counts. A negative daysBack means no limit by days.
      if (daysBack >= 0 && o.today - Date::fromJulian(days[r - 1]) > daysBack) continue;
      if (!index.played(r)) continue;
      const int ht = index.homeTeam(r), at = index.awayTeam(r);
      // A side outside the group's clubs becomes -1 and is skipped, while the other side still
      // counts.
      const int home = ht >= 0 ? localOf[size_t(ht)] : -1, away = at >= 0 ? localOf[size_t(at)] : -1;
      if (lastN == 0) {
        count(r, home, away);
        continue;
      }
      // The venue is applied before the cut, so "last 5" at home means five home games, not the
      // home games among the last five.
      if (home >= 0 && atVenue(o.venue, Side::Home)) samples[size_t(home)].push_back(r);
      if (away >= 0 && away != home && atVenue(o.venue, Side::Away)) samples[size_t(away)].push_back(r);
    }
    // Last N: each club's newest games first (of one day the later
    // record first), cut, then the place window.
    for (size_t i = 0; i < samples.size(); ++i) {
      std::vector<int>& s = samples[i];
      sortNewestFirst(meciuri, mf.datameci, s);
      // Cutting relies on the sort just done. The place window comes later, so a club can end with
      // fewer than N counted games.
      if (s.size() > lastN) s.resize(lastN);
      for (int r : s) {
        // Only this club's side is counted, since the game may lie outside the opponent's own last
        // N. localOf must still hold this group here.
        const bool atHome = index.homeTeam(r) >= 0 && localOf[size_t(index.homeTeam(r))] == int(i);
        count(r, atHome ? int(i) : -1, atHome ? -1 : int(i));
      }
    }
    // Clears just the entries this group set, which is cheaper than refilling the map for every
    // team. Left in place, they would send the next group's games to wrong rows.
    for (int id : ids)
      if (id >= 0) localOf[size_t(id)] = -1;

    for (TeamTables& c : counts) {
      switch (o.venue) {
        case Venue::Home: c.total = c.home; break;
        case Venue::Away: c.total = c.away; break;
        case Venue::All:
          c.total = c.home;
          c.total += c.away;
          break;
      }
    }
    auto block = [&](TeamCounts TeamTables::*table) {
      // The order holds positions in clubs and counts, which the next step turns into team
      // records. Each table is ranked separately, so a club's place can differ between them.
      const std::vector<int> order = rankClubs(counts, table);
      std::vector<StandingsEntry> rows(order.size());
      for (size_t p = 0; p < order.size(); ++p)
        rows[p] = {int(p) + 1, clubs[size_t(order[p])], counts[size_t(order[p])].*table};
      return rows;
    };
    t.home = block(&TeamTables::home);
    t.away = block(&TeamTables::away);
    t.total = block(&TeamTables::total);

    if (leagues && plain && g.season == currentSeasonOf(o.release, countryCode)) {
      const LeagueFields lf(*leagues);
      const std::string league = fourDigits(g.league);
      const int rec = leagues->locate([&](int r) { return text::trim(leagues->raw(lf.cod, r)) == league; });
      if (rec) {
        const std::array<matches::PlaceRange, 6> ranges = matches::zonesOf(*leagues, lf, rec);
        t.zones.resize(t.total.size());
        for (size_t p = 0; p < t.total.size(); ++p) t.zones[p] = matches::zoneOfPlace(ranges, int(p) + 1);
      } else {
        // A league without a record gets a 0 for each place, so zones keeps the length of total.
        // An empty list means that zones don't apply.
        t.zones.assign(t.total.size(), 0);
      }
    }
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace zelkor::football
