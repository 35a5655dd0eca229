// Spreadsheets: what we write is read back by xlrd (a reader nobody here
// wrote) and by our own reader with the same cells; what xlwt writes is
// read by ours; a failed write leaves the old file.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/failure.h"
#include "platform/xls.h"
#include "platform/xlsread.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

namespace zelkor {
namespace {

using testing::TempDir;

// One line per non-empty cell: "row col kind value"; dates as ISO text.
const char* const xlrdDump = R"(import sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
sh = book.sheet_by_index(0)
out = ['biff %d codepage %s sheet %s' % (book.biff_version, book.codepage, sh.name)]
kinds = {1: 'text', 2: 'number', 3: 'date', 4: 'bool', 5: 'error'}
for r in range(sh.nrows):
    for c in range(sh.ncols):
        cell = sh.cell(r, c)
        if cell.ctype in (0, 6):
            continue
        v = cell.value
        if cell.ctype == 2:
            v = repr(float(v))
        elif cell.ctype == 3:
            v = '%04d-%02d-%02d %02d:%02d:%02d' % xlrd.xldate_as_tuple(v, book.datemode)
        elif cell.ctype == 1:
            v = v if len(v) < 40 else 'len %d' % len(v)
        out.append('%d %d %s %s' % (r, c, kinds[cell.ctype], v))
sys.stdout.buffer.write('\n'.join(out).encode('utf-8'))
)";

std::vector<std::vector<Cell>> sampleRows() {
  Date d1 = Date::fromYmd(2024, 1, 31);
  Date d2 = Date::fromYmd(2000, 2, 29);
  return {
      {Cell::of("codmeci"), Cell::of("txtechipa1"), Cell::of("scor1"), Cell::of("datameci"), Cell::of("start"),
       Cell::of("activ"), Cell::of("note")},
      {Cell::of("0101240001"), Cell::of("Fenerbahçe"), Cell::of(2.0), Cell::of(d1),
       Cell::of(DateTime{d1, ((19 * 60 + 45) * 60) * 1000}), Cell::flag(true), Cell::empty()},
      {Cell::of("x"), Cell::of("Münchën €uro Ş"), Cell::of(-1.25), Cell::of(d2),
       Cell::of(DateTime{d2, ((23 * 60 + 59) * 60 + 59) * 1000}), Cell::flag(false), Cell::of("ß")},
      {Cell::of(1e15), Cell::of(0.1), Cell::of(std::string(300, 'w')), Cell::of(Date()), Cell::of(NAN)},
  };
}

// What xlrd must see of sampleRows(), after the header line.
const std::vector<std::string> sampleCells = {
    "0 0 text codmeci", "0 1 text txtechipa1", "0 2 text scor1", "0 3 text datameci", "0 4 text start",
    "0 5 text activ", "0 6 text note",
    "1 0 text 0101240001", "1 1 text Fenerbahçe", "1 2 number 2.0", "1 3 date 2024-01-31 00:00:00",
    "1 4 date 2024-01-31 19:45:00", "1 5 bool 1",
    "2 0 text x", "2 1 text Münchën €uro ?", "2 2 number -1.25", "2 3 date 2000-02-29 00:00:00",
    "2 4 date 2000-02-29 23:59:59", "2 5 bool 0", "2 6 text ß",
    "3 0 number 1000000000000000.0", "3 1 number 0.1", "3 2 text len 255", "3 4 error 36",
};

// Each cell line is put after a newline, so an empty head gives a text that begins with that
// newline; the Excel 2.0 test counts on it.
std::string expectedDump(const std::string& head) {
  std::string out = head;
  for (const std::string& line : sampleCells) out += "\n" + line;
  return out;
}

void writeSample(Files& files, const Path& path, XlsFormat format) {
  XlsWriter w(files, path, format, "Export");
  for (const auto& r : sampleRows()) w.row(r);
  w.commit();
}

// The script goes through a temporary stream, which is flushed and closed at the end of its
// statement, before Python starts. Stderr is joined to the output, so a traceback shows up in the
// compared text.
std::string dumpWithXlrd(const TempDir& dir, const Path& file) {
  std::ofstream(dir / "dump.py") << xlrdDump;
  return testing::runOutput("/usr/bin/python3 " + (dir / "dump.py").string() + " " + file.string() + " 2>&1");
}

TEST(Xls, Excel5IsReadByXlrdWithTheSameCells) {
  TempDir dir("zk-xls");
  auto files = makeRealFiles();
  writeSample(*files, dir / "out.xls", XlsFormat::Excel5);
  EXPECT_EQ(dumpWithXlrd(dir, dir / "out.xls"), expectedDump("biff 50 codepage 1252 sheet Export"));
}

TEST(Xls, Excel2IsReadByXlrdWithTheSameCells) {
  TempDir dir("zk-xls");
  auto files = makeRealFiles();
  writeSample(*files, dir / "out.xls", XlsFormat::Excel2);
  std::string dump = dumpWithXlrd(dir, dir / "out.xls");
  // xlrd names the single worksheet itself; the cells are what matters.
  ASSERT_EQ(dump.rfind("biff 20 codepage 1252 sheet ", 0), 0u) << dump;
  EXPECT_EQ(dump.substr(dump.find('\n')), expectedDump(""));
}

TEST(Xls, OurReaderReadsOurExcel5) {
  TempDir dir("zk-xls");
  auto files = makeRealFiles();
  writeSample(*files, dir / "out.xls", XlsFormat::Excel5);
  Sheet s = readFirstSheet(dir / "out.xls");
  ASSERT_EQ(s.rows, 4);
  ASSERT_EQ(s.columns, 7);
  EXPECT_EQ(s.text(0, 1), "txtechipa1");
  EXPECT_EQ(s.at(1, 1).text, "Fenerbahçe");
  EXPECT_EQ(s.at(1, 2).kind, Cell::Kind::Number);
  EXPECT_EQ(s.at(1, 2).number, 2.0);
  EXPECT_EQ(s.at(1, 3).kind, Cell::Kind::Date);
  EXPECT_EQ(s.at(1, 3).when.date, Date::fromYmd(2024, 1, 31));
  EXPECT_EQ(s.at(1, 4).kind, Cell::Kind::DateTime);
  EXPECT_EQ(s.at(1, 4).when.ms, (19 * 60 + 45) * 60 * 1000);
  // The writer found no cp1252 byte for Ş and put a question mark, so the loss is in the file
  // itself and both readers show it; ü, ë and € have a byte and come back.
  EXPECT_EQ(s.at(2, 1).text, "Münchën €uro ?");
  EXPECT_EQ(s.text(2, 2), "-1.25");
  EXPECT_EQ(s.text(2, 3), "29/02/2000");
  EXPECT_EQ(s.at(3, 2).text.size(), 255u);
  EXPECT_EQ(s.text(3, 0), "1000000000000000");
  EXPECT_EQ(s.text(1, 5), "1");  // a logical comes back as the number 1
  EXPECT_EQ(s.at(1, 6).kind, Cell::Kind::Empty);
  EXPECT_EQ(s.at(9, 9).kind, Cell::Kind::Empty);  // outside the sheet
}

TEST(Xls, OurReaderReadsAnExcel97WorkbookFromXlwt) {
  TempDir dir("zk-xls");
  // The second sheet holds a single cell, so a reader that took the wrong sheet would fail the
  // size checks. The script writes nothing at row 2, column 1, which must read as Empty.
  std::ofstream(dir / "make.py") << R"(import sys, xlwt, datetime
wb = xlwt.Workbook(encoding='utf-8')
ws = wb.add_sheet('filters')
ws2 = wb.add_sheet('second')
for c, h in enumerate(['league', 'activ', 'odds', 'since']):
    ws.write(0, c, h)
ws.write(1, 0, 'Liga 1 Ş'); ws.write(1, 1, 1); ws.write(1, 2, 1.85)
ws.write(1, 3, datetime.date(2023, 8, 5), xlwt.easyxf(num_format_str='dd/mm/yyyy'))
ws.write(2, 0, 'Bundesliga'); ws.write(2, 2, 2.1)
ws2.write(0, 0, 'not this sheet')
wb.save(sys.argv[1])
)";
  ASSERT_EQ(testing::run("/usr/bin/python3 " + (dir / "make.py").string() + " " + (dir / "f.xls").string()), 0);
  Sheet s = readFirstSheet(dir / "f.xls");
  ASSERT_EQ(s.rows, 3);
  ASSERT_EQ(s.columns, 4);
  EXPECT_EQ(s.text(0, 3), "since");
  EXPECT_EQ(s.text(1, 0), "Liga 1 Ş");
  EXPECT_EQ(s.text(1, 1), "1");
  EXPECT_DOUBLE_EQ(s.at(1, 2).number, 1.85);
  EXPECT_EQ(s.at(1, 3).kind, Cell::Kind::Date);
  EXPECT_EQ(s.at(1, 3).when.date, Date::fromYmd(2023, 8, 5));
  EXPECT_EQ(s.at(2, 1).kind, Cell::Kind::Empty);
}

