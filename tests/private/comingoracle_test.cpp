// The five exports of the coming games over the small generated folder of
// 1 March 2024 (seasons 22 to 24, fixed clock): for all leagues, one
// league and My leagues the rows equal an independent count by the
// written steps (tests/private/coming_oracle.py over python3-dbfread),
// every field as stored. The folder lists no team at season 19, so
// `frmpirol` also runs with its team-list season moved to 23 (and S to
// 24, where the folder has played games); the script takes the same
// values.

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "private/comingexports.h"
#include "private/demoworld.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::testing {
namespace {

struct Case {
  std::string screen, league;
  int nextDays;
  int a = 0, b = 0, c = 0;  // pirol S, list; dwint style; farnel L, D, P; hadrix S, item; gossup S, item, style
};

class ComingGamesOracle : public OracleWorld {
 protected:
  GameCodeIndex codes;
  static constexpr int kCurrentSeason = 24;

  Table rowsOf(const Case& c) {
    ExportChoices choices;
    choices.leagueCode = c.league;
    choices.nextDays = c.nextDays;
    const ExportIndexes ix{index, codes};
    auto run = [&](Schema schema, auto export_) {
      const Table layout("rows", std::move(schema));
      CustomerRows rows(layout);
      export_(rows);
      return std::move(rows.table());
    };
    if (c.screen == "pirol") {
      PirolParams p;
      p.season = c.a;
      p.teamList.season = c.b;
      p.teamList.otherSeason = c.b - 1;
      return run(pirolSchema(), [&](CustomerRows& r) { pirolExport(*ctx, ix, choices, r, p); });
    }
    if (c.screen == "dwint") {
      choices.style = c.a;
      return run(dwintSchema(), [&](CustomerRows& r) { dwintExport(*ctx, ix, choices, r); });
    }
    if (c.screen == "farnel") {
      ctx->state().selection.vpsezoncurentnr = kCurrentSeason;
      const FarnelOptions o{c.a, c.b, c.c};
      return run(farnelSchema(), [&](CustomerRows& r) { farnelExport(*ctx, ix, choices, o, r); });
    }
    choices.season = SeasonChoice(c.b);
    if (c.screen == "hadrix") {
      HadrixParams p{c.a};
      return run(hadrixSchema(), [&](CustomerRows& r) { hadrixExport(*ctx, ix, choices, r, p); });
    }
    choices.style = c.c;
    GossupParams p{c.a};
    return run(gossupSchema(), [&](CustomerRows& r) { gossupExport(*ctx, ix, choices, r, p); });
  }
  // The case's line for the script.
  std::string lineOf(const Case& c) {
    std::string stamp = farnelStamp(clock.now());
    std::ranges::replace(stamp, ' ', '_');
    std::string x = std::to_string(c.a), y = std::to_string(c.b), z = std::to_string(c.c);
    if (c.screen == "farnel") {
      x = std::to_string(kCurrentSeason);
      y = std::to_string(c.a) + "," + std::to_string(c.b) + "," + std::to_string(c.c);
      z = "0";
    }
    return c.screen + " " + c.league + " " + std::to_string(c.nextDays) + " " + clock.now().date.toIso() + " " +
           (myLeagues.empty() ? "-" : myLeagues) + " " + x + " " + y + " " + z + " " + stamp;
  }
};

TEST_F(ComingGamesOracle, FiveExportsAgreeWithAnIndependentCount) {
  const std::vector<Case> cases = {
      {"pirol", "9999", 7, 23, 19},     {"pirol", "9999", 7, 24, 23},    {"pirol", "1111", 3, 24, 23},
      {"pirol", "0101", 7, 24, 23},     {"dwint", "9999", 7, 0},         {"dwint", "1111", 7, 1},
      {"dwint", "0102", 0, 0},          {"farnel", "9999", 7, 5, 1, 0},  {"farnel", "1111", 7, 5, 1, 7},
      {"farnel", "0101", 7, 10, 3, 13}, {"hadrix", "9999", 7, 24, 0},    {"hadrix", "1111", 7, 23, 3},
      {"hadrix", "0101", 3, 24, 1},     {"gossup", "9999", 7, 24, 0, 1}, {"gossup", "1111", 7, 23, 3, 0},
      {"gossup", "0201", 7, 24, 2, 1},
  };
  zelkor::testing::TempDir dir("zk-coming-oracle");
  std::ofstream list(dir.path() / "cases.txt");
  std::vector<Table> ours;
  for (const Case& c : cases) {
    list << lineOf(c) << '\n';
    ours.push_back(rowsOf(c));
  }
  list.close();
  const auto counted = countedCases("coming_oracle.py", dir.path() / "cases.txt");
  ASSERT_EQ(counted.size(), cases.size());
  size_t rows = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(lineOf(cases[i]));
    const Table& t = ours[i];
    ASSERT_EQ(size_t(t.count()), counted[i].size());
    for (int r = 1; r <= t.count(); ++r) EXPECT_EQ(line(t, r), stored(t.schema(), counted[i][size_t(r - 1)]));
    rows += counted[i].size();
  }
  EXPECT_GT(rows, 300u);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
