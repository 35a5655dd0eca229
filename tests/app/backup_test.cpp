// The backup of baze into baze_bak and the way back after an error: the
// swap leaves one usable backup whatever fails or is killed, the current
// data are set aside before a restore, and nothing happens without a
// backup.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "app/backup.h"
#include "app/text.h"
#include "settings/tablecheck.h"
#include "data/table.h"
#include "minifolder.h"
#include "support/faultyfiles.h"
#include "support/killtrials.h"
#include "support/tempdir.h"

namespace zelkor::app {
namespace {

using Content = std::map<std::string, std::string>;
using testing::folderContent;

// The bytes of a one-row table holding `text`: the backup copies only
// tables that open, so the tables of these folders are real ones.
std::string table(const std::string& text) {
  static std::map<std::string, std::string> made;
  if (auto it = made.find(text); it != made.end()) return it->second;
  zelkor::testing::TempDir d("zk-table");
  auto files = makeRealFiles();
  {
    Table t = Table::create(*files, d / "t.dbf", {C("nume", 20)});
    const int r = t.append();
    t.setStr(t.field("nume"), r, text);
  }
  return made[text] = files->readAll(d / "t.dbf");
}

class Backup : public ::testing::Test {
 protected:
  void put(const Path& dir, const Content& c) {
    for (const auto& [name, bytes] : c) {
      files->createDirectories((dir / name).parent_path());
      files->writeAll(dir / name, bytes);
    }
  }
  // No temporary folder of the backup is left beside it.
  void expectNoLeftovers() {
    for (const char* n : {"baze_bak.new", "baze_bak.ready", "baze_bak.old"})
      EXPECT_FALSE(files->exists(dir.path() / n)) << n;
  }

  zelkor::testing::TempDir dir{"zk-backup"};
  Folders folders = Folders::under(dir.path());
  std::unique_ptr<Files> files = makeRealFiles();

