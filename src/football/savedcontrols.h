#pragma once
// The controls a saved filter slot may hold: a fixed table of names, each
// with its kind and range. A slot reaches a control only through such a
// table (by position in it), never by looking a widget up by a name read
// from data: a stored name that the table lacks is skipped, and a stored
// value outside the control's range is clamped into it.

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace zelkor::football {

enum class ControlKind {
  List,     // a list: its item position, 1 the first item ("cmb…")
  Spinner,  // a spinner: the number it shows
};

struct SavedControl {
  std::string_view name;
  ControlKind kind;
  int low, high;  // the values it takes, inclusive
  int start;      // its value when nothing is loaded
  int clamp(double v) const { return std::clamp(int(v), low, high); }
};

// The position in `table` of the control of that (trimmed) name, or
// nothing.
std::optional<size_t> savedControlOf(std::span<const SavedControl> table, std::string_view name);

// The head-to-head scenario containers' controls (`cnthome`, `Container1`):
// five lists and twelve spinners, in the rows the shipped table gives them.
std::span<const SavedControl> scenarioControls();

}  // namespace zelkor::football
