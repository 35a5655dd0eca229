#include "upcoming/headtohead.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "data/coretables.h"
#include "data/storednumber.h"
#include "data/upcominglist.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/scoregrid.h"
#include "platform/parallel.h"
#include "platform/text.h"
#include "upcoming/teamtable.h"

namespace zelkor::upcoming {

namespace {

constexpr double kSimilarBand = 40;

// Two digits right-aligned in two places ("%2d"), as the sort reads them.
std::string right2(int n) {
  // The counts are mostly under 100: written without the formatter.
  if (n >= 0 && n < 100) return {n < 10 ? ' ' : char('0' + n / 10), char('0' + n % 10)};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", n);
  return buf;
}

std::string leadingZero2(int n) {
  if (n >= 0 && n < 100) return {char('0' + n / 10), char('0' + n % 10)};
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
  switch (football::resultFrom(mine, theirs)) {
    case football::SideResult::Won: ++won; break;
    case football::SideResult::Drawn: ++drawn; break;
    case football::SideResult::Lost: ++lost; break;
  }
}

}  // namespace

int headToHeadClass(int games) {
  if (games <= 0) return 0;
  return games <= 100 ? 1 : games <= 200 ? 2 : 3;
}

namespace {

// One game of a pair counted into the meetings when it is one of them.
void countMeeting(const Table& matches, const MatchFields& f, int r, std::string_view h, std::string_view a,
                  std::string_view rh, std::string_view ra, Date before, int style, Meetings& m) {
  const bool straight = rh == h && ra == a, reverse = rh == a && ra == h;
  if (!(straight && style != 3) && !(reverse && style != 1)) return;
  if (!football::isPlayed(matches.raw(f.stare, r)) || !(matches.date(f.datameci, r) < before)) return;
  const int s1 = storedInt(matches, f.scor1, r), s2 = storedInt(matches, f.scor2, r);
  const int p1 = storedInt(matches, f.scorp1, r), p2 = storedInt(matches, f.scorp2, r);
  // Style 2 counts the reverse fixture from the listed home team's side;
  // style 3 counts it from its own home side.
  const bool fromAway = reverse && style == 2;
  tally(fromAway ? s2 : s1, fromAway ? s1 : s2, m.won, m.drawn, m.lost);
  tally(fromAway ? p2 : p1, fromAway ? p1 : p2, m.halfWon, m.halfDrawn, m.halfLost);
  if (football::isOver(s1 + s2, 2.5))
    ++m.over;
  else
    ++m.under;
}

}  // namespace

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
    countMeeting(matches, f, r, h, a, rh, ra, before, style, m);
  }
  return m;
}

PairMeetings::PairMeetings(const Table& matches, football::TeamIndex& teams)
    : matches_(matches), teams_(teams), f_(matches) {}

Meetings PairMeetings::of(std::string_view home, std::string_view away, Date before, int style) {
  Meetings m;
  const std::string_view h = text::trim(home), a = text::trim(away);
  // Every game of the pair in either order (once when both codes are
  // one); the counts do not depend on the order the games are read in.
  for (int r : teams_.meetings(matches_, h, a)) {
    const std::string_view rh = text::trim(matches_.raw(f_.codechipa1, r)), ra = text::trim(matches_.raw(f_.codechipa2, r));
    countMeeting(matches_, f_, r, h, a, rh, ra, before, style, m);
  }
  return m;
}

std::string resultsText(const Meetings& m) {
  std::string out;
  out.reserve(17);
  const int counts[6] = {m.won, m.drawn, m.lost, m.halfWon, m.halfDrawn, m.halfLost};
  for (int k = 0; k < 6; ++k) {
    if (k > 0) out += k == 3 ? '/' : '-';
    out += right2(counts[k]);
  }
  return dropLeadingBlank(std::move(out));
}

std::string overUnderText(const Meetings& m, int style) {
  if (style == 2) return leadingZero2(m.over) + "/" + right2(m.under);
  return dropLeadingBlank(right2(m.over) + "/" + right2(m.under));
}

