#pragma once
// The period controls of the Upcoming page (`cntrange`): the six period
// options with their dates, season spinners and season list, the weekday
// lists and the kick-off interval. The rules are DateRange's; `done` runs
// after each user action with whether the action asks for the automatic run.

#include <QFrame>

#include <functional>

#include "upcoming/builders/seasonlist.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::upcoming::ui {

class DateRangeBar : public QFrame {
 public:
  DateRangeBar(DateRange& rules, std::function<void(bool run)> done, std::function<void()> help,
               QWidget* parent = nullptr);
  void sync();
  void showHelp(bool on);

  QButtonGroup* optzile = nullptr;
  QDateEdit *date0 = nullptr, *date1 = nullptr, *date2 = nullptr;
  QPushButton* apply = nullptr;
  zelkor::ui::SpinBox *season1 = nullptr, *season2 = nullptr;
  QLineEdit* seasons = nullptr;
  QComboBox *dow1 = nullptr, *dow2 = nullptr;
  QLineEdit* kickOff = nullptr;
  QPushButton* help = nullptr;

 private:
  DateRange& r_;
  std::function<void(bool)> done_;
};

}  // namespace zelkor::upcoming::ui
