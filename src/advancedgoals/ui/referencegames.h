#pragma once
// The played reference games of the advanced goals window: the period
// (`date1`, `date2`, yesterday at opening), the minute (`spnminplayed`,
// "Min:", 1-90, 45), "Refresh" (`cmdrefresh1`, green for a second after
// it), the list `cmbplayedgames` (25 lines) and its help `Command8`, and
// "Calculate after refresh " (`chkcalculate`, the row
// `OptionCalculateAdvGoals`).
//
// Choosing a game (the engine side in advancedgoals/reference.h): the
// prompt and the headings do nothing; otherwise `vpcodmeci1`, the day and
// the prices; the league's source entry and the teams by code (the
// game's own ratings at the centres); goal 1 cleared; the odds filters
// reset while "Keep settings" is off; the condition rows set directly
// from the score at the minute of the moment; "Custom"; the Markets view.
// With "Calculate after refresh " on, the run counts only the days before
// the game's (`vpselectplayed`), then the markets the game went on to win
// in the calculation window get `highmarket`.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "advancedgoals/reference.h"
#include "data/context.h"
#include "football/matchindex.h"

#include "data/liveadvlist.h"
#include "platform/transfer.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QPushButton;
class QTimer;

namespace zelkor::ui {
class BackgroundTransfer;
class SpinBox;
}

namespace zelkor::advancedgoals::ui {

class AgsWindow;

class PlayedGames : public QWidget {
  Q_OBJECT

 public:
  PlayedGames(Context& ctx, AgsWindow& window, QWidget* parent = nullptr);

  // "Refresh": the list of the period at the minute.
  void refresh();
  // The list's entry at `position` (1-based) chosen, with its handling.
  void choose(int position);
  // After a run not started here: the list back on its prompt.
  void showPrompt();
  // The status text of the last choice ("" when it had none).
  const std::string& lastStatus() const { return status_; }
  // "Calculate after refresh ", which both refreshes follow: the window
  // places it.
  QCheckBox* calculateOption() const { return chkcalculate_; }

 private:
  void apply(const ReferenceGame& g);

  Context& ctx_;
  AgsWindow& window_;
  football::DatedRecords dated_;
  std::string status_;
  QDateEdit* date1_ = nullptr;
  QDateEdit* date2_ = nullptr;
  zelkor::ui::SpinBox* spnminplayed_ = nullptr;
  QPushButton* cmdrefresh1_ = nullptr;
  QComboBox* cmbplayedgames_ = nullptr;
  QPushButton* command8_ = nullptr;
  QCheckBox* chkcalculate_ = nullptr;
};

// Today's live games: "Refresh Live" (`cmdrefresh`) fetches the live-score
// file on a worker thread (data/livedownload.h; time-outs 30/60 s, a 300 s
// deadline, Esc), rebuilds `liveadv` (data/liveadvlist.h: leagues at +19,
// names from `meciuricrt`, kick-off times in the user's zone) and lists
// it in `cmblivegames`, the reference game selected; "Auto refresh"
// (`chkautorefresh`) repeats it every 30 s (`TimerRefresh`), a tick
// skipped while a refresh is busy, and under the timer a failure shows at
// most one box until a refresh succeeds (then the status line).
// Choosing an entry applies the game (reference.h: liveReference).
class LiveGames : public QWidget {
  Q_OBJECT

 public:
  LiveGames(Context& ctx, AgsWindow& window, QWidget* parent = nullptr);
  ~LiveGames() override;

  // `noList` runs when the refresh ends without a new list (a failure
  // told, a bad file, Esc): the opening then chooses on the list as it stands.
  void refresh(bool fromTimer = false, std::function<void()> noList = {});
  // The opening step with a game code or a list placeholder: the list
  // refreshed, then the entry of the opening code chosen, or the prompt,
  // which applies the code itself. With no live account set nothing is
  // downloaded and nothing is told: the live file in place, if any, gives
  // the list.
  void openWithCode();
  // The list rebuilt from a live-score file that is in place, then the
  // reference game's entry chosen. False when the file did not open.
  bool showList(const Path& file);
  // The list's entry at `position` (1-based) chosen, with its handling.
  void choose(int position);
  TransferOptions& bounds() { return bounds_; }
  bool busy() const;
  const std::string& lastStatus() const { return status_; }
  // A control placed after "Auto refresh".
  void addToButtonRow(QWidget* w);

 private:
  void failed(bool fromTimer);

  Context& ctx_;
  AgsWindow& window_;
  LiveListBuilder builder_;
  TransferOptions bounds_;
  zelkor::ui::BackgroundTransfer* transfer_ = nullptr;
  QTimer* timerRefresh_ = nullptr;
  QPushButton* cmdrefresh_ = nullptr;
  QComboBox* cmblivegames_ = nullptr;
  QCheckBox* chkautorefresh_ = nullptr;
  QHBoxLayout* row_ = nullptr;
  bool calculating_ = false;
  bool boxShown_ = false;  // under the timer: a failure box since the last success
  std::string status_;
};

}  // namespace zelkor::advancedgoals::ui
