#pragma once
// The value rows of the rating-systems page: five per side, each one
// statistic of the rated team's earlier games (value, range, venue,
// calculation), its weight in the side's rating and the band min-max that
// maps it onto 0-100.
//
// The four lists are fixed and read by position (1 = "Select"); a
// separator, and an entry the row's value does not allow, stays in its
// list shown disabled, so a position names one entry in every state. A row
// is its stored values (ValueRow) and what its controls show beyond them
// (RowView); each change of the user's is a pure transition of both, so
// the widgets only mirror what these functions decide.
//
// Weights and band numbers are whole tenths (the spinners show one
// decimal): sums and the min = max test are exact.

#include <array>
#include <span>
#include <string_view>

namespace zelkor::ratingmaker {

// ---- the lists, by position ----
inline constexpr int kValueEntries = 20, kRangeEntries = 8, kCalculationEntries = 6, kVenueEntries = 6;
inline constexpr int kSelect = 1;
// A separator's text: a disabled row of dashes.
inline constexpr std::string_view kSeparator = "------------------------------";

std::span<const std::string_view> valueEntries();        // 20; separators at 7, 10, 14, 17
std::span<const std::string_view> rangeEntries();        // 8
std::span<const std::string_view> calculationEntries();  // 6; separator at 4
std::span<const std::string_view> venueEntries();        // 6

namespace value {
inline constexpr int GoalsScored = 8, GoalsReceived = 9, Shots = 18, ShotsOnTarget = 19, Possession = 20;
}
namespace calc {
inline constexpr int Percent = 2, NumberOfGames = 3, Average = 5, NumberOfGoals = 6;
}
namespace range {
inline constexpr int FirstSeasons = 5;  // "Last 2 seasons" .. 8 "Last 5 seasons"
}

bool isValueSeparator(int position);
bool isCalculationSeparator(int position);
// A stored position of a list of `entries`: one outside the list, or a
// separator, reads as 1 ("Select").
int readPosition(double stored, int entries, bool (*separator)(int) = nullptr);

// ---- one row ----
inline constexpr int kRowsPerSide = 5;

struct ValueRow {
  bool ticked = false;
  int value = kSelect, range = kSelect, calculation = kSelect, venue = kSelect;
  int weight = 1000;             // tenths: 5.0 to 100.0
  int min = 0, max = 1000;       // tenths
  bool operator==(const ValueRow&) const = default;
};

using SideRows = std::array<ValueRow, kRowsPerSide>;

struct RowView {
  // The weight, the four lists: enabled together.
  bool controls = false;
  // min and max: enabled together.
  bool band = false;
  // Which entries of the calculation and range lists can be chosen
  // (separators never); index position - 1.
  std::array<bool, kCalculationEntries> calculation{};
  std::array<bool, kRangeEntries> range{};
  // The band's limits in tenths (low 0); the step is always 1.
  int bandHigh = 1000;
  bool operator==(const RowView&) const = default;

  // Tick box enabled and not ticked, every other control disabled, the
  // lists whole (separators disabled), the band 0-100.
  static RowView atOpening();
};

struct Row {
  ValueRow values;
  RowView view = RowView::atOpening();
  bool operator==(const Row&) const = default;
};

// The tick box: off disables the seven other controls, on enables all
// seven (min and max whatever the calculation); the choices stay.
Row ticked(Row row, bool on);
// A value chosen: the calculation list offers what the value allows (1
// leaves it as it is), a shot value offers no season range and puts the
// range back on "Select", any other value offers them again with the range
// kept; the calculation goes back to "Select", min and max on at 0-100.
Row valueChosen(Row row, int value);
// A calculation chosen: "Percent from total games" holds min and max
// disabled at 0 and 100; "Average per game" opens them at 0 to B (B by the
// value: shots 25, shots on target 15, possession 100, else 6); the others
// at 0-100.
Row calculationChosen(Row row, int calculation);
// The band's top under "Average per game" for a value.
int averageBound(int value);

// ---- the weight check (zz_checkweight) ----
struct WeightCheck {
  int homeTotal = 0, awayTotal = 0;  // tenths of the ticked rows
  bool homeOk = true, awayOk = true;  // a total of 0 or 100
  bool calculateOn = true;            // both sides pass
};
WeightCheck checkWeights(const SideRows& home, const SideRows& away);

}  // namespace zelkor::ratingmaker
