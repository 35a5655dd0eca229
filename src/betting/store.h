#pragma once
// The bets store: the user's bets (`mybets`, with its memo of comments) and
// betting accounts (`accounts`), the reference list of markets with their
// settlement conditions (`markets`), the tracker's shown bets (`mybets0`,
// memory only) and the last profit table (`allresults`).
//
// The user's records are written through at once and each change of a
// bet or an account is one record write (Table::appendFilled and
// Table::updateRecord), so a kill leaves every bet old or new, whole or
// absent. The store keeps these invariants:
// 1. A pending bet has outcome 0, profit, `pozitie` and scores 0 and an
//    empty `result`; a settled bet has all of them filled (settle.h).
// 2. `betid` is unique: a new id already in use is moved on by 1 ms.
// 3. A bet's `account_c` and `account_n` follow its account (accounts.h).
// Names (accounts, leagues, teams, markets, bet ids) compare as whole texts
// without surrounding blanks and with case.

#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/store.h"
#include "data/table.h"
#include "platform/date.h"

namespace zelkor::betting {

// ---- slots and names ----
namespace slot {
inline constexpr int mybets = 500;
inline constexpr int mybets0 = 501;
inline constexpr int markets = 502;
inline constexpr int accounts = 503;
inline constexpr int allresults = 504;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view mybets = "mybets";
inline constexpr std::string_view mybets0 = "mybets0";
inline constexpr std::string_view markets = "markets";
inline constexpr std::string_view accounts = "accounts";
inline constexpr std::string_view allresults = "allresults";
}  // namespace tbl

// Outcome codes of `highlight`.
enum Outcome : int { Pending = 0, Won = 1, HalfWon = 2, HalfLost = 3, Lost = 4, Void = 5 };

// ---- layouts ----
Schema mybetsSchema();
Schema mybets0Schema();  // the grid's nine fields first, then the rest and `sters`
Schema marketsSchema();
Schema accountsSchema();
Schema allresultsSchema();
void registerBetsLayouts(LayoutRegistry& registry);

// The shipped content of `markets`: groups (type 0) and their detailed
// markets (type 1) with five conditions each over scor1, scor2, scorp1 and
// scorp2.
struct ShippedMarket {
  std::string name;
  int type = 0;
  std::string marketc, marketcsup;
  std::string fullwon, halfwon, halflost, fulllost, allback;
};
const std::vector<ShippedMarket>& shippedMarkets();
// Fills an empty `markets` table with the shipped rows.
void fillShippedMarkets(Table& markets);
// Writes the five tables into `baze` as the installation ships them:
// empty bets, "Default" in accounts, the shipped markets.
void writeShippedBetsTables(Files& files, const Path& baze);

// ---- field handles ----
struct BetFields {
  explicit BetFields(const Table& t);
  Field betid, codmeci, datameci, orameci, league, league_c, hometeam, awayteam;
  Field codechipa1, codechipa2, market, market_c, marketd, marketd_c, odds, stake;
  Field account_c, account_n, highlight, profit, result, scor1, scor2, scorp1, scorp2;
  Field pozitie, databet, comments;
};

struct MarketFields {
  explicit MarketFields(const Table& t);
  Field name, type, marketc, marketcsup, favourite;
  Field fullwon, halfwon, halflost, fulllost, allback;
};

struct AccountFields {
  explicit AccountFields(const Table& t);
  Field account_c, account_n, account_a, descriptio;
};

// ---- opening ----
// Opens the five tables in their slots, in the order mybets, mybets0,
// markets, accounts, allresults; a missing table is created (accounts with
// "Default", markets with the shipped rows).
void openBetsTables(TableStore& store, bool withResults = true);
void closeBetsTables(TableStore& store);

// Slots 500-503 open for the life of the object, for the windows that
// record a bet on one game outside the tracker; the slots that were open
// before stay as they were.
class BetsSession {
 public:
  explicit BetsSession(TableStore& store);
  ~BetsSession();
  BetsSession(const BetsSession&) = delete;
  BetsSession& operator=(const BetsSession&) = delete;

 private:
  TableStore& store_;
  bool opened_ = false;
};

// ---- bets ----
// What a new or changed bet holds (Add and Modify of the My bets dialog).
struct BetData {
  std::string codmeci;
  Date datameci;
  std::string orameci;
  std::string league;  // country "-" name, cut to the field
  int league_c = 0;
  std::string hometeam, awayteam, codechipa1, codechipa2;
  std::string market;
  int market_c = 0;
  std::string marketd;
  int marketd_c = 0;
  double odds = 1;
  double stake = 1;
  std::string comments;
  std::string account_n;
  int account_c = 0;
  // The settlement of a played game; pending otherwise.
  bool settled = false;
  int outcome = Pending;
  double profit = 0;
  std::string result;
  int scor1 = 0, scor2 = 0, scorp1 = 0, scorp2 = 0;
};

// "YYMMDD" and the milliseconds of the day, eight digits.
std::string betIdAt(const DateTime& at);
// The id for a bet entered at `at`: moved on by 1 ms while `mybets` holds it.
std::string newBetId(const Table& mybets, DateTime at);
// The record of the bet with that id; 0 when none.
int findBet(const Table& mybets, std::string_view betid);

// Appends the bet in one write; its record.
int addBet(Table& mybets, const BetData& bet, const std::string& betid, const DateTime& at);
// Rewrites the bet of record `rec` in one write, keeping `betid` and
// `orameci`; `databet` becomes `at`.
void modifyBet(Table& mybets, int rec, const BetData& bet, const DateTime& at);
// Deletes one bet / every bet (hidden ones too); both are final.
void deleteBet(Table& mybets, int rec);
void deleteAllBets(Table& mybets);

// The league text of the lists: country, "-", league name, trimmed.
std::string leagueText(const Table& campionate, int rec);

// The bets' team names as `echipe` holds them, by record of `bets` (a
// `mybets` layout; element 0 is record 1, empty for a deleted record):
// the name of `codechipa1` and `codechipa2`, or the stored `hometeam` and
// `awayteam`, cut to their 15 characters, for a code `echipe` does not
// hold. One pass over `echipe`, for a grid to read whole names by record.
struct BetTeamNames {
  std::vector<std::string> home, away;
};
BetTeamNames betTeamNames(const Table& bets, const Table& echipe);

}  // namespace zelkor::betting
