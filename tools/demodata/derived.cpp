/*
 * Works out what follows from finished results: ratings and form, the streaks and table places
 * before each match, and each team's latest league places. The scores must be in place first.
 * Ratings run through all rated competitions in one time order, because a club carries one rating
 * from league to cup, while streaks and places are worked out season by season within a
 * competition. The season-end places collected there are what the team places are taken from, so
 * that step must come last.
 */
#include "derived.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>

#include "data/release.h"
#include "simulate.h"
#include "standings.h"

namespace zelkor::demodata {

// The result is the home side's gain and the away side's loss. At 1500 each with the 60 points of
// home advantage, the home side expects about 0.585: a 1-0 win brings 20 * 0.415, rounded to 8,
// and a draw costs 2. A 2-0 win weighs 1.5 and brings 12.
int eloChange(int homeRating, int awayRating, int hg, int ag, bool neutral) {
  const double diff = homeRating + (neutral ? 0 : 60) - awayRating;
  const double expected = 1.0 / (1.0 + std::pow(10.0, -diff / 400.0));
  const double result = hg > ag ? 1.0 : hg == ag ? 0.5 : 0.0;
  const int margin = std::abs(hg - ag);
  const double weight = margin <= 1 ? 1.0 : margin == 2 ? 1.5 : (11.0 + margin) / 8.0;
  return int(std::lround(20.0 * weight * (result - expected)));
}

void rateAll(World& w) {
  constexpr int kEloFloor = 1000;
  struct Ref {
    int32_t day;
    int16_t hhmm;
    int16_t comp;
    int16_t season;
    char stage, group;
    int16_t seq;
    uint32_t index;
  };
  std::vector<Ref> refs;
  size_t total = 0;
  for (const Competition& c : w.comps) total += c.matches.size();
  refs.reserve(total);
  for (size_t ci = 0; ci < w.comps.size(); ++ci) {
    const Competition& c = w.comps[ci];
    if (c.kind == CompKind::Virtual) continue;  // rated by the user's own play
    for (size_t i = 0; i < c.matches.size(); ++i) {
      const Match& m = c.matches[i];
      refs.push_back({m.day.julian(), m.hhmm, int16_t(ci), int16_t(m.season), m.stage, m.group, m.seq, uint32_t(i)});
    }
  }
  // The keys after the kickoff time settle matches that start together, since std::sort promises
  // no order among equals and the order decides the ratings.
  std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) {
    return std::tie(a.day, a.hhmm, a.comp, a.season, a.stage, a.group, a.seq) <
           std::tie(b.day, b.hhmm, b.comp, b.season, b.stage, b.group, b.seq);
  });
  std::vector<std::deque<int8_t>> recent(w.teams.size());
  auto form = [&](int team) {
    int f = 0;
    for (int8_t v : recent[size_t(team)]) f += v;
    return int8_t(f);
  };
  // An elo of 0 marks a team not rated yet; it starts from its strength in the season of its first
  // match. The reference leads into the team itself, so the changes to rh and ra below are stored
  // there.
  auto ratingOf = [&](int team, int season) -> int& {
    Team& t = w.teams[size_t(team)];
    if (t.elo == 0) {
      t.eloStart = startRating(t.attBy[size_t(season)] + t.defBy[size_t(season)]);
      t.elo = t.eloStart;
    }
    return t.elo;
  };
  for (const Ref& r : refs) {
    Match& m = w.comps[size_t(r.comp)].matches[r.index];
    int& rh = ratingOf(m.home, m.season);
    int& ra = ratingOf(m.away, m.season);
    m.eloH0 = int16_t(rh);
    m.eloA0 = int16_t(ra);
    m.formH = form(m.home);
    m.formA = form(m.away);
    // An open match shows the ratings and form as they stand now, but moves neither.
    if (!m.played()) {
      m.eloH1 = m.eloA1 = 0;
      continue;
    }
    int d = eloChange(rh, ra, m.hg, m.ag, m.neutral);
    // Ratings keep four digits: a loser at the floor gives away no more
    // than takes it there, and the winner gains as much.
    if (rh + d < kEloFloor) d = kEloFloor - rh;
    // An away side on 1005 that should lose 12 loses 5, and the home side gains 5.
    if (ra - d < kEloFloor) d = ra - kEloFloor;
    rh += d;
    ra -= d;
    m.eloH1 = int16_t(rh);
    m.eloA1 = int16_t(ra);
    // Form: the last five results, ten points a win and minus ten a defeat.
    const int8_t h = m.hg > m.ag ? 10 : m.hg == m.ag ? 0 : -10;
    for (auto [team, v] : {std::pair{m.home, h}, std::pair{m.away, int8_t(-h)}}) {
      auto& q = recent[size_t(team)];
      q.push_back(v);
      if (q.size() > 5) q.pop_front();
    }
  }
}

