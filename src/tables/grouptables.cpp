/*
 * Turns the played games of `lmeciuri` into a group standings table in `clsgridtables3`. The
 * calculation copies the qualifying games into the caller's `kept`, replaces their goals with the
 * real ones, then counts, ranks and numbers the rows. The team click reads that same `kept` and
 * the table's current order, so it needs a calculation with the same options before it. The option
 * lists decide which games count, while the `verif` marks written by setGroup decide which teams
 * get rows, so a caller has to keep the two in step.
 */
#include "tables/grouptables.h"

#include <unordered_map>
#include <unordered_set>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/programstate.h"
#include "data/storednumber.h"
#include "football/leaguetable.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "football/resultmarks.h"
#include "platform/text.h"
#include "tables/clubgames.h"
#include "tables/subtables.h"
#include "tables/worktables.h"

namespace zelkor::tables {

using football::ResultMark;
using football::Side;
using football::TeamCounts;

// With none of the three flags at 1 the mode falls back to Group1. `group1` and `group2` stay
// empty here and are the caller's to fill; calculated as they are, they let no game through.
GroupOptions GroupOptions::fromState(const ProgramState& s) {
  const auto& t = s.tables;
  GroupOptions o;
  o.mode = t.vp3cmdgroup1 == 1   ? GroupMode::Group1
           : t.vp3cmdgroup2 == 1 ? GroupMode::Group2
           : t.vp3cmdgroup12 == 1 ? GroupMode::Between
                                  : GroupMode::Group1;
  o.venue = football::venueFromThreeBased(t.vp3homeaway);
  o.half = football::halfFromThreeBased(t.vp3half12);
  o.vptara = s.selection.vptara;
  o.vpsezon = s.selection.vpsezon;
  o.release = s.release();
  return o;
}

Table groupGamesTable() { return Table("groupgames", lmeciuriSchema()); }

namespace {

// Each kept game's real full-time and half-time goals, from its record of
// the match table; a game found there under another record (the table was
// read again since the filter) by its code. A game that is not there at
// all keeps what it holds.
void readRealGoals(const Table& matches, Table& kept) {
  const MatchFields mf(matches);
  const WorkMatchFields kf(kept);
  // The keys are views into the storage of `matches`, which must not change while the map is in
  // use. The map is filled at the first record number that fails, so a run without such a failure
  // needs no pass over the match table. For a duplicated code, emplace keeps the first record.
  std::unordered_map<std::string_view, int> byCode;
  bool indexed = false;
  kept.forEach([&](int r) {
    const std::string_view code = text::trimRight(kept.raw(kf.codmeci, r));
    int src = storedInt(kept, kf.recmeci, r);
    // The stored record number is only a hint: it must be in range, not deleted and still hold
    // this game's code. The range test comes first so that the other two see only record numbers
    // the table has.
    if (src < 1 || src > matches.recordCount() || matches.isDeleted(src) ||
        text::trimRight(matches.raw(mf.codmeci, src)) != code) {
      if (!indexed) {
        matches.forEach([&](int m) { byCode.emplace(text::trimRight(matches.raw(mf.codmeci, m)), m); });
        indexed = true;
      }
      const auto it = byCode.find(code);
      if (it == byCode.end()) return;
      src = it->second;
    }
    kept.setNum(kf.scor1, r, matches.num(mf.scor1, src));
    kept.setNum(kf.scor2, r, matches.num(mf.scor2, src));
    kept.setNum(kf.scorp1, r, matches.num(mf.scorp1, src));
    kept.setNum(kf.scorp2, r, matches.num(mf.scorp2, src));
  });
}

// Leaves the place column unset, because a row's place is known only after the sort.
void writeRow(Table& out, const GroupTableFields& s, std::string_view name, std::string_view code,
              const TeamCounts& c) {
  const int r = out.append();
  out.setStr(s.echipa, r, out.fit(s.echipa, name));
  out.setStr(s.codechipa, r, code);
  out.setNum(s.mj, r, c.played);
  out.setNum(s.mc, r, c.won);
  out.setNum(s.me, r, c.drawn);
  out.setNum(s.mp, r, c.lost);
  out.setNum(s.gm, r, c.scored);
  out.setNum(s.gp, r, c.conceded);
  out.setNum(s.pct, r, c.points());
  out.setNum(s.gol, r, c.difference());
}

// Numbers the rows in the order the table visits them, so it has to follow each sort. Level rows
// share no place: three equal teams at the top get 1, 2 and 3.
void numberInOrder(Table& t, Field loc) {
  int place = 0;
  t.forEach([&](int r) { t.setNum(loc, r, ++place); });
}

// The between mode writes the group's name into the code column as well, and that is how a click
// tells such a row from a club's.
bool isGroupRow(std::string_view code) { return code == kGroup1 || code == kGroup2; }

}  // namespace

GroupTables calculateGroupTables(Context& ctx, const GroupOptions& o, Table& kept, StopPoll* refreshPoll) {
  GroupTables result;
  StopPoll own(ctx.progress());
  StopPoll& poll = refreshPoll ? *refreshPoll : own;
  Table& out = ctx.tables().at(slot::clsgridtables3);
  const GroupTableFields s(out);
  out.zap();
  const Table& games = ctx.tables().at(slot::lmeciuri);
  const Table& teams = ctx.tables().at(slot::lechipe);
  const WorkTeamFields tf(teams);
  const std::vector<int> teamRows = teams.rows();

  // The groups by team id: bit 1 an entry of group 1, bit 2 of group 2.
  football::TeamIds ids(teamRows.size());
  for (int r : teamRows) ids.add(teams.raw(tf.codechipa, r));
  std::vector<uint8_t> member(ids.size(), 0);
  auto enter = [&](const std::vector<std::string>& group, uint8_t bit) {
    // A code without a team gets a negative id and is skipped. The bits are or-ed, so a repeated
    // entry changes nothing and a team entered in both lists ends with 3.
    for (const std::string& code : group)
      if (const int id = ids.find(text::trim(code)); id >= 0) member[size_t(id)] |= bit;
  };
  enter(o.group1, 1);
  enter(o.group2, 2);

  // The played games that the mode keeps.
  const MatchFields f(games);
  std::vector<int> chosen;
  {
    // The progress range stays at least 1 for an empty list. Steps are reported at each 256th
    // game, while the stop check is passed at each one.
    ProgressRun run(ctx.progress(), std::max(1, games.count()));
    int seen = 0;
    games.forEach([&](int r) {
      poll.pass();
      if (++seen % 256 == 0) run->step(seen);
      if (!football::isPlayed(games.raw(f.stare, r))) return;
      const int h = ids.find(games.raw(f.codechipa1, r)), a = ids.find(games.raw(f.codechipa2, r));
      // A side that is not in `lechipe` gets mask 0, which fails the test of all three modes.
      const uint8_t mh = h < 0 ? 0 : member[size_t(h)], ma = a < 0 ? 0 : member[size_t(a)];
      bool keep = false;
      // Between accepts the groups either way round: masks 1 and 2 qualify, 1 and 1 do not. A team
      // with mask 3 belongs to both groups, so its game against a mask 1 team qualifies in Group1
      // and in Between.
      switch (o.mode) {
        case GroupMode::Group1: keep = (mh & 1) && (ma & 1); break;
        case GroupMode::Group2: keep = (mh & 2) && (ma & 2); break;
        case GroupMode::Between: keep = ((mh & 1) && (ma & 2)) || ((mh & 2) && (ma & 1)); break;
      }
      if (keep) chosen.push_back(r);
    });
  }
  kept.zap();
  kept.appendRecords(games, chosen);
  // Has to run before the counting below: the copied records still carry the goals the last filter
  // left, and periodGoals reads them from `kept`.
  readRealGoals(ctx.tables().at(zelkor::slot::meciuri), kept);
  result.games = kept.count();

  // The rows: each flagged team's figures over the kept games.
  const ClubGames byClub(kept, teams);
  const ScoreFields ks(kept);
  // `i` is a position in `teamRows`, not a record number. The venue is applied from this club's
  // side, so one game can count for one club and be left out for its opponent.
  auto countsOf = [&](size_t i) {
    TeamCounts c;
    for (int r : byClub.atVenue(i, o.venue, byClub.of(i))) c.add(periodGoals(kept, ks, r, o.half), byClub.sideOf(i, r));
    return c;
  };
  {
    ProgressRun run(ctx.progress(), int(teamRows.size()) + 1);
    TeamCounts sums[2];
    for (size_t i = 0; i < teamRows.size(); ++i) {
      poll.pass();
      run->step(int(i) + 1);
      const std::string_view flag = text::trim(teams.raw(tf.verif, teamRows[i]));
      const int group = flag == "1" ? 1 : flag == "2" ? 2 : 0;
      if (group == 0) continue;
      if (o.mode == GroupMode::Between) {
        // Each game enters both sums, once from each side. Over all venues and the whole game, a
        // 2-1 win of a group 1 team over a group 2 team adds a win with 2:1 to the first sum and a
        // loss with 1:2 to the second.
        sums[group - 1] += countsOf(i);
      } else if (group == (o.mode == GroupMode::Group1 ? 1 : 2)) {
        writeRow(out, s, teams.str(tf.nume, teamRows[i]), text::trimRight(teams.raw(tf.codechipa, teamRows[i])),
                 countsOf(i));
      }
    }
    if (o.mode == GroupMode::Between) {
      writeRow(out, s, kGroup1, kGroup1, sums[0]);
      writeRow(out, s, kGroup2, kGroup2, sums[1]);
    }
  }
  out.sort({{s.pct, true}, {s.gol, true}, {s.gm, true}, {s.mc, true}});
  numberInOrder(out, s.loc);
  result.rows = out.count();
  result.stopped = poll.stopped();
  return result;
}

GroupTables refreshGroupTables(Context& ctx, const GroupOptions& o, Table& kept) {
  const GroupTables result = calculateGroupTables(ctx, o, kept);
  listGamesByDate(kept, ctx.tables().at(slot::meciurigridtables3));
  return result;
}

// ---- the team click ----

GroupClick groupClick(Context& ctx, const GroupOptions& o, const Table& kept, int row) {
  GroupClick result;
  Table& st = ctx.tables().at(slot::clsgridtables3);
  const std::vector<int> rows = st.rows();
  // `row` is a position in the table's present order, so a header sort changes which club it
  // means. A rejected click returns before the games list is emptied.
  if (row < 1 || row > int(rows.size())) return result;
  const GroupTableFields s(st);
  const int clicked = rows[size_t(row - 1)];
  const std::string code(text::trim(st.raw(s.codechipa, clicked)));
  if (code.empty() || isGroupRow(code)) return result;
  result.done = true;
  result.team = code;

  const MatchFields kf(kept);
  Table& list = ctx.tables().at(slot::meciurigridtables3);
  list.zap();
  // The club's own side in the game is tested against the venue, so a home-only view drops games
  // where its code is in `codechipa2`. The date order also matters below, where the first game met
  // for an opponent is the one used.
  list.appendRecords(kept, kept.sortedRows({{kf.datameci}}, kept.select([&](int r) {
    if (text::trim(kept.raw(kf.codechipa1, r)) == code) return football::atVenue(o.venue, Side::Home);
    if (text::trim(kept.raw(kf.codechipa2, r)) == code) return football::atVenue(o.venue, Side::Away);
    return false;
  })));
  const SubGamesFields lf(list);
  const ScoreFields ls(list);
  // Each opponent's first game at home and away, in date order, full time.
  struct Against {
    ResultMark home = ResultMark::None, away = ResultMark::None;
    bool homeSeen = false, awaySeen = false;
  };
  std::unordered_map<std::string, Against> against;
  list.forEach([&](int r) {
    const bool home = text::trim(list.raw(lf.codechipa1, r)) == code;
    const Side side = home ? Side::Home : Side::Away;
    const bool played = football::isPlayed(list.raw(lf.stare, r));
    if (played)
      football::setMark(list, lf.rezultat, r,
                        football::markOf(football::sideResult(periodGoals(list, ls, r, o.half), side)));
    // The opponent is in the column of the side the club did not play.
    Against& a = against[std::string(text::trim(list.raw(home ? lf.codechipa2 : lf.codechipa1, r)))];
    bool& seen = home ? a.homeSeen : a.awaySeen;
    if (seen) return;
    // Later meetings at the same venue are ignored. The list's mark follows the chosen half, this
    // one full time: a home game led 1-0 at half time and lost 1-2 is a win in a first-half list
    // and a loss in the table.
    seen = true;
    (home ? a.home : a.away) =
        played ? football::markOf(football::sideResult(fullTime(list, ls, r), side)) : ResultMark::None;
  });

  // One season that is over: each pair met once at each venue.
  const codes::SeasonSelection season = codes::parseSeasonSelection(o.vpsezon);
  // Leaving here keeps the H and A columns and the selection flag as they were; `done` is true and
  // `resultsCoded` stays false.
  if (season.kind != codes::SeasonSelection::Kind::One || season.season >= currentSeasonNrOf(o.release, o.vptara))
    return result;
  // Writes every row, with None where no game was found, so nothing of an earlier click remains.
  // In a home-only view the list has no away games and `rezultata` takes None throughout.
  st.forEach([&](int r) {
    const std::string other(text::trim(st.raw(s.codechipa, r)));
    ResultMark home = ResultMark::None, away = ResultMark::None;
    if (r != clicked)
      if (const auto it = against.find(other); it != against.end()) {
        home = it->second.home;
        away = it->second.away;
      }
    football::setMark(st, s.rezultath, r, home);
    football::setMark(st, s.rezultata, r, away);
    st.setNum(s.selectata, r, r == clicked ? 1 : 0);
  });
  result.resultsCoded = true;
  return result;
}

// ---- the groups ----

std::vector<GroupMember> groupMembers(Context& ctx) {
  const Table& teams = ctx.tables().at(slot::lechipe);
  const WorkTeamFields tf(teams);
  std::vector<GroupMember> out;
  teams.forEach([&](int r) {
    const std::string_view flag = text::trim(teams.raw(tf.verif, r));
    out.push_back({std::string(text::trim(teams.raw(tf.codechipa, r))), std::string(text::trim(teams.str(tf.nume, r))),
                   flag == "1" ? 1 : flag == "2" ? 2 : 0});
  });
  return out;
}

// Teams outside `codes` keep their mark, so replacing a group's members also takes a call with 0
// for those that leave.
void setGroup(Context& ctx, const std::vector<std::string>& codes, int group) {
  Table& teams = ctx.tables().at(slot::lechipe);
  const WorkTeamFields tf(teams);
  std::unordered_set<std::string_view> chosen;
  for (const std::string& c : codes) chosen.insert(text::trim(c));
  const char* flag = group == 1 ? "1" : group == 2 ? "2" : "";
  teams.forEach([&](int r) {
    if (chosen.count(text::trim(teams.raw(tf.codechipa, r)))) teams.setStr(tf.verif, r, flag);
  });
}

// ---- header sorts ----

void sortGroupTable(Context& ctx, int column, bool descending) {
  // `descending` matters only for columns 1 and 2. Lost and conceded sort lowest first, the other
  // counts highest first. Places are renumbered afterwards, so they follow the sort shown and not
  // the points ranking.
  Table& t = ctx.tables().at(slot::clsgridtables3);
  const GroupTableFields s(t);
  std::vector<SortKey> keys;
  switch (column) {
    case 1: keys = {{s.pct, descending}, {s.gol, descending}, {s.gm, descending}, {s.mc, descending}}; break;
    case 2: keys = {{s.echipa, descending}}; break;
    case 3: keys = {{s.mj, true}}; break;
    case 4: keys = {{s.mc, true}}; break;
    case 5: keys = {{s.me, true}}; break;
    case 6: keys = {{s.mp, false}}; break;
    case 7: keys = {{s.gm, true}}; break;
    case 8: keys = {{s.gp, false}}; break;
    case 9: keys = {{s.pct, true}}; break;
    default: return;
  }
  t.sort(keys);
  numberInOrder(t, s.loc);
}

bool GroupSortFlags::click(Context& ctx, int column) {
  // Tested before the directions flip, so a refused column leaves them alone. Other columns do
  // too: clicks on 1, 5 and 1 sort column 1 descending, then ascending.
  if (column < 1 || column > 9) return false;
  bool descending = true;
  if (column == 1) {
    descending = nextDescending1_;
    nextDescending1_ = !nextDescending1_;
  } else if (column == 2) {
    descending = nextDescending2_;
    nextDescending2_ = !nextDescending2_;
  }
  sortGroupTable(ctx, column, descending);
  return true;
}

}  // namespace zelkor::tables
