#include "export/database.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "data/coretables.h"
#include "export/columns.h"
#include "football/goalminutes.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "data/tablestream.h"
#include "platform/parallel.h"
#include "platform/text.h"

namespace zelkor::exporting {

// Box 36 (the minute lists, with box 43 their first nine minutes) comes
// before the last group.
const std::vector<OutGroup>& outGroups() {
  static const std::vector<OutGroup> groups = [] {
    std::vector<OutGroup> g = {
        {1, {"country"}},    {2, {"sezonul"}},    {3, {"datameci", "orameci"}}, {4, {"etapa"}},
        {5, {"txtechipa1"}}, {6, {"txtechipa2"}}, {7, {"scor1"}},               {8, {"scor2"}},
        {9, {"scorp1"}},     {10, {"scorp2"}},    {37, {"place1"}},             {38, {"place1a"}},
        {39, {"place2"}},    {40, {"place2d"}},   {11, {"cotaa"}},              {12, {"cotae"}},
        {13, {"cotad"}},     {14, {"cotao0", "cotao1", "cotao", "cotao3", "cotao4"}},
        {15, {"cotau0", "cotau1", "cotau", "cotau3", "cotau4"}},
        {41, {"gg"}},        {42, {"ng"}},        {16, {"elohomeo"}},           {17, {"eloawayo"}},
        {18, {"formah"}},    {19, {"formaa"}},
    };
    static constexpr const char* kStats[12] = {"suth",   "suta",   "sutht",   "sutat",   "corh",   "cora",
                                               "foulsh", "foulsa", "yellowh", "yellowa", "ballph", "ballpa"};
    static std::vector<std::string> names;  // stable storage for the views below
    names.reserve(36);
    for (int i = 0; i < 12; ++i) {
      OutGroup grp{20 + i, {}};
      for (const char* suffix : {"", "1", "2"}) {
        names.push_back(std::string(kStats[i]) + suffix);
        grp.fields.push_back(names.back());
      }
      g.push_back(grp);
    }
    g.push_back({32, {"gsh"}});
    g.push_back({33, {"gch"}});
    g.push_back({34, {"gsa"}});
    g.push_back({35, {"gca"}});
    return g;
  }();
  return groups;
}

const std::vector<std::string_view>& alwaysFields() {
  static const std::vector<std::string_view> always = {"stare", "codechipa1", "codechipa2"};
  return always;
}

namespace {

const std::vector<std::string_view>& kAlways = alwaysFields();

bool anyGoalFigure(const DataSelection& s) { return s.column(32) || s.column(33) || s.column(34) || s.column(35); }

double rounded(double v) { return std::round(v * 100) / 100; }

// Flags of records by number, for the sets the team records count.
std::vector<uint8_t> flagsOf(const Table& m, const std::vector<int>& recs) {
  std::vector<uint8_t> f(size_t(m.recordCount()) + 1, 0);
  const Field stare = m.field("stare");
  for (int r : recs)
    if (football::isPlayed(m.raw(stare, r))) f[size_t(r)] = 1;
  return f;
}

// The values of a block of records, gathered slice by slice (each slice
// on a thread of its own) and field by field, then stored a field at a
// time: a table's columns all begin on the same boundary, so setting
// every field of one record after another misses the caches at each
// value. The buffers stay from block to block, so their pages are
// faulted in once.
class BlockValues {
 public:
  struct Pending {
    std::vector<int> recs;
    std::vector<double> nums;
    std::string text;
    void clear() {
      recs.clear();
      nums.clear();
      text.clear();
    }
  };

  class Slice {
   public:
    explicit Slice(int fields) : fields_(size_t(fields)) {}
    void num(Field f, int rec, double v) {
      Pending& p = fields_[size_t(f.index)];
      p.recs.push_back(rec);
      p.nums.push_back(v);
    }
    // A one-character ASCII text of a field one character wide.
    void letter(Field f, int rec, char c) {
      Pending& p = fields_[size_t(f.index)];
      p.recs.push_back(rec);
      p.text.push_back(c);
    }
    // An ASCII text of a field `width` wide, cut or padded to it.
    void text(Field f, int rec, std::string_view ascii, size_t width) {
      Pending& p = fields_[size_t(f.index)];
      p.recs.push_back(rec);
      p.text.append(ascii.substr(0, width));
      p.text.append(width - std::min(width, ascii.size()), ' ');
    }

   private:
    friend class BlockValues;
    std::vector<Pending> fields_;
  };

  // The merged values are kept in `merged`, which sets of values whose
  // stores never overlap may share.
  BlockValues(int fields, size_t slices, std::vector<Pending>& merged)
      : slices_(slices, Slice(fields)), merged_(merged) {
    merged_.resize(size_t(fields));
  }
  Slice& slice(size_t j) { return slices_[j]; }

