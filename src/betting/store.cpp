/*
 * Defines the tables of the bets tracker, creates and opens them, and adds, edits, deletes and
 * looks up bets. The schema functions serve both the layout registry and the files written here,
 * so a layout is changed in one place. openBetsTables creates a missing markets or accounts table
 * before opening it, and BetsSession wraps the same opening for code that may run with or without
 * the tracker. Bets are written through fillBet and identified by betid, because record numbers
 * change when a bet is deleted.
 */
#include "betting/store.h"

#include <cstdio>
#include <unordered_map>

#include "betting/mygames.h"
#include "betting/suggestions.h"
#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::betting {

using text::trim;

// ---- layouts ----
namespace {

// The fields of a bet after the nine that the tracker's grid shows.
Schema betTail() {
  return {C("betid", 14),      C("codmeci", 10),   C("orameci", 4),    N("league_c", 4),
          C("codechipa1", 5),  C("codechipa2", 5), C("market", 40),    N("market_c", 4),
          N("marketd_c", 4),   N("account_c", 6),  C("account_n", 30), N("highlight", 1),
          N("scor1", 3),       N("scor2", 3),      N("scorp1", 3),     N("scorp2", 3),
          N("pozitie", 1),     T("databet"),       M("comments")};
}

// These nine fields come first in mybets and mybets0, and betTail follows them.
Schema gridHead() {
  return {D("datameci"), C("league", 25), C("hometeam", 15), C("awayteam", 15), C("marketd", 40),
          N("odds", 6, 2), N("stake", 9, 2), C("result", 9), N("profit", 12, 2)};
}

}  // namespace

Schema mybetsSchema() {
  Schema s = gridHead();
  Schema tail = betTail();
  s.insert(s.end(), tail.begin(), tail.end());
  return s;
}

// The extra field goes last, so the other fields keep the positions they have in mybets, and
// BetFields can be built on either table.
Schema mybets0Schema() {
  Schema s = mybetsSchema();
  s.push_back(L("sters"));
  return s;
}

// The five condition texts, fullwon to allback, are what MarketRule compiles; a condition has 120
// characters at most.
Schema marketsSchema() {
  return {C("name", 40),      N("type", 1),        C("marketc", 6),      C("marketcsup", 6),
          N("favourite", 1),  C("fullwon", 120),   C("halfwon", 120),    C("halflost", 120),
          C("fulllost", 120), C("allback", 120)};
}

Schema accountsSchema() {
  return {N("account_c", 6), C("account_n", 30), L("account_a"), C("descriptio", 100)};
}

// The three text columns are as wide as account_n, league and marketd in mybets, so the texts of a
// bet fit without being cut.
Schema allresultsSchema() {
  return {C("account_n", 30), C("league_n", 25), C("market_n", 40), N("total", 7),    N("pending", 7),
          N("won", 7),        N("halfwon", 7),   N("void", 7),      N("halflost", 7), N("lost", 7),
          N("stake", 12, 2),  N("avgstake", 10, 2), N("avgodd", 8, 2), N("profit", 12, 2), N("roi", 10, 2)};
}

void registerBetsLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::mybets), mybetsSchema());
  registry.add(std::string(tbl::mybets0), mybets0Schema(), true);
  registry.add(std::string(tbl::markets), marketsSchema());
  registry.add(std::string(tbl::accounts), accountsSchema());
  registry.add(std::string(tbl::allresults), allresultsSchema());
  registerMyGamesLayouts(registry);
  registerSuggestionLayouts(registry);
}

// ---- field handles ----
BetFields::BetFields(const Table& t)
    : betid(t.field("betid")), codmeci(t.field("codmeci")), datameci(t.field("datameci")),
      orameci(t.field("orameci")), league(t.field("league")), league_c(t.field("league_c")),
      hometeam(t.field("hometeam")), awayteam(t.field("awayteam")), codechipa1(t.field("codechipa1")),
      codechipa2(t.field("codechipa2")), market(t.field("market")), market_c(t.field("market_c")),
      marketd(t.field("marketd")), marketd_c(t.field("marketd_c")), odds(t.field("odds")),
      stake(t.field("stake")), account_c(t.field("account_c")), account_n(t.field("account_n")),
      highlight(t.field("highlight")), profit(t.field("profit")), result(t.field("result")),
      scor1(t.field("scor1")), scor2(t.field("scor2")), scorp1(t.field("scorp1")), scorp2(t.field("scorp2")),
      pozitie(t.field("pozitie")), databet(t.field("databet")), comments(t.field("comments")) {}

