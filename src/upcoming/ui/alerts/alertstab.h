#pragma once
// The settings frame's tab "Upcoming alerts" (`pagealerts`): the alerts
// editor `cntalerts` (two team rows, FT/HT, five price rows, the box for
// games without prices, the selected alert, Modify, Clear, Clear all and
// the "?" help), the comment box `Edtcomments`, the ten slot buttons and
// the two ways out, "Go to Upcoming" and "Go to RatingV".
//
// The controls' own changes follow the enabling rules only when the user
// makes them; a load sets every control with its signals blocked and does
// its enabling itself. The selected alert is a number kept here, never
// read back from the label. Both tables are reached through the store at
// each use.

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include <array>
#include <functional>

#include "data/context.h"
#include "platform/hookstates.h"
#include "upcoming/alerts/alerts.h"

class QButtonGroup;

namespace zelkor::upcoming::ui {

class AlertsTab;

// One slot button, `alert1` to `alert10`: its number n, its colour from
// record n's `activ`, and its click.
class AlertSlotButton : public QPushButton {
  Q_OBJECT

 public:
  AlertSlotButton(int n, AlertsTab& tab);
  int number() const { return n_; }
  // Init: green when slot n is defined, grey when free.
  void init(const Table* alerts);
  void colour(bool defined);
  QColor background() const { return background_; }

 private:
  int n_;
  QColor background_;
};

struct AlertsTabHost {
  std::function<void()> goToUpcoming;  // `cmdPreview`
  std::function<void()> goToRatingV;   // `cmdRatingV`
};

// Every callback the main window fills (platform/hookstates.h).
inline HookStates hookStates(const AlertsTabHost& h) {
  const auto& [goToUpcoming, goToRatingV] = h;
  return {ZK_HOOK(goToUpcoming), ZK_HOOK(goToRatingV)};
}

class AlertsTab : public QWidget {
  Q_OBJECT

 public:
  AlertsTab(Context& ctx, AlertsTabHost host, QWidget* parent = nullptr);
  // What the main window gave the page, for its test.
  const AlertsTabHost& host() const { return host_; }

  // The slot buttons coloured from the table (once the tables are open).
  void init();

  // What the controls hold, and a load's setting of them (steps 1-11).
  AlertEditorState editorState() const;
  void showAlert(int n, const AlertEditorState& state);

  // The click of slot button n: the save when it is free, else the load.
  void slotClicked(int n);
  void modify();
  void clear();
  void clearAll();
  void help();

  int selected() const { return selected_; }  // 0 none

  // ---- the controls, for tests ----
  struct SideRow {
    QCheckBox* box;
    QComboBox *yes, *won, *venue;
    QSpinBox *lowest, *highest;
  };
  struct PriceRow {
    QCheckBox* box;
    QComboBox* kind;
    QDoubleSpinBox *bound1, *bound2;
  };
  const SideRow& side(bool home) const { return home ? home_ : away_; }
  const PriceRow& price(int market) const { return prices_[size_t(market)]; }
  QRadioButton* fullTime() const { return ft_; }
  QRadioButton* firstHalf() const { return ht_; }
  QCheckBox* oddsMissing() const { return chkconditie_; }
  QLabel* alertName() const { return txtalertname_; }
  QPushButton* modifyButton() const { return cmdmodify_; }
  QPushButton* clearButton() const { return cmdclear_; }
  QPushButton* clearAllButton() const { return cmdclearall_; }
  QPushButton* helpButton() const { return cmdhelp_; }
  QPushButton* upcomingButton() const { return command1_; }
  QPushButton* ratingVButton() const { return cmdratingv_; }
  QPlainTextEdit* comments() const { return edtcomments_; }
  AlertSlotButton* slotButton(int n) const { return slots_[size_t(n - 1)]; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildEditor();
  void sideToggled(bool home);
  void priceToggled(int market);
  void htftChosen(int id);
  void save(int n);
  // The editor stored as alert n; a Failure names the file.
  void store(int n);
  void load(int n);
  void select(int n);
  void unselect();
  // The confirmation questions, unless they are switched off.
  bool confirmed(const char* title, const char* text);
  // The number of the selected alert, or the warning and 0.
  int selectedOrWarn();
  void failed(const Failure& f);
  void recolour();

  Context& ctx_;
  AlertsTabHost host_;
  SideRow home_{}, away_{};
  std::array<PriceRow, football::kAlertMarkets> prices_{};
  QButtonGroup* opthtft_ = nullptr;
  QRadioButton *ft_ = nullptr, *ht_ = nullptr;
  QCheckBox* chkconditie_ = nullptr;
  QLabel* txtalertname_ = nullptr;
  QPushButton *cmdmodify_ = nullptr, *cmdclear_ = nullptr, *cmdclearall_ = nullptr, *cmdhelp_ = nullptr;
  QPushButton *command1_ = nullptr, *cmdratingv_ = nullptr;
  QPlainTextEdit* edtcomments_ = nullptr;
  std::array<AlertSlotButton*, football::kAlertSlots> slots_{};
  int selected_ = 0;
};

}  // namespace zelkor::upcoming::ui
