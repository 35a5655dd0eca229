// The update's Apply against a real FTP server on 127.0.0.1 serving
// archives made by the 7z program, over a program folder loaded as the
// program loads it: what an update installs and records, the files it
// keeps in updates, every way a download or a check fails (with nothing
// changed and no password shown), the hosts and modes of the connection
// types, and an install whose Nth rename fails, followed by a new check
// and Apply that succeed.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "app/loadstep.h"
#include "app/updatecheck.h"
#include "data/coretables.h"
#include "data/servers.h"
#include "data/table.h"
#include "minifolder.h"
#include "settings/updateapply.h"
#include "support/netfolder.h"
#include "support/tempdir.h"

namespace zelkor::app {
namespace {

using settings::ApplyOptions;
using settings::ApplyResult;
using zelkor::testing::FtpAccount;
using zelkor::testing::FtpServerOptions;
using zelkor::testing::net::NetFolder;
using zelkor::testing::net::Row;
using Outcome = ApplyResult::Outcome;
using Content = std::map<std::string, std::string>;

// The login and the password both hold characters that separate the parts of a URL, so a transfer
// that puts the account into one has to escape them or the log-in fails. The failure tests also
// search the messages for this password.
const FtpAccount kAccount{"tester@zelkor.test", "p@ss:w/rd"};
// Versions are compared as numbers, so a row at kNew is offered to an installation that records
// kOld. They are doubles because manifestRows returns versions as doubles, and whole numbers of
// this size are exact in a double.
constexpr double kOld = 20250101, kNew = 20250301;

// A table with a memo field: its memos travel in its .fpt.
Schema tipsSchema() { return {C("tip", 10), M("note")}; }

// Writes one row for each note. The tip text is the same in all rows, so old and new tables differ
// in their memos and row count. The Table is local and gone on return, before a caller packs or
// reads the two files.
void writeTips(Files& files, const Path& dbf, const std::vector<std::string>& notes) {
  Table t = Table::create(files, dbf, tipsSchema(), freeFormat());
  for (const std::string& n : notes) {
    const int r = t.append();
    t.setStr(t.field("tip"), r, "tip");
    t.setStr(t.field("note"), r, n);
  }
}

// A program folder with its tables open, the user's account on a loopback
// server, and the files the server offers.
class Installation {
 public:
  // The order matters: the folder, its extra tables and its manifest must exist on disk before
  // loadStep opens them, and Tipupdate is written after the load because it goes through the
  // loaded settings. made() lies outside baze, so packing new files never touches the installed
  // ones.
  explicit Installation(FtpServerOptions options = {}) : net(true, options, kAccount) {
    Files& files = net.files();
    testing::writeMiniFolder(files, net.work());
    writeTips(files, baze() / "tips.dbf", {"old memo one", "old memo two"});
    // The odds history that an installation ships (zzopentables opens it).
    Table::create(files, baze() / "odds.dbf", oddsSchema(), freeFormat());
    // A row holds the name, version, kind, destination and archive. Kind "2" marks a database file
    // and "1" a program file. All four rows are at kOld, so a test makes a file wait by serving it
    // at kNew.
    net.writeLocalManifest({{"meciuri.dbf", kOld, "2", "baze/meciuri.dbf", "meciuri.7z"},
                            {"tips.dbf", kOld, "2", "baze/tips.dbf", "tips.7z"},
                            {"tips.fpt", kOld, "2", "baze/tips.fpt", "tips.7z"},
                            {"zelkor", kOld, "1", "zelkor", "zelkor.7z"}});
    net.useAccount();
    // A constructor cannot use the ASSERT_ macros, since they return from the function. The
    // exception ends the test instead, and gtest reports it as a failure.
    if (!loadStep(ctx(), {}, "ZKR test")) throw std::runtime_error("the folder did not load");
    ctx().settings().settingswrite("Tipupdate", "2");
    files.createDirectories(made());
  }

  Context& ctx() { return net.ctx(); }
  Files& files() { return net.files(); }
  Path baze() const { return net.baze(); }
  Path updates() const { return net.updates(); }
  Path served() const { return net.served(); }
  // Where the new files are made before they are packed.
  Path made() const { return net.dir() / "made"; }

