#pragma once
// The early alerts: named sets of conditions on the recent results of the
// home team and the away team of a coming match, kept one alert per record
// of `earlyalerts`, tested over a period (the alert window, frmearlyalert)
// and checked against the coming matches (the check window,
// frmearlyalertcheck). The alerts stay in the local table: nothing
// uploads them.
//
// The engine, without widgets:
// - earlyalerts.h (this file): the tables and their slots, one alert as a
//   plain `AlertRecord` by record number, its read, append and change;
// - condition.h: the sixteen-digit condition code and the nine conditions
//   as data; scope.h: the leagues an alert covers;
// - evaluation.h: one condition of one team before a day (`zz_calculate`);
// - resultfilter.h: the test table's result filter and yield (`zz_result`);
// - check.h: every alert over the coming matches (`zz_checkalerts`);
// - testrun.h: one alert over a period into the test table, its sorts
//   and what its export writes.
// ui/ holds the alert window (alertwindow.h, its pages conditionpage.h and
// testpage.h) and the check window.
//
// Record 1 of `earlyalerts` is no alert: it holds the values a new alert
// starts from. The alerts are records 2 on, in record order; a deleted one
// is unseen everywhere and record numbers never shift. Names need not be
// unique: the check keeps every row with the record of its alert.
//
// The tables and their slots (both alert windows are modal, so slot 801
// holds the one of the window that is open):
//   800 `earlyalerts`: the alerts, a member of the container with its memo
//       file `.fpt` (`leagues` and `comments`); the user's backup takes both
//   801 `earlyalertsgrd`: the alert window's test table, in memory
//   801 `earlyalertsgrdcheck`: the check's found matches, a file of the
//       data folder that the upcoming page reads after a check
//   803 `earlyalertss`: a copy table with the fields of `earlyalerts`, in
//       memory
//
// The test run's export fields are in testrun.h. The alert window holds a
// general page, the two condition pages and the test page. The upcoming
// page's own user alerts are another thing and live in upcoming/alerts.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "alerts/condition.h"
#include "data/store.h"
#include "data/table.h"

namespace zelkor::alerts {

namespace slot {
inline constexpr int earlyalerts = 800;
inline constexpr int earlyalertsgrd = 801;
inline constexpr int earlyalertsgrdcheck = 801;
inline constexpr int earlyalertss = 803;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view earlyalerts = "earlyalerts";
inline constexpr std::string_view earlyalertsgrd = "earlyalertsgrd";
inline constexpr std::string_view earlyalertsgrdcheck = "earlyalertsgrdcheck";
inline constexpr std::string_view earlyalertss = "earlyalertss";
}  // namespace tbl

// The longest alert name; `result` of the check table holds it.
inline constexpr int kNameWidth = 50;

// earlyalerts: name, email and activ (the e-mail address and its sending
// flag, kept and never used), days ahead, leagues (the scope), comments,
// and the 18 condition codes `wonh` ... `ngh`, `wona` ... `nga`.
Schema earlyAlertsSchema();
// earlyalertsgrd: the test run's games (fields of the match record), their
// display fields, the 18 condition results `whh` ... `nah` (0-3), the met
// counts `notruehome`, `notrueaway`, `notrue`, the result filter's flags
// `lineselect`, `selectat1`, `selectat2` and the export's `country`,
// `totalft`, `totalht`.
Schema alertTestSchema();
// earlyalertsgrdcheck: the candidate's fields of the match record, its
// display fields (`codsteag`, `league`, `datamecic`), the alert's name in
// `result` and the 18 condition results (never set by the check).
Schema alertCheckSchema();
void registerEarlyAlertLayouts(LayoutRegistry& registry);

// ---- one alert ----
struct AlertRecord {
  int rec = 0;  // its record in `earlyalerts`; 0 for one not stored yet
  std::string name = "No name";
  std::string email;        // blank while `activ` is false
  bool activ = false;
  int days = 3;             // 0-7: today to today + days
  std::string leagues = "All leagues";
  std::string comments;
  std::array<std::string, kAlertCodes> codes = defaultCodes();  // condition.h's order
  friend bool operator==(const AlertRecord&, const AlertRecord&) = default;
};

// The record the table's template carries when the program makes it:
// "No name", no address, 3 days, "All leagues", no comment, the page
// defaults (a default-built AlertRecord).
AlertRecord templateAlert();

// Record `rec` as stored: texts trimmed (right and left), numbers as read.
AlertRecord readAlert(const Table& alerts, int rec);
// The alerts, records 2 on that are not deleted, in record order.
std::vector<AlertRecord> readAlerts(const Table& alerts);
// The first alert (record 2 on) whose trimmed name equals the trimmed
// `name`; 0 when none.
int findAlert(const Table& alerts, std::string_view name);

// A new alert in one write (the record whole, memos included, or
// nothing); its record number, also written into `a.rec`.
int appendAlert(Table& alerts, AlertRecord& a);
// Alert `a.rec` changed in one write: every field of the record, so a
// failed write leaves it as it was.
void updateAlert(Table& alerts, const AlertRecord& a);

// Opens `earlyalerts` in slot 800. A missing table is made from its
// layout, and a table without records gets record 1, the template: with
// neither the alert windows would have no starting values to offer.
Table& openEarlyAlerts(TableStore& store);

// The selection flags of an alert's conditions (condition.h).
inline SelectionFlags selectionFlags(const AlertRecord& a) { return selectionFlags(a.codes); }

}  // namespace zelkor::alerts