  // The last backup, and the data folder since then: one table changed, one
  // new, one gone, a sub-folder.
  Content oldBackup = {{"meciuri.dbf", table("old matches")}, {"settings.dbf", table("old settings")}, {"gone.dbf", table("left baze")}};
  Content current = {{"meciuri.dbf", table("new matches")}, {"settings.dbf", table("new settings")}, {"mybets.dbf", "bets"},
                     {"sub/x.dbf", "in a folder"}};
  Content merged = {{"meciuri.dbf", table("new matches")}, {"settings.dbf", table("new settings")}, {"mybets.dbf", "bets"},
                    {"sub/x.dbf", "in a folder"}, {"gone.dbf", table("left baze")}};
};

TEST_F(Backup, TheFirstExitCreatesItAndLaterOnesKeepFilesThatLeftBaze) {
  put(folders.baze, current);
  ASSERT_TRUE(backupData(*files, folders).ok);
  EXPECT_EQ(folderContent(folders.bazeBak), current);

  files->removeAll(folders.bazeBak);
  put(folders.bazeBak, oldBackup);
  BackupResult r = backupData(*files, folders);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(folderContent(folders.bazeBak), merged);
  EXPECT_EQ(folderContent(folders.baze), current);
  expectNoLeftovers();
}

// A table of baze that does not open (cut short by a full disk, its memo
// file cut) keeps its good copy in the backup, memo file and all, and the
// result names it and why; the tables that open are copied as always, and
// temporaries left by a killed writer are never copied.
TEST_F(Backup, ADamagedTableKeepsItsOldCopy) {
  auto memoTable = [&](const Path& where, const std::string& note) {
    Table t = Table::create(*files, where, {C("nume", 10), M("note")});
    const int r = t.append();
    t.setStr(t.field("nume"), r, "alert");
    t.setStr(t.field("note"), r, note);
  };
  files->createDirectories(folders.bazeBak);
  files->createDirectories(folders.baze);
  put(folders.bazeBak, oldBackup);
  memoTable(folders.bazeBak / "alerts.dbf", std::string(3000, 'o'));
  put(folders.baze, current);
  memoTable(folders.baze / "alerts.dbf", std::string(3000, 'n'));
  const Content oldAlerts = {{"alerts.dbf", files->readAll(folders.bazeBak / "alerts.dbf")},
                             {"alerts.fpt", files->readAll(folders.bazeBak / "alerts.fpt")}};
  // The matches' header claims a thousand records the file does not hold,
  // the alerts' memo file is cut before the memo.
  std::string matches = files->readAll(folders.baze / "meciuri.dbf");
  const uint32_t claimed = 1000;
  std::memcpy(&matches[4], &claimed, 4);
  files->writeAll(folders.baze / "meciuri.dbf", matches);
  files->writeAll(folders.baze / "alerts.fpt", files->readAll(folders.baze / "alerts.fpt").substr(0, 700));
  files->writeAll(folders.baze / ".settings.dbf.tmp4242-17-3", "left by a kill");

  BackupResult r = backupData(*files, folders);
  EXPECT_TRUE(r.ok) << r.message;
  Content want = merged;
  want["meciuri.dbf"] = oldBackup.at("meciuri.dbf");
  want.insert(oldAlerts.begin(), oldAlerts.end());
  EXPECT_EQ(folderContent(folders.bazeBak), want);
  ASSERT_EQ(r.kept.size(), 2u);
  EXPECT_EQ(r.kept[0].rfind("alerts.dbf: ", 0), 0u) << r.kept[0];
  EXPECT_NE(r.kept[0].find("memo"), std::string::npos) << r.kept[0];
  EXPECT_EQ(r.kept[1].rfind("meciuri.dbf: ", 0), 0u) << r.kept[1];
}

// Every write, rename and sync of a backup failing in turn: the old backup
// or the complete new one, never a mix, and the failure is told.
TEST_F(Backup, AFailureAtAnyStepKeepsAUsableBackup) {
  put(folders.baze, current);
  for (const char* kind : {"write", "rename", "sync"}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::string(kind) + " " + std::to_string(n));
      files->removeAll(folders.bazeBak);
      put(folders.bazeBak, oldBackup);
      zelkor::testing::FaultyFiles faulty(*files);
      if (std::string(kind) == "write") faulty.failWrite(n);
      else if (std::string(kind) == "rename") faulty.failRename(n);
      else faulty.failSync(n);
      BackupResult r = backupData(faulty, folders);
      if (!faulty.failed()) {
        EXPECT_TRUE(r.ok);
        break;
      }
      EXPECT_FALSE(r.ok);
      EXPECT_FALSE(r.message.empty());
      recoverBackup(*files, folders);
      Content now = folderContent(folders.bazeBak);
      EXPECT_TRUE(now == oldBackup || now == merged);
      expectNoLeftovers();
      if (HasFailure()) return;
    }
  }
}

// A copy that fails says the previous backup was kept only when there was
// one: the first exit of an installation (no baze_bak, or the empty one it
// ships) has none.
TEST_F(Backup, AFailedCopyTellsOfAPreviousBackupOnlyWhenThereWasOne) {
  put(folders.baze, current);
  struct Case {
    const char* name;
    std::function<void()> before;
    bool kept;
  } cases[] = {
      {"no baze_bak", [&] { files->removeAll(folders.bazeBak); }, false},
      {"an empty baze_bak",
       [&] {
         files->removeAll(folders.bazeBak);
         files->createDirectories(folders.bazeBak);
       },
       false},
      {"a backup",
       [&] {
         files->removeAll(folders.bazeBak);
         put(folders.bazeBak, oldBackup);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    zelkor::testing::FaultyFiles faulty(*files);
    faulty.failWrite(1);
    const BackupResult r = backupData(faulty, folders);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.message.rfind("The copy of your data into baze_bak could not be made (", 0), 0u) << r.message;
    EXPECT_EQ(r.message.find("The previous backup was kept.") != std::string::npos, c.kept) << r.message;
  }
}

// The process killed at some moment of the backup: after the next start's
// recovery there is one backup, old or new, complete.
TEST_F(Backup, AKillDuringTheBackupLeavesAUsableBackup) {
  // Enough data that the copy takes a while.
  Content big = current;
  for (int i = 0; i < 40; ++i) big["t" + std::to_string(i) + ".dbf"] = std::string(256 * 1024, char('a' + i % 26));
  Content bigMerged = big;
  bigMerged["gone.dbf"] = table("left baze");
  put(folders.baze, big);

  // How long one backup takes here.
  put(folders.bazeBak, oldBackup);
  auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(backupData(*files, folders).ok);
  const auto full = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);

  int sawOld = 0, sawNew = 0;
  for (int k = 0; k < 24; ++k) {
    SCOPED_TRACE(k);
    files->removeAll(folders.bazeBak);
    put(folders.bazeBak, oldBackup);
    zelkor::testing::killAfter(full * k / 20, [&] {
      auto own = makeRealFiles();
      backupData(*own, folders);
    });
    recoverBackup(*files, folders);
    Content now = folderContent(folders.bazeBak);
    const bool isOld = now == oldBackup, isNew = now == bigMerged;
    EXPECT_TRUE(isOld || isNew) << now.size() << " files";
    sawOld += isOld;
    sawNew += isNew;
    expectNoLeftovers();
    if (HasFailure()) return;
  }
  // A kill at once always finds the old backup; how many later kills land
  // after the swap depends on the machine's load, so the new backup is
  // checked by a copy left to finish.
  EXPECT_GT(sawOld, 0);
  (void)sawNew;
  files->removeAll(folders.bazeBak);
  put(folders.bazeBak, oldBackup);
  ASSERT_TRUE(backupData(*files, folders).ok);
  recoverBackup(*files, folders);
  EXPECT_EQ(folderContent(folders.bazeBak), bigMerged);
}

