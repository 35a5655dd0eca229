#pragma once
// What pages 1 and 2 of a rating-and-yield screen share: the shared
// choices in the first row, the page's own rows, then the hint with
// Calculate, Return and Export, the wait labels and the grid over the
// page's table. A user change of a shared choice discards the page's
// result; Return asks the screen to close.
//
//   class MyYieldPage : public RatingYieldPage { ... own rows into layout(), then finish(columns) };

#include <QObject>

#include <functional>
#include <vector>

#include "private/ratingyieldparams.h"
#include "ui/tablemodel.h"

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace zelkor::ui {
class GridView;
}

namespace zelkor::privatescreens::ui {

class RatingYieldChoices;
class RatingYieldWindow;
class WaitLabels;

class RatingYieldPage : public QObject {
  Q_OBJECT

 public:
  zelkor::ui::GridView* grid() const { return grid_; }
  WaitLabels* waitLabels() const { return wait_; }

  // `cmdCalculate`, `cmdexport`, and what a change of a choice does.
  virtual void calculate() = 0;
  virtual void exportTable() = 0;
  virtual void discard() = 0;
  // A user's change of a shared choice: discard() unless the page says
  // otherwise.
  virtual void choiceChanged(QWidget* control);
  QPushButton* calculateButton() const { return calculate_; }

 signals:
  void returnClicked();

 protected:
  // The page's frame in `page`, its first row the shared choices over the
  // page's season plan, opening on `openingEntry`; the screen's C is read
  // whenever the plan is asked for.
  RatingYieldPage(RatingYieldWindow& screen, QWidget* page, Roster roster, int openingEntry);
  // The same over a plan of the page's own, given C and V.
  using PlanOfSeasons = std::function<std::vector<SeasonEntry>(int currentSeason, int currentSeasonCalendar)>;
  RatingYieldPage(RatingYieldWindow& screen, QWidget* page, PlanOfSeasons plan, int openingEntry);
  QVBoxLayout* layout() const { return layout_; }
  // The buttons, the wait labels and the grid with its columns, bound to
  // `table`, under the rows the page added.
  void finish(std::vector<zelkor::ui::GridColumn> columns, const Table* table);

  RatingYieldWindow& screen_;
  RatingYieldChoices* choices_;
  QPushButton* calculate_ = nullptr;
  WaitLabels* wait_ = nullptr;
  zelkor::ui::GridView* grid_ = nullptr;

 private:
  QWidget* page_;
  QVBoxLayout* layout_;
};

}  // namespace zelkor::privatescreens::ui
