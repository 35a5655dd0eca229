#pragma once
// The saved configurations' controls of the Upcoming page: the slot
// spinner `spnsavedefault`, the name box `txtsave` (a team search at slot
// 0), "Sv", "Ld", "L&R", "E", "I", the table-copy box `optsavetable` and
// "Reset". The page's state goes through the engine's configuration
// (upcoming/configurations/configuration.h); the load checks the slot whole before it
// changes anything, and in automatic mode runs the engine once at its end.

#include <QWidget>

#include <functional>

#include "data/context.h"
#include "upcoming/configurations/configuration.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::upcoming::ui {

class UpcomingPage;

class ConfigurationBar : public QWidget {
 public:
  ConfigurationBar(Context& ctx, UpcomingPage& page, QWidget* parent = nullptr);

  int slot() const;
  // The spinner set by code, then its change (the slot delete ends so).
  void setSlot(int slot);

  // `cmdsave`: true when the nine rows were written.
  bool save();
  // `cmdload`: true when a configuration was put on the page.
  bool load();
  // `cmdresetupcoming`.
  void reset();
  // `cmdexecute` (L&R).
  void loadAndRun();
  // `cmdexp`, `cmdimp`.
  void exportSlot();
  void importSlot();

  // The REFRESH! click of L&R, whatever the button's state: with
  // "Calculate all columns" each column number switched on at home or
  // away computed with both selectors on it (the page sets it).
  std::function<void()> refreshAll;
  // The league selector of `Container1` set from a load, its change run
  // without a run (the page sets it).
  std::function<void(int leagueSelector)> onLeagueSelectorLoaded;

  zelkor::ui::SpinBox* spinner() const { return spinner_; }
  QLineEdit* nameBox() const { return name_; }
  QCheckBox* tableBox() const { return table_; }
  QPushButton* button(const char* name) const;

 private:
  void slotChanged();
  void nameEdited();
  void apply(const PageConfiguration& c, bool reset);
  PageConfiguration gather() const;
  Path tableCopy(int slot) const;

  Context& ctx_;
  UpcomingPage& page_;
  zelkor::ui::SpinBox* spinner_ = nullptr;
  QLineEdit* name_ = nullptr;
  QCheckBox* table_ = nullptr;
  std::vector<QPushButton*> buttons_;  // save, load, L&R, E, I
  QPushButton* reset_ = nullptr;
  bool inReset_ = false;
};

}  // namespace zelkor::upcoming::ui