// ---- after a run-time error ----

TEST_F(Backup, TheRestoreMovesTheCurrentFilesAsideByRename) {
  put(folders.bazeBak, oldBackup);
  Content now = current;
  now["start.dbf"] = "the lock of this run";
  put(folders.baze, now);

  const DateTime at{Date::fromYmd(2025, 2, 19), (9 * 3600 + 8 * 60 + 7) * 1000};
  const Path aside = freshAsideFolder(*files, folders, at);
  EXPECT_EQ(aside, dir.path() / "baze_aside_20250219_090807");
  EXPECT_FALSE(files->exists(aside)) << "nothing is set aside before the restore";

  RestoreResult r = restoreBackup(*files, folders, aside, {"START.DBF"});
  EXPECT_TRUE(r.restored) << r.message;
  Content want = oldBackup;
  want["mybets.dbf"] = "bets";  // files the backup lacks stay
  want["sub/x.dbf"] = "in a folder";
  want["start.dbf"] = "the lock of this run";
  EXPECT_EQ(folderContent(folders.baze), want);
  // The files put back, as they stood at the error.
  EXPECT_EQ(folderContent(aside), (Content{{"meciuri.dbf", table("new matches")}, {"settings.dbf", table("new settings")}}));
  EXPECT_EQ(folderContent(folders.bazeBak), oldBackup);
}

// A file that cannot be replaced (here: any rename of the restore failing)
// leaves every file as it was, and the restore says it failed.
TEST_F(Backup, TheRestoreIsAllOrNothing) {
  put(folders.bazeBak, oldBackup);
  put(folders.baze, current);
  // Three copies into staging, the marker, then five renames of the swap.
  for (int nth = 1; nth <= 9; ++nth) {
    SCOPED_TRACE(nth);
    zelkor::testing::FaultyFiles faulty(*files);
    faulty.failRename(nth);
    const Path aside = freshAsideFolder(*files, folders, DateTime{Date::fromYmd(2025, 2, 19), nth * 1000});
    RestoreResult r = restoreBackup(faulty, folders, aside);
    EXPECT_FALSE(r.restored);
    EXPECT_NE(r.message.find("could not be put back"), std::string::npos) << r.message;
    EXPECT_EQ(folderContent(folders.baze), current);
    EXPECT_FALSE(files->exists(aside));
  }
  // Nothing is left beside baze but the folders of the program.
  EXPECT_EQ(files->list(dir.path()), (std::vector<std::string>{"baze", "baze_bak"}));
}

TEST_F(Backup, OnlyTheNewestTwoAsideFoldersAreKept) {
  put(folders.bazeBak, oldBackup);
  put(folders.baze, current);
  std::vector<Path> made;
  for (int i = 0; i < 5; ++i) {
    const DateTime at{Date::fromYmd(2025, 2, 19), (10 + i) * 1000};
    made.push_back(freshAsideFolder(*files, folders, at));
    ASSERT_TRUE(restoreBackup(*files, folders, made.back()).restored);
  }
  // A second folder within the same second gets its own name.
  Path same = freshAsideFolder(*files, folders, DateTime{Date::fromYmd(2025, 2, 19), 14 * 1000});
  EXPECT_NE(same, made[4]);
  ASSERT_TRUE(restoreBackup(*files, folders, same).restored);
  std::vector<Path> kept = asideFolders(*files, folders);
  ASSERT_EQ(kept.size(), size_t(kAsidesKept));
  EXPECT_EQ(kept[0], same);
  EXPECT_EQ(kept[1], made[4]);
}

