// The streak views' counts: which string each button and venue style
// reads, the part of the match, the display form and the rows they touch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/upcominglist.h"
#include "upcoming/refresh/streakviews.h"

namespace zelkor::upcoming {
namespace {

// A StreakString: seven full-time pairs then seven first-half pairs.
std::string streak(const std::string& fullTime, const std::string& firstHalf = std::string(14, '0')) {
  return fullTime + firstHalf;
}

class StreakViews : public ::testing::Test {
 protected:
  int row() {
    return list.appendFilled([&](Table& t, int r) {
      for (Field run : f.runs) t.setStr(run, r, "x");
    });
  }
  void set(int r, const char* field, const std::string& s) { list.setStr(list.field(field), r, s); }
  // The fourteen cells of a row, home then away.
  std::vector<std::string> cells(int r) {
    std::vector<std::string> out;
    for (Field run : f.runs) out.push_back(list.str(run, r));
    return out;
  }
  std::string home(int r, int k) { return list.str(f.runs[size_t(k - 1)], r); }
  std::string away(int r, int k) { return list.str(f.runs[size_t(6 + k)], r); }

  Table list{"meciuriupcoming", meciuriupcomingSchema()};
  UpcomingFields f{list};
};

TEST_F(StreakViews, DisplayForm) {
  const int r = row();
  //                       won draw lost sco rec  O    U
  set(r, "alertyhh", streak("07" "12" "00" "  " "5 " "xy" "99"));
  set(r, "alertyaa", streak("01"));  // shorter pairs of the away string: the rest reads 0
  const std::vector<int> rows{r};
  fillStreakCounts(list, rows, StreakSign::Positive, 1, 3);
  EXPECT_EQ(cells(r), (std::vector<std::string>{"7", "12", "", "", "5", "", "99", "1", "", "", "", "", "", ""}));
  // A string cut short gives empty cells past its end.
  set(r, "alertyhh", "0304");
  fillStreakCounts(list, rows, StreakSign::Positive, 1, 3);
  EXPECT_EQ(home(r, 1), "3");
  EXPECT_EQ(home(r, 2), "4");
  EXPECT_EQ(home(r, 3), "");
}

TEST_F(StreakViews, PartOfTheMatch) {
  const int r = row();
  //                        full time               first half
  set(r, "alertyhh", streak("05" "04" "02" "00" "00" "00" "00", "02" "04" "05" "00" "00" "00" "00"));
  set(r, "alertyaa", streak("03" "03" "03" "03" "03" "03" "03", "01" "01" "01" "01" "01" "01" "01"));
  const std::vector<int> rows{r};
  struct Case {
    int period;
    std::vector<std::string> home;
  };
  const Case cases[] = {
      {3, {"5", "4", "2", "", "", "", ""}},  // FT
      {1, {"2", "4", "5", "", "", "", ""}},  // 1st
      // 2nd: 5 - 2 = 3; equal runs empty; a longer first half (2 - 5) empty, not "3".
      {2, {"3", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    fillStreakCounts(list, rows, StreakSign::Positive, 1, c.period);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(home(r, k), c.home[size_t(k - 1)]) << c.period << " " << k;
  }
  EXPECT_EQ(away(r, 1), "2");
  // "min": all fourteen empty.
  fillStreakCounts(list, rows, StreakSign::Positive, 1, 4);
  EXPECT_EQ(cells(r), std::vector<std::string>(14, ""));
}

TEST_F(StreakViews, StringsByButtonAndVenue) {
  const int r = row();
  // Each string carries its own won count.
  const char* names[] = {"alertyhh", "alertyha", "alertyht", "alertyah", "alertyaa", "alertyat",
                         "alertnhh", "alertnha", "alertnht", "alertnah", "alertnaa", "alertnat"};
  for (int i = 0; i < 12; ++i) {
    std::string ft = "00000000000000";
    ft.replace(0, 2, (i + 1 < 10 ? "0" : "") + std::to_string(i + 1));
    set(r, names[i], streak(ft));
  }
  const std::vector<int> rows{r};
  struct Case {
    StreakSign sign;
    int venue;
    const char *home, *away;
  };
  const Case cases[] = {
      {StreakSign::Positive, 1, "1", "5"},   // alertyhh, alertyaa
      {StreakSign::Positive, 2, "3", "6"},   // alertyht, alertyat
      {StreakSign::Positive, 3, "3", "6"},   // "A vs H" reads like "H + A"
      {StreakSign::Negative, 1, "7", "11"},  // alertnhh, alertnaa
      {StreakSign::Negative, 2, "9", "12"},  // alertnht, alertnat
      {StreakSign::Negative, 3, "9", "12"},
  };
  for (const Case& c : cases) {
    fillStreakCounts(list, rows, c.sign, c.venue, 3);
    EXPECT_EQ(home(r, 1), c.home) << int(c.sign) << " " << c.venue;
    EXPECT_EQ(away(r, 1), c.away) << int(c.sign) << " " << c.venue;
  }
}

TEST_F(StreakViews, RowsOutsideTheFilterKeepTheirCounts) {
  const int shown = row(), hidden = row();
  for (int r : {shown, hidden}) set(r, "alertyhh", streak("09000000000000"));
  const std::vector<int> rows{shown};
  fillStreakCounts(list, rows, StreakSign::Positive, 1, 4);
  EXPECT_EQ(cells(shown), std::vector<std::string>(14, ""));
  EXPECT_EQ(cells(hidden), std::vector<std::string>(14, "x"));
}

}  // namespace
}  // namespace zelkor::upcoming
