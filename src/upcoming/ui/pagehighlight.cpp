// The Upcoming page's part of the highlight tabs, the typed filter and the
// custom columns: the hooks the highlight frame runs, the page filters'
// install and the custom-columns switch.

#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include <memory>
#include <utility>

#include "platform/failure.h"
#include "ui/gridview.h"
#include "ui/refusals.h"
#include "upcoming/builders/valuecolumns.h"
#include "upcoming/highlight/highlight.h"
#include "upcoming/ui/builders/valuebuilders.h"
#include "upcoming/ui/configurationbar.h"
#include "upcoming/ui/filters/filterbox.h"
#include "upcoming/ui/highlight/customcolumns.h"
#include "upcoming/ui/highlight/highlightframe.h"
#include "upcoming/ui/pageexports.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/panels/lastfivebar.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::ui {

namespace {
// The grid columns of the custom values and the "%avg" columns.
constexpr std::array<int, 4> kCustomColumns = {70, 71, 82, 83};
constexpr int kAvgHome = 49, kAvgAway = 50;
}  // namespace

QWidget* UpcomingPage::buildHighlight() {
  HighlightHost host;
  host.list = [this]() -> Table* { return haveList() ? &ctx_.tables().at(slot::meciuriupcoming) : nullptr; };
  host.filter = [this]() -> ListFilter* { return haveList() ? filter_.get() : nullptr; };
  host.applyPageFilters = [this] { applyPageFilters(); };
  host.alerts = [this] {
    if (zz_upcoming_alerts) zz_upcoming_alerts();
  };
  host.firstRowRepaint = [this] { showFiltered(true); };
  host.avgColumn = [this](bool home, bool on) {
    grid_->setColumnHidden((home ? kAvgHome : kAvgAway) - 1, !on);
    grid_->setFrozenColumns(kFrozenPositions);
    (home ? controls_.home : controls_.away).avg = on ? 1 : 0;
  };
  highlightFrame_ = new HighlightFrame(ctx_, std::move(host));
  highlight_ = highlightFrame_;
  afterRun.push_back([this](const RunOutcome& out) { highlightFrame_->afterRun(out); });

  auto* row = new QWidget;
  row->setObjectName("cntfilterrow");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  filterBox_ = new FilterBox(ctx_, [this](expr::Program program, std::string text) {
    if (!haveList()) return;
    filter_->install(std::move(program), std::move(text));
    showFiltered(true);
  });
  filterBox_->openHelp = [this] {
    if (openFilterHelp) openFilterHelp();
  };
  chkcustom_ = new QCheckBox("Show custom columns");
  chkcustom_->setObjectName("chkcustom");
  cmdcustom_ = new QPushButton("Define custom columns");
  cmdcustom_->setObjectName("cmdcustom");
  connect(chkcustom_, &QCheckBox::clicked, this, [this](bool on) { setCustomColumns(on); });
  connect(cmdcustom_, &QPushButton::clicked, this, [this] { cmdcustomClick(); });
  layout->addWidget(filterBox_, 1);
  layout->addSpacing(12);
  // The goal-timing export of every listed game (pageexports.h), asking nothing first.
  auto* imbrek = new QPushButton("Private export Imbrek");
  imbrek->setObjectName("cmdprivateimbrek");
  connect(imbrek, &QPushButton::clicked, this, [this] { exports_->goalTiming(); });
  tools_.push_back(imbrek);
  layout->addWidget(imbrek);
  layout->addWidget(chkcustom_);
  layout->addWidget(cmdcustom_);
  return row;
}

void UpcomingPage::wireHighlight() {
  HighlightFrame* f = highlightFrame_;
  ValueBuilders& b = *builders_;
  b.onHighlightOff = [f](bool home, int k) {
    f->resetSwitch(home, k, false);
    f->applyCriterion(home, k);
    f->setBox(home ? k - 1 : 4 + k, false, false);
  };
  b.onRefreshHighlightFilter = [f] { f->refreshFilters(); };
  // A builder's batch inside a hold of the frame's own (a configuration's
  // load) leaves the hold and the statistics to that holder.
  b.onHoldListRefresh = [f, outer = std::make_shared<bool>(false)](bool hold) {
    if (hold) *outer = f->listRefreshHeld();
    f->holdListRefresh(hold || *outer);
  };
  b.onAlertStatistics = [this, f] {
    if (!f->listRefreshHeld()) alertStatistics();
  };
  b.onReloadValueLists = [f](bool home, int k, ValueScale scale) { f->reloadValueLists(home, k, scale); };
  b.onShowHighlightTab = [f](int tab) { f->setCurrentIndex(tab); };
  b.onAverageOff = [f](bool home) { f->avg(home)->setChecked(false); };  // its change runs
  b.customBoxTicked = [this] { return chkcustom_->isChecked(); };
  b.onCustomBoxCleared = [this] { setCustomColumns(false); };
  // With the table copy ticked, an option change keeps the list's values.
  b.saveTableTicked = [this] { return configurations_ && configurations_->tableBox()->isChecked(); };
  // The home range page's venue and period feed the last-five columns.
  b.onLastFiveRecompute = [this] {
    if (lastFive_) lastFive_->recompute();
  };
  GridHost& host = actions_->host();
  host.customColumnsOn = [this](bool always) {
    if (always || !chkcustom_->isChecked()) setCustomColumns(true);
    cmdcustomClick();
  };
  host.customColumnsOff = [this] { setCustomColumns(false); };
}

