// The My leagues and My teams list codecs, malformed lists included.

#include <gtest/gtest.h>

#include "football/lists.h"

namespace zelkor::football {
namespace {

// Checks two lists packed into plain strings without separators: leagues in entries of four
// characters, where a `T` in third place marks the league as chosen and reads back as `0`, and
// teams in entries of five. Since position alone separates the entries, the cases turn on cut,
// missing and misaligned ones.
TEST(LeagueList, EntriesAreWholeFourCharacterGroups) {
  // England 1 chosen, England 2 not, Spain 1 chosen, a cut last entry.
  const std::string list = "01T1" "0102" "08T1" "09T";
  // 89 is just an upper bound: the 15 characters hold three whole entries, and the last three,
  // `09T`, make none.
  const auto entries = leagueListEntries(list, 89);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].league, "0101");
  EXPECT_TRUE(entries[0].chosen);
  EXPECT_EQ(entries[1].league, "0102");
  EXPECT_FALSE(entries[1].chosen);
  EXPECT_EQ(entries[2].league, "0801");
  struct Case {
    const char* name;
    std::string list;
    int k;
    bool chosen;
  } cases[] = {
      {"chosen", list, 1, true},
      {"not chosen", list, 2, false},
      {"a cut entry is none", list, 4, false},
      {"beyond the list", list, 9, false},
      {"no entry 0", list, 0, false},
      {"a lower-case t does not choose", "01t1", 1, false},
      {"any other flag does not choose", "01F1", 1, false},
      {"empty list", "", 1, false},
  };
  // Entries count from 1, so 0 is as much outside the list as 9 is.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(leagueListChosen(c.list, c.k), c.chosen);
  }
  // The count bounds the entries read.
  EXPECT_EQ(leagueListEntries(list, 2).size(), 2u);
  EXPECT_TRUE(leagueListEntries(list, 0).empty());
}

TEST(TeamList, ACodeCountsOnlyAtTheStartOfAnEntry) {
  struct Case {
    const char* name;
    const char* list;
    const char* team;
    bool has;
  } cases[] = {
      {"first entry", "0100101002", "01001", true},
      {"second entry", "0100101002", "01002", true},
      {"across two entries", "1010010020", "01001", false},  // "10100" "10020"
      {"three times across entries", "1010010100101001", "01001", false},
      {"aligned after a match across entries", "9901001001", "01001", true},
      {"not there", "0100101002", "01003", false},
      {"a cut last entry", "0100101", "01002", false},
      {"empty list", "", "01001", false},
      {"empty code", "0100101002", "", false},
  };
  // In `9901001001` the code first appears at offset 2, across two entries, and again at offset 5,
  // where an entry starts. The two overlap, so a search that skipped the whole first match would
  // miss the real entry.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(myTeamsListHas(c.list, c.team), c.has);
  }
}

}  // namespace
}  // namespace zelkor::football
