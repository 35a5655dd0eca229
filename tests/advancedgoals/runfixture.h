#pragma once
// A run of the advanced goals engine over the fixture's tables: the
// options of the window, the engine kept between runs, and readers of the
// run's three tables.

#include <filesystem>
#include <string>
#include <vector>

#include "advancedgoals/engine.h"
#include "advancedgoals/tables.h"
#include "agsfixture.h"

namespace zelkor::advancedgoals::testing {

// A game with goals at the minutes (a minute twice is a "D"), its
// half-time score the goals by 45 unless given.
inline G game(std::vector<int> home, std::vector<int> away, int half1 = -1, int half2 = -1) {
  G g;
  g.homeGoals = std::move(home);
  g.awayGoals = std::move(away);
  int h1 = 0, a1 = 0;
  for (int m : g.homeGoals) h1 += m <= 45;
  for (int m : g.awayGoals) a1 += m <= 45;
  g.numbers["scorp1"] = half1 >= 0 ? half1 : h1;
  g.numbers["scorp2"] = half2 >= 0 ? half2 : a1;
  return g;
}

class RunFixture : public Fixture {
 public:
  RunFixture() {
    league("0101");
    std::filesystem::create_directories(ctx().folders().baze);
  }

  AgsRunResult calculate() {
    run.source = options;
    return engine.calculate(ctx(), state, run, host);
  }
  const Table& games() { return ctx().tables().at(slot::goalspage3); }
  const Table& minutes() { return ctx().tables().at(slot::goalsintervalpage3); }
  const Table& markets() { return ctx().tables().at(slot::goalspage7); }
  // A field of the kept game `row` of `goalspage3`.
  double num(int row, const char* field) { return games().num(games().field(field), row); }
  std::string str(int row, const char* field) { return games().str(games().field(field), row); }
  // The record of a market by its base name.
  int market(const std::string& name) {
    const Table& m = markets();
    return m.locate([&](int r) { return m.str(m.field("market0"), r) == name; });
  }
  double figure(const std::string& name, const char* field) { return markets().num(markets().field(field), market(name)); }

  AgsOptions run;
  AgsEngine engine;
};

}  // namespace zelkor::advancedgoals::testing
