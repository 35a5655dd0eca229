/*
 * Builds small league, team and game records in memory tables and reads the band tables back as
 * plain rows that tests can compare. The constructor fills the table slots, and the builders then
 * append to the tables they look up there. Games refer to teams by code alone: game() and team()
 * both get it from code(), so a letter and a country name the same team in either, whichever is
 * called first. Expected rows from groupRows() and actual ones from rows() meet as text in
 * describe().
 */
#include "fixture.h"

#include <cstdio>
#include <sstream>

#include "data/coretables.h"
#include "data/release.h"
#include "support/matchrecord.h"

namespace zelkor::goaltiming::testing {

Fixture::Fixture() : TestContext("zk-goaltiming", zelkor::testing::FixedClock(Date::fromYmd(2025, 1, 15))) {
  prompter.answer = true;
  Context& c = open();
  registerCoreLayouts(c.layouts());
  registerGoalTimingLayouts(c.layouts());
  TableStore& store = c.tables();
  store.put(zelkor::slot::meciuri, Table("meciuri", meciuriSchema()));
  store.put(zelkor::slot::echipe, Table("echipe", echipeSchema()));
  store.put(zelkor::slot::campionate, Table("campionate", campionateSchema()));
  openGoalTimingTables(store);
  c.state().begin(Date::fromYmd(2025, 1, 15), Release::of(25, 25, 1));
}

Table& Fixture::matches() { return ctx().tables().at(zelkor::slot::meciuri); }
Table& Fixture::teams() { return ctx().tables().at(zelkor::slot::echipe); }
Table& Fixture::leagues() { return ctx().tables().at(zelkor::slot::campionate); }
Table& Fixture::bands() { return ctx().tables().at(slot::goalspage1g); }
Table& Fixture::next() { return ctx().tables().at(slot::goalsnextpage1); }

void Fixture::league(const std::string& cod, const std::string& country, const std::string& name,
                     const std::string& den3) {
  Table& l = leagues();
  const LeagueFields f(l);
  const int r = l.append();
  l.setStr(f.cod, r, cod);
  l.setStr(f.tara, r, country);
  l.setStr(f.denumire, r, name);
  l.setStr(f.den3, r, den3);
}

// 'A' is 1, so A in country "01" gives "01001" and C gives "01003". Letters are expected in upper
// case, as the position is counted from 'A'.
std::string Fixture::code(char letter, const std::string& country) const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", letter - 'A' + 1);
  return country + buf;
}

void Fixture::team(char letter, const std::string& name, double rating, const std::string& country,
                   const std::string& sezoane) {
  Table& t = teams();
  const TeamFields f(t);
  const int r = t.append();
  t.setStr(f.codechipa, r, code(letter, country));
  t.setStr(f.nume, r, name);
  t.setNum(f.rating, r, rating);
  // Thirty '1' characters stand for the default, so a test names `sezoane` only when a season
  // matters.
  t.setStr(f.sezoane, r, sezoane.empty() ? std::string(30, '1') : sezoane);
}

using zelkor::testing::goalString;
using zelkor::testing::goalsOf;

// The first five words are read by position and must all be present, with "-" as a placeholder;
// the words after them are key=value in any order.
int Fixture::game(const std::string& line) {
  std::istringstream in(line);
  std::string season, date, pair, home, away;
  in >> season >> date >> pair >> home >> away;
  Table& m = matches();
  const MatchFields f(m);
  const int r = m.append();
  const std::string h = goalString(home), a = goalString(away);
  std::string league = "0101", codmeci;
  // With "-" nothing is written, and the field keeps what append() left in it.
  if (season != "-") m.setStr(f.sezonul, r, season);
  if (date != "-") m.setDate(f.datameci, r, *Date::parseIso(date));
  m.setStr(f.stare, r, "J");
  m.setStr(f.mgolh, r, h);
  m.setStr(f.mgola, r, a);
  // These are defaults; a later "score" or "elo" word overwrites them without touching the goal
  // strings, so score and goals can be made to disagree.
  m.setNum(f.scor1, r, goalsOf(h));
  m.setNum(f.scor2, r, goalsOf(a));
  m.setNum(f.elohomeo, r, 1500);
  m.setNum(f.eloawayo, r, 1500);
  for (std::string word; in >> word;) {
    const size_t eq = word.find('=');
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    const size_t dash = value.find('-');
    if (key == "score") {
      m.setNum(f.scor1, r, std::stoi(value.substr(0, dash)));
      m.setNum(f.scor2, r, std::stoi(value.substr(dash + 1)));
    } else if (key == "elo") {
      m.setNum(f.elohomeo, r, std::stod(value.substr(0, dash)));
      m.setNum(f.eloawayo, r, std::stod(value.substr(dash + 1)));
    } else if (key == "state") {
      m.setStr(f.stare, r, value);
    } else if (key == "league") {
      league = value;
    } else if (key == "code") {
      codmeci = value;
    } else if (key == "mgol") {
      m.setStr(f.mgol, r, value);
    } else {
      // Any other key is taken as a field name of the match table and its value as a number, which
      // is how "cotaa=2.00" gets in.
      m.setNum(m.field(key), r, std::stod(value));
    }
  }
  // Built only after all words are read, since "league" may come last. The first game of league
  // 0101 gets "0101000001"; a game with its own "code" uses up no number.
  if (codmeci.empty()) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06d", nextGame_++);
    codmeci = league + buf;
  }
  m.setStr(f.codmeci, r, codmeci);
  const std::string country = league.substr(0, 2);
  // The pair is read by position, "A-B" giving letters 0 and 2, so team names here are single
  // letters.
  m.setStr(f.codechipa1, r, code(pair[0], country));
  m.setStr(f.codechipa2, r, code(pair[2], country));
  return r;
}

