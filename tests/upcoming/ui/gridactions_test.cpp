// The upcoming grid's actions against a recording host: picks and the
// right click's one-match and many-match paths, the hand-over of the
// match, the action codes, the function keys and the rating maker's
// arguments.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "data/upcominglist.h"
#include "support/testcontext.h"
#include "upcoming/ui/panels/gridactions.h"

namespace zelkor::upcoming::uitest {
namespace {

using upcoming::ui::GridActions;
using upcoming::ui::WindowReply;

// One recorded openWindow call. The arguments are copied, so a test can still read them after the
// action has returned.
struct Opened {
  std::string name;
  std::vector<Value> args;
};

// The fixture stands in for the page: the callbacks read and write its members, so a test sets up
// state, runs an action and then looks at opened, buttons, chosen and current.
class UpcomingGridActions : public ::testing::Test {
 protected:
  UpcomingGridActions() : tc("zk-gridactions") {
    Context& ctx = tc.open();
    list = &ctx.tables().put(slot::meciuriupcoming, Table("meciuriupcoming", meciuriupcomingSchema()));
    ctx.state().pages.vpbutonactiv = "Upcoming";
    ctx.state().selection.vpsezoanediferite = 0;
    // Records count from 1, so these become records 1 to 4. Record 4 has a different code prefix,
    // which the season test depends on.
    for (const char* code : {"0101000001", "0101000002", "0101000003", "3001000004"}) row(code);
    shown = list->rows();
    upcoming::ui::GridRows rows;
    // The callbacks capture this and read the members at call time. A test can therefore change
    // current, shown or scope after actions is built and the next action sees the new value.
    rows.current = [this] { return current; };
    rows.setCurrent = [this](int rec) { current = rec; };
    rows.shown = [this]() -> const std::vector<int>& { return shown; };
    rows.chosen = [this] { ++chosen; };
    rows.leagueScope = [this] { return scope; };
    upcoming::ui::GridHost host;
    host.openWindow = [this](std::string_view name, const std::vector<Value>& args) {
      opened.push_back({std::string(name), args});
      WindowReply r{true, 0.0};
      // Replies are used up from the front, one per window opened; once the queue is empty a
      // window answers 0.0. Queue them in the order the windows will open.
      if (!replies.empty()) {
        r.value = replies.front();
        replies.erase(replies.begin());
      }
      return r;
    };
    host.click = [this](std::string_view name) { buttons.push_back(std::string(name)); };
    host.leagueScopeText = [] { return std::string("  My leagues 1  "); };
    actions = std::make_unique<GridActions>(ctx, rows, host);
  }
  // Appends one match and returns what appendFilled gives back. The code needs at least eight
  // characters, because substr(8) takes the digits after them: "0101000001" gives the home name "
  // Home 01". The leading blank is there so that tests can see the name being trimmed.
  int row(const std::string& code, const char* stare = "J") {
    return list->appendFilled([&](Table& t, int r) {
      t.setStr(t.field("codmeci"), r, code);
      t.setStr(t.field("sezonul"), r, "25");
      t.setStr(t.field("stare"), r, stare);
      t.setStr(t.field("txtechipa1"), r, " Home " + code.substr(8));
      t.setStr(t.field("txtechipa2"), r, "Away");
      t.setStr(t.field("codechipa1"), r, "01001");
      t.setStr(t.field("codechipa2"), r, "01002");
      t.setDate(t.field("datameci"), r, Date::fromYmd(2025, 2, 19));
      t.setNum(t.field("cotaa"), r, 2.1);
      t.setNum(t.field("scor1"), r, 2);
    });
  }
  Context& ctx() { return tc.ctx(); }
  bool picked(int rec) { return list->flag(list->field("lineselect"), rec); }
  void pick(int rec) { list->setFlag(list->field("lineselect"), rec, true); }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& o : opened) out.push_back(o.name);
    return out;
  }
  // Throws if the window got no arguments or if the first one is not text, so a wrong argument
  // layout fails the test instead of passing unnoticed.
  std::string code(const Opened& o) { return std::get<std::string>(o.args.at(0)); }

