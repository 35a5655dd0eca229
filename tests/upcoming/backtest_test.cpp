// The backtest's figures on small lists, one game a line, and its labels.

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "data/upcominglist.h"
#include "football/expression.h"
#include "upcoming/filters/backtest.h"
#include "upcoming/listfilter.h"

namespace zelkor::upcoming::testing {
namespace {

using M = BacktestMarket;

// "J 1-1 0-1 h2.5 d3.4 a4 o1.9 u1.9 gg2 ng1.8 o05:1.1 u05:7 o15:1.3 u15:3.5 o35:3 u35:1.4 code:0101000001 sel"
// and the goal minutes "mh:12" / "ma:12D" (a "1" in each listed minute, a "D"
// after the number for two goals), "nominutes" for a game without them.
class List {
 public:
  List() : t_("meciuriupcoming", meciuriupcomingSchema()) {}
  // Reads the state, the full-time score and the half-time score in that fixed order, then the
  // remaining words in whatever order they come. Returns the new record's number.
  int add(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    const int r = t_.append();
    t_.setStr(t_.field("stare"), r, word);
    // Adding 1000000 and dropping the first digit pads the record number to six digits: record 7
    // becomes "0101000007". Each game thus has its own code within one league unless "code:"
    // replaces it.
    t_.setStr(t_.field("codmeci"), r, "0101" + std::to_string(1000000 + r).substr(1));
    // Ninety zeros are a full match without a goal, so a line without "mh:" or "ma:" has minute
    // data in which nobody scored.
    t_.setStr(t_.field("mgolh"), r, std::string(90, '0'));
    t_.setStr(t_.field("mgola"), r, std::string(90, '0'));
    t_.setStr(t_.field("mgol"), r, "0");
    auto score = [&](const char* a, const char* b, const std::string& s) {
      const size_t dash = s.find('-');
      t_.setNum(t_.field(a), r, std::stod(s.substr(0, dash)));
      t_.setNum(t_.field(b), r, std::stod(s.substr(dash + 1)));
    };
    in >> word;
    score("scor1", "scor2", word);
    in >> word;
    score("scorp1", "scorp2", word);
    const std::pair<const char*, const char*> prices[] = {
        {"h", "cotaa"},    {"d", "cotae"},    {"a", "cotad"},    {"o", "cotao"},     {"u", "cotau"},
        {"gg", "gg"},      {"ng", "ng"},      {"o05:", "cotao0"}, {"u05:", "cotau0"}, {"o15:", "cotao1"},
        {"u15:", "cotau1"}, {"o35:", "cotao3"}, {"u35:", "cotau3"}};
    while (in >> word) {
      if (word == "sel") {
        t_.setFlag(t_.field("lineselect"), r, true);
      } else if (word == "nominutes") {
        t_.setStr(t_.field("mgol"), r, "1");
      } else if (word.starts_with("code:")) {
        t_.setStr(t_.field("codmeci"), r, word.substr(5));
      } else if (word.starts_with("mh:") || word.starts_with("ma:")) {
        // Each "mh:" or "ma:" word starts from an empty match, so a second one for the same side
        // replaces the first and does not add to it.
        std::string s(90, '0');
        std::istringstream minutes(word.substr(3));
        std::string m;
        while (std::getline(minutes, m, ',')) {
          const bool two = m.back() == 'D';
          // Minutes count from 1 and characters from 0: "70D" puts a 'D' at index 69.
          s[size_t(std::stoi(two ? m.substr(0, m.size() - 1) : m) - 1)] = two ? 'D' : '1';
        }
        t_.setStr(t_.field(word[1] == 'h' ? "mgolh" : "mgola"), r, s);
      } else {
        bool known = false;
        // The longest key first: "o05:" before "o".
        for (size_t len : {4u, 2u, 1u})
          for (const auto& [key, field] : prices) {
            const std::string k = key;
            // Once a key has matched, the remaining keys are passed over. Were "o" tried first on
            // "o05:1.1", the digit after it would fit and the over 2.5 price would become 5.
            if (known || k.size() != len || !word.starts_with(k) || word.size() == k.size()) continue;
            const char next = word[k.size()];
            // Requiring a digit or a point sends a misspelt word to the failure below, where
            // std::stod would throw. The cast is needed because std::isdigit is undefined for
            // negative values.
            if (!std::isdigit(static_cast<unsigned char>(next)) && next != '.') continue;
            t_.setNum(t_.field(field), r, std::stod(word.substr(k.size())));
            known = true;
          }
        // A non-fatal failure: the test is marked failed but goes on, so one run reports each
        // unknown word.
        if (!known) ADD_FAILURE() << "unknown word " << word;
      }
    }
    return r;
  }
  Table& table() { return t_; }
  std::vector<int> all() const { return t_.rows(); }
  // Backtests the whole list with no filter. Tests that need a filtered set call backtest()
  // themselves with the filter's rows.
  BacktestResult run(const BacktestOptions& o = {}) {
    const std::vector<int> rows = all();
    return backtest(t_, rows, o);
  }