  // Stores what the slices gathered into `t` (each field's values end to
  // end in slice order; the number fields in one call and the text fields
  // in another, each on several threads) and empties the slices.
  void store(Table& t, unsigned threads) {
    parallelFor(merged_.size(), threads, [this](size_t i) {
      Pending& all = merged_[i];
      all.clear();
      for (Slice& slice : slices_) {
        Pending& p = slice.fields_[i];
        all.recs.insert(all.recs.end(), p.recs.begin(), p.recs.end());
        all.nums.insert(all.nums.end(), p.nums.begin(), p.nums.end());
        all.text += p.text;
        p.clear();
      }
    });
    std::vector<Table::NumberWrite> numbers;
    std::vector<Table::TextWrite> texts;
    for (size_t i = 0; i < merged_.size(); ++i) {
      const Pending& all = merged_[i];
      if (all.recs.empty()) continue;
      if (all.text.empty())
        numbers.push_back({Field{int(i)}, all.recs, all.nums});
      else
        texts.push_back({Field{int(i)}, all.recs, all.text});
    }
    t.setNums(numbers);
    t.setTexts(texts);
  }

 private:
  std::vector<Slice> slices_;
  std::vector<Pending>& merged_;
};

constexpr const char* kInformation = "Information";

void tellNothing(Prompter& p) {
  p.tell(Icon::Warning, kInformation, "Nothing to export here...please make a new selection!");
}

}  // namespace

ExportJob databaseJob(const DataSelection& s, Prompter& prompter) {
  ExportJob job;
  job.format = s.text ? Format::Txt : Format::Xls;
  job.proposedName = s.text ? "ZelkorDatabase.txt" : "ZelkorDatabase.xls";
  job.textFormAllowed = true;  // every league and season is far beyond a sheet
  job.txtHeader = false;
  job.compactDates = true;
  job.noticeIcon = Icon::Warning;
  job.noticeTitle = kInformation;
  job.noticeText = "Everything seems to be OK!";
  job.beforeWrite = [&prompter] {
    prompter.tell(Icon::Warning, kInformation, "Click OK and then wait for the confirmation message!");
  };
  return job;
}

// ---- layouts ----

Schema meciuriFelkSchema() {
  Schema s;
  s.push_back(matchField("codmeci"));
  for (const OutGroup& g : outGroups())
    for (std::string_view f : g.fields) {
      if (f == "country") s.push_back(C("country", 4));
      else if (f.size() == 3 && f[0] == 'g' && (f[1] == 's' || f[1] == 'c')) s.push_back(N(std::string(f), 8, 2));
      else s.push_back(matchField(f));
    }
  s.push_back(C("mgolh", 100));
  s.push_back(C("mgola", 100));
  for (std::string_view f : kAlways) s.push_back(matchField(f));
  return s;
}

Schema felkSchema() {
  Schema s = meciuriFelkSchema();
  for (const char* side : {"home_t", "home_h", "away_t", "away_a"})
    for (const char* what : {"w", "d", "l", "gs", "gc"}) s.push_back(N(std::string(side) + "_" + what, 4));
  const FieldDef odds = matchField("cotaa");
  for (const char* side : {"home", "away"}) {
    for (int k = 1; k <= 10; ++k) s.push_back(C(std::string(side) + "_" + padded(k), 1));
    for (int k = 1; k <= 10; ++k) s.push_back(C(std::string(side) + "_ou_" + padded(k), 1));
    for (const char* price : {"w", "d", "u"})
      for (int k = 1; k <= 10; ++k) {
        FieldDef d = odds;
        d.name = std::string(side) + "_" + price + "_" + padded(k);
        s.push_back(d);
      }
  }
  for (int k = 1; k <= 5; ++k) s.push_back(C("home_h_" + padded(k), 1));
  for (int k = 1; k <= 5; ++k) s.push_back(C("away_a_" + padded(k), 1));
  return s;
}

void registerExportLayouts(LayoutRegistry& registry) {
  registry.add(std::string(tbl::meciuriFelk), meciuriFelkSchema());
  registry.add(std::string(tbl::felk), felkSchema());
}

// ---- the rows ----

// Rows of the customer tables in memory at once: a block is made, written
// to its file and let go before the next, so the export's memory does not
// grow with the database.
DatabaseExporter::DatabaseExporter(Context& ctx) : ctx_(ctx), blockRows_(5120) {}

const Table& DatabaseExporter::matches() {
  const Table& m = ctx_.tables().at(slot::meciuri);
  index_.update(m);
  return m;
}

std::vector<int> DatabaseExporter::leagueRows(const DataSelection& s, bool seasons) {
  const Table& m = matches();
  std::vector<int> rows = index_.games().select([&](int league, std::string_view season) {
    const int box = leagueBoxOf(padded(league, 4));
    if (box < 0 || size_t(box) >= s.leagues.size() || !s.leagues[size_t(box)]) return false;
    if (!seasons) return true;
    // Only a ticked box lets a season out: one without a box (before the
    // first, after the current one, a code that is not a number) was never
    // chosen.
    const int n = season.size() == 2 && std::isdigit(static_cast<unsigned char>(season[0])) &&
                          std::isdigit(static_cast<unsigned char>(season[1]))
                      ? (season[0] - '0') * 10 + (season[1] - '0')
                      : -1;
    const int i = n - kFirstSeason;
    if (n < 0 || i < 0 || size_t(i) >= s.seasons.size()) return false;
    return bool(s.seasons[size_t(i)]);
  });
  if (s.playedOnly) {
    const Field stare = m.field("stare");
    std::erase_if(rows, [&](int r) { return !football::isPlayed(m.raw(stare, r)); });
  }
  return rows;
}

DatabaseRows DatabaseExporter::databaseRows(const DataSelection& s) {
  DatabaseRows out;
  out.history = leagueRows(s, !s.period);
  out.rows = out.history;
  if (s.period) {
    const Table& m = matches();
    const int32_t* days = m.days(m.field("datameci"));
    const int32_t a = s.first.julian(), b = s.last.julian();
    std::erase_if(out.rows, [&](int r) { return days[r - 1] < a || days[r - 1] > b; });
  }
  return out;
}

DatabaseRows DatabaseExporter::felkRows(const DataSelection& s) {
  const Table& m = matches();
  DatabaseRows out;
  out.history = leagueRows(s, false);
  if (s.period) {
    const int32_t* days = m.days(m.field("datameci"));
    const int32_t a = s.first.julian(), b = s.last.julian();
    std::erase_if(out.history, [&](int r) { return days[r - 1] < a || days[r - 1] > b; });
    out.rows = out.history;
  } else {
    std::vector<int> seasoned = leagueRows(s, true);
    out.rows = std::move(seasoned);
  }
  // Each row's sort key, the sort list's fields end to end in fixed
  // widths (the day big-endian, its sign bit flipped), so that comparing
  // keys byte for byte compares the fields in the list's order.
  const MatchFields f(m);
  const int32_t* days = m.days(f.datameci);
  size_t width = 0;
  for (SortItem k : s.sort) {
    switch (k) {
      case SortItem::League: width += std::min<size_t>(4, size_t(m.def(f.codmeci).width)); break;
      case SortItem::Date: width += 4; break;
      case SortItem::Season: width += size_t(m.def(f.sezonul).width); break;
      case SortItem::Round: width += size_t(m.def(f.etapa).width); break;
      case SortItem::HomeTeam: width += size_t(m.def(f.codechipa1).width); break;
      case SortItem::AwayTeam: width += size_t(m.def(f.codechipa2).width); break;
    }
  }
  const size_t n = out.rows.size();
  if (width == 0 || n < 2) return out;
  std::vector<char> keys(n * width);
  const unsigned threads = threadsUpTo(8);
  parallelFor((n + 16383) / 16384, threads, [&](size_t chunk) {
    for (size_t i = chunk * 16384; i < std::min(n, (chunk + 1) * 16384); ++i) {
      const int r = out.rows[i];
      char* key = keys.data() + i * width;
      auto put = [&key](std::string_view bytes) {
        std::memcpy(key, bytes.data(), bytes.size());
        key += bytes.size();
      };
      for (SortItem k : s.sort) {
        switch (k) {
          case SortItem::League: put(m.raw(f.codmeci, r).substr(0, 4)); break;
          case SortItem::Date: {
            const uint32_t d = uint32_t(days[r - 1]) ^ 0x80000000u;
            const char be[4] = {char(d >> 24), char(d >> 16), char(d >> 8), char(d)};
            put({be, 4});
            break;
          }
          case SortItem::Season: put(m.raw(f.sezonul, r)); break;
          case SortItem::Round: put(m.raw(f.etapa, r)); break;
          case SortItem::HomeTeam: put(m.raw(f.codechipa1, r)); break;
          case SortItem::AwayTeam: put(m.raw(f.codechipa2, r)); break;
        }
      }
    }
  });
  std::vector<uint32_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = uint32_t(i);
  parallelStableSort(order, threads, [&keys, width](uint32_t a, uint32_t b) {
    return std::memcmp(keys.data() + size_t(a) * width, keys.data() + size_t(b) * width, width) < 0;
  });
  std::vector<int> sorted(n);
  for (size_t i = 0; i < n; ++i) sorted[i] = out.rows[order[i]];
  out.rows = std::move(sorted);
  return out;
}

std::optional<std::vector<GoalFigures>> DatabaseExporter::goalFigures(const std::vector<int>& rows,
                                                                      const std::vector<int>& history,
                                                                      const DataSelection& s, StopPoll* poll) {
  const Table& m = matches();
  index_.teams().sync(m);  // only read from here on, by every thread
  const MatchFields f(m);
  const std::vector<uint8_t> counted = flagsOf(m, history);
  const football::TeamVenue homeVenue = s.homeAwaySplit ? football::TeamVenue::Home : football::TeamVenue::Any;
  const football::TeamVenue awayVenue = s.homeAwaySplit ? football::TeamVenue::Away : football::TeamVenue::Any;
  std::vector<GoalFigures> out(rows.size());
  Progress& progress = ctx_.progress();
  // Chunks of rows on several threads, each with a team record of its own
  // (a chunk's rows are mostly of a few league seasons, so each record
  // works out few teams); Esc is asked between rounds.
  constexpr size_t kChunk = 16384;
  const size_t chunks = (rows.size() + kChunk - 1) / kChunk;
  const unsigned threads = threadsUpTo(8);
  for (size_t first = 0; first < chunks; first += threads) {
    if (poll && poll->ask()) return std::nullopt;
    progress.step(int(first * kChunk) + 1);
    parallelFor(std::min<size_t>(threads, chunks - first), threads, [&](size_t j) {
      football::TeamRecord record(index_.teams(),
                                  [&counted](const Table&, int r) { return counted[size_t(r)] != 0; });
      const size_t from = (first + j) * kChunk, to = std::min(rows.size(), from + kChunk);
      for (size_t i = from; i < to; ++i) {
        const int r = rows[i];
        const std::string_view season = text::trim(m.raw(f.sezonul, r));
        const Date day = m.date(f.datameci, r);
        const football::TeamTotals h =
            record.beforeInSeason(m, text::trim(m.raw(f.codechipa1, r)), season, day, homeVenue);
        const football::TeamTotals a =
            record.beforeInSeason(m, text::trim(m.raw(f.codechipa2, r)), season, day, awayVenue);
        GoalFigures& g = out[i];
        if (s.average) {
          if (h.games > 0) {
            g.homeScored = rounded(double(h.scored) / h.games);
            g.homeConceded = rounded(double(h.conceded) / h.games);
          }
          if (a.games > 0) {
            g.awayScored = rounded(double(a.scored) / a.games);
            g.awayConceded = rounded(double(a.conceded) / a.games);
          }
        } else {
          g = {double(h.scored), double(h.conceded), double(a.scored), double(a.conceded)};
        }
      }
    });
  }
  return out;
}

// ---- the database export ----

namespace {

// The goal-minute lists of the rows, one side, end to end: the list of row
// i is bytes[start[i], start[i + 1]).
struct MinuteLists {
  std::string bytes;
  std::vector<uint32_t> start{0};
  std::string_view operator[](size_t i) const { return {bytes.data() + start[i], start[i + 1] - start[i]}; }
  void add(std::string_view list) {
    bytes += list;
    start.push_back(uint32_t(bytes.size()));
  }
  void add(const MinuteLists& more) {
    const uint32_t at = uint32_t(bytes.size());
    bytes += more.bytes;
    for (size_t i = 1; i < more.start.size(); ++i) start.push_back(at + more.start[i]);
  }
  void clear() {
    bytes.clear();
    start.assign(1, 0);
  }
};

// The k-th column (0-based) of firstNineMinutes(list), without making
// the other eight.
std::string_view minuteAt(std::string_view list, size_t k) {
  size_t semi = list.find(';');
  if (semi == std::string_view::npos) return {};
  if (k == 0) return list.substr(0, semi);
  for (size_t j = 1;; ++j) {
    const size_t next = list.find(';', semi + 1);
    if (next == std::string_view::npos) return {};
    if (j == k) return list.substr(semi + 1, 2);
    semi = next;
  }
}

}  // namespace

ExportResult DatabaseExporter::exportDatabase(const DataSelection& s) {
  Prompter& prompter = ctx_.prompter();
  const DatabaseRows set = databaseRows(s);
  if (set.rows.empty()) {
    tellNothing(prompter);
    return {};
  }
  const Table& m = matches();
  const size_t n = set.rows.size();
  auto stopped = [&prompter] {
    prompter.tell(Icon::Information, "Export", "Export stopped, nothing was written.");
    return ExportResult{};
  };
  std::vector<GoalFigures> figures;
  if (anyGoalFigure(s)) {
    ProgressRun run(ctx_.progress(), int(n) + 1);
    StopPoll poll(ctx_.progress());
    std::optional<std::vector<GoalFigures>> f = goalFigures(set.rows, set.history, s, &poll);
    if (!f) return stopped();
    figures = std::move(*f);
  }
  // The minute lists end to end, a few bytes a row, rather than two
  // strings of their own per row; chunks of rows are made on several
  // threads a round at a time, with Esc asked between the rounds.
  MinuteLists lists[2];
  if (s.column(36)) {
    ProgressRun run(ctx_.progress(), int(n) + 1);
    StopPoll poll(ctx_.progress());
    const Field mgol[2] = {m.field("mgolh"), m.field("mgola")};
    for (MinuteLists& l : lists) l.start.reserve(n + 1);
    constexpr size_t kChunk = 8192;
    const size_t chunks = (n + kChunk - 1) / kChunk;
    const unsigned threads = threadsUpTo(8);
    const size_t perRound = std::min(size_t(threads) * 2, chunks);
    std::vector<std::array<MinuteLists, 2>> parts(perRound);
    for (size_t first = 0; first < chunks; first += perRound) {
      if (poll.ask()) return stopped();
      run->step(int(first * kChunk) + 1);
      const size_t round = std::min(perRound, chunks - first);
      parallelFor(round, threads, [&](size_t j) {
        std::array<MinuteLists, 2>& part = parts[j];
        for (MinuteLists& l : part) l.clear();
        const size_t from = (first + j) * kChunk, to = std::min(n, from + kChunk);
        for (size_t i = from; i < to; ++i)
          for (int side = 0; side < 2; ++side)
            part[size_t(side)].add(football::exportGoalMinuteList(m.raw(mgol[side], set.rows[i])));
      });
      for (size_t j = 0; j < round; ++j)
        for (int side = 0; side < 2; ++side) lists[side].add(parts[j][size_t(side)]);
    }
  }

  // The columns read a record; the made ones find it by its place in the
  // export. Every one only reads, so the rows are encoded on several
  // threads.
  std::vector<int> place(size_t(m.recordCount()) + 1, 0);
  for (size_t i = 0; i < n; ++i) place[size_t(set.rows[i])] = int(i);
  const Field codmeci = m.field("codmeci");
  std::vector<OutColumn> cols;
  for (const OutGroup& g : outGroups()) {
    if (!s.column(g.box)) continue;
    for (std::string_view name : g.fields) {
      if (name == "country") {
        cols.push_back(OutColumn::ofText("country", [&m, codmeci](int rec) {
          const int box = leagueBoxOf(m.raw(codmeci, rec).substr(0, 4));
          return box < 0 ? std::string_view() : std::string_view(leagueBoxes()[size_t(box)].shortCode);
        }));
      } else if (g.box >= 32 && g.box <= 35) {
        const int which = g.box - 32;
        cols.push_back({std::string(name), [&figures, &place, which](int rec) {
                          const GoalFigures& f = figures[size_t(place[size_t(rec)])];
                          const double v[4] = {f.homeScored, f.homeConceded, f.awayScored, f.awayConceded};
                          return Cell::of(v[which]);
                        }});
      } else {
        cols.push_back(fieldColumn(m, name));
      }
    }
  }
  if (s.column(36)) {
    for (int side = 0; side < 2; ++side) {
      const MinuteLists& l = lists[side];
      cols.push_back(OutColumn::ofText(side == 0 ? "mgolh" : "mgola",
                                       [&l, &place](int rec) { return l[size_t(place[size_t(rec)])]; }));
      if (!s.column(43)) continue;
      for (size_t k = 0; k < 9; ++k)
        cols.push_back(OutColumn::ofText(std::string(side == 0 ? "gh" : "ga") + std::to_string(k + 1),
                                         [&l, &place, k](int rec) { return minuteAt(l[size_t(place[size_t(rec)])], k); }));
    }
  }
  for (std::string_view name : kAlways) cols.push_back(fieldColumn(m, name));

  ExportJob job = databaseJob(s, prompter);
  job.rows = int(n);
  job.columns = int(cols.size());
  job.write = [&cols, &set](Sheet& sheet) {
    sheet.header(headingsOf(cols));
    sheet.recordsInParallel(sheetColumns(cols), set.rows);
  };
  return runExport(prompter, ctx_.files(), std::move(job));
}

// ---- the customer export ----

namespace {

// How many records of a table file are written, for a reader that
// follows the writer; a writer that stops early abandons it, and a reader
// waiting for records that never come is told by an exception.
class RecordsWritten {
 public:
  void reach(int count) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      count_ = count;
    }
    changed_.notify_all();
  }
  void abandon() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      abandoned_ = true;
    }
    changed_.notify_all();
  }
  void waitFor(int end) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return count_ >= end || abandoned_; });
    if (count_ < end) throw std::runtime_error("The table was not written whole.");
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
  bool abandoned_ = false;
};

