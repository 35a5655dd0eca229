/*
 * Turns condition codes into nine rows of controls and back. load() parses the codes into
 * AlertCondition values and set() puts them into a row; codes() goes the other way through read().
 * The constructor builds the rows from the condition table and ends in reset(), so a page has
 * usable values before anything is loaded. Colours are not kept up by themselves: reset()
 * repaints, but after load() or a tick the owner has to call colour().
 */
#include "alerts/ui/conditionpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/services.h"
#include "ui/spinbox.h"

namespace zelkor::alerts::ui {

namespace {

// A string_view need not end in a zero byte, so the length is passed along with the pointer.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The width follows the digits of the top value: a maximum of 100 gets 52 pixels, one of 90 or 50
// gets 44.
zelkor::ui::SpinBox* spinner(QWidget* parent, const QString& name, int low, int high) {
  auto* s = new zelkor::ui::SpinBox(parent);
  s->setObjectName(name);
  s->setRanges(low, high);
  s->setSingleStep(1);
  s->setFixedWidth(high >= 100 ? 52 : 44);
  return s;
}

QComboBox* combo(QWidget* parent, const QString& name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(false);
  c->addItems(items);
  return c;
}

// A combo box needs the second rule because its drop-down list is a separate view that would keep
// its own background. Anything that is not a combo box is styled as a spin box. The colour is also
// left as text in the "tint" property, where it can be read without parsing the style sheet: a
// ticked row gives "#a4ffa4".
void paint(QWidget* w, const QColor& c) {
  const QString rgb = QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
  if (qobject_cast<QComboBox*>(w))
    w->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; } QComboBox QAbstractItemView "
                                    "{ background-color: %1; }")
                         .arg(rgb));
  else
    w->setStyleSheet(QStringLiteral("QSpinBox { background-color: %1; }").arg(rgb));
  w->setProperty("tint", c.name());
}

}  // namespace

QColor ConditionPage::tint(bool on) { return on ? QColor(164, 255, 164) : QColor(255, 255, 255); }

ConditionPage::ConditionPage(Side side, Prompter& prompter, bool helpButtons, QWidget* parent)
    : QWidget(parent), side_(side), prompter_(prompter) {
  setObjectName(side == Home ? "cnthome" : "cntaway");
  auto* v = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(4);
  for (int n = 1; n <= kSideConditions; ++n) {
    const ConditionInfo& info = alertCondition(n);
    const QString stem = q(info.stem);
    // Conditions count from 1 and the array from 0, so condition n sits in rows_[n - 1] and grid
    // row n - 1.
    Row& row = rows_[size_t(n - 1)];
    QStringList variants;
    for (std::string_view item : info.variants) variants << q(item);
    row.on = new QCheckBox(" ", this);
    row.on->setObjectName("chk" + stem);
    row.variant = combo(this, "cmb" + stem + "yesno", variants);
    row.venue = combo(this, "cmb" + stem + "venue", {"Home & Away", "Home", "Away"});
    row.minute1 = spinner(this, "spn" + stem + "minute1", 1, 90);
    row.minute2 = spinner(this, "spn" + stem + "minute2", 1, 90);
    row.games1 = spinner(this, "spn" + stem + "games1", 0, 100);
    row.games2 = spinner(this, "spn" + stem + "games2", 1, 100);
    row.unit = combo(this, "cmb" + stem + "gamespercent", {"Percent of games", "Games"});
    row.last = spinner(this, "spn" + stem + "lastgames", 1, 50);
    int c = 0;
    const int r = n - 1;
    grid->addWidget(row.on, r, c++);
    grid->addWidget(row.variant, r, c++);
    grid->addWidget(row.venue, r, c++);
    grid->addWidget(new QLabel(", between", this), r, c++);
    grid->addWidget(row.minute1, r, c++);
    grid->addWidget(row.minute2, r, c++);
    grid->addWidget(new QLabel("minutes,", this), r, c++);
    grid->addWidget(new QLabel("between", this), r, c++);
    grid->addWidget(row.games1, r, c++);
    grid->addWidget(row.games2, r, c++);
    grid->addWidget(row.unit, r, c++);
    grid->addWidget(new QLabel("in the last ", this), r, c++);
    grid->addWidget(row.last, r, c++);
    grid->addWidget(new QLabel("games", this), r, c++);
    // Passed on as the page's own signal. No repaint happens here; the listener calls colour().
    connect(row.on, &QCheckBox::toggled, this, [this] { emit tickChanged(); });
  }
  // The fourteen widgets of a row fill columns 0 to 13, so the empty column 14 takes the spare
  // width and the sentence stays together at the left.
  grid->setColumnStretch(14, 1);
  v->addLayout(grid);

  auto* bottom = new QHBoxLayout;
  auto* note = new QLabel("More alerts here. Please write on forum to ask for more types of alerts.", this);
  bottom->addWidget(note, 1);
  // The button is made even when hidden, so it can still be found by its object name. The click
  // handler keeps its own copy of the text, since it runs long after this lambda's arguments are
  // gone.
  auto help = [&](const char* name, QString text) {
    auto* b = new QPushButton("?", this);
    b->setObjectName(name);
    b->setFixedWidth(24);
    b->setAutoDefault(false);
    b->setVisible(helpButtons);
    connect(b, &QPushButton::clicked, this,
            [this, text] { prompter_.tell(Icon::Information, "Info.", text.toStdString()); });
    bottom->addWidget(b);
  };
  help("Command2",
       "Please note!\n\nSelect what market will be calculated:\n\n\nPlease be aware that only the markets checked and "
       "highligted with green will be considered!");
  help("Command1",
       "Please note!\n\nSelect how many played games will be considered\n\n\nPlease be aware that if the number of "
       "games real played is not enough the condition will be considered as not true\nIf you want to consider all "
       "the games played this season set the number to maximum - 50");
  v->addLayout(bottom);
  v->addStretch(1);
  reset();
}

