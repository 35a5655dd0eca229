/*
 * Builds the live list for one day: it chooses the match records, copies them into the live table
 * and fills in what can be known before a refresh. LiveListOptions::of first gathers position,
 * clock, zone and league lists, so that the whole build works with one fixed time.
 * LiveEngine::buildTodayList then runs the steps in order: day, emptied table, labels, chosen
 * records, row texts, history. The dates and the outcome go into the program's shared live state,
 * which resetLiveVariables puts back to its start.
 */
#include <algorithm>
#include <set>
#include <span>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/odds.h"
#include "data/storednumber.h"
#include "football/lists.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "live/live.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::live {

namespace {

constexpr std::string_view kFailed =
    "Something happened. Please close the module and try again. If the error continues please contact me.";
constexpr std::string_view kUpdatingForm = "Please wait a few seconds.....updating form...";
constexpr std::string_view kUpdatingFormOf = "Please wait a few seconds.....Updating form:    ";
constexpr std::string_view kUpdatingTables = "Please wait a few seconds.....updating tables....";

// The league codes a My leagues list leaves unticked: each entry stands
// for country + "0" + division; a league without an entry stays.
std::set<std::string> untickedLeagues(std::string_view list) {
  std::set<std::string> out;
  for (const football::LeagueListEntry& e : football::leagueListEntries(list, kLeagueCount))
    if (!e.chosen) out.insert(e.league);
  return out;
}

// The result is a view into `code`, so it lives no longer than the text it was cut from. A code
// shorter than four characters is returned whole.
std::string_view leagueOfCode(std::string_view code) { return code.substr(0, std::min<size_t>(4, code.size())); }

}  // namespace

LiveListOptions LiveListOptions::of(Context& ctx, int position, Date picked) {
  LiveListOptions o;
  o.position = position;
  // Other positions leave the code empty; listedGames reads it for the single-league scope alone.
  if (scopeOf(position) == LeagueScope::OneLeague) o.leagueCode = leagueCodeOfItem(leagueItem(position));
  o.picked = picked;
  o.now = ctx.clock().now();
  const ProgramState& s = ctx.state();
  o.vptimezone = s.display.vptimezone;
  for (size_t i = 0; i < o.myLeagues.size(); ++i) o.myLeagues[i] = s.lists.vpmyleagues[i];
  return o;
}

Date matchDay(Date picked, DateTime now, int vptimezone) {
  if (picked != now.date) return picked;
  // Only the date of the shifted time is used. With zone 15 at 01:30 on the 10th the shift is -2
  // hours, giving 23:30 on the 9th, so the 9th is listed; zone 13 shifts by nothing.
  return odds::shiftHours(now, -(vptimezone - 13)).date;
}

std::unordered_map<std::string, std::string> myGamesLabels(const Table* mygames) {
  std::unordered_map<std::string, std::string> out;
  if (!mygames) return out;
  const auto code = mygames->findField("codmeci"), label = mygames->findField("verif");
  if (!code || !label) return out;
  mygames->forEach([&](int r) {
    const std::string v(text::trim(mygames->str(*label, r)));
    // When two rows share a trimmed code, the label visited last stays; a blank one does not erase
    // an earlier label.
    if (!v.empty()) out[std::string(text::trim(mygames->str(*code, r)))] = v;
  });
  return out;
}

std::vector<int> listedGames(const Table& m, football::MatchIndex& index, const LiveListOptions& o, Date day,
                             const std::unordered_map<std::string, std::string>& labels) {
  // The index has to take in the table's present records before dated() is asked below, or the
  // day's records would come from an older state.
  index.updateDated(m);
  const MatchFields f(m);
  const LeagueScope scope = scopeOf(o.position);
  std::set<std::string> unticked;
  if (scope == LeagueScope::MyLeagues) {
    // The result indexes the three lists directly, so it must be 0 to 2 for each My leagues
    // position.
    const int list = myLeaguesListOf(o.position);
    unticked = untickedLeagues(o.myLeagues[size_t(list)]);
  }
  std::span<const int> dayRecords;
  if (scope == LeagueScope::OneLeague) {
    // A code that is not four characters long gets the key -1 and the list comes out empty, rather
    // than falling back to all leagues.
    const int key = o.leagueCode.size() == 4 ? football::leagueKey(o.leagueCode) : -1;
    if (key < 0) return {};
    dayRecords = index.dated().league(key).between(day, day);
  } else {
    dayRecords = index.dated().all().between(day, day);
  }
  std::vector<int> out;
  for (int r : dayRecords) {
    const std::string_view code = m.raw(f.codmeci, r);
    if (football::isPostponed(m.raw(f.stare, r))) continue;
    const std::string_view league = leagueOfCode(code);
    // A single league needs no test here, because its records already came from that league's part
    // of the index. The label test trims the code, as the keys of myGamesLabels are trimmed.
    switch (scope) {
      case LeagueScope::AllLeagues:
        if (!isCoveredLeague(league)) continue;
        break;
      case LeagueScope::MyLeagues:
        if (unticked.count(std::string(league))) continue;
        break;
      case LeagueScope::MyGames:
        if (!labels.count(std::string(text::trim(code)))) continue;
        break;
      case LeagueScope::OneLeague: break;
    }
    out.push_back(r);
  }
  // One day's dated records come in record order already.
  return out;
}

