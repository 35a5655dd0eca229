/*
 * Fills the `pelmar` rows in two passes over the listed games. The first copies what the match
 * records already hold, so a run stopped early still leaves readable rows; the second, which the
 * poll can end, adds names, venue records, goal lists and similar-match figures. The schema, the
 * export list and the filling code build their field names from the same name tables, so a rename
 * there reaches all of them. A game and its row are tied only by position until the final sort.
 */
#include "private/venuerecords.h"

#include <numeric>
#include <unordered_map>

#include "data/coretables.h"
#include "data/storednumber.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "private/screencommon.h"

namespace zelkor::privatescreens {

namespace {

// The match fields the screen reads, as `pelmar` receives them.
constexpr std::string_view kCopied[] = {"codmeci", "datameci", "codechipa1", "codechipa2", "txtechipa1",
                                        "txtechipa2", "scor1",  "scor2",      "scorp1",     "scorp2",
                                        "mgolh",   "mgola",    "elohomeo",   "eloawayo",   "cotaa",
                                        "cotae",   "cotad",    "cotao",      "cotau",      "cotao3",
                                        "cotau3",  "gg",       "ng"};
// The odds copies and their sources.
constexpr std::pair<std::string_view, std::string_view> kOddsCopies[] = {
    {"oddshome", "cotaa"},   {"oddsdraw", "cotae"},   {"oddsaway", "cotad"},
    {"oddsover25", "cotao"}, {"oddsunde25", "cotau"}, {"oddsover35", "cotao3"},
    {"oddsunde35", "cotau3"}, {"oddsbttsy", "gg"},    {"oddsbttsn", "ng"}};
// The order is a contract: venueRecord fills its counts in this order, and venueRecords pairs name
// i with count i. Fields are these names behind "home" or "away", as "homewon".
constexpr std::string_view kRecordNames[] = {"won", "lost", "over25", "over35", "bttsy", "cs11", "over05", "over15"};

constexpr size_t kListWidth = 100;

FieldDef count(std::string name) { return {std::move(name), FieldType::Numeric, 4, 0}; }
FieldDef odds(std::string name) { return {std::move(name), FieldType::Numeric, 12, 4}; }

// Entries up to minute 99 are three characters wide, the comma included: minute 5 gives ", 5" and
// minute 47 gives ",47".
void appendMinute(std::string& out, int minute) {
  out += ',';
  if (minute < 10) out += ' ';
  out += std::to_string(minute);
}

// '1' is one goal and 'D' two; other characters, and positions past the end of a short text, count
// as none.
int goalsAt(std::string_view s, size_t i) { return i < s.size() ? (s[i] == '1' ? 1 : s[i] == 'D' ? 2 : 0) : 0; }

// Drops the comma that appendMinute puts before the first entry, then cuts by characters and not
// by entries. 33 two-character minutes with their commas take 98, so a longer list ends with a
// comma and the first character of the 34th.
std::string cut(std::string s) {
  if (!s.empty()) s.erase(0, 1);
  if (s.size() > kListWidth) s.resize(kListWidth);
  return s;
}

}  // namespace

// Names here must match those venueRecords looks up and those pelmarExportFields lists; the order
// of the columns is free of the spreadsheet's.
Schema pelmarSchema() {
  Schema s;
  for (std::string_view f : kCopied) s.push_back(matchField(f));
  s.insert(s.end(), {C("codsteag", 2), C("country", 20), C("league", 30), D("date"), C("hometeam", 30),
                     C("awayteam", 30)});
  // The copy takes its source's whole definition and only then its own name, so both columns hold
  // the same range and decimals.
  for (const auto& [copy, from] : kOddsCopies) s.push_back(matchField(from)), s.back().name = std::string(copy);
  for (const char* side : {"home", "away"})
    for (std::string_view r : kRecordNames) s.push_back(count(side + std::string(r)));
  for (const char* f : {"goalshome", "goalsaway", "goals"}) s.push_back(screenfield::goalList(f));
  s.push_back({"elodiff", FieldType::Numeric, 6, 0});
  for (const char* f : {"ggh", "gga", "ngh", "nga"}) s.push_back(screenfield::percent(f));
  for (const char* f : {"homeoddsc", "drawoddsc", "awayoddsc", "overoddsc", "underoddsc", "ggodds", "ngodds"})
    s.push_back(odds(f));
  s.push_back({"validated", FieldType::Numeric, 6, 0});
  // A full-time market has a percent and an odds column, a half-time market only a percent.
  for (std::string_view m : kFullTimeMarkets) {
    s.push_back(screenfield::percent(std::string(m) + "ftp"));
    s.push_back(odds(std::string(m) + "fto"));
  }
  for (std::string_view m : kHalfTimeMarkets) s.push_back(screenfield::percent(std::string(m) + "htp"));
  return s;
}

// The list is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::vector<std::string>& pelmarExportFields() {
  static const std::vector<std::string> fields = [] {
    std::vector<std::string> f = {"country", "league", "date",      "hometeam",  "awayteam", "scor1",
                                  "scor2",   "scorp1", "scorp2",    "goalshome", "goalsaway", "goals"};
    for (const auto& [copy, from] : kOddsCopies) f.emplace_back(copy);
    // Home and away alternate here ("homewon", "awaywon", "homelost"), while the schema puts the
    // home group before the away group.
    for (std::string_view r : kRecordNames)
      for (const char* side : {"home", "away"}) f.push_back(side + std::string(r));
    // Each calculated price stands next to the offered one it is compared with, as `homeoddsc`
    // before `cotaa`.
    for (const char* x : {"homeoddsc", "cotaa", "drawoddsc", "cotae", "awayoddsc", "cotad", "overoddsc", "cotao",
                          "underoddsc", "cotau", "ggodds", "gg", "ngodds", "ng", "validated", "elohomeo", "eloawayo",
                          "elodiff", "ggh", "gga", "ngh", "nga"})
      f.emplace_back(x);
    for (std::string_view m : kFullTimeMarkets) {
      f.push_back(std::string(m) + "ftp");
      f.push_back(std::string(m) + "fto");
    }
    for (std::string_view m : kHalfTimeMarkets) f.push_back(std::string(m) + "htp");
    return f;
  }();
  return fields;
}

