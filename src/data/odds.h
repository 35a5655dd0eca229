#pragma once
// The odds history `baze/odds` and the odds-change log `baze/oddsupd`:
// the price choice every reader shares, the time of a price set, the
// choosers' entries, the pruning of the history, the log's counts, and
// the history's download from the server (the archive `odds.7z`, checked
// before it replaces anything).
//
// A price of 0 or 1 is no price; a price is usable only above 1.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/context.h"
#include "data/coretables.h"
#include "data/table.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/transfer.h"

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
// The fifteen match-table odds fields from chosen prices (kOddsFields order);
// a table on disk takes them in one record write (a crash leaves the old
// prices or the new), and nothing when every price is 1.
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

// ---- the history as its readers keep it ----
// The odds history read from its file with its index, kept between uses
// while the file stays the same: its size, its header (which carries the
// date of the last change and the record count) and its last bytes are
// compared at each use, so a download or a pruning in between reads it
// again. Every reader opens the file itself; none needs slot 130.
class OddsHistory {
 public:
  // The history of `path`; null when the file is missing or cannot be read
  // (a damaged file says nothing more than a missing one here).
  const Table* load(Files& files, const std::optional<Path>& path);
  const OddsIndex& index() const { return *index_; }
  int reads() const { return reads_; }  // how often the file was read

 private:
  std::string signature(Files& files, const Path& path) const;
  Path path_;
  std::string signature_;
  std::unique_ptr<Table> table_;
  std::unique_ptr<OddsIndex> index_;
  int reads_ = 0;
};

// ---- keeping the history small ----
// The oldest `lastchange` kept: 00:00:00 of the day six days before `today`.
double pruneThreshold(Date today);
// The records a prune to `today` keeps (the visible ones from the
// threshold on), copied in record order; nothing when none would go.
std::optional<Table> prunedCopy(const Table& odds, Date today);
// Deletes every record earlier than the threshold and packs the table; the
// number of records removed. When records go, the copy of the ones that
// stay replaces the table in one rewrite.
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

// ---- the history from the server ----
// The odds archive `odds.7z` of the shared live-data account goes to
// `baze/odds.7z`; of its entries only `odds.dbf` (letter case ignored) is
// taken, into a fresh staging folder, and only a table with the history's
// fields replaces `baze/odds.dbf`, by rename (or, changed on the way in,
// as a new file renamed into place), while slot 130 is closed.
// Any other entry, unsafe or not, is never written. On any failure no
// table is touched: an older `baze/odds.dbf` is never taken for a new one.
//
// The download and the staging block, so they run on a worker thread
// (fetchOdds); the preparation and the install touch the context and run on
// the window's thread. An archive fetched less than `reuseSeconds` ago by
// this program run is taken again without a download (the button promises
// one refresh per five minutes; two selector changes in a row download once).
inline constexpr std::string_view kOddsArchive = "odds.7z";
inline constexpr std::string_view kOddsTable = "odds.dbf";
inline constexpr Timeouts kOddsTimeouts{60, 30};

struct OddsDownloadOptions {
  int reuseSeconds = 300;
  uint64_t entryLimitKb = 256 * 1024;  // the staged odds.dbf at most
};

// Which of the two steps failed: the download (the server, the account, a
// time-out, Esc) or the archive and its table.
enum class OddsStep { Download, Install };
class OddsFailure : public Failure {
 public:
  OddsFailure(OddsStep step, const Failure& cause) : Failure(cause), step_(step) {}
  OddsStep step() const { return step_; }
  bool cancelled() const { return number() == err::Cancelled; }

 private:
  OddsStep step_;
};

struct OddsFetch {
  FtpServer server;
  Path archive;  // baze/odds.7z
  Path target;   // baze/odds.dbf
  Path staging;  // a fresh folder in baze, gone after the install
  bool reuse = false;
  uint64_t entryLimitKb = 0;
  // Set before fetchOdds by a caller that installs the history rewritten
  // (installOdds with a rewrite): the staged file is then written without
  // a sync, being only read before it goes, and the table the check opened
  // is kept in `staged` (read only) for the install. The install syncs the
  // file after all when it puts it in place as it stands.
  bool rewriteOnInstall = false;
  std::shared_ptr<const Table> staged;
  // Filled by fetchOdds: whether bytes moved, and the archive's entries
  // that were not taken (refused as unsafe, or simply not asked for).
  bool downloaded = false;
  std::vector<std::string> refused, skipped;
};

// The server (data/servers: the live-data account, passive mode), the
// paths and the reuse decision. Window's thread.
OddsFetch prepareOddsFetch(Context& ctx, const OddsDownloadOptions& options = {});
// Downloads (unless reused) and stages `odds.dbf`, checking its layout.
// Any thread; throws OddsFailure, the staging folder then removed.
void fetchOdds(Files& files, Transfer& transfer, Archiver& archiver, OddsFetch& fetch,
               const TransferOptions& options);
// The staged table over `baze/odds.dbf` with slot 130 closed, and the
// archive's time kept for the reuse. Window's thread; throws OddsFailure.
void installOdds(Context& ctx, OddsFetch& fetch);
// The same with the staged records changed on the way in: `rewrite` gets
// the staged table and gives the table that `baze/odds.dbf` is to hold (of
// the staged table's layout), written once in the staged file's format as
// every whole-table rewrite writes (a new file synced, renamed into place,
// the folder synced), or nothing to install the staged file as it stands.
// Gives back the rewrite's table once written (in memory, holding the new
// file's records), or nothing when the staged file went in as it is. Any
// failure, of the rewrite or of the write, leaves `baze/odds.dbf` as it
// was and nothing staged.
using OddsRewrite = std::function<std::optional<Table>(const Table& staged)>;
std::optional<Table> installOdds(Context& ctx, OddsFetch& fetch, const OddsRewrite& rewrite);
// Leaves nothing of a fetch that will not be installed (a cancelled one).
void discardOdds(Files& files, OddsFetch& fetch);
// The three in a row on the calling thread.
OddsFetch downloadOdds(Context& ctx, const TransferOptions& options, const OddsDownloadOptions& o = {});

// Throws a Failure unless the table has the history's fields (text
// codmeci, bookie, bettype; numbers oddhome, odddraw, oddaway, lastchange).
void checkOddsLayout(const Table& t);

}  // namespace zelkor::odds
