#pragma once
// The shared choices of the rating-and-yield pages 1 and 2, in one row:
// `cmbtara` "League:" (LeagueChoiceList), `cmbseason` "Season:" (the
// page's season plan, asked again at each choice(): a screen that counts
// from the release's season reads it at every Calculate), `chklast`
// "Only last                  games" with
// `spnlast` (3 to 25, 10) standing in the gap of its text, and `cmbvenue`
// "Venue:" ("Home & Away", "Home", "Away"). `changedByUser` reports the
// user's changes only (a list's activation, a click, a typed or stepped
// count), never a value the program sets, with the control changed.

#include <QObject>

#include <functional>
#include <vector>

#include "private/leaguechoice.h"
#include "private/ratingyieldselection.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QWidget;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::privatescreens::ui {

class RatingYieldChoices : public QObject {
  Q_OBJECT

 public:
  using PlanOf = std::function<std::vector<SeasonEntry>()>;
  RatingYieldChoices(QWidget* parent, const std::vector<LeagueChoice>& leagues, PlanOf plan, int openingEntry,
                     std::vector<std::string> excludedCountries);

  // The row of controls, for the page's layout.
  QHBoxLayout* row() const { return row_; }
  SelectionChoice choice() const;

  QComboBox* cmbtara = nullptr;
  QComboBox* cmbseason = nullptr;
  QCheckBox* chklast = nullptr;
  zelkor::ui::SpinBox* spnlast = nullptr;
  QComboBox* cmbvenue = nullptr;

 signals:
  void changedByUser(QWidget* control);

 private:
  PlanOf plan_;
  std::vector<std::string> excluded_;
  QHBoxLayout* row_;
};

}  // namespace zelkor::privatescreens::ui
