// The last-five-results controls in the real main window: a kind shows
// the ten columns and writes the codes of the shown rows, "Last 5
// results" only hides them, the threshold kinds show their spinner and
// Refresh, and "Custom" goes through its conditions window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <memory>

#include "app/navigation.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "data/coretables.h"
#include "data/upcominglist.h"
#include "support/pictures.h"
#include "support/programwindow.h"
#include "upcoming/panels/lastfive.h"
#include "upcoming/ui/panels/lastfivebar.h"
#include "upcoming/ui/upcomingpage.h"

namespace zelkor::upcoming::uitest {
namespace {

using upcoming::ui::UpcomingPage;

// Each test starts with the Upcoming page opened in a fresh program window. A kind is then picked
// through the bar, and the codes it leaves in the list's fields are read back and compared with
// codes that a separate LastFive works out from the match table. A picture of the window is kept
// along the way. Tests that open the conditions window have to queue their answer with
// answerCustom before they pick the custom kind.
class LastFiveColumns : public ::testing::Test {
 protected:
  LastFiveColumns() : program("zk-uplastfive", QSize(1366, 768)), window(program.window), prompter(program.prompter) {
    window->navigation().navigation().cmdPreview();
    QApplication::processEvents();
  }
  UpcomingPage& page() { return *static_cast<UpcomingPage*>(window->pgfMain()->page(app::PageFrame::Upcoming)); }
  upcoming::ui::LastFiveBar& bar() { return *page().lastFive(); }
  Table& list() { return window->context().tables().at(slot::meciuriupcoming); }
  // Kinds count from 1 and the box's positions from 0, so pick(3) selects position 2. Setting the
  // index in code does not emit activated, hence the direct call to recompute.
  void pick(int kind) {
    bar().kinds()->setCurrentIndex(kind - 1);
    bar().recompute();
  }
  // True only if all ten are visible; a false result can mean that just one is hidden. Columns 72
  // to 81 are the grid's indexes 71 to 80.
  bool columnsShown() {
    for (int n = 72; n <= 81; ++n)
      if (page().grid()->isColumnHidden(n - 1)) return false;
    return true;
  }
  std::array<int, 5> field(int rec, bool home) {
    std::array<int, 5> out{};
    for (int i = 0; i < 5; ++i)
      out[size_t(i)] = int(list().num(list().field((home ? "wdlh" : "wdla") + std::to_string(i + 1)), rec));
    return out;
  }
  // Answers the conditions window once it stands.
  void answerCustom(std::function<void(upcoming::ui::CustomWdlDialog&)> answer) {
    // The zero timer fires when an event loop next runs, which is why it is set before the pick.
    // The answer is captured by copy because the parameter is gone by then; whatever the answer
    // itself refers to must outlive the pick.
    QTimer::singleShot(0, [answer] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<upcoming::ui::CustomWdlDialog*>(w); d && d->isVisible()) answer(*d);
    });
  }

  // Stays declared ahead of the two references below, which are bound to its members in
  // declaration order.
  zelkor::testing::ProgramWindow program;
  std::unique_ptr<app::MainWindow>& window;
  zelkor::testing::ScriptedPrompter& prompter;
};

TEST_F(LastFiveColumns, AKindWritesTheShownRowsAndLastFiveOnlyHides) {
  EXPECT_FALSE(columnsShown());
  // isVisibleTo asks whether the control would show along with the page, whatever the state of the
  // window around it.
  EXPECT_FALSE(bar().threshold()->isVisibleTo(&page()));
  pick(3);  // W/D/L
  EXPECT_TRUE(columnsShown());
  upcoming::LastFive check;
  LastFiveOptions o;  // the range page's start: "H vs A", full time
  const Table& crt = window->context().tables().at(zelkor::slot::meciuricrt);
  const UpcomingFields f(list());
  // Guards the comparison: if both sides gave only zeros, every row would match and prove nothing.
  int nonZero = 0;
  for (int rec : list().rows()) {
    const auto h = check.teamCodes(crt, list().str(f.codechipa1, rec), list().date(f.datameci, rec), true, o);
    EXPECT_EQ(field(rec, true), h) << rec;
    for (int c : h) nonZero += c != 0;
  }
  EXPECT_GT(nonZero, 0);
  QApplication::processEvents();
  zelkor::testing::keepPicture(window->grab(), "upcoming-lastfive-1366.png");

  const int rec = list().rows().front();
  const auto kept = field(rec, true);
  pick(1);
  EXPECT_FALSE(columnsShown());
  EXPECT_EQ(field(rec, true), kept);

  pick(18);  // "Shots no > "
  EXPECT_TRUE(bar().threshold()->isVisibleTo(&page()));
  EXPECT_TRUE(bar().refresh()->isVisibleTo(&page()));
  pick(6);
  EXPECT_FALSE(bar().threshold()->isVisibleTo(&page()));
  EXPECT_TRUE(prompter.prompts.empty());
}

TEST_F(LastFiveColumns, CustomCancelGoesBackAndAPinkConditionCannotBeConfirmed) {
  pick(3);
  const int rec = list().rows().front();
  const auto kept = field(rec, true);
  answerCustom([](upcoming::ui::CustomWdlDialog& d) { d.reject(); });
  pick(kLastFiveCustom);
  // The box falls back to its first entry, yet the columns stay shown with the codes of kind 3,
  // unlike pick(1), which hides them.
  EXPECT_EQ(bar().kinds()->currentIndex(), 0);
  EXPECT_TRUE(columnsShown());
  EXPECT_EQ(field(rec, true), kept);

  // Starts as true so that the test fails if the answer never runs.
  bool couldConfirm = true;
  answerCustom([&couldConfirm](upcoming::ui::CustomWdlDialog& d) {
    d.condition(0)->setText("scor1 >");
    couldConfirm = d.ok()->isEnabled();
    d.condition(0)->setText("scor1 > scor2");
    d.condition(3)->setText("scor2 > scor1");
    d.confirm();
  });
  pick(kLastFiveCustom);
  EXPECT_FALSE(couldConfirm);
  EXPECT_EQ(window->context().state().upcomingColumns.vpcustomwdlh, "scor1 > scor2");
  // This condition was not typed in above, and it is stored as a filter that is always false.
  EXPECT_EQ(window->context().state().upcomingColumns.vpcustomwdld, ".F.");
  EXPECT_TRUE(bar().refresh()->isVisibleTo(&page()));
  EXPECT_FALSE(bar().threshold()->isVisibleTo(&page()));
  // A win at home gives 1, any other result nothing.
  LastFiveOptions o;
  o.kind = 3;
  upcoming::LastFive wdl;
  const Table& crt = window->context().tables().at(zelkor::slot::meciuricrt);
  const UpcomingFields f(list());
  const auto results = wdl.teamCodes(crt, list().str(f.codechipa1, rec), list().date(f.datameci, rec), true, o);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(field(rec, true)[i], results[i] == 1 ? 1 : 0) << i;
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
