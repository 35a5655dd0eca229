/*
 * Counts how often a team's games of one season met the scenario in the options: one score and
 * then another, one result and then another, and goals scored and conceded in minute windows.
 * countScenario takes the games from the team index and countScenarioByScan walks the whole table,
 * but both pass their records to the same Counter, which filters them and adds up.
 * scenarioCaptions turns the counts into texts with percentages.
 */
#include "headtohead/scenarios.h"

#include "data/codes.h"
#include "data/numfmt.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::headtohead {

using football::Side;

ScenarioOptions::ScenarioOptions() {
  // The control list must run in the order of values and have at least as many entries.
  const auto controls = football::scenarioControls();
  for (size_t i = 0; i < values.size(); ++i) values[i] = controls[i].start;
}

const char* scenarioScore(int position) {
  // The first digit is the team's own goals, the last its opponent's, whatever the venue; scoreOf
  // relies on this and on single digits.
  static const char* const k[kScoreItems] = {"0-0", "1-0", "1-1", "0-1", "2-0", "2-1", "2-2", "1-2",
                                             "0-2", "3-0", "3-1", "3-2", "3-3", "2-3", "1-3", "0-3"};
  return position >= 1 && position <= kScoreItems ? k[position - 1] : "";
}

const char* scenarioResult(int position) {
  static const char* const k[kResultItems] = {"Won",      "Draw",      "Lost",     "Over 2.5",  "Under 2.5",
                                              "GG",       "NG",        "Over 0.5", "Under 0.5", "Over 1.5",
                                              "Under 1.5", "Over 3.5", "Under 3.5"};
  return position >= 1 && position <= kResultItems ? k[position - 1] : "";
}

bool resultHolds(int position, int own, int against) {
  using football::isOver, football::isUnder, football::SideResult;
  // The cases follow the order of scenarioResult, which is not sorted by line. With 2-1 the total
  // is 3, so positions 1, 4, 6, 8, 10 and 13 hold.
  const int t = own + against;
  switch (position) {
    case 1: return football::resultFrom(own, against) == SideResult::Won;
    case 2: return football::resultFrom(own, against) == SideResult::Drawn;
    case 3: return football::resultFrom(own, against) == SideResult::Lost;
    case 4: return isOver(t, 2.5);
    case 5: return isUnder(t, 2.5);
    case 6: return football::bothScored(own, against);
    case 7: return !football::bothScored(own, against);
    case 8: return isOver(t, 0.5);
    case 9: return isUnder(t, 0.5);
    case 10: return isOver(t, 1.5);
    case 11: return isUnder(t, 1.5);
    case 12: return isOver(t, 3.5);
    case 13: return isUnder(t, 3.5);
    default: return false;
  }
}

std::string scenarioSeason(std::string_view vptara, const Release& release) {
  return codes::isCalendarYearLeague(vptara) ? release.vpsezoncurentv : release.vpsezoncurent;
}

namespace {

// The first and last character of a score item: the team's goals and its
// opponent's.
void scoreOf(int position, int& own, int& against) {
  // An unknown position yields an empty text and then -1 for both, which no goal count equals, so
  // that score condition fails for every game.
  const std::string_view s = scenarioScore(position);
  own = s.empty() ? -1 : s.front() - '0';
  against = s.empty() ? -1 : s.back() - '0';
}

class Counter {
 public:
  // Keeps references and views, not copies: the table, the options and the texts behind team and
  // season must outlive the counter.
  Counter(const Table& m, Side side, std::string_view team, std::string_view season, const ScenarioOptions& o)
      : m_(m), side_(side), team_(team), season_(season), o_(o),
        codechipa1_(m.field("codechipa1")), codechipa2_(m.field("codechipa2")), sezonul_(m.field("sezonul")),
        stare_(m.field("stare")), mgolh_(m.field("mgolh")), mgola_(m.field("mgola")), scor1_(m.field("scor1")),
        scor2_(m.field("scor2")) {
    scoreOf(o[ScenarioOptions::Score1], s1own_, s1against_);
    scoreOf(o[ScenarioOptions::Score2], s2own_, s2against_);
  }

