#pragma once
// What the navigation needs of the main window, without its widgets: the
// frame's own controls (page frame, selection caption and flag, tutorial
// link, league tree, the upcoming grid's enlarge buttons), the windows it
// opens by name, and the hooks by which the pages of other subsystems
// compute. The main window implements Frame; tests implement it with a
// recorder.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/jumps.h"
#include "data/table.h"
#include "platform/hookstates.h"

namespace zelkor::app {

// Pages of the page frame `pgfMain`.
namespace page {
inline constexpr int pagHome = 1;
inline constexpr int pagTables = 2;
inline constexpr int pagH2h = 3;
inline constexpr int pagUpcoming = 4;
inline constexpr int pagStat = 5;
inline constexpr int pagRating = 6;
inline constexpr int pagPlayers = 7;
inline constexpr int pagReports = 8;
inline constexpr int pagUpdates = 9;
inline constexpr int pagSettings = 10;
inline constexpr int pagTournament = 11;
inline constexpr int pagGoals = 12;
inline constexpr int pagUpsets = 13;
inline constexpr int pagfilters = 14;
inline constexpr int PagRatingV = 15;
}  // namespace page

// Arguments of a window, in the order it takes them.
using WindowArgs = std::vector<Value>;

// What became of opening a window.
struct WindowAnswer {
  enum class Status {
    Opened,        // a modeless window stands
    Closed,        // a modal window ran and closed; `value` is its close value
    Refused,       // a single-copy window already open was brought forward
    NotAvailable,  // not part of the program (the notice was shown)
    NotBuilt,      // its subsystem is not built yet (the notice was shown)
  };
  Status status = Status::NotBuilt;
  Value value;

  bool shown() const { return status == Status::Opened || status == Status::Closed; }
  // The close value as text (trimmed) or number.
  bool answered(std::string_view text) const;
  bool answered(double number) const;
};

class Frame {
 public:
  virtual ~Frame() = default;
  // Brings page n of `pgfMain` to the front.
  virtual void showPage(int page) = 0;
  // The selection caption `lblLeagueSelect`, written as given.
  virtual void setCaption(std::string_view text) = 0;
  // The arrow "imagini/flags/arrowleft.png" in `imgFlagSelect`, shown.
  virtual void showArrow() = 0;
  // The flag "imagini/flags/" + code + ".png" in `imgFlagSelect` when that
  // file exists; otherwise the picture stays as it is.
  virtual void showFlag(std::string_view countryCode) = 0;
  // The "Video tutorial" link: its address, or hidden.
  virtual void setTutorialLink(const std::optional<std::string>& url) = 0;
  virtual void collapseTree() = 0;
  // Brings an enlarged upcoming grid back to its size through the frame's
  // enlarge buttons.
  virtual void collapseUpcomingGrid() = 0;

