#include "cups.h"

#include <algorithm>
#include <cmath>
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

Date onOrAfter(Date d, int dayOfWeek) {
  while (d.dayOfWeek() != dayOfWeek) d = d.addDays(1);
  return d;
}
constexpr int kTuesday = 3, kWednesday = 4, kSaturday = 7;

// The Wednesdays of a cup season (season s: autumn of 2000 + s - 1 to the
// spring after): six group matchdays, then the two legs of the round of 16,
// the quarter-finals and the semi-finals, and the two finals.
struct CupCalendar {
  Date group[6];
  Date legs[3][2];
  Date championsFinal, europaFinal;
};

CupCalendar cupCalendar(int season) {
  const int y = 2000 + season;
  CupCalendar c;
  const int groupDays[6][2] = {{9, 17}, {10, 1}, {10, 22}, {11, 5}, {11, 26}, {12, 10}};
  for (int i = 0; i < 6; ++i) c.group[i] = onOrAfter(Date::fromYmd(y - 1, groupDays[i][0], groupDays[i][1]), kWednesday);
  const int legDays[3][2][2] = {{{2, 18}, {3, 11}}, {{4, 8}, {4, 15}}, {{4, 29}, {5, 6}}};
  for (int r = 0; r < 3; ++r)
    for (int l = 0; l < 2; ++l)
      c.legs[r][l] = onOrAfter(Date::fromYmd(y, legDays[r][l][0], legDays[r][l][1]), kWednesday);
  c.championsFinal = onOrAfter(Date::fromYmd(y, 5, 27), kSaturday);
  c.europaFinal = onOrAfter(Date::fromYmd(y, 5, 18), kWednesday);
  return c;
}

struct Cup {
  World& w;
  Competition& c;
  int season;
  bool champions;
  Rng rng;
  std::map<std::pair<char, char>, int> seqs;  // per stage and group

  Cup(World& world, Competition& comp, int s, bool cl)
      : w(world), c(comp), season(s), champions(cl), rng(world.seed, comp.cod, uint64_t(s)) {}

  bool current() const { return season == w.current; }

  // Adds a match; returns its index in the competition.
  size_t add(int home, int away, Date day, int hhmm, char stage, char group, int round, bool neutral) {
    Match m;
    m.season = uint8_t(season);
    m.home = home;
    m.away = away;
    m.day = day;
    m.hhmm = int16_t(hhmm);
    m.stage = stage;
    m.group = group;
    m.round = int16_t(round);
    m.neutral = neutral;
    m.seq = int16_t(++seqs[{stage, group}]);
    const bool play = !current() || day < w.today;
    const bool price = play || (day >= w.today && day <= pricedUntil(w.today));
    playMatch(c, m, w.teams[size_t(home)], w.teams[size_t(away)], play, price, rng);
    c.matches.push_back(m);
    return c.matches.size() - 1;
  }

  int evening() { return champions ? (rng.chance(0.8) ? 1945 : 1700) : (rng.chance(0.5) ? 2000 : 1700); }
  Date dayOf(Date wednesday, bool early) {
    if (!champions) return wednesday.addDays(1);  // Europa League: Thursday
    return early ? wednesday.addDays(-1) : wednesday;
  }

  // Winner of a two-legged tie (first leg at `a`'s home).
  int tieWinner(size_t leg1, size_t leg2, int a, int b) {
    const Match& m1 = c.matches[leg1];
    const Match& m2 = c.matches[leg2];
    const int goalsA = m1.hg + m2.ag, goalsB = m1.ag + m2.hg;
    if (goalsA != goalsB) return goalsA > goalsB ? a : b;
    if (season < 22 && m2.ag != m1.ag) return m2.ag > m1.ag ? a : b;  // away goals
    return rng.chance(0.5) ? a : b;  // extra time or penalties, not recorded
  }

  void play(std::vector<int> entrants);
};

