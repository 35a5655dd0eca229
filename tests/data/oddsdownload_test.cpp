// The odds archive from the loopback server: only a checked `odds.dbf`
// replaces the history, every failure leaves every table of baze as it
// was, and an archive fetched less than five minutes ago serves again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "data/coretables.h"
#include "data/odds.h"
#include "support/netfolder.h"
#include "support/tempdir.h"

namespace zelkor {
namespace {

using testing::net::NetFolder;

// A history of `rows` records, all of one match.
void writeHistory(Files& files, const Path& dbf, int rows) {
  Table t = Table::create(files, dbf, oddsSchema());
  for (int i = 0; i < rows; ++i)
    t.appendFilled([&](Table& r, int rec) {
      r.setStr(r.field("codmeci"), rec, "0101250001");
      r.setStr(r.field("bookie"), rec, "365");
      r.setStr(r.field("bettype"), rec, "line");
      r.setNum(r.field("oddhome"), rec, 1.5 + i / 100.0);
      r.setNum(r.field("lastchange"), rec, 20250219120000.0 + i);
    });
}

int recordsOf(Files& files, const Path& dbf) { return Table::open(files, dbf, OpenOptions{true, false}).count(); }

class OddsDownload : public ::testing::Test {
 protected:
  OddsDownload() : net(true, {}) {}
  void SetUp() override {
    net.useLiveAccount();
    writeHistory(files(), net.baze() / "odds.dbf", 2);  // the last refresh's history
    files().writeAll(net.baze() / "settings.dbf", "the user's settings");
    files().writeAll(net.baze() / "meciuri.dbf", "the matches");
    options.timeouts = {5, 5};
  }
  Files& files() { return net.files(); }
  Context& ctx() { return net.ctx(); }

  // An archive made by the 7z program in the served folder from files of
  // a scratch folder: `make` writes them, `names` are the paths to add.
  void serveArchive(const std::function<void(const Path&)>& make, const std::string& names,
                    const std::string& flags = "") {
    const Path src = net.dir() / "src" / "sub";
    files().removeAll(net.dir() / "src");
    files().createDirectories(src);
    make(src);
    const Path arch = net.served() / "odds.7z";
    files().remove(arch);
    ASSERT_EQ(testing::run("cd '" + src.string() + "' && 7z a -bd -y " + flags + " '" + arch.string() + "' " +
                           names + " >/dev/null"),
              0);
  }
  void serveHistory(int rows) {
    serveArchive([&](const Path& src) { writeHistory(files(), src / "odds.dbf", rows); }, "odds.dbf");
  }

  // Every file of baze by name, with its bytes.
  std::map<std::string, std::string> bazeFiles() {
    std::map<std::string, std::string> out;
    for (const std::string& name : files().list(net.baze())) out[name] = files().readAll(net.baze() / name);
    return out;
  }

  odds::OddsFailure failureOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const odds::OddsFailure& e) {
      return e;
    }
    ADD_FAILURE() << "no failure";
    return odds::OddsFailure(odds::OddsStep::Download, Failure(0, ""));
  }

  NetFolder net;
  TransferOptions options;
};

TEST_F(OddsDownload, InstallsTheArchivesHistoryWithTheHistorySlotClosed) {
  serveHistory(7);
  ctx().tables().open(slot::odds, "baze/odds");  // a reader left it open
  const odds::OddsFetch f = odds::downloadOdds(ctx(), options);
  EXPECT_TRUE(f.downloaded);
  EXPECT_FALSE(ctx().tables().find(slot::odds));
  EXPECT_EQ(recordsOf(files(), net.baze() / "odds.dbf"), 7);
  EXPECT_TRUE(files().exists(net.baze() / "odds.7z"));  // kept for the next refresh
  // Nothing of the staging is left.
  std::vector<std::string> names = files().list(net.baze());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"meciuri.dbf", "odds.7z", "odds.dbf", "settings.dbf"}));
}

// Failures of the download: nothing in baze changes, and no message names
// the password.
TEST_F(OddsDownload, DownloadFailuresTouchNoTable) {
  serveHistory(7);
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"wrong password", [&] { net.useLiveAccount("not-the-password"); }},
      {"no archive on the server", [&] { files().remove(net.served() / "odds.7z"); }},
      {"no live account", [&] { ctx().state().server.vpliveuser.clear(); }},
      {"Esc", [&] {
         static CancelToken pressed;
         pressed.cancel();
         options.cancel = &pressed;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    serveHistory(7);
    c.arrange();
    const auto before = bazeFiles();
    const odds::OddsFailure f = failureOf([&] { odds::downloadOdds(ctx(), options); });
    EXPECT_EQ(f.step(), odds::OddsStep::Download);
    EXPECT_EQ(f.cancelled(), std::string(c.name) == "Esc");
    EXPECT_EQ(f.message().find(net.account().password), std::string::npos) << f.message();
    EXPECT_EQ(bazeFiles(), before);
    options.cancel = nullptr;
  }
}

