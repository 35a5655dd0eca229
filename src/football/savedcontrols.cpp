/*
 * Looks up a saved control's position by name and supplies the fixed table for the scenario
 * containers.
 */
#include "football/savedcontrols.h"

#include "platform/text.h"

namespace zelkor::football {

std::optional<size_t> savedControlOf(std::span<const SavedControl> table, std::string_view name) {
  const std::string_view n = text::trim(name);
  // Names in the table are compared as they stand, case included, and the first match wins: "
  // spnscormin " gives 2 in the scenario table.
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == n) return i;
  return std::nullopt;
}

std::span<const SavedControl> scenarioControls() {
  using K = ControlKind;
  // Static, so the returned span stays valid after the call. Inserting or reordering rows shifts
  // the positions savedControlOf returns.
  static const SavedControl k[] = {
      {"cmbvenue", K::List, 1, 2, 1},          {"cmbscore", K::List, 1, 16, 1},
      {"spnscormin", K::Spinner, 1, 90, 1},    {"cmbscore2", K::List, 1, 16, 1},
      {"spnscormin2", K::Spinner, 1, 90, 90},  {"cmbresult", K::List, 1, 13, 1},
      {"spnresultmin", K::Spinner, 1, 90, 1},  {"cmbresult2", K::List, 1, 13, 1},
      {"spnresultmin2", K::Spinner, 1, 90, 90}, {"spngoalsscored0", K::Spinner, 0, 5, 0},
      {"spngoalsscored", K::Spinner, 0, 5, 0}, {"spnscoredmin1", K::Spinner, 1, 90, 1},
      {"spnscoredmin2", K::Spinner, 1, 90, 90}, {"spngoalsconceded0", K::Spinner, 0, 5, 0},
      {"spngoalsconceded", K::Spinner, 0, 5, 0}, {"spnconcededmin1", K::Spinner, 1, 90, 1},
      {"spnconcededmin2", K::Spinner, 1, 90, 90},
  };
  return k;
}

}  // namespace zelkor::football
