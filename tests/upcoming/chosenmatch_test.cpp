// The chosen match's figures: the sample of similar earlier games, the
// counts of each market within its priced set, and the label texts.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "data/coretables.h"
#include "data/upcominglist.h"
#include "fixture.h"
#include "football/matchstate.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "upcoming/panels/chosenmatch.h"

namespace zelkor::upcoming {
namespace {

// Checks which earlier games form the sample for a chosen match, what hits and returns are counted
// from that sample, and how the label texts show them. A Played value describes one game; the
// fixture writes it into a match table and keeps the record number, so that a test can name the
// records it expects. The first tests ask SimilarSample directly, while ChosenMatchChoice adds a
// row to the upcoming list and runs chooseMatch over the same table and index. The last test
// compares the index with a plain scan. Each TEST_F gets a fresh table and index, but the steps
// inside one test share them.
struct Played {
  const char* code;
  Date day;
  double eloHome, eloAway, formHome, formAway;
  int scor1, scor2;
  double cotaa, cotae, cotad, cotao, cotau;
  // J is read as played, so a game names its state only when it has to stay out of the sample, as
  // the one with S does.
  const char* stare = "J";
};

class ChosenMatchFigures : public ::testing::Test {
 protected:
  // Returns the number of the new record. Samples are compared as lists of these numbers in table
  // order, so the order of the add calls matters to the expectations.
  int add(const Played& p) {
    return matches_.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, p.code);
      t.setStr(t.field("stare"), r, p.stare);
      t.setDate(t.field("datameci"), r, p.day);
      t.setNum(t.field("elohomeo"), r, p.eloHome);
      t.setNum(t.field("eloawayo"), r, p.eloAway);
      t.setNum(t.field("formah"), r, p.formHome);
      t.setNum(t.field("formaa"), r, p.formAway);
      t.setNum(t.field("scor1"), r, p.scor1);
      t.setNum(t.field("scor2"), r, p.scor2);
      t.setNum(t.field("cotaa"), r, p.cotaa);
      t.setNum(t.field("cotae"), r, p.cotae);
      t.setNum(t.field("cotad"), r, p.cotad);
      t.setNum(t.field("cotao"), r, p.cotao);
      t.setNum(t.field("cotau"), r, p.cotau);
    });
  }
  std::vector<int> sample(const SimilarWindows& w = {}) { return index_.records(matches_, chosen_, w); }

  const Date day_ = Date::fromYmd(2025, 2, 19);
  // The games in the tests are placed by their distance from these figures: ratings 1500 and 1400,
  // forms 8 and 6, league 0101 from the first four characters of the code. The date has to stay
  // equal to day_, because the games are dated relative to day_.
  ChosenMatch chosen_{"0101123456", Date::fromYmd(2025, 2, 19), 1500, 1400, 8, 6};
  Table matches_{"meciuri", meciuriSchema()};
  SimilarSample index_;
};