namespace {

using Distribution = ReadyDistributions::Distribution;
using Query = ReadyDistributions::Query;

// The rows are worked out a block at a time, each block on a thread of
// its own, and written a round of blocks at a time on the caller's
// thread, so the bar moves through the step.
constexpr size_t kDistributionBlock = 256;

bool isDistribution(HeadToHead choice) {
  return choice == HeadToHead::FullTimeScores || choice == HeadToHead::HalfTimeScores || choice == HeadToHead::HalfFull;
}

Query queryOf(const Table& list, const UpcomingFields& f, int r) {
  return {r, std::string(text::trim(list.raw(f.codmeci, r)).substr(0, 4)), list.date(f.datameci, r),
          list.num(f.elohomeo, r), list.num(f.eloawayo, r)};
}

// Works out the distributions of queries [first, last) into `out`, a
// block on each of up to `threads` threads; the pool and its leagues are
// up to date, so the threads only read them.
void distributions(const Table& matches, HeadToHead choice, football::SimilarGames& similar,
                   const std::vector<Query>& queries, size_t first, size_t last, unsigned threads,
                   std::vector<Distribution>& out) {
  const football::ScoreGrid::Kind kind =
      choice == HeadToHead::HalfFull ? football::ScoreGrid::Kind::Results : football::ScoreGrid::Kind::Scores;
  auto distributionOf = [&](const Query& q, football::ScoreGrid& grid) {
    grid.clear();
    similar.forEachLeagueGame(matches, q.league, q.day, q.home, q.away, kSimilarBand,
                              [&](const football::SimilarGames::Game& g) {
                                if (choice == HeadToHead::FullTimeScores)
                                  grid.addScore(g.home, g.away);
                                else if (choice == HeadToHead::HalfTimeScores)
                                  grid.addScore(g.homeHalf, g.awayHalf);
                                else
                                  grid.addResults(g.homeHalf, g.awayHalf, g.home, g.away);
                              });
    return Distribution{grid.text(choice == HeadToHead::HalfFull ? 9 : 10), headToHeadClass(grid.total())};
  };
  const size_t blocks = (last - first + kDistributionBlock - 1) / kDistributionBlock;
  parallelFor(blocks, threads, [&](size_t j) {
    football::ScoreGrid grid(kind);
    const size_t from = first + j * kDistributionBlock;
    for (size_t i = from; i < std::min(last, from + kDistributionBlock); ++i) out[i] = distributionOf(queries[i], grid);
  });
}

// The pool and its leagues brought up to date.
void bringUpToDate(const Table& matches, football::SimilarGames& similar, const std::vector<Query>& queries) {
  similar.count(matches, queries.front().league, queries.front().day, 0, 0, 0);
}

}  // namespace

ReadyDistributions distributionQueries(const Table& list, HeadToHead choice) {
  ReadyDistributions ready;
  if (!isDistribution(choice)) return ready;
  ready.choice = choice;
  const UpcomingFields f(list);
  list.forEach([&](int r) { ready.queries.push_back(queryOf(list, f, r)); });
  return ready;
}

void workOutDistributions(ReadyDistributions& ready, const Table& matches, football::SimilarGames& similar,
                          unsigned threads) {
  if (ready.queries.empty()) return;
  bringUpToDate(matches, similar, ready.queries);
  ready.out.resize(ready.queries.size());
  distributions(matches, ready.choice, similar, ready.queries, 0, ready.queries.size(),
                threads == 0 ? threadsUpTo(8) : threads, ready.out);
}

void writeHeadToHead(Table& list, const Table& matches, HeadToHead choice, int style,
                     football::SimilarGames& similar, football::TeamIndex& teams,
                     const std::function<void(int)>& step, unsigned threads, const ReadyDistributions* ready) {
  if (choice == HeadToHead::None) return;
  const UpcomingFields f(list);
  if (isDistribution(choice)) {
    std::vector<Query> queries;
    list.forEach([&](int r) { queries.push_back(queryOf(list, f, r)); });
    if (queries.empty()) return;
    std::vector<Distribution> out(queries.size());
    // The rows worked out ahead for what they still are; the others here.
    std::vector<bool> known(queries.size(), false);
    if (ready && ready->choice == choice)
      for (size_t i = 0; i < queries.size(); ++i) {
        const auto it = std::ranges::lower_bound(ready->queries, queries[i].row, {}, &Query::row);
        if (it == ready->queries.end() || !(*it == queries[i])) continue;
        out[i] = ready->out[size_t(it - ready->queries.begin())];
        known[i] = true;
      }
    const bool all = std::ranges::all_of(known, [](bool k) { return k; });
    if (!all) bringUpToDate(matches, similar, queries);
    if (threads == 0) threads = threadsUpTo(8);
    const size_t blocks = (queries.size() + kDistributionBlock - 1) / kDistributionBlock;
    for (size_t first = 0; first < blocks; first += threads) {
      const size_t round = std::min<size_t>(threads, blocks - first);
      const size_t from = first * kDistributionBlock;
      const size_t to = std::min(queries.size(), (first + round) * kDistributionBlock);
      const auto begin = known.begin() + std::ptrdiff_t(from), end = known.begin() + std::ptrdiff_t(to);
      if (!std::all_of(begin, end, [](bool k) { return k; }))
        distributions(matches, choice, similar, queries, from, to, threads, out);
      for (size_t i = from; i < to; ++i) {
        const int r = queries[i].row;
        list.setNum(f.h2hflag, r, out[i].sampleClass);
        list.setStr(f.h2h, r, out[i].text);
        step(r);
      }
    }
    return;
  }
  // Each row reads its pair's games alone.
  PairMeetings pairs(matches, teams);
  list.forEach([&](int r) {
    const Meetings m = pairs.of(list.raw(f.codechipa1, r), list.raw(f.codechipa2, r), list.date(f.datameci, r), style);
    list.setNum(f.h2hflag, r, 0);
    list.setStr(f.h2h, r, choice == HeadToHead::DirectResults ? resultsText(m) : overUnderText(m, style));
    step(r);
  });
}

}  // namespace zelkor::upcoming
