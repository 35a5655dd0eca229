#pragma once
// The control panel `cntmeciurilive` of the live statistics window: every
// control under its stored name, laid out in five groups (selection,
// calculation, highlight, quick filter, refresh), with its caption, range
// and value at creation. It knows no behaviour: the window connects the
// controls' changes. `setPanel` writes a saved panel into the controls with
// their signals blocked (so no change handler runs), `panel` reads them
// back as the refresh and "Save default" take them.

#include <QWidget>

#include "live/panel.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace zelkor::ui {
class DoubleSpinBox;
class SpinBox;
}  // namespace zelkor::ui

namespace zelkor::live::ui {

class LiveControls : public QWidget {
  Q_OBJECT

 public:
  // `helpButtons`: `vphelpbutton` as the window is built.
  LiveControls(bool helpButtons, QWidget* parent = nullptr);

  void setPanel(const LivePanel& p);
  LivePanel panel() const;

  // An option group's checked button (1-based), and setting it.
  static int option(const QButtonGroup* g);
  static void setOption(QButtonGroup* g, int n);

  // The auto-refresh box's caption and colours for its state.
  void showAutoRefresh(bool on);

  // ---- controls, by their stored names ----
  QComboBox* cmbtara = nullptr;
  QComboBox* cmbteam = nullptr;
  QComboBox* cmbhomeaway = nullptr;
  zelkor::ui::SpinBox* spnteamelo = nullptr;
  QDateEdit* date0 = nullptr;
  QLabel* lblmindate = nullptr;
  zelkor::ui::SpinBox* spnmindate = nullptr;
  QLabel* lblscoredate = nullptr;
  zelkor::ui::SpinBox* spnscor1date = nullptr;
  zelkor::ui::SpinBox* spnscor2date = nullptr;
  zelkor::ui::SpinBox* spnELO = nullptr;
  QButtonGroup* Optsource = nullptr;
  zelkor::ui::SpinBox* spnenoughgames = nullptr;

  QButtonGroup* optstats = nullptr;
  zelkor::ui::SpinBox* spnminute = nullptr;
  QButtonGroup* opttypestats = nullptr;
  QCheckBox* chkhome = nullptr;
  QCheckBox* chkdraw = nullptr;
  QCheckBox* chkaway = nullptr;
  QCheckBox* chkover25 = nullptr;
  QCheckBox* chkunder25 = nullptr;
  QCheckBox* chkhomescore = nullptr;
  QCheckBox* chkawayscore = nullptr;
  zelkor::ui::SpinBox* spnnextmin = nullptr;
  QComboBox* cmbhandicap = nullptr;
  QComboBox* cmboverunder = nullptr;
  QCheckBox* chkcorrectscore = nullptr;
  QCheckBox* chklocul = nullptr;
  QCheckBox* chkelo = nullptr;

  QCheckBox* chkhighlighted = nullptr;
  zelkor::ui::SpinBox* spnhighlightpercent = nullptr;
  zelkor::ui::SpinBox* spnhighlightpercent2 = nullptr;
  zelkor::ui::SpinBox* spnhighlighted = nullptr;
  QCheckBox* chkhighlight = nullptr;
  zelkor::ui::SpinBox* spnhighlight = nullptr;
  QCheckBox* chkbeep = nullptr;
  QCheckBox* chkgoalssequence = nullptr;

  QListWidget* lstfilter = nullptr;
  QListWidget* lstfilter2 = nullptr;
  zelkor::ui::SpinBox* spnmin1 = nullptr;
  zelkor::ui::SpinBox* spnmin2 = nullptr;
  zelkor::ui::DoubleSpinBox* spnodds1 = nullptr;
  zelkor::ui::DoubleSpinBox* spnodds2 = nullptr;
  zelkor::ui::DoubleSpinBox* spnodds11 = nullptr;
  zelkor::ui::DoubleSpinBox* spnodds12 = nullptr;

  QCheckBox* chkautorefresh = nullptr;
  QComboBox* cmbrefreshgames = nullptr;
  QPushButton* cmdrefresh = nullptr;
  QProgressBar* Oleprogressbar = nullptr;
  QPushButton* cmdload = nullptr;
  QPushButton* cmdsave = nullptr;
  QPushButton* cmdmyleagues = nullptr;
  QPushButton* cmdform = nullptr;
  QPushButton* cmdcancel = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;

  // The export and auto-save controls (built in livesavecontrols.cpp,
  // their actions in livesaving.h).
  QButtonGroup* optexport = nullptr;
  QPushButton* cmdexport = nullptr;
  QPushButton* cmdinstantsave = nullptr;
  QCheckBox* chkautosave = nullptr;
  zelkor::ui::SpinBox* spnautosave = nullptr;
  QLabel* lbltimedsave = nullptr;  // what the last timed save could not do as asked

 private:
  QWidget* selectionGroup();
  QWidget* calculationGroup();
  QWidget* highlightGroup();
  QWidget* filterGroup();
  QWidget* refreshGroup(bool helpButtons);
  QWidget* saveGroup();
};

// The help texts of `Command1` and `Command2`.
extern const char* const kRefreshHelp;
extern const char* const kMinuteHelp;

}  // namespace zelkor::live::ui
