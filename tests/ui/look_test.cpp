// What the user sees: a grid of a few hundred rows with flags, colours, a
// bold cell and frozen columns, the wait window, a status line with its
// bar. Set ZK_GRAB_DIR to keep the pictures for a look.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QTemporaryDir>

#include "support/fakes.h"
#include "support/pictures.h"
#include "ui/gridview.h"
#include "ui/longrun.h"
#include "ui/uitest.h"
#include "ui/waitwindow.h"

namespace zelkor::ui {
namespace {

using zelkor::testing::keepPicture;

// Flags of three stripes, as the shipped pictures look.
void drawFlags(const QString& dir, int count) {
  for (int c = 1; c <= count; ++c) {
    QImage img(36, 24, QImage::Format_RGB32);
    QPainter p(&img);
    QColor colours[] = {QColor::fromHsv(c * 37 % 360, 200, 220), Qt::white,
                        QColor::fromHsv(c * 91 % 360, 220, 160)};
    for (int s = 0; s < 3; ++s) p.fillRect(s * 12, 0, 12, 24, colours[s]);
    p.end();
    img.save(QString("%1/%2.png").arg(dir).arg(c, 2, 10, QChar('0')));
  }
}

TEST(Look, GridOfAFewHundredRowsIsReadable) {
  QTemporaryDir dir;
  drawFlags(dir.path(), 45);
  auto flags = FlagPictures::load(*makeRealFiles(), dir.path().toStdString(), FlagPictures::range(1, 45));
  Table t = uitest::teamsTable(300);
  Field puncte = t.field("puncte");

  std::vector<GridColumn> cols;
  auto add = [&](FieldRef f, QString caption, int width) -> GridColumn& {
    GridColumn c;
    c.field = std::move(f);
    c.caption = std::move(caption);
    c.width = width;
    cols.push_back(c);
    return cols.back();
  };
  add({}, "", 30).flags = flags;
  add("nume", "Team", 150);
  add("puncte", "Pts", 45).background = [puncte](const Table& tb, int rec) {
    return tb.num(puncte, rec) >= 60 ? QColor(170, 230, 170) : QColor();
  };
  cols.back().bold = [puncte](const Table& tb, int rec) { return tb.num(puncte, rec) >= 90; };
  add("medie", "Avg", 55);
  add("data", "Date", 85);
  add("activ", "On", 35).format.checkBox = true;
  for (int i = 0; i < 6; ++i) add("medie", QString("Value %1").arg(i + 1), 70);

  GridView grid;
  grid.setColumns(cols);
  grid.setFrozenColumns(2);
  grid.bind(t);
  grid.resize(760, 420);
  grid.show();
  QApplication::processEvents();
  grid.setCurrentRecord(4);
  QApplication::processEvents();
  QPixmap shot = grid.grab();
  keepPicture(shot, "grid.png");
  grid.horizontalScrollBar()->setValue(200);
  QApplication::processEvents();
  keepPicture(grid.grab(), "grid-scrolled.png");
  ASSERT_FALSE(shot.isNull());
  // Text must fit its rows and the headers their captions.
  QFontMetrics fm(grid.font());
  EXPECT_GE(grid.rowHeight(0), fm.height() + 2);
  EXPECT_GE(grid.horizontalHeader()->height(), fm.height() + 2);
  EXPECT_GE(grid.rowHeight(0), flags->height());
  EXPECT_EQ(grid.frozenView()->rowAt(0), grid.rowAt(0));
}

// Each open paints the window before it returns, and once: a second paint
// shows nothing new and, as any paint does, paints whatever else waits.
TEST(Look, WaitWindowIsPaintedOncePerOpen) {
  struct Paints : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      n += e->type() == QEvent::Paint;
      return false;
    }
  } paints;
  WaitWindow wait;
  wait.installEventFilter(&paints);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    wait.open();
    EXPECT_EQ(paints.n, k);
    wait.release();
    QApplication::processEvents();
  }
}

TEST(Look, WaitWindowAndStatusLine) {
  WaitWindow wait;
  wait.open();
  QApplication::processEvents();
  QPixmap w = wait.grab();
  keepPicture(w, "wait.png");
  QFontMetrics fm(wait.font());
  EXPECT_GE(w.width(), fm.horizontalAdvance("Press ESC key to CANCEL") + 20);
  wait.release();
  EXPECT_FALSE(wait.isVisible());

  QWidget bottom;
  auto* layout = new QHBoxLayout(&bottom);
  auto* label = new QLabel;
  auto* bar = new QProgressBar;
  layout->addWidget(label, 3);
  layout->addWidget(bar, 1);
  bottom.resize(900, 30);
  bottom.show();
  zelkor::testing::ScriptedPrompter prompter;
  LongRun run(label, bar, prompter, true);
  run.setPollInterval(0);
  run.begin(800);
  run.status("Processing game no 312 out of 800. Press ESC to cancel!");
  run.step(312);
  run.keepGoing();
  keepPicture(bottom.grab(), "status.png");
  EXPECT_EQ(bar->value(), 312);
  run.end();
}

}  // namespace
}  // namespace zelkor::ui
