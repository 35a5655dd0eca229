// Windows by name: single copies, modal close values, windows outside the
// program or not built yet, the wait window released by its name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "support/fakes.h"
#include "ui/uitest.h"
#include "ui/waitwindow.h"
#include "ui/windowregistry.h"

namespace zelkor::ui {
namespace {

class WindowRegistryTest : public ::testing::Test {
 protected:
  zelkor::testing::ScriptedPrompter prompter;
  WindowRegistry registry{prompter};
};

TEST_F(WindowRegistryTest, SingleCopyWindowIsRefusedASecondTime) {
  int made = 0;
  WindowOptions single;
  single.singleCopy = true;
  registry.add("frmgoals", [&](QWidget* parent, const WindowArgs&) {
    ++made;
    return new QWidget(parent);
  }, single);
  registry.add("frmpoisson", [&](QWidget* parent, const WindowArgs&) { return new QWidget(parent); });

  OpenResult first = registry.open("frmgoals");
  EXPECT_EQ(first.status, OpenResult::Status::Opened);
  OpenResult second = registry.open("FRMGOALS");  // names whatever their case
  EXPECT_EQ(second.status, OpenResult::Status::Refused);
  EXPECT_EQ(second.window, first.window);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(first.window->objectName(), "frmgoals");

  registry.open("frmpoisson");
  registry.open("frmpoisson");
  EXPECT_EQ(registry.openCount("frmpoisson"), 2);

  registry.close("frmgoals");  // closed: a new copy may open
  EXPECT_FALSE(registry.isOpen("frmgoals"));
  EXPECT_EQ(registry.open("frmgoals").status, OpenResult::Status::Opened);
  EXPECT_EQ(made, 2);
  registry.closeAll();
  QApplication::processEvents();
}

TEST_F(WindowRegistryTest, ModalWindowGetsItsArgumentsAndHandsBackItsCloseValue) {
  WindowOptions modal;
  modal.modal = true;
  WindowArgs seen;
  registry.add("frmcalculator", [&](QWidget* parent, const WindowArgs& args) {
    seen = args;
    auto* d = new QDialog(parent);
    QTimer::singleShot(0, d, [d] {
      d->setProperty("closeValue", "h2h");
      d->accept();
    });
    return d;
  }, modal);
  OpenResult r = registry.open("frmcalculator", {QString("01001"), 2.5});
  EXPECT_EQ(r.status, OpenResult::Status::Closed);
  EXPECT_EQ(r.value.toString(), "h2h");
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[0].toString(), "01001");
  EXPECT_FALSE(registry.isOpen("frmcalculator"));
  EXPECT_TRUE(r.window.isNull());  // a modal window is gone when open() returns

  // A plain widget run modally ends when it closes.
  registry.add("frmtrueodds", [](QWidget* parent, const WindowArgs&) {
    auto* w = new QWidget(parent);
    QTimer::singleShot(0, w, [w] {
      w->setProperty("closeValue", 3);
      w->close();
    });
    return w;
  }, modal);
  OpenResult plain = registry.open("frmtrueodds");
  EXPECT_EQ(plain.status, OpenResult::Status::Closed);
  EXPECT_EQ(plain.value.toInt(), 3);
  EXPECT_TRUE(plain.window.isNull());
}

TEST_F(WindowRegistryTest, OutsideAndNotBuiltWindowsSaySoAndUnknownNamesFail) {
  registry.addOutside("frmquandrel", "The Quandrel module");
  registry.addNotBuilt("frmratingmaker");
  EXPECT_EQ(registry.open("frmquandrel").status, OpenResult::Status::NotAvailable);
  EXPECT_EQ(registry.open("frmratingmaker").status, OpenResult::Status::NotBuilt);
  ASSERT_EQ(prompter.prompts.size(), 2u);
  EXPECT_EQ(prompter.prompts[0].text, "The Quandrel module is not available in this program.");
  EXPECT_EQ(prompter.prompts[1].text, "This screen is not built yet.");
  EXPECT_THROW(registry.open("frmnosuch"), Failure);
}

TEST_F(WindowRegistryTest, WaitWindowIsOpenedAndReleasedByItsName) {
  addWaitWindow(registry);
  OpenResult r = registry.open("frmsplash");
  ASSERT_EQ(r.status, OpenResult::Status::Opened);
  QWidget* w = r.window;
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w->objectName(), "frmsplash");
  registry.close("frmsplash");
  EXPECT_FALSE(registry.isOpen("frmsplash"));
  QApplication::processEvents();
}

// A window opened with an owner is the owner's child while the owner
// stands, so a modal owner does not block it; when the owner closes, the
// copies still open pass to the registry's parent and stay, and a copy
// the user closed before is not brought back.
TEST_F(WindowRegistryTest, AnOwnedWindowOutlivesItsOwner) {
  QWidget main;
  registry.setParent(&main);
  WindowOptions modal;
  modal.modal = true;
  QPointer<QWidget> kept, closed;
  registry.add("frmpoisson", [](QWidget* parent, const WindowArgs&) { return new QWidget(parent); });
  registry.add("frmscreen", [&](QWidget* parent, const WindowArgs&) {
    auto* d = new QDialog(parent);
    QTimer::singleShot(0, d, [&, d] {
      kept = registry.open("frmpoisson", {}, d).window;
      closed = registry.open("frmpoisson", {}, d).window;
      EXPECT_EQ(kept->parentWidget(), d);
      EXPECT_TRUE(kept->isWindow());
      EXPECT_FALSE(QApplication::activeModalWidget() && QApplication::activeModalWidget() != d);
      closed->close();
      d->accept();
    });
    return d;
  }, modal);
  registry.open("frmscreen");
  QApplication::processEvents();
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->isVisible());
  EXPECT_EQ(kept->parentWidget(), &main);
  EXPECT_EQ(registry.openCount("frmpoisson"), 1);
  EXPECT_FALSE(closed);  // closed by the user: deleted, not handed over
  registry.closeAll();
  QApplication::processEvents();
}

}  // namespace
}  // namespace zelkor::ui
