// Tables written by python3-dbf read with the right values, and tables we
// write read back by python3-dbfread: two peers that no one here wrote.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "data/table.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::runOutput;
using zelkor::testing::TempDir;

namespace {

// Gives the start of a shell command; callers add a blank, a mode such as write, read, memos or
// dump, and its arguments. With ZK_SOURCE_DIR unset the script is looked for under the current
// directory, so the tests then have to run from the source root.
std::string peers() {
  const char* src = std::getenv("ZK_SOURCE_DIR");
  return std::string("/usr/bin/python3 ") + (src ? src : ".") + "/tests/data/peers.py";
}

TEST(Peers, VisualFoxProTableWithMemoFromPythonDbf) {
  TempDir dir;
  int status = 0;
  runOutput(peers() + " write " + dir.path().string(), &status);
  // Stop here if the script failed, or the open below would report a bad table instead of the real
  // cause.
  ASSERT_EQ(status, 0);
  auto files = makeRealFiles();
  Table t = Table::open(*files, dir / "vfp.dbf");
  EXPECT_EQ(t.format().kind, DbfKind::VisualFoxPro);
  // recordCount() includes deleted records and count() leaves them out: three are stored and
  // record 3 is deleted, hence 3 and 2.
  ASSERT_EQ(t.recordCount(), 3);
  EXPECT_EQ(t.count(), 2);
  EXPECT_TRUE(t.isDeleted(3));
  EXPECT_EQ(t.str(t.field("name"), 1), "Câmara");
  EXPECT_DOUBLE_EQ(t.num(t.field("n"), 1), 12.5);
  EXPECT_DOUBLE_EQ(t.num(t.field("i"), 1), 42);
  EXPECT_DOUBLE_EQ(t.num(t.field("b"), 1), 3.25);
  EXPECT_DOUBLE_EQ(t.num(t.field("y"), 1), 12.3456);
  EXPECT_EQ(t.date(t.field("d"), 1), Date::fromYmd(2024, 5, 1));
  DateTime stamp = t.dateTime(t.field("t"), 1);
  EXPECT_EQ(stamp.date, Date::fromYmd(2024, 5, 1));
  // ms counts from midnight, and dividing by 1000 drops any part of a second: 13:45:10 is 825 * 60
  // + 10 = 49510 seconds.
  EXPECT_EQ(stamp.ms / 1000, (13 * 60 + 45) * 60 + 10);
  EXPECT_TRUE(t.flag(t.field("l"), 1));
  std::string memo;
  for (int i = 0; i < 40; ++i) memo += "long memo text é ";
  // The last repeat ends in a blank that the memo read back does not have, so the expected text is
  // one byte shorter.
  EXPECT_EQ(t.str(t.field("m"), 1), memo.substr(0, memo.size() - 1));
  EXPECT_DOUBLE_EQ(t.num(t.field("n"), 2), -1.25);
  EXPECT_DOUBLE_EQ(t.num(t.field("i"), 2), -7);
  // Record 2 holds the blank cases: a blank date reads as an empty Date and a blank memo as empty
  // text, not as a failure.
  EXPECT_TRUE(t.date(t.field("d"), 2).empty());
  EXPECT_FALSE(t.flag(t.field("l"), 2));
  EXPECT_EQ(t.str(t.field("m"), 2), "");
}

TEST(Peers, DBaseThreeTableWithDbtMemoFromPythonDbf) {
  TempDir dir;
  int status = 0;
  runOutput(peers() + " write " + dir.path().string(), &status);
  ASSERT_EQ(status, 0);
  auto files = makeRealFiles();
  Table t = Table::open(*files, dir / "db3.dbf");
  EXPECT_EQ(t.format().kind, DbfKind::DBase3);
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(t.str(t.field("name"), 1), "abc");
  EXPECT_DOUBLE_EQ(t.num(t.field("n"), 1), 12);
  EXPECT_DOUBLE_EQ(t.num(t.field("n"), 2), -3);
  EXPECT_EQ(t.date(t.field("d"), 1), Date::fromYmd(2020, 1, 2));
  std::string memo;
  for (int i = 0; i < 100; ++i) memo += "memo three ";
  // 100 repeats of 11 bytes less the last blank make 1099 bytes, more than two 512-byte blocks of
  // a dBase III memo file, so the read has to go on past block ends.
  EXPECT_EQ(t.str(t.field("m"), 1), memo.substr(0, memo.size() - 1));
  EXPECT_EQ(t.str(t.field("m"), 2), "");
  // Our own change to the peer's file reads back through the peer.
  t.setStr(t.field("m"), 2, "added by us");
  // t is still open while another process reads the file, so this passes only if setStr has
  // already written the memo and the record's reference to it.
  std::string out = runOutput(peers() + " read " + (dir / "db3.dbf").string());
  EXPECT_NE(out.find("\"m\": \"added by us\""), std::string::npos) << out;
}

TEST(Peers, OurMemosInAPeersMemoFileOfOtherBlockSizesReadBackThroughThePeer) {
  auto files = makeRealFiles();
  for (int size : {64, 1024}) {
    SCOPED_TRACE(size);
    TempDir dir;
    int status = 0;
    runOutput(peers() + " memos " + dir.path().string() + " " + std::to_string(size), &status);
    ASSERT_EQ(status, 0);
    {
      Table t = Table::open(*files, dir / "memos.dbf");
      EXPECT_EQ(t.format().memoBlockSize, size);
      // 3299 bytes do not fit one block at either size.
      EXPECT_EQ(t.str(t.field("m"), 3).size(), 3299u);
      t.setStr(t.field("m"), 2, "second, by us");
      int r = t.append();
      t.setStr(t.field("name"), r, "fourth");
      t.setStr(t.field("m"), r, std::string(2000, 'x'));
      // A rewrite, then a memo written into the rewritten file.
      t.sort({{t.field("name"), false}});
      // Sorted by name the records run first, fourth, second, third: record 1 is still "first",
      // and the appended record has moved from 4 to 2.
      t.setStr(t.field("m"), 1, "first, by us after the sort");
    }
    // t is out of scope by now, so the peer reads the files as a closed table left them, one
    // output line for each record in the sorted order.
    std::string out = runOutput(peers() + " dump " + (dir / "memos.dbf").string(), &status);
    ASSERT_EQ(status, 0) << out;
    std::istringstream lines(out);
    std::string line;
    std::vector<std::string> got;
    while (std::getline(lines, line)) got.push_back(line);
    ASSERT_EQ(got.size(), 4u) << out;
    EXPECT_EQ(got[0], R"({"name": "first", "m": "first, by us after the sort"})");
    EXPECT_EQ(got[1], R"({"name": "fourth", "m": ")" + std::string(2000, 'x') + "\"}");
    EXPECT_EQ(got[2], R"({"name": "second", "m": "second, by us"})");
    EXPECT_NE(got[3].find(R"("name": "third", "m": "third memo third memo)"), std::string::npos) << got[3];
  }
}

struct WrittenCase {
  const char* name;
  TableFormat format;
};

// The case by its name in test listings, not as raw bytes.
void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }

