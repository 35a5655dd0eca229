/*
 * Turns a table of bookmaker odds records into the prices of a match, and brings that table in
 * from a server archive. Record numbers are grouped by match code first; a chooser then filters
 * one match's records by bookmaker, sorts them by change time and takes the first that fits each
 * market, and the result is written into a match record, where a price of 1 means no price. Change
 * times are held as numbers of the form YYYYMMDDHHMMSS, which pruning compares directly. A refresh
 * runs in the order prepare, fetch, install: the new table is checked in a staging folder before
 * it takes the history's place.
 */
#include "data/odds.h"

#include "data/servers.h"
#include "platform/archiver.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zelkor::odds {

namespace {

std::string_view trimmed(std::string_view s) { return text::trim(s); }

bool sameLine(double a, double b) { return std::fabs(a - b) < 1e-6; }

// The rows of one match that pass the bookmaker filter, in the chosen time
// order (stable: equal times keep record order).
std::vector<int> ordered(const Table& odds, const OddsFields& f, std::span<const int> rows,
                         std::string_view bookie, Order order) {
  // Deletion is tested at the time of use because the index holds plain record numbers. Only the
  // stored bookmaker is trimmed, so `bookie` must come without padding; an empty one takes all
  // bookmakers.
  std::vector<int> out;
  out.reserve(rows.size());
  for (int r : rows)
    if (!odds.isDeleted(r) && (bookie.empty() || trimmed(odds.raw(f.bookie, r)) == bookie)) out.push_back(r);
  std::vector<SortKey> keys = {{f.lastchange, order == Order::NewestFirst}};
  return odds.sortedRows(keys, out);
}

std::string_view marketOf(const Table& odds, const OddsFields& f, int r) {
  return trimmed(odds.raw(f.bettype, r));
}

// The position in this array is also the position in `Prices::over` and `under` and in the field
// arrays of writePrices(). Position 2 must stay the 2.5 line, as clearImplausibleTotals() tests
// for it by number.
constexpr std::array<double, 5> kOverUnderLines = {0.5, 1.5, 2.5, 3.5, 4.5};

}  // namespace

// ---- price choice ----

OddsIndex::OddsIndex(const Table& odds) {
  Field codmeci = odds.field("codmeci");
  // A match's records mostly follow one another: a run of the same code
  // goes to the list found for its first record.
  std::string_view last;
  std::vector<int>* list = nullptr;
  odds.forEach([&](int r) {
    const std::string_view code = trimmed(odds.raw(codmeci, r));
    if (!list || code != last) {
      const auto it = rows_.try_emplace(std::string(code)).first;
      last = it->first;  // the map's own key: it stays where it is
      list = &it->second;
    }
    list->push_back(r);
  });
}

// The code is trimmed as the constructor trims it, so a padded field value finds its list. The
// span points into the index and must not outlive it; an unknown code gives an empty span.
std::span<const int> OddsIndex::rows(std::string_view codmeci) const {
  auto it = rows_.find(std::string(trimmed(codmeci)));
  if (it == rows_.end()) return {};
  return it->second;
}

// The first record of each market in the chosen order wins, and the flags, not the price values,
// remember that it was found: a first record with a price of 0 is not filled from a later one. A
// market without a record leaves its part of `Prices` as constructed.
Prices choosePrices(const Table& odds, std::span<const int> rows, std::string_view bookie, Order order) {
  OddsFields f(odds);
  Prices p;
  bool line = false, ggng = false;
  std::array<bool, 5> totals{};
  for (int r : ordered(odds, f, rows, bookie, order)) {
    std::string_view market = marketOf(odds, f, r);
    if (market == "line" && !line) {
      p.home = odds.num(f.oddhome, r);
      p.draw = odds.num(f.odddraw, r);
      p.away = odds.num(f.oddaway, r);
      line = true;
    } else if (market == "ggng" && !ggng) {
      p.gg = odds.num(f.oddhome, r);
      p.ng = odds.num(f.oddaway, r);
      ggng = true;
    } else if (market == "totals") {
      // In a totals record the draw column holds the goal line, the home column the over price and
      // the away column the under price. A line of 2.5 fills position 2; 2.25 matches no position
      // and is passed over.
      double at = odds.num(f.odddraw, r);
      for (size_t i = 0; i < kOverUnderLines.size(); ++i)
        if (!totals[i] && sameLine(at, kOverUnderLines[i])) {
          p.over[i] = odds.num(f.oddhome, r);
          p.under[i] = odds.num(f.oddaway, r);
          totals[i] = true;
        }
    }
  }
  return p;
}

