#pragma once
// The part of a test match that every fixture's game builder writes alike:
// the code (the league and a six-digit serial), season, date, round, state
// and the two teams, whose texts are "Home <code>" and "Away <code>". What
// else a fixture's games carry (scores, prices, goal strings) it writes
// itself, with the goal-string helpers below.

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "data/coretables.h"
#include "platform/date.h"

namespace zelkor::testing {

// Appends the match `g` (a type with the members league, season, date as
// "YYYY-MM-DD", round, state, home and away) to `m`; its record.
template <class G>
int appendMatch(Table& m, const MatchFields& f, const G& g, int serial) {
  const int r = m.append();
  char code[16];
  std::snprintf(code, sizeof code, "%06d", serial);
  m.setStr(f.codmeci, r, g.league + code);
  m.setStr(f.sezonul, r, g.season);
  m.setDate(f.datameci, r, *Date::parseIso(g.date));
  m.setStr(f.etapa, r, g.round);
  m.setStr(f.stare, r, g.state);
  m.setStr(f.codechipa1, r, g.home);
  m.setStr(f.codechipa2, r, g.away);
  m.setStr(f.txtechipa1, r, "Home " + g.home);
  m.setStr(f.txtechipa2, r, "Away " + g.away);
  return r;
}

// "3,44,5D" (a minute twice with a D) as a goal-minute string of 90
// characters; "-" or "" is a string without goals.
inline std::string goalString(const std::string& minutes) {
  std::string s(90, '0');
  if (minutes == "-") return s;
  std::istringstream in(minutes);
  for (std::string m; std::getline(in, m, ',');) {
    const bool twice = m.back() == 'D';
    const int minute = std::stoi(twice ? m.substr(0, m.size() - 1) : m);
    s[size_t(minute - 1)] = twice ? 'D' : '1';
  }
  return s;
}

// The goals of a goal-minute string ("D" two).
inline int goalsOf(std::string_view s) {
  int n = 0;
  for (char c : s) n += c == '1' ? 1 : c == 'D' ? 2 : 0;
  return n;
}

}  // namespace zelkor::testing
