/*
 * Builds two dialogs around one game: one holds a bare Poisson page, the other places Poisson and
 * filter pages in the tabs of a rating window. Both constructors put the game into the shared
 * program state before they create their pages, and the pages' return and cancel signals end in
 * QDialog::reject.
 */
#include "private/ui/drevanwindows.h"

#include <QLayout>
#include <QTabWidget>

#include "private/ui/myfilterspage.h"
#include "private/ui/mypoissonpage.h"

namespace zelkor::privatescreens::ui {

namespace {

ScreenWindowOptions drevanOptions() {
  ScreenWindowOptions o;
  o.caption = "Hi  Drevan! This is your private feature! ";
  o.modal = true;
  return o;
}

}  // namespace

PrivateGameArgs privateGameOf(const zelkor::ui::WindowArgs& args) {
  std::vector<std::string> values;
  // Order and count stay as given: a value without a text form becomes an empty string and still
  // takes its place.
  for (const QVariant& a : args) values.push_back(a.toString().toStdString());
  return PrivateGameArgs::from(values);
}

DrevanWindow::DrevanWindow(Context& ctx, zelkor::ui::WindowRegistry& windows, football::MatchIndex& index,
                           const PrivateGameArgs& game, QWidget* parent)
    : PrivateScreenWindow(ctx, drevanOptions(), parent) {
  setPrivateGame(ctx.state(), game);
  // One page, without a tab.
  pgf()->hide();
  auto* page = new QWidget(this);
  page->setObjectName("Page1");
  layout()->addWidget(page);
  poisson_ = new MyPoissonPage(ctx, windows, index, drevanRangePlan(), game, page);
  connect(poisson_, &MyPoissonPage::returnClicked, this, &QDialog::reject);
}

Drevan2Window::Drevan2Window(Context& ctx, zelkor::ui::WindowRegistry& windows, football::MatchIndex& index,
                             const PrivateGameArgs& game, QWidget* parent)
    : RatingYieldWindow(ctx, drevan2Params(), index, parent) {
  // Without tables no page is built, so poissonPage() and filtersPage() return null after this
  // exit.
  if (!tables()) return;  // told; the screen stays closed
  setPrivateGame(ctx.state(), game);
  poisson_ = new MyPoissonPage(ctx, windows, index, drevan2RangePlan(), game, page(0));
  filters_ = new MyFiltersPage(ctx, index, page(1));
  connect(poisson_, &MyPoissonPage::returnClicked, this, &QDialog::reject);
  connect(filters_, &MyFiltersPage::cancelClicked, this, &QDialog::reject);
  pgf()->setCurrentIndex(0);
}

}  // namespace zelkor::privatescreens::ui
