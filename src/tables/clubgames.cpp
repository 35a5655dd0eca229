/*
 * Sorts the records of a games table by club in one pass, so that later questions about a club's
 * games, sides and venues need no further search. The constructor fills the lists and the home
 * side of each game, which sideOf, atVenue and sides then rely on. The free functions read a
 * game's goals by half and refill a games list in date order.
 */
#include "tables/clubgames.h"

#include "football/markets.h"
#include "football/matchindex.h"

namespace zelkor::tables {

ClubGames::ClubGames(const Table& games, const Table& teams) {
  const Field teamCode = teams.field("codechipa");
  const std::vector<int> teamRows = teams.rows();
  football::TeamIds ids(teamRows.size());
  std::vector<int> positionOf;
  // A new code gets the next id, equal to the size of positionOf; a repeated code gets its old,
  // smaller id and is skipped. Codes A, B, A give ids 0, 1, 0 and positions 0, 1, so the third
  // team's list stays empty.
  for (size_t i = 0; i < teamRows.size(); ++i)
    if (size_t(ids.add(teams.raw(teamCode, teamRows[i]))) == positionOf.size()) positionOf.push_back(int(i));
  games_.resize(teamRows.size());
  // Sized by record number, not by visible rows, because it is indexed with r - 1.
  home_.assign(size_t(games.recordCount()), -1);

  const Field home = games.field("codechipa1"), away = games.field("codechipa2");
  const int homeW = games.def(home).width, awayW = games.def(away).width;
  const char* homeCodes = games.chars(home);
  const char* awayCodes = games.chars(away);
  auto clubAt = [&](const char* codes, int width, int r) {
    // Records count from 1: with a width of 4, record 3 starts at byte 8.
    const int id = ids.find({codes + size_t(r - 1) * size_t(width), size_t(width)});
    return id < 0 ? -1 : positionOf[size_t(id)];
  };
  games.forEach([&](int r) {
    const int h = clubAt(homeCodes, homeW, r), a = clubAt(awayCodes, awayW, r);
    home_[size_t(r - 1)] = h;
    if (h >= 0) games_[size_t(h)].push_back(r);
    // The second test keeps a game with the same club on both sides from being listed twice.
    if (a >= 0 && a != h) games_[size_t(a)].push_back(r);
  });
}

std::vector<int> ClubGames::atVenue(size_t club, football::Venue venue, std::vector<int> rows) const {
  if (venue == football::Venue::All) return rows;
  // sideOf answers Away for any game the club does not host, so rows must hold only the club's own
  // games.
  std::erase_if(rows, [&](int r) { return !football::atVenue(venue, sideOf(club, r)); });
  return rows;
}

std::vector<std::pair<int, football::Side>> ClubGames::sides(size_t club, const std::vector<int>& rows) const {
  std::vector<std::pair<int, football::Side>> out;
  out.reserve(rows.size());
  for (int r : rows) out.emplace_back(r, sideOf(club, r));
  return out;
}

ScoreFields::ScoreFields(const Table& t)
    : scor1(t.field("scor1")), scor2(t.field("scor2")), scorp1(t.field("scorp1")), scorp2(t.field("scorp2")) {}

football::Score fullTime(const Table& games, const ScoreFields& f, int rec) {
  return {games.num(f.scor1, rec), games.num(f.scor2, rec)};
}

football::Score halfTime(const Table& games, const ScoreFields& f, int rec) {
  return {games.num(f.scorp1, rec), games.num(f.scorp2, rec)};
}

football::Score periodGoals(const Table& games, const ScoreFields& f, int rec, football::Half half) {
  return football::goalsInPeriod(fullTime(games, f, rec), halfTime(games, f, rec), half);
}

void listGamesByDate(const Table& from, Table& list) {
  // Emptied before from is read, so the two must be different tables.
  list.zap();
  list.appendRecords(from, from.sortedRows({{from.field("datameci")}}));
}

}  // namespace zelkor::tables
