// 7z archives: ours are listed and extracted by the 7z program, its
// archives are read by ours, same-name entries are replaced, entries that
// would land outside the target or are links are never written, and
// entries larger than expected or than the disk are refused.

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <span>

#include "platform/archiver.h"
#include "platform/failure.h"
#include "platform/sevenzip.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

namespace zelkor {
namespace {

using testing::TempDir;
using Names = std::vector<std::string>;

// Stored paths as the 7z program lists them, sorted.
Names listBy7z(const Path& archive) {
  int status = 0;
  std::string out = testing::runOutput("7z l -slt -ba '" + archive.string() + "'", &status);
  EXPECT_EQ(status, 0) << out;
  Names names;
  size_t pos = 0;
  while ((pos = out.find("Path = ", pos)) != std::string::npos) {
    size_t end = out.find('\n', pos);
    names.push_back(out.substr(pos + 7, end - pos - 7));
    pos = end;
  }
  std::sort(names.begin(), names.end());
  return names;
}

Names namesOf(const std::vector<ArchiveEntry>& entries) {
  Names names;
  for (const ArchiveEntry& e : entries) names.push_back(e.name);
  std::sort(names.begin(), names.end());
  return names;
}

struct Crafted {
  std::string name;
  std::string content;   // the data of a file, the target of a link
  bool link = false;
};

// An archive written straight with libarchive, with whatever names we like.
void craft(const Path& path, const std::vector<Crafted>& entries) {
  archive* a = archive_write_new();
  archive_write_set_format_7zip(a);
  ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
  for (const Crafted& c : entries) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, c.name.c_str());
    archive_entry_set_perm(e, 0644);
    if (c.link) {
      archive_entry_set_filetype(e, AE_IFLNK);
      archive_entry_set_symlink(e, c.content.c_str());
      archive_write_header(a, e);
    } else {
      archive_entry_set_filetype(e, AE_IFREG);
      archive_entry_set_size(e, la_int64_t(c.content.size()));
      archive_write_header(a, e);
      archive_write_data(a, c.content.data(), c.content.size());
    }
    archive_entry_free(e);
  }
  archive_write_close(a);
  archive_write_free(a);
}

class ArchiverTest : public ::testing::Test {
 protected:
  TempDir dir{"zk-7z"};
  std::unique_ptr<Files> files = makeRealFiles();
  Archiver archiver{*files};
  Path work = dir / "work";

  void SetUp() override {
    files->createDirectories(work / "baze");
    files->writeAll(work / "baze" / "alerts.dbf", std::string(5000, 'a') + "end");
    files->writeAll(work / "baze" / "mybets.dbf", "bets v1");
    files->writeAll(work / "baze" / "mybets.fpt", std::string());  // an empty memo file
  }
};

TEST_F(ArchiverTest, OurArchiveIsReadBy7zAndSameNamesAreReplaced) {
  Path arch = work / "zelkorbackup.7z";
  EXPECT_EQ(archiver.add(arch, work, {"baze/alerts.dbf", "baze/mybets.dbf", "baze/missing.dbf"}),
            (Names{"baze/alerts.dbf", "baze/mybets.dbf"}));
  EXPECT_EQ(listBy7z(arch), (Names{"baze/alerts.dbf", "baze/mybets.dbf"}));
  // 7z finds nothing to warn about (such as data after the archive's end).
  std::string tested = testing::runOutput("7z t '" + arch.string() + "' 2>&1");
  EXPECT_NE(tested.find("Everything is Ok"), std::string::npos) << tested;
  EXPECT_EQ(tested.find("Warning"), std::string::npos) << tested;

  // One file at a time, as the backup adds them; a changed file replaces
  // its entry, the others stay.
  files->writeAll(work / "baze" / "mybets.dbf", "bets v2, longer");
  archiver.add(arch, work, {"baze/mybets.dbf"});
  archiver.add(arch, work, {"baze/mybets.fpt"});
  Names all{"baze/alerts.dbf", "baze/mybets.dbf", "baze/mybets.fpt"};
  EXPECT_EQ(listBy7z(arch), all);
  EXPECT_EQ(namesOf(archiver.list(arch)), all);

  Path out = dir / "by7z";
  ASSERT_EQ(testing::run("7z x -bd -y -o'" + out.string() + "' '" + arch.string() + "' >/dev/null"), 0);
  EXPECT_EQ(files->readAll(out / "baze" / "alerts.dbf"), files->readAll(work / "baze" / "alerts.dbf"));
  EXPECT_EQ(files->readAll(out / "baze" / "mybets.dbf"), "bets v2, longer");
  EXPECT_EQ(files->readAll(out / "baze" / "mybets.fpt"), "");
  // No temporary file is left beside the archive.
  EXPECT_EQ(files->list(work), (Names{"baze", "zelkorbackup.7z"}));
}

