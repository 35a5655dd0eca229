/*
 * Picks a team's newest played games by filtering record numbers, sorting them by date and cutting
 * the list to length. LastGames looks its fields up once and keeps a reference to the table, which
 * must outlive it.
 */
#include "football/samples.h"

#include <algorithm>

#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::football {

void sortNewestFirst(const Table& games, Field datameci, std::vector<int>& rows) {
  // Record numbers are unique, so the order is total and needs no stable sort.
  if (games.def(datameci).type == FieldType::Date) {
    // The day array counts from 0 and records from 1, hence the - 1.
    const int32_t* days = games.days(datameci);
    std::sort(rows.begin(), rows.end(), [&](int a, int b) {
      const int32_t da = days[a - 1], db = days[b - 1];
      return da != db ? da > db : a > b;
    });
    return;
  }
  std::sort(rows.begin(), rows.end(), [&](int a, int b) {
    const Date da = games.date(datameci, a), db = games.date(datameci, b);
    return da != db ? da > db : a > b;
  });
}

LastGames::LastGames(const Table& games)
    : games_(games),
      datameci_(games.field("datameci")),
      stare_(games.field("stare")),
      home_(games.field("codechipa1")),
      away_(games.field("codechipa2")) {}

std::vector<int> LastGames::of(std::string_view team, Venue venue, size_t n, std::vector<int> rows) const {
  const std::string_view code = text::trim(team);
  std::erase_if(rows, [&](int r) {
    if (!isPlayed(games_.raw(stare_, r))) return true;
    // Home is tested first, and its venue answer is final.
    if (text::trim(games_.raw(home_, r)) == code) return !atVenue(venue, Side::Home);
    if (text::trim(games_.raw(away_, r)) == code) return !atVenue(venue, Side::Away);
    return true;
  });
  sortNewestFirst(games_, datameci_, rows);
  // The size test matters: resize on a shorter list would pad it with record number 0.
  if (n > 0 && rows.size() > n) rows.resize(n);
  return rows;
}

}  // namespace zelkor::football