  // The new meciuri.dbf: the installed one and `extra` more games.
  Path newMatches(int extra = 3) {
    // Works on a copy, so the installed table keeps its count until an Apply replaces it. The
    // added codes have ten digits: with extra = 3 they are 0909010000, 0909010001 and 0909010002.
    const Path p = made() / "meciuri.dbf";
    files().copyFile(baze() / "meciuri.dbf", p);
    Table t = Table::open(files(), p);
    for (int i = 0; i < extra; ++i) t.setStr(t.field("codmeci"), t.append(), "09090" + std::to_string(10000 + i));
    return p;
  }
  // Three memos against the two installed ones, so both tips.dbf and tips.fpt differ from the
  // files in baze. The .fpt is written along with the returned .dbf and has to be packed with it.
  Path newTips() {
    writeTips(files(), made() / "tips.dbf", {"new memo one", "new memo two", "a third new memo"});
    return made() / "tips.dbf";
  }
  // A program file that does not compress: big enough to break off.
  Path newProgram(size_t bytes = 4096) {
    // The fixed seed gives the same bytes on each run, and char() keeps the low eight bits of each
    // number. Random bytes keep the archive at about the size asked for, which the tests that
    // break off a transfer depend on.
    std::string data(bytes, '\0');
    std::mt19937 random(7);
    for (char& c : data) c = char(random());
    files().writeAll(made() / "zelkor", data);
    return made() / "zelkor";
  }
  // An archive of files of made(), by the 7z program.
  Path pack(const std::string& archive, const std::vector<std::string>& names) {
    // The cd makes the archive hold bare names with no folder in front. "7z a" adds to an archive
    // that already exists: packing tips.dbf alone into an old tips.7z would leave its tips.fpt
    // inside. A test that wants an archive with less in it therefore uses a new archive name or a
    // new Installation.
    std::string cmd = "cd '" + made().string() + "' && 7z a -bd -y '" + (served() / archive).string() + "'";
    for (const std::string& n : names) cmd += " '" + n + "'";
    // ASSERT_EQ does not compile in a function that returns a value, so a failed pack marks the
    // test as failed and goes on. The command is printed to show which archive it was.
    EXPECT_EQ(zelkor::testing::run(cmd + " >/dev/null"), 0) << cmd;
    return served() / archive;
  }
  uint64_t sizeOf(const Path& p) { return files().open(p, Access::Read)->size(); }

  // The usual update: new matches and tips (the two tips rows share one
  // archive) and a new program file.
  void offerUsual() {
    // The files must be made before they are packed, and meciuri.7z must be packed before its row
    // is written, because the row carries the size of the archive, not of the table inside it. The
    // other rows give no size. The order of the rows is the order in which the Apply counts its
    // downloads.
    newMatches();
    newTips();
    newProgram();
    const uint64_t m = sizeOf(pack("meciuri.7z", {"meciuri.dbf"}));
    pack("tips.7z", {"tips.dbf", "tips.fpt"});
    pack("zelkor.7z", {"zelkor"});
    net.writeServerManifest({Row("meciuri.dbf", kNew, "2", "baze/meciuri.dbf", "meciuri.7z").inArchive(m),
                             Row("tips.dbf", kNew, "2", "baze/tips.dbf", "tips.7z").inArchive(),
                             Row("tips.fpt", kNew, "2", "baze/tips.fpt", "tips.7z").inArchive(),
                             Row("zelkor", kNew, "1", "zelkor", "zelkor.7z").inArchive()});
  }

  // Has to come before apply(): it downloads the server's manifest to updates/fupdateu.dbf and
  // leaves there the rows that wait, which are the Apply's work list. Without that file the Apply
  // stops.
  ManualCheckResult check() { return zzupdates(ctx()); }
  ApplyResult apply(ApplyOptions options = {}, const CancelToken* cancel = nullptr,
                    const TransferProgress& progress = {}) {
    return settings::applyUpdates(ctx(), options, cancel, progress);
  }

  std::vector<std::pair<std::string, double>> versions() { return net.manifestRows(baze() / "fupdate.dbf"); }
  // Returns the version of the first row with this name, or -1 when there is none. That differs
  // from 0, the version of a file that a check has listed but no Apply has installed yet.
  double versionOf(const std::string& name) {
    for (const auto& [n, v] : versions())
      if (n == name) return v;
    return -1;
  }
  // Tells a setting that was never stored (nullopt) from one stored with some value, so a test can
  // show that a failed Apply did not write it at all.
  std::optional<std::string> lastUpdate() {
    const SettingsStore::Read r = ctx().settings().settingsread("Lastupdate");
    return r.found ? std::optional<std::string>(r.value) : std::nullopt;
  }
  Content baseContent() { return testing::folderContent(baze()); }
  // Sorted, so that the comparisons do not depend on the order in which list returns the names.
  std::vector<std::string> updatesNames() {
    std::vector<std::string> n = files().list(updates());
    std::sort(n.begin(), n.end());
    return n;
  }

