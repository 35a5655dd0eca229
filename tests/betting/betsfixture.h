#pragma once
// Small bets folders for the tests: the five tables in a temporary baze,
// a few leagues, teams and games, and bets made by a one-line helper.

#include <memory>
#include <string>

#include "betting/store.h"
#include "data/coretables.h"
#include "platform/archiver.h"
#include "support/testcontext.h"

namespace zelkor::testing {

class BetsFolder {
 public:
  explicit BetsFolder(const std::string& tag = "bets");
  // A new start of the program over `files` (the real ones by default),
  // with an archiver over them and the bets tables open.
  void reopen(Files* files = nullptr);
  Context& ctx() { return tc.ctx(); }
  TableStore& store() { return tc.ctx().tables(); }
  Table& mybets() { return store().at(betting::slot::mybets); }
  Table& accounts() { return store().at(betting::slot::accounts); }
  Table& markets() { return store().at(betting::slot::markets); }
  Table& games() { return games_; }
  Table& leagues() { return leagues_; }
  Table& teams() { return teams_; }

  // A game of league "0101" (or `league`): played when `state` is "J".
  int game(const std::string& code, const std::string& state, int s1, int s2, int p1, int p2,
           const std::string& home = "Alpha", const std::string& away = "Beta");
  void setScore(int rec, int s1, int s2, int p1, int p2);
  // A bet as the dialog writes it; settled from `outcome` when not 0.
  int bet(const std::string& account, const std::string& marketd, double odds, double stake,
          const std::string& codmeci = "0101250001", int outcome = 0, double profit = 0,
          const std::string& league = "England-Premier League", int leagueC = 1);

  TestContext tc;
  std::unique_ptr<Archiver> archiver;

 private:
  Table games_;
  Table leagues_;
  Table teams_;
  int next_ = 0;
};

}  // namespace zelkor::testing
