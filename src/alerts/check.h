#pragma once
// The alert check (`zz_checkalerts`): every saved alert over a set of
// coming matches, keeping the matches that meet all of an alert's enabled
// conditions, each row with the name of its alert. The check window
// (ui/checkwindow.h) runs it once when it is first shown.
//
//   alerts::openCheckTables(ctx.tables());
//   alerts::CheckOptions o;
//   o.source = alerts::CheckSource::ComingDays;
//   o.show = [&](const Table& rows) { grid.bind(rows); };
//   o.removed = [&](int rec) { grid.tableModel().recordRemoved(rec); };
//   alerts::CheckResult r = alerts::checkAlerts(ctx, o, progress);
//
// One check, in order:
//  1. The check table `earlyalertsgrdcheck` (slot 801) is emptied.
//  2. The candidates, alert by alert in record order (records 2 on, the
//     deleted ones unseen), leaving out each alert whose scope is refused
//     (a damaged leagues text, scope.h): its name and the refusal go into
//     CheckResult::refused, in record order, and the other alerts are
//     checked as if it were not there; the caller tells them (the engine
//     never talks of it). With CheckSource::ComingDays the games of the
//     current-season copy `meciuricrt` in state "S" dated today to today
//     + 3 (stored dates, both days in); with CheckSource::UpcomingList
//     every row of the upcoming list (slot 37) that is not deleted,
//     whatever the page's filter shows; in both cases only the leagues of
//     the alert's scope (scope.h). Fields are copied by name, and `result`
//     takes the alert's trimmed name.
//  3. Each row's display: `datamecic` "dd/mm/yy hh:mm", the kick-off in
//     the user's zone (`vptimezone`); `codsteag`; `league` the display
//     name (`vpleagues`) for countries 01-45, else the source's.
//  4. A stable sort by stored date, then stored time; show() gets them.
//  5. Alert by alert in record order, each over its own rows in table
//     order: keepGoing() first (a confirmed stop ends the check), then
//     the enabled home conditions 1-9 and the away ones; the first result
//     other than met deletes the row (removed() tells it at once). An
//     alert without an enabled condition keeps all its rows. Every
//     judgement reads `meciuricrt` (SourceRule::CurrentSeasonCopy): a row
//     of an older season finds no game there and goes.
//  6. The rows left are written to the check table in one rewrite, also
//     after a stop, and show() gets the check table.
// A code whose venue lies outside 1-3 is told once per check: "Something
// went wrong here." (warning, "Info").
//
// Rows belong to their alert by its record, not by name: two alerts of
// one name keep their rows apart, each judged by its own conditions.

#include <functional>
#include <string>
#include <vector>

#include "data/context.h"

namespace zelkor::alerts {

enum class CheckSource { ComingDays = 1, UpcomingList = 2 };  // `vpsourcecheck`

// The days after today that CheckSource::ComingDays looks at.
inline constexpr int kCheckDaysAhead = 3;

struct CheckOptions {
  CheckSource source = CheckSource::ComingDays;
  std::function<void(const Table& rows)> show;
  std::function<void(int rec)> removed;
};

// An alert the check left out, and why (the refusal's own words).
struct RefusedAlert {
  std::string name;  // trimmed
  std::string refusal;
};

struct CheckResult {
  int candidates = 0;
  int found = 0;
  bool stopped = false;
  std::vector<RefusedAlert> refused;
};

// What the window tells of the alerts left out, in one box: a line that
// says so, then each refusal on its own line (the alert's name before it
// where the refusal does not name it). Empty for none.
std::string refusedAlertsText(const std::vector<RefusedAlert>& refused);

// The check's two tables: `earlyalerts` (slot 800, with its template,
// earlyalerts.h) and `earlyalertsgrdcheck` (slot 801), made from their
// layouts when missing; and the two closed again (the check table keeps
// its rows).
void openCheckTables(TableStore& store);
void closeCheckTables(TableStore& store);

CheckResult checkAlerts(Context& ctx, const CheckOptions& options, Progress& progress);

// The shown kick-off of a stored day and "HHMM" in the user's zone:
// "dd/mm/yy hh:mm"; the day alone for a time that is not four digits.
std::string shownKickOff(Date datameci, std::string_view orameci, int vptimezone);

}  // namespace zelkor::alerts