GoalTimingOptions Fixture::options(const std::string& league) const {
  GoalTimingOptions o;
  o.leagueEntry = kFirstLeagueEntry;
  o.leagueCode = league;
  return o;
}

namespace {

std::vector<ReferenceRow> rowsOf(const Table& t) {
  const BandFields f(t);
  std::vector<ReferenceRow> out;
  for (int r : t.rows()) {
    ReferenceRow row{t.str(f.codsteag, r), t.str(f.league, r), t.str(f.codechipa, r), t.str(f.codleague, r),
                     t.str(f.tip, r), int(t.num(f.totalgames, r)), int(t.num(f.totalgoals, r)), {}};
    // Takes the raw counts, not the shown values, so percentages and wider intervals leave these
    // rows unchanged.
    for (size_t b = 0; b < 18; ++b) row.bands[b] = int(t.num(f.raw[b], r));
    out.push_back(row);
  }
  return out;
}

}  // namespace

std::vector<ReferenceRow> Fixture::rows() { return rowsOf(bands()); }
std::vector<ReferenceRow> Fixture::nextRows() { return rowsOf(next()); }

std::vector<std::string> Fixture::kinds() {
  std::vector<std::string> out;
  for (const ReferenceRow& r : rows()) out.push_back(r.tip);
  return out;
}

std::vector<ReferenceRow> groupRows(const std::string& country, const std::string& label, const std::string& team,
                                    const std::string& league, int games, const std::string& scored,
                                    const std::string& conceded) {
  auto bandsOf = [](const std::string& words) {
    std::array<int, 18> b{};
    std::istringstream in(words);
    // Bands are written from 1 and stored from 0, and must lie in 1 to 18. A band named twice adds
    // up: "4:1 4:2" gives 3.
    for (std::string w; in >> w;) b[size_t(std::stoi(w.substr(0, w.find(':'))) - 1)] += std::stoi(w.substr(w.find(':') + 1));
    return b;
  };
  const std::array<int, 18> sc = bandsOf(scored), co = bandsOf(conceded);
  std::vector<ReferenceRow> out;
  for (int kind = 0; kind < 3; ++kind) {
    ReferenceRow row{country, label, team, league, kind == 0 ? "To" : kind == 1 ? "Sc" : "Co", games, 0, {}};
    for (size_t b = 0; b < 18; ++b) {
      // "To" is the sum band by band: scored "1:1 9:1" with conceded "18:1" gives totals of 3, 2
      // and 1 for the three rows.
      row.bands[b] = kind == 0 ? sc[b] + co[b] : kind == 1 ? sc[b] : co[b];
      row.goals += row.bands[b];
    }
    out.push_back(row);
  }
  return out;
}

// One line per row, with empty bands left out, such as "01|Alder|01001|0101|To games 1 goals 3
// bands 1:1 9:1 18:1", so a failed comparison shows which row and band differ.
std::string describe(const std::vector<ReferenceRow>& rows) {
  std::ostringstream o;
  for (const ReferenceRow& r : rows) {
    o << r.codsteag << '|' << r.league << '|' << r.codechipa << '|' << r.codleague << '|' << r.tip << " games "
      << r.games << " goals " << r.goals << " bands";
    for (size_t b = 0; b < 18; ++b)
      if (r.bands[b]) o << ' ' << b + 1 << ':' << r.bands[b];
    o << '\n';
  }
  return o.str();
}

}  // namespace zelkor::goaltiming::testing