namespace {
// Spreads and totals share this layout: the line in `odddraw` and the two prices in `oddhome` and
// `oddaway`. Without a matching record both prices are 1, which writePrice() takes as nothing to
// write.
std::array<double, 2> chooseAt(const Table& odds, std::span<const int> rows, std::string_view bookie,
                               Order order, std::string_view market, double at) {
  OddsFields f(odds);
  for (int r : ordered(odds, f, rows, bookie, order))
    if (marketOf(odds, f, r) == market && sameLine(odds.num(f.odddraw, r), at))
      return {odds.num(f.oddhome, r), odds.num(f.oddaway, r)};
  return {1, 1};
}
}  // namespace

std::array<double, 2> chooseSpread(const Table& odds, std::span<const int> rows, std::string_view bookie,
                                   Order order, double handicap) {
  return chooseAt(odds, rows, bookie, order, "spreads", handicap);
}

std::vector<int> orderedRows(const Table& odds, std::span<const int> rows, std::string_view bookie, Order order) {
  return ordered(odds, OddsFields(odds), rows, bookie, order);
}

std::array<double, 2> chooseTotals(const Table& odds, std::span<const int> rows, std::string_view bookie,
                                   Order order, double line) {
  return chooseAt(odds, rows, bookie, order, "totals", line);
}

// Exactly 1 leaves the field as it was, so a price stored earlier survives when the market has no
// record now. A price of 0 is written.
void writePrice(Table& t, Field f, int rec, double price) {
  if (price == 1) return;
  t.setNum(f, rec, price);
}

// The arrays put the fields in the order of kOverUnderLines, the names without a digit being the
// 2.5 line. When every price is 1 the function returns early, so that no record write happens for
// nothing.
void writePrices(Table& m, const MatchFields& f, int rec, const Prices& p) {
  const Field over[5] = {f.cotao0, f.cotao1, f.cotao, f.cotao3, f.cotao4};
  const Field under[5] = {f.cotau0, f.cotau1, f.cotau, f.cotau3, f.cotau4};
  bool any = p.home != 1 || p.draw != 1 || p.away != 1 || p.gg != 1 || p.ng != 1;
  for (size_t i = 0; i < 5; ++i) any = any || p.over[i] != 1 || p.under[i] != 1;
  if (!any) return;
  const auto write = [&](Table& t, int at) {
    writePrice(t, f.cotaa, at, p.home);
    writePrice(t, f.cotae, at, p.draw);
    writePrice(t, f.cotad, at, p.away);
    for (size_t i = 0; i < 5; ++i) {
      writePrice(t, over[i], at, p.over[i]);
      writePrice(t, under[i], at, p.under[i]);
    }
    writePrice(t, f.gg, at, p.gg);
    writePrice(t, f.ng, at, p.ng);
  };
  // A match table of the data folder takes a match's prices in one record
  // write rather than one a field.
  if (m.onDisk())
    m.updateRecord(rec, write);
  else
    write(m, rec);
}

// ---- time ----

DateTime lastchangeTime(double lastchange) {
  // Splits the number from its right end: 20240315143005 gives second 5, minute 30, hour 14 and
  // date 20240315. A date that comes out empty or a time part out of range gives an empty
  // DateTime, which callers must test for.
  long long v = std::llround(lastchange);
  int s = int(v % 100), mi = int(v / 100 % 100), h = int(v / 10000 % 100);
  long long ymd = v / 1000000;
  DateTime t;
  t.date = Date::fromYmd(int(ymd / 10000), int(ymd / 100 % 100), int(ymd % 100));
  if (t.date.empty() || h > 23 || mi > 59 || s > 59) return {};
  t.ms = ((h * 60 + mi) * 60 + s) * 1000;
  return t;
}

