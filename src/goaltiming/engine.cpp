/*
 * Counts goals by five-minute band for teams or leagues and writes them as the rows of
 * `goalspage1g`. A computation has a fixed order: ask and empty the table (Run::start), take the
 * leagues, select the games, count them all, turn counts into groups under the stop check, then
 * append and display (Run::finish). Which goals count is a template parameter, AllGoals or
 * FirstGoals, so each level has one counting function. Counts are joined to their teams or leagues
 * by position in the vectors.
 */
#include "goaltiming/engine.h"

#include <algorithm>
#include <numeric>

#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::goaltiming {

using football::GoalSummary;
using football::kBands;
using football::Side;

namespace {

constexpr std::string_view kAllLeaguesQuestion =
    "Please be aware!\n\nYou selected all leagues and this may take a few minutes.\n\nContinue?";

// The counts of one team or league.
struct Counts {
  std::array<int, kBands> scored{}, conceded{};
  int games = 0;
  void operator+=(const Counts& o) {
    for (size_t b = 0; b < size_t(kBands); ++b) {
      scored[b] += o.scored[b];
      conceded[b] += o.conceded[b];
    }
    games += o.games;
  }
};

// What one counted side adds (sign +1) or takes back (-1).
struct AllGoals {
  // The rating sweep in countTeams takes a side back with sign -1, so both signs must read the
  // same numbers for the same record and side.
  static void add(Counts& c, const GoalSummary& s, int rec, Side side, int sign) {
    c.games += sign;
    for (int b = 1; b <= kBands; ++b) {
      c.scored[size_t(b - 1)] += sign * s.bandGoals(rec, side, b);
      c.conceded[size_t(b - 1)] += sign * s.bandGoals(rec, football::opposite(side), b);
    }
  }
};
struct FirstGoals {
  static void add(Counts& c, const GoalSummary& s, int rec, Side side, int sign) {
    c.games += sign;
    // Minute 0 stands for no goal. Own 12 and other 30 add a scored goal in the band of minute 12;
    // own 0 and other 30 add a conceded one in the band of minute 30. With both venue sides
    // counted, a shared minute goes to `scored` for each of them.
    const int own = s.firstGoal(rec, side), other = s.firstGoal(rec, football::opposite(side));
    if (own == 0 && other == 0) return;
    // First goals of both sides in one minute count as scored first.
    if (own != 0 && (other == 0 || own <= other))
      c.scored[size_t(football::bandOfMinute(own) - 1)] += sign;
    else
      c.conceded[size_t(football::bandOfMinute(other) - 1)] += sign;
  }
};

std::vector<Side> sidesOf(Venue v) {
  std::vector<Side> out;
  if (v != Venue::Away) out.push_back(Side::Home);
  if (v != Venue::Home) out.push_back(Side::Away);
  return out;
}

// The counts of every listed team, as the literal loop over every selected
// game would make them for each team in turn.
template <class Kind>
std::vector<Counts> countTeams(const MatchData& data, const GameSides& sides, const Selection& sel,
                               const SideConditions& cond, const std::vector<ListedTeam>& teams) {
  const GoalSummary& s = data.summary;
  std::vector<Counts> out(teams.size());
  const std::vector<Side> venueSides = sidesOf(sel.options.venue);
  if (cond.elo() == EloMode::TeamsOnly) {
    // One pass: each counted side adds to its own team's counters.
    std::vector<int> slotOf(size_t(data.index.teamCount()), -1);
    std::vector<Counts> counters;
    std::vector<int> teamSlot(teams.size(), -1);
    for (size_t t = 0; t < teams.size(); ++t) {
      const int id = data.index.teamOf(teams[t].code);
      // A code without an index entry keeps slot -1 and zero counts; its place in `out` remains,
      // since teamsRun matches counts to teams by position.
      if (id < 0) continue;
      // A team listed twice shares one counter: its goals are added once and copied to both places
      // at the end.
      if (slotOf[size_t(id)] < 0) {
        slotOf[size_t(id)] = int(counters.size());
        counters.emplace_back();
      }
      teamSlot[t] = slotOf[size_t(id)];
    }
    if (counters.empty()) return out;
    for (const int rec : sel.records)
      for (const Side side : venueSides) {
        const GameSide g = sides.of(rec, side);
        if (g.team < 0 || slotOf[size_t(g.team)] < 0 || !cond.opponentHolds(g)) continue;
        Kind::add(counters[size_t(slotOf[size_t(g.team)])], s, rec, side, 1);
      }
    for (size_t t = 0; t < teams.size(); ++t)
      if (teamSlot[t] >= 0) out[t] = counters[size_t(teamSlot[t])];
    return out;
  }
  // Similar ELO: the opponent condition does not depend on the team, so
  // each venue's counted sides are sorted by their rating once, and the
  // teams, taken in rating order, see the sides within R ± E through one
  // sweep of running sums.
  std::vector<size_t> order(teams.size());
  // Positions are sorted rather than the teams, so `out` keeps the listed order. Ascending ratings
  // let both edges of the window move forward only.
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return teams[a].rating < teams[b].rating; });
  const double band = cond.eloBand();
  // Each venue has its own sweep starting from zero, and `out[t] +=` joins them. This branch
  // compares ratings, not team codes, so games of other teams near the rating count too.
  for (const Side side : venueSides) {
    struct Rated {
      double elo;
      int rec;
    };
    std::vector<Rated> rated;
    rated.reserve(sel.records.size());
    for (const int rec : sel.records) {
      const GameSide g = sides.of(rec, side);
      if (cond.opponentHolds(g)) rated.push_back({g.elo, rec});
    }
    std::sort(rated.begin(), rated.end(), [](const Rated& a, const Rated& b) { return a.elo < b.elo; });
    Counts running;
    size_t lo = 0, hi = 0;
    // The window runs from rated[lo] up to, but without, rated[hi]; both rating limits are
    // inclusive. With R 1500, E 50 and sides at 1440, 1450, 1550 and 1560, the first loop adds
    // three and the second takes 1440 back, leaving 1450 and 1550. The upper edge must move first:
    // otherwise a side below the lower limit that was not added yet would come in and stay for
    // this team.
    for (const size_t t : order) {
      const double r = teams[t].rating;
      while (hi < rated.size() && rated[hi].elo <= r + band) Kind::add(running, s, rated[hi++].rec, side, 1);
      while (lo < hi && rated[lo].elo < r - band) Kind::add(running, s, rated[lo++].rec, side, -1);
      out[t] += running;
    }
  }
  return out;
}

