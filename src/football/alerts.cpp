/*
 * Tests a game against the user's alerts and reads those alerts from their two tables.
 * alertNumbers() asks alertMet() about each slot, which checks the prices first and then the runs
 * of both teams, every condition having to hold. readAlerts() finds fields by the names that the
 * two schema functions at the end declare, so a name changed in one place must change in the
 * other.
 */
#include "football/alerts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/text.h"

namespace zelkor::football {

namespace {

// Prices and bounds in hundredths: a bound of 2.50 stored as 2.4999...
// still meets a price of 2.50.
long long hundredths(double v) { return std::llround(v * 100); }

// A condition that is off passes, as does an unknown kind. Both bounds count as inside: with kind
// 3 and bounds 1.80 and 2.20, a price of 2.20 gives 220 <= 220 and holds.
bool priceHolds(const AlertPriceCondition& c, double price) {
  if (!c.on) return true;
  const long long p = hundredths(price), b1 = hundredths(c.bound1), b2 = hundredths(c.bound2);
  switch (c.kind) {
    case 1: return p >= b1;
    case 2: return p <= b1;
    case 3: return p >= b1 && p <= b2;
    default: return true;
  }
}

// A yesNot of 21 splits into kind 2 and half 1; a value of 305 accepts lengths 3 to 5. The range
// check keeps the two array indexes valid, and a bad code fails the condition, unlike an unknown
// price kind.
bool runHolds(const AlertRunCondition& c, const TeamStreaks& streaks) {
  if (!c.on) return true;
  const int kind = c.yesNot / 10, half = c.yesNot % 10;
  if (kind < 1 || kind > 2 || c.venue < 1 || c.venue > 3) return false;
  const int length = streakLength(streaks[size_t(kind - 1)][size_t(c.venue - 1)], c.outcome, half);
  return length >= c.lowest() && length <= c.highest();
}

}  // namespace

// Each outcome takes two characters and the first-half block starts at 14, so outcome 3 is read at
// 4 for half 1 and at 18 otherwise. A string too short for that position reads 0, which also keeps
// substr() from throwing.
int streakLength(std::string_view streak, int outcome, int half) {
  if (outcome < 1 || outcome > 7) return 0;
  const size_t at = size_t(2 * outcome - 2 + (half == 1 ? 0 : 14));
  if (at >= streak.size()) return 0;
  int n = 0;
  // Skipping non-digits lets a padded " 7" read 7.
  for (char ch : streak.substr(at, 2))
    if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
  return n;
}

// With missingPriceFails, a market without a price fails the alert even if its condition is off.
// An active alert with every condition off is met by any game that passes this.
bool alertMet(const AlertDefinition& alert, const AlertGame& game, bool missingPriceFails) {
  if (!alert.active) return false;
  for (size_t m = 0; m < size_t(kAlertMarkets); ++m) {
    const double price = game.prices[m];
    if (price > 1) {
      if (!priceHolds(alert.prices[m], price)) return false;
    } else if (missingPriceFails) {
      return false;
    }
  }
  return runHolds(alert.home, game.home) && runHolds(alert.away, game.away);
}

// Numbers come from the slot position, so free slots leave gaps: slots 1 and 3 met give "1;3".
std::string alertNumbers(std::span<const AlertDefinition> alerts, const AlertGame& game, bool missingPriceFails) {
  std::string out;
  for (size_t i = 0; i < alerts.size(); ++i) {
    if (!alertMet(alerts[i], game, missingPriceFails)) continue;
    if (!out.empty()) out += ';';
    out += std::to_string(i + 1);
  }
  return out;
}

std::vector<AlertDefinition> readAlerts(const Table& alerts, const Table& prices) {
  std::vector<AlertDefinition> out(static_cast<size_t>(kAlertSlots));
  // Accepts logical and numeric fields, since `activ` is a logical while the `_acti` flags are
  // numbers.
  auto flagOf = [](const Table& t, std::optional<Field> f, int r, bool start) {
    if (!f) return start;
    return t.def(*f).type == FieldType::Logical ? t.flag(*f, r) : t.num(*f, r) != 0;
  };
  // A field of character or logical type counts as absent and gives the start value.
  auto numOf = [](const Table& t, std::optional<Field> f, int r, double start) {
    return f && t.def(*f).type != FieldType::Character && t.def(*f).type != FieldType::Logical ? t.num(*f, r) : start;
  };
  auto run = [&](const char* on, const char* prefix, int r) {
    const std::string p = prefix;
    AlertRunCondition c;
    c.on = flagOf(alerts, alerts.findField(on), r, false);
    c.yesNot = int(numOf(alerts, alerts.findField(p + "_yesnot"), r, 11));
    c.outcome = int(numOf(alerts, alerts.findField(p + "_won"), r, 1));
    c.venue = int(numOf(alerts, alerts.findField(p + "_venue"), r, 1));
    c.value = int(numOf(alerts, alerts.findField(p + "_value"), r, 0));
    return c;
  };
  static constexpr const char* kMarkets[kAlertMarkets] = {"home", "draw", "away", "over", "under"};
  const int n = std::min(kAlertSlots, alerts.recordCount());
  const std::optional<Field> activ = alerts.findField("activ"), comments = alerts.findField("comments");
  for (int r = 1; r <= n; ++r) {
    // Records count from 1 and slots from 0. A slot skipped here keeps its defaults, with active
    // false, so alertMet() rejects it.
    if (alerts.isDeleted(r) || r > prices.recordCount() || prices.isDeleted(r)) continue;
    AlertDefinition& a = out[size_t(r - 1)];
    a.active = flagOf(alerts, activ, r, false);
    a.home = run("home_activ", "h", r);
    a.away = run("away_activ", "a", r);
    for (size_t m = 0; m < size_t(kAlertMarkets); ++m) {
      const std::string p = kMarkets[m];
      AlertPriceCondition& c = a.prices[m];
      c.on = flagOf(prices, prices.findField(p + "_acti"), r, false);
      c.kind = int(numOf(prices, prices.findField(p + "_cond"), r, 1));
      c.bound1 = numOf(prices, prices.findField(p + "_val1"), r, 0);
      c.bound2 = numOf(prices, prices.findField(p + "_val2"), r, 0);
    }
    a.oddsMissingShown = flagOf(prices, prices.findField("odds0"), r, true);
    if (comments) a.comments = std::string(text::trim(alerts.str(*comments, r)));
  }
  return out;
}

// Four digits for `_value` hold two digits for each limit, so run lengths up to 99.
Schema alertsSchema() {
  Schema s = {L("activ")};
  for (auto [side, p] : {std::pair{"home", "h"}, std::pair{"away", "a"}}) {
    s.push_back(L(std::string(side) + "_activ"));
    s.push_back(N(std::string(p) + "_yesnot", 2));
    s.push_back(N(std::string(p) + "_won", 1));
    s.push_back(N(std::string(p) + "_venue", 1));
    s.push_back(N(std::string(p) + "_value", 4));
  }
  s.push_back(M("comments"));
  return s;
}

Schema alertPricesSchema() {
  Schema s;
  for (const char* m : {"home", "draw", "away", "over", "under"}) {
    s.push_back(N(std::string(m) + "_acti", 1));
    s.push_back(N(std::string(m) + "_cond", 1));
    s.push_back(N(std::string(m) + "_val1", 5, 2));
    s.push_back(N(std::string(m) + "_val2", 5, 2));
  }
  s.push_back(N("odds0", 1));
  return s;
}

}  // namespace zelkor::football
