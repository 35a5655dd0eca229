#pragma once
// "Test the alert", the fourth page of the alert window: "Refresh" runs
// the chosen alert as saved over its period (alerts/testrun.h) into the
// test table `earlyalertsgrd` (slot 801) shown by the grid
// `grdearlyalerts`; the result filter and yield of a chosen bet
// (alerts/resultfilter.h); the sorts, hiding the conditions not used, the
// export, the help boxes.
//
// The page asks its window for the alert (TestHost): the window reloads
// the stored alert into its condition pages first, so a test always runs
// what was saved; none while "Add a new early alert" is chosen.
//
// The grid's 40 columns: the flag, "League", "Date", "R", "Home team",
// the nine home conditions "W" ... "N", "Away team ", the nine away
// ones, "Result", then the fifteen prices "1" ... "NG". Condition cells
// show their result's colour (1 green, 2 red, 3 yellow, else white), the
// "Result" cell green when the row passes the filter and its bet won,
// grey when it only passes. A condition header shows green while its
// condition is on in the stored alert and its column is selected; a click
// on it turns the selection and runs the filter again.
//
// "Hide the empty columns", on a click, hides the conditions that the
// stored alert does not use (all 18 when the table is empty): a stopped
// run's rows of zeros no longer decide it.

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "alerts/earlyalerts.h"
#include "alerts/testrun.h"
#include "data/context.h"
#include "platform/hookstates.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zelkor::ui {
class GridView;
}

namespace zelkor::alerts::ui {

struct TestHost {
  // The chosen alert as stored, loaded back into the condition pages and
  // coloured; none for "Add a new early alert".
  std::function<std::optional<AlertRecord>()> storedAlert;
};

// Every callback, which the alert window fills (platform/hookstates.h).
inline HookStates hookStates(const TestHost& h) {
  const auto& [storedAlert] = h;
  return {ZK_HOOK(storedAlert)};
}

struct TestPageOptions {
  int waitPauseMs = 2000;  // the wait window's pause before a run
};

class TestPage : public QWidget {
  Q_OBJECT

 public:
  TestPage(Context& ctx, TestHost host, TestPageOptions options, QWidget* parent = nullptr);
  ~TestPage() override;
  // What the alert window gave, for the main window's test.
  const TestHost& host() const { return host_; }

  zelkor::ui::GridView* grid() const { return grid_; }

  // Columns of the grid.
  static constexpr int kFlag = 0, kLeague = 1, kDate = 2, kRound = 3, kHome = 4, kAway = 14, kResult = 24;
  static constexpr int kFirstPrice = 25;
  // The grid column of condition code k (0-17).
  static int conditionColumn(int k) { return k < kSideConditions ? 5 + k : 15 + (k - kSideConditions); }

  // A new alert chosen (or the table emptied): the empty table bound, the
  // stored codes and the selection flags taken from it.
  void alertChosen(const AlertRecord& alert);
  // The stored codes changed without a new choice (a save): the codes
  // the headers and the hiding read.
  void setStoredCodes(const std::array<std::string, kAlertCodes>& codes);
  void unbind();

  // "Refresh" (`zz_refresh`); false when refused or nothing ran. An alert
  // the engine refuses (a damaged leagues text) is told in its words
  // (ui/refusals.h), the grid showing its rows as before; a fault passes
  // on to the error handler.
  bool refresh();
  // The result filter over the present rows, the labels written (`zz_result`).
  void applyFilter();
  const SelectionFlags& flags() const { return flags_; }
  const TestRunResult& lastRun() const { return last_; }

 private:
  void build();
  void buildGrid();
  void paintHeaders();  // zz_columnsheader
  void headerClicked(int column);
  void sortChosen();
  void hideClicked();
  void sideChanged();
  void marketChanged();
  void exportTable();
  void showColumnTip(int column, QPoint windowPos);
  bool eventFilter(QObject* watched, QEvent* event) override;
  Table& table();

  Context& ctx_;
  TestHost host_;
  TestPageOptions options_;
  AlertTester tester_;
  std::array<std::string, kAlertCodes> stored_;
  SelectionFlags flags_{};
  TestRunResult last_;
  zelkor::ui::GridView* grid_ = nullptr;
  QPushButton* cmdrefresh_ = nullptr;
  QLabel* lblrefresh_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QComboBox* cmbsort_ = nullptr;
  QCheckBox* chkhide_ = nullptr;
  QRadioButton* xls_ = nullptr;
  QRadioButton* csv_ = nullptr;
  QPushButton* cmdexport_ = nullptr;
  QCheckBox* chkperiod_ = nullptr;
  QDateEdit* date1_ = nullptr;
  QDateEdit* date2_ = nullptr;
  QComboBox* cmbhomeaway_ = nullptr;
  QComboBox* cmbmarket_ = nullptr;
  QComboBox* cmbdetailedmarket_ = nullptr;
  QLabel* lblgamesval_ = nullptr;
  QLabel* lblwonval_ = nullptr;
  QLabel* lblyieldval_ = nullptr;
  int tipColumn_ = -1;
};

}  // namespace zelkor::alerts::ui
