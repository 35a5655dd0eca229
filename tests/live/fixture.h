#pragma once
// A context with the match, league, settings and My games tables in memory
// and the live tables in their slots (its clock stands at noon, 1 March
// 2025, in the GMT zone), and a builder of games as one line of text each.

#include <functional>
#include <string>
#include <vector>

#include "live/live.h"
#include "support/fakes.h"
#include "support/matchrecord.h"
#include "support/testcontext.h"

namespace zelkor::live::testing {

// A recording progress: every status text in turn, and whether every run
// begun was ended.
class RecordingProgress : public Progress {
 public:
  void begin(int) override {
    ++depth, ++runs;
    if (onBegin) onBegin();
  }
  void step(int) override {}
  void status(std::string_view text, bool) override { statuses.emplace_back(text); }
  std::string statusText() const override { return statuses.empty() ? std::string() : statuses.back(); }
  bool keepGoing() override { return true; }
  void end() override { --depth; }
  int depth = 0, runs = 0;
  std::vector<std::string> statuses;
  std::function<void()> onBegin;  // a run begun, as a long one would take time
};

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  ~Fixture();
  Table& matches();
  Table& games();    // meciurilive
  Table& mygames();  // by the fields the list reads: codmeci, verif

  // One game: "0101 2025-03-01 S" (league or a whole ten-character code,
  // date, state) and words: "h=3,44,5D" / "a=..." goal minutes (the
  // stored score is their count), "score=2-1", "half=1-0", "elo=1500-1450",
  // "teams=Alpha-Beta", and any text or number field of the match table
  // ("alertyhh=03000000000000", "cotaa=2.10"). Its record.
  int game(const std::string& line);
  // Many played games of league 0101 before 1 March 2025, each line's words
  // as game() reads them after the state.
  void history(const std::vector<std::string>& words, const std::string& league = "0101");

  // The day's list of `position` on `picked` (the clock's day by default).
  LiveListResult build(int position = 1, Date picked = {});
  // A column of meciurilive, trimmed, in record order.
  std::vector<std::string> column(const std::string& field);

  void setting(const std::string& key, const std::string& value);

  LiveEngine engine;
  RecordingProgress recording;
  zelkor::testing::RecordingSound sound;

 private:
  int nextGame_ = 1;
};

using zelkor::testing::goalString;

}  // namespace zelkor::live::testing
