#pragma once
// The export of the current view (`cmdReports.Click`, zz of the toolbar's
// Export): the list the active module shows (`vpbutonactiv`) goes to an
// Excel 5 workbook, or CSV for the upcoming list, through the export
// conventions of service.h. The Home module is the navigation's (it shows
// the data export page) and never comes here.
//
// Each module's export is one ExportJob: its source slot, the rows the
// page shows, the columns, the proposed name, the question and the notice.
// The two list exports add their own columns: the goal-minute lists, the
// kick-off in the user's zone (with the day it falls on), and for the
// upcoming list the last five results of each side.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/context.h"
#include "export/fieldchooser.h"
#include "football/teamgames.h"

namespace zelkor::exporting {

// What the export asks of the pages and of the user besides the context.
struct ViewHost {
  std::function<int()> tablesSubPage;  // the active tab of the Tables page, 1-7
  std::function<int()> ratingShow;     // the Rating page's `cmbshow`, 1-6
  // The rows a page shows of its table in `slot`, in order; nullopt (or no
  // function) for every visible row.
  std::function<std::optional<std::vector<int>>(int slot)> shownRows;
  // The two field choosers; nullopt / "" when cancelled.
  std::function<std::optional<UpcomingChoice>()> chooseUpcoming;
  std::function<std::string()> chooseRatingv;
};

// The notice after a renaming that cannot be written, line by line.
extern const char* const kRenamingNotice;

class ViewExporter {
 public:
  explicit ViewExporter(Context& ctx) : ctx_(ctx) {}

  // The toolbar's Export for every module but Home.
  void run(const ViewHost& host);

  // The parts, for the page's own callers and the tests.
  void exportTables(const ViewHost& host);
  void exportStandings(bool leagueCodes);
  void exportStatistics(const ViewHost& host);
  void exportRating(const ViewHost& host);
  void exportHeadToHead(const ViewHost& host);
  void exportUpcoming(const ViewHost& host);
  void exportRatingv(const ViewHost& host);

 private:
  std::vector<int> rowsOf(const ViewHost& host, int slot, const Table& t) const;
  // The match of a game code, through its home team's games; 0 when none.
  int matchOf(const Table& matches, std::string_view code, std::string_view home);

  Context& ctx_;
  football::TeamIndex teams_;
};

// The kick-off of a list row in the user's zone, as the exports write it:
// "HHMM" and the day it falls on.
struct ShiftedKickOff {
  Date day;
  std::string hhmm;
};
ShiftedKickOff shiftedKickOff(Date datameci, std::string_view orameci, int vptimezone);
// The same read from the upcoming list's `datamecic` ("25/26 dd/mm/yy HH:MM"),
// the day from the stored date and time; the stored time when the text holds
// no time.
ShiftedKickOff upcomingKickOff(std::string_view datamecic, Date datameci, std::string_view orameci, int vptimezone);

}  // namespace zelkor::exporting
