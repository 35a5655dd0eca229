/*
 * The constructor does all the joining, and in order: the Update page goes into the page frame
 * first, because the checker and the applier both work on that page's panel. A click on Apply
 * passes through the checker's callback, which chooses between the two by whether a check is
 * running. The navigation starts a check through its `zzupdates` hook and the suggestions through
 * `suggestions`. The parts that need a loaded program wait for the window's signals.
 */
#include "app/ui/netfeatures.h"

#include <QPointer>
#include <QProgressBar>

#include "app/navigation.h"
#include "app/ui/homepage.h"
#include "app/ui/mainwindow.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/statusarea.h"
#include "app/ui/suggestionsdownload.h"
#include "app/ui/updateapplier.h"
#include "app/ui/updatechecker.h"
#include "app/ui/updatepanel.h"
#include "app/ui/updatespage.h"

namespace zelkor::app {

NetFeatures* NetFeatures::install(MainWindow& window) { return new NetFeatures(window); }

NetFeatures::NetFeatures(MainWindow& window) : QObject(&window.navigation()) {
  setObjectName("netfeatures");
  Context& ctx = window.context();
  NavigationUi& nav = window.navigation();

  // The Update page: the panel with its check and Apply, the manual update.
  auto* updates = new UpdatesPage;
  window.pgfMain()->install(PageFrame::Updates, updates);
  panel_ = updates->panel();

  checker_ = new UpdateChecker(ctx, panel_, this);
  ApplyHost host;
  host.home = [&nav] { nav.navigation().cmdHome(); };
  host.hideHomeNotice = [&nav] {
    if (HomePage* home = nav.home()) showUpdateNotice(home->lblupdating(), home->lblsettings(), UpdateNotice::Hide);
  };
  host.endProgram = [&window] { window.endWithBackup(); };
  host.ending = [&window] { return window.ending(); };
  applier_ = new UpdateApplier(ctx, panel_, host, this);
  // A click during a running check is left with the checker, so the applier does not start on a
  // manifest still being fetched.
  checker_->setApply([this] {
    if (checker_->running())
      checker_->applyAfterCheck();
    else
      applier_->cmdApplyClick();
  });
  connect(updates, &UpdatesPage::manualUpdateClicked, applier_, &UpdateApplier::manualUpdateClick);
  nav.hooks().zzupdates = [this, &window] {
    // The Apply's downloads own the downloaded manifest until they end.
    if (applier_->running()) return;
    // The status bar's progress is shared with the long run; resetting it then would wipe that
    // run's progress.
    if (!window.longRun().running()) {
      window.status()->bar()->setRange(0, 100);
      window.status()->bar()->setValue(0);
    }
    checker_->zzupdates();
  };
  connect(&window, &MainWindow::firstActivation, this, [this, &nav] {
    HomePage* home = nav.home();
    // The QPointer turns null when the home page is deleted, so an answer that arrives late is
    // dropped.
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
