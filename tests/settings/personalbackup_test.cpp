// The backup and the restore of the user's own tables over a small program
// folder, checked with the 7z program: the archive's entries and bytes, a
// second backup, a target that cannot be written, a cancelled question;
// the restore of an archive made by `7z a`, every archive that must change
// nothing, a failed rename in the middle, the state read again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "data/coretables.h"
#include "data/release.h"
#include "data/settings.h"
#include "data/table.h"
#include "platform/archiver.h"
#include "platform/text.h"
#include "settings/personalbackup.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"
#include "support/testcontext.h"

namespace zelkor::settings {
namespace {

using Content = std::map<std::string, std::string>;
using Names = std::vector<std::string>;
using Outcome = RestoreResult::Outcome;

// A table of the folder with a memo field, and its rows.
void writeMemoTable(Files& files, const Path& dbf, int rows, const std::string& tag) {
  // The memo field `note` is what gives the table a second file, so alerts.dbf comes with
  // alerts.fpt. The cases about a lone .dbf or a lone .fpt depend on that pair.
  Table t = Table::create(files, dbf, {C("nume", 20), M("note")}, freeFormat());
  for (int i = 0; i < rows; ++i) {
    // The record number that `append` returns counts from 1 while the texts count from 0: record 1
    // holds "memo of row 0", as the restore of mygames checks.
    const int r = t.append();
    t.setStr(t.field("nume"), r, tag + " " + std::to_string(i));
    t.setStr(t.field("note"), r, "the " + tag + " memo of row " + std::to_string(i));
  }
}
void writePlainTable(Files& files, const Path& dbf, const std::string& tag) {
  // No memo field here, so the table is a single .dbf and the expected set has no .fpt beside
  // alerts1, ratingv or mynotes.
  Table t = Table::create(files, dbf, {C("nume", 20)}, freeFormat());
  t.setStr(t.field("nume"), t.append(), tag);
}

// Reads one level of a folder into memory, name to bytes; subfolders are left out. The map keeps
// the names sorted, which gives `changed` a fixed order.
Content contentOf(Files& files, const Path& dir) {
  Content c;
  for (const std::string& n : files.list(dir))
    if (!files.isDirectory(dir / n)) c[n] = files.readAll(dir / n);
  return c;
}

// Names every file that differs between two snapshots: first those deleted or with other bytes,
// then those added, each group in name order. From {a:1, b:2} to {b:3, c:4} it gives a, b, c. An
// empty result therefore also proves that no stray file was left in the folder.
Names changed(const Content& before, const Content& after) {
  Names out;
  for (const auto& [name, bytes] : before)
    if (!after.count(name) || after.at(name) != bytes) out.push_back(name);
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) out.push_back(name);
  return out;
}

// Throws the command's output away and gives back its status, 0 for success. Paths are put between
// single quotes by the callers, since some of the folders and archives have a space in their name.
int sh(const std::string& command) { return zelkor::testing::run(command + " >/dev/null 2>&1"); }

// The entries of an archive as the 7z program lists them.
Names listedBy7z(const Path& archive) {
  // With -slt the program prints one "Path = " line for each entry, in the archive's order, so the
  // tests can compare the order as well as the names.
  std::istringstream out(zelkor::testing::runOutput("7z l -slt '" + archive.string() + "'"));
  Names names;
  bool first = true;  // the archive's own "Path = " line
  for (std::string line; std::getline(out, line);)
    if (line.rfind("Path = ", 0) == 0) {
      // "Path = " is 7 characters long; what follows is the entry's name with its folder.
      if (!first) names.push_back(line.substr(7));
      first = false;
    }
  return names;
}

// A program folder with the user's tables open in their slots (and the
// value rating list in a slot of its own), a match table that is not
// theirs, and a copy of baze in baze_bak as the last exit left it.
class PersonalFolder : public zelkor::testing::TestContext {
 public:
  // The archiver works through `faulty`, so a fault armed there also reaches the writing of an
  // archive. The tables of the folder are made through the real files and stay out of its reach.
  PersonalFolder() : TestContext("zk-personal"), faulty(realFiles()), archiver(faulty) {
    Files& f = realFiles();
    f.createDirectories(baze());
    Table::create(f, baze() / "settings.dbf", settingsSchema(), freeFormat());
    writeMemoTable(f, baze() / "alerts.dbf", 10, "alert");
    writePlainTable(f, baze() / "alerts1.dbf", "odds conditions");
    writeMemoTable(f, baze() / "filterrating.dbf", 4, "filter");
    writeMemoTable(f, baze() / "mygames.dbf", 6, "game");
    writePlainTable(f, baze() / "mynotes.dbf", "a note");
    writePlainTable(f, baze() / "ratingv.dbf", "value rating");
    writePlainTable(f, baze() / "meciuri.dbf", "not the user's");
    // The start comes before the copy, so baze_bak receives the files as they stand once the
    // tables are open and the settings read.
    start();
    f.createDirectories(bazeBak());
    for (const auto& [name, bytes] : contentOf(f, baze())) f.writeAll(bazeBak() / name, bytes);
  }
  // The context holds pointers to `faulty` and `archiver`, which are destroyed right after this
  // body and before the base class. It has to be closed while they still exist.
  ~PersonalFolder() { close(); }

