#pragma once
// The services a test hands the code under test in place of the user and
// the world: a clock that stands still (or ticks only when read), a
// prompter that answers from a script and keeps every box it was shown,
// and a progress that holds every run to its end, on which Esc is pressed
// at a chosen pass.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace zelkor::testing {

// now() answers `at`; milliseconds() adds `tick` to its counter on every
// read (0: time stands still; 1: every duration is a little over nothing).
class FixedClock : public Clock {
 public:
  // 19 February 2025, 12:34:56: the day the tests' program folders are for.
  FixedClock();
  // Noon of `day`.
  explicit FixedClock(Date day);
  explicit FixedClock(DateTime at) : at(at) {}

  DateTime now() override { return at; }
  int64_t milliseconds() override { return ms += tick; }

  DateTime at;
  int64_t tick = 0;
  int64_t ms = 0;
};

// One box shown: a notice ("tell"), a yes/no question ("ask"), an OK/Cancel
// question ("okcancel"), a line of input ("input", its label as the text),
// a colour question ("colour", its title as the text), a save dialog
// ("save") or an open dialog ("open", its title as the title and its prompt
// as the text).
struct Prompt {
  std::string kind;
  std::string title;
  std::string text;
  Icon icon = Icon::Information;
  // "title: text", the box in one line.
  std::string line() const { return title + ": " + text; }
};

class ScriptedPrompter : public Prompter {
 public:
  void tell(Icon icon, std::string_view title, std::string_view text) override;
  bool ask(std::string_view title, std::string_view text, Icon icon) override;
  std::optional<std::string> input(std::string_view title, std::string_view label,
                                   std::string_view initial) override;
  bool okCancel(std::string_view title, std::string_view text, Icon icon) override;
  // A "yesnocancel" box, answered from `choices`.
  Answer yesNoCancel(std::string_view title, std::string_view text, Icon icon) override;
  std::optional<Rgb> chooseColour(std::string_view title, const Rgb& initial) override;
  // A "save" box: the prompt as its title, the proposed name as its text.
  std::optional<std::string> saveFile(std::string_view prompt, std::string_view proposedName,
                                      std::string_view extension) override;
  std::optional<std::string> openFile(std::string_view prompt, std::string_view button, std::string_view title,
                                      std::string_view extension) override;
  // A notice, as tell(); `closedAfter` keeps its seconds.
  void tellFor(Icon icon, std::string_view title, std::string_view text, int seconds) override;

  std::deque<bool> answers;                        // for ask() and okCancel(), in turn
  bool answer = false;                             // once `answers` is empty
  std::deque<Answer> choices;                      // for yesNoCancel(); empty = Cancel
  std::deque<std::optional<std::string>> inputs;   // for input(); empty = cancelled
  std::deque<std::optional<Rgb>> colours;          // for chooseColour(); empty = cancelled
  std::deque<std::optional<std::string>> saves;    // for saveFile(); empty = cancelled
  std::deque<std::optional<std::string>> opens;    // for openFile(); empty = cancelled
  std::vector<int> closedAfter;                    // the seconds of each tellFor(), in turn
  std::vector<Rgb> colourOffered;                  // the colour each question started from
  std::function<void()> whileAsking;               // runs inside ask(), as a modal box would

  std::vector<Prompt> prompts;                     // every box, in order

  std::vector<Prompt> told() const;                // the notices
  std::vector<std::string> toldLines() const;      // the notices as "title: text"
  std::vector<std::string> askedLines() const;     // the yes/no questions as "title: text"
  std::vector<std::string> okCancelLines() const;  // the OK/Cancel questions as "title: text"
  std::vector<std::string> yesNoCancelLines() const;  // the Yes/No/Cancel questions as "title: text"
  int questions() const;
  // The notices and questions since the last take(), as "title: text".
  std::vector<std::string> take();
  // Forgets every box shown so far.
  void clear();

 private:
  std::vector<std::string> lines(const char* kind) const;
  size_t taken_ = 0;
};

// The progress every test hands the code: it keeps what the runs showed
// and holds them to their pairs. A begin without its end is the fault that
// froze the program's window (the long-run guard then drops every click),
// so a progress that goes with a run still open, or that saw an end with no
// run open, fails the test it belongs to; balanced() tells it earlier, at
// the end of any call a test makes. Runs may nest, each with its own end.
class RecordingProgress : public Progress {
 public:
  RecordingProgress() = default;
  ~RecordingProgress() override;
  RecordingProgress(const RecordingProgress&) = delete;
  RecordingProgress& operator=(const RecordingProgress&) = delete;

  void begin(int maximum) override;
  void step(int value) override { steps.push_back(value); }
  void status(std::string_view text, bool bold) override;
  std::string statusText() const override { return text_; }
  bool keepGoing() override { return true; }
  void end() override;

  int depth() const { return depth_; }
  // No run open, and no end without its begin.
  bool balanced() const { return depth_ == 0 && strayEnds_ == 0; }
  // "2 runs open" or "1 end without a run", for a failure message.
  std::string imbalance() const;
  // Forgets what the runs showed; the runs still open stay open.
  void clear();

  std::vector<int> begins;       // the maximum of every begin, in order
  std::vector<int> steps;        // every bar position
  std::vector<std::string> texts;  // every status text
  int ends = 0;
  int deepest = 0;               // the most runs open at once

 private:
  int depth_ = 0;
  int strayEnds_ = 0;
  std::string text_;
};

// keepGoing() answers false from pass `stopAt` on (1-based); never when 0.
class EscProgress : public RecordingProgress {
 public:
  bool keepGoing() override { return stopAt == 0 || ++passes < stopAt; }
  int stopAt = 0;
  int passes = 0;
};

// Keeps every address it is asked to open, and says it opened it.
class RecordingUrls : public UrlOpener {
 public:
  bool open(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

// Keeps every tone it is asked to play, as (frequency, duration).
class RecordingSound : public Sound {
 public:
  void beep(int frequencyHz, int durationMs) override { tones.emplace_back(frequencyHz, durationMs); }
  std::vector<std::pair<int, int>> tones;
};

}  // namespace zelkor::testing
