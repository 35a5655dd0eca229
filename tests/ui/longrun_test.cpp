// Long runs: Esc and the stop question, the bar's range, what else may
// reach the program while a run lasts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "support/fakes.h"
#include "support/paintcounter.h"
#include "ui/longrun.h"
#include "ui/prompter.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

void postKey(QWidget* to, int key) {
  QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void postClick(QWidget* on) {
  QPointF at(on->width() / 2.0, on->height() / 2.0);
  QPointF global = on->mapToGlobal(at);
  QCoreApplication::postEvent(on, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                  Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(on, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

class LongRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(button);
    layout->addWidget(edit);
    layout->addWidget(label);
    layout->addWidget(bar);
    window.show();
    QApplication::processEvents();
    label->setText("  Select a team  ");
  }

  // A loop as the computations write it; presses Esc before pass `escAt`
  // (`presses` times). Returns the passes done.
  int runLoop(LongRun& run, int total, int escAt, int presses = 1,
              std::function<void(int)> atPass = {}) {
    ProgressRun pr(run, total);
    int done = 0;
    for (int i = 1; i <= total; ++i) {
      if (i == escAt)
        for (int k = 0; k < presses; ++k) postKey(&window, Qt::Key_Escape);
      if (atPass) atPass(i);
      if (!run.keepGoing()) break;
      run.status("Processing game no " + std::to_string(i) + " out of " + std::to_string(total) +
                 ". Press ESC to cancel!");
      run.step(i);
      lastValue = bar->value();
      ++done;
    }
    return done;
  }

  QWidget window;
  QPushButton* button = new QPushButton("Compute");
  QLineEdit* edit = new QLineEdit;
  QLabel* label = new QLabel;
  QProgressBar* bar = new QProgressBar;
  zelkor::testing::ScriptedPrompter prompter;
  int lastValue = -1;
};

TEST_F(LongRunTest, EscAnsweredYesStopsAtTheNextPassWithOneQuestion) {
  LongRun run(label, bar, prompter, true);
  run.setPollInterval(0);
  prompter.answers = {true};
  int done = runLoop(run, 100, 11, 3);  // three presses within one pass
  EXPECT_EQ(done, 10);
  ASSERT_EQ(prompter.questions(), 1);
  EXPECT_EQ(prompter.prompts[0].title, "Are you sure?");
  EXPECT_EQ(prompter.prompts[0].text, "Are you sure you want to stop the process?");
  EXPECT_EQ(prompter.prompts[0].icon, Icon::Question);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_FALSE(run.running());
}

TEST_F(LongRunTest, EscAnsweredNoGoesOnAndALaterEscAsksAgain) {
  LongRun run(label, bar, prompter, true);
  run.setPollInterval(0);
  prompter.answers = {false, true};
  int done = runLoop(run, 100, 0, 1, [&](int i) {
    if (i == 5 || i == 40) postKey(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(prompter.questions(), 2);
  EXPECT_EQ(done, 39);
  EXPECT_EQ(lastValue, 39);  // the bar kept moving after No
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(LongRunTest, ConfirmationsOffStopWithoutAQuestion) {
  bool confirm = true;
  LongRun run(label, bar, prompter, [&] { return confirm; });
  run.setPollInterval(0);
  confirm = false;  // read when Esc comes, not when the run was made
  EXPECT_EQ(runLoop(run, 50, 7), 6);
  EXPECT_EQ(prompter.questions(), 0);
}

TEST_F(LongRunTest, OnlyEscAndPaintingReachTheProgramWhileItRuns) {
  LongRun run(label, bar, prompter, true);
  run.setPollInterval(0);
  int clicks = 0, ticks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(0);
  edit->setFocus();
  runLoop(run, 30, 0, 0, [&](int i) {
    if (i == 3) {
      postClick(button);
      postKey(edit, Qt::Key_A);
    }
  });
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(edit->text(), "");
  EXPECT_EQ(ticks, 0);  // timers wait for the end of the run
  EXPECT_EQ(prompter.questions(), 0);

  // After the run input and timers are back.
  postClick(button);
  QApplication::processEvents();
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(ticks, 0);
}

TEST_F(LongRunTest, TheStopQuestionGetsItsOwnInput) {
  QtPrompter real(&window);
  LongRun run(label, bar, real, true);
  run.setPollInterval(0);
  int boxes = 0;
  // Runs inside the message box's own loop: Esc there answers No, and is
  // not taken for a second stop request.
  auto answer = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ++boxes;
    EXPECT_EQ(box->windowTitle(), "Are you sure?");
    EXPECT_EQ(box->text(), "Are you sure you want to stop the process?");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    if (boxes == 1) postKey(box, Qt::Key_Escape);
    else postClick(box->button(QMessageBox::Yes));
  };
  int done = runLoop(run, 100, 0, 0, [&](int i) {
    if (i == 4 || i == 9) {
      postKey(&window, Qt::Key_Escape);
      QTimer::singleShot(30, answer);
    }
  });
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(done, 8);
}

TEST_F(LongRunTest, TheBarStaysInItsRangeAndTheStatusTextIsKept) {
  LongRun run(label, bar, prompter, true);
  EXPECT_EQ(run.statusText(), "  Select a team  ");

  run.begin(0);  // nothing to process: the range is never empty
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 1);
  EXPECT_EQ(bar->value(), 0);
  run.end();
  EXPECT_EQ(bar->value(), 0);

  run.setPollInterval(0);
  {
    ProgressRun pr(run, 10);
    for (int v : {-3, 4, 11, 1000}) {
      run.step(v);
      run.keepGoing();
      EXPECT_GE(bar->value(), 0) << v;
      EXPECT_LE(bar->value(), 10) << v;
    }
    EXPECT_EQ(bar->value(), 10);
    run.status("Processing team: Arsenal. Press ESC to cancel!", true);
    run.keepGoing();
    EXPECT_EQ(label->text(), "Processing team: Arsenal. Press ESC to cancel!");
    EXPECT_TRUE(label->font().bold());
    run.status("", false);
  }
  EXPECT_EQ(bar->value(), 0);
  EXPECT_FALSE(label->font().bold());
}

TEST_F(LongRunTest, ThrottledWritesStillShowTheLastOnesAtTheEnd) {
  LongRun run(label, bar, prompter, true);
  run.setPollInterval(60000);  // nothing shown in between
  {
    ProgressRun pr(run, 1000);
    for (int i = 1; i <= 1000; ++i) {
      ASSERT_TRUE(run.keepGoing());
      run.status("record " + std::to_string(i));
      run.step(i);
    }
    EXPECT_EQ(run.statusText(), "record 1000");
    run.status(" Select a team or sort the table with a click on the header");
  }
  EXPECT_EQ(label->text(), " Select a team or sort the table with a click on the header");
  EXPECT_EQ(bar->value(), 0);
}

// A paint now paints the label and the bar when what they show changed,
// before it returns, and not again while they show the same: it would
// paint whatever else of the window waits too.
TEST_F(LongRunTest, APaintNowPaintsWhatChangedOnly) {
  LongRun run(label, bar, prompter, true);
  run.setPollInterval(0);
  QApplication::processEvents();
  zelkor::testing::PaintCounter labelPaints(label), barPaints(bar);
  run.begin(15);
  EXPECT_EQ(labelPaints.count, 1);
  EXPECT_EQ(barPaints.count, 1);
  run.end();
  run.begin(1000);  // an empty bar of another length looks the same
  EXPECT_EQ(labelPaints.count, 1);
  EXPECT_EQ(barPaints.count, 1);
  run.step(500);
  EXPECT_EQ(barPaints.count, 2);
  EXPECT_EQ(labelPaints.count, 1);
  run.status("Processing game no 2 out of 11. Press ESC to cancel!");
  EXPECT_EQ(labelPaints.count, 2);
  run.status("Processing game no 2 out of 11. Press ESC to cancel!", true);  // bold
  EXPECT_EQ(labelPaints.count, 3);
  run.end();
  EXPECT_EQ(barPaints.count, 3);
  EXPECT_EQ(bar->value(), 0);
}

}  // namespace
}  // namespace zelkor::ui
