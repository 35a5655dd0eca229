// The similar-match value statistics over the small generated folder of
// 1 March 2024: the first 200 games of February under several ELO
// bands, boxes and season options, every figure equal (as `pelmar` stores
// it) to the literal passes of tests/private/similar_oracle.py over
// python3-dbfread.
#include <gtest/gtest.h>

#include "private/demoworld.h"
#include "private/periods.h"
#include "private/similarstats.h"
#include "private/venuerecords.h"

namespace zelkor::privatescreens::testing {
namespace {

constexpr int kRows = 200;

struct Case {
  SimilarOptions o;
};

class SimilarMatchStatsOracle : public OracleWorld {
 protected:
  const Date from = Date::fromYmd(2024, 2, 1), to = Date::fromYmd(2024, 3, 1);

  // The field definitions are taken from the `pelmar` layout itself, so each figure is stored with
  // the same width and decimals as there. The order of the fields is a contract with rowsOf, which
  // writes by position: code, thirteen single figures, a percentage and price pair for each
  // full-time market, then the half-time percentages.
  static Schema figuresSchema() {
    const Table pelmar("pelmar", pelmarSchema());
    Schema s = {pelmar.def(pelmar.field("codmeci"))};
    for (const char* f : {"elodiff", "ggh", "gga", "ngh", "nga", "homeoddsc", "drawoddsc", "awayoddsc", "overoddsc",
                          "underoddsc", "ggodds", "ngodds", "validated"})
      s.push_back(pelmar.def(pelmar.field(f)));
    for (std::string_view m : kFullTimeMarkets) {
      s.push_back(pelmar.def(pelmar.field(std::string(m) + "ftp")));
      s.push_back(pelmar.def(pelmar.field(std::string(m) + "fto")));
    }
    for (std::string_view m : kHalfTimeMarkets) s.push_back(pelmar.def(pelmar.field(std::string(m) + "htp")));
    return s;
  }
  Table rowsOf(const SimilarOptions& o) {
    Table t("figures", figuresSchema());
    // One pool and one statistics object serve all rows of a run, so anything kept from one row to
    // the next is tested as well.
    SimilarPool pool;
    SimilarStats stats(pool, index.teams(), m(), o);
    std::vector<int> games =
        periodGames(index, m(), {from, to}, LeagueScope::allLeagues(), {.recordOrder = true});
    // Record order fixes which games are the first 200. The script gets the same limit at the end
    // of its input line, so both sides must cut the same list.
    if (games.size() > size_t(kRows)) games.resize(kRows);
    const Field code = m().field("codmeci");
    for (int rec : games) {
      const SimilarFigures f = stats.of(SimilarRow::ofMatch(m(), rec));
      const int r = t.append();
      t.setStr(Field{0}, r, m().str(code, rec));
      const double values[] = {f.elodiff,  f.ggh,       f.gga,      f.ngh,    f.nga,    f.homeOdds, f.drawOdds,
                               f.awayOdds, f.overOdds,  f.underOdds, f.ggOdds, f.ngOdds, double(f.validated)};
      // Field 0 holds the match code, so the figures start at 1. A figure added to or moved in the
      // array needs the same change in figuresSchema, or values land in the wrong fields.
      int at = 1;
      for (double v : values) t.setNum(Field{at++}, r, v);
      for (int k = 0; k < kFullTimeItems; ++k) {
        t.setNum(Field{at++}, r, f.fullTimePercent[size_t(k)]);
        t.setNum(Field{at++}, r, f.fullTimeOdds[size_t(k)]);
      }
      for (int k = 0; k < kHalfTimeItems; ++k) t.setNum(Field{at++}, r, f.halfTimePercent[size_t(k)]);
    }
    return t;
  }
};

TEST_F(SimilarMatchStatsOracle, EveryFigureAgreesWithTheLiteralPasses) {
  struct Run {
    int band;
    bool home, away;
    SampleSeasons seasons;
    int x;
  };
  // With S = 24 and X = 1 only seasons above 23 enter. The other runs cover exact ratings, each
  // box unticked once, and the two remaining season options.
  const Run runs[] = {{75, true, true, SampleSeasons::LastX, 1},
                      {0, true, true, SampleSeasons::LastX, 5},
                      {50, false, true, SampleSeasons::All, 5},
                      {100, true, false, SampleSeasons::Current, 5}};
  std::vector<std::string> lines;
  std::vector<Table> ours;
  for (const Run& run : runs) {
    SimilarOptions o;
    o.eloBand = run.band;
    o.homeElo = run.home;
    o.awayElo = run.away;
    o.seasons = run.seasons;
    o.lastSeasons = run.x;
    o.currentSeason = "24";
    // The script reads these values by position. The season option travels as its enum number, and
    // the literal 24 must stay equal to currentSeason above.
    lines.push_back(from.toIso() + " " + to.toIso() + " " + std::to_string(run.band) + " " + (run.home ? "1" : "0") +
                    " " + (run.away ? "1" : "0") + " " + std::to_string(int(run.seasons)) + " " +
                    std::to_string(run.x) + " 24 " + std::to_string(kRows));
    ours.push_back(rowsOf(o));
  }
  // Four runs of 200 rows make 800, which also proves that the period holds enough games to fill
  // the limit.
  EXPECT_EQ(expectCountedRows("similar_oracle.py", lines, ours), size_t(kRows) * 4);
  // Two sides that both find empty samples would agree on zeros, so more than half of the first
  // run's rows must have a sample.
  int sampled = 0;
  const Field validated = ours[0].field("validated");
  ours[0].forEach([&](int r) { sampled += ours[0].num(validated, r) > 0; });
  EXPECT_GT(sampled, kRows / 2);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