// Blocks appended to a table file on a thread of their own, one block
// behind the caller, so that the next block is made while the last one is
// encoded and written; each append done is told to `written` when given.
// A failure of an append comes out of the next push or of finish().
class BlockPipe {
 public:
  explicit BlockPipe(TableFileWriter& out, RecordsWritten* written = nullptr) : out_(out), written_(written) {}
  ~BlockPipe() {
    if (writing_.valid()) writing_.wait();
  }
  BlockPipe(const BlockPipe&) = delete;
  BlockPipe& operator=(const BlockPipe&) = delete;
  void push(Table&& block) {
    finish();
    pending_ = std::move(block);
    writing_ = std::async(std::launch::async, [this] {
      out_.append(*pending_);
      if (written_) written_->reach(out_.count());
    });
  }
  void finish() {
    if (writing_.valid()) writing_.get();
  }

 private:
  TableFileWriter& out_;
  RecordsWritten* written_;
  std::optional<Table> pending_;
  std::future<void> writing_;
};

}  // namespace

ExportResult DatabaseExporter::exportFelk(const DataSelection& s) {
  Prompter& prompter = ctx_.prompter();
  const DatabaseRows set = felkRows(s);
  const Table& m = matches();
  const MatchFields mf(m);

  if (set.rows.empty()) {
    tellNothing(prompter);
    return {};
  }
  auto notWritten = [&prompter](const std::exception& e) {
    prompter.tell(Icon::Error, "Export", std::string("The customer tables could not be written.\n") + e.what());
    ExportResult failed;
    failed.outcome = Outcome::Failed;
    return failed;
  };

  // A block of match rows with the league code in `codmeci` and its short
  // code in `country`.
  const Schema historySchema = meciuriFelkSchema(), felkLayout = felkSchema();
  auto blockOf = [&](const std::string& name, const Schema& schema, const std::vector<int>& rows, size_t from,
                     size_t count) {
    Table block(name, schema, freeFormat());
    block.appendRecords(m, std::vector<int>(rows.begin() + std::ptrdiff_t(from),
                                            rows.begin() + std::ptrdiff_t(from + count)));
    const Field code = block.field("codmeci"), country = block.field("country");
    // Plain ASCII codes that fit go in one write per field; any other text
    // takes the record-by-record way, which converts or refuses it.
    const size_t codeWidth = size_t(block.def(code).width), countryWidth = size_t(block.def(country).width);
    std::string codes, countries;
    std::vector<int> all(count), boxed;
    bool plain = true;
    std::string_view lastLeague;  // the rows come a league at a time
    int box = -1;
    for (int r = 1; r <= int(count); ++r) {
      const std::string_view league = block.raw(code, r).substr(0, 4);
      all[size_t(r - 1)] = r;
      codes.append(league).append(codeWidth - league.size(), ' ');
      if (r == 1 || league != lastLeague) box = leagueBoxOf(league);
      lastLeague = league;
      if (box < 0) continue;
      const std::string& shortCode = leagueBoxes()[size_t(box)].shortCode;
      if (shortCode.size() > countryWidth) plain = false;
      boxed.push_back(r);
      countries.append(shortCode).append(countryWidth - std::min(countryWidth, shortCode.size()), ' ');
    }
    if (plain && text::isAscii(codes) && text::isAscii(countries)) {
      const Table::TextWrite writes[] = {{code, all, codes}, {country, boxed, countries}};
      block.setTexts(writes);
      return block;
    }
    for (int r = 1; r <= int(count); ++r) {
      const std::string league(block.raw(code, r).substr(0, 4));
      const int box = leagueBoxOf(league);
      block.setStr(code, r, league);
      if (box >= 0) block.setStr(country, r, leagueBoxes()[size_t(box)].shortCode);
    }
    return block;
  };

  // `meciuri_felk`: the history, written on a thread of its own while
  // `felk` is made (both only read the match table). The two tables are
  // one group of renames, committed once both are whole: a failure of
  // either leaves both old files, and the history's failure is the one
  // told.
  const Path historyPath = ctx_.tables().pathFor(tbl::meciuriFelk);
  const Path felkPath = ctx_.tables().pathFor(tbl::felk);
  Files& files = ctx_.files();
  std::optional<TableFileWriter> felkOut, historyOut;  // both go after the thread below
  try {
    felkOut.emplace(files, felkPath, felkLayout, freeFormat());
    historyOut.emplace(files, historyPath, historySchema, freeFormat(), *felkOut);
  } catch (const std::exception& e) {
    return notWritten(e);
  }
  // Its records are about half as long as felk's: blocks of twice the rows
  // take about as many bytes, enough for their encoding to be shared by
  // several threads.
  const size_t historyRows = 2 * blockRows_;
  std::future<void> history = std::async(std::launch::async, [&] {
    BlockPipe pipe(*historyOut);
    for (size_t from = 0; from < set.history.size(); from += historyRows)
      pipe.push(blockOf(std::string(tbl::meciuriFelk), historySchema, set.history, from,
                        std::min(historyRows, set.history.size() - from)));
    pipe.finish();
    historyOut->finish();
  });
  auto historyFailure = [&history]() -> std::optional<std::string> {
    if (!history.valid()) return std::nullopt;
    try {
      history.get();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::nullopt;
  };

  // Worked out while the history is written.
  std::vector<GoalFigures> figures;
  if (anyGoalFigure(s)) {
    ProgressRun run(ctx_.progress(), int(set.rows.size()) + 1);
    figures = *goalFigures(set.rows, set.rows, s, nullptr);  // the working set's own earlier games
  }

  // The form fields of every played row, from the played games of the history.
  const std::vector<uint8_t> counted = flagsOf(m, set.history);
  struct SideFields {
    std::array<Field, 5> all, venue;
    std::array<Field, 10> result, ou, win, draw, under;
    std::array<Field, 5> lastVenue;
  };
  const Table layout(std::string(tbl::felk), felkLayout, freeFormat());  // the handles, valid for every block
  auto sideFields = [&layout](const char* side, const char* venue) {
    SideFields f;
    static constexpr const char* kWhat[5] = {"w", "d", "l", "gs", "gc"};
    for (size_t k = 0; k < 5; ++k) {
      f.all[k] = layout.field(std::string(side) + "_t_" + kWhat[k]);
      f.venue[k] = layout.field(std::string(side) + "_" + venue + "_" + kWhat[k]);
      f.lastVenue[k] = layout.field(std::string(side) + "_" + venue + "_" + padded(int(k) + 1));
    }
    for (size_t k = 0; k < 10; ++k) {
      const std::string n = padded(int(k) + 1);
      f.result[k] = layout.field(std::string(side) + "_" + n);
      f.ou[k] = layout.field(std::string(side) + "_ou_" + n);
      f.win[k] = layout.field(std::string(side) + "_w_" + n);
      f.draw[k] = layout.field(std::string(side) + "_d_" + n);
      f.under[k] = layout.field(std::string(side) + "_u_" + n);
    }
    return f;
  };
  const SideFields home = sideFields("home", "h"), away = sideFields("away", "a");
  const Field fh = layout.field("mgolh"), fa = layout.field("mgola");
  const Field gsh = layout.field("gsh"), gch = layout.field("gch"), gsa = layout.field("gsa"),
              gca = layout.field("gca");
  auto letter = [](const football::TeamRecord::Game& g) {
    switch (football::resultFrom(g.scored, g.conceded)) {
      case football::SideResult::Won: return 'W';
      case football::SideResult::Drawn: return 'D';
      case football::SideResult::Lost: break;
    }
    return 'L';
  };
  auto fill = [&](football::TeamRecord& record, BlockValues::Slice& batch, int r, std::string_view team,
                  std::string_view season, Date day, const SideFields& f, football::TeamVenue venue) {
    const football::TeamTotals t[2] = {record.beforeInSeason(m, team, season, day, football::TeamVenue::Any),
                                       record.beforeInSeason(m, team, season, day, venue)};
    for (int v = 0; v < 2; ++v) {
      const std::array<Field, 5>& out = v == 0 ? f.all : f.venue;
      const int values[5] = {t[v].wins, t[v].draws, t[v].losses, t[v].scored, t[v].conceded};
      for (size_t k = 0; k < 5; ++k) batch.num(out[k], r, values[k]);
    }
    const std::vector<football::TeamRecord::Game> ten = record.lastGames(m, team, day, football::TeamVenue::Any, 10);
    for (size_t k = 0; k < ten.size(); ++k) {
      const football::TeamRecord::Game& g = ten[k];
      batch.letter(f.result[k], r, letter(g));
      batch.letter(f.ou[k], r, g.scored + g.conceded > 2 ? 'O' : 'U');
      batch.num(f.win[k], r, m.num(g.home ? mf.cotaa : mf.cotad, g.rec));
      batch.num(f.draw[k], r, m.num(mf.cotae, g.rec));
      batch.num(f.under[k], r, m.num(mf.cotau, g.rec));
    }
    const std::vector<football::TeamRecord::Game> five = record.lastGames(m, team, day, venue, 5);
    for (size_t k = 0; k < five.size(); ++k) batch.letter(f.lastVenue[k], r, letter(five[k]));
  };

  // `felk`: the working rows a block at a time, each filled and written
  // before the next is made.
  ExportJob job = databaseJob(s, prompter);
  job.rows = int(set.rows.size());
  job.columns = int(felkLayout.size());
  const int blockRows = int(blockRows_);
  RecordsWritten written;  // outlives the file written ahead, which reads it
  std::optional<FileAhead> ahead;
  try {
    // The bar counts the played rows done.
    std::vector<uint8_t> playedRow(set.rows.size());
    int played = 0;
    for (size_t i = 0; i < set.rows.size(); ++i) {
      playedRow[i] = football::isPlayed(m.raw(mf.stare, set.rows[i])) ? 1 : 0;
      played += playedRow[i];
    }
    ProgressRun run(ctx_.progress(), played + 1);
    int done = 0;
    index_.teams().sync(m);  // only read from here on, by every thread
    const unsigned threads = threadsUpTo(8);
    const size_t minutesWidth = size_t(layout.def(fh).width);
    TableFileWriter& out = *felkOut;
    // The file, felk as written from its records (Sheet::tableFile), is
    // begun now and follows felk's writer a block behind, so that the disk
    // takes the tables and the file at once; it is taken only when both
    // tables are in place and a name is chosen. It is begun only with room
    // for both tables whole and twice felk's records (more than their text
    // takes) beside them, so that it never takes the tables' room. A writer
    // that stops early lets the file go (its reads fail) before the file is
    // waited for.
    struct Abandon {
      RecordsWritten& w;
      ~Abandon() { w.abandon(); }
    } abandon{written};
    try {
      auto records = std::make_shared<TableFileReader>(files, out.temporary());
      records->follow(int(set.rows.size()), [&written](int end) { written.waitFor(end); });
      // The history's records are shorter than felk's.
      const uint64_t room = (3 * uint64_t(set.rows.size()) + uint64_t(set.history.size())) * records->recordLength();
      ExportJob early = job;
      early.write = [records, blockRows](Sheet& sheet) { sheet.tableFile(*records, blockRows); };
      ahead.emplace(files, std::move(early), felkPath.parent_path(), room);
    } catch (const std::exception&) {
      // The file is then written after the dialog, from the committed table.
    }
    BlockPipe pipe(out, &written);
    // Each block's rows are copied on a thread of their own while the
    // block before is filled.
    auto copied = [&](size_t from) {
      return std::async(std::launch::async, [&, from] {
        return blockOf(std::string(tbl::felk), felkLayout, set.rows, from,
                       std::min(blockRows_, set.rows.size() - from));
      });
    };
    std::future<Table> next = copied(0);
    // Two sets of gathered values, taken in turn: a block's values are
    // stored into it and the block handed to the pipe on a thread of their
    // own while the next block is filled, so that filling, storing and
    // writing go on side by side. A block is stored only once the one
    // before is handed on; its set is then free again for the next but one.
    std::vector<BlockValues::Pending> merged;  // one store at a time: the sets share it
    BlockValues gathered[2] = {BlockValues(layout.fieldCount(), threads, merged),
                               BlockValues(layout.fieldCount(), threads, merged)};
    std::future<void> storing;  // goes before the sets and the pipe it uses
    for (size_t from = 0, k = 0; from < set.rows.size(); from += blockRows_, ++k) {
      const size_t count = std::min(blockRows_, set.rows.size() - from);
      BlockValues& values = gathered[k % 2];
      Table felk = next.get();
      if (from + blockRows_ < set.rows.size()) next = copied(from + blockRows_);
      // Slices of the block on several threads, each with a team record of
      // its own and its values gathered apart, stored once all are done.
      const size_t slices = std::min<size_t>(threads, (count + 511) / 512);
      parallelFor(slices, threads, [&](size_t j) {
        football::TeamRecord record(index_.teams(),
                                    [&counted](const Table&, int r) { return counted[size_t(r)] != 0; });
        BlockValues::Slice& batch = values.slice(j);
        const size_t begin = count * j / slices, end = count * (j + 1) / slices;
        for (size_t i = begin; i < end; ++i) {
          const int r = int(i) + 1, src = set.rows[from + i];
          if (!figures.empty()) {
            const GoalFigures& g = figures[from + i];
            batch.num(gsh, r, g.homeScored);
            batch.num(gch, r, g.homeConceded);
            batch.num(gsa, r, g.awayScored);
            batch.num(gca, r, g.awayConceded);
          }
          if (s.column(36)) {
            batch.text(fh, r, football::exportGoalMinuteList(m.raw(mf.mgolh, src)), minutesWidth);
            batch.text(fa, r, football::exportGoalMinuteList(m.raw(mf.mgola, src)), minutesWidth);
          }
          if (!playedRow[from + i]) continue;
          const std::string_view season = text::trim(m.raw(mf.sezonul, src));
          const Date day = m.date(mf.datameci, src);
          fill(record, batch, r, text::trim(m.raw(mf.codechipa1, src)), season, day, home, football::TeamVenue::Home);
          fill(record, batch, r, text::trim(m.raw(mf.codechipa2, src)), season, day, away, football::TeamVenue::Away);
        }
      });
      if (storing.valid()) storing.get();
      storing = std::async(std::launch::async, [&pipe, &values, threads, block = std::move(felk)]() mutable {
        values.store(block, threads);
        pipe.push(std::move(block));
      });
      for (size_t i = 0; i < count; ++i) done += playedRow[from + i];
      run->step(done);
    }
    if (storing.valid()) storing.get();
    pipe.finish();
    out.finish();
    if (const std::optional<std::string> why = historyFailure()) return notWritten(std::runtime_error(*why));
    out.commit();  // both tables
  } catch (const std::exception& e) {
    if (const std::optional<std::string> why = historyFailure()) return notWritten(std::runtime_error(*why));
    return notWritten(e);
  }

  // The file written anew from the committed table when the one begun
  // above cannot be taken.
  job.write = [&files, &felkPath, blockRows](Sheet& sheet) {
    TableFileReader records(files, felkPath);
    sheet.tableFile(records, blockRows);
  };
  return runExport(prompter, files, std::move(job), ahead ? &*ahead : nullptr);
}

}  // namespace zelkor::exporting
