#pragma once
// A scenario container of the "Goals" tab (`cnthome` for the home team,
// `Container1` for the away team): the four questions as sentences with
// their lists and spinners, the result labels, Refresh, and the saved-slot
// group `cntsavefilters`. The page wires the buttons; the container holds
// values and shows results.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <array>

#include "football/score.h"
#include "headtohead/scenarios.h"

namespace zelkor::headtohead::ui {

class ScenarioPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ScenarioPanel(football::Side side, QWidget* parent = nullptr);

  football::Side side() const { return side_; }
  ScenarioOptions options() const;
  void setOptions(const ScenarioOptions& o);
  void showResults(const ScenarioCaptions& c);

  // The control of row `c` of football::scenarioControls().
  QWidget* control(ScenarioOptions::Control c) const { return controls_[size_t(c)]; }

  QLabel* lblteam;
  QLabel *lblscoreresults, *lblresultresults, *lblscoredresults, *lblconcededresults;
  QPushButton* cmdrefresh;
  // `cntsavefilters`
  QWidget* cntsavefilters;
  QPushButton *cmdload, *cmdsave;
  QSpinBox *spnload, *spnsave;
  QLineEdit* edtfiltersu;

 private:
  football::Side side_;
  std::array<QWidget*, ScenarioOptions::kControls> controls_{};
};

}  // namespace zelkor::headtohead::ui
