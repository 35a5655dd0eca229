#pragma once
// What the mouse and the function keys do on the rows of the upcoming
// grid: a click picks (in multi-selection mode) and chooses the match, a
// right click hands the match over and runs one action on it (from the
// action window or the page's fixed choice) or one dialog per picked row,
// a double click opens the rating maker, F2 to F5 the custom columns, the
// head-to-head page, the Quandrel module and the advanced goals window.
//
// The page gives the rows (current, set current, shown under the filter)
// and the host the windows and the page's hidden buttons, so the actions
// run the same with the real main window and with a recorder.

#include <QDialog>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/table.h"
#include "platform/hookstates.h"
#include "ui/gridview.h"

namespace zelkor::upcoming::ui {

// What became of opening a window: `ran` when it was shown, `value` its
// close value (a modal window's).
struct WindowReply {
  bool ran = false;
  Value value;
  double number() const;  // the value as a number (a text too); 0 without one
};

struct GridHost {
  std::function<WindowReply(std::string_view name, const std::vector<Value>& args)> openWindow;
  // A hidden button of the page by name (`cmdh2h`, `cmdform`, `cmdgoals`,
  // `cmdpoisson`, `cmdodds`, `cmdtrueodds`, `cmdpoissonexport`).
  std::function<void(std::string_view button)> click;
  // The custom columns switch `chkcustom` set on (F2 also when it was on)
  // with its change action, and `cmdcustom`; and the switch set off.
  std::function<void(bool always)> customColumnsOn;
  std::function<void()> customColumnsOff;
  // The backtest's "Calculate" (`cmdapply`), run while it follows the picks.
  std::function<void()> backtestCalculate;
  // The shown text of the league scope list `cmbleagues`.
  std::function<std::string()> leagueScopeText;
};

// Every callback, which the main window (`openWindow`) and the upcoming
// page (the others) fill (platform/hookstates.h).
inline HookStates hookStates(const GridHost& h) {
  const auto& [openWindow, click, customColumnsOn, customColumnsOff, backtestCalculate, leagueScopeText] = h;
  return {ZK_HOOK(openWindow), ZK_HOOK(click), ZK_HOOK(customColumnsOn), ZK_HOOK(customColumnsOff),
          ZK_HOOK(backtestCalculate), ZK_HOOK(leagueScopeText)};
}

struct GridRows {
  std::function<int()> current;          // the current record, 0 none
  std::function<void(int)> setCurrent;
  std::function<const std::vector<int>&()> shown;  // the records the filter shows, in list order
  std::function<void()> chosen;          // `zzupcomingselected`
  std::function<int()> leagueScope;      // the position of `cmbleagues`
};

// The action window's codes.
inline constexpr int kActionNothing = 0;
inline constexpr std::string_view kPlaceholderGameCode = "0123456789";

class GridActions {
 public:
  GridActions(Context& ctx, GridRows rows, GridHost host);

  // `choose`: run the chosen-match routine (false when the click's change
  // of the current row ran it already).
  void click(bool choose = true);
  void rightClick(bool choose = true);
  void doubleClick();
  // A key on the grid; true when handled (plain F2 to F5 on the Upcoming module).
  bool key(int key, bool shift, bool ctrl, bool alt);
  // The action of a code of the action window on the current row.
  void run(int code);
  void sendToQuandrel();
  void advancedGoals();

  GridHost& host() { return host_; }

 private:
  Table& list();
  bool haveList();
  void handOver(int rec);
  void myGames(int rec);
  void myBets(int rec);
  void rating(int rec);
  int playedShown();
  void notBuilt(std::string_view what);
  void open(std::string_view name, const std::vector<Value>& args);
  std::string text(const char* field, int rec);
  int findShown(const std::string& codmeci);

  Context& ctx_;
  GridRows rows_;
  GridHost host_;
};

// Connects the grid's mouse and keys to the actions: a left click, a
// right click that first makes the row under the pointer current, a
// double click, and the plain function keys.
void attachGridActions(zelkor::ui::GridView& grid, GridActions& actions);

// `frmupcomingrightclick`: a popup at the pointer offering the actions of
// the code table for the match in its heading; it closes with the code of
// the action picked, 0 on Esc or a click elsewhere. Another list's menu
// (`frmratingvrightclick`) is the same window under its own name offering
// some of the actions.
class ActionWindow : public QDialog {
  Q_OBJECT

 public:
  // The ten arguments: game code, home and away names, league, date text,
  // round, home and away ELO, home and away team codes.
  explicit ActionWindow(const QVariantList& args, QWidget* parent = nullptr);
  ActionWindow(const QVariantList& args, const char* name, const std::vector<int>& offered, QWidget* parent = nullptr);
  void pick(int code);
  static const std::vector<std::pair<int, const char*>>& actions();
};

}  // namespace zelkor::upcoming::ui
