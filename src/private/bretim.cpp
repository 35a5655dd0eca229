/*
 * Turns a chosen league and range into a list of `meciuri` record numbers, then fills customer
 * tables from that list. bretimGames runs first, and both exports take its result as it stands,
 * without filtering by date. The table export needs the same choices that produced the list,
 * because it works out the leagues and the team-list season from them again; the match export
 * needs the list alone. Under "Today" and "Next 7 days" the list may hold unplayed games, so both
 * exports test a listed game's state before using its score. Record numbers start at 1 while
 * number columns are indexed from 0, hence the r - 1.
 */
#include "private/bretim.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>

#include "data/coretables.h"
#include "data/matches.h"
#include "data/storednumber.h"
#include "football/history.h"
#include "football/leaguetable.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "platform/text.h"
#include "private/datedgames.h"
#include "private/exportskeleton.h"
#include "private/leaguecodes.h"
#include "private/progresscaptions.h"

namespace zelkor::privatescreens {

namespace {

// The measures of one table, in the order of the customer fields after
// the label and the team.
constexpr std::array<std::string_view, 11> kTableMeasures = {"gplayed", "gwin",  "gdraw",  "glost",  "scored", "received",
                                                             "points",  "shots", "shotst", "shotsr", "shotsrt"};

// The four last-five groups: the letter field's stem, the place field's
// stem, which team of the game, at which venue.
struct GroupSpec {
  // Stems that get a suffix 5 to 1, so "homehome" and "awayplace" give `homehome5` and
  // `awayplace5`. The place stem names the opponent's side, which is why the home team's group
  // carries "awayplace".
  std::string_view letter, place;
  bool homeTeam;  // the game's home team, else its away team
  football::Venue venue;
};
// The order is shared: bretim1Schema lays out its fields by it, and groupFields, opponentPlace and
// placeOf in bretimMatchExport are indexed by it. Moving a group here means moving its entry in
// opponentPlace too.
constexpr std::array<GroupSpec, 4> kGroups = {{
    {"homehome", "awayplace", true, football::Venue::Home},
    {"awayaway", "homeplace", false, football::Venue::Away},
    {"homeaway", "awaypl", true, football::Venue::Away},
    {"awayhome", "homepl", false, football::Venue::Home},
}};

// One team's counts on one side.
struct SideTable {
  // Plain sums, so the order in which games are added does not matter. Goal difference and points
  // are worked out on demand from them and cannot drift from the counts.
  int mj = 0, mc = 0, me = 0, mp = 0, gm = 0, gp = 0, shots = 0, shotst = 0, shotsr = 0, shotsrt = 0;
  int gol() const { return gm - gp; }
  int pct() const { return football::pointsOf(mc, me); }
  // Takes the game as seen by the counted team: its own goals and statistics come before the other
  // side's. For add(2, 1, 12, 5, 8, 3), `mj` and `mc` go up by 1, `gm` by 2, `gp` by 1, `shots` by
  // 12 and `shotsr` by 8, and gol() rises by 1.
  void add(int own, int other, int s, int st, int sr, int srt) {
    ++mj;
    const football::SideResult result = football::resultFrom(own, other);
    mc += result == football::SideResult::Won;
    me += result == football::SideResult::Drawn;
    mp += result == football::SideResult::Lost;
    gm += own;
    gp += other;
    shots += s;
    shotst += st;
    shotsr += sr;
    shotsrt += srt;
  }
};

// With season 23, ranges 1 to 4 give 23, range 5 gives 22 and range 9 gives 18. For ranges 4 to 9
// this is the same season that bretimGames reads its games from.
int teamListSeason(int range, const BretimParams& p) { return range <= 3 ? p.season : p.season - (range - 4); }

}  // namespace

// The names are built as measure plus side, such as `gplayed_h` and `gplayed_a`. bretimTableExport
// looks them up by the same rule, so a measure added to kTableMeasures also needs a value at the
// same position in its array `v` and larger fixed array sizes there.
Schema bretimSchema() {
  Schema s;
  for (std::string_view side : {"_h", "_a"}) {
    s.push_back(C("league" + std::string(side), 4));
    s.push_back(C("team" + std::string(side), 30));
    for (std::string_view m : kTableMeasures) s.push_back(N(std::string(m) + std::string(side), 6));
  }
  return s;
}

Schema bretim1Schema() {
  Schema s = {C("country", 20), C("league", 30),    D("date"),           C("kickoff", 4),
              C("gameday", 3),  C("hometeam", 30),  N("totalhome", 4),   N("homeplace", 4),
              C("awayteam", 30), N("totalaway", 4), N("awayplace", 4)};
  for (const GroupSpec& g : kGroups)
    for (int k = 5; k >= 1; --k) {
      // Letter and place alternate, from suffix 5 down to 1: `homehome5`, `awayplace5`,
      // `homehome4`, `awayplace4` and so on, 40 fields for the four groups.
      s.push_back(C(std::string(g.letter) + std::to_string(k), 1));
      s.push_back(N(std::string(g.place) + std::to_string(k), 4));
    }
  for (std::string_view odd : {"oddhome", "odddraw", "oddaway", "oddover", "oddunder"}) s.push_back(N(std::string(odd), 7, 2));
  s.push_back(C("result", 3));
  return s;
}

Schema bretim2Schema() {
  Schema s = {C("echipa", 30)};
  // Unlike `bretim`, this table has a field for the goal difference (`gol`), so its twelve figures
  // do not line up with kTableMeasures.
  for (std::string_view f : {"mj", "mc", "me", "mp", "gm", "gp", "gol", "pct", "shots", "shotst", "shotsr", "shotsrt"})
    s.push_back(N(std::string(f), 6));
  return s;
}

void registerBretimLayouts(LayoutRegistry& registry) {
  registry.add(Layout{std::string(tbl::bretim), bretimSchema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::bretim1), bretim1Schema(), freeFormat(), false});
  registry.add(Layout{std::string(tbl::bretim2), bretim2Schema(), freeFormat(), false});
}