TEST_F(ArchiverTest, ReadsWhat7zWritesFlatOrWithPaths) {
  Path arch = dir / "odds.7z";
  files->createDirectories(work / "deep" / "er");
  files->writeAll(work / "deep" / "er" / "odds.dbf", "odds table");
  ASSERT_EQ(testing::run("cd '" + work.string() + "' && 7z a -bd -y '" + arch.string() +
                         "' baze/alerts.dbf deep/er/odds.dbf baze/mybets.dbf >/dev/null"),
            0);
  EXPECT_EQ(namesOf(archiver.list(arch)), (Names{"baze/alerts.dbf", "baze/mybets.dbf", "deep/er/odds.dbf"}));

  // "e": bare names into one folder; only what was asked for.
  Path flat = dir / "flat";
  ExtractResult r = archiver.extract(arch, flat, ExtractMode::Flat, {"ODDS.DBF", "alerts.dbf", "fupdate.dbf"});
  EXPECT_EQ(r.written, (Names{"ODDS.DBF", "alerts.dbf"}));
  EXPECT_EQ(r.missing, (Names{"fupdate.dbf"}));
  EXPECT_EQ(r.skipped, (Names{"baze/mybets.dbf"}));
  EXPECT_TRUE(r.refused.empty());
  EXPECT_EQ(files->list(flat), (Names{"ODDS.DBF", "alerts.dbf"}));
  EXPECT_EQ(files->readAll(flat / "ODDS.DBF"), "odds table");

  // "x": stored paths, replacing what is there.
  Path restore = dir / "restore";
  files->createDirectories(restore / "baze");
  files->writeAll(restore / "baze" / "mybets.dbf", "older bets");
  r = archiver.extract(arch, restore, ExtractMode::WithPaths, {"baze/mybets.dbf", "baze/alerts.dbf"});
  EXPECT_EQ(r.written.size(), 2u);
  EXPECT_EQ(files->readAll(restore / "baze" / "mybets.dbf"), "bets v1");
  EXPECT_EQ(files->readAll(restore / "baze" / "alerts.dbf"), files->readAll(work / "baze" / "alerts.dbf"));
  EXPECT_EQ(files->list(restore), (Names{"baze"}));  // the staging folder is gone
}

TEST_F(ArchiverTest, NeverWritesOutsideTheTargetNorLinks) {
  Path arch = dir / "evil.7z";
  craft(arch, {{"../escaped.dbf", "x"},
               {"baze/../../escaped2.dbf", "x"},
               {"/tmp/zk-absolute.dbf", "x"},
               {"..\\win.dbf", "x"},
               {"link.dbf", "/etc/passwd", true},
               {"ok.dbf", "fine"}});
  Path dest = dir / "dest";
  for (ExtractMode mode : {ExtractMode::Flat, ExtractMode::WithPaths}) {
    SCOPED_TRACE(mode == ExtractMode::Flat ? "flat" : "paths");
    ExtractResult r = archiver.extract(arch, dest, mode,
                                       {"escaped.dbf", "escaped2.dbf", "zk-absolute.dbf", "win.dbf", "link.dbf", "ok.dbf"});
    EXPECT_EQ(r.written, (Names{"ok.dbf"}));
    EXPECT_EQ(r.refused.size(), 5u);
    EXPECT_EQ(files->list(dest), (Names{"ok.dbf"}));
    EXPECT_FALSE(files->exists(dir / "escaped.dbf"));
    EXPECT_FALSE(files->exists(dir.path().parent_path() / "escaped2.dbf"));
    EXPECT_FALSE(files->exists("/tmp/zk-absolute.dbf"));
  }
  // The caller's own names must be safe as well.
  EXPECT_THROW(archiver.extract(arch, dest, ExtractMode::WithPaths, {"../escaped.dbf"}), Failure);
  EXPECT_THROW(archiver.extract(arch, dest, ExtractMode::Flat, {"baze/ok.dbf"}), Failure);
}

