#include "tables/statistictables.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/programstate.h"
#include "football/goalcodes.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "football/samples.h"
#include "platform/text.h"
#include "tables/clubgames.h"
#include "tables/subtables.h"
#include "tables/worktables.h"

namespace zelkor::tables {

using football::Half;
using football::Score;
using football::Side;

// ---- options ----

StatisticOptions StatisticOptions::fromState(const ProgramState& s) {
  const auto& t = s.tables;
  StatisticOptions o;
  if (t.vp2foragainst == 1)
    o.kind = t.vp2filtru2 >= 1 && t.vp2filtru2 <= 10 ? StatisticKind(t.vp2filtru2) : StatisticKind::None;
  else if (t.vp2cmdscore == 1)
    o.kind = StatisticKind::CorrectScore;
  else if (t.vp2cmddifference == 1)
    o.kind = StatisticKind::GoalDifference;
  else if (t.vp2cmdhtft == 1)
    o.kind = StatisticKind::HalfTimeFullTime;
  else if (t.vp2cmdover == 1)
    o.kind = StatisticKind::Over;
  else if (t.vp2cmdunder == 1)
    o.kind = StatisticKind::Under;
  else
    o.kind = StatisticKind::None;
  o.venue = football::venueFromThreeBased(t.vp2homeaway);
  o.half = football::halfFromThreeBased(t.vp2half12);
  o.lastGames = t.vplastgameschk == 1 ? std::max(1, t.vplastgamescmb) : 0;
  o.cups = s.selection.vpuefa;
  return o;
}

// ---- the calculation ----

namespace {

// A home and an away column of lmeciuri.
struct Pair {
  const double* home = nullptr;
  const double* away = nullptr;
  double of(int r, Side s) const { return (s == Side::Home ? home : away)[r - 1]; }
};

Pair columns(const Table& g, Field home, Field away) { return {g.numbers(home), g.numbers(away)}; }

Pair statisticColumns(const Table& g, const MatchFields& f, StatisticKind k) {
  switch (k) {
    case StatisticKind::Shots: return columns(g, f.suth, f.suta);
    case StatisticKind::ShotsOnTarget: return columns(g, f.sutht, f.sutat);
    case StatisticKind::Corners: return columns(g, f.corh, f.cora);
    case StatisticKind::Fouls: return columns(g, f.foulsh, f.foulsa);
    case StatisticKind::Possession: return columns(g, f.ballph, f.ballpa);
    default: break;
  }
  return columns(g, f.scor1, f.scor2);
}

Pair customColumns(const Table& g, const MatchFields& f, CustomMetric m) {
  switch (m) {
    case CustomMetric::Shots: return columns(g, f.suth, f.suta);
    case CustomMetric::ShotsOnTarget: return columns(g, f.sutht, f.sutat);
    case CustomMetric::Corners: return columns(g, f.corh, f.cora);
    case CustomMetric::Possession: return columns(g, f.ballph, f.ballpa);
    case CustomMetric::Goals: break;
  }
  return columns(g, f.scor1, f.scor2);
}

bool forAndAgainst(StatisticKind k) { return k >= StatisticKind::Penalties && k <= StatisticKind::Custom; }

// The captions of grid columns 3 to 6 of a kind.
std::array<std::string, 4> captionsOf(const StatisticOptions& o, const GamePattern& p) {
  switch (o.kind) {
    case StatisticKind::Goals: return {"Games", "Scored", "Conceded", ""};
    case StatisticKind::Score: return {"Games", "Score g.", "Receive g.", ""};
    case StatisticKind::CorrectScore: return {"Games", o.cmbscore, "%", ""};
    case StatisticKind::GoalDifference: return {"Games", differenceCaption(p.difference), "%", ""};
    case StatisticKind::HalfTimeFullTime: {
      std::string c = std::string(text::trim(o.cmbhtft));
      if (halfTimeFullTimeOf(o.cmbhtft2)) c += " + " + std::string(text::trim(o.cmbhtft2));
      return {"Games", c, "%", ""};
    }
    case StatisticKind::Over: return {"Games", "Over " + o.cmbOver, "% Over", "% Under"};
    case StatisticKind::Under: return {"Games", "Under " + o.cmbOver, "% Under", "% Over"};
    default: break;
  }
  return {"Games", "For", "Against", ""};
}

// Penalties or own goals of each game of lmeciuri in the period: [rec]
// home, away. The events are found by their game's code.
std::vector<std::array<int, 2>> eventCounts(const Table& g, const MatchFields& f, const Table& events,
                                            football::GoalKind kind, Half half, StopPoll& poll) {
  std::vector<std::array<int, 2>> out(size_t(g.recordCount()) + 1, {0, 0});
  std::unordered_map<std::string_view, int> byCode;
  byCode.reserve(size_t(g.count()));
  g.forEach([&](int r) { byCode.emplace(text::trim(g.raw(f.codmeci, r)), r); });
  const EventFields ef(events);
  events.forEach([&](int r) {
    poll.pass();
    const auto goal = football::goalCode(events.raw(ef.codevent, r));
    if (!goal || goal->kind != kind || !football::inPeriod(events.num(ef.minut, r), half)) return;
    const auto it = byCode.find(text::trim(events.raw(ef.codmeci, r)));
    if (it != byCode.end()) ++out[size_t(it->second)][goal->side == Side::Home ? 0 : 1];
  });
  return out;
}

struct Values {
  double games = 0, c4 = 0, c5 = 0, c6 = 0;
};

double share(double count, double games) { return games > 0 ? 100 * count / games : 0; }

// The team's values over its games `rows` (each with the side it played).
class TeamValues {
 public:
  TeamValues(const Table& g, const StatisticOptions& o, const GamePattern& p,
             const std::vector<std::array<int, 2>>& events)
      : g_(g), f_(g), sf_(g), o_(o), p_(p), events_(events), stat_(statisticColumns(g, f_, o.kind)),
        a_(customColumns(g, f_, o.customA)), b_(customColumns(g, f_, o.customB)) {}