TEST_F(ChosenMatchFigures, SampleIsPlayedGamesStrictlyBeforeTheDayWithinEveryTickedWindow) {
  const int dayBefore = add({"0101000001", day_.addDays(-1), 1500, 1400, 8, 6, 1, 0, 2, 3, 4, 2, 2});
  add({"0101000002", day_, 1500, 1400, 8, 6, 1, 0, 2, 3, 4, 2, 2});                        // same day
  add({"0101000003", day_.addDays(-2), 1500, 1400, 8, 6, 0, 0, 0, 0, 0, 0, 0, "S"});     // not played
  // Sits on the limits of the default windows: both ratings are 50 away and the home form is 10
  // away (18 against 8). It must be found, so the limits themselves belong to the window.
  const int edge = add({"0101000004", day_.addDays(-3), 1550, 1350, 18, 0, 1, 0, 2, 3, 4, 2, 2});
  // One rating point past the limit, 51 above 1500, with everything else equal to the chosen
  // match. Only the home rating window keeps it out.
  const int outHome = add({"0101000005", day_.addDays(-3), 1551, 1400, 8, 6, 1, 0, 2, 3, 4, 2, 2});
  // The away form is 11 above 6, one past the limit, so this game depends on the away form window
  // alone.
  const int outForm = add({"0101000006", day_.addDays(-3), 1500, 1400, 8, 17, 1, 0, 2, 3, 4, 2, 2});
  const int otherLeague = add({"0102000007", day_.addDays(-3), 1500, 1400, 8, 6, 1, 0, 2, 3, 4, 2, 2});

  EXPECT_EQ(sample(), (std::vector<int>{dayBefore, edge}));

  // A band of 0 still filters: it asks for equal figures and does not switch the window off. The
  // edge game therefore drops out and the identical one stays.
  SimilarWindows exact;
  exact.eloBand = 0;
  exact.formBand = 0;
  EXPECT_EQ(sample(exact), (std::vector<int>{dayBefore}));

  // Unticking the home rating lets in the game at 1551. The one with away form 17 is still held
  // back by its own window.
  SimilarWindows noHomeElo;
  noHomeElo.homeElo = false;
  EXPECT_EQ(sample(noHomeElo), (std::vector<int>{dayBefore, edge, outHome}));

  // The home rating is unticked here too, so both outliers come in; what remains is the away
  // rating, the league and the date.
  SimilarWindows noForm;
  noForm.homeForm = noForm.awayForm = false;
  noForm.homeElo = false;
  EXPECT_EQ(sample(noForm), (std::vector<int>{dayBefore, edge, outHome, outForm}));

  SimilarWindows everyLeague;
  everyLeague.onlyLeague = false;
  EXPECT_EQ(sample(everyLeague), (std::vector<int>{dayBefore, edge, otherLeague}));

  // With ratings and league out of play, the away form of 17 is the one thing that still excludes
  // a played earlier game.
  SimilarWindows formOnly;
  formOnly.homeElo = formOnly.awayElo = false;
  formOnly.onlyLeague = false;
  EXPECT_EQ(sample(formOnly), (std::vector<int>{dayBefore, edge, outHome, otherLeague}));

  // A change of the table is seen.
  matches_.setStr(matches_.field("stare"), dayBefore, "S");
  // The same index has already answered for this table, so a kept answer must not outlive a change
  // of a game's state.
  EXPECT_EQ(sample(), (std::vector<int>{edge}));
}

// A game enters the 1/X/2 set only with all three prices, and the over/under set is judged
// separately. The third game is a home win at 1.5 without a draw price; if it were counted, the
// home figures would read 2 hits and 3.5 returned instead of 1 and 2.0.
TEST_F(ChosenMatchFigures, HitsCountOnlyInsideTheirMarketsPricedSet) {
  const Date d = day_.addDays(-1);
  add({"0101000001", d, 1500, 1400, 8, 6, 3, 0, 2.0, 3.0, 4.0, 1.8, 2.0});  // home, over
  add({"0101000002", d, 1500, 1400, 8, 6, 1, 1, 2.5, 3.2, 3.0, 2.1, 1.7});  // draw, under
  add({"0101000003", d, 1500, 1400, 8, 6, 3, 0, 1.5, 0, 5.0, 0, 0});        // no draw price, no O/U
  const SimilarFigures f = index_.figures(matches_, chosen_, {});
  EXPECT_EQ(f.n1, 2);
  EXPECT_EQ(f.n2, 2);
  EXPECT_EQ(f.home.hits, 1);
  EXPECT_DOUBLE_EQ(f.home.stake.returns, 2.0);
  // Each priced game puts one stake on every outcome, so the stakes equal n1 and not the number of
  // hits.
  EXPECT_EQ(f.home.stake.stakes, 2);
  EXPECT_EQ(f.draw.hits, 1);
  EXPECT_DOUBLE_EQ(f.draw.stake.returns, 3.2);
  EXPECT_EQ(f.away.hits, 0);
  EXPECT_EQ(f.over.hits, 1);
  // The 1-1 game has two goals and counts as under, the 3-0 game has three and counts as over.
  EXPECT_EQ(f.under.hits, 1);
  EXPECT_DOUBLE_EQ(f.under.stake.returns, 1.7);

  // A game won at home with no draw price is outside the set: the rate
  // cannot pass 100.
  SimilarFigures alone;
  addGame(alone, 2, 1, 1.9, 0, 4.0, 1.9, 1.9);
  EXPECT_EQ(alone.n1, 0);
  EXPECT_EQ(alone.home.hits, 0);
  // With no stakes there is nothing to divide by, so the label shows fixed zeros, which are one
  // character wider than a computed 0.00.
  EXPECT_EQ(marketLabel(alone.home).text, "   0, (000.00%),     000.00% profit");
  // The missing draw price does not touch the other market: three goals at 1.9 give one hit and a
  // return of 1.9 on one stake, hence 90 percent profit.
  EXPECT_EQ(alone.n2, 1);
  EXPECT_EQ(marketLabel(alone.over).text, "   1, (100.0%),     90.00% profit");
}

