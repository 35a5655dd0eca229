#pragma once
// The Statistics tab's `cntselected`: the windows of the similar games
// (which ratings must be close, how close, the match's league only) with
// their start values, "Refresh on click", and the labels of the chosen
// match's figures. An interactive change of a window runs `changed`.

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <array>
#include <functional>

#include "upcoming/panels/chosenmatch.h"

namespace zelkor::upcoming::ui {

class SelectedPanel : public QFrame {
  Q_OBJECT

 public:
  explicit SelectedPanel(QWidget* parent = nullptr);

  SimilarWindows windows() const;
  bool refreshOnClick() const { return refresh_->isChecked(); }
  // "Home team ELO" ticked again, without running `changed`.
  void tickHomeElo();
  // The figures of a run, or the rest pattern (`zzupcomingcalculfinal`).
  void show(const ChosenMatchLabels& labels);
  void clear() { show(restLabels()); }

  std::function<void()> changed;  // `zzupcomingselected`

  QCheckBox* homeElo() const { return opthomeelo_; }
  QCheckBox* awayElo() const { return optawayelo_; }
  QCheckBox* homeForm() const { return opthomeform_; }
  QCheckBox* awayForm() const { return optawayform_; }
  QSpinBox* eloBand() const { return spndifferenceelo_; }
  QSpinBox* formBand() const { return spndifferenceform_; }
  QCheckBox* onlyLeague() const { return chkselected_; }
  QCheckBox* refresh() const { return refresh_; }
  QPushButton* exportButton() const { return cmdexportkuvret_; }  // `cmdexportkuvret`
  QLabel* elo() const { return lblelo_; }
  QLabel* form() const { return lblform_; }
  QLabel* totalGames() const { return lbltotalgames_; }
  // `lblhome`, `lbldraw`, `lblaway`, `lblover`, `lblunder`.
  QLabel* market(int k) const { return markets_[size_t(k)]; }

 private:
  QCheckBox *opthomeelo_, *optawayelo_, *opthomeform_, *optawayform_, *chkselected_, *refresh_;
  QSpinBox *spndifferenceelo_, *spndifferenceform_;
  QPushButton* cmdexportkuvret_ = nullptr;
  QLabel *lblelo_, *lblform_, *lbltotalgames_;
  std::array<QLabel*, 5> markets_{};
};

}  // namespace zelkor::upcoming::ui
