#pragma once
// Calendar and minute windows of the Tables page: which months, weekdays,
// days of the year and goal minutes a standings filter keeps. Plain
// functions of the option values, so the filter and the caption agree.

#include <array>
#include <optional>

#include "platform/date.h"

namespace zelkor::tables {

// ---- minute windows (vpintervalmin 1..16) ----
struct MinuteWindow {
  int first = 0;  // both bounds included
  int last = 90;
};
// The window of an option value; nullopt for 0 (no window) and unknown values.
std::optional<MinuteWindow> minuteWindow(int vpintervalmin);

// ---- months (vpmonth1/vpmonth2: 1 none, 2..13 January..December) ----
// kept[m] for calendar month m = 1..12, for a season that runs from August
// to July: a window never reaches past July into the next season. Every
// month is kept when either list is on "Select month".
std::array<bool, 13> monthsKept(int vpmonth1, int vpmonth2);

// ---- weekdays (vpday1/vpday2: 1 none, 2..8 Sunday..Saturday) ----
// kept[d] for d = 1 (Sunday) .. 7 (Saturday); a window may wrap over the
// week's end. Every day is kept when either list is on "Select day".
std::array<bool, 8> weekdaysKept(int vpday1, int vpday2);

// ---- date windows ----
// Whether a game's date passes the date window. `wholeDates` compares the
// dates themselves (vptablesyear 1); otherwise day and month only, in every
// year, the window possibly running over the turn of the year.
bool inDateWindow(Date game, Date from, Date to, bool wholeDates);

}  // namespace zelkor::tables