// The figures asked again for the same game are kept; a changed score or
// price, another game or other windows are counted afresh.
TEST_F(ChosenMatchFigures, FiguresAskedAgainFollowTheTableTheGameAndTheWindows) {
  const Date d = day_.addDays(-1);
  const int won = add({"0101000001", d, 1500, 1400, 8, 6, 3, 0, 2.0, 3.0, 4.0, 1.8, 2.0});
  add({"0101000002", d, 1500, 1400, 8, 6, 1, 1, 2.5, 3.2, 3.0, 2.1, 1.7});
  EXPECT_EQ(index_.figures(matches_, chosen_, {}).home.hits, 1);
  // Asked twice with nothing changed, so that a repeated answer is checked before the table is
  // altered.
  EXPECT_EQ(index_.figures(matches_, chosen_, {}).home.hits, 1);

  matches_.setNum(matches_.field("scor1"), won, 0);  // now 0-2
  matches_.setNum(matches_.field("scor2"), won, 2);
  EXPECT_EQ(index_.figures(matches_, chosen_, {}).home.hits, 0);
  // The 0-2 result moves the win to the away side, whose price of 4.0 becomes the return; the
  // other game was a draw and adds nothing.
  EXPECT_DOUBLE_EQ(index_.figures(matches_, chosen_, {}).away.stake.returns, 4.0);
  matches_.setNum(matches_.field("cotad"), won, 5.0);
  EXPECT_DOUBLE_EQ(index_.figures(matches_, chosen_, {}).away.stake.returns, 5.0);

  // A rating of 1700 is 200 away from both games, so the sample is empty until the home rating
  // window is unticked below. The answer kept for chosen_ must not be reused for either question.
  ChosenMatch far = chosen_;
  far.eloHome = 1700;
  EXPECT_EQ(index_.figures(matches_, far, {}).n1, 0);
  SimilarWindows anyRating;
  anyRating.homeElo = false;
  EXPECT_EQ(index_.figures(matches_, far, anyRating).n1, 2);
}

TEST_F(ChosenMatchFigures, LabelTexts) {
  auto outcome = [](int hits, int stakes, double returns) {
    OutcomeFigures o;
    o.hits = hits;
    o.stake.stakes = stakes;
    o.stake.returns = returns;
    return o;
  };
  struct Case {
    OutcomeFigures o;
    const char* text;
    bool bold;
  };
  // Profit is returns less stakes, divided by stakes: 12.5 back on 10 gives 25 percent, 7 back on
  // 8 gives -12.5. Bold needs a real gain, so breaking even at 4 on 4 stays plain. Computed
  // figures fill five characters and give up decimals to fit, as in 100.0 and -12.5.
  const Case cases[] = {
      {outcome(0, 0, 0), "   0, (000.00%),     000.00% profit", false},
      {outcome(5, 10, 12.5), "   5, (50.00%),     25.00% profit", true},
      {outcome(3, 8, 7), "   3, (37.50%),     -12.5% profit", false},
      {outcome(4, 4, 4), "   4, (100.0%),      0.00% profit", false},
      {outcome(120, 400, 300), " 120, (30.00%),     -25.0% profit", false},
  };
  for (const Case& c : cases) {
    const MarketLabel l = marketLabel(c.o);
    EXPECT_EQ(l.text, c.text);
    EXPECT_EQ(l.bold, c.bold) << c.text;
  }
  // Short numbers are padded on the left, ratings to four characters and forms to three, so the
  // labels keep their width.
  EXPECT_EQ(eloLabel(1500, 987), "1500/ 987");
  EXPECT_EQ(formLabel(8, 12), "  8/ 12");
  EXPECT_EQ(totalGamesLabel(42, 7), "  42(1/X/2),   7(O/U)");
  EXPECT_EQ(sampleSizeCaption('H', 12), "H   12 games");
  EXPECT_EQ(sampleSizeCaption('A', 0), "A    0 games");
}

