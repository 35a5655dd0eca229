// The extended screen `frmsappol` over the small generated folder of 1
// March 2024 (S = 24, seasons 22 to 24): for a dozen option sets of pages
// 1 and 2 and a few pairs of page 3 the engine's rows equal the literal
// steps' (tests/support/sappolreference.h) bit for bit, and their stored
// values equal an independent count (tests/private/sappol_oracle.py over
// python3-dbfread). Page 1's roster 21 and page 3's team lists of 19 lie
// outside the folder, so the cases run with them and with them moved into
// its seasons (both programs take the same values). And where the
// standard league-code list departs from the shipped league table.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "private/demoworld.h"
#include "private/h2hrating.h"
#include "private/leaguecodes.h"
#include "private/ratingyieldparams.h"
#include "private/ratingyieldratings.h"
#include "private/ratingyieldtables.h"
#include "private/ratingyieldyields.h"
#include "support/sappolreference.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::testing {
namespace {

namespace ref = zelkor::testing::ratingyield;

struct PageCase {
  std::string page;  // "yield" or "rating"
  int c, roster, entry;  // roster: page 1's fixed season
  std::string league;
  int venue = 0, last = 0, market = 1;
  double low = 1, high = 25, yieldAtLeast = -100;
  int gamesAbove = 1;
};

struct PairCase {
  std::string league;
  int listSeason;
  // A position in the team list at the folder's season, typed by its name
  // or chosen; "Nobody" when `typed` and the position is -1.
  int home, away;
  bool homeTyped = false, awayTyped = false;
  int meetings = 3, last = 3;
};

class SappolOracle : public OracleWorld {
 protected:
  SappolOracle() { ctx->state().selection.vpsezoncurentnr = 24; }
};

// A stored row as text, fields joined by "|".
std::string line(const Table& t, int r) {
  std::string out;
  for (int f = 0; f < t.fieldCount(); ++f) out += (f ? "|" : "") + t.text(Field{f}, r);
  return out;
}

// A line of the count stored as `schema` stores it.
std::string stored(const Schema& schema, const std::string& text) {
  std::vector<std::string> w;
  std::stringstream cells(text);
  for (std::string cell; std::getline(cells, cell, '|');) w.push_back(cell);
  Table t("count", schema);
  const int r = t.append();
  for (int f = 0; f < t.fieldCount(); ++f) {
    const Field field{f};
    if (t.def(field).type == FieldType::Character) t.setStr(field, r, w.at(size_t(f)));
    else t.setNum(field, r, std::strtod(w.at(size_t(f)).c_str(), nullptr));
  }
  return line(t, r);
}

std::string typed(const std::string& name) {
  std::string out;
  for (char c : name) out += c == ' ' ? std::string("%20") : std::string(1, c);
  return out;
}

bool sameRatios(const football::TeamRatios& a, const football::TeamRatios& b) {
  return a.tsr == b.tsr && a.tsotr == b.tsotr && a.tgr == b.tgr && a.possession == b.possession && a.pdo == b.pdo &&
         a.xtgr == b.xtgr && a.lb == b.lb;
}

TEST_F(SappolOracle, ThreePagesAgreeWithTheLiteralStepsAndAnIndependentCount) {
  const std::vector<PageCase> pages = {
      {"yield", 23, 21, 1, "9999"},
      {"yield", 23, 23, 1, "9999", 0, 0, 8},
      {"yield", 23, 23, 2, "9999", 1, 5, 3, 1.5, 4.0},
      {"yield", 23, 23, 1, "0101", 0, 0, 14, 1, 25, 0, 2},
      {"yield", 23, 23, 1, "1111", 0, 0, 10},
      {"yield", 23, 23, 1, "1601", 2, 0, 5},
      {"yield", 23, 23, 1, "4444", 0, 10, 12},
      {"rating", 24, 0, 1, "9999"},
      {"rating", 24, 0, 1, "9999", 0, 0, 8, 1.5, 1.8},
      {"rating", 24, 0, 2, "0201", 2, 0, 3, 1, 25, 0, 3},
      {"rating", 24, 0, 1, "1111", 0, 10, 15},
      {"rating", 24, 0, 1, "4444", 0, 0, 6},
      {"rating", 24, 0, 3, "9999", 1, 0, 13, 1.2, 3},
  };
  const std::vector<PairCase> pairs = {
      {"0101", 24, 0, 1},
      {"0101", 19, 2, 3, true, true, 5, 10},
      {"1601", 24, 0, 1, false, false, 15, 15},
      {"1601", 24, 3, -1, true, true, 3, 12},
      {"0102", 24, 1, 1, false, true, 4, 4},
      {"0201", 24, 1, 4, true, false},
  };
  zelkor::testing::TempDir dir("zk-sappol-oracle");
  std::ofstream list(dir.path() / "cases.txt");
  std::vector<std::vector<std::string>> ours;
  std::vector<Schema> schemas;
  size_t rows = 0, withGames = 0;
  const ScreenParams p = sappolParams();
  for (const PageCase& c : pages) {
    SCOPED_TRACE(c.page + " " + std::to_string(c.entry) + " " + c.league + " " + std::to_string(c.market));
    list << c.page << ' ' << c.c << ' ' << c.roster << ' ' << c.entry << ' ' << c.league << ' ' << c.venue << ' '
         << c.last << ' ' << c.market << ' ' << c.low << ' ' << c.high << ' ' << c.yieldAtLeast << ' ' << c.gamesAbove
         << ' ' << myLeagues << ' ' << myTeams << '\n';
    ScreenParams q = p;
    q.yieldRosterSeason = c.roster;
    std::vector<SeasonEntry> plan = c.page == "yield" ? yieldSeasonPlan(q, 24) : ratingSeasonPlan(q, c.c);
    SelectionChoice s = choiceOf(q, plan, c.entry);
    s.leagueCode = c.league;
    s.venue = c.venue == 1 ? football::Venue::Home : c.venue == 2 ? football::Venue::Away : football::Venue::All;
    s.lastOnly = c.last > 0;
    s.lastN = c.last;
    ref::LiteralChoice lc;
    lc.currentSeason = c.c;
    lc.entry = c.entry;
    lc.rosterOfEntry = c.page == "rating";
    lc.fixedRoster = c.page == "yield" ? c.roster : 0;
    lc.leagueCode = c.league;
    lc.lastOnly = c.last > 0;
    lc.lastN = c.last;
    lc.venue = c.venue;
    const ref::LiteralMarket lm{c.market, c.low, c.high, c.yieldAtLeast, c.gamesAbove};
    const football::SideMarket market = *football::sideMarketAt(c.market);
    std::vector<std::string> lines;
    if (c.page == "yield") {
      MyYieldOptions o;
      o.selection = s;
      o.market = market;
      o.oddsLow = c.low, o.oddsHigh = c.high, o.yieldAtLeast = c.yieldAtLeast, o.gamesAbove = c.gamesAbove;
      const std::vector<YieldRow> got = computeMyYield(*ctx, o, index);
      const std::vector<YieldRow> want = ref::literalSappolYield(m(), e(), l(), ctx->state(), lc, lm);
      ASSERT_EQ(got.size(), want.size());
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].team, want[i].team);
        EXPECT_EQ(got[i].league, want[i].league);
        EXPECT_EQ(got[i].games, want[i].games);
        EXPECT_EQ(got[i].yield, want[i].yield) << got[i].team;
        withGames += got[i].games > 0;
      }
      Table t("marvok", yieldTableSchema());
      writeYieldTable(t, got);
      t.forEach([&](int r) { lines.push_back(line(t, r)); });
      schemas.push_back(yieldTableSchema());
    } else {
      const RatingMarketFilter filter{market, c.low, c.high, c.yieldAtLeast, c.gamesAbove};
      const std::vector<RatingRow> got = computeMyRatings(*ctx, s, index, filter);
      const std::vector<RatingRow> want = ref::literalSappolRatings(m(), e(), l(), ctx->state(), lc, lm);
      ASSERT_EQ(got.size(), want.size());
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].team, want[i].team);
        EXPECT_EQ(got[i].games, want[i].games);
        EXPECT_TRUE(sameRatios(got[i].ratios, want[i].ratios)) << got[i].team;
        EXPECT_EQ(got[i].yield, want[i].yield) << got[i].team;
        withGames += got[i].games > 0;
      }
      Table t("marvok0", ratingTableSchema());
      writeRatingTable(t, got);
      t.forEach([&](int r) { lines.push_back(line(t, r)); });
      schemas.push_back(ratingTableSchema());
    }
    rows += lines.size();
    ours.push_back(std::move(lines));
  }
  EXPECT_GT(rows, 300u);
  EXPECT_GT(withGames, 300u);

  for (const PairCase& c : pairs) {
    SCOPED_TRACE("h2h " + c.league + " " + std::to_string(c.home) + " " + std::to_string(c.away));
    const std::vector<H2HTeam> named = h2hTeamList(e(), c.league, 24);
    ASSERT_GT(named.size(), size_t(std::max(c.home, c.away)));
    H2HChoice h;
    h.leagueCode = c.league;
    h.calendarShift = true;
    h.lastMeetings = c.meetings;
    h.lastGames = c.last;
    auto side = [&](int position, bool typedName, std::string& code, std::string& name) {
      if (position < 0) name = "Nobody";
      else if (typedName) name = named[size_t(position)].name;
      else code = named[size_t(position)].code;
      return typedName ? "name:" + typed(name) : "code:" + code;
    };
    const std::string home = side(c.home, c.homeTyped, h.homeTeam, h.homeName);
    const std::string away = side(c.away, c.awayTyped, h.awayTeam, h.awayName);
    list << "h2h 24 " << c.listSeason << ' ' << c.league << ' ' << home << ' ' << away << ' ' << c.meetings << ' '
         << c.last << '\n';
    const H2HRows got = computeH2HRating(*ctx, 24, h, index);
    const H2HRows want = ref::literalSappolH2H(m(), e(), 24, h);
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].caption, want[i].caption);
      for (auto half : {&H2HRow::home, &H2HRow::away}) {
        ASSERT_EQ((got[i].*half).has_value(), (want[i].*half).has_value());
        if (!(got[i].*half)) continue;
        EXPECT_EQ((got[i].*half)->games, (want[i].*half)->games);
        EXPECT_TRUE(sameRatios((got[i].*half)->ratios, (want[i].*half)->ratios));
        withGames += (got[i].*half)->games > 0;
      }
    }
    Table t("marvok2", headToHeadSchema());
    resetHeadToHead(t, 24);
    writeH2HRating(t, got);
    std::vector<std::string> lines;
    std::string teamLine = "list";
    for (const H2HTeam& team : h2hTeamList(e(), c.league, c.listSeason)) teamLine += "|" + team.name + "|" + team.code;
    lines.push_back(teamLine);
    t.forEach([&](int r) { lines.push_back(line(t, r)); });
    ours.push_back(std::move(lines));
    schemas.push_back(headToHeadSchema());
  }
  list.close();

  const std::vector<std::vector<std::string>> theirs = countedCases("sappol_oracle.py", dir.path() / "cases.txt");
  ASSERT_EQ(theirs.size(), ours.size());
  for (size_t k = 0; k < theirs.size(); ++k) {
    SCOPED_TRACE("case " + std::to_string(k + 1));
    std::vector<std::string> asStored;
    for (const std::string& text : theirs[k])
      asStored.push_back(text.rfind("list", 0) == 0 ? text : stored(schemas[k], text));
    EXPECT_EQ(asStored, ours[k]);
  }
}

