/*
 * Turns the window's current rule, the stored rules and the breakdown's lists into removal flags
 * on a run's base set, and writes a game's goal order as a string of digits. Rules, whether built
 * from the state by currentRules or taken from the marked stored ones, go through apply to
 * football::applyRules. Keeping an outcome's games and the breakdown's lists are loops of their
 * own, which skip games already flagged. The records and removed arrays run in parallel, so one
 * index serves both.
 */
#include "advancedgoals/rules.h"

#include <algorithm>

#include <unordered_set>

#include "advancedgoals/games.h"
#include "football/goalminutes.h"

namespace zelkor::advancedgoals {

namespace {

using football::ExclusionRule;

bool set(const std::string& code) { return !code.empty() && code != kNoCode; }

ExclusionRule rule(int kind) {
  ExclusionRule r;
  r.kind = kind;
  return r;
}

void apply(BaseSet& s, const Table& t, std::span<const ExclusionRule> rules) {
  const GameColumns g(t);
  football::applyRules(rules, football::RuleKinds::All, s.removed, [&](size_t i) {
    // The callback gets a position in the base set, not a record number; s.records turns it into
    // the record whose columns are read.
    const int r = s.records[i];
    return football::RuleGame{g.code(r), g.home(r), g.away(r), g.mgolh(r), g.mgola(r)};
  });
}

// The codes of a list run together, `width` characters an entry (a team
// entry's ":" after its code is not part of it).
std::unordered_set<std::string> entries(std::string_view list, size_t width, size_t code) {
  std::unordered_set<std::string> out;
  // Steps by the whole entry but reads just the code: with width 6 and code 5, "AB12C:DE34F:"
  // gives "AB12C" and "DE34F". A short last piece is taken as it is, and an entry of blanks is
  // left out.
  for (size_t at = 0; at < list.size(); at += width) {
    std::string_view e = list.substr(at, code);
    while (!e.empty() && e.back() == ' ') e.remove_suffix(1);
    while (!e.empty() && e.front() == ' ') e.remove_prefix(1);
    if (!e.empty()) out.emplace(e);
  }
  return out;
}

}  // namespace

std::vector<ExclusionRule> currentRules(const AgsState& st, bool withOutcome) {
  std::vector<ExclusionRule> rules;
  auto add = [&](int kind, const std::string& code, std::string ExclusionRule::*field) {
    if (!set(code)) return;
    ExclusionRule r = rule(kind);
    r.*field = code;
    rules.push_back(std::move(r));
  };
  add(13, st.vpagsexcludedgames, &ExclusionRule::game);
  add(14, st.vpagsexcludedleagues, &ExclusionRule::league);
  add(15, st.vpagsexcludedteamsh, &ExclusionRule::home);
  add(16, st.vpagsexcludedteamsa, &ExclusionRule::away);
  add(18, st.vpagsonlygames, &ExclusionRule::game);
  add(19, st.vpagsonlyleagues, &ExclusionRule::league);
  const bool home = set(st.vpagsonlyteamsh), away = set(st.vpagsonlyteamsa);
  // With both teams set, one rule of kind 22 carries them, since rules 20 and 21 one after the
  // other would leave only the games between the two.
  if (home && away) {
    ExclusionRule r = rule(22);
    r.home = st.vpagsonlyteamsh;
    r.away = st.vpagsonlyteamsa;
    rules.push_back(std::move(r));
  } else if (home) {
    add(20, st.vpagsonlyteamsh, &ExclusionRule::home);
  } else if (away) {
    add(21, st.vpagsonlyteamsa, &ExclusionRule::away);
  }
  if (withOutcome && football::isOutcomeCode(st.vpagsmarketoutcome)) {
    ExclusionRule r = rule(23);
    r.outcome = st.vpagsmarketoutcome;
    r.from = st.vpagsmin1;
    r.to = st.vpagsmin2;
    r.count = st.vpagsnumbergoals;
    rules.push_back(std::move(r));
  }
  return rules;
}

void applyCurrentRule(BaseSet& s, const Table& t, const AgsState& st) { apply(s, t, currentRules(st)); }

void applyStoredRules(BaseSet& s, const Table& t, std::span<const ExclusionRule> rules) {
  std::vector<ExclusionRule> marked;
  for (const ExclusionRule& r : rules)
    if (r.marked) marked.push_back(r);
  apply(s, t, marked);
}

void keepOnlyOutcome(BaseSet& s, const Table& t, const AgsState& st) {
  // The outcome is left out of this list because here it decides what stays: in the loop below, a
  // game the rule does not name is the one flagged.
  apply(s, t, currentRules(st, false));
  if (!football::isOutcomeCode(st.vpagsmarketoutcome)) return;
  // Everything removed so far stays removed; of the rest only the games of
  // the outcome are kept: a keep of the outcome's games.
  ExclusionRule keep = rule(23);
  keep.outcome = st.vpagsmarketoutcome;
  keep.from = st.vpagsmin1;
  keep.to = st.vpagsmin2;
  keep.count = st.vpagsnumbergoals;
  const GameColumns g(t);
  for (size_t i = 0; i < s.records.size(); ++i) {
    if (s.removed[i]) continue;
    const int r = s.records[i];
    if (!football::ruleNames(keep, {g.code(r), g.home(r), g.away(r), g.mgolh(r), g.mgola(r)})) s.removed[i] = 1;
  }
}

void applyBreakdownLists(BaseSet& s, const Table& t, const AgsState& st, football::Venue venue) {
  const GameColumns g(t);
  const auto droppedLeagues = entries(st.vpexcludedleaguesnew, 4, 4);
  const auto droppedTeams = entries(st.vpexcludedteamsnew, 6, 5);
  const auto keptLeagues = entries(st.vpkeepleaguesnew, 4, 4);
  const auto keptTeams = entries(st.vpkeepteamsnew, 6, 5);
  auto has = [](const std::unordered_set<std::string>& set, std::string_view code) {
    return set.count(std::string(code)) > 0;
  };
  auto plays = [&](const std::unordered_set<std::string>& teams, int r) {
    return (venue != football::Venue::Away && has(teams, g.home(r))) ||
           (venue != football::Venue::Home && has(teams, g.away(r)));
  };
  for (size_t i = 0; i < s.records.size(); ++i) {
    if (s.removed[i]) continue;
    const int r = s.records[i];
    // A removed league or team wins over a kept one, and when both kept lists have entries a game
    // must pass both. At venue Home a removed team's away games are not dropped on its account.
    const bool drop = has(droppedLeagues, g.league(r)) || plays(droppedTeams, r) ||
                      (!keptLeagues.empty() && !has(keptLeagues, g.league(r))) ||
                      (!keptTeams.empty() && !plays(keptTeams, r));
    if (drop) s.removed[i] = 1;
  }
}

std::string goalSequence(std::string_view mgolh, std::string_view mgola) {
  // football::goalOrder's order, written straight out: a run writes one for
  // every kept game.
  char out[2 * 2 * football::kMinutes];
  // The buffer has room for two goals a side in each minute, and n is not checked against it. Home
  // goals at 10 and 50 with an away "D" at 30 give "1221".
  size_t n = 0;
  football::forEachGoalInOrder(mgolh, mgola, [&](int, bool home) { out[n++] = home ? '1' : '2'; });
  return std::string(out, n);
}

}  // namespace zelkor::advancedgoals