// Fills seven outcomes for the first pair of goals and the same seven for the second, seen from
// the side whose goals come first. A 2-1 sets win, scored, conceded and more than two goals.
void streakOutcomes(int gf, int ga, int gf1, int ga1, bool out[14]) {
  const int f[2] = {gf, gf1}, a[2] = {ga, ga1};
  for (int b = 0; b < 2; ++b) {
    bool* o = out + 7 * b;
    o[0] = f[b] > a[b];
    o[1] = f[b] == a[b];
    o[2] = f[b] < a[b];
    o[3] = f[b] > 0;
    o[4] = a[b] > 0;
    o[5] = f[b] + a[b] > 2;
    o[6] = f[b] + a[b] < 3;
  }
}

namespace {

// Running streaks of one team over one scope (its home, away or all
// matches): for each outcome the run with it and the run without it.
struct Runs {
  // At most one of yes[k] and no[k] is above zero, because extending one run ends the other. Runs
  // stop counting at 99.
  uint8_t yes[14] = {};
  uint8_t no[14] = {};
  void add(const bool out[14]) {
    for (int k = 0; k < 14; ++k) {
      if (out[k]) {
        yes[k] = uint8_t(std::min(99, yes[k] + 1));
        no[k] = 0;
      } else {
        no[k] = uint8_t(std::min(99, no[k] + 1));
        yes[k] = 0;
      }
    }
  }
};

struct TeamState {
  Runs home, away, all;
  TableRow total, atHome, onRoad;
};

}  // namespace

