// The update check against a loopback FTP server: what the panel reads
// when updates wait, when nothing is new and when the download fails; the
// work list it leaves; the rows it adds to the local manifest; the names
// from the server it refuses; and the first-activation check's notice.

#include <gtest/gtest.h>

#include "app/updatecheck.h"
#include "data/table.h"
#include "support/netfolder.h"

namespace zelkor::app {
namespace {

using zelkor::testing::net::NetFolder;
using zelkor::testing::net::Row;
using Outcome = ManualCheckResult::Outcome;
using Rows = std::vector<std::pair<std::string, double>>;

// Three rows, each with name, version, kind, destination and archive. The count matters: tests
// expect a row added by a check to be the fourth.
const std::vector<Row> kInstalled = {
    {"meciuri.dbf", 20250101, "2", "baze/meciuri.dbf", "meciuri.7z"},
    {"echipe.dbf", 20250101, "2", "baze/echipe.dbf", "echipe.7z"},
    {"zelkor", 20250101, "1", "zelkor", "zelkor.7z"},
};

// gtest builds a new fixture for each test, so a test starts with its own folder, server and
// three-row manifest. Within one test the state carries over from case to case.
class UpdateCheckTest : public ::testing::Test {
 protected:
  NetFolder net;
  void SetUp() override {
    net.useAccount();
    net.writeLocalManifest(kInstalled);
  }
  // One path with two uses: the server's manifest is downloaded to it, and the check then reduces
  // it to the rows that wait.
  Path workList() { return net.updates() / "fupdateu.dbf"; }
  Path localManifest() { return net.baze() / "fupdate.dbf"; }
};

TEST_F(UpdateCheckTest, WaitingFilesStayInTheWorkListAndEnableApply) {
  // Two of the four rows should remain. meciuri.dbf is newer (20250301 against 20250101) and
  // odds.dbf is not listed locally, while an equal or older version is dropped.
  net.writeServerManifest({
      {"meciuri.dbf", 20250301, "2", "baze/meciuri.dbf", "meciuri.7z"},  // newer
      {"echipe.dbf", 20250101, "2", "baze/echipe.dbf", "echipe.7z"},     // equal
      {"zelkor", 20241201, "1", "zelkor", "zelkor.7z"},                  // older
      {"odds.dbf", 20250215, "2", "baze\\odds.dbf", "odds.7z"},          // new to this installation
  });
  ManualCheckResult r = zzupdates(net.ctx());

  EXPECT_EQ(r.outcome, Outcome::Waiting);
  EXPECT_TRUE(r.panel.visible);
  EXPECT_EQ(r.panel.lblchecking, "Connection is OK...");
  EXPECT_EQ(r.panel.lblerror, "");
  EXPECT_FALSE(r.panel.errorShown);
  EXPECT_TRUE(r.panel.applyEnabled);
  // Counts the waiting rows of kind "2", meciuri.dbf and odds.dbf. The zelkor row has kind "1" but
  // is older, so it does not count as a program file.
  EXPECT_EQ(r.databaseFiles, 2);
  EXPECT_EQ(r.programFiles, 0);
  EXPECT_EQ(net.ctx().state().display.vplastupdatecar, "  20250301");
  EXPECT_EQ(net.ctx().state().display.vptipupdate, 5);
  EXPECT_FALSE(r.runApply);
  EXPECT_TRUE(net.prompter.told().empty());
  // Both manifests must be closed after a check, as the later steps open, replace or delete the
  // files.
  EXPECT_FALSE(net.ctx().tables().isOpen(kServerManifestSlot));
  EXPECT_FALSE(net.ctx().tables().isOpen(kLocalManifestSlot));

  EXPECT_EQ(net.manifestRows(workList()), (Rows{{"meciuri.dbf", 20250301}, {"odds.dbf", 20250215}}));
  // The new file is listed, but with version 0 until the Apply installs it.
  Rows local = net.manifestRows(localManifest());
  ASSERT_EQ(local.size(), 4u);
  // Index 3 is the fourth row, appended after the three installed ones. Table rows count from 1,
  // so the same row is number 4 in the calls below.
  EXPECT_EQ(local[3], (std::pair<std::string, double>{"odds.dbf", 0}));
  Table t = Table::open(net.files(), localManifest());
  // The destination is stored as the server wrote it, with its backslash.
  EXPECT_EQ(t.str(t.field("fdestin"), 4), "baze\\odds.dbf");
  EXPECT_EQ(t.str(t.field("ftransp"), 4), "odds.7z");
  EXPECT_EQ(t.str(t.field("tipfisier"), 4), "2");
}

TEST_F(UpdateCheckTest, AFileNeverAppliedIsOfferedAgain) {
  net.writeServerManifest({{"odds.dbf", 20250215, "2", "baze/odds.dbf", "odds.7z"}});
  ASSERT_EQ(zzupdates(net.ctx()).outcome, Outcome::Waiting);
  // The first check added odds.dbf with version 0. 20250215 is greater, so the file waits again,
  // but its name is now listed and no second row is added.
  ManualCheckResult again = zzupdates(net.ctx());
  EXPECT_EQ(again.outcome, Outcome::Waiting);
  EXPECT_TRUE(again.added.empty());
  EXPECT_EQ(net.manifestRows(localManifest()).size(), 4u);
}

TEST_F(UpdateCheckTest, NothingNewDeletesTheDownloadedManifest) {
  // An empty list and one equal to the installed versions must end alike. The cases share one
  // folder, and the first has already deleted its work list when the second starts.
  for (const std::vector<Row>& server : {std::vector<Row>{}, kInstalled}) {
    SCOPED_TRACE(server.size());
    net.writeServerManifest(server);
    ManualCheckResult r = zzupdates(net.ctx());
    EXPECT_EQ(r.outcome, Outcome::NothingNew);
    EXPECT_EQ(r.panel.lblchecking, "Connection is OK...but nothing new");
    EXPECT_FALSE(r.panel.applyEnabled);
    EXPECT_FALSE(net.files().exists(workList()));
    EXPECT_EQ(net.ctx().state().display.vplastupdatecar, "unknown");
  }
}

TEST_F(UpdateCheckTest, DuplicateNames) {
  // Two local rows of a name: the first decides. A name listed twice by
  // the server: the second row meets the row just added for the first.
  net.writeLocalManifest({{"meciuri.dbf", 20250301}, {"meciuri.dbf", 20240101}});
  // For meciuri.dbf the first local row, 20250301, is newer than the offered 20250201, so nothing
  // waits; the second row, 20240101, would have let it through. The first new.dbf adds a local row
  // with version 0, and 20250202 is greater than 0, so the second one waits too without being
  // added again.
  net.writeServerManifest({{"meciuri.dbf", 20250201}, {"new.dbf", 20250201}, {"new.dbf", 20250202}});
  ManualCheckResult r = zzupdates(net.ctx());
  EXPECT_EQ(net.manifestRows(workList()), (Rows{{"new.dbf", 20250201}, {"new.dbf", 20250202}}));
  EXPECT_EQ(r.added, (std::vector<std::string>{"new.dbf"}));
}

TEST_F(UpdateCheckTest, OnlyOtherKindsWaitingLeaveApplyDisabled) {
  // This option lets the check ask for the Apply at once through runApply, without regard to
  // whether the button is enabled.
  net.ctx().state().options.vphelpconfirm = 1;
  // Kind "3" is neither a database nor a program file. Such a row still waits and stays in the
  // list, but it does not enable Apply.
  net.writeServerManifest({{"readme.txt", 20250301, "3"}});
  ManualCheckResult r = zzupdates(net.ctx());
  EXPECT_EQ(r.outcome, Outcome::Waiting);
  EXPECT_EQ(r.panel.lblchecking, "Connection is OK...");
  EXPECT_FALSE(r.panel.applyEnabled);
  EXPECT_TRUE(net.files().exists(workList()));
  EXPECT_TRUE(r.runApply);  // confirmations off: the Apply runs all the same
}

TEST_F(UpdateCheckTest, FailedDownloadsShowTheProblemAndKeepTheOldList) {
  net.writeServerManifest({{"meciuri.dbf", 20250301}});
  // Puts a list from an earlier check in updates. A failed download must not replace it.
  net.writeServerManifest({{"old.dbf", 20250101}}, workList());
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool box;  // the "It is not OK!" box; without an account nothing was tried
  };
  // The order matters, because the cases share one context and undo one another: useAccount
  // restores what the case before cleared. The stopped server comes last, as nothing starts it
  // again.
  const std::vector<Case> cases = {
      {"wrong password", [&] { net.useAccount("wrong"); }, true},
      {"no account", [&] { net.ctx().state().server.vpusername.clear(); }, false},
      {"no host", [&] { net.useAccount(); net.ctx().state().server.vpsiteurl.clear(); }, false},
      {"no manifest on the server", [&] { net.useAccount(); net.files().remove(net.served() / "fupdateu.dbf"); }, true},
      {"server gone", [&] { net.ftp()->stop(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    net.prompter.clear();
    c.arrange();
    ManualCheckResult r = zzupdates(net.ctx());
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_EQ(r.panel.lblchecking, "There are some problems...please retry later");
    EXPECT_TRUE(r.panel.errorShown);
    EXPECT_FALSE(r.panel.lblerror.empty());
    EXPECT_EQ(r.panel.lblerror.find("Pw-7f3kq9"), std::string::npos);
    EXPECT_FALSE(r.panel.applyEnabled);
    // The box appears where a connection was tried. Without an account or a host the problem is
    // shown in the panel alone.
    ASSERT_EQ(net.prompter.told().size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(net.prompter.told()[0].icon, Icon::Error);
      EXPECT_EQ(net.prompter.told()[0].title, "It is not OK!");
      EXPECT_EQ(net.prompter.told()[0].text,
                "Please read carefully!\n\nSomething happened during the update procedure. Please try again a "
                "little bit later!\nTry a few more times and if the problem continues please contact me.");
    }
    EXPECT_EQ(net.manifestRows(workList()), (Rows{{"old.dbf", 20250101}}));
    // A failed check has no server rows to compare, so it must add nothing to the local manifest.
    EXPECT_EQ(net.manifestRows(localManifest()).size(), kInstalled.size());
  }
}

TEST_F(UpdateCheckTest, ATruncatedOrDamagedManifestLeavesTheOldList) {
  net.writeServerManifest({{"old.dbf", 20250101}}, workList());
  net.writeServerManifest({{"meciuri.dbf", 20250301}});
  std::string whole = net.files().readAll(net.served() / "fupdateu.dbf");
  // The server sends this short file completely, so the transfer succeeds and only opening it
  // shows the damage. A .dbf header takes 32 bytes and 32 more for each field; with five fields
  // that is already over 190, so 100 bytes end inside it.
  net.files().writeAll(net.served() / "fupdateu.dbf", whole.substr(0, 100));  // header cut short
  ManualCheckResult r = zzupdates(net.ctx());
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(net.manifestRows(workList()), (Rows{{"old.dbf", 20250101}}));
  // The work list is the only file left, so the rejected download has been removed.
  EXPECT_EQ(net.files().list(net.updates()), (std::vector<std::string>{"fupdateu.dbf"}));
}

TEST_F(UpdateCheckTest, ServerGoneMidTransferLeavesTheOldList) {
  // The limit belongs to the server from its start, so this test needs a NetFolder of its own
  // beside the fixture's.
  NetFolder dying(true, {.dieAfter = 600});
  dying.useAccount();
  dying.writeLocalManifest(kInstalled);
  std::vector<Row> many;
  // Makes the manifest far longer than the limit of 600: 200 names of nine or more characters take
  // at least 1800 bytes, so the connection ends inside the file.
  for (int i = 0; i < 200; ++i) many.push_back({"file" + std::to_string(i) + ".dbf", 20250301});
  dying.writeServerManifest(many);
  dying.writeServerManifest({{"old.dbf", 20250101}}, dying.updates() / "fupdateu.dbf");
  ManualCheckResult r = zzupdates(dying.ctx());
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(dying.manifestRows(dying.updates() / "fupdateu.dbf"), (Rows{{"old.dbf", 20250101}}));
  EXPECT_EQ(dying.files().list(dying.updates()), (std::vector<std::string>{"fupdateu.dbf"}));
}

TEST_F(UpdateCheckTest, CancelShowsNoMessage) {
  net.writeServerManifest({{"meciuri.dbf", 20250301}});
  CancelToken cancel;
  // Cancelled before the check starts, so the outcome does not depend on how fast the transfer
  // runs.
  cancel.cancel();
  ManualCheckResult r = zzupdates(net.ctx(), &cancel);
  EXPECT_EQ(r.outcome, Outcome::Cancelled);
  // The panel shows the same words as after a failure; the outcome and the missing box tell the
  // two apart.
  EXPECT_EQ(r.panel.lblchecking, "There are some problems...please retry later");
  EXPECT_TRUE(net.prompter.told().empty());
}

TEST_F(UpdateCheckTest, NamesOutsideTheProgramFolderAreRefusedAndReported) {
  // Covers the three fields that can hold a path: the name, the destination and the archive.
  // Refused are parent folders with either slash, absolute paths and drive letters. The archive
  // must be a bare name, so sub/ok5.7z is refused although it does not leave the folder.
  const std::vector<Row> bad = {
      {"../evil.dbf", 20250301, "2", "baze/evil.dbf"},
      {"/etc/cron.d/evil", 20250301, "1"},
      {"sub\\..\\..\\evil.dbf", 20250301, "2"},
      {"ok1.dbf", 20250301, "2", "../../home/user/.profile"},
      {"ok2.dbf", 20250301, "2", "/usr/bin/zelkor"},
      {"ok3.dbf", 20250301, "2", "C:\\Windows\\evil.dll"},
      {"ok4.dbf", 20250301, "2", "baze/ok4.dbf", "../ok4.7z"},
      {"ok5.dbf", 20250301, "2", "baze/ok5.dbf", "sub/ok5.7z"},
  };
  std::vector<Row> rows = bad;
  // A sound row after the bad ones shows that a refusal drops its own row and not the whole list.
  // A backslash in the destination is no reason to refuse.
  rows.push_back({"good.dbf", 20250301, "2", "baze\\good.dbf", "good.7z"});
  net.writeServerManifest(rows);
  ManualCheckResult r = zzupdates(net.ctx());

  EXPECT_EQ(r.outcome, Outcome::Waiting);
  EXPECT_EQ(r.refused.size(), bad.size());
  EXPECT_EQ(net.manifestRows(workList()), (Rows{{"good.dbf", 20250301}}));
  EXPECT_EQ(r.added, (std::vector<std::string>{"good.dbf"}));
  // One warning for all eight rows, naming each of them as the server sent it.
  ASSERT_EQ(net.prompter.told().size(), 1u);
  EXPECT_EQ(net.prompter.told()[0].icon, Icon::Warning);
  for (const Row& b : bad) {
    SCOPED_TRACE(b.name);
    EXPECT_NE(net.prompter.told()[0].text.find("\"" + b.name + "\""), std::string::npos);
  }
  for (const auto& [name, version] : net.manifestRows(localManifest())) EXPECT_EQ(name.find(".."), std::string::npos);
}

TEST_F(UpdateCheckTest, AListThatCannotBeReducedStaysAsItCame) {
  zelkor::testing::FaultyFiles& faulty = net.faulty();
  net.writeServerManifest({{"meciuri.dbf", 20250301}, {"echipe.dbf", 20250101}});
  // The stages are called one by one so that the fault can be set between the fetch and the
  // finish. Set any earlier, it could hit a rename of the download.
  ManualCheckJob job = beginManualCheck(net.ctx());
  fetchManifest(net.ctx().transfer(), net.files(), job.server, job.target, job.options);
  faulty.failRename(1);
  ManualCheckResult r = finishManualCheck(net.ctx(), nullptr);
  EXPECT_EQ(r.outcome, Outcome::NotReduced);
  EXPECT_FALSE(r.panel.applyEnabled);
  ASSERT_EQ(net.prompter.told().size(), 1u);
  EXPECT_EQ(net.prompter.told()[0].title, "Info.");
  EXPECT_EQ(net.prompter.told()[0].text, "Something happened. Please close the software then try again!");
  // Both rows are still there, also echipe.dbf, whose equal version a completed reduction would
  // have dropped. Apply stays disabled because the list is not a work list yet.
  EXPECT_EQ(net.manifestRows(workList()), (Rows{{"meciuri.dbf", 20250301}, {"echipe.dbf", 20250101}}));
  EXPECT_FALSE(net.ctx().tables().isOpen(kServerManifestSlot));
}

// ---- first activation ----

TEST_F(UpdateCheckTest, FirstActivationShowsOrHidesTheNotice) {
  struct Case {
    const char* name;
    std::vector<Row> server;
    UpdateNotice notice;
  };
  const std::vector<Case> cases = {
      {"newer file", {{"meciuri.dbf", 20250301}}, UpdateNotice::Show},
      {"file not listed locally", {{"other.dbf", 20250101}}, UpdateNotice::Show},
      {"nothing new", kInstalled, UpdateNotice::Hide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // beginFirstCheck clears this flag and runs only while it is set, so each case has to set it
    // again.
    net.ctx().state().display.vpfirsttimefocus = true;
    net.writeServerManifest(c.server);
    FirstCheckJob job = beginFirstCheck(net.ctx());
    ASSERT_TRUE(job.run);
    ASSERT_TRUE(job.download);
    EXPECT_FALSE(net.ctx().state().display.vpfirsttimefocus);
    EXPECT_FALSE(net.ctx().state().upcoming.vpfirsttimeupdateodds);
    fetchManifest(net.ctx().transfer(), net.files(), job.server, job.target, job.options);
    EXPECT_EQ(finishFirstCheck(net.ctx()), c.notice);
    // Whatever the notice, this check deletes the downloaded list, while the manual check keeps it
    // when files wait. It also adds no rows, so a file that is not listed here remains new to the
    // next manual check.
    EXPECT_FALSE(net.files().exists(workList()));
    EXPECT_EQ(net.manifestRows(localManifest()).size(), kInstalled.size());  // nothing added
  }
  // Once per run.
  EXPECT_FALSE(beginFirstCheck(net.ctx()).run);
}

TEST_F(UpdateCheckTest, FirstActivationWithoutNetworkComparesAnOldListAndDeletesIt) {
  // Without a user name the job still runs but downloads nothing. finishFirstCheck then works with
  // whatever list is in updates, as the calls below show.
  net.ctx().state().server.vpusername.clear();
  FirstCheckJob job = beginFirstCheck(net.ctx());
  EXPECT_TRUE(job.run);
  EXPECT_FALSE(job.download);
  EXPECT_EQ(finishFirstCheck(net.ctx()), UpdateNotice::Unchanged);  // nothing to compare

  net.writeServerManifest({{"meciuri.dbf", 20250301}}, workList());  // left by an earlier run
  EXPECT_EQ(finishFirstCheck(net.ctx()), UpdateNotice::Show);
  EXPECT_FALSE(net.files().exists(workList()));

  // A damaged list is silent and still deleted.
  net.files().writeAll(workList(), "not a table");
  // Unchanged, not Hide: a list that cannot be read says nothing about whether updates exist, so
  // the notice stays as it was.
  EXPECT_EQ(finishFirstCheck(net.ctx()), UpdateNotice::Unchanged);
  EXPECT_FALSE(net.files().exists(workList()));
  EXPECT_TRUE(net.prompter.told().empty());
}

}  // namespace
}  // namespace zelkor::app
