// The past-game sample: golden cases over tiny match tables, the total
// check, and the indexed sample against a literal scan and a reader that
// is not ours over the small generated folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "data/coretables.h"
#include "fixture.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/ratingmakerreference.h"

namespace zelkor::ratingmaker {
namespace {

using testing::Fixture;
using testing::Game;
using Column = std::array<int, 10>;

// One sample with its expected counts and goal shares. A column holds the shares of 0 to 9 goals
// in tenths of a percent, so 1000 is 100.00, and unlisted entries are 0. The fields with defaults
// come last, so most cases can leave them out.
struct GoldenCase {
  const char* name;
  std::vector<Game> games;
  SampleSettings settings;
  int played, sampled;
  Column home, away;
  std::string season = "25";
  int eloHome = 1500, eloAway = 1500;
};

// The baseline of the cases: both ELO windows off and no season limit, so a case switches on just
// the filter it is about.
SampleSettings allSeasons(GoalsType type = GoalsType::FullTime) {
  SampleSettings s;
  s.homeElo = s.awayElo = false;
  s.range = SeasonRange::All;
  s.type = type;
  return s;
}

// Shares are rounded down and the rest goes to the lowest column that has a share. In the first
// case 1/3 and 2/3 give 333 and 666, together 999, and the missing 1 makes 334 on 0 goals.
std::vector<GoldenCase> goldenCases() {
  std::vector<GoldenCase> c;
  c.push_back({"0, 1 and 1 home goals: 33.3 and 66.6, the rest on 0 goals",
               {{.scor1 = 0}, {.scor1 = 1}, {.scor1 = 1, .scorp1 = 1}},
               allSeasons(), 3, 3, {334, 666}, {1000}});
  // The game with 12 goals still counts in the divisor, so 0 goals gets 1/2 = 500 and then the
  // remaining 500, which makes 1000.
  c.push_back({"12 away goals count in the sample and in no column",
               {{.scor2 = 12, .mgola = std::string(12, '1') + std::string(78, '0')}, {.scor2 = 0}},
               allSeasons(), 2, 2, {1000}, {1000}});
  {
    std::string d(90, '0');
    // The string has one character per minute, counted from index 0, so index 49 is minute 50. The
    // other game's goal fell in the first half and gives 0 goals in 46-90, hence 500 and 500.
    d[49] = 'D';
    SampleSettings s = allSeasons(GoalsType::Minutes);
    s.firstMinute = 46;
    s.lastMinute = 90;
    c.push_back({"\"D\" in minute 50 counts two goals of 46-90", {{.scor1 = 2, .mgolh = d}, {.scor1 = 1, .scorp1 = 1}},
                 s, 2, 2, {500, 0, 500}, {1000}});
  }
  // The first game is on the reference day and the second has a score of 3 but 2 goals in its
  // string, so the third is left alone. It has 1 goal at half time and 2 over the full time or the
  // minutes.
  for (GoalsType type : {GoalsType::HalfTime, GoalsType::FullTime, GoalsType::Minutes}) {
    c.push_back({"the same day and a string that disagrees with its score stay out",
                 {{.date = "2025-03-01", .scor1 = 1},
                  {.scor1 = 3, .mgolh = testing::goalString(0, 2)},
                  {.scor1 = 2, .scorp1 = 1}},
                 allSeasons(type), 1, 1, type == GoalsType::HalfTime ? Column{0, 1000} : Column{0, 0, 1000}, {1000}});
  }
  {
    SampleSettings s = allSeasons();
    s.homeElo = true;
    s.eloWidth = 0;
    c.push_back({"D = 0 keeps the games of the very same home rating",
                 {{.scor1 = 1, .elohome = 1500}, {.scor1 = 2, .elohome = 1501}, {.scor1 = 3, .elohome = 1499}},
                 s, 3, 1, {0, 1000}, {1000}});
    // The same settings object now tests the other side, so the home window has to be switched off
    // again. With 1500 and a width of 25 the range is 1475 to 1525: the game at 1526 drops out,
    // and the games with 1 and 3 goals get 500 each.
    s.awayElo = true;
    s.homeElo = false;
    s.eloWidth = 25;
    c.push_back({"the away window includes its bounds",
                 {{.scor2 = 1, .eloaway = 1525}, {.scor2 = 2, .eloaway = 1526}, {.scor2 = 3, .eloaway = 1475}},
                 s, 3, 2, {1000}, {0, 500, 0, 500}});
  }
  {
    SampleSettings s = allSeasons();
    s.range = SeasonRange::LastSeasons;
    // The reference season is 25, so two seasons back is 23. The games of 23, 25 and 26 remain,
    // with 333 each, and the missing 1 goes to 2 goals, the lowest column in use.
    s.seasonsBack = 2;
    const std::vector<Game> seasons = {{.season = "22", .scor1 = 1}, {.season = "23", .scor1 = 2},
                                       {.season = "25", .scor1 = 3}, {.season = "26", .scor1 = 4},
                                       {.season = "2x", .scor1 = 5}};
    c.push_back({"X = 2: 23 to 25 and a later season before the day", seasons, s, 3, 3, {0, 0, 334, 333, 333}, {1000}});
    s.seasonsBack = 0;
    c.push_back({"X = 0: the reference season and later", seasons, s, 2, 2, {0, 0, 0, 500, 500}, {1000}});
    s.range = SeasonRange::Current;
    c.push_back({"the current season only", seasons, s, 1, 1, {0, 0, 0, 1000}, {1000}});
    s.range = SeasonRange::All;
    c.push_back({"every season, a code that is no number too", seasons, s, 5, 5,
                 {0, 200, 200, 200, 200, 200}, {1000}});
  }
  {
    SampleSettings s = allSeasons();
    s.homeElo = true;
    // The window is 1495 to 1505 and the one game has 1900. It counts as played but not as
    // sampled, and with no games the columns stay 0 instead of being filled up to 1000.
    s.eloWidth = 5;
    c.push_back({"N2 = 0: every share 0", {{.scor1 = 1, .elohome = 1900}}, s, 1, 0, {}, {}});
    c.push_back({"another league, a scheduled game and a postponed one are no candidates",
                 {{.scor1 = 1, .league = "0102"}, {.stare = "S"}, {.stare = "P"}}, allSeasons(), 0, 0, {}, {}});
  }
  return c;
}

// Each case gets a fresh fixture, so records and the cached index don't leak into the next one.
// The literal scan has to agree as well, which checks the reference used by the random test below
// against results worked out by hand.
TEST(RatingMakerSample, GoldenCases) {
  for (const GoldenCase& c : goldenCases()) {
    SCOPED_TRACE(c.name);
    Fixture fx;
    for (const Game& g : c.games) fx.add(g);
    SampleOptions o;
    o.league = "0101";
    o.season = c.season;
    o.before = Date::fromYmd(2025, 3, 1);
    o.eloHome = c.eloHome;
    o.eloAway = c.eloAway;
    o.settings = c.settings;
    const SampleResult r = computeSample(fx.matches(), fx.cache.matches, o, fx.progress);
    EXPECT_EQ(r.played, c.played);
    EXPECT_EQ(r.games, c.sampled);
    EXPECT_EQ(r.home, c.home);
    EXPECT_EQ(r.away, c.away);
    const SampleResult literal = reference::sample(fx.matches(), o);
    EXPECT_EQ(literal.home, r.home);
    EXPECT_EQ(literal.away, r.away);
  }
}

TEST(RatingMakerSample, AnOpeningWithoutAMatchHasNoCandidates) {
  Fixture fx;
  fx.add({.scor1 = 1});
  SampleOptions o;  // no league, no date: the home page's button on an empty week
  o.settings = allSeasons();
  const SampleResult r = computeSample(fx.matches(), fx.cache.matches, o, fx.progress);
  EXPECT_EQ(r.played, 0);
  EXPECT_EQ(r.home, Column{});
}

TEST(RatingMakerSample, TheCountLabelsAndTheTotals) {
  // The count is right-aligned in four places after a blank, so 7 gets three more blanks, while a
  // six-digit count is written in full.
  EXPECT_EQ(playedText(7), "Games played in the league:    7");
  EXPECT_EQ(sampleText(1234), "Games that meet the requirements: 1234");
  EXPECT_EQ(sampleText(123456), "Games that meet the requirements: 123456");
  // A sample counts as small below ten games; ten is already enough.
  EXPECT_TRUE(smallSample(9));
  EXPECT_FALSE(smallSample(10));
  EXPECT_EQ(totalText(1000), "100.00");
  EXPECT_EQ(totalText(999), " 99.90");
  EXPECT_EQ(totalText(0), "  0.00");
  // Both columns must add up to exactly 1000: 334 + 666 passes, 333 + 666 = 999 fails, and so do
  // empty columns with a total of 0.
  EXPECT_TRUE(checkTotals({334, 666}, {1000}).balanced());
  EXPECT_FALSE(checkTotals({333, 666}, {1000}).balanced());
  EXPECT_FALSE(checkTotals({}, {}).balanced());
}

// A 99.9 edit clears the market table; typing the old value back prices it
// again, and the sample's distributions stay as computed.
TEST(RatingMakerSample, AnEditThatBreaksTheTotalClearsTheTableAndTheOldValueBringsItBack) {
  Fixture fx;
  fx.add({.scor1 = 0});
  fx.add({.scor1 = 1, .scor2 = 1});
  fx.add({.scor1 = 1, .scor2 = 2});
  const int game = fx.add({.date = "2025-03-02", .stare = "S"});
  OpeningArgs a = fx.argsFor(game);
  // With the ELO windows off the three played games make up the sample. Their home goals 0, 1 and
  // 1 give the 334 and 666 expected below.
  a.vlratingvlasteloh = a.vlratingvlasteloa = 0;
  RatingMakerState s = openRatingMaker(fx.ctx(), a);
  takeSample(s, computeSample(fx.matches(), fx.cache.matches, fx.options(s, s.sample), fx.progress), GoalsType::FullTime);
  EXPECT_EQ(s.vpgoals[0], (Column{334, 666}));
  Table& rating = fx.ctx().tables().at(slot::rating);
  const Field prob = rating.field("prob");
  EXPECT_TRUE(recomputeMarkets(fx.ctx(), s, fx.cache.offers).balanced());
  const double home = rating.num(prob, 3);
  EXPECT_GT(home, 0);
  // The home shares now add up to 999, which stands for an edit by the user in the first field.
  s.vpgoals[0][0] = 333;
  const TotalCheck broken = recomputeMarkets(fx.ctx(), s, fx.cache.offers);
  EXPECT_EQ(totalText(broken.home), " 99.90");
  for (int r : rating.rows()) EXPECT_EQ(rating.num(prob, r), 0) << r;
  s.vpgoals[0][0] = 334;
  EXPECT_TRUE(recomputeMarkets(fx.ctx(), s, fx.cache.offers).balanced());
  // An exact comparison is right here: the same shares must lead to the very same number, not one
  // that is merely close.
  EXPECT_EQ(rating.num(prob, 3), home);
  // vpgoals takes the edits, while vpgoals0 keeps the shares as the sample gave them.
  EXPECT_EQ(s.vpgoals0[0], (Column{334, 666}));
  returnRatingMaker(fx.ctx());
}

// ---- over the small generated folder ----

const Path& smallFolder() {
  // The day is fixed, so the generated games don't depend on the date of the test run.
  demodata::Options o;
  o.today = Date::fromYmd(2025, 3, 1);
  o.pictures = false;
  return zelkor::testing::smallDemoTemplate(o);
}

// Draws settings within their ranges, one draw per statement so that a seed gives the same
// sequence. The last minute lies between the first and 90: for a first minute of 90 the draw is
// modulo 1, which leaves 90.
SampleSettings randomSettings(std::mt19937& rng) {
  SampleSettings s;
  s.homeElo = rng() % 2;
  s.awayElo = rng() % 2;
  s.eloWidth = int(rng() % 21) * 5;
  s.range = SeasonRange(1 + rng() % 3);
  s.seasonsBack = int(rng() % 16);
  s.type = GoalsType(1 + rng() % 3);
  s.firstMinute = 1 + int(rng() % 90);
  s.lastMinute = s.firstMinute + int(rng() % (91 - s.firstMinute));
  return s;
}

// The indexed sample is compared with two independent results: a plain scan of the same table,
// which has deleted records, and a Python reader working on the files.
TEST(RatingMakerSampleOracle, TheIndexedSampleIsTheLiteralScansAndAnotherReadersOverTheGeneratedFolder) {
  Table m = zelkor::testing::smallDemoMatches();
  const MatchFields f(m);
  std::mt19937 rng(50);
  // Deleted records and a game of the same day as another stay out.
  for (int i = 0; i < 40; ++i) m.remove(1 + int(rng() % uint32_t(m.recordCount())));
  football::MatchIndex index;
  zelkor::testing::RecordingProgress quiet;
  const std::vector<int> rows = m.rows();
  std::ostringstream cases;
  std::vector<SampleResult> ours;
  for (int i = 0; i < 120; ++i) {
    const int r = rows[rng() % rows.size()];
    SampleOptions o;
    // The league is the first four characters of the match code, so a code such as 0101000001
    // belongs to league 0101.
    o.league = std::string(text::trim(m.raw(f.codmeci, r))).substr(0, 4);
    o.season = std::string(text::trim(m.raw(f.sezonul, r)));
    o.before = m.date(f.datameci, r);
    o.eloHome = int(m.num(f.elohomeo, r));
    o.eloAway = int(m.num(f.eloawayo, r));
    o.settings = randomSettings(rng);
    SCOPED_TRACE(::testing::Message() << "case " << i << ": record " << r);
    const SampleResult fast = computeSample(m, index, o, quiet);
    const SampleResult literal = reference::sample(m, o);
    EXPECT_EQ(fast.played, literal.played);
    EXPECT_EQ(fast.games, literal.games);
    EXPECT_EQ(fast.home, literal.home);
    EXPECT_EQ(fast.away, literal.away);
    ours.push_back(fast);
    const SampleSettings& s = o.settings;
    // Each case becomes one line of values separated by blanks, with the switches and enums as
    // numbers. The loop at the end reads them back in this same order, so the two must change
    // together.
    cases << o.league << ' ' << o.season << ' ' << o.before.toIso() << ' ' << o.eloHome << ' ' << o.eloAway << ' '
          << s.homeElo << ' ' << s.awayElo << ' ' << s.eloWidth << ' ' << int(s.range) << ' ' << s.seasonsBack << ' '
          << int(s.type) << ' ' << s.firstMinute << ' ' << s.lastMinute << '\n';
  }

  // The same cases over the files, read by python3-dbfread: the deleted
  // records are the folder's own, none.
  const zelkor::testing::TempDir dir("zk-rm-oracle");
  const Path casesFile = dir / "cases.txt";
  // A second table without the deletions made above, so that it holds the same records as the
  // files the script reads.
  const Table folderMatches = zelkor::testing::smallDemoMatches();
  {
    std::ofstream out(casesFile.string());
    out << cases.str();
  }
  const std::string command = "/usr/bin/python3 " ZK_TEST_SOURCE_DIR "/tests/ratingmaker/sample_oracle.py " +
                              smallFolder().string() + " " + casesFile.string();
  const testing::OracleRun run = testing::runOracle(command);
  ASSERT_TRUE(run.ok) << run.output;
  std::istringstream lines(run.output);
  std::istringstream again(cases.str());
  // The first index was used with the table that has deletions, so this table needs an index of
  // its own.
  football::MatchIndex fresh;
  int i = 0;
  for (std::string line, c; std::getline(lines, line) && std::getline(again, c); ++i) {
    std::istringstream in(c);
    SampleOptions o;
    std::string iso;
    int range = 0, type = 0;
    in >> o.league >> o.season >> iso >> o.eloHome >> o.eloAway >> o.settings.homeElo >> o.settings.awayElo >>
        o.settings.eloWidth >> range >> o.settings.seasonsBack >> type >> o.settings.firstMinute >>
        o.settings.lastMinute;
    o.before = *Date::parseIso(iso);
    o.settings.range = SeasonRange(range);
    o.settings.type = GoalsType(type);
    const SampleResult r = computeSample(folderMatches, fresh, o, quiet);
    std::ostringstream want;
    // The script's line must have this layout: the two counts, then ten home and ten away shares,
    // separated by single blanks.
    want << r.played << ' ' << r.games;
    for (int v : r.home) want << ' ' << v;
    for (int v : r.away) want << ' ' << v;
    EXPECT_EQ(line, want.str()) << "case " << i << ": " << c;
  }
  // The loop ends at the shorter of the two texts, so without this check a script that printed too
  // few lines, or none, would pass.
  EXPECT_EQ(i, 120);
}

}  // namespace
}  // namespace zelkor::ratingmaker
