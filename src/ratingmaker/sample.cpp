/*
 * Counts how often each side scored 0 to 9 goals in past games of a league and turns the counts
 * into two distributions. computeSample narrows the dated records step by step, by league, state,
 * season, goal strings and rating distance, and goalsOf then names the column for each side. The
 * check and text functions work on finished numbers alone.
 */
#include "ratingmaker/sample.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "football/goalgrid.h"
#include "football/goalminutes.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::ratingmaker {

// Accepts one to six digits after trimming: "2324" gives 2324, while an empty, longer or signed
// text gives -1. Six digits cannot overflow an int.
int seasonValue(std::string_view code) {
  const std::string_view t = text::trim(code);
  if (t.empty() || t.size() > 6) return -1;
  int v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

namespace {

// A season that cannot be read is -1 and passes only under All. For LastSeasons with reference 20
// and two seasons back, 18 passes and 17 does not.
bool inRange(const SampleSettings& s, int reference, int season) {
  switch (s.range) {
    case SeasonRange::All: return true;
    case SeasonRange::LastSeasons: return reference >= 0 && season >= 0 && season >= reference - s.seasonsBack;
    case SeasonRange::Current: return reference >= 0 && season >= 0 && season == reference;
  }
  return false;
}

// A side's goals of the chosen kind; -1 when they fall in no column.
int goalsOf(GoalsType type, double halfTime, double fullTime, std::string_view minutes, int a, int b) {
  double g = 0;
  switch (type) {
    case GoalsType::HalfTime: g = halfTime; break;
    case GoalsType::FullTime: g = fullTime; break;
    case GoalsType::Minutes: g = football::goalsInWindow(minutes, a, b); break;
  }
  // The range is tested before the cast, since casting first would turn -0.5 into 0 goals.
  return g >= 0 && g < 10 ? int(g) : -1;
}

std::string counted(std::string_view caption, int n) {
  const std::string pad = numfmt::str(n, 4);
  return std::string(caption) + (pad.find('*') == std::string::npos ? pad : std::to_string(n));
}

}  // namespace

SampleResult computeSample(const Table& m, football::MatchIndex& index, const SampleOptions& o, Progress& progress) {
  ProgressRun run(progress, 100);
  run->step(10);
  run->step(20);
  const MatchFields f(m);
  const SampleSettings& s = o.settings;
  const int reference = seasonValue(o.season);
  // Minutes given in reverse are put in order and kept within the game: 60 and 20 become 20 to 60,
  // and a first minute of 0 becomes 1.
  const int a = std::max(1, std::min(s.firstMinute, s.lastMinute));
  const int b = std::min(football::kMinutes, std::max(s.firstMinute, s.lastMinute));
  const std::string_view league = text::trim(o.league);

  SampleResult out;
  index.updateDated(m);
  // A league code of four digits has its own dated list; any other is
  // looked for among every record before the day, as a scan would. No
  // league (an opening without a match) has no candidates.
  const int key = league.size() == 4 ? football::leagueKey(league) : -1;
  const bool byPrefix = key < 0;
  // The span looks into the index's own lists, so the index must not be updated while the loop
  // runs.
  const std::span<const int> dated = league.empty() ? std::span<const int>()
                                     : byPrefix     ? index.dated().all().before(o.before)
                                                    : index.dated().league(key).before(o.before);
  for (int r : dated) {
    if (byPrefix && text::trim(m.raw(f.codmeci, r).substr(0, 4)) != league) continue;
    if (!football::isPlayed(m.raw(f.stare, r))) continue;
    if (!inRange(s, reference, seasonValue(m.raw(f.sezonul, r)))) continue;
    const double scor1 = m.num(f.scor1, r), scor2 = m.num(f.scor2, r);
    const std::string_view mgolh = m.raw(f.mgolh, r), mgola = m.raw(f.mgola, r);
    if (!football::goalStringCheck(mgolh, mgola, scor1, scor2)) continue;
    // Counted before the rating tests, so played covers the games of the chosen seasons and games
    // the part of them that also passes on ratings.
    ++out.played;
    // The limit itself still passes: with 1700 and a width of 75, a rating of 1775 stays and 1776
    // goes.
    if (s.homeElo && std::abs(m.num(f.elohomeo, r) - o.eloHome) > s.eloWidth) continue;
    if (s.awayElo && std::abs(m.num(f.eloawayo, r) - o.eloAway) > s.eloWidth) continue;
    ++out.games;
    const int h = goalsOf(s.type, m.num(f.scorp1, r), scor1, mgolh, a, b);
    const int w = goalsOf(s.type, m.num(f.scorp2, r), scor2, mgola, a, b);
    // A side with ten goals or more has no column, yet its game is already in games, so the
    // columns can add up to less than that number.
    if (h >= 0) ++out.homeCounts[size_t(h)];
    if (w >= 0) ++out.awayCounts[size_t(w)];
  }
  run->step(30);
  run->step(40);
  run->step(50);
  out.home = football::goalTenths(out.homeCounts, out.games);
  out.away = football::goalTenths(out.awayCounts, out.games);
  run->step(60);
  run->step(100);
  return out;
}

TotalCheck checkTotals(const std::array<int, 10>& home, const std::array<int, 10>& away) {
  TotalCheck t;
  for (size_t k = 0; k < 10; ++k) {
    t.home += home[k];
    t.away += away[k];
  }
  return t;
}

// Dividing by 10.0 keeps the fraction: 995 tenths show as 99.50, and 1000 fill the six characters
// as 100.00.
std::string totalText(int tenths) { return numfmt::str(tenths / 10.0, 6, 2); }

std::string playedText(int n) { return counted("Games played in the league: ", n); }
std::string sampleText(int n) { return counted("Games that meet the requirements: ", n); }

}  // namespace zelkor::ratingmaker
