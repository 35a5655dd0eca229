// The league catalogue, the name tables, the league column and chooser
// texts.

#include <gtest/gtest.h>

#include <set>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/matches.h"
#include "data/settings.h"

using namespace zelkor;

namespace {

// Checks that the league tables agree with each other and that the texts built from them keep
// their exact form. The catalogue is walked in step with the default league lists, so a league
// moved in one but not in the other shows up here. The later tests look names up by country and
// division, or by game and club code, and expect an empty text or "N/A" where there is no league.
TEST(Catalogue, EightyNineLeaguesInTheOrderOfTheLeagueLists) {
  auto all = leagues();
  ASSERT_EQ(all.size(), size_t(kLeagueCount));
  // The entries of a LeagueSelectionString name the same leagues in the
  // same order.
  std::string list = std::string(kMyLeaguesDefault1) + std::string(kMyLeaguesDefault2);
  std::set<std::string_view> seen;
  for (int k = 1; k <= kLeagueCount; ++k) {
    const League& l = all[size_t(k - 1)];
    // Entries are four characters wide, so league 2 starts at offset 4. The country digits and the
    // last digit are compared; the third character is not.
    std::string entry = list.substr(size_t(4 * (k - 1)), 4);
    EXPECT_EQ(entry.substr(0, 2), l.cod.substr(0, 2)) << k;
    EXPECT_EQ(entry[3], l.cod[3]) << k;
    // insert reports false for a code already seen, so a duplicate league fails here.
    EXPECT_TRUE(seen.insert(l.cod).second) << l.cod;
    EXPECT_EQ(leaguePosition(l.cod), k);
    // Zones are well formed and inside the league.
    for (size_t z = 0; z < 6; ++z) {
      // An empty zone means that the league has none of that kind, and there is nothing to parse.
      if (l.zones[z].empty()) continue;
      matches::PlaceRange p = matches::parseZone(l.zones[z]);
      EXPECT_GE(p.first, 1) << l.cod;
      EXPECT_LE(p.last, l.teams) << l.cod;
    }
  }
  EXPECT_EQ(all.back().cod, "4501");
  EXPECT_EQ(findLeague("1202"), nullptr);
}

TEST(Catalogue, NameTables) {
  const LeagueNameTables& t = leagueNameTables();
  int filled = 0;
  // Of the 45 x 8 = 360 cells only those with a league hold a name.
  for (int c = 1; c <= 45; ++c)
    for (int d = 1; d <= 8; ++d) filled += !t.name(t.vpleagues, c, d).empty();
  EXPECT_EQ(filled, 89);
  EXPECT_EQ(t.name(t.vpleagues, 1, 1), "Premier L");
  EXPECT_EQ(t.name(t.vpleagues1, 1, 1), "England 1");
  EXPECT_EQ(t.name(t.vpleagues1, 10, 2), "Czech Rep. 2");
  EXPECT_EQ(t.name(t.vpleagues1, 44, 1), "UAE 1");
  EXPECT_EQ(t.name(t.vpleagues2, 1, 1), "Eng1");
  EXPECT_EQ(t.name(t.vpleagues2, 43, 1), "SAU1");
  EXPECT_EQ(t.name(t.vpleagues, 12, 2), "");  // Greece has one league
  // Country 46 lies past the table and must give an empty text.
  EXPECT_EQ(t.name(t.vpleagues, 46, 1), "");
}

TEST(Catalogue, LeagueColumnOfAListOfGames) {
  // Style 1 is the country with the division number, style 2 the league's own name, and
  // countryFirst puts the country before it.
  struct {
    const char* game;
    const char* style;
    bool countryFirst;
    const char* text;
  } cases[] = {
      {"0502000123", "1", false, "Germany 2"},
      {"0502000123", "2", false, "Bundesliga 2"},
      {"0502000123", "2", true, "Germany-Bundesliga 2"},
      {"9001A00001", "1", false, "N/A"},  // the cups have no cell
      {"6601000001", "1", false, "Virtual League"},  // its own name in either style
      {"6601000001", "2", true, "Virtual League"},
      {"6602000001", "2", false, "N/A"},
      {"1202000001", "1", false, "N/A"},
      {"45", "1", false, "N/A"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + c.style);
    EXPECT_EQ(leagueColumnText(c.game, c.style, c.countryFirst, "N/A"), c.text);
  }
}

TEST(Catalogue, ChooserTextsAndShortCodes) {
  // Blanks around the names are trimmed before they are joined, whichever side they are on.
  EXPECT_EQ(chooserText(ChooserText::Dash, "0101", "England ", "Premier League  "), "England-Premier League");
  EXPECT_EQ(chooserText(ChooserText::Blank, "0101", "England", "Premier League"), "England Premier League");
  EXPECT_EQ(chooserText(ChooserText::SpacedDash, "0101", " England", "Premier League "), "England - Premier League");
  EXPECT_EQ(chooserText(ChooserText::CodeFirst, "0101", "England", "Premier League"),
            "0101. England Premier League");
  EXPECT_EQ(chooserText(ChooserText::ByStyle, "0101", "England", "Premier League", "1"), "England 1");
  EXPECT_EQ(chooserText(ChooserText::ByStyle, "0101", "England", "Premier League", "2"), "England-Premier L");

  EXPECT_EQ(shortCode(1, 1), "Eng1");
  EXPECT_EQ(shortCode(12, 2), "N/A");
  // One digit per season: season 25 reads index 24 and finds division 2, while season 24 reads a 0
  // and falls back to the first division.
  std::string hist(25, '0');
  hist[24] = '2';
  EXPECT_EQ(clubShortCode("01005", hist, 25), "Eng2");
  EXPECT_EQ(clubShortCode("01005", hist, 24), "Eng1");  // no division that season
  EXPECT_EQ(clubShortCode("66005", hist, 25), "N/A");
}

}  // namespace