  // Declared first and so destroyed last: list points into a table held by this context, and
  // actions was built on it.
  zelkor::testing::TestContext tc;
  Table* list = nullptr;
  std::vector<int> shown;
  int current = 1, chosen = 0, scope = 1;
  std::vector<Opened> opened;
  std::vector<Value> replies;
  std::vector<std::string> buttons;
  std::unique_ptr<GridActions> actions;
};

TEST_F(UpcomingGridActions, MultiSelectionRightClicks) {
  ctx().state().upcoming.vpmultiselection = true;
  // Nothing picked: the click picks the current row, its dialog opens.
  current = 2;
  actions->rightClick();
  EXPECT_TRUE(picked(2));
  EXPECT_EQ(names(), std::vector<std::string>{"frmmygames"});
  EXPECT_EQ(chosen, 1);

  // Only the current row picked: the click unpicks it, the action window opens.
  opened.clear();
  actions->rightClick();
  EXPECT_FALSE(picked(2));
  EXPECT_EQ(names(), std::vector<std::string>{"frmupcomingrightclick"});

  // A and B picked and shown, C picked but hidden, D current: A, B, D in list order.
  opened.clear();
  // A marker value. The single-match click above may have written a real code here, and the last
  // check of this test needs to see that the many-match path leaves the field alone.
  ctx().state().upcoming.vpcodmeciupcomingrc = "0000000000";
  pick(1);
  pick(2);
  pick(3);
  shown = {1, 2, 4};
  // Record 4 is current but not yet picked, so the click itself has to add it to the picks before
  // the dialogs open.
  current = 4;
  actions->rightClick();
  ASSERT_EQ(names(), (std::vector<std::string>{"frmmygames", "frmmygames", "frmmygames"}));
  EXPECT_EQ(code(opened[0]), "0101000001");
  EXPECT_EQ(code(opened[1]), "0101000002");
  EXPECT_EQ(code(opened[2]), "3001000004");
  EXPECT_EQ(current, 4);
  EXPECT_EQ(std::get<std::string>(opened[0].args[4]), "Home 01");  // trimmed
  // The odds 2.1 travel as text with three decimals, padded on the left to six characters.
  EXPECT_EQ(std::get<std::string>(opened[0].args[6]), " 2.100");
  EXPECT_EQ(ctx().state().upcoming.vpcodmeciupcomingrc, "0000000000");  // no hand-over
}

TEST_F(UpcomingGridActions, TheRightClickHandsOverTheMatchAndItsSeason) {
  // The season moves on by one only when pairing is 1 and the code is record 4's: "25" becomes
  // "26", while record 1 keeps "25". "08" must become "09", so the leading zero has to survive the
  // arithmetic.
  struct Case {
    int rec;
    int pairing;
    const char* season;
    const char* expected;
  } cases[] = {{4, 1, "25", "26"}, {1, 1, "25", "25"}, {4, 0, "25", "25"}, {1, 0, "25", "25"}, {4, 1, "08", "09"}};
  for (const Case& c : cases) {
    ctx().state().selection.vpsezoanediferite = c.pairing;
    list->setStr(list->field("sezonul"), c.rec, c.season);
    current = c.rec;
    replies = {17.0};  // offers nothing
    actions->rightClick();
    EXPECT_EQ(ctx().state().selection.vpupcomingselectseason, c.expected) << c.rec << " " << c.pairing;
    EXPECT_EQ(ctx().state().upcoming.vpcodmeciupcomingrc, list->str(list->field("codmeci"), c.rec));
    EXPECT_EQ(ctx().state().selection.vpupcomingselectdate, Date::fromYmd(2025, 2, 19));
  }
  EXPECT_TRUE(buttons.empty());
  // opened is not cleared inside the loop, so one entry per case shows that code 17 led to no
  // further window.
  EXPECT_EQ(opened.size(), std::size(cases));  // the action window only
  EXPECT_EQ(opened[0].args.size(), 10u);
}

