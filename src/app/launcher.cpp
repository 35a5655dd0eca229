/*
 * Opens the tool windows and private screens behind the buttons, reaching the frame, the program
 * state and the other pages through Navigation. The rating and live games windows are limited to
 * one copy by flags in the program state, raised before the opening and lowered by the close
 * callback. The private export runs in stages: a chooser lists kScreens, the chosen row's question
 * is asked, and the window opens with the arguments that row calls for. A screen that closes with
 * the answer "h2h" can pass control on to the head-to-head page.
 */
#include "app/launcher.h"

#include <array>
#include <string>

#include "app/launchqueries.h"
#include "app/navigation.h"
#include "data/codes.h"
#include "data/context.h"
#include "data/coretables.h"
#include "private/examplebuttons.h"

namespace zelkor::app {

namespace {

constexpr std::string_view kOwnFiles = "Do you want to export your own files?";
constexpr std::string_view kOwnFilters = "Do you want to export your own filters?";
constexpr std::string_view kAccess = "Do you want to acccess your private export?";
constexpr std::string_view kOwnPrivate = "Do you want to export your own private export?";
constexpr std::string_view kSeeFilters = "Do you want to see your own private filters?";
constexpr std::string_view kFeature = "Do you want to run your own feature?";
constexpr std::string_view kRunPrivate = "Do you want to run your private export?";

// A row's position is its number in the chooser: cmdexport sends the names in this order and uses
// the answer as an index into the same table. Keep the 28 equal to the number of rows, because too
// few rows still compile and leave blank entries at the end, which the chooser would be given too.
constexpr std::array<PrivateScreen, 28> kScreens = {{
    {"frmbrask", kOwnFiles},
    {"frmpirol", kOwnFiles},
    {"frmfarnel", kOwnFiles},
    {"frmdwint", kOwnFiles},
    {"frmhadrix", kOwnFiles},
    {"frmgossup", kOwnFiles},
    {"frmdrevan2", kOwnFilters, true, true},
    {"frmbretim", kAccess},
    {"frmmarvok", kOwnPrivate, true},
    {"frmfalzo", kOwnPrivate},
    {"frmkuvret", kOwnPrivate},
    {"frmrelvat", kOwnPrivate, true},
    {"frmsorb", kOwnPrivate},
    {"frmquilp", kSeeFilters},
    {"frmjuvet", kSeeFilters},
    {"frmkemro", kSeeFilters},
    {"frmvinsal", kSeeFilters, false, false, false, true},
    {"frmpelmar", kSeeFilters},
    {"frmostrug", kSeeFilters, true},
    {"frmtessin", kOwnPrivate, true},
    {"frmulbrot", kFeature, true},
    {"frmsappol", kFeature, true},
    {"frmstravik", kFeature, true},
    {"frmcodrel", kFeature, true},
    {"frmbrunsel", kFeature, true, false, true},
    {"frmmorquel", kRunPrivate, true},
    {"frmlisvet", kRunPrivate, true},
    {"frmnappel", kRunPrivate, true},
}};

}  // namespace

std::span<const PrivateScreen> privateScreens() { return kScreens; }

std::string Launcher::chooserMessage(const PrivateScreen& row) {
  return row.hi ? "Hi!\n\n" + std::string(row.question) : std::string(row.question);
}

Launcher::Launcher(Navigation& nav) : nav_(nav) {}

Context& Launcher::ctx() { return nav_.context(); }
Frame& Launcher::frame() { return nav_.frame(); }

void Launcher::cmdratingmaker() {
  auto& s = ctx().state();
  if (s.windows.vpRatingFormIsOpen != 0) {
    ctx().prompter().info("The rating form is already opened!");
    return;
  }
  const LaunchGame g = ratingMakerGame(ctx().tables().at(slot::meciuri), ctx().clock().today());
  const auto& rm = s.ratingMaker;
  // The window takes its arguments by position, so an entry added or dropped here shifts the
  // meaning of those after it. The numbers kept from the last use are turned into double, the type
  // in which a Value holds a number.
  WindowArgs args = {g.codmeci,
                     ratingMakerSeason(s, g.codmeci),
                     g.txtechipa1,
                     g.txtechipa2,
                     g.codechipa1,
                     g.codechipa2,
                     g.elohomeo,
                     g.eloawayo,
                     g.formah,
                     g.formaa,
                     g.datameci,
                     0.0,
                     0.0,
                     0.0,
                     0.0,
                     std::string("S"),
                     double(rm.vpratingvlastspn),
                     double(rm.vpratingvlastcmb),
                     double(rm.vpratingvlasteloh),
                     double(rm.vpratingvlasteloa),
                     double(rm.vpratingvlastelodiff),
                     double(rm.vpratingvlasthtft),
                     1.0};
  // Raised before the opening, so that a close callback that runs during the call has the last
  // word; raised afterwards, the flag would stay up with no window behind it.
  s.windows.vpRatingFormIsOpen = 1;
  // The callback keeps this reference after the method has returned. It refers to the program
  // state and not to a local, and that state must outlive the window.
  int& flag = s.windows.vpRatingFormIsOpen;
  const WindowAnswer a = frame().openWindow("frmrating", args, [&flag] { flag = 0; });
  // Only a window still standing keeps the flag; a closed, refused or
  // missing one must not lock the button for the rest of the run.
  if (a.status != WindowAnswer::Status::Opened) flag = 0;
}

void Launcher::cmdexport() {
  WindowArgs names;
  for (const PrivateScreen& row : kScreens) names.emplace_back(std::string(row.window));
  const WindowAnswer chosen = frame().openWindow("frmscreenchooser", names);
  // Null when the chooser closed with something other than a number, which counts as no choice.
  const double* row = std::get_if<double>(&chosen.value);
  // Rows are counted from 1, so 1 to 28 are accepted and answer 7 picks kScreens[6], frmdrevan2.
  // The range test has to come before the index is formed.
  if (chosen.status != WindowAnswer::Status::Closed || !row || *row < 1 || *row > double(kScreens.size())) return;
  const PrivateScreen& screen = kScreens[size_t(*row) - 1];
  // Declining the question leads to the reports button's action instead of ending the command.
  if (!ctx().prompter().ask("Let me know please.", chooserMessage(screen), Icon::Question)) {
    nav_.cmdReports();
    return;
  }
  WindowArgs args;
  if (screen.gameArguments)
    args = {std::string("0101006461"), std::string("Brentford"), std::string("Arsenal"), std::string("01059"),
            std::string("01018")};
  // Replaces the whole list, so a row with both flags set would open without a game.
  if (screen.noGame) args = {std::string(codes::kOpenWithoutGame)};
  const WindowAnswer a = frame().openWindow(screen.window, args);
  // The close value counts only for rows that carry the flag. The screen's own jump sets just the
  // selection, so the head-to-head page still has to be opened from here.
  if (screen.headToHeadAnswer && a.answered("h2h")) nav_.cmdCompare();
}

void Launcher::cmdtoday() {
  if (nav_.hooks().suggestions) {
    // The hook brings up frmtoday itself, so going on to the call below would open it a second
    // time.
    nav_.hooks().suggestions();
    return;
  }
  frame().openWindow("frmtoday");
}

void Launcher::cmdPoisson() {
  const LaunchGame g = poissonGame(ctx().tables().at(slot::meciuri), ctx().clock().today());
  frame().openWindow("frmpoisson", {g.codmeci, g.txtechipa1, g.txtechipa2, 1.8, 1.1});
}

void Launcher::cmdPortfolio() { frame().openWindow("frmportfolio"); }

void Launcher::cmdlivestats() {
  int& flag = ctx().state().windows.vplivegames;
  if (flag != 0) {
    ctx().prompter().tell(Icon::Warning, "Info.",
                          "Live Games Window is open!\n\nPlease check if it not minimized on bottom left.");
    return;
  }
  flag = 1;
  // A window that fails while it is being built leaves the flag down too.
  struct Lower {
    // A reference, so the destructor lowers the flag in the program state itself, also when
    // openWindow throws.
    int& flag;
    bool opened = false;
    ~Lower() {
      if (!opened) flag = 0;
    }
  } lower{flag};
  const WindowAnswer a = frame().openWindow("frmlivestats", {}, [&flag] { flag = 0; });
  // With a window standing, the guard leaves the flag up and the close callback becomes the one to
  // lower it.
  lower.opened = a.status == WindowAnswer::Status::Opened;
}

void Launcher::Command2() { frame().openWindow("frmearlyalert"); }

void Launcher::Command3() { nav_.advancedGoals(); }

void Launcher::cmdcheckalerts() { frame().openWindow("frmearlyalertcheck", {1.0}); }

void Launcher::Label12() { frame().openWindow("frmsoftondemand"); }

void Launcher::cmdpeall() { frame().openWindow("frmsoftondemand"); }

void Launcher::cmdpe(int n) {
  // Comes first, so a disabled button is never looked up and opens nothing.
  if (!exampleEnabled(n)) return;
  const privatescreens::ExampleButton e = privatescreens::exampleButton(n);
  if (e.window.empty()) return;  // button 12 opens nothing
  WindowArgs args;
  // The count builds up: 0 passes nothing, 1 passes the code for opening without a game, and 2
  // passes that code followed by 1.0.
  if (e.arguments >= 1) args.emplace_back(std::string(codes::kOpenWithoutGame));
  if (e.arguments == 2) args.emplace_back(1.0);
  const WindowAnswer a = frame().openWindow(e.window, args);
  // Only button 1 acts on the close value; the other examples end when their window has been
  // opened.
  if (n == 1 && a.answered("h2h")) nav_.cmdCompare();
}

}  // namespace zelkor::app
