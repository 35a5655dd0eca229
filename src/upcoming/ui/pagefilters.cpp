// The Upcoming page's part of the Filters and Backtest tabs and of the
// Statistics tab's own boxes: the tabs built into `pgf2`, the page filter
// term they install, "Reset all filters" (also after every run), the
// grid's backtest hook, "Refresh on click" and the "? Forum" link.

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/coretables.h"
#include "ui/gridview.h"
#include "ui/steadyscrollarea.h"
#include "upcoming/ui/builders/daterangebar.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/filters/backtesttab.h"
#include "upcoming/ui/filters/filterstab.h"
#include "upcoming/ui/filters/sidepanels.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/panels/selectedpanel.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

QWidget* UpcomingPage::buildFilterTabs() {
  cmdresetall_ = new QPushButton("Reset all filters");
  cmdresetall_->setObjectName("cmdreset");
  auto list = [this]() -> const Table* { return haveList() ? &ctx_.tables().at(slot::meciuriupcoming) : nullptr; };
  auto shown = [this]() -> const std::vector<int>& {
    static const std::vector<int> none;
    return haveList() ? filter_->view().rows : none;
  };
  filters_ = new FiltersTab(ctx_, FiltersHost{list, [this] { applyPageFilters(); }, shown});
  // The band keeps little height at 1366x768: the tabs scroll inside it.
  // A click on the list shows new figures in the Statistics tab: the tab
  // is laid out again only when they need another size.
  auto scrolled = [](QWidget* w) { return new zelkor::ui::SteadyScrollArea(w); };
  pgf2_->addTab(scrolled(filters_), "Filters");
  pageFilterTerm = [this] { return ctx_.state().upcomingFilter.vpfiltru; };
  BacktestHost bh;
  bh.list = list;
  bh.shown = shown;
  backtest_ = new BacktestTab(ctx_, std::move(bh));
  pgf2_->addTab(scrolled(backtest_), "Backtest");
  // Every run ends with the filter tabs empty: only the highlight filter stays.
  afterRun.push_back([this](const RunOutcome&) {
    // The reset is no new choice of a match. A row chosen by the run's
    // earlier steps (the highlight's refresh after a computed column) stays
    // current with the figures it has; otherwise no row is chosen yet, as
    // the run cleared the chosen match's figures. Keeping the row also
    // spares the next action a second computation of the same match.
    const int chosen = grid_->currentRecord();
    const QSignalBlocker quiet(grid_);
    filters_->resetAll();  // binds the grid on its first row
    if (chosen) grid_->setCurrentRecord(chosen);
    else grid_->selectionModel()->clear();
    if (const Table* leagues = ctx_.tables().find(zelkor::slot::campionate)) backtest_->fillLeagues(*leagues);
  });
  connect(cmdresetall_, &QPushButton::clicked, filters_, &FiltersTab::resetAll);

  // "Refresh on click": unticked, its message and the tab cleared; ticked,
  // its message and nothing computed until the next click or choice.
  connect(selected_->refresh(), &QCheckBox::clicked, this, [this](bool on) {
    if (on) {
      ctx_.prompter().tell(Icon::Information, "Info.",
                           "The profit will be calculated automatically when click on game in the table.\n"
                           "It may take few seconds.");
    } else {
      ctx_.prompter().tell(Icon::Information, "Info.", "The profit will not be calculated when click on game in the table.");
      selected_->clear();
    }
  });
  auto* forum = new QPushButton("? Forum");
  forum->setObjectName("_hlinktutorials");
  forum->setFlat(true);
  forum->setStyleSheet("color: rgb(0,0,255); text-decoration: underline;");
  connect(forum, &QPushButton::clicked, this, [this] {
    if (openForum) openForum();
  });
  if (auto* box = qobject_cast<QVBoxLayout*>(pgf2_->widget(0)->layout())) box->insertWidget(0, forum, 0, Qt::AlignRight);
  // The Statistics and Alerts tabs scroll too, so that the band gives the
  // grid most of the page.
  for (int i : {0, 1}) {
    const QString caption = pgf2_->tabText(i);
    QWidget* page = pgf2_->widget(i);
    pgf2_->removeTab(i);
    pgf2_->insertTab(i, scrolled(page), caption);
  }
  pgf2_->setCurrentIndex(0);

  // The last-N filters with the alerts switch, and the scope panel.
  SidePanelsHost sh;
  sh.list = [this]() -> Table* { return haveList() ? &ctx_.tables().at(slot::meciuriupcoming) : nullptr; };
  sh.filter = [this]() -> ListFilter* { return haveList() ? filter_.get() : nullptr; };
  sh.currentRecord = [this] { return grid_ ? grid_->currentRecord() : 0; };
  sh.showRows = [this] {
    if (!haveList()) return;
    const auto& rows = filter_->view().rows;
    grid_->bind(filter_->view());
    if (!rows.empty()) grid_->setCurrentRecord(rows.front());
  };
  sh.run = [this] { run(0); };
  sh.myAlerts = [this](bool on) {
    pgf2_->setTabEnabled(1, on);
    pgf2_->setCurrentIndex(on ? 1 : 0);
  };
  sh.openSettings = [this] {
    if (openSettings) openSettings();
  };
  sh.chosenMatch = [this] {
    if (zzupcomingselected) zzupcomingselected();
  };
  sh.advancedStatsColumn = [this](bool shown) {
    grid_->setColumnHidden(17, !shown);
    grid_->setFrozenColumns(kFrozenPositions);
  };
  sh.periodChanged = [this] {
    DateRange& d = builders_->dates();
    const bool autoRun = d.chooseOption(d.option());
    builders_->dateBar()->sync();
    return autoRun;
  };
  advanced_ = new AdvancedPanel(ctx_, controls_, sh);
  scope_ = new ScopePanel(ctx_, controls_, sh);
  {
    QScrollArea* area = scrolled(scope_);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFixedWidth(scope_->width() + 16);
    // The band is never lower than the scope panel: its last list,
    // "Advanced stats", stays in sight.
    area->setMinimumHeight(scope_->sizeHint().height());
    scopeArea_ = area;
  }
  scope_->setMyAlertsCaption = [this](const QString& c) { advanced_->myAlerts()->setText(c); };
  advanced_->registerRestore(targets_);
  scope_->registerRestore(targets_);
  afterRun.push_back([this](const RunOutcome& out) {
    advanced_->afterRun(out.advancedFilterOn);
    scope_->rebuildLists();
  });
  auto* row = new QWidget;
  row->setObjectName("cntsiderow");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(advanced_, 1);
  layout->addWidget(cmdresetall_, 0, Qt::AlignTop);
  return row;
}

}  // namespace zelkor::upcoming::ui
