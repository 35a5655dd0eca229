#pragma once
// The odds history `baze/odds` and the odds-change log `baze/oddsupd`:
// the price choice every reader shares, the time of a price set, the
// choosers' entries, the pruning of the history and the log's counts.
//
// A price of 0 or 1 is no price; a price is usable only above 1.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"
#include "platform/date.h"

namespace zelkor::odds {

inline bool usable(double price) { return price > 1; }

// ---- the price choice ----
// Newest first is the rule; the coming-matches refresh takes the oldest
// first while `vpoddsorder` is "First".
enum class Order { NewestFirst, OldestFirst };
inline Order orderOf(std::string_view vpoddsorder) {
  return vpoddsorder == "First" ? Order::OldestFirst : Order::NewestFirst;
}

// One price per market; a market without a record keeps 1.
struct Prices {
  double home = 1, draw = 1, away = 1;             // "line"
  std::array<double, 5> over = {1, 1, 1, 1, 1};    // "totals" 0.5, 1.5, 2.5, 3.5, 4.5
  std::array<double, 5> under = {1, 1, 1, 1, 1};
  double gg = 1, ng = 1;                           // "ggng"
};

// The records of each match in the history, in record order, so a refresh
// over many matches scans the table once.
class OddsIndex {
 public:
  explicit OddsIndex(const Table& odds);
  std::span<const int> rows(std::string_view codmeci) const;

 private:
  std::unordered_map<std::string, std::vector<int>> rows_;
};

// The prices of one match from its records (`rows`, any order), of the
// bookmaker `bookie` ("" = any bookmaker), the first record per market in
// the chosen time order (ties keep record order).
Prices choosePrices(const Table& odds, std::span<const int> rows, std::string_view bookie, Order order);
// A spreads market at one handicap: (home side, away side), 1 without a
// record.
std::array<double, 2> chooseSpread(const Table& odds, std::span<const int> rows, std::string_view bookie,
                                   Order order, double handicap);
// The records of one match that pass the bookmaker filter ("" = any), in
// the chosen time order (ties keep record order); deleted records left out.
std::vector<int> orderedRows(const Table& odds, std::span<const int> rows, std::string_view bookie, Order order);
// A totals market at one line: (over, under).
std::array<double, 2> chooseTotals(const Table& odds, std::span<const int> rows, std::string_view bookie,
                                   Order order, double line);

// Writes a taken price into a field unless it is 1 (no record): the field
// then keeps what it had.
void writePrice(Table& t, Field f, int rec, double price);
// The fifteen match-table odds fields from chosen prices (kOddsFields order).
void writePrices(Table& meciuri, const MatchFields& f, int rec, const Prices& p);

// ---- time of a price set ----
// `lastchange` holds YYYYMMDDhhmmss in GMT.
DateTime lastchangeTime(double lastchange);
double lastchangeOf(const DateTime& t);
// Shifted by the time-zone setting minus 13 hours, "dd/mm/yyyy hh:mm:ss".
std::string lastchangeText(double lastchange, int vptimezone);
DateTime shiftHours(const DateTime& t, int hours);

// ---- choosers ----
struct Bookmaker {
  std::string_view code;
  std::string_view name;
};
inline constexpr std::array<Bookmaker, 3> kBookmakers = {
    {{"365", "Bet365"}, {"bfr", "Betfair Sp."}, {"pin", "Pinnacle"}}};
// The 1X2 line chooser (`vpmarketline`): 1 "Moneyline", 2 to 22 "Spreads
// -2.50" up to "Spreads +2.50".
inline constexpr int kMarketLines = 22;
std::string marketLineText(int position);
double marketLineHandicap(int position);  // position 2 is -2.50
// The totals chooser (`vpmarkettotals`): 1 to 17, "Totals 0   " up to
// "Totals 4.00"; 11 is "Totals 2.50".
inline constexpr int kTotalsLines = 17;
std::string totalsLineText(int position);
double totalsLine(int position);

// ---- keeping the history small ----
// The oldest `lastchange` kept: 00:00:00 of the day six days before `today`.
double pruneThreshold(Date today);
// Deletes every record earlier than the threshold and packs the table; the
// number of records removed.
int pruneHistory(Table& odds, Date today);
// Sets implausible over/under prices of the totals records to 0 so they
// count as no price, by four rules in this order, each on the half-goal
// lines 0.5 to 4.5 only (other lines are left alone):
//   1. line 2.5 with over and under both above 2: both 0;
//   2. an under price of 0: the over price 0;
//   3. lines 2.5 to 4.5 with an over price above 30: the over price 0;
//   4. an under price above 30: the under price 0.
// The number of records changed.
int clearImplausibleTotals(Table& odds);

// ---- the odds-change log ----
// Records per match and odds field ("cotaa" ...), counted once.
class OddsLogCounts {
 public:
  explicit OddsLogCounts(const Table& oddsupd);
  int count(std::string_view codmeci, std::string_view tipodd) const;
  // The similar-matches flag: more than two changes of that market.
  bool hasHistory(std::string_view codmeci, std::string_view tipodd) const {
    return count(codmeci, tipodd) > 2;
  }

 private:
  std::unordered_map<std::string, int> counts_;
};

}  // namespace zelkor::odds
