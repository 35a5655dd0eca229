#pragma once
// The frame of the match-filter screens (`frmvinsal`, `frmkemro`,
// `frmjuvet`, `frmquilp`, `frmpelmar` and the examples built on them): a
// CalculateScreen with
// - `cmbperiod` "Period:" beside the league (the screen's PeriodList,
//   private/periods.h; none on `frmquilp`), and `date1`/`date2` (today and
//   today + 3) shown while "Select" is chosen, for a list that has it;
// - the games grid: read only, whole rows, no highlight of the current row,
//   headers and rows of fixed size, both scroll bars; column 1 the flag of
//   the row's `codsteag` (every code with a picture in `imagini/flags`,
//   "66" included; nothing for a code without one), then the screen's
//   columns; its frozen columns (the flag column counted) and its 1- or
//   2-line headers (a column whose caption would take more lines than the
//   header has widened until it takes no more); the team-name columns (`nameFields`) as wide as the
//   longest name of the folder's teams (`echipe`), never narrower than
//   declared, and within the screen: none wider than a quarter of the
//   grid, fitted again as the grid's width changes (the frozen part takes
//   what its cap leaves, GridView); each cell's whole name on hover;
// - the refill: the grid unbound while Calculate runs and bound on row 1
//   after it; a live fill (`frmpelmar`) shows the rows computed so far,
//   repainted at most every 50 ms (liveRows());
// - right-click (`myGamesOnRightClick`): the row under the pointer becomes
//   current, then the modal `frmmygames` with the eleven texts (code,
//   `league`, `datamecic`, `etapa`, the trimmed names, the five prices as
//   " 1.850"); no row, nothing;
// - "Head to head" `cmdh2h` (`headToHead`): on the current row the host's
//   selection hook, then the window closes with "h2h"; no current row,
//   nothing.
//
// A screen builds its spec, adds its own controls to choicesRow() or
// body() (above the grid), and implements compute():
//
//   class VinsalScreen : public FilterScreen {
//     void compute(CustomerRows& rows) override {
//       const std::vector<int> games = periodGames({.recordOrder = true});
//       int r = rows.addMatches(meciuri, games);   // the match fields, by name, in one append
//       ... then per row:
//       ... if (!ctx.progress().keepGoing()) break;  status(stoppableGameCaption(n, m))
//       settleUnreachedRows(rows.table(), loopRows, reached, UnreachedRows::Drop);
//     }
//   };

#include <QElapsedTimer>

#include <optional>

#include "private/periods.h"
#include "private/ui/calculatescreen.h"
#include "ui/tablemodel.h"

class QDateEdit;

namespace zelkor::ui {
class GridView;
}

namespace zelkor::privatescreens::ui {

struct FilterGridSpec {
  std::string name;                             // `grdmeciurivinsal` ...
  std::vector<zelkor::ui::GridColumn> columns;  // after the flag column
  int frozen = 1;                               // leftmost columns held, the flag's counted
  int headerLines = 1;
  bool liveFill = false;
  std::vector<std::string> nameFields;  // the team-name columns
};

struct FilterScreenSpec {
  CalculateScreenSpec screen;
  std::optional<PeriodList> periods;  // none: no `cmbperiod`
  FilterGridSpec grid;
  bool myGamesOnRightClick = false;
  bool headToHead = false;
};

class FilterScreen : public CalculateScreen {
  Q_OBJECT

 public:
  FilterScreen(ScreenServices& services, FilterScreenSpec spec, QWidget* parent);
  ~FilterScreen() override;

  const FilterScreenSpec& filterSpec() const { return fspec_; }
  zelkor::ui::GridView* grid() const { return grid_; }
  QComboBox* periodBox() const { return cmbperiod_; }
  QDateEdit* firstDate() const { return date1_; }
  QDateEdit* lastDate() const { return date2_; }
  QPushButton* headToHeadButton() const { return cmdh2h_; }

  // The widest team name of the folder, in the grid's font, with a cell's
  // margins (0 without a team).
  int longestTeamName() const { return longestName_; }

  Period period() const;
  PeriodWindow periodWindow() const;
  // The chosen period's games in the chosen leagues.
  std::vector<int> periodGames(const PeriodGamesOptions& options = {}) const;

  // A live fill's rows so far: shown at most every 50 ms (and at once for
  // the first call of a run).
  void liveRows(CustomerRows& rows);

  // The eleven texts `frmmygames` gets for record `rec` of the table.
  static QVariantList myGamesArgs(const Table& t, int rec);
  void rightClicked(int rec);
  void headToHeadClicked();

 protected:
  void beforeRefill() override;
  void afterRefill() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void periodChanged();
  void fitTeamNames();

  FilterScreenSpec fspec_;
  zelkor::ui::GridView* grid_ = nullptr;
  QComboBox* cmbperiod_ = nullptr;
  QDateEdit *date1_ = nullptr, *date2_ = nullptr;
  QPushButton* cmdh2h_ = nullptr;
  std::optional<QElapsedTimer> sinceLive_;
  // The team-name columns with their declared widths.
  std::vector<std::pair<int, int>> nameColumns_;
  int longestName_ = 0;
};

}  // namespace zelkor::privatescreens::ui
