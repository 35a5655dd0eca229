// The history cleaned on its way in (the refresh with the coming-matches
// list open): baze/odds.dbf and the list end as the server's file
// installed and then pruned and cleaned leaves them, byte for byte; a
// failure leaves the old history and nothing staged; only the staged file
// that goes in as it stands is synced.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "data/coretables.h"
#include "data/odds.h"
#include "data/upcominglist.h"
#include "platform/archiver.h"
#include "support/netfolder.h"
#include "upcoming/refresh/oddsrefresh.h"

namespace zelkor::upcoming {
namespace {

using testing::net::NetFolder;

struct Line {
  const char* code;
  const char* type;
  double home, draw, away, when;
};

// The test folder's day is 19 February 2025: records before the 13th go.
constexpr double kOld = 20250210120000, kRecent = 20250218120000;

class CleanedInstall : public ::testing::Test {
 protected:
  CleanedInstall() : net(false) {}
  void SetUp() override {
    writeTable(net.baze() / "odds.dbf", {{"0101000009", "line", 3, 3, 3, kRecent}}, {});  // the last refresh's
    Table list("meciuriupcoming", meciuriupcomingSchema());
    const UpcomingFields u(list);
    for (const char* code : {"0101000001", "0101000002"})
      list.appendFilled([&](Table& t, int r) {
        t.setStr(u.codmeci, r, code);
        for (Field f : {u.cotaa, u.cotae, u.cotad, u.cotao, u.cotau}) t.setNum(f, r, 9);
      });
    ctx().tables().put(slot::meciuriupcoming, std::move(list));
    ctx().state().upcoming.vpbookie = "";
    ctx().state().upcoming.vpoddsrefreshbutton = 1;
  }
  Context& ctx() { return net.ctx(); }
  Files& files() { return net.files(); }

  void writeTable(const Path& dbf, const std::vector<Line>& lines, const TableFormat& format, int deleted = 0) {
    Table t = Table::create(files(), dbf, oddsSchema(), format);
    const OddsFields f(t);
    for (const Line& l : lines)
      t.appendFilled([&](Table& r, int rec) {
        r.setStr(f.codmeci, rec, l.code);
        r.setStr(f.bookie, rec, "365");
        r.setStr(f.bettype, rec, l.type);
        r.setNum(f.oddhome, rec, l.home);
        r.setNum(f.odddraw, rec, l.draw);
        r.setNum(f.oddaway, rec, l.away);
        r.setNum(f.lastchange, rec, l.when);
      });
    if (deleted) t.remove(deleted);
  }
  // baze/odds.7z holding an odds.dbf of these records.
  void archive(const std::vector<Line>& lines, const TableFormat& format = {}, int deleted = 0) {
    const Path src = net.dir() / "src";
    files().removeAll(src);
    files().createDirectories(src);
    writeTable(src / "odds.dbf", lines, format, deleted);
    files().remove(net.baze() / "odds.7z");
    ctx().archiver().add(net.baze() / "odds.7z", src, {"odds.dbf"});
  }
  odds::OddsFetch fetch(bool rewrite) {
    odds::OddsFetch f = odds::prepareOddsFetch(ctx());
    f.reuse = true;
    f.rewriteOnInstall = rewrite;
    odds::fetchOdds(files(), ctx().transfer(), ctx().archiver(), f, {});
    return f;
  }
  std::map<std::string, std::string> bazeFiles() {
    std::map<std::string, std::string> out;
    for (const std::string& name : files().list(net.baze())) out[name] = files().readAll(net.baze() / name);
    return out;
  }
  // The list's prices and movement codes, row by row.
  std::vector<double> listValues() {
    const Table& list = ctx().tables().at(slot::meciuriupcoming);
    const UpcomingFields u(list);
    std::vector<double> out;
    list.forEach([&](int r) {
      for (Field f : {u.cotaa, u.cotae, u.cotad, u.cotao, u.cotau}) out.push_back(list.num(f, r));
      for (Field f : u.movement) out.push_back(list.num(f, r));
    });
    return out;
  }

