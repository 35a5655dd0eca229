// The games of a team from the index against a sequential scan of a
// generated table, and when the index is built again.

#include <gtest/gtest.h>

#include <random>

#include "data/coretables.h"
#include "football/samples.h"
#include "football/teamgames.h"
#include "platform/text.h"

namespace zelkor::football {
namespace {

struct Generated {
  Table t{"meciuri", meciuriSchema()};
  MatchFields f{t};
  std::mt19937 rng{7};

  std::string team(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "01%03d", i);
    return buf;
  }
  int game(const std::string& home, const std::string& away, Date day, const char* stare) {
    const int r = t.append();
    t.setStr(f.codmeci, r, "0101" + std::to_string(100000 + r));
    t.setStr(f.codechipa1, r, home);
    t.setStr(f.codechipa2, r, away);
    t.setDate(f.datameci, r, day);
    t.setStr(f.stare, r, stare);
    return r;
  }
  void fill(int games) {
    const char* states[] = {"J", "J", "J", "S", "P"};
    for (int i = 0; i < games; ++i) {
      const int h = int(rng() % 30), a = int(rng() % 30);
      // Few days, so that many games share one.
      game(team(h), team(a), Date::fromYmd(2024, 1, 1).addDays(int(rng() % 40)), states[rng() % 5]);
    }
  }
  // Every visible record of the team, newest first: what the index gives.
  std::vector<int> scan(const std::string& code) {
    std::vector<int> rows = t.select([&](int r) {
      return text::trim(t.raw(f.codechipa1, r)) == code || text::trim(t.raw(f.codechipa2, r)) == code;
    });
    sortNewestFirst(t, f.datameci, rows);
    return rows;
  }
};

std::vector<int> list(std::span<const int> s) { return {s.begin(), s.end()}; }

TEST(TeamIndex, EqualsASequentialScan) {
  Generated g;
  g.fill(2000);
  g.t.remove(5);
  g.t.remove(77);
  g.game("01003", "01003", Date::fromYmd(2024, 3, 1), "J");  // a malformed record: listed once
  g.game("AB 1", "01004", Date::fromYmd(2024, 3, 2), "J");   // a code of other characters
  TeamIndex index;
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE(g.team(i));
    EXPECT_EQ(list(index.games(g.t, g.team(i))), g.scan(g.team(i)));
  }
  EXPECT_EQ(list(index.games(g.t, "01004 ")), g.scan("01004"));  // a padded code
  EXPECT_EQ(list(index.games(g.t, "AB 1")), g.scan("AB 1"));
  EXPECT_TRUE(index.games(g.t, "09999").empty());
  EXPECT_TRUE(index.games(g.t, "").empty());
}

TEST(TeamIndex, BuiltAgainWhenTheTableChanged) {
  Generated g;
  g.fill(300);
  TeamIndex index;
  const std::vector<int> before = list(index.games(g.t, "01002"));
  // An appended game is the newest.
  const int r = g.game("01002", "01007", Date::fromYmd(2025, 1, 1), "S");
  std::vector<int> after = list(index.games(g.t, "01002"));
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.front(), r);
  // Another table of the same records.
  Table copy = g.t.clone("copy");
  copy.remove(r);
  EXPECT_EQ(list(index.games(copy, "01002")), before);
  index.invalidate();
  EXPECT_EQ(list(index.games(g.t, "01002")), after);
}

}  // namespace
}  // namespace zelkor::football
