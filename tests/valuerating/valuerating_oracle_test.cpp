// The value rating list against its literal reference over the small
// generated folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "platform/text.h"
#include "support/demotemplate.h"
#include "support/gamesfixture.h"
#include "support/valueratingreference.h"
#include "valuerating/valuerating.h"
#include "valuerating/valueratinglist.h"

namespace zelkor::valuerating {
namespace {

class ValueRatingOracle : public ::testing::Test, public testing::Fixture {
 protected:
  ValueRatingOracle() {
    TableStore& s = ctx().tables();
    s.put(zelkor::slot::meciuri, zelkor::testing::smallDemoMatches());
    s.put(slot::ratingv, Table("ratingv", valueRatingSchema()));
    league("0101");
    world.today = Date::fromYmd(2025, 3, 1);
    world.myLeagues[0] = "01T101F202T1";
  }

  void check(const RatingvOptions& o) {
    const Table& m = matches();
    Table& list = ctx().tables().at(slot::ratingv);
    const RatingvOutcome out = running->refresh(o, world);
    const ValueRatingReference ref{m, o};
    const std::string single = o.cmbleagues >= 13 ? "0101" : "";
    const std::vector<int> games = ref.games(world.today, single, o.cmbleagues == 3 ? world.myLeagues[0] : "");
    ASSERT_GT(games.size(), 5u);
    ASSERT_EQ(list.count(), int(games.size()));
    EXPECT_EQ(out.priced, int(games.size()));
    const ValueRatingFields f(list);
    // The model's rounding in the table, applied to the reference alike.
    Table expected = list.emptyCopy("expected");
    for (size_t i = 0; i < games.size(); ++i) {
      const int row = int(i) + 1, g = games[i];
      SCOPED_TRACE(ref.code(g));
      ASSERT_EQ(std::string(text::trim(list.raw(f.codmeci, row))), ref.code(g));
      EXPECT_EQ(list.str(f.league, row), text::trim(leagueColumnText(ref.code(g), world.leaguesType)));
      const ValueRatingReference::Figures x = ref.figures(g);
      const MarketFigures mk = priceSample(x.similar);
      const int e = expected.append();
      auto near = [&](Field fl, double v) {
        expected.setNum(fl, e, v);
        EXPECT_NEAR(list.num(fl, row), expected.num(fl, e), 1e-9) << list.def(fl).name;
      };
      near(f.totalgh, x.totalh);
      near(f.totalga, x.totala);
      near(f.scoredh, x.scoredh);
      near(f.scoreda, x.scoreda);
      near(f.receivedh, x.recvh);
      near(f.receiveda, x.recva);
      near(f.ggh, x.ggh);
      near(f.gga, x.gga);
      near(f.ngh, x.ngh);
      near(f.nga, x.nga);
      near(f.validated, x.similar.games);
      for (size_t k = 0; k < size_t(kValueMarkets); ++k) {
        near(f.prob[k], mk.prob[k]);
        near(f.fair[k], mk.fair[k]);
      }
      for (size_t k = 0; k < 5; ++k) {
        near(f.gh[k], mk.gh[k]);
        near(f.ga[k], mk.ga[k]);
      }
      EXPECT_EQ(std::string(list.str(f.score, row)), text::trim(mk.score));
      if (o.optftht == 1) {
        for (size_t k = 0; k < size_t(kValueMarkets); ++k) EXPECT_EQ(list.num(f.offered[k], row), 0);
      }
    }
    // A pass of the highlight over the list gives the flags the refresh set.
    std::vector<double> flags;
    for (int r = 1; r <= list.recordCount(); ++r)
      for (size_t k = 0; k < size_t(kValueMarkets); ++k) flags.push_back(list.num(f.value[k], r) * 10 + list.num(f.probFlag[k], r));
    highlightList(list, o.highlightSettings());
    size_t at = 0;
    for (int r = 1; r <= list.recordCount(); ++r)
      for (size_t k = 0; k < size_t(kValueMarkets); ++k)
        EXPECT_EQ(list.num(f.value[k], r) * 10 + list.num(f.probFlag[k], r), flags[at++]);
  }

