// The standings over the small demo data folder: the invariants on every
// league of the data, and the league index against a sequential scan.

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "data/codes.h"
#include "data/coretables.h"
#include "demodata/demodata.h"
#include "fixture.h"
#include "support/tempdir.h"
#include "football/leaguetables.h"
#include "football/matchindex.h"
#include "tables/periods.h"
#include "tables/standings.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

// One folder for every test of this file.
class Demo : public ::testing::Test {
 protected:
  // Runs once before the first test and generates the data folder that all the tests read. The
  // pointers are static because each test gets its own Demo object, while the folder has to
  // outlive them all.
  static void SetUpTestSuite() {
    dir_ = new zelkor::testing::TempDir("zk-tables-demo");
    // The release() call gives up the smart pointer's ownership, so the object lives until
    // TearDownTestSuite deletes it.
    files_ = makeRealFiles().release();
    demodata::Options d;
    d.outDir = dir_->path();
    // Must be the same day as clock_ below: periods such as the last 60 days are counted back from
    // the clock and have to fall on generated games.
    d.today = Date::fromYmd(2025, 3, 1);
    d.scale = demodata::Scale::Small;
    d.pictures = false;
    release_ = demodata::generate(d).release;
  }
  // By now each test's Context, which was handed files_ as a service, has been destroyed with its
  // Demo object, so nothing still uses what is deleted here.
  static void TearDownTestSuite() {
    delete files_;
    delete dir_;
  }

  // Builds a new Context per test over the shared folder, so the work tables one test fills are
  // not carried into the next. Layouts are registered first, then the data tables are opened, then
  // the work tables.
  void SetUp() override {
    prompter_.answer = true;
    Services s;
    s.files = files_;
    s.clock = &clock_;
    s.prompter = &prompter_;
    s.progress = &progress_;
    ctx_ = std::make_unique<Context>(Folders::under(dir_->path()), s);
    registerCoreLayouts(ctx_->layouts());
    registerTablesLayouts(ctx_->layouts());
    // The data tables are shared through the folder, and opening them read-only keeps one test
    // from changing what a later one reads.
    OpenOptions readOnly;
    readOnly.readOnly = true;
    // Spelling out std::pair in the first element fixes the type of the list; the bare braces
    // after it could not be deduced by themselves.
    for (auto [slot, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, {zelkor::slot::echipe, "echipe"},
                              {zelkor::slot::evenimente, "evenimente"}, {zelkor::slot::campionate, "campionate"}})
      ctx_->tables().open(slot, name, false, readOnly);
    openTablesWorkTables(ctx_->tables());
  }

  // The leagues of real countries that have games in the data.
  std::vector<std::string> leagues() {
    // Indexes the games and turns each league key into the four-digit code that options() splits.
    // Key 101 becomes "0101", while 9001 is dropped because 9001 / 100 = 90 is above 45.
    const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
    football::MatchIndex index;
    index.update(m);
    std::vector<std::string> out;
    for (int key : index.games().leagues()) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "%04d", key % 10000);
      if (key / 100 <= 45) out.push_back(buf);
    }
    return out;
  }

  // Splits a code such as "0102" into country "01" and league "02". Tests that need another place
  // window, venue or half change the result afterwards.
  TablesOptions options(const std::string& league, const std::string& season) {
    TablesOptions o;
    o.vptara = league.substr(0, 2);
    o.vpcampionat = league.substr(2, 2);
    o.vpsezon = season;
    o.release = release_;
    // Every opponent place, so that each game counts for both sides.
    o.vploc1 = 0;
    o.vploc2 = 99;
    return o;
  }

  static zelkor::testing::TempDir* dir_;
  static Files* files_;
  static Release release_;
  // Declared before ctx_, like the prompter and the progress: members are destroyed in reverse
  // order, so the services outlive the Context that holds pointers to them.
  zelkor::testing::FixedClock clock_{Date::fromYmd(2025, 3, 1)};
  zelkor::testing::ScriptedPrompter prompter_;
  zelkor::testing::EscProgress progress_;
  std::unique_ptr<Context> ctx_;
};

