/*
 * Builds the texts of two choice lists from the saved settings and the league table, and writes a
 * few choices back into the program state. Callers identify a line by its position, so the fixed
 * part of each list must keep its length whatever the settings hold. The league rows follow that
 * part in table order, with one closing line after them.
 */
#include "upcoming/filters/scope.h"

#include <algorithm>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "platform/text.h"
#include "upcoming/selection.h"

namespace zelkor::upcoming {

namespace {

// The values of the settings rows whose key holds `part` (without the
// bare key's own row when `skipBare`), each missing one by its default.
std::vector<std::string> names(const SettingsStore& s, std::string_view part, bool skipBare,
                               const std::vector<std::string>& defaults) {
  // Returns exactly as many names as there are defaults. With three saved names and nine defaults,
  // places 4 to 9 come from the defaults at those same places.
  std::vector<std::string> out = s.captionsOf(part);
  if (skipBare) {
    const SettingsStore::Read bare = s.settingsread(part);
    if (bare.found) {
      // The row is found by its value, and one match is removed, so another list that bears the
      // same name keeps its entry.
      auto it = std::find(out.begin(), out.end(), bare.value);
      if (it != out.end()) out.erase(it);
    }
  }
  for (size_t k = out.size(); k < defaults.size(); ++k) out.push_back(defaults[k]);
  // Surplus settings rows are cut off here; otherwise they would push all later lines to other
  // positions.
  out.resize(defaults.size());
  return out;
}

std::vector<std::string> numbered(const char* stem, int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(stem + std::to_string(k));
  return out;
}

std::vector<std::string> leagueListNames(const SettingsStore& s) {
  return names(s, "MyLeaguesName", false, numbered("My Leagues ", 1, 9));
}

ScopeItem line(std::string text) { return {std::move(text), false}; }
ScopeItem separator() { return {"\\-", true}; }

}  // namespace

// The positions are 1-4 for the general lines, 5-13 for the league lists, 15-18 for the first team
// list, 20-27 for the other team lists and 29 for "My games", with separators at 14, 19, 28 and
// 30. Leagues start at 31, so 50 of them put "StatisticLeagues" at 81.
std::vector<ScopeItem> scopeItems(const SettingsStore& s, const Table& campionate, std::string_view vpleaguestype) {
  std::vector<ScopeItem> out{line("All leagues"), separator(), line("Selected league"), separator()};
  for (const std::string& n : leagueListNames(s)) out.push_back(line(n));
  out.push_back(separator());
  const SettingsStore::Read first = s.settingsread("MyTeamsName");
  const std::string team1 = first.found ? first.value : "My Teams 1";
  out.push_back(line(team1));
  out.push_back(line("Between " + team1 + " only"));
  out.push_back(line(team1 + " home"));
  out.push_back(line(team1 + " away"));
  out.push_back(separator());
  // Seven numbered defaults and the virtual list make the eight lines that the positions count on.
  std::vector<std::string> others = numbered("My Teams ", 2, 8);
  others.push_back("My Teams Virtual");
  for (const std::string& n : names(s, "MyTeamsName", true, others)) out.push_back(line(n));
  out.push_back(separator());
  out.push_back(line("My games"));
  out.push_back(separator());
  const LeagueFields f(campionate);
  campionate.forEach([&](int r) {
    out.push_back(line(chooserText(ChooserText::ByStyle, campionate.str(f.cod, r), campionate.str(f.tara, r),
                                   campionate.str(f.denumire, r), vpleaguestype)));
  });
  out.push_back(line("StatisticLeagues"));
  return out;
}

// Has no separators: 3 general lines, 9 league lists and 6 team lines put the first league at 19.
// The team lines are fixed texts here and do not follow renamed lists.
std::vector<ScopeItem> exclusionItems(const SettingsStore& s, const Table& campionate) {
  std::vector<ScopeItem> out{line("Nothing"), line("Selected league"), line("AGS excluded leagues")};
  for (const std::string& n : leagueListNames(s)) out.push_back(line(n));
  for (const char* t : {"My teams1", "My teams1 home", "My teams1 away", "My teams2", "My teams3", "My games"})
    out.push_back(line(t));
  const LeagueFields f(campionate);
  campionate.forEach([&](int r) {
    out.push_back(line(chooserText(ChooserText::Dash, campionate.str(f.cod, r), campionate.str(f.tara, r),
                                   campionate.str(f.denumire, r))));
  });
  out.push_back(line("StatisticLeagues"));
  return out;
}

// `leagueRows` must be the row count the list was filled with, because the kind of a position past
// the fixed lines depends on it.
std::string myAlertsCaption(int position, int leagueRows) {
  using K = LeagueChoice::Kind;
  switch (keepChoiceAt(position, leagueRows).kind) {
    case K::Selected: return "Show only my alerts from selected league";
    case K::MyLeagues: return "Show only my alerts from my leagues";
    case K::TeamsAny:
    case K::TeamsBetween:
    case K::TeamsHome:
    case K::TeamsAway: return "Show only my alerts from my teams";
    case K::MyGames: return "Show only my alerts from my games";
    case K::StatisticLeagues: return "Show only my alerts from my statistic leagues";
    case K::League: return "Show only my alerts from this league";
    default: break;
  }
  return "Show only my alerts from all leagues";
}

bool takeSelectedLeague(ProgramState::Selection& s, std::string_view gameCode) {
  const std::string_view code = text::trim(gameCode);
  // Checked before either field is written, so a short code cannot leave a new `vptara` beside an
  // old `vpcampionat`. "AB12xyz" gives "AB" and "12".
  if (code.size() < 4) return false;
  s.vptara = std::string(code.substr(0, 2));
  s.vpcampionat = std::string(code.substr(2, 2));
  return true;
}

bool setAdvancedStats(ProgramState::Upcoming& u, int position) {
  position = std::clamp(position, 1, int(kAdvancedStatsItems.size()));
  u.vpfiltruupcoming[23] = position;
  // A short mask is filled up with '1', so the positions added before the twelfth still read as
  // shown.
  if (u.vphidecolumns.size() < 12) u.vphidecolumns.resize(12, '1');
  u.vphidecolumns[11] = position == 1 ? '0' : '1';
  return position != 1;
}

}  // namespace zelkor::upcoming
