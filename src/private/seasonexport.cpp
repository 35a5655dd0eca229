/*
 * Builds the rows of the season statistics export and offers a second, slower calculation of the
 * same figures. seasonExport lists the games of the date range, adds one row for each and fills it
 * from the match record, from a team count and from a SeasonBook. Books and team counts are made
 * on first need and kept in maps local to the run, so games of the same league season share one
 * aggregate. seasonFiguresByScan reaches its figures from the match table alone, without the index
 * or the books, and names them like the export's fields so the two can be compared. Both leave the
 * arithmetic of a team's record to recordOf.
 */
#include "private/seasonexport.h"

#include <array>
#include <string>
#include <unordered_map>

#include "data/coretables.h"
#include "data/matches.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "private/comingexports.h"
#include "private/datedgames.h"
#include "private/exportskeleton.h"
#include "private/paramsets.h"
#include "private/progresscaptions.h"
#include "private/screencommon.h"

namespace zelkor::privatescreens {

namespace {

// These fields keep the match table's own names and open the schema; the other fields taken from
// it are renamed.
constexpr std::string_view kCopied[] = {"codmeci", "datameci", "codechipa1", "codechipa2"};

// A team's season line: over all its season games, and at one venue.
struct SeasonLine {
  // The home and away games are also counted in all, so the three records must not be added
  // together.
  TeamRecord all, home, away;
};
// One league season: its games, their home and away goals, and each
// team's line.
struct SeasonBook {
  // Sums over the whole league season; the export divides the goals by games to get the averages.
  int games = 0, homeGoals = 0, awayGoals = 0;
  std::unordered_map<std::string, SeasonLine> teams;
  // A team without a played game in the season gets one shared empty record, so a lookup neither
  // fails nor adds an entry to the map. The result refers into the book or to that static record
  // and is not a copy.
  const SeasonLine& of(const std::string& team) const {
    static const SeasonLine none;
    const auto it = teams.find(team);
    return it == teams.end() ? none : it->second;
  }
};

// The eight team figures of a record group, by their field names.
struct GroupFields {
  // The names are put together as side, figure, venue: "h_" and "_h" give h_played_h, and an empty
  // venue gives h_played. Looking the fields up once here spares a search by name for each row.
  Field played, won, draw, lost, scored, conced;
  GroupFields(const Table& t, const std::string& side, const std::string& venue)
      : played(t.field(side + "played" + venue)),
        won(t.field(side + "won" + venue)),
        draw(t.field(side + "draw" + venue)),
        lost(t.field(side + "lost" + venue)),
        scored(t.field(side + "scored" + venue)),
        conced(t.field(side + "conced" + venue)) {}
  // Clean sheets and games without a goal are not part of a group; seasonExport writes them
  // separately.
  void put(CustomerRows& rows, int r, const TeamRecord& t) const {
    rows.setNum(played, r, t.games);
    rows.setNum(won, r, t.won);
    rows.setNum(draw, r, t.drawn);
    rows.setNum(lost, r, t.lost);
    rows.setNum(scored, r, t.scored);
    rows.setNum(conced, r, t.conceded);
  }
};

// The schema takes its field order from this list, and seasonFiguresByScan pairs its values with
// it by position, so a change of order here has to be made there too.
std::vector<std::string> groupNames(const std::string& side, const std::string& venue) {
  std::vector<std::string> out;
  for (const char* n : {"played", "won", "draw", "lost", "scored", "conced"}) out.push_back(side + n + venue);
  return out;
}

}  // namespace

Schema kuvret1Schema() {
  Schema s;
  for (std::string_view f : kCopied) s.push_back(matchField(f));
  // Type, width and decimals stay those of the match field, so a copied value fits the new field
  // as it fitted the old one.
  auto renamed = [](std::string_view from, std::string name) {
    FieldDef f = matchField(from);
    f.name = std::move(name);
    return f;
  };
  s.insert(s.end(), {screenfield::league(), D("date_fix"), C("time_fix", 4), N("teamno", 4),
                     N("l_scored_h", 10, 4), N("l_scored_a", 10, 4), renamed("txtechipa1", "home_team"),
                     renamed("txtechipa2", "away_team"), renamed("etapa", "round"), renamed("sezonul", "season"),
                     renamed("cotaa", "homeodd"), renamed("cotae", "drawodd"), renamed("cotad", "awayodd"),
                     renamed("cotao", "overodd"), renamed("cotau", "underodd"), N("score_home", 4),
                     N("score_away", 4), N("h_ladder", 3), N("a_ladder", 3), renamed("elohomeo", "h_elo"),
                     renamed("eloawayo", "a_elo"), renamed("formah", "h_form"), renamed("formaa", "a_form")});
  for (const char* f : {"h_clean", "a_clean", "h_fail", "a_fail", "h_clean_h", "a_clean_a", "h_fail_h", "a_fail_a"})
    s.push_back(N(f, 4));
  // Four groups of six names make 24 fields; with the eight clean and fail counts above, these are
  // the 32 team counts of a row.
  for (const auto& [side, venue] : {std::pair{"h_", ""}, {"h_", "_h"}, {"a_", ""}, {"a_", "_a"}})
    for (const std::string& f : groupNames(side, venue)) s.push_back(N(f, 4));
  return s;
}

void seasonExport(football::MatchIndex& index, const Table& matches, const Table& teams, const Table& leagues,
                  const SeasonExportOptions& options, CustomerRows& rows, Progress& progress) {
  const std::vector<int> games = datedGames(index, matches, options.from, options.to, options.scope);
  // bookOf takes record numbers from index.games(), so the index has to agree with the match table
  // before the first book is built.
  index.update(matches);
  const MatchFields mf(matches);
  const ScoreColumns scores(matches);
  const LeagueNames names(leagues);

  // One book per league season met in the list.
  std::unordered_map<std::string, SeasonBook> books;
  // Returns the book from the map, building it on the first request. The reference stays good
  // while later books are added, since an unordered_map does not move its elements when it grows.
  auto bookOf = [&](std::string_view league, std::string_view season) -> const SeasonBook& {
    std::string key = std::string(league) + "|" + std::string(season);
    if (const auto it = books.find(key); it != books.end()) return it->second;
    SeasonBook b;
    std::unordered_map<std::string, std::array<std::vector<int>, 3>> byTeam;  // all, home, away
    // No date is tested here, so games outside the export's range count as well; only games not
    // yet played are passed over.
    for (int r : index.games().records(football::leagueKey(league), season)) {
      if (!football::isPlayed(matches.raw(mf.stare, r))) continue;
      ++b.games;
      b.homeGoals += int(scores.h(r));
      b.awayGoals += int(scores.a(r));
      const std::string h(text::trim(matches.raw(mf.codechipa1, r))), a(text::trim(matches.raw(mf.codechipa2, r)));
      // Each game enters two lists of each side: all and home for the first team, all and away for
      // the second. A team with 10 home and 9 away games ends with lists of 19, 10 and 9 records.
      auto& hl = byTeam[h];
      hl[0].push_back(r);
      hl[1].push_back(r);
      auto& al = byTeam[a];
      al[0].push_back(r);
      al[2].push_back(r);
    }
    // The keys are trimmed team codes, so whoever looks up a team in the book has to trim the code
    // too.
    for (const auto& [team, lists] : byTeam)
      b.teams[team] = {recordOf(scores, lists[0], team), recordOf(scores, lists[1], team),
                       recordOf(scores, lists[2], team)};
    return books.emplace(std::move(key), std::move(b)).first->second;
  };

  // The teams of a country's division in a season, counted once.
  const Field codechipa = teams.field("codechipa"), sezoane = teams.field("sezoane");
  // The key needs no separators: the country is two characters and the division one, so country
  // "12", division '1' and season 23 give "12123" and nothing else does.
  std::unordered_map<std::string, int> teamCounts;
  auto teamsOf = [&](std::string_view country, char division, int season) {
    std::string key = std::string(country) + division + std::to_string(season);
    if (const auto it = teamCounts.find(key); it != teamCounts.end()) return it->second;
    int n = 0;
    // Season numbers start at 1. Without this test, season 0 would pass the length check below and
    // index the text at a wrapped-around position.
    if (season >= 1)
      teams.forEach([&](int t) {
        if (teams.raw(codechipa, t).substr(0, 2) != country) return;
        const std::string_view s = teams.raw(sezoane, t);
        // Season 23 reads the character at index 22. A text too short to reach that position
        // counts as the team not being in the division, and the comparison adds 1 or 0.
        n += size_t(season) <= s.size() && s[size_t(season) - 1] == division;
      });
    return teamCounts.emplace(std::move(key), n).first->second;
  };

  Table& t = rows.table();
  auto f = [&](const char* name) { return t.field(name); };
  const Field teamno = f("teamno"), lHome = f("l_scored_h"), lAway = f("l_scored_a"), round = f("round"), season = f("season"), scoreHome = f("score_home"), scoreAway = f("score_away");
  const std::pair<Field, Field> copied[] = {
      {f("homeodd"), matches.field("cotaa")},   {f("drawodd"), matches.field("cotae")},
      {f("awayodd"), matches.field("cotad")},   {f("overodd"), matches.field("cotao")},
      {f("underodd"), matches.field("cotau")},  {f("h_elo"), matches.field("elohomeo")},
      {f("a_elo"), matches.field("eloawayo")},  {f("h_form"), matches.field("formah")},
      {f("a_form"), matches.field("formaa")}};
  const Field hLadder = f("h_ladder"), aLadder = f("a_ladder");
  const Field hClean = f("h_clean"), aClean = f("a_clean"), hFail = f("h_fail"), aFail = f("a_fail"),
              hCleanH = f("h_clean_h"), aCleanA = f("a_clean_a"), hFailH = f("h_fail_h"), aFailA = f("a_fail_a");
  const GroupFields hAll(t, "h_", ""), hHome(t, "h_", "_h"), aAll(t, "a_", ""), aAway(t, "a_", "_a");

  // The rows are added in one go and in the order of games, which is why row first + i belongs to
  // games[i].
  const int first = rows.addMatches(matches, games);
  const int m = int(games.size());
  for (int i = 0; i < m; ++i) {
    const int rec = games[size_t(i)], r = first + i;
    progress.status(gameCaption(i + 1, m));
    const std::string_view code = text::trim(matches.raw(mf.codmeci, rec));
    const std::string_view g = code.substr(0, std::min<size_t>(4, code.size()));
    const std::string_view s = text::trim(matches.raw(mf.sezonul, rec));
    fillFixture(rows, r, matches, rec, names);
    // A code shorter than four characters has no division digit, so the count is 0 and code[3] is
    // not read.
    rows.setNum(teamno, r,
                code.size() >= 4 ? teamsOf(code.substr(0, 2), code[3], zelkor::matches::numericValue(s)) : 0);
    rows.setText(round, r, matches.raw(mf.etapa, rec));
    rows.setText(season, r, s);
    for (const auto& [out, in] : copied) rows.setNum(out, r, matches.num(in, rec));
    rows.setNum(scoreHome, r, scores.h(rec));
    rows.setNum(scoreAway, r, scores.a(rec));
    rows.setNum(hLadder, r, zelkor::matches::numericValue(matches.raw(mf.place1, rec)));
    rows.setNum(aLadder, r, zelkor::matches::numericValue(matches.raw(mf.place2, rec)));

    const SeasonBook& book = bookOf(g, s);
    // 450 home goals in 300 games give 1.5; a season without played games gives 0 instead of a
    // division by zero.
    rows.setNum(lHome, r, book.games == 0 ? 0.0 : double(book.homeGoals) / book.games);
    rows.setNum(lAway, r, book.games == 0 ? 0.0 : double(book.awayGoals) / book.games);
    const SeasonLine& h = book.of(std::string(text::trim(matches.raw(mf.codechipa1, rec))));
    const SeasonLine& a = book.of(std::string(text::trim(matches.raw(mf.codechipa2, rec))));
    rows.setNum(hClean, r, h.all.clean);
    rows.setNum(aClean, r, a.all.clean);
    rows.setNum(hFail, r, h.all.failed);
    rows.setNum(aFail, r, a.all.failed);
    // At the venue, the first team is measured by its home games and the second by its away games,
    // as the field suffixes say.
    rows.setNum(hCleanH, r, h.home.clean);
    rows.setNum(aCleanA, r, a.away.clean);
    rows.setNum(hFailH, r, h.home.failed);
    rows.setNum(aFailA, r, a.away.failed);
    hAll.put(rows, r, h.all);
    hHome.put(rows, r, h.home);
    aAll.put(rows, r, a.all);
    aAway.put(rows, r, a.away);
  }
}

// Collects the played games of the game's league season in one pass over the table, then picks
// each team's games out of that list. A call costs a full scan, whereas seasonExport scans through
// the index.
std::vector<std::pair<std::string, double>> seasonFiguresByScan(const Table& matches, int game) {
  const MatchFields mf(matches);
  const std::string code(text::trim(matches.raw(mf.codmeci, game)));
  const std::string g = code.substr(0, 4), s(text::trim(matches.raw(mf.sezonul, game)));
  const std::string h(text::trim(matches.raw(mf.codechipa1, game))), a(text::trim(matches.raw(mf.codechipa2, game)));
  std::vector<int> season;
  matches.forEach([&](int r) {
    // These conditions have to select the same games as bookOf does: played, same four-character
    // league code, same season, at any date.
    if (football::isPlayed(matches.raw(mf.stare, r)) && text::trim(matches.raw(mf.codmeci, r)).substr(0, 4) == g &&
        text::trim(matches.raw(mf.sezonul, r)) == s)
      season.push_back(r);
  });
  double homeGoals = 0, awayGoals = 0;
  for (int r : season) {
    homeGoals += matches.num(mf.scor1, r);
    awayGoals += matches.num(mf.scor2, r);
  }
  std::vector<std::pair<std::string, double>> out = {
      {"l_scored_h", season.empty() ? 0.0 : homeGoals / double(season.size())},
      {"l_scored_a", season.empty() ? 0.0 : awayGoals / double(season.size())}};
  // A team's games of the season at a venue (0 any, 1 home, 2 away), picked game by game.
  const ScoreColumns scores(matches);
  // The team's code is compared trimmed on both sides, and the chosen records go to recordOf just
  // as the book's lists do.
  auto count = [&](const std::string& team, int venue) {
    std::vector<int> games;
    for (int r : season) {
      const bool isHome = text::trim(matches.raw(mf.codechipa1, r)) == team,
                 isAway = text::trim(matches.raw(mf.codechipa2, r)) == team;
      if ((venue == 1 && isHome) || (venue == 2 && isAway) || (venue == 0 && (isHome || isAway))) games.push_back(r);
    }
    return recordOf(scores, games, team);
  };
  const TeamRecord ha = count(h, 0), hh = count(h, 1), aa = count(a, 0), aw = count(a, 2);
  out.insert(out.end(), {{"h_clean", ha.clean},   {"a_clean", aa.clean},   {"h_fail", ha.failed},
                         {"a_fail", aa.failed},   {"h_clean_h", hh.clean}, {"a_clean_a", aw.clean},
                         {"h_fail_h", hh.failed}, {"a_fail_a", aw.failed}});
  auto group = [&](const std::string& side, const std::string& venue, const TeamRecord& t) {
    const std::vector<std::string> n = groupNames(side, venue);
    // The order has to be that of groupNames, since name and value are joined by index.
    const double v[] = {double(t.games), double(t.won),    double(t.drawn),
                        double(t.lost),  double(t.scored), double(t.conceded)};
    for (size_t i = 0; i < 6; ++i) out.emplace_back(n[i], v[i]);
  };
  group("h_", "", ha);
  group("h_", "_h", hh);
  group("a_", "", aa);
  group("a_", "_a", aw);
  return out;
}

}  // namespace zelkor::privatescreens
