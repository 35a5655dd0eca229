/*
 * Carries the ticks of a breakdown table over into the next calculation or into the saved lists.
 * Removing and keeping take the ticked rows out of the table, collect their codes in the state and
 * set the calculation type that makes BaseSetBuilder::build apply those lists. The two "add"
 * actions work the other way round: they take the rows left unticked and save them to one of eight
 * numbered lists, in the settings first and then in the state. The remaining functions find a free
 * list and give the source text for Quandrel.
 */
#include "advancedgoals/breakdownactions.h"

#include <algorithm>

#include "data/coretables.h"
#include "data/settings.h"
#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

// Appends the code (and ":" for a team) of every ticked row shown to
// `leagues` or `teams`, and deletes the row.
bool takeTickedRows(Table& t, const std::vector<int>& shown, AgsState& st, std::string& leagues,
                    std::string& teams) {
  const bool byLeague = st.vpleaguesteams == "leagues", byTeam = st.vpleaguesteams == "teams";
  if (!byLeague && !byTeam) return false;
  const Field tick = t.field("lineselect"), league = t.field("codleague"), team = t.field("codechipa");
  for (int r : shown) {
    // `shown` may still name rows that an earlier call deleted, so these are passed over and no
    // code is added twice.
    if (t.isDeleted(r) || !t.flag(tick, r)) continue;
    if (byLeague) {
      const std::string code(text::trim(t.raw(league, r)));
      // League codes are joined without a separator, "12" and "07" becoming "1207", so nothing in
      // the string marks where one ends. A row with a blank code adds nothing but is still
      // deleted.
      if (!code.empty()) leagues += code;
    } else {
      teams += std::string(text::trim(t.raw(team, r))) + ":";
    }
    t.remove(r);
  }
  // Set even when no row was ticked, so the next run uses the lists as they stand.
  st.vpcalculatetype = byLeague ? mode::kLeagueLists : mode::kTeamLists;
  return true;
}

// A My Leagues row as the start repairs it: a row of another layout reads
// as nothing selected.
std::string repairedLeagueRows(const std::string& first, const std::string& second) {
  // Each half is judged by itself, so one bad row does not cost the user the other. The length is
  // tested first because substr throws when its start lies past the end. Two accepted rows make
  // 356 characters, or 89 entries of 4.
  const bool firstOk = first.size() == 180 && first.substr(176, 2) == "16";
  const bool secondOk = second.size() == 176 && second.substr(0, 2) == "16" && second.substr(172, 2) == "45";
  return (firstOk ? first : std::string(kMyLeaguesDefault1)) + (secondOk ? second : std::string(kMyLeaguesDefault2));
}

std::vector<int> untickedShown(const Table& t, const std::vector<int>& shown) {
  const Field tick = t.field("lineselect");
  std::vector<int> out;
  for (int r : shown)
    if (!t.isDeleted(r) && !t.flag(tick, r)) out.push_back(r);
  return out;
}

}  // namespace

// The keep lists are emptied so that removing and keeping are never in force together, while the
// excluded lists grow with each call. The mode is checked first: with any other value nothing is
// cleared.
bool removeTickedRows(Table& t, const std::vector<int>& shown, AgsState& st) {
  if (st.vpleaguesteams != "leagues" && st.vpleaguesteams != "teams") return false;
  st.vpkeepleaguesnew.clear();
  st.vpkeepteamsnew.clear();
  return takeTickedRows(t, shown, st, st.vpexcludedleaguesnew, st.vpexcludedteamsnew);
}

// The mirror of removeTickedRows: the excluded lists are emptied and the keep lists grow. The
// ticked rows leave the table here too.
bool keepTickedRows(Table& t, const std::vector<int>& shown, AgsState& st) {
  if (st.vpleaguesteams != "leagues" && st.vpleaguesteams != "teams") return false;
  st.vpexcludedleaguesnew.clear();
  st.vpexcludedteamsnew.clear();
  return takeTickedRows(t, shown, st, st.vpkeepleaguesnew, st.vpkeepteamsnew);
}