// Walks the team's games in the order the index gives them and counts the first n that pass the
// tests. Rejected games do not use up a place, so the walk may go far past n entries; a team with
// fewer fitting games gets a record over those it has.
VenueRecord venueRecord(football::TeamIndex& teams, const Table& m, const LeagueScope& scope, std::string_view team,
                        bool home, std::string_view country, Date day, int n) {
  VenueRecord out;
  const Field code = m.field("codmeci"), state = m.field("stare"), side = m.field(home ? "codechipa1" : "codechipa2"),
              datameci = m.field("datameci");
  const NumberColumn s1 = m.numberColumn(m.field("scor1")), s2 = m.numberColumn(m.field("scor2")),
                     p1 = m.numberColumn(m.field("scorp1")), p2 = m.numberColumn(m.field("scorp2"));
  // With one league chosen the games of its whole country count, so the scope is not asked game by
  // game; other scopes still filter through keepsGame.
  const bool wholeCountry = scope.kind() == LeagueScope::Kind::OneLeague;
  int taken = 0;
  for (int r : teams.games(m, team)) {
    // Tested before the game is looked at, so an n of 0 or less gives a record of zeros.
    if (taken >= n) break;
    const std::string_view c = m.raw(code, r);
    // The side test drops games the team played at the other venue. The date test is strict, which
    // keeps out the rated game itself and others of its day.
    if (c.substr(0, 2) != country || !football::isPlayed(m.raw(state, r)) || text::trim(m.raw(side, r)) != team ||
        !(m.date(datameci, r) < day) || (!wholeCountry && !scope.keepsGame(text::trim(c))))
      continue;
    ++taken;
    // Record numbers start at 1 and the columns at 0, hence r - 1. Goals are turned to the team's
    // own view, so a 0-2 away win reads own 2, other 0.
    const int own = wholeIn(home ? s1[r - 1] : s2[r - 1], kStoredGoals),
              other = wholeIn(home ? s2[r - 1] : s1[r - 1], kStoredGoals);
    const int total = own + other, half = wholeIn(p1[r - 1], kStoredGoals) + wholeIn(p2[r - 1], kStoredGoals);
    const football::SideResult result = football::resultFrom(own, other);
    // Same order as kRecordNames. A 1-1 game that stood 1-0 at half time raises only `bttsy`,
    // `cs11` and `over05`: it is neither won nor lost, its total of 2 is not over 2.5, and its
    // half-time total of 1 is over 0.5 but not 1.5.
    const bool hits[8] = {result == football::SideResult::Won, result == football::SideResult::Lost,
                          football::isOver(total, 2.5),        football::isOver(total, 3.5),
                          football::bothScored(own, other),    own == 1 && other == 1,
                          football::isOver(half, 0.5),         football::isOver(half, 1.5)};
    for (size_t i = 0; i < 8; ++i) out.counts[i] += hits[i];
  }
  return out;
}