 private:
  Table t_;
};

// With each price at 2, a hit yields 100 and a miss -100, so a market judged by the wrong score
// rule shows at once. The two loops together cover all sixteen markets.
TEST(Backtest, AOneAllGameWinsEightMarkets) {
  List l;
  l.add("J 1-1 0-1 h2 d2 a2 o2 u2 gg2 ng2 o05:2 u05:2 o15:2 u15:2 o35:2 u35:2");
  const BacktestResult r = l.run();
  EXPECT_EQ(r.played, 1);
  for (M m : {M::Draw, M::LayHome, M::LayAway, M::BothScore, M::Over05, M::Over15, M::Under25, M::Under35}) {
    SCOPED_TRACE(int(m));
    EXPECT_EQ(r[m].bets, 1);
    EXPECT_EQ(r[m].hits, 1);
  }
  for (M m : {M::Home, M::Away, M::LayDraw, M::NotBothScore, M::Under05, M::Under15, M::Over25, M::Over35}) {
    SCOPED_TRACE(int(m));
    EXPECT_EQ(r[m].bets, 1);
    EXPECT_EQ(r[m].hits, 0);
    EXPECT_DOUBLE_EQ(r[m].yield, -100);
  }
  EXPECT_DOUBLE_EQ(r[M::Draw].yield, 100);
  EXPECT_DOUBLE_EQ(r[M::LayHome].returns, 1.0);  // 2 x 2 / (2 + 2)
}

TEST(Backtest, LaysPayTheCoverOfTheOtherTwoPrices) {
  List l;
  // A draw wins the lays of home and away and loses the lay of the draw. Laying home is a cover of
  // draw and away: 3.4 x 4 / 7.4 = 1.8378, a yield of 83.78 on one bet.
  l.add("J 0-0 0-0 h2 d3.4 a4");
  const BacktestResult r = l.run();
  EXPECT_NEAR(r[M::LayHome].returns, 3.4 * 4 / 7.4, 1e-12);
  EXPECT_NEAR(r[M::LayHome].returns, 1.8378, 1e-4);
  EXPECT_NEAR(r[M::LayHome].yield, 83.78, 0.01);
  EXPECT_EQ(r[M::LayDraw].hits, 0);
  EXPECT_EQ(r[M::LayAway].hits, 1);
}

TEST(Backtest, OnlyPricesAboveOnePlaceBets) {
  List l;
  // The first game has a usable draw price but none for home or away; the second has all three.
  // That gives two draw bets, one home, one away and a single draw lay, which needs both home and
  // away prices.
  l.add("J 2-0 1-0 h1 d3 a0 o1.01");
  l.add("J 0-1 0-0 h1.5 d3 a5");
  const BacktestResult r = l.run();
  EXPECT_EQ(r[M::Home].bets, 1);  // the price of 1 is none
  EXPECT_EQ(r[M::Away].bets, 1);
  EXPECT_EQ(r[M::Draw].bets, 2);
  EXPECT_EQ(r[M::Over25].bets, 1);  // 1.01 is a price: a bet, lost
  EXPECT_EQ(r[M::Over25].hits, 0);
  EXPECT_EQ(r[M::LayDraw].bets, 1);  // needs both prices
  // Counts are padded to five places, so the spaces are part of the expected text.
  EXPECT_EQ(withOddsText(r), "With odds: H:    1,D:    2,A:    1,O:    1,U:    0");
}

TEST(Backtest, WithoutYieldTheLowerRowsCountEveryPlayedGame) {
  List l;
  // Four goals here and none in the next game. Without yield both games count in each lower row;
  // with it, Under35 has no bet because no price is given, and Over35 has one winning bet at 2.5,
  // a yield of 150.
  l.add("J 3-1 1-1 h2 o05:1.05 u05:9 o35:2.5");
  l.add("J 0-0 0-0 h2 o05:1.05");
  BacktestOptions o;
  o.yield = false;
  const BacktestResult off = l.run(o);
  o.yield = true;
  const BacktestResult on = l.run(o);
  EXPECT_EQ(off[M::Over05].bets, 2);
  EXPECT_EQ(off[M::Over05].hits, 1);
  EXPECT_DOUBLE_EQ(off[M::Over05].rate, 50);
  EXPECT_DOUBLE_EQ(off[M::Over35].yield, 0);
  EXPECT_EQ(off[M::Under35].bets, 2);
  EXPECT_EQ(on[M::Under35].bets, 0);
  EXPECT_DOUBLE_EQ(on[M::Over35].yield, 150);
  // The switch must leave the main rows alone: their bets and yields are equal with yield on and
  // off.
  for (int m = 0; m < kBacktestMainRows; ++m) {
    EXPECT_EQ(off.rows[size_t(m)].bets, on.rows[size_t(m)].bets);
    EXPECT_DOUBLE_EQ(off.rows[size_t(m)].yield, on.rows[size_t(m)].yield);
  }
}

TEST(Backtest, ComingGamesCountNowhere) {
  List l;
  l.add("J 1-0 1-0 h2 d3 a4 mh:10");
  // This coming game has the only under 0.5 price, so a bet in that row would mean it had been
  // counted.
  l.add("S 0-0 0-0 h2 d3 a4 o05:1.1 u05:8");
  const BacktestResult r = l.run();
  EXPECT_EQ(r.played, 1);
  EXPECT_EQ(r[M::LayHome].bets, 1);
  EXPECT_EQ(r[M::Under05].bets, 0);
  EXPECT_EQ(r.homeFirst, 1);
  // The rate is over played games, 1 of 1; counting the coming game would halve it.
  EXPECT_DOUBLE_EQ(r.homeFirstRate, 100);
}

TEST(Backtest, HalvesCountHitsAndRatesWithoutPrices) {
  List l;
  l.add("J 3-1 0-1 h2 d3 a4");  // first half 0-1, second 3-0
  BacktestOptions o;
  o.style = BacktestStyle::FirstHalf;
  BacktestResult r = l.run(o);
  EXPECT_TRUE(r.halves);
  EXPECT_EQ(r[M::Away].hits, 1);
  // The rate comes from hits over played games. It can be 100 while bets is 0, which is why a half
  // shows a rate but a yield of 0.
  EXPECT_DOUBLE_EQ(r[M::Away].rate, 100);
  EXPECT_EQ(r[M::Away].bets, 0);
  EXPECT_DOUBLE_EQ(r[M::Away].yield, 0);
  EXPECT_EQ(withOddsText(r), "With odds: 0");
  o.style = BacktestStyle::SecondHalf;
  r = l.run(o);
  EXPECT_EQ(r[M::Home].hits, 1);
  // The second half alone has three goals, enough for over 2.5.
  EXPECT_EQ(r[M::Over25].hits, 1);
  EXPECT_EQ(backtestRowText(r[M::Home], true), "    1, (100.0%)");
}

// Who scored first, full time and halves, with "D" minutes and games
// without minute data.
TEST(Backtest, ScoredFirst) {
  // The expected pairs are full time, first half and second half, in that order. A case with goals
  // in both halves can therefore have a different side first in each.
  struct Case {
    const char* name;
    const char* minutes;
    int homeFt, awayFt, homeFirst, awayFirst, homeSecond, awaySecond;
  };
  const Case cases[] = {
      {"same minute", "mh:30 ma:30", 1, 0, 0, 0, 0, 0},
      {"only D, same minute", "mh:20D ma:20D", 1, 0, 0, 0, 0, 0},
      {"a D before the other's 1", "mh:40 ma:10D", 0, 1, 0, 1, 0, 0},
      {"a D alone", "ma:70D", 0, 1, 0, 0, 0, 1},
      {"first half to the away side, second to the home", "mh:50 ma:5", 0, 1, 0, 1, 1, 0},
      {"same minute in the second half", "mh:60 ma:60", 1, 0, 0, 0, 0, 0},
      {"no minute data", "mh:5 nominutes", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List l;
    // The score is the same in each case, so a differing result can come only from the minutes.
    l.add(std::string("J 2-2 1-1 ") + c.minutes);
    BacktestOptions o;
    BacktestResult r = l.run(o);
    EXPECT_EQ(r.homeFirst, c.homeFt);
    EXPECT_EQ(r.awayFirst, c.awayFt);
    o.style = BacktestStyle::FirstHalf;
    r = l.run(o);
    EXPECT_EQ(r.homeFirst, c.homeFirst);
    EXPECT_EQ(r.awayFirst, c.awayFirst);
    o.style = BacktestStyle::SecondHalf;
    r = l.run(o);
    EXPECT_EQ(r.homeFirst, c.homeSecond);
    EXPECT_EQ(r.awayFirst, c.awaySecond);
  }
}

TEST(Backtest, SelectedAndLeagueNarrowTheFilteredRows) {
  List l;
  l.add("J 1-0 0-0 h2 code:0101000001 sel");
  l.add("J 1-0 0-0 h3 code:0202000002 sel");
  l.add("J 0-1 0-0 h2 code:0101000003");
  l.add("J 0-0 0-0 h2 code:0303000004 sel");
  // A filter that is a disjunction: the first two games and the third.
  ListFilter filter(l.table());
  // The short literal matches codes by their first four characters, which is how games one and
  // three pass. Game two passes by its price of 3, and game four by neither.
  expr::Compiled c = expr::compile("cotaa = 3 OR codmeci = '0101'", expr::TableNames(l.table()), expr::Type::Logical);
  ASSERT_TRUE(c);
  filter.install(std::move(*c.program), "or");
  const auto& shown = filter.view().rows;
  ASSERT_EQ(shown.size(), 3u);
  BacktestOptions o;
  o.selectedOnly = true;
  BacktestResult r = backtest(l.table(), shown, o);
  EXPECT_EQ(r.played, 2);
  // Games one and two are left, both home wins, paying 2 + 3. Game three is shown but not
  // selected, and game four is selected but not shown, so the selection must narrow the whole OR.
  EXPECT_DOUBLE_EQ(r[M::Home].returns, 5);
  // The selection still applies: the league is a further condition on top of it, and only game two
  // meets both.
  o.league = "0202";
  r = backtest(l.table(), shown, o);
  EXPECT_EQ(r.played, 1);
  o.league = "0909";
  r = backtest(l.table(), shown, o);
  EXPECT_EQ(r.played, 0);
  // The filter is untouched.
  EXPECT_EQ(filter.view().rows.size(), 3u);
  EXPECT_EQ(filter.text(), "or");
}

TEST(Backtest, AnEmptySetShowsZeros) {
  List l;
  l.add("S 0-0 0-0 h2 d3 a4");
  const BacktestResult r = l.run();
  EXPECT_EQ(r.played, 0);
  // With no played game the rates and yields must read 0; dividing by the count would give no
  // number.
  for (const BacktestRow& row : r.rows) {
    EXPECT_EQ(backtestRowText(row, false), "    0, ( 0.00%),      0.00");
    EXPECT_FALSE(backtestRowGreen(row, false));
  }
  EXPECT_EQ(withOddsText(r), "With odds: H:    0,D:    0,A:    0,O:    0,U:    0");
}

TEST(Backtest, LabelForms) {
  BacktestRow row;
  row.hits = 12;
  row.rate = 100;
  row.yield = -100;
  // The rate keeps six characters by giving up a decimal at 100: "100.0%" against "37.50%". A
  // whole yield such as -100 shows without decimals, but 0 shows as 0.00.
  EXPECT_EQ(backtestRowText(row, false), "   12, (100.0%),      -100");
  row.hits = 123456;
  row.rate = 37.5;
  row.yield = 123456.7;
  // Six digits do not fit the five places for hits, so stars replace the number and the label
  // keeps its width. The same happens to the large yield.
  EXPECT_EQ(backtestRowText(row, false), "*****, (37.50%),     *****");
  row.yield = 0;
  // Green needs a yield strictly above 0, and is refused for halves whatever the yield.
  EXPECT_FALSE(backtestRowGreen(row, false));
  row.yield = 0.01;
  EXPECT_TRUE(backtestRowGreen(row, false));
  EXPECT_FALSE(backtestRowGreen(row, true));
  EXPECT_EQ(scoredFirstText(3, 30, false), "    3, (30.00%),      0.00");
}

}  // namespace
}  // namespace zelkor::upcoming::testing
