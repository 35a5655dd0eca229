#pragma once
// `frmbrask`, "Hi Brask!": the page frame `pgfbrask` with the four export
// pages "FHG", "SHG", "Morvane 1" and "Morvane 2" (private/brask.h), each
// an ExportScreen with its own controls, Export and Cancel; `Label1`
// "Select the season and the leagues then click EXPORT button!" on all
// four. Modal, centred, on top, no minimise or maximise button.

#include <array>

#include "football/matchindex.h"
#include "private/brask.h"
#include "private/ui/exportscreen.h"
#include "private/ui/screenwindow.h"

namespace zelkor::privatescreens::ui {

class BraskWindow : public PrivateScreenWindow {
  Q_OBJECT

 public:
  BraskWindow(Context& ctx, football::MatchIndex& index, GameCodeIndex& codes, QWidget* parent,
              const BraskParams& params = {});
  // Page 0 "FHG" ... 3 "Morvane 2".
  ExportScreen* screen(int page) const { return screens_.at(size_t(page)); }

 private:
  std::array<ExportScreen*, 4> screens_{};
};

}  // namespace zelkor::privatescreens::ui