// The counts of every taken league, over its own selected games.
template <class Kind>
std::vector<Counts> countLeagues(const MatchData& data, const GameSides& sides, const Selection& sel,
                                 const SideConditions& cond, const std::vector<CoveredLeague>& leagues) {
  std::vector<Counts> out(leagues.size());
  std::vector<int> slotOf(10000, -1);
  std::vector<Counts> counters;
  for (const CoveredLeague& l : leagues) {
    const int key = l.taken ? football::leagueKey(l.cod) : -1;
    // A league listed twice shares one counter, as the slot is given at its first appearance.
    if (key >= 0 && l.cod.size() == 4 && slotOf[size_t(key)] < 0) {
      slotOf[size_t(key)] = int(counters.size());
      counters.emplace_back();
    }
  }
  const std::vector<Side> venueSides = sidesOf(sel.options.venue);
  for (const int rec : sel.records) {
    // Records are numbered from 1 and `data.league` from 0, so record 1 reads element 0. A game
    // with a negative key goes to no league.
    const int key = data.league[size_t(rec - 1)];
    if (key < 0 || slotOf[size_t(key)] < 0) continue;
    Counts& c = counters[size_t(slotOf[size_t(key)])];
    // Both sides of one match feed the same league counter. If both pass, `games` rises by 2, and
    // with AllGoals a home goal counts once as scored and once as conceded.
    for (const Side side : venueSides)
      if (cond.opponentHolds(sides.of(rec, side))) Kind::add(c, data.summary, rec, side, 1);
  }
  // Leagues not taken keep zero counts at their position, so `counts[k]` in leaguesRun still
  // belongs to `leagues[k]`.
  for (size_t k = 0; k < leagues.size(); ++k) {
    const int key = leagues[k].taken ? football::leagueKey(leagues[k].cod) : -1;
    if (key >= 0 && slotOf[size_t(key)] >= 0) out[k] = counters[size_t(slotOf[size_t(key)])];
  }
  return out;
}