TEST_F(ArchiverTest, FailuresLeaveTheOldArchiveAndNoLitter) {
  Path arch = work / "zelkorbackup.7z";
  archiver.add(arch, work, {"baze/alerts.dbf"});
  std::string before = files->readAll(arch);

  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    testing::FaultyFiles faulty(*files);
    if (step == 0) faulty.failWrite(1);
    else faulty.failRename(1);
    Archiver onFaulty(faulty);
    files->writeAll(work / "baze" / "mybets.dbf", "bets v3");
    EXPECT_THROW(onFaulty.add(arch, work, {"baze/mybets.dbf"}), Failure);
    EXPECT_TRUE(files->readAll(arch) == before);
    EXPECT_EQ(files->list(work), (Names{"baze", "zelkorbackup.7z"}));
  }

  // A damaged archive is a failure for every operation, and add leaves it.
  Path bad = work / "bad.7z";
  files->writeAll(bad, before.substr(0, before.size() / 2));
  EXPECT_THROW(archiver.list(bad), Failure);
  EXPECT_THROW(archiver.extract(bad, dir / "x", ExtractMode::Flat, {"alerts.dbf"}), Failure);
  EXPECT_EQ(files->list(dir / "x"), Names{});
  EXPECT_THROW(archiver.add(bad, work, {"baze/mybets.dbf"}), Failure);
  EXPECT_TRUE(files->readAll(bad) == before.substr(0, before.size() / 2));

  try {
    archiver.list(work / "none.7z");
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::FileMissing);
  }
}

// A stored entry with one data byte flipped, as a damaged disk or a
// tampered download leaves it: its checksum fails, so nothing of it is
// extracted or put in place, the old file stays, and an archive holding it
// is not rewritten around the bad bytes.
TEST_F(ArchiverTest, AnEntryWithABadChecksumIsNeverUsed) {
  const std::string content = "odds of the day " + std::string(4000, 'o') + " end";
  files->writeAll(work / "baze" / "odds.dbf", content);
  const Path arch = dir / "odds.7z";
  ASSERT_EQ(testing::run("cd '" + work.string() + "/baze' && 7z a -bd -y -mx0 '" + arch.string() +
                         "' mybets.dbf odds.dbf >/dev/null"),
            0);
  std::string bytes = files->readAll(arch);
  const size_t at = bytes.find(content);
  ASSERT_NE(at, std::string::npos) << "stored, not compressed";
  bytes[at + 100] ^= 0x01;
  files->writeAll(arch, bytes);
  ASSERT_NE(testing::runOutput("7z t '" + arch.string() + "' 2>&1").find("CRC Failed"), std::string::npos);

  const Path dest = dir / "dest";
  files->createDirectories(dest);
  files->writeAll(dest / "odds.dbf", "the old odds");
  try {
    archiver.extract(arch, dest, ExtractMode::Flat, {"odds.dbf", "mybets.dbf"});
    ADD_FAILURE() << "extracted";
  } catch (const Failure& f) {
    EXPECT_NE(f.message().find("The entry odds.dbf of the archive odds.7z is damaged"), std::string::npos)
        << f.message();
  }
  EXPECT_EQ(files->list(dest), (Names{"odds.dbf"}));
  EXPECT_EQ(files->readAll(dest / "odds.dbf"), "the old odds");
  EXPECT_THROW(archiver.stage(arch, dir / "staging", ExtractMode::Flat, {"odds.dbf"}), Failure);
  EXPECT_FALSE(files->exists(dir / "staging"));
  // The sound entry before it still extracts alone.
  EXPECT_EQ(archiver.extract(arch, dir / "only", ExtractMode::Flat, {"mybets.dbf"}).written, Names{"mybets.dbf"});
  EXPECT_EQ(files->readAll(dir / "only" / "mybets.dbf"), "bets v1");

  EXPECT_THROW(archiver.add(arch, work, {"baze/alerts.dbf"}), Failure);
  EXPECT_TRUE(files->readAll(arch) == bytes);
}

