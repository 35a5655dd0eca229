/*
 * Plays the two European club cups on top of finished league seasons. For each season the clubs
 * are taken from earlier final tables, drawn into groups, and the knockout rounds are built from
 * the results so far. A round is drawn only when every match it depends on has been played, so a
 * season in progress stops at the last round that is known. Fixtures, scores and draws of one cup
 * season share a single random stream, which makes the order of the calls part of the result.
 */
#include "cups.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "data/codes.h"
#include "fixtures.h"
#include "matchmodel.h"
#include "rng.h"
#include "simulate.h"
#include "standings.h"

namespace zelkor::demodata {

namespace {

// Returns d itself when it already falls on that weekday, otherwise moves forward at most six
// days. Days are numbered with Sunday as 1, which makes Wednesday 4 and Saturday 7.
Date onOrAfter(Date d, int dayOfWeek) {
  while (d.dayOfWeek() != dayOfWeek) d = d.addDays(1);
  return d;
}
constexpr int kWednesday = 4, kSaturday = 7;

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
  // The group stage lies in the year before y. Season 25 starts from 17 September 2024, a Tuesday,
  // and gets Wednesday the 18th; its knockout dates fall in 2025.
  for (int i = 0; i < 6; ++i) c.group[i] = onOrAfter(Date::fromYmd(y - 1, groupDays[i][0], groupDays[i][1]), kWednesday);
  const int legDays[3][2][2] = {{{2, 18}, {3, 11}}, {{4, 8}, {4, 15}}, {{4, 29}, {5, 6}}};
  for (int r = 0; r < 3; ++r)
    for (int l = 0; l < 2; ++l)
      c.legs[r][l] = onOrAfter(Date::fromYmd(y, legDays[r][l][0], legDays[r][l][1]), kWednesday);
  c.championsFinal = onOrAfter(Date::fromYmd(y, 5, 27), kSaturday);
  c.europaFinal = onOrAfter(Date::fromYmd(y, 5, 18), kWednesday);
  return c;
}

// One season of one cup while it is being played. It holds references, so the world and the
// competition must outlive it. The stream is seeded from the world seed, the cup code and the
// season, so a change in one cup season does not shift the draws of another.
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
    Match m = cupFixture(season, home, away, day, hhmm, stage, group, round, neutral, seqs);
    // Past seasons are played in full. In the current one a match of today is still open but
    // already has prices, as do later ones up to pricedUntil().
    const bool play = !current() || day < w.today;
    const bool price = play || (day >= w.today && day <= pricedUntil(w.today));
    playMatch(c, m, w.teams[size_t(home)], w.teams[size_t(away)], play, price, rng);
    c.matches.push_back(m);
    // Callers keep this index and not a reference, because a later push_back may move the matches.
    return c.matches.size() - 1;
  }

  // Each call takes one draw from the stream, so an added or dropped call changes whatever is
  // drawn after it.
  int evening() { return champions ? (rng.chance(0.8) ? 1945 : 1700) : (rng.chance(0.5) ? 2000 : 1700); }
  Date dayOf(Date wednesday, bool early) {
    if (!champions) return wednesday.addDays(1);  // Europa League: Thursday
    return early ? wednesday.addDays(-1) : wednesday;
  }

  // Winner of a two-legged tie (first leg at `a`'s home).
  int tieWinner(size_t leg1, size_t leg2, int a, int b) {
    const Match& m1 = c.matches[leg1];
    const Match& m2 = c.matches[leg2];
    // The clubs swap sides in the second leg. If a wins 2-1 at home and loses 0-1 away, it is 2-2
    // on aggregate; before season 22 b goes through on its one away goal, and from then on chance
    // decides.
    const int goalsA = m1.hg + m2.ag, goalsB = m1.ag + m2.hg;
    if (goalsA != goalsB) return goalsA > goalsB ? a : b;
    if (season < 22 && m2.ag != m1.ag) return m2.ag > m1.ag ? a : b;  // away goals
    return rng.chance(0.5) ? a : b;  // extra time or penalties, not recorded
  }

  void play(std::vector<int> entrants);
};

