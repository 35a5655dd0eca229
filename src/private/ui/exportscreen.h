#pragma once
// The window base of the customer export screens: one page of controls
// with its Export step, used as a page of a screen's page frame (the four
// pages of `frmbrask`) or as a whole window (ExportWindow).
//
// A page holds, from its ExportPageSpec:
// - `Label1` (the member's instruction); "League:" with `cmbtara` ("All
//   leagues" 9999, "My leagues" 1111, then every league record, each item
//   holding its record's code);
// - the recurring options: `spnnext` (0 to 7, 3) between "Today and next"
//   and "days"; `cmbseason` ("Current season" ... "All seasons") under its
//   label ("Season:" or "Data range:"); `cmbstyle` "Style:" with the
//   member's items; the last-games option `chklast` "Only last" `spnlast`
//   (3 to 25, 10) "games", shown only while `cmbseason` stands on "Current
//   season" (hidden, both keep their values); the `date1`/`date2` pickers
//   (today at opening) after their caption, or hidden until the member
//   shows them;
// - the wait labels `lblwait` and, under it as wide as the page,
//   `lblwaitechipa` (hidden until Export);
//   `cmdsave` "Export" and `cmdcancel` "Cancel".
//
// Export: the member's run fills the rows of its customer table in memory
// (CustomerRows, over the table's layout) with the wait labels up; the
// rows go into the shipped table (in its own slot, created from its layout
// when missing) in one rewrite, "Processing...export the database to
// EXCEL" shows, and the export step asks for the file (exportPrivateTable:
// a cancel writes nothing and says nothing, a failed write is told there,
// past the sheet's rows the text form is offered). The rows stay in the
// table whatever the dialog's answer; the table closes, the page stays for
// the next export. A refusal of the run is told ("Export", ui/refusals.h)
// and the table keeps the last export's rows; a fault goes on to the error
// handler. Cancel asks the window to close (cancelClicked).
//
// A member with several kinds of export names the table of the next one
// (setTable); a run that refuses its input after telling the user throws
// ExportStopped: the table is emptied, no dialog shows, no file is written,
// and the wait labels hide as after any run (they never say work goes on
// when none does).

#include <QObject>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/context.h"
#include "private/customertable.h"
#include "private/exportskeleton.h"
#include "private/leaguechoice.h"
#include "private/ui/screenwindow.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QWidget;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::privatescreens::ui {

class WaitLabels;

// The league rows of the export screens.
inline constexpr FixedChoice kExportLeagues[] = {{"All leagues", "9999"}, {"My leagues", "1111"}};

// A page's controls, as data: one value per member of the skeleton.
struct ExportPageSpec {
  std::string instruction;        // `Label1`
  std::string table;              // the customer table
  bool nextDays = false;          // `spnnext`
  std::string seasonLabel;        // `cmbseason`'s label; none without one
  bool lastGames = false;         // `chklast` / `spnlast` (with a season combo)
  std::string styleLabel = "Style:";
  std::vector<std::string> styles;  // `cmbstyle`'s items; none without one
  std::string datesCaption;       // the pickers' caption; none without them
  bool datesShown = true;         // the pickers shown at opening
  std::vector<FixedChoice> leagueRows = {std::begin(kExportLeagues), std::end(kExportLeagues)};
  // A league's row with a blank and its code after the name (`frmrelvat`).
  LeagueText leagueText = LeagueText::Name;
};

// A member's computation: the rows of its customer table from the page's
// choices, its captions through the context's progress.
using ExportRun = std::function<void(Context& ctx, const ExportChoices& choices, CustomerRows& rows)>;

// Thrown by a member's run that refused its input after telling the user:
// the customer table is emptied and no file is written.
struct ExportStopped {};

class ExportScreen : public QObject {
  Q_OBJECT

 public:
  ExportScreen(Context& ctx, QWidget* page, ExportPageSpec spec, ExportRun run);

  const ExportPageSpec& spec() const { return spec_; }
  // The customer table of the next export (a member with several kinds).
  void setTable(std::string table) { spec_.table = std::move(table); }
  ExportChoices choices() const;
  // `cmdsave`: the rows, then the export step.
  void exportTable();

  QWidget* page() const { return page_; }
  QComboBox* leagueBox() const { return cmbtara_; }
  QComboBox* seasonBox() const { return cmbseason_; }
  QComboBox* styleBox() const { return cmbstyle_; }
  QCheckBox* lastBox() const { return chklast_; }
  zelkor::ui::SpinBox* lastSpinner() const { return spnlast_; }
  zelkor::ui::SpinBox* nextSpinner() const { return spnnext_; }
  QDateEdit* firstDate() const { return date1_; }
  QDateEdit* lastDate() const { return date2_; }
  // Shows or hides the pickers and their caption.
  void showDates(bool shown);
  WaitLabels* waitLabels() const { return wait_; }

 signals:
  void cancelClicked();
  // After each export, whatever its end.
  void exported();

 private:
  void seasonChanged();

  Context& ctx_;
  QWidget* page_;
  ExportPageSpec spec_;
  ExportRun run_;
  std::vector<LeagueChoice> leagues_;
  QComboBox *cmbtara_ = nullptr, *cmbseason_ = nullptr, *cmbstyle_ = nullptr;
  QCheckBox* chklast_ = nullptr;
  zelkor::ui::SpinBox *spnlast_ = nullptr, *spnnext_ = nullptr;
  QLabel* lastWord_ = nullptr;
  QLabel* datesLabel_ = nullptr;
  QDateEdit *date1_ = nullptr, *date2_ = nullptr;
  WaitLabels* wait_ = nullptr;
};

// An export screen of one page on the window itself: modal, centred, on
// top, no minimise or maximise button, the program's icon, the caption.
class ExportWindow : public PrivateScreenWindow {
  Q_OBJECT

 public:
  ExportWindow(Context& ctx, const std::string& caption, ExportPageSpec spec, ExportRun run, QWidget* parent);
  ExportScreen* screen() const { return screen_; }

 private:
  ExportScreen* screen_ = nullptr;
};

// The window options of an export screen.
ScreenWindowOptions exportWindowOptions(const std::string& caption, std::vector<std::string> tabs = {});

}  // namespace zelkor::privatescreens::ui
