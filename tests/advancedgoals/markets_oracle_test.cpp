// A click on a market over the small generated folder, against a literal
// evaluation of every rule on every game: the games of the clicked
// market, and A, B and D of every listed row, for a table of runs and
// after a second interval.

#include <gtest/gtest.h>

#include <map>

#include "advancedgoals/engine.h"
#include "advancedgoals/marketcatalogue.h"
#include "advancedgoals/marketpanel.h"
#include "advancedgoals/tables.h"
#include "agsfixture.h"
#include "football/expression.h"
#include "football/goalminutes.h"
#include "platform/text.h"

namespace zelkor::advancedgoals::testing {
namespace {

// Whether game `r` meets a rule, evaluated on the game itself (each text
// compiled once).
bool literal(const Table& g, int r, std::string_view rule, bool event) {
  // The compiled rules are kept for the whole test, since this function is called for many pairs
  // of game and rule. They are compiled against the schema and not against `g`, so they still
  // serve after a new run has replaced the games.
  static std::map<std::string, std::optional<expr::Program>> programs;
  const std::string text(zelkor::text::trim(rule));
  // An empty rule selects no game, which the click must match.
  if (text.empty()) return false;
  // The prefix keeps the two kinds apart: the same text compiles against different names as a game
  // rule and as an event rule.
  const std::string key = (event ? "e:" : "g:") + text;
  auto at = programs.find(key);
  if (at == programs.end()) {
    expr::Compiled c = event ? expr::compile(text, eventRuleNames(), expr::Type::Logical)
                             : expr::compile(text, expr::TableNames(goalspage3Schema()), expr::Type::Logical);
    at = programs.emplace(key, std::move(c.program)).first;
  }
  // A rule that did not compile is stored as an empty entry, so it is not compiled again and
  // selects nothing.
  if (!at->second) return false;
  if (!event) return at->second->passes(g, r);
  // The event window's own fields are passed by position, in the order of eventRuleNames().
  const std::vector<Value> values = {Value(g.num(g.field("scor1e"), r)), Value(g.num(g.field("scor2e"), r)),
                                     Value(g.str(g.field("mgolhe"), r)), Value(g.str(g.field("mgolae"), r)),
                                     Value(g.str(g.field("sequencee"), r))};
  return at->second->passes(values);
}

TEST(AgsMarketClickOracle, AgainstEveryGame) {
  SmallFolderContext small;
  Context& c = small.ctx();
  AgsEngine engine;
  AgsHost host;
  struct Run {
    const char* name;
    AgsOptions o;
    MarketClickOptions click;
  };
  std::vector<Run> runs;
  {
    Run r{"window 30-75", {}, {}};
    r.o.windowFrom = 30;
    r.o.windowTo = 75;
    r.click.spnmin1 = 30;
    r.click.spnmin2 = 75;
    runs.push_back(r);
  }
  {
    // Showing every part lists all the rows, and style 2 marks the chosen games in "rowhigh" where
    // the other runs filter them.
    Run r{"per minute 60-70, every row listed", {}, {}};
    r.o.firstMinute = 60;
    r.o.lastMinute = 70;
    r.o.showHtft = 1;
    r.click.vpshowhtft = 1;
    r.click.style = 2;
    runs.push_back(r);
  }
  {
    // The custom text is true for every game, so condition c1 drops none and serves only to find
    // the minute at which the 15-minute window starts.
    Run r{"next 15 minutes after 1-0 by 60", {}, {}};
    r.o.calculation = CalculationType::NextMinutes;
    r.o.windowTo = 15;
    r.o.results[0] = resultCondition(resultConditionPosition("1-0"), 1, 60, true);
    r.o.combination = Combination::Custom;
    r.o.customText = "c1 OR !c1";
    r.click.mode = CalculationType::NextMinutes;
    r.click.vpchkresultmax = 1;
    r.click.spnmin1 = 61;
    runs.push_back(r);
  }
  for (Run& run : runs) {
    SCOPED_TRACE(run.name);
    run.o.source.source = 1;
    // The before and after columns compared below are filled only when the advanced figures are
    // on.
    run.click.advanced = true;
    ASSERT_TRUE(engine.calculate(c, small.state, run.o, host).ran);
    Table& g = c.tables().at(slot::goalspage3);
    Table& m = c.tables().at(slot::goalspage7);
    ASSERT_GT(g.count(), 1000);
    const Field f0 = m.field("market0"), fu = m.field("filtru"), ff = m.field("filtruf"), fe = m.field("filtrue");
    const bool event = run.click.mode == CalculationType::NextMinutes;
    int clicks = 0;
    for (const char* name : {"FT Home win", "FT Over 2.5", "2ND GG", "FT 12X", "FT CS 1-1", "FT A Sc 1st"}) {
      SCOPED_TRACE(name);
      const int rec = m.locate([&](int r) { return m.str(f0, r) == name; });
      ASSERT_GT(rec, 0);
      const MarketClickResult res = engine.markets().click(m, g, rec, run.click);
      ASSERT_TRUE(res.done);
      std::vector<int> chosen;
      g.forEach([&](int r) {
        // In a next-minutes run the click selects by the event rule, in the other runs by the
        // ordinary one.
        if (literal(g, r, event ? m.raw(fe, rec) : m.raw(fu, rec), event)) chosen.push_back(r);
      });
      EXPECT_EQ(res.games, int(chosen.size()));
      if (run.click.style == 1) {
        ASSERT_TRUE(res.filter);
        EXPECT_EQ(res.filter->rows, chosen);
      } else {
        // "rowhigh" is 1 on a marked game and 0 elsewhere, so its sum is the number of marked
        // games.
        int marked = 0;
        g.forEach([&](int r) { marked += int(g.num(g.field("rowhigh"), r)); });
        EXPECT_EQ(marked, int(chosen.size()));
      }
      // A floor on one common market shows that the event run really selects games, since empty
      // selections would agree trivially.
      if (event && std::string(name) == "FT Home win") {
        EXPECT_GT(chosen.size(), 50u);
      }
      // Every listed row's three counts, literally.
      const TableView listed = marketView(m, run.click.vpshow, run.click.vpshowhtft);
      // Every seventh listed row is enough of a sample; each one costs up to three rule
      // evaluations on every game.
      for (size_t k = 0; k < listed.rows.size(); k += 7) {
        const int r = listed.rows[k];
        int A = 0, B = 0, D = 0;
        // Record numbers start at 1, so the array has one extra place and index 0 stays unused.
        std::vector<uint8_t> inC(size_t(g.recordCount()) + 1, 0);
        for (int x : chosen) inC[size_t(x)] = 1;
        g.forEach([&](int x) {
          const bool before = literal(g, x, m.raw(ff, r), false);
          // D is counted before the return because it covers all games, while A and B cover only
          // the games of the clicked market.
          D += before;
          if (!inC[size_t(x)]) return;
          A += literal(g, x, m.raw(fu, r), false);
          B += before;
        });
        const int N = int(chosen.size());
        EXPECT_EQ(m.num(m.field("won_p2"), r), A) << m.str(f0, r);
        // The two shares have different bases: A is divided by the N chosen games, B by the D
        // games that met the rule before the window. With N = 40, A = 10, B = 5 and D = 20, both
        // are 25. An empty base gives 0.
        EXPECT_NEAR(m.num(m.field("wonpr_p2"), r), N ? 100.0 * A / N : 0, 1e-7);
        EXPECT_EQ(m.num(m.field("won_p1"), r), B) << m.str(f0, r);
        EXPECT_NEAR(m.num(m.field("wonpr_p1"), r), D ? 100.0 * B / D : 0, 1e-7);
      }
      ++clicks;
      // Stopping after the first click with a failure keeps one fault from being repeated for the
      // remaining clicks and runs.
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(clicks, 6);

    // The second interval against the whole strings of the base set.
    const SecondIntervalResult s = engine.markets().recountSecondInterval(m, g, 20, 50);
    ASSERT_TRUE(s.done);
    // The games' own strings may be cut to the run's window, so the goals are counted again from
    // the base set, which "recsource" links to each game.
    const Table& base = engine.baseSet().table(c.tables());
    g.forEach([&](int r) {
      const int src = int(g.num(g.field("recsource"), r));
      const std::string h = base.str(base.field("mgolh"), src), a = base.str(base.field("mgola"), src);
      EXPECT_EQ(g.num(g.field("scor1f"), r), football::goalsInWindow(h, 20, 50));
      // The first-half figure ends at minute 45 even though the interval runs to 50.
      EXPECT_EQ(g.num(g.field("scorp2f"), r), football::goalsInWindow(a, 20, 45));
    });
    const int rec = s.current;
    std::vector<int> chosen;
    g.forEach([&](int r) {
      // The games are chosen by the ordinary rule here, also after a next-minutes run.
      if (literal(g, r, m.raw(fu, rec), false)) chosen.push_back(r);
    });
    // This walks the whole table, not just the listed rows, because the recount covers hidden rows
    // too.
    for (int r = 1; r <= m.recordCount(); r += 11) {
      int won = 0, base2 = 0;
      for (int x = 1; x <= g.recordCount(); ++x) {
        const bool before = literal(g, x, m.raw(ff, r), false);
        base2 += before;
      }
      // Both counts use filtruf, which reads the fields the recount has just rewritten. The share
      // is therefore the chosen games among all games that meet the rule within minutes 20 to 50.
      for (int x : chosen) won += literal(g, x, m.raw(ff, r), false);
      EXPECT_EQ(m.num(m.field("won_p1"), r), won) << m.str(f0, r);
      EXPECT_NEAR(m.num(m.field("wonpr_p1"), r), base2 ? 100.0 * won / base2 : 0, 1e-7);
    }
  }
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