std::string_view bretimLeagueLabel(std::string_view leagueCode) {
  for (const LeagueLabel& l : kBretimLeagueLabels)
    if (l.code == leagueCode) return l.label;
  // An unknown code yields an empty label rather than an error, and the table export then writes
  // its rows with an empty league field.
  return {};
}

std::vector<std::string> bretimRangeItems(bool changed) {
  std::vector<std::string> items = {"Today", "Next 7 days", "Select period"};
  // Ten entries at opening (2017/2018 first), nine after a change of the
  // kind (2016/2017 first); both start at season 23.
  const int newest = changed ? 2016 : 2017;
  // Counts down to 2011/2012, so the opening list has seven seasons after the three fixed entries
  // and the later list six. Since the range is read by position, the season at position 4 reads
  // "2017/2018" in one list and "2016/2017" in the other.
  for (int y = newest; y >= 2011; --y) items.push_back(std::to_string(y) + "/" + std::to_string(y + 1));
  return items;
}

std::vector<int> bretimGames(Context& ctx, football::MatchIndex& index, const BretimChoices& c,
                             const BretimParams& params) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const LeagueScope scope = LeagueScope::of(c.leagueCode, ctx.state());
  // Both captions are shown before the range is looked at, so a range that yields no games still
  // reports them.
  ctx.progress().status(caption::kCreateDatabase);
  ctx.progress().status(caption::kDeleteGames);
  const Date today = ctx.clock().today();
  if (c.range >= 4 && c.range <= 9)
    return historyGames(index, m, scope,
                        {SeasonSet::fixed({params.season - (c.range - 4)}), HistoryOrder::NewestFirst});
  // Range 10 and anything outside the list end here with no games; the season ranges have already
  // returned above.
  if (c.range < 1 || c.range > 3) return {};
  // The period of range 3 is used as given, with no check here that `first` comes before `last`.
  // For range 2, a today of the 10th gives the 10th to the 17th.
  const Date first = c.range == 3 ? c.first : today;
  const Date last = c.range == 1 ? today : c.range == 2 ? today.addDays(7) : c.last;
  // Oldest first, of one day in record order: read backwards it is newest
  // first with the later record of a day first.
  std::vector<int> rows = datedGames(index, m, first, last, scope);
  std::ranges::reverse(rows);
  // Ranges 1 and 2 skip this filter, so their lists keep unplayed games. Erasing keeps the order
  // of the remaining rows, so it can follow the reversal.
  if (c.range == 3) {
    const Field stare = m.field("stare");
    std::erase_if(rows, [&](int r) { return !football::isPlayed(m.raw(stare, r)); });
  }
  return rows;
}

