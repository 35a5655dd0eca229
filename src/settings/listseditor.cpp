/*
 * Runs the league and team halves of the list editor. The constructor caches the leagues and clubs
 * once; after that, actions take positions in the rows on show, turn them into records or codes,
 * change the stored list and bring the rows up to date. LeagueList and TeamList objects are made
 * afresh for each call, so the stored list is the reference and the rows are a view of it. Club
 * lookups need clubs_ sorted by code with each code once, an order the constructor sets up.
 */
#include "settings/listseditor.h"

#include <algorithm>
#include <cstdio>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "data/storednumber.h"
#include "football/lists.h"
#include "platform/text.h"

namespace zelkor::settings {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

bool byText(const TeamRow& a, const TeamRow& b) { return a.text < b.text; }

}  // namespace

std::string virtualButtonCaption(size_t teams) {
  char buf[48];
  // The count is padded to two places: 5 gives two blanks after "Save", 12 gives one.
  std::snprintf(buf, sizeof buf, "Save %2zu virtual teams", teams);
  return buf;
}

MyListsEditor::MyListsEditor(Context& ctx, ListsHost host) : ctx_(ctx), host_(std::move(host)) {
  const Table& leagues = ctx_.tables().at(slot::campionate);
  const LeagueFields lf(leagues);
  // Numbers the leagues in the order visited, so the entry at index i holds record i + 1. rowsOf
  // depends on this when it looks up a record by index.
  int k = 0;
  leagues.forEach([&](int r) {
    all_.push_back({trimmed(leagues.str(lf.cod, r)) + ". " + trimmed(leagues.str(lf.tara, r)) + " " +
                        trimmed(leagues.str(lf.denumire, r)),
                    ++k});
  });

  const Table& echipe = ctx_.tables().at(slot::echipe);
  const TeamFields tf(echipe);
  echipe.forEach([&](int r) {
    Club c;
    c.record = r;
    const std::string code = trimmed(echipe.raw(tf.codechipa, r));
    c.row = code + ". " + trimmed(echipe.str(tf.nume, r));
    // Kept untrimmed because its characters are read by season position; removing leading blanks
    // would shift them.
    c.sezoane = echipe.str(tf.sezoane, r);
    c.places[0] = storedInt(echipe, tf.locul, r);
    c.places[1] = storedInt(echipe, tf.locula, r);
    c.places[2] = storedInt(echipe, tf.loculd, r);
    clubs_.emplace_back(code, std::move(c));
  });
  // The first record of a code is the team (as a scan finds it).
  std::stable_sort(clubs_.begin(), clubs_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // unique keeps the first of each run of equal codes, which is the earliest record only because
  // the sort before it is stable.
  clubs_.erase(std::unique(clubs_.begin(), clubs_.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
               clubs_.end());

  // Read once here, as the excluded leagues cannot be changed through LeagueList. This and the two
  // refills look rows up in all_ and clubs_, so they must follow the loading above.
  excluded_ = rowsOf(LeagueList(ctx_, LeagueList::kExcluded));
  refillLeagueRows();
  refillTeamRows();
}

const MyListsEditor::Club* MyListsEditor::club(std::string_view code) const {
  auto it = std::lower_bound(clubs_.begin(), clubs_.end(), code,
                             [](const auto& entry, std::string_view c) { return entry.first < c; });
  // lower_bound stops at the first code not less than the one sought, so a missing code lands on
  // its neighbour or the end; the comparison turns both into null.
  return it != clubs_.end() && it->first == code ? &it->second : nullptr;
}

// ---- league half ----

std::vector<LeagueRow> MyListsEditor::rowsOf(const LeagueList& list) const {
  // A stored list may have flags for more entries than there are leagues; those records have no
  // row and are left out.
  std::vector<LeagueRow> out;
  for (int record : list.records())
    if (record >= 1 && record <= int(all_.size())) out.push_back(all_[size_t(record - 1)]);
  return out;
}

void MyListsEditor::refillLeagueRows() { leagueRows_ = rowsOf(LeagueList(ctx_, leagueList_)); }

void MyListsEditor::leagueListChanged() {
  refillLeagueRows();
  // The host is told only when list 9, which feeds the league selector, is the one being edited,
  // and only if it supplied a callback.
  if (leagueList_ == LeagueList::kLists && host_.leagueSelector) host_.leagueSelector();
}

void MyListsEditor::chooseLeagueList(int number) {
  LeagueList check(ctx_, number);  // refuses a number that is no list
  // Reached only once the constructor has accepted the number; a refused one throws and leaves the
  // current list and its rows in place.
  leagueList_ = number;
  refillLeagueRows();
}

std::string MyListsEditor::leagueListName() const { return LeagueList(ctx_, leagueList_).name(); }

// Held to 1 to 8, so the selector's list is never a move target. That is why leagueListChanged
// need only look at the source list after a move.
void MyListsEditor::setLeagueMoveTarget(int number) { leagueTarget_ = std::clamp(number, 1, LeagueList::kLists - 1); }

void MyListsEditor::addLeagues(const std::vector<int>& positions) {
  LeagueList list(ctx_, leagueList_);
  // New records are gathered and stored in one write. A league already held brings a warning but
  // does not stop the others.
  std::vector<int> added;
  for (int p : positions) {
    if (p < 0 || p >= int(all_.size())) continue;
    const LeagueRow& row = all_[size_t(p)];
    if (list.has(row.record)) {
      ctx_.prompter().tell(Icon::Warning, "My leagues", row.text + " is already on your list!");
      continue;
    }
    added.push_back(row.record);
  }
  if (!added.empty()) list.add(added);
  leagueListChanged();
}

void MyListsEditor::removeLeagues(const std::vector<int>& positions) {
  // Positions refer to the rows now on show, so they are turned into records before the refill
  // replaces those rows. Positions outside the rows are ignored.
  std::vector<int> records;
  for (int p : positions)
    if (p >= 0 && p < int(leagueRows_.size())) records.push_back(leagueRows_[size_t(p)].record);
  if (records.empty()) return;
  LeagueList(ctx_, leagueList_).remove(records);
  leagueListChanged();
}

void MyListsEditor::clearLeagues() {
  LeagueList(ctx_, leagueList_).clear();
  leagueListChanged();
}

void MyListsEditor::moveLeagues(const std::vector<int>& positions) {
  if (!leagueMoveEnabled()) return;
  std::vector<int> records;
  for (int p : positions)
    if (p >= 0 && p < int(leagueRows_.size())) records.push_back(leagueRows_[size_t(p)].record);
  if (records.empty()) return;
  LeagueList source(ctx_, leagueList_), target(ctx_, leagueTarget_);
  source.moveTo(target, records);
  leagueListChanged();
}

bool MyListsEditor::renameLeagueList(std::string_view name) {
  if (LeagueList(ctx_, leagueList_).rename(name)) return true;
  ctx_.prompter().tell(Icon::Stop, "Info", "Please use 25 chars maximum");
  return false;
}

// ---- team half ----

void MyListsEditor::chooseCandidateLeagues(const std::vector<int>& positions) {
  candidates_.clear();
  const Release release = ctx_.state().release();
  for (int p : positions) {
    if (p < 0 || p >= int(all_.size())) continue;
    const std::string& row = all_[size_t(p)].text;
    // The row text starts with the league code: characters 1 and 2 are matched as the country,
    // character 4 as the division. Shorter rows would have no character to read there.
    if (row.size() < 4) continue;
    const std::string country = row.substr(0, 2);
    const char division = row[3];
    // Season numbers count from 1, so season 3 is read at index 2. A season number of 0 wraps to
    // the largest index, fails the size test below and yields no clubs.
    const size_t at = size_t(currentSeasonNrOf(release, country)) - 1;
    // The clubs of a country are one run of the code order.
    auto it = std::lower_bound(clubs_.begin(), clubs_.end(), country,
                               [](const auto& entry, const std::string& c) { return entry.first < c; });
    for (; it != clubs_.end() && it->first.compare(0, 2, country) == 0; ++it)
      if (at < it->second.sezoane.size() && it->second.sezoane[at] == division)
        candidates_.push_back({it->second.row, it->first});
  }
  // Clubs were gathered league by league in code order; this merges them into one list by row
  // text.
  std::stable_sort(candidates_.begin(), candidates_.end(), byText);
}

std::vector<int> MyListsEditor::placeFilter(Place place, int from, int to) const {
  std::vector<int> out;
  for (size_t i = 0; i < candidates_.size(); ++i) {
    const Club* c = club(candidates_[i].code);
    if (!c) continue;
    // Place values start at 1, so place 1 reads places[0], filled from locul. Both ends of the
    // range count, and the result holds positions in candidates_, not codes.
    const int at = c->places[int(place) - 1];
    if (from <= at && at <= to) out.push_back(int(i));
  }
  return out;
}

void MyListsEditor::refillTeamRows() {
  teamRows_.clear();
  for (const std::string& code : TeamList(ctx_, teamList_).codes())
    if (const Club* c = club(code)) teamRows_.push_back({c->row, code});
  // Rows stay in stored order until the first successful addition sets sorted_; after that every
  // refill sorts them.
  if (sorted_) std::stable_sort(teamRows_.begin(), teamRows_.end(), byText);
  setVirtualCaption();
}

void MyListsEditor::setVirtualCaption() { virtualCaption_ = virtualButtonCaption(teamRows_.size()); }

void MyListsEditor::chooseTeamList(int number) {
  TeamList check(ctx_, number);
  teamList_ = number;
  refillTeamRows();
}

std::string MyListsEditor::teamListName() const { return TeamList(ctx_, teamList_).name(); }

// Held to 1 to 8, so the virtual list cannot be chosen as a move target.
void MyListsEditor::setTeamMoveTarget(int number) { teamTarget_ = std::clamp(number, 1, TeamList::kLists); }

void MyListsEditor::addTeams(const std::vector<int>& positions) {
  TeamList list(ctx_, teamList_);
  // For an ordinary list the test below refuses only above 250: with exactly 250 teams an addition
  // still goes ahead, with 251 it is refused before any position is looked at.
  const size_t limit = list.isVirtual() ? size_t(kVirtualTeams) : 250;
  auto full = [&](size_t teams) {
    ctx_.prompter().tell(Icon::Information, "Info", "The maximum number of selected teams is " + std::to_string(teams));
  };
  // The count before the addition decides, so one addition may take a
  // list past the limit: up to what its rows can hold.
  if (teamRows_.size() > limit) {
    full(limit);
    return;
  }
  // The work is done on a copy, so a store that is refused leaves the rows on show unchanged. It
  // is sorted first because the upper_bound insertion needs sorted rows.
  std::vector<TeamRow> box = teamRows_;
  std::stable_sort(box.begin(), box.end(), byText);
  for (int p : positions) {
    if (p < 0 || p >= int(candidates_.size())) continue;
    const TeamRow& row = candidates_[size_t(p)];
    // Searches the box including rows inserted during this call, so a position given twice adds
    // the team once and then warns.
    const bool held = std::any_of(box.begin(), box.end(), [&](const TeamRow& r) { return r.code == row.code; });
    if (held) {
      ctx_.prompter().tell(Icon::Warning, "My teams.", row.text + " is already on your list!");
      continue;
    }
    box.insert(std::upper_bound(box.begin(), box.end(), row, byText), row);
  }
  // The list is the box's codes in box order; codes that have no row
  // (teams no longer in `echipe`) leave it here.
  std::string text;
  for (const TeamRow& r : box) text += r.code;
  if (!list.store(text)) {
    // Here the rows are what ran out, so the message names the list's capacity, 300 for an
    // ordinary list, and not the limit of 250 used above.
    full(list.capacity());
    return;
  }
  sorted_ = true;
  teamRows_ = std::move(box);
  setVirtualCaption();
}

std::vector<std::string> MyListsEditor::codesOf(const std::vector<int>& positions) const {
  std::vector<std::string> out;
  for (int p : positions)
    if (p >= 0 && p < int(teamRows_.size())) out.push_back(teamRows_[size_t(p)].code);
  return out;
}

void MyListsEditor::removeTeams(const std::vector<int>& positions) {
  // Codes are read from the rows before any row is dropped, since the positions are valid only for
  // the present rows.
  const std::vector<std::string> codes = codesOf(positions);
  if (codes.empty()) return;
  TeamList(ctx_, teamList_).remove(codes);
  // Rows are dropped by position, which keeps the others in the order shown without reading the
  // stored list again.
  std::vector<TeamRow> kept;
  for (size_t i = 0; i < teamRows_.size(); ++i)
    if (std::find(positions.begin(), positions.end(), int(i)) == positions.end()) kept.push_back(teamRows_[i]);
  teamRows_ = std::move(kept);
  setVirtualCaption();
}

void MyListsEditor::clearTeams() {
  TeamList(ctx_, teamList_).clear();
  teamRows_.clear();
  // Right after a clear the count is written without its padding.
  virtualCaption_ = "Save 0 virtual teams";
}

void MyListsEditor::moveTeams(const std::vector<int>& positions) {
  if (!teamMoveEnabled()) return;
  const std::vector<std::string> codes = codesOf(positions);
  if (codes.empty()) return;
  TeamList source(ctx_, teamList_), target(ctx_, teamTarget_);
  // A refused move has changed neither list, so the method returns before the rows are touched.
  if (!source.moveTo(target, codes)) {
    ctx_.prompter().tell(Icon::Information, "Info",
                         "The maximum number of selected teams is " + std::to_string(target.capacity()));
    return;
  }
  std::vector<TeamRow> kept;
  for (size_t i = 0; i < teamRows_.size(); ++i)
    if (std::find(positions.begin(), positions.end(), int(i)) == positions.end()) kept.push_back(teamRows_[i]);
  teamRows_ = std::move(kept);
  setVirtualCaption();
}

bool MyListsEditor::renameTeamList(std::string_view name) {
  if (TeamList(ctx_, teamList_).rename(name)) return true;
  ctx_.prompter().tell(Icon::Stop, "Info", "Please use 25 chars maximum");
  return false;
}

VirtualSave MyListsEditor::saveVirtualTeams() {
  std::vector<std::string> clubs;
  // Clubs are passed on in the order shown, and codes without a club row are not among them.
  for (const TeamRow& r : teamRows_) clubs.push_back(r.code);
  // The namespace is spelled out because the member of the same name would otherwise hide the free
  // function.
  return settings::saveVirtualTeams(ctx_, clubs, host_.virtualTeamCombo);
}

}  // namespace zelkor::settings
