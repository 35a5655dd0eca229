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
// - kExportLeagueCodes: the export screens' common list, positions 3 to
//   61 of their league list (all but `frmpirol`);
// - kPirolLeagueCodes: `frmpirol`'s, positions 3 to 76.
// Position 1 of those lists is "All leagues" (9999), 2 "My leagues" (1111).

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

inline constexpr std::array<std::string_view, 59> kExportLeagueCodes = {
    "0101", "0102", "0103", "0104", "0105", "0201", "0202", "0301", "0302", "0401", "0402", "0501", "0502",
    "0503", "0504", "0505", "0506", "0507", "0508", "3101", "3102", "0601", "0602", "0701", "3001", "3002",
    "0801", "3501", "0901", "1001", "1101", "1102", "3301", "1201", "1301", "1401", "3201", "3202", "1501",
    "1502", "1601", "1602", "1701", "1801", "1802", "1901", "2001", "2101", "2201", "2301", "2401", "3601",
    "2501", "2502", "2601", "2701", "2801", "3401", "2901",
};

inline constexpr std::array<std::string_view, 74> kPirolLeagueCodes = {
    "0101", "0102", "0103", "0104", "0105", "0201", "0202", "0203", "0204", "0205", "0301", "0302", "0401",
    "0402", "0501", "0502", "0503", "0504", "0505", "0506", "0507", "0508", "3701", "3101", "3102", "0601",
    "0602", "0701", "3001", "3002", "0801", "3801", "3501", "3502", "0901", "1001", "1101", "1102", "3301",
    "1201", "1301", "3901", "1401", "1402", "4001", "3201", "3202", "1501", "1502", "1601", "1602", "4101",
    "4202", "1701", "1801", "1802", "1901", "2001", "4301", "2101", "2102", "2201", "2301", "2401", "3601",
    "2501", "2502", "2601", "2701", "2801", "4401", "4501", "3401", "2901",
};

// The fixed list's code at a league-list position (from 1), "" past its end.
template <size_t N> std::string_view fixedCodeAt(const std::array<std::string_view, N>& list, int position) {
  if (position == 1) return "9999";
  if (position == 2) return "1111";
  return position >= 3 && size_t(position - 3) < N ? list[size_t(position - 3)] : std::string_view();
}

}  // namespace zelkor::privatescreens

namespace zelkor::privatescreens {

// The table export's own short labels of the 59 codes of kExportLeagueCodes
// (`frmbretim`); they differ in places from the program's league names
// ("Aus1", "Bul2", "Czh2", "Ned1").
struct LeagueLabel {
  std::string_view code, label;
};
inline constexpr std::array<LeagueLabel, 59> kBretimLeagueLabels = {{
    {"0101", "Eng1"}, {"0102", "Eng2"}, {"0103", "Eng3"}, {"0104", "Eng4"}, {"0105", "Eng5"}, {"0201", "Ita1"},
    {"0202", "Ita2"}, {"0301", "Spa1"}, {"0302", "Spa2"}, {"0401", "Fra1"}, {"0402", "Fra2"}, {"0501", "Ger1"},
    {"0502", "Ger2"}, {"0503", "Ger3"}, {"0504", "Ger4"}, {"0505", "Ger5"}, {"0506", "Ger6"}, {"0507", "Ger7"},
    {"0508", "Ger8"}, {"0601", "Aus1"}, {"0602", "Aus2"}, {"0701", "Bel1"}, {"0801", "Bul2"}, {"0901", "Cro1"},
    {"1001", "Czh2"}, {"1101", "Den1"}, {"1102", "Den2"}, {"1201", "Gre1"}, {"1301", "Hun1"}, {"1401", "Ire1"},
    {"1501", "Ned1"}, {"1502", "Ned2"}, {"1601", "Nor1"}, {"1602", "Nor2"}, {"1701", "Pol1"}, {"1801", "Por1"},
    {"1802", "Por2"}, {"1901", "Rom1"}, {"2001", "Rus1"}, {"2101", "Sco1"}, {"2201", "Ser1"}, {"2301", "Slk1"},
    {"2401", "Slo1"}, {"2501", "Swe1"}, {"2502", "Swe2"}, {"2601", "Swi1"}, {"2701", "Tur1"}, {"2801", "Ukr1"},
    {"2901", "Wel1"}, {"3001", "Bra1"}, {"3002", "Bra2"}, {"3101", "Arg1"}, {"3102", "Arg2"}, {"3201", "Jap1"},
    {"3202", "Jap2"}, {"3301", "Fin1"}, {"3401", "USA1"}, {"3501", "Chi1"}, {"3601", "Kor1"},
}};

}  // namespace zelkor::privatescreens
