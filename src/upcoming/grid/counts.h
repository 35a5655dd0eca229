#pragma once
// The counts switch of the Upcoming page: each value column shows the
// engine's figure or the count behind it (`cmbnumbers`, `cmdnumbers`).
// The switch rewrites the value fields of every row of the list, hidden
// ones too, from the sample sizes; the flags `vpnumber0kh/a` tell which
// columns show counts.
//
// Counts and back by the rules alone lose what the rounding dropped
// (-12.5 over 20 games is -2, back -10). While a column shows counts the
// engine's figures are kept aside and come back exactly; a row whose
// value changed since (a column the engine computed again) takes the rule.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "data/table.h"

namespace zelkor::upcoming {

enum class CountKind { Average, Points, Percentage };
// By the column's option and scored mode at the moment of the switch.
CountKind countKind(int option, int scoredMode);
double toCount(CountKind kind, double value, double games);
double fromCount(CountKind kind, double count, double games);

inline constexpr std::string_view kNumbersCaption = "Numbers";
inline constexpr std::string_view kPercentCaption = "%";

class CountsSwitch {
 public:
  // The chooser's items: 1 "ALL", 2k home column k, 2k + 1 away column k.
  static constexpr std::array<std::string_view, 11> kItems = {"ALL", "H1", "A1", "H2", "A2", "H3",
                                                             "A3", "H4", "A4", "H5", "A5"};

  // A click with the button's caption and the chooser at `choice`: the
  // list and the flags change; the new caption.
  std::string click(std::string_view caption, int choice, Table& list, ProgramState& state);
  // The caption after the user picks `choice`; "ALL" keeps `caption`.
  static std::string picked(int choice, std::string_view caption, const ProgramState& state);
  // The engine computed a side's column again: its figures are its own.
  void computed(bool home, int column, ProgramState& state);

 private:
  struct Kept {
    std::vector<double> value, count;  // per record: the figure and the count written
  };
  std::array<Kept, 10> kept_;  // home 1-5, away 1-5
  std::vector<double> out_;    // a column's new values
};

}  // namespace zelkor::upcoming
