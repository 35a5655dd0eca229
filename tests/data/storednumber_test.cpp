// Stored numbers read as whole numbers: cut toward zero inside the range,
// the blank's 0 (or the caller's value) outside it and for what is no
// number; a file whose number field reads "1e300" gives the same, and a
// required read names the table, the field and the record.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "data/coretables.h"
#include "data/storednumber.h"
#include "platform/files.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

// Checks the readers that turn stored doubles into ints, from the bare conversion up to a damaged
// file. Tables of cases drive the cutting and the rounding reader through the edges of their
// ranges. The cast check runs as a separate process over a small source file written for each
// case. The last test overwrites number texts inside a real table file and reads them back through
// the readers that take a table, a field and a record.
TEST(StoredNumber, WholeInItsRangeElseTheFallback) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    WholeRange range;
    // `outside` is the value handed back when v does not fit. Where it is 0, a result of 0 may be
    // the fallback or a true zero, so some cases use 7 or -1 to make the fallback visible.
    int outside, expected;
  };
  // An empty range stands for the whole of int, as the cases on both sides of INT_MAX and INT_MIN
  // show.
  const Case cases[] = {
      {2.7, {}, 0, 2},
      {-2.7, {}, 0, -2},
      {1e300, {}, 0, 0},
      {-1e300, {}, 0, 0},
      {nan, {}, 0, 0},
      {inf, {}, 0, 0},
      {-inf, {}, 7, 7},
      {2147483647.0, {}, 0, INT_MAX},
      {2147483647.9, {}, 0, INT_MAX},  // its whole part still fits
      {2147483648.0, {}, 0, 0},
      {-2147483648.0, {}, 0, INT_MIN},
      {-2147483649.0, {}, 0, 0},
      {999, kStoredGoals, 0, 999},
      {1000, kStoredGoals, 0, 0},
      {-99.5, kStoredGoals, 0, -99},
      {4.9, {5, 9}, -1, -1},  // cut first, then compared: 4 lies outside
      {9.9, {5, 9}, -1, 9},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wholeIn(c.v, c.range, c.outside), c.expected)
        << c.v << " in " << c.range.low << ".." << c.range.high;
}

TEST(StoredNumber, RoundedHalvesAwayFromZeroInItsRangeElseTheFallback) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double v;
    WholeRange range;
    int outside, expected;
  };
  // Rounding comes before the comparison: 100.4 becomes 100 and fits 0 to 100, while 100.5 becomes
  // 101 and gives the fallback -1.
  const Case cases[] = {
      {2.5, {}, 0, 3},         {-2.5, {}, 0, -3},  // as std::lround
      {2.49, {}, 0, 2},        {0.5, {}, 0, 1},
      {-0.4, {}, 0, 0},        {1e300, {}, 0, 0},
      {nan, {}, 7, 7},         {2147483647.4, {}, 0, INT_MAX},
      {2147483647.5, {}, 0, 0},  // rounds past the range
      {100.4, {0, 100}, -1, 100}, {100.5, {0, 100}, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundedIn(c.v, c.range, c.outside), c.expected)
        << c.v << " in " << c.range.low << ".." << c.range.high;
    // std::lround has no defined result for NaN or for values too large for a long, so only
    // moderate values that did not fall back are compared. 2.5 is checked against it; 100.5 is
    // skipped because its expected value is the fallback.
    if (std::isfinite(c.v) && std::fabs(c.v) < 1e9 && c.expected != c.outside) {
      EXPECT_EQ(roundedIn(c.v, c.range, c.outside), std::lround(c.v)) << "reads as before: " << c.v;
    }
  }
}

