// Group tables over the five clubs of Fixture::statisticLeague(): the
// three modes by hand, the real goals whatever the standings counted, the
// team click with its results against each club, codes rather than names,
// the header sorts; and the between mode's balance over generated data.
//
// The games (full time, half time): G1 A-B 2-1 (2-0), G2 B-C 0-0, G3 C-A
// 1-3 (1-1), G4 A-C 1-0 (0-0), G5 B-A 3-3 (3-0), G6 C-B 1-0 (0-0), G7 D-B
// 0-0, G8 A-B not played.

#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "fixture.h"
#include "generated.h"
#include "tables/grouptables.h"
#include "tables/standings.h"
#include "tables/subtables.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

using football::Half;
using football::Venue;
using Lines = std::vector<std::string>;

// The set of teams as the standings build it, each letter of `one` in
// group 1 and of `two` in group 2, flags and lists alike.
GroupOptions groups(Fixture& f, const std::string& one, const std::string& two, GroupMode mode = GroupMode::Group1,
                    TablesOptions o = {}) {
  if (o.vptara.empty()) o = f.options();
  refreshStandings(f.ctx(), o);
  Table& teams = f.ctx().tables().at(slot::lechipe);
  const WorkTeamFields tf(teams);
  GroupOptions g;
  g.mode = mode;
  g.vptara = o.vptara;
  g.vpsezon = o.vpsezon;
  g.release = o.release;
  for (char c : one) g.group1.push_back(f.code(c));
  for (char c : two) g.group2.push_back(f.code(c));
  teams.forEach([&](int r) {
    const std::string code = teams.str(tf.codechipa, r);
    const bool in1 = std::find(g.group1.begin(), g.group1.end(), code) != g.group1.end();
    const bool in2 = std::find(g.group2.begin(), g.group2.end(), code) != g.group2.end();
    teams.setStr(tf.verif, r, in1 ? "1" : in2 ? "2" : "");
  });
  return g;
}

Lines table(Context& ctx) {
  const Table& t = ctx.tables().at(slot::clsgridtables3);
  const GroupTableFields s(t);
  Lines out;
  for (int r : t.rows()) {
    std::string line = std::to_string(int(t.num(s.loc, r))) + " " + t.str(s.echipa, r);
    for (Field x : {s.mj, s.mc, s.me, s.mp, s.gm, s.gp, s.pct}) line += " " + std::to_string(int(t.num(x, r)));
    out.push_back(line);
  }
  return out;
}

// "date home-away full half mark" of the games list.
Lines games(Context& ctx) {
  const Table& t = ctx.tables().at(slot::meciurigridtables3);
  const SubGamesFields f(t);
  Lines out;
  for (int r : t.rows())
    out.push_back(t.text(f.datameci, r) + " " + t.str(f.txtechipa1, r) + "-" + t.str(f.txtechipa2, r) + " " +
                  t.text(f.scor1, r) + "-" + t.text(f.scor2, r) + " " + t.text(f.scorp1, r) + "-" +
                  t.text(f.scorp2, r) + " " + t.text(f.rezultat, r));
  return out;
}

