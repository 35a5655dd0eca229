/*
 * Builds the rows of a league list by putting the caller's fixed choices before the league
 * records, each row pairing the text shown with the code it selects.
 */
#include "private/leaguechoice.h"

#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::privatescreens {

std::string leagueDisplayName(const Table& campionate, int rec) {
  const LeagueFields f(campionate);
  return std::string(text::trim(campionate.str(f.tara, rec))) + "-" +
         std::string(text::trim(campionate.str(f.denumire, rec)));
}

std::vector<LeagueChoice> leagueChoices(const Table& campionate, std::span<const FixedChoice> fixed, LeagueText text) {
  std::vector<LeagueChoice> out;
  out.reserve(fixed.size() + size_t(campionate.count()));
  for (const FixedChoice& c : fixed) out.push_back({std::string(c.text), std::string(c.code)});
  const LeagueFields f(campionate);
  campionate.forEach([&](int r) {
    LeagueChoice c;
    // Trimmed, so that the stored code carries no padding from the table's field into later
    // comparisons.
    c.code = std::string(text::trim(campionate.str(f.cod, r)));
    c.text = leagueDisplayName(campionate, r);
    if (text == LeagueText::NameAndCode) c.text += " " + c.code;
    out.push_back(std::move(c));
  });
  return out;
}

}  // namespace zelkor::privatescreens
