// The toolbar's picture buttons under a real pointer: a click whose page
// opens a message box from inside the click leaves the button as the
// pointer finds it when the box is answered.

#include <gtest/gtest.h>

// Clicks and moves go through the window system, as a user's do.
#define QTEST_QPA_MOUSE_HANDLING
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/ui/pageframe.h"
#include "app/ui/picturebutton.h"
#include "appui.h"
#include "ui/prompter.h"

namespace zelkor::app::uitest {
namespace {

// The scripted prompter while the window loads; real boxes once armed.
class ArmedPrompter : public zelkor::testing::ScriptedPrompter {
 public:
  void tell(Icon icon, std::string_view title, std::string_view text) override {
    ScriptedPrompter::tell(icon, title, text);
    if (armed) real.tell(icon, title, text);
  }
  bool armed = false;
  zelkor::ui::QtPrompter real;
};

class PointerTest : public ::testing::Test {
 protected:
  // Years after the folder's last game: no game is coming.
  PointerTest() : clock(Date::fromYmd(2031, 6, 1)) {
    prompter.answer = true;
    MainWindowOptions o;
    o.work = folder.work();
    o.prompter = &prompter;
    o.clock = &clock;
    o.sound = &sound;
    o.quit = [](int) {};
    window = std::make_unique<MainWindow>(o);
    if (!window->load()) throw std::runtime_error("the demo folder did not load");
    window->init();
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window->show();
    QApplication::processEvents();
  }
  ~PointerTest() override { window->unload(); }

  PictureButton* button(const char* name) { return window->findChild<PictureButton*>(name); }
  // The pointer moved to `at` (global), as the user moves the mouse: the
  // platform sends the window system's enter, leave and move events.
  static void pointTo(QPoint at) {
    QCursor::setPos(at);
    QApplication::processEvents();
  }
  static void pointTo(QWidget* w) { pointTo(w->mapToGlobal(w->rect().center())); }

  DemoFolder folder;
  ArmedPrompter prompter;
  zelkor::testing::FixedClock clock;
  zelkor::testing::RecordingSound sound;
  std::unique_ptr<MainWindow> window;
};

// The Upcoming button's click on a day without coming games opens "No
// games for selected period" from inside the click; the box is answered
// with the mouse, away from the toolbar. Through the moves that follow,
// each button shows its hover picture and is under the mouse exactly while
// the pointer is over it.
TEST_F(PointerTest, AClickThatOpensABoxLeavesTheButtonAsThePointerFindsIt) {
  PictureButton* upcoming = button("cmdPreview");
  PictureButton* tables = button("cmdTables");
  ASSERT_TRUE(upcoming && tables);
  const QString normal = upcoming->currentPicture();
  const QString hover = "newupcoming02.png";
  ASSERT_NE(normal, hover);
  const QPoint away = window->mapToGlobal(QPoint(700, 500));
  auto expectHovered = [&](PictureButton* b, bool over, const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(b->underMouse(), over);
    EXPECT_EQ(b->currentPicture() == "new" + QString(b == upcoming ? "upcoming" : "tables") + "02.png", over)
        << b->currentPicture().toStdString();
  };

  // The page's first visit runs its list: the box comes from inside the
  // click, and is answered with a click on its OK.
  prompter.armed = true;
  {
    pointTo(upcoming);
    expectHovered(upcoming, true, "before the click");
    std::string told;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !told.empty()) return;
      told = box->text().toStdString();
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      pointTo(ok);
      QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    });
    poll.start(20);
    QTest::mouseClick(upcoming, Qt::LeftButton, {}, upcoming->rect().center());
    poll.stop();
    EXPECT_EQ(told, "No games for selected period");
    EXPECT_EQ(window->pgfMain()->activePage(), PageFrame::Upcoming);
  }
  expectHovered(upcoming, false, "the box answered away from the toolbar");
  EXPECT_EQ(window->statusText().toStdString(), " ");
  pointTo(away);
  expectHovered(upcoming, false, "the pointer on the page");
  pointTo(upcoming);
  expectHovered(upcoming, true, "hovered again");
  EXPECT_EQ(window->statusText().toStdString(), upcoming->hint().toStdString());
  pointTo(away);
  expectHovered(upcoming, false, "left again");
  pointTo(tables);
  expectHovered(upcoming, false, "over another button");
  expectHovered(tables, true, "the other button");

  QTest::mouseClick(tables, Qt::LeftButton, {}, tables->rect().center());
  expectHovered(tables, true, "a click without a box");
  EXPECT_EQ(window->pgfMain()->activePage(), PageFrame::Tables);

  pointTo(away);
  expectHovered(tables, false, "and left");
  // The page shown again computes nothing, so no box: the button stays
  // hovered under the pointer.
  pointTo(upcoming);
  QTest::mouseClick(upcoming, Qt::LeftButton, {}, upcoming->rect().center());
  expectHovered(upcoming, true, "a click without a box");
  pointTo(away);
  EXPECT_EQ(upcoming->currentPicture(), normal);
}

}  // namespace
}  // namespace zelkor::app::uitest