  void checkEachWindow(RatingvOptions o);

  // Every field of every row of the list as in `one`, numbers bit for bit;
  // gives the rows with a marker.
  int expectSameRows(const Table& one) {
    const Table& list = ctx().tables().at(slot::ratingv);
    EXPECT_EQ(list.recordCount(), one.recordCount());
    EXPECT_GT(list.count(), 1000);
    if (list.recordCount() != one.recordCount()) return 0;
    int marked = 0;
    for (int r = 1; r <= list.recordCount(); ++r)
      for (int i = 0; i < int(list.schema().size()); ++i) {
        const Field fd = list.field(list.schema()[size_t(i)].name);
        const Value a = list.get(fd, r), b = one.get(fd, r);
        if (std::holds_alternative<double>(a) && std::holds_alternative<double>(b)) {
          const double x = std::get<double>(a), y = std::get<double>(b);
          if (std::memcmp(&x, &y, sizeof x) != 0) {
            ADD_FAILURE() << r << " " << list.def(fd).name << ": " << x << " against " << y;
            return marked;
          }
        } else if (a != b) {
          ADD_FAILURE() << r << " " << list.def(fd).name;
          return marked;
        }
        if (list.def(fd).name == "verif") marked += !text::trim(list.raw(fd, r)).empty();
      }
    return marked;
  }

