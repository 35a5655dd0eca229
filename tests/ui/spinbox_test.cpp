// The spinner whose typed value is held to its range: typed values beyond
// either end, arrows that stop inside the typed range, and one change per
// finished edit.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "ui/spinbox.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

// Types `text` over the box's content and ends the edit with Enter.
void type(SpinBox& box, const QString& text) {
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, text);
  QTest::keyClick(&box, Qt::Key_Return);
}

TEST(SpinBox, TypedValuesAreHeldToTheRangeAndArrowsStopInsideIt) {
  SpinBox box;
  box.setRanges(0, 50, 0, 30);  // typed up to 50, arrows up to 30
  box.show();
  std::vector<int> changes;
  QObject::connect(&box, &QSpinBox::valueChanged, [&](int v) { changes.push_back(v); });
  struct Case {
    const char* typed;
    int value;
  };
  for (Case c : {Case{"60", 50}, Case{"7", 7}, Case{"-5", 0}, Case{"45", 45}}) {
    type(box, c.typed);
    EXPECT_EQ(box.value(), c.value) << c.typed;
    EXPECT_EQ(box.text(), QString::number(c.value)) << c.typed;
  }
  // One change per finished edit, never one per keystroke.
  EXPECT_EQ(changes, (std::vector<int>{50, 7, 0, 45}));
  // Above the arrows' range: up does nothing, down comes back to it.
  box.stepBy(1);
  EXPECT_EQ(box.value(), 45);
  box.stepBy(-1);
  EXPECT_EQ(box.value(), 30);
  box.stepBy(1);
  EXPECT_EQ(box.value(), 30);
  box.setSingleStep(5);
  box.setValue(2);
  box.stepBy(-1);
  EXPECT_EQ(box.value(), 0);
}

// Types `text` over the box's content, key by key, without ending the edit.
void typeKeys(QAbstractSpinBox& box, const QString& text) {
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, text);
}

TEST(DoubleSpinBox, TypedPricesAreClampedAtEveryKeystrokeUnlessTheBoxHasNoTypedRange) {
  DoubleSpinBox low, high;
  low.setArrowRange(1, 9.99);
  low.setSingleStep(0.01);
  low.setTypedRange(1, 9);
  high.setArrowRange(1, 9999);
  high.setNoTypedRange();
  for (DoubleSpinBox* b : {&low, &high}) b->show();
  std::vector<double> lowChanges, highChanges;
  QObject::connect(&low, &DoubleSpinBox::userChanged, [&](double v) { lowChanges.push_back(v); });
  QObject::connect(&high, &DoubleSpinBox::userChanged, [&](double v) { highChanges.push_back(v); });

  typeKeys(low, "12");  // "1" is 1, "12" is held to 9 while still typing
  EXPECT_DOUBLE_EQ(low.value(), 9);
  EXPECT_EQ(low.text(), low.textFromValue(9));
  EXPECT_EQ(lowChanges, (std::vector<double>{1, 9}));
  typeKeys(high, "12");
  EXPECT_DOUBLE_EQ(high.value(), 12);
  EXPECT_EQ(highChanges, (std::vector<double>{1, 12}));

  // Code keeps its value, outside every range, and runs no handler.
  low.setValue(12);
  high.setValue(0.5);
  EXPECT_DOUBLE_EQ(low.value(), 12);
  EXPECT_DOUBLE_EQ(high.value(), 0.5);
  EXPECT_EQ(lowChanges.size(), 2u);
  EXPECT_EQ(highChanges.size(), 2u);

  // The arrows stay in their own range and count as the user's.
  low.setValue(9.99);
  low.stepBy(1);
  EXPECT_DOUBLE_EQ(low.value(), 9.99);
  low.stepBy(-1);
  EXPECT_DOUBLE_EQ(low.value(), 9.98);
  EXPECT_EQ(lowChanges.back(), 9.98);
}

}  // namespace
}  // namespace zelkor::ui
