// The per-game figures against the literal reference
// (support/upcomingreference.h) over the small generated folder; the
// deviation flags are the engine's outputs and tested elsewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/coretables.h"
#include "data/release.h"
#include "data/upcominglist.h"
#include "football/alerts.h"
#include "support/demotemplate.h"
#include "support/testcontext.h"
#include "support/upcomingreference.h"
#include "upcoming/engine.h"
#include "upcoming/headtohead.h"

namespace zelkor::upcoming::testing {
namespace {

// Compares the upcoming-list engine, the head-to-head texts and the alert matcher with slow, plain
// versions of the same rules. The fixture opens the generated match table read-only under a fixed
// clock; the engine tests pick games from it, draw random settings from a seeded generator and put
// each game through both the engine and the reference. Head-to-head is checked against a scan of
// the whole table, and the alerts against random tables of their own. Counters kept along the way
// make a test fail when its samples were too thin to show anything.
class UpcomingOracle : public ::testing::Test {
 protected:
  // The folder is generated for 1 March 2025 and clock_ stands on the same day; if the two
  // differed, games(true) would look for its week in the wrong place.
  void SetUp() override {
    demodata::Options d;
    d.today = Date::fromYmd(2025, 3, 1);
    d.pictures = false;
    const Path& folder = zelkor::testing::smallDemoTemplate(d);
    Services s;
    s.files = files_.get();
    s.clock = &clock_;
    s.prompter = &prompter_;
    s.progress = &progress_;
    ctx_ = std::make_unique<Context>(Folders::under(folder), s);
    registerCoreLayouts(ctx_->layouts());
    OpenOptions readOnly;
    readOnly.readOnly = true;
    ctx_->tables().open(zelkor::slot::meciuri, "meciuri", false, readOnly);
    engine_ = std::make_unique<Engine>(*ctx_);
  }

  // The listed games: a week from "today" and a season of played games.
  std::vector<ListedGame> games(bool week) {
    const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    std::vector<ListedGame> out;
    const Date today = clock_.today();
    m.forEach([&](int r) {
      const Date day = m.date(f.datameci, r);
      // A week means today to seven days ahead, both ends included. The other choice takes season
      // 24 and thins it to records whose number divides by 7.
      const bool keep = week ? day >= today && day <= today.addDays(7) : trimmed(m.raw(f.sezonul, r)) == "24" && r % 7 == 0;
      if (!keep) return;
      ListedGame g;
      g.row = r;
      g.code = trimmed(m.raw(f.codmeci, r));
      g.home = trimmed(m.raw(f.codechipa1, r));
      g.away = trimmed(m.raw(f.codechipa2, r));
      g.league = g.code.substr(0, 4);
      g.season = std::string(m.raw(f.sezonul, r));
      // Some games shown a day later, as east of GMT.
      g.shownDate = day.addDays(r % 5 == 0 ? 1 : 0);
      g.homeWin = m.num(f.cotaa, r), g.draw = m.num(f.cotae, r), g.awayWin = m.num(f.cotad, r);
      g.over = m.num(f.cotao, r), g.under = m.num(f.cotau, r);
      g.homeElo = int(m.num(f.elohomeo, r)), g.awayElo = int(m.num(f.eloawayo, r));
      out.push_back(g);
    });
    return out;
  }

