// The bets backup and restore: a round trip, the 7z program on both sides,
// refusals that change nothing, a failing swap, awkward paths.

#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include "betting/accounts.h"
#include "betting/backup.h"
#include "betting/betsfixture.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using namespace zelkor::betting;

namespace {

// Holds what a restore must bring back, in record order. Odds, stakes and the other bet fields are
// left out, so a difference in those does not make two snapshots unequal.
struct Snapshot {
  std::vector<std::string> bets, accounts;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(zelkor::testing::BetsFolder& f) {
  Snapshot s;
  Table& b = f.mybets();
  b.forEach([&](int r) { s.bets.push_back(b.str(b.field("betid"), r) + "|" + b.str(b.field("comments"), r)); });
  Table& a = f.accounts();
  a.forEach([&](int r) { s.accounts.push_back(a.str(a.field("account_n"), r) + "|" + a.str(a.field("descriptio"), r)); });
  return s;
}

// A folder with two accounts and three commented bets.
void fill(zelkor::testing::BetsFolder& f) {
  // A failed ASSERT leaves fill but not the test that called it, and the counts checked later
  // would then be off.
  ASSERT_FALSE(addAccount(f.accounts(), "Second", "the other one"));
  f.bet("Default", "FT 1", 2, 10);
  f.bet("Second", "FT X", 3, 5);
  f.bet("Default", "FT 2", 4, 1);
  Table& b = f.mybets();
  // The comments grow with the record number, so they differ in length as well as text: record 1
  // gets 9 characters and 40 plus signs, record 3 gets 9 and 120.
  b.forEach([&](int r) { b.setStr(b.field("comments"), r, "comment " + std::to_string(r) + std::string(size_t(r * 40), '+')); });
}

// The path is queued before the call because backupBets asks for it while it runs. It is returned
// whether or not the backup worked, so the tests check the result themselves.
Path backupTo(zelkor::testing::BetsFolder& f, const Path& where) {
  f.tc.prompter.saves.push_back(where.string());
  backupBets(f.ctx());
  return where;
}

// Queues both replies a restore asks for: yes to the question, then the archive to open. A test
// that wants a refusal or a cancelled choice calls restoreBets itself.
RestoreOutcome restore(zelkor::testing::BetsFolder& f, const Path& archive) {
  f.tc.prompter.answers.push_back(true);
  f.tc.prompter.opens.push_back(archive.string());
  return restoreBets(f.ctx());
}

// For a link, content is the target of the link instead of the bytes of a file.
struct Entry {
  std::string name, content;
  bool link = false;
};

// Writes the archive with libarchive directly, so the entry names and links go in just as the test
// gives them, including "../x" and absolute paths.
void craft(const Path& path, const std::vector<Entry>& entries) {
  archive* a = archive_write_new();
  archive_write_set_format_7zip(a);
  ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
  for (const Entry& c : entries) {
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, c.name.c_str());
    archive_entry_set_perm(e, 0644);
    if (c.link) {
      archive_entry_set_filetype(e, AE_IFLNK);
      archive_entry_set_symlink(e, c.content.c_str());
    } else {
      archive_entry_set_filetype(e, AE_IFREG);
      // The size belongs to the header, so it has to be set before the header is written.
      archive_entry_set_size(e, la_int64_t(c.content.size()));
    }
    archive_write_header(a, e);
    // A link's target is already in its header; there are no data to follow.
    if (!c.link) archive_write_data(a, c.content.data(), c.content.size());
    archive_entry_free(e);
  }
  archive_write_close(a);
  archive_write_free(a);
}

TEST(BetsBackup, ABackupThenARestoreGivesBackBetsCommentsAndAccounts) {
  zelkor::testing::BetsFolder f;
  fill(f);
  const Snapshot before = snapshot(f);
  zelkor::testing::TempDir out("betsout");
  const Path saved = backupTo(f, out / "saved.7z");
  EXPECT_EQ(f.tc.prompter.toldLines().back(), "Info.: All seems to be OK!");
  ASSERT_TRUE(f.ctx().files().exists(saved));
  EXPECT_TRUE(f.ctx().files().exists(f.ctx().folders().work / kBackupArchive));
  // Changes after the backup go with the restore; favourites stay.
  f.bet("Default", "FT 1", 9, 9);
  ASSERT_FALSE(deleteAccount(f.accounts(), f.mybets(), "Second"));
  // The markets table is not among the three files of the archive, so this change must still be
  // there after the restore.
  f.markets().setNum(f.markets().field("favourite"), 1, 1);
  const RestoreOutcome res = restore(f, saved);
  ASSERT_TRUE(res.restored) << res.why;
  // Three bets come from fill. The two accounts are Default, which a new folder already has, and
  // "Second", deleted above and brought back.
  EXPECT_EQ(res.bets, 3);
  EXPECT_EQ(res.accounts, 2);
  EXPECT_EQ(f.tc.prompter.toldLines().back(), "Info.: All seems to be OK!\n3 bets and 2 accounts restored.");
  EXPECT_EQ(snapshot(f), before);
  EXPECT_EQ(f.markets().num(f.markets().field("favourite"), 1), 1);
  // The bets still take changes after the swap.
  f.bet("Default", "FT 1", 2, 2);
  EXPECT_EQ(f.mybets().count(), 4);
}

TEST(BetsBackup, TheArchiveIsFreshAndTheSevenZipProgramReadsIt) {
  zelkor::testing::BetsFolder f;
  fill(f);
  const Path archive = f.ctx().folders().work / kBackupArchive;
  // An old archive with an entry of its own is not added to.
  craft(archive, {{"baze/old.dbf", "old"}});
  zelkor::testing::TempDir out("bets7z");
  backupTo(f, out / "b.7z");
  int status = 0;
  // The paths are put in single quotes for the shell, as they may contain blanks.
  const std::string listing = zelkor::testing::runOutput("7z l -ba '" + archive.string() + "'", &status);
  ASSERT_EQ(status, 0) << listing;
  EXPECT_NE(listing.find("baze/mybets.dbf"), std::string::npos);
  EXPECT_NE(listing.find("baze/mybets.fpt"), std::string::npos);
  EXPECT_NE(listing.find("baze/accounts.dbf"), std::string::npos);
  // If the backup had added to the crafted archive, its old entry would still be listed.
  EXPECT_EQ(listing.find("old.dbf"), std::string::npos);
  ASSERT_EQ(zelkor::testing::run("cd '" + out.path().string() + "' && 7z x -y b.7z > /dev/null"), 0);
  const Table back = Table::open(f.ctx().files(), out / "baze/mybets.dbf");
  EXPECT_EQ(back.count(), 3);
  // Record 2 has 80 plus signs after its text, so only the first nine characters are compared.
  EXPECT_EQ(back.str(back.field("comments"), 2).substr(0, 9), "comment 2");

  // An archive the 7z program made restores too, from a path with blanks and "&".
  zelkor::testing::TempDir made("bets 7z & more");
  const Path theirs = made / "my bets & more.7z";
  // Changing to the folder first makes 7z store the relative names "baze/...", the same names the
  // backup's own archive has.
  ASSERT_EQ(zelkor::testing::run("cd '" + out.path().string() + "' && 7z a '" + theirs.string() +
                                 "' baze/mybets.dbf baze/mybets.fpt baze/accounts.dbf > /dev/null"),
            0);
  // A fourth bet makes the restore visible: the count must fall back to 3.
  f.bet("Default", "FT 1", 9, 9);
  const RestoreOutcome res = restore(f, theirs);
  EXPECT_TRUE(res.restored) << res.why;
  EXPECT_EQ(f.mybets().count(), 3);
  // Cancelling the save leaves the archive and says nothing.
  f.tc.prompter.clear();
  // With the queues cleared there is no path to save to, which stands for a cancelled choice.
  // Clearing also drops the lines told earlier, so the count below starts from zero.
  backupBets(f.ctx());
  EXPECT_EQ(f.tc.prompter.toldLines().size(), 1u);  // the warning only
}

TEST(BetsBackup, AnUnsafeOrIncompleteArchiveChangesNothing) {
  zelkor::testing::BetsFolder f;
  fill(f);
  zelkor::testing::TempDir out("betsbad");
  const Path good = backupTo(f, out / "good.7z");
  // The crafted archives use the real bytes of the current tables, so a case is refused for the
  // one thing it alters and not for poor contents elsewhere.
  const std::string bets = f.ctx().files().readAll(f.ctx().folders().baze / "mybets.dbf");
  const std::string memo = f.ctx().files().readAll(f.ctx().folders().baze / "mybets.fpt");
  const std::string accounts = f.ctx().files().readAll(f.ctx().folders().baze / "accounts.dbf");
  const Snapshot before = snapshot(f);
  const std::vector<Entry> three = {{"baze/mybets.dbf", bets}, {"baze/mybets.fpt", memo}, {"baze/accounts.dbf", accounts}};
  // Gives the three good entries with the extra ones after them, so a restore that unpacked as it
  // read would already have written the tables when it met the bad entry.
  auto with = [&](std::vector<Entry> extra) {
    std::vector<Entry> v = three;
    v.insert(v.end(), extra.begin(), extra.end());
    return v;
  };
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    const char* why;
  };
  // The last word of a case is a part of the expected reason. The final case puts the bytes of the
  // bets table under the accounts name: that file opens as a table but has the wrong fields, so
  // opening it is not check enough.
  const std::vector<Case> cases = {
      {"dot dot", with({{"../x", "x"}}), "unsafe"},
      {"absolute", with({{"/tmp/zk-bets-absolute", "x"}}), "unsafe"},
      {"link", with({{"baze/link.dbf", "/etc/passwd", true}}), "unsafe"},
      {"extra table", with({{"baze/settings.dbf", "not ours"}}), "other files"},
      {"missing entry", {three[0], three[2]}, "lacks"},
      {"table that does not open", {{"baze/mybets.dbf", "garbage"}, three[1], three[2]}, "damaged"},
      {"accounts of another layout", {three[0], three[1], {"baze/accounts.dbf", bets}}, "damaged"},
  };
  // The cases run on one folder without any repair between them, so each refusal must leave the
  // tables exactly as they were for the next comparison to hold.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Path archive = out / (std::string(c.name) + ".7z");
    craft(archive, c.entries);
    const RestoreOutcome res = restore(f, archive);
    EXPECT_FALSE(res.restored);
    EXPECT_NE(res.why.find(c.why), std::string::npos) << res.why;
    EXPECT_EQ(snapshot(f), before);
    // A refused archive must not leave its extra file in baze, nor write outside the folder, as
    // the next check shows for the absolute path.
    EXPECT_FALSE(f.ctx().files().exists(f.ctx().folders().baze / "settings.dbf"));
    EXPECT_FALSE(f.ctx().files().exists("/tmp/zk-bets-absolute"));
    EXPECT_NE(f.tc.prompter.toldLines().back().find("Nothing was restored."), std::string::npos);
  }
  // A truncated archive.
  const std::string whole = f.ctx().files().readAll(good);
  const Path cut = out / "cut.7z";
  // A 7z file keeps its list of entries at the end, so the first half has lost it.
  f.ctx().files().writeAll(cut, whole.substr(0, whole.size() / 2));
  EXPECT_FALSE(restore(f, cut).restored);
  EXPECT_FALSE(restore(f, out / "no such file.7z").restored);
  EXPECT_EQ(snapshot(f), before);
  // No to the question, or a cancelled choice: nothing happens.
  f.tc.prompter.answers.push_back(false);
  EXPECT_FALSE(restoreBets(f.ctx()).restored);
  // The question is answered with yes but no file is queued, so this is the cancelled choice; the
  // call before it was the no.
  f.tc.prompter.answers.push_back(true);
  EXPECT_FALSE(restoreBets(f.ctx()).restored);
  EXPECT_EQ(snapshot(f), before);
}

