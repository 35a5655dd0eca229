/*
 * Puts the date bar, the two builder panels and the tabs around one Builder and one DateRange, and
 * acts as the Builder's host on the page and its grid. A user action changes the model first and
 * then comes to finish, which shows the new state and starts the page's run if one is wanted. In
 * the other direction the Builder calls the host methods, which change headers, zero value columns
 * or pass the request to a callback that may be unset. Filter work caused by several such calls
 * can be gathered with refilterOnce.
 */
#include "upcoming/ui/builders/valuebuilders.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "data/store.h"
#include "data/upcominglist.h"
#include "platform/services.h"
#include "ui/gridview.h"
#include "upcoming/builders/valuecolumns.h"
#include "upcoming/grid/columns.h"
#include "upcoming/grid/headersorts.h"
#include "upcoming/grid/restore.h"
#include "upcoming/ui/builders/builderpanel.h"
#include "upcoming/ui/builders/daterangebar.h"
#include "upcoming/ui/builders/lookbinding.h"
#include "upcoming/ui/builders/rangetabs.h"

namespace zelkor::upcoming::ui {

namespace {

// column counts from 1 and must be at least 1, as it indexes the table directly. The result is a
// grid number that also counts from 1, so callers subtract 1 for the grid's index.
int gridColumn(bool home, int column) { return (home ? kHomeValueColumns : kAwayValueColumns)[size_t(column - 1)]; }

const char* const kDateHelp =
    "Please note!\r\rSelect the days of the week:\r\r\rSelect KO interval\r"
    "ex.1: 1615-2100 - games between 16.15 & 21.00\rex.2: 0000-2359 - all games of the day\r"
    "ex.3: All - all games of the day\rex.4: Rest - all games from now until the end of the day";

}  // namespace

ValueBuilders::ValueBuilders(Context& ctx, BuildersPage& page, QWidget* parent)
    : QWidget(parent), ctx_(ctx), page_(page) {
  setObjectName("valueBuilders");
  // A compact column: the grid keeps most of the page on a 1366 screen.
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  setFont(small);
  setStyleSheet("QPushButton { padding: 1px 2px; } QComboBox { padding: 0px 2px; }");
  // The models come before the widgets, because the bar, the panels and the tabs are constructed
  // with references to them.
  builder_ = std::make_unique<Builder>(ctx.state(), ctx.settings(), ctx.prompter(), *this);
  dates_ = std::make_unique<DateRange>(ctx.state(), page.controls());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(3);
  bar_ = new DateRangeBar(*dates_, [this](bool run) { finish(run); }, [this] { tellHelp(kDateHelp); });
  layout->addWidget(bar_);

  auto* toggleRow = new QHBoxLayout;
  toggle_ = new QComboBox;
  toggle_->setObjectName("cmbleagues");
  toggle_->addItems({"H  = A", "H <> A"});
  toggleRow->addWidget(new QLabel("Settings:"));
  toggleRow->addWidget(toggle_);
  toggleRow->addStretch(1);
  layout->addLayout(toggleRow);
  connect(toggle_, &QComboBox::activated, this, [this](int i) {
    builder_->toggleChanged(i + 1);
    finish();
  });

  auto done = [this] { finish(); };
  home_ = new BuilderPanel(*builder_, true, done, [this](int which) { tellHelp(builderHelp(which)); });
  away_ = new BuilderPanel(*builder_, false, done, [](int) {});
  tabs_ = new RangeTabs(*builder_, done, [this] { tellHelp(rangeHelp()); });
  layout->addWidget(home_);
  layout->addWidget(away_);
  layout->addWidget(tabs_);
  layout->addStretch(1);
  // These buttons go straight to sideRefresh and not through finish, so they run whatever the
  // automatic refresh setting says.
  for (bool home : {true, false})
    connect(panel(home)->refresh, &QPushButton::clicked, this, [this, home] { sideRefresh(home); });

  registerRestoreTargets();
  // Lets the Builder write its choices into the page's controls just before a run.
  page.setBeforeRun([this](PageControls& pc) { builder_->writeControls(pc); });
  sync();
}

ValueBuilders::~ValueBuilders() = default;

void ValueBuilders::tellHelp(const std::string& text) { ctx_.prompter().tell(Icon::Information, "Info.", text); }

void ValueBuilders::showHelp(bool on) {
  home_->showHelp(on);
  tabs_->showHelp(on);
  bar_->showHelp(on);
}

void ValueBuilders::sync() {
  home_->sync();
  away_->sync();
  tabs_->sync();
  bar_->sync();
  {
    QSignalBlocker b(toggle_);
    toggle_->setCurrentIndex(builder_->toggle() - 1);
  }
  // With toggle 1 ("H  = A") the away tabs, 2 and 3, may not stay in front, so the view goes back
  // to the home Range tab.
  if (builder_->toggle() == 1 && tabs_->currentIndex() >= 2) tabs_->setCurrentIndex(0);
  showHelp(ctx_.state().options.vphelpbutton == 1);
  // The refresh buttons are needed only when the setting is not 1; with 1, finish starts the run
  // by itself.
  const bool manual = ctx_.state().upcoming.vpupcomingrefresh != 1;
  home_->refresh->setEnabled(manual);
  away_->refresh->setEnabled(manual);
}

// sync comes first so that the controls already show the new state when the run starts. takeRun
// stands on the left of the || so that it is called every time; on the right, a true left side
// would skip it.
void ValueBuilders::finish(bool run) {
  sync();
  const bool wanted = builder_->takeRun() || (run && ctx_.state().upcoming.vpupcomingrefresh == 1);
  if (wanted) page_.run(0);
}

void ValueBuilders::sideRefresh(bool home) {
  page_.standardColumnOrder();
  page_.multiSelectionOff();
  const int side = home ? 1 : 2;
  // Without calculateAll one run covers the side. dropRun discards the request still held by the
  // Builder, so that a later finish does not run again for it.
  if (!calculateAll) {
    builder_->dropRun();
    page_.run(side);
    return;
  }
  ValueColumns& cols = builder_->side(home).columns;
  // Goes through the five slots and makes one run for each existing column: with only 1 and 3
  // present there are two runs. sync stands before the run so that the controls show the slot
  // being calculated.
  for (int k = 1; k <= 5; ++k) {
    if (!cols.exists(k)) continue;
    builder_->slotChanged(home, k);
    builder_->dropRun();  // the refresh runs the engine itself
    sync();
    page_.run(side);
  }
}

// ---- the host ----

void ValueBuilders::headerNotComputed(bool home, int column, const std::string& caption) {
  const QColor pale = home ? QColor(255, 205, 155) : QColor(155, 222, 255);
  page_.grid()->changeHeader(gridColumn(home, column) - 1, [&](zelkor::ui::GridColumn& c) {
    c.caption = qtext(caption);
    c.headerBackground = pale;
  });
  page_.setValueColumnComputed(home, column, false);
}

// Like headerNotComputed, but the caption is kept unless clearCaption is set.
void ValueBuilders::headerEmpty(bool home, int column, bool clearCaption) {
  const QColor pale = home ? QColor(255, 205, 155) : QColor(155, 222, 255);
  page_.grid()->changeHeader(gridColumn(home, column) - 1, [&](zelkor::ui::GridColumn& c) {
    if (clearCaption) c.caption.clear();
    c.headerBackground = pale;
  });
  page_.setValueColumnComputed(home, column, false);
}

void ValueBuilders::zeroColumn(bool home, int column) {
  if (!ctx_.tables().isOpen(slot::meciuriupcoming)) return;
  // The zeroing writes every record whatever the filter shows; the filter
  // is evaluated again on the new values, by the held batch's install when
  // there is one.
  Table& list = ctx_.tables().at(slot::meciuriupcoming);
  zeroValueColumn(list, home, column);
  // Inside a batch the filter is left alone. The field is noted for refilterOnce, which hands the
  // whole list to the page at the end.
  if (refilterHeld_) {
    // The batch's refill binds the grid again unless only such columns changed.
    zeroed_.push_back(list.field(valueFieldName(home, column)));
    page_.grid()->tableModel().columnChanged(gridColumn(home, column) - 1);
    return;
  }
  page_.filter().refresh();
  page_.grid()->viewport()->update();
}

void ValueBuilders::highlightOff(bool home, int column) {
  if (onHighlightOff) onHighlightOff(home, column);
}
void ValueBuilders::refreshHighlightFilter() {
  if (onRefreshHighlightFilter) onRefreshHighlightFilter();
}
// Runs steps with the filter work held back and does it once afterwards. Batches may nest: the
// inner Hold finds was true, puts true back and sends no release, so only the outermost batch
// refilters. Since the destructor restores the flag, it is also reset when steps throws.
void ValueBuilders::refilterOnce(const std::function<void()>& steps) {
  struct Hold {
    ValueBuilders& b;
    bool was;
    explicit Hold(ValueBuilders& v) : b(v), was(v.refilterHeld_) {
      b.refilterHeld_ = true;
      if (b.onHoldListRefresh) b.onHoldListRefresh(true);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
      b.refilterHeld_ = was;
      if (!was && b.onHoldListRefresh) b.onHoldListRefresh(false);
    }
  };
  {
    // The block has to end before the test below, because only then does refilterHeld_ have the
    // value from before this batch.
    Hold hold(*this);
    steps();
  }
  if (refilterHeld_) return;  // an outer batch installs at its end
  // Takes the list and leaves zeroed_ empty for the next batch.
  const std::vector<Field> zeroed = std::exchange(zeroed_, {});
  page_.refilterKeepingRows(zeroed, [this] { refreshHighlightFilter(); });
  // The statistics describe the games the new filter shows.
  if (onAlertStatistics) onAlertStatistics();
}
void ValueBuilders::reloadValueLists(bool home, int column, ValueScale scale) {
  if (onReloadValueLists) onReloadValueLists(home, column, scale);
}
void ValueBuilders::showHighlightTab(int page) {
  if (onShowHighlightTab) onShowHighlightTab(page);
}
void ValueBuilders::valueColumnsVisible() { page_.valueColumnsVisible(); }
void ValueBuilders::averageOff(bool home) {
  if (onAverageOff) onAverageOff(home);
}
// An unset callback counts as a box that is not ticked.
bool ValueBuilders::customColumnsOn() { return customBoxTicked && customBoxTicked(); }

// hide only adds hiding the columns and clearing the box; the values are zeroed in both cases. The
// column numbers count from 1, hence number - 1.
void ValueBuilders::customColumnsOff(bool hide) {
  if (hide) {
    for (int number : {70, 71, 82, 83}) page_.grid()->setColumnHidden(number - 1, true);
    if (onCustomBoxCleared) onCustomBoxCleared();
  }
  if (!ctx_.tables().isOpen(slot::meciuriupcoming)) return;
  // Every slot and option change comes here; with the columns already at 0
  // there is nothing to write and the filter needs no second evaluation.
  Table& list = ctx_.tables().at(slot::meciuriupcoming);
  if (!holdsCustomValues(list)) return;
  {
    // lifted lives until the end of this block, so the zeroing happens under it and it is gone
    // before the repaint is asked for.
    auto lifted = page_.filter().lift();
    zeroCustomColumns(list);
  }
  page_.grid()->viewport()->update();
}

void ValueBuilders::lastFiveRecompute() {
  if (onLastFiveRecompute) onLastFiveRecompute();
}
void ValueBuilders::chosenMatch() {
  page_.chosenMatchChanged();
}
bool ValueBuilders::saveTable() { return saveTableTicked && saveTableTicked(); }

// ---- the first visit's restore sets the shown values only ----

void ValueBuilders::registerRestoreTargets() {
  // The handlers below write into the looks and call sync but not finish, so restoring starts no
  // run from here.
  RestoreTargets& t = page_.restoreTargets();
  using D = RestoreStep::Does;
  for (bool home : {true, false}) {
    const std::string p = home ? "cnthome" : "cntaway";
    t.add(p + (home ? ".opthome" : ".optaway"), [this, home](const RestoreStep& s) {
      if (s.does != D::Choose) return;
      builder_->side(home).group = s.value;
      builder_->emphasise(home, s.value);
      sync();
    });
    // Makes the handler for one control; the pointer to member chooses which look of the side it
    // writes. The inner lambda copies its captures because it is used after this function has
    // returned.
    auto detail = [this, home](ControlLook BuilderSide::*look, bool box) {
      return [this, home, look, box](const RestoreStep& s) {
        ControlLook& l = builder_->side(home).*look;
        // An Enable step changes only the enabled state. Otherwise a list takes the number as it
        // is, while for the box 2 becomes 1 and any other number 0.
        if (s.does == D::Enable)
          l.enabled = s.value != 0;
        else
          l.value = box ? (s.value == 2 ? 1 : 0) : s.value;
        sync();
      };
    };
    t.add(p + ".cmbOU", detail(&BuilderSide::goalLine, false));
    t.add(p + ".chkteam", detail(&BuilderSide::teamBox, true));
    t.add(p + ".cmbteam", detail(&BuilderSide::goalsCounted, false));
  }
  // These targets name no side and write to the home side only.
  auto range = [this](ControlLook BuilderSide::*look) {
    return [this, look](const RestoreStep& s) {
      (builder_->side(true).*look).value = s.value;
      sync();
    };
  };
  t.add("cntseason.optseasons", range(&BuilderSide::scope));
  t.add("cntseason.spnlast", range(&BuilderSide::lastGames));
  t.add("cntstyle.optstyle", range(&BuilderSide::venue));
  t.add("cnthtft.opthtft", range(&BuilderSide::period));
  t.add("cntrange.optzile", [this](const RestoreStep& s) {
    dates_->restore(s.value);
    sync();
  });
}

}  // namespace zelkor::upcoming::ui
