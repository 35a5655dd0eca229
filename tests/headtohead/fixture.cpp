/*
 * Builds a context with in-memory tables, into which tests write teams and one-line games, then
 * loads a side's list from them and reads it back as text. Teams have to be added before the games
 * that name them, because a game copies the team names when it is written. The record number that
 * game returns is the handle through which prices, goals and the setters change that game
 * afterwards.
 */
#include "fixture.h"

#include <cstdio>
#include <sstream>

#include "data/coretables.h"
#include "headtohead/gamelist.h"
#include "platform/text.h"

namespace zelkor::headtohead::testing {

Fixture::Fixture() : TestContext("zk-h2h", zelkor::testing::FixedClock(Date::fromYmd(2025, 1, 15))) {
  Context& c = open();
  registerCoreLayouts(c.layouts());
  registerHeadToHeadLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(zelkor::slot::echipe, Table("echipe", echipeSchema()));
  openHeadToHeadWorkTables(store);
}

Table& Fixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }
Table& Fixture::teams() { return ctx().tables().at(zelkor::slot::echipe); }
Table& Fixture::list(football::Side side) { return ctx().tables().at(listSlot(side)); }

std::string Fixture::code(char letter, const std::string& country) {
  char buf[8];
  // Letters count from 'A' as 001, so 'D' in country "02" gives "02004".
  std::snprintf(buf, sizeof buf, "%03d", letter - 'A' + 1);
  return country + buf;
}

void Fixture::team(char letter, const std::string& name, double rating, const std::string& country) {
  Table& t = teams();
  const TeamFields f(t);
  const int r = t.append();
  t.setStr(f.codechipa, r, code(letter, country));
  t.setStr(f.nume, r, name);
  t.setStr(f.sezoane, r, std::string(30, '1'));
  t.setNum(f.rating, r, rating);
}

int Fixture::game(const std::string& line, const std::string& country) {
  std::istringstream in(line);
  std::string season, date, pair, ft, ht;
  in >> season >> date >> pair >> ft >> ht;
  Table& m = matches();
  const MatchFields f(m);
  const int r = m.append();
  char buf[16];
  // The record number keeps the code unique in the table: record 3 of country "01" becomes
  // "0101000003".
  std::snprintf(buf, sizeof buf, "%s01%06d", country.c_str(), r);
  m.setStr(f.codmeci, r, buf);
  m.setStr(f.sezonul, r, season);
  m.setStr(f.etapa, r, "1");
  m.setDate(f.datameci, r, *Date::parseIso(date));
  // The letters are read at positions 0 and 2 of "A-B", so a team is always a single character
  // here.
  const std::string home = code(pair[0], country), away = code(pair[2], country);
  m.setStr(f.codechipa1, r, home);
  m.setStr(f.codechipa2, r, away);
  const Table& t = teams();
  const TeamFields tf(t);
  // Names are found by full code, country included. A code that no team has yet leaves the name as
  // append made it.
  for (int tr : t.rows()) {
    if (t.str(tf.codechipa, tr) == home) m.setStr(f.txtechipa1, r, t.str(tf.nume, tr));
    if (t.str(tf.codechipa, tr) == away) m.setStr(f.txtechipa2, r, t.str(tf.nume, tr));
  }
  // A game not yet played returns before any score is parsed, since "-" and "P" hold no numbers.
  if (ft == "-" || ft == "P") {
    m.setStr(f.stare, r, ft == "P" ? "P" : "S");
    return r;
  }
  m.setStr(f.stare, r, "J");
  // std::stoi stops at the dash, so "2-1" gives 2 for side 0, and the text after the dash gives 1
  // for side 1.
  auto score = [](const std::string& s, int side) { return std::stoi(side == 0 ? s : s.substr(s.find('-') + 1)); };
  m.setNum(f.scor1, r, score(ft, 0));
  m.setNum(f.scor2, r, score(ft, 1));
  // Half time may be left off the line, as in "25 2024-08-10 A-C 1-1"; ht is then empty and must
  // not reach std::stoi.
  if (!ht.empty()) {
    m.setNum(f.scorp1, r, score(ht, 0));
    m.setNum(f.scorp2, r, score(ht, 1));
  }
  return r;
}

void Fixture::prices(int game, double home, double draw, double away) {
  set(game, "cotaa", home);
  set(game, "cotae", draw);
  set(game, "cotad", away);
}

void Fixture::set(int game, std::string_view field, double value) {
  matches().setNum(matches().field(field), game, value);
}
void Fixture::set(int game, std::string_view field, const std::string& text) {
  matches().setStr(matches().field(field), game, text);
}

std::string Fixture::minutes(std::initializer_list<std::pair<int, char>> goals) {
  std::string s(90, '0');
  // Minute 10 is character 9. Minutes have to lie from 1 to 90, the length of the string.
  for (const auto& [minute, c] : goals) s[size_t(minute - 1)] = c;
  return s;
}

void Fixture::goals(int game, std::initializer_list<std::pair<int, char>> home,
                    std::initializer_list<std::pair<int, char>> away) {
  set(game, "mgolh", minutes(home));
  set(game, "mgola", minutes(away));
}

LoadInput Fixture::input() const {
  LoadInput in;
  in.vptara = "01";
  in.vpcampionat = "01";
  in.statisticsDate = Date::fromYmd(2025, 6, 1);
  in.statisticsSeason = "25";
  in.release = Release::of(25, 25, 1);
  in.home = {"Alder", ""};
  in.away = {"Birch", ""};
  return in;
}

SideLoad Fixture::load(football::Side side, const SideOptions& o, LoadInput in) {
  // An empty vptara stands for "no input given" and brings in the whole default. A test that
  // changes one setting therefore starts from input() and passes the edited copy.
  if (in.vptara.empty()) in = input();
  return loadSide(ctx(), index, in, side, o);
}

std::vector<std::string> Fixture::rows(football::Side side) {
  const Table& t = list(side);
  const GameListFields g(t);
  std::vector<std::string> out;
  for (int r : t.rows()) {
    std::ostringstream o;
    o << t.date(g.datameci, r).toIso() << ' ' << text::trim(t.str(g.txtechipa1, r)) << '-'
      << text::trim(t.str(g.txtechipa2, r)) << ' ' << t.num(g.scor1, r) << '-' << t.num(g.scor2, r) << ' '
      << t.num(g.rezultat, r);
    out.push_back(o.str());
  }
  return out;
}

}  // namespace zelkor::headtohead::testing
