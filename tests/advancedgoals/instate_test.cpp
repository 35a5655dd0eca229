// The in-play state tests: golden rows of the window's worked cases, the
// two item lists position by position, and the red-card lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "football/instate.h"

namespace zelkor::football {
namespace {

// A GoalMinuteString of 90 minutes with the given characters at their
// minutes ({30, 'D'}).
std::string goalsAt(std::initializer_list<std::pair<int, char>> goals, size_t length = 90) {
  // Minute m stands at index m - 1, so minutes must lie between 1 and `length`. A length below 90
  // makes a string that ends before the match does.
  std::string s(length, '0');
  for (auto [m, c] : goals) s[size_t(m - 1)] = c;
  return s;
}

// Chooses the function under test: End asks whether the state stands at the end of the window,
// Anytime whether it stood at some minute in it, and Initial tests the other item list at minute
// e.
enum class Form { End, Anytime, Initial };

// `q` is the minute from which the "since the last event" items count; `s` and `e` are the first
// and last minute of the window. `want` is 0 when the state holds and 1 when it fails.
struct Row {
  const char* name;
  Form form;
  int position;
  int q, s, e;
  std::string mgolh, mgola, redhm, redam;
  int want;
};

// Runs a row with the caption of its position as the item text; a position outside the list, such
// as 0 or 200, goes in with an empty text.
int run(const Row& r) {
  const std::span<const InPlayItem> list = r.form == Form::Initial ? initialStateList() : resultConditionList();
  const std::string_view text =
      r.position >= 1 && r.position <= int(list.size()) ? list[size_t(r.position - 1)].caption : std::string_view();
  const InPlayArgs a{r.position, text, r.q, r.s, r.e, r.mgolh, r.mgola, r.redhm, r.redam};
  switch (r.form) {
    case Form::End: return resultConditionTest(a);
    case Form::Anytime: return resultConditionTestAnytime(a);
    case Form::Initial: return initialStateTest(a);
  }
  return -1;
}

TEST(InPlayStates, GoldenRows) {
  const std::string none = goalsAt({});
  // One character but two goals: the score goes from 0-0 straight to 2-0, which is why 1-0 is
  // expected never to have stood.
  const std::string d30 = goalsAt({{30, 'D'}});
  const std::string h30 = goalsAt({{30, '1'}});
  // Leaves minute 1 without a goal, so 0-0 and a draw stood once in the anytime form. In the rows
  // at minute 0 the goal lies after the tested time and must not count.
  const std::string h2 = goalsAt({{2, '1'}});
  // With q at 30 and the end at 70 this goal counts as one since the last event; with q at 90 and
  // the end at 60 that stretch is empty and the count is 0, although the window 1 to 60 contains
  // the goal.
  const std::string h50 = goalsAt({{50, '1'}});
  // Each entry is two digits and a separator. The rows move the end of the window past the
  // entries: no card by 6, one from 7, two from 56.
  const std::string cards = "07'56'";
  const Form E = Form::End, A = Form::Anytime, I = Form::Initial;
  // The empty window separates the two forms. With start 60 and end 30 the end form counts no
  // goals, so 0-0 and a draw hold; the anytime form finds no minute to look at and fails even for
  // "Any score". Goals count from the start of the window (those of minute 30 are gone in 31-90),
  // cards from kick-off: with start 50 and end 55 the card of minute 7 still makes it 1-0.
  const std::vector<Row> rows = {
      // A home "D" in minute 30 is two goals and the first goal.
      {"D at 30: 2-0", E, 3, 0, 1, 90, d30, none, "", "", 0},
      {"D at 30: H leads 2", E, 33, 0, 1, 90, d30, none, "", "", 0},
      {"D at 30: H scored first", E, 93, 0, 1, 90, d30, none, "", "", 0},
      {"D at 30: A scored first", E, 94, 0, 1, 90, d30, none, "", "", 1},
      {"D at 30: 2-0 anytime", A, 3, 0, 1, 90, d30, none, "", "", 0},
      {"D at 30: 1-0 never stood", A, 2, 0, 1, 90, d30, none, "", "", 1},
      {"D at 30, window 31-90: 0-0", E, 14, 0, 31, 90, d30, none, "", "", 0},
      {"D at 30, window 31-90: 2-0", E, 3, 0, 31, 90, d30, none, "", "", 1},
      // A start after the end is an empty window, and no minute to test.
      {"s > e: 0-0", E, 14, 0, 60, 30, h50, none, "", "", 0},
      {"s > e: Draw", E, 13, 0, 60, 30, h50, none, "", "", 0},
      {"s > e: Any score", E, 70, 0, 60, 30, h50, none, "", "", 0},
      {"s > e: 0-0 anytime fails", A, 14, 0, 60, 30, h50, none, "", "", 1},
      {"s > e: Any score anytime fails", A, 70, 0, 60, 30, h50, none, "", "", 1},
      {"s = e: the one minute", A, 2, 0, 30, 30, h30, none, "", "", 0},
      {"s = e: 0-0 at that minute", A, 14, 0, 30, 30, h30, none, "", "", 1},
      // Since the last event: q to e, empty when q lies after e.
      {"c2 after c1 ending 90: 0 since", E, 72, 90, 1, 60, h50, none, "", "", 0},
      {"c2 after c1 ending 90: 1 since fails", E, 87, 90, 1, 60, h50, none, "", "", 1},
      {"c2 30-70: the goal of 50 counts", E, 87, 30, 1, 70, h50, none, "", "", 0},
      {"c2 30-70 anytime: 1 since at 50", A, 87, 30, 60, 70, h50, none, "", "", 0},
      {"c1 from kick-off", E, 86, 0, 40, 90, h30, none, "", "", 1},
      {"a goal in q counts in both windows", E, 73, 30, 1, 60, h30, none, "", "", 0},
      // Cards at 7 and 56, counted from kick-off whatever s is.
      {"cards by 6: 0-0", E, 60, 0, 1, 6, none, none, cards, "", 0},
      {"cards by 7: 1-0", E, 61, 0, 1, 7, none, none, cards, "", 0},
      {"cards by 55: 1-0", E, 61, 0, 50, 55, none, none, cards, "", 0},
      {"cards by 56: 1-0 fails", E, 61, 0, 1, 56, none, none, cards, "", 1},
      {"cards by 56: 2-0", E, 64, 0, 1, 56, none, none, cards, "", 0},
      {"cards 2-0 reached in 1-60", A, 64, 0, 1, 60, none, none, cards, "", 0},
      {"cards 2-0 not reached in 1-50", A, 64, 0, 1, 50, none, none, cards, "", 1},
      {"away cards read their own list", E, 62, 0, 1, 90, none, none, "", "12'", 0},
      {"a trimmed last separator still counts", E, 64, 0, 1, 90, none, none, "07'56", "", 0},
      {"four entries all count", E, 64, 0, 1, 30, none, none, "07'20'56'80'", "", 0},
      // First goals in the same minute: nobody scored first.
      {"same minute: H not first", E, 93, 0, 1, 90, h30, h30, "", "", 1},
      {"same minute: A not first", E, 94, 0, 1, 90, h30, h30, "", "", 1},
      {"same minute anytime: H not first", A, 93, 0, 1, 90, h30, h30, "", "", 1},
      {"first goals outside the window", E, 93, 0, 31, 90, h30, goalsAt({{60, '1'}}), "", "", 1},
      // Reached at the first minute.
      {"first goal at 2: Draw anytime", A, 13, 0, 1, 90, h2, none, "", "", 0},
      {"first goal at 2: 0-0 anytime", A, 14, 0, 1, 90, h2, none, "", "", 0},
      // Margins.
      {"H leads 4 exactly", E, 35, 0, 1, 90, goalsAt({{10, 'D'}, {20, 'D'}}), none, "", "", 0},
      {"H leads >4 needs five", E, 121, 0, 1, 90, goalsAt({{10, 'D'}, {20, 'D'}}), none, "", "", 1},
      {"H leads >4 with five", E, 121, 0, 1, 90, goalsAt({{10, 'D'}, {20, 'D'}, {30, '1'}}), none, "", "", 0},
      // Minutes beyond a short string hold no goals.
      {"short string: its minutes only", E, 2, 0, 1, 90, goalsAt({{40, '1'}}, 50), none, "", "", 0},
      {"other characters are no goal", E, 14, 0, 1, 90, std::string(90, 'x'), std::string(90, ' '), "", "", 0},
      // No item chosen, or a position outside the list: the test holds.
      {"position 0 end", E, 0, 0, 1, 90, h30, none, "", "", 0},
      {"position 0 anytime", A, 0, 0, 60, 30, h30, none, "", "", 0},
      {"position 200", E, 200, 0, 1, 90, h30, none, "", "", 0},
      {"a separator holds", E, 12, 0, 1, 90, h30, none, "", "", 0},
      // The initial state at minute 0: only the states of a goalless game.
      {"minute 0: 0-0", I, 14, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: Draw", I, 13, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: Under 0.5", I, 47, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: NG", I, 58, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: Home team doesn-t lead", I, 42, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: Away team doesn-t lead", I, 44, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: Home team scored 0 goals", I, 62, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: Away team scored 0 goals", I, 72, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: Home+Away scored 0 goals", I, 82, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: Any score", I, 60, 0, 1, 0, h2, none, "", "", 0},
      {"minute 0: Home team leads fails", I, 1, 0, 1, 0, h2, none, "", "", 1},
      {"minute 0: Over 0.5 fails", I, 46, 0, 1, 0, h2, none, "", "", 1},
      {"minute 0: GG fails", I, 57, 0, 1, 0, h2, none, "", "", 1},
      {"minute 0: 1-0 fails", I, 2, 0, 1, 0, h2, none, "", "", 1},
      {"minute 30: D before counts two", I, 3, 0, 1, 30, d30, none, "", "", 0},
      {"minute 90: the whole game", I, 4, 0, 1, 90, goalsAt({{5, 'D'}}), h50, "", "", 0},
      {"minute 90: at least 3", I, 90, 0, 1, 90, goalsAt({{5, 'D'}}), h50, "", "", 0},
      {"initial: position 0", I, 0, 0, 1, 0, h2, none, "", "", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(run(r), r.want);
  }
}

// The item text is read for the digits of scores and cards: a list that
// shows "2-1" at a position tests 2-1; an empty text reads the item's own.
TEST(InPlayStates, ItemTextGivesTheDigits) {
  // Two home goals in minute 10 and an away goal in 20 end 2-1, the score that position 4 shows as
  // well.
  const std::string home = goalsAt({{10, 'D'}}), away = goalsAt({{20, '1'}});
  InPlayArgs a{4, "2-1", 0, 1, 90, home, away, "", ""};
  EXPECT_EQ(resultConditionTest(a), kStateHolds);
  a.text = "";
  EXPECT_EQ(resultConditionTest(a), kStateHolds);
  a.text = "3-0";  // the text wins over the position's own caption
  EXPECT_EQ(resultConditionTest(a), kStateFails);
  // Position 61 is "Red cards 1-0" in the list, but the text asks for 0-1 and the one away card
  // satisfies it, so the text decides here too.
  a = {61, "Red cards 0-1", 0, 1, 90, home, away, "", "33'"};
  EXPECT_EQ(resultConditionTest(a), kStateHolds);
}

TEST(InPlayStates, FirstHoldingMinute) {
  const std::string home = goalsAt({{12, '1'}, {40, '1'}}), none = goalsAt({});
  // With home goals at 12 and 40 the score is 1-0 from 12 and reaches 2-0 in minute 40.
  InPlayArgs a{3, "2-0", 0, 1, 90, home, none, "", ""};
  EXPECT_EQ(firstHoldingMinute(a), 40);
  a.position = 14;  // "0-0" from the first minute
  a.text = "0-0";
  EXPECT_EQ(firstHoldingMinute(a), 1);
  a.position = 93;
  a.text = "H scored first ";
  // The answer is the start of the window and not minute 12, in which the goal falls.
  EXPECT_EQ(firstHoldingMinute(a), 1);
  // The window starts at 10, yet the card of minute 7 counts, so the second card brings 2-0 at 56.
  a = {64, "Red cards 2-0", 0, 10, 90, none, none, "07'56'", ""};
  EXPECT_EQ(firstHoldingMinute(a), 56);
  // By minute 50 there is one card, so no minute qualifies and the result is empty, not 0.
  a.end = 50;
  EXPECT_EQ(firstHoldingMinute(a), std::nullopt);
}

// Every position of both lists with its caption: the positions are a
// stored format, so a shifted item fails here.
TEST(InPlayStates, ListsByPosition) {
  const std::string sep = "----------";
  // Compared letter for letter, so the blank at the end of "H scored first " and the spelling
  // "doesn-t" are part of the expected list. A new item can go only at the end: one put in earlier
  // would move the positions behind it, and stored positions would then mean other items.
  const std::vector<std::string> results = {
      "H leads", "1-0", "2-0", "2-1", "3-0", "3-1", "3-2", "4-0", "4-1", "4-2", "4-3", sep, "Draw", "0-0", "1-1",
      "2-2", "3-3", "4-4", sep, "A leads", "0-1", "0-2", "1-2", "0-3", "1-3", "2-3", "0-4", "1-4", "2-4", "3-4", sep,
      "H leads 1", "H leads 2", "H leads 3", "H leads 4", sep, "A leads 1", "A leads 2", "A leads 3", "A leads 4", sep,
      "H doesn-t lead", "Not draw", "A doesn-t lead", sep, "Over 0.5", "Under 0.5", "Over 1.5", "Under 1.5",
      "Over 2.5", "Under 2.5", "Over 3.5", "Under 3.5", "Over 4.5", "Under 4.5", sep, "GG", "NG", sep,
      "Red cards 0-0", "Red cards 1-0", "Red cards 0-1", "Red cards 1-1", "Red cards 2-0", "Red cards 0-2",
      "Red cards 2-1", "Red cards 1-2", "Red cards 2-2", sep, "Any score", sep,
      "H scored 0 goals since the last event", "H scored 1 goal since the last event",
      "H scored 2 goals since the last event", "H scored 3 goals since the last event",
      "H scored at least 1 goal since the last event", "H scored at least 2 goals since the last event", sep,
      "A scored 0 goals since the last event", "A scored 1 goal since the last event",
      "A scored 2 goals since the last event", "A scored 3 goals since the last event",
      "A scored at least 1 goal since the last event", "A scored at least 2 goals since the last event", sep,
      "H+A scored 0 goals since the last event", "H+A scored 1 goal since the last event",
      "H+A scored 2 goals since the last event", "H+A scored 3 goals since the last event",
      "H+A scored at least 1 goal since the last event", "H+A scored at least 2 goals since the last event", sep,
      "H scored first ", "A scored first", sep, "H scored 0", "H scored 1", "H scored 2", "H scored 3",
      "H scored 4", "A scored 0", "A scored 1", "A scored 2", "A scored 3", "A scored 4", sep, "H scored >0",
      "H scored >1", "H scored >2", "H scored >3", "H scored >4", "A scored >0", "A scored >1", "A scored >2",
      "A scored >3", "A scored >4", sep, "H leads >1", "H leads >2", "H leads >3", "H leads >4", "A leads >1",
      "A leads >2", "A leads >3", "A leads >4"};
  // The positions run parallel to the result list up to 59 and part there: this list has no
  // red-card items, so "Any score" is 60 here and 70 there. A position is meaningful only together
  // with its list.
  const std::vector<std::string> initial = {
      "Home team leads", "1-0", "2-0", "2-1", "3-0", "3-1", "3-2", "4-0", "4-1", "4-2", "4-3", sep, "Draw", "0-0",
      "1-1", "2-2", "3-3", "4-4", sep, "Away team leads", "0-1", "0-2", "1-2", "0-3", "1-3", "2-3", "0-4", "1-4",
      "2-4", "3-4", sep, "Home team leads by 1 goal", "Home team leads by 2 goals", "Home team leads by 3 goals",
      "Home team leads by 4 goals", sep, "Away team leads by 1 goal", "Away team leads by 2 goals",
      "Away team leads by 3 goals", "Away team leads by 4 goals", sep, "Home team doesn-t lead", "Not draw",
      "Away team doesn-t lead", sep, "Over 0.5", "Under 0.5", "Over 1.5", "Under 1.5", "Over 2.5", "Under 2.5",
      "Over 3.5", "Under 3.5", "Over 4.5", "Under 4.5", sep, "GG", "NG", sep, "Any score", sep,
      "Home team scored 0 goals", "Home team scored 1 goal", "Home team scored 2 goals", "Home team scored 3 goals",
      "Home team scored 4 goals", "Home team scored 5 goals", "Home team scored at least 1 goal",
      "Home team scored at least 2 goals", "Home team scored at least 3 goals", sep, "Away team scored 0 goals",
      "Away team scored 1 goal", "Away team scored 2 goals", "Away team scored 3 goals", "Away team scored 4 goals",
      "Away team scored 5 goals", "Away team scored at least 1 goal", "Away team scored at least 2 goals",
      "Away team scored at least 3 goals", sep, "Home+Away scored 0 goals", "Home+Away scored 1 goal",
      "Home+Away scored 2 goals", "Home+Away scored 3 goals", "Home+Away scored 4 goals", "Home+Away scored 5 goals",
      "Home+Away scored at least 1 goal", "Home+Away scored at least 2 goals", "Home+Away scored at least 3 goals"};
  ASSERT_EQ(results.size(), size_t(kResultConditionItems));
  ASSERT_EQ(initial.size(), size_t(kInitialStateItems));
  struct List {
    const char* name;
    std::span<const InPlayItem> items;
    const std::vector<std::string>& want;
    std::vector<int> separators;
  };
  const List lists[] = {
      {"result conditions", resultConditionList(), results,
       {12, 19, 31, 36, 41, 45, 56, 59, 69, 71, 78, 85, 92, 95, 106, 117}},
      {"initial states", initialStateList(), initial, {12, 19, 31, 36, 41, 45, 56, 59, 61, 71, 81}},
  };
  for (const List& l : lists) {
    SCOPED_TRACE(l.name);
    ASSERT_EQ(l.items.size(), l.want.size());
    for (size_t p = 1; p <= l.want.size(); ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(l.items[p - 1].caption, l.want[p - 1]);
      // The flag is checked in both directions, as an item could show the dashes and yet not be
      // marked as a separator.
      const bool separator = std::find(l.separators.begin(), l.separators.end(), int(p)) != l.separators.end();
      EXPECT_EQ(l.items[p - 1].separator, separator);
    }
  }
  // These constants are positions counted from 1 like the stored ones, hence the - 1: the red-card
  // items are 60 to 68, and 0-0 is the initial list's default.
  EXPECT_EQ(resultConditionList()[kFirstRedCardItem - 1].caption, "Red cards 0-0");
  EXPECT_EQ(resultConditionList()[kLastRedCardItem - 1].caption, "Red cards 2-2");
  EXPECT_EQ(initialStateList()[kInitialStateDefault - 1].caption, "0-0");
}

TEST(RedCardLists, Minutes) {
  struct Case {
    const char* text;
    std::vector<int> minutes;
  };
  // Blanks in front are dropped and the text is cut into entries of three characters, two for the
  // minute and one of any kind as separator. "07' 8'" gives "07'" and " 8'", so 7 and 8; "07'5"
  // leaves one character for the second entry, and "ab'" takes up an entry without adding a card.
  const Case cases[] = {
      {"", {}},
      {"   ", {}},
      {"07 ", {7}},
      {"07 56", {7, 56}},
      {"07x56x", {7, 56}},
      {"  07'56'  ", {7, 56}},
      {"07'20'56'80'", {7, 20, 56, 80}},   // more than three entries: every card
      {"07'20'56'80", {7, 20, 56, 80}},    // 3k-1: the last separator trimmed
      {"07'5", {7}},                       // a minute cut in two is none
      {"07' 8'", {7, 8}},                  // a single digit with a blank before it
      {"ab'56'", {56}},                    // an entry that is no number is no card
      {"red card", {}},
      {"9", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RedCardList l = redCardMinutes(c.text);
    EXPECT_EQ(std::vector<int>(l.minutes.begin(), l.minutes.begin() + l.count), c.minutes);
  }
  const RedCardList l = redCardMinutes("07'56'");
  // The minute itself is included: the card of minute 7 is not yet there at 6 and is there at 7.
  EXPECT_EQ(redCardsBy(l, 6), 0);
  EXPECT_EQ(redCardsBy(l, 7), 1);
  EXPECT_EQ(redCardsBy(l, 55), 1);
  EXPECT_EQ(redCardsBy(l, 56), 2);
  // 300 digits are 100 entries "111", each a card in minute 11; the count stops at kMaxCards.
  EXPECT_EQ(redCardsBy(redCardMinutes(std::string(300, '1')), 99), RedCardList::kMaxCards);
}

}  // namespace
}  // namespace zelkor::football
