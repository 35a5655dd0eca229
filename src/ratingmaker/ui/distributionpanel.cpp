/*
 * Shows two rows of ten spin boxes, the percentage for 0 to 9 goals of the home and the away team,
 * each row with its total. Values cross the panel's border as whole tenths of a percent and are
 * turned into decimals only for the boxes. A user's change leaves through `edited` with row, goal
 * count and tenths; values coming back through setGoals or setRow are written with signals
 * blocked. Totals are computed elsewhere and only displayed and coloured here.
 */
#include "ratingmaker/ui/distributionpanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <cmath>

#include "ui/spinbox.h"

namespace zelkor::ratingmaker::ui {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kPlayed(128, 255, 128);
const QColor kBalanced(0, 255, 0), kUnbalanced(255, 0, 0);

// Base is the palette role behind the text of an entry field; the total labels use Window instead.
void setBase(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}

}  // namespace

DistributionPanel::DistributionPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("cntdistribution");
  auto* g = new QGridLayout(this);
  g->setHorizontalSpacing(3);
  auto* heading = new QLabel("  Goals' distribution   ", this);
  heading->setObjectName("lbldistribution");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  g->addWidget(heading, 0, 0, 1, 13);
  // Column 0 holds the row names, so goal count k stands in column 1 + k, here and in the rows
  // below.
  for (int k = 0; k < 10; ++k) {
    auto* l = new QLabel(QString::number(k), this);
    l->setAlignment(Qt::AlignCenter);
    g->addWidget(l, 1, 1 + k);
  }
  const char* const rowNames[] = {"Home team ", "Away team"};
  const char* const prefixes[] = {"spnHome", "spnAway"};
  const char* const totalNames[] = {"lblHomeTotal", "lblAwayTotal"};
  for (int row = 0; row < 2; ++row) {
    g->addWidget(new QLabel(rowNames[row], this), 2 + row, 0);
    for (int k = 0; k < 10; ++k) {
      auto* s = new zelkor::ui::DoubleSpinBox(this);
      // Gives `spnHome0` to `spnHome9` and `spnAway0` to `spnAway9`.
      s->setObjectName(QString("%1%2").arg(prefixes[row]).arg(k));
      s->setRange(0, 100);
      s->setArrowRange(0, 100);
      s->setTypedRange(0, 100);
      s->setDecimals(1);
      s->setSingleStep(0.1);
      s->setAlignment(Qt::AlignRight);
      s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
      s->setMinimumWidth(s->fontMetrics().horizontalAdvance("100.0") + 22);
      spinners_[size_t(row)][size_t(k)] = s;
      g->addWidget(s, 2 + row, 1 + k);
      // Rounds rather than truncates: 12.3 has no exact binary form, and times ten it must still
      // go out as 123. Row 0 is home, row 1 away.
      connect(s, &zelkor::ui::DoubleSpinBox::userChanged, this,
              [this, row, k](double v) { emit edited(row, k, int(std::lround(v * 10))); });
    }
    auto* total = new QLabel("100", this);
    total->setObjectName(totalNames[row]);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lets the label paint the Window colour that showTotals sets.
    total->setAutoFillBackground(true);
    total->setMinimumWidth(total->fontMetrics().horizontalAdvance(" 100.00 "));
    totals_[size_t(row)] = total;
    g->addWidget(total, 2 + row, 11);
    g->addWidget(new QLabel("%", this), 2 + row, 12);
  }
  g->setColumnStretch(13, 1);
}

void DistributionPanel::setGoals(const Goals& goals) {
  for (int row = 0; row < 2; ++row) setRow(row, goals[size_t(row)]);
}

void DistributionPanel::setRow(int row, const std::array<int, 10>& tenths) {
  for (size_t k = 0; k < 10; ++k) {
    zelkor::ui::DoubleSpinBox* s = spinners_[size_t(row)][k];
    // Holds the box's signals until the end of this pass, so filling in 123 as 12.3 cannot come
    // back as an edit by the user.
    const QSignalBlocker quiet(s);
    s->setValue(tenths[k] / 10.0);
  }
}

void DistributionPanel::showTotals(const TotalCheck& t) {
  const int values[] = {t.home, t.away};
  for (size_t row = 0; row < 2; ++row) {
    QLabel* l = totals_[row];
    l->setText(QString::fromStdString(totalText(values[row])));
    QPalette p = l->palette();
    // Whole tenths allow an exact comparison: 1000 is 100.0 percent and turns green, while 999 or
    // 1001 turns red.
    p.setColor(QPalette::Window, values[row] == 1000 ? kBalanced : kUnbalanced);
    l->setPalette(p);
  }
}

// Takes away the marks that markScore leaves on the boxes.
void DistributionPanel::resetColours() {
  for (auto& row : spinners_)
    for (auto* s : row) setBase(s, kWhite);
}

// Repaints all twenty boxes, so an earlier score needs no reset first. For 2-1 it marks `spnHome2`
// and `spnAway1`; a side with 10 or more goals has no box, and its row stays white.
void DistributionPanel::markScore(int home, int away) {
  const int goals[] = {home, away};
  for (size_t row = 0; row < 2; ++row)
    for (int k = 0; k < 10; ++k) setBase(spinners_[row][size_t(k)], goals[row] == k ? kPlayed : kWhite);
}

}  // namespace zelkor::ratingmaker::ui