// Fills one row without announcing it: while the tick's signals are blocked, setChecked() cannot
// reach tickChanged(). Variant and venue count from 1 and the lists from 0, so venue 3 selects
// index 2, "Away". A number outside the list selects nothing (index -1), which read() gives back
// as 0.
void ConditionPage::set(Row& row, const AlertCondition& c) {
  const QSignalBlocker block(row.on);
  row.on->setChecked(c.enabled);
  row.variant->setCurrentIndex(c.variant >= 1 && c.variant <= row.variant->count() ? c.variant - 1 : -1);
  row.venue->setCurrentIndex(c.venue >= 1 && c.venue <= 3 ? c.venue - 1 : -1);
  row.minute1->setValue(c.minuteFrom);
  row.minute2->setValue(c.minuteTo);
  row.games1->setValue(c.valueFrom);
  row.games2->setValue(c.valueTo);
  // Mode 1 is percent; any other digit counts games.
  row.unit->setCurrentIndex(c.countMode == 1 ? 0 : 1);
  row.last->setValue(c.lastGames);
}

AlertCondition ConditionPage::read(const Row& row) const {
  AlertCondition c;
  c.enabled = row.on->isChecked();
  c.variant = row.variant->currentIndex() + 1;
  c.venue = row.venue->currentIndex() + 1;
  c.minuteFrom = row.minute1->value();
  c.minuteTo = row.minute2->value();
  c.valueFrom = row.games1->value();
  c.valueTo = row.games2->value();
  // The reverse of set(): "Percent of games" gives 1 and "Games" gives 2. A code that held some
  // other digit therefore comes back with 2.
  c.countMode = row.unit->currentIndex() + 1;
  c.lastGames = row.last->value();
  return c;
}

// The default code supplies the values, but the tick is cleared whatever its enabled digit says.
// set() does not paint, hence the colour() at the end.
void ConditionPage::reset() {
  for (int n = 1; n <= kSideConditions; ++n) {
    AlertCondition c = AlertCondition::read(alertCondition(n).defaultCode);
    c.enabled = false;
    set(rows_[size_t(n - 1)], c);
  }
  colour();
}

// Stops at the shorter of the two: with four codes, rows 5 to 9 keep what they showed, and codes
// past the ninth are ignored. The rows keep their old colours until colour() is called.
void ConditionPage::load(std::span<const std::string> sideCodes) {
  for (int n = 1; n <= kSideConditions && size_t(n - 1) < sideCodes.size(); ++n)
    set(rows_[size_t(n - 1)], AlertCondition::read(sideCodes[size_t(n - 1)]));
}

// Cleared rows are written too, so their values survive a save. A row that cannot be written as a
// code falls back to its condition's default code.
std::array<std::string, kSideConditions> ConditionPage::codes() const {
  std::array<std::string, kSideConditions> out;
  for (int n = 1; n <= kSideConditions; ++n) {
    // Every part lies inside its spinner's or list's range, so it fits.
    out[size_t(n - 1)] = read(rows_[size_t(n - 1)]).code().value_or(std::string(alertCondition(n).defaultCode));
  }
  return out;
}

// `condition` must be 1 to 9; the index is not checked.
bool ConditionPage::ticked(int condition) const { return rows_[size_t(condition - 1)].on->isChecked(); }

// The check box itself is left out, as paint() would style it as a spin box.
void ConditionPage::colour() {
  for (Row& row : rows_) {
    const QColor c = tint(row.on->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{row.variant, row.venue, row.minute1, row.minute2, row.games1,
                                                      row.games2, row.unit, row.last})
      paint(w, c);
  }
}

}  // namespace zelkor::alerts::ui