// The inverse of lastchangeTime(), without the milliseconds; an empty time becomes 0 and so sorts
// before every real one. Fourteen digits lie well below 2^53, so the double holds them exactly.
double lastchangeOf(const DateTime& t) {
  if (t.empty()) return 0;
  long long ymd = (long long)t.date.year() * 10000 + t.date.month() * 100 + t.date.day();
  return double(ymd * 1000000 + t.hour() * 10000 + t.minute() * 100 + t.second());
}

DateTime shiftHours(const DateTime& t, int hours) {
  if (t.empty()) return t;
  const int64_t day = 86400000;
  int64_t ms = int64_t(t.ms) + int64_t(hours) * 3600000;
  // Division rounds toward zero, so a negative time is rounded down by hand to keep the remainder
  // within the day. 01:00 moved by -2 hours is -3600000 ms: days becomes -1 and the time 82800000
  // ms, 23:00 of the day before.
  int64_t days = ms >= 0 ? ms / day : -((-ms + day - 1) / day);
  DateTime out;
  out.date = t.date.addDays(int(days));
  out.ms = int32_t(ms - days * day);
  return out;
}

// A `vptimezone` of 13 shows the time as stored, 15 shows it two hours later. A value that is no
// valid time gives an empty text.
std::string lastchangeText(double lastchange, int vptimezone) {
  DateTime t = lastchangeTime(lastchange);
  if (t.empty()) return {};
  return shiftHours(t, vptimezone - 13).toString();
}

// ---- choosers ----

namespace {
// A line as the choosers write it: two decimals, "0   " for nought.
std::string lineText(double v, bool signedLine) {
  // Tested first, since the signed format would otherwise print nought as "+0.00".
  if (sameLine(v, 0)) return "0   ";
  char buf[16];
  std::snprintf(buf, sizeof buf, signedLine ? "%+.2f" : "%.2f", v);
  return buf;
}
}  // namespace

// Position 1 is the moneyline and the spreads start at 2: position 2 reads "Spreads -2.50" and
// position 13 "Spreads +0.25". Positions outside the list give an empty text.
std::string marketLineText(int position) {
  if (position == 1) return "Moneyline";
  if (position < 2 || position > kMarketLines) return {};
  return "Spreads " + lineText(marketLineHandicap(position), true);
}

// Does not check the position, and position 1 has no handicap, so callers must treat it apart.
// Quarter steps are exact in a double, so the result can go straight to chooseSpread().
double marketLineHandicap(int position) { return -2.5 + 0.25 * (position - 2); }

std::string totalsLineText(int position) {
  if (position < 1 || position > kTotalsLines) return {};
  return "Totals " + lineText(totalsLine(position), false);
}

double totalsLine(int position) { return 0.25 * (position - 1); }

// ---- pruning ----

double pruneThreshold(Date today) {
  // Midnight six days back, so today and the six days before it stay. For 20 March 2024 the
  // threshold is 20240314000000.
  DateTime from;
  from.date = today.addDays(-6);
  return lastchangeOf(from);
}

// Leaves `odds` untouched and returns nothing when no record has to go, which spares the caller a
// rewrite. A record exactly at the threshold stays; one whose time is 0 goes.
std::optional<Table> prunedCopy(const Table& odds, Date today) {
  const Field lastchange = odds.field("lastchange");
  const double threshold = pruneThreshold(today);
  std::vector<int> kept;
  kept.reserve(size_t(odds.count()));
  odds.forEach([&](int r) {
    if (!(odds.num(lastchange, r) < threshold)) kept.push_back(r);
  });
  if (int(kept.size()) == odds.count()) return std::nullopt;
  return odds.copyRows(odds.name(), kept);
}

