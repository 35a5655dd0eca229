/*
 * Checks the suggestion pages, their totals and their texts against small tables made for each
 * test. The page tests write rows to a table in a temporary program folder, then ask a new
 * Suggestions for the page and compare its lines and record. Rows are dated by days back from a
 * fixed today, and the clock stands at that same day, so the date ranges give the same counts
 * whenever the tests run. A table has to be written before the page that reads it is asked for; a
 * page whose table is absent or empty answers with a message line instead.
 */
#include <gtest/gtest.h>

#include "betting/suggestions.h"
#include "support/testcontext.h"

namespace zelkor::testing {
namespace {

using namespace betting;

// Monday 10 March 2025.
const Date kToday = Date::fromYmd(2025, 3, 10);

struct Row {
  int daysAgo = 1;
  const char* state = "J";
  std::array<int, kPicks> flags{};
  std::array<double, kPicks> prices{};
  int home = 0, away = 0;
  std::array<double, kPicks> percents{};
};

class DailySuggestions : public ::testing::Test {
 protected:
  DailySuggestions() : tc("suggestions", FixedClock(kToday)) {
    tc.open();
    tc.ctx().files().createDirectories(tc.ctx().folders().baze);
    registerSuggestionLayouts(tc.ctx().layouts());
  }

  void write(std::string_view name, const std::vector<Row>& rows) {
    Table t = Table::create(tc.ctx().files(), tc.ctx().folders().baze / (std::string(name) + ".dbf"),
                            suggestionSchema());
    for (const Row& x : rows) {
      const int r = t.append();
      t.setStr(t.field("league"), r, "Premier L");
      t.setStr(t.field("txtechipa1"), r, "Alpha");
      t.setStr(t.field("txtechipa2"), r, "Beta");
      t.setDate(t.field("datameci"), r, kToday.addDays(-x.daysAgo));
      t.setStr(t.field("stare"), r, x.state);
      t.setNum(t.field("scor1"), r, x.home);
      t.setNum(t.field("scor2"), r, x.away);
      // These three lists must keep the order of Row's arrays, since one index picks the flag, the
      // price and the percentage of the same market.
      const char* flags[] = {"mcotaa", "mcotae", "mcotad", "mcotao", "mcotau"};
      const char* prices[] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
      const char* percents[] = {"p1", "px", "p2", "po", "pu"};
      for (size_t i = 0; i < kPicks; ++i) {
        t.setNum(t.field(flags[i]), r, x.flags[i]);
        t.setNum(t.field(prices[i]), r, x.prices[i]);
        t.setNum(t.field(percents[i]), r, x.percents[i]);
      }
    }
  }

  // Each call makes a new engine over the same context, so nothing held in an engine carries over
  // from one page to the next; only the context and its files do.
  Suggestions engine() { return Suggestions(tc.ctx()); }

