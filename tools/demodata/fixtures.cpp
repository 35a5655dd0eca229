/*
 * Turns a number of teams and a league's calendar into a fixture list in separate steps.
 * roundRobin pairs the teams round by round, seasonWindow and roundDays give each round an anchor
 * date, and kickOff moves a single match off that anchor to a day and a time drawn by weight.
 * Times are picked as local time and pass through toGmt last, so the day and hour handed back are
 * GMT. Nothing is kept between calls; chance comes from the Rng passed in, so adding, dropping or
 * reordering a draw changes the draws after it.
 */
#include "fixtures.h"

#include <algorithm>
#include <cmath>

namespace zelkor::demodata {

Pairings roundRobin(int n, int cycles, Rng& rng) {
  // With 19 teams there are 20 slots and index 19 means rest; its pair is skipped below, which
  // leaves 9 matches a round.
  const int slots = n % 2 == 0 ? n : n + 1;  // a rest slot when odd
  std::vector<int> order(static_cast<size_t>(slots));
  for (int i = 0; i < slots; ++i) order[size_t(i)] = i;
  rng.shuffle(order);
  // The circle method: slot 0 stays, the others turn by one each round.
  Pairings first;
  std::vector<int> homeCount(size_t(slots), 0), lastHome(size_t(slots), -1);
  std::vector<int> ring(order.begin() + 1, order.end());
  for (int r = 0; r < slots - 1; ++r) {
    std::vector<std::pair<int, int>> round;
    std::vector<int> circle;
    circle.push_back(order[0]);
    circle.insert(circle.end(), ring.begin(), ring.end());
    for (int i = 0; i < slots / 2; ++i) {
      int a = circle[size_t(i)], b = circle[size_t(slots - 1 - i)];
      if (a >= n || b >= n) continue;  // the team drawn against the rest slot rests
      // Balance home games: the side with fewer, or the one away last time.
      bool aHome;
      // Fewer home games decides first, then the older last home game. When both are equal, as for
      // every pair of round 0, the parity of r + i decides.
      if (homeCount[size_t(a)] != homeCount[size_t(b)]) aHome = homeCount[size_t(a)] < homeCount[size_t(b)];
      else if (lastHome[size_t(a)] != lastHome[size_t(b)]) aHome = lastHome[size_t(a)] < lastHome[size_t(b)];
      else aHome = (r + i) % 2 == 0;
      if (!aHome) std::swap(a, b);
      homeCount[size_t(a)]++;
      lastHome[size_t(a)] = r;
      round.emplace_back(a, b);
    }
    first.push_back(std::move(round));
    // The reverse iterators turn the ring right by one, so its last team moves to the front. Over
    // the slots - 1 rounds each pair meets once.
    std::rotate(ring.rbegin(), ring.rbegin() + 1, ring.rend());
  }
  Pairings all;
  for (int c = 0; c < cycles; ++c) {
    for (const auto& round : first) {
      // A copy, because odd cycles swap home and away in place and the rounds in first must stay
      // as drawn for later cycles.
      auto r = round;
      if (c % 2 == 1)
        for (auto& [h, a] : r) std::swap(h, a);
      all.push_back(std::move(r));
    }
  }
  // Later cycles play the rounds in another order, as real fixture lists do.
  for (int c = 2; c < cycles; ++c) {
    // Cycle c fills the slots - 1 rounds from c * (slots - 1) on: with 20 teams, cycle 2 holds
    // rounds 38 to 56. Only whole rounds trade places, so no team plays twice in one.
    auto begin = all.begin() + c * (slots - 1);
    std::vector<std::vector<std::pair<int, int>>> part(begin, begin + (slots - 1));
    rng.shuffle(part);
    std::copy(part.begin(), part.end(), begin);
  }
  return all;
}

namespace {
// monthDay is month * 100 + day: 815 gives 15 August.
Date md(int year, int monthDay) { return Date::fromYmd(year, monthDay / 100, monthDay % 100); }
}  // namespace

SeasonWindow seasonWindow(const Competition& c, int season) {
  const int year = 2000 + season;
  SeasonWindow w;
  if (c.calendarYear) {
    w.start = md(year, c.startMD);
    w.end = md(year, c.endMD);
    if (c.breakFrom) {
      w.breakFrom = md(year, c.breakFrom);
      w.breakTo = md(year, c.breakTo);
    }
  } else {
    // A season that starts late in the year (Australia) or in summer ends in
    // the next one.
    w.start = md(year - 1, c.startMD);
    w.end = md(year, c.endMD);
    if (c.breakFrom) {
      // Months from July on belong to the first year. For season 24, a break from 1222 to 110 runs
      // from 22 December 2023 to 10 January 2024.
      w.breakFrom = md(c.breakFrom >= 700 ? year - 1 : year, c.breakFrom);
      w.breakTo = md(c.breakTo >= 700 ? year - 1 : year, c.breakTo);
    }
  }
  return w;
}

std::vector<RoundDay> roundDays(const SeasonWindow& w, int rounds, const std::function<bool(Date)>& blocked) {
  auto inBreak = [&](Date d) { return !w.breakFrom.empty() && d >= w.breakFrom && d <= w.breakTo; };
  // Saturdays of the window (dayOfWeek 7 = Saturday).
  Date d = w.start;
  while (d.dayOfWeek() != 7) d = d.addDays(1);
  std::vector<Date> saturdays;
  // A weekend is kept only if its Saturday and its Sunday both lie outside the break.
  for (; d <= w.end; d = d.addDays(7))
    if (!inBreak(d) && !inBreak(d.addDays(1))) saturdays.push_back(d);
  std::vector<RoundDay> out;
  if (rounds <= 0) return out;
  if (int(saturdays.size()) >= rounds) {
    // Spread the rounds over the weekends; the weekends left out are the
    // pauses of international dates.
    const int n = int(saturdays.size());
    for (int r = 0; r < rounds; ++r) {
      // The first round gets the first weekend and the last round the last one. 38 rounds over 40
      // weekends leave out indices 10 and 29. With n >= rounds the step is at least 1, so no
      // weekend is used twice; a single round would divide by zero.
      const int k = rounds == 1 ? 0 : int(std::lround(double(r) * (n - 1) / (rounds - 1)));
      out.push_back({saturdays[size_t(k)], false});
    }
    return out;
  }
  // Too few weekends: midweek rounds on Wednesdays between them.
  std::vector<Date> wednesdays;
  for (Date s : saturdays) {
    Date wed = s.addDays(4);
    if (wed > w.end || inBreak(wed)) continue;
    // An empty std::function throws when called, so it is tested first.
    if (blocked && blocked(wed)) continue;
    wednesdays.push_back(wed);
  }
  const int need = rounds - int(saturdays.size());
  std::vector<Date> chosen;
  if (need >= int(wednesdays.size())) {
    chosen = wednesdays;
  } else {
    const int n = int(wednesdays.size());
    // Takes the middle of need equal shares: 8 out of 30 Wednesdays gives indices 1, 5, 9, 13, 16,
    // 20, 24 and 28.
    for (int k = 0; k < need; ++k) chosen.push_back(wednesdays[size_t((int64_t(k) * n + n / 2) / need)]);
  }
  for (Date s : saturdays) out.push_back({s, false});
  for (Date x : chosen) out.push_back({x, true});
  // Still short (a very long season in a short window): weekends again.
  for (size_t i = 0; int(out.size()) < rounds && i < saturdays.size(); ++i) {
    // These extra days are Tuesdays, taken from the start of the season until the count is
    // reached.
    Date tue = saturdays[i].addDays(3);
    if (tue <= w.end) out.push_back({tue, true});
  }
  while (int(out.size()) < rounds) out.push_back({out.back().anchor.addDays(7), false});
  // Saturdays and midweek days were appended in groups; sorting puts the rounds back in date
  // order.
  std::sort(out.begin(), out.end(), [](const RoundDay& a, const RoundDay& b) { return a.anchor < b.anchor; });
  out.resize(size_t(rounds));
  return out;
}

void toGmt(Date local, int localMinutes, int tzHours, Date& day, int& hhmm) {
  // Handles a shift of one day at most. 2130 at tzHours -3 is 1290 + 180 = 1470 minutes, which
  // becomes 0030 on the next day.
  int m = localMinutes - tzHours * 60;
  day = local;
  if (m < 0) {
    m += 1440;
    day = local.addDays(-1);
  } else if (m >= 1440) {
    m -= 1440;
    day = local.addDays(1);
  }
  hhmm = (m / 60) * 100 + m % 60;
}

namespace {
struct Slot {
  int hhmm;
  int weight;
};
int pick(const std::vector<Slot>& slots, Rng& rng) {
  int total = 0;
  for (const Slot& s : slots) total += s.weight;
  // Weights are relative. With {1945, 7} and {2000, 3}, u from 0 to 6 gives 1945 and 7 to 9 gives
  // 2000.
  int u = rng.below(total);
  for (const Slot& s : slots) {
    if (u < s.weight) return s.hhmm;
    u -= s.weight;
  }
  return slots.front().hhmm;
}
int minutesOf(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }
}  // namespace

void kickOff(const Competition& c, const RoundDay& round, Rng& rng, Date& day, int& hhmm) {
  Date local = round.anchor;
  int time = 1500;
  if (round.midweek) {
    // Wednesday rounds start on Tuesday too; the rare Tuesday rounds stay put.
    local = round.anchor.addDays(round.anchor.dayOfWeek() == 4 && rng.chance(0.45) ? -1 : 0);
    switch (c.region) {
      case 'E': time = pick({{1945, 7}, {2000, 3}}, rng); break;
      case 'A': time = pick({{1900, 2}, {1930, 3}, {2100, 3}, {2130, 2}}, rng); break;
      case 'S': time = pick({{1900, 3}, {1930, 3}, {1830, 1}}, rng); break;
      default: time = pick({{1830, 2}, {1900, 2}, {2000, 3}, {2045, 3}}, rng); break;
    }
  } else {
    const double u = rng.uniform();
    // The limits are cumulative: 7% Friday, 52% Saturday, 34% Sunday and 7% Monday.
    const int offset = u < 0.07 ? -1 : u < 0.59 ? 0 : u < 0.93 ? 1 : 2;  // Fri, Sat, Sun, Mon
    local = round.anchor.addDays(offset);
    const bool evening = offset == -1 || offset == 2;
    switch (c.region) {
      case 'E':
        time = evening ? pick({{1945, 3}, {2000, 2}}, rng)
               : offset == 0 ? pick({{1500, 55}, {1230, 12}, {1730, 13}, {1300, 10}, {1400, 5}, {1945, 5}}, rng)
                             : pick({{1400, 40}, {1630, 30}, {1200, 15}, {1300, 15}}, rng);
        break;
      case 'A':
        time = evening ? pick({{2000, 1}, {2100, 1}}, rng)
               : offset == 0 ? pick({{1600, 2}, {1800, 2}, {1900, 3}, {2000, 2}, {2100, 2}, {2130, 1}}, rng)
                             : pick({{1100, 1}, {1600, 3}, {1800, 3}, {1830, 2}, {2000, 2}}, rng);
        break;
      case 'S':
        time = evening ? pick({{1930, 1}, {1900, 1}}, rng)
               : pick({{1400, 2}, {1500, 2}, {1600, 2}, {1700, 2}, {1830, 1}, {1900, 2}, {1930, 1}}, rng);
        break;
      default:
        time = evening ? pick({{2000, 2}, {2045, 2}, {2100, 1}}, rng)
               : offset == 0 ? pick({{1400, 2}, {1500, 3}, {1530, 3}, {1600, 2}, {1700, 2}, {1800, 2}, {1830, 2}, {2000, 2}, {2045, 1}}, rng)
                             : pick({{1230, 1}, {1400, 2}, {1500, 2}, {1530, 2}, {1600, 2}, {1700, 2}, {1800, 2}, {2045, 1}}, rng);
        break;
    }
  }
  toGmt(local, minutesOf(time), c.tzHours, day, hhmm);
}

}  // namespace zelkor::demodata
