#pragma once
// The games grid's right-click (`grdgoalspage3.RightClick`) and its menu
// window `frmagsrightclick`: a modal list of the options in words, the
// market and minute window of the outcome options (1 <= first <= last <=
// 90), and the stored rules of `agsexcluded` with a tick per row
// (`marked`) and Delete. The window closes with the option number, 0 for
// none; the market and minutes go into AgsState only when an outcome
// option is chosen.
//
// GamesMenuActions runs the right-click on the advanced goals window: the
// current game, the menu, the baseline of the marked market, the game
// current again, then the option (gamemenu.h) — a jump, a dialog opened by
// name through AgsHost, or a run.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "advancedgoals/gamemenu.h"
#include "advancedgoals/state.h"
#include "data/context.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zelkor::advancedgoals::ui {

class AgsWindow;

class GameMenuDialog : public QDialog {
  Q_OBJECT

 public:
  // `args`: the menu's 15 arguments (gamemenu.h); `state` receives the
  // outcome options' market and window (null: kept in the dialog).
  GameMenuDialog(Context& ctx, AgsState* state, std::vector<std::string> args, QWidget* parent = nullptr);

  // The option of the list's current row; choose() closes with it.
  int currentOption() const;
  void choose(int option);
  // The outcome options' inputs.
  int market() const;
  void setMarket(int number);
  int firstMinute() const;
  int lastMinute() const;
  void setMinutes(int first, int last);
  // The stored rules' list: its rows are the visible records in order.
  QTableWidget* rulesGrid() const { return rules_; }
  void setMarked(int row, bool on);
  // Delete of the selected rows, after its question; false when nothing
  // was deleted.
  bool deleteSelected();

  // The option numbers of the list, in order, with their words.
  struct Entry {
    int option;
    const char* words;
  };
  static const std::vector<Entry>& entries();

 private:
  void fillRules();
  void accept() override;
  void finishWith(int option);

  Context& ctx_;
  AgsState* state_;
  std::vector<int> records_;  // the rules grid's rows
  QListWidget* list_ = nullptr;
  QComboBox* cmbmarket_ = nullptr;
  QSpinBox* spnmin1_ = nullptr;
  QSpinBox* spnmin2_ = nullptr;
  QTableWidget* rules_ = nullptr;
  QPushButton* delete_ = nullptr;
};

class GamesMenuActions {
 public:
  explicit GamesMenuActions(AgsWindow& window, Context& ctx);
  // The right-click; false when there was no current game.
  bool rightClick();
  // Tests: runs the open menu instead of its modal loop and answers the
  // option (it may set the dialog's inputs and marks).
  std::function<int(GameMenuDialog&)> script;

 private:
  void act(int option, const MenuGame& game, double baseline);

  AgsWindow& window_;
  Context& ctx_;
};

}  // namespace zelkor::advancedgoals::ui