// The display name goes into the field `league` and the code into `codleague`; swapping them would
// compile, as all four are strings. The total is not kept here: appendGroups sums it from `scored`
// and `conceded`.
BandGroup groupOf(const Counts& c, std::string codsteag, std::string label, std::string team, std::string league) {
  BandGroup g;
  g.codsteag = std::move(codsteag);
  g.league = std::move(label);
  g.codechipa = std::move(team);
  g.codleague = std::move(league);
  g.scored = c.scored;
  g.conceded = c.conceded;
  g.games = c.games;
  return g;
}

std::string teamStatus(const CoveredLeague& l, const ListedTeam& t) {
  return "Processing.... league: " + l.name + " , team: " + t.name + "  ( Click ESC key to cancel! )";
}

std::string leagueStatus(const CoveredLeague& l) {
  return "Processing.... league: " + l.name + "  ( Click ESC key to cancel! )";
}

}  // namespace

Selection GoalTimingEngine::selectGames(Context& ctx, const GoalTimingOptions& o, Date today) {
  return goaltiming::selectGames(ctx, data_, o, today);
}

// Level decides first, then kind. The emptying at the end matters most after a No, when no display
// step has run; calling one of the four methods directly leaves the follow-up table alone in that
// case.
GoalTimingResult GoalTimingEngine::refresh(Context& ctx, const GoalTimingOptions& o, const BeforeWriting& beforeWriting) {
  const BeforeWriting& b = beforeWriting;
  GoalTimingResult r =
      o.level == Level::Teams
          ? (o.kind == GoalKind::AllGoals ? allGoalsPerTeam(ctx, o, b) : firstGoalsPerTeam(ctx, o, b))
          : (o.kind == GoalKind::AllGoals ? allGoalsPerLeague(ctx, o, b) : firstGoalsPerLeague(ctx, o, b));
  // Whatever the computation did, a follow-up shown before belonged to
  // the earlier result.
  nextGoalsTable(ctx).zap();
  return r;
}

namespace {

// The common run of the four computations. `count` gives the counts of
// each group (team or league) once the games are selected; `rows` walks
// the groups with the stop check and makes their rows.
struct Run {
  Context& ctx;
  const GoalTimingOptions& o;
  GoalTimingResult result;

  Run(Context& c, const GoalTimingOptions& options, Level level, GoalKind kind) : ctx(c), o(options) {
    result.level = level;
    result.kind = kind;
  }
  // The question of "All leagues"; false when the user said No. The
  // caller hears the answer before the result table is emptied.
  bool start(const BeforeWriting& beforeWriting) {
    ctx.progress().status("Processing...");
    const bool computes = !o.allLeagues() || ctx.prompter().ask("Info", kAllLeaguesQuestion, Icon::Question);
    // Calling an empty std::function throws, and an empty one is the default argument, so it is
    // tested first.
    if (beforeWriting) beforeWriting(computes);
    if (!computes) return false;
    bandTable(ctx).zap();
    return true;
  }
  // Runs after a stop as well, so that partial results get their display values too. The rows must
  // be appended before finishDisplay, which works on the rows it finds in the table.
  void finish(const std::vector<BandGroup>& groups, bool stopped) {
    appendGroups(bandTable(ctx), groups);
    result.groups = int(groups.size());
    result.outcome = stopped ? GoalTimingResult::Outcome::Stopped : GoalTimingResult::Outcome::Complete;
    result.captions = finishDisplay(ctx, o.display);
  }
};

}  // namespace