  // Opens the context over whatever files are in the folder now. The constructor uses it once, and
  // the failed rename test calls it again after writing the old tables back, so that slots and
  // state follow the files.
  Context& start() {
    Services s;
    s.files = &faulty;
    s.archiver = &archiver;
    Context& c = open(s);
    TableStore& t = c.tables();
    // These are the slots that `slotsOpen` checks. mynotes gets none although it is in the folder,
    // so the backup is also tried on a table that is not open.
    t.open(43, "settings");
    t.open(47, "filterrating");
    t.open(123, "alerts");
    t.open(128, "mygames");
    t.open(131, "baze/alerts1");
    t.open(302, "baze/ratingv");
    c.state().begin(clock.today(), Release::of(25, 26, 1));
    c.settings().readAtStart(c.state());
    return c;
  }
  Path work() const { return dir(); }
  Path baze() const { return dir() / "baze"; }
  Path bazeBak() const { return dir() / "baze_bak"; }
  Path made() const { return dir() / "made"; }
  // The snapshots read through the real files, so an armed fault cannot disturb the checks
  // themselves.
  Content bazeContent() { return contentOf(realFiles(), baze()); }
  Content bakContent() { return contentOf(realFiles(), bazeBak()); }
  bool slotsOpen() {
    for (int s : {43, 47, 123, 128, 131, 302})
      if (!ctx().tables().isOpen(s)) return false;
    return true;
  }
  // An archive of files under made() (relative paths), by the 7z program.
  Path pack(const std::string& archive, const Names& names, const std::string& switches = "") {
    // The cd makes the entries relative to made(): the file made/baze/settings.dbf is stored as
    // baze/settings.dbf, the form a backup has. -bd turns the progress display off and -y answers
    // the program's questions.
    std::string cmd = "cd '" + made().string() + "' && 7z a -bd -y " + switches + " '" + (dir() / archive).string() + "'";
    for (const std::string& n : names) cmd += " '" + n + "'";
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns a Path.
    EXPECT_EQ(sh(cmd), 0) << cmd;
    return dir() / archive;
  }
  BackupResult backupTo(const Path& target) {
    // The answer has to be queued before the call that asks the question; with an empty queue the
    // question counts as cancelled.
    prompter.saves.push_back(target.string());
    return backupPersonalTables(ctx());
  }
  RestoreResult restore(const Path& archive) {
    prompter.opens.push_back(archive.string());
    return restorePersonalTables(ctx());
  }

