/*
 * Shows and edits five value rows, with rows_ as the truth and the controls as its picture. A pick
 * or a tick takes a copy of the row, runs it through a transition of valuerows.h and hands the
 * result to apply(), which stores it, redraws the row through show() and reports it. Typed numbers
 * go straight into rows_ and are reported without a redraw. Numbers are kept in rows_ as whole
 * tenths and divided by 10 on their way to a spinner, so a weight of 45.0 is held as 450.
 */
#include "ratingmaker/ui/valuerowspanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cmath>

#include "ui/spinbox.h"

namespace zelkor::ratingmaker::ui {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Rounds to the nearest tenth: a product that lands a hair under 45 still gives 45, where a plain
// cast would cut it to 44.
int tenths(double v) { return int(std::lround(v * 10)); }

// A list over an item model, so that an entry can stand disabled in its
// place. Narrow in its row; its open list shows every entry whole.
QComboBox* makeList(const QString& name, std::span<const std::string_view> entries, int chars, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  auto* model = new QStandardItemModel(box);
  for (std::string_view e : entries) {
    auto* item = new QStandardItem(q(e));
    if (e == kSeparator) item->setEnabled(false);
    model->appendRow(item);
  }
  box->setModel(model);
  // As many visible places as entries, so the open list needs no scrolling.
  box->setMaxVisibleItems(int(entries.size()));
  box->setStyleSheet("QComboBox { combobox-popup: 0; }");
  box->setMinimumContentsLength(chars);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  int widest = 0;
  for (std::string_view e : entries) widest = std::max(widest, box->fontMetrics().horizontalAdvance(q(e)));
  box->view()->setMinimumWidth(widest + 40);
  return box;
}

// Relies on makeList() having installed a QStandardItemModel; a box with another kind of model
// would break the cast. The position counts from 1, and one without an item is ignored.
void setAvailable(QComboBox* box, int position, bool on) {
  auto* model = static_cast<QStandardItemModel*>(box->model());
  if (QStandardItem* item = model->item(position - 1)) item->setEnabled(on);
}

zelkor::ui::DoubleSpinBox* makeSpinner(const QString& name, QWidget* parent) {
  auto* s = new zelkor::ui::DoubleSpinBox(parent);
  s->setObjectName(name);
  s->setDecimals(1);
  s->setSingleStep(1);
  s->setAlignment(Qt::AlignRight);
  // "100.0" whole at the least width.
  s->setMinimumWidth(s->fontMetrics().horizontalAdvance("100.0") + 30);
  s->setMaximumWidth(s->minimumWidth() + 6);
  return s;
}

// `high` is in tenths: 250 lets both the arrows and typing go up to 25.0.
void setBand(zelkor::ui::DoubleSpinBox* s, int high) {
  s->setArrowRange(0, high / 10.0);
  s->setTypedRange(0, high / 10.0);
}

}  // namespace

