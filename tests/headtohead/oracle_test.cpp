// The side loader against a plain scan of the whole match table, over the
// small generated folder, with random teams and panel settings.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/release.h"
#include "demodata/demodata.h"
#include "football/goalminutes.h"
#include "headtohead/gamelist.h"
#include "headtohead/scenarios.h"
#include "headtohead/sideload.h"
#include "platform/text.h"
#include "support/demotemplate.h"
#include "support/testcontext.h"

namespace zelkor::headtohead::testing {
namespace {

using football::Side;
using Row = std::tuple<std::string, double, double, double>;  // codmeci, goals, mark

// Runs the real loader over a generated folder and compares its list with expected(), which
// applies the rules to one match record after another. Both sides become multisets, so a game
// listed twice is noticed while the order of the rows is not compared.
class HeadToHeadOracle : public ::testing::Test {
 protected:
  static const Path& folder() {
    demodata::Options d;
    // The same day as clock_ below, so the generated games and the context agree on what today is.
    d.today = Date::fromYmd(2025, 3, 1);
    d.pictures = false;
    return zelkor::testing::smallDemoTemplate(d);
  }
  void SetUp() override {
    release_ = readRelease(*files_, Folders::under(folder()).baze);
    Services s;
    s.files = files_.get();
    s.clock = &clock_;
    s.prompter = &prompter_;
    ctx_ = std::make_unique<Context>(Folders::under(folder()), s);
    registerCoreLayouts(ctx_->layouts());
    registerHeadToHeadLayouts(ctx_->layouts());
    // The core tables are opened read-only, so the runs cannot alter the folder's match and team
    // records through them.
    OpenOptions readOnly;
    readOnly.readOnly = true;
    ctx_->tables().open(zelkor::slot::meciuri, "meciuri", false, readOnly);
    ctx_->tables().open(zelkor::slot::echipe, "echipe", false, readOnly);
    openHeadToHeadWorkTables(ctx_->tables());
  }

