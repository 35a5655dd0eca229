// The spreadsheet reader against hostile workbooks: it reads through a
// child process, so a reader that crashes, hangs, floods or talks nonsense
// is a Failure naming the file and the test process goes on; a sheet that
// claims more than the caps is refused before anything is allocated; and
// damaged workbooks (fuzzed from the seeds, and every input that once
// stopped the child) read as a sheet or fail cleanly.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/failure.h"
#include "platform/xls.h"
#include "platform/xlsread.h"
#include "support/sheetfuzz.h"
#include "support/tempdir.h"

namespace zelkor {
namespace {

using testing::TempDir;

const Path kSeeds = Path(ZK_TEST_SOURCE_DIR) / "tests/platform/xls_seeds";

Failure failureOf(const Path& file, const SheetReadOptions& o = {}) {
  try {
    readFirstSheet(file, o);
  } catch (const Failure& f) {
    return f;
  }
  ADD_FAILURE() << "read";
  return Failure(0, "");
}

// Stand-ins for the reader program, each misbehaving its own way.
TEST(SheetReader, AReaderThatCrashesHangsFloodsOrBabblesIsAFailureNamingTheFile) {
  TempDir dir("zk-xlsread");
  auto files = makeRealFiles();
  const Path book = dir / "filters.xls";
  files->copyFile(kSeeds / "plain.xls", book);
  struct Case {
    const char* name;
    const char* script;
    const char* words;
  };
  const Case cases[] = {
      {"crash", "kill -SEGV $$", "the reader stopped on it (signal 11)"},
      {"hang", "sleep 30", "it took longer than 1 seconds"},
      {"flood", "exec yes", "more than 16 MB of cells"},
      {"nonsense", "printf 'ZKSH1S\\377\\377\\377\\377'", "damaged answer"},
      {"short answer", "printf 'ZKSH1S\\001\\000\\000\\000\\001\\000\\000\\000\\001\\000\\000\\000'",
       "damaged answer"},
      {"failed", "exit 7", "exit status 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Path program = dir / (std::string(c.name) + ".sh");
    files->writeAll(program, std::string("#!/bin/sh\n") + c.script + "\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const auto start = std::chrono::steady_clock::now();
    const Failure f = failureOf(book, {.seconds = 1, .memoryMb = 16, .program = program});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(f.number(), err::NotATable);
    EXPECT_NE(f.message().find(c.words), std::string::npos) << f.message();
    EXPECT_NE(f.message().find(book.string()), std::string::npos) << f.message();
  }
  // The real reader still reads it.
  EXPECT_EQ(readFirstSheet(book).text(1, 0), "Liga 1");
  // A reader that is not there.
  EXPECT_EQ(failureOf(book, {.program = dir / "none"}).number(), err::FileMissing);
}

// Workbooks whose sheet claims more rows or columns than the caps are
// refused before a cell is read; one that claims the most the caps allow
// but holds nothing costs nothing (it used to cost a cell each: over a
// gigabyte for a 24-byte file).
TEST(SheetReader, ClaimedSizesAreCappedAndEmptyCellsTakeNoRoom) {
  TempDir dir("zk-xlsread");
  auto files = makeRealFiles();
  const std::string plain = files->readAll(kSeeds / "plain.xls");
  // DIMENSIONS: first row, row after the last (32 bits each), first
  // column, column after the last (16 bits each).
  const size_t at = plain.find(std::string("\x00\x02\x0e\x00", 4));
  ASSERT_NE(at, std::string::npos);
  auto claiming = [&](uint32_t rows, uint16_t columns) {
    std::string bytes = plain;
    std::memcpy(&bytes[at + 8], &rows, 4);
    std::memcpy(&bytes[at + 14], &columns, 2);
    return bytes;
  };
  const struct {
    uint32_t rows;
    uint16_t columns;
    const char* words;
  } cases[] = {{65537, 5, "claims 65537 rows and 5 columns"}, {3, 257, "claims 3 rows and 257 columns"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    files->writeAll(dir / "huge.xls", claiming(c.rows, c.columns));
    for (bool child : {false, true}) {
      try {
        if (child)
          readFirstSheet(dir / "huge.xls");
        else
          readFirstSheetHere(dir / "huge.xls");
        ADD_FAILURE() << "read";
      } catch (const Failure& f) {
        EXPECT_NE(f.message().find(c.words), std::string::npos) << f.message();
      }
    }
  }

  // A bare Excel 2.0 worksheet: BOF, DIMENSIONS of 65535 rows by 256
  // columns, EOF.
  const std::string bare("\x09\x00\x04\x00\x02\x00\x10\x00"
                         "\x00\x00\x08\x00\x00\x00\xff\xff\x00\x00\x00\x01"
                         "\x0a\x00\x00\x00",
                         24);
  files->writeAll(dir / "bare.xls", bare);
  const Sheet s = readFirstSheet(dir / "bare.xls");
  EXPECT_EQ(s.rows, 65535);
  EXPECT_EQ(s.columns, 256);
  EXPECT_EQ(s.filled(), 0u);
  // With less memory than the library asks for it, the child gives up.
  const Failure f = failureOf(dir / "bare.xls", {.memoryMb = 16});
  EXPECT_EQ(f.number(), err::NotATable);
  EXPECT_NE(f.message().find("bare.xls"), std::string::npos) << f.message();
  // The largest claim the caps allow, over a few real cells.
  files->writeAll(dir / "wide.xls", claiming(65536, 256));
  const Sheet wide = readFirstSheet(dir / "wide.xls");
  EXPECT_EQ(wide.rows, 65536);
  EXPECT_EQ(wide.text(1, 0), "Liga 1");
  EXPECT_EQ(wide.filled(), readFirstSheet(kSeeds / "plain.xls").filled());
}

// Files that are no workbook fail in this process too without leaking the
// library's handle (the suite runs under the leak checker).
TEST(SheetReader, FailedOpensCloseTheirHandle) {
  TempDir dir("zk-xlsread");
  auto files = makeRealFiles();
  const std::string plain = files->readAll(kSeeds / "plain.xls");
  const std::string inputs[] = {"nume,valoare\r\n", plain.substr(0, 600), plain.substr(0, 2000),
                                std::string(512, '\0')};
  for (const std::string& input : inputs) {
    files->writeAll(dir / "bad.xls", input);
    EXPECT_THROW(readFirstSheetHere(dir / "bad.xls"), Failure);
    EXPECT_THROW(readFirstSheet(dir / "bad.xls"), Failure);
  }
}

// A bounded run of the fuzzer, and the inputs that once stopped the child.
TEST(SheetReader, DamagedWorkbooksReadOrFailCleanly) {
  TempDir dir("zk-xlsread");
  testing::SheetFuzzer fuzzer(kSeeds, dir.path(), 20250219);
  for (int i = 0; i < 150; ++i) fuzzer.runOnce();
  EXPECT_TRUE(fuzzer.stats().findings.empty()) << fuzzer.stats().findings.front();
  EXPECT_GT(fuzzer.stats().sheets + fuzzer.stats().refused, 0u);

  const Path regressions = kSeeds / "regressions";
  ASSERT_TRUE(std::filesystem::is_directory(regressions));
  auto files = makeRealFiles();
  for (const auto& e : std::filesystem::directory_iterator(regressions)) {
    SCOPED_TRACE(e.path().filename().string());
    bool stopped = false;
    std::string outcome;
    EXPECT_EQ(testing::SheetFuzzer::check(files->readAll(e.path()), dir / "input.xls", stopped, outcome), "");
  }
}

}  // namespace
}  // namespace zelkor
