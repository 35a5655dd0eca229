#pragma once
// The parameter-set statistics export (`frmfalzo`; zz_calculateone): for
// every game G of the chosen leagues dated between two days, played or
// not, some 190 figures on its two teams, one row of `falzo` per game in
// date order, for one parameter set (L last games, D direct games):
//
//   ParameterSetOptions o{first, last, LeagueScope::of(code, state)};
//   parameterSet(index, meciuri, campionate, o, {50, 15}, rows, progress);
//
// - K, one value for both teams: the least of L and the number of records
//   with each team on either side and G's division digit, whatever their
//   state, date, season or country (G itself included);
// - HA / AA: the team's played games before G with G's division digit,
//   cups ("90", "95") out, newest first (of one day the later record
//   first), the first K; HB / AB: the same games of season value 23, all
//   of them; DH: the games between G's two teams, either at home, the
//   first D;
// - the fields of the tables (averages and percentages 0 without games),
//   G's own values (result texts only for a played G, each count one
//   character, "*" from 10) and its goal minutes `gt`, `gtha`.
// The set text of the typed sets is read by parseSetText().

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table.h"
#include "football/matchindex.h"
#include "football/teamgames.h"
#include "platform/date.h"
#include "private/customertable.h"
#include "private/leaguescope.h"

namespace zelkor::privatescreens {

namespace tbl {
inline constexpr std::string_view falzo = "falzo";
}  // namespace tbl

Schema falzoSchema();

struct ParameterSet {
  int last = 50;    // L
  int direct = 15;  // D
  bool empty() const { return last == 0 && direct == 0; }
  friend bool operator==(const ParameterSet&, const ParameterSet&) = default;
};

// The set text's first ten dashes, each read from the two characters
// before it and the two after it (the number they begin with after
// leading blanks, 0 when none: "5;" 5, ";5" 0); a dash in the first or
// second character reads only what stands before it. Sets of two zeros
// stay in place (rows of `vpsets` that hold no set).
std::array<ParameterSet, 10> parseSetText(std::string_view text);

// The file a typed set writes: "L-D.xls".
std::string setFileName(const ParameterSet& set);

struct ParameterSetOptions {
  Date first, last;  // `date1`, `date2`, both included
  LeagueScope scope = LeagueScope::allLeagues();
};

// The games of the range in the scope, cups out, by date (of one day in
// record order).
std::vector<int> falzoGames(football::MatchIndex& index, const Table& matches, const ParameterSetOptions& options);

// The records of each team with each division digit, whatever they are:
// counted once for a run of several sets (the match table does not change
// inside a run).
class RecordCounts {
 public:
  int of(football::TeamIndex& teams, const Table& matches, const std::string& team, char digit);

 private:
  std::unordered_map<std::string, int> counts_;
};

// Fills `rows` (of `falzo`'s layout) for one set; `progress(n, m)` before
// each game; `counts` kept from the run's earlier sets (none: counted for
// this set alone).
void parameterSet(football::MatchIndex& index, const Table& matches, const Table& leagues,
                  const ParameterSetOptions& options, const ParameterSet& set, CustomerRows& rows,
                  const std::function<void(int, int)>& progress = {}, RecordCounts* counts = nullptr);

// The status line of game n of m: "Processing game no n out of m", or for
// a typed set "Set 10- 5 .Processing game no n out of m".
std::string falzoProgressText(bool typed, const ParameterSet& set, int n, int m);

}  // namespace zelkor::privatescreens