zelkor::testing::TempDir* Demo::dir_ = nullptr;
Files* Demo::files_ = nullptr;
Release Demo::release_;

struct Sums {
  int won = 0, lost = 0, played = 0;
  double scored = 0, conceded = 0;
};

// Checks sums that must hold whatever games were generated, for the current season, the one before
// and "99", which takes all seasons together.
TEST_F(Demo, InvariantsInEveryLeague) {
  const std::vector<std::string> all = leagues();
  ASSERT_FALSE(all.empty());
  for (const std::string& league : all)
    for (const std::string& season : {release_.vpsezoncurent, codes::seasonBefore(release_.vpsezoncurent), std::string("99")}) {
      SCOPED_TRACE(league + " " + season);
      refreshStandings(*ctx_, options(league, season));
      const Table& t = ctx_->tables().at(slot::clsgridtables);
      const StandingsFields s(t);
      // One record carries a total, a home and an away entry, each with its own team code, so the
      // three can belong to different teams. The maps bring home and away figures back together by
      // code.
      std::map<std::string, int> homePlayed, awayPlayed;
      Sums sum;
      for (int r : t.rows()) {
        homePlayed[t.str(s.codechipah, r)] = int(t.num(s.mjh, r));
        awayPlayed[t.str(s.codechipaa, r)] = int(t.num(s.mja, r));
        sum.won += int(t.num(s.mc, r));
        sum.lost += int(t.num(s.mp, r));
        sum.scored += t.num(s.gm, r);
        sum.conceded += t.num(s.gp, r);
        EXPECT_EQ(t.num(s.mj, r), t.num(s.mc, r) + t.num(s.me, r) + t.num(s.mp, r));
      }
      // A second pass is needed because a team's home or away entry may sit in a later record than
      // its total. A code absent from a map reads as 0 games.
      for (int r : t.rows()) {
        const std::string code = t.str(s.codechipa, r);
        EXPECT_EQ(int(t.num(s.mj, r)), homePlayed[code] + awayPlayed[code]) << code;
      }
      // Each win is some opponent's loss and each goal scored is conceded by another team. This
      // balances because options() admits opponents of places 0 to 99, so no game counts for one
      // side alone.
      EXPECT_EQ(sum.won, sum.lost);
      EXPECT_EQ(sum.scored, sum.conceded);
    }
}