TEST_F(Backup, WithoutABackupNothingIsRestored) {
  put(folders.baze, current);
  RestoreResult r = restoreBackup(*files, folders, dir.path() / "baze_aside_x");
  EXPECT_FALSE(r.restored);
  EXPECT_EQ(folderContent(folders.baze), current);
}

TEST_F(Backup, AnInterruptedSwapIsFinishedBeforeARestore) {
  // Killed between moving the old backup away and the new one in.
  put(dir.path() / "baze_bak.ready", merged);
  put(dir.path() / "baze_bak.old", oldBackup);
  put(folders.baze, {{"meciuri.dbf", "broken"}});
  ASSERT_TRUE(restoreBackup(*files, folders, dir.path() / "baze_aside_x").restored);
  EXPECT_EQ(folderContent(folders.bazeBak), merged);
  EXPECT_EQ(files->readAll(folders.baze / "meciuri.dbf"), table("new matches"));
  expectNoLeftovers();
}

// The backup as it was built before the checks ran beside the copies: the
// tables checked first, then the old entries, then baze's. The reference
// for the folder and the reasons of backupData().
void checkedFirstInto(Files& files, const Path* oldDir, const Path& current, const Path& out,
                      std::vector<std::string>& kept) {
  auto stemOf = [](const std::string& low) {
    const size_t dot = low.rfind('.');
    return dot == std::string::npos ? low : low.substr(0, dot);
  };
  auto isTableOrMemo = [](const std::string& low) {
    return low.ends_with(".dbf") || low.ends_with(".fpt") || low.ends_with(".dbt");
  };
  files.createDirectories(out);
  std::vector<std::string> names;
  for (const std::string& n : files.list(current))
    if (!isStaleTemporaryName(n)) names.push_back(n);
  std::set<std::string> now, bad;
  for (const std::string& n : names) {
    const std::string low = lowered(n);
    now.insert(low);
    if (!oldDir || !low.ends_with(".dbf") || files.isDirectory(current / n)) continue;
    const std::optional<Path> old = files.find(*oldDir, n);
    if (!old || files.isDirectory(*old)) continue;
    if (std::string why = settings::whyTableUnusable(files, current / n); !why.empty()) {
      bad.insert(stemOf(low));
      kept.push_back(n + ": " + why);
    }
  }
  auto replacedByOld = [&](const std::string& low) { return isTableOrMemo(low) && bad.count(stemOf(low)); };
  if (oldDir)
    for (const std::string& n : files.list(*oldDir)) {
      const std::string low = lowered(n);
      if (isStaleTemporaryName(n)) continue;
      if (!now.count(low) || replacedByOld(low)) {
        if (files.isDirectory(*oldDir / n)) copyFolder(files, *oldDir / n, out / n);
        else files.copyFile(*oldDir / n, out / n);
      }
    }
  for (const std::string& n : names) {
    if (replacedByOld(lowered(n))) continue;
    const Path from = current / n;
    if (files.isDirectory(from)) {
      std::optional<Path> sub;
      if (oldDir)
        if (auto found = files.find(*oldDir, n); found && files.isDirectory(*found)) sub = *found;
      checkedFirstInto(files, sub ? &*sub : nullptr, from, out / n, kept);
    } else {
      files.copyFile(from, out / n);
    }
  }
}

