#include "tables/calculation.h"

#include <algorithm>
#include <unordered_map>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/samples.h"
#include "tables/filter.h"
#include "tables/worktables.h"
#include "platform/text.h"

namespace zelkor::tables {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

struct TeamRow {
  std::string code, name;
  TeamCounts home, away, total;
};

// The four keys of a ranking, all descending: points, goal difference,
// goals scored, wins. Level teams keep the order of the set of teams.
std::vector<int> ranking(const std::vector<TeamRow>& rows, TeamCounts TeamRow::*block) {
  std::vector<int> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const TeamCounts& x = rows[size_t(a)].*block;
    const TeamCounts& y = rows[size_t(b)].*block;
    if (x.points() != y.points()) return x.points() > y.points();
    if (x.difference() != y.difference()) return x.difference() > y.difference();
    if (x.scored != y.scored) return x.scored > y.scored;
    return x.won > y.won;
  });
  return order;
}

void count(TeamCounts& c, football::Score s, football::Side side) {
  ++c.played;
  c.scored += s.of(side);
  c.conceded += s.against(side);
  switch (football::sideResult(s, side)) {
    case football::SideResult::Won: ++c.won; break;
    case football::SideResult::Drawn: ++c.drawn; break;
    case football::SideResult::Lost: ++c.lost; break;
  }
}

void writeBlock(Table& t, int r, Field loc, Field name, Field code, Field mj, Field mc, Field me, Field mp,
                Field gm, Field gp, Field gol, Field pct, int place, const TeamRow& team, const TeamCounts& c) {
  t.setNum(loc, r, place);
  t.setStr(name, r, t.fit(name, team.name));
  t.setStr(code, r, team.code);
  t.setNum(mj, r, c.played);
  t.setNum(mc, r, c.won);
  t.setNum(me, r, c.drawn);
  t.setNum(mp, r, c.lost);
  t.setNum(gm, r, c.scored);
  t.setNum(gp, r, c.conceded);
  t.setNum(gol, r, c.difference());
  t.setNum(pct, r, c.points());
}

std::array<matches::PlaceRange, 6> zoneRanges(Context& ctx, const std::string& league) {
  const Table& leagues = ctx.tables().at(zelkor::slot::campionate);
  const LeagueFields lf(leagues);
  const int r = leagues.locate([&](int rec) { return trimmed(leagues.raw(lf.cod, rec)) == league; });
  return r == 0 ? std::array<matches::PlaceRange, 6>{} : matches::zonesOf(leagues, lf, r);
}

}  // namespace

TeamCounts& TeamCounts::operator+=(const TeamCounts& o) {
  played += o.played;
  won += o.won;
  drawn += o.drawn;
  lost += o.lost;
  scored += o.scored;
  conceded += o.conceded;
  return *this;
}