// Text that cp1252 has no byte for, the five unassigned C1 characters
// among it, is written as "?": xlrd and our reader refused whole files
// that held them. Every character below U+0100 and a few beyond, in cells
// and in the sheet's name, gives a file both readers take.
TEST(Xls, CharactersWithoutACp1252FormBecomeQuestionMarks) {
  TempDir dir("zk-xls");
  auto files = makeRealFiles();
  std::string every;
  for (char32_t c = 0x20; c < 0x100; ++c) {
    if (c < 0x80) {
      every += char(c);
    } else {
      // Two-byte UTF-8: the top bits go into the first byte, the low six into the second. For
      // U+00E9, 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29, giving C3 A9.
      every += char(0xC0 | (c >> 6));
      every += char(0x80 | (c & 0x3F));
    }
  }
  const std::string c1 = "a\u0081b\u008Dc\u008Fd\u0090e\u009Df";
  for (XlsFormat format : {XlsFormat::Excel5, XlsFormat::Excel2}) {
    SCOPED_TRACE(format == XlsFormat::Excel5 ? "Excel 5" : "Excel 2.0");
    {
      XlsWriter w(*files, dir / "text.xls", format, "Sheet\u0090\u0081");
      // The cut at byte 120 falls between characters: 96 bytes of ASCII, then 24 bytes for the 12
      // characters U+0080 to U+008B. The rest is 116 characters, below the 255 a cell keeps, and
      // its last 192 bytes are the 96 characters from U+00A0 on, compared at the end of the loop.
      w.row({Cell::of(c1), Cell::of(every.substr(0, 120)), Cell::of(every.substr(120)),
             Cell::of("tab\there, \u4e2d\U0001F600 and \u0152")});
      w.commit();
    }
    const std::string dump = dumpWithXlrd(dir, dir / "text.xls");
    EXPECT_NE(dump.find("0 0 text a?b?c?d?e?f"), std::string::npos) << dump;
    // "?" has no place in a sheet's name: it becomes "_" as the others do.
    if (format == XlsFormat::Excel5) {
      EXPECT_NE(dump.find(" sheet Sheet__"), std::string::npos) << dump;
    }
    const Sheet s = readFirstSheet(dir / "text.xls");
    EXPECT_EQ(s.text(0, 0), "a?b?c?d?e?f");
    // Each character without a byte gives one question mark, not one for each UTF-8 byte: U+4E2D
    // has three bytes and U+1F600 four, yet two marks come back. U+0152 lies above U+00FF but has
    // a place in cp1252.
    EXPECT_EQ(s.text(0, 3), "tab\there, ?? and \u0152");
    // Every character of U+00A0 to U+00FF comes back as it went.
    EXPECT_EQ(s.text(0, 2).substr(s.text(0, 2).size() - 192), every.substr(every.size() - 192));
  }
}

