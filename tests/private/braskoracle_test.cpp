// The four pages of `frmbrask` over the small generated folder of 1 March
// 2024 (seasons 22 to 24): for each kind of league choice, season item
// and last-games cut the rows equal an independent count by the written
// steps (tests/private/brask_oracle.py over python3-dbfread), every field
// as stored. The folder lists no team at season 18 and holds no season
// 23 game before it, so the cases also run with S and the team-list
// season moved into it (24 and 23; the script takes the same values).
// And where the export screens' fixed code lists depart from the shipped
// league table.

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "platform/text.h"
#include "private/brask.h"
#include "private/demoworld.h"
#include "private/leaguecodes.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::testing {
namespace {

struct Case {
  std::string page;  // fhg, shg, m1, m2
  int s, listSeason;
  std::string league;
  int item = 0, last = 0, nextDays = 3;
};

class BraskOracle : public OracleWorld {
 protected:
  GameCodeIndex codes;

  Table rowsOf(const Case& c) {
    ExportChoices choices;
    choices.leagueCode = c.league;
    choices.season = SeasonChoice(c.item);
    choices.lastGames = c.last > 0;
    choices.lastCount = c.last;
    choices.nextDays = c.nextDays;
    BraskParams p;
    p.season = c.s;
    p.teamList.season = c.listSeason;
    p.teamList.otherSeason = c.listSeason - 1;
    const ExportIndexes ix{index, codes};
    const Schema schema = c.page == "m1" ? brask1Schema() : c.page == "m2" ? brask3Schema() : braskSchema();
    const Table layout("rows", schema);
    CustomerRows rows(layout);
    if (c.page == "m1") braskComingGames(*ctx, ix, choices, rows, p);
    else if (c.page == "m2") braskTeamRates(*ctx, ix, choices, rows, p);
    else braskHalfGoals(*ctx, ix, choices, c.page == "fhg" ? football::Half::First : football::Half::Second, rows, p);
    return std::move(rows.table());
  }
};

TEST_F(BraskOracle, FourPagesAgreeWithAnIndependentCount) {
  const std::vector<Case> cases = {
      {"fhg", 23, 18, "9999"},
      {"m2", 23, 18, "9999"},
      {"m1", 23, 18, "9999", 0, 0, 7},
      {"fhg", 24, 23, "9999"},
      {"shg", 24, 23, "9999", 0, 10},
      {"fhg", 24, 23, "1111", 1, 5},
      {"shg", 24, 23, "0101", 3},
      {"shg", 24, 23, "1601", 2, 3},
      {"m2", 24, 23, "9999", 0, 5},
      {"m2", 24, 23, "1111", 0, 3},
      {"m2", 24, 23, "0201", 3, 10},
      {"m1", 24, 23, "9999", 0, 0, 7},
      {"m1", 24, 23, "1111", 0, 0, 3},
      {"m1", 24, 23, "0102", 0, 0, 7},
      {"m1", 24, 23, "9999", 0, 0, 0},
  };
  zelkor::testing::TempDir dir("zk-brask-oracle");
  std::ofstream list(dir.path() / "cases.txt");
  std::vector<Table> ours;
  for (const Case& c : cases) {
    list << c.page << ' ' << c.s << ' ' << c.listSeason << ' ' << c.league << ' ' << c.item << ' ' << c.last << ' '
         << c.nextDays << ' ' << clock.now().date.toIso() << ' ' << myLeagues << '\n';
    ours.push_back(rowsOf(c));
  }
  list.close();
  const auto counted = countedCases("brask_oracle.py", dir.path() / "cases.txt");
  ASSERT_EQ(counted.size(), cases.size());
  size_t rows = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].page + " " + std::to_string(cases[i].s) + " " + cases[i].league + " item " +
                 std::to_string(cases[i].item) + " last " + std::to_string(cases[i].last));
    const Table& t = ours[i];
    ASSERT_EQ(size_t(t.count()), counted[i].size());
    for (int r = 1; r <= t.count(); ++r) EXPECT_EQ(line(t, r), stored(t.schema(), counted[i][size_t(r - 1)]));
    rows += counted[i].size();
    if (cases[i].s == 23 && cases[i].page != "m1") {
      EXPECT_EQ(t.count(), 0) << "no team listed at 18";
    }
    if (cases[i].s == 24) {
      EXPECT_GT(t.count(), 0);
    }
  }
  EXPECT_GT(rows, 500u);
}

