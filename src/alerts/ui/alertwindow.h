#pragma once
// The early alert window `frmearlyalert` ("Zelkor Early Alert System
// 0.2"): the user's alerts kept, edited, saved, renamed, deleted and
// tested. Modal, on top, centred in the main window, with minimise and
// maximise.
//
// The bar `cntalertdetails`: "Select the alert:" `cmbalert` ("Add a new
// early alert", then the alerts' names, each item carrying its record),
// `cmdsave`, `cmddelete`, `cmdcancel`. The page frame `pgfhomeaway`:
// "General settings" (this file), "The Home Teams" and "The Away Teams"
// (conditionpage.h), "Test the alert" (testpage.h); the current tab's
// caption bold and dark blue.
//
// Every action finds its alert by the record its list item carries, so
// two alerts of one name each keep their own. A save is one write of the
// whole record (its codes and memos too): a failed write says so and
// leaves the table as it was. A save flashes the button light green, a
// refusal red (ui/flashbutton.h).
//
// While open: `earlyalerts` in slot 800 (its template made when missing),
// the test table `earlyalertsgrd` in 801, `earlyalertss` in 803. Closing
// closes slot 800 and empties the test table. When the tables cannot be
// opened the window says so and offers only "Return ".

#include <QDialog>

#include <optional>

#include "alerts/earlyalerts.h"
#include "alerts/ui/testpage.h"
#include "data/context.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::alerts::ui {

class ConditionPage;

struct AlertWindowOptions {
  int waitPauseMs = 2000;  // the test run's wait window pause
};

class AlertWindow : public QDialog {
  Q_OBJECT

 public:
  AlertWindow(Context& ctx, AlertWindowOptions options, QWidget* parent = nullptr);
  ~AlertWindow() override;

  bool tablesOpen() const { return tablesOpen_; }
  // The record the window edits: 1 for "Add a new early alert".
  int currentRecord() const { return current_; }
  ConditionPage* homePage() const { return home_; }
  ConditionPage* awayPage() const { return away_; }
  TestPage* testPage() const { return test_; }
  QTabWidget* pages() const { return pages_; }

  // The list's entry `index` chosen as the user would (`cmbalert`).
  void choose(int index);
  bool save();
  bool remove();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int r) override;

 private:
  QWidget* buildGeneral();
  void fillList(int chooseRecord);
  void loadGeneral(const AlertRecord& a);
  AlertRecord fromPages() const;
  void loadConditions(const AlertRecord& a);
  void colourPages();
  void highlightTab(int index);
  std::optional<AlertRecord> storedAlert();
  void nameEdited(const QString& text);
  void release();
  bool refuse();  // the red flash; false

  Context& ctx_;
  AlertWindowOptions options_;
  bool tablesOpen_ = false;
  bool released_ = false;
  int current_ = 1;
  QComboBox* cmbalert_ = nullptr;
  QPushButton* cmdsave_ = nullptr;
  QPushButton* cmddelete_ = nullptr;
  QPushButton* cmdcancel_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QLineEdit* edtname_ = nullptr;
  zelkor::ui::SpinBox* spngeneraldays_ = nullptr;
  std::array<QCheckBox*, 3> chkmyleagues_{};
  QCheckBox* chkgeneraldefaultemail_ = nullptr;
  QLineEdit* edtmyemail_ = nullptr;
  QPlainTextEdit* edtcomments_ = nullptr;
  ConditionPage* home_ = nullptr;
  ConditionPage* away_ = nullptr;
  TestPage* test_ = nullptr;
};

}  // namespace zelkor::alerts::ui
