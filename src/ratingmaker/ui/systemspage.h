#pragma once
// The rating maker's second page "-": rating systems of ten value rows
// (`cntValuesHome`, `cntValuesAway`), their storage in `ratingsys`
// (`cmbname`, `edtName`, `cmdSave`, `cmdModify`, `cmdDelete`), the
// next-games controls (`cmbleaguesnext`, `cmbrangenext`, `date1`, `date2`,
// `cmdCalculateNext`, `grdmeciurinext` over `meciurigridrs21`) and the
// back-test panel. The window creates the page disabled and nothing
// enables it; everything here behaves as told whenever it runs.
//
// - Every change of a value row ends with disablePast() and moves
//   rowsRevision(), by which the next-games run can tell that the rows
//   changed since its Calculate; a tick or a weight runs the weight
//   check, which alone enables `cmdCalculateNext` (it is enabled at
//   opening without a check).
// - A storage operation whose write fails tells its cause once and leaves
//   the table, the chooser and the buttons as they were. Calculate and the
//   back-test run their engines through ui/refusals.h: a refusal is told
//   in the engine's words with the list shown again; a fault of the run
//   passes on to the error handler.
//
// The window unbinds the page's grids (unbind()) before Return closes
// their tables.

#include <QVariantList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include "data/context.h"
#include "ratingmaker/ratingmaker.h"
#include "ratingmaker/systembook.h"

class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QPushButton;

namespace zelkor::ui {
class GridView;
}

namespace zelkor::ui {
class WindowRegistry;
}

namespace zelkor::ratingmaker::ui {

class BackTestPanel;
class ValueRowsPanel;

inline constexpr const char* kLoadSystem = "Load a saved rating system";

class SystemsPage : public QWidget {
  Q_OBJECT

 public:
  SystemsPage(Context& ctx, QWidget* parent = nullptr);

  // ---- the value rows ----
  ValueRowsPanel* home() const { return home_; }
  ValueRowsPanel* away() const { return away_; }
  SystemRows rows() const;
  void checkWeights();  // zz_checkweight
  uint64_t rowsRevision() const { return revision_; }

  // ---- the back-test switch ----
  BackTestPanel* backTest() const { return backTest_; }
  void enablePast();   // zz_enablepast
  void disablePast();  // zz_disablepast

  // ---- storage ----
  void fillChooser();
  // A pick of the chooser, by position (1 = "Load a saved rating system").
  void choose(int position);
  void saveSystem();    // cmdSave
  void modifySystem();  // cmdModify
  void deleteSystem();  // cmdDelete

  // ---- the next games ----
  // grdmeciurinext unbound, `meciurigridrs21` emptied in one rewrite,
  // bound again.
  void emptyNextGames();
  // A period chosen: the custom period (1) shows and enables the two
  // dates, any other hides and disables them, their dates kept.
  void periodChosen(int position);
  zelkor::ui::GridView* nextGrid() const { return next_; }
  QPushButton* calculateNext() const { return calculateNext_; }
  QComboBox* leagueChoice() const { return leagues_; }  // cmbleaguesnext
  QComboBox* periodChoice() const { return period_; }   // cmbrangenext
  QDateEdit* firstDay() const { return date1_; }
  QDateEdit* lastDay() const { return date2_; }

  void unbind();

  // ---- the runs (nextgamesactions.cpp, backtestrun.cpp) ----
  // What the runs need of the window: its cache, its state, its status
  // line and bar, and the registry that opens My games (may be null).
  void attach(RatingMakerCache& cache, RatingMakerState& state, Progress& progress,
              zelkor::ui::WindowRegistry* registry);
  void setRegistry(zelkor::ui::WindowRegistry* registry) { registry_ = registry; }
  void calculateNextGames();  // cmdCalculateNext
  // A click on the next-games list: the current game picked for the
  // back-test, while the rows are those the list was calculated with.
  void pickGame();
  // A right click on record `rec` of the list: My games for it.
  void openMyGames(int rec);
  void runBackTest();  // cmdcalculatepast
  // The eleven texts My games is opened with for record `rec` of the list.
  static QVariantList myGamesArgs(const Table& list, int rec);
  static constexpr const char* kReadFailure =
      "The operation could not be completed!\n\nIf this happens again please send me a message via the Contact form!";

 private:
  QWidget* buildStorage();
  QWidget* buildNextGames();
  void rowChanged(bool weighs);
  void untickAll();
  void setCurrent(bool on);  // cmdModify and cmdDelete
  std::string currentName() const;
  void tellFailure(std::string_view what, const Failure& e);
  // A run of the window's thread, with the keys typed meanwhile dropped.
  void runShielded(const std::function<void()>& run);

  Context& ctx_;
  std::optional<RatingSystemBook> book_;
  uint64_t revision_ = 0;

  ValueRowsPanel *home_ = nullptr, *away_ = nullptr;
  QComboBox* chooser_ = nullptr;
  QPlainTextEdit* name_ = nullptr;
  QPushButton *save_ = nullptr, *modify_ = nullptr, *delete_ = nullptr;
  QComboBox *leagues_ = nullptr, *period_ = nullptr;
  QDateEdit *date1_ = nullptr, *date2_ = nullptr;
  QPushButton* calculateNext_ = nullptr;
  zelkor::ui::GridView* next_ = nullptr;
  BackTestPanel* backTest_ = nullptr;

  RatingMakerCache* cache_ = nullptr;
  RatingMakerState* state_ = nullptr;
  Progress* progress_ = nullptr;
  zelkor::ui::WindowRegistry* registry_ = nullptr;
  // rowsRevision() when the list was last calculated.
  std::optional<uint64_t> listRevision_;
};

}  // namespace zelkor::ratingmaker::ui
