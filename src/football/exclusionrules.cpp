/*
 * Turns stored exclusion rules into removal flags on a list of games. exclusionRulesOf reads the
 * rules from a table, and applyRules runs them in order, asking ruleAction whether a rule drops,
 * keeps or does nothing before trying it on a game. An outcome code is decoded once for each rule,
 * then compared with the goals counted inside the rule's minutes. marketOutcome goes the other
 * way, from goals to a code that decode understands.
 */
#include "football/exclusionrules.h"

#include "data/storednumber.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "platform/text.h"

namespace zelkor::football {

// ---- outcomes ----

namespace {

// The line digit of "GO0".."AU4": 0 to 4, -1 otherwise.
int lineDigit(std::string_view code) { return code.size() == 3 && code[2] >= '0' && code[2] <= '4' ? code[2] - '0' : -1; }

enum class Kind { None, HomeWin, AwayWin, Draw, Total, Home, Away, Both, NotBoth, HomeLead, AwayLead, Score, HomeGoals, AwayGoals };
struct Decoded {
  // The fields over and line matter only for Total, Home and Away; the other kinds leave them at
  // their defaults.
  Kind kind = Kind::None;
  bool over = false;
  int line = 0;
};

Decoded decode(std::string_view code) {
  if (code == "HWX") return {Kind::HomeWin};
  if (code == "AWX") return {Kind::AwayWin};
  if (code == "DWX") return {Kind::Draw};
  if (code == "GGX") return {Kind::Both};
  if (code == "NGX") return {Kind::NotBoth};
  if (code == "HLX") return {Kind::HomeLead};
  if (code == "ALX") return {Kind::AwayLead};
  if (code == "CSX") return {Kind::Score};
  if (code == "HSX") return {Kind::HomeGoals};
  if (code == "ASX") return {Kind::AwayGoals};
  const int k = lineDigit(code);
  // The test on k comes first because a digit of 0 or more proves the code has three characters,
  // so code[1] and code[0] exist.
  if (k < 0 || (code[1] != 'O' && code[1] != 'U')) return {};
  const bool over = code[1] == 'O';
  switch (code[0]) {
    case 'G': return {Kind::Total, over, k};
    case 'H': return {Kind::Home, over, k};
    case 'A': return {Kind::Away, over, k};
    default: return {};
  }
}

bool happened(const Decoded& d, int n, int h, int a) {
  auto line = [&](int goals) { return d.over ? goals > d.line : goals < d.line + 1; };
  switch (d.kind) {
    case Kind::None: return false;
    case Kind::HomeWin: return h > a;
    case Kind::AwayWin: return a > h;
    case Kind::Draw: return h == a;
    case Kind::Total: return line(h + a);
    case Kind::Home: return line(h);
    case Kind::Away: return line(a);
    case Kind::Both: return h >= 1 && a >= 1;
    case Kind::NotBoth: return h == 0 || a == 0;
    case Kind::HomeLead: return h - a == n;
    case Kind::AwayLead: return a - h == n;
    case Kind::Score: return n >= 0 && n <= 99 && h == n / 10 && a == n % 10;
    case Kind::HomeGoals: return h == n;
    case Kind::AwayGoals: return a == n;
  }
  return false;
}

}  // namespace

bool isOutcomeCode(std::string_view code) { return decode(code).kind != Kind::None; }

bool outcomeHappened(std::string_view code, int n, int h, int a) { return happened(decode(code), n, h, a); }

std::optional<MarketOutcome> marketOutcome(int market, int h, int a) {
  auto line = [](char side, int k, bool over) {
    return MarketOutcome{std::string(1, side) + (over ? "O" : "U") + char('0' + k), kNoCount};
  };
  if (market == 1) return MarketOutcome{h > a ? "HWX" : a > h ? "AWX" : "DWX", kNoCount};
  if (market >= 3 && market <= 7) return line('G', market - 3, h + a > market - 3);
  if (market >= 9 && market <= 13) return line('H', market - 9, h > market - 9);
  if (market >= 15 && market <= 19) return line('A', market - 15, a > market - 15);
  if (market == 21) return MarketOutcome{bothScored(h, a) ? "GGX" : "NGX", kNoCount};
  // The lead keeps its sign: 0-2 gives "HLX" with -2, which happened matches because it compares h
  // - a with the same number.
  if (market == 23) return MarketOutcome{"HLX", h - a};
  if (market == 25) return MarketOutcome{"ALX", a - h};
  if (market == 27) return MarketOutcome{"CSX", 10 * h + a};
  if (market == 29) return MarketOutcome{"HSX", h};
  if (market == 31) return MarketOutcome{"ASX", a};
  return std::nullopt;
}

// ---- rules ----

namespace {

std::string_view code(std::string_view s) { return text::trim(s); }

bool plays(const RuleGame& g, const std::string& team) {
  // The empty test matters for kinds 17 and 22, which may have only one team filled in: the
  // missing one must not match a game whose team code is blank.
  return !team.empty() && (code(g.home) == team || code(g.away) == team);
}

// Kinds 13 to 22 by what they name: 0 a game, 1 a league, 2 the home
// team, 3 the away team, 4 either.
int namedBy(int kind) { return (kind - 13) % 5; }

}  // namespace

// A rule without a name has to give None: a Keep that matches no game would make applyRules remove
// every game still left.
RuleAction ruleAction(const ExclusionRule& r) {
  if (r.kind == 23) return isOutcomeCode(r.outcome) ? RuleAction::Drop : RuleAction::None;
  if (r.kind < 13 || r.kind > 22) return RuleAction::None;
  bool names = false;
  // Kinds 13 to 17 and 18 to 22 name things in the same order, so 16 and 21 both reach case 3 and
  // need the away code; the comparison with 18 below then tells drop from keep.
  switch (namedBy(r.kind)) {
    case 0: names = !r.game.empty(); break;
    case 1: names = !r.league.empty(); break;
    case 2: names = !r.home.empty(); break;
    case 3: names = !r.away.empty(); break;
    default: names = !r.home.empty() || !r.away.empty(); break;
  }
  if (!names) return RuleAction::None;
  return r.kind >= 18 ? RuleAction::Keep : RuleAction::Drop;
}

namespace {

// ruleNames for a rule that does something, its outcome decoded once for
// all the games it is tried on.
bool namesGame(const ExclusionRule& r, const Decoded& outcome, const RuleGame& g) {
  // Kind 23 must be taken before the switch, since namedBy would give 0 for it and treat it as a
  // game rule.
  if (r.kind == 23)
    return happened(outcome, r.count, football::goalsInWindow(g.mgolh, r.from, r.to),
                    football::goalsInWindow(g.mgola, r.from, r.to));
  switch (namedBy(r.kind)) {
    case 0: return code(g.code) == r.game;
    // The league is the first four characters of the trimmed game code; a shorter code is compared
    // whole.
    case 1: return code(g.code).substr(0, 4) == r.league;
    case 2: return plays(g, r.home);
    case 3: return plays(g, r.away);
    default: return plays(g, r.home) || plays(g, r.away);
  }
}

}  // namespace

bool ruleNames(const ExclusionRule& r, const RuleGame& g) {
  // namesGame relies on this check: kind 24, for one, would land on the league case, as (24 - 13)
  // % 5 is 1.
  if (ruleAction(r) == RuleAction::None) return false;
  return namesGame(r, decode(r.outcome), g);
}

// All rules narrow one shared set, so two Keep rules leave just the games that both name. The
// rules' own codes are compared as they stand and must come trimmed; the marked field is not
// consulted here.
void applyRules(std::span<const ExclusionRule> rules, RuleKinds kinds, std::span<uint8_t> removed,
                const std::function<RuleGame(size_t)>& gameAt) {
  for (const ExclusionRule& rule : rules) {
    if (kinds == RuleKinds::GamesLeaguesTeams && rule.kind == 23) continue;
    const RuleAction action = ruleAction(rule);
    if (action == RuleAction::None) continue;
    const Decoded outcome = decode(rule.outcome);
    for (size_t i = 0; i < removed.size(); ++i) {
      if (removed[i]) continue;
      // gameAt runs only for games still left, and the text views it returns must stay valid until
      // namesGame is done.
      const bool named = namesGame(rule, outcome, gameAt(i));
      // Drop removes on a match and Keep on a miss, so one comparison serves both.
      if (named == (action == RuleAction::Drop)) removed[i] = 1;
    }
  }
}

std::vector<ExclusionRule> exclusionRulesOf(const Table& t) {
  const Field kind = t.field("noexcluded"), game = t.field("codemeci"), league = t.field("codeleague"),
              home = t.field("codeteamh"), away = t.field("codeteama");
  const std::optional<Field> outcome = t.findField("moutcome"), from = t.findField("agsmin1"),
                             to = t.findField("agsmin2"), count = t.findField("nogoals"),
                             marked = t.findField("marked");
  auto trimmed = [&](Field f, int r) { return std::string(text::trim(t.str(f, r))); };
  std::vector<ExclusionRule> rules;
  t.forEach([&](int r) {
    ExclusionRule rule;
    rule.kind = storedInt(t, kind, r);
    rule.game = trimmed(game, r);
    rule.league = trimmed(league, r);
    rule.home = trimmed(home, r);
    rule.away = trimmed(away, r);
    // A missing column leaves the defaults of ExclusionRule: outcome "x", minutes 1 to 90 and
    // count 99. Without an outcome column, a rule of kind 23 therefore does nothing.
    if (outcome) rule.outcome = trimmed(*outcome, r);
    if (from) rule.from = storedInt(t, *from, r, kStoredMinute);
    if (to) rule.to = storedInt(t, *to, r, kStoredMinute);
    if (count) rule.count = storedInt(t, *count, r);
    if (marked) {
      const Value v = t.get(*marked, r);
      rule.marked = std::holds_alternative<bool>(v) ? std::get<bool>(v)
                    : std::holds_alternative<double>(v) ? std::get<double>(v) == 1
                                                        : false;
    }
    rules.push_back(std::move(rule));
  });
  return rules;
}

}  // namespace zelkor::football
