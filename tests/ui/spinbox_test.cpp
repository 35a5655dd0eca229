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

}  // namespace
}  // namespace zelkor::ui