ValueRowsPanel::ValueRowsPanel(const char* name, const QString& heading, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 2, 4, 2);
  v->setSpacing(2);
  auto* title = new QLabel(heading, this);
  title->setObjectName("lblheading");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  v->addWidget(title);

  auto* g = new QGridLayout;
  g->setHorizontalSpacing(3);
  g->setVerticalSpacing(2);
  v->addLayout(g);
  auto caption = [&](const QString& text, int column, int span = 1) {
    auto* l = new QLabel(text, this);
    // A caption wraps rather than widen its column past its list.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    g->addWidget(l, 0, column, 1, span);
    return l;
  };
  caption("what value", 1);
  caption("what is the range ", 2);
  caption("what to calculate", 3);
  caption("where", 4);
  weight_ = caption("weight", 5);
  weight_->setObjectName("lblweight");
  // Over the two band spinners, on two lines: one line would widen them.
  QLabel* band = caption("translate to 0-100 from min   -   max", 6, 2);
  band->setMaximumWidth(130);

  for (int k = 1; k <= kRowsPerSide; ++k) {
    // The lambdas below capture k and look the row up when they run, so they act on its state at
    // that moment.
    Controls& c = controls_[size_t(k - 1)];
    const QString n = QString::number(k);
    c.tick = new QCheckBox(" v" + n, this);
    c.tick->setObjectName("chkv" + n);
    c.value = makeList("cmbvalue" + n, valueEntries(), 6, this);
    c.range = makeList("cmbrange" + n, rangeEntries(), 6, this);
    c.calculation = makeList("cmbcalcul" + n, calculationEntries(), 6, this);
    c.venue = makeList("cmbwhere" + n, venueEntries(), 6, this);
    c.weight = makeSpinner("spnweight" + n, this);
    c.weight->setSingleStep(5);
    // Held to 100 as it is typed and to 5 once typed: a bound of 5 at
    // every keystroke would turn the "4" of 45 into 5.
    c.weight->setArrowRange(5, 100);
    c.weight->setTypedRange(0, 100);
    // Typing 3 passes the typed range and is stored at once as 30 tenths. When the field is left,
    // it is raised to 5.0 and the row to 50, and the weight check runs again because the total has
    // moved.
    connect(c.weight, &QAbstractSpinBox::editingFinished, this, [this, k] {
      Controls& w = controls_[size_t(k - 1)];
      if (w.weight->value() >= 5) return;
      {
        // Blocked so that the correction is reported once, by the emit below.
        const QSignalBlocker quiet(w.weight);
        w.weight->setValue(5);
      }
      rows_[size_t(k - 1)].values.weight = 50;
      emit rowChanged(k, true);
    });
    c.min = makeSpinner("spnmin" + n, this);
    c.max = makeSpinner("spnmax" + n, this);
    QWidget* const line[] = {c.tick, c.value, c.range, c.calculation, c.venue, c.weight, c.min, c.max};
    // Grid row 0 holds the captions, so value row k sits in grid row k.
    for (int col = 0; col < 8; ++col) g->addWidget(line[col], k, col);

    // `clicked` comes from the user's click and not from setChecked(), so show() cannot start this
    // transition.
    connect(c.tick, &QCheckBox::clicked, this, [this, k](bool on) { apply(k, ticked(row(k), on), true); });
    // `activated` also fires when the current entry is picked again, so choosing the same value
    // once more resets the calculation and the band.
    connect(c.value, &QComboBox::activated, this, [this, k](int i) { apply(k, valueChosen(row(k), i + 1), false); });
    connect(c.calculation, &QComboBox::activated, this,
            [this, k](int i) { apply(k, calculationChosen(row(k), i + 1), false); });
    // Range and venue have no effect on the other controls, so the copy changes in one field and
    // needs no transition.
    connect(c.range, &QComboBox::activated, this, [this, k](int i) {
      Row r = row(k);
      r.values.range = i + 1;
      apply(k, r, false);
    });
    connect(c.venue, &QComboBox::activated, this, [this, k](int i) {
      Row r = row(k);
      r.values.venue = i + 1;
      apply(k, r, false);
    });
    // A typed number changes the row without mirroring it back, which
    // would move the cursor under the user's fingers.
    auto number = [this, k](int ValueRow::*field, bool weighs) {
      return [this, k, field, weighs](double v) {
        rows_[size_t(k - 1)].values.*field = tenths(v);
        emit rowChanged(k, weighs);
      };
    };
    connect(c.weight, &zelkor::ui::DoubleSpinBox::userChanged, this, number(&ValueRow::weight, true));
    connect(c.min, &zelkor::ui::DoubleSpinBox::userChanged, this, number(&ValueRow::min, false));
    connect(c.max, &zelkor::ui::DoubleSpinBox::userChanged, this, number(&ValueRow::max, false));
    show(k);
  }
  showWeightState(true);
}

// Taken from rows_ and not read back from the controls; unticked rows are included with their tick
// off.
SideRows ValueRowsPanel::values() const {
  SideRows out;
  for (int k = 1; k <= kRowsPerSide; ++k) out[size_t(k - 1)] = row(k).values;
  return out;
}

