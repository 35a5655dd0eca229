/*
 * Stores and reads the default values of a side's filter panel as text settings, and keeps a
 * minute window in order. Saving and both ways of loading address the keys of panelKeys by index.
 * Reading parses strictly and checks the range, so a damaged value counts as absent; loadDefaults
 * then gives up the whole set, whereas startDefaults falls back for that one value.
 */
#include "headtohead/panel.h"

#include <algorithm>
#include <cmath>

#include "data/numfmt.h"
#include "headtohead/firstgoal.h"
#include "platform/text.h"

namespace zelkor::headtohead {

namespace {

// The order is a contract: saveDefaults lists its values in it and the loaders use its indexes.
constexpr const char* kNames[8] = {"spnodd1",   "spnodd2",   "cmbfor",      "cmbrange",
                                   "cmbprofit", "cmbscored", "cmbreceived", "cmbonly"};

// A stored value read strictly: the whole trimmed text is one number.
std::optional<double> strictNumber(const SettingsStore::Read& r) {
  if (!r.found) return std::nullopt;
  const std::string_view t = text::trim(r.value);
  if (t.empty()) return std::nullopt;
  // Accepts one optional sign, digits, and an optional point with digits. "5." and ".5" pass,
  // while "-", "." and "1.5x" do not, since a digit is required and the scan must reach the end.
  size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++digits;
  if (i < t.size() && t[i] == '.')
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++digits;
  if (i != t.size() || digits == 0) return std::nullopt;
  return settingNumber(t);
}

std::optional<double> odds(const SettingsStore& s, const std::string& key, double low) {
  const std::optional<double> v = strictNumber(s.settingsread(key));
  if (!v || *v < low || *v > kOddsHigh) return std::nullopt;
  return *v;
}

std::optional<int> position(const SettingsStore& s, const std::string& key, int items) {
  const std::optional<double> v = strictNumber(s.settingsread(key));
  // Tested as a double before the cast, so 2.5 is refused rather than cut to 2, and a huge number
  // is not converted to int.
  if (!v || *v != std::floor(*v) || *v < 1 || *v > items) return std::nullopt;
  return int(*v);
}

}  // namespace

std::array<std::string, 8> panelKeys(football::Side side) {
  const std::string prefix = side == football::Side::Home ? "h2hh" : "h2ha";
  std::array<std::string, 8> keys;
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = prefix + kNames[i];
  return keys;
}

std::string oddsSetting(double odds) { return numfmt::str(odds, 6, 3); }

void saveDefaults(SettingsStore& settings, football::Side side, const PanelDefaults& d) {
  const std::array<std::string, 8> k = panelKeys(side);
  const std::string values[8] = {oddsSetting(d.oddsFrom),    oddsSetting(d.oddsTo),      std::to_string(d.market),
                                 std::to_string(d.range),    std::to_string(d.profit),   std::to_string(d.scored),
                                 std::to_string(d.received), std::to_string(d.marks)};
  for (size_t i = 0; i < k.size(); ++i) settings.settingswrite(k[i], values[i]);
}

std::optional<PanelDefaults> loadDefaults(const SettingsStore& settings, football::Side side) {
  const std::array<std::string, 8> k = panelKeys(side);
  const auto from = odds(settings, k[0], kOddsLow1), to = odds(settings, k[1], kOddsLow2);
  const auto market = position(settings, k[2], kMarkets), range = position(settings, k[3], kRanges),
             profit = position(settings, k[4], kProfits), scored = position(settings, k[5], kFirstGoalItems),
             received = position(settings, k[6], kFirstGoalItems), marks = position(settings, k[7], kMarkLists);
  // These tests ask whether a value is present, not whether it is zero, so a saved lower bound of
  // 0.00 is accepted.
  if (!from || !to || !market || !range || !profit || !scored || !received || !marks) return std::nullopt;
  return PanelDefaults{*from, *to, *market, *range, *profit, *scored, *received, *marks};
}

PanelDefaults startDefaults(const SettingsStore& settings, football::Side side) {
  const std::array<std::string, 8> k = panelKeys(side);
  PanelDefaults d;
  d.oddsFrom = odds(settings, k[0], kOddsLow1).value_or(d.oddsFrom);
  d.oddsTo = odds(settings, k[1], kOddsLow2).value_or(d.oddsTo);
  d.market = position(settings, k[2], kMarkets).value_or(d.market);
  d.range = position(settings, k[3], kRanges).value_or(d.range);
  d.profit = position(settings, k[4], kProfits).value_or(d.profit);
  // Index 7 follows 4 because the two analyses, at 5 and 6, keep their start value.
  d.marks = position(settings, k[7], kMarkLists).value_or(d.marks);
  return d;
}

MinuteWindow orderMinutes(MinuteWindow w, bool firstMoved) {
  // Clamping comes first so that the value copied to the other end is already in range. With 60 to
  // 45, moving the first gives 60 to 60, moving the last 45 to 45.
  w.first = std::clamp(w.first, 1, 90);
  w.last = std::clamp(w.last, 1, 90);
  if (firstMoved && w.first > w.last) w.last = w.first;
  if (!firstMoved && w.last < w.first) w.first = w.last;
  return w;
}

}  // namespace zelkor::headtohead
