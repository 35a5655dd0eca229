// CSV and tab-separated text: our writer against our reader and against
// Python's csv module, byte layouts that other programs rely on, and
// failed writes.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/csv.h"
#include "platform/failure.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

namespace zelkor {
namespace {

using testing::TempDir;

std::string slurp(const Path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::vector<std::vector<std::string>> awkwardRows = {
    {"nume", "valoare", "note"},
    {"plain", "with, comma", "with \"quotes\""},
    {"line\r\nbreak", "lf\nonly", ""},
    {"  leading blanks", "trailing  ", "Şüêñé €"},  // Ş has no cp1252 byte
    {"\"", ",", "\"\""},
};

std::string joined(const std::vector<std::vector<std::string>>& rows) {
  std::string out;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (r) out += '\x1e';
    for (size_t c = 0; c < rows[r].size(); ++c) out += (c ? "\x1f" : "") + rows[r][c];
  }
  return out;
}

std::vector<std::vector<std::string>> expectedBack() {
  auto rows = awkwardRows;
  rows[3][2] = "?üêñé €";
  return rows;
}

TEST(Csv, RoundTripsAwkwardFieldsThroughOurReaderAndPython) {
  TempDir dir("zk-csv");
  auto files = makeRealFiles();
  Path path = dir / "out.csv";
  {
    DelimitedWriter w(*files, path);
    for (const auto& r : awkwardRows) w.row(r);
    w.commit();
  }
  std::string bytes = slurp(path);
  EXPECT_EQ(bytes.substr(0, 20), "nume,valoare,note\r\np");
  EXPECT_NE(bytes.find("\"with \"\"quotes\"\"\""), std::string::npos);
  EXPECT_NE(bytes.find("\xfc\xea\xf1\xe9 \x80"), std::string::npos) << "cp1252 bytes";
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

  EXPECT_EQ(readCsv(*files, path), expectedBack());

  // Python's csv module, a reader nobody here wrote, sees the same rows
  // (printed with unit and record separators between fields and rows).
  std::ofstream(dir / "read.py") << "import csv, sys\n"
                                    "with open(sys.argv[1], newline='', encoding='cp1252') as f:\n"
                                    "    rows = list(csv.reader(f))\n"
                                    "sys.stdout.buffer.write('\\x1e'.join('\\x1f'.join(r) for r in rows).encode())\n";
  EXPECT_EQ(testing::runOutput("/usr/bin/python3 " + (dir / "read.py").string() + " " + path.string()),
            joined(expectedBack()));
}

TEST(Csv, ReadsWhatPythonWrites) {
  TempDir dir("zk-csv");
  auto files = makeRealFiles();
  std::ofstream(dir / "write.py") << "import csv, sys\n"
                                     "with open(sys.argv[1], 'w', newline='', encoding='cp1252') as f:\n"
                                     "    w = csv.writer(f)\n"
                                     "    w.writerow(['a,b', 'say \"hi\"', 'two\\nlines', 'café'])\n"
                                     "    w.writerow(['', '1.5', 'x'])\n";
  ASSERT_EQ(testing::run("/usr/bin/python3 " + (dir / "write.py").string() + " " + (dir / "p.csv").string()), 0);
  std::vector<std::vector<std::string>> want = {{"a,b", "say \"hi\"", "two\nlines", "café"}, {"", "1.5", "x"}};
  EXPECT_EQ(readCsv(*files, dir / "p.csv"), want);
}

TEST(Csv, ExchangeAndTabLayouts) {
  TempDir dir("zk-csv");
  auto files = makeRealFiles();
  // A header as it stands, then every text quoted: the layout of a saved
  // configuration file.
  {
    DelimitedWriter w(*files, dir / "conf.csv", TextFormat{',', Quoting::AllText, TextEncoding::Cp1252});
    w.plain("nume");
    w.plain("valoare");
    w.endRow();
    w.row({"upcomingcontrols101XEXPX", "   12 0001"});
    w.row({"ExportUpcomingTest", ""});
    w.commit();
  }
  EXPECT_EQ(slurp(dir / "conf.csv"),
            "nume,valoare\r\n\"upcomingcontrols101XEXPX\",\"   12 0001\"\r\n\"ExportUpcomingTest\",\"\"\r\n");
  auto back = readCsv(*files, dir / "conf.csv");
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[1][1], "   12 0001");
  EXPECT_EQ(back[2], (std::vector<std::string>{"ExportUpcomingTest", ""}));

  {
    DelimitedWriter w(*files, dir / "db.txt", tabFormat());
    w.text("Arsenal");
    w.plain("20240131");
    w.plain("2.5");
    w.text("tab\there");
    w.endRow();
    w.commit();
  }
  EXPECT_EQ(slurp(dir / "db.txt"), "\"Arsenal\"\t20240131\t2.5\t\"tab\there\"\r\n");
  EXPECT_EQ(readCsv(*files, dir / "db.txt", '\t')[0][3], "tab\there");
}

TEST(Csv, ReaderEdgeCases) {
  using Rows = std::vector<std::vector<std::string>>;
  EXPECT_EQ(parseCsv("a,b\nc,d"), (Rows{{"a", "b"}, {"c", "d"}}));       // LF, no final line end
  EXPECT_EQ(parseCsv("a,\r\n,b\r\n\r\n"), (Rows{{"a", ""}, {"", "b"}}));  // empty fields, blank line
  EXPECT_EQ(parseCsv("\xEF\xBB\xBFx,\xC3\xA9"), (Rows{{"x", "é"}}));      // UTF-8 with its mark
  EXPECT_EQ(parseCsv("caf\xE9"), (Rows{{"café"}}));                        // cp1252
  EXPECT_EQ(parseCsv("\"a\"\"b\",c\"d"), (Rows{{"a\"b", "c\"d"}}));
  EXPECT_THROW(parseCsv("a,\"open\r\nnever closed"), Failure);
}

// Fields much longer than the writer's buffer, with quotes to double and
// text to convert, between short ones.
TEST(Csv, FieldsLongerThanTheBufferAreWrittenWhole) {
  TempDir dir("zk-csv");
  auto files = makeRealFiles();
  std::string longText(3u << 20, 'x');
  for (size_t i = 0; i < longText.size(); i += 1000) longText[i] = '"';
  const std::string accented = std::string(1u << 20, 'a') + "\xc3\xa9";  // ends in an e acute
  const std::vector<std::vector<std::string>> rows = {{"a", longText, "b"}, {accented, "c"}, {"d"}};
  {
    DelimitedWriter w(*files, dir / "long.csv");
    for (const auto& r : rows) w.row(r);
    w.commit();
  }
  EXPECT_EQ(readCsv(*files, dir / "long.csv"), rows);
}

TEST(Csv, FailedWriteLeavesTheOldFile) {
  TempDir dir("zk-csv");
  auto real = makeRealFiles();
  real->writeAll(dir / "old.csv", "old content\r\n");
  testing::FaultyFiles faulty(*real);
  faulty.failRename(1);
  {
    DelimitedWriter w(faulty, dir / "old.csv");
    w.row({"new"});
    EXPECT_THROW(w.commit(), Failure);
  }
  EXPECT_EQ(slurp(dir / "old.csv"), "old content\r\n");
  EXPECT_EQ(real->list(dir.path()), std::vector<std::string>{"old.csv"});
  // A folder that does not exist cannot take the file.
  EXPECT_THROW(DelimitedWriter(*real, dir / "missing" / "x.csv"), Failure);
}

}  // namespace
}  // namespace zelkor
