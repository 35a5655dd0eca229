/*
 * Settles bets from the scores of their games. settleAll first maps the game codes named by the
 * bets to match records, then takes each bet through MarketRules::find for its compiled rule and
 * settleBet for outcome, profit and result text, and writes the bet when something differs. The
 * rules are cached for the length of the pass, which also lets problems name each failing market
 * once at the end.
 */
#include "betting/settle.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "platform/text.h"
#include "football/matchstate.h"
#include "football/score.h"

namespace zelkor::betting {

using text::trim;

namespace {

// These names, kOutcomes and the five texts given to MarketRule::compile share one index. A change
// of order in one must be made in the others, including the field list in MarketRules::find.
constexpr std::array<const char*, 5> kConditionNames = {"fullwon", "halfwon", "halflost", "fulllost", "allback"};
constexpr std::array<int, 5> kOutcomes = {Won, HalfWon, HalfLost, Lost, Void};

const expr::Variables& scoreNames() {
  // MarketRule::outcome passes its values by position, in this same order.
  static const expr::Variables v{{"scor1", expr::Type::Number},
                                 {"scor2", expr::Type::Number},
                                 {"scorp1", expr::Type::Number},
                                 {"scorp2", expr::Type::Number}};
  return v;
}

}  // namespace

std::string resultText(const Scores& s) { return football::resultText(s.scor1, s.scor2, s.scorp1, s.scorp2); }

// For a stake of 10 at odds 1.90: won gives 9, half won 5 + 9.5 - 10 = 4.5, half lost -5 and lost
// -10. Void, like a pending bet, gives 0.
double profitOf(int outcome, double stake, double odds) {
  switch (outcome) {
    case Won: return stake * odds - stake;
    case HalfWon: return stake / 2 + (stake / 2) * odds - stake;
    case HalfLost: return stake / 2 - stake;
    case Lost: return -stake;
    default: return 0;
  }
}

MarketRule MarketRule::compile(const std::array<std::string, 5>& conditions) {
  MarketRule rule;
  for (size_t i = 0; i < conditions.size(); ++i) {
    const std::string_view text = trim(conditions[i]);
    if (text.empty()) continue;
    expr::Compiled c = expr::compile(text, scoreNames(), expr::Type::Logical);
    if (!c) {
      // The first error is the one kept; it is enough to make ok() false and so to hold back the
      // whole rule.
      if (rule.error_.empty()) rule.error_ = std::string(kConditionNames[i]) + ": " + c.error.text();
      continue;
    }
    rule.programs_[i] = std::move(*c.program);
  }
  return rule;
}

int MarketRule::outcome(const Scores& s) const {
  const std::array<Value, 4> values = {double(s.scor1), double(s.scor2), double(s.scorp1), double(s.scorp2)};
  int out = Lost;
  // The loop does not stop at the first true condition: when both fullwon and allback hold, the
  // bet ends Void.
  for (size_t i = 0; i < programs_.size(); ++i)
    if (programs_[i] && programs_[i]->passes(values)) out = kOutcomes[i];
  return out;
}

Settlement settleBet(double stake, double odds, const MarketRule& rule, const Scores& s) {
  Settlement st;
  st.outcome = rule.outcome(s);
  st.profit = profitOf(st.outcome, stake, odds);
  st.result = resultText(s);
  return st;
}

// The markets table is held by reference and must outlive this object.
MarketRules::MarketRules(const Table& markets) : markets_(markets), f_(markets) {}

const MarketRule* MarketRules::find(std::string_view name) {
  const std::string_view key = trim(name);
  auto it = rules_.find(key);
  if (it == rules_.end()) {
    // A name without a row is cached too, as an empty optional. It is then searched for once, and
    // problems can report it. Pointers handed out stay valid while further rules are added,
    // because map nodes do not move.
    std::optional<MarketRule> rule;
    const int r = markets_.locate([&](int rec) { return trim(markets_.raw(f_.name, rec)) == key; });
    if (r)
      rule = MarketRule::compile({markets_.str(f_.fullwon, r), markets_.str(f_.halfwon, r),
                                  markets_.str(f_.halflost, r), markets_.str(f_.fulllost, r),
                                  markets_.str(f_.allback, r)});
    it = rules_.emplace(std::string(key), std::move(rule)).first;
  }
  return it->second && it->second->ok() ? &*it->second : nullptr;
}

// Covers just the names already asked for through find, so it belongs after the pass.
std::string MarketRules::problems() const {
  std::string out;
  for (const auto& [name, rule] : rules_) {
    if (rule && rule->ok()) continue;
    if (!out.empty()) out += "\n";
    out += "\"" + name + "\": " + (rule ? rule->error() : std::string("no such market in the markets list"));
  }
  if (out.empty()) return out;
  return "These bets stay pending, their market cannot be settled:\n" + out;
}

SettlePassResult settleAll(Table& mybets, const Table& markets, const Table& meciuri) {
  SettlePassResult res;
  if (mybets.empty()) return res;
  const BetFields b(mybets);
  const MatchFields m(meciuri);

  // The games of the bets by code: one look over the match table's codes.
  std::unordered_map<std::string, int> games;
  games.reserve(size_t(mybets.count()) * 2);
  // A 0 means that no match record has been found for the code yet.
  mybets.forEach([&](int r) { games.emplace(std::string(trim(mybets.raw(b.codmeci, r))), 0); });
  const char* codes = meciuri.chars(m.codmeci);
  const int width = meciuri.def(m.codmeci).width;
  const int n = meciuri.recordCount();
  for (int r = 1; r <= n; ++r) {
    // The codes lie one after another at fixed width: with a width of 10, record 3 starts at byte
    // 20.
    auto it = games.find(std::string(trim(std::string_view(codes + size_t(r - 1) * size_t(width), size_t(width)))));
    // The first record of a code that is not deleted wins; later duplicates are ignored.
    if (it != games.end() && it->second == 0 && !meciuri.isDeleted(r)) it->second = r;
  }

  MarketRules rules(markets);
  mybets.forEach([&](int r) {
    const int g = games[std::string(trim(mybets.raw(b.codmeci, r)))];
    // Without a game, or with one not played, the bet keeps whatever it has stored.
    if (!g || !football::isPlayed(meciuri.raw(m.stare, g))) return;
    const MarketRule* rule = rules.find(mybets.raw(b.marketd, r));
    if (!rule) return;
    const Scores s{storedInt(meciuri, m.scor1, g), storedInt(meciuri, m.scor2, g), storedInt(meciuri, m.scorp1, g),
                   storedInt(meciuri, m.scorp2, g)};
    const Settlement st = settleBet(mybets.num(b.stake, r), mybets.num(b.odds, r), *rule, s);
    // Only a changed settlement is written: the pass runs at every opening.
    const double profit = numfmt::roundTo(st.profit, mybets.def(b.profit).decimals);
    const bool same = mybets.num(b.pozitie, r) == 1 && storedInt(mybets, b.highlight, r) == st.outcome &&
                      mybets.num(b.profit, r) == profit && mybets.str(b.result, r) == st.result &&
                      storedInt(mybets, b.scor1, r) == s.scor1 && storedInt(mybets, b.scor2, r) == s.scor2 &&
                      storedInt(mybets, b.scorp1, r) == s.scorp1 && storedInt(mybets, b.scorp2, r) == s.scorp2;
    if (same) return;
    mybets.updateRecord(r, [&](Table& t, int rec) {
      t.setNum(b.pozitie, rec, 1);
      t.setNum(b.highlight, rec, st.outcome);
      t.setNum(b.profit, rec, st.profit);
      t.setStr(b.result, rec, st.result);
      t.setNum(b.scor1, rec, s.scor1);
      t.setNum(b.scor2, rec, s.scor2);
      t.setNum(b.scorp1, rec, s.scorp1);
      t.setNum(b.scorp2, rec, s.scorp2);
    });
    ++res.settled;
  });
  res.problems = rules.problems();
  return res;
}

}  // namespace zelkor::betting
