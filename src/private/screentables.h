#pragma once
// The customer screens: windows made for single customers, each reading
// the shared match, team and league tables and writing only tables of its
// own. This folder holds their engines (namespace `privatescreens`,
// `private` being a keyword); `ui/` their windows.
//
// What every screen reuses, built once here and extended in place:
// - screentables.h: the layouts of every screen's tables (one call for the
//   program and the demo generator) and `ScreenTable`, a table in its own
//   slot of the private range of data/slots.h;
// - windowoptions.h: how a screen's window looks, as data;
// - leaguechoice.h: the league lists of the screens, fixed rows then every
//   league of `campionate`;
// - leaguescope.h: what a league choice keeps (all, My leagues, My teams,
//   one league);
// - leaguecodes.h: the fixed league-code lists the screens once went by;
// - progresscaptions.h: the wait labels' texts.
// Then one family of flat files per screen kind: `ratingyield...` for the
// rating-and-yield screens (`frmmarvok`, `frmtessin`, `frmsappol`,
// `frmdrevan2`), with `h2hrating` (their page 3), `tessinyields`
// (`frmtessin`'s seven yields) and `ratingyieldpoisson` (the one-game
// screens' "My Poisson"). Beside them what the date-range exports share:
// datedgames.h (the games of a window of days), streakfilter.h
// (recent-form conditions, the two condition sets, the export run),
// relvat.h (their export table); rounds.h (the round-by-round team
// records of `sorb`, `frmsorb` and `frmexample02`).
//
// The export skeleton of the customer export screens (`frmbrask` and the
// one-page export screens), each member calling it with its own fixed
// numbers:
// - exportskeleton.h: the season choice (SeasonSet), the history set of
//   played games (historyGames), each team's rows of it (HistoryByTeam:
//   newest n, before a day, meetings), the per-team league walk by a
//   team-list season (leagueTeams), league names by code, percentOf, and
//   a page's choices (ExportChoices);
// - gamecodeindex.h: a game's own record by its code;
// - customertable.h: a customer table's rows built in memory and put in
//   one rewrite (CustomerRows);
// - ui/exportscreen.h: the page or window of controls (ExportScreen,
//   ExportWindow) with the Export step;
// - leaguecodes.h: the export screens' fixed code lists, kept as data.
// Then a family per export screen: `brask...` for `frmbrask`; comingexports.h
// for the one-page exports of the coming games `frmpirol`, `frmdwint`,
// `frmfarnel`, `frmhadrix` and `frmgossup` (`pirol...` to `gossup...`);
// `bretim...` for `frmbretim`.
//
// The common part of the calculating screens (the match-filter screens,
// `frmsorb`, `frmostrug`, `frmulbrot` and the examples), on which each
// of them adds only its own rules:
// - leaguechoice.h: kFilterLeagueChoices (the four fixed rows), every
//   league row holding its record's `cod` (never a position in a fixed
//   list); leaguescope.h reads every My-leagues entry;
// - periods.h: the period list `cmbperiod` (each screen's items as data),
//   PeriodWindow (today from the context's Clock, both ends included) and
//   periodGames (the match index's dated lists, any state, cups out unless
//   kept, by date or in record order);
// - screencommon.h: ScreenSeasons (a screen's current season of a game's
//   country) and settleUnreachedRows (what a stop by Esc leaves: dropped
//   where only passing rows stay, kept as loaded elsewhere);
// - progresscaptions.h: every status text, the Esc screens' "Processing....
//   game no.     7 out of    12    Press ESC key ..." among them;
// - the slots of their tables (`vinsal`, `kemro`, `juvet`, `quilp`,
//   `pelmar`, `falzo`, `kuvret1`, `sorb`, `ostrug`, `ulbrot`, `ulbrotm`,
//   `ulbrots`) reserved in screentables.cpp: a screen declares only its
//   layout in registerPrivateLayouts (so the generator ships it empty);
// - ui/calculatescreen.h: CalculateScreen, the window (Label1, League:,
//   Calculate, Export, Return, the wait labels with Esc armed where the
//   screen stops), its table opened and emptied with the window and held
//   until it closes, Calculate's rows built in memory and put in one
//   rewrite, the export step, `vpreturn` and the close value;
// - ui/filterscreen.h: FilterScreen, the filter frame on it (period list
//   and pickers, the games grid with its flags, frozen columns and header
//   lines, unbound during a run and bound on row 1, a live fill, the
//   right-click to `frmmygames`, "Head to head");
// - ui/privatehost.h: PrivateHost, the main window's hooks (head-to-head
//   selection, Compare; later screens add theirs), and ScreenServices, what
//   registerPrivateWindows hands every screen (context, registry, host,
//   the session's match index).
// The one-click export screens stay on ExportScreen (ui/exportscreen.h).
//
// The match-filter screens' engines, each over plain inputs (a date range,
// a LeagueScope, the seasons, the options) filling its table:
// oddsaverage.h (`frmvinsal` and its example, `vinsal`), percentages.h
// (`frmkemro` and its example, `kemro`), minuteshare.h (`frmjuvet` and its
// example, `juvet`) and firstgoal.h (`frmquilp`, `quilp`);
// expectedtotal.h (`frmostrug` and `frmexample05`, `ostrug`) beside them,
// and seasonexport.h, the date-range statistics of `frmkuvret` (`kuvret1`).
//
// A screen's tables are its own: the slots of the range are taken by no
// other window, so opening one never closes a table that another owner
// holds, and a screen closes only what it opened; a table that another
// window holds in its slot already (the examples' launcher and `quilp`) is
// shared and left open.
//
// More families: the match-filter engines `oddsaverage` (`frmvinsal`,
// `frmexample01`), `percentages` (`frmkemro`, `frmexample06`), `minuteshare`
// (`frmjuvet`, `frmexample04`) and `firstgoal` (`frmquilp`, its statistics
// panel's figures), with `gamerow` (their rows' computed fields); the
// venue-record filter `venuerecords` with its similar-match statistics
// `similarstats` (`frmpelmar`); the parameter-set export `parametersets`
// (`frmfalzo`; the date-range exports' shared terms in paramsets.h);
// `sot...` for `frmulbrot` (`sotvalue` the calculation from shots on target,
// `sotmarkers` the re-marking and market yields, `sotslots` its ten saved
// slots); the numbered example buttons (`examplebuttons`, also the home
// page's) and `refreshlive` (the attempts' outcome over the shared
// live-goals download).
//
// In ui/: the window bases (`screenwindow`, `exportscreen`,
// `calculatescreen`, `filterscreen`, the host hooks `privatehost`); the
// pages and the filter windows (`oddsaveragewindow`, `percentageswindow`,
// `minutesharewindow`, `firstgoalwindow`, `sotscreen`, `expectedtotalwindow`
// with the streak page, `venuerecordswindow`), `seasonexportwindow`,
// `parametersetwindow`; the examples' launcher `frmsoftondemand`
// (`launcherwindow`, holding `quilp`) and `frmexportadv` (`exportadvwindow`,
// its attempts on a timer in `refreshliverun`); `streakexportwindow`
// (`frmrelvat`, `frmexample03`) and `roundswindow` (`frmsorb`,
// `frmexample02`).

