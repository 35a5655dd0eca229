#pragma once
// A tiny program folder for the start-up and exit tests: every shipped
// table with a handful of rows, the container, the release table, the
// lock table, an unsorted odds-change log and an alerts table. Built in
// code so each test can see the rows it checks.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/context.h"
#include "data/release.h"
#include "support/tempdir.h"

namespace zelkor::app::testing {

class FixedClock : public Clock {
 public:
  DateTime now() override { return at; }
  int64_t milliseconds() override { return 0; }
  DateTime at{Date::fromYmd(2025, 2, 19), (12 * 3600 + 34 * 60 + 56) * 1000};
};

class RecordingPrompter : public Prompter {
 public:
  void tell(Icon, std::string_view title, std::string_view text) override {
    told.push_back(std::string(title) + ": " + std::string(text));
  }
  bool ask(std::string_view title, std::string_view text, Icon) override {
    asked.push_back(std::string(title) + ": " + std::string(text));
    return answer;
  }
  std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
  std::vector<std::string> told, asked;
  bool answer = true;
};

// The release of the folder: "25" for most leagues, "26" for the
// calendar-year ones, so the current-season copy has to tell them apart.
Release miniRelease();

// One match row of the folder.
struct MiniMatch {
  std::string codmeci, sezonul, home, away, homeName, awayName;
};
const std::vector<MiniMatch>& miniMatches();
// How many of them belong to the current season of their league.
int miniCurrentSeasonMatches();

// Writes the folder under `work` (baze, erori, ...).
void writeMiniFolder(Files& files, const Path& work);

// A context over a mini folder in a temporary folder.
class MiniFolder {
 public:
  MiniFolder();
  ~MiniFolder();
  Context& ctx() { return *ctx_; }
  Files& files() { return *files_; }
  const Folders& folders() const { return ctx_->folders(); }
  Path baze() const { return ctx_->folders().baze; }
  Path work() const { return dir_.path(); }
  // A fresh context over the same folder, as a new start of the program
  // makes (the old one is dropped first, releasing its locks).
  Context& restart();

  FixedClock clock;
  RecordingPrompter prompter;
  QuietProgress progress;

 private:
  zelkor::testing::TempDir dir_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Context> ctx_;
};

// Every file under `dir` (relative name -> content), for comparing folders.
std::map<std::string, std::string> folderContent(const Path& dir);
// Runs `child` in a forked process and returns its exit status.
int inChildProcess(const std::function<int()>& child);

}  // namespace zelkor::app::testing
