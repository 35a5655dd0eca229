#pragma once
// The user's own tables: the files of baze that the backup saves and the
// restore puts back, in the order the backup adds them, and the five
// tables the main window keeps open for the whole run. The shipped match
// database is never among them.

#include <array>
#include <string_view>

#include "platform/text.h"

namespace zelkor::settings {

// The 36 files, each a plain name in baze (a `.fpt` is a table's memo
// file, a `.tbk` the backup of its memo file).
inline constexpr std::array<std::string_view, 36> kBackupSet = {
    "alerts.dbf",          "alerts.fpt",           "alerts1.dbf",      "filterrating.dbf", "filterrating.fpt",
    "filterrating.tbk",    "mygames.dbf",          "mygames.fpt",      "mygames.tbk",      "settings.dbf",
    "ratingev.dbf",        "ratingev.fpt",         "ratingev.tbk",     "ratingv.dbf",      "ratingv.fpt",
    "ratingv.tbk",         "ratingsys.dbf",        "filtersu.dbf",     "filtersuname.dbf", "filtersh2h.dbf",
    "filtersh2hname.dbf",  "earlyalerts.dbf",      "earlyalerts.fpt",  "echipeuser.dbf",   "echipeuser.fpt",
    "ulbrots.dbf",         "example16_5.dbf",      "mynotes.dbf",      "quandrelcalculs.dbf",
    "quandrelcalculus.dbf", "quandrelhs.dbf",      "quandrelas.dbf",   "quandrel1s.dbf",   "quandrel1s.fpt",
    "quandrel1us.dbf",     "quandrel1us.fpt",
};

// The personal tables open for the whole run: slot and table, as the main
// window opens them.
struct PersonalSlot {
  int slot;
  std::string_view table;
};
inline constexpr std::array<PersonalSlot, 5> kPersonalSlots = {{
    {43, "settings"},
    {47, "filterrating"},
    {123, "alerts"},
    {128, "mygames"},
    {131, "baze/alerts1"},
}};

// Whether a plain file name (letter case ignored) is one of the 36.
inline bool inBackupSet(std::string_view name) {
  for (std::string_view f : kBackupSet)
    if (text::equalsIgnoreCase(f, name)) return true;
  return false;
}

}  // namespace zelkor::settings
