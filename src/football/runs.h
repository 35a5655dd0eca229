#pragma once
// Runs of an event over a team's games, newest first: the current run (how
// many of the latest games in a row have the event; 0 when the latest
// lacks it) and the longest run of consecutive games with it. The games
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

}  // namespace zelkor::football
