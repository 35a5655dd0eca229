/*
 * Reads and changes the league and team lists, which are fixed-width texts held in the program
 * state and mirrored in settings rows. A league list keeps its entries and switches a flag
 * character in each; a team list is a run of codes that grows and shrinks. Each change builds a
 * complete new text from the current one and passes it to store, which writes the rows first and
 * the state variable last, so a write that throws leaves the variable alone.
 */
#include "settings/lists.h"

#include <algorithm>

#include "football/lists.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::settings {

namespace {

using football::kLeagueEntryWidth;
using football::kTeamEntryWidth;

// Serves both kinds of list. The length is measured after trimming, so blanks around a name do not
// count towards the limit.
bool storeName(SettingsStore& store, const std::string& key, std::string_view name) {
  const std::string_view trimmed = text::trim(name);
  if (trimmed.size() > kListNameMax) return false;
  store.settingswrite(key, trimmed);
  return true;
}

// Called from both constructors, so the methods can use number_ - 1 as an index without testing it
// again.
void checkNumber(int number, int low, int high, const char* what) {
  if (number < low || number > high)
    throw Failure(err::InvalidArgument, std::string("No such ") + what + ": " + std::to_string(number), {},
                  "settings::lists");
}

}  // namespace

std::string leagueListNameKey(int number) {
  // The first list's key has no digit and the others lag by one: list 3 is stored under
  // "MyLeaguesName2".
  return number == 1 ? "MyLeaguesName" : "MyLeaguesName" + std::to_string(number - 1);
}

std::string teamListNameKey(int number) {
  return number == 1 ? "MyTeamsName" : "MyTeamsName" + std::to_string(number - 1);
}

// ---- league lists ----

LeagueList::LeagueList(Context& ctx, int number) : ctx_(ctx), number_(number) {
  checkNumber(number, kExcluded, kLists, "league list");
}

std::string LeagueList::caption() const {
  if (number_ == kExcluded) return "not";
  return number_ == kLists ? "T" : std::to_string(number_);
}

std::string& LeagueList::variable() const {
  auto& lists = ctx_.state().lists;
  // The excluded leagues have a variable of their own; lists 1 to 9 sit at indexes 0 to 8.
  return number_ == kExcluded ? lists.vpmyleaguesnot : lists.vpmyleagues[size_t(number_ - 1)];
}

const std::string& LeagueList::text() const { return variable(); }

bool LeagueList::has(int record) const { return football::leagueListChosen(text(), record); }

std::vector<int> LeagueList::records() const {
  std::vector<int> out;
  // The division drops an incomplete entry at the end of the text.
  const int count = int(text().size() / kLeagueEntryWidth);
  for (int k = 1; k <= count; ++k)
    if (has(k)) out.push_back(k);
  return out;
}

std::string LeagueList::flagged(const std::vector<int>& records, char flag) const {
  std::string t = text();
  for (int k : records) {
    // The flag is the third character of an entry, so record 1 has it at index 2. For k = 0 the
    // unsigned index wraps, but the k >= 1 test below keeps it from being used. Records past the
    // end of the text are skipped, so the text never changes length.
    const size_t at = size_t(k - 1) * kLeagueEntryWidth + 2;
    if (k >= 1 && at < t.size()) t[at] = flag;
  }
  return t;
}

void LeagueList::add(const std::vector<int>& records) { store(flagged(records, 'T')); }

void LeagueList::remove(const std::vector<int>& records) { store(flagged(records, '0')); }

void LeagueList::clear() {
  std::vector<int> all;
  for (int k = 1; k <= int(text().size() / kLeagueEntryWidth); ++k) all.push_back(k);
  // Comes before the name is reset: for the excluded leagues store throws, and their name row is
  // then not touched.
  store(flagged(all, '0'));
  ctx_.settings().settingswrite(leagueListNameKey(number_), defaultName());
}

void LeagueList::moveTo(LeagueList& target, const std::vector<int>& records) {
  const std::string source = flagged(records, '0');
  // Both texts are built before either is stored. If source and target are the same list, the
  // second store therefore puts the flags back and nothing is lost.
  const std::string into = target.flagged(records, 'T');
  store(source);
  target.store(into);
}

std::string LeagueList::name() const { return ctx_.settings().settingsread(leagueListNameKey(number_)).value; }

std::string LeagueList::defaultName() const { return "My Leagues " + std::to_string(number_); }

bool LeagueList::rename(std::string_view name) { return storeName(ctx_.settings(), leagueListNameKey(number_), name); }

