// The load step over a tiny folder: every slot of the map, the lock against
// a second process, the three maintenance steps, the team renames, and the
// shipped tables without which the start stops.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/loadstep.h"
#include "app/version.h"
#include "data/coretables.h"
#include "data/slots.h"
#include "minifolder.h"

namespace zelkor::app {
namespace {

using testing::MiniFolder;

const char* kLockMessage = "Info.!: Something happened!\nProbably the program is already running.";

struct Splash {
  std::vector<std::string> texts;
  bool hidden = false;
  LoadHooks hooks() {
    return {[this](const std::string& s) { texts.push_back(s); }, [this] { hidden = true; }};
  }
};

bool load(Context& ctx) {
  Splash s;
  return loadStep(ctx, s.hooks(), kMainWindowTitle);
}

TEST(LoadStep, FillsEverySlotAsTheMapSays) {
  MiniFolder mf;
  Splash splash;
  ASSERT_TRUE(loadStep(mf.ctx(), splash.hooks(), "  ZKR 25.02.19.05 _ Setup  "));
  TableStore& st = mf.ctx().tables();
  for (const SlotEntry& s : slotMap()) {
    SCOPED_TRACE("slot " + std::to_string(s.slot) + " " + std::string(s.table));
    switch (s.start) {
      case StartAction::None: EXPECT_FALSE(st.isOpen(s.slot)); break;
      case StartAction::Lock: EXPECT_TRUE(st.isOpen(s.slot)); break;
      default:
        // Open, or reserved for an owner that is not built yet; either way
        // the slot names its table.
        if (st.isOpen(s.slot)) {
          if (s.start == StartAction::Empty) {
            EXPECT_EQ(st.at(s.slot).count(), 0);
          }
        } else {
          EXPECT_EQ(st.slotName(s.slot), s.table);
          EXPECT_FALSE(s.shipped);
        }
    }
  }
  for (int core : {1, 2, 3, 4, 5, 43, 125, 123, 1001}) EXPECT_TRUE(st.isOpen(core)) << core;
  EXPECT_TRUE(st.containerOpen());
  EXPECT_EQ(st.at(slot::meciuri).count(), int(testing::miniMatches().size()));

  // The current-season copy: each match against its own league's season.
  EXPECT_EQ(st.at(slot::meciuricrt).count(), testing::miniCurrentSeasonMatches());
  std::vector<std::string> codes;
  const Table& crt = st.at(slot::meciuricrt);
  crt.forEach([&](int r) { codes.push_back(crt.str(crt.field("codmeci"), r)); });
  EXPECT_EQ(codes, (std::vector<std::string>{"0101000001", "0101000003", "1401000001"}));

  const ProgramState& state = mf.ctx().state();
  EXPECT_EQ(state.display.vpsoftwareversion, "ZKR 25.02.19.05 _ Setup");
  EXPECT_EQ(state.selection.vpsezoncurent, "25");
  EXPECT_EQ(state.selection.vpsezoncurentv, "26");
  EXPECT_EQ(splash.texts.front(), "Accessing the database...");
  EXPECT_NE(std::find(splash.texts.begin(), splash.texts.end(), "Ready to start......"), splash.texts.end());
  EXPECT_TRUE(splash.hidden);
  // Settings read: a key with a default was added.
  EXPECT_TRUE(mf.ctx().settings().settingsread("DefaultLanguage").found);
}

// The current-season copy is rewritten once, atomically (a new file put in
// place), and only when its content changes: a start that changes nothing
// leaves the very file alone, so a kill can never leave it empty.
TEST(LoadStep, TheCurrentSeasonCopyIsWrittenOnlyWhenItChanges) {
  MiniFolder mf;
  const Path crt = mf.baze() / "meciuricrt.dbf";
  auto inode = [&] {
    struct stat st {};
    return ::stat(crt.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  ASSERT_TRUE(load(mf.ctx()));
  mf.ctx().tables().closeAll();
  const std::string first = mf.files().readAll(crt);
  const auto firstInode = inode();

  ASSERT_TRUE(load(mf.ctx()));
  mf.ctx().tables().closeAll();
  EXPECT_EQ(inode(), firstInode) << "rewritten without a change";
  EXPECT_EQ(mf.files().readAll(crt), first);

  // A current-season result changes: one new file with the new rows.
  {
    Table m = Table::open(mf.files(), mf.baze() / "meciuri.dbf");
    m.forEach([&](int r) {
      if (m.str(m.field("codmeci"), r) == "0101000001") m.setStr(m.field("txtechipa1"), r, "Renamed");
    });
  }
  ASSERT_TRUE(load(mf.ctx()));
  const Table& copy = mf.ctx().tables().at(slot::meciuricrt);
  EXPECT_EQ(copy.count(), testing::miniCurrentSeasonMatches());
  EXPECT_EQ(copy.str(copy.field("txtechipa1"), 1), "Renamed");
  mf.ctx().tables().closeAll();
  EXPECT_NE(inode(), firstInode);
}

TEST(LoadStep, EmptiesTheWorkTablesAtEveryStart) {
  MiniFolder mf;
  ASSERT_TRUE(load(mf.ctx()));
  Table& grid = mf.ctx().tables().at(31);
  grid.append();
  ASSERT_EQ(grid.count(), 1);
  ASSERT_TRUE(load(mf.ctx()));
  EXPECT_EQ(mf.ctx().tables().at(31).count(), 0);
}

TEST(LoadStep, ASecondProcessIsRefusedAndTheFirstGoesOn) {
  MiniFolder mf;
  ASSERT_TRUE(load(mf.ctx()));
  const Path work = mf.work();
  // A second start in another process: the lock message, then false.
  int rc = testing::inChildProcess([&] {
    auto files = makeRealFiles();
    zelkor::testing::ScriptedPrompter prompter;
    zelkor::testing::FixedClock clock;
    Services s;
    s.files = files.get();
    s.prompter = &prompter;
    s.clock = &clock;
    Context ctx(Folders::under(work), s);
    if (load(ctx)) return 2;
    if (prompter.toldLines() != std::vector<std::string>{kLockMessage}) return 3;
    return ctx.tables().openSlots().empty() ? 0 : 4;
  });
  EXPECT_EQ(rc, 0);
  // The first instance still has its tables and its lock.
  EXPECT_EQ(mf.ctx().tables().at(slot::meciuri).count(), int(testing::miniMatches().size()));
  EXPECT_TRUE(holdsInstanceLock(mf.ctx()));
  // Once it is gone, a new start takes the lock.
  releaseInstanceLock(mf.ctx());
  EXPECT_EQ(testing::inChildProcess([&] {
              auto files = makeRealFiles();
              zelkor::testing::ScriptedPrompter prompter;
              zelkor::testing::FixedClock clock;
              Services s{files.get(), &clock, &prompter};
              Context ctx(Folders::under(work), s);
              return takeInstanceLock(ctx) ? 0 : 1;
            }),
            0);
}

// A missing or damaged lock table is no other instance: it is a run-time
// error naming the file, as for every core table, not the message that the
// program runs already.
TEST(LoadStep, AMissingOrDamagedLockTableIsARunTimeErrorNamingIt) {
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    MiniFolder mf;
    if (damaged) {
      mf.files().writeAll(mf.baze() / "start.dbf", "not a table");
    } else {
      mf.files().remove(mf.baze() / "start.dbf");
    }
    try {
      load(mf.ctx());
      ADD_FAILURE() << "loaded";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), damaged ? err::TableCorrupted : err::FileMissing);
      EXPECT_NE(f.message().find((mf.baze() / "start.dbf").string()), std::string::npos) << f.message();
    }
    EXPECT_TRUE(mf.prompter.toldLines().empty());
    EXPECT_TRUE(mf.ctx().tables().openSlots().empty());
    // The error path may take the lock on it and put the backup back.
    EXPECT_TRUE(lockDataFolder(mf.files(), mf.folders()));
  }
}

// A kill during a rewrite leaves the atomic writer's temporary file; the
// next start removes those of its own name form from the folders it
// writes, and nothing else.
TEST(LoadStep, StaleTemporariesOfTheAtomicWriterAreRemoved) {
  MiniFolder mf;
  Files& files = mf.files();
  const Folders& f = mf.folders();
  files.createDirectories(f.updates);
  files.createDirectories(f.exports);
  const std::vector<Path> stale = {f.baze / ".meciuri.dbf.tmp4242-17-3", f.baze / ".fupdateu.dbf.tmp1-2-30.dbf",
                                   f.erori / ".erori.dbf.tmp7-7-7", f.work / ".0.txt.tmp12-345-6",
                                   f.updates / ".odds.7z.tmp9-9-9.7z", f.exports / ".240315203000.csv.tmp31-4-1"};
  const std::vector<Path> other = {f.baze / "notes.tmp1-2-3", f.baze / ".hidden", f.baze / ".x.tmp12-3",
                                   f.baze / ".x.tmp1-2-3.d b", f.work / "imagini.tmp", f.exports / "240315203000.csv"};
  for (const Path& p : stale) files.writeAll(p, "half written");
  for (const Path& p : other) files.writeAll(p, "the user's");
  ASSERT_TRUE(load(mf.ctx()));
  for (const Path& p : stale) EXPECT_FALSE(files.exists(p)) << p;
  for (const Path& p : other) EXPECT_TRUE(files.exists(p)) << p;
}

TEST(LoadStep, AMissingOrDamagedShippedTableIsARunTimeErrorNamingIt) {
  struct Case {
    const char* name;
    const char* file;
    bool damage;
  };
  for (const Case& c : {Case{"missing teams", "echipe.dbf", false}, Case{"missing container", "zelkor.dbc", false},
                        Case{"missing release", "sezoncurent.dbf", false},
                        Case{"damaged matches", "meciuri.dbf", true}}) {
    SCOPED_TRACE(c.name);
    MiniFolder mf;
    if (c.damage) {
      mf.files().writeAll(mf.baze() / c.file, std::string(700, 'x'));
    } else {
      mf.files().remove(mf.baze() / c.file);
    }
    try {
      load(mf.ctx());
      ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
      if (!c.damage) {
        EXPECT_EQ(f.number(), err::FileMissing);
      }
      EXPECT_NE(std::string(f.what()).find(std::string(c.file).substr(0, 6)), std::string::npos) << f.what();
    }
  }
}

TEST(LoadStep, AlertCodesChangeOnce) {
  MiniFolder mf;
  ASSERT_TRUE(load(mf.ctx()));
  auto codes = [&] {
    Table& a = mf.ctx().tables().at(123);
    std::vector<std::pair<int, int>> out;
    a.forEach([&](int r) { out.emplace_back(int(a.num(a.field("h_yesnot"), r)), int(a.num(a.field("a_yesnot"), r))); });
    return out;
  };
  // Only the old one-digit codes 1 and 2 are rewritten: 3, 9 and 0 are no
  // such codes, and a converted code is never converted again.
  const std::vector<std::pair<int, int>> want = {{3, 31}, {12, 21}, {11, 9}};
  EXPECT_EQ(codes(), want);
  mf.restart();
  ASSERT_TRUE(load(mf.ctx()));
  EXPECT_EQ(codes(), want);
}

TEST(LoadStep, TheOddsLogIsInTimeOrderAndKeepsItsRows) {
  MiniFolder mf;
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    ASSERT_TRUE(load(mf.restart()));
    Table& log = mf.ctx().tables().at(slot::oddsupd);
    std::vector<double> times;
    log.forEach([&](int r) { times.push_back(log.num(log.field("timeodd"), r)); });
    EXPECT_EQ(times, (std::vector<double>{20250217090000, 20250217100000, 20250218120000, 20250219080000}));
    EXPECT_EQ(log.recordCount(), 4);
  }
}

