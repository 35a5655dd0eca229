#pragma once
// The Poisson calculator `frmpoisson`: a free-standing window over two
// expected-goal figures and their corrections; every change, and every
// activation, recomputes the whole window (betting/poisson.h). Any number
// of calculators may stand side by side, each with its own figures.

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "betting/poisson.h"

class QDoubleSpinBox;
class QLabel;
class QSlider;

namespace zelkor::betting::ui {

// Game code (kept, not used), home and away names, home and away figures.
struct PoissonArgs {
  std::string code, home, away;
  double homeGoals = 0, awayGoals = 0;
  static PoissonArgs from(const QVariantList& args);
};

class PoissonWindow : public QWidget {
  Q_OBJECT

 public:
  PoissonWindow(const PoissonArgs& args, const QString& logo, QWidget* parent = nullptr);

  // zzpoisson: reads the spinners and sliders and rewrites every figure.
  void recompute();
  const PoissonView& shown() const { return view_; }

 protected:
  void changeEvent(QEvent* e) override;

 private:
  struct Cell {
    QLabel* percent = nullptr;
    QLabel* odds = nullptr;
  };
  QWidget* buildToolbar(const PoissonArgs& args, const QString& logo);
  QWidget* buildGoals();
  Cell cell(QWidget* parent, const QString& name);
  void showFigure(const Cell& c, const PoissonFigure& f);
  void sliderMoved(QSlider* slider, QLabel* caption, const char* side);

  QDoubleSpinBox *home_ = nullptr, *away_ = nullptr;
  QSlider *homeSlider_ = nullptr, *awaySlider_ = nullptr;
  QLabel *homeCaption_ = nullptr, *awayCaption_ = nullptr;
  std::array<QLabel*, 10> homeGoals_{}, awayGoals_{};
  std::array<Cell, 3> result_{};
  std::vector<std::array<Cell, 2>> handicaps_;  // in the order of PoissonView::handicaps
  std::array<Cell, 5> over_{}, under_{};
  Cell gg_, ng_;
  std::array<Cell, kCorrectScores.size()> scores_{};
  PoissonView view_;
};

}  // namespace zelkor::betting::ui
