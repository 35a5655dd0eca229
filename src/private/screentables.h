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
// (recent-form conditions), relvat.h (their export table).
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
// `frmfarnel`, `frmhadrix` and `frmgossup` (`pirol...` to `gossup...`).
//
// A screen's tables are its own: the slots of the range are taken by no
// other window, so opening one never closes a table that another owner
// holds, and a screen closes only what it opened.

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
  // the store's Failure, and nothing stays open.
  ScreenTable(TableStore& store, std::string_view name, bool empty = false);
  // Closes the slot, unless another table was opened there since.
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
};

}  // namespace zelkor::privatescreens
