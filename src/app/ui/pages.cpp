/*
 * Gives the subsystems' pages their places in the page frame and joins them to the rest of the
 * window in two passes. installPages() runs before the navigation stands: it builds each page with
 * a host of callbacks that look up the navigation only when they are called. wirePages() runs once
 * the navigation exists and goes the other way, filling the navigation's hooks with calls into the
 * installed pages. Both reach a page by its number and cast it without a check, so the class
 * installed at a number and the class cast to must be changed together.
 */
#include "app/ui/pages.h"

#include <optional>


#include "app/jumps.h"
#include "app/links.h"
#include "app/morebuttons.h"
#include "app/navigation.h"
#include "app/ui/exportview.h"
#include "app/ui/framecontrols.h"
#include "app/ui/leaguetreeview.h"
#include "app/ui/mainwindow.h"
#include "app/ui/morepopup.h"
#include "app/ui/navigationui.h"
#include "app/ui/pageframe.h"
#include "app/ui/selectionheader.h"
#include "app/ui/toolbar.h"
#include "betting/store.h"
#include "goals/ui/goalspage.h"
#include "headtohead/ui/headtoheadpage.h"
#include "rating/ui/ratingpage.h"
#include "settings/ui/settingspage.h"
#include "statistics/ui/statisticspage.h"
#include "tables/ui/tablespage.h"
#include "ui/windowregistry.h"
#include "upcoming/ui/alerts/alertstab.h"
#include "upcoming/ui/highlight/customcolumns.h"
#include "upcoming/ui/panels/gridactions.h"
#include "upcoming/ui/upcomingpage.h"
#include "upcoming/ui/upcomingrefresh.h"
#include "upsets/ui/patternfilterspage.h"
#include "upsets/ui/upsetspage.h"
#include "valuerating/ui/valueratingpage.h"

