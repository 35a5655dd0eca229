#pragma once
// The window base of the calculating customer screens (`frmsorb`,
// `frmostrug`, and through FilterScreen the match-filter screens and the
// examples built on them): modal, maximised, on top, no minimise or
// maximise button, the program's icon, the page frame `pgf` with the
// screen's tabs, every control on the first page:
//
//   Label1   "Set the parameters then click the CALCULATE button!"
//   League:  cmbtara [the screen's fixed rows, then every league]  <choicesRow()>
//   <body(): what the screen adds, and the filter frame's grid>
//   lblwait  lblwaitechipa                       (hidden but during a run)
//   cmdCalculate "Calculate"  cmdexport "Export"  cmdcancel "Return "  <buttonsRow()>
//
// Every button is always enabled.
//
// The screen table: opened in its own slot and emptied when the window
// opens (ScreenTable; created from its layout when missing), held until
// the window closes, closed only if it was this window's to close. A table
// that does not open is told ("Info.", naming it, with the cause) and the
// window never shows.
//
// Calculate (calculate()): the labels up ("Please wait....this may take a
// while", "Processing..."), Esc armed where the screen stops
// (`stopsOnEsc`: "Are you sure you want to stop the process?" whatever
// the confirmation setting; elsewhere keepGoing() stays true); the
// screen's compute() fills the rows in a memory table of the screen
// table's layout (CustomerRows: fields by name, numbers rounded to their
// field); the rows go into the table by one rewrite, so the file holds
// the last run whole or the one before it. compute() asks
// ctx.progress().keepGoing() once at the start of each row and, after a
// stop, calls settleUnreachedRows (private/screencommon.h). A refusal is
// told ("Info.", error icon, ui/refusals.h) and the table keeps its rows;
// a fault goes on to the error handler; the labels hide however the run
// ends. beforeRefill()/afterRefill() stand around it (the filter frame
// unbinds and binds its grid there), afterRefill() on every way out.
//
// Export (exportTable()): exportPrivateTable over the table, every field
// in table order or the screen's `exportFields`; a cancel says nothing, a
// failed write is told by the export and the rows stay. Before any Calculate the
// sheet holds the field names only.
//
// Return and the close box close the window; a screen that declares
// `vpreturn` sets it empty at opening and closes with " " unless it asked
// for the head-to-head page ("h2h", closeWith()).

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "export/service.h"
#include "private/customertable.h"
#include "private/leaguechoice.h"
#include "private/leaguescope.h"
#include "private/screentables.h"
#include "private/ui/privatehost.h"
#include "private/ui/screenwindow.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zelkor::privatescreens::ui {

class WaitLabels;

struct CalculateScreenSpec {
  std::string caption;
  std::vector<std::string> tabs;
  std::string table;  // the screen table
  std::vector<FixedChoice> leagueRows = {std::begin(kFilterLeagueChoices), std::end(kFilterLeagueChoices)};
  LeagueText leagueText = LeagueText::Name;
  bool stopsOnEsc = false;
  bool declaresReturn = false;  // `vpreturn` empty at opening, " " at a plain close
  std::vector<std::string> exportFields;  // none: every field in table order
  // A screen that stays open beside the main window (`frmulbrot`):
  // modeless, with a minimise and a maximise button.
  bool modeless = false;
  XlsFormat xlsFormat = XlsFormat::Excel5;
};

// The window options of a calculate screen.
ScreenWindowOptions calculateWindowOptions(const std::string& caption, std::vector<std::string> tabs);
ScreenWindowOptions calculateWindowOptions(const CalculateScreenSpec& spec);

class CalculateScreen : public PrivateScreenWindow {
  Q_OBJECT

 public:
  CalculateScreen(ScreenServices& services, CalculateScreenSpec spec, QWidget* parent);
  ~CalculateScreen() override;

  ScreenServices& services() const { return services_; }
  const CalculateScreenSpec& spec() const { return spec_; }
  QWidget* firstPage() const { return page(0); }
  QHBoxLayout* choicesRow() const { return choices_; }
  QVBoxLayout* body() const { return body_; }
  QHBoxLayout* buttonsRow() const { return buttons_; }
  QComboBox* leagueBox() const { return cmbtara_; }
  WaitLabels* waitLabels() const { return wait_; }
  QPushButton* calculateButton() const { return cmdCalculate_; }
  QPushButton* exportButton() const { return cmdexport_; }
  QPushButton* returnButton() const { return cmdcancel_; }

  // The chosen row's LeagueChoiceCode, and what it keeps.
  std::string leagueCode() const;
  LeagueScope leagueScope() const;
  // The screen table; null when it did not open (the window never shows).
  Table* table() const { return table_ ? &table_->get() : nullptr; }

  void calculate();
  void exportTable();
  // Closes the window handing back `value` ("h2h"); `vpreturn` takes it
  // where the screen declares it.
  void closeWith(const std::string& value);

  void done(int result) override;

 protected:
  // The screen's computation: the rows of its table.
  virtual void compute(CustomerRows& rows) = 0;
  virtual void beforeRefill() {}
  virtual void afterRefill() {}

 private:
  ScreenServices& services_;
  CalculateScreenSpec spec_;
  std::optional<ScreenTable> table_;
  std::vector<LeagueChoice> leagues_;
  QHBoxLayout* choices_ = nullptr;
  QVBoxLayout* body_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  QComboBox* cmbtara_ = nullptr;
  WaitLabels* wait_ = nullptr;
  QPushButton *cmdCalculate_ = nullptr, *cmdexport_ = nullptr, *cmdcancel_ = nullptr;
  std::string closeValue_ = " ";
};

}  // namespace zelkor::privatescreens::ui
