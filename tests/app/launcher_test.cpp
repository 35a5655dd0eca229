/*
 * Drives the launcher and the "more" popup against a recording frame, which notes each window
 * opened with its arguments instead of showing it. A test may queue the answer a window gives on
 * closing, name windows that stay open, and script the replies to questions. It then checks the
 * opened windows, the messages told, the page shown and the flags in the program state. Those
 * flags matter across calls, because they decide whether a second window is refused.
 */
#include <gtest/gtest.h>

#include "app/launcher.h"
#include "app/morebuttons.h"
#include "app/navigation.h"
#include "data/programstate.h"
#include "navfixture.h"

namespace zelkor::app {
namespace {

using Status = WindowAnswer::Status;

// std::get throws when the argument holds another type, so reading a value through text or number
// also checks its type.
std::string text(const Value& v) { return std::get<std::string>(v); }
double number(const Value& v) { return std::get<double>(v); }

// Members are built in the order they stand: the navigation needs the fixture, frame and hooks,
// the launcher needs the navigation, and the popup needs both. Moving one above what it uses would
// hand over an object not yet constructed.
class LauncherTest : public ::testing::Test {
 protected:
  navtest::Fixture f;
  navtest::RecordingFrame frame;
  navtest::CountingHooks counting;
  Navigation nav{f.ctx(), frame, counting.hooks};
  Launcher launcher{nav};
  MoreButtons more{nav, launcher};
  ProgramState& s = f.state();
};

TEST_F(LauncherTest, RatingMakerGetsItsTwentyThreeArguments) {
  f.match("3001000009", f.today().addDays(2), "30005", "30006");
  // The game's code begins with 30, a country whose season follows the calendar year, so argument
  // 1 must be this value and not vpsezoncurent.
  s.selection.vpsezoncurentv = "24";
  s.ratingMaker.vpratingvlastspn = 7;
  s.ratingMaker.vpratingvlasthtft = 1;
  launcher.cmdratingmaker();
  ASSERT_EQ(frame.opened.size(), 1u);
  const WindowArgs& a = frame.opened[0].args;
  ASSERT_EQ(frame.opened[0].name, "frmrating");
  ASSERT_EQ(a.size(), 23u);
  EXPECT_EQ(text(a[0]), "3001000009");
  EXPECT_EQ(text(a[1]), "24");
  EXPECT_EQ(text(a[2]), "Home 30005");
  EXPECT_EQ(text(a[5]), "30006");
  EXPECT_DOUBLE_EQ(number(a[6]), 1501);
  EXPECT_EQ(std::get<Date>(a[10]), f.today().addDays(2));
  // Arguments 11 to 14 must be numbers equal to zero; an empty text in their place would make
  // std::get throw.
  for (int i = 11; i <= 14; ++i) EXPECT_EQ(number(a[size_t(i)]), 0);
  EXPECT_EQ(text(a[15]), "S");
  EXPECT_EQ(number(a[16]), 7);
  EXPECT_EQ(number(a[21]), 1);
  EXPECT_EQ(number(a[22]), 1);
}

TEST_F(LauncherTest, RatingMakerFlagFollowsItsWindow) {
  // A modal window that closed, however it closed: the flag is down.
  launcher.cmdratingmaker();
  EXPECT_EQ(s.windows.vpRatingFormIsOpen, 0);
  // Not built yet: nothing stands, nothing stays locked.
  frame.answers["frmrating"].push_back({Status::NotBuilt, {}});
  // An answer of NotBuilt must lower the flag as a normal close does, or the next call would be
  // refused with no window on the screen.
  launcher.cmdratingmaker();
  EXPECT_EQ(s.windows.vpRatingFormIsOpen, 0);
  // A window that stays open refuses a second one until it goes.
  frame.modeless = {"frmrating"};
  launcher.cmdratingmaker();
  EXPECT_EQ(s.windows.vpRatingFormIsOpen, 1);
  launcher.cmdratingmaker();
  // Three openings so far: the one closed at once, the one not built and the one that stays. The
  // fourth call ended in the message and opened nothing.
  EXPECT_EQ(frame.opened.size(), 3u);
  ASSERT_EQ(f.prompter.toldLines().size(), 1u);
  EXPECT_EQ(f.prompter.toldLines()[0], "Info.: The rating form is already opened!");
  // Closing the window later must also lower the flag, which shows that the launcher is told when
  // a window that stays open goes away.
  frame.closeWindow("frmrating");
  EXPECT_EQ(s.windows.vpRatingFormIsOpen, 0);
  // The popup's entry refuses by the window's name first.
  more.cmdRatingM();
  // The first call opens the fourth window; the second finds it open and gives the popup's own
  // message, which differs from the launcher's.
  more.cmdRatingM();
  EXPECT_EQ(f.prompter.toldLines().back(), "Error: The RatingM window is already open!");
  EXPECT_EQ(frame.opened.size(), 4u);
}

TEST_F(LauncherTest, PoissonOpensOnTodaysFirstGameOrNone) {
  // Called before any game exists, so the window still opens, with empty texts and the fixed
  // values 1.8 and 1.1 in arguments 3 and 4.
  launcher.cmdPoisson();
  f.match("0101000001", f.today().addDays(1));
  launcher.cmdPoisson();
  ASSERT_EQ(frame.opened.size(), 2u);
  const WindowArgs& none = frame.opened[0].args;
  EXPECT_EQ(text(none[0]), "");
  EXPECT_EQ(text(none[1]), "");
  EXPECT_DOUBLE_EQ(number(none[3]), 1.8);
  EXPECT_DOUBLE_EQ(number(none[4]), 1.1);
  EXPECT_EQ(text(frame.opened[1].args[0]), "0101000001");
  EXPECT_EQ(text(frame.opened[1].args[2]), "Away 01002");
}

TEST_F(LauncherTest, LiveStatisticsOnce) {
  frame.modeless = {"frmlivestats"};
  launcher.cmdlivestats();
  EXPECT_EQ(s.windows.vplivegames, 1);
  // The popup and the launcher share one flag: a window opened through the launcher is refused
  // here, and the count of opened windows stays at 1.
  more.cmdlive();
  EXPECT_EQ(frame.opened.size(), 1u);
  ASSERT_EQ(f.prompter.toldLines().size(), 1u);
  EXPECT_EQ(f.prompter.toldLines()[0],
            "Info.: Live Games Window is open!\n\nPlease check if it not minimized on bottom left.");
  EXPECT_EQ(f.prompter.told()[0].icon, Icon::Warning);
  frame.closeWindow("frmlivestats");
  EXPECT_EQ(s.windows.vplivegames, 0);
  frame.answers["frmlivestats"].push_back({Status::NotBuilt, {}});
  launcher.cmdlivestats();
  EXPECT_EQ(s.windows.vplivegames, 0);
}

TEST_F(LauncherTest, WindowsThatOpenAtOnce) {
  launcher.Command2();
  launcher.cmdcheckalerts();
  launcher.Label12();
  launcher.cmdpeall();
  launcher.cmdtoday();
  ASSERT_EQ(frame.opened.size(), 5u);
  EXPECT_EQ(frame.opened[0].name, "frmearlyalert");
  EXPECT_EQ(frame.opened[1].name, "frmearlyalertcheck");
  EXPECT_EQ(number(frame.opened[1].args.at(0)), 1);
  EXPECT_EQ(frame.opened[2].name, "frmsoftondemand");
  EXPECT_EQ(frame.opened[4].name, "frmtoday");
  int downloads = 0;
  // The hook is replaced after the navigation was built, so the navigation must refer to this
  // hooks object and not keep a copy, or the counter would stay at 0.
  counting.hooks.suggestions = [&] { ++downloads; };
  more.cmdsuggestions();
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(s.pages.vpbutonactiv, "live");
}

TEST_F(LauncherTest, ChooserRows) {
  ASSERT_EQ(privateScreens().size(), 28u);
  EXPECT_EQ(Launcher::chooserMessage(privateScreens()[0]), "Do you want to export your own files?");
  EXPECT_EQ(Launcher::chooserMessage(privateScreens()[6]), "Hi!\n\nDo you want to export your own filters?");

  // Closed without a choice: nothing more.
  launcher.cmdexport();
  ASSERT_EQ(frame.opened.size(), 1u);
  EXPECT_EQ(frame.opened[0].name, "frmscreenchooser");
  // The chooser receives one argument for each private screen, in table order, so argument 16
  // names the screen of row 17.
  EXPECT_EQ(frame.opened[0].args.size(), 28u);
  EXPECT_EQ(text(frame.opened[0].args[16]), "frmvinsal");
  EXPECT_TRUE(f.prompter.askedLines().empty());

  // Row 7 on Yes opens the fixed game whatever the selection.
  s.selection.vptara = "05";
  // The chooser answers with a row number counted from 1: 7 means privateScreens()[6], whose
  // question is checked below.
  frame.answers["frmscreenchooser"].push_back({Status::Closed, 7.0});
  f.prompter.answers = {true};
  launcher.cmdexport();
  ASSERT_EQ(f.prompter.askedLines().size(), 1u);
  EXPECT_EQ(f.prompter.askedLines()[0], "Let me know please.: Hi!\n\nDo you want to export your own filters?");
  // Opened so far: the chooser closed without a choice, the chooser that gave 7, and the screen
  // itself at index 2.
  ASSERT_EQ(frame.opened.size(), 3u);
  EXPECT_EQ(frame.opened[2].name, "frmdrevan2");
  const WindowArgs& a = frame.opened[2].args;
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(text(a[0]), "0101006461");
  EXPECT_EQ(text(a[1]), "Brentford");
  EXPECT_EQ(text(a[4]), "01018");

  // No runs the export of the current view: the export page from home.
  s.pages.vpbutonactiv = "Home";
  frame.answers["frmscreenchooser"].push_back({Status::Closed, 3.0});
  launcher.cmdexport();
  // Just the chooser was added to the three earlier windows, since the answer No opens no private
  // screen.
  EXPECT_EQ(frame.opened.size(), 4u);
  EXPECT_EQ(frame.page(), page::pagReports);
}

TEST_F(LauncherTest, AScreenThatAnswersHeadToHead) {
  frame.answers["frmscreenchooser"].push_back({Status::Closed, 17.0});
  // A blank answer from the screen leaves the page as it is; the text "h2h" is what leads to the
  // head-to-head page.
  frame.answers["frmvinsal"].push_back({Status::Closed, std::string(" ")});
  f.prompter.answers = {true};
  launcher.cmdexport();
  EXPECT_NE(frame.page(), page::pagH2h);
  frame.answers["frmscreenchooser"].push_back({Status::Closed, 17.0});
  frame.answers["frmvinsal"].push_back({Status::Closed, std::string("h2h")});
  f.prompter.answers = {true};
  launcher.cmdexport();
  EXPECT_EQ(frame.page(), page::pagH2h);

  // Row 25 takes the placeholder game.
  frame.answers["frmscreenchooser"].push_back({Status::Closed, 25.0});
  f.prompter.answers = {true};
  launcher.cmdexport();
  EXPECT_EQ(frame.opened.back().name, "frmbrunsel");
  EXPECT_EQ(text(frame.opened.back().args.at(0)), "9999999999");
}

TEST_F(LauncherTest, ExampleButtons) {
  for (int n = 1; n <= 20; ++n) launcher.cmdpe(n);
  // Of 20 calls, one opens nothing and four are disabled, which leaves 15. Since 12 leaves no
  // entry, numbers from 13 on sit two places lower: example 13 is at index 11 and example 15 at
  // index 13.
  ASSERT_EQ(frame.opened.size(), 15u) << "12 opens nothing, 17 to 20 are disabled";
  EXPECT_EQ(frame.opened[10].name, "frmbrunsel");
  EXPECT_EQ(text(frame.opened[10].args.at(0)), "9999999999");
  EXPECT_EQ(frame.opened[11].name, "frmexample13");
  EXPECT_EQ(frame.opened[13].name, "frmexample15");
  EXPECT_EQ(frame.opened[13].args.size(), 2u);
  EXPECT_FALSE(Launcher::exampleEnabled(17));
  // Enabled and opening a window are separate matters: button 12 can be pressed although it opens
  // none.
  EXPECT_TRUE(Launcher::exampleEnabled(12));
  EXPECT_NE(frame.page(), page::pagH2h);
  frame.answers["frmexample01"].push_back({Status::Closed, std::string("h2h")});
  launcher.cmdpe(1);
  EXPECT_EQ(frame.page(), page::pagH2h);
}

TEST_F(LauncherTest, MorePopupPages) {
  more.cmdfilters();
  EXPECT_EQ(frame.page(), page::pagfilters);
  EXPECT_EQ(frame.caption, "Define your own filters");
  EXPECT_EQ(s.pages.vpbutonactiv, "Filters");
  more.cmdupsets();
  // A second press on the page already shown must run zzupsets again, hence the count of 2.
  more.cmdupsets();
  EXPECT_EQ(frame.page(), page::pagUpsets);
  EXPECT_TRUE(s.pages.vpupsets);
  EXPECT_EQ(counting.count("zzupsets"), 2);
  more.cmdmyleagues();
  EXPECT_EQ(frame.page(), page::pagSettings);
  EXPECT_EQ(counting.settingsSubPages, std::vector<int>{1});
  EXPECT_EQ(s.pages.vpbutonactiv, "Settings");
  more.cmdadd();
  EXPECT_EQ(counting.settingsSubPages.back(), 5);
  more.cmdtracking();
  EXPECT_EQ(frame.opened.back().name, "frmportfolio");
  EXPECT_EQ(s.pages.vpbutonactiv, "vtracking");
  more.cmdpoisson();
  EXPECT_EQ(frame.opened.back().name, "frmpoisson");
  more.cmdalerts();
  EXPECT_EQ(frame.opened.back().name, "frmearlyalert");
  more.cmdpexports();
  EXPECT_EQ(frame.opened.back().name, "frmsoftondemand");
}

TEST_F(LauncherTest, RatingCautionOncePerRun) {
  s.rating.vpsettingsdefault = false;
  more.cmdRating();
  more.cmdRating();
  ASSERT_EQ(f.prompter.toldLines().size(), 1u);
  EXPECT_EQ(f.prompter.toldLines()[0],
            "Attention!: The parameters are not default values!\nThe calculation could take longer time than "
            "usual.\nAny time you may click on Restore Default button");
  EXPECT_EQ(counting.count("zzsettingsdefault"), 1);
  EXPECT_TRUE(s.pages.vprating);
  EXPECT_EQ(frame.page(), page::pagRating);
  EXPECT_EQ(frame.caption, "In order to begin select the filters and click Refresh button.");

  // The caution was already given in the first program state, so the other wording needs a fresh
  // state with its own frame, hooks and navigation. Here vpsettingsdefault keeps its starting
  // value.
  navtest::Fixture g;
  navtest::RecordingFrame frame2;
  navtest::CountingHooks hooks2;
  Navigation nav2(g.ctx(), frame2, hooks2.hooks);
  Launcher launcher2(nav2);
  MoreButtons more2(nav2, launcher2);
  more2.cmdRating();
  ASSERT_EQ(g.prompter.toldLines().size(), 1u);
  EXPECT_EQ(g.prompter.toldLines()[0],
            "Attention!: This is not a prediction system.\nBe sure you understand the system and use these results "
            "with caution.");
}

}  // namespace
}  // namespace zelkor::app
