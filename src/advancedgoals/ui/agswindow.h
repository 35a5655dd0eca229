#pragma once
// The advanced goals window (`frmgoalsadv`): the shell around the
// condition controls (conditionrows.h, goalpages.h), the source and
// filters (filtercontrols.h), the games grid (gamesgrid.h) and the
// markets panel (marketspanel.h), the goal-sequence and breakdown views
// with their actions and the export (viewspanel.h).
//
// Opening, in order (the load step): `AgsState` to its defaults; the work
// tables 94, 97, 89, 77, 88, 87, 82, 78 (the markets table read from its
// file in memory, `liveadv2` created from the live list's layout when
// missing); `advancedgoals01` written with the default configuration;
// `customqueryavg` read in five slices (created empty when missing, an
// empty first slice reading as the default text); `agsexcluded` opened
// with every `marked` cleared. A `liveadv2` that cannot be created shows
// the missing-file message and the window closes with 0.
//
// The opening code (the first argument, "9999999999" until it comes) is
// applied once, at the first activation, through the live games
// (referencegames.h): the live list refreshed, then the code's entry or
// the prompt chosen; "0123456789", "9876543210" and "0111111111" choose
// "Upcoming", "Ratingv" and "Quandrel", a game not live its league at
// minute 1, 0-0, under the opener's team names.
//
// The window closes with `vprestart`: 0 after "Return " (and a close
// from the window system), 1 after "Reset AGM", on which the openers
// open it again. It reaches the rest of the program only through AgsHost.
//
// Seams for the next parts: state(), engine(), the panels' accessors, and
// calculate() (the press of "Calculate"). A run refused (a custom text
// that does not compile, a chosen list that is not open) or ended early by
// its source changed no table: the games grid, both markets grids, the
// status lines and the captions show the last run as they did, and the
// refusal is told in the engine's words (ui/refusals.h); a fault passes on
// to the error handler.
//
// The rest of the folder: the goal pages; the result rows with the
// combination and the expression box; the games grid with its sort; the
// markets panel's click, marks, goal timing and per-minute grid; the
// breakdown grid with its filter panel; the games grid's right-click menu
// `frmagsrightclick`; the saved configurations' row (configurationrow.h).

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "advancedgoals/engine.h"
#include "advancedgoals/host.h"
#include "advancedgoals/state.h"
#include "data/context.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QCheckBox;

namespace zelkor::advancedgoals::ui {

class ConditionRows;
class ConfigurationRow;
class FilterControls;
class GamesGrid;
class GamesMenuActions;
class GoalPages;
class MarketsPanel;
class LiveGames;
class PlayedGames;
class ViewsPanel;

struct AgsWindowArgs {
  std::string code = "9999999999";  // the opening code
  std::string homeTeam, awayTeam;   // the opener's team names of a game code
};

class AgsWindow : public QDialog {
  Q_OBJECT

 public:
  AgsWindow(Context& ctx, AgsHost host, AgsWindowArgs args, QWidget* parent = nullptr);
  ~AgsWindow() override;

  // "Calculate": every control into AgsOptions, the run under LongRun,
  // its result shown. false when it was refused or ended early.
  bool calculate();
  AgsOptions gatherOptions() const;

  // "Return " and "Reset AGM".
  void returnToCaller();
  void resetAgm();

  AgsState& state() { return state_; }
  const AgsWindowArgs& args() const { return args_; }
  AgsEngine& engine() { return engine_; }
  const AgsHost& host() const { return host_; }
  ConditionRows& conditions() const { return *rows_; }
  GoalPages& goalPages() const { return *goals_; }
  FilterControls& filters() const { return *filters_; }
  GamesGrid& gamesGrid() const { return *games_; }
  MarketsPanel& markets() const { return *markets_; }
  ViewsPanel& views() const { return *views_; }
  PlayedGames& playedGames() const { return *played_; }
  LiveGames& liveGames() const { return *live_; }
  GamesMenuActions& gamesMenu() const { return *gamesMenu_; }
  ConfigurationRow& configurations() const { return *configurations_; }
  // false when the load step could not prepare the work tables (the
  // window then closes with 0 at once).
  bool loaded() const { return loaded_; }
  // Minimised for a jump to a page of the main window: the window stays
  // open, without its modality while minimised, so that page can be
  // used; a restore brings the modality back.
  void minimiseForJump();
  void setVisible(bool visible) override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool loadStep();
  void build();
  void openingStep();
  void finish(int value);
  void closeTables();

  Context& ctx_;
  AgsHost host_;
  AgsWindowArgs args_;
  AgsState state_;
  AgsEngine engine_;
  bool loaded_ = false;
  bool opened_ = false;  // the opening step ran
  bool closing_ = false;
  bool regrouping_ = false;      // hidden only to change the modality: the modal loop goes on
  Qt::WindowModality jumpModality_ = Qt::NonModal;  // the modality a restore brings back
  bool jumped_ = false;          // minimised for a jump
  std::string oneTeam_;  // the last run's one-team view, "" none
  QTabWidget* pgf_ = nullptr;
  GoalPages* goals_ = nullptr;
  ConditionRows* rows_ = nullptr;
  FilterControls* filters_ = nullptr;
  GamesGrid* games_ = nullptr;
  MarketsPanel* markets_ = nullptr;
  ViewsPanel* views_ = nullptr;
  PlayedGames* played_ = nullptr;
  LiveGames* live_ = nullptr;
  std::unique_ptr<GamesMenuActions> gamesMenu_;
  ConfigurationRow* configurations_ = nullptr;
  QCheckBox* chklockgrid_ = nullptr;
  QLabel* lblwait_ = nullptr;
  QLabel* lblwaitechipa_ = nullptr;
  QLabel* lbltotalgames_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cmdcalculate_ = nullptr;
  QPushButton* cmdcancel_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* forum_ = nullptr;
};

}  // namespace zelkor::advancedgoals::ui
