#pragma once
// A tiny program folder for the start-up and exit tests: every shipped
// table with a handful of rows, the container, the release table, the
// lock table, an unsorted odds-change log and an alerts table. Built in
// code so each test can see the rows it checks.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/context.h"
#include "data/release.h"
#include "support/testcontext.h"

namespace zelkor::app::testing {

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

// A context over a mini folder in a temporary folder; its prompter answers
// Yes.
class MiniFolder : public zelkor::testing::TestContext {
 public:
  MiniFolder();
  Files& files() { return realFiles(); }
  const Folders& folders() const { return ctx().folders(); }
  Path baze() const { return ctx().folders().baze; }
  Path work() const { return dir(); }
  // A fresh context over the same folder, as a new start of the program
  // makes (the old one is dropped first, releasing its locks).
  Context& restart() { return open(); }
};

// Every file under `dir` (relative name -> content), for comparing folders.
std::map<std::string, std::string> folderContent(const Path& dir);
// Runs `child` in a forked process and returns its exit status.
int inChildProcess(const std::function<int()>& child);

}  // namespace zelkor::app::testing
