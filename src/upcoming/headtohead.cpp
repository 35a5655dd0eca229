#include "upcoming/headtohead.h"

#include <cstdio>

#include "data/coretables.h"
#include "data/upcominglist.h"
#include "football/matchstate.h"
#include "football/scoregrid.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

constexpr double kSimilarBand = 40;

// Two digits right-aligned in two places ("%2d"), as the sort reads them.
std::string right2(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", n);
  return buf;
}

std::string leadingZero2(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// A text of the forms above loses its leading blank only.
std::string dropLeadingBlank(std::string s) {
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return s;
}

void tally(int mine, int theirs, int& won, int& drawn, int& lost) {
  if (mine > theirs)
    ++won;
  else if (mine == theirs)
    ++drawn;
  else
    ++lost;
}

}  // namespace

int headToHeadClass(int games) {
  if (games <= 0) return 0;
  return games <= 100 ? 1 : games <= 200 ? 2 : 3;
}

Meetings meetingsOf(const Table& matches, football::TeamIndex& teams, std::string_view home,
                    std::string_view away, Date before, int style) {
  const MatchFields f(matches);
  Meetings m;
  const std::string_view h = text::trim(home), a = text::trim(away);
  // Every meeting is in both teams' lists: the shorter one is read.
  const std::span<const int> ofHome = teams.games(matches, h), ofAway = teams.games(matches, a);
  for (int r : ofAway.size() < ofHome.size() ? ofAway : ofHome) {
    // The teams first: most of a team's games are no meeting, and a date
    // costs more to read than a code.
    const std::string_view rh = text::trim(matches.raw(f.codechipa1, r)), ra = text::trim(matches.raw(f.codechipa2, r));
    const bool straight = rh == h && ra == a, reverse = rh == a && ra == h;
    if (!(straight && style != 3) && !(reverse && style != 1)) continue;
    if (!football::isPlayed(matches.raw(f.stare, r)) || !(matches.date(f.datameci, r) < before)) continue;
    const int s1 = int(matches.num(f.scor1, r)), s2 = int(matches.num(f.scor2, r));
    const int p1 = int(matches.num(f.scorp1, r)), p2 = int(matches.num(f.scorp2, r));
    // Style 2 counts the reverse fixture from the listed home team's side;
    // style 3 counts it from its own home side.
    const bool fromAway = reverse && style == 2;
    tally(fromAway ? s2 : s1, fromAway ? s1 : s2, m.won, m.drawn, m.lost);
    tally(fromAway ? p2 : p1, fromAway ? p1 : p2, m.halfWon, m.halfDrawn, m.halfLost);
    if (s1 + s2 >= 3)
      ++m.over;
    else
      ++m.under;
  }
  return m;
}

std::string resultsText(const Meetings& m) {
  return dropLeadingBlank(right2(m.won) + "-" + right2(m.drawn) + "-" + right2(m.lost) + "/" + right2(m.halfWon) +
                          "-" + right2(m.halfDrawn) + "-" + right2(m.halfLost));
}

std::string overUnderText(const Meetings& m, int style) {
  if (style == 2) return leadingZero2(m.over) + "/" + right2(m.under);
  return dropLeadingBlank(right2(m.over) + "/" + right2(m.under));
}

void writeHeadToHead(Table& list, const Table& matches, HeadToHead choice, int style,
                     football::SimilarGames& similar, football::TeamIndex& teams,
                     const std::function<void(int)>& step) {
  if (choice == HeadToHead::None) return;
  const UpcomingFields f(list);
  const bool distribution = choice == HeadToHead::FullTimeScores || choice == HeadToHead::HalfTimeScores ||
                            choice == HeadToHead::HalfFull;
  football::ScoreGrid grid(choice == HeadToHead::HalfFull ? football::ScoreGrid::Kind::Results
                                                          : football::ScoreGrid::Kind::Scores);
  list.forEach([&](int r) {
    const Date day = list.date(f.datameci, r);
    std::string out;
    if (distribution) {
      grid.clear();
      similar.forEachLeagueGame(matches, text::trim(list.raw(f.codmeci, r)).substr(0, 4), day,
                                list.num(f.elohomeo, r), list.num(f.eloawayo, r), kSimilarBand,
                                [&](const football::SimilarGames::Game& g) {
                                  if (choice == HeadToHead::FullTimeScores)
                                    grid.addScore(g.home, g.away);
                                  else if (choice == HeadToHead::HalfTimeScores)
                                    grid.addScore(g.homeHalf, g.awayHalf);
                                  else
                                    grid.addResults(g.homeHalf, g.awayHalf, g.home, g.away);
                                });
      out = grid.text(choice == HeadToHead::HalfFull ? 9 : 10);
      list.setNum(f.h2hflag, r, headToHeadClass(grid.total()));
    } else {
      const Meetings m = meetingsOf(matches, teams, list.raw(f.codechipa1, r), list.raw(f.codechipa2, r), day, style);
      out = choice == HeadToHead::DirectResults ? resultsText(m) : overUnderText(m, style);
      list.setNum(f.h2hflag, r, 0);
    }
    list.setStr(f.h2h, r, out);
    step(r);
  });
}

}  // namespace zelkor::upcoming