namespace {

template <class Kind>
GoalTimingResult teamsRun(Context& ctx, MatchData& data, const GoalTimingOptions& o, GoalKind kind,
                          const BeforeWriting& beforeWriting) {
  Run run(ctx, o, Level::Teams, kind);
  if (!run.start(beforeWriting)) return std::move(run.result);
  const std::vector<CoveredLeague> leagues = coveredLeagues(ctx, o);
  const std::vector<ListedTeam> teams = listedTeams(ctx, leagues);
  Progress& progress = ctx.progress();
  std::vector<BandGroup> groups;
  bool stopped = false;
  {
    ProgressRun bar(progress, int(teams.size()));
    run.result.selection = selectGames(ctx, data, o, ctx.clock().today());
    const Table& m = ctx.tables().at(zelkor::slot::meciuri);
    // All teams are counted before the loop below, so a stop shortens the list of rows but each
    // row made has its full counts. A stop ahead of the fourth team leaves three groups, nine
    // rows.
    const std::vector<Counts> counts =
        countTeams<Kind>(data, GameSides(m, data.index), run.result.selection, SideConditions(o), teams);
    groups.reserve(teams.size());
    for (size_t t = 0; t < teams.size(); ++t) {
      if (!progress.keepGoing()) {
        stopped = true;
        break;
      }
      const ListedTeam& team = teams[t];
      // `team.league` is a position in the vector given to listedTeams, so this must be that same
      // vector in the same order.
      const CoveredLeague& league = leagues[size_t(team.league)];
      progress.status(teamStatus(league, team));
      groups.push_back(groupOf(counts[t], team.code.substr(0, 2), team.name, team.code, league.cod));
      progress.step(int(t) + 1);
    }
  }
  run.finish(groups, stopped);
  return std::move(run.result);
}

// Takes its side conditions ready-made, since they differ between the two league computations,
// while teamsRun builds them from the options alone.
template <class Kind>
GoalTimingResult leaguesRun(Context& ctx, MatchData& data, const GoalTimingOptions& o, GoalKind kind,
                            const SideConditions& cond, const BeforeWriting& beforeWriting) {
  Run run(ctx, o, Level::Leagues, kind);
  if (!run.start(beforeWriting)) return std::move(run.result);
  const std::vector<CoveredLeague> leagues = coveredLeagues(ctx, o);
  Progress& progress = ctx.progress();
  std::vector<BandGroup> groups;
  bool stopped = false;
  {
    ProgressRun bar(progress, int(leagues.size()));
    run.result.selection = selectGames(ctx, data, o, ctx.clock().today());
    const Table& m = ctx.tables().at(zelkor::slot::meciuri);
    const std::vector<Counts> counts = countLeagues<Kind>(data, GameSides(m, data.index), run.result.selection, cond, leagues);
    // The stop check comes before every covered league, taken or not.
    for (size_t k = 0; k < leagues.size(); ++k) {
      if (!progress.keepGoing()) {
        stopped = true;
        break;
      }
      const CoveredLeague& league = leagues[k];
      if (league.taken) {
        progress.status(leagueStatus(league));
        groups.push_back(groupOf(counts[k], league.cod.substr(0, 2), league.name, "", league.cod));
      }
      progress.step(int(k) + 1);
    }
  }
  run.finish(groups, stopped);
  return std::move(run.result);
}

}  // namespace

GoalTimingResult GoalTimingEngine::allGoalsPerTeam(Context& ctx, const GoalTimingOptions& o,
                                                   const BeforeWriting& beforeWriting) {
  return teamsRun<AllGoals>(ctx, data_, o, GoalKind::AllGoals, beforeWriting);
}

GoalTimingResult GoalTimingEngine::firstGoalsPerTeam(Context& ctx, const GoalTimingOptions& o,
                                                     const BeforeWriting& beforeWriting) {
  return teamsRun<FirstGoals>(ctx, data_, o, GoalKind::FirstGoal, beforeWriting);
}

GoalTimingResult GoalTimingEngine::allGoalsPerLeague(Context& ctx, const GoalTimingOptions& o,
                                                     const BeforeWriting& beforeWriting) {
  // True keeps the opponent condition; firstGoalsPerLeague passes false, so `games` can be higher
  // there for the same options.
  return leaguesRun<AllGoals>(ctx, data_, o, GoalKind::AllGoals, SideConditions::forLeagues(o, true), beforeWriting);
}

GoalTimingResult GoalTimingEngine::firstGoalsPerLeague(Context& ctx, const GoalTimingOptions& o,
                                                       const BeforeWriting& beforeWriting) {
  return leaguesRun<FirstGoals>(ctx, data_, o, GoalKind::FirstGoal, SideConditions::forLeagues(o, false),
                                beforeWriting);
}

}  // namespace zelkor::goaltiming