// Damaged tables at two levels, one whose old copy has another case and no
// memo, a folder named like a damaged table's memo, temporaries: the
// backup made while the checks run holds what checking first gives, and
// names the same tables in the same order.
TEST_F(Backup, ChecksBesideTheCopiesGiveWhatCheckingFirstGives) {
  auto damaged = [&](const std::string& text) {
    std::string bytes = table(text);
    const uint32_t claimed = 1000;
    std::memcpy(&bytes[4], &claimed, 4);
    return bytes;
  };
  put(folders.bazeBak, {{"MECIURI.DBF", table("old matches")}, {"settings.dbf", table("old settings")},
                        {"gone.dbf", table("left baze")}, {"odds.dbf", table("old odds")},
                        {"sub/deep.dbf", table("old deep")}, {"sub/fine.dbf", table("old fine")}});
  put(folders.baze, {{"meciuri.dbf", damaged("new matches")}, {"meciuri.fpt", "a memo the old copy lacks"},
                     {"settings.dbf", table("new settings")}, {"odds.dbf", damaged("new odds")},
                     {"odds.fpt/inside.txt", "a folder named like a memo"}, {"mybets.dbf", "bets"},
                     {"sub/deep.dbf", damaged("new deep")}, {"sub/fine.dbf", table("new fine")},
                     {"sub/.fine.dbf.tmp4242-1-2", "left by a kill"}, {"new/only.dbf", table("no old copy")}});
  zelkor::testing::TempDir ref("zk-backup-ref");
  std::vector<std::string> refKept;
  checkedFirstInto(*files, &folders.bazeBak, folders.baze, ref.path() / "out", refKept);

  const BackupResult r = backupData(*files, folders);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(folderContent(folders.bazeBak), folderContent(ref.path() / "out"));
  EXPECT_EQ(r.kept, refKept);
  ASSERT_EQ(r.kept.size(), 3u);
  EXPECT_EQ(r.kept[2].rfind("deep.dbf: ", 0), 0u) << r.kept[2];
  expectNoLeftovers();
}

// Files whose bytes are those of their old copy (tables, a damaged one, a
// sub-folder's) are shared with the old backup rather than copied: the
// backup holds what the plain copies give, with links or without, never
// shares a file with baze (whose tables change in place), and a kill at any
// moment still leaves one whole backup.
TEST_F(Backup, UnchangedFilesAreSharedWithTheOldBackupAndGiveWhatCopyingGives) {
  auto damaged = [&](const std::string& text) {
    std::string bytes = table(text);
    const uint32_t claimed = 1000;
    std::memcpy(&bytes[4], &claimed, 4);
    return bytes;
  };
  Content big;
  for (int i = 0; i < 30; ++i) big["t" + std::to_string(i) + ".bin"] = std::string(256 * 1024, char('a' + i % 26));
  Content old = big, now = big;
  old.insert({{"meciuri.dbf", table("same matches")}, {"settings.dbf", table("old settings")},
              {"odds.dbf", damaged("same odds")}, {"gone.dbf", table("left baze")}, {"sub/fine.dbf", table("same")}});
  now.insert({{"MECIURI.DBF", table("same matches")}, {"settings.dbf", table("new settings")},
              {"odds.dbf", damaged("same odds")}, {"mybets.dbf", "bets"}, {"sub/fine.dbf", table("same")}});
  now["t3.bin"][100] = '!';  // one byte changed: copied
  put(folders.baze, now);
  auto freshOld = [&] {
    files->removeAll(folders.bazeBak);
    put(folders.bazeBak, old);
  };
  freshOld();
  zelkor::testing::TempDir ref("zk-backup-ref");
  std::vector<std::string> refKept;
  checkedFirstInto(*files, &folders.bazeBak, folders.baze, ref.path() / "out", refKept);
  const Content want = folderContent(ref.path() / "out");
  ASSERT_EQ(refKept.size(), 1u);

  auto inode = [](const Path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return std::pair(st.st_ino, st.st_nlink);
  };
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "with links" : "without links");
    freshOld();
    zelkor::testing::FaultyFiles faulty(*files);
    if (!links) faulty.refuseLinks();
    const BackupResult r = backupData(faulty, folders);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.kept, refKept);
    EXPECT_EQ(folderContent(folders.bazeBak), want);
    EXPECT_GE(faulty.links(), 30);  // asked for every unchanged file and the one that left baze
    expectNoLeftovers();
    for (const std::string n : {"MECIURI.DBF", "t0.bin", "sub/fine.dbf"}) {
      EXPECT_NE(inode(folders.bazeBak / n).first, inode(folders.baze / n).first) << n;
      EXPECT_EQ(inode(folders.bazeBak / n).second, 1u) << n << ": the old backup's name is gone";
    }
  }
  // The next exit over that backup, then a change in place in baze: the
  // backup keeps its bytes.
  ASSERT_TRUE(backupData(*files, folders).ok);
  EXPECT_EQ(folderContent(folders.bazeBak), want);
  {
    auto f = files->open(folders.baze / "t0.bin", Access::ReadWrite);
    f->write(0, "changed", 7);
  }
  EXPECT_EQ(folderContent(folders.bazeBak), want);
  files->writeAll(folders.baze / "t0.bin", now.at("t0.bin"));

  // Killed at some moment: after the recovery the old backup or the new,
  // whole.
  auto start = std::chrono::steady_clock::now();
  freshOld();
  ASSERT_TRUE(backupData(*files, folders).ok);
  const auto full = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    freshOld();
    const Content before = folderContent(folders.bazeBak);
    zelkor::testing::killAfter(full * k / 12, [&] {
      auto own = makeRealFiles();
      backupData(*own, folders);
    });
    recoverBackup(*files, folders);
    const Content after = folderContent(folders.bazeBak);
    EXPECT_TRUE(after == before || after == want) << after.size() << " files";
    expectNoLeftovers();
    if (HasFailure()) return;
  }
}

