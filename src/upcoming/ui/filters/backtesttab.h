#pragma once
// The Backtest tab of the upcoming page's `pgf2` (`pgResults`): the rows
// (all under the list's filter, or the selected ones), the style, the
// lower block, the league (list and spinner, which move together), the
// "Yield" and "Auto refresh" boxes, and the sixteen rows of figures that
// "Calculate" writes from upcoming/filters/backtest.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "data/context.h"
#include "platform/hookstates.h"
#include "upcoming/filters/backtest.h"

class QSpinBox;

namespace zelkor::upcoming::ui {

struct BacktestHost {
  std::function<const Table*()> list;                 // null before the list is open
  std::function<const std::vector<int>&()> shown;     // the rows the list's filter shows
};

// Every callback, which the upcoming page fills (platform/hookstates.h).
inline HookStates hookStates(const BacktestHost& h) {
  const auto& [list, shown] = h;
  return {ZK_HOOK(list), ZK_HOOK(shown)};
}

class BacktestTab : public QWidget {
  Q_OBJECT

 public:
  BacktestTab(Context& ctx, BacktestHost host, QWidget* parent = nullptr);
  // What the page gave, for the main window's test.
  const BacktestHost& host() const { return host_; }

  // "Calculate" (`cmdapply`).
  void calculate();
  // The league list from the league table, when it has not been filled
  // from this many records yet (at creation and at each first use).
  void fillLeagues(const Table& campionate);
  BacktestOptions options() const;

  QPushButton* calculateButton() const { return cmdapply_; }
  QRadioButton* rows(int k) const { return k == 1 ? all_ : selected_; }
  QRadioButton* style(int k) const { return styles_[size_t(k - 1)]; }
  QComboBox* lowerBlock() const { return cmboption_; }
  QComboBox* leagues() const { return cmbleagues_; }
  QSpinBox* leagueSpinner() const { return snpleagues_; }
  QCheckBox* yield() const { return chkyield_; }
  QCheckBox* autoRefresh() const { return chkautorefresh_; }
  QLabel* games() const { return lbltotalgames_; }
  QLabel* withOdds() const { return lblwithodds_; }
  QLabel* title(BacktestMarket m) const { return titles_[size_t(m)]; }
  QLabel* value(BacktestMarket m) const { return values_[size_t(m)]; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void lowerBlockChanged();
  void paint(int row, bool green);

  Context& ctx_;
  BacktestHost host_;
  QPushButton* cmdapply_;
  QRadioButton *all_, *selected_;
  std::array<QRadioButton*, 3> styles_{};
  QComboBox *cmboption_, *cmbleagues_;
  QSpinBox* snpleagues_;
  QCheckBox *chkyield_, *chkautorefresh_;
  QLabel *lbltotalgames_, *lblwithodds_;
  std::array<QLabel*, kBacktestMarkets> titles_{}, values_{};
  std::vector<std::string> codes_;  // by list position - 2
  int leaguesFrom_ = -1;
};

}  // namespace zelkor::upcoming::ui