  // What the list should hold, read straight from the rules.
  std::multiset<Row> expected(const LoadInput& in, Side side, const SideOptions& o, const FoundTeam& own,
                              const FoundTeam& other) {
    const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    // The season comes from the program's own lookupSeason, so this scan checks how the season is
    // applied and not how it is chosen.
    const std::string season = lookupSeason(in.release, in.vptara, in.statisticsSeason);
    const int sv = codes::value(season);
    auto trim = [](std::string_view s) { return std::string(text::trim(s)); };
    std::multiset<Row> out;
    m.forEach([&](int r) {
      const std::string host = trim(m.raw(f.codechipa1, r)), guest = trim(m.raw(f.codechipa2, r));
      if (host != own.code && guest != own.code) return;
      // The statistics day itself is excluded; only earlier games pass.
      if (!(m.date(f.datameci, r) < in.statisticsDate)) return;
      const int round = matches::numericValue(m.raw(f.etapa, r));
      // Games hosted by a team of country "33" or "34" skip the round limits; the host's code
      // decides, whichever team owns the list.
      if (!(host.substr(0, 2) == "33" || host.substr(0, 2) == "34") && (round < o.roundFirst || round > o.roundLast))
        return;
      const std::string sez = trim(m.raw(f.sezonul, r));
      const int n = codes::value(sez);
      // Seasons are compared as numbers: for season 25, Last3Seasons takes 23 to 25 and the
      // default branch, which serves Last2Seasons here, takes 24 and 25.
      switch (o.range) {
        case Range::CurrentSeason: if (sez != season) return; break;
        case Range::Last3Seasons: if (n < sv - 2 || n > sv) return; break;
        case Range::AllSeasons: break;
        default: if (n < sv - 1 || n > sv) return;
      }
      if (trim(m.raw(f.stare, r)) != "J") return;
      double h = m.num(f.scor1, r), a = m.num(f.scor2, r);
      // Both halves come from the stored scores with no look at the minute strings, and the full
      // 1-90 window keeps the final score. Only the other windows count characters.
      if (o.minuteFirst == 1 && o.minuteLast == 45) {
        h = m.num(f.scorp1, r);
        a = m.num(f.scorp2, r);
      } else if (o.minuteFirst == 46 && o.minuteLast == 90) {
        h -= m.num(f.scorp1, r);
        a -= m.num(f.scorp2, r);
      } else if (!(o.minuteFirst == 1 && o.minuteLast == 90)) {
        auto count = [&](std::string_view s) {
          int g = 0;
          for (int k = o.minuteFirst; k <= o.minuteLast && size_t(k) <= s.size(); ++k)
            g += s[size_t(k - 1)] == '1' ? 1 : s[size_t(k - 1)] == 'D' ? 2 : 0;
          return g;
        };
        const std::string_view mh = m.raw(f.mgolh, r), ma = m.raw(f.mgola, r);
        // The check needs the full-time score, so it has to run before h and a are replaced by the
        // window's goals.
        if (!football::goalStringCheck(mh, ma, h, a)) return;
        h = count(mh);
        a = count(ma);
      }
      const bool atHome = host == own.code;
      if (in.view == View::HomeAway && (side == Side::Home ? !atHome : guest != own.code)) return;
      // For either side this means games hosted by the list's own team against the other one.
      if (in.view == View::History && !(atHome && guest == other.code)) return;
      const double price = o.market == OddsMarket::Team ? m.num(atHome ? f.cotaa : f.cotad, r)
                           : o.market == OddsMarket::Draw ? m.num(f.cotae, r)
                                                          : m.num(f.cotao, r);  // Over 2.5
      // A bound of exactly 1 is read as 0, so games without a price, stored as 0, stay in; from
      // 1.01 upwards they are left out.
      const double lower = o.oddsFrom == 1 ? 0 : o.oddsFrom;
      if (price < lower || price > o.oddsTo) return;
      // The value tested is that of the opponent in the game, but the window is centred on the
      // rating of the other team in the panel. With a rating of 1500 and a half width of 75 it
      // keeps 1425 to 1575.
      if (o.eloWindow) {
        const double elo = m.num(atHome ? f.eloawayo : f.elohomeo, r);
        if (elo < other.rating - o.eloHalfWidth || elo > other.rating + o.eloHalfWidth) return;
      }
      const double mine = atHome ? h : a, theirs = atHome ? a : h;
      // Marks follow the window's goals, not the final score: 3-1 cut to 1-1 is a draw (2), or
      // under 2.5 (6) since its total is 2.
      const double mark = o.marks == MarkKind::WonDrawnLost ? (mine > theirs ? 1 : mine == theirs ? 2 : 3)
                                                            : (h + a > 2 ? 5 : 6);  // O/U 2.5
      out.emplace(trim(m.raw(f.codmeci, r)), h, a, mark);
    });
    return out;
  }

  std::multiset<Row> listed(Side side) {
    const Table& t = ctx_->tables().at(listSlot(side));
    const GameListFields g(t);
    std::multiset<Row> out;
    t.forEach([&](int r) {
      out.emplace(std::string(text::trim(t.raw(g.codmeci, r))), t.num(g.scor1, r), t.num(g.scor2, r),
                  t.num(g.rezultat, r));
    });
    return out;
  }

