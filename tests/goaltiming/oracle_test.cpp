// The fast forms of the four computations against their literal loops
// (support/goaltimingreference.h: a copy with deleted records, team by
// team over every remaining game) over the small generated folder, for
// every ELO mode, opponent entry and venue under all leagues, a My leagues
// list and one league; and two runs against an independent count made by
// tests/goaltiming/goaltiming_oracle.py from the .dbf files.

#include <gtest/gtest.h>

#include <sstream>

#include "data/catalogue.h"
#include "data/release.h"
#include "demodata/demodata.h"
#include "fixture.h"
#include "support/demotemplate.h"
#include "support/tempdir.h"

namespace zelkor::goaltiming::testing {
namespace {

// Runs the goal-timing engine on a small generated folder and holds its rows against two other
// computations. The parameterised test takes each mix of level, goal kind and scope, builds the
// reference copy of the games once, then compares rows over two ELO modes, four opponent entries
// and three venues. The last test writes the engine's rows as text and compares them with the
// output of a Python script run on the same folder. Both start from one fixture, which sets the
// clock, release and My leagues list up front.
const Path& folder() {
  demodata::Options d;
  d.today = Date::fromYmd(2025, 3, 1);
  d.pictures = false;
  return zelkor::testing::smallDemoTemplate(d);
}

// The fixture's context over the small folder's core tables, in memory.
struct Demo : Fixture {
  Demo() {
    const Path baze = Folders::under(folder()).baze;
    for (auto [slot, name] : {std::pair{zelkor::slot::meciuri, "meciuri"}, std::pair{zelkor::slot::echipe, "echipe"},
                              std::pair{zelkor::slot::campionate, "campionate"}})
      ctx().tables().put(slot, Table::open(realFiles(), baze / (std::string(name) + ".dbf"), OpenOptions{true, false})
                                   .clone(name));
    // This must stay the day given to the generator in folder(), or filters relative to today
    // would look at other dates than the data were made for. The time part is in milliseconds: 12
    // * 3600000 is noon.
    clock.at = DateTime{Date::fromYmd(2025, 3, 1), 12 * 3600000};
    ctx().state().begin(clock.today(), readRelease(realFiles(), baze));
    // My leagues 1: four of the small folder's leagues ticked, one not.
    std::string list;
    for (const League& l : zelkor::leagues()) {
      const bool ticked = l.cod == "0101" || l.cod == "0201" || l.cod == "0501" || l.cod == "1601";
      // An entry is four characters: country, tick, division. 0101 becomes 01T1 and an unticked
      // 0102 would become 01N2; the third character of the code is dropped.
      list += std::string(l.cod.substr(0, 2)) + (ticked ? "T" : "N") + std::string(l.cod.substr(3, 1));
    }
    ctx().state().lists.vpmyleagues[0] = list;
  }
};

enum class Scope { AllLeagues, MyLeagues, OneLeague };

struct Param {
  Level level;
  GoalKind kind;
  Scope scope;
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// every field of the parameter adds a word, as in TeamsFirstGoalsMyLeagues.
std::string nameOf(const Param& p) {
  std::string n = p.level == Level::Teams ? "Teams" : "Leagues";
  n += p.kind == GoalKind::AllGoals ? "AllGoals" : "FirstGoals";
  n += p.scope == Scope::AllLeagues ? "AllLeagues" : p.scope == Scope::MyLeagues ? "MyLeagues" : "OneLeague";
  return n;
}

// Each scope with filters of its own, so that the real data pass every
// filter somewhere.
GoalTimingOptions scoped(Scope s) {
  GoalTimingOptions o;
  switch (s) {
    case Scope::AllLeagues: o.leagueEntry = kAllLeaguesEntry; break;
    case Scope::MyLeagues:
      o.leagueEntry = 2;
      o.lastSeasons = 1;
      // Bounds given high to low are taken as the range between them: 12 and 8 keep August to
      // December.
      o.month1 = 12;
      o.month2 = 8;
      break;
    case Scope::OneLeague:
      o.leagueEntry = 5;
      o.leagueCode = "0101";
      o.odds[0] = {OddsMarket::HomeWin, 1.5, 3.2};
      o.odds[1] = {OddsMarket::Over25, 1.2, 2.4};
      break;
  }
  return o;
}

void PrintTo(const Param& p, std::ostream* os) { *os << nameOf(p); }

class Oracle : public ::testing::TestWithParam<Param> {};

TEST_P(Oracle, FastFormsAreTheLiteralLoops) {
  const Param& p = GetParam();
  Demo fx;
  GoalTimingOptions base = scoped(p.scope);
  base.level = p.level;
  base.kind = p.kind;
  base.display.rows = RowsChoice::AllThree;
  // One copy serves all 24 runs, since ELO mode, opponents and venue decide which kept games a row
  // counts, not which games are kept. The size check inside the loop holds the engine to that.
  const Table copy = referenceSelection(fx.ctx(), base, fx.clock.today());
  ASSERT_GT(copy.count(), 100);
  int compared = 0, counted = 0;
  for (const EloMode elo : {EloMode::TeamsOnly, EloMode::SimilarElo})
    for (const Opponents opp : {Opponents::All, Opponents::BiggerElo, Opponents::SmallerElo, Opponents::Like})
      for (const Venue venue : {Venue::Home, Venue::Away, Venue::HomeAndAway}) {
        GoalTimingOptions o = base;
        o.elo = elo;
        o.opponents = opp;
        o.venue = venue;
        o.likeRating = 1550;
        o.likeBand = 100;
        const GoalTimingResult run = fx.engine.refresh(fx.ctx(), o);
        ASSERT_EQ(run.outcome, GoalTimingResult::Outcome::Complete);
        ASSERT_EQ(int(run.selection.records.size()), copy.count());
        const std::vector<ReferenceRow> ours = fx.rows(), theirs = referenceRows(fx.ctx(), o, copy);
        SCOPED_TRACE(std::string("elo ") + std::to_string(int(elo)) + ", opponents " + std::to_string(int(opp)) +
                     ", venue " + std::to_string(int(venue)));
        ASSERT_EQ(ours.size(), theirs.size());
        for (size_t k = 0; k < ours.size(); ++k) {
          // Rows are compared one at a time so that a failure names the first row that differs.
          ASSERT_EQ(describe({ours[k]}), describe({theirs[k]})) << "row " << k + 1;
          counted += ours[k].goals;
        }
        ++compared;
      }
  EXPECT_EQ(compared, 24);
  // Guards against an empty match: rows full of zeros would agree with each other and prove
  // nothing.
  EXPECT_GT(counted, 1000);
}

std::vector<Param> params() {
  std::vector<Param> out;
  for (const Level l : {Level::Teams, Level::Leagues})
    for (const GoalKind k : {GoalKind::AllGoals, GoalKind::FirstGoal})
      for (const Scope s : {Scope::AllLeagues, Scope::MyLeagues, Scope::OneLeague}) out.push_back({l, k, s});
  return out;
}

INSTANTIATE_TEST_SUITE_P(GoalTimingOracle, Oracle, ::testing::ValuesIn(params()),
                         [](const auto& info) { return nameOf(info.param); });

// The layout has to match the script's output character for character: seven fields, each closed
// by a bar, then the 18 bands separated by spaces.
std::string lines(const std::vector<ReferenceRow>& rows) {
  std::string out;
  for (const ReferenceRow& r : rows) {
    out += r.codsteag + "|" + r.league + "|" + r.codechipa + "|" + r.codleague + "|" + r.tip + "|" +
           std::to_string(r.games) + "|" + std::to_string(r.goals) + "|";
    for (size_t b = 0; b < 18; ++b) out += (b ? " " : "") + std::to_string(r.bands[b]);
    out += "\n";
  }
  return out;
}

TEST(GoalTimingOracle, AnIndependentCountOfTheFiles) {
  Demo fx;
  std::string ours = "run opening\n";
  GoalTimingOptions o;  // the window's defaults: first goals, 0101, home
  fx.engine.refresh(fx.ctx(), o);
  ours += lines(fx.rows());
  ours += "run allleagues\n";
  // Only the league and venue change; the other defaults carry over from the first run.
  o.leagueEntry = kAllLeaguesEntry;
  o.venue = Venue::HomeAndAway;
  fx.engine.refresh(fx.ctx(), o);
  ours += lines(fx.rows());
  int status = 0;
  const std::string theirs = zelkor::testing::runOutput(
      "/usr/bin/python3 " ZK_TEST_SOURCE_DIR "/tests/goaltiming/goaltiming_oracle.py " + folder().string() + " 2>&1",
      &status);
  ASSERT_EQ(status, 0) << theirs;
  EXPECT_GT(std::count(ours.begin(), ours.end(), '\n'), 300);
  std::istringstream a(ours), b(theirs);
  std::string la, lb;
  for (int line = 1; std::getline(a, la); ++line) {
    ASSERT_TRUE(std::getline(b, lb)) << "the count ends at line " << line;
    ASSERT_EQ(la, lb) << "line " << line;
  }
  // The loop ends with the engine's lines, so surplus lines from the script would go unnoticed
  // without this.
  EXPECT_FALSE(std::getline(b, lb)) << "the count has more lines: " << lb;
}

}  // namespace
}  // namespace zelkor::goaltiming::testing
