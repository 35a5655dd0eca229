// The weekday and kick-off window of the upcoming list, case by case.

#include <gtest/gtest.h>

#include <array>

#include <string>
#include <vector>

#include "data/upcominglist.h"
#include "upcoming/listbuild.h"

namespace zelkor::upcoming {
namespace {

using Codes = std::vector<std::string>;

// Rows "code date kick-off"; the codes kept after the step.
Codes keep(const std::vector<std::array<const char*, 3>>& rows, int first, int last, std::string_view window,
           DateTime now = DateTime{Date::fromYmd(2025, 2, 19), 15 * 3600000 + 40 * 60000}) {
  Table list("meciuriupcoming", meciuriupcomingSchema());
  const UpcomingFields f(list);
  for (const auto& [code, day, time] : rows) {
    const int r = list.append();
    list.setStr(f.codmeci, r, code);
    list.setDate(f.datameci, r, *Date::parseIso(day));
    list.setStr(f.orameci, r, time);
  }
  removeOutsideDaysAndHours(list, f, first, last, window, 13, now);  // zone 13: no shift
  Codes out;
  for (int r : list.rows()) out.push_back(list.str(f.codmeci, r));
  return out;
}

TEST(WeekdayKickOffWindow, Weekdays) {
  // Monday 17 to Sunday 23 February 2025.
  const std::vector<std::array<const char*, 3>> week = {
      {"Mo", "2025-02-17", "1500"}, {"Tu", "2025-02-18", "1500"}, {"We", "2025-02-19", "1500"},
      {"Th", "2025-02-20", "1500"}, {"Fr", "2025-02-21", "1500"}, {"Sa", "2025-02-22", "1500"},
      {"Su", "2025-02-23", "1500"}};
  EXPECT_EQ(keep(week, 6, 2, "all"), (Codes{"Mo", "Fr", "Sa", "Su"}));  // Friday to Monday
  EXPECT_EQ(keep(week, 4, 4, "all"), (Codes{"We"}));
  EXPECT_EQ(keep(week, 1, 7, "all").size(), 7u);
}

TEST(WeekdayKickOffWindow, KickOffTexts) {
  const std::vector<std::array<const char*, 3>> day = {
      {"a", "2025-02-19", "1600"}, {"b", "2025-02-19", "1615"}, {"c", "2025-02-19", "2100"}, {"d", "2025-02-19", "2115"}};
  const Codes all = {"a", "b", "c", "d"};
  struct Case {
    const char* window;
    Codes want;
  };
  const Case cases[] = {
      {"All", all},
      {"ALL", all},
      {"all games", all},  // tested on the start of the text
      {"0000-2359", all},
      {"0000-2359 today", all},
      {"1615-2100", {"b", "c"}},
      {"2100-1615", all},       // across midnight: nothing removed
      {"16:15-21:00", all},     // the fifth character is not "-"
      {"1615 - 2100", all},
      {"1615-2400", all},
      {"x615-1600", {"a"}},     // a part without a leading digit is 0
      {"16a5-2100", {"a", "b", "c"}},
      {"nonsense", all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    EXPECT_EQ(keep(day, 1, 7, c.window), c.want);
  }
}

TEST(WeekdayKickOffWindow, RestComparesHoursOnEveryDate) {
  const std::vector<std::array<const char*, 3>> rows = {
      {"today1530", "2025-02-19", "1530"}, {"today1459", "2025-02-19", "1459"},
      {"later1530", "2025-02-25", "1530"}, {"later1459", "2025-02-25", "1459"}};
  for (const char* text : {"rest", "REST", "Rest of the day"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(keep(rows, 1, 7, text), (Codes{"today1530", "later1530"}));
  }
}

}  // namespace
}  // namespace zelkor::upcoming