TEST(Xls, ReaderRefusesWhatIsNoWorkbook) {
  TempDir dir("zk-xls");
  auto files = makeRealFiles();
  files->writeAll(dir / "fake.xls", "nume,valoare\r\n");
  EXPECT_THROW(readFirstSheet(dir / "fake.xls"), Failure);
  try {
    readFirstSheet(dir / "none.xls");
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::FileMissing);
  }
}

TEST(Xls, FailedWriteLeavesTheOldFileAndLimitsAreFailures) {
  TempDir dir("zk-xls");
  auto real = makeRealFiles();
  real->writeAll(dir / "old.xls", "old");
  // Step 0 breaks a write, step 1 the rename. The old file is written through the real files, and
  // each round makes its own FaultyFiles, so neither round meets the other's fault.
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    testing::FaultyFiles faulty(*real);
    if (step == 0) faulty.failWrite(1);
    else faulty.failRename(1);
    XlsWriter w(faulty, dir / "old.xls");
    w.header({"a", "b"});
    EXPECT_THROW(w.commit(), Failure);
    EXPECT_EQ(real->readAll(dir / "old.xls"), "old");
    // The folder must list nothing but the old file, so a failed commit also has to clear away
    // whatever it wrote beside it.
    EXPECT_EQ(real->list(dir.path()), std::vector<std::string>{"old.xls"});
  }
  // The constructor stands outside EXPECT_THROW: a missing folder must not stop it, and the
  // failure comes from commit().
  XlsWriter missingFolder(*real, dir / "no" / "x.xls");
  EXPECT_THROW(missingFolder.commit(), Failure);

  XlsWriter big(*real, dir / "big.xls");
  std::vector<Cell> one{Cell::of(1.0)};
  // Exactly maxRows rows are taken and the next one throws. A refused row leaves the writer
  // usable: the commit still succeeds and the file reads back with maxRows rows.
  for (int i = 0; i < XlsWriter::maxRows; ++i) big.row(one);
  EXPECT_THROW(big.row(one), Failure);
  EXPECT_THROW(big.row(std::vector<Cell>(257, Cell::of(1.0))), Failure);
  big.commit();
  EXPECT_EQ(readFirstSheet(dir / "big.xls").rows, XlsWriter::maxRows);
}

TEST(Xls, SerialDays) {
  // Excel counts a 29 February 1900 that never was, so 1 March 1900 is day 61 and not 60.
  EXPECT_EQ(excelSerial(Date::fromYmd(1900, 3, 1)), 61);
  EXPECT_EQ(excelSerial(Date::fromYmd(2024, 1, 31)), 45322);
  // The fraction is the part of the day gone by: 0.75 of 24 hours is 18 hours, or 64800000 ms.
  DateTime t = fromExcelSerial(45322.75);
  EXPECT_EQ(t.date, Date::fromYmd(2024, 1, 31));
  EXPECT_EQ(t.ms, 18 * 3600 * 1000);
}

}  // namespace
}  // namespace zelkor