TEST_F(UpcomingGridActions, ActionCodesReachTheirButtonOrWindow) {
  struct Case {
    double code;
    const char* reached;
  } cases[] = {{1, "cmdh2h"},     {4, "cmdform"},       {5, "cmdgoals"},      {7, "cmdodds"},
               {8, "cmdtrueodds"}, {11, "cmdpoissonexport"}, {9, "frmbrunsel"}, {12, "frmrating"},
               {13, "frmexample15"}, {22, "frmgoalsadv"}, {25, "frmmynotes"}, {26, "frmquandrel"}};
  for (const Case& c : cases) {
    opened.clear();
    buttons.clear();
    replies = {c.code};
    actions->rightClick();
    std::vector<std::string> reached = buttons;
    // Starts at 1 because entry 0 is the action window itself. Joining buttons and windows in one
    // list also catches a code that reaches two targets.
    for (size_t i = 1; i < opened.size(); ++i) reached.push_back(opened[i].name);
    EXPECT_EQ(reached, std::vector<std::string>{c.reached}) << c.code;
  }
}

TEST_F(UpcomingGridActions, AdvancedGoalsGetsTheGameAndItsTeamNames) {
  // The window applies a game that is not live under the names the row shows.
  replies = {22.0};
  actions->rightClick();
  ASSERT_EQ(names(), (std::vector<std::string>{"frmupcomingrightclick", "frmgoalsadv"}));
  const auto& a = opened[1].args;
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(std::get<std::string>(a[0]), "0101000001");
  EXPECT_EQ(std::get<std::string>(a[1]), "Home 01");
  EXPECT_EQ(std::get<std::string>(a[2]), "Away");
}

TEST_F(UpcomingGridActions, SettingTwoOpensMyGamesDirectly) {
  ctx().state().upcoming.vptyperightclickupcoming = "2";
  actions->rightClick();
  EXPECT_EQ(names(), std::vector<std::string>{"frmmygames"});
  EXPECT_EQ(opened[0].args.size(), 11u);
}

TEST_F(UpcomingGridActions, DoubleClickPassesTheRatingMakersTwentyThreeArguments) {
  actions->doubleClick();
  ASSERT_EQ(names(), std::vector<std::string>{"frmrating"});
  const auto& a = opened[0].args;
  ASSERT_EQ(a.size(), 23u);
  EXPECT_EQ(std::get<std::string>(a[0]), "0101000001");
  EXPECT_EQ(std::get<std::string>(a[4]), "01001");
  EXPECT_EQ(std::get<Date>(a[10]), Date::fromYmd(2025, 2, 19));
  EXPECT_EQ(std::get<double>(a[11]), 2);
  EXPECT_EQ(std::get<std::string>(a[15]), "J");
  EXPECT_EQ(std::get<double>(a[16]), 5);
  EXPECT_EQ(std::get<double>(a[20]), 50);
  EXPECT_EQ(std::get<double>(a[22]), 1);
  // Index 10 is a date and 15 is text; these fifteen must hold a double, since std::get<double> on
  // another alternative throws.
  for (int i : {6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22})
    EXPECT_TRUE(std::holds_alternative<double>(a[size_t(i)])) << i;
}

