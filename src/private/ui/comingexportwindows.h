#pragma once
// The one-page exports of the coming games (private/comingexports.h), each
// an ExportWindow "Hi !  This is your private feature! " with `Label1`
// "Select the league and the range then click EXPORT button!", "League:",
// `spnnext` and the member's own controls:
// - `frmpirol`, `frmdwint` ("Style:" "Home vs Away" / "All games -
//   home&away"), `frmhadrix` ("Data range:"), `frmgossup` ("Data range:",
//   "Style:" "All games" / "Home/Away", the latter at opening);
// - `frmfarnel` (FarnelWindow): "Calculate for the last" `spnlast` (3 to
//   15, 5) "league games", "Calculate for the last" `spndirect` (1 to 3, 1)
//   "direct games", "Export only for total points more than " `spnpoints`
//   (0 to 2L + D, 7 of 11). A change of L sets the threshold to 7/10 of
//   the highest total, a change of D to 6/10; a typed threshold is
//   replaced.

#include "private/comingexports.h"
#include "private/ui/exportscreen.h"

namespace zelkor::privatescreens::ui {

ExportWindow* makePirolWindow(Context& ctx, ExportIndexes ix, QWidget* parent, const PirolParams& params = {});
ExportWindow* makeDwintWindow(Context& ctx, ExportIndexes ix, QWidget* parent);
ExportWindow* makeHadrixWindow(Context& ctx, ExportIndexes ix, QWidget* parent);
ExportWindow* makeGossupWindow(Context& ctx, ExportIndexes ix, QWidget* parent);

class FarnelWindow : public ExportWindow {
  Q_OBJECT

 public:
  FarnelWindow(Context& ctx, ExportIndexes ix, QWidget* parent);
  zelkor::ui::SpinBox* lastSpinner() const { return spnlast_; }
  zelkor::ui::SpinBox* directSpinner() const { return spndirect_; }
  zelkor::ui::SpinBox* pointsSpinner() const { return spnpoints_; }
  FarnelOptions options() const;

 private:
  zelkor::ui::SpinBox *spnlast_ = nullptr, *spndirect_ = nullptr, *spnpoints_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
