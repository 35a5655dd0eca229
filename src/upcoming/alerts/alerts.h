#pragma once
// The user's ten alerts as the editor and its slot buttons keep them: the
// two tables' layouts, the one mapping between the editor's controls and
// a definition (the save, the load and Modify all use it), and the writer.
//
// Alert n is record n of `alerts` (slot 123: the team conditions and the
// note) and of `alerts1` (slot 131: the prices). Records are never
// appended, deleted or packed once the tables hold ten; a definition is
// written conditions first and `activ` true last, so a write that fails
// leaves the slot free, never defined with half its conditions.
//
// The tables are reached through the store at each use: the backup and
// the restore close and reopen both slots.

#include <array>
#include <string>

#include "data/store.h"
#include "football/alerts.h"

namespace zelkor::upcoming {

inline constexpr int kAlertsSlot = 123, kAlertPricesSlot = 131;

// The layouts: `alerts` a member of the container with its memo file,
// `alerts1` a free table beside it.
Layout alertsLayout();
Layout alertPricesLayout();
void registerAlertLayouts(LayoutRegistry& registry);

// What the editor's controls hold (list positions are 1-based).
struct AlertEditorSide {
  bool ticked = false;  // chk_home / chk_away
  int yesNot = 1;       // cmbhomeyes: 1 " ", 2 "not"
  int outcome = 1;      // cmbhomewon: 1 "won" ... 7 "under 2.5"
  int venue = 3;        // cmbhomevenue: 1 "home", 2 "away", 3 "home&away"
  int lowest = 3, highest = 3;  // spnhome, spnhome0
  friend bool operator==(const AlertEditorSide&, const AlertEditorSide&) = default;
};

struct AlertEditorPrice {
  bool ticked = false;  // chkhome, chkdraw, ...
  int kind = 1;         // 1 "over", 2 "under", 3 "between"
  double bound1 = 2.5, bound2 = 2.5;
  friend bool operator==(const AlertEditorPrice&, const AlertEditorPrice&) = default;
};

struct AlertEditorState {
  AlertEditorSide home, away;
  int htft = 1;  // opthtft: 1 "FT ", 2 "HT"
  std::array<AlertEditorPrice, football::kAlertMarkets> prices{};
  bool oddsMissingShown = true;  // chkconditie
  std::string comments;          // Edtcomments, as typed
  friend bool operator==(const AlertEditorState&, const AlertEditorState&) = default;
};

// The save (and Modify): the editor's state stored over `before`, the
// record as it stands. A ticked side writes its composite codes; an
// unticked side only its flag false, keeping its four values. The price
// rows are taken whole whatever they hold; the comment is trimmed.
football::AlertDefinition storedAlert(const AlertEditorState& editor, const football::AlertDefinition& before);

// The load: `current` (the controls as they stand) with the alert's
// values set. A side's controls change only when its flag is on; a range
// above 100 splits into lowest and highest, otherwise both take it;
// FT/HT from the home code, else the away code, else FT; a price row's
// kind and bounds only when its flag is on.
AlertEditorState loadedAlert(const football::AlertDefinition& alert, AlertEditorState current);

// The two tables of the store, checked: a missing slot or a table without
// one of its fields is a Failure naming the file.
struct AlertTables {
  Table& alerts;
  Table& prices;
};
AlertTables alertTables(TableStore& store);

// Whether slot n (1-10) is defined; false for a record the table lacks
// and in a table without a logical `activ`.
bool alertDefined(const Table& alerts, int n);
// Alert n as stored (a free definition for a record the tables lack).
football::AlertDefinition readAlert(const AlertTables& tables, int n);

// Stores `def` as alert n: `activ` false first when it is set, then the
// team conditions and the note, then all price fields, then `activ`
// true. A Failure names the file whose write failed.
void writeAlert(const AlertTables& tables, int n, const football::AlertDefinition& def);
// Clear: `activ` false in record n, or in every record; nothing else.
void clearAlert(Table& alerts, int n);
void clearAllAlerts(Table& alerts);

// Each table padded with free records to ten; the number of records
// added to both. Records beyond ten are kept (and ignored).
int padAlertTables(const AlertTables& tables);

// Old tables kept the yes/no entry alone (1 or 2): rewritten once as
// 11 and 21 (full time); every other value is left as it is, and a
// record that needs no change is not written. The number changed.
int convertOldAlertCodes(Table& alerts);

}  // namespace zelkor::upcoming