  // Opens a window by its name. `onClosed` runs when the window goes away,
  // however it is closed (not at all when it did not open).
  virtual WindowAnswer openWindow(std::string_view name, const WindowArgs& args = {},
                                  std::function<void()> onClosed = {}) = 0;
  virtual bool isWindowOpen(std::string_view name) const = 0;
  // Shows an open window in front; false when none is open.
  virtual bool raiseWindow(std::string_view name) = 0;
};

// The parts of other subsystems' pages that the navigation runs. The main
// window fills every one (hookStates() below, which its test walks) but
// those that say why they stay empty; an empty hook does nothing. The hooks
// keep the traditional names of the services they stand for
// (`zzafiseazatables` ...).
struct PageHooks {
  // Tables page (standings).
  std::function<void()> zzresetcontroale;
  std::function<void()> zzrefreshbutoane;
  std::function<void()> zzafiseazatables;
  std::function<int()> tablesSubPage;           // the active sub-page of `pgfView`; 1 when empty
  std::function<void(int)> showTablesSubPage;   // 7, the virtual league, also disables `cmdplay`
  std::function<void()> tablesStandardLayout;   // charts and yield hidden, grids collapsed
  std::function<void()> hideEloChart;           // `cntELO` and `grfELO` hidden
  // Head-to-head page.
  std::function<void()> h2hFirstPage;
  std::function<void()> zzheadtoheadreset;
  std::function<void()> zzheadtohead1;
  std::function<void()> zzheadtohead2;
  // The players' procedures of the head-to-head load stay empty: the
  // players page is not part of the program, so there is nothing to load.
  std::function<void()> zzheadtoheadplayersreset;
  std::function<void()> zzheadtoheadplayers;
  std::function<void()> zzheadtoheadlineups;
  // Upcoming, statistics, value rating, goals, settings, updates, rating
  // and upsets pages.
  std::function<void()> zzupcomingmatches;
  std::function<void()> zzstatistics;
  std::function<void()> ratingvLoadDefault;      // `PagRatingV.cmdloaddefault.Click`
  std::function<void(const OddsWindows&)> goalsOdds;  // lists to "--", spinners set and disabled
  std::function<void()> zzgraficgoals1;
  std::function<void(int)> settingsSubPage;     // the page of `pgfsettings`
  std::function<void()> zzsettings;
  std::function<void()> zzupdates;
  std::function<void()> zzsettingsdefault;
  std::function<void()> zzupsets;
  // Windows and actions of other subsystems reached from the toolbar and
  // the home page. Empty: the not-built notice (export) or the window by
  // its name (suggestions).
  std::function<void()> exportView;             // `cmdReports`: the export of the current view
  std::function<void()> suggestions;            // `cmdtoday`: the download, then `frmtoday`
  std::function<void()> exit;                   // `cmdExit`
  // The colour refresh (`zz_resetcolours`): each page's colour-coded grids
  // set up again from the colour settings, in this order.
  std::function<void()> tablesColours;          // the six grids of the Tables page
  std::function<void()> h2hColours;             // the two games grids of the head-to-head page
  std::function<void()> upcomingColours;        // the upcoming grid, the ninth and last
};

// Runs the colour refresh hooks in their order; an empty hook is a page
// not built yet.
void resetColours(const PageHooks& hooks);

// Every hook the main window fills (platform/hookstates.h).
inline HookStates hookStates(const PageHooks& h) {
  const auto& [zzresetcontroale, zzrefreshbutoane, zzafiseazatables, tablesSubPage, showTablesSubPage,
               tablesStandardLayout, hideEloChart, h2hFirstPage, zzheadtoheadreset, zzheadtohead1, zzheadtohead2,
               zzheadtoheadplayersreset, zzheadtoheadplayers, zzheadtoheadlineups, zzupcomingmatches, zzstatistics,
               ratingvLoadDefault, goalsOdds, zzgraficgoals1, settingsSubPage, zzsettings, zzupdates,
               zzsettingsdefault, zzupsets, exportView, suggestions, exit, tablesColours, h2hColours,
               upcomingColours] = h;
  (void)zzheadtoheadplayersreset, (void)zzheadtoheadplayers, (void)zzheadtoheadlineups;  // meant to stay empty
  return {ZK_HOOK(zzresetcontroale),  ZK_HOOK(zzrefreshbutoane),  ZK_HOOK(zzafiseazatables),
          ZK_HOOK(tablesSubPage),     ZK_HOOK(showTablesSubPage), ZK_HOOK(tablesStandardLayout),
          ZK_HOOK(hideEloChart),      ZK_HOOK(h2hFirstPage),      ZK_HOOK(zzheadtoheadreset),
          ZK_HOOK(zzheadtohead1),     ZK_HOOK(zzheadtohead2),     ZK_HOOK(zzupcomingmatches),
          ZK_HOOK(zzstatistics),      ZK_HOOK(ratingvLoadDefault), ZK_HOOK(goalsOdds),
          ZK_HOOK(zzgraficgoals1),    ZK_HOOK(settingsSubPage),   ZK_HOOK(zzsettings),
          ZK_HOOK(zzupdates),         ZK_HOOK(zzsettingsdefault), ZK_HOOK(zzupsets),
          ZK_HOOK(exportView),        ZK_HOOK(suggestions),       ZK_HOOK(exit),
          ZK_HOOK(tablesColours),     ZK_HOOK(h2hColours),        ZK_HOOK(upcomingColours)};
}

}  // namespace zelkor::app
