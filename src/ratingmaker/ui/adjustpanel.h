#pragma once
// Page 1's adjustment panel "  Adjust ": for each of the four strengths
// its caption (`lblHomeAttack` ...), its Minus "<<" and Plus ">>"
// buttons and its level bar; then "Manage the adjustment's effect."
// (`cmdManage1`) and "Reset to Default" (`cmdreset`). The panel computes
// nothing: the window steps the state (strength.h) and shows the level.
//
// A level bar is the bordered frame `cntHomeAttackRight` ... whose filled
// part `cntHomeAttackLeft` ... is as long as the level out of 100: light
// yellow at normal, light red below, light green above.

#include <QFrame>
#include <QWidget>

#include <array>

#include "ratingmaker/strength.h"

class QLabel;
class QPushButton;

namespace zelkor::ratingmaker::ui {

class LevelBar : public QFrame {
  Q_OBJECT

 public:
  LevelBar(const StrengthInfo& info, QWidget* parent = nullptr);
  void setLevel(int level);
  int level() const { return level_; }
  QFrame* filled() const { return filled_; }
  QColor colour() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();
  QFrame* filled_ = nullptr;
  int level_ = kNormalLevel;
};

class AdjustPanel : public QFrame {
  Q_OBJECT

 public:
  explicit AdjustPanel(QWidget* parent = nullptr);

  // A level's bar and caption; `afterReset` writes the reset's caption.
  void showLevel(Strength s, int level, bool afterReset);
  void showLevels(const std::array<int, kStrengths>& levels, bool afterReset);

  QPushButton* button(Strength s, Direction d) const;
  LevelBar* bar(Strength s) const { return bars_[size_t(s)]; }
  QLabel* caption(Strength s) const { return captions_[size_t(s)]; }

 signals:
  void stepClicked(int strength, bool plus);
  void manageClicked();
  void resetClicked();

 private:
  std::array<LevelBar*, kStrengths> bars_{};
  std::array<QLabel*, kStrengths> captions_{};
  std::array<std::array<QPushButton*, 2>, kStrengths> buttons_{};
};

}  // namespace zelkor::ratingmaker::ui
