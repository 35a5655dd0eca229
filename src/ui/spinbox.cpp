/*
 * Keeps two limits apart in number boxes: what may be typed and how far the arrows go. SpinBox
 * accepts any whole number in validate() and clamps it in valueFromText() when the text is turned
 * into a value. DoubleSpinBox clamps in validate() itself, but only while keyPressEvent() has
 * typing_ set. Its user_ flag is raised around keys, steps and loss of focus, and the valueChanged
 * connection emits userChanged only while it is up.
 */
#include "ui/spinbox.h"

#include <algorithm>
#include <utility>

namespace zelkor::ui {

namespace {
// The arrows a box offers inside its arrow range.
QAbstractSpinBox::StepEnabled arrowSteps(bool readOnly, double value, double low, double high) {
  QAbstractSpinBox::StepEnabled e = QAbstractSpinBox::StepNone;
  if (readOnly) return e;
  if (value < high) e |= QAbstractSpinBox::StepUpEnabled;
  if (value > low) e |= QAbstractSpinBox::StepDownEnabled;
  return e;
}
}  // namespace

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent) {
  setKeyboardTracking(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void SpinBox::setRanges(int low, int high, int arrowLow, int arrowHigh) {
  setRange(low, high);
  // arrowHigh is clamped from arrowLow_ up, so arrowLow_ <= arrowHigh_ <= high holds, as
  // std::clamp in stepBy() requires. low must not exceed high.
  arrowLow_ = std::clamp(arrowLow, low, high);
  arrowHigh_ = std::clamp(arrowHigh, arrowLow_, high);
}

QString SpinBox::bare(const QString& text) const {
  QString t = text;
  if (!prefix().isEmpty() && t.startsWith(prefix())) t.remove(0, prefix().size());
  if (!suffix().isEmpty() && t.endsWith(suffix())) t.chop(suffix().size());
  return t.trimmed();
}

// Any whole number is acceptable: valueFromText() holds it to the range.
QValidator::State SpinBox::validate(QString& text, int&) const {
  const QString t = bare(text);
  if (t.isEmpty() || t == "-" || t == "+") return QValidator::Intermediate;
  bool ok = false;
  // Parsed as 64 bits, so 3000000000 still counts as a number and is clamped later instead of
  // being refused for not fitting an int.
  t.toLongLong(&ok);
  return ok ? QValidator::Acceptable : QValidator::Invalid;
}

int SpinBox::valueFromText(const QString& text) const {
  bool ok = false;
  const long long v = bare(text).toLongLong(&ok);
  if (!ok) return value();
  return int(std::clamp<long long>(v, minimum(), maximum()));
}

void SpinBox::stepBy(int steps) {
  const long long target = (long long)value() + (long long)steps * singleStep();
  // A typed value beyond the arrows' range stays until an arrow brings it
  // back towards it.
  if ((steps > 0 && value() >= arrowHigh_) || (steps < 0 && value() <= arrowLow_)) return;
  // With arrows from 0 to 30 and a typed 50, one step down aims at 49 and lands on 30.
  setValue(int(std::clamp<long long>(target, arrowLow_, arrowHigh_)));
  selectAll();
}

QAbstractSpinBox::StepEnabled SpinBox::stepEnabled() const {
  return arrowSteps(isReadOnly(), value(), arrowLow_, arrowHigh_);
}

DoubleSpinBox::DoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {
  // The box holds any price code may give it; the typed and arrow ranges
  // are its own.
  setRange(0, 99999.99);
  connect(this, &QDoubleSpinBox::valueChanged, this, [this](double v) {
    if (user_) emit userChanged(v);
  });
}

void DoubleSpinBox::setArrowRange(double low, double high) {
  arrowLow_ = low;
  arrowHigh_ = std::max(low, high);
}

QValidator::State DoubleSpinBox::validate(QString& text, int& pos) const {
  const QValidator::State state = QDoubleSpinBox::validate(text, pos);
  // Only typed text is held: a value from code or from the arrows stands.
  if (state != QValidator::Acceptable || !typed_ || !typing_ || stepping_) return state;
  const double v = valueFromText(text);
  const double held = std::clamp(v, typed_->first, typed_->second);
  if (held != v) {
    text = textFromValue(held);
    pos = int(text.size());
  }
  return state;
}

void DoubleSpinBox::stepBy(int steps) {
  if ((steps > 0 && value() >= arrowHigh_) || (steps < 0 && value() <= arrowLow_)) return;
  const double target = std::clamp(value() + steps * singleStep(), arrowLow_, arrowHigh_);
  // An arrow key arrives here from keyPressEvent() with both user_ and typing_ set, so stepping_
  // keeps validate() from holding the step to the typed range. The old flags are put back rather
  // than cleared, because that outer call is still running.
  const bool was = std::exchange(user_, true), step = std::exchange(stepping_, true);
  setValue(target);
  user_ = was;
  stepping_ = step;
  selectAll();
}

QAbstractSpinBox::StepEnabled DoubleSpinBox::stepEnabled() const {
  return arrowSteps(isReadOnly(), value(), arrowLow_, arrowHigh_);
}

void DoubleSpinBox::keyPressEvent(QKeyEvent* event) {
  const bool was = std::exchange(user_, true), typing = std::exchange(typing_, true);
  QDoubleSpinBox::keyPressEvent(event);
  user_ = was;
  typing_ = typing;
}

void DoubleSpinBox::focusOutEvent(QFocusEvent* event) {
  // Leaving the box can commit pending text, and that change is the user's too.
  const bool was = std::exchange(user_, true);
  QDoubleSpinBox::focusOutEvent(event);
  user_ = was;
}

SpinBox* namedSpinBox(QWidget* parent, const char* name, int low, int high, int step, int start) {
  auto* s = new SpinBox(parent);
  s->setObjectName(name);
  s->setRanges(low, high);
  s->setSingleStep(step);
  // Set after the range, since setValue() clamps: under the default 0 to 99 a start of 500 would
  // become 99.
  s->setValue(start);
  return s;
}

QSpinBox* namedSpinner(const char* name, int low, int high, int step, int start) {
  auto* s = new QSpinBox;
  s->setObjectName(name);
  s->setRange(low, high);
  s->setSingleStep(step);
  s->setValue(start);
  return s;
}

}  // namespace zelkor::ui
