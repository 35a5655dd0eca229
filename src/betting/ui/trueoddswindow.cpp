/*
 * Lays out one row per price, with a spinner, its margin-free odds and a payout label shared by
 * its group, and keeps the labels in step with the spinners. The constructor hands the texts to
 * calc_, builds the widgets from its prices and fills each group once through show. After that, a
 * spinner change runs through priceChanged into calc_, and show rewrites that group alone. The
 * widget arrays use the same price and group indices as calc_.
 */
#include "betting/ui/trueoddswindow.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace zelkor::betting::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

struct PriceNames {
  const char* spinner;
  const char* label;
  const char* odds;
};

// Indexed by price number, so the order must match that of calc_: entry 3 is "Over 0.5". A row
// left out would still compile and leave null names at the end.
constexpr std::array<PriceNames, kTrueOddsPrices> kNames{{
    {"spnhome", "Home win:", "lblhome"},   {"spndraw", "Draw:", "lbldraw"},
    {"spnaway", "Away win:", "lblaway"},   {"spnover0", "Over 0.5", "lblover0"},
    {"spnunder0", "Under 0.5", "lblunder0"}, {"spnover1", "Over 1.5", "lblover1"},
    {"spnunder1", "Under 1.5", "lblunder1"}, {"spnover2", "Over 2.5", "lblover2"},
    {"spnunder2", "Under 2.5", "lblunder2"}, {"spnover3", "Over 3.5", "lblover3"},
    {"spnunder3", "Under 3.5", "lblunder3"}, {"spnover4", "Over 4.5", "lblover4"},
    {"spnunder4", "Under 4.5", "lblunder4"}, {"spngg", "GG:", "lblgg"},
    {"spnng", "NG:", "lblng"},
}};

constexpr std::array<const char*, kTrueOddsGroups.size()> kPayoutNames{
    "lblpayouthdl", "lblpayout0", "lblpayout1", "lblpayout2", "lblpayout3", "lblpayout4", "lblpayoutggng"};

}  // namespace

TrueOddsWindow::TrueOddsWindow(const std::vector<std::string>& args, QWidget* parent)
    : QDialog(parent), calc_(TrueOddsArgs::from(args)) {
  setObjectName("frmtrueodds");
  setWindowTitle(q(calc_.caption()));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  QFont mono = font();
  mono.setFamily("Monospace");
  mono.setStyleHint(QFont::TypeWriter);

  auto* g = new QGridLayout(this);
  int row = 0;
  auto* oddsHead = new QLabel("TRUE ODDS", this);
  auto* payoutHead = new QLabel("PAYOUT", this);
  oddsHead->setAlignment(Qt::AlignCenter);
  payoutHead->setAlignment(Qt::AlignCenter);
  g->addWidget(oddsHead, row, 2);
  g->addWidget(payoutHead, row++, 3);

  for (size_t gi = 0; gi < kTrueOddsGroups.size(); ++gi) {
    const TrueOddsGroup& group = kTrueOddsGroups[gi];
    if (gi > 0) {
      auto* line = new QFrame(this);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      g->addWidget(line, row++, 0, 1, 4);
    }
    auto* payout = new QLabel("999.99%", this);
    payout->setObjectName(kPayoutNames[gi]);
    payout->setFont(mono);
    payout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    payouts_[gi] = payout;
    // The payout spans its group's rows; row itself moves on only as the prices below are added.
    g->addWidget(payout, row, 3, group.count, 1);
    for (int i = group.first; i < group.first + group.count; ++i) {
      const PriceNames& n = kNames[static_cast<size_t>(i)];
      g->addWidget(new QLabel(n.label, this), row, 0);
      auto* spin = new QDoubleSpinBox(this);
      spin->setObjectName(n.spinner);
      spin->setDecimals(2);
      spin->setSingleStep(0.01);
      // Wide enough to show a passed price as it comes; a user's change is
      // held to 1-30 when it counts.
      spin->setRange(0, 99999.99);
      // Set after the range, because a spin box clamps to the range it has: under Qt's default
      // maximum of 99.99, a price of 150 would show as 99.99.
      spin->setValue(calc_.price(i));
      // Typing reports a value only on Enter or loss of focus, so a half-typed price is not
      // calculated.
      spin->setKeyboardTracking(false);
      spin->setAlignment(Qt::AlignRight);
      prices_[static_cast<size_t>(i)] = spin;
      g->addWidget(spin, row, 1);
      auto* odds = new QLabel("99.99", this);
      odds->setObjectName(n.odds);
      odds->setFont(mono);
      odds->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      odds_[static_cast<size_t>(i)] = odds;
      g->addWidget(odds, row++, 2);
      // Connected after setValue, so filling in the passed price does not count as a user's
      // change.
      connect(spin, &QDoubleSpinBox::valueChanged, this, [this, i](double v) { priceChanged(i, v); });
    }
  }
  auto* back = new QPushButton("Return ", this);
  back->setObjectName("cmdreturn");
  // Otherwise Enter in a spinner could also press this button and close the dialog.
  back->setAutoDefault(false);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);
  g->addWidget(back, row, 0, 1, 4, Qt::AlignHCenter);
  g->setColumnMinimumWidth(2, 90);
  g->setColumnMinimumWidth(3, 90);

  // Replaces the placeholder texts, once all the labels exist.
  for (size_t gi = 0; gi < kTrueOddsGroups.size(); ++gi) show(static_cast<int>(gi));
}

void TrueOddsWindow::priceChanged(int index, double value) {
  const double kept = calc_.change(index, value);
  if (kept != value) {
    // Writing the kept value back would emit valueChanged again and re-enter priceChanged; the
    // blocker lasts just for this block.
    const QSignalBlocker quiet(prices_[static_cast<size_t>(index)]);
    prices_[static_cast<size_t>(index)]->setValue(kept);
  }
  show(trueOddsGroupOf(index));
}

void TrueOddsWindow::show(int group) {
  const TrueOddsGroup& g = kTrueOddsGroups[static_cast<size_t>(group)];
  const TrueOddsTexts& t = calc_.texts(group);
  payouts_[static_cast<size_t>(group)]->setText(q(t.payout));
  // The texts count from the group's start, the labels over all prices: with first at 3, t.odds[1]
  // goes to odds_[4].
  for (int i = 0; i < g.count; ++i) odds_[static_cast<size_t>(g.first + i)]->setText(q(t.odds[static_cast<size_t>(i)]));
}

}  // namespace zelkor::betting::ui
