// The header clicks of the upcoming grid: the states and counters, the
// new stored order against std::stable_sort over the same keys, the rows a
// filter hides, and the texts the computed keys are read from.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "data/upcominglist.h"
#include "upcoming/grid/headersorts.h"

namespace zelkor::upcoming {
namespace {

// A list of generated rows, each tagged by its `codmeci` ("T0000" ...), few
// distinct values per key so that ties are common; odd rows are hidden by
// the filter.
class UpcomingSort : public ::testing::Test {
 protected:
  void SetUp() override { fill(40); }
  // The generator's raw output is reduced by a modulo, so a fixed seed gives the same rows with
  // every standard library. Each pick takes the next number, so adding one in the middle changes
  // all the values after it.
  void fill(int n) {
    std::mt19937 rnd(7);
    auto pick = [&](int k) { return int(rnd() % unsigned(k)); };
    for (int i = 0; i < n; ++i) {
      const int rec = list.append();
      char tag[8];
      std::snprintf(tag, sizeof tag, "T%04d", i);
      list.setStr(f.codmeci, rec, tag);
      // Five possible values from -2.5 to 1.5 over forty rows force ties, and the negative ones
      // check that the sort handles the sign.
      list.setNum(f.homeValue[0], rec, pick(5) - 2.5);
      list.setDate(f.datameci, rec, Date::fromYmd(2025, 2, 19 + pick(3)));
      list.setStr(f.orameci, rec, std::to_string(1000 + 100 * pick(9)));
      // Rounds 8 to 11 mix one and two digits on purpose: as text "10" would come before "8".
      list.setStr(f.etapa, rec, std::to_string(8 + pick(4)));
      list.setNum(f.scor1, rec, pick(4));
      list.setNum(f.scor2, rec, pick(4));
      list.setNum(f.scorp1, rec, pick(2));
      list.setNum(f.scorp2, rec, pick(2));
      list.setStr(f.verif, rec, pick(2) ? "Safe" : "");
    }
    // Only even tags pass the filter, so twenty of the forty rows are shown while the stored order
    // still covers them all.
    filter.install([this](const Table& t, int rec) { return tagNumber(t, rec) % 2 == 0; });
  }
  int tagNumber(const Table& t, int rec) const { return std::stoi(t.str(f.codmeci, rec).substr(1)); }
  std::vector<int> tags(const std::vector<int>& recs) const {
    std::vector<int> out;
    for (int r : recs) out.push_back(tagNumber(list, r));
    return out;
  }
  // The stored order covers the whole list, the shown one only what the filter lets through. A
  // click has to rearrange the first and leave the second consistent with it.
  std::vector<int> stored() const { return tags(list.rows()); }
  std::vector<int> shown() const { return tags(filter.view().rows); }
  // The tags in the order std::stable_sort gives over `key` of each row.
  template <class Key, class Less>
  std::vector<int> oracle(Key key, Less less) const {
    // The sort starts from the list's present order, and ties keep that order. The expected tags
    // must therefore be worked out before the click they are meant for.
    std::vector<int> recs = list.rows();
    std::stable_sort(recs.begin(), recs.end(), [&](int a, int b) { return less(key(a), key(b)); });
    return tags(recs);
  }
  // The second argument is the statistics choice, which only the tests of column 18 change. The
  // multi-selection flag goes in by address, so a click can flip it for the fixture.
  HeaderSorts::Outcome click(int column, int advanced = 1) {
    return sorts.click(column, list, filter, {advanced, &multi});
  }
  static std::vector<int> even(std::vector<int> v) {
    std::erase_if(v, [](int t) { return t % 2 != 0; });
    return v;
  }