int pruneHistory(Table& odds, Date today) {
  // The rows that stay replace the table in one rewrite: marking each old
  // row deleted first would write the file once per row before the pack.
  std::optional<Table> kept = prunedCopy(odds, today);
  if (!kept) return 0;
  // Counted before replaceContent(), which changes the table's own count. Record numbers taken
  // earlier, such as those in an OddsIndex, no longer fit the table afterwards.
  const int removed = odds.count() - kept->count();
  odds.replaceContent(std::move(*kept));
  return removed;
}

int clearImplausibleTotals(Table& odds) {
  OddsFields f(odds);
  int changed = 0;
  odds.forEach([&](int r) {
    if (marketOf(odds, f, r) != "totals") return;
    double line = odds.num(f.odddraw, r);
    double over = odds.num(f.oddhome, r), under = odds.num(f.oddaway, r);
    const double before[2] = {over, under};
    // Only the half-goal lines the match table reads; quarter and whole
    // lines (2.25, 3.0) are other markets and keep their prices.
    int at = -1;
    for (size_t i = 0; i < kOverUnderLines.size(); ++i)
      if (sameLine(line, kOverUnderLines[i])) at = int(i);
    if (at < 0) return;
    // Two prices both above 2 cannot belong to one two-way market with a margin: 2.10 and 2.20
    // give 1/2.10 + 1/2.20, about 0.93, which is below 1. Both are cleared, at the 2.5 line only.
    if (at == 2 && over > 2 && under > 2) over = under = 0;
    if (under == 0) over = 0;
    if (at >= 2 && over > 30) over = 0;
    if (under > 30) under = 0;
    // Only records that really changed are written, and each counts once even when both prices
    // were cleared.
    if (over != before[0] || under != before[1]) {
      odds.setNum(f.oddhome, r, over);
      odds.setNum(f.oddaway, r, under);
      ++changed;
    }
  });
  return changed;
}

// ---- odds-change log ----

OddsLogCounts::OddsLogCounts(const Table& log) {
  Field codmeci = log.field("codmeci"), tipodd = log.field("tipodd");
  log.forEach([&](int r) {
    // The bar keeps the two parts apart, so that "AB" with "C" and "A" with "BC" do not share a
    // count. count() must build its key in the same way.
    std::string key(trimmed(log.raw(codmeci, r)));
    key += '|';
    key += trimmed(log.raw(tipodd, r));
    ++counts_[key];
  });
}

int OddsLogCounts::count(std::string_view codmeci, std::string_view tipodd) const {
  std::string key(trimmed(codmeci));
  key += '|';
  key += trimmed(tipodd);
  auto it = counts_.find(key);
  return it == counts_.end() ? 0 : it->second;
}

// Stands for the file's content without reading all of it: the size, up to 32 bytes from the start
// and up to 512 from the end. The two parts never overlap: a file of 100 bytes gives 32 and then
// the remaining 68.
std::string OddsHistory::signature(Files& files, const Path& path) const {
  auto f = files.open(path, Access::Read);
  const uint64_t size = f->size();
  std::string sig = std::to_string(size) + ":";
  const size_t head = size_t(std::min<uint64_t>(size, 32));
  const size_t tail = size_t(std::min<uint64_t>(size - head, 512));
  std::string bytes(head + tail, '\0');
  f->read(0, bytes.data(), head);
  if (tail) f->read(size - tail, bytes.data() + head, tail);
  return sig + bytes;
}