// The standard list of 74 leagues against the shipped league table: the
// list was written for another record order, so only a few positions
// agree; every code of the list is a league of the table, and the table
// holds 15 leagues the list never names. The screens take each item's
// record code, so no position selects a league the user did not pick.
TEST_F(SappolOracle, WhereTheStandardLeagueListDepartsFromTheShippedLeagueTable) {
  const LeagueFields f(l());
  std::vector<std::string> codes;
  l().forEach([&](int r) { codes.push_back(std::string(text::trim(l().str(f.cod, r)))); });
  ASSERT_EQ(codes.size(), 89u);
  std::vector<int> agree;
  for (size_t i = 0; i < kStandardLeagueCodes.size(); ++i)
    if (codes[i] == kStandardLeagueCodes[i]) agree.push_back(int(i) + 1);
  EXPECT_EQ(agree, (std::vector<int>{1, 2, 3, 4, 5, 26, 27, 28}));
  std::vector<std::string> unnamed;
  for (const std::string& c : codes)
    if (std::find(kStandardLeagueCodes.begin(), kStandardLeagueCodes.end(), c) == kStandardLeagueCodes.end())
      unnamed.push_back(c);
  EXPECT_EQ(unnamed, (std::vector<std::string>{"0106", "0107", "0403", "0702", "0802", "0902", "1002", "1302", "1702",
                                               "1902", "2202", "2302", "2402", "2602", "2702"}));
  EXPECT_EQ(codes.size() - unnamed.size(), kStandardLeagueCodes.size());  // each code of the list once
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