void LeagueList::store(std::string_view text) {
  if (number_ == kExcluded)
    throw Failure(err::InvalidArgument, "The excluded leagues are only shown", {}, "settings::lists");
  const auto keys = leagueListKeys(number_ - 1);
  const auto parts = splitLeagueList(text);
  // Its rows in one step: a list is never half old, half new.
  ctx_.settings().settingswriteRows(keys, parts);
  variable() = std::string(text);
}

// ---- team lists ----

TeamList::TeamList(Context& ctx, int number) : ctx_(ctx), number_(number) {
  checkNumber(number, 1, kVirtual, "team list");
}

std::string TeamList::caption() const { return isVirtual() ? "V" : std::to_string(number_); }

std::string& TeamList::variable() const {
  auto& lists = ctx_.state().lists;
  return isVirtual() ? lists.vpmyteamsvirtual : lists.vpmyteams[size_t(number_ - 1)];
}

const std::string& TeamList::text() const { return variable(); }

// Counts whole entries, so multiplying by the entry width gives the longest text the rows take.
size_t TeamList::capacity() const { return isVirtual() ? 250 / kTeamEntryWidth : kTeamListMax / kTeamEntryWidth; }

std::vector<std::string> TeamList::keys() const {
  if (isVirtual()) return {"MyTeamsVirtual"};
  const auto k = teamListKeys(number_ - 1);
  return {k.begin(), k.end()};
}

bool TeamList::has(std::string_view code) const { return football::myTeamsListHas(text(), code); }

std::vector<std::string> TeamList::codes() const {
  std::vector<std::string> out;
  const std::string& t = text();
  // Steps entry by entry and leaves out an incomplete one at the end.
  for (size_t at = 0; at + kTeamEntryWidth <= t.size(); at += kTeamEntryWidth) out.push_back(t.substr(at, kTeamEntryWidth));
  return out;
}

namespace {

std::string appended(const std::string& list, const std::vector<std::string>& codes) {
  // Each code is tested against the growing text, not the original list, so a code given twice is
  // appended once. A code of another length is skipped because it would shift the entries after
  // it.
  std::string out = list;
  for (const std::string& c : codes)
    if (c.size() == kTeamEntryWidth && !football::myTeamsListHas(out, c)) out += c;
  return out;
}

std::string cut(const std::string& list, const std::vector<std::string>& codes) {
  // Only entry boundaries are compared, since a plain substring search could match the end of one
  // code and the start of the next. The break leaves a second entry of the same code in place.
  std::string out = list;
  for (const std::string& c : codes)
    for (size_t at = 0; at + kTeamEntryWidth <= out.size(); at += kTeamEntryWidth)
      if (c.size() == kTeamEntryWidth && out.compare(at, kTeamEntryWidth, c) == 0) {
        out.erase(at, kTeamEntryWidth);
        break;
      }
  return out;
}

}  // namespace

bool TeamList::add(const std::vector<std::string>& codes) { return store(appended(text(), codes)); }

void TeamList::remove(const std::vector<std::string>& codes) { store(cut(text(), codes)); }

void TeamList::clear() { store(""); }

bool TeamList::moveTo(TeamList& target, const std::vector<std::string>& codes) {
  const std::string into = appended(target.text(), codes);
  // Tested before this list is cut, so a refusal loses no team. A target with 300 five-character
  // codes has 1500 characters; one new code makes 1505 and is refused.
  if (into.size() > target.capacity() * kTeamEntryWidth) return false;
  store(cut(text(), codes));
  target.store(into);
  return true;
}

std::string TeamList::name() const { return ctx_.settings().settingsread(teamListNameKey(number_)).value; }

std::string TeamList::defaultName() const {
  return isVirtual() ? "My Teams Virtual" : "My Teams " + std::to_string(number_);
}

bool TeamList::rename(std::string_view name) { return storeName(ctx_.settings(), teamListNameKey(number_), name); }

bool TeamList::store(std::string_view text) {
  // Checked before any row is written, which is what lets add report false with the list
  // unchanged.
  if (text.size() > capacity() * kTeamEntryWidth) return false;
  std::vector<std::string> values;
  if (isVirtual()) {
    values.emplace_back(text);
  } else {
    // The parts must match keys() in number and order, because the two are written pairwise.
    const auto parts = splitTeamList(text);
    values.assign(parts.begin(), parts.end());
  }
  ctx_.settings().settingswriteRows(keys(), values);
  variable() = std::string(text);
  return true;
}

}  // namespace zelkor::settings
