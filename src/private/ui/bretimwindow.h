#pragma once
// `frmbretim`, "Hi !  This is your private feature! ": one export page
// (ExportWindow) with `cmbtara`, `cmbseason` under "Data range:" holding
// the range list of private/bretim.h, `optexport` "Type of export:"
// ("Table export" 1, "Match export" 2), the `date1`/`date2` pickers shown
// only for "Select period", Export and Cancel.
//
// - Loading opens `bretim2` in its slot and empties it; closing the window
//   closes it. The export of a kind writes `bretim` or `bretim1`; the
//   other kind's table keeps its rows.
// - The range list opens with ten entries ("Select period" disabled);
//   every choice of a kind by the user rebuilds it with nine, sets
//   "Today" and enables "Select period" under "Match export" only.
// - Export: the date checks of "Select period" (the stop icon, "Info"; a
//   refusal empties the kind's table and writes no file, the wait labels
//   hidden as after any run), the range's games, a pause that a key press ends, the
//   kind's export, then the export step (past a sheet's rows the text
//   form is offered).

#include <memory>

#include "football/matchindex.h"
#include "private/bretim.h"
#include "private/screentables.h"
#include "private/ui/exportscreen.h"

class QButtonGroup;
class QRadioButton;

namespace zelkor::privatescreens::ui {

struct BretimWindowOptions {
  BretimParams params;
  // The pause before the export, ended early by a key press.
  int pauseMs = 5000;
};

class BretimWindow : public ExportWindow {
  Q_OBJECT

 public:
  BretimWindow(Context& ctx, football::MatchIndex& index, QWidget* parent, BretimWindowOptions options = {});
  ~BretimWindow() override;

  BretimKind kind() const;
  // The range entry chosen, R from 1.
  int range() const;
  void setPause(int ms) { options_.pauseMs = ms; }
  QRadioButton* kindButton(BretimKind kind) const;

 private:
  void kindChosen();
  void fillRanges(bool changed);
  void run(Context& ctx, const ExportChoices& choices, CustomerRows& rows);
  bool datesAccepted(Context& ctx, const BretimChoices& c) const;
  void pause() const;

  football::MatchIndex& index_;
  BretimWindowOptions options_;
  std::unique_ptr<ScreenTable> leagueTable_;  // `bretim2`, for the window's life
  QButtonGroup* kinds_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