// Draws the whole row from rows_. All eight controls stay blocked until the function returns, so
// setting them here does not come back as a change.
void ValueRowsPanel::show(int k) {
  const Row& r = row(k);
  Controls& c = controls_[size_t(k - 1)];
  const QSignalBlocker b1(c.tick), b2(c.value), b3(c.range), b4(c.calculation), b5(c.venue), b6(c.weight),
      b7(c.min), b8(c.max);
  c.tick->setChecked(r.values.ticked);
  for (int p = 1; p <= kCalculationEntries; ++p) setAvailable(c.calculation, p, r.view.calculation[size_t(p - 1)]);
  for (int p = 1; p <= kRangeEntries; ++p) setAvailable(c.range, p, r.view.range[size_t(p - 1)]);
  c.value->setCurrentIndex(r.values.value - 1);
  c.range->setCurrentIndex(r.values.range - 1);
  c.calculation->setCurrentIndex(r.values.calculation - 1);
  c.venue->setCurrentIndex(r.values.venue - 1);
  // The narrow lists tell their whole entry on hover.
  for (QComboBox* box : {c.value, c.range, c.calculation, c.venue}) box->setToolTip(box->currentText());
  c.weight->setValue(r.values.weight / 10.0);
  // The bounds go in before the numbers, because a spin box holds its value to its range: 100.0
  // set under an old bound of 6.0 could be cut down.
  setBand(c.min, r.view.bandHigh);
  setBand(c.max, r.view.bandHigh);
  c.min->setValue(r.values.min / 10.0);
  c.max->setValue(r.values.max / 10.0);
  for (QWidget* w : {static_cast<QWidget*>(c.value), static_cast<QWidget*>(c.range),
                     static_cast<QWidget*>(c.calculation), static_cast<QWidget*>(c.venue),
                     static_cast<QWidget*>(c.weight)})
    w->setEnabled(r.view.controls);
  c.min->setEnabled(r.view.band);
  c.max->setEnabled(r.view.band);
}

// Stored first, as show() reads rows_, and reported last, so that a listener calling values()
// already gets the new row.
void ValueRowsPanel::apply(int k, const Row& next, bool weighs) {
  rows_[size_t(k - 1)] = next;
  show(k);
  emit rowChanged(k, weighs);
}

void ValueRowsPanel::setValues(int k, const ValueRow& values) {
  Row& r = rows_[size_t(k - 1)];
  // The tick inside `values` is ignored; the caller passes it to setTicked() afterwards.
  const bool ticked = r.values.ticked;
  r.values = values;
  r.values.ticked = ticked;  // the tick box is set with its handler
  show(k);
}

// The handler runs even when the tick does not change, so rowChanged follows every call.
void ValueRowsPanel::setTicked(int k, bool on) {
  rows_[size_t(k - 1)].values.ticked = on;
  show(k);
  runTickHandler(k);
}

void ValueRowsPanel::runTickHandler(int k) { apply(k, ticked(row(k), row(k).values.ticked), true); }

// Reports nothing and lasts until the next tick handler or transition, which sets the band anew;
// call it after setTicked(). Any stored min and max are replaced by 0 and 1000, that is 0 to
// 100.0.
void ValueRowsPanel::holdBand(int k) {
  Row& r = rows_[size_t(k - 1)];
  r.view.band = false;
  r.view.bandHigh = 1000;
  r.values.min = 0;
  r.values.max = 1000;
  show(k);
}

// Changes only the caption; whether Calculate is enabled is decided by the page.
void ValueRowsPanel::showWeightState(bool ok) {
  QPalette p = weight_->palette();
  p.setColor(QPalette::WindowText, ok ? QColor(0, 0, 0) : QColor(255, 0, 0));
  weight_->setPalette(p);
  QFont f = weight_->font();
  f.setBold(!ok);
  weight_->setFont(f);
}

}  // namespace zelkor::ratingmaker::ui
