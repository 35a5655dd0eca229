#pragma once
// The saved configurations' row of the advanced goals window: the slot
// spinner `spnsave` (1-99, two digits), the name box `txtsave` (at most 20
// characters), "Load" `cmdload`, "Save" `cmdsave` and "X" `cmddelete`.
// Slot 1 is the built-in "Default": it loads, but its name, Save and X are
// disabled.
//
// The slot loads once it has settled: at the end of typing, or 400 ms
// after the last step of its arrows (a slot passed on the way is not
// applied, so the user's unsaved values are not lost on the way). A load
// sets the controls in the order their handlers need (source, seasons,
// places, ELO, the first two odds filters, the goal pages 1 to 5, result
// rows 1 to 3, the last statistics minute, the breakdown figures, the third
// odds filter, the name), each control's handler right after its value;
// it never calculates. A stored position that names no entry of its list
// in force leaves that control as it was, and the load says which.

#include <QWidget>

#include <string>
#include <vector>

#include "data/context.h"

class QLineEdit;
class QPushButton;
class QTimer;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::advancedgoals::ui {

class AgsWindow;

class ConfigurationRow : public QWidget {
  Q_OBJECT

 public:
  ConfigurationRow(AgsWindow& window, Context& ctx, QWidget* parent = nullptr);

  int slot() const;
  // "Load", "Save" and "X", as their buttons.
  void load();
  void save();
  void deleteConfiguration();
  // Choosing a slot: the enables, its load, its name. The pause timer and
  // the end of typing run it.
  void chooseSlot();
  // The pause after the arrows' last step (a test fires it itself).
  QTimer* pauseTimer() const { return pause_; }

  // The 75 control values in the stored order (configuration.h).
  std::vector<double> controlValues() const;
  // The values applied to the controls; the controls that kept their
  // entry, in words ("Home team (position 30)").
  std::vector<std::string> applyValues(const std::vector<double>& values);

 private:
  void enableForSlot();
  void nameEdited(const QString& text);

  AgsWindow& window_;
  Context& ctx_;
  zelkor::ui::SpinBox* spnsave_ = nullptr;
  QLineEdit* txtsave_ = nullptr;
  QPushButton* cmdload_ = nullptr;
  QPushButton* cmdsave_ = nullptr;
  QPushButton* cmddelete_ = nullptr;
  QTimer* pause_ = nullptr;
};

}  // namespace zelkor::advancedgoals::ui
