#pragma once
// The base set of a run (`tempags`): the played games of the chosen source
// that pass the base-set tests, narrowed by the source's lists and the
// data checks, with the rule mode applied. Held as record numbers into the
// source table, in source order, each with a removal flag; later steps of
// the run and the breakdowns read the fields by record.
//
// One run of build(), in order:
// 1. The source (source.h). "Upcoming" and "Ratingv" copy the rows their
//    page shows (AgsHost::shownRows; every visible row when the page has no
//    view) into their scratch table (tables.h) and read that; a list that
//    shows no row tells "There are no games in the UPCOMING table!" (the
//    upcoming list only) and the run goes on with no game. "Quandrel" tells
//    "You must create a table in the Quandrel software first!" and ends
//    the run. Every other entry reads the match table (slot 1).
// 2. The tests, each record of the source once:
//    - season: the numeric value of `sezonul` within the season numbers
//      (1 to 30 for a special source);
//    - places (`chkrank`): `place1`/`place2`, or `place1a`/`place2d` with
//      `chkrankha`, within the two ranges (an empty place reads 0 and fails);
//    - round: `etapa` within the rounds; under the odds join "And" a game of
//      country "33" or "34" passes with any round 0 to 50;
//    - state "J";
//    - ELO by `chkelo`: the ranges, the chosen sides ("Teams"; in the
//      one-team view the team at either venue), or the rating difference;
//    - under "And" every active odds filter and every active statistics
//      filter (games.h: no price and no statistics pass no filter);
//    - under "Or", when an odds filter is active, at least one of them.
// 3. "Last games 1" (`chkelo` "Teams", type 1, n above 0): the newest n
//    games that passed, over every league (on one day the later record
//    first), stay; the set is in that newest-first order from then on.
// 4. The source's own games: a league entry its league, a My Leagues list
//    the leagues not marked out ("T" keeps a league; leagues the list does
//    not mention stay), a My teams list the games of its teams at its venue
//    ("You did not define your teams!" for an empty list: no game, the run
//    goes on). The set holds the source's games only: the games of other
//    leagues and teams are not part of it, so the breakdowns count a row's
//    share among the source's games.
// 5. Removal flags, none of which a later step clears: the goal-string
//    check (football::goalStringCheck), the 1X2 prices under page 1's "Fav"
//    or "Udog" (all three priced), the played reference game's day and
//    later (`vpselectplayed`), then the rule mode (rules.h).
//
// The run reads, never writes, the match table and the lists; it changes
// nothing but the scratch copy of its source and its own base set, and a
// run that ends early changes neither. A source the run refuses (a chosen
// list that is not open, a value of it refused) throws a Failure of the
// kind Refusal naming it ("The value rating list (ratingv) cannot be read:
// it is not open"), before anything changed; the window tells it. A fault
// reading it passes on as it was thrown.
//
// Speed: the match index prunes by season (its league and season groups,
// merged in record order), the team index serves "Teams" with a chosen
// side, the records in date order the newest-first cut; each record the
// source gives is tested once, column by column.

#include <cstdint>
#include <vector>

#include "advancedgoals/host.h"
#include "advancedgoals/source.h"
#include "advancedgoals/state.h"
#include "data/context.h"
#include "football/matchindex.h"

namespace zelkor::advancedgoals {

struct BaseSet {
  enum class From { Matches, Upcoming, Ratingv };
  From from = From::Matches;
  uint64_t version = 0;            // the source table's, when the set was made
  std::vector<int> records;        // in source order (newest first after "Last games 1")
  std::vector<uint8_t> removed;    // 1: removed, beside each record

  size_t size() const { return records.size(); }
  int kept() const;
  std::vector<int> keptRecords() const;
  // The table the records point into (slot 1 or the scratch copy); a
  // Failure when it is gone or changed since the set was made.
  const Table& table(TableStore& store) const;
};

struct BaseSetResult {
  bool goesOn = true;  // false: the run ends here, every table and the set as they were
};

// Builds the base set of each run and keeps the last one, with the match
// index of the session.
class BaseSetBuilder {
 public:
  // Steps 1 to 5 above. The stored rules of mode 2 are read from
  // `agsexcluded` (tables.h); every message goes through the context's
  // prompter.
  BaseSetResult build(Context& ctx, const AgsSourceOptions& options, const AgsState& state, const AgsHost& host);
  const BaseSet& baseSet() const { return set_; }
  BaseSet& baseSet() { return set_; }

 private:
  football::MatchIndex index_;
  BaseSet set_;
};

}  // namespace zelkor::advancedgoals