TEST_F(OddsDownload, ServerGoneOrSilentMidTransferTouchesNoTable) {
  for (const testing::FtpServerOptions& o :
       {testing::FtpServerOptions{.dieAfter = 200}, testing::FtpServerOptions{.stallAfter = 200}}) {
    SCOPED_TRACE(o.dieAfter > 0 ? "dies" : "stalls");
    NetFolder broken(true, o);
    broken.useLiveAccount();
    writeHistory(broken.files(), broken.baze() / "odds.dbf", 2);
    const Path src = broken.dir() / "src";
    broken.files().createDirectories(src);
    writeHistory(broken.files(), src / "odds.dbf", 300);
    ASSERT_EQ(testing::run("cd '" + src.string() + "' && 7z a -bd -y -mx0 '" + (broken.served() / "odds.7z").string() +
                           "' odds.dbf >/dev/null"),
              0);
    TransferOptions quick;
    quick.timeouts = {2, 1};
    EXPECT_THROW(odds::downloadOdds(broken.ctx(), quick), odds::OddsFailure);
    EXPECT_EQ(recordsOf(broken.files(), broken.baze() / "odds.dbf"), 2);
    EXPECT_FALSE(broken.files().exists(broken.baze() / "odds.7z"));
  }
}

// Only odds.dbf is ever written: not another table, not "..", not a link;
// the other entries are reported.
TEST_F(OddsDownload, ForeignAndUnsafeEntriesAreNeverWritten) {
  serveArchive(
      [&](const Path& src) {
        writeHistory(files(), src / "ODDS.DBF", 5);
        files().writeAll(src / "settings.dbf", "a stranger's settings");
        files().writeAll(src.parent_path() / "x.dbf", "escaped");
        ASSERT_EQ(testing::run("ln -s '" + (net.baze() / "meciuri.dbf").string() + "' '" + (src / "meciuri.dbf").string() +
                               "'"),
                  0);
      },
      "ODDS.DBF settings.dbf ../x.dbf meciuri.dbf", "-spf -snl");
  auto before = bazeFiles();
  const odds::OddsFetch f = odds::downloadOdds(ctx(), options);
  auto after = bazeFiles();
  EXPECT_EQ(recordsOf(files(), net.baze() / "odds.dbf"), 5);
  before.erase("odds.dbf");
  after.erase("odds.dbf");
  after.erase("odds.7z");
  EXPECT_EQ(after, before);
  EXPECT_FALSE(files().exists(net.work() / "x.dbf"));
  EXPECT_FALSE(files().exists(net.dir() / "x.dbf"));
  std::vector<std::string> reported = f.refused;
  reported.insert(reported.end(), f.skipped.begin(), f.skipped.end());
  std::sort(reported.begin(), reported.end());
  EXPECT_EQ(reported, (std::vector<std::string>{"../x.dbf", "meciuri.dbf", "settings.dbf"}));
}

// An archive without a usable history: the old one stays and nothing else
// changes.
TEST_F(OddsDownload, ArchivesWithoutAUsableHistoryAreRefused) {
  struct Case {
    const char* name;
    std::function<void(const Path&)> make;
    std::string names;
    odds::OddsDownloadOptions o = {};
  };
  const std::vector<Case> cases = {
      {"no odds.dbf", [&](const Path& src) { files().writeAll(src / "other.dbf", "x"); }, "other.dbf"},
      {"another layout",
       [&](const Path& src) {
         Table t = Table::create(files(), src / "odds.dbf", {C("codmeci", 10), N("price", 7, 3)});
         t.append();
       },
       "odds.dbf"},
      {"not a table", [&](const Path& src) { files().writeAll(src / "odds.dbf", "garbage"); }, "odds.dbf"},
      {"larger than allowed", [&](const Path& src) { writeHistory(files(), src / "odds.dbf", 200); }, "odds.dbf",
       odds::OddsDownloadOptions{.entryLimitKb = 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    serveArchive(c.make, c.names);
    auto before = bazeFiles();
    const odds::OddsFailure f = failureOf([&] { odds::downloadOdds(ctx(), options, c.o); });
    EXPECT_EQ(f.step(), odds::OddsStep::Install);
    auto after = bazeFiles();
    before.erase("odds.7z");
    after.erase("odds.7z");
    EXPECT_EQ(after, before);
  }
}

TEST_F(OddsDownload, AnArchiveFetchedLessThanFiveMinutesAgoServesAgain) {
  serveHistory(7);
  net.clock.at = DateTime{Date::fromYmd(2025, 2, 19), 12 * 3600000};
  EXPECT_TRUE(odds::downloadOdds(ctx(), options).downloaded);
  // The server's archive changes; within five minutes the kept one serves,
  // and the history is installed from it again.
  serveHistory(3);
  writeHistory(files(), net.baze() / "odds.dbf", 1);
  net.clock.at.ms += 4 * 60000 + 59000;
  EXPECT_FALSE(odds::downloadOdds(ctx(), options).downloaded);
  EXPECT_EQ(recordsOf(files(), net.baze() / "odds.dbf"), 7);
  // From five minutes on the server is asked again.
  net.clock.at.ms += 1000;
  EXPECT_TRUE(odds::downloadOdds(ctx(), options).downloaded);
  EXPECT_EQ(recordsOf(files(), net.baze() / "odds.dbf"), 3);
  // Past the five minutes a download that fails is not covered by the old
  // archive: the history stays as the last install left it.
  net.clock.at.ms += 5 * 60000;
  files().remove(net.served() / "odds.7z");
  EXPECT_EQ(failureOf([&] { odds::downloadOdds(ctx(), options); }).step(), odds::OddsStep::Download);
  EXPECT_EQ(recordsOf(files(), net.baze() / "odds.dbf"), 3);
}

}  // namespace
}  // namespace zelkor
