// The private export as the upcoming page offers it before REFRESH! and
// "Refresh" compute: each of its eight runs is the page's own run(0), so
// the grid, the wait window and the captions follow every run.

#include <QCheckBox>

#include "export/privateexport.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

bool UpcomingPage::offerPrivateExport(bool fromRefreshAll) {
  exporting::PrivateExportHost host;
  host.run = [this] { return run(0); };
  host.fromRefreshAll = fromRefreshAll;
  if (fromRefreshAll) host.hideCustomColumns = [this] { setCustomColumns(false); };
  return exporting::offerPrivateExport(ctx_, host) != exporting::PrivateExportEnd::Declined;
}

}  // namespace zelkor::upcoming::ui