// Runs a restore once for each rename it makes, with that rename failing, and expects either the
// restored bets or the old state, never a mixture.
TEST(BetsBackup, AFailingRenameOfTheSwapKeepsEveryOldFile) {
  zelkor::testing::BetsFolder f;
  fill(f);
  zelkor::testing::TempDir out("betsswap");
  const Path saved = backupTo(f, out / "saved.7z");
  f.bet("Default", "FT 1", 9, 9);
  const Snapshot before = snapshot(f);
  // How many renames a restore makes, counted on a copy of the folder's
  // state that is put back afterwards.
  int renames = 0;
  {
    // This run only counts, so the loop below knows how far to go without a fixed number that
    // would go stale when the swap changes.
    zelkor::testing::FaultyFiles counting(f.tc.realFiles());
    f.reopen(&counting);
    const std::string bets = counting.readAll(f.ctx().folders().baze / "mybets.dbf");
    const std::string memo = counting.readAll(f.ctx().folders().baze / "mybets.fpt");
    const std::string accounts = counting.readAll(f.ctx().folders().baze / "accounts.dbf");
    // restoreFrom is called directly, without the questions, on closed tables so that their files
    // can be replaced.
    closeBetsTables(f.store());
    // Renames made while opening the folder are subtracted, leaving those of the restore.
    const int start = counting.renames();
    ASSERT_TRUE(restoreFrom(f.ctx(), saved).restored);
    renames = counting.renames() - start;
    // The restore has just taken away the fourth bet. Writing the saved bytes back returns the
    // folder to the state held in before.
    counting.writeAll(f.ctx().folders().baze / "mybets.dbf", bets);
    counting.writeAll(f.ctx().folders().baze / "mybets.fpt", memo);
    counting.writeAll(f.ctx().folders().baze / "accounts.dbf", accounts);
  }
  // Too small a count would let the loop pass while testing next to nothing.
  ASSERT_GE(renames, 6);
  for (int nth = 1; nth <= renames; ++nth) {
    SCOPED_TRACE(nth);
    zelkor::testing::FaultyFiles faulty(f.tc.realFiles());
    f.reopen(&faulty);
    // The failure is set once the tables are open, so it is meant for the restore and not for the
    // start.
    faulty.failRename(nth);
    const RestoreOutcome res = restore(f, saved);
    // Starting again over the real files reads what is truly on disk, and lets go of faulty before
    // it ends with this round.
    f.reopen();
    if (res.restored) {
      // The last renames clear up after the swap.
      EXPECT_EQ(snapshot(f).bets.size(), 3u);
      // Adds a fourth bet again, so that the next restore has something to undo; from three bets,
      // one that did nothing would look the same.
      f.bet("Default", "FT 1", 9, 9);
      continue;
    }
    EXPECT_EQ(snapshot(f), before) << res.why;
  }
}

}  // namespace