#include <cstdint>
#include <string_view>

#include "data/store.h"
#include "data/table.h"

namespace zelkor::privatescreens {

// Every layout of the customer screens' tables: each ships in the data
// folder and is created empty from its layout when its file is missing.
void registerPrivateLayouts(LayoutRegistry& registry);

// The slot of a screen table's name, in [kPrivateSlotFirst,
// kPrivateSlotLast]; a name without one is a Failure (err::NotFound).
int slotOf(std::string_view table);

// A screen's table in its slot for as long as the object stands.
class ScreenTable {
 public:
  // Opens the table of the data folder in its slot (`empty` zaps it). A
  // missing file is created from its layout; a file that does not open is
  // the store's Failure, and nothing stays open. A table that another
  // holder has open in its slot already is shared (and emptied when
  // `empty`), and stays open when this object ends.
  ScreenTable(TableStore& store, std::string_view name, bool empty = false);
  // Closes the slot it opened, unless another table was opened there since
  // (told by the store's generation, never by the table's address).
  ~ScreenTable();
  ScreenTable(const ScreenTable&) = delete;
  ScreenTable& operator=(const ScreenTable&) = delete;

  Table& get() const { return *table_; }
  Table& operator*() const { return *table_; }
  Table* operator->() const { return table_; }
  int slot() const { return slot_; }

 private:
  TableStore& store_;
  int slot_;
  Table* table_;
  std::uint64_t generation_ = 0;
  bool owned_ = true;
};

}  // namespace zelkor::privatescreens
