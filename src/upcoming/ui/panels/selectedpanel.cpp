/*
 * Builds the panel of check boxes, spin boxes and result labels that holds the windows of the
 * similar games and shows the figures found. The settings live only in the widgets, so windows()
 * reads them afresh at each call. Results come back through show(), and the hook `changed` tells
 * the owner that a window was altered.
 */
#include "upcoming/ui/panels/selectedpanel.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QSignalBlocker>

#include "ui/spinbox.h"

namespace zelkor::upcoming::ui {

namespace {

QCheckBox* box(const char* name, const char* caption) {
  auto* b = new QCheckBox(caption);
  b->setObjectName(name);
  b->setChecked(true);
  return b;
}

QLabel* figure(const char* name, std::string_view text) {
  auto* l = new QLabel(QString::fromUtf8(text.data(), int(text.size())));
  l->setObjectName(name);
  // The figures are aligned by blanks: a fixed-pitch font keeps the columns.
  l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // A label does not fill its own background by default; without this the Window colour set below
  // would not show.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(212, 208, 200));
  l->setPalette(p);
  return l;
}

}  // namespace

SelectedPanel::SelectedPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("cntselected");
  opthomeelo_ = box("opthomeelo", "Home team ELO");
  optawayelo_ = box("optawayelo", "Away team ELO");
  opthomeform_ = box("opthomeform", "Home team form");
  optawayform_ = box("optawayform", "Away team form");
  spndifferenceelo_ = zelkor::ui::namedSpinner("spndifferenceelo", 0, 100, 5, 50);
  spndifferenceform_ = zelkor::ui::namedSpinner("spndifferenceform", 1, 15, 1, 10);
  chkselected_ = box("chkselected", "Consider only selected league");
  refresh_ = box("chkrefreshclick", "Refresh on click");
  refresh_->setToolTip("Select if you want to be automatically selected if click on game.");
  lblelo_ = figure("lblelo", kRestPair);
  lblform_ = figure("lblform", kRestPair);
  lbltotalgames_ = figure("lbltotalgames", "0 ");
  const char* names[] = {"lblhome", "lbldraw", "lblaway", "lblover", "lblunder"};
  // One order serves these names, the row captions below and labels.markets in show(): a market
  // must have the same index in all three.
  for (size_t k = 0; k < markets_.size(); ++k) markets_[k] = figure(names[k], kRestMarket);

  auto* grid = new QGridLayout(this);
  // Tight rows: the tab shares the page's height with the grid.
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(1);
  grid->addWidget(opthomeelo_, 0, 0);
  grid->addWidget(optawayelo_, 0, 1);
  grid->addWidget(new QLabel("(+/-) "), 0, 2, Qt::AlignRight);
  grid->addWidget(spndifferenceelo_, 0, 3);
  grid->addWidget(lblelo_, 0, 4);
  grid->addWidget(opthomeform_, 1, 0);
  grid->addWidget(optawayform_, 1, 1);
  grid->addWidget(new QLabel("(+/-) "), 1, 2, Qt::AlignRight);
  grid->addWidget(spndifferenceform_, 1, 3);
  grid->addWidget(lblform_, 1, 4);
  grid->addWidget(chkselected_, 2, 0, 1, 2);
  grid->addWidget(refresh_, 2, 2, 1, 3);
  // The similar-games export of every listed game, with these windows, on
  // a row of its own: the tab stays as narrow as its figures beside the
  // league tree at 1366 pixels.
  cmdexportkuvret_ = new QPushButton("Calculate and export all games ");
  cmdexportkuvret_->setObjectName("cmdexportkuvret");
  grid->addWidget(cmdexportkuvret_, 3, 0, 1, 5, Qt::AlignLeft);
  const char* captions[] = {"Validated games:", "Home win:", "Draws:", "Away win:", "Over 2.5:", "Under 2.5:"};
  for (int k = 0; k < 6; ++k) {
    grid->addWidget(new QLabel(captions[k]), 4 + k, 0);
    // Row 4 holds the total and the markets follow, shifted by one: k = 1 puts markets_[0]
    // (lblhome) beside "Home win:" in row 5, k = 5 puts markets_[4] (lblunder) in row 9.
    grid->addWidget(k == 0 ? lbltotalgames_ : markets_[size_t(k - 1)], 4 + k, 1, 1, 4);
  }
  grid->setRowStretch(10, 1);
  grid->setColumnStretch(4, 1);

  // The hook is looked up when a signal arrives, so the owner may set it after construction or
  // leave it empty.
  auto run = [this] {
    if (changed) changed();
  };
  // setChecked() from code emits no clicked, so only the user's ticks run the hook. refresh_ is
  // left out because it is not part of windows().
  for (QCheckBox* b : {opthomeelo_, optawayelo_, opthomeform_, optawayform_, chkselected_})
    connect(b, &QCheckBox::clicked, this, run);
  // Unlike clicked, valueChanged also fires when code sets a different value.
  for (QSpinBox* s : {spndifferenceelo_, spndifferenceform_})
    connect(s, &QSpinBox::valueChanged, this, run);
}

SimilarWindows SelectedPanel::windows() const {
  SimilarWindows w;
  w.homeElo = opthomeelo_->isChecked();
  w.awayElo = optawayelo_->isChecked();
  w.homeForm = opthomeform_->isChecked();
  w.awayForm = optawayform_->isChecked();
  w.eloBand = spndifferenceelo_->value();
  w.formBand = spndifferenceform_->value();
  w.onlyLeague = chkselected_->isChecked();
  return w;
}

void SelectedPanel::tickHomeElo() {
  // setChecked() emits toggled when the state changes; the blocker silences that as well until the
  // function returns.
  QSignalBlocker block(opthomeelo_);
  opthomeelo_->setChecked(true);
}

void SelectedPanel::show(const ChosenMatchLabels& labels) {
  lblelo_->setText(QString::fromStdString(labels.elo));
  lblform_->setText(QString::fromStdString(labels.form));
  lbltotalgames_->setText(QString::fromStdString(labels.totalGames));
  for (size_t k = 0; k < markets_.size(); ++k) {
    markets_[k]->setText(QString::fromStdString(labels.markets[k].text));
    // Starting from the label's own font keeps the fixed pitch, and bold is written both ways so
    // that an earlier match's emphasis does not stay.
    QFont f = markets_[k]->font();
    f.setBold(labels.markets[k].bold);
    markets_[k]->setFont(f);
  }
}

}  // namespace zelkor::upcoming::ui
