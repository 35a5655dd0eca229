/*
 * Builds the sample's controls and translates between them and a SampleSettings: setSettings()
 * writes the record into them, settings() reads it back. Small handlers run on the user's changes
 * in between; they switch dependent spinners on or off and keep the minute pair in order. Clicks
 * on the two buttons leave as signals, and the resulting counts come back through showCounts(). No
 * distribution type is chosen until setSettings() or the user picks one.
 */
#include "ratingmaker/ui/samplepanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/spinbox.h"

namespace zelkor::ratingmaker::ui {

namespace {

using zelkor::ui::namedSpinBox;

QLabel* label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// Works on a copy of the label's own palette, so its other colours stay as they are.
void setTextColour(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

}  // namespace

SamplePanel::SamplePanel(QWidget* parent) : QWidget(parent) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);

  auto* selected = new QFrame(this);
  selected_ = selected;
  selected->setObjectName("cntselected");
  selected->setFrameShape(QFrame::StyledPanel);
  auto* g = new QGridLayout(selected);
  auto* heading = label(selected, "Label15", "   Where the data came from   ");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  g->addWidget(heading, 0, 0, 1, 4);
  homeElo_ = new QCheckBox("Home team  ELO", selected);
  homeElo_->setObjectName("opthomeelo");
  awayElo_ = new QCheckBox("Away team ELO", selected);
  awayElo_->setObjectName("optawayelo");
  g->addWidget(homeElo_, 1, 0);
  g->addWidget(awayElo_, 2, 0);
  g->addWidget(label(selected, "Label13", "(+/-) "), 1, 1, Qt::AlignRight);
  eloWidth_ = namedSpinBox(selected, "spndifferenceelo", 0, 100, 5, 50);
  g->addWidget(eloWidth_, 1, 2);
  elo_ = label(selected, "lblelo", "0/0");
  g->addWidget(elo_, 2, 1, 1, 2);
  season_ = new QComboBox(selected);
  season_->setObjectName("cmbseason");
  season_->addItems({"Last X seasons:", "All seasons", "Current season"});
  g->addWidget(season_, 3, 0);
  last_ = namedSpinBox(selected, "spnLast", 0, 15, 1, 5);
  g->addWidget(last_, 3, 1, 1, 2, Qt::AlignLeft);
  played_ = label(selected, "lblTotalGames", "Games played in the league: 9999");
  games_ = label(selected, "lblMeciuriBune", "Games that meet the requirements: 9999");
  g->addWidget(played_, 4, 0, 1, 4);
  g->addWidget(games_, 5, 0, 1, 4);
  deleteEarlier_ = new QCheckBox("Delete all previous records", selected);
  deleteEarlier_->setObjectName("chkexport");
  export_ = new QPushButton("Export", selected);
  export_->setObjectName("cmdExport");
  // A push button in a QDialog is auto-default, so without this Enter in a field could start the
  // export.
  export_->setAutoDefault(false);
  g->addWidget(deleteEarlier_, 6, 0, 1, 2);
  g->addWidget(export_, 6, 2, 1, 2, Qt::AlignLeft);
  g->setColumnStretch(3, 1);
  v->addWidget(selected);

  auto* typeRow = new QHBoxLayout;
  auto* types = new QFrame(this);
  types->setObjectName("opthtft");
  auto* th = new QHBoxLayout(types);
  th->setContentsMargins(0, 0, 0, 0);
  type_ = new QButtonGroup(types);
  const char* const captions[] = {"HT", "FT", "Min:"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(captions[i], types);
    b->setObjectName(QString("Option%1").arg(i + 1));
    // The id is the type's GoalsType number, which settings() casts back and setSettings() looks
    // up. The order of the captions must therefore follow the enum.
    type_->addButton(b, i + 1);
    th->addWidget(b);
  }
  typeRow->addWidget(types);
  first_ = namedSpinBox(this, "spnmin", 1, 90, 1, 1);
  lastMinute_ = namedSpinBox(this, "spnmin1", 1, 90, 1, 90);
  // The minute spinners serve only the "Min:" type, so they stay off until typeChanged() or
  // setSettings() finds it chosen.
  first_->setEnabled(false);
  lastMinute_->setEnabled(false);
  typeRow->addWidget(first_);
  typeRow->addWidget(lastMinute_);
  refresh_ = new QPushButton("Refresh ", this);
  refresh_->setObjectName("Command2");
  typeRow->addWidget(refresh_);
  typeRow->addStretch(1);
  v->addLayout(typeRow);

