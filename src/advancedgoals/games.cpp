/*
 * Answers questions about one game from columns that the constructor looks up by field name. Rows
 * count from 1 and column elements from 0, hence the r - 1 in the reads. Both passes overloads
 * first get the row's value, through price or statistic, and then test it against the filter's
 * inclusive bounds. A missing price comes back as 0 and a missing statistic as nullopt, and either
 * one fails the filter.
 */
#include "advancedgoals/games.h"

#include "data/numfmt.h"
#include "football/markets.h"
#include "football/stakes.h"

namespace zelkor::advancedgoals {

GameColumns::Text GameColumns::textOf(const Table& t, std::string_view name) { return t.textColumn(t.field(name)); }

// Strips blanks at both ends, so a padded team code equals the bare code that price compares it
// with. The result is a view into the same characters, not a copy.
std::string_view GameColumns::trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

GameColumns::GameColumns(const Table& t)
    : code_(textOf(t, "codmeci")), season_(textOf(t, "sezonul")), round_(textOf(t, "etapa")),
      stare_(textOf(t, "stare")), home_(textOf(t, "codechipa1")), away_(textOf(t, "codechipa2")),
      mgolh_(textOf(t, "mgolh")), mgola_(textOf(t, "mgola")), place1_(textOf(t, "place1")),
      place2_(textOf(t, "place2")), place1a_(textOf(t, "place1a")), place2d_(textOf(t, "place2d")),
      eloHome_(t.numberColumn(t.field("elohomeo"))), eloAway_(t.numberColumn(t.field("eloawayo"))),
      scor1_(t.numberColumn(t.field("scor1"))), scor2_(t.numberColumn(t.field("scor2"))), days_(t.days(t.field("datameci"))) {
  if (t.findField("redhm")) redhm_ = textOf(t, "redhm");
  if (t.findField("redam")) redam_ = textOf(t, "redam");
  for (int p = 2; p <= football::kOddsFilterPositions; ++p)
    odds_[p] = t.numberColumn(t.field(football::oddsFilterField(p)));
  static constexpr std::string_view names[8] = {"suth", "suta", "sutht", "sutat", "corh", "cora", "ballph", "ballpa"};
  for (int i = 0; i < 8; ++i) {
    // First-half fields carry the suffix 1: suth1 goes to stats_[0][0], suth to stats_[1][0]. The
    // pairs that statistic combines depend on the order of names.
    stats_[0][i] = t.numberColumn(t.field(std::string(names[i]) + "1"));
    stats_[1][i] = t.numberColumn(t.field(names[i]));
  }
}

int GameColumns::season(int r) const { return numfmt::integerOf(text(season_, r)); }
int GameColumns::round(int r) const { return numfmt::integerOf(text(round_, r)); }

int GameColumns::place(int r, bool home, bool homeAwayTable) const {
  const Text& c = home ? (homeAwayTable ? place1a_ : place1_) : (homeAwayTable ? place2d_ : place2_);
  return numfmt::integerOf(text(c, r));
}

double GameColumns::price(int position, int r, std::string_view team) const {
  if (position < 2 || position > football::kOddsFilterPositions) return 0;
  if (!team.empty() && (position == 2 || position == 4)) {
    const bool atHome = home(r) == team, away = !atHome && this->away(r) == team;
    if (!atHome && !away) return 0;
    const bool own = position == 2;
    // For a team playing away, position 2 compares false with true and gives awayPrice, its own
    // win; position 4 compares false with false and gives homePrice.
    return (atHome == own) ? homePrice(r) : awayPrice(r);
  }
  return odds_[position][r - 1];
}

bool GameColumns::passes(const PriceFilter& f, int r, std::string_view team) const {
  const double p = price(f.position, r, team);
  return football::hasPrice(p) && p >= f.from && p <= f.to;
}

std::optional<int> GameColumns::statistic(int position, int r) const {
  if (position < 1 || position > kStatisticItems) return std::nullopt;
  const StatisticItem& item = statisticList()[size_t(position - 1)];
  if (item.value == StatisticItem::Value::Off) return std::nullopt;
  const auto& s = stats_[item.firstHalf ? 0 : 1];
  double v[8];
  bool any = false;
  for (int i = 0; i < 8; ++i) {
    v[i] = s[i][r - 1];
    any = any || v[i] != 0;
  }
  // One non-zero field marks the half as recorded, so no corners on either side beside some shots
  // is a real 0.
  if (!any) return std::nullopt;
  using V = StatisticItem::Value;
  // Differences are home minus away and can be negative: 3 corners against 7 give -4.
  switch (item.value) {
    case V::ShotsDiff: return int(v[0] - v[1]);
    case V::OnTargetDiff: return int(v[2] - v[3]);
    case V::CornersDiff: return int(v[4] - v[5]);
    case V::PossessionDiff: return int(v[6] - v[7]);
    case V::Shots: return int(v[0] + v[1]);
    case V::OnTarget: return int(v[2] + v[3]);
    case V::Corners: return int(v[4] + v[5]);
    case V::Off: break;
  }
  return std::nullopt;
}

bool GameColumns::passes(const StatisticFilter& f, int r) const {
  const std::optional<int> v = statistic(f.position, r);
  return v && *v >= f.from && *v <= f.to;
}

}  // namespace zelkor::advancedgoals