// Two partitions of minutes 0-90 count the same goals; the halves add up
// to the full time.
TEST_F(Demo, WindowsAndHalvesAddUp) {
  const std::string league = leagues().front();
  // Refreshes the standings once per window and adds up the goals scored by all teams. Window 0
  // stands for no window, which leaves the half in charge.
  auto goals = [&](int half, std::vector<int> windows) {
    double total = 0;
    for (int w : windows) {
      TablesOptions o = options(league, release_.vpsezoncurent);
      o.half = football::halfFromCode(half);
      o.minuteWindow = w;
      refreshStandings(*ctx_, o);
      const Table& t = ctx_->tables().at(slot::clsgridtables);
      for (int r : t.rows()) total += t.num(t.field("gm"), r);
    }
    return total;
  };
  // The windows are compared with each other and not with the full time, because a game whose
  // goals have no stored minutes is left out under a window.
  EXPECT_EQ(goals(0, {11, 12, 13, 14, 15, 16}), goals(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(goals(1, {0}) + goals(2, {0}), goals(0, {0}));
  // Without this, a league with no goals would satisfy both equalities as 0 = 0.
  EXPECT_GT(goals(0, {0}), 0);
}

// Filters each league twice, first with no index and then with one, and expects the same games in
// the same order along with the same number of events.
TEST_F(Demo, IndexAgreesWithSequentialScan) {
  football::MatchIndex index;
  for (const std::string& league : leagues()) {
    SCOPED_TRACE(league);
    const TablesOptions o = options(league, "99");
    filterSelection(*ctx_, o, nullptr);
    // The dates are copied out at once because the second filterSelection call refills the same
    // work table. The event count below is taken early for the same reason.
    const std::vector<int> scanned = [&] {
      const Table& g = ctx_->tables().at(slot::lmeciuri);
      std::vector<int> days;
      for (int r : g.rows()) days.push_back(g.date(g.field("datameci"), r).julian());
      return days;
    }();
    const int events = ctx_->tables().at(slot::levenimente).count();
    filterSelection(*ctx_, o, &index);
    const Table& g = ctx_->tables().at(slot::lmeciuri);
    std::vector<int> indexed;
    for (int r : g.rows()) indexed.push_back(g.date(g.field("datameci"), r).julian());
    EXPECT_EQ(indexed, scanned);
    EXPECT_EQ(ctx_->tables().at(slot::levenimente).count(), events);
  }
}

// The standings of several selections against a computation of its own
// (tests/tables/standings_oracle.py, over python3-dbfread) from the same
// folder: every row of every table equal. The options are those of a new
// selection (places 1-30 widened to the team count, every round).
TEST_F(Demo, StandingsAgreeWithAnIndependentCount) {
  const std::string current = release_.vpsezoncurent, before = codes::seasonBefore(current);
  // first and last are the minutes of a window, with 0 and 0 for none; venue and half are numeric
  // codes converted further down.
  struct Case {
    std::string league, season;
    int venue, half, first, last;
  };
  std::vector<Case> cases;
  // Three leagues, two seasons and three venues make 18 cases; the list after it adds 13 with
  // halves, minute windows, multi-season codes and league 9901, which leagues() would drop.
  for (const std::string league : {"0101", "0102", "0201"})
    for (const std::string& season : {current, before}) {
      cases.push_back({league, season, 0, 0, 0, 0});
      cases.push_back({league, season, 1, 0, 0, 0});
      cases.push_back({league, season, 2, 0, 0, 0});
    }
  for (const Case& c : std::vector<Case>{{"0101", current, 0, 1, 0, 0}, {"0101", current, 0, 2, 0, 0},
                                         {"0102", before, 1, 1, 0, 0}, {"0201", current, 0, 0, 0, 15},
                                         {"0201", current, 2, 0, 46, 60}, {"0101", current, 0, 0, 76, 90},
                                         {"0101", "99", 0, 0, 0, 0}, {"0102", "99", 1, 0, 0, 0},
                                         {"0101", "52", 0, 2, 0, 0}, {"0201", "99", 0, 0, 31, 45},
                                         {"9901", current, 0, 0, 0, 0}, {"9901", current, 2, 1, 0, 0},
                                         {"9901", before, 0, 0, 16, 30}})
    cases.push_back(c);

  zelkor::testing::TempDir dir("zk-tables-oracle");
  std::string ours;
  {
    // The enclosing block matters: the stream is closed and flushed at its end, before the script
    // is started on cases.txt.
    std::ofstream list(dir.path() / "cases.txt");
    int n = 0;
    for (const Case& c : cases) {
      list << c.league << ' ' << c.season << ' ' << c.venue << ' ' << c.half << ' ' << c.first << ' ' << c.last
           << '\n';
      TablesOptions o = options(c.league, c.season);
      o.vploc1 = 1;
      o.vploc2 = 30;
      o.defaultPlaceWindow = true;
      o.vpround1 = 0;
      o.vpround2 = 9999;
      o.venue = football::venueFromCode(c.venue);
      o.half = football::halfFromCode(c.half);
      // Finds the number of the window from its minutes, so 46 and 60 give window 14. A case with
      // 0 and 0 matches none and keeps minuteWindow at 0.
      for (int w = 1; w <= 16; ++w)
        if (const auto win = minuteWindow(w); win && win->first == c.first && win->last == c.last) o.minuteWindow = w;
      // Stops a case whose minutes match no window from running unnoticed as a full game.
      ASSERT_EQ(o.minuteWindow != 0, c.first != 0 || c.last != 0) << "no minute window " << c.first << "-" << c.last;
      refreshStandings(*ctx_, o);
      ours += "case " + std::to_string(++n) + "\n";
      const Table& t = ctx_->tables().at(slot::clsgridtables);
      const StandingsFields s(t);
      for (int r : t.rows()) {
        // Writes one entry as a block letter, place, team code and seven whole numbers. The script
        // has to print exactly this form, since the two outputs are compared as text.
        auto line = [&](const char* block, Field place, Field code, Field mj, Field mc, Field me, Field mp, Field gm,
                        Field gp, Field pct) {
          std::string out = std::string(block) + " " + std::to_string(int(t.num(place, r))) + " " + t.str(code, r);
          for (Field x : {mj, mc, me, mp, gm, gp, pct}) out += " " + std::to_string(int(t.num(x, r)));
          return out + "\n";
        };
        ours += line("T", s.loc, s.codechipa, s.mj, s.mc, s.me, s.mp, s.gm, s.gp, s.pct);
        ours += line("H", s.loch, s.codechipah, s.mjh, s.mch, s.meh, s.mph, s.gmh, s.gph, s.pcth);
        ours += line("A", s.loca, s.codechipaa, s.mja, s.mca, s.mea, s.mpa, s.gma, s.gpa, s.pcta);
      }
    }
  }
  int status = 0;
  // Error output is joined to the normal output, so a failed run shows the script's own message in
  // the assertion below.
  const std::string theirs = zelkor::testing::runOutput(
      "/usr/bin/python3 " ZK_TEST_SOURCE_DIR "/tests/tables/standings_oracle.py " + dir_->path().string() + " " +
          current + " " + (dir.path() / "cases.txt").string() + " 2>&1",
      &status);
  ASSERT_EQ(status, 0) << theirs;
  // Guards against an agreement over almost empty tables.
  EXPECT_GT(std::count(ours.begin(), ours.end(), '\n'), 1000);
  // Line by line, so that a difference names its case and row.
  std::istringstream a(ours), b(theirs);
  std::string la, lb, where;
  int line = 0;
  // Walks both outputs in step. The "case" lines are compared too, and the last one seen is kept
  // to name the selection in a failure message.
  while (std::getline(a, la)) {
    ++line;
    ASSERT_TRUE(std::getline(b, lb)) << "the count ends at line " << line;
    if (la.rfind("case ", 0) == 0) where = la;
    ASSERT_EQ(la, lb) << where << ", line " << line;
  }
  // The loop ends with our lines, so surplus lines of the script would otherwise pass unnoticed.
  EXPECT_FALSE(std::getline(b, lb)) << "the count has more lines: " << lb;
}

// The batch of league seasons gives, for every league season of the data,
// the rows that one refresh of that league season gives, in plain tables
// and under a venue, a half, a period and a widened place window.
TEST_F(Demo, BatchAgreesWithOneRefreshPerSeason) {
  const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
  const Table& teams = ctx_->tables().at(zelkor::slot::echipe);
  const Table& leagueTable = ctx_->tables().at(zelkor::slot::campionate);
  football::MatchIndex index;
  struct Case {
    const char* name;
    void (*change)(TablesOptions&);
  };
  const Case cases[] = {
      {"Plain", [](TablesOptions&) {}},
      {"AwayFirstHalf", [](TablesOptions& o) { o.venue = football::Venue::Away; o.half = football::Half::First; }},
      {"LastFiveGamesWidenedWindow",
       [](TablesOptions& o) { o.period = football::Period::Last5Games; o.defaultPlaceWindow = true; o.vploc2 = 10; }},
      {"LastSixtyDaysRounds", [](TablesOptions& o) { o.period = football::Period::Last60Days; o.vpround2 = 20; }},
  };
  int compared = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TablesOptions base;
    base.release = release_;
    c.change(base);
    // Carries the same selection over to the option type of the batch. An option changed by a case
    // but not copied here would make the two computations differ.
    football::LeagueSeasonOptions b;
    b.venue = base.venue;
    b.half = base.half;
    b.period = base.period;
    b.today = clock_.today();
    b.placeFrom = base.vploc1;
    b.placeTo = base.vploc2;
    b.defaultPlaceWindow = base.defaultPlaceWindow;
    b.roundFrom = base.vpround1;
    b.roundTo = base.vpround2;
    b.cupStage = 0;
    b.cupGroup = base.vpuefagrupa[0];
    b.release = release_;
    // The callback accepts each league season offered, so the batch covers all of the data in one
    // call.
    const auto all = football::leagueSeasonStandings(index, m, teams, &leagueTable, b,
                                                     [](int, std::string_view) { return true; });
    ASSERT_GT(all.size(), 10u);
    for (const football::LeagueSeasonStandings& t : all) {
      char league[8];
      // League 101 is padded to "0101", so that the fixed split below gives "01" and "01".
      std::snprintf(league, sizeof league, "%04d", t.league);
      SCOPED_TRACE(std::string(league) + " " + t.season);
      TablesOptions o = base;
      o.vptara = std::string(league, 2);
      o.vpcampionat = std::string(league + 2, 2);
      o.vpsezon = t.season;
      const RefreshResult r = refreshStandings(*ctx_, o, &index);
      EXPECT_EQ(r.placeWindowTo, t.placeWindowTo);
      const Table& st = ctx_->tables().at(slot::clsgridtables);
      const StandingsFields s(st);
      const std::vector<int> rows = st.rows();
      // Must stop the test on a mismatch, because the record position p indexes the batch's lists
      // below.
      ASSERT_EQ(rows.size(), t.total.size());
      auto line = [&](int rec, Field place, Field code, Field mj, Field mc, Field me, Field mp, Field gm, Field gp,
                      Field pct) {
        std::string out = st.text(place, rec) + " " + st.str(code, rec);
        for (Field x : {mj, mc, me, mp, gm, gp, pct}) out += " " + st.text(x, rec);
        return out;
      };
      // Gives a batch entry the same text form as line() gives a record. The team is a record
      // number in the teams table, so its code is looked up there, and the points stand against
      // the pct column.
      auto entry = [&](const football::StandingsEntry& e) {
        std::string out = std::to_string(e.place) + " " + teams.str(teams.field("codechipa"), e.team);
        for (double x : {double(e.counts.played), double(e.counts.won), double(e.counts.drawn), double(e.counts.lost),
                         e.counts.scored, e.counts.conceded, double(e.counts.points())})
          out += " " + std::to_string(int(x));
        return out;
      };
      for (size_t p = 0; p < rows.size(); ++p) {
        const int rec = rows[p];
        EXPECT_EQ(line(rec, s.loc, s.codechipa, s.mj, s.mc, s.me, s.mp, s.gm, s.gp, s.pct), entry(t.total[p]));
        EXPECT_EQ(line(rec, s.loch, s.codechipah, s.mjh, s.mch, s.meh, s.mph, s.gmh, s.gph, s.pcth), entry(t.home[p]));
        EXPECT_EQ(line(rec, s.loca, s.codechipaa, s.mja, s.mca, s.mea, s.mpa, s.gma, s.gpa, s.pcta), entry(t.away[p]));
        // A batch result without zones corresponds to 0 in loc_h for each record.
        EXPECT_EQ(int(st.num(s.loc_h, rec)), t.zones.empty() ? 0 : t.zones[p]);
      }
      ++compared;
    }
  }
  // Four cases of at least 11 league seasons each come to 44 or more.
  EXPECT_GT(compared, 40);
}

}  // namespace
}  // namespace zelkor::tables::testing
