/*
 * Clears a saved page configuration and prepares the texts passed to the true-odds window.
 * deleteSlot asks first, removes the keys listed by slotKeys, then packs the settings and reports
 * the outcome; trueOddsArguments only reads the list.
 */
#include "upcoming/panels/toolstrip.h"

#include <cstdio>

#include "data/numfmt.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::upcoming {

// A namespace-scope const is private to its source file unless declared extern first, so the
// included header is what lets other files link to these notes.
const std::string_view kPoissonHelp =
    "Please note!\n\nThis button will calculate the Poisson values for selected game.\n\n\n"
    "The button is activated only if you set on the right side, for the first columns, goals scored or goals "
    "conceded";
const std::string_view kLastFiveHelp =
    "Please note!\n\nShow the last 5 games results in the main markets\n\n"
    "The venue depends on the button selected on the right side - H vs A / H +A / A vs H\n\n"
    "Select the first option to hide the columns.";
const std::string_view kCountsHelp =
    "Please note!\n\nSelect what to see in the calculated columns:\n\n\nSelect the column H1-5 or A1-5\n"
    "%       - will see the percent or average values (default).\n"
    "Numbers - will see the total value where the % came from.";

// The row digit comes before the slot: slot 7, row 3 gives upcomingcontrols307. Slots 1 to 99 fill
// exactly two digits, which keeps the keys of different slots apart.
std::array<std::string, 9> slotKeys(int slot) {
  std::array<std::string, 9> keys;
  for (int row = 1; row <= 9; ++row) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "upcomingcontrols%d%02d", row, slot);
    keys[size_t(row - 1)] = buf;
  }
  return keys;
}

SlotDeleteEnd deleteSlot(SettingsStore& settings, Prompter& prompter, int slot) {
  // Nothing has been touched at this point, so a refusal needs no undoing.
  if (!prompter.ask("Delete the current position",
                    "Do you really want to delete this position?\n\nTHIS OPERATION CAN NOT BE UNDONE!\n\n"
                    "PLEASE REPORT ANY UNEXPECTED RESULT!",
                    Icon::Question))
    return SlotDeleteEnd::Kept;
  for (const std::string& key : slotKeys(slot)) settings.settingsdelete(key);
  try {
    // Only a Failure is turned into PackFailed; another exception would leave the function with
    // the keys already deleted.
    settings.pack();
  } catch (const Failure&) {
    // The rows are gone whatever the compaction did: say so rather than
    // that nothing was deleted.
    prompter.tell(Icon::Information, "Not compacted",
                  "The position has been cleared, but the settings file could not be compacted.\n"
                  "Please try again!");
    return SlotDeleteEnd::PackFailed;
  }
  prompter.tell(Icon::Information, "Deleted", "Position has been deleted!");
  return SlotDeleteEnd::Deleted;
}

// The window takes its arguments by position, so the order of both name lists is part of the
// contract.
std::array<std::string, 21> trueOddsArguments(const Table& list, int rec) {
  std::array<std::string, 21> out;
  size_t i = 0;
  for (const char* name : {"codmeci", "league", "datamecic", "etapa", "txtechipa1", "txtechipa2"})
    out[i++] = std::string(text::trim(list.str(list.field(name), rec)));
  // i runs on from the texts, so cotaa lands in out[6] and ng in out[20]. The array has no spare
  // place: a further name needs a larger size here and in the header.
  for (const char* name : {"cotaa", "cotae", "cotad", "cotao0", "cotau0", "cotao1", "cotau1", "cotao", "cotau",
                           "cotao3", "cotau3", "cotao4", "cotau4", "gg", "ng"})
    out[i++] = numfmt::str(list.num(list.field(name), rec), 6, 3);
  return out;
}

}  // namespace zelkor::upcoming
