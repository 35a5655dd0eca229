/*
 * Assembles the frame shared by the rating-and-yield pages and routes its buttons to the virtual
 * methods of the concrete page. Construction comes in two steps: the constructor adds the row of
 * choices, the derived page adds its own rows to layout(), and finish() appends buttons, wait
 * labels and grid beneath them. Until finish() has run, the pointers to those parts are null.
 */
#include "private/ui/ratingyieldpage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "private/ui/pageparts.h"
#include "private/ui/ratingyieldchoices.h"
#include "private/ui/ratingyieldwindow.h"
#include "private/ui/waitlabels.h"
#include "ui/gridview.h"
#include "ui/refusals.h"

namespace zelkor::privatescreens::ui {

// Delegates with a plan that ignores the second season number. The roster is copied into it, but
// the screen is held by reference and must outlive the page.
RatingYieldPage::RatingYieldPage(RatingYieldWindow& screen, QWidget* page, Roster roster, int openingEntry)
    : RatingYieldPage(
          screen, page,
          [&screen, roster](int c, int) { return seasonPlan(screen.params(), c, roster); }, openingEntry) {}

RatingYieldPage::RatingYieldPage(RatingYieldWindow& screen, QWidget* page, PlanOfSeasons plan, int openingEntry)
    : QObject(page), screen_(screen), page_(page), layout_(new QVBoxLayout(page)) {
  const ScreenParams& p = screen.params();
  layout_->setContentsMargins(6, 6, 6, 6);
  layout_->setSpacing(6);
  choices_ = new RatingYieldChoices(
      page, screen.leagues(),
      [&screen, plan = std::move(plan)] {
        // Both season numbers are read at each call, so a later plan follows the current state.
        // The first call already comes from the constructor of RatingYieldChoices, so the screen
        // must be able to answer while its pages are being built.
        return plan(screen.currentSeason(), screen.context().state().selection.vpsezoncurentnrv);
      },
      openingEntry, p.excludedCountries);
  layout_->addLayout(choices_->row());
  connect(choices_, &RatingYieldChoices::changedByUser, this, [this](QWidget* c) { choiceChanged(c); });
}

void RatingYieldPage::choiceChanged(QWidget*) { discard(); }

void RatingYieldPage::finish(std::vector<zelkor::ui::GridColumn> columns, const Table* table) {
  auto* actions = new QHBoxLayout;
  actions->setSpacing(6);
  const PageButtons buttons = makePageButtons(page_);
  calculate_ = buttons.calculate;
  actions->addWidget(makeHint(page_));
  actions->addSpacing(20);
  actions->addWidget(buttons.calculate);
  actions->addWidget(buttons.cancel);
  actions->addWidget(buttons.exportButton);
  actions->addStretch(1);
  layout_->addLayout(actions);

  wait_ = new WaitLabels(screen_.context().prompter(), page_);
  layout_->addLayout(wait_->makeRow());

  grid_ = makeResultGrid(page_);
  grid_->setColumns(std::move(columns));
  // Without a table the grid has its columns but is bound to nothing.
  if (table) grid_->bind(*table);
  // The grid is the one item with a stretch factor, so it takes the spare height.
  layout_->addWidget(grid_, 1);

  // Every page's run and export tell a refusal here; the page's grid is
  // bound again to its table, which a refused run left as it was.
  connect(buttons.calculate, &QPushButton::clicked, this,
          [this] {
            zelkor::ui::runTellingRefusals(screen_.context().prompter(), "Info.", [this] { calculate(); });
          });
  connect(buttons.cancel, &QPushButton::clicked, this, &RatingYieldPage::returnClicked);
  connect(buttons.exportButton, &QPushButton::clicked, this,
          [this] {
            zelkor::ui::runTellingRefusals(screen_.context().prompter(), "Export", [this] { exportTable(); });
          });
}

}  // namespace zelkor::privatescreens::ui
