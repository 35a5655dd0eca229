#include "app/ui/pages.h"

#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/selectionheader.h"
#include "tables/ui/tablespage.h"

namespace zelkor::app {

void installPages(MainWindow& window) {
  tables::ui::TablesPageHost tables;
  tables.status = [&window](const QString& text) { window.setStatus(text); };
  tables.caption = [&window](const std::string& text) { window.header()->setCaption(QString::fromStdString(text)); };
  auto* page = new tables::ui::TablesPage(window.context(), tables);
  window.pgfMain()->install(PageFrame::Tables, page);
  window.pgfMain()->setLoader(PageFrame::Tables, [page] { page->refreshStandings(); });
}

void wirePages(MainWindow& window) {
  auto* t = static_cast<tables::ui::TablesPage*>(window.pgfMain()->page(PageFrame::Tables));
  PageHooks& h = window.navigation().hooks();
  h.zzresetcontroale = [t] { t->resetOptions(); };
  h.zzrefreshbutoane = [t] { t->refreshOptionMarks(); };
  h.tablesSubPage = [t] { return t->subPage(); };
  h.showTablesSubPage = [t](int position) { t->setSubPage(position); };
  h.tablesStandardLayout = [t] { t->standardLayout(); };
  h.hideEloChart = [t] { t->hideEloChart(); };
  h.tablesColours = [t] { t->resetColours(); };
}

}  // namespace zelkor::app
