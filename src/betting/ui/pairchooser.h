#pragma once
// The expected-goals pair chooser `frmpoissonratingv`: which pair of the
// value-rating list the Poisson calculator starts with. Its close value
// is 1 (the total-goals pair), 2 (the scored pair, preselected) or 0
// (Cancel or the close box). It reads and writes no table.

#include <QDialog>

#include <string>

class QRadioButton;

namespace zelkor::betting::ui {

// Game code, home and away names, home and away codes (kept, not used),
// then the total-goals pair and the scored pair.
struct PairChooserArgs {
  std::string home, away;
  double totalHome = 0, totalAway = 0, scoredHome = 0, scoredAway = 0;
  static PairChooserArgs from(const QVariantList& args);
};

// "%6.3f - %6.3f": " 1.250 - 10.000".
std::string pairText(double home, double away);

class PairChooser : public QDialog {
  Q_OBJECT

 public:
  explicit PairChooser(const PairChooserArgs& args, QWidget* parent = nullptr);

 private:
  QRadioButton* total_ = nullptr;
  QRadioButton* scored_ = nullptr;
};

}  // namespace zelkor::betting::ui
