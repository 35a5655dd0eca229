#include "app/ui/netfeatures.h"

#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/statusarea.h"
#include "app/ui/suggestionsdownload.h"
#include "app/ui/updatechecker.h"
#include "app/ui/updatepanel.h"

namespace zelkor::app {

NetFeatures* NetFeatures::install(MainWindow& window) { return new NetFeatures(window); }

NetFeatures::NetFeatures(MainWindow& window) : QObject(&window.navigation()) {
  setObjectName("netfeatures");
  Context& ctx = window.context();
  NavigationUi& nav = window.navigation();

  // The panel stands on the Update page, whatever else that page shows.
  ui::Page* updates = window.pgfMain()->page(PageFrame::Updates);
  panel_ = new UpdatePanel(updates);
  QLayout* layout = updates->layout();
  if (!layout) layout = new QVBoxLayout(updates);
  layout->addWidget(panel_);

  checker_ = new UpdateChecker(ctx, panel_, this);
  nav.hooks().zzupdates = [this, &window] {
    if (!window.longRun().running()) {
      window.status()->bar()->setRange(0, 100);
      window.status()->bar()->setValue(0);
    }
    checker_->zzupdates();
  };
  connect(&window, &MainWindow::firstActivation, this, [this, &nav] {
    HomePage* home = nav.home();
    checker_->firstActivation([home = QPointer<HomePage>(home)](UpdateNotice notice) {
      if (home) showUpdateNotice(home->lblupdating(), home->lblsettings(), notice);
    });
  });

  suggestions_ = new SuggestionsDownload(ctx, &window, [&nav] { nav.openWindow("frmtoday"); }, this);
  nav.hooks().suggestions = [this] { suggestions_->click(); };
  // The button's set-up needs the account, which the load step reads.
  connect(&window, &MainWindow::initialised, this, [this] { suggestions_->setUp(); });
}

}  // namespace zelkor::app