struct Case {
  std::string name;
  std::string one, two;
  GroupMode mode;
  Venue venue;
  Half half;
  Lines rows;
  int games;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"WithinGroup1", "ABC", "", GroupMode::Group1, Venue::All, Half::Whole,
       {"1 Alder 4 3 1 0 9 5 10", "2 Cedar 4 1 1 2 2 4 4", "3 Birch 4 0 2 2 4 6 2"}, 6},
      {"WithinGroup1HomeGames", "ABC", "", GroupMode::Group1, Venue::Home, Half::Whole,
       {"1 Alder 2 2 0 0 3 1 6", "2 Cedar 2 1 0 1 2 3 3", "3 Birch 2 0 2 0 3 3 2"}, 6},
      // Level on points, apart on the difference.
      {"FirstHalf", "AB", "", GroupMode::Group1, Venue::All, Half::First,
       {"1 Birch 2 1 0 1 3 2 3", "2 Alder 2 1 0 1 2 3 3"}, 2},
      {"SecondHalf", "AB", "", GroupMode::Group1, Venue::All, Half::Second,
       {"1 Alder 2 1 0 1 3 1 3", "2 Birch 2 1 0 1 1 3 3"}, 2},
      {"WithinGroup2WithoutAMeeting", "A", "DE", GroupMode::Group2, Venue::All, Half::Whole,
       {"1 Dogwood 0 0 0 0 0 0 0", "2 Elm 0 0 0 0 0 0 0"}, 0},
      {"EmptyGroup", "", "AB", GroupMode::Group1, Venue::All, Half::Whole, {}, 0},
      // Group1's wins are Group2's losses.
      {"Between", "A", "BCD", GroupMode::Between, Venue::All, Half::Whole,
       {"1 Group1 4 3 1 0 9 5 10", "2 Group2 4 0 1 3 5 9 1"}, 4},
      // Each group's home games against the other.
      {"BetweenHomeGames", "A", "BCD", GroupMode::Between, Venue::Home, Half::Whole,
       {"1 Group1 2 2 0 0 3 1 6", "2 Group2 2 0 1 1 4 6 1"}, 4},
      {"BetweenWithAnEmptyGroup", "A", "", GroupMode::Between, Venue::All, Half::Whole,
       {"1 Group1 0 0 0 0 0 0 0", "2 Group2 0 0 0 0 0 0 0"}, 0},
  };
  return all;
}

// The case by its name in test listings, not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class GroupTablesGolden : public ::testing::TestWithParam<Case> {};

TEST_P(GroupTablesGolden, Modes) {
  const Case& c = GetParam();
  Fixture f;
  f.statisticLeague();
  GroupOptions g = groups(f, c.one, c.two, c.mode);
  g.venue = c.venue;
  g.half = c.half;
  Table kept = groupGamesTable();
  const GroupTables r = refreshGroupTables(f.ctx(), g, kept);
  EXPECT_EQ(table(f.ctx()), c.rows);
  EXPECT_EQ(r.games, c.games);
  // Only played games, by date.
  EXPECT_EQ(int(games(f.ctx()).size()), c.games);
  for (const std::string& line : games(f.ctx())) EXPECT_EQ(line.find("2025"), std::string::npos) << line;
  EXPECT_TRUE(f.prompter.take().empty());
}

