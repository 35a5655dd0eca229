/*
 * Builds the in-memory match and settings tables that the rating maker's tests run on, and runs
 * outside commands whose output the tests compare. The constructor puts both tables into the
 * context, so add() can append games straight away; the record number add() returns is what
 * argsFor() takes to build an opening.
 */
#include "fixture.h"

#include <cstdio>

#include "data/coretables.h"

namespace zelkor::ratingmaker::testing {

// A failed popen returns the default run: empty output and ok false. Only what the command writes
// to standard output is collected.
OracleRun runOracle(const std::string& command) {
  OracleRun run;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) run.output.append(buf, n);
  // pclose waits for the command to end, so ok needs a zero exit status as well as a started
  // process.
  run.ok = pclose(p) == 0;
  return run;
}

// Index 0 is minute 1: goalString(1, 2) marks indexes 9, 49 and 50. Goals that would pass index 44
// or 89 are dropped, and a negative count marks none.
std::string goalString(int firstHalf, int secondHalf) {
  std::string s(90, '0');
  for (int i = 0; i < firstHalf && 9 + i < 45; ++i) s[size_t(9 + i)] = '1';
  for (int i = 0; i < secondHalf && 49 + i < 90; ++i) s[size_t(49 + i)] = '1';
  return s;
}

Fixture::Fixture() : TestContext("zk-ratingmaker", zelkor::testing::FixedClock(Date::fromYmd(2025, 3, 1))) {
  prompter.answer = true;
  Context& c = open();
  registerCoreLayouts(c.layouts());
  registerRatingMakerLayouts(c.layouts());
  c.files().createDirectories(c.folders().baze);
  c.tables().put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  c.tables().put(zelkor::slot::settings, Table("settings", settingsSchema()));
  c.state().selection.vpsezoncurent = "25";
  c.state().selection.vpsezoncurentv = "25";
}

Table& Fixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }

int Fixture::add(const Game& g) {
  Table& m = matches();
  const MatchFields f(m);
  const int r = m.append();
  std::string code = g.codmeci;
  if (code.empty()) {
    char buf[16];
    // The number advances only for games without a code of their own; league "0101" first gives
    // "0101000001".
    std::snprintf(buf, sizeof buf, "%06d", next_++);
    code = g.league + buf;
  }
  m.setStr(f.codmeci, r, code);
  m.setStr(f.sezonul, r, g.season);
  // The date must parse, as the result is dereferenced unchecked.
  m.setDate(f.datameci, r, *Date::parseIso(g.date));
  m.setStr(f.stare, r, g.stare);
  m.setStr(f.txtechipa1, r, g.home);
  m.setStr(f.txtechipa2, r, g.away);
  m.setStr(f.codechipa1, r, g.homeCode.empty() ? g.league.substr(0, 2) + "001" : g.homeCode);
  m.setStr(f.codechipa2, r, g.awayCode.empty() ? g.league.substr(0, 2) + "002" : g.awayCode);
  m.setNum(f.scor1, r, g.scor1);
  m.setNum(f.scor2, r, g.scor2);
  m.setNum(f.scorp1, r, g.scorp1);
  m.setNum(f.scorp2, r, g.scorp2);
  m.setNum(f.elohomeo, r, g.elohome);
  m.setNum(f.eloawayo, r, g.eloaway);
  // The scores are full-time totals, so 3 goals with 1 by half time leave 2 for the second half.
  m.setStr(f.mgolh, r, g.mgolh.empty() ? goalString(g.scorp1, g.scor1 - g.scorp1) : g.mgolh);
  m.setStr(f.mgola, r, g.mgola.empty() ? goalString(g.scorp2, g.scor2 - g.scorp2) : g.mgola);
  return r;
}

OpeningArgs Fixture::argsFor(int rec, int upcoming) const {
  return matchArgs(const_cast<Fixture*>(this)->matches(), rec, upcoming);
}

SampleOptions Fixture::options(const RatingMakerState& s, SampleSettings settings) const {
  return sampleOptions(s, settings);
}

}  // namespace zelkor::ratingmaker::testing
