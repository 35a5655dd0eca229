#pragma once
// The tools beside the upcoming grid that act on a saved page
// configuration or on the current match: the slot delete, the arguments
// of the true-odds window, and the help notes.

#include <array>
#include <string>
#include <string_view>

#include "data/settings.h"
#include "data/table.h"
#include "platform/services.h"

namespace zelkor::upcoming {

// The nine settings rows of saved configuration slot `slot` (1-99):
// `upcomingcontrols` + row 1-9 + the slot in two digits.
std::array<std::string, 9> slotKeys(int slot);

enum class SlotDeleteEnd {
  Kept,        // the user answered No: nothing changed
  Deleted,     // the rows are gone and the table compacted
  PackFailed,  // the rows are gone, the table could not be compacted
};
// Asks, deletes the slot's rows (those that exist) and compacts the
// settings table, telling the user how it ended. The list copy
// `UpcomingSaveTable` of the slot stays where it is.
SlotDeleteEnd deleteSlot(SettingsStore& settings, Prompter& prompter, int slot);

// The 21 arguments of the true-odds window for record `rec`: the six texts
// trimmed, then the fifteen prices as "%6.3f" texts (" 1.850").
std::array<std::string, 21> trueOddsArguments(const Table& list, int rec);

// The help notes of the row's "?" buttons: Poisson, last five results,
// and the counts switch.
extern const std::string_view kPoissonHelp;
extern const std::string_view kLastFiveHelp;
extern const std::string_view kCountsHelp;

}  // namespace zelkor::upcoming