void bretimTableExport(Context& ctx, const std::vector<int>& games, const BretimChoices& c, CustomerRows& rows,
                       CustomerRows* leagueTable, const BretimParams& params) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const Table& teams = ctx.tables().at(slot::echipe);
  const LeagueScope scope = LeagueScope::of(c.leagueCode, ctx.state());
  const int t = teamListSeason(c.range, params);
  const std::vector<LeagueTeams> leagues =
      leagueTeams(ctx.tables().at(slot::campionate), teams, scope, TeamListSeason{t, t - 1});

  // Every listed team's home and away counts, from one pass over the
  // range's played games (whatever their league).
  const Field codechipa = teams.field("codechipa"), nume = teams.field("nume");
  std::unordered_map<std::string, size_t> slotOfTeam;
  // The slot is the map's size before the insertion, so slots run 0, 1, 2 without gaps. A team
  // code met again keeps its first slot and uses up no number. The codes are trimmed here and at
  // the lookups below, since padding would otherwise make equal codes differ.
  for (const LeagueTeams& l : leagues)
    for (int team : l.teams) slotOfTeam.try_emplace(std::string(text::trim(teams.raw(codechipa, team))), slotOfTeam.size());
  // Sized once the map is complete; index 0 of the pair holds the home games and index 1 the away
  // games.
  std::vector<std::array<SideTable, 2>> counts(slotOfTeam.size());
  {
    const MatchFields f(m);
    const NumberColumn s1 = m.numberColumn(f.scor1), s2 = m.numberColumn(f.scor2), suth = m.numberColumn(f.suth),
                       suta = m.numberColumn(f.suta), sutht = m.numberColumn(f.sutht), sutat = m.numberColumn(f.sutat);
    for (int r : games) {
      // An unplayed game's stored score is no result.
      if (!football::isPlayed(m.raw(f.stare, r))) continue;
      const size_t i = size_t(r - 1);
      const int h = wholeIn(s1[i], kStoredGoals), a = wholeIn(s2[i], kStoredGoals);
      const int sh = wholeIn(suth[i], kStoredStatistic), sa = wholeIn(suta[i], kStoredStatistic),
                sth = wholeIn(sutht[i], kStoredStatistic), sta = wholeIn(sutat[i], kStoredStatistic);
      // A team outside the listed leagues is skipped, while its opponent is still counted if
      // listed. The two calls mirror each other: a 2-1 game adds (2, 1) to the home team's home
      // counts and (1, 2) to the away team's away counts.
      if (auto it = slotOfTeam.find(std::string(text::trim(m.raw(f.codechipa1, r)))); it != slotOfTeam.end())
        counts[it->second][0].add(h, a, sh, sth, sa, sta);
      if (auto it = slotOfTeam.find(std::string(text::trim(m.raw(f.codechipa2, r)))); it != slotOfTeam.end())
        counts[it->second][1].add(a, h, sa, sta, sh, sth);
    }
  }

  // Field handles are looked up once per side, not once per row. Positions 0 and 1 are the label
  // and the team, so measure k sits at k + 2.
  std::array<std::array<Field, 13>, 2> out;
  for (size_t side = 0; side < 2; ++side) {
    const std::string suffix = side == 0 ? "_h" : "_a";
    out[side][0] = rows.field("league" + suffix);
    out[side][1] = rows.field("team" + suffix);
    for (size_t k = 0; k < kTableMeasures.size(); ++k) out[side][k + 2] = rows.field(std::string(kTableMeasures[k]) + suffix);
  }

  struct Ranked {
    std::string name;
    SideTable s;
  };
  // Overwritten by each league in turn, so after the loop it holds the away table of the last one,
  // or nothing when there were no leagues.
  std::vector<Ranked> lastAway;
  for (const LeagueTeams& l : leagues) {
    const std::string_view label = bretimLeagueLabel(l.code);
    const int n = int(l.teams.size());
    // The league's first row, noted before its rows are added. After 20 rows of earlier leagues it
    // is 21, and third place of the away table goes to row 21 + 2 = 23.
    const int b = rows.count() + 1;
    // The home side must come first, because it adds the league's rows and the away side then
    // writes into those same rows. Both tables have n entries, so the away side never runs past
    // them.
    for (size_t side = 0; side < 2; ++side) {
      std::vector<Ranked> table;
      table.reserve(l.teams.size());
      for (int k = 0; k < n; ++k) {
        const int team = l.teams[size_t(k)];
        ctx.progress().status(teamCaption(l.name, k + 1, n));
        // The lookup cannot fail: the map was filled from these same league lists with the same
        // trimmed codes.
        const size_t at = slotOfTeam.at(std::string(text::trim(teams.raw(codechipa, team))));
        table.push_back({std::string(text::trim(teams.str(nume, team))), counts[at][side]});
      }
      // Points, goal difference, goals, wins; level on all four, `echipe` order.
      std::ranges::stable_sort(table, [](const Ranked& x, const Ranked& y) {
        return std::tuple(x.s.pct(), x.s.gol(), x.s.gm, x.s.mc) > std::tuple(y.s.pct(), y.s.gol(), y.s.gm, y.s.mc);
      });
      for (int i = 0; i < n; ++i) {
        const int row = side == 0 ? rows.add() : b + i;
        const Ranked& e = table[size_t(i)];
        const std::array<Field, 13>& fs = out[side];
        rows.setText(fs[0], row, label);
        rows.setText(fs[1], row, e.name);
        // The order must match kTableMeasures, because the values are written by position.
        const std::array<int, 11> v = {e.s.mj, e.s.mc,    e.s.me,     e.s.mp,     e.s.gm,     e.s.gp,
                                       e.s.pct(), e.s.shots, e.s.shotst, e.s.shotsr, e.s.shotsrt};
        for (size_t k = 0; k < v.size(); ++k) rows.setNum(fs[k + 2], row, v[k]);
      }
      // Moved only after the rows are written, as `e` above refers into `table`.
      if (side == 1) lastAway = std::move(table);
    }
  }

  if (leagueTable) {
    CustomerRows& w = *leagueTable;
    const Field echipa = w.field("echipa");
    const std::array<Field, 12> wf = {w.field("mj"), w.field("mc"),    w.field("me"),     w.field("mp"),
                                      w.field("gm"), w.field("gp"),    w.field("gol"),    w.field("pct"),
                                      w.field("shots"), w.field("shotst"), w.field("shotsr"), w.field("shotsrt")};
    for (const Ranked& e : lastAway) {
      const int row = w.add();
      w.setText(echipa, row, e.name);
      const std::array<int, 12> v = {e.s.mj, e.s.mc,    e.s.me,    e.s.mp,     e.s.gm,     e.s.gp,
                                     e.s.gol(), e.s.pct(), e.s.shots, e.s.shotst, e.s.shotsr, e.s.shotsrt};
      for (size_t k = 0; k < v.size(); ++k) w.setNum(wf[k], row, v[k]);
    }
  }
}

