/*
 * Builds one country's football history: clubs with attack and defence strengths, their league in
 * each season, and the matches with scores, statistics and prices. simulateCountry runs
 * CountrySim, which turns last season's tables into promotions and relegations, drifts the
 * strengths, stores them under the season and calls playSeason for leagues that have data.
 * playSeason draws and sorts the fixtures, hands each to playMatch and saves a final table for the
 * next season to read, so seasons must run in ascending order. Random draws come from seeded
 * streams: adding or moving one changes whatever follows it in that stream.
 */
#include "simulate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "cups.h"
#include "fixtures.h"
#include "leagues.h"
#include "matchmodel.h"
#include "names.h"
#include "standings.h"

namespace zelkor::demodata {

namespace {

constexpr double kSpread = 0.23;   // clubs' attack and defence around their league's level
constexpr double kCarry = 0.82;    // how much of a club's strength lasts into the next season
constexpr double kPriceNoise = 0.04;  // the bookmaker's error on expected goals

}  // namespace

double attOf(const Team& t, int season) { return t.attBy[size_t(season)]; }
double defOf(const Team& t, int season) { return t.defBy[size_t(season)]; }

// Strength 0 gives 1700 and 0.5 gives 1960; below -1.25 the rating stays at 1050, and very strong
// clubs stop at 2900.
int startRating(double strength) { return std::clamp(int(std::lround(1700 + 520 * strength)), 1050, 2900); }

void playMatch(Competition& c, Match& m, const Team& home, const Team& away, bool play, bool price, Rng& rng) {
  const int s = m.season;
  const double adv = m.neutral ? 0.0 : c.home;
  // Expected goals are the exponential of a sum, so each term acts as a factor: an attack 0.1
  // above the defence it meets gives about 10.5% more goals. Home advantage raises the home side's
  // figure only, and a neutral ground drops it.
  const double lh = std::exp(c.mu + adv + attOf(home, s) - defOf(away, s));
  const double la = std::exp(c.mu + attOf(away, s) - defOf(home, s));
  if (play) {
    const ScoreGrid truth = scoreGrid(lh, la);
    int hg = 0, ag = 0;
    sampleScore(truth, rng, hg, ag);
    // The competition's matches share one goal list. A match keeps a start index, which stays
    // valid when the list grows, and a count: three goals appended to a list of 40 give goal0 40
    // and goals 3.
    m.goal0 = uint32_t(c.goalList.size());
    goalMinutes(hg, ag, rng, c.goalList);
    m.goals = uint8_t(c.goalList.size() - m.goal0);
    m.hg = uint8_t(hg);
    m.ag = uint8_t(ag);
    for (int i = 0; i < m.goals; ++i) {
      const Goal& g = c.goalList[m.goal0 + size_t(i)];
      // The half-time score is counted up goal by goal, so hg1 and ag1 must be zero on entry.
      if (g.minute <= 45) (g.side == 1 ? m.hg1 : m.ag1) += 1;
    }
    m.stare = 'J';
    if (s >= c.statsSeason) {
      const double edge = (attOf(home, s) + defOf(home, s)) - (attOf(away, s) + defOf(away, s));
      simulateStats(m, lh, la, edge, c.goalList.data() + m.goal0, rng);
    }
    // The deliberate share of matches whose minute data are missing or do
    // not add up, as real data have them.
    const double u = rng.uniform();
    // About one played match in 200 gets fault 1, and as many get fault 2.
    m.fault = u < 0.005 ? 1 : u < 0.01 ? 2 : 0;
  }
  // Draw the price noise always, so that a match's prices do not depend on
  // whether it has been played.
  const double nh = rng.normal(0, kPriceNoise), na = rng.normal(0, kPriceNoise);
  if (price || play) {
    // Prices come from the noisy expectations kept in the match, while the score was drawn from lh
    // and la themselves. A noise of 0.04 moves an expectation of 1.50 to about 1.56.
    m.lh = float(lh * std::exp(nh));
    m.la = float(la * std::exp(na));
    priceMatch(m, scoreGrid(m.lh, m.la), rng);
  }
}

namespace {

// The state of one country's run. Clubs are referred to by index into run.teams, not by pointer,
// because newTeam can reallocate that vector.
struct CountrySim {
  const World& w;
  std::vector<Competition*> leagues;  // catalogue order
  CountryRun run;
  std::set<std::string> names;
  Rng rng;
  std::string country;