TEST_F(UpcomingGridActions, FunctionKeys) {
  // A modifier or another module: not handled.
  EXPECT_FALSE(actions->key(Qt::Key_F3, true, false, false));
  EXPECT_FALSE(actions->key(Qt::Key_F3, false, true, false));
  ctx().state().pages.vpbutonactiv = "Tables";
  EXPECT_FALSE(actions->key(Qt::Key_F3, false, false, false));
  ctx().state().pages.vpbutonactiv = "Upcoming";
  EXPECT_TRUE(actions->key(Qt::Key_F3, false, false, false));
  EXPECT_EQ(buttons, std::vector<std::string>{"cmdh2h"});

  // F5 reopens while the window answers 1.
  replies = {1.0, std::string("1"), 0.0};
  EXPECT_TRUE(actions->key(Qt::Key_F5, false, false, false));
  EXPECT_EQ(names(), (std::vector<std::string>{"frmgoalsadv", "frmgoalsadv", "frmgoalsadv"}));
  // F5 sends this fixed code, which belongs to none of the four rows, instead of the current
  // match's code.
  EXPECT_EQ(std::get<std::string>(opened[0].args[0]), "0123456789");

  // F4: the league text by the scope's position.
  struct Case {
    int position;
    // Positions 5 and 31 take the host's scope text with its outer blanks trimmed; 1 and 3 give
    // "Upcoming".
    const char* league;
  } cases[] = {{3, "Upcoming"}, {5, "My leagues 1"}, {31, "My leagues 1"}, {1, "Upcoming"}};
  for (const Case& c : cases) {
    opened.clear();
    scope = c.position;
    actions->key(Qt::Key_F4, false, false, false);
    ASSERT_EQ(names(), std::vector<std::string>{"frmquandrel"});
    EXPECT_EQ(std::get<std::string>(opened[0].args[1]), c.league) << c.position;
  }

  // No played game shown: the messages, nothing opens.
  opened.clear();
  tc.prompter.clear();
  // The table still holds its four rows; only the shown list is empty, and that alone must bring
  // up the messages.
  shown = {};
  actions->key(Qt::Key_F4, false, false, false);
  actions->key(Qt::Key_F5, false, false, false);
  // Code 26 must end in the same message as F4, as both lead to frmquandrel.
  actions->run(26);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(tc.prompter.toldLines(),
            (std::vector<std::string>{"Info: IMPORTANT!\nThere are no played games to be sent to Quandrel",
                                      "Info: IMPORTANT!\nThere are no played games to be sent to AGS",
                                      "Info: IMPORTANT!\nThere are no played games to be sent to Quandrel"}));
}

TEST_F(UpcomingGridActions, AMatchGoneAfterTheActionWindowRunsNothing) {
  current = 2;
  replies = {7.0};
  shown = {1, 2};
  // Replaces the recording callback, so that the shown list can shrink while the window is open.
  // The answer 7 would normally press cmdodds, but record 2 is no longer shown by then.
  actions->host().openWindow = [this](std::string_view name, const std::vector<Value>& args) {
    opened.push_back({std::string(name), args});
    shown = {1};  // the list changed while the window was open
    return WindowReply{true, 7.0};
  };
  actions->rightClick();
  EXPECT_TRUE(buttons.empty());
  EXPECT_EQ(current, 2);
}

TEST(UpcomingActionWindow, PicksACodeOrEscGivesNothing) {
  upcoming::ui::ActionWindow w({"0101000001", "Home", "Away", "England - Premier", "19/02", "25"});
  // Queued before exec() because exec() blocks; the zero timer fires once the window's own event
  // loop is running.
  QTimer::singleShot(0, &w, [&w] { w.findChild<QPushButton*>("action7")->click(); });
  w.exec();
  EXPECT_EQ(w.property("closeValue").toInt(), 7);
  upcoming::ui::ActionWindow esc({});
  QTimer::singleShot(0, &esc, [&esc] {
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Delivered straight to the window, so the test does not depend on keyboard focus.
    QApplication::sendEvent(&esc, &k);
  });
  EXPECT_EQ(esc.exec(), 0);
  // An unset property keeps "nothing chosen" distinct from a chosen value of 0.
  EXPECT_FALSE(esc.property("closeValue").isValid());
  // The window object outlives its closing, so its buttons can still be looked up. Codes 14 to 21
  // have none.
  for (int none = 14; none <= 21; ++none) EXPECT_EQ(w.findChild<QPushButton*>(QString("action%1").arg(none)), nullptr);
}

// The value list's menu is the same window under its own name with its seven actions.
TEST(UpcomingActionWindow, AnotherListOffersItsOwnActions) {
  const std::vector<int> offered = {1, 2, 3, 6, 12, 22, 25};
  upcoming::ui::ActionWindow w({"0101000001", "Home", "Away"}, "frmratingvrightclick", offered);
  EXPECT_EQ(w.objectName(), "frmratingvrightclick");
  std::vector<int> shown;
  // Walks the full action list instead of only the offered codes, so a surplus button would show
  // up too. The result follows the order of actions(), and offered has to be written in that
  // order.
  for (const auto& [code, caption] : upcoming::ui::ActionWindow::actions())
    if (w.findChild<QPushButton*>(QString("action%1").arg(code))) shown.push_back(code);
  EXPECT_EQ(shown, offered);
}

}  // namespace
}  // namespace zelkor::upcoming::uitest
