#pragma once
// The scope panel of the upcoming page (" Leagues/Teams", `Container1`) and
// its advanced stats selector, without widgets: the texts of the scope and
// exclusion lists by position (the positions of upcoming/selection over
// the league table's row count), the caption of "Show only my alerts" by
// the kind of scope, "Selected league" taken from the current game, and
// what a change of the advanced stats writes.

#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "data/settings.h"
#include "data/table.h"

namespace zelkor::upcoming {

// One line of a list; a separator cannot be chosen.
struct ScopeItem {
  std::string text;
  bool separator = false;
  friend bool operator==(const ScopeItem&, const ScopeItem&) = default;
};

// `cmbleagues`: 30 fixed lines, one per league of `campionate` ("England 1"
// or "England-Premier L" by `vpleaguestype`), "StatisticLeagues". The list
// names come from the settings as they are now.
std::vector<ScopeItem> scopeItems(const SettingsStore& settings, const Table& campionate,
                                  std::string_view vpleaguestype);
// `cmbnotleagues`: 18 fixed lines, the leagues as "country-name",
// "StatisticLeagues".
std::vector<ScopeItem> exclusionItems(const SettingsStore& settings, const Table& campionate);

// The caption of `chkmyalerts` for a scope position.
std::string myAlertsCaption(int position, int leagueRows);
inline constexpr std::string_view kMyAlertsStartCaption = "Show only my alerts all leagues";

// "Selected league": `vptara` and `vpcampionat` from the game code of the
// current game. Without a current game they stay as they are (false).
bool takeSelectedLeague(ProgramState::Selection& s, std::string_view gameCode);

// An advanced stats position (1 "No adv stats" .. 6): element 24 and
// character 12 of `vphidecolumns` ("0" for 1, else "1"). Whether grid
// column 18 shows.
bool setAdvancedStats(ProgramState::Upcoming& u, int position);
inline constexpr std::array<std::string_view, 6> kAdvancedStatsItems = {
    "No adv stats", "FT CS", "HT CS", "HT/FT results", "H2H FT/HT", "H2H O/U"};

}  // namespace zelkor::upcoming
