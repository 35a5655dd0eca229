/*
 * Fills a fixture with played double round robins for several leagues. Each league gets its teams
 * first, then its games season by season, each game followed by its goal events and the half-time
 * score counted from them. All draws share one seeded generator, so adding, removing or reordering
 * a draw changes the data after it.
 */
#include "generated.h"

#include <cstdio>
#include <random>

#include "data/coretables.h"

namespace zelkor::tables::testing {

void generate(Fixture& f, const Generated& g) {
  std::mt19937 rng(g.seed);
  auto goals = [&] {
    // Roughly 1.4 goals a side.
    std::poisson_distribution<int> d(1.4);
    return std::min(d(rng), 7);
  };
  std::uniform_int_distribution<int> minute(1, 90), place(1, 20);
  struct League { const char* code; };
  const League leagues[] = {{"0101"}, {"0102"}, {"0201"}, {"9001"}};
  Table& m = f.matches();
  const MatchFields mf(m);
  Table& e = f.events();
  const EventFields ef(e);
  int serial = 0;
  for (const League& l : leagues) {
    const std::string code = l.code, country = code.substr(0, 2);
    const char division = code[3];
    // Teams: letters A.. for division 1, further letters for division 2.
    const int offset = division == '2' ? g.teamsPerLeague : 0;
    // With ten teams a league, "0101" uses letters A to J and "0102" K to T, so the two leagues of
    // country 01 share no team code.
    for (int t = 0; t < g.teamsPerLeague; ++t) {
      const char letter = char('A' + offset + t);
      f.team(letter, "Team " + code + " " + letter, country, std::string(30, division));
    }
    for (int s = 0; s < g.seasons; ++s) {
      const int season = 25 - g.seasons + 1 + s;
      Date day = Date::fromYmd(2000 + season - 1, 8, 3);
      for (int leg = 0; leg < 2; ++leg)
        for (int a = 0; a < g.teamsPerLeague; ++a)
          for (int b = 0; b < g.teamsPerLeague; ++b) {
            // Leg 0 keeps the pairs with a < b and leg 1 the reverse, so two teams meet once at
            // each ground.
            if (a == b || (leg == 0) != (a < b)) continue;
            const char home = char('A' + offset + a), away = char('A' + offset + b);
            day = day.addDays(1 + int(rng() % 2));
            char id[16];
            // Cup games carry a stage and a group in characters 5 and 6.
            std::snprintf(id, sizeof id, "%s%s%04d", code.c_str(), country == "90" ? "A1" : "00", ++serial);
            const int hg = goals(), ag = goals();
            char line[64];
            // The line carries no half-time score; it is stored further down, once the goal
            // minutes are drawn.
            std::snprintf(line, sizeof line, "%02d %s %c-%c %d-%d", season, day.toIso().c_str(), home, away, hg, ag);
            const int r = f.game(line, code, id);
            int hh = 0, ah = 0;
            for (int side = 0; side < 2; ++side)
              for (int k = 0; k < (side == 0 ? hg : ag); ++k) {
                const int min = minute(rng);
                if (min <= 45) ++(side == 0 ? hh : ah);
                const int er = e.append();
                e.setStr(ef.codmeci, er, id);
                e.setStr(ef.sezonul, er, std::string(line, 2));
                // k starts at 0, so a side's third and sixth goals get the other code: 102 at
                // home, 203 away.
                e.setStr(ef.codevent, er, side == 0 ? (k % 3 == 2 ? "102" : "101") : (k % 3 == 2 ? "203" : "201"));
                e.setNum(ef.minut, er, min);
              }
            m.setNum(mf.scorp1, r, hh);
            m.setNum(mf.scorp2, r, ah);
            m.setStr(mf.place1a, r, std::to_string(place(rng)));
            m.setStr(mf.place2d, r, std::to_string(place(rng)));
          }
    }
  }
}

}  // namespace zelkor::tables::testing