  void visit(int rec) {
    // An empty code would equal the blank code of a record, so it must count nothing.
    if (team_.empty()) return;
    if (text::trim(m_.str(sezonul_, rec)) != season_ || !football::isPlayed(m_.str(stare_, rec))) return;
    const bool hosts = text::trim(m_.str(codechipa1_, rec)) == team_;
    const bool visits = text::trim(m_.str(codechipa2_, rec)) == team_;
    // Venue 2 also admits games at the other venue; any other value keeps the home side to games
    // hosted and the away side to games visited.
    const bool both = o_[ScenarioOptions::Venue] == 2;
    const bool own = side_ == Side::Home ? hosts : visits;
    const bool other = side_ == Side::Home ? visits : hosts;
    if (!own && !(both && other)) return;
    const std::string mgolh = m_.str(mgolh_, rec), mgola = m_.str(mgola_, rec);
    // Goal strings that disagree with the stored score cannot tell the score at a given minute, so
    // the game is left out of base too.
    if (!football::goalStringCheck(mgolh, mgola, m_.num(scor1_, rec), m_.num(scor2_, rec))) return;
    // From here on goals are seen from the team, so count needs no venue.
    const std::string_view mine = hosts ? std::string_view(mgolh) : std::string_view(mgola);
    const std::string_view theirs = hosts ? std::string_view(mgola) : std::string_view(mgolh);
    count(mine, theirs);
  }

  ScenarioCounts counts;

 private:
  void count(std::string_view mine, std::string_view theirs) {
    using O = ScenarioOptions;
    ++counts.base;
    auto upTo = [&](std::string_view s, int m) { return football::goalsInWindow(s, 1, m); };
    const int m1 = o_[O::ScoreMinute1], m2 = o_[O::ScoreMinute2];
    // With own goals in minutes 12 and 70 and one against in 30, the score is 1-1 at minute 45 and
    // 2-1 at 90. The second score is tested only once the first holds, so bothScores cannot exceed
    // firstScore.
    if (upTo(mine, m1) == s1own_ && upTo(theirs, m1) == s1against_) {
      ++counts.firstScore;
      if (upTo(mine, m2) == s2own_ && upTo(theirs, m2) == s2against_) ++counts.bothScores;
    }
    const int r1 = o_[O::ResultMinute1], r2 = o_[O::ResultMinute2];
    if (resultHolds(o_[O::Result1], upTo(mine, r1), upTo(theirs, r1))) {
      ++counts.firstCondition;
      if (resultHolds(o_[O::Result2], upTo(mine, r2), upTo(theirs, r2))) ++counts.bothConditions;
    }
    // A window whose first minute lies after its last holds no goal.
    auto window = [](std::string_view s, int a, int b) { return a > b ? 0 : football::goalsInWindow(s, a, b); };
    // Both goal windows are judged apart from the conditions above and from one another. The
    // bounds are inclusive, so a low of 0 also admits games without a goal there.
    const int scored = window(mine, o_[O::ScoredFrom], o_[O::ScoredTo]);
    if (scored >= o_[O::ScoredLow] && scored <= o_[O::ScoredHigh]) ++counts.scored;
    const int conceded = window(theirs, o_[O::ConcededFrom], o_[O::ConcededTo]);
    if (conceded >= o_[O::ConcededLow] && conceded <= o_[O::ConcededHigh]) ++counts.conceded;
  }

  const Table& m_;
  Side side_;
  std::string_view team_, season_;
  const ScenarioOptions& o_;
  Field codechipa1_, codechipa2_, sezonul_, stare_, mgolh_, mgola_, scor1_, scor2_;
  int s1own_ = 0, s1against_ = 0, s2own_ = 0, s2against_ = 0;
};

}  // namespace

ScenarioCounts countScenario(const Table& meciuri, football::TeamIndex& games, Side side, std::string_view team,
                             std::string_view season, const ScenarioOptions& o) {
  Counter c(meciuri, side, team, season, o);
  if (team.empty()) return c.counts;
  for (int rec : games.games(meciuri, team)) c.visit(rec);
  return c.counts;
}

ScenarioCounts countScenarioByScan(const Table& meciuri, Side side, std::string_view team, std::string_view season,
                                   const ScenarioOptions& o) {
  Counter c(meciuri, side, team, season, o);
  for (int rec : meciuri.rows()) c.visit(rec);
  return c.counts;
}

ScenarioCaptions scenarioCaptions(const ScenarioCounts& c) {
  // With no games to divide by, the share is shown as 0 percent.
  auto share = [](int n, int of) { return of > 0 ? 100.0 * n / of : 0.0; };
  auto two = [](int n) { return numfmt::str(n, 2); };
  auto rate = [](double v) { return numfmt::str(v, 5, 2); };
  // Shows one count against two totals: with a base of 20, 8 games meeting the first condition and
  // 2 meeting both, the shares are 10.00% and 25.00%.
  auto path = [&](int both, int first) {
    return two(both) + " games out of " + two(c.base) + "    (" + rate(share(both, c.base)) + "%)" + "  |  " +
           two(both) + " games out of " + two(first) + "   (" + rate(share(both, first)) + "%)";
  };
  auto window = [&](int n) { return two(n) + " games out of " + two(c.base) + "    (" + rate(share(n, c.base)) + "%)"; };
  return {path(c.bothScores, c.firstScore), path(c.bothConditions, c.firstCondition), window(c.scored),
          window(c.conceded)};
}

}  // namespace zelkor::headtohead
