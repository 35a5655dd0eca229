#include "app/ui/windows.h"

#include <string>

#include <QPixmap>

#include "advancedgoals/ui/windows.h"
#include "alerts/ui/windows.h"
#include "app/jumps.h"
#include "app/links.h"
#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"
#include "app/navigation.h"
#include "app/windownames.h"
#include "app/ui/navigationui.h"
#include "app/ui/shownrows.h"
#include "betting/store.h"
#include "betting/ui/windows.h"
#include "goaltiming/ui/windows.h"
#include "live/ui/windows.h"
#include "private/ui/windows.h"
#include "ratingmaker/ui/windows.h"
#include "ui/notice.h"
#include "upcoming/ui/upcomingpage.h"
#include "valuerating/ui/valueratingpage.h"
#include "ui/waitwindow.h"

namespace zelkor::app {

namespace {

// A notice's "Do not show this again." answer goes into its settings key
// and its program-wide variable together.
ui::StoreValue storeInto(Context& ctx, const char* key, std::string ProgramState::Options::*variable) {
  return [&ctx, key, variable](const std::string& value) {
    ctx.settings().settingswrite(key, value);
    ctx.state().options.*variable = value;
  };
}

QPixmap logo(Context& ctx) {
  return QPixmap(QString::fromStdString((ctx.folders().imagini / "logozelkor.png").string()));
}

}  // namespace

privatescreens::ui::PrivateHost privateHostOf(MainWindow& w) {
  privatescreens::ui::PrivateHost host;
  host.selectHeadToHead = [&w](const privatescreens::ui::HeadToHeadGame& g) {
    privateScreenJump(w.context().state(), JumpGame{g.codmeci, g.homeTeam, g.awayTeam});
  };
  host.compare = [&w] { w.navigation().navigation().cmdCompare(); };
  host.valueRatingChoices = [&w] {
    const auto* page = static_cast<valuerating::ui::ValueRatingPage*>(w.pgfMain()->page(PageFrame::RatingV));
    const valuerating::RatingvOptions o = page->options();
    return privatescreens::ui::ValueRatingChoices{o.spnLast,           o.cmbseason,       o.opthomeelo ? 1 : 0,
                                                  o.optawayelo ? 1 : 0, o.spndifferenceelo, o.optftht};
  };
  host.myBets = [&w](const ui::WindowArgs& args) {
    // A bet on one game with the bets tables open around the dialog.
    const betting::BetsSession session(w.context().tables());
    w.windows().open("frmmybets", args);
  };
  host.clearAwayResults = [&w] {
    static_cast<upcoming::ui::UpcomingPage*>(w.pgfMain()->page(PageFrame::Upcoming))->clearAwayResults();
  };
  host.launcherLink = [](int number) { return std::string(launcherLinkAddress(number)); };
  host.announceWindow = [&w](std::string_view name) { w.navigation().announceWindow(name); };
  return host;
}

live::ui::LiveWindowHost liveWindowHostOf(MainWindow& w) {
  live::ui::LiveWindowHost host;
  host.showSettings = [&w] { w.navigation().navigation().cmdSettings("live"); };
  return host;
}

void registerWindows(MainWindow& w) {
  ui::WindowRegistry& reg = w.windows();
  Context& ctx = w.context();
  const ui::WindowOptions modal{true, true, false, true};

  // The bets tracker and its dialogs.
  betting::ui::registerBetsWindows(reg, ctx);

  // The customer screens.
  privatescreens::ui::registerPrivateWindows(reg, ctx, privateHostOf(w));

  // The rating maker.
  ratingmaker::ui::registerRatingMakerWindows(reg, ctx);

  // The early alert check.
  alerts::ui::registerAlertWindows(reg, ctx);

  // The goal-timing screen.
  goaltiming::ui::registerGoalTimingWindows(reg, ctx);

  // The live statistics window.
  live::ui::registerLiveWindows(reg, ctx, liveWindowHostOf(w));
  // The advanced goals window.
  advancedgoals::ui::registerAdvancedGoalsWindows(reg, ctx, agsHost(w));

  // The wait window of long computations.
  ui::addWaitWindow(reg);

  // The three notice windows.
  reg.add(
      "frmmessagesurvey",
      [&ctx](QWidget* parent, const ui::WindowArgs&) {
        const std::string site = ctx.state().server.vpsiteurl;
        const std::string survey = site.empty() ? std::string() : "https://" + site + "/survey";
        return ui::makeSurveyNotice(parent, ctx.urls(), survey, logo(ctx),
                                    storeInto(ctx, "Mesaj15", &ProgramState::Options::vpmessagestart15));
      },
      modal);
  reg.add(
      "frmmessageseason",
      [&ctx](QWidget* parent, const ui::WindowArgs&) {
        return ui::makeSeasonNotice(parent, storeInto(ctx, "Mesaj7", &ProgramState::Options::vpmessagestart7));
      },
      modal);
  reg.add(
      "frmmessagefilter",
      [&ctx](QWidget* parent, const ui::WindowArgs&) { return ui::makeFilterNotice(parent, logo(ctx)); }, modal);

  // Last, once every subsystem has registered: the names the openers pass
  // that nothing registered are outside the program.
  for (const WindowName& n : navigationWindows())
    if (!reg.knows(n.name)) reg.addOutside(std::string(n.name), std::string(n.caption));
}

}  // namespace zelkor::app