INSTANTIATE_TEST_SUITE_P(GroupTables, GroupTablesGolden, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// Whatever the standings filter put in the scores (a half, a minute
// window, a statistic), the groups count and list the real goals.
TEST(GroupTables, CountTheRealGoals) {
  const std::vector<std::pair<const char*, std::function<void(TablesOptions&)>>> filters = {
      {"MinuteWindow", [](TablesOptions& o) { o.minuteWindow = 11; }},
      {"Half", [](TablesOptions& o) { o.half = Half::First; }},
      {"Shots", [](TablesOptions& o) { o.counted = football::CountedStatistic::Shots; }},
      {"ExpectedFromCorners", [](TablesOptions& o) {
         o.counted = football::CountedStatistic::Corners;
         o.expectedResults = true;
       }},
  };
  for (const auto& [name, change] : filters) {
    SCOPED_TRACE(name);
    Fixture f;
    f.statisticLeague();
    TablesOptions o = f.options();
    change(o);
    const GroupOptions g = groups(f, "ABC", "", GroupMode::Group1, o);
    Table kept = groupGamesTable();
    refreshGroupTables(f.ctx(), g, kept);
    EXPECT_EQ(table(f.ctx()), (Lines{"1 Alder 4 3 1 0 9 5 10", "2 Cedar 4 1 1 2 2 4 4", "3 Birch 4 0 2 2 4 6 2"}));
    EXPECT_EQ(games(f.ctx()).front(), "01/08/2024 Alder-Birch 2-1 2-0 0");
  }
}

// A game found under another record of the match table is found by its
// code; one the match table no longer holds keeps what the list holds.
TEST(GroupTables, RealGoalsFollowTheGameCode) {
  Fixture f;
  f.statisticLeague();
  const GroupOptions g = groups(f, "AB", "");
  Table& lm = f.ctx().tables().at(slot::lmeciuri);
  const WorkMatchFields lf(lm);
  lm.forEach([&](int r) {
    lm.setNum(lf.scor1, r, 9);
    lm.setNum(lf.recmeci, r, 0);
  });
  Table kept = groupGamesTable();
  refreshGroupTables(f.ctx(), g, kept);
  EXPECT_EQ(table(f.ctx()), (Lines{"1 Alder 2 1 1 0 5 4 4", "2 Birch 2 0 1 1 4 5 1"}));
  Table& m = f.matches();
  const MatchFields mf(m);
  m.forEach([&](int r) { m.setStr(mf.codmeci, r, "gone"); });
  refreshGroupTables(f.ctx(), g, kept);
  // G1 9-1 and G5 9-3 as the list holds them.
  EXPECT_EQ(table(f.ctx()), (Lines{"1 Alder 2 1 0 1 12 10 3", "2 Birch 2 1 0 1 10 12 3"}));
}

// Teams are the codes of the lists' entries: two clubs of one name stay
// apart, and a code that left the set of teams names nobody.
TEST(GroupTables, GroupsAreTeamCodes) {
  Fixture f;
  f.statisticLeague();
  f.team('F', "Birch");
  GroupOptions g = groups(f, "AF", "");
  g.group1.push_back("01099");
  Table kept = groupGamesTable();
  const GroupTables r = refreshGroupTables(f.ctx(), g, kept);
  EXPECT_EQ(r.games, 0);
  EXPECT_EQ(table(f.ctx()), (Lines{"1 Alder 0 0 0 0 0 0 0", "2 Birch 0 0 0 0 0 0 0"}));
  EXPECT_EQ(f.ctx().tables().at(slot::clsgridtables3).str(GroupTableFields(f.ctx().tables().at(slot::clsgridtables3)).codechipa, 2),
            f.code('F'));
}

// The click lists the club's kept games at the venue, marked on the
// period; for a season that is over, H and A show its result against each
// club (the first meeting at home and away, full time) and its row is
// flagged; for the current season the table stays uncoded.
TEST(GroupTables, TeamClick) {
  struct Click {
    const char* name;
    int current;  // the release's current season
    Venue venue;
    Half half;
    Lines games;
    Lines coded;  // "name H A selectata", empty: no codes
  };
  const std::vector<Click> clicks = {
      {"SeasonOver", 26, Venue::All, Half::Whole,
       {"01/08/2024 Alder-Birch 2-1 2-0 1", "15/08/2024 Cedar-Alder 1-3 1-1 1", "22/08/2024 Alder-Cedar 1-0 0-0 1",
        "29/08/2024 Birch-Alder 3-3 3-0 2"},
       {"Alder 0 0 1", "Cedar 1 1 0", "Birch 1 2 0"}},
      // Ranked on home games at half time: Birch, Alder, Cedar.
      {"SeasonOverHomeGames", 26, Venue::Home, Half::First,
       {"01/08/2024 Alder-Birch 2-1 2-0 1", "22/08/2024 Alder-Cedar 1-0 0-0 2"},
       {"Birch 1 0 0", "Alder 0 0 1", "Cedar 1 0 0"}},
      {"CurrentSeason", 25, Venue::Away, Half::Second,
       {"15/08/2024 Cedar-Alder 1-3 1-1 1", "29/08/2024 Birch-Alder 3-3 3-0 1"}, {}},
  };
  for (const Click& c : clicks) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.statisticLeague();
    TablesOptions o = f.options();
    o.release = Release::of(c.current, c.current, 1);
    GroupOptions g = groups(f, "ABC", "", GroupMode::Group1, o);
    g.venue = c.venue;
    g.half = c.half;
    Table kept = groupGamesTable();
    refreshGroupTables(f.ctx(), g, kept);
    const Lines rows = table(f.ctx());
    const int alder = int(std::find_if(rows.begin(), rows.end(), [](const std::string& l) {
                            return l.find("Alder") != std::string::npos;
                          }) - rows.begin()) + 1;
    const GroupClick click = groupClick(f.ctx(), g, kept, alder);
    ASSERT_TRUE(click.done);
    EXPECT_EQ(click.team, f.code('A'));
    EXPECT_EQ(click.resultsCoded, !c.coded.empty());
    EXPECT_EQ(games(f.ctx()), c.games);
    const Table& t = f.ctx().tables().at(slot::clsgridtables3);
    const GroupTableFields s(t);
    Lines coded;
    for (int r : t.rows())
      coded.push_back(t.str(s.echipa, r) + " " + t.text(s.rezultath, r) + " " + t.text(s.rezultata, r) + " " +
                      t.text(s.selectata, r));
    if (c.coded.empty())
      for (const std::string& line : coded) EXPECT_EQ(line.substr(line.size() - 6), " 0 0 0") << line;
    else
      EXPECT_EQ(coded, c.coded);
  }
}

