#pragma once
// A spinner whose typed value is held to its range instead of refused: a
// user who types 60 into a box of 0 to 50 gets 50. Its arrows may stop
// inside that range (a games box whose arrows reach 30 while 50 may be
// typed). A typed value counts when the editing ends (Enter or leaving
// the box), so a half-typed number never reaches a handler.

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <optional>
#include <utility>

namespace zelkor::ui {

class SpinBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit SpinBox(QWidget* parent = nullptr);

  // Typed values go into [low, high]; the arrows run in [arrowLow,
  // arrowHigh], which lies inside it.
  void setRanges(int low, int high, int arrowLow, int arrowHigh);
  void setRanges(int low, int high) { setRanges(low, high, low, high); }
  int arrowLow() const { return arrowLow_; }
  int arrowHigh() const { return arrowHigh_; }

  void stepBy(int steps) override;

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  int valueFromText(const QString& text) const override;
  StepEnabled stepEnabled() const override;

 private:
  QString bare(const QString& text) const;
  int arrowLow_ = 0, arrowHigh_ = 99;
};

// A price spinner whose typed value is clamped at every keystroke to its
// typed range, or taken as typed when it has none (an upper price bound: a
// typed 12 stays 12). The arrows run in their own range. A value set by
// code is kept as given, and `userChanged` reports only what the user
// typed or stepped, so code that sets the box runs no handler.
class DoubleSpinBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  explicit DoubleSpinBox(QWidget* parent = nullptr);

  void setArrowRange(double low, double high);
  void setTypedRange(double low, double high) { typed_ = std::pair{low, high}; }
  void setNoTypedRange() { typed_.reset(); }

  void stepBy(int steps) override;

 signals:
  void userChanged(double value);

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::optional<std::pair<double, double>> typed_;
  double arrowLow_ = 0, arrowHigh_ = 99;
  bool user_ = false;      // inside a keystroke or a step of the user's
  bool typing_ = false;    // inside a keystroke
  bool stepping_ = false;  // inside a step
};

// A SpinBox with its name (the one tests and saved controls find it by),
// one range for typing and the arrows, step and start value.
SpinBox* namedSpinBox(QWidget* parent, const char* name, int low, int high, int step, int start);

// A plain spinner with its name (the one tests and saved controls find it
// by), range, step and start value.
QSpinBox* namedSpinner(const char* name, int low, int high, int step, int start);

}  // namespace zelkor::ui