void Cup::play(std::vector<int> entrants) {
  int groups = 8;
  while (groups > 1 && int(entrants.size()) < groups * 4) groups /= 2;
  if (groups < 2) return;
  entrants.resize(size_t(groups * 4));
  std::stable_sort(entrants.begin(), entrants.end(), [&](int a, int b) {
    const Team& x = w.teams[size_t(a)];
    const Team& y = w.teams[size_t(b)];
    return x.attBy[size_t(season)] + x.defBy[size_t(season)] > y.attBy[size_t(season)] + y.defBy[size_t(season)];
  });
  // The draw: one club of each pot per group, clubs of one country apart.
  std::vector<std::vector<int>> group(static_cast<size_t>(groups));
  for (int pot = 0; pot < 4; ++pot) {
    std::vector<int> clubs(entrants.begin() + pot * groups, entrants.begin() + (pot + 1) * groups);
    rng.shuffle(clubs);
    std::vector<bool> filled(size_t(groups), false);
    for (int t : clubs) {
      std::vector<int> fit, free;
      for (int g = 0; g < groups; ++g) {
        if (filled[size_t(g)]) continue;
        free.push_back(g);
        bool clash = false;
        for (int o : group[size_t(g)]) clash |= w.teams[size_t(o)].country == w.teams[size_t(t)].country;
        if (!clash) fit.push_back(g);
      }
      const std::vector<int>& choice = fit.empty() ? free : fit;
      const int g = choice[size_t(rng.below(int(choice.size())))];
      group[size_t(g)].push_back(t);
      filled[size_t(g)] = true;
    }
  }
  const CupCalendar cal = cupCalendar(season);
  std::vector<std::vector<size_t>> groupMatches(static_cast<size_t>(groups));
  for (int g = 0; g < groups; ++g) {
    const Pairings p = roundRobin(4, 2, rng);
    for (size_t r = 0; r < p.size(); ++r)
      for (const auto& [h, a] : p[r]) {
        const Date day = dayOf(cal.group[r], g < groups / 2);
        groupMatches[size_t(g)].push_back(add(group[size_t(g)][size_t(h)], group[size_t(g)][size_t(a)], day,
                                              evening(), '1', char('1' + g), int(r) + 1, false));
      }
  }
  auto allPlayed = [&](const std::vector<size_t>& ms) {
    for (size_t i : ms)
      if (!c.matches[i].played()) return false;
    return true;
  };
  std::vector<int> winners, runners;
  for (int g = 0; g < groups; ++g) {
    if (!allPlayed(groupMatches[size_t(g)])) return;  // the knockout draw is not known yet
    std::vector<TableRow> rows;
    for (int t : group[size_t(g)]) rows.push_back(TableRow{t});
    for (size_t i : groupMatches[size_t(g)]) {
      const Match& m = c.matches[i];
      for (TableRow& r : rows) {
        if (r.team == m.home) r.add(m.hg, m.ag);
        if (r.team == m.away) r.add(m.ag, m.hg);
      }
    }
    rankRows(rows, [](int t) { return t; });
    winners.push_back(rows[0].team);
    runners.push_back(rows[1].team);
  }
  // First knockout round: group winners against runners-up of other
  // groups, the winners at home in the second leg.
  std::vector<std::pair<int, int>> ties;
  {
    std::vector<int> order(static_cast<size_t>(groups));
    for (int i = 0; i < groups; ++i) order[size_t(i)] = i;
    for (int attempt = 0; attempt < 100; ++attempt) {
      rng.shuffle(order);
      bool ok = true;
      for (int i = 0; i < groups; ++i) ok &= order[size_t(i)] != i;
      if (ok) break;
    }
    for (int i = 0; i < groups; ++i) ties.push_back({runners[size_t(order[size_t(i)])], winners[size_t(i)]});
  }
  // Round of 16, quarter-finals and semi-finals, as far as the field goes.
  int stageIndex = groups == 8 ? 0 : groups == 4 ? 1 : 2;
  while (!ties.empty()) {
    const char stage = char('2' + stageIndex);
    std::vector<std::pair<size_t, size_t>> legs;
    for (size_t i = 0; i < ties.size(); ++i) {
      const bool early = i % 2 == 0;
      // Rounds go on from the six group matchdays: 7 and 8 for the round
      // of 16, 9 and 10, 11 and 12, the final 13.
      const int round = 7 + 2 * stageIndex;
      const size_t l1 = add(ties[i].first, ties[i].second, dayOf(cal.legs[stageIndex][0], early), evening(), stage,
                            '0', round, false);
      const size_t l2 = add(ties[i].second, ties[i].first, dayOf(cal.legs[stageIndex][1], !early), evening(), stage,
                            '0', round + 1, false);
      legs.push_back({l1, l2});
    }
    std::vector<int> through;
    for (size_t i = 0; i < ties.size(); ++i) {
      if (!c.matches[legs[i].first].played() || !c.matches[legs[i].second].played()) return;
      through.push_back(tieWinner(legs[i].first, legs[i].second, ties[i].first, ties[i].second));
    }
    ties.clear();
    if (through.size() == 2) {
      const Date day = champions ? cal.championsFinal : cal.europaFinal;
      add(through[0], through[1], day, 1900, '5', '0', 13, true);
      return;
    }
    rng.shuffle(through);
    for (size_t i = 0; i + 1 < through.size(); i += 2) ties.push_back({through[i], through[i + 1]});
    ++stageIndex;
  }
}

