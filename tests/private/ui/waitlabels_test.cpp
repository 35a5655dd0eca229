// The wait labels of a customer screen's page: shown and the context's
// progress theirs only while a run stands, undone on every way out (a
// failure too); the last text always on the label; Esc swallowed until it
// is armed, and then a stop.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "private/progresscaptions.h"
#include "private/ui/waitlabels.h"
#include "support/testcontext.h"

namespace zelkor::privatescreens::uitest {
namespace {

struct Page {
  Page() {
    auto* v = new QVBoxLayout(&widget);
    v->addWidget(labels.waitLabel());
    v->addWidget(labels.progressLabel());
    widget.show();
  }
  zelkor::testing::TestContext tc{"zk-waitlabels"};
  QWidget widget;
  ui::WaitLabels labels{tc.prompter, &widget};
};

TEST(WaitLabels, ShownOnlyWhileARunStands) {
  Page p;
  Context& ctx = p.tc.open();
  Progress* own = &ctx.progress();
  EXPECT_FALSE(p.labels.waitLabel()->isVisible());
  EXPECT_FALSE(p.labels.progressLabel()->isVisible());
  {
    const ui::WaitLabels::Shown shown = p.labels.show(ctx);
    EXPECT_TRUE(p.labels.waitLabel()->isVisible());
    EXPECT_EQ(p.labels.waitLabel()->text().toStdString(), caption::kPleaseWait);
    EXPECT_EQ(p.labels.progressLabel()->text().toStdString(), caption::kProcessing);
    EXPECT_NE(&ctx.progress(), own);
    for (int i = 1; i <= 500; ++i) ctx.progress().status(teamCaption("England-Premier League", i, 500));
    EXPECT_TRUE(p.labels.running());
  }
  EXPECT_FALSE(p.labels.running());
  EXPECT_FALSE(p.labels.waitLabel()->isVisible());
  EXPECT_FALSE(p.labels.progressLabel()->isVisible());
  EXPECT_EQ(&ctx.progress(), own);
  // The last text stands, however fast the texts came.
  EXPECT_EQ(p.labels.progressLabel()->text().toStdString(),
            "England-Premier League.   Processing team no 500 out of 500");

  // A failure inside the run undoes it all the same.
  try {
    const ui::WaitLabels::Shown shown = p.labels.show(ctx);
    throw Failure(err::General, "boom");
  } catch (const Failure&) {
  }
  EXPECT_FALSE(p.labels.running());
  EXPECT_FALSE(p.labels.progressLabel()->isVisible());
  EXPECT_EQ(&ctx.progress(), own);
}

TEST(WaitLabels, EscapeStopsOnlyWhenArmed) {
  Page p;
  Context& ctx = p.tc.open();
  {
    const ui::WaitLabels::Shown shown = p.labels.show(ctx);
    QTest::keyClick(&p.widget, Qt::Key_Escape);
    EXPECT_TRUE(ctx.progress().keepGoing());
  }
  EXPECT_TRUE(p.tc.prompter.prompts.empty());
  EXPECT_FALSE(p.labels.escapeArmed());
  p.labels.armEscape([] { return false; });  // confirmations off: no question
  {
    const ui::WaitLabels::Shown shown = p.labels.show(ctx);
    EXPECT_TRUE(ctx.progress().keepGoing());
    QTest::keyClick(&p.widget, Qt::Key_Escape);
    EXPECT_FALSE(ctx.progress().keepGoing());
  }
  p.labels.armEscape([] { return true; });
  p.tc.prompter.answers = {true};
  {
    const ui::WaitLabels::Shown shown = p.labels.show(ctx);
    QTest::keyClick(&p.widget, Qt::Key_Escape);
    EXPECT_FALSE(ctx.progress().keepGoing());
  }
  EXPECT_EQ(p.tc.prompter.askedLines(),
            (std::vector<std::string>{"Are you sure?: Are you sure you want to stop the process?"}));
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