  // idClicked and activated do not fire when code checks a button or sets the index. A spinner's
  // valueChanged does, which is why code that sets a spinner here blocks its signals first.
  connect(type_, &QButtonGroup::idClicked, this, &SamplePanel::typeChanged);
  connect(season_, &QComboBox::activated, this, &SamplePanel::rangeChanged);
  connect(first_, &QSpinBox::valueChanged, this, [this] { minuteChanged(true); });
  connect(lastMinute_, &QSpinBox::valueChanged, this, [this] { minuteChanged(false); });
  connect(refresh_, &QPushButton::clicked, this, &SamplePanel::refreshClicked);
  connect(export_, &QPushButton::clicked, this, &SamplePanel::exportClicked);
}

bool SamplePanel::deleteEarlier() const { return deleteEarlier_->isChecked(); }

void SamplePanel::typeChanged(int id) {
  const bool minutes = id == int(GoalsType::Minutes);
  first_->setEnabled(minutes);
  lastMinute_->setEnabled(minutes);
}

// Picking a range puts the season count back to 5, even when the same entry is picked again, since
// activated fires then too. A count typed earlier is lost.
void SamplePanel::rangeChanged(int index) {
  last_->setEnabled(index == 0);
  const QSignalBlocker quiet(last_);
  last_->setValue(5);
}

// Equal minutes are allowed. With 10 to 45 showing, moving the first to 50 gives a = 50 and b =
// 45, so the last becomes 50 and the window is 50 to 50. The blocker saves a second pass through
// this handler.
void SamplePanel::minuteChanged(bool first) {
  const int a = first_->value(), b = lastMinute_->value();
  if (a <= b) return;
  // The other end follows, so the window never turns inside out.
  zelkor::ui::SpinBox* other = first ? lastMinute_ : first_;
  const QSignalBlocker quiet(other);
  other->setValue(first ? a : b);
}

// As no handler runs, nothing here reorders the minutes or resets the season count: firstMinute
// must not be above lastMinute in s, and the enabled states have to be set by hand below.
void SamplePanel::setSettings(const SampleSettings& s) {
  const QSignalBlocker q1(homeElo_), q2(awayElo_), q3(eloWidth_), q4(season_), q5(last_), q6(type_), q7(first_),
      q8(lastMinute_);
  homeElo_->setChecked(s.homeElo);
  awayElo_->setChecked(s.awayElo);
  eloWidth_->setValue(s.eloWidth);
  // SeasonRange counts from 1 and the list from 0, so index 2, "Current season", is range 3 here
  // and in settings().
  season_->setCurrentIndex(int(s.range) - 1);
  last_->setValue(s.seasonsBack);
  last_->setEnabled(s.range == SeasonRange::LastSeasons);
  // A type without a button leaves the present choice standing.
  if (QAbstractButton* b = type_->button(int(s.type))) b->setChecked(true);
  first_->setValue(s.firstMinute);
  lastMinute_->setValue(s.lastMinute);
  first_->setEnabled(s.type == GoalsType::Minutes);
  lastMinute_->setEnabled(s.type == GoalsType::Minutes);
}

// Switched-off spinners are read as well, so seasonsBack and the minutes carry values even when
// the range or type does not use them. A user of the record must look at range and type first.
SampleSettings SamplePanel::settings() const {
  SampleSettings s;
  s.homeElo = homeElo_->isChecked();
  s.awayElo = awayElo_->isChecked();
  s.eloWidth = eloWidth_->value();
  s.range = SeasonRange(season_->currentIndex() + 1);
  s.seasonsBack = last_->value();
  const int type = type_->checkedId();
  // checkedId() is -1 while no button is chosen; that reads as full time.
  s.type = type >= 1 && type <= 3 ? GoalsType(type) : GoalsType::FullTime;
  s.firstMinute = first_->value();
  s.lastMinute = lastMinute_->value();
  return s;
}

void SamplePanel::setEloLabel(const QString& text) { elo_->setText(text); }

void SamplePanel::showCounts(int played, int games) {
  played_->setText(QString::fromStdString(playedText(played)));
  games_->setText(QString::fromStdString(sampleText(games)));
  // Both colours are set explicitly, so a large sample after a small one turns the label black
  // again.
  setTextColour(games_, smallSample(games) ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

// Only the colours change; the counts of the last sample stay readable.
void SamplePanel::resetColours() {
  setTextColour(played_, QColor(0, 0, 0));
  setTextColour(games_, QColor(0, 0, 0));
}

}  // namespace zelkor::ratingmaker::ui