// Handles are looked up by name once, and loops over the records then reuse them.
MarketFields::MarketFields(const Table& t)
    : name(t.field("name")), type(t.field("type")), marketc(t.field("marketc")),
      marketcsup(t.field("marketcsup")), favourite(t.field("favourite")), fullwon(t.field("fullwon")),
      halfwon(t.field("halfwon")), halflost(t.field("halflost")), fulllost(t.field("fulllost")),
      allback(t.field("allback")) {}

AccountFields::AccountFields(const Table& t)
    : account_c(t.field("account_c")), account_n(t.field("account_n")), account_a(t.field("account_a")),
      descriptio(t.field("descriptio")) {}

// ---- shipped content ----
void fillShippedMarkets(Table& markets) {
  // Rows are appended without clearing the table first. Filling a table that already has the
  // markets would double their names, and settlement uses the first row of a name.
  MarketFields f(markets);
  for (const ShippedMarket& m : shippedMarkets()) {
    markets.appendFilled([&](Table& t, int r) {
      t.setStr(f.name, r, m.name);
      t.setNum(f.type, r, m.type);
      t.setStr(f.marketc, r, m.marketc);
      t.setStr(f.marketcsup, r, m.marketcsup);
      t.setNum(f.favourite, r, 0);
      t.setStr(f.fullwon, r, m.fullwon);
      t.setStr(f.halfwon, r, m.halfwon);
      t.setStr(f.halflost, r, m.halflost);
      t.setStr(f.fulllost, r, m.fulllost);
      t.setStr(f.allback, r, m.allback);
    });
  }
}

namespace {

// Built in memory with a single active account, code 1; it reaches the disk when the caller saves
// it.
Table shippedAccounts() {
  Table t(std::string(tbl::accounts), accountsSchema());
  AccountFields f(t);
  t.appendFilled([&](Table& a, int r) {
    a.setNum(f.account_c, r, 1);
    a.setStr(f.account_n, r, "Default");
    a.setFlag(f.account_a, r, true);
  });
  return t;
}

Table shippedMarketTable() {
  Table t(std::string(tbl::markets), marketsSchema());
  fillShippedMarkets(t);
  return t;
}

// A missing table is written whole first (atomically), so a kill never
// leaves an accounts table without "Default" or a markets table half full.
void createIfMissing(TableStore& store, std::string_view name) {
  // A table that is found is left as it is, so the user's own markets and accounts survive.
  if (store.locate(name)) return;
  Path p = store.pathFor(name);
  // The folder has to exist before saveAs can write into it.
  store.files().createDirectories(p.parent_path());
  if (name == tbl::accounts) shippedAccounts().saveAs(store.files(), p);
  else if (name == tbl::markets) shippedMarketTable().saveAs(store.files(), p);
}

}  // namespace

// Writes the five tables into the given folder. Unlike createIfMissing, it does not look first
// whether they are there.
void writeShippedBetsTables(Files& files, const Path& baze) {
  files.createDirectories(baze);
  Table(std::string(tbl::mybets), mybetsSchema()).saveAs(files, baze / "mybets.dbf");
  Table(std::string(tbl::mybets0), mybets0Schema()).saveAs(files, baze / "mybets0.dbf");
  shippedMarketTable().saveAs(files, baze / "markets.dbf");
  shippedAccounts().saveAs(files, baze / "accounts.dbf");
  Table(std::string(tbl::allresults), allresultsSchema()).saveAs(files, baze / "allresults.dbf");
}

