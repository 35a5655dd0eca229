#pragma once
// Where each subsystem puts its page into the main window's frame. The
// frame starts with a placeholder at each of its fifteen numbers; a
// subsystem's page replaces it here, one line per page:
//
//   w.pgfMain()->install(PageFrame::Tables, new tables::TablesPage(w.context(), ...));
//
// and its page button (the toolbar) brings it to the front with
// w.pgfMain()->showPage(PageFrame::Tables).

namespace zelkor::app {

class MainWindow;

void installPages(MainWindow& window);
// The navigation's hooks into the installed pages, once the navigation
// stands.
void wirePages(MainWindow& window);

}  // namespace zelkor::app
