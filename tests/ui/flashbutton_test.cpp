// The button that answers by its colour for a moment: the colour while
// the flash stands, the grey after it, and a new flash that replaces a
// running one with its full time.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/flashbutton.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

TEST(FlashButton, TheColourStandsForItsTimeThenTheGreyComesBack) {
  QPushButton button("Save the changes");
  EXPECT_EQ(flashFace(&button), "");
  flashButton(&button, QColor(164, 255, 164), 200);
  EXPECT_EQ(flashFace(&button), "#a4ffa4");
  EXPECT_NE(button.styleSheet().indexOf("rgb(164,255,164)"), -1) << button.styleSheet().toStdString();

  // Red replaces green before it ends, and stands its own full time.
  QTest::qWait(120);
  flashButton(&button, QColor(255, 0, 0), 200);
  QTest::qWait(120);  // 240 ms after the first: the first's end is past
  EXPECT_EQ(flashFace(&button), "#ff0000");
  QElapsedTimer t;
  t.start();
  while (!flashFace(&button).isEmpty() && t.elapsed() < 5000) QTest::qWait(10);
  EXPECT_EQ(flashFace(&button), "");
  EXPECT_NE(button.styleSheet().indexOf("rgb(212,208,200)"), -1);
  // One timer, however many flashes.
  EXPECT_EQ(button.findChildren<QTimer*>().size(), 1);
}

}  // namespace
}  // namespace zelkor::ui