void UpcomingPage::showFiltered(bool firstRow) {
  if (!haveList()) return;
  const int current = grid_->currentRecord();
  const auto& rows = filter_->view().rows;
  const int next = firstRow ? (rows.empty() ? 0 : rows.front()) : current;
  // The same game again is no new chosen match: its figures stand, and
  // neither the binding nor the move tells the panels.
  QSignalBlocker same(next && next == current ? grid_ : nullptr);
  if (refillFields_)
    grid_->refill(filter_->view(), *refillFields_);
  else if (afterRun_ && !keepBinding_ && gridPaintHolds_ > 0)  // painted whole when the run's steps end
    grid_->refill(filter_->view(), {});
  else if (afterRun_ && keepBinding_)
    refillAfterRun();
  else
    grid_->bind(filter_->view());
  lbltotalgames_->setText(QString::fromStdString(filter_->totalText()));
  if (next) grid_->setCurrentRecord(next);
}

void UpcomingPage::refilterKeepingRows(const std::vector<Field>& changed, const std::function<void()>& refilter) {
  const std::vector<Field>* was = std::exchange(refillFields_, &changed);
  struct Restore {
    const std::vector<Field>*& at;
    const std::vector<Field>* was;
    ~Restore() { at = was; }
  } restore{refillFields_, was};
  refilter();
}

void UpcomingPage::applyPageFilters() {
  if (!haveList()) return;
  zelkor::ui::runTellingRefusals(ctx_.prompter(), "Info.", [this] {
    const std::string term = pageFilterTerm ? pageFilterTerm() : std::string(".t.");
    const std::string condition = combinedCondition(term, ctx_.state().upcomingColumns.vpfiltruhighlight);
    expr::Compiled compiled = expr::compile(condition, expr::TableNames(ctx_.tables().at(slot::meciuriupcoming)),
                                            expr::Type::Logical);
    if (!compiled)
      throw Failure::refusal(err::InvalidArgument, "The page filters cannot be used: " + compiled.error.text(),
                             "applyPageFilters");
    filter_->install(std::move(*compiled.program), condition);
    showFiltered(true);
  });
}

// The custom-columns switch (`chkcustom`'s change).
void UpcomingPage::setCustomColumns(bool on, bool show) {
  {
    QSignalBlocker b(chkcustom_);
    chkcustom_->setChecked(on);
  }
  cmdcustom_->setEnabled(on);
  for (int n : kCustomColumns) grid_->setColumnHidden(n - 1, !on);
  grid_->setFrozenColumns(kFrozenPositions);
  highlightFrame_->customColumnsSwitched(on);
  if (!haveList()) return;
  // Every record, also those the filter hides. The custom flags go too:
  // they would colour the zeros otherwise.
  Table& list = ctx_.tables().at(slot::meciuriupcoming);
  zeroCustomColumns(list);
  const UpcomingFields f(list);
  for (int rec = 1; rec <= list.recordCount(); ++rec)
    for (Field flag : f.selectatc)
      if (list.flag(flag, rec)) list.setFlag(flag, rec, false);
  if (!show) return;
  filter_->refresh();
  showFiltered(false);
}

void UpcomingPage::cmdcustomClick() {
  if (!haveList() || filter_->view().rows.empty()) {
    ctx_.prompter().tell(Icon::Warning, "No games", "There are no games in the Upcoming table.");
    return;
  }
  if (openCustomColumns) {
    openCustomColumns();
  } else {
    CustomColumnsDialog dialog(ctx_, this);
    dialog.exec();
  }
  filter_->refresh();
  showFiltered(false);
}

}  // namespace zelkor::upcoming::ui
