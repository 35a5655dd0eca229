#include "upcoming/headtohead.h"

#include <algorithm>
#include <cstdio>

#include "data/coretables.h"
#include "data/upcominglist.h"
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

namespace {

// One game of a pair counted into the meetings when it is one of them.
void countMeeting(const Table& matches, const MatchFields& f, int r, std::string_view h, std::string_view a,
                  std::string_view rh, std::string_view ra, Date before, int style, Meetings& m) {
  const bool straight = rh == h && ra == a, reverse = rh == a && ra == h;
  if (!(straight && style != 3) && !(reverse && style != 1)) return;
  if (!football::isPlayed(matches.raw(f.stare, r)) || !(matches.date(f.datameci, r) < before)) return;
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

const std::vector<PairMeetings::Game>& PairMeetings::gamesOf(std::string_view team) {
  auto it = byTeam_.find(team);
  if (it == byTeam_.end()) {
    // The team's list read once: its games by the hash of their trimmed
    // pair of codes.
    const MatchFields& f = f_;
    const std::span<const int> records = teams_.games(matches_, team);
    std::vector<Game> games;
    games.reserve(records.size());
    for (int r : records) {
      const std::string_view rh = text::trim(matches_.raw(f.codechipa1, r)), ra = text::trim(matches_.raw(f.codechipa2, r));
      games.push_back({pairKey(rh, ra), r, rh, ra});
    }
    std::ranges::sort(games, {}, &Game::pair);
    it = byTeam_.emplace(std::string(team), std::move(games)).first;
  }
  return it->second;
}

uint64_t PairMeetings::pairKey(std::string_view home, std::string_view away) { return codeHash(home, away); }

Meetings PairMeetings::of(std::string_view home, std::string_view away, Date before, int style) {
  Meetings m;
  const std::string_view h = text::trim(home), a = text::trim(away);
  // The list meetingsOf reads, the shorter one; a meeting is a game of
  // the pair in either order (once when both codes are one). The counts
  // do not depend on the order the games are read in.
  const std::string_view team = teams_.games(matches_, a).size() < teams_.games(matches_, h).size() ? a : h;
  const std::vector<Game>& games = gamesOf(team);
  for (const bool reversed : {false, true}) {
    if (reversed && h == a) break;
    const uint64_t key = reversed ? pairKey(a, h) : pairKey(h, a);
    const auto pair = std::ranges::equal_range(games, key, {}, &Game::pair);
    for (const Game& g : pair) countMeeting(matches_, f_, g.record, h, a, g.home, g.away, before, style, m);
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

// One listed row's distribution: its text and sample class.
struct Distribution {
  std::string text;
  int sampleClass = 0;
};

// The rows are worked out a block at a time, each block on a thread of
// its own, and written a round of blocks at a time on the caller's
// thread, so the bar moves through the step.
constexpr size_t kDistributionBlock = 256;

}  // namespace

void writeHeadToHead(Table& list, const Table& matches, HeadToHead choice, int style,
                     football::SimilarGames& similar, football::TeamIndex& teams,
                     const std::function<void(int)>& step, unsigned threads) {
  if (choice == HeadToHead::None) return;
  const UpcomingFields f(list);
  const bool distribution = choice == HeadToHead::FullTimeScores || choice == HeadToHead::HalfTimeScores ||
                            choice == HeadToHead::HalfFull;
  if (distribution) {
    const football::ScoreGrid::Kind kind =
        choice == HeadToHead::HalfFull ? football::ScoreGrid::Kind::Results : football::ScoreGrid::Kind::Scores;
    struct Query {
      int row;
      std::string_view league;  // into the list's record
      Date day;
      double home, away;
    };
    std::vector<Query> queries;
    list.forEach([&](int r) {
      queries.push_back({r, text::trim(list.raw(f.codmeci, r)).substr(0, 4), list.date(f.datameci, r),
                         list.num(f.elohomeo, r), list.num(f.eloawayo, r)});
    });
    if (queries.empty()) return;
    // The pool and its leagues are brought up to date here, on the
    // caller's thread; the blocks below only read them.
    similar.count(matches, queries.front().league, queries.front().day, 0, 0, 0);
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
    if (threads == 0) threads = threadsUpTo(8);
    const size_t blocks = (queries.size() + kDistributionBlock - 1) / kDistributionBlock;
    std::vector<Distribution> out(queries.size());
    for (size_t first = 0; first < blocks; first += threads) {
      const size_t round = std::min<size_t>(threads, blocks - first);
      parallelFor(round, threads, [&](size_t j) {
        football::ScoreGrid grid(kind);
        const size_t from = (first + j) * kDistributionBlock;
        for (size_t i = from; i < std::min(queries.size(), from + kDistributionBlock); ++i)
          out[i] = distributionOf(queries[i], grid);
      });
      for (size_t i = first * kDistributionBlock; i < std::min(queries.size(), (first + round) * kDistributionBlock);
           ++i) {
        const int r = queries[i].row;
        list.setNum(f.h2hflag, r, out[i].sampleClass);
        list.setStr(f.h2h, r, out[i].text);
        step(r);
      }
    }
    return;
  }
  // A team is listed some forty times in a season's list: its games are
  // read once for the whole step.
  PairMeetings pairs(matches, teams);
  list.forEach([&](int r) {
    const Meetings m = pairs.of(list.raw(f.codechipa1, r), list.raw(f.codechipa2, r), list.date(f.datameci, r), style);
    list.setNum(f.h2hflag, r, 0);
    list.setStr(f.h2h, r, choice == HeadToHead::DirectResults ? resultsText(m) : overUnderText(m, style));
    step(r);
  });
}

}  // namespace zelkor::upcoming
