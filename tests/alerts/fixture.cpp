/*
 * Turns one-line game texts into table rows and runs the evaluator and the check over them.
 * write() does all the parsing; game() and upcomingGame() choose the table the row ends up in.
 * `release` steers both the writing and the judging, since game() uses it to decide on the copy
 * and evaluate() passes it on, so a test that changes it does so before adding games.
 */
#include "fixture.h"

#include <cstdio>
#include <sstream>

#include "data/coretables.h"
#include "data/matches.h"
#include "data/upcominglist.h"

namespace zelkor::alerts::testing {

namespace {

// "30D" puts a D at index 29, and "10,20" a 1 at indexes 9 and 19. Items must not be empty, and
// minutes run from 1 to 90.
std::string minutes(const std::string& list) {
  std::string s(90, '0');
  if (list == "-") return s;
  std::istringstream in(list);
  for (std::string m; std::getline(in, m, ',');) {
    const bool twice = m.back() == 'D';
    s[size_t(std::stoi(twice ? m.substr(0, m.size() - 1) : m) - 1)] = twice ? 'D' : '1';
  }
  return s;
}

// Goals take consecutive minutes: 2 from minute 10 mark 10 and 11. They must end by minute 90,
// which leaves room for 41 goals from minute 50.
std::string counted(int goals, int first) {
  std::string s(90, '0');
  for (int g = 0; g < goals; ++g) s[size_t(first - 1 + g)] = '1';
  return s;
}

}  // namespace

std::string code(bool on, int variant, int venue, int from, int to, int low, int high, int mode, int last) {
  char buf[32];
  // Sixteen digits in fixed places; a number wider than its field would shift all those after it.
  std::snprintf(buf, sizeof buf, "%d%d%d%02d%02d%03d%03d%d%02d", on ? 1 : 0, variant, venue, from, to, low, high, mode,
                last);
  return buf;
}

Fixture::Fixture() : TestContext("zk-alerts", zelkor::testing::FixedClock(Date::fromYmd(2025, 3, 1))) {
  prompter.answer = true;
  release = Release::of(25, 25, 1);
  Context& c = open();
  registerCoreLayouts(c.layouts());
  upcoming::registerUpcomingListLayout(c.layouts());
  registerEarlyAlertLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  // The same schema as the match table, so game() can append a record of one to the other.
  store.put(zelkor::slot::meciuricrt, Table("meciuricrt", meciuriSchema()));
  upcoming::openUpcomingList(store);
  openCheckTables(store);
  c.state().begin(Date::fromYmd(2025, 3, 1), release);
}

Table& Fixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }
Table& Fixture::current() { return ctx().tables().at(zelkor::slot::meciuricrt); }
Table& Fixture::upcoming() { return ctx().tables().at(upcoming::slot::meciuriupcoming); }
Table& Fixture::alerts() { return ctx().tables().at(slot::earlyalerts); }
// The overload without arguments is the result table; the one with a source runs the check.
Table& Fixture::check() { return ctx().tables().at(slot::earlyalertsgrdcheck); }

std::string Fixture::team(char letter, const std::string& country) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", letter - 'A' + 1);
  return country + buf;
}

