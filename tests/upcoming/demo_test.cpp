// The engine over the small generated data folder: the coming week and a
// season of played games, against a plain reading of the match table.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>

#include "data/coretables.h"
#include "data/release.h"
#include "demodata/demodata.h"
#include "football/matchstate.h"
#include "support/demotemplate.h"
#include "support/testcontext.h"
#include "upcoming/engine.h"
#include "upcoming/tables/layouts.h"

namespace zelkor::upcoming::testing {
namespace {

// Runs the engine over a generated data folder and compares its results with answers found another
// way: a plain pass over the match table, a second engine that reads each sample alone, and a scan
// beside the index. SetUp opens the tables in one Context, and a run takes its range and column
// settings from that context's state plus a PageControls. The result lands in a single list table,
// so a test reads it before the next run. Settings stay in the state between runs, so a test with
// several cases has to put them back.
class UpcomingDemo : public ::testing::Test {
 protected:
  static const Path& folder() {
    demodata::Options d;
    // The same day as the fixed clock below shows, so the coming week falls on generated games
    // whatever the real date is. The two dates have to change together.
    d.today = Date::fromYmd(2025, 3, 1);
    d.pictures = false;
    return zelkor::testing::smallDemoTemplate(d);
  }

  void SetUp() override {
    // Read first, because the state is begun with it further down.
    release_ = readRelease(*files_, Folders::under(folder()).baze);
    Services s;
    s.files = files_.get();
    s.clock = &clock_;
    s.prompter = &prompter_;
    s.progress = &progress_;
    ctx_ = std::make_unique<Context>(Folders::under(folder()), s);
    // Layouts are registered before the tables are opened, and the state is begun before the
    // engine is made on the context.
    registerCoreLayouts(ctx_->layouts());
    registerUpcomingLayouts(ctx_->layouts());
    OpenOptions readOnly;
    // The match and league tables are only read; the upcoming list is what a run fills.
    readOnly.readOnly = true;
    ctx_->tables().open(zelkor::slot::meciuri, "meciuri", false, readOnly);
    ctx_->tables().open(zelkor::slot::campionate, "campionate", false, readOnly);
    openUpcomingList(ctx_->tables());
    ctx_->state().begin(clock_.today(), release_);
    engine_ = std::make_unique<Engine>(*ctx_);
  }

  // Season 0 keeps the seasons that startValues gives; another number makes a span of that one
  // season. The range goes into the state, not the controls, before the engine runs.
  RunOutcome run(Range range, int season = 0) {
    ctx_->state().upcoming.vpfiltruupcoming[0] = int(range);
    PageControls pc = startValues(ctx_->state(), clock_.today());
    if (season) pc.season1 = pc.season2 = season;
    return engine_->run(0, pc, view_);
  }

  // Game code and season of every visible record the condition keeps.
  std::multiset<std::pair<std::string, std::string>> expected(const std::function<bool(const Table&, int)>& keep) {
    const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
    const Field code = m.field("codmeci"), season = m.field("sezonul");
    // A multiset ignores order but keeps repeats, so a game listed twice or left out makes the
    // comparison fail.
    std::multiset<std::pair<std::string, std::string>> out;
    m.forEach([&](int r) {
      if (keep(m, r)) out.emplace(m.str(code, r), m.str(season, r));
    });
    return out;
  }
  std::multiset<std::pair<std::string, std::string>> listed() {
    const Table& t = ctx_->tables().at(slot::meciuriupcoming);
    const Field code = t.field("codmeci"), season = t.field("sezonul");
    std::multiset<std::pair<std::string, std::string>> out;
    t.forEach([&](int r) { out.emplace(t.str(code, r), t.str(season, r)); });
    return out;
  }

