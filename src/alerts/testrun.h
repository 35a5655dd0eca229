#pragma once
// The test of one alert over a period (the alert window's "Refresh"):
// the games of the period in the alert's leagues, every enabled condition
// of the alert judged for the home team and the away team of each game,
// the results and the met counts written into the test table
// `earlyalertsgrd` (slot 801), then the table's sorts and what its export
// writes.
//
//   alerts::AlertTester tester(ctx.tables(), ctx.state().release());
//   if (alerts::checkPeriod(first, last) != alerts::PeriodCheck::Fine) ...  // the window says which
//   alerts::TestRunOptions o;
//   o.period = custom ? alerts::TestPeriod{first, last} : alerts::defaultPeriod(today, alert.days);
//   o.show = [&](const Table& t) { grid.bind(t); };
//   alerts::TestRunResult r = tester.run(alert, o, progress);
//   alerts::sortAlertTest(ctx.tables().at(alerts::slot::earlyalertsgrd), alerts::TestSort::AllConditions);
//
// One run (`zz_refresh` of the test page), in order:
//  1. The test table is emptied.
//  2. The candidates: the games of `meciuri` dated in the period (stored
//     dates, both days in), through the date lists of the match index,
//     in every state, in the alert's leagues (scope.h); by date, then by
//     the stored kick-off, ties in record order. Fields are copied by name.
//  3. Each row's display: `result` "2-1 (1-0)" for a played game
//     (football::resultText), empty otherwise; `datamecic` the kick-off in
//     the user's zone (check.h's shownKickOff); `codsteag`; `league` the
//     "Country N" name when `vpleaguestype` is "1", else the display name,
//     empty outside countries 01-45.
//  4. show() gets the table; the progress runs 1 to rows + 1 (2
//     when there is none).
//  5. Row by row in table order: keepGoing() first (a confirmed stop
//     ends the loop; the rows not reached keep 0), then the enabled home
//     conditions 1-9 for `codechipa1` and the away ones for `codechipa2`
//     through the evaluator (SourceRule::BySeason), 0 for the others;
//     `notruehome`, `notrueaway`, `notrue` count the results 1.
// A code whose venue lies outside 1-3 shows in the result's badVenue, for
// the window to tell once.
//
// The evaluator and the date lists are kept between runs while the match
// table stands.

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "alerts/earlyalerts.h"
#include "data/release.h"
#include "data/store.h"
#include "platform/date.h"
#include "platform/services.h"

namespace zelkor::alerts {

// ---- the period ----
inline constexpr int kMaxTestDays = 90;  // the last day at most 90 days after the first

struct TestPeriod {
  Date first, last;
};
// Today to today + days.
TestPeriod defaultPeriod(Date today, int days);

enum class PeriodCheck { Fine, Reversed, TooLong };
PeriodCheck checkPeriod(Date first, Date last);

// ---- the run ----
struct TestDisplay {
  int vptimezone = 13;
  std::string vpleaguestype = "1";
};

struct TestRunOptions {
  TestPeriod period;
  TestDisplay display;
  std::function<void(const Table& rows)> show;  // the candidates, before the evaluation
};

struct TestRunResult {
  int rows = 0;
  int evaluated = 0;  // rows reached before a stop
  bool stopped = false;
  bool badVenue = false;
};

class AlertTester {
 public:
  AlertTester(TableStore& store, Release release);
  ~AlertTester();
  AlertTester(const AlertTester&) = delete;
  AlertTester& operator=(const AlertTester&) = delete;

  // Fills the test table (slot 801, open) with the run of `alert`.
  TestRunResult run(const AlertRecord& alert, const TestRunOptions& options, Progress& progress);

 private:
  struct Dated;
  TableStore& store_;
  std::unique_ptr<class AlertEvaluator> evaluator_;
  std::unique_ptr<Dated> dated_;
};

// ---- the sorts (`cmbsort`) ----
enum class TestSort {
  Date = 1,        // `datameci`, then `orameci`, ascending
  League,          // `codmeci` ascending
  AllConditions,   // `notrue`, `notruehome`, `notrueaway`, descending
  HomeConditions,  // `notruehome`, `notrueaway`, descending
  AwayConditions,  // `notrueaway`, `notruehome`, descending
  HomeName,        // `txtechipa1` ascending
  AwayName,        // `txtechipa2` ascending
};
inline constexpr std::array<std::string_view, 7> kTestSortCaptions = {
    "Date", "League", "No of T conditions H+A", "No of T conditions H", "No of T conditions A", "H team name",
    "A team name"};
// The rows in that order, stable: every field moves with its row, the
// result filter's flags too.
void sortAlertTest(Table& test, TestSort order);

// ---- the export ----
// `country` (the trimmed `tara` of the first league of `campionate`, in
// record order, whose code begins with the row's `codsteag`; empty when
// none), `totalft` and `totalht` written into every row.
void prepareAlertExport(Table& test, const Table& campionate);
// The 46 exported fields in their order.
std::span<const std::string_view> alertExportFields();

}  // namespace zelkor::alerts
