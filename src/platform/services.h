#pragma once
// The services through which engine code reaches the user and the world.
// The program implements them with Qt (ui/), tests with scripted fakes
// (tests/support). Engine code holds none of them itself: they come from
// the Context.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/date.h"

namespace zelkor {

// ---- questions and notices ----
enum class Icon { Information, Warning, Error, Question, Stop, None };
// The button that closed a Yes/No/Cancel question.
enum class Answer { Yes, No, Cancel };

class Prompter {
 public:
  virtual ~Prompter() = default;
  // A notice with one OK button.
  virtual void tell(Icon icon, std::string_view title, std::string_view text) = 0;
  // A yes/no question; true = Yes.
  virtual bool ask(std::string_view title, std::string_view text, Icon icon = Icon::Question) = 0;
  // A line of text; nullopt = cancelled.
  virtual std::optional<std::string> input(std::string_view title, std::string_view label,
                                           std::string_view initial = {}) = 0;
  // The name of a file to write: `prompt` labels the name ("Excel file:"),
  // `proposedName` is the name offered (a bare name, or a path), and
  // `extension` ("XLS", without the dot) is added to a name chosen without
  // one. An existing file is chosen without a question (exports replace
  // it). nullopt = cancelled; a prompter that cannot ask answers so.
  virtual std::optional<std::string> saveFile(std::string_view prompt, std::string_view proposedName,
                                              std::string_view extension) {
    (void)prompt, (void)proposedName, (void)extension;
    return std::nullopt;
  }

  // A question with OK and Cancel buttons, OK the default; true = OK. A
  // prompter without such a box asks it as its yes/no question.
  virtual bool okCancel(std::string_view title, std::string_view text, Icon icon = Icon::Warning) {
    return ask(title, text, icon);
  }
  // A question with Yes, No and Cancel buttons, Yes the default and Esc
  // its Cancel. A prompter without such a box asks its yes/no question
  // (never Cancel).
  virtual Answer yesNoCancel(std::string_view title, std::string_view text, Icon icon = Icon::Question) {
    return ask(title, text, icon) ? Answer::Yes : Answer::No;
  }
  // The colour question, `initial` preselected: the colour chosen, nullopt
  // when cancelled (always, for a prompter that has no such box).
  virtual std::optional<Rgb> chooseColour(std::string_view title, const Rgb& initial) {
    (void)title, (void)initial;
    return std::nullopt;
  }
  // The name of an existing file to read: `prompt` labels the name
  // ("Restore the file:"), `button` is the caption of the open button,
  // `title` the window's, and only files ending in `extension` ("7z",
  // without the dot) are listed. nullopt = cancelled; a prompter that
  // cannot ask answers so.
  virtual std::optional<std::string> openFile(std::string_view prompt, std::string_view button,
                                              std::string_view title, std::string_view extension) {
    (void)prompt, (void)button, (void)title, (void)extension;
    return std::nullopt;
  }
  // A notice that closes by itself after `seconds` unless OK closes it
  // first. A prompter without such a box shows its plain notice.
  virtual void tellFor(Icon icon, std::string_view title, std::string_view text, int seconds) {
    (void)seconds;
    tell(icon, title, text);
  }

  // The program's usual boxes.
  void info(std::string_view text) { tell(Icon::Information, "Info.", text); }
  void warn(std::string_view text) { tell(Icon::Warning, "Info.", text); }
  void error(std::string_view text) { tell(Icon::Error, "Info.", text); }
  bool sure(std::string_view text) { return ask("Are you sure?", text); }
};

// ---- long runs ----
// A loop over records reports through Progress: begin(max) before the loop
// (the bar runs 0..max, at least 1; Esc is switched on), keepGoing() at the
// start of every pass (false once the user pressed Esc and confirmed the
// stop; the loop then ends and keeps what it has), step() and status() as it
// goes, end() after it (bar back to 0, Esc off).
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void begin(int maximum) = 0;
  virtual void step(int value) = 0;
  virtual void status(std::string_view text, bool bold = false) = 0;
  virtual std::string statusText() const = 0;
  virtual bool keepGoing() = 0;
  virtual void end() = 0;
};

// Begins a run and ends it on every way out of the scope.
class ProgressRun {
 public:
  ProgressRun(Progress& p, int maximum) : p_(p) { p_.begin(maximum); }
  ~ProgressRun() { p_.end(); }
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;
  Progress& operator*() { return p_; }
  Progress* operator->() { return &p_; }

 private:
  Progress& p_;
};

// The stop check of a long loop: asks keepGoing() once every `stride`
// passes, so that a press of Esc is answered within a few milliseconds of
// work while the loop itself pays next to nothing; once the user
// confirmed a stop it stays stopped and asks no more. One check may serve
// several loops of one computation.
class StopPoll {
 public:
  explicit StopPoll(Progress& p, int stride = 256) : p_(p), stride_(stride < 1 ? 1 : stride) {}
  // One pass of a loop: true when the loop is to end.
  bool pass() {
    if (stopped_) return true;
    if (++passes_ < stride_) return false;
    passes_ = 0;
    stopped_ = !p_.keepGoing();
    return stopped_;
  }
  // Asks at once (a boundary between steps).
  bool ask() {
    if (!stopped_) {
      passes_ = 0;
      stopped_ = !p_.keepGoing();
    }
    return stopped_;
  }
  bool stopped() const { return stopped_; }
  // A stop confirmed through another check of the same computation.
  void stop() { stopped_ = true; }

 private:
  Progress& p_;
  int stride_;
  int passes_ = 0;
  bool stopped_ = false;
};

// ---- time ----
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() = 0;            // local wall-clock time
  virtual int64_t milliseconds() = 0;    // a monotonic counter, for durations
  Date today() { return now().date; }
};

// ---- small system services ----
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void beep(int frequencyHz, int durationMs) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens an http(s) address in the browser; anything else is refused.
  virtual bool open(std::string_view url) = 0;
};

// Passwords and other secrets, kept outside the data folder.
class Secrets {
 public:
  virtual ~Secrets() = default;
  virtual std::optional<std::string> get(std::string_view key) = 0;
  virtual void set(std::string_view key, std::string_view value) = 0;
  virtual void remove(std::string_view key) = 0;
};

// Implementations that need no user: a progress that never stops, a
// prompter that answers every question with a fixed answer, the system
// clock, silence.
class QuietProgress : public Progress {
 public:
  void begin(int) override {}
  void step(int) override {}
  void status(std::string_view text, bool) override { text_ = text; }
  std::string statusText() const override { return text_; }
  bool keepGoing() override { return true; }
  void end() override {}

 private:
  std::string text_;
};

class SystemClock : public Clock {
 public:
  DateTime now() override;
  int64_t milliseconds() override;
};

}  // namespace zelkor
