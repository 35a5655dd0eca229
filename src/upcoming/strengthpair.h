#pragma once
// The strength pair of the upcoming list (`cmbeloform`): two columns that
// show either the teams' form or their ELO before the match, written by
// every run and by a change of the choice.

#include <string_view>

#include "data/table.h"

namespace zelkor::upcoming {

// `formaeloh`, `formaeloa` and `formadif` of every row from the teams'
// form (1 "Form": `formah`, `formaa`) or ELO before the match (2 "ELO":
// `elohomeo`, `eloawayo`), and the two headers that read as one word.
void fillStrengthPair(Table& list, int formElo);
struct StrengthCaptions {
  std::string_view home, away;
};
StrengthCaptions strengthCaptions(int formElo);  // "Fo" "rm" or "EL" "O"

}  // namespace zelkor::upcoming
