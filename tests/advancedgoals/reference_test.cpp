// The played reference games: the list of a period, the chosen game, the
// six score-state texts and the markets the game went on to win.

#include <gtest/gtest.h>

#include "advancedgoals/marketcatalogue.h"
#include "advancedgoals/reference.h"
#include "advancedgoals/tables.h"
#include "agsfixture.h"
#include "data/coretables.h"
#include "data/liveadv.h"
#include "data/shippedtables.h"
#include "football/expression.h"
#include "support/matchrecord.h"

#include <filesystem>
#include <map>
#include <tuple>

namespace zelkor::advancedgoals::testing {
namespace {

using Kind = PlayedListItem::Kind;

// Shared ground of the list tests: a games table filled through the fixture and a date index built
// from it. GoogleTest constructs a new object for each TEST_F, so record numbers start again at 1
// in every test.
class AgsPlayedReferenceList : public ::testing::Test {
 protected:
  // Refreshes the date index from the games table before asking for the list, so games added since
  // the last call are seen. Both dates are dereferenced unchecked and must therefore be valid ISO
  // dates; the order of the two does not matter here.
  std::vector<PlayedListItem> list(const char* first, const char* last, int minute) {
    const Table& m = f.table(zelkor::slot::meciuri);
    dated.update(m, m.field("codmeci"), m.field("sezonul"), m.field("datameci"));
    return playedGamesList(m, dated, *Date::parseIso(first), *Date::parseIso(last), minute);
  }
  Fixture f;
  football::DatedRecords dated;
};

// The running number in a code is the table record, shared by all leagues: the first game gets
// 0102000001, the second 0101000002. Code order therefore differs from table order, and the second
// record has to come out first.
TEST_F(AgsPlayedReferenceList, HeadingsAndEntriesOfAPeriodInCodeOrder) {
  G a;  // 0102000001: a later league first in the table
  a.league = "0102";
  a.date = "2024-03-02";
  a.homeGoals = {10, 10, 70};  // a "D" at 10: two goals by the minute
  a.awayGoals = {44};
  // Half-time goals, set to agree with the minutes above: 10, 10 and 44 give 2-1, the score
  // expected in parentheses after the full-time 3-1.
  a.numbers = {{"scorp1", 2}, {"scorp2", 1}};
  f.game(a);
  G b;  // 0101000002
  b.date = "2024-03-01";
  b.awayGoals = {5};
  b.numbers = {{"scorp2", 1}};
  f.game(b);
  G c;  // 0101000003, outside the period
  c.date = "2024-02-28";
  f.game(c);
  G d;  // 9001000004: a code outside the league names
  d.league = "9001";
  d.date = "2024-03-02";
  // An empty state does not keep a game off the list; this one is still expected under the N/A
  // heading.
  d.state = "";
  f.game(d);

  // Both ends of the period count: the game of 1 March and the two of 2 March are listed, the one
  // of 28 February is not.
  const auto items = list("2024-03-01", "2024-03-02", 45);
  // After the prompt, each league brings a separator, a heading and its games. With one game per
  // league the games stand at positions 3, 6 and 9, which the checks further down rely on.
  const std::vector<std::pair<Kind, std::string>> want = {
      {Kind::Prompt, std::string(kPlayedPrompt)},
      {Kind::Separator, ""},
      {Kind::Heading, "England 1"},
      {Kind::Game, "0101000002 | 01/03/2024 |     45'  0 -  1 | Home 01001 - Away 01002   FT: 0-1 (0-1)"},
      {Kind::Separator, ""},
      {Kind::Heading, "England 2"},
      {Kind::Game, "0102000001 | 02/03/2024 |     45'  2 -  1 | Home 01001 - Away 01002   FT: 3-1 (2-1)"},
      {Kind::Separator, ""},
      {Kind::Heading, "N/A"},
      {Kind::Game, "9001000004 | 02/03/2024 |     45'  0 -  0 | Home 01001 - Away 01002   FT: 0-0 (0-0)"},
  };
  // Stops the test on a wrong size, since the loop below indexes items by the positions of want.
  ASSERT_EQ(items.size(), want.size());
  for (size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(items[k].kind, want[k].first);
    EXPECT_EQ(items[k].text, want[k].second);
  }
  // The record of an entry is its row in the games table, not its position in the list, so the
  // first game listed carries record 2.
  EXPECT_EQ(items[3].record, 2);
  EXPECT_EQ(items[6].record, 1);

  // The minute of the list: at 05 the away goal of minute 5 counts, the
  // "D" of minute 10 not yet.
  EXPECT_NE(list("2024-03-01", "2024-03-02", 5)[3].text.find("|     05'  0 -  1 | "), std::string::npos);
  // Minute 9 is the last one before the double goal, so the home count is still 0; one minute
  // later it would be 2.
  EXPECT_NE(list("2024-03-01", "2024-03-02", 9)[6].text.find("|     09'  0 -  0 | "), std::string::npos);
}

TEST_F(AgsPlayedReferenceList, AnEmptyOrReversedPeriodListsThePromptAlone) {
  f.game(G{});
  // The first pair is reversed, although the game's default date, 1 March 2024, is one of its
  // ends. The second is in order but holds no game. Neither may leave a separator or heading
  // behind.
  for (auto [first, last] : {std::pair{"2024-03-02", "2024-03-01"}, std::pair{"2024-04-01", "2024-04-30"}}) {
    SCOPED_TRACE(first);
    const auto items = list(first, last, 45);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, Kind::Prompt);
  }
}

TEST_F(AgsPlayedReferenceList, WholeCountsPastNineGoals) {
  G g;
  // Eleven home goals fall in minutes 1 to 11 and ten away goals in 12 to 21, so all 21 count by
  // minute 45. A "D" or a one-digit count would not do here. The away figure fills two places,
  // hence "-  1" elsewhere but "- 10" here.
  g.homeGoals = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  g.awayGoals = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
  g.numbers = {{"scorp1", 11}, {"scorp2", 10}};
  f.game(g);
  const auto items = list("2024-03-01", "2024-03-01", 45);
  EXPECT_EQ(items[3].text, "0101000001 | 01/03/2024 |     45'  11 - 10 | Home 01001 - Away 01002   FT: 11-10 (11-10)");
}

// The six texts are the score, who leads, over or under 2.5 goals, whether both sides scored, the
// lead with its margin, and the score again. Margins above 4 share one text: 5-1 gives "H leads
// 4", 5-0 gives "H leads >4".
TEST(AgsPlayedReference, ScoreStateTexts) {
  struct Case {
    int h, a;
    std::array<std::string, 6> texts;
    bool scoreListed;
  };
  const Case cases[] = {
      {1, 0, {"1-0", "H leads", "Under 2.5", "NG", "H leads 1", "1-0"}, true},
      {2, 2, {"2-2", "Draw", "Over 2.5", "GG", "Draw", "2-2"}, true},
      {0, 0, {"0-0", "Draw", "Under 2.5", "NG", "Draw", "0-0"}, true},
      {1, 3, {"1-3", "A leads", "Over 2.5", "GG", "A leads 2", "1-3"}, true},
      {0, 4, {"0-4", "A leads", "Over 2.5", "NG", "A leads 4", "0-4"}, true},
      {5, 0, {"5-0", "H leads", "Over 2.5", "NG", "H leads >4", "5-0"}, false},
      {5, 1, {"5-1", "H leads", "Over 2.5", "GG", "H leads 4", "5-1"}, false},
      {0, 6, {"0-6", "A leads", "Over 2.5", "NG", "A leads >4", "0-6"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + "-" + std::to_string(c.a));
    const auto texts = scoreStateTexts(c.h, c.a);
    EXPECT_EQ(texts, c.texts);
    // Position 0 means the text is not in the list. 0-4 has a place, while 5-0, 5-1 and 0-6 have
    // none, though their score text is still produced.
    EXPECT_EQ(scoreStatePosition(texts[0]) > 0, c.scoreListed);
    // The four middle texts must have a place for every score, even when the score itself has
    // none. The sixth text is left out because it repeats the first.
    for (int k : {1, 2, 3, 4}) EXPECT_GT(scoreStatePosition(texts[size_t(k)]), 0) << texts[size_t(k)];
  }
  EXPECT_EQ(scoreStatePosition("H leads >5"), 0);
  EXPECT_EQ(scoreStatePosition("H leads 4"), resultConditionPosition("H leads 4"));
}

TEST(AgsPlayedReference, TheChosenGameAtTheMinuteOfTheMoment) {
  Fixture f;
  f.league("0101");
  f.league("0201", "England", "Championship");
  G g;
  g.league = "0201";
  // At minute 55 the two goals of minute 20 and the away goal of 50 count, giving 2-1; the goal of
  // minute 60 only shows in the reading at 90.
  g.homeGoals = {20, 20, 60};
  g.awayGoals = {50};
  g.eloHome = 1612;
  g.eloAway = 1433;
  g.h = 0.9;  // no real price reads 1
  g.numbers = {{"cotao", 1.85}, {"cotau4", 7.5}};
  const int rec = f.game(g);
  const Table& m = f.table(zelkor::slot::meciuri);
  const Table& l = f.table(zelkor::slot::campionate);

  const auto at55 = readReferenceGame(m, l, "0201000001", 55, rec);
  ASSERT_TRUE(at55);
  EXPECT_EQ(at55->record, rec);
  EXPECT_EQ(at55->home, 2);
  EXPECT_EQ(at55->away, 1);
  // The place is the league's record in the league table plus 19; this league was added second.
  EXPECT_EQ(at55->leaguePlace, 2 + 19);
  EXPECT_EQ(at55->homeCode, "01001");
  EXPECT_EQ(at55->homeName, "Home 01001");
  EXPECT_EQ(at55->date, *Date::parseIso("2024-03-01"));
  EXPECT_DOUBLE_EQ(at55->eloHome, 1612);
  EXPECT_DOUBLE_EQ(at55->eloAway, 1433);
  // Fifteen prices in a fixed order, with "cotao" at index 3 and "cotau4" last. Prices that were
  // not set read 1, as does the 0.9 given above, so no value below 1 comes through.
  const std::array<double, 15> odds = {1, 3.2, 3.5, 1.85, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7.5};
  EXPECT_EQ(at55->odds, odds);

  // Found by its code when the record moved; a code the table lacks
  // gives no game; a league not in the league table has no place.
  const auto at90 = readReferenceGame(m, l, "0201000001", 90, 0);
  ASSERT_TRUE(at90);
  EXPECT_EQ(at90->home, 3);
  EXPECT_FALSE(readReferenceGame(m, l, "0201999999", 45));
  G other;
  other.league = "0301";
  const int rec2 = f.game(other);
  EXPECT_EQ(readReferenceGame(m, l, f.code(1, rec2), 45, rec2)->leaguePlace, 0);
}

// Character i of a goal string stands for minute i + 1. Minute 10 gives "11" then "2", minute 11
// gives "22" and minute 61 gives "1", which joins to "112221".
TEST(AgsPlayedReference, WindowValuesAndTheirGoalOrder) {
  // A home "D" at 10 with an away goal at 10: two home goals first.
  std::string h(90, '0'), a(90, '0');
  h[9] = 'D';
  a[9] = '1';
  a[10] = 'D';  // an away "D" at 11
  h[60] = '1';
  const ReferenceWindowValues all = referenceWindowValues(h, a, 1, 90);
  EXPECT_EQ(all.sequence, "112221");
  EXPECT_EQ(all.scor1f, 3);
  EXPECT_EQ(all.scor2f, 3);
  EXPECT_EQ(all.scorp1f, 2);
  EXPECT_EQ(all.scorp2f, 3);
  const ReferenceWindowValues late = referenceWindowValues(h, a, 46, 90);
  EXPECT_EQ(late.sequence, "1");
  EXPECT_EQ(late.scor1f, 1);
  EXPECT_EQ(late.scor2f, 0);
  // The half-time goals do not follow the window: the home double of minute 10 still counts as 2
  // although the window opens at 46.
  EXPECT_EQ(late.scorp1f, 2);
  EXPECT_EQ(late.mgolh.size(), 45u);
  // Index 15 of the cut string is minute 61, counted from the window's first minute, 46.
  EXPECT_EQ(late.mgolh[15], '1');
}

// Every market's `filtruf` judged over a one-row games table of the run's
// layout, the way the markets grid reads it, against the marks.
TEST(AgsPlayedReference, HighMarketAgainstEveryRuleOverAGamesRow) {
  Fixture f;
  std::filesystem::create_directories(f.ctx().folders().baze);
  Table& market = openMarketTable(f.ctx(), slot::goalspage7, tbl::goalspage7);
  // The rules are compiled against the same schema that the one-row table below is built on, so
  // the fields they name exist in that row.
  const expr::TableNames names(goalspage3Schema());
  // The cases are a whole game, a goalless one, and one window for each half. In the third, the
  // home goal of minute 5 lies before the window, so the goals inside it are 2-2 with the order
  // "2112", while half time stays 1-0.
  for (const auto& [h, a, from, to] : {std::tuple{"10,10,60", "30", 1, 90}, std::tuple{"", "", 1, 90},
                                       std::tuple{"5,47,80", "46,88", 46, 90}, std::tuple{"44", "2,3,4", 1, 45}}) {
    SCOPED_TRACE(std::string(h) + " / " + a);
    const ReferenceWindowValues v =
        referenceWindowValues(zelkor::testing::goalString(h), zelkor::testing::goalString(a), from, to);
    Table row("goalspage3", goalspage3Schema());
    const int r = row.append();
    row.setNum(row.field("scor1f"), r, v.scor1f);
    row.setNum(row.field("scor2f"), r, v.scor2f);
    row.setNum(row.field("scorp1f"), r, v.scorp1f);
    row.setNum(row.field("scorp2f"), r, v.scorp2f);
    row.setStr(row.field("sequence"), r, v.sequence);
    // The market table is kept through all four cases, so marks of the previous game must also be
    // cleared, not only this one set by hand.
    market.setNum(market.field("highmarket"), 1, 1);  // an old mark goes
    const int marked = markReferenceMarkets(market, v);
    int expected = 0;
    for (int m = 1; m <= market.recordCount(); ++m) {
      const std::string rule = market.str(market.field("filtruf"), m);
      // A market with an empty rule counts as not won and must end up with a mark of 0.
      bool holds = false;
      if (!rule.empty()) {
        const expr::Compiled c = expr::compile(rule, names, expr::Type::Logical);
        ASSERT_TRUE(c) << rule;
        holds = c.program->passes(row, r);
      }
      expected += holds;
      EXPECT_EQ(market.num(market.field("highmarket"), m), holds ? 1 : 0) << market.str(market.field("market0"), m);
    }
    EXPECT_EQ(marked, expected);
    // Some market wins even in the goalless game. Without this check, a run that marked nothing
    // would pass whenever no rule held either.
    EXPECT_GT(marked, 0);
  }
}

TEST(AgsPlayedReference, HighMarketNamesOfOneGame) {
  Fixture f;
  std::filesystem::create_directories(f.ctx().folders().baze);
  Table& market = openMarketTable(f.ctx(), slot::goalspage7, tbl::goalspage7);
  // 2-1 in the whole game, 1-1 at half time.
  markReferenceMarkets(market, referenceWindowValues(zelkor::testing::goalString("10,60"),
                                                     zelkor::testing::goalString("30"), 1, 90));
  // Marks by market name. A won name that the table lacks would read 0 from the map and fail the
  // check below.
  std::map<std::string, int> marks;
  for (int m = 1; m <= market.recordCount(); ++m)
    marks[market.str(market.field("market0"), m)] = int(market.num(market.field("highmarket"), m));
  // Each group is judged on its own goals: 2-1 over the game, 1-1 in the first half and 1-0 in the
  // second.
  for (const char* won : {"FT Home win", "FT Over 2.5", "FT GG", "FT CS 2-1", "1ST Draw", "1ST CS 1-1", "2ND Home win"})
    EXPECT_EQ(marks[won], 1) << won;
  // "2ND GG" is lost because the only away goal fell in minute 30, although both sides scored over
  // the whole game.
  for (const char* lost : {"FT Draw", "FT Under 2.5", "FT NG", "FT CS 1-1", "1ST Home win", "2ND GG"})
    EXPECT_EQ(marks[lost], 0) << lost;
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing

namespace zelkor::advancedgoals::testing {
namespace {

// The choice of a live entry or an opener's code, by the four kinds of code.
TEST(AgsLiveReference, TheOpeningCodesOfTheOpeners) {
  Fixture f;
  registerLiveListLayout(f.ctx().layouts());
  std::filesystem::create_directories(f.ctx().folders().baze);
  f.league("0101");
  f.league("0102", "England", "Championship");
  G g;
  g.league = "0102";
  g.numbers = {{"cotao", 1.9}};
  const int rec = f.game(g);  // 0102000001, live at 60'
  G quiet;
  const int rec2 = f.game(quiet);  // 0101000002, not in the live list
  {
    // The live list is filled and closed again before the first liveReference call. Its scores are
    // texts, and the minute expected below, 60, is written in the state as "60'".
    Table& live = f.ctx().tables().open(zelkor::slot::liveadv, zelkor::tbl::liveadv);
    const int r = live.append();
    live.setStr(live.field("codmeci"), r, f.code(1, rec));
    live.setStr(live.field("state"), r, "60'");
    live.setStr(live.field("scor1"), r, "1");
    live.setStr(live.field("scor2"), r, "0");
    live.setStr(live.field("txtechipa1"), r, "Live Home");
    live.setNum(live.field("league"), r, 2 + 19);
    live.setNum(live.field("sortare"), r, 60);
    f.ctx().tables().close(zelkor::slot::liveadv);
  }

  // A live entry gives the score, minute and home name, so "Live Home" wins over the name in the
  // games table. The team code and the price of 1.9 come from the game's own record.
  const LiveReference a = liveReference(f.ctx(), f.code(1, rec));
  EXPECT_TRUE(a.live);
  EXPECT_EQ(a.leaguePlace, 2 + 19);
  EXPECT_EQ(std::tuple(a.home, a.away, a.minute), std::tuple(1, 0, 60));
  EXPECT_EQ(a.homeName, "Live Home");
  EXPECT_EQ(a.homeCode, "01001");
  EXPECT_DOUBLE_EQ(a.odds[3], 1.9);
  EXPECT_EQ(scoreStateTexts(a.home, a.away), (std::array<std::string, 6>{"1-0", "H leads", "Under 2.5", "NG", "H leads 1", "1-0"}));

  // A game outside the live list starts at 0-0 in minute 1 and takes the names handed in by the
  // caller; its league place and team codes are still found through its code.
  const LiveReference b = liveReference(f.ctx(), f.code(1, rec2), "Opener H", "Opener A");
  EXPECT_FALSE(b.live);
  EXPECT_EQ(b.leaguePlace, 1 + 19);
  EXPECT_EQ(std::tuple(b.home, b.away, b.minute), std::tuple(0, 0, 1));
  EXPECT_EQ(b.homeName, "Opener H");
  EXPECT_EQ(b.awayCode, "01002");

  // These three codes stand for a source rather than a game: each yields its own source text, the
  // 0-0 start at minute 1 and 1 for all fifteen prices.
  for (auto [code, text] : {std::pair{"0123456789", "Upcoming"}, std::pair{"9876543210", "Ratingv"},
                            std::pair{"0111111111", "Quandrel"}}) {
    SCOPED_TRACE(code);
    const LiveReference p = liveReference(f.ctx(), code);
    EXPECT_EQ(p.sourceText, text);
    EXPECT_EQ(std::tuple(p.home, p.away, p.minute), std::tuple(0, 0, 1));
    EXPECT_EQ(p.odds, (std::array<double, 15>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  }
  // A code nobody holds: no league, no prices.
  const LiveReference none = liveReference(f.ctx(), "9901999999");
  EXPECT_EQ(none.leaguePlace, 0);
  EXPECT_EQ(none.odds[0], 1);
}

}  // namespace
}  // namespace zelkor::advancedgoals::testing