// Large files are compared and copied a range at a time on several
// threads: a file that differs from its old copy in one byte anywhere (the
// first, either side of a range's edge, the last) is copied whole, one
// that does not is shared, and the backup holds what the plain copies give.
TEST_F(Backup, LargeFilesDifferingAnywhereAreCopiedAndEqualOnesShared) {
  constexpr size_t kRange = size_t(16) << 20;  // the compare's and the copy's range
  const size_t size = 2 * kRange + 4321;
  std::string bytes(size, '\0');
  uint32_t x = 12345;
  for (char& c : bytes) c = char((x = x * 1103515245u + 12345u) >> 24);
  struct Case {
    const char* name;
    std::optional<size_t> changed;  // the byte of the old copy that differs
  };
  const std::vector<Case> cases = {{"same.bin", std::nullopt},      {"first.bin", 0},
                                   {"rangeend.bin", kRange - 1},     {"nextrange.bin", kRange},
                                   {"secondend.bin", 2 * kRange - 1}, {"last.bin", size - 1}};
  files->createDirectories(folders.baze);
  files->createDirectories(folders.bazeBak);
  for (const Case& c : cases) {
    files->writeAll(folders.baze / c.name, bytes);
    std::string old = bytes;
    if (c.changed) old[*c.changed] = char(old[*c.changed] ^ 1);
    files->writeAll(folders.bazeBak / c.name, old);
  }
  zelkor::testing::TempDir ref("zk-backup-ref");
  std::vector<std::string> refKept;
  checkedFirstInto(*files, &folders.bazeBak, folders.baze, ref.path() / "out", refKept);
  std::map<std::string, ino_t> oldInode;
  for (const Case& c : cases) {
    struct stat st {};
    ASSERT_EQ(::stat((folders.bazeBak / c.name).c_str(), &st), 0);
    oldInode[c.name] = st.st_ino;
  }

  const BackupResult r = backupData(*files, folders);
  ASSERT_TRUE(r.ok) << r.message;
  // Compared without printing: a failure would show megabytes.
  EXPECT_TRUE(folderContent(folders.bazeBak) == folderContent(ref.path() / "out"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    struct stat st {};
    ASSERT_EQ(::stat((folders.bazeBak / c.name).c_str(), &st), 0);
    EXPECT_EQ(st.st_ino == oldInode[c.name], !c.changed) << "shared only when no byte differs";
    EXPECT_TRUE(files->readAll(folders.bazeBak / c.name) == bytes);
  }
  expectNoLeftovers();
}

// An old backup file that has another name, here in baze itself, is copied
// rather than shared: the backup must not change when baze's file does.
TEST_F(Backup, AnOldCopyWithAnotherNameIsCopied) {
  put(folders.baze, {{"meciuri.dbf", table("same matches")}});
  files->createDirectories(folders.bazeBak);
  ASSERT_EQ(::link((folders.baze / "meciuri.dbf").c_str(), (folders.bazeBak / "meciuri.dbf").c_str()), 0);
  ASSERT_TRUE(backupData(*files, folders).ok);
  {
    auto f = files->open(folders.baze / "meciuri.dbf", Access::ReadWrite);
    f->write(0, "x", 1);
  }
  EXPECT_EQ(folderContent(folders.bazeBak), (Content{{"meciuri.dbf", table("same matches")}}));
}

}  // namespace
}  // namespace zelkor::app
