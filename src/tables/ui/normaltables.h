#pragma once
// The "Normal tables " sub-page `pagNormal`: the controls that narrow the
// standings. Minute windows, venue, half and period are guarded options;
// months, weekdays, dates, opponent places and rounds recompute for the
// selection in force, each pair only once both of its ends are set.
//
// The date pickers show the standings engine's "no date window" state as
// "not set" (a day that tomorrow can overtake is no marker of it).

#include <QWidget>

#include <optional>

#include "platform/date.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

#include "data/programstate.h"

namespace zelkor::tables::ui {

class TablesPage;

class NormalTablesPanel : public QWidget {
  Q_OBJECT

 public:
  explicit NormalTablesPanel(TablesPage& page);

  // The marks of the option controls from the variables, all but the
  // place lists (showPlaces): part of the page's refreshOptionMarks().
  void showMarksButPlaces(const ProgramState& state);
  // The controls of a new selection: period "All games", the month and
  // weekday lists on their first entry, the pickers not set.
  void resetControls();
  // The place lists on the window in force (longer than 40 places when it
  // reaches further).
  void showPlaces(const ProgramState::Tables& t);
  // The round lists 0..last, on the rounds in force.
  void setRoundLists(int last, const ProgramState& state);

  // A picker's date; nullopt when it is not set.
  static std::optional<Date> pickedDate(const QDateEdit* picker);
  static void setPickedDate(QDateEdit* picker, std::optional<Date> date);

 private:
  QWidget* buildOptions();
  QWidget* buildMinutes();
  QWidget* buildDates();
  QWidget* buildPlaces();
  void minuteClicked(int value);
  void venueClicked(int value);
  void halfClicked(int value);
  void periodClicked(int value);
  void listChanged(QComboBox* list, int& variable, int pairOther);
  void dateChanged(QDateEdit* picker);
  void resetDates();

  TablesPage& page_;
  QPushButton* minuteButtons_[17] = {};
  QPushButton* venueButtons_[3] = {};
  QPushButton* halfButtons_[3] = {};
  QButtonGroup* optLastDays_ = nullptr;
  QComboBox* cmbmonth1_ = nullptr;
  QComboBox* cmbmonth2_ = nullptr;
  QComboBox* cmbday1_ = nullptr;
  QComboBox* cmbday2_ = nullptr;
  QDateEdit* date1_ = nullptr;
  QDateEdit* date2_ = nullptr;
  QCheckBox* chkyear_ = nullptr;
  QComboBox* cmbloc1_ = nullptr;
  QComboBox* cmbloc2_ = nullptr;
  QComboBox* cmbround1_ = nullptr;
  QComboBox* cmbround2_ = nullptr;
};

}  // namespace zelkor::tables::ui