class OurFilesThroughDbfread : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(OurFilesThroughDbfread, ReadWithTheSameValues) {
  const WrittenCase& c = GetParam();
  TempDir dir;
  auto files = makeRealFiles();
  // The last four field types go only into the Visual FoxPro table; the checks on them below
  // depend on the same flag.
  bool vfp = c.format.kind == DbfKind::VisualFoxPro;
  Schema s = {C("name", 15), N("goals", 3), N("odds", 6, 2), D("day"), L("played"), M("notes")};
  if (vfp) {
    s.push_back(I("count"));
    s.push_back(B("exact", 3));
    s.push_back(Y("stake"));
    s.push_back(T("stamp"));
  }
  Table t = Table::create(*files, dir / "ours.dbf", s, c.format);
  int r = t.append();
  t.setStr(t.field("name"), r, "Øster Vålby");
  // -12 takes all three places of the field, as the sign needs one too.
  t.setNum(t.field("goals"), r, -12);
  t.setNum(t.field("odds"), r, 1.85);
  t.setDate(t.field("day"), r, Date::fromYmd(2025, 2, 19));
  t.setFlag(t.field("played"), r, true);
  // Over 600 bytes, so the memo outgrows a 512-byte block; the check below looks only for its end,
  // which is lost if the text is cut short.
  t.setStr(t.field("notes"), r, std::string(600, 'x') + " and é");
  if (vfp) {
    t.setNum(t.field("count"), r, -123456);
    t.setNum(t.field("exact"), r, 0.125);
    t.setNum(t.field("stake"), r, 12.5);
    // 20:05 is 1205 minutes, times 60000 gives 72300000 ms since midnight.
    t.setDateTime(t.field("stamp"), r, DateTime{Date::fromYmd(2025, 2, 19), ((20 * 60) + 5) * 60000});
  }
  // Only the name is set here, so the peer has to see the untouched date as null and not as some
  // default day.
  r = t.append();
  t.setStr(t.field("name"), r, "blank rest");
  t.remove(t.append());  // deleted records are left out by the peer

  std::string out = runOutput(peers() + " read " + (dir / "ours.dbf").string());
  std::istringstream lines(out);
  std::string first, second, third;
  std::getline(lines, first);
  std::getline(lines, second);
  // With just two lines of output this getline fails and leaves third empty; a deleted record that
  // was printed would fill it.
  std::getline(lines, third);
  EXPECT_NE(first.find("\"name\": \"Øster Vålby\""), std::string::npos) << first;
  EXPECT_NE(first.find("\"goals\": -12"), std::string::npos) << first;
  EXPECT_NE(first.find("\"odds\": 1.85"), std::string::npos) << first;
  EXPECT_NE(first.find("\"day\": \"2025-02-19\""), std::string::npos) << first;
  EXPECT_NE(first.find("\"played\": true"), std::string::npos) << first;
  EXPECT_NE(first.find(" and é\""), std::string::npos) << first;
  if (vfp) {
    EXPECT_NE(first.find("\"count\": -123456"), std::string::npos) << first;
    EXPECT_NE(first.find("\"exact\": 0.125"), std::string::npos) << first;
    EXPECT_NE(first.find("\"stake\": 12.5"), std::string::npos) << first;
    EXPECT_NE(first.find("\"stamp\": \"2025-02-19 20:05:00\""), std::string::npos) << first;
  }
  EXPECT_NE(second.find("\"name\": \"blank rest\""), std::string::npos) << second;
  EXPECT_NE(second.find("\"day\": null"), std::string::npos) << second;
  EXPECT_TRUE(third.empty()) << third;
}

// The lambda puts the case's name in the test's name, so each name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Formats, OurFilesThroughDbfread,
                         ::testing::Values(WrittenCase{"vfp", TableFormat{}},
                                           WrittenCase{"foxpro2", TableFormat{DbfKind::FoxPro2, 0x03, {}, 64}},
                                           WrittenCase{"dbase3", TableFormat{DbfKind::DBase3, 0x03, {}, 512}},
                                           WrittenCase{"dbase4", TableFormat{DbfKind::DBase4, 0x03, {}, 512}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
