// The event form of the in-play tests against the literal minute walk
// (support/instatereference.h), over random goal strings ("0", "1", "D",
// blanks, other characters, short strings), red-card lists (well formed,
// trimmed, long, with letters), positions and windows.

#include <gtest/gtest.h>

#include <random>

#include "football/instate.h"
#include "support/instatereference.h"

namespace zelkor::football {
namespace {

namespace ref = zelkor::testing::instate;

// About seven strings in ten have the full 90 minutes, the others any length from 0 to 100, so
// that windows reaching past the end of a string are tried too.
std::string randomGoals(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 100), pick(0, 99);
  const int n = pick(rng) < 70 ? 90 : length(rng);
  std::string s(size_t(n), '0');
  for (char& c : s) {
    const int x = pick(rng);
    // One draw from 0 to 99 sets the character: on average 88 in 100 are '0', 7 are '1', 2 are
    // 'D', 2 are blank and 1 is 'x'.
    c = x < 88 ? '0' : x < 95 ? '1' : x < 97 ? 'D' : x < 99 ? ' ' : 'x';
  }
  return s;
}

// `kind` decides the shape of the whole list: under 55 it is empty, from 55 to 74 its entries end
// in an apostrophe, up to 84 in a blank and above that in 'x'. The ranges from 85 on then alter
// the finished list once more.
std::string randomCards(std::mt19937& rng) {
  std::uniform_int_distribution<int> pick(0, 99), minute(0, 99), count(1, 5);
  const int kind = pick(rng);
  if (kind < 55) return "";
  std::string s;
  const int n = count(rng);
  for (int i = 0; i < n; ++i) {
    const int m = minute(rng);
    s += char('0' + m / 10);
    s += char('0' + m % 10);
    s += kind < 75 ? '\'' : kind < 85 ? ' ' : 'x';
  }
  if (kind >= 85 && kind < 92) s.back() = ' ';                  // a blank last separator
  if (kind >= 92 && kind < 96) s.insert(s.begin() + 1, 'a');    // a letter in an entry
  if (kind >= 96) s = " " + s + "  ";
  return s;
}

// Positions run from 0 to five past the list, and start and end are drawn apart, so a start after
// the end and minutes beyond 90 occur. The order of the draws belongs to the seeded sequence: a
// draw added or moved changes the cases that follow.
ref::Case randomCase(std::mt19937& rng, int positions) {
  std::uniform_int_distribution<int> position(0, positions + 5), minute(0, 95), pick(0, 99);
  ref::Case c;
  c.position = position(rng);
  c.q = pick(rng) < 30 ? 0 : minute(rng);
  c.s = pick(rng) < 40 ? 1 : minute(rng);
  c.e = pick(rng) < 40 ? 90 : minute(rng);
  c.mgolh = randomGoals(rng);
  c.mgola = randomGoals(rng);
  c.redhm = randomCards(rng);
  c.redam = randomCards(rng);
  return c;
}

InPlayArgs argsOf(const ref::Case& c) {
  return {c.position, c.text, c.q, c.s, c.e, c.mgolh, c.mgola, c.redhm, c.redam};
}

std::string describe(const ref::Case& c) {
  return "position " + std::to_string(c.position) + " q " + std::to_string(c.q) + " s " + std::to_string(c.s) +
         " e " + std::to_string(c.e) + "\nmgolh [" + c.mgolh + "]\nmgola [" + c.mgola + "]\nredhm [" + c.redhm +
         "] redam [" + c.redam + "]";
}

TEST(InPlayStatesOracle, ResultConditions) {
  // The seed is fixed, so a failing case comes up again at the same point of the loop.
  std::mt19937 rng(20250302);
  const std::span<const InPlayItem> list = resultConditionList();
  for (int i = 0; i < 40000; ++i) {
    ref::Case c = randomCase(rng, int(list.size()));
    if (c.position >= 1 && c.position <= int(list.size())) c.text = std::string(list[size_t(c.position - 1)].caption);
    const InPlayArgs a = argsOf(c);
    const int first = ref::firstMinute(c);
    // The reference gives a plain int, so -1000, which is no possible minute, stands for "no
    // minute" on both sides of the comparison.
    const std::optional<int> fast = firstHoldingMinute(a);
    if (resultConditionTest(a) != ref::endForm(c) || resultConditionTestAnytime(a) != ref::anytimeForm(c) ||
        fast.value_or(-1000) != first) {
      ADD_FAILURE() << describe(c) << "\nend " << resultConditionTest(a) << " / " << ref::endForm(c) << ", first "
                    << fast.value_or(-1000) << " / " << first;
      return;
    }
  }
}

TEST(InPlayStatesOracle, InitialStates) {
  std::mt19937 rng(20250303);
  const std::span<const InPlayItem> list = initialStateList();
  for (int i = 0; i < 20000; ++i) {
    ref::Case c = randomCase(rng, int(list.size()));
    // The initial state is judged from kick-off to minute e, so start and q are overwritten after
    // the draws.
    c.s = 1;
    c.q = c.e;
    if (c.position >= 1 && c.position <= int(list.size())) c.text = std::string(list[size_t(c.position - 1)].caption);
    if (initialStateTest(argsOf(c)) != ref::initialForm(c)) {
      ADD_FAILURE() << describe(c) << "\ninitial " << initialStateTest(argsOf(c)) << " / " << ref::initialForm(c);
      return;
    }
  }
}

}  // namespace
}  // namespace zelkor::football
