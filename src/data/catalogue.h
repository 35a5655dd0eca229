#pragma once
// The league catalogue: the 89 leagues of the 45 countries in catalogue
// order (the record order of `campionate` and of every LeagueSelectionString),
// the three league-name tables, the texts of league choosers and the
// naming style.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zelkor {

inline constexpr int kLeagueCount = 89;    // `vpnrcampionate`
inline constexpr int kMaxDivisions = 8;

// One league of the catalogue. `denumire`, the zones and `den3` are the
// values the shipped `campionate` carries for it (the demo data writes
// them); readers of the program take them from the table, which may differ.
struct League {
  std::string_view cod;          // "0101"
  std::string_view tara;         // country name, "England"
  std::string_view displayName;  // `vpleagues`: "Premier L"
  std::string_view denumire;     // league name in `campionate`: "Premier League"
  std::string_view shortPrefix;  // `vpleagues2` without the digit: "Eng"
  int teams;                     // clubs in the league (demo data, zone ranges)
  // Place ranges "01-04" of table zones 1-4 (`loc1_1`..`loc1_4`), 5-6
  // (`loc2_1`, `loc2_2`) and the unused seventh (`loc2_3`); "" is blank.
  std::array<std::string_view, 7> zones;
  std::string_view den3;         // "1": the goal-timing screen includes it
};

// The catalogue in order; leagues()[k - 1] is record k of `campionate`.
std::span<const League> leagues();
// The league of a code, nullptr when the code is not in the catalogue.
const League* findLeague(std::string_view cod);
// 1-based catalogue position of a league code, 0 when not in it.
int leaguePosition(std::string_view cod);

// ---- the three name tables ----
// 45 rows (country number) by 8 columns (division); 89 cells are filled,
// the others are empty.
struct LeagueNameTables {
  using Grid = std::array<std::array<std::string, kMaxDivisions>, 45>;
  Grid vpleagues;    // display names: "Premier L"
  Grid vpleagues1;   // "Country N": "England 1", "Czech Rep. 2"
  Grid vpleagues2;   // short codes: "Eng1", "SAU1"
  // The cell of a country number (1-45) and division (1-8); an empty text
  // outside the grid.
  const std::string& name(const Grid& grid, int country, int division) const;
};
// Built once from the catalogue; never changes while the program runs.
const LeagueNameTables& leagueNameTables();

// ---- naming style ----
// `vpleaguestype`: "1" shows "Country N" names, anything else display
// names.
inline bool countryNStyle(std::string_view vpleaguestype) { return vpleaguestype == "1"; }

// The league column of a list of games: "Country N" or the display name
// from the game code's country and division, optionally with the country
// name and "-" before a display name. The virtual league's games (6601)
// give "Virtual League" in either style. A code outside countries 01-45 or
// divisions 1-8 (cups, tournaments) or an empty cell gives `fallback`,
// which the list chooses ("", "N/A" or the text it had).
std::string leagueColumnText(std::string_view gameCode, std::string_view vpleaguestype,
                             bool countryFirst = false, std::string_view fallback = "");

// The short code of a country and division ("Eng1"); "N/A" when there is
// none.
std::string shortCode(int country, int division);
// The short code of a club for an export: its country's current division
// read from `sezoane` at the current season's position, division 1 when it
// has none that season, "N/A" when no short code exists.
std::string clubShortCode(std::string_view teamCode, std::string_view sezoane, int currentSeasonNr);

// ---- chooser texts ----
enum class ChooserText {
  Dash,         // "England-Premier League" (most choosers)
  SpacedDash,   // "England - Premier League" (the upsets and pattern-filters pages)
  Blank,        // "England Premier League" (the main window's selector)
  CodeFirst,    // "0101. England Premier League" (My leagues lists)
  ByStyle,      // "England 1" or "England-Premier L" (upcoming, value rating,
                // advanced goals)
};
// The item text of a league from its `campionate` record fields (trimmed
// here); ByStyle needs `vpleaguestype`.
std::string chooserText(ChooserText form, std::string_view cod, std::string_view tara,
                        std::string_view denumire, std::string_view vpleaguestype = "1");

}  // namespace zelkor
