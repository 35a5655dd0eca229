/*
 * Narrows the list of upcoming games to what the user chose to keep, then removes what they chose
 * to exclude, and flags the teams found in their own lists. Menu positions become a LeagueChoice
 * through keepChoiceAt and excludeChoiceAt, and keepBy and excludeBy act on it, mostly through a
 * predicate from Matcher. The steps change the same table in turn, so the exclusion sees only the
 * games the keep choice left. The exclusion rules must already be in the inputs;
 * readExclusionRules loads them from their table.
 */
#include "upcoming/selection.h"

#include <functional>

#include "football/lists.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

using Kind = LeagueChoice::Kind;

LeagueChoice choice(Kind k, int list = 0, int row = 0) { return {k, list, row}; }

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// The games of the list, by their fields.
struct Game {
  // Holds references only, so the table and its fields must outlive it. It reads the current
  // records, and the first four characters of a game's code are its league, the first two its
  // country.
  const Table& t;
  const UpcomingFields& f;
  std::string_view code(int r) const { return text::trimRight(t.raw(f.codmeci, r)); }
  std::string_view league(int r) const { return t.raw(f.codmeci, r).substr(0, 4); }
  std::string_view country(int r) const { return t.raw(f.codmeci, r).substr(0, 2); }
  std::string_view home(int r) const { return text::trimRight(t.raw(f.codechipa1, r)); }
  std::string_view away(int r) const { return text::trimRight(t.raw(f.codechipa2, r)); }
  bool labelled(int r) const { return !text::trim(t.raw(f.verif, r)).empty(); }
};

void removeIf(Table& list, const std::function<bool(int)>& drop) {
  for (int r : list.rows())
    if (drop(r)) list.remove(r);
}
void keepIf(Table& list, const std::function<bool(int)>& keep) {
  removeIf(list, [&](int r) { return !keep(r); });
}

// The codes stand five characters apart, four for the code and one between. A text of 14
// characters holds codes at 0, 5 and 10; the last needs no separator, and a match across two codes
// is impossible.
bool statisticLeague(std::string_view league) {
  for (size_t at = 0; at + 4 <= kStatisticLeagues.size(); at += 5)
    if (kStatisticLeagues.substr(at, 4) == league) return true;
  return false;
}

// Less than one entry's width after trimming counts as no teams, so a list of blanks is empty too.
bool teamListEmpty(std::string_view list) { return text::trimRight(list).size() < football::kTeamEntryWidth; }

// List 8 is the virtual list; the other numbers index vpmyteams from 0, so the caller must pass a
// number within it.
const std::string& teamList(const SelectionInputs& in, int list) {
  return list == 8 ? in.lists->vpmyteamsvirtual : in.lists->vpmyteams[size_t(list)];
}

// The leagues of a My leagues list that are chosen (`chosen`) or not.
std::vector<std::string> listLeagues(const SelectionInputs& in, int list, bool chosen) {
  std::vector<std::string> out;
  for (const football::LeagueListEntry& e : football::leagueListEntries(in.lists->vpmyleagues[size_t(list)], in.leagueCount))
    if (e.chosen == chosen) out.push_back(e.league);
  return out;
}

bool among(const std::vector<std::string>& leagues, std::string_view league) {
  for (const std::string& l : leagues)
    if (l == league) return true;
  return false;
}

bool isTeamChoice(Kind k) {
  return k == Kind::TeamsAny || k == Kind::TeamsBetween || k == Kind::TeamsHome || k == Kind::TeamsAway;
}

void tellNoTeams(Prompter& prompter) { prompter.tell(Icon::Information, "My teams.", "You did not define your teams!"); }

// Whether game r is in the set a choice names; nullopt when the choice
// names no set (nothing to do).
struct Matcher {
  const Game& g;
  const SelectionInputs& in;