CalculationResult calculateStandings(Context& ctx, const TablesOptions& o) {
  CalculationResult result;
  const Table& games = ctx.tables().at(slot::lmeciuri);
  const Table& teams = ctx.tables().at(slot::lechipe);
  Table& out = ctx.tables().at(slot::clsgridtables);
  const MatchFields g(games);
  const TeamFields tf(teams);

  // The virtual league counts every game whatever the places.
  const bool virtualLeague = o.vptara == codes::kVirtualLeague;
  const int loc1 = virtualLeague ? 0 : o.vploc1, loc2 = virtualLeague ? 50 : o.vploc2;
  const bool placesApply = codes::value(o.vpsezon) >= kFirstPlaceSeason;
  const size_t lastN = football::lastGamesCount(o.period);
  const football::LastGames lastGames(games);

  // Each team's played games, in the order of the games.
  std::unordered_map<std::string, std::vector<int>> byTeam;
  teams.forEach([&](int r) { byTeam.try_emplace(std::string(teams.raw(tf.codechipa, r))); });
  games.forEach([&](int r) {
    if (!football::isPlayed(games.raw(g.stare, r))) return;
    for (Field side : {g.codechipa1, g.codechipa2}) {
      auto it = byTeam.find(std::string(games.raw(side, r)));
      if (it != byTeam.end()) it->second.push_back(r);
    }
  });
  auto inWindow = [&](Field place, int r) {
    if (!placesApply) return true;
    const int p = numericValue(games.raw(place, r));
    return p >= loc1 && p <= loc2;
  };

  out.zap();
  std::vector<TeamRow> rows;
  {
    ProgressRun run(ctx.progress(), teams.count() + 1);
    int position = 0;
    for (int r : teams.rows()) {
      if (!run->keepGoing()) {
        result.stopped = true;
        break;
      }
      TeamRow row;
      row.code = std::string(teams.raw(tf.codechipa, r));
      row.name = teams.str(tf.nume, r);
      run->status("Processing team: " + trimmed(row.name) + ". Press ESC to cancel!");
      std::vector<int> set = byTeam[row.code];
      // The place window applies after the cut, so a team may count fewer.
      if (lastN > 0) set = lastGames.of(row.code, o.venue, lastN, std::move(set));
      for (int m : set) {
        const football::Score score{games.num(g.scor1, m), games.num(g.scor2, m)};
        if (games.raw(g.codechipa1, m) == row.code) {
          if (inWindow(g.place2d, m)) count(row.home, score, football::Side::Home);
        } else if (inWindow(g.place1a, m)) {
          count(row.away, score, football::Side::Away);
        }
      }
      switch (o.venue) {
        case football::Venue::Home: row.total = row.home; break;
        case football::Venue::Away: row.total = row.away; break;
        case football::Venue::All:
          row.total = row.home;
          row.total += row.away;
          break;
      }
      rows.push_back(std::move(row));
      run->step(++position);
    }
    run->status(" Select a team or sort the table with a click on the header");
  }

  try {
    const std::vector<int> home = ranking(rows, &TeamRow::home);
    const std::vector<int> away = ranking(rows, &TeamRow::away);
    const std::vector<int> total = ranking(rows, &TeamRow::total);
    const StandingsFields s(out);
    const bool zones = o.plainCurrentSeason();
    const std::array<matches::PlaceRange, 6> ranges =
        zones ? zoneRanges(ctx, o.vptara + o.vpcampionat) : std::array<matches::PlaceRange, 6>{};
    for (size_t p = 0; p < rows.size(); ++p) {
      const int r = out.append();
      const int place = int(p) + 1;
      // Row p holds the p-th team of each ranking; each block carries its
      // own team's code, so teams of one name never swap.
      const TeamRow& t = rows[size_t(total[p])];
      const TeamRow& h = rows[size_t(home[p])];
      const TeamRow& a = rows[size_t(away[p])];
      writeBlock(out, r, s.loc, s.echipa, s.codechipa, s.mj, s.mc, s.me, s.mp, s.gm, s.gp, s.gol, s.pct, place, t,
                 t.total);
      writeBlock(out, r, s.loch, s.echipah, s.codechipah, s.mjh, s.mch, s.meh, s.mph, s.gmh, s.gph, s.golh, s.pcth,
                 place, h, h.home);
      writeBlock(out, r, s.loca, s.echipaa, s.codechipaa, s.mja, s.mca, s.mea, s.mpa, s.gma, s.gpa, s.gola, s.pcta,
                 place, a, a.away);
      out.setStr(s.verifhome, r, " ");
      out.setStr(s.verifaway, r, " ");
      if (zones) out.setNum(s.loc_h, r, matches::zoneOfPlace(ranges, place));
    }
    result.teams = int(rows.size());
  } catch (const Failure&) {
    ctx.prompter().tell(Icon::Stop, "Info", "Something went wrong. Please retry!");
    result.failed = true;
    result.teams = out.count();
  }
  return result;
}

}  // namespace zelkor::tables
