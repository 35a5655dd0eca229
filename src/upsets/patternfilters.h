#pragma once
// The predefined result-pattern filters: rules on the full-time score, the
// half-time score and the goal minutes of a match, two of them with a test
// on the teams' earlier matches of the season. A run covers one league or
// all, the current season (each league's own) or all seasons, fills
// `filtersgrid` (slot 121) with the matches found in the match table's
// record order and ends with a count line that sets the played matches
// found against the played matches of the scope.
//
// The filter catalogue `customfilters` (slot 122) names the filters: the
// first three characters of a name are the filter's number, 1 to 11.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/teamgames.h"

namespace zelkor::upsets {

inline constexpr int kLastFilter = 11;

// ---- the catalogue ----
struct CatalogueEntry {
  std::string name;         // trimmed
  std::string author;       // trimmed
  std::string description;  // trimmed
};
// The records of the catalogue, in record order.
std::vector<CatalogueEntry> readCatalogue(const Table& customfilters);
// The distinct authors, compared whole and trimmed, in the order of their
// first record, at most 100; an empty author is none.
std::vector<std::string> catalogueAuthors(const std::vector<CatalogueEntry>& catalogue);
inline constexpr size_t kMaxAuthors = 100;
// The names of one author's filters (all of them for an empty author), in
// record order.
std::vector<std::string> filterNames(const std::vector<CatalogueEntry>& catalogue, std::string_view author = {});
// The filter number of a name: its first three characters read as a
// number; 0 when they do not begin with one.
int filterNumber(std::string_view name);

// ---- a run ----
// The page's choices when Apply is pressed.
struct FilterOptions {
  std::string filterName;    // `cmbupset`
  int leaguePosition = 1;    // `cmb01leagues`: 1 all leagues, k the league record k - 1
  int seasonPosition = 1;    // `cmb02season`: 1 all seasons, 2 the current season
  int minute = 60;           // `spnminute`, filter 11
  int share = 80;            // `spnwongames`, filter 11, percent
};

// The league and season lists as a run leaves them.
struct FilterLists {
  bool leagueEnabled = false;
  int seasonPosition = 1;
  bool seasonEnabled = false;
};

// What a run does to the page beyond the list. The program opens the wait
// window and unbinds the grid; tests record the calls.
class FilterView {
 public:
  virtual ~FilterView() = default;
  virtual void openWait() = 0;
  virtual void closeWait() = 0;
  virtual void detachGrid() = 0;
  virtual void attachGrid() = 0;
  // At the start of a filter's steps, for the filters that set them.
  virtual void setLists(const FilterLists& lists) = 0;
  // The count label `lblgamesfound`, before any message.
  virtual void setCount(const std::string& line) = 0;
};

struct FilterOutcome {
  enum class End {
    Done,
    Cancelled,  // filter 8's question was answered Cancel: nothing ran
    Stopped,    // Esc in filter 11: the rows tested stay, the others went
  };
  End end = End::Done;
  int number = 0;
  int rows = 0, found = 0, possible = 0;
  std::string countLine;  // empty when the label keeps its text
  bool noData = false;    // "Sorry, no data for your selection!" was told
};

// "Total no of played games found: " ... "  (scheduled games are not
// counted)", and " (stopped)" after a run that Esc ended.
std::string filterCountLine(int found, int possible, bool stopped = false);

// `zzfilters`: one run. `teams` is the session's index of each team's
// games (filter 11). Reads the match table (slot 1) and the leagues
// (slot 4); asks and tells through the context's prompter, reports on its
// progress (filter 11 listens for Esc there).
FilterOutcome runPatternFilter(Context& ctx, const FilterOptions& o, FilterView& view, football::TeamIndex& teams);

// ---- the rules, for the tests' oracles ----
// Filters 1-7 and 9 on a match's half-time and full-time scores.
bool scoreRule(int number, double ht1, double ht2, double ft1, double ft2);

}  // namespace zelkor::upsets
