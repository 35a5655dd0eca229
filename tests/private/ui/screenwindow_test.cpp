// The window base of the customer screens takes its look from its options
// (caption, tabs, on top, minimise and maximise buttons, maximised or
// centred), and a screen that could not load never shows, modal or not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include "private/ui/screenwindow.h"
#include "support/testcontext.h"
#include "ui/windowregistry.h"

namespace zelkor::privatescreens::uitest {
namespace {

// Drives the window base through a minimal subclass whose constructor either completes or calls
// refuseToOpen. The first test constructs windows directly and reads their caption, tabs, flags
// and state without showing them. The second opens refused ones through a WindowRegistry and
// watches for a visible window or an open count left behind.
class Screen : public ui::PrivateScreenWindow {
 public:
  Screen(Context& ctx, ScreenWindowOptions o, bool loads, QWidget* parent)
      : PrivateScreenWindow(ctx, std::move(o), parent) {
    if (!loads) refuseToOpen();
  }
};

TEST(PrivateScreenWindow, LooksAsItsOptionsSay) {
  zelkor::testing::TestContext tc("zk-screenwindow");
  Context& ctx = tc.open();
  ScreenWindowOptions o;
  o.caption = "A screen ";
  o.tabs = {"One", "Two"};
  {
    Screen w(ctx, o, true, nullptr);
    EXPECT_EQ(w.windowTitle(), "A screen ");
    ASSERT_EQ(w.pgf()->count(), 2);
    EXPECT_EQ(w.pgf()->tabText(1), "Two");
    EXPECT_EQ(w.page(1)->objectName(), "Page2");
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // The mask covers both buttons, so this passes only when neither flag is set. The second
    // window checks them one by one, because a joint mask would be non-zero with just one present.
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
  }
  o.onTop = true;
  o.minMaxButtons = true;
  o.maximised = true;
  Screen w(ctx, o, true, nullptr);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

TEST(PrivateScreenWindow, AScreenThatCouldNotLoadNeverShows) {
  zelkor::testing::TestContext tc("zk-screenwindow-refused");
  Context& ctx = tc.open();
  zelkor::ui::WindowRegistry reg(tc.prompter);
  // Shared by both rounds and not reset, so a window seen in the modal round fails the modeless
  // one too.
  bool shown = false;
  for (bool modal : {true, false}) {
    const std::string name = modal ? "frmmodal" : "frmmodeless";
    reg.add(
        name,
        [&ctx, modal, &shown](QWidget* parent, const zelkor::ui::WindowArgs&) -> QWidget* {
          ScreenWindowOptions o;
          o.modal = modal;
          auto* w = new Screen(ctx, o, false, parent);
          // The window is the timer's context object, so the check is dropped if the window is
          // destroyed before it fires.
          QTimer::singleShot(0, w, [w, &shown] { shown = shown || w->isVisible(); });
          return w;
        },
        zelkor::ui::WindowOptions{modal, true, false, true});
    const zelkor::ui::OpenResult r = reg.open(name);
    // A modeless open reports Opened even for a refused window, so queued events must run before
    // the count is expected to be zero.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(shown) << name;
    EXPECT_EQ(reg.openCount(name), 0) << name;
    EXPECT_EQ(r.status, modal ? zelkor::ui::OpenResult::Status::Closed : zelkor::ui::OpenResult::Status::Opened) << name;
  }
}

}  // namespace
}  // namespace zelkor::privatescreens::uitest