// The top division of each European country, strongest first.
std::vector<Competition*> europeanTopLeagues(World& w) {
  std::vector<Competition*> out;
  for (Competition& c : w.comps)
    if (c.kind == CompKind::League && c.division == 1 && isEuropean(c.country) && !c.seasons.empty())
      out.push_back(&c);
  std::stable_sort(out.begin(), out.end(), [](const Competition* a, const Competition* b) { return a->level > b->level; });
  return out;
}

}  // namespace

bool isEuropean(std::string_view country) {
  const int c = codes::value(country.substr(0, 2));
  return (c >= 1 && c <= 29) || c == 33 || c == 39 || c == 40;
}

bool isCupWeek(Date wednesday) {
  const int season = wednesday.year() - 2000 + (wednesday.month() >= 7 ? 1 : 0);
  if (season < 1 || season > kMaxSeason) return false;
  const CupCalendar cal = cupCalendar(season);
  for (Date d : cal.group)
    if (d == wednesday) return true;
  for (const auto& round : cal.legs)
    for (Date d : round)
      if (d == wednesday) return true;
  return cal.europaFinal == wednesday;
}

void simulateCups(World& w) {
  const std::vector<Competition*> tops = europeanTopLeagues(w);
  Competition cl, el;
  for (Competition* c : {&cl, &el}) {
    c->kind = CompKind::Cup;
    c->country = "90";
    c->division = c == &cl ? 1 : 2;
    c->cod = c == &cl ? "9001" : "9002";
    c->mu = GoalModel::kBaseRate;
    c->home = 0.25;
    c->statsSeason = 6;
    c->level = 0.3;
  }
  const int firstSeason = w.small ? w.current - 1 : 2;
  for (int s = firstSeason; s <= w.current; ++s) {
    // Entrants: the clubs at the top of last season's tables (the season
    // before that for the calendar-year leagues, whose season was running
    // when the cup began).
    std::vector<const std::vector<int>*> tables;
    for (Competition* top : tops) {
      const std::vector<int>* t = top->finalTable(top->calendarYear ? s - 2 : s - 1);
      tables.push_back(t);
    }
    std::vector<int> champions, europa;
    std::vector<size_t> used(tables.size(), 0);
    for (size_t r = 0; r < tables.size() && champions.size() < 32; ++r) {
      if (!tables[r]) continue;
      const size_t slots = r < 4 ? 4 : r < 6 ? 3 : r < 9 ? 2 : 1;
      for (size_t i = 0; i < slots && i < tables[r]->size() && champions.size() < 32; ++i)
        champions.push_back((*tables[r])[used[r]++]);
    }
    for (size_t r = 0; r < tables.size() && europa.size() < 32; ++r) {
      if (!tables[r]) continue;
      const size_t slots = r < 9 ? 2 : 1;
      for (size_t i = 0; i < slots && used[r] < tables[r]->size() && europa.size() < 32; ++i)
        europa.push_back((*tables[r])[used[r]++]);
    }
    if (champions.size() >= 8) {
      cl.seasons.push_back(s);
      Cup(w, cl, s, true).play(champions);
    }
    if (europa.size() >= 8) {
      el.seasons.push_back(s);
      Cup(w, el, s, false).play(europa);
    }
  }
  w.comps.push_back(std::move(cl));
  w.comps.push_back(std::move(el));
}