void bretimMatchExport(Context& ctx, football::MatchIndex& index, const std::vector<int>& games, CustomerRows& rows) {
  const Table& m = ctx.tables().at(slot::meciuri);
  const Table& leagues = ctx.tables().at(slot::campionate);
  const MatchFields f(m);
  // `tara` and `denumire` of the first league record of each code.
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> leagueOf;
  {
    const Field cod = leagues.field("cod"), tara = leagues.field("tara"), denumire = leagues.field("denumire");
    // Where a code occurs twice, try_emplace leaves the first entry untouched.
    leagues.forEach([&](int rec) {
      leagueOf.try_emplace(std::string(text::trim(leagues.raw(cod, rec))), std::string(text::trim(leagues.str(tara, rec))),
                           std::string(text::trim(leagues.str(denumire, rec))));
    });
  }
  football::HistorySampler sampler(index, m);
  const NumberColumn s1 = m.numberColumn(f.scor1), s2 = m.numberColumn(f.scor2), sp1 = m.numberColumn(f.scorp1),
                     sp2 = m.numberColumn(f.scorp2);
  const std::array<NumberColumn, 5> odds = {m.numberColumn(f.cotaa), m.numberColumn(f.cotae), m.numberColumn(f.cotad),
                                            m.numberColumn(f.cotao), m.numberColumn(f.cotau)};

  const Field country = rows.field("country"), league = rows.field("league"), date = rows.field("date"),
              kickoff = rows.field("kickoff"), gameday = rows.field("gameday"), hometeam = rows.field("hometeam"),
              awayteam = rows.field("awayteam"), result = rows.field("result");
  const std::array<std::pair<Field, Field>, 4> places = {{{rows.field("totalhome"), f.place1},
                                                          {rows.field("homeplace"), f.place1a},
                                                          {rows.field("totalaway"), f.place2},
                                                          {rows.field("awayplace"), f.place2d}}};
  const std::array<Field, 5> oddFields = {rows.field("oddhome"), rows.field("odddraw"), rows.field("oddaway"),
                                          rows.field("oddover"), rows.field("oddunder")};
  // Per group, suffix 5 to 1: the letter and the place field.
  std::array<std::array<std::pair<Field, Field>, 5>, 4> groupFields;
  for (size_t g = 0; g < kGroups.size(); ++g)
    for (int k = 5; k >= 1; --k)
      groupFields[g][size_t(5 - k)] = {rows.field(std::string(kGroups[g].letter) + std::to_string(k)),
                                       rows.field(std::string(kGroups[g].place) + std::to_string(k))};
  // The opponent's place in an earlier game, by the group.
  const std::array<Field, 4> opponentPlace = {f.place2d, f.place1a, f.place1, f.place2};

  // An earlier game's place (a three-character field), read once however
  // many later games take that game among their last five.
  constexpr int16_t kUnread = std::numeric_limits<int16_t>::min();
  // One cache per group, since the same earlier game can be asked for the home side's place by one
  // group and the away side's by another. The marker cannot be mistaken for a place: three
  // characters reach no lower than -99.
  std::array<std::vector<int16_t>, 4> placeOf;
  for (std::vector<int16_t>& v : placeOf) v.assign(size_t(m.recordCount()), kUnread);
  auto placeIn = [&](size_t g, int rec) -> int {
    int16_t& v = placeOf[g][size_t(rec - 1)];
    if (v == kUnread) v = int16_t(matches::numericValue(m.raw(opponentPlace[g], rec)));
    return v;
  };

  const int total = int(games.size());
  Table& t = rows.table();
  // Every row at once, rather than the columns grown game by game.
  const int first = t.appendBlank(total);
  for (int i = 0; i < total; ++i) {
    ctx.progress().status(gameCaption(i + 1, total, 6));
    const int r = games[size_t(i)];
    const size_t ri = size_t(r - 1);
    const int row = first + i;
    const std::string_view code = text::trim(m.raw(f.codmeci, r));
    // The first four characters of the game code are the league code. When no league record has
    // it, country and league stay blank and the rest of the row is still filled.
    if (auto it = leagueOf.find(code.substr(0, std::min<size_t>(4, code.size()))); it != leagueOf.end()) {
      rows.setText(country, row, it->second.first);
      rows.setText(league, row, it->second.second);
    }
    const Date day = m.date(f.datameci, r);
    t.setDate(date, row, day);
    rows.setText(kickoff, row, m.str(f.orameci, r));
    rows.setText(gameday, row, m.str(f.etapa, r));
    rows.setText(hometeam, row, text::trim(m.str(f.txtechipa1, r)));
    rows.setText(awayteam, row, text::trim(m.str(f.txtechipa2, r)));
    for (const auto& [out, in] : places) rows.setNum(out, row, matches::numericValue(m.raw(in, r)));
    for (size_t k = 0; k < odds.size(); ++k) rows.setNum(oddFields[k], row, odds[k][ri]);
    if (football::isPlayed(m.raw(f.stare, r)))
      rows.setText(result, row,
                   football::resultText(wholeIn(s1[ri], kStoredGoals), wholeIn(s2[ri], kStoredGoals),
                                        wholeIn(sp1[ri], kStoredGoals), wholeIn(sp2[ri], kStoredGoals))
                       .substr(0, 3));

    const std::string_view home = text::trim(m.raw(f.codechipa1, r)), away = text::trim(m.raw(f.codechipa2, r));
    for (size_t g = 0; g < kGroups.size(); ++g) {
      const GroupSpec& spec = kGroups[g];
      // The sample depends on the team, the venue and this game's day, so the game itself and
      // others of the same day stay out.
      const std::vector<int> last = sampler.lastBefore(spec.homeTeam ? home : away, spec.venue, day, 5);
      const football::Side side = spec.venue == football::Venue::Home ? football::Side::Home : football::Side::Away;
      for (size_t k = 0; k < 5; ++k) {
        const auto [letterField, placeField] = groupFields[g][k];
        // With three earlier games, suffixes 5, 4 and 3 are filled; 2 and 1 get place 0 and their
        // letters stay blank. The sampler's first game goes to suffix 5.
        if (k >= last.size()) {
          rows.setNum(placeField, row, 0);
          continue;
        }
        const int e = last[k];
        const size_t ei = size_t(e - 1);
        // Read from the sampled team's side, not the home team's: a 1-2 game in an away group
        // gives "W".
        const football::SideResult res = football::sideResult({s1[ei], s2[ei]}, side);
        rows.setText(letterField, row,
                     res == football::SideResult::Won ? "W" : res == football::SideResult::Drawn ? "D" : "L");
        rows.setNum(placeField, row, placeIn(g, e));
      }
    }
  }
  ctx.progress().status(caption::kProcessing);
}

}  // namespace zelkor::privatescreens
