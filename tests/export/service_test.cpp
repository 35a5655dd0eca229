// The export conventions: the question, the limits before the dialog, a
// silent cancel, the failure with its cause, the notice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/tablestream.h"
#include "export/columns.h"
#include "export/service.h"
#include "platform/failure.h"
#include "support/fakes.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using namespace zelkor::exporting;
using namespace std::literals;

namespace {

ExportJob job(int rows, int columns = 2) {
  ExportJob j;
  j.proposedName = "ZelkorThings.xls";
  j.noticeTitle = "Export.";
  j.noticeText = "Seems to be OK";
  j.rows = rows;
  j.columns = columns;
  j.write = [rows, columns](exporting::Sheet& s) {
    std::vector<std::string> names;
    for (int c = 0; c < columns; ++c) names.push_back("f" + std::to_string(c));
    s.header(names);
    for (int r = 0; r < rows; ++r) s.row(std::vector<Cell>(size_t(columns), Cell::of(double(r))));
  };
  return j;
}

TEST(ExportService, TheConventionsInTurn) {
  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("exportsvc");
  zelkor::testing::ScriptedPrompter p;

  // Cancelled question, then cancelled dialog: nothing written, nothing said.
  ExportJob asked = job(3);
  asked.question = "Export these?";
  p.answers.push_back(false);
  EXPECT_EQ(runExport(p, *files, asked).outcome, Outcome::Cancelled);
  EXPECT_EQ(runExport(p, *files, job(3)).outcome, Outcome::Cancelled);
  EXPECT_TRUE(p.toldLines().empty());

  // Written and announced.
  p.saves.push_back((dir / "a.xls").string());
  EXPECT_EQ(runExport(p, *files, job(3)).outcome, Outcome::Written);
  EXPECT_EQ(p.toldLines().back(), "Export.: Seems to be OK");
  EXPECT_TRUE(files->exists(dir / "a.xls"));

  // A write that fails names its cause on the second line.
  p.saves.push_back((dir / "no folder" / "b.xls").string());
  EXPECT_EQ(runExport(p, *files, job(3)).outcome, Outcome::Failed);
  const std::string failed = p.toldLines().back();
  EXPECT_EQ(failed.rfind("Export: Please be sure the file where you want to export is not opened!\n", 0), 0u)
      << failed;
  EXPECT_GT(failed.size(), std::string("Export: Please be sure the file where you want to export is not opened!\n").size());

  // Over the limits: refused before the dialog, or offered as text.
  p.clear();
  EXPECT_EQ(runExport(p, *files, job(16384)).outcome, Outcome::Refused);
  EXPECT_NE(p.toldLines().back().find("16384 rows"), std::string::npos);
  ExportJob big = job(16384);
  big.textFormAllowed = true;
  p.answers.push_back(true);
  p.saves.push_back((dir / "big.txt").string());
  EXPECT_EQ(runExport(p, *files, big).outcome, Outcome::Written);
  const std::string text = files->readAll(dir / "big.txt");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16385);
  EXPECT_EQ(runExport(p, *files, job(16383)).outcome, Outcome::Cancelled);  // at the limit: the dialog comes
}