  TestContext tc;
};

// Ends 1-1, so of its two flagged bets the draw wins at 3.50 and the home win loses.
Row homeAndDraw() {
  Row r;
  r.flags = {1, 1, 0, 0, 0};
  r.prices = {1.80, 3.50, 0, 0, 0};
  r.home = r.away = 1;
  return r;
}

TEST_F(DailySuggestions, TheArchiveRecordSettlesEachFlaggedMarket) {
  write(tbl::sel_arhiva, {homeAndDraw()});
  SuggestionFilter f;
  SuggestionPage all = engine().archive(f);
  ASSERT_TRUE(all.record);
  // Two bets of one unit return 3.50, a profit of 1.50 or 75% of the stake; the average odds are
  // (1.80 + 3.50) / 2 = 2.65.
  const ArchiveLabels a = archiveLabels(*all.record);
  EXPECT_EQ(a.games, "Total games:    1");
  EXPECT_EQ(a.bets, "Total bets:    2");
  EXPECT_EQ(a.averageOdds, "Average odds:  2.65");
  EXPECT_EQ(a.profit, "Profit:   1.50");
  EXPECT_EQ(a.roi, "ROI:   75.00%");
  EXPECT_EQ(a.betsWon, "Bets won:   50.00%");
  ASSERT_EQ(all.lines.size(), 2u);
  EXPECT_EQ(all.lines[0].text,
            "  1. 09/03/25 Premier L, Alpha - Beta, (1-1), Home team not to lose, min odds  1:  1.80, X:  3.50, 2: "
            " 0.00, O:  0.00, U:  0.00");
  EXPECT_TRUE(all.lines[0].won);
  EXPECT_EQ(all.lines[1].text, std::string(250, '-'));
  EXPECT_EQ(all.current, 1);

  // With one market chosen only its own bet counts: 3.50 - 1 = 2.50, or 250%. A game without that
  // flag, as for Away below, is left out of the games too.
  f.market = MarketFilter::Draw;
  const ArchiveLabels d = archiveLabels(*engine().archive(f).record);
  EXPECT_EQ(d.bets, "Total bets:    1");
  EXPECT_EQ(d.profit, "Profit:   2.50");
  EXPECT_EQ(d.roi, "ROI:  250.00%");
  f.market = MarketFilter::Away;
  EXPECT_EQ(engine().archive(f).record->games, 0);
}

TEST_F(DailySuggestions, APostponedGameCountsAmongTheGamesOnly) {
  Row p = homeAndDraw();
  p.state = "P";
  write(tbl::sel_arhiva, {p, homeAndDraw()});
  const SuggestionPage page = engine().archive({});
  EXPECT_EQ(page.record->games, 2);
  EXPECT_EQ(page.record->bets, 2);
  EXPECT_NE(page.lines[0].text.find(", (P.), Home team not to lose"), std::string::npos) << page.lines[0].text;
  // The row still holds the score 1-1, which would win the draw; the state "P" must keep it from
  // counting.
  EXPECT_FALSE(page.lines[0].won);
  EXPECT_TRUE(page.lines[1].won);
}

TEST_F(DailySuggestions, TheRangesCountFromTheClocksToday) {
  std::vector<Row> rows;
  for (int ago : {40, 20, 5, 2, 1, 0}) {
    Row r = homeAndDraw();
    r.daysAgo = ago;
    rows.push_back(r);
  }
  write(tbl::sel_arhiva, rows);
  struct Case {
    const char* name;
    Range range;
    int games;
  };
  // The ranges include today: the last 3 days take the games of 2, 1 and 0 days ago, and the last
  // 7 add the one of 5. On a Monday the week holds today alone.
  const Case cases[] = {{"all", Range::AllGames, 6},     {"this week on a Monday", Range::ThisWeek, 1},
                        {"yesterday", Range::Yesterday, 1}, {"last 3 days", Range::Last3Days, 3},
                        {"last 7 days", Range::Last7Days, 4}, {"last 30 days", Range::Last30Days, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SuggestionFilter f;
    f.range = c.range;
    EXPECT_EQ(engine().archive(f).record->games, c.games);
  }
  SuggestionFilter between;
  between.range = Range::Between;
  between.first = kToday.addDays(-5);
  between.last = kToday.addDays(-2);
  // Both end dates belong to the range, so the games of 5 and of 2 days ago are counted.
  EXPECT_EQ(engine().archive(between).record->games, 2);
  // Reversed dates keep nothing: zeros and the line of hyphens alone.
  std::swap(between.first, between.last);
  const SuggestionPage none = engine().archive(between);
  ASSERT_EQ(none.lines.size(), 1u);
  // With no bets the averages and percentages have nothing to divide by and must show zero.
  const ArchiveLabels z = archiveLabels(*none.record);
  EXPECT_EQ(z.games, "Total games:    0");
  EXPECT_EQ(z.averageOdds, "Average odds:  0.00");
  EXPECT_EQ(z.roi, "ROI:    0.00%");
  EXPECT_EQ(z.betsWon, "Bets won:    0.00%");
  // On a Sunday the week reaches back to Monday.
  tc.clock = FixedClock(kToday.addDays(6));
  // Today is now Sunday 16 March, so the week starts on the 10th; the game of the 9th belongs to
  // the week before.
  SuggestionFilter week;
  week.range = Range::ThisWeek;
  EXPECT_EQ(engine().archive(week).record->games, 1);
}

TEST_F(DailySuggestions, TheArchiveIsRewrittenInDateOrder) {
  Row older = homeAndDraw(), newer = homeAndDraw();
  older.daysAgo = 9;
  newer.daysAgo = 2;
  // The score marks this record, so the check on record 2 of the file shows that whole records
  // moved and not just their dates.
  newer.home = 3;
  write(tbl::sel_arhiva, {newer, older});
  const SuggestionPage page = engine().archive({});
  EXPECT_NE(page.lines[0].text.find("  1. 01/03/25"), std::string::npos) << page.lines[0].text;
  const Table t = Table::open(tc.ctx().files(), tc.ctx().folders().baze / "sel_arhiva.dbf");
  EXPECT_EQ(t.date(t.field("datameci"), 1), kToday.addDays(-9));
  EXPECT_EQ(t.num(t.field("scor1"), 2), 3);
}

TEST_F(DailySuggestions, TheAccumulatorArchiveOneBetPerDay) {
  Row won, lost, postponed, old;
  won.flags = {1, 0, 0, 0, 0};
  won.prices = {1.50, 0, 0, 0, 0};
  won.home = 2;
  lost.flags = {0, 0, 0, 1, 0};
  lost.prices = {0, 0, 0, 1.80, 0};
  lost.home = 1;
  postponed = won;
  postponed.state = "P";
  postponed.daysAgo = 0;
  // A postponed leg counts at odds 1. If this price were used, the day's total would be 9.000.
  postponed.prices[0] = 9;
  old = won;
  old.daysAgo = 2;
  write(tbl::sel_slip_arhive, {won, lost, postponed, old});
  SuggestionFilter f;
  // Here the range runs from yesterday through today and gives two days' bets, while the plain
  // archive counts yesterday's game alone.
  f.range = Range::Yesterday;
  const SuggestionPage page = engine().accumulatorArchive(f);
  std::vector<std::string> texts;
  for (const auto& l : page.lines) texts.push_back(l.text);
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_TRUE(page.lines[0].won);
  EXPECT_FALSE(page.lines[1].won);
  // The legs of one day multiply, 1.50 * 1.80 = 2.700, and one lost leg loses the bet: 1-0 is not
  // over 2.5 goals.
  EXPECT_EQ(texts[2], "Total odd:  2.700  LOST");
  EXPECT_NE(texts[1].find(", Over 2.5 goals, min odds"), std::string::npos) << texts[1];
  // Today: the postponed leg alone, at odds 1, neither won nor lost.
  EXPECT_NE(texts[4].find("(P.)"), std::string::npos);
  EXPECT_FALSE(page.lines[4].won);
  EXPECT_EQ(texts[5], "Total odd:  1.000  WON");
  EXPECT_EQ(texts[6], std::string(250, '-'));
  EXPECT_EQ(page.record->bets, 2);
  EXPECT_EQ(page.record->won, 1);
  // The lost day returns nothing and the postponed one its stake of 1. The odds of separate days
  // are added, 2.7 + 1.0.
  EXPECT_DOUBLE_EQ(page.record->returns, 1.0);
  EXPECT_DOUBLE_EQ(page.record->odds, 3.7);
  // "Between two dates" is not offered here.
  f.range = Range::Between;
  // The call writes the range it really used back into the filter, and the last 30 days hold all
  // three days' bets.
  EXPECT_EQ(engine().accumulatorArchive(f).record->bets, 3);
  EXPECT_EQ(f.range, Range::Last30Days);
}

TEST_F(DailySuggestions, TodayAndTheAccumulatorOfTheDay) {
  write(tbl::sel_today, {});
  write(tbl::sel_slip_today, {});
  EXPECT_EQ(engine().today().lines.front().text, "Sorry, not suggestions for today, yet.");
  EXPECT_EQ(engine().accumulatorOfTheDay().lines.front().text, "Sorry, not suggestions for today, yet. ");
  // Missing archives say so.
  SuggestionFilter any;
  EXPECT_EQ(engine().accumulatorArchive(any).lines.front().text,
            "Sorry, not suggestions recorded for this season.");

  Row a, b;
  a.flags = {1, 0, 0, 1, 0};
  a.prices = {1.50, 4.00, 6.00, 1.90, 1.95};
  a.percents = {60, 0, 0, 55, 0};
  b.flags = {0, 0, 0, 0, 1};
  b.prices = {0, 0, 0, 0, 2.00};
  b.percents = {0, 0, 0, 0, 50};
  write(tbl::sel_slip_today, {a, b});
  write(tbl::sel_today, {a});
  // A game flagged for both a result and a goals market enters the total by its result price: 1.50
  // * 2.00 = 3.00, and 60% * 50% = 30%.
  const SuggestionPage acc = engine().accumulatorOfTheDay();
  ASSERT_EQ(acc.lines.size(), 4u);
  EXPECT_EQ(acc.lines[0].text,
            "  1. Premier L, Alpha - Beta, Home team to win, over 2.5 goals, min odds  1:  1.50, X:  4.00, 2:  6.00, "
            "O:  1.90, U:  1.95");
  EXPECT_EQ(acc.lines[2].text, "TOTAL ODD:  3.00");
  EXPECT_EQ(acc.lines[3].text, "Probability to win:  30.00%");
  const SuggestionPage today = engine().today();
  ASSERT_EQ(today.lines.size(), 1u);
  EXPECT_NE(today.lines[0].text.find("Beta, Home team to win, over 2.5 goals, min odds"), std::string::npos);
  EXPECT_FALSE(today.lines[0].won);
}

TEST_F(DailySuggestions, TextsFromTheFlags) {
  struct Case {
    std::array<bool, kPicks> flags;
    const char* text;
  };
  // Two result flags merge into one double chance. Over and under are both named only after a
  // result text; without one, over hides under.
  const Case cases[] = {
      {{1, 1, 0, 0, 0}, "Home team not to lose"},
      {{1, 0, 1, 1, 1}, "Not draw, over 2.5 goals, under 2.5 goals"},
      {{0, 1, 1, 0, 0}, "Away team not to lose"},
      {{0, 0, 1, 0, 1}, "Away team to win, under 2.5 goals"},
      {{0, 1, 0, 0, 0}, "Draw"},
      {{0, 0, 0, 1, 1}, "Over 2.5 goals"},
      {{0, 0, 0, 0, 1}, "Under 2.5 goals"},
      {{0, 0, 0, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    Suggestion s;
    s.flagged = c.flags;
    EXPECT_EQ(suggestionText(s), c.text);
  }
  Suggestion wide;
  wide.goalsHome = 10;
  wide.goalsAway = 2;
  // Numbers too wide for their place turn into asterisks: 1000 in three characters, 10 goals in
  // one. An empty date leaves its slashes.
  EXPECT_EQ(suggestionLine(1000, wide, "", true).substr(0, 28), "***.   /  /   ,  - , (*-2), ");
}

TEST_F(DailySuggestions, TheCompactAccumulatorsFillPirolacc) {
  Row over, under;
  over.prices = {0, 0, 0, 1.85, 0};
  over.home = 2;
  over.away = 1;
  under.prices = {0, 0, 0, 2.10, 0};
  under.daysAgo = 400;  // every leg, whatever its date
  write(tbl::sel_slip_arhive, {over, under});
  // The table must outlive the temporary engine, as acc is read after that engine is gone.
  Table& acc = engine().fillCompactAccumulators();
  ASSERT_EQ(acc.count(), 2);
  EXPECT_EQ(acc.date(acc.field("date"), 1), kToday.addDays(-1));
  EXPECT_EQ(acc.str(acc.field("match"), 1), "Alpha vs Beta");
  EXPECT_DOUBLE_EQ(acc.num(acc.field("odds"), 1), 1.85);
  // Three goals win the over 2.5 bet and none lose it, though neither leg has a flag set.
  EXPECT_EQ(acc.str(acc.field("result"), 1), "Won");
  EXPECT_EQ(acc.str(acc.field("result"), 2), "Lost");
  // Refilled, not added to.
  EXPECT_EQ(engine().fillCompactAccumulators().count(), 2);
}

}  // namespace
}  // namespace zelkor::testing
