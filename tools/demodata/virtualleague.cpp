// The virtual league: twenty copies of real clubs and their fixtures,
// waiting for the user to play them.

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
  // Only the clubs there before this league are candidates: the copies are
  // appended to w.teams as they are made.
  const size_t realTeams = w.teams.size();
  std::vector<bool> taken(realTeams, false);
  for (int i = 0; i < 20; ++i) {
    const std::string_view code = copies.size() >= size_t(i + 1) * 5 ? copies.substr(size_t(i) * 5, 5) : "";
    int source = -1;
    for (size_t t = 0; t < realTeams && !code.empty(); ++t)
      if (!taken[t] && w.teams[t].number > 0 && w.teams[t].code() == code) source = int(t);
    // A club the data do not hold (a small data folder): the next club of a
    // top division instead.
    for (size_t t = 0; source < 0 && t < realTeams; ++t)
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