void Cup::play(std::vector<int> entrants) {
  // The field is halved until it can be filled: 32 clubs give eight groups, 16 to 31 give four, 8
  // to 15 give two, and fewer give no cup at all.
  int groups = 8;
  while (groups > 1 && int(entrants.size()) < groups * 4) groups /= 2;
  if (groups < 2) return;
  // Cutting comes before sorting, so the clubs dropped are the last ones listed by the caller and
  // not the weakest.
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
      // Clubs of one country meet only when every group still free in this pot holds a compatriot.
      // The free list cannot be empty, since a pot has exactly as many clubs as there are groups.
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
    // Four teams meeting twice need six rounds, one for each day in cal.group.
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
    // The group fixtures added above stay in the competition even when the season ends here.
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
      // Position i names the runner-up that meets the winner of group i, so order[i] == i would
      // pair two clubs of the same group. With eight groups roughly 37 percent of shuffles pass,
      // so 100 attempts are ample.
      for (int i = 0; i < groups; ++i) ok &= order[size_t(i)] != i;
      if (ok) break;
    }
    for (int i = 0; i < groups; ++i) ties.push_back({runners[size_t(order[size_t(i)])], winners[size_t(i)]});
  }
  // Round of 16, quarter-finals and semi-finals, as far as the field goes.
  int stageIndex = groups == 8 ? 0 : groups == 4 ? 1 : 2;
  // Each pass halves the field: eight ties leave four, then two, and the two clubs left after
  // those play the final. Smaller cups enter at a later stage, so the stage digit and the dates
  // still match the round.
  while (!ties.empty()) {
    const char stage = char('2' + stageIndex);
    std::vector<std::pair<size_t, size_t>> legs;
    for (size_t i = 0; i < ties.size(); ++i) {
      // Neighbouring ties alternate between the early and the late day, and the second leg flips
      // the choice.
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
      // Both legs of the whole round are already added by now, so open fixtures are kept while the
      // next round stays undrawn.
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
  // These pointers lead into w.comps and would dangle if it grew while they were in use.
  std::stable_sort(out.begin(), out.end(), [](const Competition* a, const Competition* b) { return a->level > b->level; });
  return out;
}

}  // namespace

bool isEuropean(std::string_view country) {
  const int c = codes::value(country.substr(0, 2));
  return (c >= 1 && c <= 29) || c == 33 || c == 39 || c == 40;
}

bool isCupWeek(Date wednesday) {
  // From July on a date belongs to the season that ends next year: September 2024 gives 24 + 1 =
  // 25. The Champions League final is not compared below because it falls on a Saturday.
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
    // Counts the clubs already taken from each table, so the second cup goes on where the first
    // stopped: places 1 to 4 of the strongest league go to one, 5 and 6 to the other.
    std::vector<size_t> used(tables.size(), 0);
    for (size_t r = 0; r < tables.size() && champions.size() < 32; ++r) {
      // A league without a table is skipped but keeps its rank, so the slots of those below it do
      // not move up.
      if (!tables[r]) continue;
      // The first nine leagues give 16 + 6 + 6 = 28 clubs if none is missing, and the next four
      // fill the field of 32.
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
    // Eight is the smallest field play() accepts, so a season is listed only when it gets matches.
    if (champions.size() >= 8) {
      cl.seasons.push_back(s);
      Cup(w, cl, s, true).play(champions);
    }
    if (europa.size() >= 8) {
      el.seasons.push_back(s);
      Cup(w, el, s, false).play(europa);
    }
  }
  // The cups are appended last because tops still points into w.comps during the loop.
  w.comps.push_back(std::move(cl));
  w.comps.push_back(std::move(el));
}

}  // namespace zelkor::demodata
