// The offered prices beside the market table: the winner of each bet type
// and line, the missing and damaged history, and the kept winners against
// the literal sorted snapshot of the generated history.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

#include "data/coretables.h"
#include "fixture.h"
#include "support/demotemplate.h"
#include "support/ratingmakerreference.h"

namespace zelkor::ratingmaker {
namespace {

struct Record {
  const char* bookie;
  const char* type;
  double home, draw, away;
  double lastchange;
  const char* code = "0101000001";
};

class History {
 public:
  explicit History(testing::Fixture& fx) : fx_(fx), path_(fx.ctx().folders().baze / "odds.dbf") {}
  void write(std::initializer_list<Record> records) {
    Table t = Table::create(fx_.ctx().files(), path_, oddsSchema());
    const OddsFields f(t);
    for (const Record& r : records) {
      const int n = t.append();
      t.setStr(f.codmeci, n, r.code);
      t.setStr(f.bookie, n, r.bookie);
      t.setStr(f.bettype, n, r.type);
      t.setNum(f.oddhome, n, r.home);
      t.setNum(f.odddraw, n, r.draw);
      t.setNum(f.oddaway, n, r.away);
      t.setNum(f.lastchange, n, r.lastchange);
    }
  }
  std::array<double, kMarkets> prices(const char* code = "0101000001") {
    const MatchOffers* o = offers.lookup(fx_.ctx().files(), fx_.ctx().tables().locate("odds"), code);
    return o ? offeredPrices(*o) : std::array<double, kMarkets>{};
  }
  bool readable() { return offers.lookup(fx_.ctx().files(), fx_.ctx().tables().locate("odds"), "x") != nullptr; }
  const Path& path() const { return path_; }
  OfferedOdds offers;

 private:
  testing::Fixture& fx_;
  Path path_;
};

double at(const std::array<double, kMarkets>& p, const char* market) { return p[size_t(marketOf(market))]; }

TEST(RatingMakerOfferedOdds, TheWinnerOfEachBetTypeAndLine) {
  testing::Fixture fx;
  History h(fx);
  h.write({
      // line: the newer record wins over an older one met later.
      {"pin", "line", 1.90, 3.40, 4.10, 20250301100000},
      {"365", "line", 2.00, 3.30, 3.80, 20250228100000},
      // totals 2.5: the same time, the later bookmaker in text order.
      {"bfr", "totals", 1.80, 2.5, 2.00, 20250301090000},
      {"pin", "totals", 1.85, 2.5, 1.95, 20250301090000},
      {"365", "totals", 1.70, 2.5, 2.10, 20250301090000},
      // totals 3.5: a full tie, the first record.
      {"365", "totals", 2.90, 3.5, 1.40, 20250301090000},
      {"365", "totals", 3.10, 3.5, 1.35, 20250301090000},
      // spreads: each line by itself, -0.25 apart from -0.5.
      {"365", "spreads", 2.05, -0.25, 1.80, 20250301080000},
      {"365", "spreads", 2.40, -0.5, 1.60, 20250301070000},
      {"365", "spreads", 1.50, 0.75, 2.60, 20250301070000},
      // ggng, and a record of another match that changes nothing.
      {"365", "ggng", 1.75, 0, 2.05, 20250301070000},
      {"365", "line", 9.00, 9.00, 9.00, 20250302070000, "0101000002"},
      // a bet type the table does not show.
      {"365", "corners", 5.00, 9.5, 5.00, 20250302070000},
  });
  const auto p = h.prices();
  EXPECT_EQ(at(p, "Home team to win"), 1.90);
  EXPECT_EQ(at(p, "Draw"), 3.40);
  EXPECT_EQ(at(p, "Away team to win"), 4.10);
  EXPECT_EQ(at(p, "Over 2.5"), 1.85);
  EXPECT_EQ(at(p, "Under 2.5"), 1.95);
  EXPECT_EQ(at(p, "Over 3.5"), 2.90);
  EXPECT_EQ(at(p, "Under 3.5"), 1.40);
  EXPECT_EQ(at(p, "Over 1.5"), 0);
  EXPECT_EQ(at(p, "Home team to win AH(-0.25)"), 2.05);
  EXPECT_EQ(at(p, "Away team to win AH(+0.25)"), 1.80);
  EXPECT_EQ(at(p, "Home team to win AH(-0.5)"), 2.40);
  EXPECT_EQ(at(p, "Away team to win AH(+0.5)"), 1.60);
  // Line L prices the home side at L and the away side at -L.
  EXPECT_EQ(at(p, "Home team to win AH(+0.75)"), 1.50);
  EXPECT_EQ(at(p, "Away team to win AH(-0.75)"), 2.60);
  EXPECT_EQ(at(p, "Home team to win AH(-0.75)"), 0);
  EXPECT_EQ(at(p, "GG"), 1.75);
  EXPECT_EQ(at(p, "NG"), 2.05);
  for (const char* none : {"Odd", "Even", "2-1", "x-x"}) EXPECT_EQ(at(p, none), 0) << none;
  EXPECT_EQ(h.offers.reads(), 1);
  // A second lookup is the kept one; a new file is read again.
  h.prices();
  EXPECT_EQ(h.offers.reads(), 1);
  h.write({{"365", "line", 2.5, 3.0, 2.9, 20250301100000}});
  EXPECT_EQ(at(h.prices(), "Home team to win"), 2.5);
  EXPECT_EQ(h.offers.reads(), 2);
}

TEST(RatingMakerOfferedOdds, AMissingOrDamagedHistoryGivesNoPrices) {
  testing::Fixture fx;
  History h(fx);
  EXPECT_FALSE(h.readable());
  EXPECT_EQ(at(h.prices(), "Draw"), 0);
  {
    std::ofstream out(h.path().string(), std::ios::binary);
    out << "no table here";
  }
  EXPECT_FALSE(h.readable());
  h.write({{"365", "line", 2.5, 3.0, 2.9, 20250301100000}});
  EXPECT_EQ(at(h.prices(), "Draw"), 3.0);
}

TEST(RatingMakerOfferedOdds, KeptWinnersAreTheLiteralSortedSnapshotsOverTheGeneratedHistory) {
  demodata::Options o;
  o.today = Date::fromYmd(2025, 3, 1);
  o.pictures = false;
  const Path& folder = zelkor::testing::smallDemoTemplate(o);
  std::unique_ptr<Files> files = makeRealFiles();
  const Path path = Folders::under(folder).baze / "odds.dbf";
  OpenOptions ro;
  ro.readOnly = true;
  const Table odds = Table::open(*files, path, ro);
  ASSERT_GT(odds.count(), 100);
  const std::vector<int> snapshot = reference::sortedSnapshot(odds);
  const OddsFields f(odds);
  std::set<std::string> codes;
  odds.forEach([&](int r) { codes.insert(std::string(text::trim(odds.raw(f.codmeci, r)))); });
  OfferedOdds offers;
  std::mt19937 rng(7);
  int checked = 0;
  for (const std::string& code : codes) {
    if (rng() % 4 != 0 && checked >= 20) continue;
    const MatchOffers* kept = offers.lookup(*files, path, code);
    ASSERT_TRUE(kept);
    EXPECT_EQ(offeredPrices(*kept), reference::offered(odds, snapshot, code)) << code;
    ++checked;
  }
  EXPECT_GT(checked, 20);
  EXPECT_EQ(offers.reads(), 1);
}

}  // namespace
}  // namespace zelkor::ratingmaker
