#pragma once
// Spinners inside a scrolling panel take the mouse wheel only while they
// have the focus: a user who scrolls the panel with the wheel passes over
// them without changing their values, and the panel scrolls on. A spinner
// outside such a panel keeps the wheel as before. A spinner counts as in
// such a panel from the first time it is shown there, also when its panel
// was wrapped in one after it was polished. The guard watches the
// whole program; the main window installs it once.

#include <QObject>

namespace zelkor::ui {

class WheelGuard : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // Watches every widget of the application.
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zelkor::ui