// ---- team renames ----

class TeamRenames : public ::testing::Test {
 protected:
  void SetUp() override {
    Table u = Table::create(mf.files(), mf.baze() / "echipeuser.dbf",
                            {C("teamid", 5), C("teamname", 30), C("nume", 30), C("newname", 30), L("changed")});
    auto row = [&](const char* id, const char* teamname, const char* nume, const char* newname, bool changed) {
      int r = u.append();
      u.setStr(u.field("teamid"), r, id);
      u.setStr(u.field("teamname"), r, teamname);
      u.setStr(u.field("nume"), r, nume);
      u.setStr(u.field("newname"), r, newname);
      u.setFlag(u.field("changed"), r, changed);
    };
    row("01001", "Gunners", "Arsenal", "", false);
    row("01002", "Chelsea", "Chelsea", "Blues", true);
    row("14001", "Boca", "Boca", "", false);
  }

  void setOption(const char* value) {
    Table s = Table::open(mf.files(), mf.baze() / "settings.dbf");
    int r = s.append();
    s.setStr(s.field("nume"), r, "echipeuser");
    s.setStr(s.field("valoare"), r, value);
  }

  // The names slot 1 and 2 give the team, and those of the copy.
  std::set<std::string> namesOf(int slotNo, const std::string& code) {
    Table& t = mf.ctx().tables().at(slotNo);
    std::set<std::string> out;
    if (slotNo == slot::echipe) {
      t.forEach([&](int r) {
        if (t.str(t.field("codechipa"), r) == code) out.insert(t.str(t.field("nume"), r));
      });
      return out;
    }
    t.forEach([&](int r) {
      if (t.str(t.field("codechipa1"), r) == code) out.insert(t.str(t.field("txtechipa1"), r));
      if (t.str(t.field("codechipa2"), r) == code) out.insert(t.str(t.field("txtechipa2"), r));
    });
    return out;
  }

