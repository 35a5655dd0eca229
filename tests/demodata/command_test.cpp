// The same seed and date give the same folder, whatever the number of
// threads; another seed another one. The command line prints the version
// stamp that scripts/run compares and refuses what it cannot do.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "data/store.h"

#include "smallfolder.h"

namespace zelkor::demodata::testing {
namespace {

Summary make(const Path& out, uint64_t seed, int threads, std::function<void(LayoutRegistry&)> declare = {}) {
  Options o;
  o.declareLayouts = std::move(declare);
  o.outDir = out;
  o.today = Date::fromYmd(2025, 2, 19);
  o.seed = seed;
  o.scale = Scale::Small;
  o.threads = threads;
  o.pictures = false;
  return generate(o);
}

TEST(DemoCommand, SameSeedAndDateGiveTheSameTablesOnAnyNumberOfThreads) {
  zelkor::testing::TempDir dir("zk-demodata-same");
  const Summary a = make(dir.path() / "a", kSeed, 1);
  make(dir.path() / "b", kSeed, 4);
  // Another seed, and a caller that declares tables of its own: a user
  // table, a work table and the error log of the program folder.
  make(dir.path() / "c", kSeed + 1, 4, [](LayoutRegistry& r) {
    r.add("mygames", {C("codmeci", 10), N("stake", 8, 2)});
    r.add("similar", {C("codmeci", 10)}, true);
    r.add("erori", {D("dataerr"), N("nrerr", 6)});
  });
  auto files = makeRealFiles();
  // The summary tells what the tables hold.
  auto count = [&](const char* table) {
    return Table::open(*files, dir.path() / "a" / "baze" / table, OpenOptions{.readOnly = true}).count();
  };
  EXPECT_EQ(a.matches, count("meciuri.dbf"));
  EXPECT_EQ(a.matches, a.played + a.scheduled + a.postponed);
  EXPECT_EQ(a.teams, count("echipe.dbf"));
  EXPECT_EQ(a.events, count("evenimente.dbf"));
  EXPECT_EQ(a.players, count("jucatori.dbf"));
  EXPECT_EQ(a.oddsRecords, count("odds.dbf"));
  EXPECT_EQ(a.oddsChanges, count("oddsupd.dbf"));
  EXPECT_EQ(a.pictures, 0);
  EXPECT_EQ(a.release, Release::of(25, 25, 1));
  int compared = 0;
  for (const std::string& name : files->list(dir.path() / "a" / "baze")) {
    SCOPED_TRACE(name);
    EXPECT_EQ(files->readAll(dir.path() / "a" / "baze" / name), files->readAll(dir.path() / "b" / "baze" / name));
    ++compared;
  }
  EXPECT_GE(compared, 16);
  EXPECT_NE(files->readAll(dir.path() / "a" / "baze" / "meciuri.dbf"),
            files->readAll(dir.path() / "c" / "baze" / "meciuri.dbf"));
  const Table mygames = Table::open(*files, dir.path() / "c" / "baze" / "mygames.dbf");
  EXPECT_EQ(mygames.count(), 0);
  EXPECT_TRUE(mygames.findField("stake"));
  EXPECT_FALSE(files->exists(dir.path() / "c" / "baze" / "similar.dbf")) << "work tables need no file";
  EXPECT_FALSE(files->exists(dir.path() / "c" / "baze" / "erori.dbf")) << "the error log has its own folder";
  EXPECT_TRUE(files->exists(dir.path() / "c" / "erori" / "erori.dbf"));
  // The shared folder was made with the same seed and date (and pictures).
  EXPECT_EQ(files->readAll(dir.path() / "a" / "baze" / "meciuri.dbf"),
            files->readAll(smallFolder().root / "baze" / "meciuri.dbf"));
}

std::string binary() {
  const char* bin = std::getenv("ZK_BIN_DIR");
  return std::string(bin ? bin : "bin") + "/zelkor-demodata";
}

TEST(DemoCommand, PrintsItsVersionAndRefusesBadArguments) {
  int status = -1;
  const std::string version = zelkor::testing::runOutput(binary() + " --version", &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(version, versionStamp() + "\n");
  EXPECT_EQ(version.rfind("zelkor-demodata ", 0), 0u);

  struct Case {
    const char* name;
    std::string args;
    int status;
    const char* says;
  };
  zelkor::testing::TempDir dir("zk-demodata-cli");
  const std::string out = (dir.path() / "x").string();
  const Case cases[] = {
      {"no folder", "--scale small", 2, "Usage"},
      {"unknown option", "--out " + out + " --colour blue", 2, "unknown option"},
      {"bad scale", "--out " + out + " --scale huge", 2, "small or full"},
      {"bad date", "--out " + out + " --today 19/02/2025", 2, "YYYY-MM-DD"},
      {"bad seed", "--out " + out + " --seed x1", 2, "whole number"},
      {"date without seasons", "--out " + out + " --scale small --no-pictures --today 1999-05-01", 1, "outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string said = zelkor::testing::runOutput(binary() + " " + c.args + " 2>&1", &status);
    EXPECT_EQ(status, c.status) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

TEST(DemoCommand, WritesASmallFolderFromTheCommandLine) {
  zelkor::testing::TempDir dir("zk-demodata-run");
  int status = -1;
  const std::string said = zelkor::testing::runOutput(
      binary() + " --out " + (dir.path() / "demo").string() + " --scale small --no-pictures --today 2025-08-20 2>&1",
      &status);
  ASSERT_EQ(status, 0) << said;
  EXPECT_NE(said.find("Done."), std::string::npos);
  auto files = makeRealFiles();
  // In August the ordinary leagues start season 26; the calendar-year ones
  // are in the middle of 25.
  EXPECT_EQ(readRelease(*files, dir.path() / "demo" / "baze"), Release::of(26, 25, 1));
  EXPECT_EQ(files->readAll(dir.path() / "demo" / "VERSION"), versionStamp() + "\n");
}

}  // namespace
}  // namespace zelkor::demodata::testing
