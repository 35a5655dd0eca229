// The reader against damaged files: random mutations of valid tables and
// memo files either open or give a Failure; never a crash, a hang or a
// sanitizer report (the suite runs under AddressSanitizer and UBSan). The
// fuzz target of tests/support/tablefuzz.h runs here over its seeds (small
// tables of other writers), every input that once failed, and a bounded
// number of mutations of the seeds; scripts/fuzz runs it under libFuzzer.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "data/table.h"
#include "support/tablefuzz.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

void touchEverything(const Table& t) {
  t.forEach([&](int r) {
    for (int f = 0; f < t.fieldCount(); ++f) (void)t.text(Field{f}, r);
  });
}

struct Seed {
  const char* name;
  TableFormat format;
  Schema schema;
};

TEST(Fuzz, DamagedFilesOpenOrFailCleanly) {
  TableFormat vfp;
  FieldDef nullable = N("maybe", 4);
  nullable.nullable = true;
  const Seed seeds[] = {
      {"vfp", vfp, {C("name", 12), N("n", 6, 2), I("i"), B("b"), Y("y"), D("d"), T("t"), L("l"), M("m"), nullable}},
      {"dbase3", TableFormat{DbfKind::DBase3, 0x03, {}, 512}, {C("name", 12), N("n", 6, 2), D("d"), L("l"), M("m")}},
      {"dbase4", TableFormat{DbfKind::DBase4, 0x03, {}, 512}, {C("name", 12), F("f", 9, 3), M("m")}},
  };
  auto files = makeRealFiles();
  TempDir dir;
  std::mt19937 rng(20250219);
  for (const Seed& seed : seeds) {
    SCOPED_TRACE(seed.name);
    Table t("s", seed.schema, seed.format);
    for (int i = 0; i < 6; ++i) {
      int r = t.append();
      t.setStr(t.field("name"), r, "team " + std::to_string(i));
      t.setStr(t.field("m"), r, std::string(size_t(i * 150), 'm'));
    }
    t.saveAs(*files, dir / "seed.dbf");
    const std::string dbf = files->readAll(dir / "seed.dbf");
    const std::string memoName = seed.format.kind == DbfKind::VisualFoxPro ? "seed.fpt" : "seed.dbt";
    const std::string memo = files->readAll(dir / memoName);
    int opened = 0;
    for (int iter = 0; iter < 1500; ++iter) {
      std::string d = dbf, m = memo;
      int edits = 1 + int(rng() % 4);
      for (int e = 0; e < edits; ++e) {
        std::string& target = rng() % 4 == 0 ? m : d;
        switch (rng() % 4) {
          case 0:  // a byte anywhere, mostly in the header
            if (!target.empty()) target[rng() % (rng() % 2 ? std::min<size_t>(target.size(), 400) : target.size())] = char(rng());
            break;
          case 1:  // cut short
            target.resize(rng() % (target.size() + 1));
            break;
          case 2:  // extra bytes at the end
            target.append(size_t(rng() % 300), char(rng()));
            break;
          case 3:  // a large 32-bit value where counts and pointers live
            if (target.size() >= 16) {
              size_t at = rng() % (target.size() - 4);
              uint32_t v = rng() % 2 ? 0xFFFFFFFFu : rng();
              std::memcpy(&target[at], &v, 4);
            }
            break;
        }
      }
      // Plain writes: no need to sync scratch files.
      std::ofstream(dir / "f.dbf", std::ios::binary | std::ios::trunc) << d;
      std::ofstream(dir / (memoName == "seed.fpt" ? "f.fpt" : "f.dbt"), std::ios::binary | std::ios::trunc) << m;
      try {
        Table back = Table::open(*files, dir / "f.dbf", OpenOptions{true, false});
        touchEverything(back);
        ++opened;
      } catch (const Failure&) {
      }
    }
    EXPECT_GT(opened, 0) << "some mutations leave a readable table";
  }
}

// The inputs kept under tests/fuzz/table/<folder>.
std::vector<std::string> keptInputs(const char* folder) {
  std::vector<std::string> out;
  const std::filesystem::path dir = std::filesystem::path(ZK_TEST_SOURCE_DIR) / "tests/fuzz/table" / folder;
  auto files = makeRealFiles();
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) out.push_back(files->readAll(e.path()));
  return out;
}

TEST(Fuzz, SeedsAndInputsThatOnceFailedOpenOrFailCleanly) {
  const std::vector<std::string> seeds = keptInputs("seeds");
  EXPECT_GE(seeds.size(), 8u);
  for (const std::string& input : seeds) zelkor::testing::runTableInput(input);
  for (const std::string& input : keptInputs("regressions")) zelkor::testing::runTableInput(input);
}

TEST(Fuzz, MutationsOfOtherWritersTablesOpenOrFailCleanly) {
  std::mt19937 rng(20250220);
  for (const std::string& seed : keptInputs("seeds")) {
    for (int iter = 0; iter < 300; ++iter) {
      std::string input = seed;
      for (int e = 1 + int(rng() % 4); e > 0; --e) {
        // Mostly the table's header and the memo file's header, where the
        // counts, lengths and pointers live.
        const size_t near = std::min<size_t>(input.size(), rng() % 2 ? 600 : input.size());
        switch (rng() % 5) {
          case 0:
            if (near > 5) input[5 + rng() % (near - 5)] = char(rng());
            break;
          case 1:
            input.resize(5 + rng() % (input.size() - 4));
            break;
          case 2:
            input.append(size_t(rng() % 600), char(rng()));
            break;
          case 3:
            if (input.size() >= 16) {
              uint32_t v = rng() % 3 == 0 ? 0xFFFFFFFFu : rng() % 2 ? rng() : rng() % 4096;
              std::memcpy(&input[5 + rng() % (input.size() - 9)], &v, 4);
            }
            break;
          case 4:  // which memo files there are
            input[0] = char(rng() % 4);
            break;
        }
      }
      zelkor::testing::runTableInput(input);
    }
  }
}

}  // namespace
