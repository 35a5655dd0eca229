/*
 * Turns stored filter rows into RatingFilter values and marks the rating rows they select. The bet
 * and game type texts become numbers first, and a text outside the fixed lists becomes a number
 * that selects nothing. selects() tests one game against one filter, while applySavedFilters
 * clears the old marks, groups the active filters by league and runs them over the list. The
 * market number is a shared index: it picks the chance, the price and the flag column alike.
 */
#include "rating/ratingfilter.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/text.h"
#include "rating/ratinghighlight.h"
#include "rating/ratinglist.h"

namespace zelkor::rating {

// The table's field names are limited to ten characters: the probability
// window's bounds are stored as `probabilit` and `probabili2`.
Schema filterratingSchema() {
  return {M("steag"),           C("league", 60),    L("activ"),         C("bet", 15),
          N("probabilit", 3), N("probabili2", 3), N("odds", 5, 2), N("odds2", 5, 2),
          C("value", 5),        N("minvalue", 3),   C("gametype", 20),  N("nrmeciuri", 3),
          N("games", 6),        N("won", 6, 2),     N("lost", 6, 2),    N("avgodd", 6, 2),
          N("profit", 8, 2),    C("codsteag", 2),   C("codleague", 4)};
}

namespace {

// Both ends count; a window whose low end is above its high end holds nothing.
bool within(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

// The index found here also indexes filtru and the chance and price arrays of applySavedFilters,
// so the order of kBetTexts must match theirs: "Draw" is 1 and leads to px and cotae.
int marketOfBetText(std::string_view bet) {
  const std::string_view b = text::trim(bet);
  for (size_t i = 0; i < kBetTexts.size(); ++i)
    if (b == kBetTexts[i]) return int(i);
  return -1;
}

// One more than the list index, which keeps 0 free for an unknown text: "Balanced" stands at index
// 3 and gives 4.
int gameTypeOfText(std::string_view gametype) {
  const std::string_view g = text::trim(gametype);
  for (size_t i = 0; i < kGameTypeTexts.size(); ++i)
    if (g == kGameTypeTexts[i]) return int(i) + 1;
  return 0;
}

// Does not look at `active`; applySavedFilters drops inactive filters before it calls this.
bool RatingFilter::selects(std::string_view gameLeague, double chance, double price, double eloHome,
                           double eloAway, double trustCount) const {
  if (market < 0 || gameType == 0) return false;
  if (league != "9999" && league != gameLeague) return false;
  if (!within(chance, probabilityLow, probabilityHigh) || !within(price, oddsLow, oddsHigh)) return false;
  // A chance of 0 fails here before valuePercent is called.
  if (value && !(chance > 0 && valuePercent(chance, price) >= minValue)) return false;
  return trustCount >= trust && isGameType(gameType, eloHome, eloAway);
}

RatingFilter ratingFilterOf(const Table& t, int rec) {
  RatingFilter f;
  f.active = t.flag(t.field("activ"), rec);
  f.league = std::string(text::trim(t.raw(t.field("codleague"), rec)));
  f.market = marketOfBetText(t.raw(t.field("bet"), rec));
  f.probabilityLow = t.num(t.field("probabilit"), rec);
  f.probabilityHigh = t.num(t.field("probabili2"), rec);
  f.oddsLow = t.num(t.field("odds"), rec);
  f.oddsHigh = t.num(t.field("odds2"), rec);
  f.value = text::trim(t.raw(t.field("value"), rec)) == "value";
  f.minValue = t.num(t.field("minvalue"), rec);
  f.gameType = gameTypeOfText(t.raw(t.field("gametype"), rec));
  f.trust = t.num(t.field("nrmeciuri"), rec);
  return f;
}

int applySavedFilters(Table& list, const Table& filters, bool ticked) {
  const RatingListFields f(list);
  // Every flag back to 0, written only where it is set.
  list.forEach([&](int r) {
    for (Field x : f.filtru)
      if (list.num(x, r) != 0) list.setNum(x, r, 0);
  });
  // The clearing comes before both early returns, so an unticked box leaves no mark behind.
  if (!ticked) return 0;
  std::vector<RatingFilter> active;
  filters.forEach([&](int rec) {
    RatingFilter rf = ratingFilterOf(filters, rec);
    // Unknown markets are dropped here because the market serves below as an array index without
    // another test.
    if (rf.active && rf.market >= 0 && rf.gameType > 0) active.push_back(std::move(rf));
  });
  if (active.empty()) return 0;
  // A row meets only the filters of its own league and those of every
  // league, so each row looks at those alone.
  std::vector<const RatingFilter*> everyLeague;
  // Both groups point into `active`, which must not grow or move from here on.
  std::unordered_map<std::string, std::vector<const RatingFilter*>> byLeague;
  for (const RatingFilter& rf : active) {
    if (rf.league == "9999") everyLeague.push_back(&rf);
    else byLeague[rf.league].push_back(&rf);
  }
  const std::array<Field, 5> chance = {f.p1, f.px, f.p2, f.po, f.pu};
  const std::array<Field, 5> price = {f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau};
  int marked = 0;
  std::string league;
  list.forEach([&](int r) {
    league.assign(text::trim(list.raw(f.codmeci, r)).substr(0, 4));
    const double eloHome = list.num(f.elohomeo, r), eloAway = list.num(f.eloawayo, r);
    const double trust = list.num(f.nrmeciuri, r);
    bool any = false;
    const auto apply = [&](const std::vector<const RatingFilter*>& group) {
      for (const RatingFilter* rf : group) {
        const size_t m = size_t(rf->market);
        // The flags were cleared above, so a 1 comes from this pass and another filter of that
        // market cannot change it.
        if (list.num(f.filtru[m], r) == 1) continue;
        if (rf->selects(league, list.num(chance[m], r), list.num(price[m], r), eloHome, eloAway, trust)) {
          list.setNum(f.filtru[m], r, 1);
          any = true;
        }
      }
    };
    apply(everyLeague);
    if (const auto own = byLeague.find(league); own != byLeague.end()) apply(own->second);
    // Adds one per row, however many of its five flags were set.
    marked += any;
  });
  return marked;
}

}  // namespace zelkor::rating
