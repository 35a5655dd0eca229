// The shots-on-target value calculation on tiny worlds (each figure worked
// by hand, the weights as they stand, a team without home games, the
// change flags, month ends, "*" and no prices), every world run both
// through the index and through the literal passes, which must agree field
// for field; the markers and yields (SotHighlight) and the ten slots'
// string (SotSlots).
#include <gtest/gtest.h>

#include "private/demoworld.h"
#include "private/fixture.h"
#include "private/sotmarkers.h"
#include "private/sotslots.h"
#include "private/sotvalue.h"

namespace zelkor::privatescreens {
namespace {

using testing::Fixture;
using testing::GameSpec;

const Date kDay = Date::fromYmd(2024, 3, 20);

struct World {
  Fixture fx;
  SotOptions options;

  World() {
    fx.league("0101", "England", "Premier League");
    options.window = {kDay, kDay};
    options.basis = ConversionBasis::CurrentSeason;
    options.periods = {SotPeriod{true, 365, 100}, {false, 180, 30}, {false, 120, 15}, {false, 60, 5}};
  }
  // A played game with its shots on target.
  int played(const std::string& day, const std::string& home, const std::string& away, int h, int a, double sh,
             double sa, const std::string& season = "24") {
    GameSpec g{"past", "0101", season, day, home, away, h, a};
    g.stats[2] = sh;
    g.stats[3] = sa;
    return fx.game(g);
  }
  int coming(const std::string& home = "01001", const std::string& away = "01002", char state = 'S', int h = 0,
             int a = 0) {
    return fx.game({"game", "0101", "24", kDay.toIso(), home, away, h, a, state});
  }
  // The three games of the worked example, before the listed A-B.
  void example() {
    played("2024-03-01", "01001", "01002", 2, 1, 4, 2);
    played("2024-03-05", "01002", "01001", 1, 1, 3, 5);
    played("2024-03-08", "01001", "01003", 3, 0, 6, 1);
  }
  // The rows, by the index; the literal passes must give the same.
  Table run() {
    Table indexed("ulbrot", ulbrotSchema()), literal("ulbrot", ulbrotSchema());
    {
      CustomerRows rows(indexed);
      sotValues(fx.index, fx.matches(), options, rows);
      rows.putInto(indexed);
    }
    {
      SotOptions o = options;
      o.literalPasses = true;
      CustomerRows rows(literal);
      sotValues(fx.index, fx.matches(), o, rows);
      rows.putInto(literal);
    }
    EXPECT_EQ(indexed.count(), literal.count());
    for (int r = 1; r <= std::min(indexed.count(), literal.count()); ++r)
      EXPECT_EQ(testing::line(indexed, r), testing::line(literal, r)) << "row " << r;
    return indexed;
  }
};

double num(const Table& t, const char* field, int r = 1) { return t.num(t.field(field), r); }

TEST(SotCalculation, GoldenPricesAndNoDataPricesNothing) {
  const std::array<double, 5> p = sotPrices(1.5, 1.0);
  const double expected[] = {2.049, 3.848, 3.965, 2.192, 1.839};
  for (size_t m = 0; m < 5; ++m) EXPECT_NEAR(p[m], expected[m], 0.0005) << m;
  for (double v : sotPrices(0, 0)) EXPECT_EQ(v, 0);
  // One side without goals: its win has no chance, so no price.
  EXPECT_EQ(sotPrices(1.5, 0)[size_t(SotMarket::Away)], 0);
  EXPECT_GT(sotPrices(1.5, 0)[size_t(SotMarket::Home)], 1);
}

TEST(SotCalculation, TheWorkedExampleFigureByFigure) {
  World w;
  w.example();
  w.coming();
  const Table t = w.run();
  ASSERT_EQ(t.count(), 1);
  // Season 24 before the day: A's two home games, B's one away game.
  EXPECT_EQ(num(t, "gamesh"), 2);
  EXPECT_EQ(num(t, "soth"), 10);
  EXPECT_EQ(num(t, "goalsh"), 5);
  EXPECT_EQ(num(t, "gsoth"), 0.5);
  EXPECT_EQ(num(t, "sotgh"), 5);
  EXPECT_EQ(num(t, "gamesa"), 1);
  EXPECT_EQ(num(t, "sota"), 2);
  EXPECT_EQ(num(t, "gsota"), 0.5);
  EXPECT_NEAR(num(t, "leagueavg"), 8.0 / 21, 0.0005);
  EXPECT_EQ(num(t, "havgsco1"), 2);
  EXPECT_NEAR(num(t, "havgrec1"), 0.667, 0.0005);
  EXPECT_EQ(num(t, "hxgsotg1"), 2.5);
  EXPECT_NEAR(num(t, "hdef1"), 1.5 * 8 / 21 / (2.0 / 3), 0.0005);
  EXPECT_EQ(num(t, "axgsotg1"), 1);
  EXPECT_NEAR(num(t, "adef1"), 4 * 8.0 / 21 / 2, 0.0005);
  EXPECT_NEAR(num(t, "hxg1"), 2.5 * 4 * 8.0 / 21 / 2, 0.0005);
  EXPECT_EQ(num(t, "homexg"), num(t, "hxg1"));
  EXPECT_EQ(num(t, "awayxg"), num(t, "axg1"));
  // The prices from the stored expected goals.
  const std::array<double, 5> p = sotPrices(num(t, "homexg"), num(t, "awayxg"));
  EXPECT_NEAR(num(t, "cotaac"), p[0], 0.0005);
  EXPECT_NEAR(num(t, "cotauc"), p[4], 0.0005);
  // The current season: both change flags stay 1; the league's name.
  EXPECT_EQ(num(t, "changeh"), 1);
  EXPECT_EQ(num(t, "changea"), 1);
  EXPECT_EQ(num(t, "stats"), 1);
  EXPECT_EQ(t.str(t.field("result"), 1), "");
  EXPECT_EQ(t.str(t.field("codsteag"), 1), "01");
}

TEST(SotCalculation, WeightsPeriodsAndMissingSamples) {
  struct Case {
    const char* name;
    std::function<void(World&)> setUp;
    std::function<void(const Table&, const Table&)> check;  // the case against the worked example
  };
  const std::vector<Case> cases = {
      {"50 + 30 switched on give 0.8 of the mean",
       [](World& w) { w.options.periods = {SotPeriod{true, 365, 50}, {true, 365, 30}, {false, 1, 5}, {false, 1, 5}}; },
       [](const Table& t, const Table& base) { EXPECT_NEAR(num(t, "homexg"), 0.8 * num(base, "homexg"), 0.0011); }},
      {"a period without league games adds 0",
       [](World& w) { w.options.periods = {SotPeriod{true, 365, 100}, {true, 5, 50}, {false, 1, 5}, {false, 1, 5}}; },
       [](const Table& t, const Table& base) {
         EXPECT_EQ(num(t, "havgsco2"), 0);
         EXPECT_EQ(num(t, "hxg2"), 0);
         EXPECT_EQ(num(t, "homexg"), num(base, "homexg"));
       }},
      {"every period off gives 0 expected goals",
       [](World& w) { for (SotPeriod& p : w.options.periods) p.on = false; },
       [](const Table& t, const Table&) {
         EXPECT_EQ(num(t, "homexg"), 0);
         EXPECT_EQ(num(t, "awayxg"), 0);
         EXPECT_EQ(num(t, "cotaec"), 0);
         EXPECT_EQ(num(t, "cotauc"), 0);
         EXPECT_EQ(num(t, "highd"), 0);
       }},
  };
  World base;
  base.example();
  base.coming();
  const Table b = base.run();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.example();
    w.coming();
    c.setUp(w);
    c.check(w.run(), b);
  }
}

TEST(SotCalculation, ATeamWithoutHomeGamesZeroesBothTeamsPeriodFigures) {
  World w;
  w.example();
  w.coming("01003", "01002");  // C never played at home
  const Table t = w.run();
  EXPECT_EQ(num(t, "gamesh"), 0);
  EXPECT_EQ(num(t, "hxg1"), 0);
  EXPECT_EQ(num(t, "axg1"), 0);  // multiplied by C's defence figure, 0
  EXPECT_EQ(num(t, "cotaac"), 0);
}

TEST(SotCalculation, ChangeFlagsAndMonthEnds) {
  // The last month before 31 March starts on 29 February (2024).
  World w;
  w.options.basis = ConversionBasis::LastMonths;
  w.options.months = 1;
  w.options.window = {Date::fromYmd(2024, 3, 31), Date::fromYmd(2024, 3, 31)};
  w.played("2024-02-28", "01001", "01004", 9, 9, 1, 1);   // out of the month
  w.played("2024-02-29", "01001", "01004", 1, 0, 4, 0, "23");  // in, an earlier season with A at home
  w.played("2024-03-30", "01004", "01002", 1, 1, 2, 2);
  w.fx.game({"game", "0101", "24", "2024-03-31", "01001", "01002", 0, 0, 'S'});
  const Table t = w.run();
  ASSERT_EQ(t.count(), 1);
  EXPECT_NEAR(num(t, "leagueavg"), 3.0 / 8, 0.0005);
  EXPECT_EQ(num(t, "changeh"), 0);
  EXPECT_EQ(num(t, "changea"), 1);
  EXPECT_EQ(num(t, "gamesh"), 1);

  // The last N games: the league sample from the earlier first day of the
  // two teams' samples.
  World g;
  g.options.basis = ConversionBasis::LastGames;
  g.options.games = 1;
  g.played("2024-03-01", "01001", "01004", 1, 0, 2, 2);
  g.played("2024-03-10", "01001", "01004", 1, 0, 2, 2);
  g.played("2024-03-12", "01004", "01002", 0, 2, 2, 2);
  g.coming();
  const Table n = g.run();
  EXPECT_EQ(num(n, "gamesh"), 1);
  EXPECT_NEAR(num(n, "leagueavg"), 3.0 / 8, 0.0005);  // from 10 March: two games
}

TEST(SotCalculation, ResultsPricesAndTheList) {
  World w;
  w.example();
  const int ten = w.coming("01001", "01002", 'J', 10, 1);
  w.fx.matches().setNum(w.fx.matches().field("scorp1"), ten, 4);
  w.coming("01002", "01001", 'P');                    // postponed: out
  w.fx.game({"cup", "9001", "24", kDay.toIso(), "01001", "01002", 0, 0, 'S'});  // a cup: out
  const int none = w.coming("01002", "01003");
  for (const char* f : {"cotaa", "cotae", "cotad", "cotao", "cotau"}) w.fx.matches().setNum(w.fx.matches().field(f), none, 0);
  const Table t = w.run();
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(t.str(t.field("result"), 1), "*-1 (4-0)");
  // No offered price: no value and no marker.
  for (const char* f : {"cotaav", "cotaev", "cotadv", "cotaov", "cotauv", "highh", "highd", "higha", "higho", "highu"})
    EXPECT_EQ(num(t, f, 2), 0) << f;
  // "Select" reversed lists nothing.
  World r;
  r.example();
  r.coming();
  r.options.window = {kDay, kDay.addDays(-1)};
  EXPECT_EQ(r.run().count(), 0);
}

TEST(SotCalculation, AStopKeepsTheDisplayFieldsOfTheGamesNotReached) {
  World w;
  w.example();
  w.coming("01001", "01002", 'J', 2, 1);
  w.coming("01003", "01002", 'J', 1, 0);
  Table t("ulbrot", ulbrotSchema());
  CustomerRows rows(t);
  const SotRun run = sotValues(w.fx.index, w.fx.matches(), w.options, rows, [](int n, int) { return n < 2; });
  rows.putInto(t);
  EXPECT_TRUE(run.stopped);
  EXPECT_EQ(run.computed, 1);
  ASSERT_EQ(t.count(), 2);
  EXPECT_EQ(t.str(t.field("result"), 1), "2-1 (0-0)");
  EXPECT_EQ(num(t, "stats", 1), 1);
  // The second: its display fields, zeros and a blank result.
  EXPECT_EQ(t.str(t.field("league"), 2), t.str(t.field("league"), 1));
  EXPECT_FALSE(t.str(t.field("datamecic"), 2).empty());
  EXPECT_EQ(t.str(t.field("result"), 2), "");
  for (const char* f : {"stats", "homexg", "gamesh", "cotaac", "highh", "changeh"}) EXPECT_EQ(num(t, f, 2), 0) << f;
}

// ---- the generated folder: the index against the literal passes ----

class SotCalculationOracle : public testing::OracleWorld {};

TEST_F(SotCalculationOracle, TheIndexSelectsWhatTheLiteralPassesSelect) {
  size_t rows = 0;
  for (const char* code : {"9999", "1111", "0101", "1601"})
    for (ConversionBasis basis : {ConversionBasis::LastMonths, ConversionBasis::LastGames, ConversionBasis::CurrentSeason}) {
      SCOPED_TRACE(std::string(code) + " basis " + std::to_string(int(basis)));
      SotOptions o;
      o.window = {Date::fromYmd(2024, 2, 24), Date::fromYmd(2024, 3, 1)};
      o.scope = LeagueScope::of(code, ctx->state());
      o.basis = basis;
      o.months = 3;
      o.games = 4;
      Table fast("ulbrot", ulbrotSchema()), literal("ulbrot", ulbrotSchema());
      {
        CustomerRows r(fast);
        sotValues(index, m(), o, r);
        r.putInto(fast);
      }
      o.literalPasses = true;
      {
        CustomerRows r(literal);
        sotValues(index, m(), o, r);
        r.putInto(literal);
      }
      ASSERT_EQ(fast.count(), literal.count());
      for (int r = 1; r <= fast.count(); ++r) ASSERT_EQ(testing::line(fast, r), testing::line(literal, r)) << r;
      rows += size_t(fast.count());
      if (std::string(code) == "9999") {
        EXPECT_GT(fast.count(), 50);
        double xg = 0;
        fast.forEach([&](int r) { xg += fast.num(fast.field("homexg"), r); });
        EXPECT_GT(xg, 0);
      }
    }
  EXPECT_GT(rows, 200u);
}

// ---- markers and yields ----

struct Listed {
  double offered, calculated;
  int h, a;
  char state = 'J';
};

Table listOf(const std::vector<Listed>& games) {
  Table t("ulbrot", ulbrotSchema());
  for (const Listed& g : games) {
    const int r = t.append();
    t.setNum(t.field("cotaa"), r, g.offered);
    t.setNum(t.field("cotaac"), r, g.calculated);
    t.setNum(t.field("scor1"), r, g.h);
    t.setNum(t.field("scor2"), r, g.a);
    t.setStr(t.field("stare"), r, std::string(1, g.state));
  }
  return t;
}

TEST(SotHighlight, MarkersByTheirBounds) {
  const MarketHighlight h{true, 10, 50};
  struct Case {
    double offered, calculated;
    MarketHighlight h;
    int marker;
  };
  const std::vector<Case> cases = {
      {2.40, 2.00, h, 1},   {1.70, 2.00, h, 2},      {2.10, 2.00, h, 0},      {3.10, 2.00, h, 0},
      {1.00, 2.00, h, 0},   {0, 2.00, {true, 10, 150}, 0}, {2.40, 2.00, {true, 60, 50}, 0},
      {2.40, 2.00, {false, 10, 50}, 0}, {2.40, 0, h, 0},   {2.00, 2.00, {true, 0, 50}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offered) + " against " + std::to_string(c.calculated));
    EXPECT_EQ(sotMarker(sotValue(c.offered, c.calculated, c.h.on), c.h), c.marker);
  }
}

