/*
 * Asks in a modal dialog which of two expected-goal pairs to carry on with.
 * PairChooserArgs::from() picks the names and pairs out of a positional list, the constructor
 * builds the widgets, and the answer leaves as the number passed to done(). The figures themselves
 * are not handed back, so the caller has to map 1 or 2 to the pair it passed in.
 */
#include "betting/ui/pairchooser.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/numfmt.h"

namespace zelkor::betting::ui {

// Positions 0, 3 and 4 are skipped. Accesses are checked against the size, so a short list gives
// empty names and zeros: six entries fill totalHome from index 5 and leave the other three figures
// at 0.
PairChooserArgs PairChooserArgs::from(const QVariantList& a) {
  auto number = [&](int i) { return i < a.size() ? a[i].toDouble() : 0.0; };
  PairChooserArgs r;
  r.home = a.size() > 1 ? a[1].toString().toStdString() : std::string();
  r.away = a.size() > 2 ? a[2].toString().toStdString() : std::string();
  r.totalHome = number(5);
  r.totalAway = number(6);
  r.scoredHome = number(7);
  r.scoredAway = number(8);
  return r;
}

std::string pairText(double home, double away) { return numfmt::str(home, 6, 3) + " - " + numfmt::str(away, 6, 3); }

PairChooser::PairChooser(const PairChooserArgs& args, QWidget* parent) : QDialog(parent) {
  setObjectName("frmpoissonratingv");
  setWindowTitle("Poisson from RatingV");
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel("Please select what to tansfer to Poisson calculator:", this));
  auto* game = new QLabel(QString::fromStdString(args.home + " - " + args.away), this);
  game->setObjectName("lblGame");
  QFont bold = game->font();
  bold.setBold(true);
  game->setFont(bold);
  v->addWidget(game);

  auto* group = new QWidget(this);
  group->setObjectName("optgame");
  auto* g = new QVBoxLayout(group);
  QFont mono = font();
  mono.setFamily("Monospace");
  mono.setStyleHint(QFont::TypeWriter);
  total_ = new QRadioButton(QString::fromStdString("Total goals scored in games played by the Home/Away:" +
                                                   pairText(args.totalHome, args.totalAway)),
                            group);
  total_->setObjectName("option1");
  scored_ = new QRadioButton(
      QString::fromStdString("Total goals scored only by the Home/Away:" + pairText(args.scoredHome, args.scoredAway)),
      group);
  scored_->setObjectName("option2");
  for (QRadioButton* b : {total_, scored_}) {
    b->setFont(mono);
    g->addWidget(b);
  }
  scored_->setChecked(true);
  v->addWidget(group);

  auto* buttons = new QHBoxLayout;
  auto* go = new QPushButton("Go to Poisson calculator ", this);
  go->setObjectName("cmdsave");
  go->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdcancel");
  cancel->setAutoDefault(false);
  buttons->addWidget(go);
  buttons->addWidget(cancel);
  v->addLayout(buttons);
  // QDialog::Accepted is 1, so the total pair closes as accepted while the scored pair gives 2; a
  // caller has to tell 1 from 2 and not test for Accepted alone. The radio buttons exclude one
  // another through their common parent, so testing one is enough.
  connect(go, &QPushButton::clicked, this, [this] { done(total_->isChecked() ? 1 : 2); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  go->setFocus();
}

}  // namespace zelkor::betting::ui