TEST(ExportService, ATextFormOfCsvAndTheWriteAlone) {
  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("exportcsv");
  zelkor::testing::ScriptedPrompter p;
  // Over Excel's rows, CSV is offered: its dialog, its name, every row.
  ExportJob big = job(16384);
  big.textFormAllowed = true;
  big.textForm = Format::Csv;
  p.answers.push_back(true);
  p.saves.push_back((dir / "big.csv").string());
  EXPECT_EQ(runExport(p, *files, big).outcome, Outcome::Written);
  ASSERT_EQ(p.askedLines().size(), 1u);
  EXPECT_NE(p.askedLines()[0].find("as a CSV file instead?"), std::string::npos) << p.askedLines()[0];
  EXPECT_EQ(p.prompts[1].kind, "save");
  EXPECT_EQ(p.prompts[1].title, "CSV file:");
  EXPECT_EQ(p.prompts[1].text, "ZelkorThings.csv");
  const std::string text = files->readAll(dir / "big.csv");
  EXPECT_EQ(text.substr(0, 7), "f0,f1\r\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16385);

  // The write alone: no box, no dialog; the limits refuse with nothing written.
  p.clear();
  writeJob(*files, job(2), dir / "small.xls");
  EXPECT_TRUE(files->exists(dir / "small.xls"));
  EXPECT_THROW(writeJob(*files, job(16383 + 1), dir / "over.xls"), Failure);
  EXPECT_FALSE(files->exists(dir / "over.xls"));
  ExportJob csv = job(3);
  csv.format = Format::Csv;
  writeJob(*files, csv, dir / "small.csv");
  EXPECT_EQ(files->readAll(dir / "small.csv"), "f0,f1\r\n0,0\r\n1,1\r\n2,2\r\n");
  EXPECT_TRUE(p.prompts.empty());
  EXPECT_TRUE(p.toldLines().empty());
}

TEST(ExportService, AFailedWriteLeavesTheOldFileAndTheDataFolderAsTheyWere) {
  auto real = makeRealFiles();
  zelkor::testing::TempDir dir("exportfail");
  real->createDirectories(dir / "data");
  real->writeAll(dir / "data" / "meciuri.dbf", "the tables");
  real->writeAll(dir / "old.xls", "an older export");
  // Each step of the atomic write fails in turn: the write of the new
  // copy, its sync, the rename over the old file.
  const std::vector<std::pair<const char*, std::function<void(zelkor::testing::FaultyFiles&)>>> steps = {
      {"write", [](zelkor::testing::FaultyFiles& f) { f.failWritesFrom(1); }},
      {"sync", [](zelkor::testing::FaultyFiles& f) { f.failSync(1); }},
      {"rename", [](zelkor::testing::FaultyFiles& f) { f.failRename(1); }},
  };
  for (const auto& [step, fail] : steps) {
    SCOPED_TRACE(step);
    zelkor::testing::FaultyFiles files(*real);
    fail(files);
    zelkor::testing::ScriptedPrompter p;
    p.saves.push_back((dir / "old.xls").string());
    EXPECT_EQ(runExport(p, files, job(500, 6)).outcome, Outcome::Failed);
    ASSERT_EQ(p.told().size(), 1u);
    EXPECT_EQ(p.told()[0].icon, Icon::Error);
    EXPECT_EQ(p.toldLines()[0].rfind("Export: Please be sure the file where you want to export is not opened!\n", 0), 0u);
    EXPECT_EQ(real->readAll(dir / "old.xls"), "an older export");
    std::vector<std::string> left = real->list(dir.path());  // no temporary file stays behind
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"data", "old.xls"}));
    EXPECT_EQ(real->list(dir / "data"), std::vector<std::string>{"meciuri.dbf"});
    EXPECT_EQ(real->readAll(dir / "data" / "meciuri.dbf"), "the tables");
  }
}

TEST(ExportService, TheScratchCopyIsReleasedOnceHoweverTheExportEnds) {
  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("exportrelease");
  zelkor::testing::ScriptedPrompter p;
  struct Case {
    const char* name;
    int rows;
    std::optional<std::string> save;
    Outcome outcome;
  } cases[] = {{"cancelled", 3, std::nullopt, Outcome::Cancelled},
               {"blank name", 3, std::string("  "), Outcome::Cancelled},
               {"refused", 20000, std::nullopt, Outcome::Refused},
               {"failed", 3, (dir / "none" / "x.xls").string(), Outcome::Failed},
               {"written", 3, (dir / "x.xls").string(), Outcome::Written}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int released = 0;
    ExportJob j = job(c.rows);
    j.release = [&released] { ++released; };
    if (c.save) p.saves.push_back(*c.save);
    EXPECT_EQ(runExport(p, *files, j).outcome, c.outcome);
    EXPECT_EQ(released, 1);
  }
}

