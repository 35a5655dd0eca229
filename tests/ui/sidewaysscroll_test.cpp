// A strip that scrolls sideways only is as tall as its panels, and its
// scroll bar while the window is too narrow for them; it follows a panel
// that shows fewer rows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/sidewaysscroll.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

TEST(SidewaysScroll, IsAsTallAsItsPanelsAndItsBarWhileTooNarrow) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* panel = new QWidget;
  auto* rows = new QVBoxLayout(panel);
  std::vector<QCheckBox*> boxes;
  for (int i = 0; i < 6; ++i) {
    boxes.push_back(new QCheckBox(QString("A caption of row %1, long enough to need some width").arg(i)));
    rows->addWidget(boxes.back());
  }
  auto* strip = new SidewaysScroll(panel);
  column->addWidget(strip);
  column->addStretch(1);
  window.resize(panel->sizeHint().width() + 100, 600);
  window.show();
  QApplication::processEvents();
  const int tall = panel->sizeHint().height();
  EXPECT_EQ(strip->height(), tall);
  EXPECT_FALSE(strip->horizontalScrollBar()->isVisible());

  // Three rows fewer: the strip shrinks with the panel.
  for (int i = 3; i < 6; ++i) boxes[size_t(i)]->hide();
  QApplication::processEvents();
  QApplication::processEvents();
  const int lower = panel->sizeHint().height();
  EXPECT_LT(lower, tall);
  EXPECT_EQ(strip->height(), lower);

  // Too narrow: the panel keeps its width, scrolls across, and the strip
  // grows by its scroll bar so that no row is cut.
  window.resize(panel->minimumSizeHint().width() / 2, 600);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(strip->horizontalScrollBar()->isVisible());
  EXPECT_EQ(strip->viewport()->height(), lower);
  EXPECT_EQ(panel->width(), panel->minimumSizeHint().width());
}

}  // namespace
}  // namespace zelkor::ui