  std::unique_ptr<Files> files_ = makeRealFiles();
  Release release_;
  zelkor::testing::FixedClock clock_{Date::fromYmd(2025, 3, 1)};
  zelkor::testing::ScriptedPrompter prompter_;
  // Declared after the files, clock and prompter it points to, so it is destroyed before them.
  std::unique_ptr<Context> ctx_;
  football::TeamIndex index_;
};

TEST_F(HeadToHeadOracle, RandomTeamsAndPanelsAgreeWithAFullScan) {
  const Table& teams = ctx_->tables().at(zelkor::slot::echipe);
  const TeamFields tf(teams);
  const std::vector<int> recs = teams.rows();
  ASSERT_GT(recs.size(), 10u);
  // A fixed seed and a plain remainder give the same sequence of settings on each run, so a run
  // number in a failure can be repeated.
  std::mt19937 rng(20250301);
  auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
  // Three windows use stored scores and two count the strings, so both ways of scoring are drawn.
  const std::pair<int, int> windows[] = {{1, 90}, {1, 45}, {46, 90}, {60, 75}, {10, 30}};
  const OddsMarket markets[] = {OddsMarket::Team, OddsMarket::Draw, OddsMarket::Over25};
  const View views[] = {View::Total, View::HomeAway, View::History};
  const Range ranges[] = {Range::CurrentSeason, Range::Last2Seasons, Range::Last3Seasons, Range::AllSeasons};
  int listedRows = 0;
  for (int run = 0; run < 60; ++run) {
    LoadInput in;
    in.vptara = "99";
    in.statisticsDate = Date::fromYmd(2025, 3, 1).addDays(-pick(400));
    in.statisticsSeason = "25";
    in.release = release_;
    in.view = views[pick(3)];
    const int a = recs[size_t(pick(int(recs.size())))], b = recs[size_t(pick(int(recs.size())))];
    in.home = {"", std::string(text::trim(teams.raw(tf.codechipa, a)))};
    in.away = {"", std::string(text::trim(teams.raw(tf.codechipa, b)))};
    SideOptions o;
    o.range = ranges[pick(4)];
    o.market = markets[pick(3)];
    // At least a third of the draws should land on exactly 1.0, the bound with its own rule. The
    // upper bound is never below the lower one, and the same holds for the rounds; reversed limits
    // are not tried here.
    o.oddsFrom = pick(3) == 0 ? 1.0 : 1.0 + pick(100) / 100.0;
    o.oddsTo = o.oddsFrom + pick(400) / 100.0;
    o.roundFirst = 1 + pick(10);
    o.roundLast = o.roundFirst + pick(40);
    o.eloWindow = pick(2) == 0;
    o.eloHalfWidth = 10 + pick(300);
    std::tie(o.minuteFirst, o.minuteLast) = windows[pick(5)];
    o.marks = pick(2) == 0 ? MarkKind::WonDrawnLost : MarkKind::OverUnder25;
    const Side side = pick(2) == 0 ? Side::Home : Side::Away;
    SCOPED_TRACE(run);
    const SideLoad l = loadSide(*ctx_, index_, in, side, o);
    // The list's own team is the visitor when the away side is loaded, so the roles swap before
    // the scan.
    const FoundTeam& own = side == Side::Home ? l.home : l.away;
    const FoundTeam& other = side == Side::Home ? l.away : l.home;
    ASSERT_TRUE(own.found());
    const std::multiset<Row> got = listed(side);
    EXPECT_EQ(got, expected(in, side, o, own, other));
    listedRows += int(got.size());
  }
  EXPECT_GT(listedRows, 100);  // the settings did list games
}

// The scenario counts over the team's games against a pass over every
// record, written from the rules: the team's played games of the season at
// its venue (or either), whose strings add up to the score, goals up to a
// minute counted character by character.
TEST_F(HeadToHeadOracle, ScenarioCountsAgreeWithAFullPass) {
  const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  const Table& teams = ctx_->tables().at(zelkor::slot::echipe);
  const TeamFields tf(teams);
  const std::vector<int> recs = teams.rows();
  std::mt19937 rng(20250302);
  auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
  // The minutes are held within 1 to 90, and a range whose start lies after its end counts no
  // goals.
  auto goals = [](std::string_view s, int a, int b) {
    int n = 0;
    for (int k = std::max(a, 1); k <= std::min(b, 90) && size_t(k) <= s.size(); ++k)
      n += s[size_t(k - 1)] == '1' ? 1 : s[size_t(k - 1)] == 'D' ? 2 : 0;
    return n;
  };
  auto trim = [](std::string_view s) { return std::string(text::trim(s)); };
  int based = 0;
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE(run);
    using O = ScenarioOptions;
    O o;
    o[O::Venue] = 1 + pick(2);
    o[O::Score1] = 1 + pick(kScoreItems);
    o[O::Score2] = 1 + pick(kScoreItems);
    o[O::Result1] = 1 + pick(kResultItems);
    o[O::Result2] = 1 + pick(kResultItems);
    for (O::Control c : {O::ScoreMinute1, O::ScoreMinute2, O::ResultMinute1, O::ResultMinute2, O::ScoredFrom,
                         O::ScoredTo, O::ConcededFrom, O::ConcededTo})
      o[c] = 1 + pick(90);
    // Low and high are drawn separately from 0 to 5, so some pairs are reversed, such as 4 and 2;
    // no game can satisfy those, and the program has to count none as well.
    for (O::Control c : {O::ScoredLow, O::ScoredHigh, O::ConcededLow, O::ConcededHigh}) o[c] = pick(6);
    const Side side = pick(2) == 0 ? Side::Home : Side::Away;
    const std::string team = trim(teams.raw(tf.codechipa, recs[size_t(pick(int(recs.size())))]));
    const std::string season = pick(3) == 0 ? "24" : "25";

    ScenarioCounts want;
    m.forEach([&](int r) {
      if (trim(m.raw(f.sezonul, r)) != season || trim(m.raw(f.stare, r)) != "J") return;
      const bool hosts = trim(m.raw(f.codechipa1, r)) == team, visits = trim(m.raw(f.codechipa2, r)) == team;
      // The home side takes hosted games and the away side visits; venue 2 takes both.
      if (!(side == Side::Home ? hosts : visits) && !(o[O::Venue] == 2 && (hosts || visits))) return;
      const std::string h(m.raw(f.mgolh, r)), a(m.raw(f.mgola, r));
      // A game whose strings do not add up to its score is left out of the base, not just out of
      // the single counts.
      if (goals(h, 1, 90) != m.num(f.scor1, r) || goals(a, 1, 90) != m.num(f.scor2, r)) return;
      const std::string& mine = hosts ? h : a;
      const std::string& theirs = hosts ? a : h;
      ++want.base;
      const std::string s1 = scenarioScore(o[O::Score1]), s2 = scenarioScore(o[O::Score2]);
      auto at = [&](const std::string& score, int minute) {
        // Only the first and last characters of the score are read, the team's own goals first:
        // "2-1" at minute 60 asks for two scored and one conceded by then, whether hosting or
        // visiting.
        return goals(mine, 1, minute) == score.front() - '0' && goals(theirs, 1, minute) == score.back() - '0';
      };
      if (at(s1, o[O::ScoreMinute1])) {
        ++want.firstScore;
        // The second score is tried only where the first one held, so this count cannot exceed
        // firstScore. The minutes are drawn independently, and the second may be the earlier one.
        if (at(s2, o[O::ScoreMinute2])) ++want.bothScores;
      }
      auto holds = [&](int condition, int minute) {
        // The condition is judged by the program's own resultHolds; what this pass checks is the
        // goals fed to it and the nesting of the two counts.
        return resultHolds(condition, goals(mine, 1, minute), goals(theirs, 1, minute));
      };
      if (holds(o[O::Result1], o[O::ResultMinute1])) {
        ++want.firstCondition;
        if (holds(o[O::Result2], o[O::ResultMinute2])) ++want.bothConditions;
      }
      const int scored = goals(mine, o[O::ScoredFrom], o[O::ScoredTo]);
      const int conceded = goals(theirs, o[O::ConcededFrom], o[O::ConcededTo]);
      if (scored >= o[O::ScoredLow] && scored <= o[O::ScoredHigh]) ++want.scored;
      if (conceded >= o[O::ConcededLow] && conceded <= o[O::ConcededHigh]) ++want.conceded;
    });
    // One index_ serves all the runs while team, side and season change, so anything it kept from
    // an earlier run must not alter a later count.
    EXPECT_EQ(countScenario(m, index_, side, team, season, o), want);
    based += want.base;
  }
  // Teams without games in the season would agree at zero, so the total base has to show that real
  // games were compared.
  EXPECT_GT(based, 100);
}

}  // namespace
}  // namespace zelkor::headtohead::testing
