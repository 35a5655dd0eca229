#pragma once
// The streak filter exports on a window of their own (zzfrmrelvat,
// zzfrmexample03): `frmrelvat`, one customer's one-click export, and
// `frmexample03`, its copy for every user. Both are the "My filters" page
// (myfilterspage.h) standing on the window:
//
//   Select the league and the range then click EXPORT button!
//   League: cmbtara ("...-... 0101")   Games between date1 date2
//   Home team: three sentences     Away team: five sentences
//   lblwait lblwaitechipa
//   Export  Cancel
//
// Caption "Hi ! This is your private feature! ", modal, normal size,
// centred, on top, no minimise or maximise button. The window holds no
// table: each Export opens `relvat` in its slot for the run and closes it.
// Apart: the conditions, the standard set (`frmrelvat`) or the example's
// (`frmexample03`: both sides' goals, every venue); the sentences are the
// same on both.

#include "football/matchindex.h"
#include "private/ui/screenwindow.h"

namespace zelkor::privatescreens::ui {

class MyFiltersPage;

enum class StreakExportVariant { Screen, Example };

class StreakExportWindow : public PrivateScreenWindow {
  Q_OBJECT

 public:
  StreakExportWindow(Context& ctx, football::MatchIndex& index, StreakExportVariant variant, QWidget* parent);

  StreakExportVariant variant() const { return variant_; }
  MyFiltersPage* filtersPage() const { return filters_; }

 private:
  StreakExportVariant variant_;
  MyFiltersPage* filters_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