// Reads the table again only when the path or the signature differs from the last load. The
// returned pointer belongs to this object and is good until a later call reloads or fails. A
// missing path takes the same way out as a failed read: the cache is dropped and the result is
// null.
const Table* OddsHistory::load(Files& files, const std::optional<Path>& path) {
  try {
    if (!path) throw Failure(err::FileMissing, "no odds history");
    std::string sig = signature(files, *path);
    if (table_ && *path == path_ && sig == signature_) return table_.get();
    table_.reset();
    index_.reset();
    OpenOptions read;
    read.readOnly = true;
    auto t = std::make_unique<Table>(Table::open(files, *path, read));
    // The index is built before any member takes the new table, so a table that fails here is
    // never kept as loaded. The move passes on the pointer only; the Table itself stays where it
    // is.
    index_ = std::make_unique<OddsIndex>(*t);
    table_ = std::move(t);
    path_ = *path;
    signature_ = std::move(sig);
    ++reads_;
    return table_.get();
  } catch (const Failure&) {
    table_.reset();
    index_.reset();
    return nullptr;
  }
}

}  // namespace zelkor::odds

// ---- the history from the server ----

namespace zelkor::odds {

namespace {

bool isText(const Table& t, std::string_view name) {
  const auto f = t.findField(name);
  return f && t.def(*f).type == FieldType::Character;
}

bool isNumber(const Table& t, std::string_view name) {
  const auto f = t.findField(name);
  if (!f) return false;
  switch (t.def(*f).type) {
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Currency: return true;
    default: return false;
  }
}

// Milliseconds from `a` to `b`.
int64_t between(const DateTime& a, const DateTime& b) {
  // Widened before multiplying, since 25 days in milliseconds already exceed an int.
  return int64_t(b.date - a.date) * 86400000 + (b.ms - a.ms);
}

// A Failure keeps its own code; any other exception is given the file-missing code with its text.
Failure asFailure(const std::exception& e) {
  if (const auto* f = dynamic_cast<const Failure*>(&e)) return *f;
  return Failure(err::FileMissing, e.what());
}

}  // namespace

// A missing field and one of the wrong type are refused alike, with the field's name in the
// message.
void checkOddsLayout(const Table& t) {
  for (std::string_view name : {"codmeci", "bookie", "bettype"})
    if (!isText(t, name)) throw Failure(err::NotATable, "The odds table has no text field " + std::string(name) + ".");
  for (std::string_view name : {"oddhome", "odddraw", "oddaway", "lastchange"})
    if (!isNumber(t, name)) throw Failure(err::NotATable, "The odds table has no number field " + std::string(name) + ".");
}

// Takes all that fetchOdds() needs out of the context, so that the fetch itself works without one.
// The staging folder lies beside the target, which lets the install move the file by a rename
// within the same folder tree.
OddsFetch prepareOddsFetch(Context& ctx, const OddsDownloadOptions& options) {
  OddsFetch fetch;
  fetch.server = liveDataServer(ctx);
  const Path& baze = ctx.folders().baze;
  fetch.archive = baze / std::string(kOddsArchive);
  fetch.target = baze / std::string(kOddsTable);
  fetch.staging = temporaryBeside(baze / "odds-staging");
  fetch.entryLimitKb = options.entryLimitKb;
  const DateTime& last = ctx.state().upcoming.oddsArchiveFetched;
  if (!last.empty() && ctx.files().exists(fetch.archive)) {
    // A negative age, from a clock set back since the last fetch, counts as too old. With
    // `reuseSeconds` at 600, an archive fetched 599 seconds ago is used again and one of 600
    // seconds is not.
    const int64_t age = between(last, ctx.clock().now());
    fetch.reuse = age >= 0 && age < int64_t(options.reuseSeconds) * 1000;
  }
  return fetch;
}

// Failures are reported by step: Download for the transfer, Install for all that follows. After a
// failed second step the staging folder is already gone, while the archive stays.
void fetchOdds(Files& files, Transfer& transfer, Archiver& archiver, OddsFetch& fetch,
               const TransferOptions& options) {
  if (!fetch.reuse) {
    try {
      DownloadOptions d;
      static_cast<TransferOptions&>(d) = options;
      // Only an archive that lists replaces the one of the last refresh.
      d.check = [&archiver](const Path& temporary) { archiver.list(temporary); };
      transfer.download(fetch.server, kOddsArchive, fetch.archive, d);
      fetch.downloaded = true;
    } catch (const std::exception& e) {
      throw OddsFailure(OddsStep::Download, asFailure(e));
    }
  }
  try {
    ExtractLimits limits;
    limits.entryKb = fetch.entryLimitKb;
    limits.totalKb = fetch.entryLimitKb;
    const ExtractResult r = archiver.stage(fetch.archive, fetch.staging, ExtractMode::Flat, {std::string(kOddsTable)},
                                           limits, fetch.rewriteOnInstall ? StagedFiles::Scratch : StagedFiles::Durable);
    // Recorded before the empty result is tested, so the caller can still see what was refused or
    // skipped when this throws.
    fetch.refused = r.refused;
    fetch.skipped = r.skipped;
    if (r.written.empty()) throw Failure(err::FileMissing, "The odds archive holds no odds.dbf.");
    // The whole table is read, so a file whose records do not read is
    // refused here too; a rewrite on the install reads it from this open.
    auto staged = std::make_shared<const Table>(
        Table::open(files, fetch.staging / std::string(kOddsTable), OpenOptions{true, false}));
    checkOddsLayout(*staged);
    // Kept open only for a rewrite. Otherwise the table closes at the end of this block, and the
    // install can move the file.
    if (fetch.rewriteOnInstall) fetch.staged = std::move(staged);
  } catch (const std::exception& e) {
    fetch.staged.reset();
    files.removeAll(fetch.staging);
    throw OddsFailure(OddsStep::Install, asFailure(e));
  }
}

// For a fetch that will not be installed. The table is closed before its folder is removed.
void discardOdds(Files& files, OddsFetch& fetch) {
  fetch.staged.reset();
  files.removeAll(fetch.staging);
}

void installOdds(Context& ctx, OddsFetch& fetch) { installOdds(ctx, fetch, {}); }

// Puts the staged table in place in one of two ways: the table returned by `rewrite` is saved to
// the target, or, when there is no rewrite or it returns nothing, the staged file itself is moved
// there. The result is the rewritten table, or nothing when the file was moved.
std::optional<Table> installOdds(Context& ctx, OddsFetch& fetch, const OddsRewrite& rewrite) {
  Files& files = ctx.files();
  const Path staged = fetch.staging / std::string(kOddsTable);
  std::optional<Table> history;
  try {
    // The history's slot holds the file open; the rename needs it closed,
    // and whoever reads it next opens the new one.
    ctx.tables().close(slot::odds);
    if (rewrite) {
      if (!fetch.staged) fetch.staged = std::make_shared<const Table>(Table::open(files, staged, OpenOptions{true, false}));
      history = rewrite(*fetch.staged);
    }
    if (history) {
      history->saveAs(files, fetch.target, fetch.staged->format());
    } else {
      fetch.staged.reset();  // no handle left on the file that moves
      // A staged file written as scratch reaches the disk before it is
      // the history.
      if (fetch.rewriteOnInstall) files.open(staged, Access::ReadWrite)->sync();
      // The directory is synced after the rename, so that the new name reaches the disk as well as
      // the content.
      files.rename(staged, fetch.target);
      files.syncDirectory(fetch.target.parent_path());
    }
  } catch (const std::exception& e) {
    fetch.staged.reset();
    files.removeAll(fetch.staging);
    throw OddsFailure(OddsStep::Install, asFailure(e));
  }
  fetch.staged.reset();
  files.removeAll(fetch.staging);
  // Set only once the install has succeeded, and only for a real download: using an archive again
  // does not lengthen the time it may be reused.
  if (fetch.downloaded) ctx.state().upcoming.oddsArchiveFetched = ctx.clock().now();
  return history;
}

OddsFetch downloadOdds(Context& ctx, const TransferOptions& options, const OddsDownloadOptions& o) {
  OddsFetch fetch = prepareOddsFetch(ctx, o);
  fetchOdds(ctx.files(), ctx.transfer(), ctx.archiver(), fetch, options);
  installOdds(ctx, fetch);
  return fetch;
}

}  // namespace zelkor::odds