int Fixture::write(Table& m, const std::string& line) {
  std::istringstream in(line);
  std::string season, date, pair, score;
  in >> season >> date >> pair >> score;
  const MatchFields f(m);
  const int r = m.append();
  m.setStr(f.sezonul, r, season);
  m.setDate(f.datameci, r, *Date::parseIso(date));
  m.setStr(f.orameci, r, "1500");
  m.setStr(f.etapa, r, "1");
  int h = 0, a = 0;
  if (score == "-") {
    m.setStr(f.stare, r, "S");
  } else {
    m.setStr(f.stare, r, "J");
    h = std::stoi(score.substr(0, score.find('-')));
    a = std::stoi(score.substr(score.find('-') + 1));
  }
  m.setNum(f.scor1, r, h);
  m.setNum(f.scor2, r, a);
  // Written from the score first, so that a later h= or a= can replace a string and leave the
  // score as it is.
  m.setStr(f.mgolh, r, counted(h, 10));
  m.setStr(f.mgola, r, counted(a, 50));
  std::string league = "0101", codmeci, country;
  // League, code and teams are only collected here and applied after the loop, so the words may
  // come in any order. An unlisted key must name a numeric column.
  for (std::string word; in >> word;) {
    const size_t eq = word.find('=');
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    if (key == "h") m.setStr(f.mgolh, r, minutes(value));
    else if (key == "a") m.setStr(f.mgola, r, minutes(value));
    else if (key == "state") m.setStr(f.stare, r, value);
    else if (key == "time") m.setStr(f.orameci, r, value);
    else if (key == "league") league = value;
    else if (key == "code") codmeci = value;
    else if (key == "round") m.setStr(f.etapa, r, value);
    else if (key == "teams") country = value;
    else if (key == "only") continue;
    else m.setNum(m.field(key), r, std::stod(value));
  }
  if (codmeci.empty()) {
    char buf[8];
    // The first game of league 0101 in season 25 gets 0101250001. The counter runs on across all
    // tables of the fixture.
    std::snprintf(buf, sizeof buf, "%04d", next_++);
    codmeci = league + season + buf;
  }
  m.setStr(f.codmeci, r, codmeci);
  // A cup game needs teams=01: league 9001 alone would give team 90001 instead of 01001.
  if (country.empty()) country = league.substr(0, 2);
  m.setStr(f.codechipa1, r, team(pair[0], country));
  m.setStr(f.codechipa2, r, team(pair[2], country));
  m.setStr(f.txtechipa1, r, std::string("Team ") + pair[0]);
  m.setStr(f.txtechipa2, r, std::string("Team ") + pair[2]);
  return r;
}

int Fixture::game(const std::string& line) {
  const bool onlyAll = line.find("only=all") != std::string::npos;
  const bool onlyCrt = line.find("only=crt") != std::string::npos;
  if (onlyCrt) return write(current(), line);
  const int r = write(matches(), line);
  const MatchFields f(matches());
  // The row number returned is the match table's; the copy's may differ.
  if (!onlyAll && inCurrentSeason(release, matches().raw(f.codmeci, r), matches().str(f.sezonul, r)))
    current().appendRecord(matches(), r);
  return r;
}

int Fixture::upcomingGame(const std::string& line) {
  Table scratch("scratch", meciuriSchema());
  const int r = write(scratch, line);
  upcoming().appendRecord(scratch, r);
  return upcoming().recordCount();
}

int Fixture::alert(const std::string& name, const std::vector<std::string>& codes, const std::string& leagues) {
  AlertRecord a;
  a.name = name;
  a.leagues = leagues;
  for (size_t k = 0; k < codes.size(); ++k) a.codes[k] = codes[k];
  return appendAlert(alerts(), a);
}

ConditionResult Fixture::evaluate(int number, const std::string& c, char letter, const std::string& date,
                                  const std::string& season, const std::string& league, SourceRule rule) {
  AlertEvaluator e(ctx().tables(), release, rule);
  // The game judged is not in the tables. Its number 9999 keeps its code apart from the running
  // numbers, which start at 1.
  return e.evaluate(number, c, league + season + "9999", team(letter, league.substr(0, 2)), season,
                    *Date::parseIso(date));
}

CheckResult Fixture::check(CheckSource source, CheckOptions options) {
  // The `source` argument wins over one already set in `options`.
  options.source = source;
  return checkAlerts(ctx(), options, progress);
}

std::vector<std::string> Fixture::found() {
  std::vector<std::string> out;
  const Table& t = check();
  for (int r : t.rows())
    out.push_back(t.str(t.field("result"), r) + ": " + t.str(t.field("txtechipa1"), r) + "-" +
                  t.str(t.field("txtechipa2"), r) + " " + t.str(t.field("datamecic"), r));
  return out;
}

}  // namespace zelkor::alerts::testing