namespace zelkor::app {

namespace {

// The Settings page's ways into the frame. The navigation stands only
// after the pages are installed, so each reaches it when it runs.
settings::ui::SettingsPageHost settingsHost(MainWindow& window) {
  settings::ui::SettingsPageHost host;
  MainWindow* w = &window;
  host.leagueSelector = [w] { w->navigation().refreshSelector(); };
  // The style is read from the state when the callback runs, so a choice changed since the page
  // was built is the one applied.
  host.toolbarInit = [w] { w->toolbar()->setMenuStyle(w->context().state().display.vptipmeniu); };
  host.moreButtonsInit = [w] { w->navigation().popup()->init(w->context().state().display.vptipmeniu); };
  host.resetColours = [w] { w->resetColours(); };
  host.goToRating = [w] { w->navigation().more().cmdRating(); };
  host.goToUpcoming = [w] { w->navigation().navigation().cmdPreview(); };
  host.goToRatingV = [w] { w->navigation().navigation().cmdRatingV(); };
  // The virtual teams just saved: the virtual league's own-team list anew.
  host.virtualTeamCombo = [w] {
    // The page is looked up at each call instead of being captured. The cast holds because
    // installPages() puts a TablesPage at this number before it builds the Settings page.
    static_cast<tables::ui::TablesPage*>(w->pgfMain()->page(PageFrame::Tables))->initVirtualTeams();
  };
  // The upcoming page's REFRESH! follows the refresh option, and its
  // average columns 49 and 50 the average option.
  host.upcomingRefreshEnabled = [w](bool) {
    static_cast<upcoming::ui::UpcomingPage*>(w->pgfMain()->page(PageFrame::Upcoming))->refreshTools()->applyRefreshMode();
  };
  host.upcomingAverageCaption = [w](const QString& caption) {
    static_cast<upcoming::ui::UpcomingPage*>(w->pgfMain()->page(PageFrame::Upcoming))->setAverageCaption(caption);
  };
  return host;
}

}  // namespace

// The order matters in places: later hosts copy callbacks from earlier ones (`tables`, `stat`,
// `goals`), so those must be filled first. The callbacks hold the window by reference and
// therefore must not run after it is gone. Do not call navigation() directly in this body, only
// inside a callback.
void installPages(MainWindow& window) {
  tables::ui::TablesPageHost tables;
  tables.status = [&window](const QString& text) { window.setStatus(text); };
  tables.caption = [&window](const std::string& text) { window.header()->setCaption(QString::fromStdString(text)); };
  // The focus moves to the league tree first, then the node the navigation has kept is run again,
  // which reloads the tables without a new selection.
  tables.refreshTables = [&window] {
    window.navigation().tree()->setFocus();
    window.navigation().navigation().rerunKeptNode();
  };
  tables.openSettings = [&window] { window.navigation().navigation().cmdSettings(""); };
  // Opening and closing are separate calls, so a page that passes true must pass false on each way
  // out, or the wait window stays up.
  tables.waitWindow = [&window](bool shown) {
    if (shown) window.windows().open("frmsplash");
    else window.windows().close("frmsplash");
  };
  auto* page = new tables::ui::TablesPage(window.context(), tables);
  window.pgfMain()->install(PageFrame::Tables, page);
  // Runs after the page's own visit when showPage() brings it up, and the toolbar runs it at its
  // loader step.
  window.pgfMain()->setLoader(PageFrame::Tables, [page] { page->refreshStandings(); });

  window.pgfMain()->install(PageFrame::H2h, new headtohead::ui::HeadToHeadPage(window.context()));
  window.pgfMain()->install(PageFrame::Upcoming, new upcoming::ui::UpcomingPage(window.context()));

  goals::ui::GoalsPageHost goals;
  goals.downloadProgress = [&window](quint64 soFar, quint64 total) { window.showDownloadProgress(soFar, total); };
  goals.openWindow = [&window](const std::string& name) { window.navigation().openWindow(name, {}, {}); };
  window.pgfMain()->install(PageFrame::Goals, new goals::ui::GoalsPage(window.context(), goals));
  // The upsets page computes only through its buttons and the More
  // popup's Upsets (the navigation's `zzupsets`, which recomputes it).
  window.pgfMain()->install(PageFrame::Upsets, new upsets::ui::UpsetsPage(window.context()));
  upsets::ui::PatternFiltersPageHost filters;
  // The same callback as the Tables page has, so both pages drive the one `frmsplash` window.
  filters.waitWindow = tables.waitWindow;
  window.pgfMain()->install(PageFrame::Filters, new upsets::ui::PatternFiltersPage(window.context(), filters));

  statistics::ui::StatisticsPageHost stat;
  stat.status = [&window](const QString& text) { window.setStatus(text); };
  stat.headToHead = [&window](const std::string& game, const std::string& home, const std::string& away) {
    // The jump keeps `vpliga`: the page shows another league's game.
    headToHeadJump(window.context().state(), JumpGame{game, home, away}, false);
    // Comes after the jump, so that the game is already in the state when the comparison opens.
    window.navigation().navigation().cmdCompare();
  };
  stat.customColumns = [&window] { window.navigation().openWindow("frmcustomstats"); };
  stat.openForum = [&window] { window.context().urls().open(linkAddress(Link::Forum)); };
  window.pgfMain()->install(PageFrame::Stat, new statistics::ui::StatisticsPage(window.context(), stat));

  valuerating::ui::ValueRatingPageHost ratingv;
  ratingv.compare = [&window] { window.navigation().navigation().cmdCompare(); };
  // The list's action menu: the upcoming page's action window offering
  // the actions a value row has.
  window.windows().add(
      "frmratingvrightclick",
      [](QWidget* parent, const ui::WindowArgs& args) {
        // The same class serves `frmupcomingrightclick` in wirePages(); here it also gets its own
        // window name and the list of action numbers it may offer.
        return new upcoming::ui::ActionWindow(args, "frmratingvrightclick", {1, 2, 3, 6, 12, 22, 25}, parent);
      },
      {.modal = true});
  ratingv.openWindow = [&window](const std::string& name, const ui::WindowArgs& args) {
    // My bets records a bet on one game with the bets tables open around it.
    std::optional<betting::BetsSession> bets;
    // The optional is filled for `frmmybets` alone and lives to the end of the callback, so the
    // session covers the whole open() call and ends after the answer is taken. Other windows open
    // without a session.
    if (sameName(name, "frmmybets")) bets.emplace(window.context().tables());
    return window.windows().open(name, args);
  };
  ratingv.isOpen = [&window](const std::string& name) { return window.windows().isOpen(name); };
  ratingv.status = [&window](const QString& text) { window.setStatus(text); };
  ratingv.openSettings = [&window] { window.navigation().navigation().cmdSettings(""); };
  auto* ratingvPage = new valuerating::ui::ValueRatingPage(window.context(), ratingv);
  window.pgfMain()->install(PageFrame::RatingV, ratingvPage);
  // The first visit's "Load": silent, since `vpratingv` is still false then.
  window.pgfMain()->setLoader(PageFrame::RatingV, [ratingvPage] { ratingvPage->loadDefault(); });
  rating::ui::RatingPageHost rating;
  // Copied from the Statistics and Tables hosts, so a jump from the rating page also keeps
  // `vpliga`, and a change to those callbacks above changes this page too.
  rating.status = stat.status;
  rating.headToHead = stat.headToHead;
  rating.openSettings = tables.openSettings;
  rating.myGames = [&window](const std::vector<Value>& args) {
    window.navigation().openWindow("frmmygames", args, {});
  };
  rating.myBets = [&window](const std::vector<Value>& args) {
    // Named although nothing reads it: its lifetime is what counts. As an unnamed temporary it
    // would end before the window opens. No test of the name is needed here, since this callback
    // opens only My bets.
    const betting::BetsSession session(window.context().tables());
    window.navigation().openWindow("frmmybets", args, {});
  };
  // The upcoming page's marks rebuild by its own right-click choice.
  rating.upcomingRightClick = [&window] {
    static_cast<upcoming::ui::UpcomingPage*>(window.pgfMain()->page(PageFrame::Upcoming))->rebuildMarks();
  };
  rating.upcomingCalculate = [&window] {
    auto* up = static_cast<upcoming::ui::UpcomingPage*>(window.pgfMain()->page(PageFrame::Upcoming));
    up->run(0);
  };
  rating.downloadProgress = goals.downloadProgress;
  window.pgfMain()->install(PageFrame::Rating, new rating::ui::RatingPage(window.context(), rating));

  installExportPage(window);

  // Kept in a local because the alerts tab below takes two of its callbacks, which gives the tab
  // the same ways to the Upcoming and Value rating pages as the Settings page has.
  const settings::ui::SettingsPageHost settings = settingsHost(window);
  auto* settingsPage = new settings::ui::SettingsPage(window.context(), settings);
  window.pgfMain()->install(PageFrame::Settings, settingsPage);
  // Tab 4: the alerts editor and its ten slots, coloured once the tables are open.
  auto* alertsTab =
      new upcoming::ui::AlertsTab(window.context(), upcoming::ui::AlertsTabHost{settings.goToUpcoming, settings.goToRatingV});
  settingsPage->setAlertsTab(alertsTab);
  // The tab is also the connection's context object, so Qt drops the connection if the tab is
  // deleted before the signal comes.
  QObject::connect(&window, &MainWindow::initialised, alertsTab, [alertsTab] { alertsTab->init(); });
  window.pgfMain()->setLoader(PageFrame::Settings, [settingsPage] { settingsPage->visit(); });
}

// Needs installPages() done and the navigation standing. The hooks capture the page pointers
// themselves, so a page installed later at one of these numbers would leave its hooks pointing at
// a deleted object; such a replacement has to come before this call, or the hooks must be set
// again.
void wirePages(MainWindow& window) {
  auto* t = static_cast<tables::ui::TablesPage*>(window.pgfMain()->page(PageFrame::Tables));
  // A reference, so each assignment below lands in the navigation's own hooks and replaces what
  // stood in that hook before.
  PageHooks& h = window.navigation().hooks();
  h.zzresetcontroale = [t] { t->resetOptions(); };
  h.zzrefreshbutoane = [t] { t->refreshOptionMarks(); };
  h.tablesSubPage = [t] { return t->subPage(); };
  h.showTablesSubPage = [t](int position) { t->setSubPage(position); };
  h.tablesStandardLayout = [t] { t->standardLayout(); };
  h.hideEloChart = [t] { t->hideEloChart(); };
  h.tablesColours = [t] { t->resetColours(); };
  // The players procedures of the load sequence stay empty hooks.
  auto* hh = static_cast<headtohead::ui::HeadToHeadPage*>(window.pgfMain()->page(PageFrame::H2h));
  h.h2hFirstPage = [hh] { hh->showTablesTab(); };
  h.zzheadtoheadreset = [hh] { hh->reset(); };
  // The two sides are separate steps of the load sequence, so each hook loads just its own side
  // through the same method.
  h.zzheadtohead1 = [hh] { hh->loadSide(football::Side::Home); };
  h.zzheadtohead2 = [hh] { hh->loadSide(football::Side::Away); };
  h.h2hColours = [hh] { hh->resetColours(); };
  // The controls are set up only at the window's initialised signal, not here, and the page as
  // context object ends the connection with itself.
  QObject::connect(&window, &MainWindow::initialised, hh, [hh] { hh->initControls(); });
  auto* up = static_cast<upcoming::ui::UpcomingPage*>(window.pgfMain()->page(PageFrame::Upcoming));
  h.zzupcomingmatches = [up] { up->enter(); };
  h.upcomingColours = [up] { up->resetColours(); };
  // Not a page hook but a callback of the frame controls, so those must already be built when this
  // runs. Both flags are passed on unchanged.
  window.navigation().controls()->upcoming.grid = [up](bool big, bool wide) { up->enlarge(big, wide); };
  // The custom-columns window and the typed filter's help link.
  window.windows().add(
      "frmcustom",
      [&window](QWidget* parent, const ui::WindowArgs&) {
        return new upcoming::ui::CustomColumnsDialog(window.context(), parent);
      },
      ui::WindowOptions{true, true, false, true});
  up->openCustomColumns = [&window] { window.windows().open("frmcustom"); };
  up->openFilterHelp = [&window] { window.context().urls().open(linkAddress(Link::FilterHelp)); };
  // The jumps of the current row and the tutorial buttons.
  up->headToHeadJump = [&window](const std::string& game, const std::string& home, const std::string& away) {
    window.navigation().navigation().headToHeadJump(JumpGame{game, home, away});
  };
  up->goalsJump = [&window](const std::string& game, const std::string& home, const std::string& away) {
    window.navigation().navigation().goalsJump(JumpGame{game, home, away});
  };
  up->openTutorial = [&window](int k) {
    const Link links[] = {Link::UpcomingTutorial1, Link::UpcomingTutorial2, Link::UpcomingTutorial3};
    // The buttons count from 1 and the array from 0: k = 2 opens links[1], UpcomingTutorial2. A
    // number outside 1 to 3 does nothing, which also keeps the index inside the array.
    if (k >= 1 && k <= 3) window.context().urls().open(linkAddress(links[k - 1]));
  };

  up->openForum = [&window] { window.context().urls().open(linkAddress(Link::Forum)); };
  up->openSettings = [&window] { window.navigation().navigation().cmdSettings(""); };
  up->openWindow = [&window](const std::string& name, const std::vector<std::string>& args) {
    // The page hands over plain strings; each becomes one window argument, in the same order.
    WindowArgs values(args.begin(), args.end());
    window.navigation().openWindow(name, values);
  };
  // The grid's actions open the program's windows; the action window is
  // the upcoming page's own.
  window.windows().add(
      "frmupcomingrightclick",
      [](QWidget* parent, const ui::WindowArgs& args) { return new upcoming::ui::ActionWindow(args, parent); },
      {.modal = true});
  // The grid actions know only their own reply type, so the navigation's answer is turned into it
  // here: whether the window was shown, and the value it returned.
  up->gridActions().host().openWindow = [&window](std::string_view name, const std::vector<Value>& args) {
    const WindowAnswer a = window.navigation().openWindow(name, args);
    return upcoming::ui::WindowReply{a.shown(), a.value};
  };
  auto* s = static_cast<settings::ui::SettingsPage*>(window.pgfMain()->page(PageFrame::Settings));
  h.settingsSubPage = [s](int position) { s->setTab(position); };
  auto* g = static_cast<goals::ui::GoalsPage*>(window.pgfMain()->page(PageFrame::Goals));
  h.goalsOdds = [g](const OddsWindows& w) {
    // The three odds ranges are carried over by position, each as a pair of from and to, so the
    // order of the windows has to be the same on both sides.
    g->presetOdds({{{w[0].from, w[0].to}, {w[1].from, w[1].to}, {w[2].from, w[2].to}}});
  };
  h.zzgraficgoals1 = [g] { g->compute(); };
  auto* stat = static_cast<statistics::ui::StatisticsPage*>(window.pgfMain()->page(PageFrame::Stat));
  h.zzstatistics = [stat] { stat->setUp(); };
  auto* rating = static_cast<rating::ui::RatingPage*>(window.pgfMain()->page(PageFrame::Rating));
  // Despite the hook's name the check belongs to the Rating page, not to the Settings page.
  h.zzsettingsdefault = [rating] { rating->settingsCheck(); };
  wireExportView(window);
}

}  // namespace zelkor::app