TEST(GroupTables, ClickOnAGroupRowOrOutsideChangesNothing) {
  Fixture f;
  f.statisticLeague();
  const GroupOptions g = groups(f, "A", "BC", GroupMode::Between);
  Table kept = groupGamesTable();
  refreshGroupTables(f.ctx(), g, kept);
  const Lines before = games(f.ctx());
  for (int row : {0, 1, 2, 3}) EXPECT_FALSE(groupClick(f.ctx(), g, kept, row).done) << row;
  EXPECT_EQ(games(f.ctx()), before);
}

TEST(GroupTables, HeaderSorts) {
  Fixture f;
  f.statisticLeague();
  const GroupOptions g = groups(f, "ABCD", "");
  Table kept = groupGamesTable();
  refreshGroupTables(f.ctx(), g, kept);
  GroupSortFlags flags;
  auto order = [&] {
    std::string out;
    for (const std::string& line : table(f.ctx())) out += line.substr(line.find(' ') + 1, 1);
    return out;
  };
  // Alder 10 points, Cedar 4, Birch 3 (a draw with Dogwood), Dogwood 1.
  EXPECT_EQ(order(), "ACBD");
  flags.click(f.ctx(), 1);  // descending: the order it has
  EXPECT_EQ(order(), "ACBD");
  flags.click(f.ctx(), 1);
  EXPECT_EQ(order(), "DBCA");
  flags.click(f.ctx(), 2);
  EXPECT_EQ(order(), "ABCD");
  flags.click(f.ctx(), 2);
  EXPECT_EQ(order(), "DCBA");
  flags.click(f.ctx(), 3);  // played, most first: Birch 5
  EXPECT_EQ(order().front(), 'B');
  flags.click(f.ctx(), 8);  // conceded, fewest first: Dogwood 0
  EXPECT_EQ(order().front(), 'D');
  EXPECT_FALSE(flags.click(f.ctx(), 10));
  EXPECT_EQ(table(f.ctx()).front().substr(0, 2), "1 ");
}

// Over generated leagues: with both groups counting all games, Group1's
// wins, draws and goals are Group2's losses, draws and goals against.
TEST(GroupTables, BetweenModeBalancesOverGeneratedLeagues) {
  Fixture f;
  generate(f);
  std::mt19937 random(7);
  for (const char* league : {"0101", "0102"}) {
    SCOPED_TRACE(league);
    TablesOptions o = f.options(league, "99");
    refreshStandings(f.ctx(), o);
    Table& teams = f.ctx().tables().at(slot::lechipe);
    const WorkTeamFields tf(teams);
    GroupOptions g;
    g.mode = GroupMode::Between;
    teams.forEach([&](int r) {
      const int group = int(random() % 3);
      teams.setStr(tf.verif, r, group == 0 ? "" : std::to_string(group));
      if (group) (group == 1 ? g.group1 : g.group2).push_back(teams.str(tf.codechipa, r));
    });
    Table kept = groupGamesTable();
    const GroupTables r = refreshGroupTables(f.ctx(), g, kept);
    ASSERT_GT(r.games, 10);
    const Table& t = f.ctx().tables().at(slot::clsgridtables3);
    const GroupTableFields s(t);
    const int one = t.locate([&](int x) { return t.str(s.codechipa, x) == kGroup1; });
    const int two = t.locate([&](int x) { return t.str(s.codechipa, x) == kGroup2; });
    EXPECT_EQ(t.num(s.mc, one), t.num(s.mp, two));
    EXPECT_EQ(t.num(s.me, one), t.num(s.me, two));
    EXPECT_EQ(t.num(s.gm, one), t.num(s.gp, two));
    EXPECT_EQ(t.num(s.mj, one), r.games);
  }
}

}  // namespace
}  // namespace zelkor::tables::testing
