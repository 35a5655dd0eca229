#pragma once
// Runs of an event over a team's games, newest first: the current run (how
// many of the latest games in a row have the event; 0 when the latest
// lacks it), the longest run of consecutive games with it, and the streak
// gap (how many games are newer than the newest run of r). The games
// are those the caller kept: a game it left out neither breaks nor extends
// a run.

namespace zelkor::football {

struct RunLengths {
  int current = 0;
  int longest = 0;
};

// `holds(i)` for i = 0 (the newest game) to n - 1 (the oldest).
template <class Holds> RunLengths eventRuns(int n, Holds&& holds) {
  RunLengths out;
  int run = 0;
  bool broken = false;
  for (int i = 0; i < n; ++i) {
    if (holds(i)) {
      ++run;
      if (run > out.longest) out.longest = run;
      if (!broken) out.current = run;
    } else {
      run = 0;
      broken = true;
    }
  }
  return out;
}

// The streak gap: the smallest p (from 1 at the newest game) at which the
// games p to p + r - 1 all hold gives p - 1; kNoStreak when no r games in
// a row hold (fewer than r games too).
inline constexpr int kNoStreak = 99;
template <class Holds> int streakGap(int n, int r, Holds&& holds) {
  int run = 0;
  for (int i = 0; i < n; ++i) {
    run = holds(i) ? run + 1 : 0;
    if (run >= r) return i - r + 1;
  }
  return kNoStreak;
}

}  // namespace zelkor::football