  // The predicates refer to the game reader and the list texts, not to the Matcher, so they may
  // outlive the temporary Matcher but not the inputs. Kinds without a case give an empty function,
  // and calling that throws std::bad_function_call. The callers therefore handle MyLeagues and
  // Nothing first, and only excludeBy meets ExclusionRules.
  std::function<bool(int)> of(const LeagueChoice& c) const {
    switch (c.kind) {
      case Kind::All: return [](int) { return true; };
      case Kind::Selected: {
        const std::string league = in.selectedLeague;
        // The length test keeps an empty selection from matching a game with a blank code. With no
        // league selected nothing matches: keeping empties the list and excluding removes nothing.
        return [&g = g, league](int r) { return league.size() == 4 && g.league(r) == league; };
      }
      case Kind::TeamsAny: {
        const std::string& l = teamList(in, c.list);
        return [&g = g, &l](int r) { return football::myTeamsListHas(l, g.home(r)) || football::myTeamsListHas(l, g.away(r)); };
      }
      case Kind::TeamsBetween: {
        const std::string& l = teamList(in, 0);
        return [&g = g, &l](int r) { return football::myTeamsListHas(l, g.home(r)) && football::myTeamsListHas(l, g.away(r)); };
      }
      case Kind::TeamsHome: {
        const std::string& l = teamList(in, 0);
        return [&g = g, &l](int r) { return football::myTeamsListHas(l, g.home(r)); };
      }
      case Kind::TeamsAway: {
        const std::string& l = teamList(in, 0);
        return [&g = g, &l](int r) { return football::myTeamsListHas(l, g.away(r)); };
      }
      case Kind::MyGames: return [&g = g](int r) { return g.labelled(r); };
      case Kind::League: {
        // Rows count from 1, so row 1 reads leagueCodes[0]. A row out of range gives an empty
        // code, which matches no game.
        const std::string league =
            c.row >= 1 && c.row <= int(in.leagueCodes.size()) ? trimmed(in.leagueCodes[size_t(c.row - 1)]) : "";
        return [&g = g, league](int r) { return league.size() == 4 && g.league(r) == league; };
      }
      case Kind::StatisticLeagues: return [&g = g](int r) { return statisticLeague(g.league(r)); };
      default: return {};
    }
  }
};

void dropCupsAndTournament(Table& list, const Game& g) {
  removeIf(list, [&](int r) { return g.country(r) == "90" || g.country(r) == "95"; });
}

// Each rule acts on what the rules before it left: 13 to 17 remove the
// games they name, 18 to 22 keep only those; the outcome rules (23, 27)
// and unknown kinds do nothing here.
void applyRules(Table& list, const Game& g, const std::vector<ExclusionRule>& rules) {
  // The flags in removed run parallel to this copy of the rows, so the records are removed only
  // after the rules have finished; removing them earlier could break the match between index and
  // record.
  const std::vector<int> rows = list.rows();
  std::vector<uint8_t> removed(rows.size(), 0);
  football::applyRules(rules, football::RuleKinds::GamesLeaguesTeams, removed, [&](size_t i) {
    const int r = rows[i];
    return football::RuleGame{g.code(r), g.home(r), g.away(r), {}, {}};
  });
  for (size_t i = 0; i < rows.size(); ++i)
    if (removed[i]) list.remove(rows[i]);
}

void keepBy(Table& list, const Game& g, const SelectionInputs& in, const LeagueChoice& c, Prompter& prompter) {
  if (c.kind == Kind::Nothing || c.kind == Kind::All) return;
  if (c.kind == Kind::MyLeagues) {
    // Only leagues the list marks as not chosen go. A league missing from the list stays, which
    // keeping just the chosen ones would not allow.
    const std::vector<std::string> out = listLeagues(in, c.list, false);
    removeIf(list, [&](int r) { return among(out, g.league(r)); });
    return;
  }
  if (isTeamChoice(c.kind) && teamListEmpty(teamList(in, c.kind == Kind::TeamsAny ? c.list : 0))) {
    tellNoTeams(prompter);
    // Without teams nothing can match, so the user is told and the list ends up empty rather than
    // unfiltered.
    keepIf(list, [](int) { return false; });
    return;
  }
  keepIf(list, Matcher{g, in}.of(c));
  if (isTeamChoice(c.kind)) dropCupsAndTournament(list, g);
}

void excludeBy(Table& list, const Game& g, const SelectionInputs& in, const LeagueChoice& c, Prompter& prompter) {
  switch (c.kind) {
    case Kind::Nothing:
    case Kind::All: return;
    case Kind::ExclusionRules: applyRules(list, g, in.rules); return;
    // The mirror of keepBy: here the chosen leagues go, and a league missing from the list stays
    // again.
    case Kind::MyLeagues: {
      const std::vector<std::string> out = listLeagues(in, c.list, true);
      removeIf(list, [&](int r) { return among(out, g.league(r)); });
      return;
    }
    default: break;
  }
  if (isTeamChoice(c.kind)) {
    // With no teams defined the user is told and no game is removed on account of its teams; the
    // country filter below still runs.
    if (teamListEmpty(teamList(in, c.kind == Kind::TeamsAny ? c.list : 0))) tellNoTeams(prompter);
    else removeIf(list, Matcher{g, in}.of(c));
    dropCupsAndTournament(list, g);
    return;
  }
  removeIf(list, Matcher{g, in}.of(c));
}

}  // namespace

