#pragma once
// A compact record of every match's goals, read once from the goal strings
// so that the computations that count goals by minute (goal timing, live
// statistics, early alerts, advanced goals) never read a string again.
//
// Element rec - 1 holds, for record rec of the match table:
// - whether the match was played (`stare` "J") and whether both strings
//   add up to the stored score (football::goalStringCheck: `mgolh` to
//   `scor1`, `mgola` to `scor2`; `mgol` is not consulted);
// - the goals of each side in the 18 five-minute bands (goalbands.h);
// - each side's first-goal minute (the first "1" or "D"; 0 for none);
// - the goals in the order they fell (football::goalOrder: by minute, the
//   home side first within a minute, a "D" two goals of its minute).
// Deleted records and unplayed matches are there too (a deleted record
// holds nothing); a string shorter than 90 characters reads what it holds.
//
// The summary is valid for the table and version stamp it was built from
// (Table::version(), football/tablestamp.h): update() builds it again only
// when the table moved.
//
//   football::GoalSummary summary;          // kept for the session
//   summary.update(meciuri);                // nothing to do when nothing changed
//   if (summary.checked(r)) {
//     int first = summary.firstGoal(r, Side::Home);
//     Score atHalf = summary.scoreAt(r, 45);
//     int next = summary.nextGoal(r, Side::Away, 60);   // the away side's first goal after minute 60
//   }

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/table.h"
#include "football/goalbands.h"
#include "football/score.h"
#include "football/tablestamp.h"

namespace zelkor::football {

// One goal of the goal order: its minute (1-90) and the side credited.
struct GoalMark {
  uint8_t bits = 0;  // minute, and 0x80 for the away side
  int minute() const { return bits & 0x7F; }
  Side side() const { return bits & 0x80 ? Side::Away : Side::Home; }
  static GoalMark of(int minute, Side side) { return {uint8_t(minute | (side == Side::Away ? 0x80 : 0))}; }
  friend bool operator==(const GoalMark&, const GoalMark&) = default;
};

// The game's first goal: the minute and the side (the home side when both
// scored first in one minute); minute 0 for a goalless game.
struct FirstGoal {
  int minute = 0;
  Side side = Side::Home;
};

class GoalSummary {
 public:
  // Builds the summary of `meciuri` unless it is that of its current
  // version; true when it was built.
  bool update(const Table& meciuri);
  bool current(const Table& meciuri) const { return built_ && stamp_ == stampOf(meciuri); }
  // The records summarised (the table's record count when built).
  int records() const { return int(flags_.size()); }
  // The memory it holds.
  size_t bytes() const {
    return flags_.capacity() + first_.capacity() + bands_.capacity() + start_.capacity() * sizeof(uint32_t) +
           marks_.capacity() * sizeof(GoalMark);
  }

  bool played(int rec) const { return flags_[size_t(rec - 1)] & kPlayed; }
  // Both strings add up to the stored score.
  bool checked(int rec) const { return flags_[size_t(rec - 1)] & kChecked; }

  // Goals of a side in band b (1-18).
  int bandGoals(int rec, Side side, int band) const {
    const uint8_t v = bands_[size_t(rec - 1) * kBands + size_t(band - 1)];
    return side == Side::Home ? v & 0x0F : v >> 4;
  }
  // All 18 bands of a side, band 1 first.
  std::array<uint8_t, kBands> bands(int rec, Side side) const;
  // The side's first-goal minute; 0 when it did not score.
  int firstGoal(int rec, Side side) const { return first_[2 * size_t(rec - 1) + (side == Side::Home ? 0 : 1)]; }
  FirstGoal firstGoal(int rec) const;

  // The goals in the order they fell.
  std::span<const GoalMark> goals(int rec) const {
    return {marks_.data() + start_[size_t(rec - 1)], start_[size_t(rec)] - start_[size_t(rec - 1)]};
  }
  // Goals of a side in minutes a to b (a window outside 1-90 is cut to it).
  int goalsInWindow(int rec, Side side, int a, int b) const;
  int goalsTotal(int rec, Side side) const { return goalsInWindow(rec, side, 1, 90); }
  // The score after minute m (minutes 1 to m; 0 gives 0-0, 90 the whole match).
  Score scoreAt(int rec, int minute) const;
  // The side's first goal after minute `after` (in minutes after+1 to 90);
  // 0 when it scored no more.
  int nextGoal(int rec, Side side, int after) const;

 private:
  enum : uint8_t { kPlayed = 1, kChecked = 2 };
  TableStamp stamp_;
  bool built_ = false;
  std::vector<uint8_t> flags_;
  std::vector<uint8_t> first_;   // two per record: home, away
  std::vector<uint8_t> bands_;   // 18 per record: home goals low nibble, away high
  std::vector<uint32_t> start_;  // records + 1 offsets into marks_
  std::vector<GoalMark> marks_;
};

}  // namespace zelkor::football