// ---- opening ----
void openBetsTables(TableStore& store, bool withResults) {
  // BetsSession takes an open mybets slot as the sign that the bets tables are in use, so this
  // slot has to be among those opened here.
  store.open(slot::mybets, tbl::mybets);
  store.open(slot::mybets0, tbl::mybets0, true);
  // Creation must come before the open that follows, or a first start would find no table to open.
  createIfMissing(store, tbl::markets);
  store.open(slot::markets, tbl::markets);
  createIfMissing(store, tbl::accounts);
  store.open(slot::accounts, tbl::accounts);
  if (withResults) store.open(slot::allresults, tbl::allresults);
}

void closeBetsTables(TableStore& store) {
  // The results slot is in the list even though openBetsTables may have been told to leave it out.
  for (int s : {slot::mybets, slot::mybets0, slot::markets, slot::accounts, slot::allresults}) store.close(s);
}

// Either borrows the tables or opens them itself, and opened_ records which. A session made inside
// another one borrows, so the outer one must live longer.
BetsSession::BetsSession(TableStore& store) : store_(store) {
  if (store_.isOpen(slot::mybets)) return;  // the tracker holds them
  opened_ = true;
  try {
    openBetsTables(store_, false);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the slots opened
    // before the failure are closed here.
    for (int s : {slot::mybets, slot::mybets0, slot::markets, slot::accounts}) store_.close(s);
    throw;
  }
}

BetsSession::~BetsSession() {
  // Borrowed tables stay open for their holder.
  if (!opened_) return;
  for (int s : {slot::mybets, slot::mybets0, slot::markets, slot::accounts}) store_.close(s);
}

// ---- bets ----
std::string betIdAt(const DateTime& at) {
  int y = 0, m = 0, d = 0;
  at.date.ymd(y, m, d);
  char buf[32];
  // Two digits each for year, month and day and eight for the milliseconds of the day make 14
  // characters, the exact width of betid. One minute past midnight is 60000 ms, so that id ends in
  // 00060000.
  std::snprintf(buf, sizeof buf, "%02d%02d%02d%08d", y % 100, m, d, int(at.ms));
  return buf;
}

int findBet(const Table& mybets, std::string_view betid) {
  const Field f = mybets.field("betid");
  const std::string_view want = trim(betid);
  // A blank id finds nothing; otherwise it would match a record whose betid is blank.
  if (want.empty()) return 0;
  return mybets.locate([&](int r) { return trim(mybets.raw(f, r)) == want; });
}

std::string newBetId(const Table& mybets, DateTime at) {
  // Two bets within one millisecond, or after the clock went back, would
  // share an id, and Edit and Delete act by id.
  for (;;) {
    std::string id = betIdAt(at);
    if (!findBet(mybets, id)) return id;
    // A taken id moves the time on by one millisecond until a free one is found. The last
    // millisecond of a day is 86399999, after which the count restarts at 0 on the next day. Since
    // at is a copy, the caller's time does not change.
    if (++at.ms >= 86400000) {
      at.ms = 0;
      at.date = at.date.addDays(1);
    }
  }
}

namespace {

// Writes the fields that adding and editing have in common. It leaves out betid, orameci and
// databet, which the callers treat differently.
void fillBet(Table& t, int r, const BetFields& f, const BetData& b) {
  t.setStr(f.codmeci, r, b.codmeci);
  t.setDate(f.datameci, r, b.datameci);
  t.setStr(f.league, r, t.fit(f.league, b.league));
  t.setNum(f.league_c, r, b.league_c);
  t.setStr(f.hometeam, r, t.fit(f.hometeam, b.hometeam));
  t.setStr(f.awayteam, r, t.fit(f.awayteam, b.awayteam));
  t.setStr(f.codechipa1, r, b.codechipa1);
  t.setStr(f.codechipa2, r, b.codechipa2);
  t.setStr(f.market, r, t.fit(f.market, b.market));
  t.setNum(f.market_c, r, b.market_c);
  t.setStr(f.marketd, r, t.fit(f.marketd, b.marketd));
  t.setNum(f.marketd_c, r, b.marketd_c);
  t.setNum(f.odds, r, b.odds);
  t.setNum(f.stake, r, b.stake);
  t.setStr(f.comments, r, trim(b.comments));
  t.setStr(f.account_n, r, t.fit(f.account_n, b.account_n));
  t.setNum(f.account_c, r, b.account_c);
  // An unsettled bet gets cleared scores, result and profit and the outcome Pending, so an edit
  // that reopens a bet leaves nothing of its old settlement behind.
  const bool s = b.settled;
  t.setNum(f.pozitie, r, s ? 1 : 0);
  t.setStr(f.result, r, s ? b.result : "");
  t.setNum(f.scor1, r, s ? b.scor1 : 0);
  t.setNum(f.scor2, r, s ? b.scor2 : 0);
  t.setNum(f.scorp1, r, s ? b.scorp1 : 0);
  t.setNum(f.scorp2, r, s ? b.scorp2 : 0);
  t.setNum(f.profit, r, s ? b.profit : 0);
  t.setNum(f.highlight, r, s ? b.outcome : int(Pending));
}

}  // namespace

