// Invariants over a generated database: the total table is the home table
// plus the away table, every win is someone's loss, the halves and the
// disjoint minute windows add up to the full-time goals, and the league
// index reads exactly what a sequential scan reads.

#include <map>

#include <gtest/gtest.h>

#include <algorithm>

#include "data/coretables.h"
#include "generated.h"
#include "football/matchindex.h"
#include "tables/standings.h"
#include "tables/worktables.h"

namespace zelkor::tables::testing {
namespace {

struct Line {
  int played = 0, won = 0, drawn = 0, lost = 0;
  double scored = 0, conceded = 0;
  friend bool operator==(const Line&, const Line&) = default;
};

// Team code -> its line in each block, found by the codes the blocks carry.
struct Blocks {
  std::map<std::string, Line> total, home, away;
};

Blocks blocks(Fixture& f) {
  const Table& t = f.ctx().tables().at(slot::clsgridtables);
  const StandingsFields s(t);
  Blocks b;
  for (int r : t.rows()) {
    auto line = [&](Field mj, Field mc, Field me, Field mp, Field gm, Field gp) {
      return Line{int(t.num(mj, r)), int(t.num(mc, r)), int(t.num(me, r)), int(t.num(mp, r)), t.num(gm, r), t.num(gp, r)};
    };
    b.total[t.str(s.codechipa, r)] = line(s.mj, s.mc, s.me, s.mp, s.gm, s.gp);
    b.home[t.str(s.codechipah, r)] = line(s.mjh, s.mch, s.meh, s.mph, s.gmh, s.gph);
    b.away[t.str(s.codechipaa, r)] = line(s.mja, s.mca, s.mea, s.mpa, s.gma, s.gpa);
  }
  return b;
}

class Invariants : public ::testing::Test {
 protected:
  void SetUp() override { generate(f); }
  Blocks run(const TablesOptions& o) {
    refreshStandings(f.ctx(), o);
    return blocks(f);
  }
  Fixture f;
};

TEST_F(Invariants, TotalIsHomePlusAwayAndEveryWinIsALoss) {
  for (const char* season : {"24", "25", "52", "99"}) {
    SCOPED_TRACE(season);
    const Blocks b = run(f.options("0101", season));
    ASSERT_EQ(b.total.size(), 10u);
    Line sum;
    for (const auto& [code, t] : b.total) {
      const Line& h = b.home.at(code);
      const Line& a = b.away.at(code);
      EXPECT_EQ(t, (Line{h.played + a.played, h.won + a.won, h.drawn + a.drawn, h.lost + a.lost,
                         h.scored + a.scored, h.conceded + a.conceded}))
          << code;
      EXPECT_EQ(t.played, t.won + t.drawn + t.lost);
      sum.played += t.played;
      sum.won += t.won;
      sum.lost += t.lost;
      sum.drawn += t.drawn;
      sum.scored += t.scored;
      sum.conceded += t.conceded;
    }
    EXPECT_EQ(sum.won, sum.lost);
    EXPECT_EQ(sum.drawn % 2, 0);
    EXPECT_EQ(sum.scored, sum.conceded);
    EXPECT_EQ(sum.played, (season == std::string("24") || season == std::string("25") ? 90 : 180) * 2);
  }
}

// Goals per team of several disjoint views, added up.
std::map<std::string, std::pair<double, double>> goals(const Blocks& b) {
  std::map<std::string, std::pair<double, double>> out;
  for (const auto& [code, t] : b.total) out[code] = {t.scored, t.conceded};
  return out;
}

TEST_F(Invariants, HalvesAndMinuteWindowsAddUpToFullTime) {
  const TablesOptions plain = f.options("0101", "25");
  const Blocks fullBlocks = run(plain);
  const auto full = goals(fullBlocks);
  struct Split { const char* name; std::vector<std::pair<int, int>> views; };  // (half, window)
  const Split splits[] = {
      {"Halves", {{1, 0}, {2, 0}}},
      {"FifteenMinutes", {{0, 11}, {0, 12}, {0, 13}, {0, 14}, {0, 15}, {0, 16}}},
      {"TenMinutes", {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 10}}},
  };
  for (const Split& s : splits) {
    SCOPED_TRACE(s.name);
    std::map<std::string, std::pair<double, double>> sum;
    for (auto [half, window] : s.views) {
      TablesOptions o = plain;
      o.half = football::halfFromCode(half);
      o.minuteWindow = window;
      const Blocks b = run(o);
      for (const auto& [code, t] : b.total) {
        EXPECT_EQ(t.played, fullBlocks.total.at(code).played);  // every game counts in every view
        sum[code].first += t.scored;
        sum[code].second += t.conceded;
      }
    }
    EXPECT_EQ(sum, full);
  }
}

TEST_F(Invariants, MinuteWindowHalfTimeIsItsFirstHalfPart) {
  TablesOptions o = f.options("0101", "25");
  o.minuteWindow = 13;  // 31-45: all of it before minute 46
  filterSelection(f.ctx(), o);
  const Table& g = f.ctx().tables().at(slot::lmeciuri);
  const MatchFields m(g);
  g.forEach([&](int r) {
    EXPECT_EQ(g.num(m.scor1, r), g.num(m.scorp1, r));
    EXPECT_EQ(g.num(m.scor2, r), g.num(m.scorp2, r));
  });
  o.minuteWindow = 14;  // 46-60: none of it
  filterSelection(f.ctx(), o);
  g.forEach([&](int r) { EXPECT_EQ(g.num(m.scorp1, r) + g.num(m.scorp2, r), 0); });
}

// The index reads what a sequential scan reads, for each kind of selection.
TEST_F(Invariants, IndexAgreesWithSequentialScan) {
  auto snapshot = [&](const TablesOptions& o, football::MatchIndex* index) {
    filterSelection(f.ctx(), o, index);
    std::vector<std::string> out;
    for (int s : {slot::lmeciuri, slot::levenimente, slot::lechipe}) {
      const Table& t = f.ctx().tables().at(s);
      for (int r : t.rows()) {
        std::string row;
        for (int i = 0; i < t.fieldCount(); ++i) row += t.text(Field{i}, r) + "|";
        out.push_back(row);
      }
      out.push_back("--");
    }
    return out;
  };
  // A game deleted from the match table is invisible either way.
  f.matches().remove(7);
  football::MatchIndex index;
  struct Case { const char* name; void (*change)(TablesOptions&); };
  const Case cases[] = {
      {"League", [](TablesOptions&) {}},
      {"Division2AllSeasons", [](TablesOptions& o) { o.vpcampionat = "02"; o.vpsezon = "99"; }},
      {"LastTwoSeasons", [](TablesOptions& o) { o.vpsezon = "52"; }},
      {"AllCountriesAllSeasons", [](TablesOptions& o) { o.vptara = "99"; o.vpsezon = "99"; }},
      {"AllCountries", [](TablesOptions& o) { o.vptara = "99"; }},
      {"MyLeagues", [](TablesOptions& o) { o.vptara = "81"; o.vpmyleagues[0] = "01T1010202T1"; }},
      {"Cups", [](TablesOptions& o) { o.vptara = "90"; o.vpcampionat = "01"; o.vpuefagrupa = "1"; }},
      {"MinuteWindow", [](TablesOptions& o) { o.minuteWindow = 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TablesOptions o = f.options("0101", "25");
    c.change(o);
    const auto scanned = snapshot(o, nullptr);
    EXPECT_GT(scanned.size(), 3u);
    EXPECT_EQ(snapshot(o, &index), scanned);
  }
  // Appended records reach the index's next read.
  f.game("25 2025-05-30 A-B 1-0", "0101", "0101999999");
  const TablesOptions o = f.options("0101", "25");
  EXPECT_EQ(snapshot(o, &index), snapshot(o, nullptr));
  // So does a table whose records changed league at the same size, as a
  // table reopened in the old one's place would.
  Table& m = f.matches();
  const Field code = m.field("codmeci");
  m.setStr(code, 1, "0201" + m.str(code, 1).substr(4));
  const TablesOptions second = f.options("0201", "24");
  EXPECT_EQ(snapshot(second, &index), snapshot(second, nullptr));
}

// Many games at once take the other way from the match table into the
// work table: every field of every chosen game arrives as it was, but the
// streak and goal-minute strings that no reader of the page needs.
TEST(LargeSelection, EveryFieldOfEveryGame) {
  Fixture f;
  Generated g;
  g.teamsPerLeague = 16;
  g.seasons = 8;
  generate(f, g);
  Table& m = f.matches();
  m.remove(100);
  TablesOptions o = f.options("0101", "99");
  o.vptara = "99";
  o.vpround2 = 999;
  const FilterResult r = filterSelection(f.ctx(), o);
  const std::vector<int> expected =
      m.select([&](int rec) { return m.str(m.field("codmeci"), rec).substr(0, 2) != "90"; });
  ASSERT_GT(expected.size(), 4000u);
  ASSERT_EQ(r.games, int(expected.size()));
  const Table& work = f.ctx().tables().at(slot::lmeciuri);
  const std::vector<int> rows = work.rows();
  const std::vector<Field> blank = unreadMatchFields(work);
  for (size_t i = 0; i < rows.size(); i += 97)
    for (int k = 0; k < m.fieldCount(); ++k) {
      const Field from{k}, to = work.field(m.def(from).name);
      const bool unread = std::find(blank.begin(), blank.end(), to) != blank.end();
      ASSERT_EQ(work.text(to, rows[i]), unread ? std::string() : m.text(from, expected[i])) << m.def(from).name;
    }
}

}  // namespace
}  // namespace zelkor::tables::testing