// The whole choice of a row: the hand-over, the captions, the warnings
// and the figures.
class ChosenMatchChoice : public ChosenMatchFigures {
 protected:
  int row(double eloHome, double eloAway) {
    return list_.appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, "0101123456");
      t.setDate(t.field("datameci"), r, day_);
      t.setNum(t.field("elohomeo"), r, eloHome);
      t.setNum(t.field("eloawayo"), r, eloAway);
      t.setNum(t.field("formah"), r, 8);
      t.setNum(t.field("formaa"), r, 6);
      t.setStr(t.field("codechipa1"), r, "01001");
      t.setStr(t.field("codechipa2"), r, "01002");
      // The blanks around the name are deliberate: the hand-over is expected to deliver it
      // trimmed.
      t.setStr(t.field("txtechipa1"), r, " Home Side ");
      t.setStr(t.field("txtechipa2"), r, "Away Side");
      t.setNum(t.field("home_val3"), r, 12);
      t.setNum(t.field("away_val3"), r, 7);
    });
  }
  // Calls within one test share the goals, the prompter and the progress recorder, so a test that
  // chooses several times has to reset what it checks.
  ChosenMatchRun choose(int rec, bool refresh = true) {
    return chooseMatch(list_, rec, matches_, index_, windows_, refresh, goals_, prompter_, progress_);
  }
  Table list_{"meciuriupcoming", meciuriupcomingSchema()};
  SimilarWindows windows_;
  ProgramState::Goals goals_;
  zelkor::testing::ScriptedPrompter prompter_;
  testing::RecordingProgress progress_;
};

TEST_F(ChosenMatchChoice, FiguresOfAMatchWithRatings) {
  add({"0101000001", day_.addDays(-1), 1500, 1400, 8, 6, 2, 1, 2.0, 3.0, 4.0, 1.8, 2.0});
  const int r = row(1500, 1400);
  const ChosenMatchRun out = choose(r);
  ASSERT_TRUE(out.row);
  EXPECT_EQ(goals_.vpgoalsliga, "0101");
  EXPECT_EQ(goals_.vpgoalsteam1, "01001");
  EXPECT_EQ(goals_.vpgoalsteam1txt, "Home Side");
  EXPECT_EQ(goals_.vpgoalsteam2txt, "Away Side");
  EXPECT_EQ(out.label1, "H   12 games");
  EXPECT_EQ(out.label4, "A    7 games");
  ASSERT_TRUE(out.labels);
  EXPECT_EQ(out.labels->elo, "1500/1400");
  EXPECT_EQ(out.labels->form, "  8/  6");
  EXPECT_EQ(out.labels->totalGames, "   1(1/X/2),   1(O/U)");
  // One stake at 2.0 that won returns 2.0, a profit of 100 percent. The next market lost its only
  // stake and shows -100.
  EXPECT_EQ(out.labels->markets[0].text, "   1, (100.0%),     100.0% profit");
  EXPECT_TRUE(out.labels->markets[0].bold);
  EXPECT_EQ(out.labels->markets[1].text, "   0, ( 0.00%),      -100% profit");
  EXPECT_FALSE(out.labels->markets[1].bold);
  EXPECT_EQ(progress_.begins, std::vector<int>{15});
  // The progress display starts at 0 and is put back to 0 before its single end.
  EXPECT_EQ(progress_.steps.front(), 0);
  EXPECT_EQ(progress_.steps.back(), 0);
  EXPECT_EQ(progress_.ends, 1);
  EXPECT_TRUE(prompter_.prompts.empty());
}

