#pragma once
// The rating maker window `frmrating`: modal, one copy, centred, with
// minimise and maximise buttons but no close button. Its toolbar holds the
// game caption, the game chooser and Return; page 1 of `pagrating` the
// sample panel, the distribution spinners and the market grid; page 2 is
// created disabled. Esc, Alt+F4 and any close the window system offers run
// Return, as the toolbar's button does.
//
// A window whose opening fails (a work table that does not open) has told
// the user why in its constructor and does not show: exec() returns at
// once, so nothing reaches the program's error handler. Events whose
// description a damaged memo file lost do not stop it: the constructor
// names them once, and they stand in the lists with empty descriptions.
//
// The window's runs (the sample's Refresh, every recompute of the market
// table, a group's fold, the customer export) call their engines through
// ui/refusals.h: a refusal of stored input (a market table that is not as
// shipped) is told in the engine's words and changes nothing; a fault (a
// failed write) passes on to the error handler.
//
// The game chooser stays narrow beside the caption; its open list is as
// wide as its longest game.

#include <QDialog>
#include <QVariantList>

#include <memory>
#include <vector>

#include "data/context.h"
#include "ratingmaker/ratingmaker.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace zelkor::ui {
class GridView;
class LongRun;
class WindowRegistry;
}  // namespace zelkor::ui

namespace zelkor::ratingmaker::ui {

class AdjustPanel;
class DistributionPanel;
class PresetPanel;
class SamplePanel;
class SystemsPage;

inline constexpr const char* kWindowCaption = "Zelkor Rating Maker  0.0.140";

// The 23 arguments as the callers hand them: texts trimmed, the date a
// QDate, numbers read as numbers; an upcoming flag that is missing or no
// number counts as 0.
OpeningArgs openingArgs(const QVariantList& args);

class RatingMakerWindow : public QDialog {
  Q_OBJECT

 public:
  RatingMakerWindow(Context& ctx, RatingMakerCache& cache, const OpeningArgs& args, QWidget* parent = nullptr);
  ~RatingMakerWindow() override;

  bool opened() const { return opened_; }
  int exec() override;

  RatingMakerState& state() { return state_; }
  const std::vector<WeekGame>& weekList() const { return week_; }

  // ---- page 1's procedures ----
  // The activation: once (vpform 0 to 1) the reset, the played score's
  // mark for a played match, the sample.
  void activate();
  void resetControls();    // zzresetcontroale
  void showPlayedScore();  // zzshowplayedscore
  void computeSample();    // zzprobtoscore, then the total check
  void totalCheck();       // zzverifica, then the market table
  // A choice of the game chooser (its list position, 1 = the first game).
  void chooseGame(int position);
  // Return: the work tables closed, the window closed.
  void returnToProgram();

  // ---- page 1's editing half ----
  // A strength button: the step, its bar and caption, the row into its
  // spinners, the total check; a press at a limit does nothing at all.
  void pressStrength(Strength strength, Direction direction);
  // "Reset to Default": vpform 0, then the activation.
  void resetToDefault();
  // The dialogs, modal and centred; the preset list is filled again after
  // the events dialog.
  void manageVectors();
  void manageEvents();
  // `cmdApply`: the selected events as presses, one total check at the end.
  void applyPresets();
  // `cmdExport`: the rating into `imbrek` and its spreadsheet.
  void exportRating();
  void fillPresets();
  // The toolbar's hidden "Export": the next-games list as a spreadsheet;
  // nothing while page 1 is current.
  void exportSystemList();
  // The registry that opens My games from page 2 (its registration sets it).
  void setRegistry(zelkor::ui::WindowRegistry* registry);

  zelkor::ui::GridView* marketGrid() const { return grid_; }
  AdjustPanel* adjustPanel() const { return adjust_; }
  PresetPanel* presetPanel() const { return presets_; }
  SamplePanel* samplePanel() const { return sample_; }
  // Page 2, the rating systems (created disabled).
  SystemsPage* systemsPage() const { return systems_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  QWidget* buildToolbar();
  QWidget* buildPageOne();
  void gridClicked(int rec);
  // rating0 into the grid again, keeping where the list stands.
  void rebindGrid(int currentLevel = 0);

  Context& ctx_;
  RatingMakerCache& cache_;
  RatingMakerState state_;
  bool opened_ = false;
  bool returned_ = false;
  std::vector<WeekGame> week_;

  QLabel* game_ = nullptr;
  QComboBox* games_ = nullptr;
  QPushButton* return_ = nullptr;
  QTabWidget* pages_ = nullptr;
  SamplePanel* sample_ = nullptr;
  DistributionPanel* goals_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;
  AdjustPanel* adjust_ = nullptr;
  PresetPanel* presets_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* bar_ = nullptr;
  std::unique_ptr<zelkor::ui::LongRun> progress_;
  SystemsPage* systems_ = nullptr;
};

}  // namespace zelkor::ratingmaker::ui