TEST_F(BraskOracle, HistoryByTeamAgainstAPlainScan) {
  const Table& t = m();
  const MatchFields f(t);
  for (HistoryOrder order : {HistoryOrder::RecordOrder, HistoryOrder::NewestFirst}) {
    const bool newestFirst = order == HistoryOrder::NewestFirst;
    const std::vector<int> set = historyGames(index, t, LeagueScope::allLeagues(), {SeasonSet{true, {}}, order});
    // A plain scan: the played games of every league but the cups, in
    // record order or newest first (of one day the later record first).
    std::vector<int> scan;
    t.forEach([&](int r) {
      const std::string_view c = t.raw(f.codmeci, r);
      if (t.raw(f.stare, r)[0] == 'J' && c.substr(0, 2) != "90" && c.substr(0, 2) != "95") scan.push_back(r);
    });
    auto newer = [&](int a, int b) {
      const Date da = t.date(f.datameci, a), db = t.date(f.datameci, b);
      return da != db ? db < da : a > b;
    };
    if (newestFirst) std::ranges::sort(scan, newer);
    ASSERT_EQ(set, scan);
    const HistoryByTeam by(t, set, newestFirst);
    const Date day = clock.now().date.addDays(-200);
    int checked = 0;
    e().forEach([&](int team) {
      if (team % 3 != 0) return;
      ++checked;
      const std::string code(text::trim(e().raw(e().field("codechipa"), team)));
      auto home = [&](int r) { return text::trim(t.raw(f.codechipa1, r)) == code; };
      auto away = [&](int r) { return text::trim(t.raw(f.codechipa2, r)) == code; };
      std::vector<int> homeRows, either, before, newest;
      for (int r : scan) {
        if (home(r)) homeRows.push_back(r);
        if (home(r) || away(r)) either.push_back(r);
      }
      newest = either;
      std::ranges::stable_sort(newest, newer);
      for (int r : newest)
        if (t.date(f.datameci, r) < day) before.push_back(r);
      newest.resize(std::min<size_t>(newest.size(), 7));
      const auto span = by.games(code, HistoryByTeam::Side::Home);
      EXPECT_EQ(std::vector<int>(span.begin(), span.end()), homeRows) << code;
      EXPECT_EQ(by.newest(code, HistoryByTeam::Side::Either, 7), newest) << code;
      EXPECT_EQ(by.before(code, HistoryByTeam::Side::Either, day), before) << code;
      if (!homeRows.empty()) {
        const std::string other(text::trim(t.raw(f.codechipa2, homeRows.front())));
        std::vector<int> meetings;
        for (int r : homeRows)
          if (text::trim(t.raw(f.codechipa2, r)) == other) meetings.push_back(r);
        EXPECT_EQ(by.meetings(code, other), meetings) << code << " " << other;
      }
    });
    EXPECT_GT(checked, 50);
  }
}

TEST_F(BraskOracle, WhereTheFixedCodeListsDepartFromTheShippedLeagueTable) {
  const LeagueFields f(l());
  std::vector<std::string> codes;
  l().forEach([&](int r) { codes.push_back(std::string(text::trim(l().str(f.cod, r)))); });
  ASSERT_EQ(codes.size(), 89u);
  // Position p of the league list shows record p - 2.
  auto agreeing = [&](auto list, int last) {
    std::vector<int> out;
    for (int p = 3; p <= last; ++p)
      if (codes[size_t(p - 3)] == fixedCodeAt(list, p)) out.push_back(p);
    return out;
  };
  EXPECT_EQ(agreeing(kExportLeagueCodes, 61), (std::vector<int>{3, 4, 5, 6, 7}));
  EXPECT_EQ(agreeing(kPirolLeagueCodes, 76), (std::vector<int>{3, 4, 5, 6, 7, 28, 29, 30}));
  // The codes of each list that no league of the table has.
  auto unknown = [&](auto list) {
    std::vector<std::string_view> out;
    for (std::string_view c : list)
      if (std::ranges::find(codes, c) == codes.end()) out.push_back(c);
    return out;
  };
  EXPECT_EQ(unknown(kExportLeagueCodes), std::vector<std::string_view>{});
  EXPECT_EQ(unknown(kPirolLeagueCodes), std::vector<std::string_view>{"4202"});
  // Positions 62 to 91 of the common list have no code of their own.
  EXPECT_EQ(fixedCodeAt(kExportLeagueCodes, 62), "");
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
