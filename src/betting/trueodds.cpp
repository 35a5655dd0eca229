/*
 * Computes a payout and margin-free odds for groups of bookmaker prices and keeps them as
 * ready-made texts. The constructor fills all the groups; afterwards a changed price is stored and
 * its group's texts are rebuilt from the stored prices, so prices and texts stay in step.
 */
#include "betting/trueodds.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "data/numfmt.h"
#include "football/margins.h"
#include "platform/text.h"

namespace zelkor::betting {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

double number(const std::string& text) {
  const std::string t = trimmed(text);
  if (t.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The whole text must be a number: "1.9x" gives 0, not 1.9.
  return end == t.c_str() + t.size() ? v : 0;
}

}  // namespace

int trueOddsGroupOf(int index) {
  for (size_t g = 0; g < kTrueOddsGroups.size(); ++g) {
    const TrueOddsGroup& group = kTrueOddsGroups[g];
    // The end is exclusive: index 4 lies in 3 to 4 and gives group 1, while 15 lies in none and
    // gives -1.
    if (index >= group.first && index < group.first + group.count) return static_cast<int>(g);
  }
  return -1;
}

int trueOddsGroupOf(std::string_view code) {
  for (size_t g = 0; g < kTrueOddsGroups.size(); ++g)
    if (kTrueOddsGroups[g].code == code) return static_cast<int>(g);
  return -1;
}

TrueOddsArgs TrueOddsArgs::from(const std::vector<std::string>& texts) {
  auto at = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
  TrueOddsArgs a;
  a.code = trimmed(at(0));
  a.league = trimmed(at(1));
  a.date = trimmed(at(2));
  a.round = trimmed(at(3));
  a.home = trimmed(at(4));
  a.away = trimmed(at(5));
  // Six texts come before the prices, so these are texts 6 to 20.
  for (size_t i = 0; i < a.prices.size(); ++i) a.prices[i] = number(at(6 + i));
  return a;
}

TrueOdds::TrueOdds(const TrueOddsArgs& args)
    : caption_("True odds for the game: " + args.home + "-" + args.away), prices_(args.prices) {
  for (const TrueOddsGroup& g : kTrueOddsGroups) calculate(g.code);
}

double TrueOdds::change(int index, double value) {
  const int group = trueOddsGroupOf(index);
  if (group < 0) return 0;
  value = std::clamp(value, kTrueOddsLowest, kTrueOddsHighest);
  // Stored before calculate(), which reads the group's prices from here.
  prices_[static_cast<size_t>(index)] = value;
  calculate(group);
  return value;
}

void TrueOdds::calculate(std::string_view code) {
  const int group = trueOddsGroupOf(code);
  if (group >= 0) calculate(group);
}

void TrueOdds::calculate(int group) {
  const TrueOddsGroup& g = kTrueOddsGroups[static_cast<size_t>(group)];
  const std::span<const double> prices(prices_.data() + g.first, static_cast<size_t>(g.count));
  TrueOddsTexts& out = shown_[static_cast<size_t>(group)];
  // Reset first, so a group that yields no result shows dashes and not the texts of its earlier
  // prices.
  out.odds.assign(static_cast<size_t>(g.count), "-");
  out.payout = "-";
  const auto free = football::removeMargin(prices);
  if (!free) return;
  out.payout = numfmt::str(free->payout, 6, 2) + "%";
  for (size_t i = 0; i < free->odds.size(); ++i) out.odds[i] = numfmt::str(free->odds[i], 5, 2);
}

}  // namespace zelkor::betting