void placeAndStreaks(const World& w, Competition& c) {
  const std::vector<Team>& teams = w.teams;
  // Seasons as groups of consecutive matches: the matches are stored by
  // season, in time order within each.
  size_t begin = 0;
  while (begin < c.matches.size()) {
    const int season = c.matches[begin].season;
    size_t end = begin;
    while (end < c.matches.size() && c.matches[end].season == season) ++end;
    std::vector<size_t> order;
    for (size_t i = begin; i < end; ++i) order.push_back(i);
    // Sorting indexes leaves the stored matches where they are.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      const Match& x = c.matches[a];
      const Match& y = c.matches[b];
      return std::tie(x.day, x.hhmm, x.stage, x.group, x.seq) < std::tie(y.day, y.hhmm, y.stage, y.group, y.seq);
    });
    // Every team of the season, so that the tables hold those who have not
    // played yet too.
    std::map<int, TeamState> state;
    for (size_t i : order) {
      state[c.matches[i].home];
      state[c.matches[i].away];
    }
    // Where this is false the matches get place 0, though the season-end tables below are still
    // ranked.
    const bool withPlaces = season >= kFirstPlaceSeason && c.kind != CompKind::Cup && c.kind != CompKind::Tournament;
    auto codeOf = [&](int t) { return teams[size_t(t)].codeKey(); };
    // Places of every team in the three tables, as they stand.
    std::map<int, int> placeTotal, placeHome, placeAway;
    auto rank = [&] {
      for (int which = 0; which < 3; ++which) {
        std::vector<TableRow> rows;
        for (auto& [t, s] : state) {
          TableRow r = which == 0 ? s.total : which == 1 ? s.atHome : s.onRoad;
          r.team = t;
          rows.push_back(r);
        }
        rankRows(rows, codeOf);
        std::map<int, int>& out = which == 0 ? placeTotal : which == 1 ? placeHome : placeAway;
        for (size_t k = 0; k < rows.size(); ++k) out[rows[k].team] = int(k + 1);
      }
    };
    Date rankedFor;
    std::vector<size_t> pendingDay;  // played matches of the day being read
    for (size_t k = 0; k < order.size(); ++k) {
      Match& m = c.matches[order[k]];
      // Results enter the tables only when the day changes, so matches of one day all show the
      // places from before that day.
      if (rankedFor != m.day) {
        for (size_t i : pendingDay) {
          const Match& p = c.matches[i];
          state[p.home].total.add(p.hg, p.ag);
          state[p.home].atHome.add(p.hg, p.ag);
          state[p.away].total.add(p.ag, p.hg);
          state[p.away].onRoad.add(p.ag, p.hg);
        }
        pendingDay.clear();
        if (withPlaces) rank();
        rankedFor = m.day;
      }
      if (withPlaces) {
        m.place[0] = uint8_t(placeTotal[m.home]);
        m.place[1] = uint8_t(placeHome[m.home]);
        m.place[2] = uint8_t(placeTotal[m.away]);
        m.place[3] = uint8_t(placeAway[m.away]);
      } else {
        std::fill(std::begin(m.place), std::end(m.place), uint8_t(0));
      }
      TeamState& h = state[m.home];
      TeamState& a = state[m.away];
      // Copied before this match is counted, so a streak describes what came before it. Rows 0 to
      // 5 hold runs with an outcome and rows 6 to 11 the runs without it, home team first.
      const Runs* scopes[6] = {&h.home, &h.away, &h.all, &a.home, &a.away, &a.all};
      for (int s = 0; s < 6; ++s)
        for (int o = 0; o < 14; ++o) {
          m.streak[s][o] = scopes[s]->yes[o];
          m.streak[6 + s][o] = scopes[s]->no[o];
        }
      if (m.played()) {
        bool out[14];
        streakOutcomes(m.hg, m.ag, m.hg1, m.ag1, out);
        h.home.add(out);
        h.all.add(out);
        // The same match from the away side, with both pairs of goals swapped.
        streakOutcomes(m.ag, m.hg, m.ag1, m.hg1, out);
        a.away.add(out);
        a.all.add(out);
        pendingDay.push_back(order[k]);
      }
    }
    {
      // No later day follows to trigger the update above, so the last day's results are added
      // here.
      for (size_t i : pendingDay) {
        const Match& p = c.matches[i];
        state[p.home].total.add(p.hg, p.ag);
        state[p.home].atHome.add(p.hg, p.ag);
        state[p.away].total.add(p.ag, p.hg);
        state[p.away].onRoad.add(p.ag, p.hg);
      }
      rank();
      // A season that has not started yet tells no team's place.
      bool anyPlayed = false;
      for (size_t i : order) anyPlayed |= c.matches[i].played();
      if (anyPlayed)
        for (auto& [t, st] : state) c.seasonEndPlaces.push_back({season, t, placeTotal[t], placeHome[t], placeAway[t]});
    }
    begin = end;
  }
}

void setTeamPlaces(World& w) {
  std::vector<int> latest(w.teams.size(), 0);
  for (const Competition& c : w.comps) {
    if (c.kind != CompKind::League) continue;
    for (const auto& [season, team, total, home, away] : c.seasonEndPlaces) {
      // An older season never replaces a newer one, whatever order the competitions come in; for
      // the same season the entry read last wins. Teams without an entry keep the places they had.
      if (season < latest[size_t(team)]) continue;
      latest[size_t(team)] = season;
      Team& t = w.teams[size_t(team)];
      t.places[0] = total;
      t.places[1] = home;
      t.places[2] = away;
    }
  }
}

}  // namespace zelkor::demodata
