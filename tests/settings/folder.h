#pragma once
// A small program folder for the settings tests, built in code: the
// settings store as a new start leaves it, the 89 leagues, a handful of
// clubs with their season divisions and places, a few games (among them
// the virtual league's), and the user's team names. Its release has
// different current seasons for the two country groups (27, and 26 for the
// calendar-year leagues), so a reader of the wrong position shows.

#include <string>
#include <vector>

#include "data/context.h"
#include "data/release.h"
#include "support/netfolder.h"
#include "support/testcontext.h"

namespace zelkor::settings::testing {

// A club of `echipe` (and its row of `echipeuser`).
struct Club {
  std::string code, name;
  std::string divisions;  // season k (1-based) is character k; the rest "0"
  int rating = 1500;
  int places[3] = {0, 0, 0};  // overall, home, away
};
// A game of `meciuri`.
struct Game {
  std::string codmeci, home, away;
};

// Divisions that put a club in `division` in the seasons listed.
std::string divisionsIn(std::initializer_list<int> seasons, char division);

class SettingsFolder : public zelkor::testing::TestContext {
 public:
  SettingsFolder();
  std::vector<Club> clubs;
  std::vector<Game> games;
  Release release = Release::of(27, 26, 1);
  zelkor::testing::net::MemorySecrets secrets;

  // Writes the folder and starts a context over it: the tables in their
  // slots, the state begun, the settings read as the start reads them.
  Context& start();
  // A new start over the same files (the tables written so far).
  Context& restart();

  Path baze() const { return dir() / "baze"; }
  // Every settings row (key, value), in stored order.
  std::vector<std::pair<std::string, std::string>> settingsRows();
  // The same rows as python3-dbfread reads them from the file.
  std::vector<std::pair<std::string, std::string>> settingsRowsByPeer();
  // A file's bytes, to show that it did not change.
  std::string fileBytes(const std::string& name);

 private:
  void write();
  Context& open();
  bool written_ = false;
};

}  // namespace zelkor::settings::testing