// A file written ahead is the file the job writes, taken by the chosen
// name without writing it again; whenever it cannot be taken the file is
// written as without it, and however the export ends no hidden file stays
// in the folder it was written in.
TEST(ExportService, AFileWrittenAheadIsTakenOrWrittenAnewAndNeverLeftBehind) {
  auto real = makeRealFiles();
  zelkor::testing::TempDir dir("exportahead");
  real->createDirectories(dir / "data");
  real->createDirectories(dir / "out");
  ExportJob small = job(3);
  small.format = Format::Txt;
  small.proposedName = "ZelkorThings.txt";
  const std::string want = [&] {
    writeJob(*real, small, dir / "want.txt");
    return real->readAll(dir / "want.txt");
  }();
  struct Case {
    const char* name;
    int rows;
    bool textAllowed, textTaken;    // over the limits: text offered, accepted
    bool aheadFails, renameFails;   // the write ahead, its rename into place
    bool noRoom;                    // too little free room to begin it
    bool chosen;                    // a name given in the dialog
    Outcome outcome;
    bool writtenAnew;
  } cases[] = {
      {"taken", 3, false, false, false, false, false, true, Outcome::Written, false},
      {"over the limits, as text", 20000, true, true, false, false, false, true, Outcome::Written, false},
      {"cancelled", 3, false, false, false, false, false, false, Outcome::Cancelled, false},
      {"text declined", 20000, true, false, false, false, false, true, Outcome::Refused, false},
      {"refused", 20000, false, false, false, false, false, true, Outcome::Refused, false},
      {"the write ahead failed", 3, false, false, true, false, false, true, Outcome::Written, true},
      {"its rename failed", 3, false, false, false, true, false, true, Outcome::Written, true},
      {"no room for it", 3, false, false, false, false, true, true, Outcome::Written, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zelkor::testing::FaultyFiles files(*real);
    zelkor::testing::ScriptedPrompter p;
    ExportJob j = c.rows == 3 ? small : job(c.rows);
    j.textFormAllowed = c.textAllowed;
    ExportJob early = j;
    if (c.aheadFails) early.write = [](Sheet&) { throw Failure(err::AccessDenied, "no room"); };
    bool anew = false;
    j.write = [&anew, write = j.write](Sheet& s) {
      anew = true;
      write(s);
    };
    if (c.textAllowed) p.answers.push_back(c.textTaken);
    const Path target = dir / "out" / (c.rows == 3 ? "x.txt" : "big.txt");
    for (const std::string& name : real->list(dir / "out")) real->remove(dir / "out" / name);
    p.saves.push_back(c.chosen ? std::optional<std::string>(target.string()) : std::nullopt);
    Outcome outcome;
    // The write ahead renames once into its hidden name; the next rename
    // is the one into place.
    if (c.renameFails) files.failRename(2);
    if (c.noRoom) files.setFreeSpace(999);
    {
      FileAhead ahead(files, early, dir / "data", 1000);
      outcome = runExport(p, files, j, &ahead).outcome;
    }
    EXPECT_EQ(outcome, c.outcome) << ::testing::PrintToString(p.toldLines());
    EXPECT_EQ(anew, c.writtenAnew);
    EXPECT_TRUE(real->list(dir / "data").empty()) << real->list(dir / "data").front();
    if (c.outcome == Outcome::Written) {
      const std::string got = real->readAll(target);
      if (c.rows == 3) {
        EXPECT_EQ(got, want);
      } else {
        EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 20001);
      }
    } else {
      EXPECT_FALSE(real->exists(target));
    }
    std::vector<std::string> out = real->list(dir / "out");
    EXPECT_EQ(out.size(), c.outcome == Outcome::Written ? 1u : 0u);
  }
}

}  // namespace

namespace {

TEST(ExportService, AFailureBeforeTheWriteIsToldAndStaysHere) {
  zelkor::testing::ScriptedPrompter p;
  guarded(p, [] { throw Failure(err::NoTable, "Table slot 38 (tablestatistics) is not open"); });
  EXPECT_EQ(p.toldLines(), std::vector<std::string>{
                               "Export: The export could not be made.\nTable slot 38 (tablestatistics) is not open"});
  EXPECT_EQ(p.told()[0].icon, Icon::Error);
}

}  // namespace

