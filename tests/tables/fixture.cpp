/*
 * Builds a small football database in memory for tests and reads results back as plain text. The
 * constructor sets up the core tables, the builders append rows to them, and the readers turn work
 * tables into strings a test can compare. Teams have to be added before their games, because a
 * game copies the club names at the moment it is made. The row number returned for a game is the
 * handle that its goals and statistics take.
 */
#include "fixture.h"

#include <cstdio>
#include <sstream>

#include "data/coretables.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {

// open() comes first because it yields the context whose layouts and table store the later steps
// fill.
Fixture::Fixture() : TestContext("zk-tables", zelkor::testing::FixedClock(Date::fromYmd(2025, 1, 15))) {
  prompter.answer = true;
  Context& c = open();
  registerCoreLayouts(c.layouts());
  registerTablesLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(zelkor::slot::echipe, Table("echipe", echipeSchema()));
  store.put(zelkor::slot::evenimente, Table("evenimente", evenimenteSchema()));
  store.put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
  store.put(zelkor::slot::settings, Table("settings", settingsSchema()));
  openTablesWorkTables(store);
}

Table& Fixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }
Table& Fixture::teams() { return ctx().tables().at(zelkor::slot::echipe); }
Table& Fixture::events() { return ctx().tables().at(zelkor::slot::evenimente); }
Table& Fixture::leagues() { return ctx().tables().at(zelkor::slot::campionate); }

std::string Fixture::code(char letter, std::string country) const {
  char buf[8];
  // The position is padded to three digits: 'F' is 6, so with country "01" the code is "01006".
  std::snprintf(buf, sizeof buf, "%03d", letter - 'A' + 1);
  return country + buf;
}

void Fixture::team(char letter, std::string name, std::string country, std::string sezoane) {
  Table& t = teams();
  const TeamFields f(t);
  const int r = t.append();
  t.setStr(f.codechipa, r, code(letter, country));
  t.setStr(f.nume, r, name);
  t.setStr(f.sezoane, r, sezoane.empty() ? std::string(30, '1') : sezoane);
}

// The line is split on blanks, so a missing last part leaves its string empty. Clubs are single
// letters, read at positions 0 and 2 of the pair. The date must be a valid ISO date, since the
// parse result is dereferenced at once.
int Fixture::game(const std::string& line, std::string league, std::string codmeci) {
  std::istringstream in(line);
  std::string season, date, pair, ft, ht;
  in >> season >> date >> pair >> ft >> ht;
  Table& m = matches();
  const MatchFields f(m);
  const int r = m.append();
  // The counter moves only when a code is made here: the first such game of league "0101" becomes
  // "0101000001".
  if (codmeci.empty()) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06d", nextGame_++);
    codmeci = league + buf;
  }
  m.setStr(f.codmeci, r, codmeci);
  m.setStr(f.sezonul, r, season);
  m.setStr(f.etapa, r, "1");
  // Places before the game, as the data hold them from season 14 on.
  m.setStr(f.place1a, r, "1");
  m.setStr(f.place2d, r, "1");
  m.setDate(f.datameci, r, *Date::parseIso(date));
  // Both clubs take their country from the league, so a game of league "9001" needs teams added
  // with country "90".
  const std::string country = league.substr(0, 2);
  const std::string home = code(pair[0], country), away = code(pair[2], country);
  m.setStr(f.codechipa1, r, home);
  m.setStr(f.codechipa2, r, away);
  const Table& t = teams();
  const TeamFields tf(t);
  // A club not in the team table gets no name here; if two records share a code, the later row's
  // name stays.
  for (int tr : t.rows()) {
    if (t.str(tf.codechipa, tr) == home) m.setStr(f.txtechipa1, r, t.str(tf.nume, tr));
    if (t.str(tf.codechipa, tr) == away) m.setStr(f.txtechipa2, r, t.str(tf.nume, tr));
  }
  // A scheduled game returns before any score is written, so its score fields stay as append()
  // left them.
  if (ft == "-" || ft.empty()) {
    m.setStr(f.stare, r, "S");
    return r;
  }
  m.setStr(f.stare, r, "J");
  // std::stoi stops at the first character that is not part of the number, so "2-1" gives 2 for
  // side 0; side 1 starts just after the dash and gives 1.
  auto score = [](const std::string& s, int side) { return std::stoi(s.substr(side == 0 ? 0 : s.find('-') + 1)); };
  m.setNum(f.scor1, r, score(ft, 0));
  m.setNum(f.scor2, r, score(ft, 1));
  if (!ht.empty()) {
    m.setNum(f.scorp1, r, score(ht, 0));
    m.setNum(f.scorp2, r, score(ht, 1));
  }
  return r;
}

// The code and season are copied from the match row, which ties the event to its game. The score
// is not touched, so the caller must keep events and score in agreement.
void Fixture::goal(int game, const std::string& codevent, int minute) {
  const Table& m = matches();
  const MatchFields mf(m);
  Table& e = events();
  const EventFields f(e);
  const int r = e.append();
  e.setStr(f.codmeci, r, m.str(mf.codmeci, game));
  e.setStr(f.sezonul, r, m.str(mf.sezonul, game));
  e.setStr(f.codevent, r, codevent);
  e.setNum(f.minut, r, minute);
}

std::vector<int> Fixture::fourClubSeason() {
  team('A', "Alder");
  team('B', "Birch");
  team('C', "Cedar");
  team('D', "Dogwood");
  std::vector<int> rows;
  // The last line has no score and a date after the fixture's clock, so that game stays scheduled.
  for (const char* line : {"25 2024-08-10 A-B 2-1 1-0", "25 2024-08-10 C-D 0-0 0-0", "25 2024-08-17 B-C 3-1 1-1",
                           "25 2024-08-17 D-A 1-1 0-1", "25 2024-08-24 A-C 1-0 0-0", "25 2024-08-24 B-D 0-2 0-1",
                           "25 2024-08-31 C-A 2-2 2-0", "25 2024-08-31 D-B 1-3 1-1", "25 2025-06-01 A-D -"})
    rows.push_back(game(line));
  return rows;
}