  Values of(const std::vector<std::pair<int, Side>>& games) const {
    Values v;
    v.games = double(games.size());
    double own = 0, other = 0, ownB = 0, otherB = 0;
    for (const auto& [r, side] : games) {
      const Side opp = football::opposite(side);
      switch (o_.kind) {
        case StatisticKind::Penalties:
        case StatisticKind::OwnGoals:
          own += events_[size_t(r)][side == Side::Home ? 0 : 1];
          other += events_[size_t(r)][side == Side::Home ? 1 : 0];
          break;
        case StatisticKind::Goals: {
          const Score s = periodGoals(g_, sf_, r, o_.half);
          own += s.of(side);
          other += s.against(side);
          break;
        }
        case StatisticKind::Score: {
          const Score s = periodGoals(g_, sf_, r, o_.half);
          own += football::scored(s, side) ? 1 : 0;
          other += football::conceded(s, side) ? 1 : 0;
          break;
        }
        case StatisticKind::Custom:
          own += a_.of(r, side);
          other += a_.of(r, opp);
          ownB += b_.of(r, side);
          otherB += b_.of(r, opp);
          break;
        case StatisticKind::CorrectScore:
        case StatisticKind::GoalDifference:
        case StatisticKind::HalfTimeFullTime:
        case StatisticKind::Over:
        case StatisticKind::Under:
          own += p_.hits(g_, sf_, r, side);
          break;
        case StatisticKind::None: break;
        default:
          own += stat_.of(r, side);
          other += stat_.of(r, opp);
          break;
      }
    }
    switch (o_.kind) {
      case StatisticKind::Penalties:
      case StatisticKind::OwnGoals:
      case StatisticKind::Score:
        v.c4 = own;
        v.c5 = other;
        break;
      case StatisticKind::Custom:
        v.c4 = ownB > 0 ? own / ownB : 0;
        v.c5 = otherB > 0 ? other / otherB : 0;
        break;
      case StatisticKind::CorrectScore:
      case StatisticKind::GoalDifference:
      case StatisticKind::HalfTimeFullTime:
        v.c4 = own;
        v.c5 = share(own, v.games);
        break;
      case StatisticKind::Over:
      case StatisticKind::Under:
        v.c4 = own;
        v.c5 = share(own, v.games);
        // Without a game there is no share of either side.
        v.c6 = v.games > 0 ? 100 - v.c5 : 0;
        break;
      case StatisticKind::None: break;
      default:
        // The totals per game.
        if (v.games > 0) {
          v.c4 = own / v.games;
          v.c5 = other / v.games;
        }
        break;
    }
    return v;
  }

