// The frame's smaller pieces: the notice windows registered by name with
// their settings keys, and the status line emptied over the Tables page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "app/ui/pageframe.h"
#include "appui.h"

namespace zelkor::app::uitest {
namespace {

// Opens a notice by name and closes it with the check box as given.
void answerNotice(MainWindow& w, const char* name, bool doNotShow) {
  QTimer::singleShot(0, [doNotShow] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_TRUE(d);
    d->findChild<QCheckBox*>("chkDoNotShow")->setChecked(doNotShow);
    d->findChild<QPushButton*>("cmdClose")->click();
  });
  ui::OpenResult r = w.windows().open(name);
  EXPECT_EQ(r.status, ui::OpenResult::Status::Closed);
  EXPECT_EQ(r.value.toString().toStdString(), doNotShow ? "0" : "1");
}

TEST(Frame, TheNoticesRememberTheirAnswerInTheirKeys) {
  LoadedWindow lw;
  answerNotice(lw.window(), "frmmessagesurvey", true);
  EXPECT_EQ(lw.ctx().settings().settingsread("Mesaj15").value, "0");
  EXPECT_EQ(lw.ctx().state().options.vpmessagestart15, "0");
  answerNotice(lw.window(), "frmmessageseason", false);
  EXPECT_EQ(lw.ctx().settings().settingsread("Mesaj7").value, "1");
  EXPECT_EQ(lw.ctx().state().options.vpmessagestart7, "1");
  EXPECT_TRUE(lw.window().windows().knows("frmmessagefilter"));
  EXPECT_TRUE(lw.window().windows().knows("frmsplash"));
}

TEST(Frame, MovingOverTheTablesPageEmptiesTheStatusLine) {
  LoadedWindow lw;
  MainWindow& w = lw.window();
  w.setStatus(" a hint");
  QWidget* tables = w.pgfMain()->page(PageFrame::Tables);
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(tables, &move);
  EXPECT_EQ(w.statusText(), "");
}

}  // namespace
}  // namespace zelkor::app::uitest
