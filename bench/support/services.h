#pragma once
// Services for the benchmarks that build a context or a main window
// themselves: a prompter that shows nothing, and a clock that stands still.

#include "platform/services.h"

namespace zelkor::bench {

// Shows nothing and gives one answer to every question.
class SilentPrompter : public Prompter {
 public:
  explicit SilentPrompter(bool answer) : answer_(answer) {}
  void tell(Icon, std::string_view, std::string_view) override {}
  bool ask(std::string_view, std::string_view, Icon) override { return answer_; }
  std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override { return {}; }
  // Every save question answered with this file; cancelled while empty.
  std::optional<std::string> saveFile(std::string_view, std::string_view, std::string_view) override {
    if (saveTo.empty()) return std::nullopt;
    return saveTo;
  }
  std::string saveTo;

 private:
  bool answer_;
};

class StillClock : public Clock {
 public:
  explicit StillClock(DateTime at) : at_(at) {}
  DateTime now() override { return at_; }
  int64_t milliseconds() override { return 0; }

 private:
  DateTime at_;
};

// Plays nothing: a benchmark opens no audio device.
class SilentSound : public Sound {
 public:
  void beep(int, int) override {}
};

}  // namespace zelkor::bench
