#pragma once
// The saved configurations of the advanced goals window (`advancedgoals01`
// .. , one settings row each). Every opening of the window writes slot 1
// with the default below, byte for byte, so configuration 1 is always
// "Default": 149 characters of control values, then the name.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "football/slotcodec.h"

namespace zelkor::advancedgoals {

inline constexpr std::string_view kAgsDefaultConfiguration = "052005202200124012410119005000119005001 1.00 3.001 1.00 3.000111011501050111011501050111011501050111011501050111011501050019000190001909011 1.00 3.00Default";
inline constexpr std::string_view kAgsDefaultConfigurationKey = "advancedgoals01";

// The 75 control values at their fixed positions (1-149), in the order
// of the text: `cmbtara`, the seasons, the places, the ELO filter, the
// first two odds filters, the five goal pages (from 61 + 12(k - 1):
// `chkgoal`, `optteam`, `optfav`, `optnextgoal`, `spnmin1`..`spnmin4`),
// condition rows 1-3, `spnlastminute`, `cmbtiptabel` and the third odds
// filter. Positions past 99 of a two-digit list take the letter form
// (the source list up to 24 + L, the score states up to 125); the odds
// lists' entries 10-16 take one character, "A" to "G".
const football::SlotCodec& agsConfigurationCodec();
inline constexpr int kAgsConfigurationValues = 75;
inline constexpr int kAgsConfigurationLength = 149;

// Indexes into the values, for the window.
namespace cfg {
inline constexpr int source = 0, season1 = 1, season2 = 2, chkrank = 3, rankh1 = 4, rankh2 = 5, ranka1 = 6,
                     ranka2 = 7, chkelo = 8, elohometeam = 9, elohome = 10, elohomediff = 11, eloawayteam = 12,
                     eloaway = 13, eloawaydiff = 14, odds = 15, odds1 = 16, odds2 = 17, oddsb = 18, oddsb1 = 19,
                     oddsb2 = 20;
// Goal page k (1-5): its eight values from goalPage(k).
inline constexpr int goalPage(int k) { return 21 + 8 * (k - 1); }
// Condition row r (1-3): the check, the score state, the end minute.
inline constexpr int resultRow(int r) { return 61 + 3 * (r - 1); }
inline constexpr int lastminute = 70, tiptabel = 71, oddsc = 72, oddsc1 = 73, oddsc2 = 74;
}  // namespace cfg

struct AgsConfiguration {
  std::vector<double> values;  // kAgsConfigurationValues, in codec order
  std::string name;
};
// The stored text: the 149 characters, then the name trimmed (3-20
// characters); nullopt when a value does not fit its field or the name is
// outside 3-20 characters.
std::optional<std::string> encodeConfiguration(const AgsConfiguration& c);
// A stored text read back (the name up to 50 characters, trimmed);
// nullopt when it is shorter than 149 characters or a field does not read.
std::optional<AgsConfiguration> decodeConfiguration(std::string_view text);
// "advancedgoals" and the slot in two digits.
std::string configurationKey(int slot);
// The name box's text held to 20 characters, counted without the
// surrounding blanks: a longer one keeps the first 20 of those, without
// trailing blanks; a shorter one stays as typed. `cut` says which.
std::string nameWithin20(std::string_view text, bool* cut = nullptr);

}  // namespace zelkor::advancedgoals
