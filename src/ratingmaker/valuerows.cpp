/*
 * Holds the entries of the row lists and the rules by which one choice changes the rest of a row.
 * Each transition takes a Row by value and returns the changed copy, so nothing happens to a
 * stored row until the caller keeps the result. Positions count from 1; weights, bounds and bands
 * are in tenths.
 */
#include "ratingmaker/valuerows.h"

#include <cmath>

namespace zelkor::ratingmaker {

namespace {

constexpr std::array<std::string_view, kValueEntries> kValues = {
    "Select",        "Games won",        "Games draw",      "Games lost",     "Games over 2.5",
    "Games under 2.5", kSeparator,       "Goals scored",    "Goals received", kSeparator,
    "Games not won", "Games not draw",   "Games not lost",  kSeparator,       "Games GG",
    "Games NG",      kSeparator,         "Shots",           "Shots on target", "Ball possesion"};
constexpr std::array<std::string_view, kRangeEntries> kRanges = {
    "Select",         "This season",    "Last 5 games",   "Last 10 games",
    "Last 2 seasons", "Last 3 seasons", "Last 4 seasons", "Last 5 seasons"};
constexpr std::array<std::string_view, kCalculationEntries> kCalculations = {
    "Select", "Percent from total games", "Number of games", kSeparator, "Average per game", "Number of goals"};
constexpr std::array<std::string_view, kVenueEntries> kVenues = {
    "Select", "Home", "Away", "Home & away", "Head to head games H & A", "Head to head games H vs A"};

bool isShot(int v) { return v >= value::Shots && v <= value::Possession; }

}  // namespace

std::span<const std::string_view> valueEntries() { return kValues; }
std::span<const std::string_view> rangeEntries() { return kRanges; }
std::span<const std::string_view> calculationEntries() { return kCalculations; }
std::span<const std::string_view> venueEntries() { return kVenues; }

// These positions mirror kValues above, so an entry added or moved there must be followed here.
bool isValueSeparator(int p) { return p == 7 || p == 10 || p == 14 || p == 17; }
bool isCalculationSeparator(int p) { return p == 4; }

// Turns a stored number into a position that can be shown. With 20 entries, 8.0 gives 8, while 0,
// 3.5, 21 and NaN give "Select", as does 7 if isValueSeparator is passed. The checks come before
// the cast, which is undefined for NaN or a number too large for int.
int readPosition(double stored, int entries, bool (*separator)(int)) {
  if (!std::isfinite(stored) || stored != std::floor(stored) || stored < 1 || stored > entries) return kSelect;
  const int p = int(stored);
  return separator && separator(p) ? kSelect : p;
}

RowView RowView::atOpening() {
  RowView v;
  v.calculation.fill(true);
  v.calculation[size_t(4 - 1)] = false;  // the separator
  v.range.fill(true);
  return v;
}

Row ticked(Row row, bool on) {
  row.values.ticked = on;
  row.view.controls = on;
  row.view.band = on;
  return row;
}

Row valueChosen(Row row, int v) {
  row.values.value = v;
  RowView& view = row.view;
  // Going back to "Select" leaves the available calculations as they were. Shots, for example,
  // leaves only "Select" and "Average per game".
  if (v != kSelect) {
    // "Select" stays available in every state.
    const bool counts = (v >= 2 && v <= 6) || (v >= 11 && v <= 13) || v == 15 || v == 16;
    const bool goals = v == value::GoalsScored || v == value::GoalsReceived;
    view.calculation = {true, counts, counts, false, goals || isShot(v), goals};
  }
  // The season ranges go for a shot value and come back for any other
  // (the back-test and the next games compute every range for every
  // value); only a shot value puts the range back on "Select".
  for (int p = range::FirstSeasons; p <= kRangeEntries; ++p) view.range[size_t(p - 1)] = !isShot(v);
  if (isShot(v)) row.values.range = kSelect;
  // The old calculation may not suit the new value, so it is dropped, and the band returns to 0 to
  // 100.0 with it.
  row.values.calculation = kSelect;
  view.band = true;
  view.bandHigh = 1000;
  row.values.min = 0;
  row.values.max = 1000;
  return row;
}

int averageBound(int v) {
  switch (v) {
    case value::Shots: return 250;
    case value::ShotsOnTarget: return 150;
    case value::Possession: return 1000;
    default: return 60;
  }
}

Row calculationChosen(Row row, int c) {
  row.values.calculation = c;
  // Depends on the value already chosen: an average of Shots gives 250, so max becomes 25.0, while
  // goals get 6.0.
  const int high = c == calc::Average ? averageBound(row.values.value) : 1000;
  row.view.band = c != calc::Percent;
  row.view.bandHigh = high;
  row.values.min = 0;
  row.values.max = high;
  return row;
}

// Whole tenths add up exactly: 33.3 three times is 999 and fails, 33.3, 33.3 and 33.4 make 1000
// and pass. A side with nothing ticked totals 0 and does not hold back Calculate.
WeightCheck checkWeights(const SideRows& home, const SideRows& away) {
  auto total = [](const SideRows& rows) {
    int t = 0;
    for (const ValueRow& r : rows)
      if (r.ticked) t += r.weight;
    return t;
  };
  WeightCheck w;
  w.homeTotal = total(home);
  w.awayTotal = total(away);
  w.homeOk = w.homeTotal == 0 || w.homeTotal == 1000;
  w.awayOk = w.awayTotal == 0 || w.awayTotal == 1000;
  w.calculateOn = w.homeOk && w.awayOk;
  return w;
}

}  // namespace zelkor::ratingmaker