TEST(SotHighlight, YieldsOfTheValueBetsSwitchingAndUnplayedGames) {
  Table t = listOf({{2.00, 1.70, 2, 1}, {3.00, 2.50, 0, 1}, {1.50, 1.25, 1, 1}, {1.90, 2.50, 1, 0},
                    {2.40, 2.00, 0, 0, 'S'}, {1.00, 0.90, 1, 0}});
  SotHighlights h;
  EXPECT_EQ(remarkGames(t, h), 5);  // the first three and the scheduled one 1, the fourth 2
  EXPECT_EQ(remarkGames(t, h), 0);  // nothing changed: nothing written
  // An offered 1.00 marked 1 by hand is no bet.
  t.setNum(t.field("highh"), 6, 1);
  MarketYields y = marketYields(t);
  EXPECT_EQ(y[0].games, 4);  // played games with a price
  EXPECT_EQ(y[0].gamesv, 3);
  EXPECT_NEAR(y[0].won, 33.33, 0.005);
  EXPECT_NEAR(y[0].yield, -33.33, 0.005);
  EXPECT_EQ(y[1].gamesv, 0);
  EXPECT_EQ(y[1].yield, 0);

  // The market off then on: markers 0, then back; the values stay.
  h[0].on = false;
  remarkGames(t, h);
  EXPECT_EQ(marketYields(t)[0].gamesv, 0);
  h[0].on = true;
  remarkGames(t, h);
  EXPECT_EQ(marketYields(t)[0].gamesv, 3);

  // The market rows by name; a missing one is added, an extra one stays.
  LayoutRegistry reg;
  registerSotLayouts(reg);
  Table m("ulbrotm", reg.find("ulbrotm")->schema);
  m.setStr(m.field("market"), m.append(), "Draw");
  m.setStr(m.field("market"), m.append(), "Extra");
  padMarketTable(m);
  ASSERT_EQ(m.count(), 6);
  writeMarketYields(m, marketYields(t));
  EXPECT_EQ(m.str(m.field("market"), 3), "Home");
  EXPECT_NEAR(m.num(m.field("yield"), 3), -33.33, 0.005);
  EXPECT_EQ(m.num(m.field("games"), 2), 0);
}