// Positions count from 1, and those without a choice (2, 4, 14, 19, 28, 30 and any past the end)
// give Nothing, which leaves the list as it is. The league block moves what follows it: with 10
// league rows, 31 to 40 are rows 1 to 10 and 41 is the statistic leagues.
LeagueChoice keepChoiceAt(int p, int leagueRows) {
  if (p == 1) return choice(Kind::All);
  if (p == 3) return choice(Kind::Selected);
  if (p >= 5 && p <= 13) return choice(Kind::MyLeagues, p - 5);
  if (p == 15) return choice(Kind::TeamsAny, 0);
  if (p == 16) return choice(Kind::TeamsBetween);
  if (p == 17) return choice(Kind::TeamsHome);
  if (p == 18) return choice(Kind::TeamsAway);
  if (p >= 20 && p <= 26) return choice(Kind::TeamsAny, p - 19);
  if (p == 27) return choice(Kind::TeamsAny, 8);
  if (p == 29) return choice(Kind::MyGames);
  if (p >= 31 && p <= 30 + leagueRows) return choice(Kind::League, 0, p - 30);
  if (p == 31 + leagueRows) return choice(Kind::StatisticLeagues);
  return choice(Kind::Nothing);
}

// Numbered differently from the keep menu, so a position must never be passed to the other
// function: 13 is the first team list here but the last My leagues list there. With 10 league
// rows, 19 to 28 are the leagues and 29 the statistic leagues.
LeagueChoice excludeChoiceAt(int p, int leagueRows) {
  if (p == 2) return choice(Kind::Selected);
  if (p == 3) return choice(Kind::ExclusionRules);
  if (p >= 4 && p <= 12) return choice(Kind::MyLeagues, p - 4);
  if (p == 13) return choice(Kind::TeamsAny, 0);
  if (p == 14) return choice(Kind::TeamsHome);
  if (p == 15) return choice(Kind::TeamsAway);
  if (p == 16) return choice(Kind::TeamsAny, 1);
  if (p == 17) return choice(Kind::TeamsAny, 2);
  if (p == 18) return choice(Kind::MyGames);
  if (p >= 19 && p <= 18 + leagueRows) return choice(Kind::League, 0, p - 18);
  if (p == 19 + leagueRows) return choice(Kind::StatisticLeagues);
  return choice(Kind::Nothing);
}

std::vector<ExclusionRule> readExclusionRules(TableStore& store) {
  const auto path = store.locate("agsexcluded");
  // No such table means no rules, not an error.
  if (!path) return {};
  try {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    return football::exclusionRulesOf(Table::open(store.files(), *path, readOnly));
  } catch (const Failure& f) {
    // Keeps the failure's number and message but names the table, so the user can tell which file
    // stopped the run.
    throw Failure::refusal(f.number(), "The exclusion rules (agsexcluded) cannot be read: " + f.message(),
                           "readExclusionRules");
  }
}

void applySelection(Table& list, const UpcomingFields& f, const SelectionInputs& in, int keepPosition,
                    int excludePosition, Prompter& prompter) {
  const Game g{list, f};
  const int rows = int(in.leagueCodes.size());
  // The count must be that of the same leagueCodes the Matcher indexes, or a menu position would
  // lead to the wrong league.
  keepBy(list, g, in, keepChoiceAt(keepPosition, rows), prompter);
  if (excludePosition > 1) excludeBy(list, g, in, excludeChoiceAt(excludePosition, rows), prompter);

  // My-teams flags from lists 1 to 3 only.
  list.forEach([&](int r) {
    bool home = false, away = false;
    for (int k = 0; k < 3; ++k) {
      home = home || football::myTeamsListHas(in.lists->vpmyteams[size_t(k)], g.home(r));
      away = away || football::myTeamsListHas(in.lists->vpmyteams[size_t(k)], g.away(r));
    }
    // Both flags are written for each remaining game, 0 included, so values from an earlier
    // selection do not linger.
    list.setNum(f.myteams1, r, home ? 1 : 0);
    list.setNum(f.myteams2, r, away ? 1 : 0);
  });
}

}  // namespace zelkor::upcoming
