#pragma once
// A context for the upcoming engine's tests: the match and league tables
// in memory (the league table holds the catalogue's 89 leagues in order),
// the upcoming list in its slot, a clock on Wednesday 19 February 2025 at
// 14:05, a prompter that keeps every box, a progress that records what the
// run showed and can press Esc, a view that records the wait window and
// the grid; and a builder of coming games, one line each.

#include <memory>
#include <string>
#include <vector>

#include "support/testcontext.h"
#include "upcoming/engine.h"

namespace zelkor::upcoming::testing {

// The support's recording progress (every run held to its end), on which
// Esc is "pressed" before the passes named in `escAt`: keepGoing() then
// asks the prompter the stop question and goes on when the answer is No.
class RecordingProgress : public zelkor::testing::RecordingProgress {
 public:
  bool keepGoing() override;

  Prompter* prompter = nullptr;
  std::vector<int> escAt;  // 1-based passes
  int passes = 0;
};

// The view's calls, in order, with the number of boxes shown before each.
class RecordingView : public RunView {
 public:
  explicit RecordingView(const zelkor::testing::ScriptedPrompter& p) : prompter_(p) {}
  void openWait() override { record("openWait"); }
  void closeWait() override { record("closeWait"); }
  void detachGrid() override { record("detachGrid"); }
  void attachGrid() override { record("attachGrid"); }
  std::vector<std::string> calls;

 private:
  void record(const char* what) { calls.push_back(std::string(what) + "@" + std::to_string(prompter_.prompts.size())); }
  const zelkor::testing::ScriptedPrompter& prompter_;
};

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& matches();
  Table& list();
  const UpcomingFields& fields();

  // One match: "0101 25 2025-02-19 1500 A-B S" (league, season, date,
  // GMT kick-off, home and away team letters, state), optionally followed
  // by a score "2-1" and a half-time score "1-0". Team X of league CC0D is
  // CC + three digits (A = 001). The game code is the league and a running
  // number unless given. Returns the record.
  int game(const std::string& line, std::string codmeci = {});
  std::string team(char letter, const std::string& country = "01") const;

  // A run with the fixture's controls.
  RunOutcome run(int refresh = 0);
  // Game codes of the list's visible rows, in order.
  std::vector<std::string> codes();
  // A field of the list's row of a game code, as text.
  std::string cell(const std::string& codmeci, const std::string& field);

  // Writes a table into the data folder (baze/<name>.dbf).
  void writeTable(const std::string& name, const Schema& schema, const std::vector<std::vector<std::string>>& rows);

  PageControls controls;
  RecordingProgress recording;
  RecordingView view{prompter};
  zelkor::testing::RecordingSound sound;
  std::unique_ptr<Engine> engine;

 private:
  int next_ = 1;
};

}  // namespace zelkor::upcoming::testing
