#pragma once
// A saved configuration gathered from the Upcoming page and put back on
// it, without widgets: the program state, the builders' model and the
// period rules here; the highlight frame's Filters tab and the custom
// switch come and go as a HighlightFilters, which the page reads from and sets
// into its widgets.
//
// The load sets every control a configuration holds from the slot alone,
// the away side like the home side (its Range tab from the away column 1,
// its Odds tab from row 2), so the same slot gives the same page whatever
// the page showed before. Dates, weekdays and the kick-off text are not
// part of a configuration and stay.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/programstate.h"
#include "upcoming/builders/builder.h"
#include "upcoming/builders/seasonlist.h"
#include "upcoming/configurations/configuration.h"
#include "upcoming/controls.h"
#include "upcoming/listfilter.h"

namespace zelkor::upcoming {

// The Filters tab and the custom switch as a configuration holds them.
struct HighlightFilters {
  std::array<int, 5> homeTicks{}, awayTicks{};  // Chkc1h .. Chkc5h, Chkc1a .. Chkc5a
  int allNone = 1;                              // cmbchkall
  int minimumHome = 0, minimumAway = 0;         // spngameshome, spngamesaway
  int customHomeTick = 0, customAwayTick = 0;   // chkcch, chkcca
  int customShown = 0;                          // chkcustom
  bool operator==(const HighlightFilters&) const = default;
};

// `name` is the name box's text.
PageConfiguration gatherConfiguration(const ProgramState& state, const Builder& builders, const PageControls& controls,
                                      const HighlightFilters& tab, const std::string& name);

// What of `c` the page sets into its Filters tab.
HighlightFilters highlightFiltersOf(const PageConfiguration& c);

// Steps of the load on the model, in the load's order for each side: the
// period choice with its change, the column flags with the side switch,
// the column settings, column 1's option and details, the Range tab from
// column 1 and the Odds tab from the side's row, the grid columns' headers
// (through `host`), then the highlights, the side link, the league
// selector, the custom columns' highlights and definitions. Any automatic
// run the handlers ask for is dropped: the caller runs once at the end.
void applyConfiguration(ProgramState& state, Builder& builders, BuilderHost& host, DateRange& dates,
                        PageControls& controls, const PageConfiguration& c);

// What a load clears on the list (every row, `list` may be null) and in
// the state before it sets any control: the ten value columns 0 unless
// the table copy keeps them (`keepValues`), the strength pair from form
// (`formElo` 1) or ELO (2), the highlight flags `selectat1`..`selectat10`
// off, and both last-N team filters off (elements 26 and 27 at 1, the two
// flags 0, `jucatori1` and `jucatori2` 0). A configuration holds no
// last-N filter, so none outlives a load.
void clearComputedState(ProgramState::Upcoming& u, Table* list, bool keepValues, int formElo);

// ---- the name box at slot 0: a team search ----
// " Home" or " Away" in the text (any letter case) searches that side by
// the text up to and including the blank before the word; otherwise both
// sides by the whole text. Empty text, or the placeholder, searches none.
struct TeamSearch {
  int venue = 0;  // 0 either side, 1 home, 2 away
  std::string text;
};
std::optional<TeamSearch> teamSearchOf(std::string_view typed);
// The list filter's predicate: the team name contains the text, letter
// case ignored. The text is matched as it stands, never read as a condition.
ListFilter::Predicate teamSearchFilter(const Table& list, const TeamSearch& search);

}  // namespace zelkor::upcoming
