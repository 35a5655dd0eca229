#pragma once
// The group tables of the Tables page ("Group vs group"): the user splits
// the selection's teams into two groups, and a standings table counts only
// the games within group 1, within group 2, or between the groups (then
// the table has the two rows "Group1" and "Group2").
//
//   GroupOptions g = GroupOptions::fromState(ctx.state());
//   g.group1 = {...}; g.group2 = {...};     // the codes of the lists' entries
//   refreshGroupTables(ctx, g, kept);       // kept: the page's own games table
//   // bind clsgridtables3 and meciurigridtables3
//
// The games are those of `lmeciuri` as the last filter of the page left
// them; only played ones count, and always with their real goals, read
// from each game's record of the match table, whatever the standings
// filter counted in their place (a half, a minute window, a statistic).
// The games the computation kept stay in the caller's table `kept` (with
// the layout of `lmeciuri`), where the team click finds them.

#include <string>
#include <vector>

#include "data/context.h"
#include "data/release.h"
#include "football/counting.h"

namespace zelkor::tables {

// `vp3cmdgroup1`, `vp3cmdgroup2`, `vp3cmdgroup12`.
enum class GroupMode { Group1, Group2, Between };

struct GroupOptions {
  GroupMode mode = GroupMode::Group1;
  football::Venue venue = football::Venue::All;  // `vp3homeaway`
  football::Half half = football::Half::Whole;   // `vp3half12`
  // The team codes of the entries of `lstgroup1` and `lstgroup2`; a code
  // that is not in `lechipe` names no team.
  std::vector<std::string> group1, group2;
  // The selection, for the team click's results against each club.
  std::string vptara, vpsezon;
  Release release;

  // The mode (tested in the order group 1, group 2, between), venue, half
  // and selection; the groups are the page's lists.
  static GroupOptions fromState(const ProgramState& state);
};

// A memory table for `kept`, with the layout of `lmeciuri`.
Table groupGamesTable();

struct GroupTables {
  int rows = 0;    // rows of clsgridtables3
  int games = 0;   // games kept
  bool stopped = false;
};

// `zzcalcultables3`: the qualifying played games into `kept`, with their
// real goals, and the table: a row per team flagged for the group (the
// `verif` of `lechipe`, in its order), or the two summed rows of the
// between mode, written even when a group is empty; ranked by points, goal
// difference, goals scored and wins (level rows keep their order).
GroupTables calculateGroupTables(Context& ctx, const GroupOptions& o, Table& kept, StopPoll* poll = nullptr);

// `zzafiseazatables3`: the calculation and its kept games by date in
// `meciurigridtables3`.
GroupTables refreshGroupTables(Context& ctx, const GroupOptions& o, Table& kept);

// ---- the team click ----
struct GroupClick {
  bool done = false;      // false: an empty table, a row outside it or a group's row
  std::string team;       // the club's code: `vpechipacrttable`
  bool resultsCoded = false;  // H and A coded: a single season before the current one
};
// The kept games of the club of row `row` (1-based, in table order) at the
// venue, by date, marked with its result over the period's goals. For a
// single season before the current season of the selection's country the
// table's H and A columns then take the club's result against each other
// club (the first game at home, and away, full time) and the clicked row
// is flagged.
GroupClick groupClick(Context& ctx, const GroupOptions& o, const Table& kept, int row);

// ---- the groups: the marks `verif` of `lechipe` ----
struct GroupMember {
  std::string code, name;  // trimmed
  int group = 0;           // 1, 2, or 0 in no group
};
// Every team of the set, in its order.
std::vector<GroupMember> groupMembers(Context& ctx);
// The teams of these codes into group 1 or 2, or out of both (0).
void setGroup(Context& ctx, const std::vector<std::string>& codes, int group);

// ---- header sorts ----
// Grid columns 1 ("Pl.": points, difference, scored, wins) and 2 (name)
// alternate their direction from one click to the next, 1 descending
// first, 2 ascending first; columns 3 to 9 sort one way. The directions
// last as long as the object (the page's).
class GroupSortFlags {
 public:
  // False (nothing done) for a column that does not sort.
  bool click(Context& ctx, int column);

 private:
  bool nextDescending1_ = true, nextDescending2_ = false;
};
void sortGroupTable(Context& ctx, int column, bool descending);

}  // namespace zelkor::tables