  // The list must not be empty, and the country code must start with a number for stoull. Members
  // are initialised in declaration order, so leagues has to stay declared before rng and country,
  // which read it.
  CountrySim(const World& world, std::vector<Competition*> ls)
      : w(world), leagues(std::move(ls)), rng(world.seed, "country", std::stoull(leagues.front()->country)),
        country(leagues.front()->country) {}

  // Splits the level evenly between attack and defence, so a level of 0.4 centres both on 0.2, and
  // adds separate noise to each.
  int newTeam(double level) {
    Team t;
    t.country = country;
    t.name = clubName(country, rng, names);
    t.att = level / 2 + rng.normal(0, kSpread);
    t.def = level / 2 + rng.normal(0, kSpread);
    run.teams.push_back(std::move(t));
    return int(run.teams.size()) - 1;
  }

  void drift(int team, double level) {
    Team& t = run.teams[size_t(team)];
    // Noise of this size keeps the spread steady at kSpread: the carried share of the variance and
    // the new share add up to 1, so clubs neither bunch together nor scatter over the years. Here
    // it is about 0.132.
    const double noise = kSpread * std::sqrt(1 - kCarry * kCarry);
    // Pulls the club towards half the level of its present league: at level 0.4, an attack of 0.5
    // becomes 0.2 + 0.82 * 0.3 = 0.446 before noise.
    t.att = level / 2 + kCarry * (t.att - level / 2) + rng.normal(0, noise);
    t.def = level / 2 + kCarry * (t.def - level / 2) + rng.normal(0, noise);
  }

  // A season without data: the order in which the clubs would finish.
  std::vector<int> guessTable(const std::vector<int>& members) {
    std::vector<std::pair<double, int>> keyed;
    // Negated so that the ascending sort puts the strongest club first.
    for (int t : members) keyed.push_back({-(run.teams[size_t(t)].strength() + rng.normal(0, 0.25)), t});
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> out;
    for (auto& [k, t] : keyed) out.push_back(t);
    return out;
  }