  // The field numbers and the filter are both built from the list, so it has to be declared before
  // them.
  Table list{"meciuriupcoming", meciuriupcomingSchema()};
  UpcomingFields f{list};
  ListFilter filter{list};
  HeaderSorts sorts;
  bool multi = false;
};

TEST_F(UpcomingSort, FamilyAlternatesPerHeaderAndKeepsTheFilter) {
  auto value = [&](int rec) { return list.num(f.homeValue[0], rec); };
  struct Step {
    int column;
    bool descending;
  };
  // Home, Away, Home: each header keeps its own state.
  for (Step s : {Step{7, true}, Step{8, true}, Step{7, false}, Step{7, true}}) {
    SCOPED_TRACE(s.column);
    const std::vector<int> want =
        s.column == 8 ? oracle([&](int r) { return list.num(f.awayValue[0], r); }, std::greater<>())
        : s.descending ? oracle(value, std::greater<>())
                       : oracle(value, std::less<>());
    const auto out = click(s.column);
    EXPECT_TRUE(out.sorted);
    EXPECT_TRUE(out.standardOrder);
    EXPECT_EQ(stored(), want);
    EXPECT_EQ(shown(), even(want));
    EXPECT_TRUE(filter.active());
  }
  EXPECT_EQ(sorts.direction(7), SortDirection::Descending);
  // A calculation resets no family state.
  sorts.resetPlaces();
  // The last click on this header was descending, so the next has to be ascending; descending
  // again would mean that resetPlaces() had wiped its state.
  click(7);
  EXPECT_EQ(sorts.direction(7), SortDirection::Ascending);
}

TEST_F(UpcomingSort, KeysOfTheSpecialFamilies) {
  // Date descending, kick-off always ascending.
  std::vector<int> want = oracle([&](int r) { return std::pair(-list.date(f.datameci, r).julian(), list.str(f.orameci, r)); },
                                 std::less<>());
  // The expected key pairs the negated Julian day with the kick-off: under a single "less" that
  // puts later dates first and, within a date, earlier times first. The times all have four
  // digits, so text order is time order.
  click(3);
  EXPECT_EQ(stored(), want);
  // The round by its number, whatever the text's alignment: 9 before 10.
  want = oracle([&](int r) { return std::stoi(list.str(f.etapa, r)); }, std::less<>());
  click(4);  // descending first
  // The expected order was taken before both clicks and still holds, because a stable sort in
  // either direction leaves rows of the same round in their earlier sequence.
  click(4);
  EXPECT_EQ(stored(), want);
  // "My Games" as text.
  want = oracle([&](int r) { return list.str(f.verif, r); }, std::greater<>());
  click(48);
  EXPECT_EQ(stored(), want);
}

TEST_F(UpcomingSort, ResultCyclesFullTimeAndHalfTime) {
  auto ft = [&](int r) { return list.num(f.scor1, r) - list.num(f.scor2, r); };
  auto ht = [&](int r) { return list.num(f.scorp1, r) - list.num(f.scorp2, r); };
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    // The third click returns to the full-time difference, but its ties follow the half-time order
    // left by the second, so the expected order is worked out anew in each round.
    const std::vector<int> want = k == 2 ? oracle(ht, std::greater<>()) : oracle(ft, std::greater<>());
    click(14);
    EXPECT_EQ(sorts.resultCounter(), k == 2 ? 2 : 1);
    EXPECT_EQ(stored(), want);
    // The sort also writes its key into a field of the list. With 3-0 after a half-time 1-0 it
    // would hold 3 on the first click and 1 on the second.
    EXPECT_EQ(list.num(f.rezultatsort, list.rows().front()), k == 2 ? ht(list.rows().front()) : ft(list.rows().front()));
  }
}

TEST(UpcomingHeadToHead, CountsWhateverTheirWidth) {
  struct Case {
    const char* text;
    std::array<int, 6> counts;
  };
  // Counts are separated by dashes and a slash and may be padded or have two digits. Missing ones
  // are 0, as in "4/ 6", and so are those that are not numbers.
  for (const Case& c : {Case{"3- 2- 1/ 1- 4- 1", {3, 2, 1, 1, 4, 1}}, Case{"12-10- 1/ 1- 4-11", {12, 10, 1, 1, 4, 11}},
                        Case{"4/ 6", {4, 6, 0, 0, 0, 0}}, Case{"04/ 6", {4, 6, 0, 0, 0, 0}},
                        Case{"", {0, 0, 0, 0, 0, 0}}, Case{"x/-", {0, 0, 0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(headToHeadCounts(c.text), c.counts);
  }
  // Reading stops at the first character that is not a digit: "12 (5)" gives 12. A text that has
  // no number before its bracket gives 0.
  EXPECT_EQ(leadingNumber("12 (5)"), 12);
  EXPECT_EQ(leadingNumber("9  "), 9);
  EXPECT_EQ(leadingNumber(" (3)"), 0);
}

TEST_F(UpcomingSort, AdvancedStatsOnlyUnderTheHeadToHeadChoices) {
  const std::vector<std::string> texts = {"3- 2- 1/ 1- 4- 1", "1- 5- 0/ 2- 2- 2", "10- 0- 0/ 0- 0- 9", ""};
  // Every fourth record gets an empty text, whose counts are all 0, so rows without meetings are
  // sorted along with the others.
  for (int rec = 1; rec <= list.recordCount(); ++rec) list.setStr(f.h2h, rec, texts[size_t(rec % 4)]);
  const std::vector<int> before = stored();
  const auto out = click(18, 2);  // "FT CS"
  EXPECT_FALSE(out.sorted);
  EXPECT_EQ(sorts.advancedCounter(), 0);
  EXPECT_EQ(stored(), before);

  // The inner lambda outlives the call that makes it, so k is copied into it; a reference would
  // dangle by the time the sort used it.
  auto count = [&](int k) { return [&, k](int r) { return headToHeadCounts(list.str(f.h2h, r))[size_t(k)]; }; };
  // This first click moves the rows by another count. The expected order for the second is taken
  // after it, so that ties follow the order it left.
  click(18, 5);
  std::vector<int> want = oracle(count(1), std::greater<>());
  const auto second = click(18, 5);
  EXPECT_FALSE(second.standardOrder);
  EXPECT_EQ(stored(), want);
  // The choice switched to "H2H O/U": one shared counter, now 3, the count
  // after the slash descending.
  for (int rec = 1; rec <= list.recordCount(); ++rec) list.setStr(f.h2h, rec, rec % 3 ? "4/ 6" : "04/12");
  want = oracle(count(1), std::greater<>());
  // The refused click under choice 2 did not count and the two under choice 5 did, which makes
  // this the third.
  click(18, 6);
  EXPECT_EQ(sorts.advancedCounter(), 3);
  EXPECT_EQ(stored(), want);
}

TEST_F(UpcomingSort, SevenPlaceClicksAndAResetByARun) {
  for (int rec = 1; rec <= list.recordCount(); ++rec) {
    list.setStr(f.place1, rec, std::to_string(rec % 7 + 1) + " (" + std::to_string(rec % 5 + 1) + ")");
    list.setStr(f.place2, rec, std::to_string(rec % 3 + 1) + " (1)");
    list.setStr(f.place1a, rec, std::to_string(rec % 5 + 1));
    list.setStr(f.place2d, rec, std::to_string(rec % 4 + 1));
  }
  using Key = std::function<int(int)>;
  auto number = [&](Field p) -> Key { return [&, p](int r) { return leadingNumber(list.str(p, r)); }; };
  const Key own = number(f.place1), other = number(f.place2), home = number(f.place1a), away = number(f.place2d);
  // One entry per click, the flag meaning descending. The fifth and sixth sort by the difference
  // between the two teams' places, and the seventh starts the cycle again with the first key.
  const std::vector<std::pair<Key, bool>> keys = {
      {own, false}, {own, true}, {home, false}, {home, true},
      {[&](int r) { return own(r) - other(r); }, false}, {[&](int r) { return home(r) - away(r); }, false},
      {own, false}};
  for (size_t k = 0; k < keys.size(); ++k) {
    SCOPED_TRACE(k + 1);
    const auto& [key, down] = keys[k];
    const std::vector<int> want = down ? oracle(key, std::greater<>()) : oracle(key, std::less<>());
    click(19);
    EXPECT_EQ(stored(), want);
  }
  EXPECT_EQ(sorts.placeCounter(true), 1);
  // The other team's header has a counter of its own, which seven clicks on column 19 must leave
  // at 0.
  EXPECT_EQ(sorts.placeCounter(false), 0);
  sorts.resetPlaces();
  click(19);
  // Without the reset this click would have moved the counter from 1 to 2.
  EXPECT_EQ(sorts.placeCounter(true), 1);
}

TEST_F(UpcomingSort, HeadersThatDoNothingAndAnEmptyList) {
  const std::vector<int> before = stored();
  for (int column : {1, 5, 6, 21, 22, 34, 47, 72, 81}) {
    SCOPED_TRACE(column);
    EXPECT_FALSE(click(column).sorted);
    EXPECT_EQ(stored(), before);
  }
  list.zap();
  // The view was made while the list had rows, so it has to be brought up to date after the list
  // is emptied.
  filter.refresh();
  // With nothing to reorder, a click still counts: it reports a sort and moves the header's
  // direction or place counter on.
  EXPECT_TRUE(click(9).sorted);
  EXPECT_EQ(sorts.direction(9), SortDirection::Descending);
  click(19);
  EXPECT_EQ(sorts.placeCounter(true), 1);
}

TEST_F(UpcomingSort, MultiSelectionOffUnpicksHiddenRowsToo) {
  // All forty rows are picked, the twenty hidden ones included, so that the second click has
  // something to clear behind the filter.
  for (int rec = 1; rec <= list.recordCount(); ++rec) list.setFlag(f.lineselect, rec, true);
  EXPECT_TRUE(click(51).multiChanged);
  EXPECT_TRUE(multi);
  // Turning multi-selection on keeps the picks already there; only turning it off clears them.
  EXPECT_EQ(list.countIf([&](int r) { return list.flag(f.lineselect, r); }), list.count());
  click(51);
  EXPECT_FALSE(multi);
  EXPECT_EQ(list.countIf([&](int r) { return list.flag(f.lineselect, r); }), 0);
  // The filter must come through both clicks and still show half of the list.
  EXPECT_EQ(filter.view().size(), list.count() / 2);
}

}  // namespace
}  // namespace zelkor::upcoming
