/*
 * Chooses which statistic and which half the standings count. A click is checked against the
 * state, written there and followed by a refresh through the page; showState then sets the
 * controls from the state and showMarks their bold captions. Two variables hold the half,
 * `vp3filtru2` for the metric and `vphalf12` for the standings, and the handlers keep them in step
 * where both matter.
 */
#include "tables/ui/morestatistics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/programstate.h"
#include "tables/ui/controls.h"
#include "tables/ui/marks.h"
#include "tables/ui/tablespage.h"

namespace zelkor::tables::ui {

namespace {

// The half of the standings (`vphalf12`: 0 whole game, 1, 2) as an option
// of the half group (1st H, 2nd H, FT) and back.
int optionOfHalf(int vphalf12) { return vphalf12 == 1 ? 1 : vphalf12 == 2 ? 2 : 3; }
// Undoes optionOfHalf: FT is option 3 here but 0 in the standings, while 1 and 2 are the same in
// both.
int halfOfOption(int option) { return option == 1 ? 1 : option == 2 ? 2 : 0; }

}  // namespace

MoreStatisticsPanel::MoreStatisticsPanel(TablesPage& page) : QWidget(), page_(page) {
  setObjectName("pagmorestatistic");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(8);

  auto* metric = new QGroupBox("Create the table based on ", this);
  auto* m = new QHBoxLayout(metric);
  optfilter_ = radioGroup(metric, m, "optfilter",
                       {{"goals", "Goals"}, {"shots", "Shots"}, {"shotst", "Shots target"}, {"corners", "Corners"},
                        {"ballp", "Ball poss"}});
  optfilter_->button(1)->setChecked(true);
  row->addWidget(metric);

  auto* half = new QGroupBox(this);
  auto* h = new QHBoxLayout(half);
  opthtft_ = radioGroup(half, h, "opthtft", {{"half1", "1st H"}, {"half2", "2nd H"}, {"ft", "FT"}});
  opthtft_->button(3)->setChecked(true);
  row->addWidget(half);

  chkdivide_ = new QCheckBox(" Use the expected results based on selected metric ", this);
  chkdivide_->setObjectName("chkdivide");
  row->addWidget(chkdivide_);
  row->addStretch(1);
  for (QWidget* w : {static_cast<QWidget*>(metric), static_cast<QWidget*>(half), static_cast<QWidget*>(chkdivide_)})
    row->setAlignment(w, Qt::AlignTop);

  connect(optfilter_, &QButtonGroup::idClicked, this, [this](int id) { metricClicked(id); });
  connect(opthtft_, &QButtonGroup::idClicked, this, [this](int id) { halfClicked(id); });
  // Each click counts again, for the selection in force.
  connect(chkdivide_, &QCheckBox::clicked, this, [this] { page_.refreshAfterOption(); });
}

bool MoreStatisticsPanel::expectedResults() const { return chkdivide_->isChecked(); }

void MoreStatisticsPanel::metricClicked(int value) {
  auto& t = page_.context().state().tables;
  if (t.vp3filtru1 == value) return;
  if (!page_.selectionMade()) {
    page_.warnNoSelection();
    // Qt has already checked the clicked button; this puts back the one in force.
    showState(page_.context().state());
    return;
  }
  // Goals always restart on the whole game; the other metrics leave both half variables as they
  // are.
  if (value == 1) {
    page_.setScoreHeaders(ScoreHeaders::FinalHalf);
    // Goals of the whole game, as the half group now shows.
    t.vp3filtru2 = 3;
    t.vphalf12 = 0;
    chkdivide_->setEnabled(true);
  } else {
    page_.setScoreHeaders(ScoreHeaders::Real);
  }
  t.vp3filtru1 = value;
  showState(page_.context().state());
  page_.refreshAfterOption();
}

void MoreStatisticsPanel::halfClicked(int value) {
  auto& t = page_.context().state().tables;
  // In force only when both the metric's half and the standings' half are
  // that half.
  if (t.vp3filtru2 == value && t.vphalf12 == halfOfOption(value)) return;
  if (!page_.selectionMade()) {
    page_.warnNoSelection();
    showState(page_.context().state());
    return;
  }
  // Expected results exist only for whole games.
  chkdivide_->setChecked(false);
  chkdivide_->setEnabled(value == 3);
  t.vp3filtru2 = value;
  // A click on 2nd H stores 2 and 2, a click on FT stores 3 and 0.
  t.vphalf12 = halfOfOption(value);
  page_.refreshAfterOption();
}

void MoreStatisticsPanel::showState(const ProgramState& state) {
  const auto& t = state.tables;
  // The check box needs no blocker: it is connected to clicked, which setChecked does not emit.
  const QSignalBlocker b1(optfilter_), b2(opthtft_);
  if (auto* b = optfilter_->button(t.vp3filtru1)) b->setChecked(true);
  // For goals the standings' half decides, so `vphalf12` 1 shows 1st H; for the other metrics the
  // metric's own half does.
  const int half = t.vp3filtru1 == 1 ? optionOfHalf(t.vphalf12) : t.vp3filtru2;
  if (auto* b = opthtft_->button(half)) b->setChecked(true);
  chkdivide_->setEnabled(half == 3);
  // A disabled box would otherwise stay checked, and expectedResults() would still report it.
  if (half != 3) chkdivide_->setChecked(false);
}

void MoreStatisticsPanel::showMarks(const ProgramState& state) {
  const auto& t = state.tables;
  const int half = t.vp3filtru1 == 1 ? optionOfHalf(t.vphalf12) : t.vp3filtru2;
  // The ids count from 1 in the order the buttons were built, so at most one caption of each group
  // is bold.
  for (int id = 1; id <= 5; ++id) setMarked(optfilter_->button(id), t.vp3filtru1 == id);
  for (int id = 1; id <= 3; ++id) setMarked(opthtft_->button(id), half == id);
}

}  // namespace zelkor::tables::ui