// ---- the slots ----

TEST(SotSlots, TheDefaultStringAndRoundTrips) {
  const SotSettings defaults;
  const std::optional<std::string> s = encodeSotSettings(defaults);
  ASSERT_TRUE(s);
  EXPECT_EQ(*s, "01611210" "1365050" "1180030" "1120015" "1060005" "1010050" "1010050" "1010050" "1010050" "1010050");
  SotSettings other;
  other.league = 7;
  other.period = 4;
  other.periods[3].on = false;
  other.highlights[size_t(SotMarket::Draw)] = {false, 25, 150};
  other.highlights[size_t(SotMarket::Under)] = {true, 0, 200};
  const std::string text = *encodeSotSettings(other);
  EXPECT_EQ(text.substr(43, 14), "1010050" "0025150");  // away before draw
  EXPECT_EQ(decodeSotSettings(text, 93), other);
  other.league = 100;
  EXPECT_FALSE(encodeSotSettings(other));
}

TEST(SotSlots, CorruptStringsLoadNothing) {
  const std::string good = *encodeSotSettings({});
  struct Case {
    const char* name;
    std::string text;
    int rows;
  };
  const std::vector<Case> cases = {
      {"short", good.substr(0, 70), 93},
      {"a letter", "0x" + good.substr(2), 93},
      {"period 7", good.substr(0, 2) + "7" + good.substr(3), 93},
      {"weight 000", good.substr(0, 12) + "000" + good.substr(15), 93},
      {"league past the list", "94" + good.substr(2), 93},
      {"league 00", "00" + good.substr(2), 93},
  };
  for (const Case& c : cases) EXPECT_FALSE(decodeSotSettings(c.text, c.rows)) << c.name;
  EXPECT_TRUE(decodeSotSettings(good, 93));
}

TEST(SotSlots, TheTableHoldsTenSlots) {
  LayoutRegistry reg;
  registerSotLayouts(reg);
  Table t("ulbrots", reg.find("ulbrots")->schema);
  padSlotTable(t);
  ASSERT_EQ(t.count(), 10);
  EXPECT_FALSE(readSlot(t, 9).saved);
  EXPECT_EQ(readSlot(t, 9).name, "Nothing saved here");
  writeSlot(t, 9, std::string(40, 'n'), *encodeSotSettings({}));
  EXPECT_TRUE(readSlot(t, 9).saved);
  EXPECT_EQ(readSlot(t, 9).name, std::string(30, 'n'));
  EXPECT_EQ(readSlot(t, 9).value, *encodeSotSettings({}));
  padSlotTable(t);
  EXPECT_EQ(t.count(), 10);
}

}  // namespace
}  // namespace zelkor::privatescreens
