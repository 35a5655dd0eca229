// The two tournaments of national sides: groups, then knockout rounds of
// single matches, all played.

#include "cups.h"

#include <algorithm>
#include <map>

#include "data/codes.h"
#include "fixtures.h"
#include "matchmodel.h"
#include "names.h"
#include "rng.h"
#include "simulate.h"
#include "standings.h"

namespace zelkor::demodata {

namespace {

// Appends the sides to w.teams in the order of nationOrder, which needs at least that many
// entries, strongest first. The number of nations must be a multiple of four, and season must be a
// valid index of the per-season arrays.
void playTournament(World& w, const char* cod, int season, int nations, Date start, const int times[3],
                    const std::vector<int>& nationOrder, int tz) {
  Competition c;
  c.kind = CompKind::Tournament;
  c.cod = cod;
  c.country = std::string(cod, 2);
  c.mu = GoalModel::kBaseRate - 0.05;
  c.home = 0.25;
  c.statsSeason = 6;
  c.seasons = {season};
  c.tzHours = tz;
  Rng rng(w.seed, cod);
  const int first = int(w.teams.size());
  for (int i = 0; i < nations; ++i) {
    Team t;
    t.country = c.country;
    t.number = i + 1;
    t.name = std::string(nationName(nationOrder[size_t(i)]));
    // The expected quality falls from 0.45 for the first side to 0.078 for the 32nd (0.45 - 0.012
    // * 31); the noise lets near neighbours change places.
    const double quality = 0.45 - 0.012 * i + rng.normal(0, 0.08);
    t.att = quality / 2 + rng.normal(0, 0.1);
    t.def = quality / 2 + rng.normal(0, 0.1);
    t.attBy[size_t(season)] = float(t.att);
    t.defBy[size_t(season)] = float(t.def);
    t.division[size_t(season)] = '1';
    w.teams.push_back(std::move(t));
  }
  const int host = first;  // the first side is the host nation
  const int groups = nations / 4;
  std::vector<int> sides(static_cast<size_t>(nations));
  for (int i = 0; i < nations; ++i) sides[size_t(i)] = first + i;
  // Pots by strength, the host heads group 1.
  std::vector<std::vector<int>> group(static_cast<size_t>(groups));
  // With 32 sides the first pot is entries 0 to 7, the second 8 to 15 and so on. A group takes one
  // side from each pot, so it has its four after the last turn.
  for (int pot = 0; pot < 4; ++pot) {
    std::vector<int> clubs(sides.begin() + pot * groups, sides.begin() + (pot + 1) * groups);
    if (pot == 0) {
      // Shuffling from the second entry on leaves the host at index 0, the one dealt to the first
      // group.
      std::vector<int> rest(clubs.begin() + 1, clubs.end());
      rng.shuffle(rest);
      std::copy(rest.begin(), rest.end(), clubs.begin() + 1);
    } else {
      rng.shuffle(clubs);
    }
    for (int g = 0; g < groups; ++g) group[size_t(g)].push_back(clubs[size_t(g)]);
  }
  std::map<std::pair<char, char>, int> seqs;
  // Returns an index because a reference into c.matches may dangle after the next push. The host
  // is swapped into the home place, so callers must read the sides from the stored match, not from
  // their own arguments.
  auto add = [&](int home, int away, Date day, int hhmm, char stage, char grp, int round) {
    if (away == host) std::swap(home, away);
    Match m = cupFixture(season, home, away, day, hhmm, stage, grp, round, home != host, seqs);
    playMatch(c, m, w.teams[size_t(home)], w.teams[size_t(away)], true, true, rng);
    c.matches.push_back(m);
    return c.matches.size() - 1;
  };
  std::vector<TableRow> thirds;
  std::vector<int> winners, runners;
  for (int g = 0; g < groups; ++g) {
    const Pairings p = roundRobin(4, 1, rng);
    std::vector<TableRow> rows;
    for (int t : group[size_t(g)]) rows.push_back(TableRow{t});
    for (size_t r = 0; r < p.size(); ++r) {
      int k = 0;
      for (const auto& [h, a] : p[r]) {
        // Two groups share a day. Of eight groups the last pair plays its third round on day 10 +
        // 3 = 13, before the knockout rounds open on day 16.
        const Date day = start.addDays(int(r) * 5 + g / 2);
        // k is 0 or 1 for the two matches of a round, so an even g uses the first two kick-off
        // times and an odd g the last two.
        const size_t i = add(group[size_t(g)][size_t(h)], group[size_t(g)][size_t(a)], day,
                             times[(g % 2) * 1 + k], '1', char('1' + g), int(r) + 1);
        ++k;
        const Match& m = c.matches[i];
        for (TableRow& row : rows) {
          if (row.team == m.home) row.add(m.hg, m.ag);
          if (row.team == m.away) row.add(m.ag, m.hg);
        }
      }
    }
    rankRows(rows, [](int t) { return t; });
    winners.push_back(rows[0].team);
    runners.push_back(rows[1].team);
    thirds.push_back(rows[2]);
  }
  std::vector<int> field;
  for (int g = 0; g < groups; ++g) {
    field.push_back(winners[size_t(g)]);
    field.push_back(runners[size_t(g)]);
  }
  // Eight groups already give 16 sides; six give 12, and the four best thirds fill the field.
  if (field.size() < 16) {
    rankRows(thirds, [](int t) { return t; });
    for (size_t i = 0; field.size() < 16 && i < thirds.size(); ++i) field.push_back(thirds[i].team);
  }
  // Knockout rounds of single matches; a draw goes to extra time or
  // penalties, which the data do not record.
  Date day = start.addDays(16);
  char stage = '2';
  std::vector<int> losersOfSemis;
  // This order is the whole bracket: neighbours meet, and the winners keep their order.
  rng.shuffle(field);
  while (field.size() >= 2) {
    std::vector<int> next;
    const bool isFinal = field.size() == 2;
    // The losers are known by now, as the round of four ran one turn earlier.
    if (isFinal && !losersOfSemis.empty() && nations >= 32) {
      add(losersOfSemis[0], losersOfSemis[1], day.addDays(-1), times[1], '6', '0', 7);
    }
    for (size_t i = 0; i + 1 < field.size(); i += 2) {
      const Date d = day.addDays(int(i / 4));
      // Rounds go on from the three group matchdays.
      const size_t k = add(field[i], field[i + 1], d, times[1 + int(i / 2) % 2], isFinal ? '5' : stage, '0',
                           isFinal ? 7 : 4 + (stage - '2'));
      const Match& m = c.matches[k];
      int winner = m.hg > m.ag ? m.home : m.ag > m.hg ? m.away : (rng.chance(0.5) ? m.home : m.away);
      next.push_back(winner);
      if (field.size() == 4) losersOfSemis.push_back(winner == m.home ? m.away : m.home);
    }
    // Needs the size of the round just played, so it comes before field is replaced: 16 sides move
    // the date on by 7 days, 8 by 5 and 4 by 4.
    day = day.addDays(int(field.size() / 4) + 3);
    ++stage;
    field = std::move(next);
  }
  w.comps.push_back(std::move(c));
}

}  // namespace

void simulateTournaments(World& w) {
  // The World Cup of 2014 in Brazil: 32 sides, the host first.
  std::vector<int> worldCup;
  for (int i = 0; i < 32; ++i) worldCup.push_back(i);
  const int wcTimes[3] = {1600, 1900, 2200};
  playTournament(w, "9501", 14, 32, Date::fromYmd(2014, 6, 12), wcTimes, worldCup, -3);
  // The European Championship of 2016 in France: 24 European sides, the
  // host first.
  const std::vector<int> euro = {5, 1, 4, 6, 7, 8, 9, 3, 12, 13, 17, 18, 19, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
  const int euroTimes[3] = {1300, 1600, 1900};
  playTournament(w, "9601", 16, 24, Date::fromYmd(2016, 6, 10), euroTimes, euro, 2);
}

}  // namespace zelkor::demodata
