// The error log row, the report's nine lines and advice, and the report
// text file the report window appends to.

#include <gtest/gtest.h>

#include "app/errorlog.h"
#include "data/table.h"
#include "support/tempdir.h"

namespace zelkor::app {
namespace {

// The erori folder is not made here, so the first call has to create the folder as well as the
// table, and the second call has to find that log and add to it rather than start over.
TEST(ErrorLog, AppendsARowPerErrorAndCreatesAMissingLog) {
  zelkor::testing::TempDir dir("zk-erori");
  auto files = makeRealFiles();
  const Path erori = dir.path() / "erori";
  // The statement is 300 characters long on purpose: it overruns its field, and only the first 254
  // come back below.
  ErrorInfo e{1705, "Access denied", std::string(300, 's'), "FRMZELKOR0.cmdTables.Click", 12};
  appendErrorLog(*files, erori, Date::fromYmd(2025, 2, 19), e);
  appendErrorLog(*files, erori, Date::fromYmd(2025, 2, 20), {2, "second", "x = 1", "p", 0});
  Table log = Table::open(*files, errorLogPath(erori), OpenOptions{true, false});
  ASSERT_EQ(log.count(), 2);
  EXPECT_EQ(log.date(log.field("dataerr"), 1), Date::fromYmd(2025, 2, 19));
  EXPECT_EQ(log.num(log.field("nrerr"), 1), 1705);
  EXPECT_EQ(log.str(log.field("mesajerr"), 1), "Access denied");
  // The statement as far as the field holds it.
  EXPECT_EQ(log.str(log.field("coderr"), 1), std::string(254, 's'));
  EXPECT_EQ(log.str(log.field("modulerr"), 1), "FRMZELKOR0.cmdTables.Click");
  EXPECT_EQ(log.num(log.field("linieerr"), 1), 12);
  EXPECT_EQ(log.str(log.field("mesajerr"), 2), "second");
}

// This log lacks the coderr, modulerr and linieerr fields and has narrower ones for the rest. The
// append must skip what has no field and still write the row: the message is cut to its first 10
// characters, while 12345 does not fit three digits and reads back as 0 instead of a shortened,
// misleading number.
TEST(ErrorLog, ALogOfOtherWidthsTakesWhatItHolds) {
  zelkor::testing::TempDir dir("zk-erori");
  auto files = makeRealFiles();
  Table::create(*files, dir.path() / "erori.dbf", {D("dataerr"), N("nrerr", 3), C("mesajerr", 10)});
  appendErrorLog(*files, dir.path(), Date::fromYmd(2025, 1, 1), {12345, "a long message", "s", "p", 1});
  Table log = Table::open(*files, dir.path() / "erori.dbf", OpenOptions{true, false});
  ASSERT_EQ(log.count(), 1);
  EXPECT_EQ(log.str(log.field("mesajerr"), 1), "a long mes");
  EXPECT_EQ(log.num(log.field("nrerr"), 1), 0);  // too wide for the shipped field
}

TEST(ErrorReport, AdviceFollowsTheErrorNumber) {
  struct Case {
    int number;
    const char* begins;
    const char* second;
  };
  // 1, 3 and 1705 have advice of their own; 2 and 1098 stand for the numbers without any, which
  // share the restart advice.
  for (const Case& c : {
           Case{1, "One of the files is missing", "If it does not fix the problem"},
           Case{3, "The software has no access to one of its files because it is used by other processes",
                "Close the software then retry"},
           Case{1705, "The software has no access to one of its files. Please check", "Close the software then retry"},
           Case{2, "After the software restart", "Alternatively, you can try"},
           Case{1098, "After the software restart", "Alternatively, you can try"},
       }) {
    SCOPED_TRACE(c.number);
    const std::string a = adviceFor(c.number);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(a.rfind(c.begins, 0), 0u) << a;
    // A bare carriage return parts the two pieces of advice, and the second must begin right after
    // it.
    const size_t cr = a.find('\r');
    ASSERT_NE(cr, std::string::npos);
    EXPECT_EQ(a.substr(cr + 1).rfind(c.second, 0), 0u);
  }
}

TEST(ErrorReport, NineLinesAndTheEntryOfTheReportFile) {
  ErrorReport r;
  r.userCode = "  4711 ";
  // The time of day is counted in milliseconds since midnight: 47109 seconds times 1000 gives
  // 13:05:09.
  r.when = DateTime{Date::fromYmd(2025, 2, 9), (13 * 3600 + 5 * 60 + 9) * 1000};
  // The blanks around the texts must go before the command is cut to 200 characters. Cut first,
  // the two leading blanks would use up room and only 198 of the c's would be left.
  r.error = {3, " File is in use ", "  " + std::string(250, 'c') + "  ", " Load ", 7};
  r.version = "ZKR 25.02.19.05 _ Setup";
  r.lastUpdate = "unknown";
  const auto lines = r.lines();
  EXPECT_EQ(lines[0], "1. Your user code: 4711");
  EXPECT_EQ(lines[1], "2. Date and time: 09/02/2025 13:05:09");
  EXPECT_EQ(lines[2], "3. Error's number: 3");
  EXPECT_EQ(lines[3], "4. Error's message: File is in use");
  EXPECT_EQ(lines[4], "5. What command caused the error: " + std::string(200, 'c'));
  EXPECT_EQ(lines[5], "6. Module where happened the error: Load");
  EXPECT_EQ(lines[6], "7. Error happened at line number: 7");
  EXPECT_EQ(lines[7], "8. The software's version: ZKR 25.02.19.05 _ Setup");
  EXPECT_EQ(lines[8], "9. Last update: unknown");

  const DateTime sent{Date::fromYmd(2025, 2, 9), (13 * 3600 + 6 * 60) * 1000};
  // The heading carries the time of sending, 13:06:00, not that of the error. The entry brings its
  // own line breaks at both ends, so entries can be joined without a separator.
  std::string want = "\r\n===========================\r\n09/02/2025 13:06:00\r\n===========================";
  for (const auto& l : lines) want += "\r\n" + l;
  want += "\r\n\r\n";
  EXPECT_EQ(reportEntry(lines, sent), want);

  // Two sendings, two entries in one file.
  zelkor::testing::TempDir dir("zk-report");
  auto files = makeRealFiles();
  // The code still has its blanks here, so the path function has to trim them itself to arrive at
  // 4711.txt.
  const Path file = reportFilePath(dir.path(), r.userCode);
  EXPECT_EQ(file, dir.path() / "4711.txt");
  appendReportFile(*files, file, reportEntry(lines, sent));
  appendReportFile(*files, file, reportEntry(lines, sent));
  EXPECT_EQ(files->readAll(file), want + want);
}

TEST(ErrorReport, TheReportFileStaysInTheWorkingFolder) {
  const Path work = "/w";
  for (const char* code : {"../../etc/passwd", "a/b", "..", "", "c:\\x"}) {
    SCOPED_TRACE(code);
    const Path p = reportFilePath(work, code);
    // The parent equals the working folder only if no slash of the code survives in the name;
    // joined as it is, the first code would give a parent of /w/../../etc.
    EXPECT_EQ(p.parent_path(), work);
    EXPECT_NE(p.filename(), "..txt");
  }
}

}  // namespace
// A log that no longer opens is set aside and a new one takes the error,
// and the caller is told; the rows of the old one are kept in its file.
TEST(ErrorLog, ADamagedLogIsSetAsideAndANewOneStarted) {
  testing::TempDir dir("zk-erori");
  auto files = makeRealFiles();
  const Path erori = dir.path();
  files->writeAll(erori / "erori.dbf", "no table here, a damaged log");
  // The date passed in, not the clock, names the file set aside: 19 February 2025 becomes
  // 20250219.
  const std::string note = appendErrorLog(*files, erori, Date::fromYmd(2025, 2, 19), {1705, "denied", "USE x", "p", 3});
  EXPECT_NE(note.find("erori.dbf was damaged"), std::string::npos) << note;
  EXPECT_NE(note.find("erori_damaged_20250219.dbf"), std::string::npos) << note;
  EXPECT_EQ(files->readAll(erori / "erori_damaged_20250219.dbf"), "no table here, a damaged log");
  Table log = Table::open(*files, erori / "erori.dbf", OpenOptions{true, false});
  ASSERT_EQ(log.count(), 1);
  EXPECT_EQ(log.str(log.field("mesajerr"), 1), "denied");
  // A sound log says nothing.
  EXPECT_EQ(appendErrorLog(*files, erori, Date::fromYmd(2025, 2, 19), {2, "x", "", "", 0}), "");
}

// A full disk is told as such, and its advice names the full disk.
TEST(ErrorLog, AFullDiskHasItsOwnNumberAndAdvice) {
  auto files = makeRealFiles();
  // On Linux this device opens normally but refuses every write for lack of space, which gives a
  // full disk without filling one.
  auto full = files->open("/dev/full", Access::ReadWrite);
  try {
    full->write(0, "x", 1);
    full->sync();
    // Reached only when neither the write nor the sync throws; without it the test would pass with
    // no error raised at all.
    ADD_FAILURE() << "written";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::DiskFull) << f.message();
  }
  EXPECT_NE(adviceFor(err::DiskFull).find("disk that holds the software's folder is full"), std::string::npos);
  // The general restart advice must be absent, which shows that the full disk does not fall
  // through to the default.
  EXPECT_EQ(adviceFor(err::DiskFull).find("After the software restart"), std::string::npos);
}

}  // namespace zelkor::app
