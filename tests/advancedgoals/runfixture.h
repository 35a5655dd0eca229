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
