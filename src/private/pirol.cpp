// `frmpirol`: odds, places and ranks of the coming games (comingexports.h).
#include <algorithm>
#include <map>
#include <numeric>

#include "data/coretables.h"
#include "data/matches.h"
#include "platform/text.h"
#include "private/comingexports.h"

namespace zelkor::privatescreens {

// Returns indices into `goals`, not teams: most goals scored first, and among equals the one that
// conceded more. Teams equal in both keep their list order, because the sort is stable. With
// scored:conceded of 10:4, 10:7 and 12:9 the result is {2, 1, 0}.
std::vector<size_t> attackOrder(const std::vector<TeamGoals>& goals) {
  std::vector<size_t> order(goals.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::ranges::stable_sort(order, [&](size_t a, size_t b) {
    if (goals[a].scored != goals[b].scored) return goals[a].scored > goals[b].scored;
    return goals[a].conceded > goals[b].conceded;
  });
  return order;
}

// Reorders a copy of `attack`, which must hold each index of `goals` once: fewest conceded first,
// then fewest scored, and full ties stay as `attack` had them. The teams 10:4, 10:7 and 12:9 come
// out as {0, 1, 2}.
std::vector<size_t> defenceOrder(const std::vector<TeamGoals>& goals, const std::vector<size_t>& attack) {
  std::vector<size_t> order = attack;
  std::ranges::stable_sort(order, [&](size_t a, size_t b) {
    if (goals[a].conceded != goals[b].conceded) return goals[a].conceded < goals[b].conceded;
    return goals[a].scored < goals[b].scored;
  });
  return order;
}

namespace {

// A league's team list and its two orders, as positions from 1 by team.
struct LeagueRanks {
  // Counts the entries of the list, while the maps below are keyed by code: a code listed twice
  // counts twice here but has one position in each order.
  int teams = 0;
  // std::less<> lets the lookups take a string_view without building a std::string.
  std::map<std::string, int, std::less<>> attack, defence;
  // Positions start at 1, so 0 tells the caller that the team is not in the league's list.
  int attackOf(std::string_view team) const {
    const auto it = attack.find(team);
    return it == attack.end() ? 0 : it->second;
  }
  int defenceOf(std::string_view team) const {
    const auto it = defence.find(team);
    return it == defence.end() ? 0 : it->second;
  }
};

// Ranks are worked out when a league is first asked for and kept for the rest of the export. The
// class stores references to the tables, the history, the score columns and the list choice, so
// all of them must outlive it.
class RankBook {
 public:
  RankBook(Context& ctx, const HistoryByTeam& byTeam, const ScoreColumns& scores, const TeamListSeason& list)
      : leagues_(ctx.tables().at(slot::campionate)),
        teams_(ctx.tables().at(slot::echipe)),
        byTeam_(byTeam),
        scores_(scores),
        list_(list) {}

  // Memoised per league code.
  const LeagueRanks& of(const std::string& league) {
    const auto it = book_.find(league);
    if (it != book_.end()) return it->second;
    LeagueRanks r;
    const Field code = teams_.field("codechipa");
    std::vector<std::string> codes;
    for (const LeagueTeams& l : leagueTeams(leagues_, teams_, LeagueScope::oneLeague(league), list_))
      if (l.code == league) {
        // The trimmed code serves both as the key of the team's history and as the key of the rank
        // maps, so callers must look teams up by trimmed codes.
        for (int t : l.teams) codes.emplace_back(text::trim(teams_.raw(code, t)));
        break;
      }
    r.teams = int(codes.size());
    std::vector<TeamGoals> goals;
    // goals[i] belongs to codes[i]; the two orders are indices into both lists, so nothing may be
    // skipped or sorted between here and the rank loop.
    for (const std::string& c : codes) {
      // Ranks rest on games at either venue. The code is passed again because recordOf has to tell
      // which side of each game the team was.
      const TeamRecord rec = recordOf(scores_, byTeam_.games(c, HistoryByTeam::Side::Either), c);
      goals.push_back({rec.scored, rec.conceded});
    }
    const std::vector<size_t> attack = attackOrder(goals), defence = defenceOrder(goals, attack);
    for (size_t i = 0; i < attack.size(); ++i) {
      // An order of {2, 1, 0} gives codes[2] position 1, codes[1] position 2 and codes[0] position
      // 3. For a repeated code try_emplace keeps the earlier, better position.
      r.attack.try_emplace(codes[attack[i]], int(i) + 1);
      r.defence.try_emplace(codes[defence[i]], int(i) + 1);
    }
    // The reference stays valid while other leagues are added, since std::map does not move its
    // elements on insertion.
    return book_.emplace(league, std::move(r)).first->second;
  }

 private:
  const Table& leagues_;
  const Table& teams_;
  const HistoryByTeam& byTeam_;
  const ScoreColumns& scores_;
  const TeamListSeason& list_;
  std::map<std::string, LeagueRanks> book_;
};

// The output fields of a record group: won, drawn, lost, scored, conceded, points.
struct RecordFields {
  // The six slots follow `names` in the constructor and `v` in put(); a change of order in one
  // must be made in the other, or values land in the wrong columns.
  std::array<Field, 6> f;
  RecordFields(const CustomerRows& rows, const std::string& prefix, const std::string& suffix) {
    const char* names[] = {"won", "drawn", "lost", "scored", "conced", "points"};
    // Prefix "h_" and suffix "_h" give "h_won_h"; an empty suffix gives "h_won".
    for (size_t i = 0; i < 6; ++i) f[i] = rows.field(prefix + names[i] + suffix);
  }
  void put(CustomerRows& rows, int row, const TeamRecord& t) const {
    const int v[] = {t.won, t.drawn, t.lost, t.scored, t.conceded, t.points()};
    for (size_t i = 0; i < 6; ++i) rows.setNum(f[i], row, v[i]);
  }
};

}  // namespace

// Works in two passes over the coming games: the first adds a row per game with everything but the
// ranks, the second fills the ranks into those rows. Output fields are looked up once before the
// loops, so the work per game is reading and writing values.
void pirolExport(Context& ctx, ExportIndexes ix, const ExportChoices& choices, CustomerRows& rows,
                 const PirolParams& params) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const ComingGames coming(ctx, ix, choices, SeasonSet::fixed({params.season}));
  // A reference into `coming`, which therefore has to stay alive as long as `ranks` and the
  // lambdas use it.
  const HistoryByTeam& byTeam = coming.byTeam();
  const ScoreColumns scores(m);
  const MatchFields mf(m);
  RankBook ranks(ctx, byTeam, scores, params.teamList);
  using Side = HistoryByTeam::Side;

  auto field = [&](const char* name) { return rows.field(name); };
  const Field league = field("league"), teamsNo = field("teams_no"), date = field("date"),
              homeTeam = field("home_team"), awayTeam = field("away_team");
  const std::array<std::pair<Field, Field>, 7> copied = {{
      {field("home_odd"), mf.cotaa}, {field("draw_odd"), mf.cotae}, {field("away_odd"), mf.cotad},
      {field("h_form"), mf.formah}, {field("a_form"), mf.formaa}, {field("h_elo"), mf.elohomeo},
      {field("a_elo"), mf.eloawayo},
  }};
  // These columns are read as raw text and converted by numericValue, unlike the pairs above,
  // which are read with num().
  const std::array<std::pair<Field, Field>, 4> places = {{{field("h_ladder"), mf.place1},
                                                          {field("a_ladder"), mf.place2},
                                                          {field("h_ladder_h"), mf.place1a},
                                                          {field("a_ladder_a"), mf.place2d}}};
  std::array<Field, 5> phLadder, paLadder;
  for (size_t i = 0; i < 5; ++i) {
    phLadder[i] = field(("ph_ladder" + std::to_string(i + 1)).c_str());
    paLadder[i] = field(("pa_ladder" + std::to_string(i + 1)).c_str());
  }
  const RecordFields hAll(rows, "h_", ""), aAll(rows, "a_", ""), hHome(rows, "h_", "_h"), aAway(rows, "a_", "_a");
  const Field hPlayed = field("h_played"), aPlayed = field("a_played"), hPlayedH = field("h_played_h"),
              aPlayedA = field("a_played_a");
  const Field hClean = field("h_clean"), aClean = field("a_clean"), hFail = field("h_fail"), aFail = field("a_fail"),
              hCleanH = field("h_clean_h"), aCleanA = field("a_clean_a"), hFailH = field("h_fail_h"),
              aFailA = field("a_fail_a");

  // The team's place before each of its five newest history games.
  auto ladders = [&](int row, const std::string& team, const std::array<Field, 5>& out) {
    // Slot i takes last[i]. A team with three history games fills slots 1 to 3 and gets 0 in 4 and
    // 5, so no slot is left unwritten.
    const std::vector<int> last = byTeam.newest(team, Side::Either, 5);
    for (size_t i = 0; i < 5; ++i) {
      int v = 0;
      if (i < last.size()) {
        const int r = last[i];
        // The match row holds one place for each side, so the venue of that older game decides
        // which column is the team's.
        v = matches::numericValue(m.raw(scores.atHome(r, team) ? mf.place1 : mf.place2, r));
      }
      rows.setNum(out[i], row, v);
    }
  };

  // Output row of each coming game, in the order the games are visited; the second pass relies on
  // written[i] belonging to game i.
  std::vector<int> written;
  coming.each(ctx, [&](const ComingGame& g) {
    const int row = rows.addMatch(m, g.rec);
    written.push_back(row);
    const int fx = g.fixture;
    rows.setText(league, row, coming.names().of(g.league));
    // The first game of a league triggers the ranking of its whole team list; later games and the
    // second pass reuse it.
    rows.setNum(teamsNo, row, ranks.of(g.league).teams);
    rows.table().setDate(date, row, m.date(mf.datameci, fx));
    rows.setText(homeTeam, row, text::trim(m.str(mf.txtechipa1, fx)));
    rows.setText(awayTeam, row, text::trim(m.str(mf.txtechipa2, fx)));
    for (const auto& [out, in] : copied) rows.setNum(out, row, m.num(in, fx));
    for (const auto& [out, in] : places) rows.setNum(out, row, matches::numericValue(m.raw(in, fx)));
    ladders(row, g.home, phLadder);
    ladders(row, g.away, paLadder);

    // Two records per team: `h` and `a` over both venues, `hh` over the home side's home games and
    // `aa` over the away side's away games.
    const TeamRecord h = recordOf(scores, byTeam.games(g.home, Side::Either), g.home);
    const TeamRecord a = recordOf(scores, byTeam.games(g.away, Side::Either), g.away);
    const TeamRecord hh = recordOf(scores, byTeam.games(g.home, Side::Home), g.home);
    const TeamRecord aa = recordOf(scores, byTeam.games(g.away, Side::Away), g.away);
    rows.setNum(hPlayed, row, h.games);
    rows.setNum(aPlayed, row, a.games);
    rows.setNum(hPlayedH, row, hh.games);
    rows.setNum(aPlayedA, row, aa.games);
    hAll.put(rows, row, h);
    aAll.put(rows, row, a);
    hHome.put(rows, row, hh);
    aAway.put(rows, row, aa);
    // Each share is divided by the games of its own record, so the venue columns use `hh.games`
    // and `aa.games`, not the totals.
    rows.setPercent(hClean, row, h.clean, h.games);
    rows.setPercent(aClean, row, a.clean, a.games);
    rows.setPercent(hFail, row, h.failed, h.games);
    rows.setPercent(aFail, row, a.failed, a.games);
    rows.setPercent(hCleanH, row, hh.clean, hh.games);
    rows.setPercent(aCleanA, row, aa.clean, aa.games);
    rows.setPercent(hFailH, row, hh.failed, hh.games);
    rows.setPercent(aFailA, row, aa.failed, aa.games);
  });

  // The second pass: each team's attack and defence rank in its league's
  // list; an empty list leaves the four fields blank.
  const Field hOff = field("h_offensiv"), aOff = field("a_offensiv"), hDef = field("h_defensiv"),
              aDef = field("a_defensiv");
  // Counts the rows actually added, so the loop never reads past `written`.
  const int total = int(written.size());
  for (int i = 0; i < total; ++i) {
    ctx.progress().status("Offensive and defensive rank. " + gameCaption(i + 1, total));
    const ComingGame g = coming.game(size_t(i));
    const LeagueRanks& r = ranks.of(g.league);
    if (r.teams == 0) continue;
    const int row = written[size_t(i)];
    // In a league with a list, a team missing from it gets 0 here, which differs from the blank
    // left for a league without one.
    rows.setNum(hOff, row, r.attackOf(g.home));
    rows.setNum(aOff, row, r.attackOf(g.away));
    rows.setNum(hDef, row, r.defenceOf(g.home));
    rows.setNum(aDef, row, r.defenceOf(g.away));
  }
}

}  // namespace zelkor::privatescreens
