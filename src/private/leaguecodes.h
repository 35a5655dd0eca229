#pragma once
// The fixed league-code lists of the customer screens: a screen's league
// list once stood for these codes by position alone, whatever row of
// `campionate` the list showed there. Our screens take the code of the
// row shown (each item holds its record's `cod`), which is the same code
// wherever the list and the league table agree; the lists stay as data
// for the screens that name them, and a test lists where the shipped
// league table departs from them.
//
// - kStandardLeagueCodes: the standard list of 74 leagues, in the order
//   of the league table it was written from (`frmsappol`'s pages, and the
//   later export screens; `frmpirol`'s list differs at one code, 4202 for
//   4201).

#include <array>
#include <string_view>

namespace zelkor::privatescreens {

inline constexpr std::array<std::string_view, 74> kStandardLeagueCodes = {
    "0101", "0102", "0103", "0104", "0105", "0201", "0202", "0203", "0204", "0205", "0301", "0302", "0401",
    "0402", "0501", "0502", "0503", "0504", "0505", "0506", "0507", "0508", "3701", "3101", "3102", "0601",
    "0602", "0701", "3001", "3002", "0801", "3801", "3501", "3502", "0901", "1001", "1101", "1102", "3301",
    "1201", "1301", "3901", "1401", "1402", "4001", "3201", "3202", "1501", "1502", "1601", "1602", "4101",
    "4201", "1701", "1801", "1802", "1901", "2001", "4301", "2101", "2102", "2201", "2301", "2401", "3601",
    "2501", "2502", "2601", "2701", "2801", "4401", "4501", "3401", "2901",
};

}  // namespace zelkor::privatescreens