TEST_F(ChosenMatchChoice, HandOverAlwaysFiguresOnlyWhenAsked) {
  struct Case {
    const char* name;
    double eloHome;
    bool refresh, anyWindow;
    std::vector<std::string> told;
    bool tickHomeElo;
  };
  // Refresh off is silent, whereas a missing rating or having no window ticked is told to the
  // user. Only the last case asks for the home rating to be ticked again.
  const Case cases[] = {
      {"refresh off", 1500, false, true, {}, false},
      {"no rating", 0, true, true, {"Info: This game has not enough data."}, false},
      {"no window", 1500, true, false, {"Info: Please select at least one button!"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter_.clear();
    progress_.begins.clear();
    goals_ = {};
    windows_ = {};
    // The league restriction keeps its default here and does not count as a ticked window.
    if (!c.anyWindow) windows_.homeElo = windows_.awayElo = windows_.homeForm = windows_.awayForm = false;
    const ChosenMatchRun out = choose(row(c.eloHome, 1400), c.refresh);
    EXPECT_TRUE(out.row);
    EXPECT_EQ(out.label1, "H   12 games");
    EXPECT_EQ(goals_.vpgoalsliga, "0101");
    EXPECT_FALSE(out.labels);
    EXPECT_EQ(prompter_.toldLines(), c.told);
    EXPECT_EQ(out.tickHomeElo, c.tickHomeElo);
    EXPECT_TRUE(progress_.begins.empty());
  }
  // No current record: nothing at all.
  goals_ = {};
  // Record numbers start at 1, so 0 and one past the last record both mean that no row is current.
  EXPECT_FALSE(choose(0).row);
  EXPECT_FALSE(choose(list_.recordCount() + 1).row);
  // X is what a freshly reset Goals holds, which shows that the hand-over did not write to it.
  EXPECT_EQ(goals_.vpgoalsliga, "X");
}

// The index against a plain scan of the generated folder's match table,
// for random matches and windows; the rates of a market add up to 100.
TEST(ChosenMatchOracle, IndexFindsWhatAScanFinds) {
  const Table m = zelkor::testing::smallDemoMatches();
  const Field stare = m.field("stare"), codmeci = m.field("codmeci"), datameci = m.field("datameci"),
              eh = m.field("elohomeo"), ea = m.field("eloawayo"), fh = m.field("formah"), fa = m.field("formaa");
  std::vector<int> played;
  m.forEach([&](int r) {
    if (football::isPlayed(m.raw(stare, r)) && m.num(eh, r) > 0) played.push_back(r);
  });
  // Guards the modulo below against an empty list and makes sure that the random picks have enough
  // games to choose from.
  ASSERT_GT(played.size(), 100u);
  // One index serves all 40 rounds, so anything it keeps from one question is tried against the
  // next match and windows.
  SimilarSample index;
  // A fixed seed with plain modulo repeats the same picks on every standard library, so the round
  // number in the trace is enough to find a failure again.
  std::mt19937 rng(7);
  for (int k = 0; k < 40; ++k) {
    const int r = played[rng() % played.size()];
    const ChosenMatch c{m.str(codmeci, r), m.date(datameci, r), m.num(eh, r), m.num(ea, r), m.num(fh, r),
                        m.num(fa, r)};
    SimilarWindows w;
    w.homeElo = rng() % 2, w.awayElo = rng() % 2, w.homeForm = rng() % 2, w.awayForm = rng() % 2;
    // Rating bands run from 0 to 100 in steps of 5, so exact equality is among the cases.
    w.eloBand = 5.0 * (rng() % 21);
    w.formBand = 1.0 + rng() % 15;
    w.onlyLeague = rng() % 2;
    SCOPED_TRACE(k);
    std::vector<int> scan;
    auto in = [](double v, double centre, double band) { return v >= centre - band && v <= centre + band; };
    m.forEach([&](int s) {
      if (!football::isPlayed(m.raw(stare, s)) || !(m.date(datameci, s) < c.date)) return;
      if (w.onlyLeague && m.str(codmeci, s).substr(0, 4) != c.codmeci.substr(0, 4)) return;
      if (w.homeElo && !in(m.num(eh, s), c.eloHome, w.eloBand)) return;
      if (w.awayElo && !in(m.num(ea, s), c.eloAway, w.eloBand)) return;
      if (w.homeForm && !in(m.num(fh, s), c.formHome, w.formBand)) return;
      if (w.awayForm && !in(m.num(fa, s), c.formAway, w.formBand)) return;
      scan.push_back(s);
    });
    // Compares order as well as content: the index has to return records in the order in which
    // forEach visits them.
    EXPECT_EQ(index.records(m, c, w), scan);
    const SimilarFigures f = index.figures(m, c, w);
    // Every game in the priced set has exactly one of the three results, so the hits must add up
    // to the size of the set.
    if (f.n1 > 0) {
      EXPECT_EQ(f.home.hits + f.draw.hits + f.away.hits, f.n1);
    }
    if (f.n2 > 0) {
      EXPECT_EQ(f.over.hits + f.under.hits, f.n2);
    }
  }
}

}  // namespace
}  // namespace zelkor::upcoming
