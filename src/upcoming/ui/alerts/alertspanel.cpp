/*
 * Builds the panel that picks which alerts are counted and shows the resulting figures. A user's
 * change runs the `changed` callback; its owner can read the selection through choice() and hand
 * finished texts back through setFigures(), since nothing is counted here. The league list is
 * filled separately from a table and keeps the chosen league across refills.
 */
#include "upcoming/ui/alerts/alertspanel.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "data/coretables.h"

namespace zelkor::upcoming::ui {

namespace {

QLabel* figure(const char* name) {
  auto* l = new QLabel;
  l->setObjectName(name);
  // The figures are aligned by blanks: a fixed-pitch font keeps the columns.
  l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return l;
}

}  // namespace

AlertsPanel::AlertsPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("cntselected");
  cmbleague_ = new QComboBox;
  cmbleague_->setObjectName("cmbleague");
  cmbleague_->addItem("All leagues", QString());
  cmbleague_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmbleague_->setMinimumContentsLength(18);
  optalerts_ = new QButtonGroup(this);
  all_ = new QRadioButton("All alerts");
  all_->setObjectName("optalerts1");
  only_ = new QRadioButton("Only alert no.");
  only_->setObjectName("optalerts2");
  optalerts_->addButton(all_, 1);
  optalerts_->addButton(only_, 2);
  all_->setChecked(true);
  spnalert_ = new QSpinBox;
  spnalert_->setObjectName("spnalert");
  spnalert_->setRange(1, 10);
  spnalert_->setValue(1);
  chkhighlighted_ = new QCheckBox("Only for highlighted values");
  chkhighlighted_->setObjectName("chkhighlighted");
  chkhighlighted_->setEnabled(false);
  lbltotalgames_ = figure("lbltotalgames");
  const char* names[] = {"lblhome", "lbldraw", "lblaway", "lblover", "lblunder"};
  for (size_t k = 0; k < markets_.size(); ++k) markets_[k] = figure(names[k]);
  // Figures of empty statistics stand in the labels until setFigures() is called with counted
  // ones.
  setFigures(alertStatsCaptions(AlertStats{}));

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(1);
  grid->addWidget(cmbleague_, 0, 0, 1, 2);
  auto* options = new QHBoxLayout;
  options->addWidget(all_);
  options->addWidget(only_);
  options->addWidget(spnalert_);
  options->addStretch(1);
  grid->addLayout(options, 1, 0, 1, 2);
  grid->addWidget(chkhighlighted_, 2, 0, 1, 2);
  grid->addWidget(new QLabel("Number of played games:"), 3, 0);
  grid->addWidget(lbltotalgames_, 3, 1);
  const char* captions[] = {"Home win:", "Draws:", "Away win:", "Over 2.5:", "Under 2.5:"};
  for (int k = 0; k < kAlertStatMarkets; ++k) {
    grid->addWidget(new QLabel(captions[k]), 4 + k, 0);
    grid->addWidget(markets_[size_t(k)], 4 + k, 1);
  }
  grid->setColumnStretch(1, 1);
  // The empty row under the last market takes the spare height, so the rows above stay together.
  grid->setRowStretch(4 + kAlertStatMarkets, 1);

  // `activated` and `idClicked` come from the user only, so filling the list or setting an option
  // in code does not run `changed`.
  connect(cmbleague_, &QComboBox::activated, this, [this] { userChanged(); });
  connect(optalerts_, &QButtonGroup::idClicked, this, [this] { userChanged(); });
  // Choosing a number chooses "Only alert no." too.
  connect(spnalert_, &QSpinBox::valueChanged, this, [this] {
    if (spnalert_->signalsBlocked()) return;
    // setChecked() does not emit `idClicked`, so the change is reported by the call after it, and
    // just once.
    only_->setChecked(true);
    userChanged();
  });
  connect(chkhighlighted_, &QCheckBox::clicked, this, [this] { userChanged(); });
}

void AlertsPanel::userChanged() {
  // An empty std::function throws when called, so a panel without a listener skips it.
  if (changed) changed();
}

void fillLeagueChoices(QComboBox& box, const Table& campionate) {
  // Read before the items go, because removing them also moves the current index.
  const QString kept = box.currentData().toString();
  QSignalBlocker block(&box);
  while (box.count() > 1) box.removeItem(1);
  const LeagueFields f(campionate);
  campionate.forEach([&](int r) {
    auto trimmed = [&](Field field) { return QString::fromStdString(campionate.str(field, r)).trimmed(); };
    box.addItem(trimmed(f.tara) + "-" + trimmed(f.denumire), trimmed(f.cod));
  });
  // The first item carries an empty code, so an empty `kept` means "All leagues". findData() gives
  // -1 for a league no longer in the table, and the choice then falls back to item 0.
  const int at = kept.isEmpty() ? 0 : box.findData(kept);
  box.setCurrentIndex(at < 0 ? 0 : at);
}

void AlertsPanel::fillLeagues(const Table& campionate) {
  // `leaguesFrom_` starts at -1, which no record count equals, so the first call fills the list
  // even from an empty table.
  if (campionate.recordCount() == leaguesFrom_) return;
  leaguesFrom_ = campionate.recordCount();
  fillLeagueChoices(*cmbleague_, campionate);
}

AlertStatsChoice AlertsPanel::choice() const {
  AlertStatsChoice c;
  // The league is kept as its code: two leagues may share a label.
  c.league = cmbleague_->currentIndex() > 0 ? cmbleague_->currentData().toString().toStdString() : std::string();
  // 0 stands for all alerts; the spinner's range starts at 1, so a chosen number cannot be
  // mistaken for it.
  c.alert = only_->isChecked() ? spnalert_->value() : 0;
  return c;
}

void AlertsPanel::setFigures(const AlertStatsCaptions& c) {
  lbltotalgames_->setText(QString::fromStdString(c.games));
  for (size_t k = 0; k < markets_.size(); ++k) markets_[k]->setText(QString::fromStdString(c.markets[k]));
}

}  // namespace zelkor::upcoming::ui