// The id is stored as given, without a check for duplicates; newBetId is what provides a free one.
// The start time orameci is written here and not by modifyBet.
int addBet(Table& mybets, const BetData& bet, const std::string& betid, const DateTime& at) {
  const BetFields f(mybets);
  return mybets.appendFilled([&](Table& t, int r) {
    fillBet(t, r, f, bet);
    t.setStr(f.betid, r, betid);
    t.setStr(f.orameci, r, bet.orameci);
    t.setDateTime(f.databet, r, at);
  });
}

// The bet keeps its betid and orameci, while databet moves to the time of the edit.
void modifyBet(Table& mybets, int rec, const BetData& bet, const DateTime& at) {
  const BetFields f(mybets);
  mybets.updateRecord(rec, [&](Table& t, int r) {
    fillBet(t, r, f, bet);
    t.setDateTime(f.databet, r, at);
  });
}

void deleteBet(Table& mybets, int rec) {
  mybets.remove(rec);
  // Packing drops the deleted record and closes the gap, so the bets behind it get new record
  // numbers. Numbers held from before must be looked up again by betid.
  mybets.pack();
}

void deleteAllBets(Table& mybets) { mybets.zap(); }

// Joins the two trimmed texts with a dash: "England" and "Premier" give "England-Premier". The
// outer trim takes off the padding of the second one.
std::string leagueText(const Table& campionate, int rec) {
  const Field tara = campionate.field("tara"), den = campionate.field("denumire");
  return std::string(trim(std::string(trim(campionate.str(tara, rec))) + "-" + campionate.str(den, rec)));
}

// Gives each bet the team names now in echipe, found by code. Where the code is blank or unknown,
// or the team has no name, the text stored with the bet is used.
BetTeamNames betTeamNames(const Table& bets, const Table& echipe) {
  const BetFields f(bets);
  // The codes the bets name, then their names in one pass over the teams.
  std::unordered_map<std::string, std::string> names;
  bets.forEach([&](int r) {
    // Blank codes are left out, so a team record with a blank code cannot lend its name to a bet.
    for (Field code : {f.codechipa1, f.codechipa2})
      if (const std::string_view c = trim(bets.raw(code, r)); !c.empty()) names.emplace(c, std::string());
  });
  if (!names.empty()) {
    const TeamFields t(echipe);
    echipe.forEach([&](int r) {
      const auto it = names.find(std::string(trim(echipe.raw(t.codechipa, r))));
      // An empty text means not found yet, so the first record with a name wins for a repeated
      // code.
      if (it != names.end() && it->second.empty()) it->second = trim(echipe.raw(t.nume, r));
    });
  }
  BetTeamNames out;
  // Sized by record count so that record r sits at index r - 1; a record the loop does not visit
  // keeps empty names.
  out.home.resize(size_t(bets.recordCount()));
  out.away.resize(size_t(bets.recordCount()));
  bets.forEach([&](int r) {
    const auto name = [&](Field code, Field stored) {
      const auto it = names.find(std::string(trim(bets.raw(code, r))));
      return it != names.end() && !it->second.empty() ? it->second : std::string(trim(bets.raw(stored, r)));
    };
    out.home[size_t(r - 1)] = name(f.codechipa1, f.hometeam);
    out.away[size_t(r - 1)] = name(f.codechipa2, f.awayteam);
  });
  return out;
}

}  // namespace zelkor::betting