  MiniFolder mf;
};

TEST_F(TeamRenames, AreAppliedAtEveryStartAndAPendingNameOnce) {
  setOption("1");
  Splash splash;
  ASSERT_TRUE(loadStep(mf.restart(), splash.hooks(), kMainWindowTitle));
  EXPECT_EQ(namesOf(slot::meciuri, "01001"), std::set<std::string>{"Gunners"});
  EXPECT_EQ(namesOf(slot::meciuri, "01002"), std::set<std::string>{"Blues"});
  EXPECT_EQ(namesOf(slot::echipe, "01001"), std::set<std::string>{"Gunners"});
  EXPECT_EQ(namesOf(slot::echipe, "01002"), std::set<std::string>{"Blues"});
  EXPECT_EQ(namesOf(slot::meciuri, "14001"), std::set<std::string>{"Boca"});
  // The current-season copy was taken before the renames.
  EXPECT_EQ(namesOf(slot::meciuricrt, "01001"), std::set<std::string>{"Arsenal"});
  EXPECT_NE(std::find(splash.texts.begin(), splash.texts.end(), "Changing the team name..   2 /    2"),
            splash.texts.end());

  // The pending name became the row's own name.
  {
    Table u = Table::open(mf.files(), mf.baze() / "echipeuser.dbf", OpenOptions{true, false});
    EXPECT_EQ(u.str(u.field("teamname"), 2), "Blues");
    EXPECT_FALSE(u.flag(u.field("changed"), 2));
    EXPECT_EQ(u.str(u.field("newname"), 2), "");
  }
  // An update puts the shipped names back: the next start renames again.
  Table& m = mf.ctx().tables().at(slot::meciuri);
  m.setStr(m.field("txtechipa1"), 1, "Arsenal");
  ASSERT_TRUE(load(mf.restart()));
  EXPECT_EQ(namesOf(slot::meciuri, "01001"), std::set<std::string>{"Gunners"});
  EXPECT_EQ(namesOf(slot::meciuri, "01002"), std::set<std::string>{"Blues"});
}

TEST_F(TeamRenames, AreLeftAloneWhenTheOptionIsOff) {
  setOption("0");
  ASSERT_TRUE(load(mf.restart()));
  EXPECT_EQ(namesOf(slot::meciuri, "01001"), std::set<std::string>{"Arsenal"});
  EXPECT_EQ(namesOf(slot::echipe, "01002"), std::set<std::string>{"Chelsea"});
}

TEST_F(TeamRenames, AMissingTableEndsThemSilently) {
  setOption("1");
  mf.files().remove(mf.baze() / "echipeuser.dbf");
  ASSERT_TRUE(load(mf.restart()));
  EXPECT_EQ(namesOf(slot::meciuri, "01001"), std::set<std::string>{"Arsenal"});
  EXPECT_FALSE(mf.ctx().tables().isOpen(97));
}

}  // namespace
}  // namespace zelkor::app