  NetFolder net;
};

TEST_F(CleanedInstall, EndsAsTheInstallThenTheRefreshsCleaningLeaveIt) {
  // Implausible totals: rule 1, rule 3, and under prices above 30 that
  // the cleaning zeroes, after which a second pass would zero their over
  // prices too (rule 2): in the file and in what the list takes.
  const std::vector<Line> recent = {
      {"0101000001", "line", 1.80, 3.40, 4.50, kRecent},
      {"0101000001", "line", 1.90, 3.30, 4.40, kRecent - 3600},
      {"0101000001", "totals", 2.10, 2.5, 2.05, kRecent},
      {"0101000001", "totals", 1.50, 1.5, 35, kRecent},
      {"0101000002", "totals", 35, 3.5, 1.01, kRecent},
      {"0101000002", "totals", 1.95, 2.5, 1.85, kRecent - 60},
      {"0101000002", "totals", 1.60, 2.5, 40, kRecent + 60},  // the list's, as 1.60 and 0
  };
  std::vector<Line> withOld = recent;
  withOld.insert(withOld.begin() + 2, {"0101000001", "line", 2.00, 3.20, 4.30, kOld});
  withOld.push_back({"0101000003", "totals", 2.10, 2.5, 2.05, kOld});
  TableFormat foreign;
  foreign.kind = DbfKind::DBase3;
  foreign.codePage = 0x57;
  struct Case {
    const char* name;
    std::vector<Line> lines;
    TableFormat format;
    int deleted;  // a record flagged deleted in the server's file
    bool cleaned;  // on the way in
  } cases[] = {
      {"records to prune", withOld, {}, 0, true},
      {"records to prune, one deleted", withOld, {}, 2, true},
      {"records to prune, another format", withOld, foreign, 0, true},
      {"nothing to prune", recent, {}, 0, false},
      {"nothing to prune, one deleted", recent, {}, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    archive(c.lines, c.format, c.deleted);
    odds::OddsFetch before = fetch(false);
    odds::installOdds(ctx(), before);
    refreshOddsTables(ctx());
    const auto installed = bazeFiles();
    const std::vector<double> values = listValues();

    SetUp();
    odds::OddsFetch f = fetch(true);
    std::optional<Table> cleaned = installCleanedOdds(ctx(), f);
    EXPECT_EQ(cleaned.has_value(), c.cleaned);
    refreshOddsTables(ctx(), std::move(cleaned));
    EXPECT_EQ(bazeFiles(), installed);  // nothing staged left either
    EXPECT_EQ(listValues(), values);
    const Table& list = ctx().tables().at(slot::meciuriupcoming);
    EXPECT_DOUBLE_EQ(list.num(UpcomingFields(list).cotao, 2), 1.60);
    EXPECT_FALSE(ctx().tables().find(zelkor::slot::odds));

    // Cleaned once: the under price above 30 is 0, its over price stays.
    const Table back = Table::open(files(), net.baze() / "odds.dbf", OpenOptions{true, false});
    const OddsFields of(back);
    const int at = back.locate([&](int r) { return back.num(of.odddraw, r) == 1.5; });
    ASSERT_GT(at, 0);
    EXPECT_DOUBLE_EQ(back.num(of.oddhome, at), 1.50);
    EXPECT_DOUBLE_EQ(back.num(of.oddaway, at), 0);
  }
}

// A failure on the way in: the old history stays, nothing of the staging
// or of a new file is left, and the failure is the install's.
TEST_F(CleanedInstall, AFailedWriteLeavesTheOldHistory) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"a write", [&] { net.faulty().failWrite(1); }},
      {"the sync", [&] { net.faulty().failSync(1); }},
      {"the rename", [&] { net.faulty().failRename(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    archive({{"0101000001", "line", 1.80, 3.40, 4.50, kRecent}, {"0101000001", "line", 2, 3, 4, kOld}});
    const auto before = bazeFiles();
    odds::OddsFetch f = fetch(true);
    c.arrange();
    try {
      installCleanedOdds(ctx(), f);
      ADD_FAILURE() << "installed";
    } catch (const odds::OddsFailure& e) {
      EXPECT_EQ(e.step(), odds::OddsStep::Install);
    }
    EXPECT_TRUE(net.faulty().failed());
    net.faulty().failWrite(0);
    net.faulty().failSync(0);
    net.faulty().failRename(0);
    EXPECT_EQ(bazeFiles(), before);
  }
}

// The staged file is synced only where it becomes the history itself: not
// when it is only read for the rewrite, and before its rename when it goes
// in as it stands (nothing to prune, or a caller that installs it plainly).
TEST_F(CleanedInstall, OnlyAStagedFileThatIsInstalledIsSynced) {
  const std::vector<Line> recent = {{"0101000001", "line", 1.80, 3.40, 4.50, kRecent}};
  std::vector<Line> withOld = recent;
  withOld.push_back({"0101000001", "line", 2, 3, 4, kOld});
  struct Case {
    const char* name;
    bool old, rewrite, plain;
    int fetchSyncs, installSyncs;
  } cases[] = {
      {"rewritten", true, true, false, 0, 1},              // the new history's own sync
      {"nothing to prune", false, true, false, 0, 1},      // the staged file's, before its rename
      {"installed plainly", true, true, true, 0, 1},
      {"fetched to be installed", true, false, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    archive(c.old ? withOld : recent);
    int syncs = net.faulty().syncs();
    odds::OddsFetch f = fetch(c.rewrite);
    EXPECT_EQ(net.faulty().syncs() - syncs, c.fetchSyncs);
    syncs = net.faulty().syncs();
    if (c.plain)
      odds::installOdds(ctx(), f);
    else
      installCleanedOdds(ctx(), f);
    EXPECT_EQ(net.faulty().syncs() - syncs, c.installSyncs);
  }
}

}  // namespace
}  // namespace zelkor::upcoming
