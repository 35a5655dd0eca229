#pragma once
// The league tree: its nodes and keys, the header text of a node and what a
// click on a node does to the selection.
//
// LeagueTreeKey: "CC_" a country, "CC_L_" a league (L its division digit),
// "CC_L_SS" a season (SS a SeasonSelectionCode); the level follows from the
// length alone. The seven special roots (My leagues, My Teams, all leagues)
// are league-level keys at the top of the tree, and after them the root
// of the virtual league ("66_1_", its current season only): without it a
// user who saved the twenty virtual teams could not open their league.
//
// The tree is a fixed list: the countries and leagues a user can browse,
// each league with the season set it offers. The season codes are counted
// back from the data release's current season, so a new release moves the
// tree on with it.

#include <string>
#include <string_view>
#include <vector>

#include "data/codes.h"
#include "data/release.h"

namespace zelkor {
struct ProgramState;
}

namespace zelkor::app {

struct TreeNode {
  std::string key;   // LeagueTreeKey
  std::string text;  // what the tree shows
  int parent = -1;   // index of the parent node, -1 at the top level
  int picture = 0;   // image index: the country number, 48 the special roots, 0 none
  int level = 1;     // 1 country, 2 league, 3 season
};

// The picture index of the special roots.
inline constexpr int kSpecialRootPicture = 48;

// The virtual league's name, in the tree, the selector and the header.
inline constexpr std::string_view kVirtualLeagueName = codes::kVirtualLeagueName;
inline constexpr std::string_view kVirtualCountryName = codes::kVirtualCountryName;

// Every node in tree order (a parent before its children, children in
// their order): 41 countries, 84 leagues, 7 special roots, the virtual
// league's root and their seasons.
std::vector<TreeNode> leagueTreeNodes(const Release& release);

// ---- keys ----
struct TreeKey {
  int level = 0;          // 0: not a tree key
  std::string country;    // characters 1-2
  char division = 0;      // character 4 (levels 2 and 3)
  std::string season;     // characters 6-7 (level 3)
};
TreeKey parseTreeKey(std::string_view key);

// ---- header text ----
// The header text `vptxttaracampsezon` of a node: "England", "England,
// Premier League", "England, Premier League, season 2024/2025", with the
// header names of the few countries and leagues that have their own.
std::string treeHeaderText(std::string_view key);
// The names the header uses for a country and a league node.
std::string headerCountryName(std::string_view countryCode);
std::string headerLeagueName(std::string_view countryCode, char division);

// ---- the click ----
// The Tables page options every click resets: home and away, the whole
// game, all games, no minute window, no team chosen. (zzresetcontroale's
// part in the click)
void resetTreeClickOptions(ProgramState& state);
// What a new selection of the tree starts with (after its country, league
// and season are set): the team set, standings and head-to-head to compute
// again, no head-to-head teams, opponent places 1 to 30 and the grid at its
// normal width.
void startTreeSelection(ProgramState& state);

struct TreeClick {
  int level = 0;           // 0: not a node key, nothing changed
  std::string flagCode;    // the country code whose flag the frame shows
  bool complete = false;   // a season node: the Tables page is to be opened
};
// What a click on a node sets (the frame's part, the flag, the header and
// the Tables page, is the caller's): the kept node, the header text, the
// Tables page options (all games, the whole game, every period, no minute
// window, no chosen team) and, for a season node, the new selection
// (`vptara`, `vpcampionat`, `vpsezon`, `vpalegerecorecta`), the places 1-30
// and the pages to compute again (`vptables`, `vpechipeselectate` false).
TreeClick applyTreeClick(ProgramState& state, std::string_view key);

}  // namespace zelkor::app