  // Declaration order matters: the context is handed plain pointers to the files, clock, prompter
  // and progress, and the engine is made from the context, so reverse destruction takes the engine
  // first and the services last.
  std::unique_ptr<Files> files_ = makeRealFiles();
  zelkor::testing::FixedClock clock_{DateTime{Date::fromYmd(2025, 3, 1), 15 * 3600000}};
  zelkor::testing::ScriptedPrompter prompter_;
  zelkor::testing::RecordingProgress progress_;
  std::unique_ptr<Context> ctx_;
  std::unique_ptr<Engine> engine_;
};

// A setting drawn for each dimension in turn, so that every value of each
// meets many values of the others.
EngineSettings drawn(std::mt19937& rng) {
  // Each call takes one number from rng, and a repeated value weighs more: {0, 0, 3, 5} gives 0
  // half the time. The seed fixes the whole sequence, so a pick added or moved changes the
  // settings drawn after it.
  auto pick = [&](std::initializer_list<int> values) { return *(values.begin() + rng() % values.size()); };
  EngineSettings s;
  s.ownSettings = pick({0, 1});
  s.lastUnit = pick({1, 2, 3});
  s.averageOption = pick({1, 2});
  s.ppgOppVenue = pick({1, 2});
  s.ppgOppGames = pick({0, 0, 3, 5});
  for (SideSettings* side : {&s.home, &s.away}) {
    side->option = pick({1, 2, 3, 4, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 23, 24, 26, 27, 28, 5, 6, 7, 8, 9, 10,
                         14, 22, 25, 29, 29, 5, 7});
    side->goalLine = pick({0, 3, 4, 5, 6, 7}) / 2.0;
    side->lineOwner = pick({1, 2, 3, 1});
    side->yieldType = pick({1, 2, 3, 4, 5, 0});
    side->seasonScope = pick({1, 2, 3, 4, 5});
    side->lastSeasons = pick({0, 3, 5, 5});
    side->lastGames = pick({0, 3, 5});
    side->addLastSeason = pick({0, 1});
    side->venueStyle = pick({1, 2, 3});
    side->halfMode = pick({1, 2, 3, 4});
    // Minutes are drawn for half mode 4 alone; other modes get 1 to 90. The window can come out
    // reversed, such as 46 to 20, and engine and reference have to agree on that too.
    side->minute1 = side->halfMode == 4 ? pick({1, 10, 46}) : 1;
    side->minute2 = side->halfMode == 4 ? pick({45, 90, 20}) : 90;
    side->scoredMode = pick({1, 2, 3});
    side->ftShare = pick({0, 1});
    side->similar = pick({1, 1, 2, 3});
    side->eloWindow = pick({0, 75, 75});
    side->handicap = pick({0, 0, 1, -1, 2, -3}) / 2.0;
    side->custom1 = side->option == 21 ? pick({1, 3, 7, 9, 16, 21, 26, 27}) : pick({1, 4, 7, 12, 16});
    side->custom2 = side->option == 21 ? pick({1, 3, 7, 9, 16, 21, 26, 27}) : pick({1, 2, 9, 14});
    side->scores = {"10", "21", "00", "x", "x", "x", "x", "x"};
    side->avg = pick({0, 1});
    // Windows narrow a sample fast: none half of the time.
    side->odds1x2 = pick({1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7});
    side->oddsOu = pick({1, 1, 1, 1, 1, 2, 3, 4, 5});
    side->filterOn = pick({0, 1, 1});
    side->yesNo = pick({1, 2});
    side->won = 1 + int(rng() % 17);
    side->venue = pick({1, 2, 3});
    side->games = pick({1, 2, 3, 5});
    side->team = pick({1, 2, 3});
    side->half = pick({1, 2, 3, 4});
    side->filterMinute1 = pick({1, 30, 46});
    side->filterMinute2 = pick({45, 90, 60});
  }
  if (!s.ownSettings) {
    // Shared settings: the away side takes the home limits and windows.
    SideSettings& a = s.away;
    // Both sides have been drawn by now and the away values are overwritten; fields not named
    // here, such as the option and the goal line, stay the away side's own.
    const SideSettings& h = s.home;
    a.seasonScope = h.seasonScope, a.lastSeasons = h.lastSeasons, a.lastGames = h.lastGames;
    a.addLastSeason = h.addLastSeason, a.venueStyle = h.venueStyle, a.halfMode = h.halfMode;
    a.minute1 = h.minute1, a.minute2 = h.minute2;
    a.odds1x2 = h.odds1x2, a.oddsOu = h.oddsOu;
  }
  return s;
}

// The game count must match exactly. The other figures may differ by 1e-9, since sums taken in
// another order need not agree to the last bit.
void expectSame(const SideFigures& engine, const SideFigures& reference) {
  EXPECT_EQ(engine.games, reference.games);
  EXPECT_NEAR(engine.value, reference.value, 1e-9);
  EXPECT_NEAR(engine.baseline, reference.baseline, 1e-9);
  EXPECT_NEAR(engine.deviation, reference.deviation, 1e-9);
}

TEST_F(UpcomingOracle, FiguresEqualTheLiteralReference) {
  const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
  Reference reference(m);
  std::mt19937 rng(17);
  // How many comparisons had a sample and a baseline: a drawn set that
  // leaves almost every sample empty would prove nothing.
  int nonEmpty = 0, based = 0, compared = 0, flagged = 0;
  for (bool week : {true, false}) {
    std::vector<ListedGame> list = games(week);
    ASSERT_GT(list.size(), 20u);
    for (int round = 0; round < (week ? 40 : 16); ++round) {
      const EngineSettings s = drawn(rng);
      // The refresh choice: both sides, the home side or the away side.
      const int refresh = int(rng() % 3);
      // The list in game-code order, or shuffled.
      if (round % 2) std::shuffle(list.begin(), list.end(), rng);
      else std::sort(list.begin(), list.end(), [](const ListedGame& a, const ListedGame& b) { return a.code < b.code; });
      const size_t count = std::min<size_t>(list.size(), week ? 40 : 25);
      for (size_t i = 0; i < count; ++i) {
        const ListedGame& g = list[i];
        SCOPED_TRACE("round " + std::to_string(round) + " game " + g.code + " options " + std::to_string(s.home.option) +
                     "/" + std::to_string(s.away.option));
        const GameFigures got = engine_->computeGame(s, g, refresh != 2, refresh != 1);
        // Each side's figures when asked, its streak flag whenever its
        // filter is on (the reference's flag reads the sample it just made).
        for (const bool home : {true, false}) {
          const bool asked = home ? refresh != 2 : refresh != 1;
          const bool filtered = (home ? s.home : s.away).filterOn;
          // A side neither asked for nor filtered must report no streak.
          if (!asked && !filtered) {
            EXPECT_EQ(home ? got.homeStreak : got.awayStreak, 0);
            continue;
          }
          // Needed even when the figures were not asked for, because the streak call below reads
          // the sample this one makes.
          const SideFigures want = reference.side(s, g, home);
          if (asked) expectSame(home ? got.home : got.away, want);
          EXPECT_EQ(home ? got.homeStreak : got.awayStreak, filtered ? reference.streak(s, g, home) : 0);
        }
        nonEmpty += got.home.games > 0;
        based += got.home.baseline != 0;
        ++compared;
        flagged += got.homeStreak + got.awayStreak > 0;
        if (HasFailure()) return;
      }
    }
  }
  // If all 2000 comparisons run, these ask for more than 400 home samples, 200 home baselines and
  // 100 games with a streak flag.
  EXPECT_GT(nonEmpty, compared / 5);
  EXPECT_GT(based, compared / 10);
  EXPECT_GT(flagged, compared / 20);
}

// "Calculate all columns" computes the list once per column: a column
// that differs only in its statistic reads the samples of the run before,
// one scored by another half mode or minute window reads its own.
TEST_F(UpcomingOracle, LaterColumnsOfOneListEqualTheReference) {
  const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
  Reference reference(m);
  std::mt19937 rng(29);
  std::vector<ListedGame> list = games(true);
  list.resize(std::min<size_t>(list.size(), 25));
  auto scoredBy = [](EngineSettings s, int halfMode, int minute1, int minute2) {
    for (SideSettings* side : {&s.home, &s.away}) {
      side->halfMode = halfMode;
      side->minute1 = minute1;
      side->minute2 = minute2;
    }
    return s;
  };
  int nonEmpty = 0;
  for (int round = 0; round < 6; ++round) {
    EngineSettings first = drawn(rng);
    // Every opponent, no price window: samples wide enough to tell.
    for (SideSettings* side : {&first.home, &first.away}) side->similar = 1, side->odds1x2 = 1, side->oddsOu = 1;
    first = scoredBy(first, 1, 1, 90);
    EngineSettings statistic = first;
    // Moves on to another statistic in the range 1 to 28: 5 becomes 6, 28 becomes 1 and 29 becomes
    // 2, so it never equals the first column's.
    for (SideSettings* side : {&statistic.home, &statistic.away}) side->option = side->option % 28 + 1;
    // The last column has the same minutes as the first but half mode 4: samples told apart by
    // minutes alone would be mixed up here.
    const std::vector<EngineSettings> columns = {first, statistic, scoredBy(first, 2, 1, 90),
                                                 scoredBy(first, 4, 1, 45), scoredBy(first, 4, 46, 90),
                                                 scoredBy(first, 4, 1, 90)};
    for (size_t c = 0; c < columns.size(); ++c) {
      const EngineSettings& s = columns[c];
      for (const ListedGame& g : list) {
        SCOPED_TRACE("round " + std::to_string(round) + " column " + std::to_string(c) + " game " + g.code);
        const GameFigures got = engine_->computeGame(s, g, true, true);
        expectSame(got.home, reference.side(s, g, true));
        expectSame(got.away, reference.side(s, g, false));
        nonEmpty += got.home.games > 0 && got.away.games > 0;
        if (HasFailure()) return;
      }
    }
  }
  // Six rounds of six columns over 25 games make 900 comparisons at most; more than a third must
  // have samples on both sides.
  EXPECT_GT(nonEmpty, 300);
}

// The "Advanced stats" texts of a list against a full scan of the match
// table per listed game, every step and venue style.
std::string scannedText(const Table& m, const ListedGame& g, Date day, int choice, int style, int* sampleClass) {
  // Choices 2 to 4 gather a distribution over similar games of the league, while 5 and 6 count the
  // meetings of the two teams. The scan shares nothing with the team index and the similar games
  // that writeHeadToHead is given, so an error in those shows up as a different text.
  auto f = [&](const char* name) { return m.field(name); };
  int cells[5][5] = {};
  int n = 0;
  int won = 0, drawn = 0, lost = 0, hw = 0, hd = 0, hl = 0, over = 0, under = 0;
  for (int r = 1; r <= m.recordCount(); ++r) {
    // Strictly before the day: the listed game and others of its date do not count towards its own
    // text.
    if (m.isDeleted(r) || trimmed(m.raw(f("stare"), r)) != "J" || !(m.date(f("datameci"), r) < day)) continue;
    const std::string home = trimmed(m.raw(f("codechipa1"), r)), away = trimmed(m.raw(f("codechipa2"), r));
    const double s1 = m.num(f("scor1"), r), s2 = m.num(f("scor2"), r), p1 = m.num(f("scorp1"), r), p2 = m.num(f("scorp2"), r);
    if (choice <= 4) {
      if (trimmed(m.raw(f("codmeci"), r)).substr(0, 4) != g.league) continue;
      const double eh = m.num(f("elohomeo"), r), ea = m.num(f("eloawayo"), r);
      // Both ratings must lie within 40 points, ends included: for a home rating of 1500, from
      // 1460 to 1540.
      if (eh < g.homeElo - 40 || eh > g.homeElo + 40 || ea < g.awayElo - 40 || ea > g.awayElo + 40) continue;
      // Four goals and more share a cell, so 6-1 is counted as 4-1.
      auto cat = [](double goals) { return std::min(int(goals), 4); };
      auto result = [](double a, double b) { return a > b ? 0 : a == b ? 1 : 2; };
      if (choice == 2) ++cells[cat(s1)][cat(s2)];
      if (choice == 3) ++cells[cat(p1)][cat(p2)];
      if (choice == 4) ++cells[result(p1, p2)][result(s1, s2)];
      ++n;
      continue;
    }
    // Style 1 takes meetings with the same home team, style 3 those with the sides swapped, style
    // 2 both.
    const bool direct = home == g.home && away == g.away, reverse = home == g.away && away == g.home;
    if (!(style == 1 ? direct : style == 2 ? direct || reverse : reverse)) continue;
    // From the listed home team's side, or in style 3 from the home side.
    const bool flip = style == 2 && reverse;
    const double a = flip ? s2 : s1, b = flip ? s1 : s2, ha = flip ? p2 : p1, hb = flip ? p1 : p2;
    (a > b ? won : a == b ? drawn : lost) += 1;
    (ha > hb ? hw : ha == hb ? hd : hl) += 1;
    (s1 + s2 >= 3 ? over : under) += 1;
  }
  // Six counts of any size: eleven characters each at most, and the five
  // separators.
  char buf[6 * 11 + 5 + 1];
  if (choice == 5) {
    // Counts are padded to two places and a leading space is dropped, while inner ones stay: 3, 1,
    // 0 and 2, 1, 1 give "3- 1- 0/ 2- 1- 1".
    std::snprintf(buf, sizeof buf, "%2d-%2d-%2d/%2d-%2d-%2d", won, drawn, lost, hw, hd, hl);
    *sampleClass = 0;
    return buf[0] == ' ' ? buf + 1 : buf;
  }
  if (choice == 6) {
    // Style 2 pads the first count with a zero: 4 over and 3 under read "04/ 3" there and "4/ 3"
    // in the other styles.
    std::snprintf(buf, sizeof buf, style == 2 ? "%02d/%2d" : "%2d/%2d", over, under);
    *sampleClass = 0;
    return buf[0] == ' ' ? buf + 1 : buf;
  }
  *sampleClass = n == 0 ? 0 : n <= 100 ? 1 : n <= 200 ? 2 : 3;
  std::string text;
  bool picked[5][5] = {};
  const int side = choice == 4 ? 3 : 5;
  for (int k = 0; k < (choice == 4 ? 9 : 10); ++k) {
    // Picks the fullest cell left. The strict comparison gives a tie to the lower row, then the
    // lower column, so 0-0 comes before 1-0 at equal counts.
    int best = 0, br = 0, bc = 0;
    for (int r = 0; r < side; ++r)
      for (int c = 0; c < side; ++c)
        if (!picked[r][c] && cells[r][c] > best) best = cells[r][c], br = r, bc = c;
    if (best == 0) break;
    picked[br][bc] = true;
    // Rounds halves up: 1 game of 8 is 12.5 and becomes 13. A share under 10 gets a leading zero
    // below, so 1 of 30 prints 03.
    const int share = int(std::floor(100.0 * best / n + 0.5));
    const char* signs[] = {"1", "X", "2"};
    const std::string label = choice == 4 ? std::string(signs[br]) + "/" + signs[bc] : std::to_string(br) + "-" + std::to_string(bc);
    std::snprintf(buf, sizeof buf, share < 10 ? "0%d" : "%d", share);
    text += label + " " + buf + "% |  ";
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST_F(UpcomingOracle, HeadToHeadEqualsAFullScan) {
  const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
  Table list("meciuriupcoming", meciuriupcomingSchema());
  const UpcomingFields f(list);
  std::vector<ListedGame> listed = games(true);
  std::vector<ListedGame> season = games(false);
  season.resize(std::min<size_t>(season.size(), 30));
  listed.insert(listed.end(), season.begin(), season.end());
  listed.resize(std::min<size_t>(listed.size(), 60));
  std::vector<Date> days;
  for (const ListedGame& g : listed) {
    const int r = list.append();
    list.setStr(f.codmeci, r, g.code);
    list.setStr(f.codechipa1, r, g.home);
    list.setStr(f.codechipa2, r, g.away);
    // The day comes from the match table and not from shownDate, which may be a day later and
    // would let in games of the same day.
    list.setDate(f.datameci, r, m.date(m.field("datameci"), g.row));
    list.setNum(f.elohomeo, r, g.homeElo);
    list.setNum(f.eloawayo, r, g.awayElo);
    days.push_back(m.date(m.field("datameci"), g.row));
  }
  football::SimilarGames similar{INT_MIN};
  // Both helpers are passed to all the calls below, so anything one choice or style leaves in them
  // must not spoil the next.
  football::TeamIndex teams;
  int texts = 0;
  for (int choice = 2; choice <= 6; ++choice)
    for (int style = 1; style <= (choice >= 5 ? 3 : 1); ++style) {
      writeHeadToHead(list, m, HeadToHead(choice), style, similar, teams, [](int) {});
      for (size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE("choice " + std::to_string(choice) + " style " + std::to_string(style) + " game " + listed[i].code);
        int sampleClass = 0;
        const std::string want = scannedText(m, listed[i], days[i], choice, style, &sampleClass);
        EXPECT_EQ(list.str(f.h2h, int(i) + 1), want);
        // The class is 0 without a sample, 1 up to 100 games, 2 up to 200 and 3 above; choices 5
        // and 6 have 0.
        EXPECT_EQ(list.num(f.h2hflag, int(i) + 1), sampleClass);
        texts += choice <= 4 && !want.empty();
        if (HasFailure()) return;
      }
    }
  EXPECT_GT(texts, int(listed.size()));  // the distributions found similar games
}

// Ten random alerts stored in their two tables, tested on random games:
// the numbers the matcher gives against the rules read off the tables
// field by field, with both states of the missing-price box.
TEST(UpcomingAlertsOracle, TenAlertsEqualTheLiteralTest) {
  std::mt19937 rng(23);
  auto pick = [&](std::initializer_list<double> values) { return *(values.begin() + rng() % values.size()); };
  const char* markets[5] = {"home", "draw", "away", "over", "under"};
  // Record r of one table belongs with record r of the other, which is why both get a record on
  // each pass.
  Table alerts("alerts", football::alertsSchema()), prices("alerts1", football::alertPricesSchema());
  for (int k = 1; k <= football::kAlertSlots; ++k) {
    const int a = alerts.append(), p = prices.append();
    alerts.setFlag(alerts.field("activ"), a, rng() % 5 != 0);
    for (const char* side : {"h", "a"}) {
      const std::string x = side;
      alerts.setFlag(alerts.field(x == "h" ? "home_activ" : "away_activ"), a, rng() % 3 != 0);
      // The tens digit picks the runs with (1) or without (2), the units digit the half. 31 has no
      // such kind, so a side that is on with it is never met.
      alerts.setNum(alerts.field(x + "_yesnot"), a, pick({11, 12, 21, 22, 13, 31}));
      alerts.setNum(alerts.field(x + "_won"), a, 1 + int(rng() % 7));
      alerts.setNum(alerts.field(x + "_venue"), a, pick({1, 2, 3, 3, 4}));
      // Lower bound times 100 plus upper bound: 305 is 3 to 5, 1030 is 10 to 30, 3 is 0 to 3, and
      // 503 is a range nothing falls in.
      alerts.setNum(alerts.field(x + "_value"), a, pick({0, 3, 102, 305, 110, 503, 1030}));
    }
    for (const char* m : markets) {
      const std::string x = m;
      prices.setNum(prices.field(x + "_acti"), p, rng() % 3 == 0);
      prices.setNum(prices.field(x + "_cond"), p, pick({1, 2, 3, 4}));
      // In hundredths 2.4999999 is 250, the same as 2.5.
      prices.setNum(prices.field(x + "_val1"), p, pick({1.5, 1.8, 2.5, 2.4999999, 3.0}));
      prices.setNum(prices.field(x + "_val2"), p, pick({2.2, 2.5, 4.0, 1.2}));
    }
  }
  const std::vector<football::AlertDefinition> defs = football::readAlerts(alerts, prices);
  // Whole hundredths make the bounds compare exactly, free of binary fractions.
  auto hundredths = [](double v) { return std::llround(v * 100); };

  // The literal test of one game: the tables read field by field.
  auto literal = [&](const std::array<double, 5>& price, const std::array<std::array<std::string, 3>, 4>& streaks,
                     int oddsAlert) {
    std::string out;
    for (int r = 1; r <= alerts.recordCount(); ++r) {
      if (!alerts.flag(alerts.field("activ"), r)) continue;
      bool failed = false;
      for (int m = 0; m < 5 && !failed; ++m) {
        const std::string x = markets[m];
        const double p = price[size_t(m)];
        if (p > 1) {
          if (prices.num(prices.field(x + "_acti"), r) != 1) continue;
          const int kind = int(prices.num(prices.field(x + "_cond"), r));
          const long long q = hundredths(p), b1 = hundredths(prices.num(prices.field(x + "_val1"), r)),
                          b2 = hundredths(prices.num(prices.field(x + "_val2"), r));
          // Kind 1 is a minimum, 2 a maximum, 3 a range with both ends included, and another kind
          // sets no limit.
          failed = (kind == 1 && q < b1) || (kind == 2 && q > b1) || (kind == 3 && (q < b1 || q > b2));
        } else {
          // A missing price, 1 or less, fails the alert when the switch is 0, even if that market
          // has no condition turned on.
          failed = oddsAlert == 0;
        }
      }
      if (failed) continue;
      // Each active side must hold; with neither side active the prices alone decide.
      bool met = true;
      for (int side = 0; side < 2 && met; ++side) {
        const std::string x = side == 0 ? "h" : "a";
        if (!alerts.flag(alerts.field(side == 0 ? "home_activ" : "away_activ"), r)) continue;
        const int yesnot = int(alerts.num(alerts.field(x + "_yesnot"), r)), kind = yesnot / 10, half = yesnot % 10;
        const int venue = int(alerts.num(alerts.field(x + "_venue"), r)), k = int(alerts.num(alerts.field(x + "_won"), r));
        const int value = int(alerts.num(alerts.field(x + "_value"), r));
        if (kind < 1 || kind > 2 || venue < 1 || venue > 3) {
          met = false;
          continue;
        }
        const std::string& field = streaks[size_t(side * 2 + kind - 1)][size_t(venue - 1)];
        // Two digits a run, seven runs a half: k = 3 starts at 4 in the first 14 digits or at 18
        // in the second.
        const size_t at = size_t(half == 1 ? 2 * k - 2 : 14 + 2 * k - 2);
        const std::string two = field.substr(at, 2);
        const int length = std::stoi(two);
        met = value / 100 <= length && length <= value % 100;
      }
      if (met) out += (out.empty() ? "" : ";") + std::to_string(r);
    }
    return out;
  };

  int someMet = 0;
  for (int g = 0; g < 4000; ++g) {
    std::array<double, 5> price{};
    for (double& p : price) p = pick({0, 1, 1.01, 1.5, 1.8, 2.2, 2.5, 3.0, 4.75, 2.5, 1.8});
    // Home with, home without, away with, away without; each over home,
    // away and all games: 28 digits, runs of 0 to 12.
    std::array<std::array<std::string, 3>, 4> streaks;
    for (auto& kind : streaks)
      for (std::string& field : kind) {
        field.clear();
        for (int c = 0; c < 14; ++c) {
          const int run = int(rng() % 13);
          field += char('0' + run / 10);
          field += char('0' + run % 10);
        }
      }
    football::AlertGame game;
    game.prices = price;
    for (size_t v = 0; v < 3; ++v) {
      game.home[0][v] = streaks[0][v];
      game.home[1][v] = streaks[1][v];
      game.away[0][v] = streaks[2][v];
      game.away[1][v] = streaks[3][v];
    }
    for (int oddsAlert : {0, 1}) {
      SCOPED_TRACE("game " + std::to_string(g) + " switch " + std::to_string(oddsAlert));
      const std::string want = literal(price, streaks, oddsAlert);
      EXPECT_EQ(football::alertNumbers(defs, game, oddsAlert == 0), want);
      someMet += !want.empty();
      if (HasFailure()) return;
    }
  }
  // Out of 8000 comparisons, 4000 games in two switch states, more than 400 must name an alert.
  EXPECT_GT(someMet, 400);
}

}  // namespace
}  // namespace zelkor::upcoming::testing
