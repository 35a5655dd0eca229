#pragma once
// The league choices of the live statistics window, as data: the leagues
// "All leagues" covers, and the 82 items of its league list `cmbtara`
// ("League(s):"): "All leagues", "My leagues 1" to "My leagues 3", "My
// games", then one row per league, "England-Premier League (2005-2024) :
// 0101", whose code is its last four characters.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zelkor::live {

// The 76 league codes of "All leagues", in their order (it holds 0702,
// 3201, 3202, 3401 and 3701 beside the list's rows and lacks 0504 to 0508
// and 2901).
std::span<const std::string_view> coveredLeagues();
bool isCoveredLeague(std::string_view leagueCode);

// What a list position chooses.
enum class LeagueScope { AllLeagues, MyLeagues, MyGames, OneLeague };
inline constexpr int kAllLeaguesItem = 1;
inline constexpr int kMyGamesItem = 5;
inline constexpr int kFirstLeagueItem = 6;
inline constexpr int kLeagueItems = 82;
// Position 1 all leagues, 2-4 My leagues 1-3, 5 My games, 6 on one league
// (and any position outside the list: no league of it is found).
LeagueScope scopeOf(int position);
// The My leagues list (0, 1, 2) of positions 2 to 4.
inline int myLeaguesListOf(int position) { return position - 2; }

// The 82 items, in the list's order.
std::span<const std::string_view> leagueItems();
// The item at a position (1-based); empty outside the list.
std::string_view leagueItem(int position);
// A league row's code: the last four characters of the trimmed item.
std::string leagueCodeOfItem(std::string_view item);

}  // namespace zelkor::live
