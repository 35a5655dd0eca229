// The fast engine against the literal procedures (support/livereference.h)
// over the small generated folder: the history table a list position
// builds against the pool, the similar-games scan of the match table
// against the pool's band, and every figure of the day's games under the
// modes, handicaps, lines, next-goal windows, sources and displays.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "football/matchstate.h"
#include "data/release.h"
#include "demodata/demodata.h"
#include "fixture.h"
#include "support/demotemplate.h"
#include "support/livereference.h"

namespace zelkor::live::testing {
namespace {

const Date kToday = Date::fromYmd(2025, 3, 1);

const Path& folder() {
  demodata::Options d;
  d.today = kToday;
  d.pictures = false;
  return zelkor::testing::smallDemoTemplate(d);
}

// The fixture's context over the small folder's match table, in memory.
struct Demo : Fixture {
  Demo() {
    const Path baze = Folders::under(folder()).baze;
    ctx().tables().put(zelkor::slot::meciuri,
                       Table::open(realFiles(), baze / "meciuri.dbf", OpenOptions{true, false}).clone("meciuri"));
  }
  // The played day before today with the most games.
  Date busiestPlayedDay() {
    std::map<int32_t, int> days;
    const MatchFields f(matches());
    matches().forEach([&](int r) {
      const Date d = matches().date(f.datameci, r);
      if (d < kToday && d > kToday.addDays(-120) && football::isPlayed(matches().raw(f.stare, r))) ++days[d.julian()];
    });
    auto best = std::max_element(days.begin(), days.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return Date::fromJulian(best->first);
  }
};

std::string describe(const LiveGameFigures& f) {
  std::ostringstream o;
  o << "g0=" << f.games0 << " g1=" << f.games1 << " at=" << f.atScore << " whole=" << f.wholeLeague << " |";
  for (const MarketFigure& m : f.markets) o << " " << m.count << "/" << m.share << "/" << m.odds << "[" << m.text << "]";
  o << " | " << f.correctScores << " | hl=" << f.highlightHome << f.highlightAway;
  return o.str();
}

// A game's score at minute k from its strings.
std::pair<int, int> scoreAt(const Table& t, const LiveFields& f, int r, int k) {
  return {literal::goalsBy(t.raw(f.mgolh, r), k), literal::goalsBy(t.raw(f.mgola, r), k)};
}

TEST(LiveStatisticsOracle, EveryListPositionsHistoryIsThePools) {
  Demo fx;
  const Date day = fx.busiestPlayedDay();
  // My leagues 1: half of the catalogue's leagues ticked.
  std::string list;
  int k = 0;
  for (const League& l : zelkor::leagues())
    list += std::string(l.cod.substr(0, 2)) + (k++ % 2 ? "T" : "N") + std::string(l.cod.substr(3, 1));
  fx.ctx().state().lists.vpmyleagues[0] = list;
  // My games: every third game of the day labelled.
  const MatchFields mf(fx.matches());
  k = 0;
  fx.matches().forEach([&](int r) {
    if (fx.matches().date(mf.datameci, r) != day || k++ % 3) return;
    const int m = fx.mygames().append();
    fx.mygames().setStr(fx.mygames().field("codmeci"), m, fx.matches().raw(mf.codmeci, r));
    fx.mygames().setStr(fx.mygames().field("verif"), m, "X");
  });
  int checkedGames = 0, deletedByStrings = 0, withDoubles = 0;
  for (int position : {1, 2, 5, 6, 23}) {
    SCOPED_TRACE(position);
    const LiveListResult built = fx.build(position, day);
    ASSERT_TRUE(built.built);
    const HistoryTable h = buildHistory(fx.matches(), fx.games(), position, leagueCodeOfItem(leagueItem(position)),
                                        list, day);
    const LiveFields f(fx.games());
    for (int r : fx.games().rows()) {
      const std::string code(fx.games().raw(f.codmeci, r));
      std::vector<int> literalRows;
      for (int row : h.league(code)) literalRows.push_back(row);
      // The history table's rows are copies: compare their game codes.
      std::vector<std::string> literalCodes, poolCodes;
      for (int row : literalRows) {
        literalCodes.emplace_back(h.table.raw(h.table.field("codmeci"), row));
        withDoubles += h.table.raw(h.table.field("mgolh"), row).find('D') != std::string_view::npos ||
                       h.table.raw(h.table.field("mgola"), row).find('D') != std::string_view::npos;
      }
      for (int rec : fx.engine.history().leagueGames(code, day)) poolCodes.emplace_back(fx.matches().raw(mf.codmeci, rec));
      std::sort(literalCodes.begin(), literalCodes.end());
      std::sort(poolCodes.begin(), poolCodes.end());
      ASSERT_EQ(poolCodes, literalCodes) << code;
      // The similar-games scan of the match table, at the game's ratings.
      const double eh = fx.games().num(f.elohomeo, r), ea = fx.games().num(f.eloawayo, r);
      for (double band : {25.0, 75.0, 300.0}) {
        std::vector<int> pool;
        fx.engine.history().forEachGame(code, day, eh, ea, band, [&](int rec) { pool.push_back(rec); });
        std::sort(pool.begin(), pool.end());
        ASSERT_EQ(pool, similarGameRows(fx.matches(), code, eh, ea, band, day)) << code << " " << band;
      }
      ++checkedGames;
    }
    deletedByStrings += h.table.recordCount() - h.table.count();
  }
  EXPECT_GT(checkedGames, 20);
  EXPECT_GT(deletedByStrings, 0);
  EXPECT_GT(withDoubles, 0);
}

struct Combo {
  std::string name;
  LiveStatsOptions o;
  int minute;  // the game's minute; its score is the one it had then
};

std::vector<Combo> combos() {
  std::vector<Combo> out;
  auto add = [&](std::string name, int minute, auto change) {
    Combo c{std::move(name), {}, minute};
    c.o.correctScores = true;
    c.o.highlightSample = 10;
    change(c.o);
    out.push_back(std::move(c));
  };
  const std::pair<StatsMode, int> modes[] = {{StatsMode::FullTime, 90}, {StatsMode::HomeScoresNext, 5},
                                             {StatsMode::AwayScoresNext, 5}, {StatsMode::After, 15},
                                             {StatsMode::AtMinute, 45}, {StatsMode::HomeScoresNext, 12},
                                             {StatsMode::After, 60}, {StatsMode::AtMinute, 20}};
  for (const auto& entry : modes)
    for (int minute : {0, 35, 70, 91}) {
      const auto mode = entry.first;
      const int minutes = entry.second;
      add("Mode" + std::to_string(int(mode)) + "N" + std::to_string(minutes) + "At" + std::to_string(minute), minute,
          [&](LiveStatsOptions& o) {
            o.mode = mode;
            o.modeMinutes = minutes;
          });
    }
  for (int h = 1; h <= 17; ++h)
    add("Handicap" + std::to_string(h), 20, [&](LiveStatsOptions& o) {
      o.handicap = h;
      o.line = 1 + h % 5;
      o.display = StatsDisplay::Count;
    });
  for (int line = 1; line <= 5; ++line)
    add("Line" + std::to_string(line), 50, [&](LiveStatsOptions& o) {
      o.line = line;
      o.display = StatsDisplay::Percent;
    });
  for (int n : {1, 5, 10, 30, 90})
    add("Next" + std::to_string(n), 40, [&](LiveStatsOptions& o) {
      o.nextMinutes = n;
      o.highlightShare = 20;
      o.highlightSample = 5;
    });
  for (int source = 1; source <= 3; ++source)
    for (int enough : {10, 100, 500})
      add("Source" + std::to_string(source) + "Enough" + std::to_string(enough), 60, [&](LiveStatsOptions& o) {
        o.source = StatsSource(source);
        o.enoughGames = enough;
        o.band = 25;
      });
  add("SomeMarketsOff", 30, [](LiveStatsOptions& o) {
    o.markets = {true, false, true, false, true, false, true};
    o.correctScores = false;
  });
  return out;
}

TEST(LiveStatisticsOracle, EveryFigureOfTheDaysGamesIsTheLiteralProceduresOne) {
  Demo fx;
  for (Date day : {fx.busiestPlayedDay(), kToday}) {
    SCOPED_TRACE(day.toIso());
    ASSERT_TRUE(fx.build(1, day).built);
    const HistoryTable h = buildHistory(fx.matches(), fx.games(), 1, "", "", day);
    Table& games = fx.games();
    const LiveFields f(games);
    const std::vector<int> rows = games.rows();
    ASSERT_GT(rows.size(), 10u);
    size_t next = 0;
    int compared = 0, withSample = 0;
    for (const Combo& c : combos()) {
      SCOPED_TRACE(c.name);
      // A few games a combination, in turn through the day's list.
      for (int g = 0; g < 4; ++g, ++next) {
        const int r = rows[next % rows.size()];
        LiveGameInput in;
        in.code = games.raw(f.codmeci, r);
        in.homeElo = games.num(f.elohomeo, r);
        in.awayElo = games.num(f.eloawayo, r);
        // A game of a later day stands at a score of its own choosing.
        const auto [s1, s2] = day < kToday ? scoreAt(games, f, r, c.minute) : std::pair{g % 2, g / 2};
        in.s1 = s1;
        in.s2 = s2;
        in.minute = c.minute;
        in.day = games.date(f.datameci, r);
        // Ratings moved by a form, and one game at the band's very edge.
        if (g == 1) in.homeElo += 50, in.awayElo -= 30;
        if (g == 2) {
          const std::vector<int> league = fx.engine.history().leagueGames(in.code, in.day);
          if (!league.empty()) {
            const MatchFields mf(fx.matches());
            in.homeElo = fx.matches().num(mf.elohomeo, league.front()) + c.o.band;
            in.awayElo = fx.matches().num(mf.eloawayo, league.front()) - c.o.band;
          }
        }
        const LiveGameFigures ours = gameFigures(fx.engine.history(), in, c.o);
        const LiveGameFigures theirs = refreshFigures(fx.matches(), h, in, c.o, kToday);
        ASSERT_EQ(describe(ours), describe(theirs)) << in.code << " " << in.s1 << "-" << in.s2;
        ++compared;
        withSample += ours.games1 > 0;
      }
    }
    EXPECT_GT(withSample, compared / 3);
  }
}

}  // namespace
}  // namespace zelkor::live::testing
