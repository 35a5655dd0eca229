#pragma once
// The data export page in the frame and the toolbar's Export over the
// pages: which sub-page, show choice and rows each page shows, and the two
// field choosers.

namespace zelkor::app {

class MainWindow;

// Installs `pagReports` (page 8).
void installExportPage(MainWindow& window);
// Fills the navigation's `exportView` hook; the pages stand by then.
void wireExportView(MainWindow& window);

}  // namespace zelkor::app