  // Declared before `archiver`, which is built from it: members are initialised in the order of
  // declaration, whatever the constructor's list says.
  zelkor::testing::FaultyFiles faulty;
  Archiver archiver;
};

// The ten entries in the order the archive must hold them, each .fpt right after its .dbf.
// meciuri.dbf lies in the same folder and is missing here on purpose, as it is not the user's.
const Names kSetOfTheFolder = {"baze/alerts.dbf",   "baze/alerts.fpt",  "baze/alerts1.dbf", "baze/filterrating.dbf",
                               "baze/filterrating.fpt", "baze/mygames.dbf", "baze/mygames.fpt", "baze/settings.dbf",
                               "baze/ratingv.dbf",  "baze/mynotes.dbf"};

TEST(PersonalBackup, The7zProgramListsTheSetInOrderAndExtractsItByteForByte) {
  PersonalFolder pf;
  const Path target = pf.dir() / "my backups" / "zelkorbackupfile.7z";
  pf.realFiles().createDirectories(target.parent_path());
  const BackupResult r = pf.backupTo(target);
  ASSERT_EQ(r.outcome, BackupResult::Outcome::Saved) << r.problem;
  // The optional tables this folder lacks are simply not there.
  EXPECT_EQ(listedBy7z(target), kSetOfTheFolder);
  // The result must name the same entries as the independent listing, so that what is reported is
  // what was packed.
  EXPECT_EQ(r.files, kSetOfTheFolder);
  EXPECT_EQ(pf.prompter.take(), (Names{"Info.: All seems to be OK!"}));
  ASSERT_EQ(pf.prompter.prompts.front().kind, "save");
  EXPECT_EQ(pf.prompter.prompts.front().line(), "Save the file:: zelkorbackupfile.7z");

  const Path out = pf.dir() / "extracted";
  ASSERT_EQ(sh("7z x -bd -y -o'" + out.string() + "' '" + target.string() + "'"), 0);
  const Content extracted = contentOf(pf.realFiles(), out / "baze"), baze = pf.bazeContent();
  // The loop below walks the extracted files and would not notice a missing one; the count closes
  // that gap. A file too many would make `at` throw.
  EXPECT_EQ(extracted.size(), kSetOfTheFolder.size());
  for (const auto& [name, bytes] : extracted) EXPECT_EQ(bytes, baze.at(name)) << name;
  EXPECT_TRUE(pf.slotsOpen());
}

TEST(PersonalBackup, ASecondBackupHoldsTheEditedTableAndNoTableDeletedSince) {
  PersonalFolder pf;
  const Path first = pf.dir() / "first.7z", second = pf.dir() / "second.7z";
  ASSERT_EQ(pf.backupTo(first).outcome, BackupResult::Outcome::Saved);
  // Kept to prove at the end that the second backup, made under another name, leaves the first
  // archive as it was.
  const std::string firstBytes = pf.realFiles().readAll(first);

  Table& games = pf.ctx().tables().at(128);
  // The row goes in through the open slot, which is not closed before the backup, so the archive
  // must hold an edit made while the program runs.
  games.setStr(games.field("nume"), games.append(), "picked later");
  // Closing the slot leaves ratingv.dbf on the disk, and the expected list still has it: a table
  // is taken because its file exists, not because it is open. mynotes.dbf is deleted and has to
  // disappear from the list.
  pf.ctx().tables().close(302);
  pf.realFiles().remove(pf.baze() / "mynotes.dbf");
  ASSERT_EQ(pf.backupTo(second).outcome, BackupResult::Outcome::Saved);

  Names expected = kSetOfTheFolder;
  // `find` must hit here, since erasing the end iterator is undefined; the name is in the constant
  // list above.
  expected.erase(std::find(expected.begin(), expected.end(), "baze/mynotes.dbf"));
  EXPECT_EQ(listedBy7z(second), expected);
  const Path out = pf.dir() / "extracted";
  ASSERT_EQ(sh("7z x -bd -y -o'" + out.string() + "' '" + second.string() + "' baze/mygames.dbf"), 0);
  EXPECT_EQ(pf.realFiles().readAll(out / "baze" / "mygames.dbf"), pf.realFiles().readAll(pf.baze() / "mygames.dbf"));
  EXPECT_EQ(pf.realFiles().readAll(first), firstBytes);
}

TEST(PersonalBackup, ATargetThatCannotBeWrittenOrAnArchiveThatFailsKeepsTheOldFiles) {
  PersonalFolder pf;
  const Path locked = pf.dir() / "locked", target = locked / "old.7z";
  pf.realFiles().createDirectories(locked);
  pf.realFiles().writeAll(target, "the old backup");
  // A folder that even the superuser may not write into.
  ASSERT_EQ(sh("chattr +i '" + locked.string() + "'"), 0);
  const BackupResult r = pf.backupTo(target);
  // The flag comes off before any check, because a failed ASSERT leaves the test at once and a
  // folder still marked immutable could not be cleaned up.
  sh("chattr -i '" + locked.string() + "'");
  EXPECT_EQ(r.outcome, BackupResult::Outcome::Failed);
  const Names told = pf.prompter.take();
  ASSERT_EQ(told.size(), 1u);
  // `rfind(text, 0) == 0` asks whether the string begins with the text. The rest of the message is
  // left open, as it may carry the cause of the failure.
  EXPECT_EQ(told[0].rfind("Error.: Something happened and the backup operation has been aborted.", 0), 0u) << told[0];
  // The immutable flag stops entries from being made, renamed or removed in the folder, but old.7z
  // could still be written in place. This check would catch a save that does so.
  EXPECT_EQ(pf.realFiles().readAll(target), "the old backup");

  // The working archive itself fails: the old one stays, nothing is asked.
  const Path working = pf.work() / "zelkorbackup.7z";
  // The backup above failed at the target, yet it had already made its working archive in the
  // program folder. Those bytes are the ones the next failure must keep.
  const std::string old = pf.realFiles().readAll(working);
  // `take` empties the told messages but leaves `prompts` filled, so without this the count below
  // would include the questions of the first backup.
  pf.prompter.clear();
  // Arms a failure of the first write; 0 disarms it afterwards. The single prompt counted below is
  // the error, which shows that no save question came before it.
  pf.faulty.failWrite(1);
  const BackupResult broken = backupPersonalTables(pf.ctx());
  pf.faulty.failWrite(0);
  EXPECT_EQ(broken.outcome, BackupResult::Outcome::Failed);
  EXPECT_EQ(pf.prompter.prompts.size(), 1u);
  EXPECT_EQ(pf.prompter.prompts[0].title, "Error.");
  EXPECT_EQ(pf.realFiles().readAll(working), old);
  EXPECT_TRUE(pf.slotsOpen());
  for (const std::string& n : pf.realFiles().list(pf.work())) EXPECT_FALSE(isStaleTemporaryName(n)) << n;
}

TEST(PersonalBackup, ACancelledSaveSaysNothing) {
  PersonalFolder pf;
  const BackupResult r = backupPersonalTables(pf.ctx());  // no answer: cancelled
  EXPECT_EQ(r.outcome, BackupResult::Outcome::Cancelled);
  EXPECT_TRUE(pf.prompter.take().empty());
  EXPECT_EQ(pf.prompter.prompts.size(), 1u);
  // The working archive is made before the question, so it exists even though the user chose no
  // target.
  EXPECT_TRUE(pf.realFiles().exists(pf.work() / "zelkorbackup.7z"));
}

// ---- restore ----

// The folder's settings with the first league of My Leagues 1 ticked.
std::string tickFirstLeague(Files& files, const Path& settingsDbf) {
  // Edits the copy that goes into the archive, not the folder's own table. The table is a local,
  // so it is gone before the file is packed.
  Table t = Table::open(files, settingsDbf);
  std::string value;
  t.forEach([&](int r) {
    if (std::string(text::trim(t.str(t.field("nume"), r))) == "MyLeagues") {
      value = std::string(text::trim(t.str(t.field("valoare"), r)));
      // The mark is at index 2, so the trimmed value must be at least three characters long; the
      // two characters before it stay as they are.
      value[2] = 'T';
      t.setStr(t.field("valoare"), r, value);
    }
  });
  return value;
}

TEST(PersonalRestore, AnArchiveOfTheSettingsAloneReplacesTheSettingsAlone) {
  PersonalFolder pf;
  Files& f = pf.realFiles();
  f.createDirectories(pf.made() / "baze");
  f.copyFile(pf.baze() / "settings.dbf", pf.made() / "baze" / "settings.dbf");
  const std::string ticked = tickFirstLeague(f, pf.made() / "baze" / "settings.dbf");
  // The state must differ from the restored value beforehand, or the checks after the restore
  // would pass even if nothing had been read again.
  ASSERT_NE(pf.ctx().state().lists.vpmyleagues[0].substr(0, 180), ticked);
  const std::string restoredBytes = f.readAll(pf.made() / "baze" / "settings.dbf");
  f.createDirectories(pf.dir() / "my backups");
  f.rename(pf.pack("only settings.7z", {"baze/settings.dbf"}), pf.dir() / "my backups" / "only settings.7z");
  // Both snapshots are taken after the archive is prepared, so the restore is the one thing that
  // can account for a difference.
  const Content before = pf.bazeContent(), bakBefore = pf.bakContent();

  const RestoreResult r = pf.restore(pf.dir() / "my backups" / "only settings.7z");
  ASSERT_EQ(r.outcome, Outcome::Restored) << r.problem;
  EXPECT_EQ(r.restored, Names{"settings.dbf"});
  EXPECT_TRUE(r.backupUpdated);
  EXPECT_EQ(changed(before, pf.bazeContent()), Names{"settings.dbf"});
  EXPECT_EQ(f.readAll(pf.baze() / "settings.dbf"), restoredBytes);
  // baze_bak holds it too: the error path that puts baze_bak back keeps it.
  EXPECT_EQ(changed(bakBefore, pf.bakContent()), Names{"settings.dbf"});
  EXPECT_EQ(f.readAll(pf.bazeBak() / "settings.dbf"), restoredBytes);
  // The slots hold the restored tables and the state their values.
  EXPECT_TRUE(pf.slotsOpen());
  // The value is checked twice, through the settings store and in the state, because a restore
  // could replace the file and leave the old value in memory.
  EXPECT_EQ(pf.ctx().settings().settingsread("MyLeagues").value, ticked);
  EXPECT_EQ(pf.ctx().state().lists.vpmyleagues[0].substr(0, 180), ticked);
  const Names told = pf.prompter.take();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("Info.: All seems to be OK!\n\nPlease RESTART the software to reload your all parameters!", 0), 0u)
      << told[0];
  EXPECT_NE(told[0].find("settings.dbf"), std::string::npos);
  ASSERT_EQ(pf.prompter.prompts.front().kind, "open");
  EXPECT_EQ(pf.prompter.prompts.front().line(), "Restore your files.: Restore the file:");
}