// A 7z archive of a few kilobytes that holds megabytes: refused before it
// fills the disk, with nothing left behind, whether one entry, all of them
// together or the free space is too small.
TEST_F(ArchiverTest, OversizedEntriesAreRefusedWithNothingLeftBehind) {
  files->writeAll(work / "baze" / "odds.dbf", std::string(3 << 20, '\0'));
  files->writeAll(work / "baze" / "mybets.dbf", std::string(700 << 10, 'b'));
  const Path arch = dir / "bomb.7z";
  ASSERT_EQ(testing::run("cd '" + work.string() + "/baze' && 7z a -bd -y '" + arch.string() +
                         "' odds.dbf mybets.dbf alerts.dbf >/dev/null"),
            0);
  ASSERT_LT(files->open(arch, Access::Read)->size(), 64u << 10);

  testing::FaultyFiles tight(*files);
  tight.setFreeSpace(2 << 20);
  struct Case {
    const char* name;
    Files& on;
    std::vector<std::string> wanted;
    ExtractLimits limits;
    const char* words;
  };
  const std::vector<Case> cases = {
      {"one entry too large", *files, {"odds.dbf"}, {.entryKb = 1024}, "The entry odds.dbf of the archive bomb.7z"},
      {"all together too large", *files, {"mybets.dbf", "alerts.dbf", "odds.dbf"}, {.entryKb = 4096, .totalKb = 1024},
       "more than 1 MB in all"},
      {"not enough free space", tight, {"odds.dbf"}, {.reserveKb = 0}, "not enough free space"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Archiver on(c.on);
    const Path dest = dir / "dest";
    files->createDirectories(dest);
    files->writeAll(dest / "odds.dbf", "the old odds");
    try {
      on.extract(arch, dest, ExtractMode::Flat, c.wanted, c.limits);
      ADD_FAILURE() << "extracted";
    } catch (const Failure& f) {
      EXPECT_NE(f.message().find(c.words), std::string::npos) << f.message();
    }
    EXPECT_EQ(files->list(dest), (Names{"odds.dbf"}));
    EXPECT_EQ(files->readAll(dest / "odds.dbf"), "the old odds");
    const Path staging = dir / "staging";
    EXPECT_THROW(on.stage(arch, staging, ExtractMode::Flat, c.wanted, c.limits), Failure);
    EXPECT_FALSE(files->exists(staging));
    files->removeAll(dest);
  }

  // Within its limits the same archive extracts.
  ExtractResult r = archiver.extract(arch, dir / "dest", ExtractMode::Flat, {"odds.dbf", "mybets.dbf"},
                                     {.entryKb = 4096, .totalKb = 4096});
  EXPECT_EQ(r.written, (Names{"odds.dbf", "mybets.dbf"}));
  EXPECT_EQ(files->readAll(dir / "dest" / "odds.dbf").size(), size_t(3 << 20));
}


// ---- the quick reader against the plain one ----

// Text a table might hold: compressible, never the same for long.
std::string tableLike(size_t bytes, uint32_t seed) {
  std::string s;
  s.reserve(bytes);
  uint32_t x = seed;
  while (s.size() < bytes) {
    x = x * 1664525u + 1013904223u;
    s += "match " + std::to_string(x % 100000) + " team" + std::to_string((x >> 8) % 700) + " " +
         std::to_string((x >> 20) % 10) + "-" + std::to_string((x >> 24) % 10) + "\r\n";
  }
  s.resize(bytes);
  return s;
}

class QuickReaderTest : public ArchiverTest {
 protected:
  Path src = dir / "src";

  void SetUp() override {
    ArchiverTest::SetUp();
    files->createDirectories(src / "sub");
    // Sizes that put entry ends inside segments and on either side of their
    // edges (a segment is about 4 MB of 1 MB blocks at this level).
    files->writeAll(src / "meciuri.dbf", tableLike((5 << 20) + 12345, 1));
    files->writeAll(src / "meciuri.fpt", "");
    files->writeAll(src / "echipe.dbf", tableLike((3 << 20) - 7, 2));
    files->writeAll(src / "sub" / "odds.dbf", tableLike(100000, 3));
    files->writeAll(src / "small.dbf", "x");
  }

  Path make7z(const std::string& name, const std::string& switches) {
    const Path arch = dir / name;
    EXPECT_EQ(testing::run("cd '" + src.string() + "' && 7z a -bd -y " + switches + " '" + arch.string() +
                           "' meciuri.dbf meciuri.fpt echipe.dbf sub small.dbf >/dev/null"),
              0);
    return arch;
  }

  std::optional<sevenzip::Layout> layoutOf(const Path& arch) {
    const std::string bytes = files->readAll(arch);
    return sevenzip::readLayout(std::span<const char>(bytes.data(), bytes.size()));
  }

  // What one reader extracts: the result and every written file's bytes.
  struct Outcome {
    ExtractResult result;
    std::map<std::string, std::string> bytes;
  };
  Outcome extractWith(unsigned threads, const Path& arch, ExtractMode mode, const Names& wanted, const Path& dest) {
    Archiver a(*files, threads);
    Outcome o;
    o.result = a.extract(arch, dest, mode, wanted);
    for (const std::string& n : o.result.written) o.bytes[n] = files->readAll(dest / n);
    return o;
  }
};

TEST_F(QuickReaderTest, ExtractsWhatThePlainReaderExtracts) {
  struct Case {
    const char* name;
    std::string switches;
    bool quick;          // the shape the quick reader takes
    size_t minSegments;    // of the largest block
  };
  const std::vector<Case> cases = {
      {"solid, blocks restarted by threads", "-mx1 -mmt=4", true, 2},
      {"solid, one thread", "-mx1 -mmt=1", true, 1},
      {"a block per file", "-mx1 -mmt=4 -ms=off", true, 2},
      {"the default level", "", true, 1},
      {"stored, not compressed", "-mx0", false, 0},
      {"another coder", "-m0=BZip2", false, 0},
  };
  const std::vector<std::pair<ExtractMode, Names>> asks = {
      {ExtractMode::Flat, {"meciuri.dbf", "MECIURI.FPT", "echipe.dbf", "odds.dbf", "small.dbf", "missing.dbf"}},
      {ExtractMode::Flat, {"echipe.dbf"}},  // the entries before it passed over
      {ExtractMode::WithPaths, {"sub/odds.dbf", "meciuri.dbf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Path arch = make7z(std::string("c") + std::to_string(&c - cases.data()) + ".7z", c.switches);
    const std::optional<sevenzip::Layout> layout = layoutOf(arch);
    ASSERT_EQ(layout.has_value(), c.quick);
    if (layout) {
      size_t most = 0;
      for (const sevenzip::Folder& f : layout->folders) most = std::max(most, f.segments.size());
      EXPECT_GE(most, c.minSegments);
    }
    for (const auto& [mode, wanted] : asks) {
      SCOPED_TRACE(wanted.front());
      const Outcome plain = extractWith(kPlainDecode, arch, mode, wanted, dir / "plain");
      for (unsigned threads : {1u, 3u}) {
        const Outcome quick = extractWith(threads, arch, mode, wanted, dir / ("quick" + std::to_string(threads)));
        EXPECT_EQ(quick.result.written, plain.result.written);
        EXPECT_EQ(quick.result.missing, plain.result.missing);
        EXPECT_EQ(quick.result.skipped, plain.result.skipped);
        EXPECT_EQ(quick.result.refused, plain.result.refused);
        EXPECT_TRUE(quick.bytes == plain.bytes);
        files->removeAll(dir / ("quick" + std::to_string(threads)));
      }
      EXPECT_EQ(plain.bytes.count("meciuri.dbf") ? plain.bytes.at("meciuri.dbf") : files->readAll(src / "meciuri.dbf"),
                files->readAll(src / "meciuri.dbf"));
      files->removeAll(dir / "plain");
    }
  }
}

// A long block: with fresh starts, more segments than the decoder holds
// ahead at once, each buffer going round again; without them one segment, and
// past the size a segment may have it is left to the plain reader, which
// streams it.
TEST_F(QuickReaderTest, ALongBlockWithOrWithoutFreshStarts) {
  const std::string table = tableLike(17 << 20, 4);
  files->writeAll(src / "meciuri.dbf", table);
  for (const char* threads : {"-mmt=4", "-mmt=1"}) {
    SCOPED_TRACE(threads);
    const Path arch = dir / (std::string("long") + threads + ".7z");
    ASSERT_EQ(testing::run("cd '" + src.string() + "' && 7z a -bd -y -mx1 " + threads + " '" + arch.string() +
                           "' meciuri.dbf >/dev/null"),
              0);
    const std::optional<sevenzip::Layout> layout = layoutOf(arch);
    if (threads == std::string("-mmt=1")) {
      EXPECT_FALSE(layout);
    } else {
      ASSERT_TRUE(layout);
      ASSERT_GE(layout->folders.at(0).segments.size(), 4u);
      const std::string bytes = files->readAll(arch);
      for (unsigned t : {1u, 2u}) {
        sevenzip::ParallelDecoder decoder(std::span<const char>(bytes.data(), bytes.size()), *layout, t);
        std::string out;
        decoder.entryData(0, [&](uint64_t off, const void* data, size_t n) {
          EXPECT_EQ(off, out.size());
          out.append(static_cast<const char*>(data), n);
        });
        EXPECT_TRUE(out == table) << t;
      }
    }
    const Path dest = dir / (std::string("out") + threads);
    const ExtractResult r = archiver.extract(arch, dest, ExtractMode::Flat, {"meciuri.dbf"});
    EXPECT_EQ(r.written, Names{"meciuri.dbf"});
    EXPECT_TRUE(files->readAll(dest / "meciuri.dbf") == table);
  }
}

// A flipped byte in the compressed data of a later segment, or a stated
// checksum that the data do not meet: refused as the plain reader refuses
// it, nothing left behind.
TEST_F(QuickReaderTest, DamagedDataAreRefusedAsThePlainReaderRefusesThem) {
  const Path arch = make7z("damaged.7z", "-mx1 -mmt=4");
  const std::optional<sevenzip::Layout> layout = layoutOf(arch);
  ASSERT_TRUE(layout);
  ASSERT_GE(layout->folders.at(0).segments.size(), 2u);
  const sevenzip::Segment& second = layout->folders[0].segments[1];
  std::string bytes = files->readAll(arch);
  bytes[size_t((second.packBegin + second.packEnd) / 2)] ^= 0x5A;
  files->writeAll(arch, bytes);
  for (unsigned threads : {kPlainDecode, 1u, 3u}) {
    SCOPED_TRACE(threads);
    Archiver a(*files, threads);
    const Path dest = dir / "dest";
    files->createDirectories(dest);
    files->writeAll(dest / "meciuri.dbf", "the old table");
    try {
      a.extract(arch, dest, ExtractMode::Flat, {"meciuri.dbf", "echipe.dbf"});
      ADD_FAILURE() << "extracted";
    } catch (const Failure& f) {
      // The quick reader's own words: it was the one that read the data.
      if (threads != kPlainDecode) {
        EXPECT_NE(f.message().find("The entry meciuri.dbf of the archive damaged.7z is damaged (its compressed data"),
                  std::string::npos)
            << f.message();
      }
    }
    EXPECT_EQ(files->list(dest), (Names{"meciuri.dbf"}));
    EXPECT_EQ(files->readAll(dest / "meciuri.dbf"), "the old table");
    EXPECT_THROW(a.stage(arch, dir / "staging", ExtractMode::Flat, {"meciuri.dbf"}), Failure);
    EXPECT_FALSE(files->exists(dir / "staging"));
    files->removeAll(dest);
  }

  // The decoder's own checksum test, on sound data with a wrong stated sum.
  const Path sound = make7z("sound.7z", "-mx1 -mmt=4");
  const std::string good = files->readAll(sound);
  std::optional<sevenzip::Layout> l = sevenzip::readLayout(std::span<const char>(good.data(), good.size()));
  ASSERT_TRUE(l);
  size_t big = 0;
  while (l->entries[big].name != "meciuri.dbf") ++big;
  ASSERT_TRUE(l->entries[big].crc);
  *l->entries[big].crc ^= 1;
  sevenzip::ParallelDecoder decoder(std::span<const char>(good.data(), good.size()), *l, 3);
  uint64_t seen = 0;
  try {
    decoder.entryData(big, [&](uint64_t off, const void*, size_t n) {
      EXPECT_EQ(off, seen);
      seen += n;
    });
    ADD_FAILURE() << "a wrong checksum passed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("checksum"), std::string::npos) << e.what();
  }
  EXPECT_EQ(seen, l->entries[big].size);

  // A cut archive loses its header: the plain reader takes it, and fails.
  const std::string cut = good.substr(0, good.size() - 10);
  EXPECT_FALSE(sevenzip::readLayout(std::span<const char>(cut.data(), cut.size())));
}

// The headers come from a server: a header changed anywhere, with its
// checksums made to match, is read or refused, never read past its end,
// and what the reader then takes decodes or fails with a reason.
TEST_F(QuickReaderTest, ChangedHeadersAreReadOrRefusedNeverOverrun) {
  auto crc32 = [](const char* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
      c ^= uint8_t(p[i]);
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
  };
  auto putLe32 = [](std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  int taken = 0;
  files->writeAll(src / "meciuri.dbf", tableLike(40000, 4));
  files->writeAll(src / "echipe.dbf", tableLike(3000, 5));
  int n = 0;
  for (const char* switches : {"-mx1 -mhc=off", "-mx1"}) {
    SCOPED_TRACE(switches);
    const std::string good = files->readAll(make7z("headers" + std::to_string(++n) + ".7z", switches));
    ASSERT_GT(good.size(), 32u);
    uint64_t next = 0, nextSize = 0;
    for (int i = 0; i < 8; ++i) next |= uint64_t(uint8_t(good[12 + i])) << (8 * i);
    for (int i = 0; i < 8; ++i) nextSize |= uint64_t(uint8_t(good[20 + i])) << (8 * i);
    const size_t head = size_t(32 + next);
    ASSERT_EQ(head + nextSize, good.size());
    ASSERT_TRUE(sevenzip::readLayout(std::span<const char>(good.data(), good.size())));
    uint32_t x = 7;
    for (size_t at = head; at < good.size(); ++at) {
      for (int round = 0; round < 3; ++round) {
        std::string bad = good;
        x = x * 1664525u + 1013904223u;
        bad[at] = round == 0 ? char(bad[at] ^ 0x01) : round == 1 ? char(0xFF) : char(x >> 24);
        putLe32(bad, 28, crc32(bad.data() + head, size_t(nextSize)));
        putLe32(bad, 8, crc32(bad.data() + 12, 20));
        const std::span<const char> bytes(bad.data(), bad.size());
        const std::optional<sevenzip::Layout> layout = sevenzip::readLayout(bytes);
        if (!layout) continue;
        ++taken;
        sevenzip::ParallelDecoder decoder(bytes, *layout, 2);
        try {
          for (size_t e = 0; e < layout->entries.size(); ++e)
            if (layout->entries[e].hasData) decoder.entryData(e, [](uint64_t, const void*, size_t) {});
        } catch (const std::runtime_error&) {
          // A reason given: what the caller turns into its message.
        }
      }
    }
  }
  EXPECT_GT(taken, 0);  // some changes were read, so the decoding was tried on them
}

}  // namespace
}  // namespace zelkor