  ValueRatingEngine engine{ctx()};
  // Every run of 64 games or more counted in stretches of 100 sample games.
  ValueRatingEngine stretched{ctx(), {64, 32, 0, 100}};
  // Any list priced a run at a time on four threads.
  ValueRatingEngine threaded{ctx(), {64, 32, 4, 1024, 1, 4}};
  ValueRatingEngine threadedStretched{ctx(), {64, 32, 0, 100, 1, 4}};
  ValueRatingEngine* running = &engine;
  RatingvWorld world;
};

// Every league's games of the seasons `first` to `last`, each against all
// its seasons.
RatingvOptions seasonsOf(int first, int last) {
  RatingvOptions o;
  o.optzile = 5;
  o.spnseason1 = first;
  o.spnseason2 = last;
  o.cmbseason = 2;
  return o;
}

RatingvOptions sevenDays() {
  RatingvOptions o;
  o.optzile = 1;
  o.chktoday = true;
  return o;
}

TEST_F(ValueRatingOracle, SevenDaysAcrossTheDataSettings) {
  struct Case {
    const char* name;
    int cmbseason, lastX;
    bool h, a;
    int w, ftht;
  };
  const Case cases[] = {
      {"last 5 seasons, both windows of 50", 1, 5, true, true, 50, 2},
      {"last season, no window", 1, 1, false, false, 50, 2},
      {"all seasons, home window of 0", 2, 5, true, false, 0, 2},
      {"current season, away window of 100, half time", 3, 5, false, true, 100, 1},
      {"all seasons, both windows of 100, half time", 2, 5, true, true, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RatingvOptions o = sevenDays();
    o.cmbseason = c.cmbseason, o.spnLast = c.lastX, o.opthomeelo = c.h, o.optawayelo = c.a;
    o.spndifferenceelo = c.w, o.optftht = c.ftht;
    check(o);
  }
}

TEST_F(ValueRatingOracle, ASeasonOfOneLeagueAndOfAList) {
  RatingvOptions o;
  o.optzile = 5;
  o.spnseason1 = o.spnseason2 = 2024;
  o.cmbleagues = 13;
  o.spnLast = 1;
  check(o);
  o.cmbleagues = 3;
  o.spnseason1 = o.spnseason2 = 2025;
  o.cmbseason = 2;
  o.optftht = 1;
  o.opthomeelo = false;
  check(o);
}

// The rating windows over one league: both sides of 50, away only of 30,
// home only of 0 (equal ratings).
void ValueRatingOracle::checkEachWindow(RatingvOptions o) {
  struct Case {
    const char* name;
    bool h, a;
    int w;
  };
  const Case cases[] = {{"both windows of 50", true, true, 50}, {"away window of 30", false, true, 30}, {"home window of 0", true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.cmbleagues = 13;
    o.cmbseason = 2;
    o.opthomeelo = c.h, o.optawayelo = c.a, o.spndifferenceelo = c.w;
    check(o);
  }
}

// A league's whole history is priced in one sweep per league (the look-back
// path); it must give what the walk and the plain scan give, with the
// sweep's counts in 16 bits (a sample this size) and in 32.
TEST_F(ValueRatingOracle, TheWholeHistoryOfOneLeague) {
  RatingvOptions o;
  o.optzile = 5;
  o.spnseason1 = 2005;
  o.spnseason2 = 2025;
  ValueRatingEngine wide{ctx(), {64, 32, 4, 1024, 20000, 8, 0}};
  for (ValueRatingEngine* e : {&engine, &wide}) {
    running = e;
    checkEachWindow(o);
  }
}

// Some weeks of one league against all its seasons: too few games for the
// sweep, enough to walk the sample's blocks ordered by rating.
TEST_F(ValueRatingOracle, SomeWeeksOfOneLeagueAgainstItsSeasons) {
  RatingvOptions o;
  o.optzile = 4;
  o.date1 = Date::fromYmd(2024, 12, 1);
  o.date2 = Date::fromYmd(2025, 1, 20);
  checkEachWindow(o);
}

// A season of one league against all its seasons is counted from the
// games before each stretch of it, then the few since one by one; here
// with stretches short enough that a season takes several.
TEST_F(ValueRatingOracle, ASeasonOfOneLeagueCountedInStretches) {
  running = &stretched;
  RatingvOptions o;
  o.optzile = 5;
  o.spnseason1 = o.spnseason2 = 2023;
  checkEachWindow(o);
}

// A look-back over every league on several threads, each run handed back
// whole: the same rows as game by game, the stretched count too.
TEST_F(ValueRatingOracle, AllLeaguesOnSeveralThreads) {
  RatingvOptions o;
  o.optzile = 5;
  o.spnseason1 = o.spnseason2 = 2025;
  o.cmbseason = 2;
  for (ValueRatingEngine* e : {&threaded, &threadedStretched}) {
    running = e;
    check(o);
    o.optftht = 1, o.opthomeelo = false;
    check(o);
    o.optftht = 2, o.opthomeelo = true, o.cmbseason = 1, o.spnLast = 2;
    check(o);
    o.cmbseason = 2;
  }
}

// A long list's own ways (its display texts a stretch of rows at a time on
// several threads, each run's values handed over field by field and stored
// in one bulk write) against the list priced game by game on one thread:
// every field of every row the same, numbers bit for bit, markers too.
TEST_F(ValueRatingOracle, SeveralThreadsStoreWhatOneThreadStores) {
  Table& list = ctx().tables().at(slot::ratingv);
  Table& mg = ctx().tables().put(slot::mygames, Table("mygames", {C("codmeci", 10), C("verif", 12)}));
  const Table& m = matches();
  const Field code = m.field("codmeci");
  for (int r = 1; r <= m.recordCount(); r += 97) {
    const int g = mg.append();
    mg.setStr(mg.field("codmeci"), g, text::trim(m.raw(code, r)));
    mg.setStr(mg.field("verif"), g, "*" + std::to_string(r));
  }
  RatingvOptions o;
  o.optzile = 5;
  o.spnseason1 = 2023;
  o.spnseason2 = 2025;
  o.cmbseason = 2;
  const auto sameRows = [&](const Table& one) { EXPECT_GT(expectSameRows(one), 10); };
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    if (variant == 1) o.optftht = 1, o.opthomeelo = false;
    if (variant == 2) o.optftht = 2, o.opthomeelo = true, o.cmbseason = 1, o.spnLast = 2;
    engine.refresh(o, world);
    const Table one = list.clone("one");
    for (ValueRatingEngine* e : {&threaded, &threadedStretched}) {
      e->refresh(o, world);
      sameRows(one);
    }
  }
}

// The whole-history sweep's tree with its small nodes read game by game
// (none of them, the default few, nodes of up to 5 or 200 games) in
// both count widths, against each game's sample walked over the league's
// rating blocks: every field of every row the same, for each rating
// window, on all leagues' histories (samples of every size, the nodes'
// edges met at every place).
TEST_F(ValueRatingOracle, TheSweepReadingSmallNodesGameByGameCountsWhatTheWalkCounts) {
  Table& list = ctx().tables().at(slot::ratingv);
  RatingvOptions o = seasonsOf(2005, 2025);
  ValueRatingEngine walked{ctx(), {size_t(1) << 30}};
  const ValueRatingEngine::Counting swept{64, 32, size_t(1) << 20, 1024, 20000, 8, 65536};
  struct Way {
    const char* name;
    size_t scanned, narrowBelow;
  };
  const Way ways[] = {{"no node read game by game", 0, 65536}, {"the default", swept.scanned, 65536},
                      {"nodes of up to 200 games", 200, 65536}, {"32-bit counts", swept.scanned, 0},
                      {"32-bit counts, nodes of up to 5", 5, 0}};
  struct Window {
    bool h, a;
    int w;
  };
  for (const Window& win : {Window{true, true, 50}, Window{false, true, 30}, Window{true, false, 0}, Window{true, true, 7}}) {
    SCOPED_TRACE(std::to_string(win.h) + std::to_string(win.a) + " " + std::to_string(win.w));
    o.opthomeelo = win.h, o.optawayelo = win.a, o.spndifferenceelo = win.w;
    walked.refresh(o, world);
    const Table plain = list.clone("plain");
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      ValueRatingEngine::Counting c = swept;
      c.scanned = way.scanned;
      c.narrowBelow = way.narrowBelow;
      ValueRatingEngine e{ctx(), c};
      e.refresh(o, world);
      expectSameRows(plain);
    }
  }
}

// The list's day and kick-off order, taken from one key a record, against
// the table's own sort of the list in code order (the plain way): the same
// games in the same places, ties in code order.
TEST_F(ValueRatingOracle, TheListsOrderIsTheTablesSortOfItsCodeOrder) {
  Table& list = ctx().tables().at(slot::ratingv);
  const RatingvOptions o = seasonsOf(2022, 2025);
  for (ValueRatingEngine* e : {&engine, &threaded}) {
    e->refresh(o, world);
    // Fewer days than games: the list is counted out by day (the other way
    // is the sort of every key, which the list of a week takes).
    const ValueRatingFields lf(list);
    std::vector<int32_t> days;
    for (int r = 1; r <= list.recordCount(); ++r) days.push_back(list.days(lf.datameci)[r - 1]);
    EXPECT_LT(*std::max_element(days.begin(), days.end()) - *std::min_element(days.begin(), days.end()),
              list.recordCount());
    Table plain = list.clone("plain");
    const ValueRatingFields f(plain);
    plain.sort({{f.codmeci}});
    plain.sort({{f.datameci}, {f.orameci}});
    ASSERT_EQ(plain.recordCount(), list.recordCount());
    ASSERT_GT(list.recordCount(), 1000);
    int ties = 0;
    for (int r = 1; r <= list.recordCount(); ++r) {
      ASSERT_EQ(plain.raw(f.codmeci, r), list.raw(f.codmeci, r)) << r;
      ties += r > 1 && list.date(f.datameci, r) == list.date(f.datameci, r - 1) &&
              list.raw(f.orameci, r) == list.raw(f.orameci, r - 1);
    }
    EXPECT_GT(ties, 100);
  }
}

}  // namespace
}  // namespace zelkor::valuerating
