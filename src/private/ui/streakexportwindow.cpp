/*
 * Puts one filters page straight on a dialog, and the variant passed at construction picks only
 * the window's object name and the function that gives the page its conditions.
 */
#include "private/ui/streakexportwindow.h"

#include <QLayout>
#include <QTabWidget>

#include "private/streakfilter.h"
#include "private/ui/exportscreen.h"
#include "private/ui/myfilterspage.h"

namespace zelkor::privatescreens::ui {

StreakExportWindow::StreakExportWindow(Context& ctx, football::MatchIndex& index, StreakExportVariant variant,
                                       QWidget* parent)
    : PrivateScreenWindow(ctx, exportWindowOptions("Hi ! This is your private feature! "), parent),
      variant_(variant) {
  setObjectName(variant == StreakExportVariant::Screen ? "frmrelvat" : "frmexample03");
  // Hidden because the single page goes into the window's own layout below, not into pgf().
  pgf()->hide();
  auto* page = new QWidget(this);
  page->setObjectName("Page1");
  layout()->addWidget(page);
  filters_ = new MyFiltersPage(ctx, index, page,
                               variant == StreakExportVariant::Screen ? &myFiltersConditions : &exampleStreakConditions);
  // Cancel ends the dialog through reject, so its result is Rejected.
  connect(filters_, &MyFiltersPage::cancelClicked, this, &QDialog::reject);
}

}  // namespace zelkor::privatescreens::ui
