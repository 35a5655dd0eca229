#pragma once
// The Alerts tab's `cntselected` (`pag2` of the upcoming page's `pgf2`):
// the league list, "All alerts" or "Only alert no." with its number, the
// box "Only for highlighted values" (disabled for good), and the six
// figure labels of the alert statistics. A change by the user of the
// league, the option or the number runs `changed` (`zz_upcoming_alerts`).

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <array>
#include <functional>

#include "data/table.h"
#include "upcoming/alerts/alertstats.h"

namespace zelkor::upcoming::ui {

// A league list's items after its first ("All leagues"): one per record
// of `campionate` in record order, country "-" league (both trimmed), with
// the league code as the item's data; the chosen league is kept by code.
// No change signal is sent.
void fillLeagueChoices(QComboBox& box, const Table& campionate);

class AlertsPanel : public QFrame {
  Q_OBJECT

 public:
  explicit AlertsPanel(QWidget* parent = nullptr);

  // `cmbleague`: "All leagues", then the leagues of `campionate` in record
  // order as country, "-" and name, each kept with its code. Filled again
  // only when the table's size changed; the choice is kept by its code.
  void fillLeagues(const Table& campionate);
  AlertStatsChoice choice() const;
  void setFigures(const AlertStatsCaptions& captions);

  std::function<void()> changed;

  QComboBox* league() const { return cmbleague_; }
  QRadioButton* allAlerts() const { return all_; }
  QRadioButton* onlyAlert() const { return only_; }
  QSpinBox* alertNumber() const { return spnalert_; }
  QCheckBox* highlighted() const { return chkhighlighted_; }
  QLabel* totalGames() const { return lbltotalgames_; }
  // `lblhome`, `lbldraw`, `lblaway`, `lblover`, `lblunder`.
  QLabel* market(int k) const { return markets_[size_t(k)]; }

 private:
  void userChanged();

  QComboBox* cmbleague_;
  QButtonGroup* optalerts_;
  QRadioButton *all_, *only_;
  QSpinBox* spnalert_;
  QCheckBox* chkhighlighted_;
  QLabel* lbltotalgames_;
  std::array<QLabel*, kAlertStatMarkets> markets_{};
  int leaguesFrom_ = -1;  // the record count the list was filled from
};

}  // namespace zelkor::upcoming::ui
