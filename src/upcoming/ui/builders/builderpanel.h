#pragma once
// One side's value-column builder (`cnthome` / `cntaway`): the side
// switch with its label, the slot spinner, "+"/"-", the side's Refresh,
// the 29 option buttons and the detail controls. The widgets show the
// side's looks of the Builder model and hand every user signal to its
// handler; `done` runs after each user action (the page syncs the looks
// and starts the automatic run).

#include <QFrame>

#include <array>
#include <functional>

#include "upcoming/builders/builder.h"
#include "upcoming/ui/builders/lookbinding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::upcoming::ui {

class BuilderPanel : public QFrame {
 public:
  BuilderPanel(Builder& builder, bool home, std::function<void()> done, std::function<void(int)> help,
               QWidget* parent = nullptr);

  void sync();
  void showHelp(bool on);

  QCheckBox* valueSwitch = nullptr;
  QLabel* sideLabel = nullptr;
  zelkor::ui::SpinBox* slot = nullptr;
  QPushButton* plusMinus = nullptr;
  QPushButton* refresh = nullptr;  // cmdrefreshh / cmdrefresha
  std::array<QPushButton*, kOptionCount> options{};
  QComboBox *handicap = nullptr, *goalLine = nullptr, *goalsCounted = nullptr;
  QCheckBox* teamBox = nullptr;
  std::array<QLabel*, 3> scored{};
  QCheckBox* ftBox = nullptr;
  QComboBox* scoreList = nullptr;
  QLabel* scoreLabel = nullptr;
  zelkor::ui::SpinBox* scoreSlot = nullptr;
  QPushButton *loadScores = nullptr, *saveScores = nullptr;
  QComboBox *pair1 = nullptr, *pair2 = nullptr;
  QLabel* pairLabel = nullptr;
  QComboBox *yield = nullptr, *opponents = nullptr;
  zelkor::ui::SpinBox* elo = nullptr;
  std::array<QPushButton*, 4> helpButtons{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillPairs(int option);
  template <class F>
  auto act(F f) {
    return thenDone(f, done_);
  }

  Builder& b_;
  bool home_;
  std::function<void()> done_;
  int pairSet_ = 0;
};

}  // namespace zelkor::upcoming::ui