namespace {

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
  for (int pot = 0; pot < 4; ++pot) {
    std::vector<int> clubs(sides.begin() + pot * groups, sides.begin() + (pot + 1) * groups);
    if (pot == 0) {
      std::vector<int> rest(clubs.begin() + 1, clubs.end());
      rng.shuffle(rest);
      std::copy(rest.begin(), rest.end(), clubs.begin() + 1);
    } else {
      rng.shuffle(clubs);
    }
    for (int g = 0; g < groups; ++g) group[size_t(g)].push_back(clubs[size_t(g)]);
  }
  std::map<std::pair<char, char>, int> seqs;
  auto add = [&](int home, int away, Date day, int hhmm, char stage, char grp, int round) {
    if (away == host) std::swap(home, away);
    Match m;
    m.season = uint8_t(season);
    m.home = home;
    m.away = away;
    m.day = day;
    m.hhmm = int16_t(hhmm);
    m.stage = stage;
    m.group = grp;
    m.round = int16_t(round);
    m.neutral = home != host;
    m.seq = int16_t(++seqs[{stage, grp}]);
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
        const Date day = start.addDays(int(r) * 5 + g / 2);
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
  if (field.size() < 16) {
    rankRows(thirds, [](int t) { return t; });
    for (size_t i = 0; field.size() < 16 && i < thirds.size(); ++i) field.push_back(thirds[i].team);
  }
  // Knockout rounds of single matches; a draw goes to extra time or
  // penalties, which the data do not record.
  Date day = start.addDays(16);
  char stage = '2';
  std::vector<int> losersOfSemis;
  rng.shuffle(field);
  while (field.size() >= 2) {
    std::vector<int> next;
    const bool isFinal = field.size() == 2;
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

void makeVirtualLeague(World& w, std::string_view copies) {
  Competition c;
  c.kind = CompKind::Virtual;
  c.cod = "6601";
  c.country = "66";
  c.seasons = {w.current};
  c.startMD = 809;
  c.endMD = 518;
  c.region = 'E';
  c.statsSeason = 99;
  Rng rng(w.seed, "virtual");
  std::vector<int> members;
  std::vector<bool> taken(w.teams.size(), false);
  for (int i = 0; i < 20; ++i) {
    const std::string_view code = copies.size() >= size_t(i + 1) * 5 ? copies.substr(size_t(i) * 5, 5) : "";
    int source = -1;
    for (size_t t = 0; t < w.teams.size() && !code.empty(); ++t)
      if (!taken[t] && w.teams[t].number > 0 && w.teams[t].code() == code) source = int(t);
    // A club the data do not hold (a small data folder): the next club of a
    // top division instead.
    for (size_t t = 0; source < 0 && t < w.teams.size(); ++t)
      if (!taken[t] && w.teams[t].number > 0 && w.teams[t].division[size_t(w.current)] == '1' &&
          codes::value(w.teams[t].country) <= 45)
        source = int(t);
    Team v;
    v.country = "66";
    v.number = i + 1;
    if (source >= 0) {
      taken[size_t(source)] = true;
      const Team& real = w.teams[size_t(source)];
      v.name = real.name;
      v.att = real.att;
      v.def = real.def;
      v.copiedFrom = real.code();
      v.elo = std::max(1000, real.elo - 75);  // copies play a little below their originals
    } else {
      v.name = "Virtual " + std::to_string(i + 1);
      v.elo = 1500;
    }
    v.eloStart = v.elo;
    v.division[size_t(w.current)] = '1';
    v.attBy[size_t(w.current)] = float(v.att);
    v.defBy[size_t(w.current)] = float(v.def);
    w.teams.push_back(std::move(v));
    members.push_back(int(w.teams.size()) - 1);
  }
  const Pairings p = roundRobin(20, 2, rng);
  const std::vector<RoundDay> days = roundDays(seasonWindow(c, w.current), int(p.size()));
  for (size_t r = 0; r < p.size(); ++r)
    for (const auto& [h, a] : p[r]) {
      Match m;
      m.season = uint8_t(w.current);
      m.round = int16_t(r + 1);
      m.home = members[size_t(h)];
      m.away = members[size_t(a)];
      int hhmm = 0;
      kickOff(c, days[r], rng, m.day, hhmm);
      m.hhmm = int16_t(hhmm);
      m.stare = 'S';
      m.eloH0 = int16_t(w.teams[size_t(m.home)].elo);
      m.eloA0 = int16_t(w.teams[size_t(m.away)].elo);
      c.matches.push_back(m);
    }
  std::stable_sort(c.matches.begin(), c.matches.end(), [](const Match& a, const Match& b) {
    if (a.day != b.day) return a.day < b.day;
    return a.hhmm < b.hhmm;
  });
  int seq = 0;
  for (Match& m : c.matches) m.seq = int16_t(++seq);
  w.comps.push_back(std::move(c));
}

}  // namespace zelkor::demodata
