#pragma once
// The league lists of the customer screens: a screen's fixed rows (text
// and selection code), then every record of `campionate` in record order
// as the trimmed `tara`, "-" and the trimmed `denumire`, each row holding
// its record's `cod`. The position picked decides the selection, not the
// text, so two leagues of one name stay apart.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"

namespace zelkor::privatescreens {

struct LeagueChoice {
  std::string text;
  std::string code;  // "9999", "1111" ... or a league's `cod`
};

struct FixedChoice {
  std::string_view text;
  std::string_view code;
};

// LeagueChoiceList of the rating-and-yield screens: "All leagues" (every
// league), "My leagues 1" to "3" (the leagues flagged in those lists),
// "My teams 1" to "3" (every league, only those lists' teams).
inline constexpr FixedChoice kLeagueChoiceList[] = {
    {"All leagues", "9999"},  {"My leagues 1", "1111"}, {"My leagues 2", "2222"}, {"My leagues 3", "3333"},
    {"My teams 1", "4444"},   {"My teams 2", "5555"},   {"My teams 3", "6666"},
};

// The match-filter screens' fixed rows (`frmquilp`, `frmjuvet`, `frmvinsal`,
// `frmkemro`, `frmpelmar` and the examples built on them); the one-click
// export screens' two are ui/exportscreen.h's kExportLeagues, `frmsorb`'s
// seven kLeagueChoiceList above.
inline constexpr FixedChoice kFilterLeagueChoices[] = {
    {"All leagues", "9999"}, {"My leagues 1", "1111"}, {"My leagues 2", "2222"}, {"My leagues 3", "3333"}};

// How a league's row reads: "England-Premier League", or with a blank
// and its code after it ("England-Premier League 0101").
enum class LeagueText { Name, NameAndCode };

// The fixed rows, then one row per visible record of `campionate`.
std::vector<LeagueChoice> leagueChoices(const Table& campionate, std::span<const FixedChoice> fixed,
                                        LeagueText text = LeagueText::Name);
// The display name of a league record: trimmed `tara`, "-", trimmed `denumire`.
std::string leagueDisplayName(const Table& campionate, int rec);

}  // namespace zelkor::privatescreens
