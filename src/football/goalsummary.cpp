/*
 * Parses the two goal strings of every match record once into flat arrays, then answers goal
 * questions from those arrays alone. update() fills the flags, first minutes, band counts and goal
 * marks in one pass over the table. The readers take a 1-based record number, which must lie
 * within records(). Record r owns the marks from start_[r - 1] up to start_[r]. update() has to
 * run before the readers, and again once the table has changed, because the readers do not compare
 * the stamp.
 */
#include "football/goalsummary.h"

#include <algorithm>

#include "data/coretables.h"
#include "football/matchstate.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zelkor::football {

namespace {

// The goal minutes of one string in minute order, a "D" minute twice, into
// `out` (room for 180); the count. Most minutes hold "0", so the string is
// looked at sixteen characters at a time and only the goal characters are
// visited.
int goalMinutes(const char* p, int width, uint8_t* out) {
  // The cap at 90 bounds the output: ninety "D" characters fill exactly the 180 entries of `out`.
  const int n = std::min(width, 90);
  int count = 0;
  auto visit = [&](int i) {
    const char c = p[i];
    if (c == '1') {
      out[count++] = uint8_t(i + 1);
    } else if (c == 'D') {
      out[count++] = uint8_t(i + 1);
      out[count++] = uint8_t(i + 1);
    }
  };
#if defined(__SSE2__)
  if (n >= 16) {
    const __m128i one = _mm_set1_epi8('1'), dee = _mm_set1_epi8('D');
    auto mask = [&](int at) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
      return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, one), _mm_cmpeq_epi8(v, dee))));
    };
    int i = 0;
    for (; i + 16 <= n; i += 16)
      for (unsigned m = mask(i); m; m &= m - 1) visit(i + __builtin_ctz(m));
    if (i < n) {
      // The last block read from its end, the minutes already seen masked off.
      const int at = n - 16;
      // With n = 90 the blocks end at i = 80 and at = 74, so the low 6 bits, minutes 75 to 80, are
      // dropped.
      for (unsigned m = mask(at) & ~((1u << (i - at)) - 1); m; m &= m - 1) visit(at + __builtin_ctz(m));
    }
    return count;
  }
#endif
  for (int i = 0; i < n; ++i) visit(i);
  return count;
}

}  // namespace

bool GoalSummary::update(const Table& m) {
  if (current(m)) return false;
  const MatchFields f(m);
  const int n = m.recordCount();
  flags_.assign(size_t(n), 0);
  first_.assign(2 * size_t(n), 0);
  bands_.assign(size_t(n) * kBands, 0);
  start_.assign(size_t(n) + 1, 0);
  marks_.clear();
  // Three goals a record is a starting capacity; marks_ grows past it when needed.
  marks_.reserve(size_t(n) * 3);

  const int wh = m.def(f.mgolh).width, wa = m.def(f.mgola).width, ws = m.def(f.stare).width;
  const char* home = m.chars(f.mgolh);
  const char* away = m.chars(f.mgola);
  const char* states = m.chars(f.stare);
  const NumberColumn scor1 = m.numberColumn(f.scor1);
  const NumberColumn scor2 = m.numberColumn(f.scor2);
  uint8_t hm[180], am[180];
  for (int r = 1; r <= n; ++r) {
    const size_t i = size_t(r - 1);
    // Set before the deleted check, so a deleted record still gets a valid, empty range.
    start_[i] = uint32_t(marks_.size());
    if (m.isDeleted(r)) continue;
    const int nh = goalMinutes(home + i * size_t(wh), wh, hm);
    const int na = goalMinutes(away + i * size_t(wa), wa, am);
    uint8_t flags = isPlayed({states + i * size_t(ws), size_t(ws)}) ? kPlayed : 0;
    if (nh == scor1[i] && na == scor2[i]) flags |= kChecked;
    flags_[i] = flags;
    first_[2 * i] = nh > 0 ? hm[0] : 0;
    first_[2 * i + 1] = na > 0 ? am[0] : 0;
    uint8_t* b = bands_.data() + i * kBands;
    // Minute 46 falls in (46 - 1) / 5 = 9, the tenth band. Five minutes of "D" give 10, which fits
    // a nibble, so home counts cannot carry into the away half.
    for (int k = 0; k < nh; ++k) b[(hm[k] - 1) / 5] = uint8_t(b[(hm[k] - 1) / 5] + 1);
    for (int k = 0; k < na; ++k) b[(am[k] - 1) / 5] = uint8_t(b[(am[k] - 1) / 5] + 0x10);
    // The goal order: by minute, the home side first within a minute.
    int x = 0, y = 0;
    // Merges two sorted lists: home 10, 50 and away 10 give home 10, away 10, home 50. The readers
    // stop early on the strength of this order.
    while (x < nh || y < na) {
      if (y >= na || (x < nh && hm[x] <= am[y]))
        marks_.push_back(GoalMark::of(hm[x++], Side::Home));
      else
        marks_.push_back(GoalMark::of(am[y++], Side::Away));
    }
  }
  // The closing offset lets the last record find its end like the others.
  start_[size_t(n)] = uint32_t(marks_.size());
  stamp_ = stampOf(m);
  built_ = true;
  return true;
}

std::array<uint8_t, kBands> GoalSummary::bands(int rec, Side side) const {
  std::array<uint8_t, kBands> out;
  const uint8_t* b = bands_.data() + size_t(rec - 1) * kBands;
  for (size_t k = 0; k < kBands; ++k) out[k] = uint8_t(side == Side::Home ? b[k] & 0x0F : b[k] >> 4);
  return out;
}

FirstGoal GoalSummary::firstGoal(int rec) const {
  const std::span<const GoalMark> g = goals(rec);
  if (g.empty()) return {};
  return {g.front().minute(), g.front().side()};
}

// After the cut to 1-90, a window with a above b counts nothing.
int GoalSummary::goalsInWindow(int rec, Side side, int a, int b) const {
  a = std::max(a, 1);
  b = std::min(b, 90);
  int n = 0;
  for (const GoalMark g : goals(rec)) {
    if (g.minute() > b) break;
    n += g.minute() >= a && g.side() == side;
  }
  return n;
}

Score GoalSummary::scoreAt(int rec, int minute) const {
  Score s;
  for (const GoalMark g : goals(rec)) {
    if (g.minute() > minute) break;
    (g.side() == Side::Home ? s.home : s.away) += 1;
  }
  return s;
}

// A goal in minute `after` itself does not count.
int GoalSummary::nextGoal(int rec, Side side, int after) const {
  for (const GoalMark g : goals(rec))
    if (g.minute() > after && g.side() == side) return g.minute();
  return 0;
}

}  // namespace zelkor::football