// scripts/checkcasts finds every way of reading a table number into an
// integer bare, and passes the readers of storednumber.h.
TEST(StoredNumber, TheCastCheckFindsEveryBareForm) {
  struct Case {
    const char* name;
    const char* body;
    // True when the script must exit with a non-zero status for this body.
    bool breach;
  };
  // The false cases mark where the check must stay quiet: a double taking the number, a reader
  // doing the conversion, a comment, and a bare cast that states its reason on the line.
  const Case cases[] = {
      {"functional cast", "int k = int(t.num(f, r));", true},
      {"C-style cast", "auto k = (int)games.num(f, r);", true},
      {"cast of a floor", "auto k = int(std::floor(games.num(f, r)));", true},
      {"static cast of a trunc", "auto k = static_cast<int>(std::trunc(games.num(f, r)));", true},
      {"lround into a long", "long k = std::lround(games.num(f, r));", true},
      {"llrint", "auto k = llrint(games.num(f, r) * 2);", true},
      {"declared straight from num", "int k = games.num(f, r);", true},
      {"assigned straight from num", "long k = 0;\n  k = games.num(f, r);", true},
      {"a double from num", "double v = games.num(f, r);\n  int w = 0;\n  w = 3;", false},
      {"a double of the same name", "int v = 1;\n  const double v2 = 0;\n  { double v = t.num(f, r); }", false},
      {"the stored reader", "int k = storedInt(t, f, r);", false},
      {"a cast of the rounded reader", "auto k = uint8_t(roundedIn(std::clamp(t.num(f, r), 0.0, 9.0)));", false},
      {"in a comment", "int k = 0;  // int(t.num(f, r))", false},
      {"allowed with its reason", "int k = int(t.num(f, r));  // bare cast: a work table of whole numbers", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, so the script sees one source file and no leftovers.
    TempDir dir;
    std::filesystem::create_directories(dir / "src/engine");
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before the script reads it.
    std::ofstream(dir / "src/engine/a.cpp") << "void f() {\n  " << c.body << "\n}\n";
    const int status = zelkor::testing::run("python3 " ZK_TEST_SOURCE_DIR "/scripts/checkcasts " +
                                            dir.path().string() + " >/dev/null");
    // Only zero against non-zero counts; the script's standard output is discarded.
    EXPECT_EQ(status != 0, c.breach) << c.body;
  }
}

TEST(StoredNumber, AFileFieldReadingAsHugeIsTheBlanksZero) {
  TempDir dir;
  auto files = makeRealFiles();
  const Path path = dir / "odd.dbf";
  {
    Table t = Table::create(*files, path, {C("code", 4), N("goals", 5)}, freeFormat());
    // 12345 fills all five characters of the field, and each text written over it below is five
    // characters too, so no record changes its length.
    for (int i = 0; i < 3; ++i) t.setNum(t.field("goals"), t.append(), 12345);
  }
  // Another writer's texts in the five characters of `goals`.
  {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char head[12];
    f.read(reinterpret_cast<char*>(head), sizeof head);
    // A DBF header keeps its own length in bytes 8 and 9 and the record length in bytes 10 and 11,
    // low byte first: 0x41 followed by 0x01 would give 0x0141, or 321.
    const int headerLength = head[8] | head[9] << 8, recordLength = head[10] | head[11] << 8;
    const char* texts[] = {"1e300", "-1e99", "1e999"};
    for (int r = 0; r < 3; ++r) {
      // Skips the header, r whole records, the one-byte deletion mark and the four characters of
      // `code`, which lands on the first character of `goals`.
      f.seekp(headerLength + r * recordLength + 1 + 4);
      f.write(texts[r], 5);
    }
  }
  const Table t = Table::open(*files, path);
  const Field goals = t.field("goals");
  // Shows that the table really delivers the huge number, so the zeros below come from storedInt
  // and not from a text that failed to parse.
  ASSERT_EQ(t.num(goals, 1), 1e300);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(storedInt(t, goals, r), 0) << r;
    EXPECT_EQ(storedInt(t, goals, r, kStoredGoals, -1), -1) << r;
  }
  try {
    // Record 2 holds -1e99. A required read has no fallback to return, so it must throw.
    requiredInt(t, goals, 2, {0, 99});
    FAIL() << "a record number of -1e99 was taken";
  } catch (const Failure& e) {
    EXPECT_EQ(e.number(), err::DataTypeMismatch);
    EXPECT_TRUE(e.isRefusal()) << "a damaged stored value is the input's fault, not the program's";
    // The table is named after its file, odd.dbf, without the extension.
    EXPECT_EQ(e.message(), "The field goals of odd holds -1e+99 in record 2, outside 0 to 99.");
  }
}

}  // namespace
