/*
 * Drives the Goals page through its own widgets. The page is looked up anew on each call, and cell
 * texts come from the grid's model, so what is scrolled out of view can be read too.
 */
#include "goalsui.h"

#include <QApplication>

#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "app/ui/toolbarbuttons.h"
#include "ui/gridview.h"

namespace zelkor::goals::uitest {

ui::GoalsPage& GoalsWindow::page() {
  return *static_cast<ui::GoalsPage*>(window().pgfMain()->page(app::PageFrame::Goals));
}

void GoalsWindow::clickToolbar(const char* name) {
  window().navigation().buttons()->button(name)->click();  // the toolbar button as a click runs it
  QApplication::processEvents();
}

QString GoalsWindow::cell(int row, int column) {
  auto* g = find<zelkor::ui::GridView>("grdgoals");
  return g->model()->index(row, column).data().toString();
}

int GoalsWindow::rows() { return find<zelkor::ui::GridView>("grdgoals")->model()->rowCount(); }

// Only the cell is trimmed, so `result` must come without outer spaces. The first match wins; -1
// means none.
int GoalsWindow::rowOf(const QString& result) {
  for (int r = 0; r < rows(); ++r)
    if (cell(r, 0).trimmed() == result) return r;
  return -1;
}

}  // namespace zelkor::goals::uitest
