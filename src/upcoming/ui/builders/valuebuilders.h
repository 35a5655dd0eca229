#pragma once
// The right column of the Upcoming page: the period controls, the
// home/away toggle, the two value-column builders and the Range and Odds
// tabs, over one Builder model. It is the model's host on the page: the
// grid's headers, the list's value and custom columns, the value columns'
// visibility; what the highlight tabs, the custom-columns box and the
// last-five columns do comes through the hooks their owners set.
//
// Every user action ends in one place (finish()): the looks are shown
// again and, in automatic mode, the engine runs once.

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "data/context.h"
#include "upcoming/builders/builder.h"
#include "upcoming/builders/seasonlist.h"
#include "upcoming/engine.h"
#include "upcoming/grid/restore.h"
#include "upcoming/listfilter.h"

class QComboBox;

namespace zelkor::ui {
class GridView;
}  // namespace zelkor::ui

namespace zelkor::upcoming::ui {

class BuilderPanel;
class DateRangeBar;
class RangeTabs;

// What the builders ask of the page they stand on (the Upcoming page is
// one): its runs, its grid and list filter, the column steps a change of a
// value column takes, and the restore's control names. An interface of its
// own, so that the builders never include the page that includes them.
class BuildersPage {
 public:
  virtual RunOutcome run(int side) = 0;
  // The run's controls, and the step that writes the builders' choice
  // into them at the start of every run.
  virtual PageControls& controls() = 0;
  virtual void setBeforeRun(std::function<void(PageControls&)> step) = 0;
  virtual zelkor::ui::GridView* grid() const = 0;
  virtual ListFilter& filter() = 0;
  virtual RestoreTargets& restoreTargets() = 0;
  virtual void standardColumnOrder() = 0;
  virtual void valueColumnsVisible() = 0;
  virtual void setValueColumnComputed(bool home, int column, bool computed) = 0;
  virtual void multiSelectionOff() = 0;
  // The chosen match changed (the page's `zzupcomingselected`, when set).
  virtual void chosenMatchChanged() = 0;
  // `refilter` run so that a list refill whose rows stand repaints only
  // the columns of `changed` (value fields, each read by its own column
  // alone) when nothing else of the list changed (GridView::refill).
  virtual void refilterKeepingRows(const std::vector<Field>& changed, const std::function<void()>& refilter) {
    (void)changed;
    refilter();
  }

 protected:
  ~BuildersPage() = default;
};

class ValueBuilders : public QWidget, public BuilderHost {
 public:
  ValueBuilders(Context& ctx, BuildersPage& page, QWidget* parent = nullptr);
  ~ValueBuilders() override;

  Builder& model() { return *builder_; }
  DateRange& dates() { return *dates_; }
  void sync();
  // The "?" buttons of both sides, the range tabs and the period bar.
  void showHelp(bool on);
  // The end of a user action; `run` when the action itself asks for the run.
  void finish(bool run = false);
  // `cmdrefreshh` / `cmdrefresha`.
  void sideRefresh(bool home);
  // "Calculate all columns" (its box comes with the page's REFRESH! tools).
  bool calculateAll = false;

  BuilderPanel* panel(bool home) const { return home ? home_ : away_; }
  RangeTabs* rangeTabs() const { return tabs_; }
  DateRangeBar* dateBar() const { return bar_; }
  QComboBox* toggle() const { return toggle_; }

  // ---- hooks of the neighbours (none set: nothing happens) ----
  std::function<void(bool home, int column)> onHighlightOff;
  std::function<void()> onRefreshHighlightFilter;
  // Holds the highlight frame's refilters (true) or lets them go (false).
  std::function<void(bool hold)> onHoldListRefresh;
  // The alert statistics counted over the list as its filter shows it.
  std::function<void()> onAlertStatistics;
  std::function<void(bool home, int column, ValueScale)> onReloadValueLists;
  std::function<void(int page)> onShowHighlightTab;
  std::function<void(bool home)> onAverageOff;
  std::function<bool()> customBoxTicked;
  std::function<void()> onCustomBoxCleared;
  std::function<void()> onLastFiveRecompute;
  std::function<bool()> saveTableTicked;

  // ---- BuilderHost ----
  void headerNotComputed(bool home, int column, const std::string& caption) override;
  void headerEmpty(bool home, int column, bool clearCaption) override;
  void zeroColumn(bool home, int column) override;
  void highlightOff(bool home, int column) override;
  void refreshHighlightFilter() override;
  void refilterOnce(const std::function<void()>& steps) override;
  void reloadValueLists(bool home, int column, ValueScale scale) override;
  void showHighlightTab(int page) override;
  void valueColumnsVisible() override;
  void averageOff(bool home) override;
  bool customColumnsOn() override;
  void customColumnsOff(bool hide) override;
  void lastFiveRecompute() override;
  void chosenMatch() override;
  bool saveTable() override;

 private:
  void registerRestoreTargets();
  void tellHelp(const std::string& text);

  Context& ctx_;
  BuildersPage& page_;
  std::unique_ptr<Builder> builder_;
  std::unique_ptr<DateRange> dates_;
  DateRangeBar* bar_ = nullptr;
  QComboBox* toggle_ = nullptr;
  BuilderPanel* home_ = nullptr;
  BuilderPanel* away_ = nullptr;
  RangeTabs* tabs_ = nullptr;
  bool refilterHeld_ = false;  // inside refilterOnce: a zeroed column leaves the filter to its end
  std::vector<Field> zeroed_;  // the value fields the held batch zeroed
};

}  // namespace zelkor::upcoming::ui