std::vector<int> Fixture::statisticLeague() {
  team('A', "Alder");
  team('B', "Birch");
  team('C', "Cedar");
  team('D', "Dogwood");
  team('E', "Elm");
  // Elements of a braced list are evaluated left to right, so rows and running codes follow the
  // written order.
  const std::vector<int> g = {game("25 2024-08-01 A-B 2-1 2-0"), game("25 2024-08-08 B-C 0-0 0-0"),
                              game("25 2024-08-15 C-A 1-3 1-1"), game("25 2024-08-22 A-C 1-0 0-0"),
                              game("25 2024-08-29 B-A 3-3 3-0"), game("25 2024-09-05 C-B 1-0 0-0"),
                              game("25 2024-09-12 D-B 0-0 0-0"), game("25 2025-06-01 A-B -")};
  // Home goals 101, penalties 102, own goals of the away side 103; 2xx
  // the same for the away side.
  goal(g[0], "101", 10);
  // This own goal counts for the home side: with the goal at 10 it makes 2-0 at half time, and the
  // away penalty at 60 makes the final 2-1.
  goal(g[0], "103", 40);
  goal(g[0], "202", 60);
  goal(g[2], "201", 20);
  goal(g[2], "101", 30);
  goal(g[2], "202", 55);
  goal(g[2], "201", 88);
  goal(g[3], "102", 70);
  // Three home goals by minute 40 and three away goals from minute 50 on agree with 3-0 at half
  // time and 3-3 at the end.
  for (int m : {5, 30, 40}) goal(g[4], "101", m);
  goal(g[4], "201", 50);
  goal(g[4], "201", 70);
  goal(g[4], "203", 90);
  goal(g[5], "101", 89);
  statistics(g[0], {10, 6, 5, 2, 6, 3, 12, 14, 55, 45});
  statistics(g[1], {8, 8, 3, 4, 4, 4, 10, 10, 50, 50});
  statistics(g[2], {7, 12, 3, 6, 2, 7, 15, 9, 40, 60});
  statistics(g[3], {14, 4, 6, 1, 9, 1, 8, 13, 65, 35});
  statistics(g[4], {11, 11, 7, 5, 5, 5, 11, 12, 52, 48});
  statistics(g[5], {9, 10, 2, 3, 3, 8, 14, 11, 45, 55});
  statistics(g[6], {5, 9, 1, 4, 2, 6, 9, 8, 38, 62});
  return g;
}

void Fixture::statistics(int game, std::array<int, 10> v) {
  Table& m = matches();
  const MatchFields f(m);
  // The order must match the callers' lists: v[0] and v[1] go to suth and suta, v[8] and v[9] to
  // ballph and ballpa.
  const Field fields[10] = {f.suth, f.suta, f.sutht, f.sutat, f.corh, f.cora, f.foulsh, f.foulsa, f.ballph, f.ballpa};
  for (size_t i = 0; i < 10; ++i) m.setNum(fields[i], game, v[i]);
}

void Fixture::league(const std::string& cod, std::vector<std::string> zones) {
  Table& l = leagues();
  const LeagueFields f(l);
  const int r = l.append();
  l.setStr(f.cod, r, cod);
  // Zones past the sixth are ignored.
  for (size_t z = 0; z < zones.size() && z < 6; ++z) l.setStr(f.zones[z], r, zones[z]);
}

TablesOptions Fixture::options(const std::string& league, const std::string& season) const {
  TablesOptions o;
  // "0102" splits into "01" and "02"; a league shorter than two characters makes the second substr
  // throw.
  o.vptara = league.substr(0, 2);
  o.vpcampionat = league.substr(2, 2);
  o.vpsezon = season;
  o.release = Release::of(25, 25, 1);
  return o;
}

// Nothing is sorted here: lines follow the order of rows(), so a comparison also checks the
// ranking order.
std::vector<std::string> Fixture::standings(Block b) {
  const Table& t = ctx().tables().at(slot::clsgridtables);
  const StandingsFields s(t);
  std::vector<std::string> out;
  for (int r : t.rows()) {
    auto line = [&](Field loc, Field name, Field mj, Field mc, Field me, Field mp, Field gm, Field gp, Field pct) {
      std::ostringstream o;
      o << t.num(loc, r) << ' ' << t.str(name, r);
      for (Field f : {mj, mc, me, mp, gm, gp, pct}) o << ' ' << t.num(f, r);
      return o.str();
    };
    switch (b) {
      case Block::Total: out.push_back(line(s.loc, s.echipa, s.mj, s.mc, s.me, s.mp, s.gm, s.gp, s.pct)); break;
      case Block::Home: out.push_back(line(s.loch, s.echipah, s.mjh, s.mch, s.meh, s.mph, s.gmh, s.gph, s.pcth)); break;
      case Block::Away: out.push_back(line(s.loca, s.echipaa, s.mja, s.mca, s.mea, s.mpa, s.gma, s.gpa, s.pcta)); break;
    }
  }
  return out;
}

std::vector<std::string> Fixture::gameCodes() {
  const Table& g = ctx().tables().at(slot::lmeciuri);
  const Field f = g.field("codmeci");
  std::vector<std::string> out;
  for (int r : g.rows()) out.push_back(g.str(f, r));
  return out;
}

}  // namespace zelkor::tables::testing
