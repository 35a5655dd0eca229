/*
 * Builds a league table from the games table and writes it to `clsgridtables`. Played games are
 * first counted into home and away figures per team, then a loop that can be stopped derives each
 * total from the chosen venue. The finished teams are ranked three times, by total, home and away
 * figures, and the rankings are written side by side, so one row can hold three different teams.
 * Teams are handled throughout as positions in the teams table's row order, and the counts,
 * rankings, names and codes all share that index.
 */
#include "tables/calculation.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/numfmt.h"
#include "football/leaguetable.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "football/samples.h"
#include "tables/worktables.h"
#include "platform/text.h"

namespace zelkor::tables {

namespace {

using football::Score;
using football::Side;
using football::TeamCounts;
using football::TeamTables;

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// The output columns of one ranking within a standings row. The instances are filled by position,
// so the order of these members has to match the lists that build them.
struct Block {
  Field loc, name, code, mj, mc, me, mp, gm, gp, gol, pct;
};

// Writes one ranking's part of a single record, one value at a time. Difference and points are
// derived from the counts here, not stored by the caller.
void writeBlock(Table& t, int r, const Block& b, int place, std::string_view name, std::string_view code,
                const TeamCounts& c) {
  t.setNum(b.loc, r, place);
  t.setStr(b.name, r, name);
  t.setStr(b.code, r, code);
  t.setNum(b.mj, r, c.played);
  t.setNum(b.mc, r, c.won);
  t.setNum(b.me, r, c.drawn);
  t.setNum(b.mp, r, c.lost);
  t.setNum(b.gm, r, c.scored);
  t.setNum(b.gp, r, c.conceded);
  t.setNum(b.gol, r, c.difference());
  t.setNum(b.pct, r, c.points());
}

// The rows of the three rankings at once: blank records appended in one
// step, each number field of each block given in one call, the names and
// codes after them.
void writeColumns(Table& t, size_t rows, const std::array<const Block*, 3>& blocks,
                  const std::array<const std::vector<int>*, 3>& rankings, const std::vector<std::string>& names,
                  const std::vector<std::string_view>& codes,
                  const std::array<std::function<const TeamCounts&(size_t)>, 3>& countsOf) {
  if (rows == 0) return;
  constexpr size_t kNumbers = 9;  // loc, mj, mc, me, mp, gm, gp, gol, pct
  // Indexed as ranking, then number column, then place. The column order is fixed by `row` below
  // and repeated in `fields`; changing one without the other would put figures under the wrong
  // heading.
  std::vector<double> values[3][kNumbers];
  std::vector<int> recs(rows);
  for (size_t b = 0; b < 3; ++b)
    for (auto& v : values[b]) v.resize(rows);
  for (size_t p = 0; p < rows; ++p)
    for (size_t b = 0; b < 3; ++b) {
      // A ranking lists team positions in order of place: if its entry 0 is 7, team 7 is first and
      // its counts go to the first row.
      const TeamCounts& c = countsOf[b](size_t((*rankings[b])[p]));
      const double row[kNumbers] = {double(p + 1), double(c.played), double(c.won),      double(c.drawn),
                                    double(c.lost), double(c.scored), double(c.conceded), double(c.difference()),
                                    double(c.points())};
      for (size_t k = 0; k < kNumbers; ++k) values[b][k][p] = row[k];
    }
  std::vector<Table::NumberWrite> writes;
  for (size_t b = 0; b < 3; ++b) {
    const Block& k = *blocks[b];
    const Field fields[kNumbers] = {k.loc, k.mj, k.mc, k.me, k.mp, k.gm, k.gp, k.gol, k.pct};
    // `recs` has its final size here but not yet its record numbers, which are known only once the
    // blank records exist. They have to be filled in before `setNums` runs.
    for (size_t i = 0; i < kNumbers; ++i) writes.push_back({fields[i], recs, values[b][i]});
  }
  const int first = t.appendBlank(int(rows));
  for (size_t p = 0; p < rows; ++p) recs[p] = first + int(p);
  t.setNums(writes);
  for (size_t p = 0; p < rows; ++p)
    for (size_t b = 0; b < 3; ++b) {
      const size_t team = size_t((*rankings[b])[p]);
      t.setStr(blocks[b]->name, first + int(p), names[team]);
      t.setStr(blocks[b]->code, first + int(p), codes[team]);
    }
}

// Looks the league up by its trimmed code, so `league` must come without padding. Record numbers
// start at 1 and 0 means not found, which gives default ranges instead of an error.
std::array<matches::PlaceRange, 6> zoneRanges(Context& ctx, const std::string& league) {
  const Table& leagues = ctx.tables().at(zelkor::slot::campionate);
  const LeagueFields lf(leagues);
  const int r = leagues.locate([&](int rec) { return trimmed(leagues.raw(lf.cod, rec)) == league; });
  return r == 0 ? std::array<matches::PlaceRange, 6>{} : matches::zonesOf(leagues, lf, r);
}

}  // namespace

// Replaces whatever the output table held. `teams` in the result is the number of rows written,
// `stopped` tells that the user broke off and the table covers only the first teams, and `failed`
// that the write did not complete.
CalculationResult calculateStandings(Context& ctx, const TablesOptions& o, StopPoll* refreshPoll) {
  CalculationResult result;
  const Table& games = ctx.tables().at(slot::lmeciuri);
  const Table& teams = ctx.tables().at(slot::lechipe);
  Table& out = ctx.tables().at(slot::clsgridtables);
  const MatchFields g(games);
  const TeamFields tf(teams);

  // The virtual league counts every game whatever the places.
  const bool virtualLeague = o.vptara == codes::kVirtualLeague;
  const int loc1 = virtualLeague ? 0 : o.vploc1, loc2 = virtualLeague ? 50 : o.vploc2;
  // Zero means no last-N cut, and the code below branches on it.
  const size_t lastN = football::lastGamesCount(o.period);

  // The set of teams, in its order; teams are their position in it (the
  // first of two records of one code).
  const std::vector<int> teamRows = teams.rows();
  const size_t nTeams = teamRows.size();
  football::TeamIds ids(nTeams);
  std::vector<int> positionOf;
  // Only a code seen for the first time gets a new id, equal to the current size of `positionOf`.
  // With codes A, B, A, C the ids 0, 1, 2 map to positions 0, 1, 3; position 2 is never looked up,
  // so the repeated record stays in the table without games of its own.
  for (size_t i = 0; i < nTeams; ++i)
    if (size_t(ids.add(teams.raw(tf.codechipa, teamRows[i]))) == positionOf.size()) positionOf.push_back(int(i));
  const int codeW = games.def(g.codechipa1).width, code2W = games.def(g.codechipa2).width;
  const char* homeCodes = games.chars(g.codechipa1);
  const char* awayCodes = games.chars(g.codechipa2);
  auto teamAt = [&](const char* codes, int width, int r) {
    // Codes lie end to end at a fixed width and records count from 1: at width 4, record 3 starts
    // at offset 8. A code outside the team set gives -1, and that side of the game is then not
    // counted.
    const int id = ids.find({codes + size_t(r - 1) * size_t(width), size_t(width)});
    return id < 0 ? -1 : positionOf[size_t(id)];
  };

  // The columns the count reads.
  const NumberColumn s1 = games.numberColumn(g.scor1);
  const NumberColumn s2 = games.numberColumn(g.scor2);
  const char* states = games.chars(g.stare);
  const int stateW = games.def(g.stare).width;
  const char* seasons = games.chars(g.sezonul);
  const int seasonW = games.def(g.sezonul).width;
  const char* places1a = games.chars(g.place1a);
  const char* places2d = games.chars(g.place2d);
  const int place1aW = games.def(g.place1a).width, place2dW = games.def(g.place2d).width;
  auto field = [](const char* column, int width, int r) {
    return std::string_view(column + size_t(r - 1) * size_t(width), size_t(width));
  };
  std::string_view lastSeason;
  int lastSeasonValue = -1;
  auto seasonOf = [&](int r) {
    const std::string_view s = field(seasons, seasonW, r);
    // Neighbouring games often share a season, so the text is converted again only when it differs
    // from the previous record's.
    if (s != lastSeason) {
      lastSeason = s;
      lastSeasonValue = codes::value(text::trim(s));
    }
    return lastSeasonValue;
  };

  // One pass over the played games: each side counts for its club where
  // the opponent's place before the game admits it. With a last-N period
  // each club's games are kept instead, to be cut first.
  std::vector<TeamTables> clubs(nTeams);
  std::vector<std::vector<int>> sample(lastN > 0 ? nTeams : 0);
  // Counts a game for one or both sides; a position of -1 leaves that side out. The two sides are
  // tested separately: the home team against `place2d` and the away team against `place1a`, so one
  // game may count for one club and not for the other.
  auto countGame = [&](int r, int home, int away) {
    const Score score{s1[r - 1], s2[r - 1]};
    const int season = seasonOf(r);
    if (home >= 0 &&
        football::placeWindowAdmits(season, numfmt::integerOf(field(places2d, place2dW, r)), loc1, loc2))
      clubs[size_t(home)].home.add(score, Side::Home);
    if (away >= 0 &&
        football::placeWindowAdmits(season, numfmt::integerOf(field(places1a, place1aW, r)), loc1, loc2))
      clubs[size_t(away)].away.add(score, Side::Away);
  };
  games.forEach([&](int r) {
    if (!football::isPlayed(field(states, stateW, r))) return;
    const int home = teamAt(homeCodes, codeW, r), away = teamAt(awayCodes, code2W, r);
    if (lastN == 0) {
      countGame(r, home, away);
      return;
    }
    if (home >= 0) sample[size_t(home)].push_back(r);
    // A record naming the same team on both sides enters its sample once, otherwise it would use
    // up two of the last N games.
    if (away >= 0 && away != home) sample[size_t(away)].push_back(r);
  });
  if (lastN > 0) {
    // The place window applies after the cut, so a team may count fewer.
    const football::LastGames lastGames(games);
    for (size_t i = 0; i < nTeams; ++i) {
      const std::string code(teams.raw(tf.codechipa, teamRows[i]));
      for (int r : lastGames.of(code, o.venue, lastN, std::move(sample[i]))) {
        // Only the team being handled is counted, the other side is passed as -1. A game can be
        // among the last 5 of one team but the seventh latest of its opponent, whose own turn
        // decides whether it counts there.
        const bool atHome = teamAt(homeCodes, codeW, r) == int(i);
        countGame(r, atHome ? int(i) : -1, atHome ? -1 : int(i));
      }
    }
  }

  // The team loop proper: the status line and Esc, team by team.
  out.zap();
  size_t done = 0;
  {
    ProgressRun run(ctx.progress(), int(nTeams) + 1);
    // If the surrounding refresh has already been stopped, the user is not asked again and this
    // table is completed for all teams.
    const bool ask = !(refreshPoll && refreshPoll->stopped());
    StopPoll perTeam(*run, 1);
    for (; done < nTeams; ++done) {
      // Tested before the team is handled, so `done` counts only teams with a finished total. The
      // stop is also passed on to the caller's poll.
      if (ask && perTeam.pass()) {
        result.stopped = true;
        if (refreshPoll) refreshPoll->stop();
        break;
      }
      run->status("Processing team: " + trimmed(teams.str(tf.nume, teamRows[done])) + ". Press ESC to cancel!");
      TeamTables& c = clubs[done];
      // The home and away counts are already complete here; the venue only decides what the total
      // block shows and is ranked by.
      switch (o.venue) {
        case football::Venue::Home: c.total = c.home; break;
        case football::Venue::Away: c.total = c.away; break;
        case football::Venue::All:
          c.total = c.home;
          c.total += c.away;
          break;
      }
      // The scale is one longer than the number of teams: with 20 teams the last step is 20 of 21.
      run->step(int(done) + 1);
    }
    run->status(" Select a team or sort the table with a click on the header");
  }
  // Drops the teams not reached, so they cannot appear in any ranking. Stopping at the eighth team
  // leaves 7 clubs and 7 rows.
  clubs.resize(done);

  try {
    const std::vector<int> home = football::rankClubs(clubs, &TeamTables::home);
    const std::vector<int> away = football::rankClubs(clubs, &TeamTables::away);
    const std::vector<int> total = football::rankClubs(clubs, &TeamTables::total);
    const StandingsFields s(out);
    const Block totalBlock{s.loc, s.echipa, s.codechipa, s.mj, s.mc, s.me, s.mp, s.gm, s.gp, s.gol, s.pct};
    const Block homeBlock{s.loch, s.echipah, s.codechipah, s.mjh, s.mch, s.meh, s.mph, s.gmh, s.gph, s.golh, s.pcth};
    const Block awayBlock{s.loca, s.echipaa, s.codechipaa, s.mja, s.mca, s.mea, s.mpa, s.gma, s.gpa, s.gola, s.pcta};
    const bool zones = o.plainCurrentSeason();
    const std::array<matches::PlaceRange, 6> ranges =
        zones ? zoneRanges(ctx, o.vptara + o.vpcampionat) : std::array<matches::PlaceRange, 6>{};
    std::vector<std::string> names(done);
    std::vector<std::string_view> teamCodes(done);
    for (size_t i = 0; i < done; ++i) {
      names[i] = out.fit(s.echipa, teams.str(tf.nume, teamRows[i]));
      // These are views, not copies, so the teams table must stay unchanged until the rows are
      // written.
      teamCodes[i] = text::trimRight(teams.raw(tf.codechipa, teamRows[i]));
    }
    // Row p holds the p-th team of each ranking; each block carries its
    // own team's code, so teams of one name never swap.
    auto writeRows = [&] {
      for (size_t p = 0; p < done; ++p) {
        const int r = out.append();
        const int place = int(p) + 1;
        const size_t t = size_t(total[p]), h = size_t(home[p]), a = size_t(away[p]);
        writeBlock(out, r, totalBlock, place, names[t], teamCodes[t], clubs[t].total);
        writeBlock(out, r, homeBlock, place, names[h], teamCodes[h], clubs[h].home);
        writeBlock(out, r, awayBlock, place, names[a], teamCodes[a], clubs[a].away);
        out.setStr(s.verifhome, r, " ");
        out.setStr(s.verifaway, r, " ");
        // The zone follows from the row's place alone, so it is the same whichever teams the three
        // blocks show.
        if (zones) out.setNum(s.loc_h, r, matches::zoneOfPlace(ranges, place));
      }
    };
    // The same rows written a column at a time; a value the table refuses
    // writes them row by row again, so the table ends as that write leaves
    // it.
    try {
      writeColumns(out, done, {&totalBlock, &homeBlock, &awayBlock}, {&total, &home, &away}, names, teamCodes,
                   {[&](size_t t) -> const TeamCounts& { return clubs[t].total; },
                    [&](size_t t) -> const TeamCounts& { return clubs[t].home; },
                    [&](size_t t) -> const TeamCounts& { return clubs[t].away; }});
      if (done > 0) {
        // The new rows are the last `done` records: with 20 rows in the emptied table, 20 - 20 + 1
        // gives record 1.
        const int first = out.count() - int(done) + 1;
        for (size_t p = 0; p < done; ++p) {
          out.setStr(s.verifhome, first + int(p), " ");
          out.setStr(s.verifaway, first + int(p), " ");
        }
        if (zones) {
          std::vector<int> recs(done);
          std::vector<double> zone(done);
          for (size_t p = 0; p < done; ++p) {
            recs[p] = first + int(p);
            zone[p] = matches::zoneOfPlace(ranges, int(p) + 1);
          }
          out.setNums(s.loc_h, recs, zone);
        }
      }
    } catch (const Failure&) {
      // The failed attempt may have left blank or half-filled records, which would otherwise stay
      // above the rewritten rows. A second failure in `writeRows` goes to the outer handler.
      out.zap();
      writeRows();
    }
    result.teams = int(done);
  } catch (const Failure&) {
    ctx.prompter().tell(Icon::Stop, "Info", "Something went wrong. Please retry!");
    result.failed = true;
    // The rows written before the failure stay in the table and are counted, including one that
    // was appended but only partly filled.
    result.teams = out.count();
  }
  return result;
}

}  // namespace zelkor::tables