  void playSeason(Competition& c, int season, const std::vector<int>& members);
  void simulate();
};

void CountrySim::playSeason(Competition& c, int season, const std::vector<int>& members) {
  // Each league season has its own stream, so its draws do not shift when another league uses more
  // or fewer numbers. The key stays unique while seasons are below 100: catalogue 12, season 7
  // gives 1207.
  Rng srng(w.seed, "league-season", uint64_t(c.catalogue) * 100 + uint64_t(season));
  const int n = int(members.size());
  const Pairings pairings = roundRobin(n, c.cycles, srng);
  const SeasonWindow window = seasonWindow(c, season);
  // Top divisions of Europe keep the cup weeks free of midweek rounds.
  std::function<bool(Date)> blocked;
  if (c.division == 1 && isEuropean(c.country)) blocked = [](Date d) { return isCupWeek(d); };
  const std::vector<RoundDay> days = roundDays(window, int(pairings.size()), blocked);
  // An index, because the push_backs below may invalidate an iterator. Only matches from here on
  // are sorted and played; earlier seasons keep their places.
  const size_t first = c.matches.size();
  for (size_t r = 0; r < pairings.size(); ++r) {
    for (const auto& [h, a] : pairings[r]) {
      Match m;
      m.season = uint8_t(season);
      m.round = int16_t(r + 1);
      m.home = members[size_t(h)];
      m.away = members[size_t(a)];
      int hhmm = 0;
      kickOff(c, days[r], srng, m.day, hhmm);
      m.hhmm = int16_t(hhmm);
      c.matches.push_back(m);
    }
  }
  auto begin = c.matches.begin() + long(first);
  // The order is fixed before any score is drawn, because it decides seq, the order of goals in
  // goalList and which random numbers a match gets. Round and home club settle equal kick-offs, as
  // std::sort is not stable.
  std::sort(begin, c.matches.end(), [](const Match& a, const Match& b) {
    if (a.day != b.day) return a.day < b.day;
    if (a.hhmm != b.hhmm) return a.hhmm < b.hhmm;
    if (a.round != b.round) return a.round < b.round;
    return a.home < b.home;
  });
  const bool current = season == w.currentOf(c);
  const Date priceUntil = pricedUntil(w.today);
  int seq = 0;
  for (auto it = begin; it != c.matches.end(); ++it) {
    Match& m = *it;
    m.seq = int16_t(++seq);
    const bool play = !current || m.day < w.today;
    // Past seasons are played in full. In the running one, yesterday's match is played, today's is
    // only priced, and one after priceUntil gets neither.
    const bool price = play || (m.day >= w.today && m.day <= priceUntil);
    playMatch(c, m, run.teams[size_t(m.home)], run.teams[size_t(m.away)], play, price, srng);
    if (current) {
      // A few matches of the running season are postponed: some that should
      // have been played, some of the coming days.
      const double u = srng.uniform();
      if ((play && u < 0.002) || (!play && price && u < 0.004)) {
        // The result is wiped but the prices stay. Goals already added remain in c.goalList; the
        // zero count detaches them from the match.
        m.stare = 'P';
        m.hg = m.ag = m.hg1 = m.ag1 = 0;
        m.goals = 0;
        m.hasStats = false;
        m.fault = 0;
        std::memset(m.stats, 0, sizeof m.stats);
      }
    }
  }
  // The running season gets no final table. In the others each played match is added twice, once
  // from each side, and the last tie-break is the club index, since numbers are given out only
  // after the final season.
  if (!current) {
    std::vector<TableRow> rows(static_cast<size_t>(n));
    std::map<int, size_t> at;
    for (int i = 0; i < n; ++i) {
      rows[size_t(i)].team = members[size_t(i)];
      at[members[size_t(i)]] = size_t(i);
    }
    for (auto it = begin; it != c.matches.end(); ++it) {
      if (!it->played()) continue;
      rows[at[it->home]].add(it->hg, it->ag);
      rows[at[it->away]].add(it->ag, it->hg);
    }
    rankRows(rows, [](int t) { return t; });
    std::vector<int> order;
    for (const TableRow& r : rows) order.push_back(r.team);
    c.finalTables.push_back({season, std::move(order)});
  }
}

void CountrySim::simulate() {
  int firstSeason = kMaxSeason, lastSeason = 0;
  for (Competition* c : leagues) {
    if (c->seasons.empty()) continue;
    firstSeason = std::min(firstSeason, c->seasons.front());
    lastSeason = std::max(lastSeason, c->seasons.back());
  }
  // No league has a season, so the starting values are still crossed over.
  if (firstSeason > lastSeason) return;
  // Tiers of the pyramid, top first; parallel leagues share a tier.
  std::map<int, std::vector<Competition*>> tiers;
  for (Competition* c : leagues) tiers[c->tier].push_back(c);
  std::map<const Competition*, std::vector<int>> members;
  std::vector<int> outside;  // clubs below the lowest tier
  const double outsideLevel = tiers.rbegin()->second.front()->level - 0.25;

  for (Competition* c : leagues)
    for (int i = 0; i < c->teamsPerSeason; ++i) members[c].push_back(newTeam(c->level));

  for (int s = firstSeason; s <= lastSeason; ++s) {
    if (s > firstSeason) {
      // Last season's tables decide who goes up and who goes down.
      std::map<const Competition*, std::vector<int>> table;
      for (Competition* c : leagues) {
        const std::vector<int>* t = c->finalTable(s - 1);
        // A league without a table for last season still needs an order to promote and relegate
        // by.
        table[c] = t ? *t : guessTable(members[c]);
      }
      // Moves are made in a copy and follow last season's tables. A club just relegated into a
      // league is not in that league's table, so it cannot be sent down again at once.
      std::map<const Competition*, std::vector<int>> next = members;
      auto removeFrom = [](std::vector<int>& v, int team) { std::erase(v, team); };
      for (auto it = tiers.begin(); it != tiers.end(); ++it) {
        auto below = std::next(it);
        Competition* upper = it->second.front();
        if (below == tiers.end()) break;
        const auto& lowers = below->second;
        const int k = promotionPlaces(*upper, int(lowers.size()));
        const auto& up = table[upper];
        std::vector<int> relegated(up.end() - k, up.end());
        std::vector<int> promoted;
        std::vector<Competition*> losers;  // the lower league each promoted club leaves
        if (lowers.size() == 1) {
          const auto& low = table[lowers.front()];
          promoted.assign(low.begin(), low.begin() + k);
          losers.assign(size_t(k), lowers.front());
        } else {
          // Parallel leagues each send up their first club. The upper league keeps its size in
          // this exchange only if k equals the number of these leagues.
          for (Competition* l : lowers) {
            promoted.push_back(table[l].front());
            losers.push_back(l);
          }
        }
        for (int t : relegated) removeFrom(next[upper], t);
        for (size_t i = 0; i < promoted.size(); ++i) {
          removeFrom(next[losers[i]], promoted[i]);
          next[upper].push_back(promoted[i]);
        }
        rng.shuffle(relegated);
        // Deals the relegated clubs out in turn: with two lower leagues, the first club goes to
        // one and the second to the other. When k is 0 the loop does not run, so the modulo by an
        // empty list is not reached.
        for (size_t i = 0; i < relegated.size(); ++i) next[losers[i % losers.size()]].push_back(relegated[i]);
      }
      // The lowest tier exchanges clubs with the world outside the data.
      for (Competition* low : tiers.rbegin()->second) {
        const int k = promotionPlaces(*low, 1);
        const auto& t = table[low];
        for (int i = 0; i < k; ++i) {
          const int team = t[t.size() - 1 - size_t(i)];
          removeFrom(next[low], team);
          outside.push_back(team);
        }
      }
      std::vector<std::pair<double, int>> pool;
      for (int t : outside) pool.push_back({-(run.teams[size_t(t)].strength() + rng.normal(0, 0.3)), t});
      std::sort(pool.begin(), pool.end());
      size_t taken = 0;
      for (Competition* low : tiers.rbegin()->second) {
        // Fills the league up to its size. The counter taken is shared by the lowest leagues, so
        // at most three clubs return per season; a failed chance creates a new club and leaves the
        // same candidate for the next place.
        while (int(next[low].size()) < low->teamsPerSeason) {
          // A club from outside: one of the best known ones, or a new one.
          if (taken < pool.size() && taken < 3 && rng.chance(0.6)) {
            const int team = pool[taken++].second;
            std::erase(outside, team);
            next[low].push_back(team);
          } else {
            next[low].push_back(newTeam(outsideLevel + 0.1));
          }
        }
      }
      // Drift follows the moves, so that each club leans towards the level of the league it is
      // about to play in.
      members = std::move(next);
      for (Competition* c : leagues)
        for (int t : members[c]) drift(t, c->level);
      for (int t : outside) drift(t, outsideLevel);
      // Old clubs far below are forgotten.
      if (outside.size() > 40) outside.erase(outside.begin(), outside.begin() + long(outside.size() - 40));
    }
    for (Competition* c : leagues) {
      for (int t : members[c]) {
        Team& team = run.teams[size_t(t)];
        // playMatch reads the strengths stored for season s, so this must come before playSeason.
        // They are stored even when the league has no data that season; the division is not.
        team.attBy[size_t(s)] = float(team.att);
        team.defBy[size_t(s)] = float(team.def);
        if (c->hasSeason(s)) team.division[size_t(s)] = char('0' + c->division);
      }
    }
    for (int t : outside) {
      Team& team = run.teams[size_t(t)];
      team.attBy[size_t(s)] = float(team.att);
      team.defBy[size_t(s)] = float(team.def);
    }
    for (Competition* c : leagues)
      if (c->hasSeason(s)) playSeason(*c, s, members[c]);
  }
  // Codes in order of appearance in the data: season, then division.
  int number = 0;
  for (int s = firstSeason; s <= lastSeason; ++s)
    for (Competition* c : leagues) {
      if (!c->hasSeason(s)) continue;
      for (const Match& m : c->matches) {
        if (m.season != s) continue;
        for (int t : {m.home, m.away}) {
          Team& team = run.teams[size_t(t)];
          // Zero means not numbered yet. The home club comes before the away club, and a club
          // without a match in the data keeps 0.
          if (team.number == 0) team.number = ++number;
        }
      }
    }
}

}  // namespace

CountryRun simulateCountry(const World& w, std::vector<Competition*> leagues) {
  if (leagues.empty()) return {};
  CountrySim sim(w, std::move(leagues));
  sim.simulate();
  // A member is not moved implicitly on return; without std::move the teams would be copied.
  return std::move(sim.run);
}

}  // namespace zelkor::demodata
