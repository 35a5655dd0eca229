#pragma once
// The two chart panels that stand over the upcoming grid: the chosen
// match's odds movement (`cntOdds`) and the two teams' season trend
// (`cnth2h`). Each is hidden at start; its "Table view" hides it and
// empties its chart. `closed` runs whenever a panel hides, so the page
// shows its grid again.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "data/context.h"
#include "football/teamgames.h"
#include "ui/tablechart.h"
#include "upcoming/panels/oddsmovement.h"
#include "upcoming/panels/trend.h"

namespace zelkor::upcoming::ui {

// What both panels share: the chart over its table, "Table view", and
// the ways to hide.
class ChartPanel : public QFrame {
  Q_OBJECT

 public:
  // "Table view": hidden, its chart without a series.
  void close();
  // Hidden without clearing the chart (the other panel opens).
  void hideKeepingChart();
  std::function<void()> closed;

  zelkor::ui::TableChart* chart() const { return chart_; }
  QPushButton* tableView() const { return tableView_; }

 protected:
  ChartPanel(const char* name, const Table& table, QWidget* parent);
  // The panel's controls above a separator, the chart below.
  void arrange(QLayout* top);
  void showPanel();

  zelkor::ui::TableChart* chart_;
  QPushButton* tableView_;
};

class OddsPanel : public ChartPanel {
  Q_OBJECT

 public:
  explicit OddsPanel(Context& ctx, QWidget* parent = nullptr);

  // `cmdodds`: shown, then drawn for record `rec` of the upcoming list.
  void open(const Table& list, int rec);
  // `zzgraficoddscreate` for the match last opened; false when the panel
  // closed for want of prices.
  bool draw();

  // ---- for tests and benchmarks ----
  QLabel* teams() const { return lblechipe_; }
  QComboBox* betType() const { return cmbtipodds_; }
  QComboBox* movements() const { return cmboddsmovements_; }
  OddsHistory& history() { return history_; }

 private:
  Context& ctx_;
  Table graficodds_;
  QLabel* lblechipe_;
  QComboBox* cmbtipodds_;
  QComboBox* cmboddsmovements_;
  OddsHistory history_;
  std::string codmeci_, title_;
};

// The pair a trend panel was opened for: it stays with the panel, whatever
// the program's selection does meanwhile.
struct TrendPair {
  std::string homeTeam, awayTeam;    // codes
  std::string homeName, awayName;
  std::string league;                // the game code's first four characters
  std::string season;
};
TrendPair trendPairOf(const Table& list, int rec, const Release& release);

class TrendPanel : public ChartPanel {
  Q_OBJECT

 public:
  explicit TrendPanel(Context& ctx, QWidget* parent = nullptr);

  // `cmdform`: shown for the pair, both groups on their first choice, ELO
  // of every game drawn.
  void open(const TrendPair& pair);
  // `zzgraficoddscreateh2h` with the measure letter and "H + A" or not.
  bool draw(char measure, bool homeAndAway);

  // ---- for tests ----
  QLabel* homeLabel() const { return label1_; }
  QLabel* awayLabel() const { return label2_; }
  QRadioButton* measure(int position) const { return measures_[size_t(position - 1)]; }
  QRadioButton* games(int position) const { return games_[size_t(position - 1)]; }
  const TrendPair& pair() const { return pair_; }

 private:
  void measureChanged(int position);
  int measurePosition() const;
  void check(int measure, int games);

  Context& ctx_;
  Table graficelo_;
  QLabel* label1_;
  QLabel* label2_;
  std::array<QRadioButton*, 5> measures_{};
  std::array<QRadioButton*, 2> games_{};
  football::TeamIndex teams_;
  TrendPair pair_;
};

}  // namespace zelkor::upcoming::ui