  NetFolder net;
};

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The names whose bytes differ between two snapshots of a folder.
std::vector<std::string> changed(const Content& before, const Content& after) {
  // Names that are gone or have other bytes come first, then names that are new. Content is a
  // std::map, so each of the two groups is in alphabetical order and a test can compare the result
  // with a fixed list.
  std::vector<std::string> out;
  for (const auto& [name, bytes] : before)
    if (!after.count(name) || after.at(name) != bytes) out.push_back(name);
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) out.push_back(name);
  return out;
}
using Names = std::vector<std::string>;

// Runs the three stages of an Apply one by one instead of through applyUpdates, to pass in a
// status callback. beginApply builds the job, fetchUpdates downloads and extracts for it, and
// finishApply installs and records.
TEST(UpdateApply, InstallsTheTablesRecordsTheVersionsAndKeepsTheProgramFiles) {
  FtpServerOptions options;
  Installation in(options);
  in.offerUsual();
  const Content madeFiles = testing::folderContent(in.made());
  ASSERT_EQ(in.check().outcome, ManualCheckResult::Outcome::Waiting);
  // The version as text in ten columns: two spaces and the eight digits.
  EXPECT_EQ(in.ctx().state().display.vplastupdatecar, "  20250301");
  in.ctx().settings().settingswrite("Tipupdate", "2");

  std::vector<std::string> statuses;
  ApplyOptions o;
  settings::ApplyStart start = settings::beginApply(in.ctx(), o);
  ASSERT_EQ(start.outcome, settings::ApplyStart::Outcome::Ready) << start.problem;
  // This stage gets the job and the transfer, files and archiver, but not the context itself. The
  // tables in baze are replaced later, in finishApply.
  settings::fetchUpdates(start.job, in.ctx().transfer(), in.files(), in.ctx().archiver(), {},
                         [&](const std::string& s) { statuses.push_back(s); });
  const ApplyResult r = settings::finishApply(in.ctx(), start.job, nullptr);

  ASSERT_EQ(r.outcome, Outcome::Installed) << r.error;
  EXPECT_EQ(r.status, "Everything seems to be OK...");
  EXPECT_FALSE(r.home);
  // The destinations from the manifest, in the order of its rows. zelkor is missing here because a
  // program file is kept in updates and not installed.
  EXPECT_EQ(r.installed, (std::vector<std::string>{"baze/meciuri.dbf", "baze/tips.dbf", "baze/tips.fpt"}));
  EXPECT_TRUE(r.notInstalled.empty());
  // rfind with position 0 can match at the start only, so this tests that the notice begins with
  // these words.
  EXPECT_EQ(r.notice.rfind("A software restart is needed!", 0), 0u);
  // Four rows give four download lines but three "Extracting..." lines: the third row names
  // tips.7z again, which the second row already fetched and unpacked. Both counters are padded to
  // two columns, hence the double space before the 4.
  EXPECT_EQ(statuses, (std::vector<std::string>{
                          "Downloading updates...", "Downloading files...meciuri ( 1 out of  4)", "Extracting...",
                          "Downloading files...tips ( 2 out of  4)", "Extracting...",
                          "Downloading files...tips ( 3 out of  4)", "Downloading files...zelkor ( 4 out of  4)",
                          "Extracting..."}));

  // The tables are the server's, byte for byte, and open again.
  for (const char* f : {"meciuri.dbf", "tips.dbf", "tips.fpt"})
    EXPECT_EQ(in.files().readAll(in.baze() / f), madeFiles.at(f)) << f;
  // The count is read through the program's own slot, so it shows that the new file was opened
  // again after the swap. The 3 is the default of newMatches.
  EXPECT_EQ(in.ctx().tables().at(slot::meciuri).count(), int(testing::miniMatches().size()) + 3);
  EXPECT_TRUE(in.ctx().tables().isOpen(slot::settings));
  // The program file is kept in updates, never run; the manifest keeps its row.
  EXPECT_EQ(in.files().readAll(in.updates() / "zelkor"), madeFiles.at("zelkor"));
  // The three installed files have left updates. The manifest stays for the zelkor row alone, and
  // the next check below deletes it when it finds nothing new.
  EXPECT_EQ(in.updatesNames(), (std::vector<std::string>{"fupdateu.dbf", "zelkor"}));
  EXPECT_EQ(in.net.manifestRows(in.updates() / "fupdateu.dbf"),
            (std::vector<std::pair<std::string, double>>{{"zelkor", kNew}}));
  // zelkor is recorded at kNew although it was only kept. Otherwise the next check would offer the
  // same program file again.
  for (const char* f : {"meciuri.dbf", "tips.dbf", "tips.fpt", "zelkor"}) EXPECT_EQ(in.versionOf(f), kNew) << f;
  EXPECT_EQ(in.lastUpdate(), "20250301");
  // Nothing of the swap is left beside baze.
  for (const std::string& n : in.files().list(in.net.work())) EXPECT_NE(n.front(), '.') << n;
  // The next check offers nothing.
  EXPECT_EQ(in.check().outcome, ManualCheckResult::Outcome::NothingNew);
}

TEST(UpdateApply, AnArchiveThatSeveralRowsNameIsFetchedOnce) {
  FtpServerOptions options;
  // Declared before the Installation, so it is destroyed after it and the log's folder outlives
  // the server. The log path must also be in the options before the Installation starts that
  // server.
  zelkor::testing::TempDir logDir("zk-ftplog");
  options.log = logDir / "log";
  Installation in(options);
  in.offerUsual();
  ASSERT_EQ(in.check().outcome, ManualCheckResult::Outcome::Waiting);
  ASSERT_EQ(in.apply().outcome, Outcome::Installed);
  std::ifstream log(options.log);
  int tips = 0;
  // The comparison yields 0 or 1, so tips counts the log lines that are exactly this command. Two
  // rows name the archive; a fetch for each of them would give 2.
  for (std::string line; std::getline(log, line);) tips += line == "RETR tips.7z";
  EXPECT_EQ(tips, 1);
}

TEST(UpdateApply, ProgramFilesOnlyDatabaseFilesOnlyAndAMissingDestination) {
  // manifestStays tells whether fupdateu.dbf remains in updates after the Apply. It does when a
  // program file is kept, and it goes when the offer held database files, even if one of them had
  // no destination to replace.
  struct Case {
    const char* name;
    std::vector<std::string> offered;  // of meciuri.dbf, zelkor, extra.dbf
    bool manifestStays;
  };
  const Case cases[] = {
      {"program files only", {"zelkor"}, true},
      {"database files only", {"meciuri.dbf"}, false},
      {"a destination that does not exist", {"meciuri.dbf", "extra.dbf"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Installation in;
    // Taken before the check, so the comparison below covers what the check and the Apply together
    // change in baze.
    const Content before = in.baseContent();
    std::vector<Row> rows;
    for (const std::string& f : c.offered) {
      if (f == "zelkor") {
        in.newProgram();
        in.pack("zelkor.7z", {"zelkor"});
        rows.push_back(Row("zelkor", kNew, "1", "zelkor", "zelkor.7z").inArchive());
      } else if (f == "meciuri.dbf") {
        in.newMatches();
        in.pack("meciuri.7z", {"meciuri.dbf"});
        rows.push_back(Row("meciuri.dbf", kNew, "2", "baze/meciuri.dbf", "meciuri.7z").inArchive());
      } else {
        // A table this installation lacks, though its list names it.
        in.net.writeCodesTable(in.served() / "extra.dbf", {"0101000009"});
        // Lists extra.dbf at kOld although the file is not in baze. Without this row the check
        // would add it with version 0, and the test could not show that the Apply left a recorded
        // version as it was.
        in.net.writeLocalManifest({{"meciuri.dbf", kOld, "2", "baze/meciuri.dbf", "meciuri.7z"},
                                   {"zelkor", kOld, "1", "zelkor", "zelkor.7z"},
                                   {"extra.dbf", kOld, "2", "baze/extra.dbf", ""}});
        // No inArchive() here: the table is fetched as it is, under its own name.
        rows.push_back(Row("extra.dbf", kNew, "2", "baze/extra.dbf"));
      }
    }
    in.net.writeServerManifest(rows);
    ASSERT_EQ(in.check().outcome, ManualCheckResult::Outcome::Waiting);
    const ApplyResult r = in.apply();
    ASSERT_EQ(r.outcome, Outcome::Installed) << r.error;
    EXPECT_EQ(in.files().exists(in.updates() / "fupdateu.dbf"), c.manifestStays);
    // Recorded for what arrived and was installed or kept as a program file.
    for (const std::string& f : c.offered) EXPECT_EQ(in.versionOf(f), f == "extra.dbf" ? kOld : kNew) << f;
    // With a program file alone, baze changes in two tables: fupdate.dbf takes the new version and
    // settings.dbf the date of the last update.
    if (c.offered == std::vector<std::string>{"zelkor"}) {
      EXPECT_TRUE(r.installed.empty());
      EXPECT_EQ(changed(before, in.baseContent()), (Names{"fupdate.dbf", "settings.dbf"}));
    }
    // Two offered files occur in the missing-destination case alone. Its table is downloaded and
    // reported but not created in baze: an update replaces tables that are there and adds none.
    if (c.offered.size() == 2) {
      EXPECT_EQ(r.notInstalled, (std::vector<std::string>{"baze/extra.dbf"}));
      EXPECT_FALSE(in.files().exists(in.baze() / "extra.dbf"));
      EXPECT_TRUE(in.files().exists(in.updates() / "extra.dbf"));
      EXPECT_TRUE(holds(r.notice, "baze/extra.dbf")) << r.notice;
    }
  }
}

TEST(UpdateApply, EveryFailureChangesNothingAndShowsNoPassword) {
  struct Case {
    const char* name;
    FtpServerOptions server;
    std::function<void(Installation&)> arrange;  // after the usual offer and the check
    ApplyOptions options;
    bool cancel = false;
  };
  // Short timeouts and a deadline of 20 seconds, so that a server that is gone or silent does not
  // hold up the test run.
  ApplyOptions quick;
  quick.timeouts = {5, 1};
  quick.limits.deadlineSeconds = 20;
  // The limit of 1500 has to let the manifest through, because the check runs against the same
  // server first and must end in Waiting. It also has to fall inside zelkor.7z, which carries 64
  // KiB that do not compress.
  FtpServerOptions dying, stalling;
  dying.dieAfter = 1500;
  stalling.stallAfter = 1500;
  // A new server manifest has no effect on the Apply until a check fetches it, so the check is
  // repeated here. The ASSERT leaves this lambda only; the test itself goes on.
  auto rewriteManifest = [](Installation& in, std::vector<Row> rows) {
    in.net.writeServerManifest(rows);
    ASSERT_EQ(in.check().outcome, ManualCheckResult::Outcome::Waiting);
  };
  const std::vector<Case> cases = {
      {"a size other than filesize", {},
       [&](Installation& in) {
         // The archive is sound and only the listed size is wrong, so the failure comes from
         // comparing the two.
         rewriteManifest(in, {Row("meciuri.dbf", kNew, "2", "baze/meciuri.dbf", "meciuri.7z").inArchive(12345)});
       },
       {}},
      {"a truncated archive", {},
       [](Installation& in) {
         // Cut after the check, and its row gives no size. The transfer itself succeeds, so the
         // damage has to be found when the archive is unpacked.
         const std::string bytes = in.files().readAll(in.served() / "meciuri.7z");
         in.files().writeAll(in.served() / "meciuri.7z", bytes.substr(0, bytes.size() / 2));
       },
       {}},
      {"a table that does not open", {},
       [&](Installation& in) {
         // The archive is valid and holds a file of the right name, so the transfer and the
         // extraction pass and only opening the table can show the problem.
         in.files().writeAll(in.made() / "meciuri.dbf", "this is no table at all");
         in.pack("broken.7z", {"meciuri.dbf"});
         rewriteManifest(in, {Row("meciuri.dbf", kNew, "2", "baze/meciuri.dbf", "broken.7z").inArchive()});
       },
       {}},
      {"a table without its memo file", {},
       [&](Installation& in) {
         // Packed under a new name, because tips.7z already holds tips.fpt and would keep it. The
         // list names tips.dbf alone, so no row announces the missing memo file.
         in.pack("lonely.7z", {"tips.dbf"});
         rewriteManifest(in, {Row("tips.dbf", kNew, "2", "baze/tips.dbf", "lonely.7z").inArchive()});
       },
       {}},
      {"the server gone mid-file", dying, [](Installation&) {}, quick},
      {"a server that stops answering", stalling, [](Installation&) {}, quick},
      {"a cancel", {}, [](Installation&) {}, {}, true},
      {"a wrong password", {}, [](Installation& in) { in.net.useAccount("not the password"); }, quick},
      {"a destination outside baze", {},
       [&](Installation& in) {
         // The destination lies inside the program folder, so the check lets the row through. It
         // is the Apply that accepts database files for baze alone.
         rewriteManifest(in, {Row("meciuri.dbf", kNew, "2", "erori/meciuri.dbf", "meciuri.7z").inArchive()});
       },
       {}},
      {"one of the user's own tables", {},
       [&](Installation& in) {
         // settings.dbf is in baze and does exist, so neither the folder nor a missing destination
         // stops this row. It fails because replacing the table would lose what the user has
         // stored in it.
         rewriteManifest(in, {Row("meciuri.dbf", kNew, "2", "baze/settings.dbf", "meciuri.7z").inArchive()});
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Installation in(c.server);
    in.newMatches();
    in.newTips();
    in.newProgram(64 * 1024);
    in.pack("meciuri.7z", {"meciuri.dbf"});
    in.pack("tips.7z", {"tips.dbf", "tips.fpt"});
    in.pack("zelkor.7z", {"zelkor"});
    // zelkor comes first, so where meciuri is the bad file another file has already arrived when
    // the Apply fails. The empty updates folder below shows that it is discarded as well.
    in.net.writeServerManifest({Row("zelkor", kNew, "1", "zelkor", "zelkor.7z").inArchive(),
                                Row("meciuri.dbf", kNew, "2", "baze/meciuri.dbf", "meciuri.7z").inArchive()});
    ASSERT_EQ(in.check().outcome, ManualCheckResult::Outcome::Waiting);
    // Runs after a successful check, so the fault meets the Apply and not the check. The wrong
    // password, for one, is set once the manifest has been fetched with the right one.
    c.arrange(in);
    // Drops the messages of the checks, so that the lines counted below come from the Apply.
    in.net.prompter.clear();
    // The snapshot comes after arrange, because a check made there may itself write to the local
    // manifest.
    const Content before = in.baseContent();
    const auto versions = in.versions();

    CancelToken cancel;
    // The cancel comes from the first progress report, so it arrives with the transfer under way
    // and not before the start.
    const ApplyResult r = in.apply(c.options, &cancel, [&](uint64_t, uint64_t) {
      if (c.cancel) cancel.cancel();
    });
    EXPECT_EQ(r.outcome, c.cancel ? Outcome::Cancelled : Outcome::Failed);
    EXPECT_EQ(r.status, "There are some problems...please retry later");
    EXPECT_TRUE(r.home);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(changed(before, in.baseContent()), Names{});
    EXPECT_EQ(in.versions(), versions);
    EXPECT_EQ(in.lastUpdate(), std::nullopt);
    // The staging folder and the downloaded manifest are gone, nothing else.
    EXPECT_TRUE(in.updatesNames().empty()) << in.updatesNames().front();
    const std::vector<std::string> told = in.net.prompter.toldLines();
    // A cancel is the user's own choice and shows no box. A failure shows exactly one, even when
    // files are still left in the list.
    if (c.cancel) {
      EXPECT_TRUE(told.empty());
    } else {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].rfind("It is not OK!: Please read carefully!", 0), 0u) << told[0];
    }
    for (const std::string& text : told) EXPECT_FALSE(holds(text, kAccount.password));
    EXPECT_FALSE(holds(r.error, kAccount.password)) << r.error;
    // The text that the wrong-password case uses as its password; an error that quotes the
    // rejected log-in would show it.
    EXPECT_FALSE(holds(r.error, "not the password")) << r.error;
    EXPECT_TRUE(in.ctx().tables().isOpen(slot::meciuri));
  }
}

// Extracting and checking beside the downloads installs what one step after
// another installs, and fails with the problem that one step after another
// meets first, wherever several files go wrong at once.
TEST(UpdateApply, BesideTheDownloadsTheOutcomeIsThatOfOneStepAfterAnother) {
  struct Case {
    const char* name;
    std::function<void(Installation&)> offer;  // what the server holds, beside the usual manifest
    const char* words;                          // of the error; none: installed
  };
  const auto offerAll = [](Installation& in) {
    in.pack("meciuri.7z", {"meciuri.dbf"});
    in.pack("tips.7z", {"tips.dbf", "tips.fpt"});
    in.pack("zelkor.7z", {"zelkor"});
  };
  const std::vector<Case> cases = {
      {"everything sound", offerAll, nullptr},
      {"a broken first table and a later archive without a file",
       [](Installation& in) {
         // The broken table is first in the list, yet the expected error is about tips.7z. One
         // step after another, all archives are fetched and unpacked before the first table is
         // opened, so the missing tips.fpt is met before the bad meciuri.dbf.
         in.files().writeAll(in.made() / "meciuri.dbf", "this is no table at all");
         in.pack("meciuri.7z", {"meciuri.dbf"});
         in.pack("tips.7z", {"tips.dbf"});
         in.pack("zelkor.7z", {"zelkor"});
       },
       "does not hold"},
      {"a cut first archive and a later file missing on the server",
       [](Installation& in) {
         // zelkor.7z is never packed, so its download fails. The cut meciuri.7z is unpacked before
         // that download is reached, so the error must name it, even when the overlapping run
         // learns of the missing file first.
         in.pack("meciuri.7z", {"meciuri.dbf"});
         const std::string bytes = in.files().readAll(in.served() / "meciuri.7z");
         in.files().writeAll(in.served() / "meciuri.7z", bytes.substr(0, bytes.size() / 2));
         in.pack("tips.7z", {"tips.dbf", "tips.fpt"});
       },
       "meciuri.7z"},
      {"a table fetched as it is that does not open",
       [](Installation& in) {
         // Replaces the sound extra.dbf already on the server. The table has no counterpart in
         // baze and would merely be kept in updates, but it must open all the same.
         in.files().writeAll(in.served() / "extra.dbf", "no table either");
         in.pack("meciuri.7z", {"meciuri.dbf"});
         in.pack("tips.7z", {"tips.dbf", "tips.fpt"});
         in.pack("zelkor.7z", {"zelkor"});
       },
       "baze/extra.dbf"},
      {"two tables that do not open",
       [](Installation& in) {
         // Both are found in the same step, so the order of the rows decides: meciuri.dbf comes
         // before tips.dbf.
         in.files().writeAll(in.made() / "meciuri.dbf", "this is no table at all");
         in.files().writeAll(in.made() / "tips.dbf", "nor is this one");
         in.pack("meciuri.7z", {"meciuri.dbf"});
         in.pack("tips.7z", {"tips.dbf", "tips.fpt"});
         in.pack("zelkor.7z", {"zelkor"});
       },
       "baze/meciuri.dbf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<bool, ApplyResult> results;
    std::map<bool, Content> after;
    // Both ways start from a new Installation with the same files, since an Apply that succeeds
    // changes the folder and the manifest. The results are kept under the value of overlap.
    for (bool overlap : {false, true}) {
      Installation in;
      in.newMatches();
      in.newTips();
      in.newProgram(64 * 1024);
      // A table this installation lacks, fetched as it is (kept in updates).
      in.net.writeCodesTable(in.served() / "extra.dbf", {"0101000009"});
      // Comes after the usual files are made, because the offers pack them and some overwrite them
      // first.
      c.offer(in);
      in.net.writeServerManifest({Row("meciuri.dbf", kNew, "2", "baze/meciuri.dbf", "meciuri.7z").inArchive(),
                                  Row("tips.dbf", kNew, "2", "baze/tips.dbf", "tips.7z").inArchive(),
                                  Row("tips.fpt", kNew, "2", "baze/tips.fpt", "tips.7z").inArchive(),
                                  Row("zelkor", kNew, "1", "zelkor", "zelkor.7z").inArchive(),
                                  Row("extra.dbf", kNew, "2", "baze/extra.dbf")});
      ASSERT_EQ(in.check().outcome, ManualCheckResult::Outcome::Waiting);
      // extra.dbf is not listed locally, so the check adds a row for it to baze/fupdate.dbf. A
      // snapshot from before the check would show that row as a change made by the Apply.
      const Content before = in.baseContent();
      ApplyOptions o;
      o.overlap = overlap;
      results[overlap] = in.apply(o);
      after[overlap] = in.baseContent();
      if (c.words) {
        EXPECT_EQ(changed(before, after[overlap]), Names{}) << overlap;
        EXPECT_TRUE(in.updatesNames().empty()) << overlap;
      }
    }
    const ApplyResult& plain = results[false];
    const ApplyResult& beside = results[true];
    EXPECT_EQ(beside.outcome, plain.outcome);
    EXPECT_EQ(plain.outcome, c.words ? Outcome::Failed : Outcome::Installed) << plain.error;
    EXPECT_EQ(beside.error, plain.error);
    if (c.words) {
      EXPECT_TRUE(holds(plain.error, c.words)) << plain.error;
    }
    EXPECT_EQ(beside.installed, plain.installed);
    EXPECT_EQ(beside.notInstalled, plain.notInstalled);
    // Compares with == inside EXPECT_TRUE, so that a difference does not print two whole binary
    // tables.
    for (const char* f : {"meciuri.dbf", "tips.dbf", "tips.fpt"}) EXPECT_TRUE(after[true].at(f) == after[false].at(f)) << f;
  }
}

TEST(UpdateApply, EachConnectionTypeHasItsHostAndMode) {
  Installation in;
  // A reference into the state, so clearing vpremotehost further down is seen by the next
  // updateServer call.
  ProgramState::Server& s = in.ctx().state().server;
  s.vpsiteurl = "www.zelkor.example";
  s.vpremotehost = "10.1.2.3:2121";
  in.ctx().settings().settingswrite("FtpHost", "ftp.zelkor.example");
  struct Case {
    int tipupdate;
    const char* host;
    int port;
    FtpMode mode;
  };
  // The three sources hold different hosts, so the result shows which one was read. Type 1 takes
  // the remote host and splits off its port, 2121; the others here have none and get 21. Types 3
  // and 4 read the FtpHost setting and use active mode. 0 and 7 are not known types and behave
  // like 2.
  const Case cases[] = {
      {1, "10.1.2.3", 2121, FtpMode::Passive},        {2, "www.zelkor.example", 21, FtpMode::Passive},
      {3, "ftp.zelkor.example", 21, FtpMode::Active}, {4, "ftp.zelkor.example", 21, FtpMode::Active},
      {0, "www.zelkor.example", 21, FtpMode::Passive}, {7, "www.zelkor.example", 21, FtpMode::Passive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tipupdate);
    const FtpServer server = updateServer(in.ctx(), c.tipupdate);
    EXPECT_EQ(server.host, c.host);
    EXPECT_EQ(server.port, c.port);
    EXPECT_EQ(server.mode, c.mode);
    EXPECT_EQ(server.login, kAccount.login);
    EXPECT_EQ(server.password, kAccount.password);
  }
  // Without their own host, 1, 3 and 4 use the web host.
  s.vpremotehost.clear();
  in.ctx().settings().settingswrite("FtpHost", "");
  // With no remote host and no FtpHost set, these types fall back to the web host.
  for (int t : {1, 3, 4}) EXPECT_EQ(updateServer(in.ctx(), t).host, "www.zelkor.example") << t;
}

TEST(UpdateApply, AnActiveTransferAndAnUnknownTypeFetchAsWell) {
  for (const char* tipupdate : {"3", "0"}) {
    SCOPED_TRACE(tipupdate);
    Installation in;
    // Type 3 takes its host from this setting, so it has to name the loopback server too. Type 0
    // uses the web host and does not need it.
    in.ctx().settings().settingswrite("FtpHost", in.ctx().state().server.vpsiteurl);
    in.offerUsual();
    ASSERT_EQ(in.check().outcome, ManualCheckResult::Outcome::Waiting);
    // Changed after the check, which ran with type 2. The Apply reads the setting anew, as the
    // displayed type below confirms.
    in.ctx().settings().settingswrite("Tipupdate", tipupdate);
    const ApplyResult r = in.apply();
    EXPECT_EQ(r.outcome, Outcome::Installed) << r.error;
    EXPECT_EQ(in.ctx().state().display.vptipupdate, std::atoi(tipupdate));
    EXPECT_EQ(in.versionOf("meciuri.dbf"), kNew);
  }
}

TEST(UpdateApply, AFailedRenameOfTheInstallLeavesEveryTableOldThenANewApplySucceeds) {
  Installation in;
  in.offerUsual();
  const Content madeFiles = testing::folderContent(in.made());
  bool installed = false;
  // Each round fails one rename later than the round before. Once nth is greater than the number
  // of renames in finishApply, none fails and the install succeeds, which ends the loop. The limit
  // of 40 stops a loop in which no Apply ever succeeds.
  for (int nth = 1; !installed && nth <= 40; ++nth) {
    SCOPED_TRACE(nth);
    // Needed in each round, because a failed Apply deletes the downloaded manifest.
    ASSERT_EQ(in.check().outcome, ManualCheckResult::Outcome::Waiting);
    const Content before = in.baseContent();
    const auto versions = in.versions();
    settings::ApplyStart start = settings::beginApply(in.ctx());
    ASSERT_EQ(start.outcome, settings::ApplyStart::Outcome::Ready);
    settings::fetchUpdates(start.job, in.ctx().transfer(), in.files(), in.ctx().archiver(), {}, {});
    // Set after the fetch, so that the count starts with the first rename of finishApply.
    in.net.faulty().failRename(nth);
    const ApplyResult r = settings::finishApply(in.ctx(), start.job, nullptr);
    // Switches the fault off again; a count still running would hit a rename of the next round's
    // check or fetch.
    in.net.faulty().failRename(0);
    installed = r.outcome == Outcome::Installed;
    EXPECT_TRUE(in.ctx().tables().isOpen(slot::meciuri));
    if (installed) break;
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_TRUE(holds(r.error, "Nothing was installed")) << r.error;
    EXPECT_EQ(changed(before, in.baseContent()), Names{});
    EXPECT_EQ(in.versions(), versions);
    EXPECT_EQ(in.lastUpdate(), std::nullopt);
    EXPECT_EQ(in.ctx().tables().at(slot::meciuri).count(), int(testing::miniMatches().size()));
  }
  // Fails if 40 rounds were not enough, in which case the comparisons below would say nothing
  // about a completed install.
  ASSERT_TRUE(installed);
  for (const char* f : {"meciuri.dbf", "tips.dbf", "tips.fpt"})
    EXPECT_EQ(in.files().readAll(in.baze() / f), madeFiles.at(f)) << f;
  EXPECT_EQ(in.versionOf("meciuri.dbf"), kNew);
  EXPECT_EQ(in.lastUpdate(), "20250301");
}

TEST(UpdateApply, MissingManifestsStopWithTheirMessages) {
  Installation in;
  in.offerUsual();
  in.net.prompter.clear();
  EXPECT_EQ(in.apply().outcome, Outcome::Stopped);  // no check: nothing downloaded
  EXPECT_EQ(in.net.prompter.okCancelLines(), (std::vector<std::string>{"Attention !: Important files are missing!"}));
  ASSERT_EQ(in.check().outcome, ManualCheckResult::Outcome::Waiting);
  // Removed after the check, so the work list is there and the local manifest is the one missing.
  // The message differs, as a new check cannot bring that file back.
  in.files().remove(in.baze() / "fupdate.dbf");
  in.net.prompter.clear();
  EXPECT_EQ(in.apply().outcome, Outcome::Stopped);
  EXPECT_EQ(in.net.prompter.okCancelLines(),
            (std::vector<std::string>{"Attention !: Important files are missing, please reinstall!"}));
  // Unlike a failed Apply, one that stops here leaves the work list in place.
  EXPECT_TRUE(in.files().exists(in.updates() / "fupdateu.dbf"));
}

TEST(UpdateApply, TheStatusShowsTheNameUpToItsFirstDot) {
  // The numbers take at least two columns and are not compared with each other, so 10 out of 9 is
  // printed as given. A name without a dot, such as zelkor, leaves the name part empty.
  EXPECT_EQ(settings::downloadStatus("meciuri.7z", 2, 14), "Downloading files...meciuri ( 2 out of 14)");
  EXPECT_EQ(settings::downloadStatus("odds.part.7z", 10, 9), "Downloading files...odds (10 out of  9)");
  EXPECT_EQ(settings::downloadStatus("zelkor", 1, 3), "Downloading files... ( 1 out of  3)");
}

}  // namespace
}  // namespace zelkor::app
