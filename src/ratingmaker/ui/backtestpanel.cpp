/*
 * Lays out the back-test controls, the list grid and the result counters, and switches them on and
 * off together. The panel runs no test itself: SystemsPage::runBackTest reads the period and
 * margins through the accessors, unbinds the grid while the list is rewritten, binds it again and
 * fills in the results. It finds the result labels by object name among the direct children of
 * results_, so names and parents matter here. The constructor gathers the switched widgets in one
 * list, which enablePast and disablePast walk.
 */
#include "ratingmaker/ui/backtestpanel.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ratingmaker/ui/listcolumns.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::ratingmaker::ui {

namespace {

// Builds one margin box, starting at 5. The arrows move by whole units, while one decimal can be
// typed: 7.5 is accepted, and runBackTest passes it on as 75 tenths.
zelkor::ui::DoubleSpinBox* margin(const char* name, QWidget* parent) {
  auto* s = new zelkor::ui::DoubleSpinBox(parent);
  s->setObjectName(name);
  s->setDecimals(1);
  s->setSingleStep(1);
  s->setArrowRange(1, 100);
  s->setTypedRange(1, 100);
  s->setValue(5);
  s->setAlignment(Qt::AlignRight);
  s->setMaximumWidth(64);
  return s;
}

}  // namespace

BackTestPanel::BackTestPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("cntbacktest");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);

  auto* bands = new QHBoxLayout;
  range_ = new QComboBox(this);
  range_->setObjectName("cmbrangepast");
  range_->addItems({"Select period", "This season"});
  // Entry 0 is only a prompt; runBackTest refuses to start until a later entry is picked.
  range_->setCurrentIndex(0);
  bands->addWidget(range_);
  homeBand_ = new QLabel("Home 999 +/- ", this);
  homeBand_->setObjectName("Label2");
  homeMargin_ = margin("spnhomepast", this);
  awayBand_ = new QLabel("Away 999 +/- ", this);
  awayBand_->setObjectName("Label3");
  awayMargin_ = margin("spnawaypast", this);
  bands->addSpacing(6);
  bands->addWidget(homeBand_);
  bands->addWidget(homeMargin_);
  bands->addSpacing(6);
  bands->addWidget(awayBand_);
  bands->addWidget(awayMargin_);
  calculate_ = new QPushButton("Calculate", this);
  calculate_->setObjectName("cmdcalculatepast");
  calculate_->setAutoDefault(false);
  bands->addSpacing(6);
  bands->addWidget(calculate_);
  bands->addStretch(1);
  v->addLayout(bands);

  grid_ = new zelkor::ui::GridView(this);
  grid_->setObjectName("grdmeciuripast");
  grid_->setColumns(backTestColumns());
  makeListGrid(grid_);
  v->addWidget(grid_, 1);

  results_ = new QFrame(this);
  results_->setObjectName("cntresults");
  results_->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(results_);
  g->setContentsMargins(4, 2, 4, 2);
  g->setVerticalSpacing(1);
  // Makes the label a direct child of results_, the only level runBackTest searches.
  auto caption = [&](const char* name, const char* text, int row, int column) {
    auto* l = new QLabel(text, results_);
    l->setObjectName(name);
    g->addWidget(l, row, column);
    return l;
  };
  std::vector<QWidget*> labels;
  labels.push_back(caption("Label1", "Total no. games:", 0, 0));
  struct Result {
    const char *caption, *captionText, *value;
    int row, column;
  };
  // The value names must equal those in runBackTest's own list; a label whose name differs there
  // would keep its zero text after a run.
  const Result results[] = {
      {"Label2", "Home:", "lblhome", 1, 0},     {"Label3", "Draw:", "lbldraw", 2, 0},
      {"Label4", "Away:", "lblaway", 3, 0},     {"Label8", "Over 2.5:", "lblover", 1, 2},
      {"Label9", "Under 2.5:", "lblunder", 2, 2}, {"Label5", "GG:", "lblgg", 1, 4},
      {"Label6", "NG:", "lblng", 2, 4},
  };
  std::vector<QWidget*> values;
  for (const Result& r : results) {
    labels.push_back(caption(r.caption, r.captionText, r.row, r.column));
    // The value stands one column right of its caption: "Over 2.5:" in column 2 has `lblover` in
    // column 3.
    values.push_back(caption(r.value, kResultZero, r.row, r.column + 1));
  }
  g->setColumnStretch(5, 1);
  v->addWidget(results_);

  // Built last, when all the widgets exist: 7 controls, then 8 captions including the total, then
  // 7 values, 22 in all. A new control must be added here to follow the switch.
  switched_ = {range_, homeBand_, awayBand_, homeMargin_, awayMargin_, calculate_, grid_};
  switched_.insert(switched_.end(), labels.begin(), labels.end());
  switched_.insert(switched_.end(), values.begin(), values.end());
  for (QWidget* w : switched_) w->setEnabled(false);
}

void BackTestPanel::bind(const Table& meciurigridrs22) { grid_->bind(meciurigridrs22); }
// Called before a run rewrites the list; bind() has to follow on success and on refusal alike, or
// the grid stays without its table.
void BackTestPanel::unbind() { grid_->unbind(); }

void BackTestPanel::enablePast() {
  for (QWidget* w : switched_) w->setEnabled(true);
}

// Drops the number from the band captions. enablePast does not put it back, so it stays away until
// new text is set through homeBand() and awayBand().
void BackTestPanel::disablePast() {
  for (QWidget* w : switched_) w->setEnabled(false);
  homeBand_->setText("Home +/-");
  awayBand_->setText("Away +/-");
}

}  // namespace zelkor::ratingmaker::ui