TEST(PersonalRestore, ArchivesThatMayNotBeRestoredChangeNothing) {
  // One refused archive: `make` builds it inside the folder it is given and returns its path, so
  // each case can use the 7z switches it needs.
  struct Case {
    const char* name;
    std::function<Path(PersonalFolder&)> make;
  };
  // Writes a real table with the single column `nume`. Under the name settings.dbf it opens as a
  // table but lacks the settings columns, which is what the case "a table that is no settings
  // store" needs.
  auto plain = [](PersonalFolder& pf, const std::string& rel) {
    pf.realFiles().createDirectories((pf.made() / rel).parent_path());
    writePlainTable(pf.realFiles(), pf.made() / rel, "from the archive");
  };
  const std::vector<Case> cases = {
      {"an entry ../x.dbf",
       [&](PersonalFolder& pf) {
         plain(pf, "baze/settings.dbf");
         // Packed under a normal name first; `7z rn` then changes the name inside the archive to
         // one that climbs out of the folder.
         const Path a = pf.pack("up.7z", {"baze/settings.dbf"});
         EXPECT_EQ(sh("7z rn '" + a.string() + "' baze/settings.dbf ../settings.dbf"), 0);
         return a;
       }},
      {"absolute paths (-spf)",
       [&](PersonalFolder& pf) {
         plain(pf, "baze/settings.dbf");
         // -spf stores the full path as given, with its leading slash, where 7z would otherwise
         // drop it.
         return pf.pack("absolute.7z", {(pf.made() / "baze/settings.dbf").string()}, "-spf");
       }},
      {"a link (-snl)",
       [&](PersonalFolder& pf) {
         pf.realFiles().createDirectories(pf.made() / "baze");
         // -snl stores the link itself rather than the content it points to, so the entry has an
         // accepted name but is not a regular file.
         EXPECT_EQ(::symlink("/etc/passwd", (pf.made() / "baze/mynotes.dbf").c_str()), 0);
         return pf.pack("link.7z", {"baze/mynotes.dbf"}, "-snl");
       }},
      {"the match table",
       [&](PersonalFolder& pf) {
         plain(pf, "baze/meciuri.dbf");
         return pf.pack("matches.7z", {"baze/meciuri.dbf"});
       }},
      {"a program file",
       [&](PersonalFolder& pf) {
         pf.realFiles().createDirectories(pf.made());
         pf.realFiles().writeAll(pf.made() / "zelkor", "a program");
         return pf.pack("program.7z", {"zelkor"});
       }},
      {"an entry over 256 MB",
       [&](PersonalFolder& pf) {
         pf.realFiles().createDirectories(pf.made() / "baze");
         // `truncate` makes a sparse file, so 257 MB, one over the limit, costs hardly any disk
         // space. Its zeros pack very small: the size that counts is the unpacked one, not the
         // archive's.
         EXPECT_EQ(sh("truncate -s 257M '" + (pf.made() / "baze/mygames.dbf").string() + "'"), 0);
         return pf.pack("big.7z", {"baze/mygames.dbf"}, "-mx1");
       }},
      {"a truncated archive",
       [&](PersonalFolder& pf) {
         pf.realFiles().createDirectories(pf.made() / "baze");
         writeMemoTable(pf.realFiles(), pf.made() / "baze/mygames.dbf", 500, "picked");
         const Path a = pf.pack("cut.7z", {"baze/mygames.dbf", "baze/mygames.fpt"});
         const std::string bytes = pf.realFiles().readAll(a);
         // A 7z archive keeps its directory at the end, so the first half alone has lost the list
         // of entries.
         pf.realFiles().writeAll(a, bytes.substr(0, bytes.size() / 2));
         return a;
       }},
      {"a settings file that is no table",
       [&](PersonalFolder& pf) {
         pf.realFiles().createDirectories(pf.made() / "baze");
         pf.realFiles().writeAll(pf.made() / "baze/settings.dbf", "nume=valoare, but no table");
         return pf.pack("text.7z", {"baze/settings.dbf"});
       }},
      {"a table that is no settings store",
       [&](PersonalFolder& pf) {
         plain(pf, "baze/settings.dbf");
         return pf.pack("other.7z", {"baze/settings.dbf"});
       }},
      {"alerts.dbf without its .fpt",
       [&](PersonalFolder& pf) {
         pf.realFiles().createDirectories(pf.made() / "baze");
         writeMemoTable(pf.realFiles(), pf.made() / "baze/alerts.dbf", 3, "restored alert");
         return pf.pack("alone.7z", {"baze/alerts.dbf"});
       }},
      {"a memo file without its table",
       [&](PersonalFolder& pf) {
         pf.realFiles().createDirectories(pf.made() / "baze");
         writeMemoTable(pf.realFiles(), pf.made() / "baze/alerts.dbf", 3, "restored alert");
         return pf.pack("memo.7z", {"baze/alerts.fpt"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that a file or a message left by one cannot decide the result
    // of the next.
    PersonalFolder pf;
    const Path archive = c.make(pf);
    const Content before = pf.bazeContent(), bakBefore = pf.bakContent();
    pf.prompter.clear();
    const RestoreResult r = pf.restore(archive);
    EXPECT_EQ(r.outcome, Outcome::Nothing);
    EXPECT_TRUE(r.restored.empty());
    EXPECT_EQ(changed(before, pf.bazeContent()), Names{});
    EXPECT_EQ(changed(bakBefore, pf.bakContent()), Names{});
    EXPECT_TRUE(pf.slotsOpen());
    const Names told = pf.prompter.take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("Info.: Nothing was restored", 0), 0u) << told[0];
    // Nothing of the work is left in the program folder.
    for (const std::string& n : pf.realFiles().list(pf.work())) EXPECT_NE(n.front(), '.') << n;
  }
}

TEST(PersonalRestore, TheAcceptableTablesGoInAndTheRestIsListed) {
  PersonalFolder pf;
  Files& f = pf.realFiles();
  f.createDirectories(pf.made() / "baze");
  writeMemoTable(f, pf.made() / "baze/mygames.dbf", 3, "restored game");
  // Its .fpt is written too but is not packed below, so alerts is refused for the missing half
  // while mygames goes in.
  writeMemoTable(f, pf.made() / "baze/alerts.dbf", 2, "restored alert");
  writePlainTable(f, pf.made() / "baze/meciuri.dbf", "never restored");
  // An upper-case name is the same table.
  f.rename(pf.made() / "baze/mygames.dbf", pf.made() / "baze/MYGAMES.DBF");
  const Path archive = pf.pack("mixed.7z", {"baze/MYGAMES.DBF", "baze/mygames.fpt", "baze/alerts.dbf", "baze/meciuri.dbf"});
  const Content before = pf.bazeContent();
  const RestoreResult r = pf.restore(archive);
  ASSERT_EQ(r.outcome, Outcome::Restored);
  // The restored names are in lower case although the archive has MYGAMES.DBF, and that .dbf is
  // paired with the lower-case mygames.fpt. The extra parentheses keep the comma inside the braces
  // from splitting the macro's arguments.
  EXPECT_EQ(r.restored, (Names{"mygames.dbf", "mygames.fpt"}));
  EXPECT_EQ(changed(before, pf.bazeContent()), (Names{"mygames.dbf", "mygames.fpt"}));
  ASSERT_EQ(r.refused.size(), 2u);
  EXPECT_EQ(r.refused[0], "baze/meciuri.dbf: not one of your own tables");
  EXPECT_EQ(r.refused[1].rfind("baze/alerts.dbf: ", 0), 0u) << r.refused[1];
  // Slot 128 had 6 rows before; 3 rows and a readable memo show that it was opened again on both
  // restored files.
  EXPECT_EQ(pf.ctx().tables().at(128).count(), 3);
  EXPECT_EQ(pf.ctx().tables().at(128).str(pf.ctx().tables().at(128).field("note"), 1), "the restored game memo of row 0");
}

TEST(PersonalRestore, AFailedRenameLeavesTheOldTablesOrRestoresThemAll) {
  PersonalFolder pf;
  Files& f = pf.realFiles();
  f.createDirectories(pf.made() / "baze");
  writeMemoTable(f, pf.made() / "baze/mygames.dbf", 3, "restored game");
  writeMemoTable(f, pf.made() / "baze/filterrating.dbf", 2, "restored filter");
  const Path archive = pf.pack("two.7z", {"baze/mygames.dbf", "baze/mygames.fpt", "baze/filterrating.dbf",
                                          "baze/filterrating.fpt"});
  const Content restored = [&] {
    Content c;
    for (const char* n : {"mygames.dbf", "mygames.fpt", "filterrating.dbf", "filterrating.fpt"})
      c[n] = f.readAll(pf.made() / "baze" / n);
    return c;
  }();
  const Content old = pf.bazeContent();
  bool done = false;
  // Each trial makes a later rename fail, so the fault moves through the whole restore. Once `nth`
  // is past the last rename nothing fails, the restore succeeds and the loop ends. The limit of 30
  // stops it should that never happen, and `done` then reports it.
  for (int nth = 1; !done && nth <= 30; ++nth) {
    SCOPED_TRACE(nth);
    pf.faulty.failRename(nth);
    const RestoreResult r = pf.restore(archive);
    // Disarmed before anything else, so that a fault not yet reached cannot hit the reopening of
    // the folder below.
    pf.faulty.failRename(0);
    const Content now = pf.bazeContent();
    EXPECT_TRUE(pf.slotsOpen());
    if (r.outcome == Outcome::Nothing) {
      // Every old table is back, so the next trial can start from the same folder without a reset.
      EXPECT_EQ(changed(old, now), Names{});
      continue;
    }
    ASSERT_EQ(r.outcome, Outcome::Restored);
    // Past this point a mix of old and new is not accepted: the four files must all be the
    // archive's.
    for (const auto& [name, bytes] : restored) EXPECT_EQ(now.at(name), bytes) << name;
    // The copy in baze_bak may have failed alone: then the message says so.
    if (!r.backupUpdated) {
      EXPECT_NE(r.problem.find("baze_bak"), std::string::npos);
      // Back to the old tables for the next trial.
      for (const auto& [name, bytes] : old) f.writeAll(pf.baze() / name, bytes);
      // The slots still belong to the restored tables; a new start opens them on the old files
      // just written.
      pf.start();
      continue;
    }
    for (const auto& [name, bytes] : restored) EXPECT_EQ(pf.bakContent().at(name), bytes) << name;
    done = true;
  }
  EXPECT_TRUE(done);
}

TEST(PersonalRestore, ACancelledQuestionChangesNothing) {
  PersonalFolder pf;
  const Content before = pf.bazeContent();
  // No file is queued as the answer, so the question comes back cancelled.
  EXPECT_EQ(restorePersonalTables(pf.ctx()).outcome, Outcome::Cancelled);
  EXPECT_TRUE(pf.prompter.take().empty());
  EXPECT_EQ(changed(before, pf.bazeContent()), Names{});
}

}  // namespace
}  // namespace zelkor::settings
