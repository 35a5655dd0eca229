/*
 * Installs the data export page in the frame and gives the navigation its export action. Each call
 * of that action builds a fresh ViewHost of small callbacks, which ask the window for its state at
 * that moment, and runs one lasting exporter on it.
 */
#include "app/ui/exportview.h"

#include <QComboBox>

#include <memory>

#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/shownrows.h"
#include "export/currentview.h"
#include "export/ui/exportpage.h"
#include "export/ui/fieldchooserdialog.h"
#include "rating/ui/ratingpage.h"
#include "ui/windowregistry.h"

namespace zelkor::app {

void installExportPage(MainWindow& window) {
  auto* page = new exporting::ui::DataExportPage(window.context());
  window.pgfMain()->install(PageFrame::Reports, page);
  QObject::connect(&window, &MainWindow::initialised, page, [page] { page->init(); });
}

void wireExportView(MainWindow& window) {
  MainWindow* w = &window;
  window.windows().addOutside("frmhevmar");
  // Shared, because the hook is a copyable function object: its copies keep the same exporter
  // alive.
  auto exporter = std::make_shared<exporting::ViewExporter>(window.context());
  PageHooks& hooks = window.navigation().hooks();
  hooks.exportView = [w, exporter, &hooks] {
    exporting::ViewHost host;
    // Looked up at call time, so a hook filled later still counts.
    host.tablesSubPage = [&hooks] { return hooks.tablesSubPage ? hooks.tablesSubPage() : 1; };
    host.ratingShow = [w] {
      // Turns the zero-based index into a count from 1: the first entry gives 1.
      const auto* show = w->pgfMain()->page(PageFrame::Rating)->findChild<QComboBox*>("cmbshow");
      return show ? show->currentIndex() + 1 : 1;
    };
    host.shownRows = [w](int slot) { return shownRows(*w, slot); };
    host.chooseUpcoming = [w] {
      return exporting::ui::chooseUpcomingFields(w->context(), w, [w] { w->windows().open("frmhevmar"); });
    };
    host.chooseRatingv = [w] { return exporting::ui::chooseRatingvFields(w->context(), w); };
    exporting::guarded(w->context().prompter(), [&] { exporter->run(host); });
  };
}

}  // namespace zelkor::app
