#include "football/teamrecord.h"

#include <algorithm>
#include <array>

#include "football/leaguetable.h"
#include "football/markets.h"
#include "football/matchindex.h"
#include "platform/text.h"

namespace zelkor::football {

namespace {

uint8_t goals(double v) { return uint8_t(std::clamp(v, 0.0, 255.0)); }

}  // namespace

TeamRecord::TeamRecord(TeamIndex& index, std::function<bool(const Table&, int)> inSet, Goals goalsOf)
    : index_(index), inSet_(std::move(inSet)), goalsOf_(std::move(goalsOf)) {}

void TeamRecord::invalidate() {
  stamp_ = {};
  prepared_ = false;
  teams_.clear();
}

namespace {

int venueOf(const TeamRecord::Game& g) { return int(g.home ? TeamVenue::Home : TeamVenue::Away); }

}  // namespace

const TeamRecord::Line& TeamRecord::summed(Line& line) {
  if (line.sums.empty()) addUp(line);  // made on first use: every line has one sum more than games
  return line;
}

void TeamRecord::addUp(Line& line) {
  line.sums.assign(line.games.size() + 1, TeamTotals{});
  for (size_t i = 0; i < line.games.size(); ++i) {
    const Game& g = line.games[i];
    TeamTotals s = line.sums[i];
    ++s.games;
    const SideResult result = resultFrom(g.scored, g.conceded);
    const bool won = result == SideResult::Won, drawn = result == SideResult::Drawn;
    s.points += pointsFor(result);
    s.wins += won;
    s.draws += drawn;
    s.losses += !won && !drawn;
    s.scored += g.scored;
    s.conceded += g.conceded;
    s.scoredCapped += std::min<int>(g.scored, 3);
    s.concededCapped += std::min<int>(g.conceded, 3);
    s.overTwo += isOver(g.scored + g.conceded, 2.5);
    line.sums[i + 1] = s;
  }
}

void TeamRecord::follow(const Table& matches) {
  const TableStamp now = stampOf(matches);
  if (!(now == stamp_)) {
    teams_.clear();
    prepared_ = false;
    stamp_ = now;
  }
}

namespace {

TeamRecord::Game gameOf(int rec, int32_t day, bool atHome, Score s) {
  const uint8_t h = goals(s.home), a = goals(s.away);
  return TeamRecord::Game{rec, day, atHome, atHome ? h : a, atHome ? a : h};
}

}  // namespace

// The team's games of the set, oldest first; the lines of each venue and
// of each season come on their first use (lineOf, makeSeasons) and each
// line's sums on theirs (summed), as most users ask only some of them.
TeamRecord::Team& TeamRecord::teamOf(const Table& matches, std::string_view team) {
  follow(matches);
  const std::string_view code = text::trim(team);
  auto it = teams_.find(code);
  if (it != teams_.end()) return it->second;
  // After prepare() a team not met has no games of the set.
  if (prepared_) return teams_.emplace(std::string(code), Team{}).first->second;

  const Field home = matches.field("codechipa1"), datameci = matches.field("datameci");
  const Field scor1 = matches.field("scor1"), scor2 = matches.field("scor2");
  Team t;
  const std::span<const int> newestFirst = index_.games(matches, code);
  std::vector<Game>& games = t.lines[int(TeamVenue::Any)].games;
  games.reserve(newestFirst.size());
  for (auto r = newestFirst.rbegin(); r != newestFirst.rend(); ++r) {
    const int rec = *r;
    if (!inSet_(matches, rec)) continue;
    const bool atHome = text::trim(matches.raw(home, rec)) == code;
    const Score s = goalsOf_ ? goalsOf_(matches, rec) : Score{matches.num(scor1, rec), matches.num(scor2, rec)};
    games.push_back(gameOf(rec, matches.date(datameci, rec).julian(), atHome, s));
  }
  return teams_.emplace(std::string(code), std::move(t)).first->second;
}

void TeamRecord::prepare(const Table& matches, std::span<const int> records) {
  follow(matches);
  teams_.clear();
  const Field home = matches.field("codechipa1"), away = matches.field("codechipa2");
  const Field scor1 = matches.field("scor1"), scor2 = matches.field("scor2");
  const Field datameci = matches.field("datameci");
  // Each game of the set under the team it is seen from (a team by its
  // dense id, found without hashing its text: two lookups a record), then
  // every team's line made at its final size.
  TeamIds ids;
  std::vector<std::string_view> codes;  // by id
  auto idOf = [&](std::string_view code) {
    const int id = ids.add(code);
    if (size_t(id) == codes.size()) codes.push_back(code);
    return uint32_t(id);
  };
  std::vector<std::pair<uint32_t, Game>> seen;
  seen.reserve(2 * records.size());
  for (const int rec : records) {
    if (!inSet_(matches, rec)) continue;
    const std::string_view h = text::trim(matches.raw(home, rec)), a = text::trim(matches.raw(away, rec));
    const Score s = goalsOf_ ? goalsOf_(matches, rec) : Score{matches.num(scor1, rec), matches.num(scor2, rec)};
    const int32_t day = matches.date(datameci, rec).julian();
    // The team index lists a game under each code it names, once for a
    // team playing itself (at home then); a blank code names no team.
    if (!h.empty()) seen.emplace_back(idOf(h), gameOf(rec, day, true, s));
    if (!a.empty() && a != h) seen.emplace_back(idOf(a), gameOf(rec, day, false, s));
  }
  std::vector<size_t> count(codes.size(), 0);
  for (const auto& [team, game] : seen) ++count[team];
  std::vector<std::vector<Game>*> lines;
  lines.reserve(count.size());
  for (size_t k = 0; k < count.size(); ++k) {
    std::vector<Game>& games = teams_[std::string(codes[k])].lines[int(TeamVenue::Any)].games;
    games.reserve(count[k]);
    lines.push_back(&games);
  }
  for (const auto& [team, game] : seen) lines[team]->push_back(game);
  // Each team's lines at one venue, which its first lookup would make.
  for (auto& [code, team] : teams_) splitVenues(team);
  prepared_ = true;
}

// The team's games of each season at each venue, in the order of its
// games; each line is made at its final size: the records of every team
// are made at once by a large export.
void TeamRecord::makeSeasons(const Table& matches, Team& t) {
  if (t.seasonLines) return;
  t.seasonLines = true;
  const Field sezonul = matches.field("sezonul");
  const std::vector<Game>& games = t.lines[int(TeamVenue::Any)].games;
  std::vector<uint32_t> seasonOf;  // an index into `seasons`
  std::vector<Lines*> seasons;
  seasonOf.reserve(games.size());
  std::string_view lastName;  // a team's games of one season mostly come together
  for (const Game& g : games) {
    const std::string_view name = text::trim(matches.raw(sezonul, g.rec));
    if (seasons.empty() || name != lastName) {
      Lines* ls = &t.seasons[std::string(name)];
      const size_t known = size_t(std::find(seasons.begin(), seasons.end(), ls) - seasons.begin());
      if (known == seasons.size()) seasons.push_back(ls);
      seasonOf.push_back(uint32_t(known));
      lastName = name;
    } else {
      seasonOf.push_back(seasonOf.back());
    }
  }
  std::vector<std::array<size_t, 3>> counts(seasons.size(), {0, 0, 0});
  for (size_t i = 0; i < games.size(); ++i) {
    ++counts[seasonOf[i]][size_t(TeamVenue::Any)];
    ++counts[seasonOf[i]][size_t(venueOf(games[i]))];
  }
  for (size_t k = 0; k < seasons.size(); ++k)
    for (size_t v = 0; v < 3; ++v) seasons[k]->lines[v].games.reserve(counts[k][v]);
  for (size_t i = 0; i < games.size(); ++i) {
    Lines& season = *seasons[seasonOf[i]];
    season.lines[int(TeamVenue::Any)].games.push_back(games[i]);
    season.lines[venueOf(games[i])].games.push_back(games[i]);
  }
}

void TeamRecord::splitVenues(Team& t) {
  if (t.wholeLines) return;
  const std::vector<Game>& all = t.lines[int(TeamVenue::Any)].games;
  size_t atHome = 0;
  for (const Game& g : all) atHome += g.home ? 1 : 0;
  t.lines[int(TeamVenue::Home)].games.reserve(atHome);
  t.lines[int(TeamVenue::Away)].games.reserve(all.size() - atHome);
  for (const Game& g : all) t.lines[venueOf(g)].games.push_back(g);
  t.wholeLines = true;
}

TeamRecord::Line& TeamRecord::lineOf(Team& t, TeamVenue venue) {
  splitVenues(t);
  return t.lines[int(venue)];
}

// How many games of `line` are dated before `day`.
int TeamRecord::countBefore(const Line& line, Date day) {
  const auto end = std::lower_bound(line.games.begin(), line.games.end(), day.julian(),
                                    [](const Game& g, int32_t d) { return g.day < d; });
  return int(end - line.games.begin());
}

std::span<const TeamRecord::Game> TeamRecord::gamesBefore(const Table& matches, std::string_view team, Date day,
                                                          TeamVenue venue) {
  const Line& line = lineOf(teamOf(matches, team), venue);
  const int end = countBefore(line, day);
  return {line.games.data(), size_t(end)};
}

// The sums of the latest `lastN` games of `line` before `day` (all when
// lastN < 0), as the difference of two prefix sums.
TeamTotals TeamRecord::sumBefore(const Line& line, Date day, int lastN) {
  const int end = countBefore(line, day);
  const int begin = lastN < 0 ? 0 : std::max(0, end - lastN);
  const TeamTotals& a = line.sums[size_t(end)];
  const TeamTotals& b = line.sums[size_t(begin)];
  return {a.games - b.games,
          a.points - b.points,
          a.scored - b.scored,
          a.conceded - b.conceded,
          a.scoredCapped - b.scoredCapped,
          a.concededCapped - b.concededCapped,
          a.wins - b.wins,
          a.draws - b.draws,
          a.losses - b.losses,
          a.overTwo - b.overTwo};
}

TeamTotals TeamRecord::before(const Table& matches, std::string_view team, Date day, TeamVenue venue, int lastN) {
  return sumBefore(summed(lineOf(teamOf(matches, team), venue)), day, lastN);
}

TeamTotals TeamRecord::beforeInSeason(const Table& matches, std::string_view team, std::string_view season,
                                      Date day, TeamVenue venue) {
  Team& t = teamOf(matches, team);
  makeSeasons(matches, t);
  const auto it = t.seasons.find(std::string(text::trim(season)));
  if (it == t.seasons.end()) return {};
  return sumBefore(summed(it->second.lines[int(venue)]), day, -1);
}

std::vector<TeamRecord::Game> TeamRecord::lastGames(const Table& matches, std::string_view team, Date day,
                                                    TeamVenue venue, int n) {
  const std::span<const Game> all = gamesBefore(matches, team, day, venue);
  const size_t take = n < 0 ? all.size() : std::min(all.size(), size_t(n));
  return {all.rbegin(), all.rbegin() + std::ptrdiff_t(take)};
}

}  // namespace zelkor::football
