// Spinners inside a scrolling panel take the wheel only while focused; the
// panel scrolls under an unfocused one; a spinner outside such a panel
// keeps the wheel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "ui/spinbox.h"
#include "ui/uitest.h"
#include "ui/wheelguard.h"

namespace zelkor::ui {
namespace {

// One notch of the wheel towards the user over the middle of `w`, as the
// window system delivers it (to the widget under the pointer, passed up
// when ignored, focus given by the wheel).
void wheelDown(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  qApp->notify(w, &e);
  QApplication::processEvents();
}

TEST(WheelGuard, SpinnersOfAScrollingPanelTakeTheWheelOnlyWhenFocused) {
  WheelGuard::install();
  WheelGuard::install();  // once is enough: a second install changes nothing
  QWidget window;
  auto* outer = new QVBoxLayout(&window);
  auto* area = new QScrollArea;
  auto* inside = new QWidget;
  auto* column = new QVBoxLayout(inside);
  auto* ours = new SpinBox;
  ours->setRanges(0, 100);
  ours->setValue(50);
  auto* plain = new QSpinBox;
  plain->setValue(50);
  column->addWidget(ours);
  column->addWidget(plain);
  column->addSpacing(2000);
  area->setWidget(inside);
  auto* free = new QSpinBox;
  free->setValue(50);
  outer->addWidget(area);
  outer->addWidget(free);
  window.resize(300, 300);
  window.show();
  QApplication::processEvents();
  QScrollBar* bar = area->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);

  for (QAbstractSpinBox* s : {static_cast<QAbstractSpinBox*>(ours), static_cast<QAbstractSpinBox*>(plain)}) {
    SCOPED_TRACE(s == ours ? "ours" : "plain");
    bar->setValue(0);
    free->setFocus();
    QApplication::processEvents();
    wheelDown(s);
    EXPECT_EQ(s->text(), "50") << "the value stands";
    EXPECT_GT(bar->value(), 0) << "the panel scrolled";
    EXPECT_FALSE(s->hasFocus()) << "the wheel gives no focus";
    // Focused, the spinner takes the wheel.
    bar->setValue(0);
    s->setFocus();
    QApplication::processEvents();
    wheelDown(s);
    EXPECT_EQ(s->text(), "49");
    EXPECT_EQ(bar->value(), 0);
  }
  // Outside a scrolling panel nothing changes.
  ours->setFocus();
  wheelDown(free);
  EXPECT_EQ(free->value(), 49);
}

// A panel shown on its own first (its spinners polished outside any
// scrolling panel) and wrapped in a scroll area afterwards, as a page's
// tab is: its spinners pass the wheel on all the same.
TEST(WheelGuard, APanelWrappedAfterItsSpinnersWerePolishedScrollsToo) {
  WheelGuard::install();
  QWidget window;
  auto* outer = new QVBoxLayout(&window);
  auto* inside = new QWidget;
  auto* column = new QVBoxLayout(inside);
  auto* spinner = new QSpinBox;
  spinner->setValue(50);
  column->addWidget(spinner);
  column->addSpacing(2000);
  outer->addWidget(inside);
  auto* free = new QSpinBox;
  outer->addWidget(free);
  window.resize(300, 300);
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(spinner->testAttribute(Qt::WA_WState_Polished));
  ASSERT_EQ(spinner->focusPolicy(), Qt::WheelFocus) << "outside a scrolling panel it keeps its policy";

  auto* area = new QScrollArea;
  outer->insertWidget(0, area);
  area->setWidget(inside);
  QApplication::processEvents();
  QScrollBar* bar = area->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  free->setFocus();
  QApplication::processEvents();
  wheelDown(spinner);
  EXPECT_EQ(spinner->value(), 50);
  EXPECT_FALSE(spinner->hasFocus());
  EXPECT_GT(bar->value(), 0);
}

}  // namespace
}  // namespace zelkor::ui
