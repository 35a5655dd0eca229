// A tab's scroll area that passes over layout requests changing nothing
// still follows every change of its widget's size: a wider text shows the
// bar across, the text back hides it, a resize lays the area out. (The
// Statistics tab's test in the upcoming page shows the repaint it saves.)

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

#include "support/paintcounter.h"
#include "ui/steadyscrollarea.h"

namespace zelkor::ui {
namespace {

// A layout request climbs one widget per pass of the event loop.
void settle() {
  for (int pass = 0; pass < 6; ++pass) QApplication::processEvents();
}

TEST(SteadyScrollArea, FollowsEveryChangeOfItsWidgetsSize) {
  auto* content = new QWidget;
  auto* grid = new QGridLayout(content);
  auto* figure = new QLabel("  12, ( 40.00%)");
  figure->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));  // figures aligned by blanks
  figure->setAutoFillBackground(true);  // opaque: its repaint stays within it
  grid->addWidget(new QLabel("Home win:"), 0, 0);
  grid->addWidget(figure, 0, 1);
  for (int row = 1; row < 12; ++row) grid->addWidget(new QLabel(QString("Row %1").arg(row)), row, 0);
  SteadyScrollArea area(content);
  area.resize(400, 120);  // lower than the content: the bar down shows
  area.show();
  QApplication::processEvents();
  QScrollBar* across = area.horizontalScrollBar();
  QScrollBar* down = area.verticalScrollBar();
  ASSERT_FALSE(across->isVisible());
  ASSERT_TRUE(down->isVisible());
  const int downMax = down->maximum();
  down->setValue(10);
  figure->setText("  14, ( 46.67%)");  // the first request lays the area out
  settle();

  struct Case {
    const char* text;
    bool wider;  // than the area: the bar across shows
  };
  for (const Case& c : {Case{"  17, ( 56.67%)", false},
                        Case{"1234, (100.00%),     -12.34% profit, and a tail wider than the area", true},
                        Case{"   3, (  9.09%)", false}, Case{"   5, ( 15.15%)", false}}) {
    SCOPED_TRACE(c.text);
    const bool back = across->isVisible();
    testing::PaintCounter label(figure), bar(down), frame(&area);
    figure->setText(c.text);
    settle();
    EXPECT_GE(label.count, 1);
    EXPECT_EQ(across->isVisible(), c.wider);
    EXPECT_EQ(down->value(), 10);
    if (c.wider || back) {
      EXPECT_GE(bar.count, 1);  // laid out anew: the bar down is shorter or longer again
    } else {
      EXPECT_EQ(down->maximum(), downMax);
      EXPECT_EQ(bar.count, 0);
      EXPECT_EQ(frame.count, 0);
    }
  }
  // A resize still lays the area out.
  area.resize(400, 2000);
  QApplication::processEvents();
  EXPECT_EQ(down->maximum(), 0);
}

}  // namespace
}  // namespace zelkor::ui
