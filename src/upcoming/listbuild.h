#pragma once
// The list build of an upcoming engine run: rebuild the upcoming list from
// the match table for the chosen range (or keep it), remove the games
// outside the chosen weekdays, kick-off window and leagues, write the
// user's labels and note signs, and give the working fields their
// starting values.
//
// Everything the build reads besides the list (the user's picked games,
// notes and exclusion rules) is read before the list is touched: a table
// that cannot be read ends the run with the list as it was. A table that
// is missing reads as no rows.

#include <map>
#include <string>
#include <vector>

#include "data/context.h"
#include "data/upcominglist.h"
#include "upcoming/matchsource.h"
#include "upcoming/selection.h"
#include "upcoming/settings.h"

namespace zelkor::upcoming {

// ---- weekdays and kick-off window (`zz_upcoming_intervalore`) ----
// The kick-off window text as a filter.
struct KickOffWindow {
  enum class Kind { None, Rest, Between } kind = Kind::None;
  int from = 0, to = 2359;  // Between: stored "HHMM" read as a number
};
// A text beginning with "All" (any case) or "0000-2359" filters nothing;
// one beginning with "Rest" (any case) the games already started in the
// user's time; "HHMM-HHMM" with "-" fifth, the numbers that the first and
// the last four characters begin with (0 for a part without a leading
// digit) both 0 to 2359 and the first not above the second the games whose
// stored kick-off lies between them; anything else nothing.
KickOffWindow parseKickOffWindow(std::string_view text);
// Whether a weekday (1 Sunday ... 7 Saturday) lies in first..last, over
// the end of the week when first is after last.
bool weekdayIn(int weekday, int first, int last);
// Removes the listed games outside the weekdays (of the stored date) and
// the window. "Rest" compares the kick-off hour shifted by the time zone
// with the hour of `now`, the local time.
void removeOutsideDaysAndHours(Table& list, const UpcomingFields& f, int firstDay, int lastDay,
                               std::string_view window, int timeZone, DateTime now);

// ---- texts ----
// "24/25  23/12/25 23:30": the season pair, `gap` blanks, the date as
// dd/mm/yy and the kick-off hour and minutes.
std::string seasonDateText(std::string_view season, Date day, std::string_view hour, std::string_view minute, int gap);

// ---- inputs ----
// Where the games' labels come from. The markets of the user's bets come
// with the bets tables.
enum class LabelSource { MyGames };

struct Notes {
  std::vector<std::string> leagues, teams;  // trimmed, non-empty codes
};
// The user's labels by game code, "*" removed; none when `mygames` is not
// open. A table without `codmeci` or `verif` is refused (a Failure of the
// kind Refusal) naming it.
std::map<std::string, std::string> readMyGamesLabels(TableStore& store);
// The notes of `baze/mynotes`; none when the file is missing. A table
// that cannot be read, or lacks `codleague` or `codechipa`, is refused
// naming it.
Notes readNotes(TableStore& store);

struct ListInputs {
  std::map<std::string, std::string> labels;
  Notes notes;
  SelectionInputs selection;
};
// Reads every input of the build (the exclusion rules only when the
// exclusion selector asks for them).
ListInputs readListInputs(Context& ctx, const EngineSettings& s);

// ---- order ----
// The list's final order: the stored date and kick-off, then the game
// code and the later season first, so that every run over the same list
// gives the same order.
// (Over the list or the match table: the fields have the same names.)
std::vector<SortKey> finalOrder(const MatchFields& f);
// Sorts the list by `keys` and drops its removed rows; a list already in
// that order is only packed.
void sortList(Table& list, const std::vector<SortKey>& keys);

// ---- the build ----
struct BuiltList {
  int n = 0;             // rows left
  bool rebuilt = false;  // from the match table (false: the list was kept)
};
// Whether the run rebuilds the list: no value column exists on either
// side, or the range changed since the last build.
bool rebuildsList(const EngineSettings& s);

BuiltList buildList(Context& ctx, MatchSource& matches, Table& list, const UpcomingFields& f,
                    const EngineSettings& s, const ListInputs& in);

}  // namespace zelkor::upcoming
