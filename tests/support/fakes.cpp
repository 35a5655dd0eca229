/*
 * Test doubles for time, progress and user dialogs that record what the code under test does, so a
 * test can check it afterwards. Each dialog call first appends its box to one shared list, then
 * takes the front of the matching script queue, or a default once that queue is empty. The listing
 * methods filter that list by kind, while a cursor remembers how far it has been handed out. The
 * progress counts open runs and reports any imbalance to GoogleTest when it is destroyed.
 */
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelkor::testing {

namespace {
constexpr int32_t kNoon = 12 * 3600 * 1000;
}

// The time part counts milliseconds from midnight: 12:34:56 is 45,296 seconds, so 45,296,000.
FixedClock::FixedClock() : at{Date::fromYmd(2025, 2, 19), (12 * 3600 + 34 * 60 + 56) * 1000} {}

FixedClock::FixedClock(Date day) : at{day, kNoon} {}

RecordingProgress::~RecordingProgress() {
  // ADD_FAILURE is non-fatal and does not return, so it can be used in a destructor; the object
  // must die while its test still runs for the failure to count there.
  if (!balanced()) ADD_FAILURE() << "the progress was left unbalanced: " << imbalance();
}

void RecordingProgress::begin(int maximum) {
  begins.push_back(maximum);
  deepest = std::max(deepest, ++depth_);
}

void RecordingProgress::status(std::string_view text, bool) {
  text_ = text;
  texts.emplace_back(text);
}

void RecordingProgress::end() {
  ++ends;
  // A stray end is counted apart and never takes the depth below zero. Otherwise an end followed
  // by a begin would sum to 0 and pass as balanced.
  if (depth_ == 0) ++strayEnds_;
  else --depth_;
}

void RecordingProgress::clear() {
  begins.clear();
  steps.clear();
  texts.clear();
  ends = 0;
  // Restarts from the runs still open, not from 0. Stray ends are kept too, so clearing cannot
  // hide an imbalance.
  deepest = depth_;
}

std::string RecordingProgress::imbalance() const {
  std::string out;
  if (depth_ > 0) out = std::to_string(depth_) + (depth_ == 1 ? " run" : " runs") + " open";
  if (strayEnds_ > 0)
    out += (out.empty() ? "" : ", ") + std::to_string(strayEnds_) + (strayEnds_ == 1 ? " end" : " ends") +
           " without a run";
  return out.empty() ? "balanced" : out;
}

void ScriptedPrompter::tell(Icon icon, std::string_view title, std::string_view text) {
  prompts.push_back({"tell", std::string(title), std::string(text), icon});
}

bool ScriptedPrompter::ask(std::string_view title, std::string_view text, Icon icon) {
  prompts.push_back({"ask", std::string(title), std::string(text), icon});
  // Runs after the box is recorded and before the answer is taken, so the callback can inspect the
  // box or still queue its answer.
  if (whileAsking) whileAsking();
  if (answers.empty()) return answer;
  const bool a = answers.front();
  answers.pop_front();
  return a;
}

bool ScriptedPrompter::okCancel(std::string_view title, std::string_view text, Icon icon) {
  prompts.push_back({"okcancel", std::string(title), std::string(text), icon});
  if (whileAsking) whileAsking();
  // Draws on the same queue as ask(), so a script must list both kinds of answer in the order the
  // boxes appear.
  if (answers.empty()) return answer;
  const bool a = answers.front();
  answers.pop_front();
  return a;
}

Answer ScriptedPrompter::yesNoCancel(std::string_view title, std::string_view text, Icon icon) {
  prompts.push_back({"yesnocancel", std::string(title), std::string(text), icon});
  if (whileAsking) whileAsking();
  if (choices.empty()) return Answer::Cancel;
  const Answer a = choices.front();
  choices.pop_front();
  return a;
}

std::optional<Rgb> ScriptedPrompter::chooseColour(std::string_view title, const Rgb& initial) {
  prompts.push_back({"colour", std::string(title), std::string(title), Icon::Question});
  colourOffered.push_back(initial);
  if (colours.empty()) return std::nullopt;
  // A queued nullopt cancels just this question and leaves the later entries in place.
  auto c = colours.front();
  colours.pop_front();
  return c;
}

std::optional<std::string> ScriptedPrompter::input(std::string_view title, std::string_view label,
                                                   std::string_view) {
  prompts.push_back({"input", std::string(title), std::string(label), Icon::Question});
  if (inputs.empty()) return std::nullopt;
  auto v = inputs.front();
  inputs.pop_front();
  return v;
}

std::optional<std::string> ScriptedPrompter::saveFile(std::string_view prompt, std::string_view proposedName,
                                                      std::string_view) {
  prompts.push_back({"save", std::string(prompt), std::string(proposedName), Icon::Question});
  if (saves.empty()) return std::nullopt;
  auto v = saves.front();
  saves.pop_front();
  return v;
}

std::optional<std::string> ScriptedPrompter::openFile(std::string_view prompt, std::string_view,
                                                      std::string_view title, std::string_view) {
  prompts.push_back({"open", std::string(title), std::string(prompt), Icon::Question});
  if (opens.empty()) return std::nullopt;
  auto v = opens.front();
  opens.pop_front();
  return v;
}

void ScriptedPrompter::tellFor(Icon icon, std::string_view title, std::string_view text, int seconds) {
  // Only timed notices add an entry here, so its indexes differ from those of told() once plain
  // notices are mixed in.
  closedAfter.push_back(seconds);
  tell(icon, title, text);
}

std::vector<Prompt> ScriptedPrompter::told() const {
  std::vector<Prompt> out;
  for (const Prompt& p : prompts)
    if (p.kind == "tell") out.push_back(p);
  return out;
}

std::vector<std::string> ScriptedPrompter::lines(const char* kind) const {
  std::vector<std::string> out;
  for (const Prompt& p : prompts)
    if (p.kind == kind) out.push_back(p.line());
  return out;
}

std::vector<std::string> ScriptedPrompter::toldLines() const { return lines("tell"); }

std::vector<std::string> ScriptedPrompter::askedLines() const { return lines("ask"); }

std::vector<std::string> ScriptedPrompter::okCancelLines() const { return lines("okcancel"); }

std::vector<std::string> ScriptedPrompter::yesNoCancelLines() const { return lines("yesnocancel"); }

int ScriptedPrompter::questions() const { return int(askedLines().size()); }

std::vector<std::string> ScriptedPrompter::take() {
  std::vector<std::string> out;
  // The cursor also passes the kinds it leaves out: after a notice, an input and a question, this
  // returns two lines and the next call none.
  for (; taken_ < prompts.size(); ++taken_)
    if (prompts[taken_].kind != "input" && prompts[taken_].kind != "colour" && prompts[taken_].kind != "save" &&
        prompts[taken_].kind != "open")
      out.push_back(prompts[taken_].line());
  return out;
}

void ScriptedPrompter::clear() {
  prompts.clear();
  // Must go back with the list; left at 3, it would make take() skip the next three boxes. Queued
  // answers stay.
  taken_ = 0;
}

}  // namespace zelkor::testing