 private:
  const Table& g_;
  const MatchFields f_;
  const ScoreFields sf_;
  const StatisticOptions& o_;
  const GamePattern& p_;
  const std::vector<std::array<int, 2>>& events_;
  Pair stat_, a_, b_;
};

}  // namespace

void numberAroundAverage(Table& t) {
  const StatisticTableFields s(t);
  int place = 0;
  bool averageSeen = false;
  t.forEach([&](int r) {
    // The average row is the one without a team's code.
    if (!averageSeen && text::trim(t.raw(s.codechipa, r)).empty()) {
      averageSeen = true;
      t.setNum(s.loc, r, 0);
      return;
    }
    t.setNum(s.loc, r, ++place);
  });
}

StatisticTable calculateStatisticTable(Context& ctx, const StatisticOptions& o, StopPoll* refreshPoll) {
  StatisticTable result;
  const Table& g = ctx.tables().at(slot::lmeciuri);
  const Table& teams = ctx.tables().at(slot::lechipe);
  Table& out = ctx.tables().at(slot::clsgridtables2);
  const MatchFields gf(g);
  const TeamFields tf(teams);
  const StatisticTableFields s(out);
  StopPoll own(ctx.progress());
  StopPoll& poll = refreshPoll ? *refreshPoll : own;
  out.zap();

  const std::optional<GamePattern> pattern = GamePattern::of(o);
  const std::vector<int> teamRows = teams.rows();
  const size_t nTeams = teamRows.size();
  if (nTeams > 0 && o.kind != StatisticKind::None && pattern) {
    // The games of every team, found in one pass over the games.
    const ClubGames byTeam(g, teams);
    std::vector<std::array<int, 2>> events;
    if (o.kind == StatisticKind::Penalties || o.kind == StatisticKind::OwnGoals)
      events = eventCounts(g, gf, ctx.tables().at(slot::levenimente),
                           o.kind == StatisticKind::Penalties ? football::GoalKind::Penalty : football::GoalKind::OwnGoal,
                           o.half, poll);
    const TeamValues values(g, o, *pattern, events);
    const football::LastGames lastGames(g);
    if (!forAndAgainst(o.kind)) result.captions = captionsOf(o, *pattern);

    ProgressRun run(ctx.progress(), int(nTeams));
    try {
      for (size_t i = 0; i < nTeams; ++i) {
        if (poll.pass()) {
          result.stopped = true;
          break;
        }
        std::vector<int> rows = byTeam.of(i);
        if (o.cups && rows.empty()) continue;
        const std::string_view code = text::trimRight(teams.raw(tf.codechipa, teamRows[i]));
        rows = o.lastGames > 0 ? lastGames.of(code, o.venue, size_t(o.lastGames), std::move(rows))
                               : byTeam.atVenue(i, o.venue, std::move(rows));
        if (forAndAgainst(o.kind)) result.captions = captionsOf(o, *pattern);
        const Values v = values.of(byTeam.sides(i, rows));
        const int r = out.append();
        out.setStr(s.echipa, r, out.fit(s.echipa, teams.str(tf.nume, teamRows[i])));
        out.setStr(s.codechipa, r, code);
        out.setNum(s.column3, r, v.games);
        out.setNum(s.column4, r, v.c4);
        out.setNum(s.column5, r, v.c5);
        out.setNum(s.column6, r, v.c6);
        ++result.teams;
        run->step(int(i) + 1);
      }
    } catch (const Failure&) {
      ctx.prompter().tell(Icon::Information, "Info.", "Something happens and I can't calculate! Please try again!");
      out.zap();
      result = {};
      result.failed = true;
      return result;
    }
  }

  // The average row: every team row weighs the same.
  double sums[3] = {0, 0, 0};
  const int n = out.count();
  out.forEach([&](int r) {
    sums[0] += out.num(s.column3, r);
    sums[1] += out.num(s.column4, r);
    sums[2] += out.num(s.column5, r);
  });
  const int avg = out.append();
  out.setStr(s.echipa, avg, kAverageTeam);
  out.setNum(s.column3, avg, n > 0 ? sums[0] / n : 0);
  out.setNum(s.column4, avg, n > 0 ? sums[1] / n : 0);
  out.setNum(s.column5, avg, n > 0 ? sums[2] / n : 0);

  try {
    out.sort({{s.column4, true}});
  } catch (const Failure&) {
    ctx.prompter().tell(Icon::Information, "Info.",
                        "Something happens and the results may not be accurate! Please try again!");
    result.failed = true;
    return result;
  }
  numberAroundAverage(out);
  return result;
}

// ---- the refresh ----

StatisticRefresh refreshStatisticTables(Context& ctx, const TablesOptions& selection, const StatisticOptions& o,
                                        football::MatchIndex* index) {
  StatisticRefresh result;
  StopPoll poll(ctx.progress());
  result.filter = filterForStatisticTables(ctx, selection, index, &poll);
  result.table = calculateStatisticTable(ctx, o, &poll);
  result.stopped = result.filter.stopped || result.table.stopped;
  listGamesByDate(ctx.tables().at(slot::lmeciuri), ctx.tables().at(slot::meciurigridtables2));
  return result;
}

}  // namespace zelkor::tables