namespace {

// Writes one text export of rows x columns through `body` into `file` and
// gives back the file's bytes.
std::string exportedText(Files& files, const Path& file, Format format, bool compact, size_t rows, size_t columns,
                         std::function<void(Sheet&)> body) {
  zelkor::testing::ScriptedPrompter p;
  p.saves.push_back(file.string());
  ExportJob j;
  j.format = format;
  j.compactDates = compact;
  j.rows = int(rows);
  j.columns = int(columns);
  j.write = std::move(body);
  EXPECT_EQ(runExport(p, files, std::move(j)).outcome, Outcome::Written);
  return files.readAll(file);
}

std::string formatted(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.10g", v);
  return b;
}

// The text forms write numbers digit by digit where they can; every value
// must come out as the formatter writes it.
TEST(ExportService, NumbersInTextAreWrittenAsTheFormatterWritesThem) {
  auto same = [](double v) {
    char b[32];
    const std::string_view got = numberText(v, b);
    if (got != formatted(v)) ADD_FAILURE() << "value " << formatted(v) << " (" << v << ") written as " << got;
  };
  for (double v : {0.5, -0.5, 1.1, 2.675, 0.0001, 0.00015, 0.00001, 1e-7, 123456789.1, 123456789.12, 999999999.99,
                   9999999999.0, 9999999999.5, 1e10, -1e10, 12345678901.0, 1e15, 1.7976931348623157e308, 4.9e-324,
                   0.1 + 0.2, 1.0 / 3, std::nextafter(1.1, 2.0), std::nextafter(2.5, 0.0)})
    same(v);
  // Every value of fields of one to four decimals over a wide range.
  for (int d = 1; d <= 4; ++d) {
    const double p = std::pow(10.0, d);
    for (long long k = -200000; k <= 200000; k += 7) same(double(k) / p);
    for (long long k = 99999990000LL; k < 100000010000LL; k += 997) same(double(k) / p);
  }
  // Values of no such form.
  uint64_t x = 88172645463325252ULL;
  for (int i = 0; i < 100000; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    const double unit = double(x >> 11) / double(1ULL << 53);
    same((unit - 0.5) * std::pow(10.0, int(x % 24) - 8));
  }
  // Whole numbers keep the writer's form: no "-0".
  char b[32];
  EXPECT_EQ(numberText(-0.0, b), "0");
  EXPECT_EQ(numberText(-42.0, b), "-42");
}

// What the text forms write of a table's fields, written from the stored
// values in blocks of records, equals the rows of their cells: every type,
// text to convert and to quote, records out of order and over several
// blocks, made columns between the fields.
TEST(ExportService, TheTextFormsWriteTableFieldsAsTheirCells) {
  Table t("things", {C("name", 12), N("price", 8, 2), N("goals", 4), D("day"), L("done"), T("stamp"), M("note"),
                     I("count"), B("ratio", 3)});
  const Field name = t.field("name"), price = t.field("price"), goals = t.field("goals"), day = t.field("day"),
              done = t.field("done"), stamp = t.field("stamp"), note = t.field("note"), count = t.field("count"),
              ratio = t.field("ratio");
  const char* names[] = {"Arsenal", "Şüêñé €", "say \"hi\"", "", "tab\there", "  lead"};
  for (int i = 0; i < 700; ++i) {
    const int r = t.append();
    t.setStr(name, r, names[i % 6]);
    t.setNum(price, r, (i % 9 == 0) ? 0 : i * 1.37 - 300);
    t.setNum(goals, r, i % 11);
    if (i % 5) t.setDate(day, r, Date::fromYmd(2020 + i % 4, 1 + i % 12, 1 + i % 28));
    t.setFlag(done, r, i % 3 == 0);
    if (i % 7) t.setDateTime(stamp, r, DateTime{Date::fromYmd(2024, 2, 29), (i % 24) * 3600000});
    if (i % 4 == 0) t.setStr(note, r, "a note, \"quoted\"");
    t.setNum(count, r, i * 1000);
    t.setNum(ratio, r, i / 7.0);
  }
  t.remove(10);
  std::vector<int> recs;
  for (int r = 700; r >= 1; r -= 3)
    if (r != 10) recs.push_back(r);
  for (int r = 2; r <= 700; r += 5) recs.push_back(r);

  std::vector<OutColumn> cols;
  for (std::string_view f : {"name", "price", "goals", "day"}) cols.push_back(fieldColumn(t, f));
  cols.push_back(OutColumn("made", [](int rec) { return Cell::of(rec % 2 ? "odd" : "even"); }));
  for (std::string_view f : {"done", "stamp", "note", "count", "ratio"}) cols.push_back(fieldColumn(t, f));

  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("exporttext");
  for (const Format format : {Format::Txt, Format::Csv}) {
    for (const bool compact : {false, true}) {
      SCOPED_TRACE(std::string(extensionOf(format)) + (compact ? " compact dates" : ""));
      auto write = [&](const Path& file, std::function<void(Sheet&)> body) {
        return exportedText(*files, file, format, compact, recs.size(), cols.size(), std::move(body));
      };
      const std::string fast = write(dir / "fast.txt", [&](Sheet& s) { writeRows(s, cols, recs); });
      const std::string cells = write(dir / "cells.txt", [&](Sheet& s) {
        std::vector<std::string> headings;
        for (const OutColumn& c : cols) headings.push_back(c.heading);
        s.header(headings);
        for (int rec : recs) {
          std::vector<Cell> row;
          for (const OutColumn& c : cols) row.push_back(c.value(rec));
          s.row(row);
        }
      });
      EXPECT_EQ(fast, cells);
      EXPECT_NE(fast.find("\xfc\xea\xf1\xe9 \x80"), std::string::npos) << "cp1252 bytes";
    }
  }
}

// The text forms' quick paths (cells copied without a second look, made
// text given as views) against the rows of the same cells: text that needs
// quotes in one format and not the other, text to convert, numbers and days
// in both date forms, over several chunks of the parallel encoder.
TEST(ExportService, QuickTextCellsAndMadeTextViewsAreWrittenAsTheirCells) {
  Table t("things", {C("name", 14), N("price", 9, 3), D("day")});
  const Field name = t.field("name"), price = t.field("price"), day = t.field("day");
  const char* names[] = {"Arsenal", "a, b", "tab\there", "say \"hi\"", "Çü", "", "1.5", "-"};
  const std::vector<std::string> made = {"12;45;", "", "x,y", "q\"", "t\tu", "é", "90+2;"};
  const int rows = 5000;
  for (int i = 0; i < rows; ++i) {
    const int r = t.append();
    t.setStr(name, r, names[i % 8]);
    t.setNum(price, r, (i % 13 == 0) ? 0 : i * 0.125 - 211);
    if (i % 6) t.setDate(day, r, Date::fromYmd(1999 + i % 30, 1 + i % 12, 1 + i % 28));
  }
  std::vector<int> recs;
  for (int r = rows; r >= 1; r -= 2) recs.push_back(r);
  for (int r = 1; r <= rows; r += 2) recs.push_back(r);

  std::vector<OutColumn> cols = fieldColumns(t, {"name", "price", "day"});
  cols.push_back(OutColumn::ofText("view", [&made](int rec) { return std::string_view(made[size_t(rec) % made.size()]); }));
  cols.push_back(OutColumn("number", [](int rec) { return Cell::of(rec / 8.0); }));

  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("exportquick");
  for (const Format format : {Format::Txt, Format::Csv})
    for (const bool compact : {false, true}) {
      SCOPED_TRACE(std::string(extensionOf(format)) + (compact ? " compact dates" : ""));
      auto write = [&](const Path& file, std::function<void(Sheet&)> body) {
        return exportedText(*files, file, format, compact, recs.size(), cols.size(), std::move(body));
      };
      const std::string cells = write(dir / "cells.txt", [&](Sheet& s) {
        s.header(headingsOf(cols));
        for (int rec : recs) {
          std::vector<Cell> row;
          for (const OutColumn& c : cols) row.push_back(c.value(rec));
          s.row(row);
        }
      });
      EXPECT_EQ(write(dir / "rows.txt", [&](Sheet& s) { writeRows(s, cols, recs); }), cells);
      EXPECT_EQ(write(dir / "parallel.txt",
                      [&](Sheet& s) {
                        s.header(headingsOf(cols));
                        s.recordsInParallel(sheetColumns(cols), recs);
                      }),
                cells);
      EXPECT_NE(cells.find(format == Format::Csv ? "\"a, b\"" : "\"tab\there\""), std::string::npos);
    }
}

// A narrow column's whole numbers written as text without the double:
// every 16-bit number and 32-bit ones at the edges and at random, at each
// of zero to four decimals, against numberText() of the value the column
// reads as.
TEST(ExportService, NarrowNumbersAreWrittenAsTheValuesTheyReadAs) {
  auto same = [](int64_t k, int d) {
    const double v = d ? double(k) / numfmt::powerOfTen(d) : double(k);
    char a[32], b[32];
    ASSERT_EQ(scaledNumberText(k, d, b), numberText(v, a)) << k << " at " << d << " decimals";
  };
  std::mt19937_64 rng(84);
  for (int d = 0; d <= 4; ++d) {
    for (int64_t k = INT16_MIN; k <= INT16_MAX; ++k) same(k, d);
    for (int64_t k : {int64_t(INT32_MIN), int64_t(INT32_MIN) + 1, int64_t(INT32_MAX), int64_t(1000000000),
                      int64_t(-999999999)})
      same(k, d);
    for (int i = 0; i < 100000; ++i) same(int64_t(int32_t(rng())), d);
  }
}

// The bytes of a number field written as text without reading the number:
// every value the tables write (each width, decimals, sign, the widest
// value, ".5" for a field too narrow for "0.5") and bytes of other hands,
// against numberText() of the number they read as. Where the quick text
// gives up, the plain reading is the one used.
TEST(ExportService, NumberFieldBytesAreWrittenAsTheNumberTheyReadAs) {
  size_t quick = 0;
  auto same = [&quick](std::string_view field, bool mustBeQuick) {
    char want[32], got[32];
    const std::string_view plain = numberText(numfmt::parse(field.data(), int(field.size())), want);
    size_t n = 0;
    if (!fieldNumberText(field.data(), int(field.size()), got, n)) {
      EXPECT_FALSE(mustBeQuick) << "'" << field << "' left to the plain reading";
      return;
    }
    ++quick;
    EXPECT_EQ(std::string_view(got, n), plain) << "'" << field << "'";
  };
  char b[32];
  for (int width = 1; width <= 20; ++width)
    for (int d = 0; d <= std::min(width, 8); ++d) {
      const double unit = std::pow(10.0, -d), widest = std::pow(10.0, width) - 1;
      std::vector<double> values = {0, unit, -unit, 0.5, -0.5, 1, -1, widest * unit, -widest * unit, 12.5, 2.675};
      for (long long k = -3000; k <= 3000; k += 7) values.push_back(double(k) * unit);
      for (long long k = 1; k < 1e18; k = k * 10 + 7) values.push_back(double(k) * unit), values.push_back(-double(k) * unit);
      for (double v : values) {
        if (!numfmt::format(v, width, d, b)) continue;
        const std::string_view field(b, size_t(width));
        // At most ten digits and four decimals: the quick text is used.
        uint64_t digits = 0;
        for (char c : field) digits += c >= '0' && c <= '9';
        same(field, d <= 4 && digits <= 10);
      }
    }
  for (std::string_view other : std::vector<std::string_view>{"", "    ", "-", ".", "  -.", "1.", "-0", "  -0.00", "-.50", "007", "00.100",
                                 "1,5", "+5", " 1e5", "12a", "1 2", "**", "1.2.3", "--1", "\0\0\0"sv, "  12 ",
                                 "9999999999", "99999999999", "123456.7891", "12345678.91", "0.00001", "1.23456"})
    same(other, false);
  EXPECT_GT(quick, 10000u);
}

// A table file written as text from its record bytes, against its blocks
// read back: numbers at every width and decimals, text to quote and to
// convert, days and no days, deleted records, chunks that must be read back
// (a number of six decimals, a comma, a NUL, a day that is no date) among
// chunks that need not, and a file with a field of another type.
TEST(ExportService, ATableFileWrittenFromItsBytesEqualsItsRecordsReadBack) {
  auto files = makeRealFiles();
  zelkor::testing::TempDir dir("exportfile");
  Table t("things", {C("name", 10), N("goals", 2), N("small", 4, 1), N("tenth", 2, 1), N("price", 8, 2), N("rating", 10, 4),
                     N("big", 14), N("fine", 12, 6), D("day"), C("code", 4)},
          freeFormat());
  const char* names[] = {"Arsenal", "a, b", "tab\there", "say \"hi\"", "Çü", "", "-1.5"};
  const int rows = 9000;
  for (int i = 0; i < rows; ++i) {
    const int r = t.append();
    t.setStr(t.field("name"), r, names[i % 7]);
    t.setNum(t.field("goals"), r, i % 100 - (i % 3 == 0 ? 9 : 0) * (i % 2));
    t.setNum(t.field("small"), r, (i % 199 - 99) / 10.0);
    t.setNum(t.field("tenth"), r, (i % 10) / 10.0);  // ".5": no room for "0.5"
    t.setNum(t.field("price"), r, (i % 13 == 0) ? 0 : i * 0.37 - 1500);
    t.setNum(t.field("rating"), r, (i - 4500) / 3.0);
    t.setNum(t.field("big"), r, i % 5 == 0 && i >= 6144 ? 123456789012.0 : i);
    t.setNum(t.field("fine"), r, i >= 2048 && i < 4096 && i % 9 == 0 ? i / 7.0 : i / 4.0);
    if (i % 6) t.setDate(t.field("day"), r, Date::fromYmd(1999 + i % 30, 1 + i % 12, 1 + i % 28));
    t.setStr(t.field("code"), r, std::to_string(i % 1000));
  }
  const Path dbf = dir / "things.dbf";
  t.saveAs(*files, dbf);
  // Deleted records (saveAs leaves them out), and bytes no writer of ours
  // makes, in three chunks of their own.
  {
    const TableFileReader in(*files, dbf);
    std::string bytes = files->readAll(dbf);
    const size_t len = in.recordLength(), head = bytes.size() - size_t(in.count()) * len - 1;
    auto at = [&](int rec, int field) { return head + size_t(rec - 1) * len + in.fieldOffset(size_t(field)); };
    bytes.replace(at(7000, 4), 8, "   12,50");
    bytes[at(7500, 0) + 2] = '\0';
    bytes.replace(at(8500, 8), 8, "20241341");
    bytes.replace(at(8600, 8), 8, "2024 1 1");
    for (int rec : {1, 2, 2049, 5000, rows}) bytes[at(rec, 0) - 1] = '*';
    files->writeAll(dbf, bytes);
  }
  Table flagged("flagged", {C("name", 5), L("done")}, freeFormat());
  for (int i = 0; i < 3000; ++i) flagged.setFlag(flagged.field("done"), flagged.append(), i % 2 == 0);
  const Path flaggedDbf = dir / "flagged.dbf";
  flagged.saveAs(*files, flaggedDbf);

  for (const Path& file : {dbf, flaggedDbf})
    for (const Format format : {Format::Txt, Format::Csv})
      for (const bool compact : {false, true}) {
        SCOPED_TRACE(file.filename().string() + " " + extensionOf(format) + (compact ? " compact dates" : ""));
        auto write = [&](const Path& out, std::function<void(Sheet&)> body) {
          return exportedText(*files, out, format, compact, size_t(rows), 10, std::move(body));
        };
        const std::string readBack = write(dir / "back.txt", [&](Sheet& s) {
          TableFileReader in(*files, file);
          s.Sheet::tableFile(in, 4096);
        });
        EXPECT_EQ(write(dir / "bytes.txt", [&](Sheet& s) {
                    TableFileReader in(*files, file);
                    s.tableFile(in, 4096);
                  }),
                  readBack);
        if (file == dbf) {
          EXPECT_NE(readBack.find(format == Format::Csv ? "\"a, b\"" : "\"tab\there\""), std::string::npos);
          EXPECT_NE(readBack.find("1.23456789e+11"), std::string::npos);
        }
      }
}

}  // namespace