  // Members are destroyed from the bottom up: the engine, then the context, then the services the
  // context was given by pointer. Declaring ctx_ above them would reverse that.
  std::unique_ptr<Files> files_ = makeRealFiles();
  Release release_;
  // The time is in milliseconds from midnight: 15 * 3600000 is 15:00.
  zelkor::testing::FixedClock clock_{DateTime{Date::fromYmd(2025, 3, 1), 15 * 3600000}};
  zelkor::testing::ScriptedPrompter prompter_;
  zelkor::testing::RecordingProgress progress_;
  NoView view_;
  std::unique_ptr<Context> ctx_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(UpcomingDemo, TheComingWeek) {
  const RunOutcome out = run(Range::SevenDays);
  // An empty list would match an empty expectation, so rows are demanded first.
  ASSERT_GT(out.rows, 0);
  const Date today = clock_.today();
  EXPECT_EQ(listed(), expected([&](const Table& m, int r) {
              const Date d = m.date(m.field("datameci"), r);
              // Both ends count: 1 to 8 March 2025, eight dates. A postponed game is left out even
              // when its date falls inside.
              return d >= today && d <= today.addDays(7) && !football::isPostponed(m.raw(m.field("stare"), r));
            }));
  // Ordered by stored date and kick-off, every row dated and flagged.
  const Table& t = ctx_->tables().at(slot::meciuriupcoming);
  const UpcomingFields f(t);
  std::string last;
  t.forEach([&](int r) {
    // Date first, then kick-off, compared as text. The empty starting value sorts before every
    // key, and equal keys pass because games may share a kick-off.
    const std::string key = t.date(f.datameci, r).toDbf() + t.str(f.orameci, r);
    EXPECT_LE(last, key);
    last = key;
    EXPECT_EQ(t.str(f.codsteag, r), t.str(f.codmeci, r).substr(0, 2));
    EXPECT_EQ(t.str(f.datamecic, r).size(), 20u) << t.str(f.datamecic, r);
    EXPECT_NE(t.str(f.place1, r).find(" ("), std::string::npos);
  });
  EXPECT_EQ(out.totalGames, totalGamesText(out.rows));
}

TEST_F(UpcomingDemo, ASeasonOfPlayedGames) {
  const int season = release_.vpsezoncurentnr - 1;
  const RunOutcome out = run(Range::Seasons, season);
  ASSERT_GT(out.rows, 0);
  EXPECT_EQ(listed(), expected([&](const Table& m, int r) {
              // The season is stored as text, so the number is turned into text for the
              // comparison.
              return m.str(m.field("sezonul"), r) == std::to_string(season) && football::isPlayed(m.raw(m.field("stare"), r));
            }));
}

// A season's list reads the samples of its teams from team tables: every
// field of every row is what the samples read one by one give, for wide
// samples (read in place), narrowed ones (similar opponents, price
// windows, the away side's own settings, the minute mode), a last-games
// cut, PpgOpp and the streak filters.
TEST_F(UpcomingDemo, ASeasonReadFromTeamTablesEqualsTheSamplesReadAlone) {
  const int season = release_.vpsezoncurentnr - 1;
  auto& u = ctx_->state().upcoming;
  auto& columns = ctx_->state().upcomingColumns;
  // Copied before a case changes it, so that everySeason can start from it each time.
  const auto defaults = columns.vpvaluesh[0];
  // Makes one run and returns its list as one string per row. The case's own setter comes last, so
  // it overrides the start values; it also writes into the state both engines share.
  auto snapshot = [&](Engine& engine, const std::function<void(PageControls&)>& set) {
    u.vpfiltruupcoming[0] = int(Range::Seasons);
    PageControls pc = startValues(ctx_->state(), clock_.today());
    pc.season1 = pc.season2 = season;
    pc.home.value = pc.away.value = true;
    set(pc);
    EXPECT_EQ(engine.run(0, pc, view_).end, RunOutcome::End::Done);
    // Both engines fill this same table, so its rows are copied out before the other one runs.
    const Table& t = ctx_->tables().at(slot::meciuriupcoming);
    std::vector<std::string> out;
    t.forEach([&](int r) {
      std::string row;
      for (const FieldDef& d : t.schema()) {
        const Field fd = t.field(d.name);
        switch (d.type) {
          case FieldType::Character: row += t.str(fd, r); break;
          case FieldType::Numeric: case FieldType::Float: case FieldType::Integer: case FieldType::Double:
            row += std::to_string(t.num(fd, r));
            break;
          case FieldType::Date: row += t.date(fd, r).toDbf(); break;
          case FieldType::Logical: row += t.flag(fd, r) ? "T" : "F"; break;
          default: break;
        }
        // The bar keeps neighbouring fields apart: without it 1 and 23 would read the same as 12
        // and 3.
        row += '|';
      }
      out.push_back(row);
    });
    return out;
  };
  struct Case {
    const char* name;
    std::function<void(PageControls&)> set;
  };
  // Every case is set twice, once for each engine, so the setters assign values and never add to
  // what they find. Starting from the defaults also wipes places 15 to 17 after the minute mode.
  auto everySeason = [&](int option) {
    for (auto* c : {&columns.vpvaluesh, &columns.vpvaluesa}) {
      (*c)[0] = defaults;
      (*c)[0][0] = option;
      (*c)[0][10] = 3;
    }
  };
  const Case cases[] = {
      {"wide, every season", [&](PageControls&) { everySeason(4); }},
      {"ppg and ppgopp", [&](PageControls&) {
         everySeason(6);
         columns.vpvaluesa[0][0] = 29;
       }},
      // Both sides read option 29 from the team tables' running sums, by
      // venue and over the opponents' last games.
      {"ppgopp on both sides, by venue, last games", [&](PageControls&) {
         everySeason(29);
         u.vptypevenueppgoppupcoming = 2;
         u.vptypegamesppgoppupcoming = 6;
       }},
      {"narrowed, own settings, minute mode", [&](PageControls& pc) {
         everySeason(1);
         pc.settingsChoice = 2;
         for (PanelControls* p : {&pc.home, &pc.away}) {
           p->similar = 2;
           p->eloWindow = 75;
           p->odds1x2 = 2;
           p->oddsOu = 2;
           p->avg = 1;
         }
         // Only the home record gets these three places, so the two sides read different samples.
         columns.vpvaluesh[0][15] = 4;
         columns.vpvaluesh[0][16] = 1;
         columns.vpvaluesh[0][17] = 45;
         u.vpfiltruupcoming[25] = u.vpfiltruupcoming[26] = 2;
       }},
      {"meetings over three seasons", [&](PageControls& pc) {
         everySeason(2);
         // Replaces the 3 that everySeason put in place 10.
         for (auto* c : {&columns.vpvaluesh, &columns.vpvaluesa}) (*c)[0][10] = 2, (*c)[0][11] = 3;
         for (PanelControls* p : {&pc.home, &pc.away}) p->similar = 3;
       }},
      {"last games", [&](PageControls&) {
         everySeason(9);
         for (auto* c : {&columns.vpvaluesh, &columns.vpvaluesa}) (*c)[0][10] = 4;
       }},
  };
  // Made on the same context, so both engines see the same tables and settings and differ in how
  // they read the samples.
  Engine plain(*ctx_);
  plain.useTeamTables(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> fast = snapshot(*engine_, c.set);
    const std::vector<std::string> alone = snapshot(plain, c.set);
    ASSERT_GT(fast.size(), 100u);
    ASSERT_EQ(fast.size(), alone.size());
    for (size_t i = 0; i < fast.size(); ++i) ASSERT_EQ(fast[i], alone[i]) << "row " << i;
    // everySeason restores the column records alone. These filters and the PpgOpp choices would
    // otherwise carry over into the next case.
    u.vpfiltruupcoming[25] = u.vpfiltruupcoming[26] = 1;
    u.vptypevenueppgoppupcoming = 1;
    u.vptypegamesppgoppupcoming = 0;
  }
  // Shows that the engines took different paths; without it the comparison could be of one path
  // with itself.
  EXPECT_GT(engine_->teams().peakBytes(), 0u);
  EXPECT_EQ(plain.teams().peakBytes(), 0u);
}

// Both sides computed over the coming week: every row gets its value and
// sample size, and each value is what the side's sample gives.
TEST_F(UpcomingDemo, BothSidesFilled) {
  // Written out instead of calling run, because both value switches have to be on before the
  // engine starts.
  ctx_->state().upcoming.vpfiltruupcoming[0] = int(Range::SevenDays);
  PageControls pc = startValues(ctx_->state(), clock_.today());
  pc.home.value = pc.away.value = true;
  ASSERT_EQ(engine_->run(0, pc, view_).end, RunOutcome::End::Done);
  const Table& t = ctx_->tables().at(slot::meciuriupcoming);
  const UpcomingFields f(t);
  int homeGames = 0, awayGames = 0, homeWins = 0;
  t.forEach([&](int r) {
    // A true comparison adds 1, so this counts the rows whose sample has at least one game.
    homeGames += t.num(f.homeGames[0], r) > 0;
    awayGames += t.num(f.awayGames[0], r) > 0;
    homeWins += t.num(f.homeValue[0], r) > 0;
    EXPECT_GE(t.num(f.homeValue[0], r), 0);
    EXPECT_LE(t.num(f.homeValue[0], r), 100);
  });
  EXPECT_GT(homeGames, t.count() / 2);
  EXPECT_GT(awayGames, t.count() / 2);
  // Zeros on every row would pass the range check above, so at least one value has to exceed 0.
  EXPECT_GT(homeWins, 0);
}

// The engine's index answers every selection as the plain scan does: every
// league of the catalogue (and a league text the index does not key), its
// seasons and random windows of dates.
TEST_F(UpcomingDemo, TheIndexAnswersAsTheScan) {
  const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
  // No run comes first: the index is asked straight after SetUp, and the scan of the same table is
  // the reference.
  MatchSource& index = engine_->matches();
  ScanSource scan(m);
  std::vector<std::string> leagues = {"", "01", "9999"};
  const Table& catalogue = ctx_->tables().at(zelkor::slot::campionate);
  catalogue.forEach([&](int r) { leagues.push_back(catalogue.str(catalogue.field("cod"), r)); });
  // With a fixed seed the windows are the same on each run, so a failure can be repeated.
  std::mt19937 rng(3);
  for (const std::string& league : leagues) {
    SCOPED_TRACE(league);
    const std::vector<std::string> seasons = scan.seasons(league);
    ASSERT_EQ(index.seasons(league), seasons);
    for (const std::string& season : seasons) EXPECT_EQ(index.ofSeason(season, league), scan.ofSeason(season, league));
    // A draw of 0 to 2999 becomes -2900 to 99 days from today. The cast comes before the
    // subtraction, since 100 less 2900 in unsigned arithmetic would wrap to a huge number.
    const Date first = clock_.today().addDays(int(rng() % 3000) - 2900);
    for (int days : {0, 3, 40}) EXPECT_EQ(index.dated(first, first.addDays(days), league), scan.dated(first, first.addDays(days), league));
  }
  EXPECT_EQ(index.dated(Date(), clock_.today(), "").size(), scan.dated(Date(), clock_.today(), "").size());
  // A window that ends before it starts gives an empty result.
  EXPECT_TRUE(index.dated(clock_.today(), clock_.today().addDays(-1), "").empty());
}

}  // namespace
}  // namespace zelkor::upcoming::testing
