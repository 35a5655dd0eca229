/*
 * Answers the same three selections over the match table in two ways: by a pass over its records,
 * or from the dated lists of the match index. Each IndexSource answer goes through current()
 * first, so the index is updated to the table before a list is read. A league text the index has
 * no key for is still answered, by filtering a wider list on the game code or, for seasons, by a
 * ScanSource.
 */
#include "upcoming/matchsource.h"

#include <algorithm>

#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

// A prefix test: "12" takes in every code that starts with 12, while a code shorter than the
// league text never matches.
bool ofLeague(std::string_view code, std::string_view league) {
  return league.empty() || code.substr(0, league.size()) == league;
}

// Records in (`datameci`, record) order.
void byDate(const Table& t, std::vector<int>& rows) {
  // Record numbers start at 1 and the day column at 0, hence the - 1. The sort is stable so that
  // games of one day keep the record order they arrive in.
  const int32_t* day = t.days(t.field("datameci"));
  std::stable_sort(rows.begin(), rows.end(), [day](int a, int b) { return day[a - 1] < day[b - 1]; });
}

}  // namespace

std::vector<int> ScanSource::dated(Date first, Date last, std::string_view league) {
  const Field code = table_.field("codmeci");
  const int32_t* day = table_.days(table_.field("datameci"));
  std::vector<int> rows = table_.select([&](int r) {
    const int32_t d = day[r - 1];
    // Day 0 marks an undated game; without its own test it would pass whenever the window starts
    // at 0.
    return d >= first.julian() && d <= last.julian() && d != 0 && ofLeague(table_.raw(code, r), league);
  });
  byDate(table_, rows);
  return rows;
}

std::vector<std::string> ScanSource::seasons(std::string_view league) {
  const Field code = table_.field("codmeci"), season = table_.field("sezonul");
  // Season codes are two characters: one flag per pair of bytes.
  std::vector<bool> seen(65536);
  table_.forEach([&](int r) {
    if (!ofLeague(table_.raw(code, r), league)) return;
    const std::string_view s = table_.raw(season, r);
    // The first byte is the high half of the index, so "24" sets flag 0x3234 (12852), and the
    // ascending walk below yields the codes in byte order without a sort. A one-character field
    // borrows a blank as second byte, which substr cuts off again.
    seen[size_t(uint8_t(s[0])) << 8 | uint8_t(s.size() > 1 ? s[1] : ' ')] = true;
  });
  std::vector<std::string> found;
  for (size_t k = 0; k < seen.size(); ++k)
    if (seen[k]) found.push_back(std::string{char(k >> 8), char(k & 0xff)}.substr(0, size_t(table_.def(season).width)));
  return found;
}

std::vector<int> ScanSource::ofSeason(std::string_view season, std::string_view league) {
  const Field code = table_.field("codmeci"), sezonul = table_.field("sezonul");
  season = text::trimRight(season);
  std::vector<int> rows = table_.select(
      [&](int r) { return text::trimRight(table_.raw(sezonul, r)) == season && ofLeague(table_.raw(code, r), league); });
  byDate(table_, rows);
  return rows;
}

// ---- over the index ----

namespace {

std::vector<int> copied(std::span<const int> rows) { return {rows.begin(), rows.end()}; }

// A league of four digits, as the index keys them; -1 for any other text.
int leagueOf(std::string_view league) { return league.size() == 4 ? football::leagueKey(league) : -1; }

}  // namespace

const football::DatedRecords& IndexSource::current() {
  index_.updateDated(table_);
  return index_.dated();
}

// Three outcomes: no league gives the full list, a key of 0 or more gives that league's list, and
// leagueOf()'s -1 gives nullopt, which tells the caller to filter for itself.
std::optional<football::DatedRecords::List> IndexSource::leagueList(std::string_view league) {
  const football::DatedRecords& d = current();
  if (league.empty()) return d.all();
  if (const int key = leagueOf(league); key >= 0) return d.league(key);
  return std::nullopt;
}

std::vector<int> IndexSource::dated(Date first, Date last, std::string_view league) {
  if (first.empty()) first = Date::fromJulian(1);  // an undated game is in no window
  if (auto list = leagueList(league)) return copied(list->between(first, last));
  // A league the index does not key: its records read from the whole list.
  const Field code = table_.field("codmeci");
  std::vector<int> rows;
  // Filtering keeps the order of the list it reads, so no sort follows.
  for (int r : current().all().between(first, last))
    if (ofLeague(table_.raw(code, r), league)) rows.push_back(r);
  return rows;
}

std::vector<std::string> IndexSource::seasons(std::string_view league) {
  const football::DatedRecords& d = current();
  const size_t width = size_t(table_.def(table_.field("sezonul")).width);
  std::vector<std::string> found;
  if (league.empty()) {
    found = d.seasons();
  } else if (const int key = leagueOf(league); key >= 0) {
    found = d.seasons(key);
  } else {
    return ScanSource(table_).seasons(league);
  }
  // Blanks fill each code up to the field's width, so that both sources return equal strings: at
  // width 2, "9" becomes "9 ". The scan branch above has returned already, its codes being cut
  // from full-width keys.
  for (std::string& s : found) s.resize(width, ' ');
  return found;
}

std::vector<int> IndexSource::ofSeason(std::string_view season, std::string_view league) {
  const football::DatedRecords& d = current();
  if (league.empty()) return copied(d.season(season).records());
  if (const int key = leagueOf(league); key >= 0) return copied(d.leagueSeason(key, season).records());
  const Field code = table_.field("codmeci");
  std::vector<int> rows;
  for (int r : d.season(season))
    if (ofLeague(table_.raw(code, r), league)) rows.push_back(r);
  return rows;
}

}  // namespace zelkor::upcoming