std::string liveLeagueName(std::string_view gameCode) {
  // The three special countries are answered before the name table is asked, so the division plays
  // no part for them.
  const std::string_view country = codes::countryOf(gameCode);
  if (country == codes::kEuropeanCups) return "European cups";
  if (country == "95") return "World Cup";
  if (country == "96") return "European Championship";
  const int c = codes::value(country), d = codes::divisionOf(gameCode);
  const LeagueNameTables& names = leagueNameTables();
  return names.name(names.vpleagues, c, d);
}

void resetLiveVariables(Context& ctx) {
  ProgramState::Live& v = ctx.state().live;
  // The assignment returns the whole live state to its defaults, so the two dates must be written
  // after it.
  v = ProgramState::Live{};
  const DateTime now = ctx.clock().now();
  v.vpdate = now.date;
  v.vpdateu = matchDay(now.date, now, ctx.state().display.vptimezone);
}

void LiveEngine::fillRows(Context& ctx, Table& games, const std::unordered_map<std::string, std::string>& labels) {
  const LiveFields f(games);
  const int n = games.recordCount();
  // Read once for the whole run, so that each row is judged by the same rules.
  const std::optional<LiveFormRules> rules = storedFormRules(ctx.settings());
  ProgressRun progress(ctx.progress(), n + 1);
  if (rules) progress->status(kUpdatingForm);
  for (int r = 1; r <= n; ++r) {
    const std::string_view code = games.raw(f.codmeci, r);
    games.setStr(f.codsteag, r, codes::countryOf(code));
    games.setStr(f.league, r, liveLeagueName(code));
    // Labels are filled for the My games position only; elsewhere the map is empty and `verif` is
    // not written.
    if (!labels.empty()) {
      const auto it = labels.find(std::string(text::trim(code)));
      if (it != labels.end()) games.setStr(f.verif, r, it->second);
    }
    // Both forms start at 100% and applyForms works on the row afterwards; without stored rules
    // that step is skipped and these values stay.
    games.setStr(f.formhome, r, "100%");
    games.setStr(f.formaway, r, "100%");
    games.setStr(f.resultf, r,
                 football::resultText(storedInt(games, f.scor1, r, kStoredGoals),
                                      storedInt(games, f.scor2, r, kStoredGoals),
                                      storedInt(games, f.scorp1, r, kStoredGoals),
                                      storedInt(games, f.scorp2, r, kStoredGoals)));
    if (rules) {
      progress->status(std::string(kUpdatingFormOf) + std::string(text::trim(games.raw(f.txtechipa1, r))) + " - " +
                       std::string(text::trim(games.raw(f.txtechipa2, r))));
      applyForms(*rules, games, f, r);
    }
    progress->step(r);
  }
  progress->status(kUpdatingTables);
}

LiveListResult LiveEngine::buildTodayList(Context& ctx, const LiveListOptions& o) {
  LiveListResult result;
  ProgramState::Live& v = ctx.state().live;
  try {
    TableStore& store = ctx.tables();
    const Table& matches = store.at(zelkor::slot::meciuri);
    const Date day = matchDay(o.picked, o.now, o.vptimezone);
    // Stored before the table is emptied, so a failure in a later step still leaves the new dates
    // in the state.
    v.vpdate = o.picked;
    v.vpdateu = day;
    Table& games = liveGames(store);
    // The old rows must go first: fillRows walks records 1 to the count, and after this those are
    // just the ones appended below.
    games.zap();
    const std::unordered_map<std::string, std::string> labels =
        scopeOf(o.position) == LeagueScope::MyGames ? myGamesLabels(store.find(kMyGamesSlot))
                                                    : std::unordered_map<std::string, std::string>{};
    const std::vector<int> rows = listedGames(matches, index_, o, day, labels);
    games.appendRecords(matches, rows);
    fillRows(ctx, games, labels);
    history_.update(matches);
    // Reached only when each step above has succeeded; the handler below sets the flag to true
    // instead. A failure told there returns a result whose fields still have their defaults.
    v.vpgamestoday = false;
    result.built = true;
    result.games = int(rows.size());
    result.vpdate = v.vpdate;
    result.vpdateu = v.vpdateu;
  } catch (const Failure& f) {
    v.vpgamestoday = true;
    // A refusal is the window's to tell, in its own words (ui/refusals.h).
    if (f.isRefusal()) throw;
    ctx.prompter().tell(Icon::Information, "Error.", kFailed);
  }
  return result;
}

}  // namespace zelkor::live