// Position i of each text stands for minute i + 1, and positions after the 90th are not read. With
// "001" for home and "0001D" for away the lists are " 3", " 4, 5, 5" and " 3, 4, 5, 5". Within one
// minute the joint list takes the home goals first.
GoalLists goalLists(std::string_view mgolh, std::string_view mgola) {
  std::string home, away, both;
  for (size_t i = 0; i < 90; ++i) {
    const int minute = int(i) + 1;
    for (int g = goalsAt(mgolh, i); g > 0; --g) appendMinute(home, minute), appendMinute(both, minute);
    for (int g = goalsAt(mgola, i); g > 0; --g) appendMinute(away, minute), appendMinute(both, minute);
  }
  return {cut(std::move(home)), cut(std::move(away)), cut(std::move(both))};
}

VenueRun venueRecords(football::MatchIndex& index, SimilarPool& pool, const Table& matches,
                      const Table& leagues, const Table& teams, const VenueOptions& options, CustomerRows& rows,
                      const RowPoll& poll) {
  VenueRun run;
  const std::vector<int> games = periodGames(index, matches, options.window, options.scope, {.recordOrder = true});
  run.listed = int(games.size());
  const Field code = matches.field("codmeci"), datameci = matches.field("datameci"),
              home = matches.field("codechipa1"), away = matches.field("codechipa2"),
              txt1 = matches.field("txtechipa1"), txt2 = matches.field("txtechipa2"), mgolh = matches.field("mgolh"),
              mgola = matches.field("mgola");

  Table& t = rows.table();
  // The new rows follow one another in the order of `games`, so game i is row first + i. Both
  // passes rely on this.
  const int first = rows.addMatches(matches, games);
  const Field codsteag = t.field("codsteag"), date = t.field("date"), hometeam = t.field("hometeam"),
              awayteam = t.field("awayteam"), country = t.field("country"), league = t.field("league"),
              goalshome = t.field("goalshome"), goalsaway = t.field("goalsaway"), goalsBoth = t.field("goals");
  std::vector<std::pair<Field, Field>> odds;
  for (const auto& [copy, from] : kOddsCopies) odds.emplace_back(t.field(copy), matches.field(from));
  // The first index is the side, 0 for home and 1 for away; the second is the position in
  // VenueRecord::counts.
  std::array<std::array<Field, 8>, 2> record;
  for (size_t i = 0; i < 8; ++i) {
    record[0][i] = t.field("home" + std::string(kRecordNames[i]));
    record[1][i] = t.field("away" + std::string(kRecordNames[i]));
  }
  // This pass runs to its end without polling, so a stop later cannot leave a row without its
  // date, stored names or odds.
  for (size_t i = 0; i < games.size(); ++i) {
    const int rec = games[i], r = first + int(i);
    rows.setText(codsteag, r, text::trim(matches.raw(code, rec)).substr(0, 2));
    t.setDate(date, r, matches.date(datameci, rec));
    rows.setText(hometeam, r, text::trim(matches.raw(txt1, rec)));
    rows.setText(awayteam, r, text::trim(matches.raw(txt2, rec)));
    for (const auto& [to, from] : odds) rows.setNum(to, r, matches.num(from, rec));
  }

  // League and team names by code, the first record of each.
  std::unordered_map<std::string, std::pair<std::string, std::string>> leagueNames;
  {
    const Field cod = leagues.field("cod"), tara = leagues.field("tara"), denumire = leagues.field("denumire");
    leagues.forEach([&](int r) {
      // try_emplace leaves an existing entry alone, so of several records with one code the first
      // wins.
      leagueNames.try_emplace(std::string(text::trim(leagues.raw(cod, r))), std::string(text::trim(leagues.raw(tara, r))),
                              std::string(text::trim(leagues.raw(denumire, r))));
    });
  }
  std::unordered_map<std::string, std::string> teamNames;
  {
    const Field cod = teams.field("codechipa"), nume = teams.field("nume");
    teams.forEach([&](int r) {
      teamNames.try_emplace(std::string(text::trim(teams.raw(cod, r))), std::string(text::trim(teams.raw(nume, r))));
    });
  }
  // A team record with a blank name counts as no record, and the text stored with the match is
  // used.
  auto nameOf = [&](std::string_view teamCode, std::string_view stored) -> std::string {
    const auto it = teamNames.find(std::string(teamCode));
    return it != teamNames.end() && !it->second.empty() ? it->second : std::string(text::trim(stored));
  };

  // One object serves the whole loop instead of being set up again for each row.
  SimilarStats stats(pool, index.teams(), matches, options.similar);
  // Layout: percent and odds of full-time market k at 2k and 2k + 1, then the half-time percents
  // from 2 * kFullTimeItems on. The writes at the end of the loop use the same arithmetic.
  const std::vector<Field> ft = [&] {
    std::vector<Field> f;
    for (std::string_view m : kFullTimeMarkets) f.push_back(t.field(std::string(m) + "ftp")), f.push_back(t.field(std::string(m) + "fto"));
    for (std::string_view m : kHalfTimeMarkets) f.push_back(t.field(std::string(m) + "htp"));
    return f;
  }();
  const Field elodiff = t.field("elodiff"), ggh = t.field("ggh"), gga = t.field("gga"), ngh = t.field("ngh"),
              nga = t.field("nga"), homeoddsc = t.field("homeoddsc"), drawoddsc = t.field("drawoddsc"),
              awayoddsc = t.field("awayoddsc"), overoddsc = t.field("overoddsc"), underoddsc = t.field("underoddsc"),
              ggodds = t.field("ggodds"), ngodds = t.field("ngodds"), validated = t.field("validated");

  for (size_t i = 0; i < games.size(); ++i) {
    // The poll gets the row's number from 1 and is asked before any work on it, so a refused row
    // is not counted in `rated`. Without a poll the loop runs to the end.
    if (poll && !poll(int(i) + 1, int(games.size()))) {
      run.stopped = true;
      break;
    }
    ++run.rated;
    const int rec = games[i], r = first + int(i);
    const std::string_view c = text::trim(matches.raw(code, rec));
    const std::string leagueCode(c.substr(0, std::min<size_t>(4, c.size())));
    // The league is looked up by the first four characters of the match code; without a record
    // both fields stay unset.
    if (const auto it = leagueNames.find(leagueCode); it != leagueNames.end()) {
      rows.setText(country, r, it->second.first);
      rows.setText(league, r, it->second.second);
    }
    const std::string h(text::trim(matches.raw(home, rec))), a(text::trim(matches.raw(away, rec)));
    // Replaces the stored names written by the first pass, so only rows the loop reached show the
    // names from the team table.
    rows.setText(hometeam, r, nameOf(h, matches.raw(txt1, rec)));
    rows.setText(awayteam, r, nameOf(a, matches.raw(txt2, rec)));
    const Date day = matches.date(datameci, rec);
    const std::string_view countryCode = c.substr(0, std::min<size_t>(2, c.size()));
    const int n = options.lastGames;
    // Both records use the row's own date and country code, each side only at the venue it plays
    // in here.
    const VenueRecord hr = venueRecord(index.teams(), matches, options.scope, h, true, countryCode, day, n);
    const VenueRecord ar = venueRecord(index.teams(), matches, options.scope, a, false, countryCode, day, n);
    for (size_t k = 0; k < 8; ++k) {
      rows.setNum(record[0][k], r, hr.counts[k]);
      rows.setNum(record[1][k], r, ar.counts[k]);
    }
    const GoalLists lists = goalLists(matches.raw(mgolh, rec), matches.raw(mgola, rec));
    rows.setText(goalshome, r, lists.home);
    rows.setText(goalsaway, r, lists.away);
    rows.setText(goalsBoth, r, lists.both);

    // The figures depend on the match record alone, not on the venue records above.
    const SimilarFigures f = stats.of(SimilarRow::ofMatch(matches, rec));
    const std::pair<Field, double> values[] = {
        {elodiff, f.elodiff},     {ggh, f.ggh},           {gga, f.gga},           {ngh, f.ngh},
        {nga, f.nga},             {homeoddsc, f.homeOdds}, {drawoddsc, f.drawOdds}, {awayoddsc, f.awayOdds},
        {overoddsc, f.overOdds},  {underoddsc, f.underOdds}, {ggodds, f.ggOdds},   {ngodds, f.ngOdds},
        {validated, double(f.validated)}};
    for (const auto& [field, v] : values) rows.setNum(field, r, v);
    for (size_t k = 0; k < size_t(kFullTimeItems); ++k) {
      rows.setNum(ft[2 * k], r, f.fullTimePercent[k]);
      rows.setNum(ft[2 * k + 1], r, f.fullTimeOdds[k]);
    }
    for (size_t k = 0; k < size_t(kHalfTimeItems); ++k)
      rows.setNum(ft[2 * size_t(kFullTimeItems) + k], r, f.halfTimePercent[k]);
  }
  // Every row stays, reached or not; the sort brings the unreached ones
  // (no country, no league) first.
  std::vector<int> loopRows(games.size());
  // The rows are listed in loop order, so the first `rated` of them are exactly those the loop
  // finished.
  std::iota(loopRows.begin(), loopRows.end(), first);
  settleUnreachedRows(t, loopRows, size_t(run.rated), UnreachedRows::Keep);
  // Sorting comes last, once nothing needs the first + i rule any more.
  t.sort({{country}, {league}, {hometeam}});
  return run;
}

}  // namespace zelkor::privatescreens