// Merges into the list: flags are switched to 'T' and none is switched off, so leagues chosen
// earlier stay. `n` counts from 1, while the keys and the state count from 0.
bool addToMyLeagues(Context& ctx, const Table& t, const std::vector<int>& shown, int n) {
  n = std::clamp(n, 1, 8);
  SettingsStore& settings = ctx.settings();
  const auto keys = leagueListKeys(n - 1);
  std::string list = repairedLeagueRows(std::string(text::trim(settings.settingsread(keys[0]).value)),
                                        std::string(text::trim(settings.settingsread(keys[1]).value)));
  // Entry k of the list is record k of the leagues table.
  const Table& leagues = ctx.tables().at(zelkor::slot::campionate);
  const Field cod = leagues.field("cod");
  const std::vector<int> leagueRows = leagues.rows();
  const Field league = t.field("codleague");
  for (int r : untickedShown(t, shown)) {
    const std::string_view code = text::trim(t.raw(league, r));
    if (code.empty()) continue;
    for (size_t k = 0; k < leagueRows.size(); ++k) {
      if (text::trim(leagues.raw(cod, leagueRows[k])) != code) continue;
      // An entry is 4 characters with its flag in the third. League 0 has its flag at 2 and league
      // 45 at 182, which is position 2 of the second row when the first has 180 characters. A
      // league past the end of the list is skipped.
      const size_t flag = 4 * k + 2;
      if (flag < list.size()) list[flag] = 'T';
      break;
    }
  }
  // Both rows in one step: the list is never half old, half new.
  const std::string rows[] = {list.substr(0, 180), list.size() > 176 ? list.substr(list.size() - 176) : list};
  // Written before the list in memory is replaced, so a write that throws leaves the state as it
  // was.
  settings.settingswriteRows(keys, rows);
  ctx.state().lists.vpmyleagues[size_t(n - 1)] = list;
  ctx.prompter().tell(Icon::Information, "Info.", "My Leagues " + std::to_string(n) + " updated!");
  return true;
}

// Unlike addToMyLeagues this replaces the whole list. Too many rows or none at all ends the call
// before anything is written.
bool addToMyTeams(Context& ctx, const Table& t, const std::vector<int>& shown, int n) {
  n = std::clamp(n, 1, 8);
  const std::vector<int> rows = untickedShown(t, shown);
  if (rows.size() > 250) {
    ctx.prompter().tell(Icon::Information, "Info", "The maximum number of selected teams is 250");
    return false;
  }
  if (rows.empty()) {
    ctx.prompter().tell(Icon::Information, "Info", "No teams to add. All teams are removed.");
    return false;
  }
  const Field team = t.field("codechipa");
  std::string list;
  // The code is not trimmed: membershipOf walks the list in fixed steps, so a shortened entry
  // would shift all those after it.
  for (int r : rows) list += t.raw(team, r).substr(0, 5);
  // The state takes the new list only once the settings have accepted it, which keeps the two
  // alike after a failure.
  if (!ctx.settings().updateTeamList(n - 1, list)) {
    ctx.prompter().tell(Icon::Warning, "My teams.", "The operation failed!");
    return false;
  }
  ctx.state().lists.vpmyteams[size_t(n - 1)] = list;
  ctx.prompter().tell(Icon::Information, "Info.", "My Teams " + std::to_string(n) + " updated!");
  return true;
}

// Reads the rows as they are stored, without the repair addToMyLeagues makes. One flag of either
// case is enough to count as in use.
bool myLeaguesInUse(Context& ctx, int n) {
  const auto keys = leagueListKeys(std::clamp(n, 1, 8) - 1);
  const std::string list =
      ctx.settings().settingsread(keys[0]).value + ctx.settings().settingsread(keys[1]).value;
  return list.find_first_of("Tt") != std::string::npos;
}

bool myTeamsInUse(Context& ctx, int n) {
  const auto keys = teamListKeys(std::clamp(n, 1, 8) - 1);
  return !text::trim(ctx.settings().settingsread(keys[0]).value).empty();
}

// Returns 1 when all eight lists are in use, so the caller cannot tell that from list 1 being
// free.
int firstFreeMyLeagues(Context& ctx) {
  for (int n = 1; n <= 8; ++n)
    if (!myLeaguesInUse(ctx, n)) return n;
  return 1;
}

int firstFreeMyTeams(Context& ctx) {
  for (int n = 1; n <= 8; ++n)
    if (!myTeamsInUse(ctx, n)) return n;
  return 1;
}

std::string quandrelSourceText(int position, const std::string& entryText) {
  // The position decides before the text is looked at: position 12 gives "AGS" whatever its text,
  // while position 3 with the text "Upcoming" gets there through the next test.
  if (position >= 11 && position <= 19) return "AGS";
  if (entryText == "Upcoming" || entryText == "Ratingv" || entryText == "Quandrel") return "AGS";
  return entryText;
}

}  // namespace zelkor::advancedgoals
