/*
 * Converts filters between three forms: the editor's item positions, a SavedFilter and a table
 * row. readEditor checks the positions and builds a SavedFilter, which addFilter and modifyFilter
 * store through writeSettings; editorOf goes the other way, through savedFilterOf. The position
 * arithmetic and the functions that build the list texts must agree, since an item is known only
 * by its place. Deleting, sorting and loading build the new content first and then replace the
 * whole table, so record numbers taken earlier may name other filters afterwards.
 */
#include "rating/ratingfilterset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/coretables.h"
#include "data/storednumber.h"
#include "platform/text.h"
#include "rating/ratingfilter.h"

namespace zelkor::rating {

namespace {

struct FilterFields {
  explicit FilterFields(const Table& t)
      : league(t.field("league")), activ(t.field("activ")), bet(t.field("bet")),
        probabilit(t.field("probabilit")), probabili2(t.field("probabili2")), odds(t.field("odds")),
        odds2(t.field("odds2")), value(t.field("value")), minvalue(t.field("minvalue")),
        gametype(t.field("gametype")), nrmeciuri(t.field("nrmeciuri")), games(t.field("games")),
        won(t.field("won")), lost(t.field("lost")), avgodd(t.field("avgodd")), profit(t.field("profit")),
        codsteag(t.field("codsteag")), codleague(t.field("codleague")) {}
  Field league, activ, bet, probabilit, probabili2, odds, odds2, value, minvalue, gametype, nrmeciuri;
  Field games, won, lost, avgodd, profit, codsteag, codleague;
};

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// Rounded, not cut, because 0.05 has no exact binary form and the quotient may fall just under a
// whole number. For a highest price of 10.00 it is 180 steps and so 181 items, 1.00 included.
int oddsItemCount(double highest) { return int(std::lround((highest - 1.0) / 0.05)) + 1; }

// Clamps while the value is still a long, so a large one ends at the bound instead of wrapping in
// the int.
int held(long v, int low, int high) { return int(std::clamp<long>(v, low, high)); }

// Item position of a text in a fixed list whose item 2 is list[0].
template <class List>
int itemOfText(const List& list, std::string_view text) {
  // Index 0 is item 2 because "Select" takes item 1; a text not in the list falls back to
  // "Select".
  const std::string_view t = text::trim(text);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == t) return int(i) + 2;
  return kSelectItem;
}

// Leaves games, won, lost, avgodd and profit alone, which is why a modified filter keeps its
// backtest figures.
void writeSettings(Table& t, const FilterFields& x, int rec, const SavedFilter& f) {
  t.setStr(x.league, rec, f.league);
  t.setStr(x.bet, rec, f.bet);
  t.setNum(x.probabilit, rec, f.probabilityLow);
  t.setNum(x.probabili2, rec, f.probabilityHigh);
  t.setNum(x.odds, rec, f.oddsLow);
  t.setNum(x.odds2, rec, f.oddsHigh);
  t.setStr(x.value, rec, f.value);
  t.setNum(x.minvalue, rec, f.minValue);
  t.setStr(x.gametype, rec, f.gameType);
  t.setNum(x.nrmeciuri, rec, f.trust);
  t.setStr(x.codsteag, rec, f.codsteag);
  t.setStr(x.codleague, rec, f.codleague);
  t.setFlag(x.activ, rec, f.active);
}

// The table's visible rows in `order` as one rewrite of table and memo.
void rewriteRows(Table& filters, const std::vector<int>& order) {
  // A row missing from `order` is gone afterwards, so deleting and sorting can share this.
  filters.replaceContent(filters.copyRows(filters.name(), order));
}

}  // namespace

// ---- the lists ----

std::vector<std::string> probabilityItems() {
  std::vector<std::string> out;
  char buf[16];
  for (int p = 1; p <= 100; ++p) {
    std::snprintf(buf, sizeof buf, "%3d%%", p);
    out.emplace_back(buf);
  }
  return out;
}

std::vector<std::string> oddsItems(double highest) {
  std::vector<std::string> out;
  char buf[16];
  for (int i = 0, n = oddsItemCount(highest); i < n; ++i) {
    // Each price is worked out from whole hundredths, so no error adds up along the list: i = 20
    // gives 200 / 100, "2.00", which is item 22.
    std::snprintf(buf, sizeof buf, "%5.2f", (100 + 5 * i) / 100.0);
    out.emplace_back(buf);
  }
  return out;
}

std::vector<std::string> minValueItems() {
  std::vector<std::string> out;
  char buf[16];
  // Gives 21 items at positions 2 to 22, the bounds that itemOfMinValue and readEditor use.
  for (int v = 0; v <= 100; v += 5) {
    std::snprintf(buf, sizeof buf, "%3d", v);
    out.emplace_back(buf);
  }
  return out;
}

// This and the other two item-to-value functions do not check the position: "Select" would give 0
// here, 0.95 as odds and -5 as least value. readEditor tests the range before it calls them.
int probabilityOfItem(int item) { return item - 1; }
// A stored 54 gives item 55; a stored 0 is held to item 2, which is 1%.
int itemOfProbability(double probability) { return held(std::lround(probability) + 1, 2, 101); }
// Whole hundredths, so that 0.95 + 0.05 × 21 is 2.00 and not 1.9999...
double oddsOfItem(int item) { return (95 + 5 * (item - 1)) / 100.0; }
int itemOfOdds(double odds, double highest) {
  // For 2.03 the sum is 22.6, so item 23, 2.05, is chosen. The upper bound is one above the item
  // count because of "Select".
  return held(std::lround(1 + (odds - 0.95) / 0.05), 2, oddsItemCount(highest) + 1);
}
int minValueOfItem(int item) { return 5 * (item - 2); }
// A stored 12 gives 2.4, rounded to 2, and so item 4, which stands for 10.
int itemOfMinValue(double minValue) { return held(std::lround(minValue / 5) + 2, 2, 22); }

std::vector<LeagueItem> leagueItems(const Table& campionate) {
  std::vector<LeagueItem> out;
  const LeagueFields f(campionate);
  campionate.forEach([&](int rec) {
    // Entry i of the result is item i + 3, after "Select" and "All leagues"; readEditor and
    // editorOf both count on this offset.
    out.push_back({trimmed(campionate.str(f.tara, rec)) + "-" + trimmed(campionate.str(f.denumire, rec)),
                   trimmed(campionate.str(f.cod, rec))});
  });
  return out;
}

void FilterEditor::clearLists() {
  league = bet = probabilityLow = probabilityHigh = oddsLow = oddsHigh = value = minValue = gameType = kSelectItem;
}

// ---- the editor and a row ----

std::optional<SavedFilter> readEditor(const FilterEditor& e, const std::vector<LeagueItem>& leagues) {
  // Item 1 fails as well as anything past the end, so a list left at "Select" stops the whole
  // read. `last` is the number of real items plus one; for leagues it is plus two, as "All
  // leagues" is not in the vector.
  const auto in = [](int item, int last) { return item >= 2 && item <= last; };
  if (!in(e.league, int(leagues.size()) + 2) || !in(e.bet, int(kBetTexts.size()) + 1) ||
      !in(e.probabilityLow, 101) || !in(e.probabilityHigh, 101) ||
      !in(e.oddsLow, oddsItemCount(kHighestOdds) + 1) || !in(e.oddsHigh, oddsItemCount(kHighestOdds2) + 1) ||
      !in(e.value, 3) || !in(e.minValue, 22) || !in(e.gameType, int(kGameTypeTexts.size()) + 1))
    return std::nullopt;
  SavedFilter f;
  if (e.league == 2) {
    f.league = std::string(kAllLeaguesText);
    f.codleague = "9999";
    f.codsteag = "99";
  } else {
    const LeagueItem& l = leagues[size_t(e.league - 3)];
    f.league = l.text;
    f.codleague = l.code;
    // The first two characters of the league code; filtersOfSheet holds loaded rows to the same
    // rule.
    f.codsteag = l.code.substr(0, 2);
  }
  f.bet = std::string(kBetTexts[size_t(e.bet - 2)]);
  f.probabilityLow = probabilityOfItem(e.probabilityLow);
  f.probabilityHigh = probabilityOfItem(e.probabilityHigh);
  f.oddsLow = oddsOfItem(e.oddsLow);
  f.oddsHigh = oddsOfItem(e.oddsHigh);
  // The same blank that savedFilterOf returns, so that findSameFilter can compare the two with ==.
  f.value = e.value == 2 ? "value" : " ";
  f.minValue = minValueOfItem(e.minValue);
  f.gameType = std::string(kGameTypeTexts[size_t(e.gameType - 2)]);
  f.trust = e.trust;
  f.active = true;
  return f;
}

// Brings a row to the form readEditor produces: texts trimmed and `value` reduced to one of two
// spellings. findSameFilter depends on this.
SavedFilter savedFilterOf(const Table& t, int rec) {
  const FilterFields x(t);
  SavedFilter f;
  f.league = trimmed(t.str(x.league, rec));
  f.codleague = trimmed(t.str(x.codleague, rec));
  f.codsteag = trimmed(t.str(x.codsteag, rec));
  f.bet = trimmed(t.str(x.bet, rec));
  f.probabilityLow = storedRounded(t, x.probabilit, rec);
  f.probabilityHigh = storedRounded(t, x.probabili2, rec);
  f.oddsLow = t.num(x.odds, rec);
  f.oddsHigh = t.num(x.odds2, rec);
  f.value = text::trim(t.raw(x.value, rec)) == "value" ? "value" : " ";
  f.minValue = storedRounded(t, x.minvalue, rec);
  f.gameType = trimmed(t.str(x.gametype, rec));
  f.trust = storedRounded(t, x.nrmeciuri, rec);
  f.active = t.flag(x.activ, rec);
  return f;
}

FilterEditor editorOf(const Table& t, int rec, const std::vector<LeagueItem>& leagues) {
  const SavedFilter f = savedFilterOf(t, rec);
  FilterEditor e;
  // By the stored text as the list shows it; a row whose text matches no
  // item (written elsewhere) is found by its league code.
  if (f.league == kAllLeaguesText || (f.league.empty() && f.codleague == "9999")) e.league = 2;
  for (size_t i = 0; e.league == kSelectItem && i < leagues.size(); ++i)
    if (leagues[i].text == f.league) e.league = int(i) + 3;
  // The code is tried only when the stored league text is empty; a text that matches no item
  // leaves "Select" showing.
  for (size_t i = 0; e.league == kSelectItem && f.league.empty() && i < leagues.size(); ++i)
    if (leagues[i].code == f.codleague) e.league = int(i) + 3;
  e.bet = itemOfText(kBetTexts, f.bet);
  e.probabilityLow = itemOfProbability(f.probabilityLow);
  e.probabilityHigh = itemOfProbability(f.probabilityHigh);
  e.oddsLow = itemOfOdds(f.oddsLow, kHighestOdds);
  e.oddsHigh = itemOfOdds(f.oddsHigh, kHighestOdds2);
  // Only the league, bet and game type can end at "Select": this list falls to "All odds", and the
  // number lists are held to their nearest item.
  e.value = f.value == "value" ? 2 : 3;
  e.minValue = itemOfMinValue(f.minValue);
  e.gameType = itemOfText(kGameTypeTexts, f.gameType);
  e.trust = f.trust;
  return e;
}

int findSameFilter(const Table& t, const SavedFilter& f) {
  // Prices lie 0.05 apart in the lists, so this margin absorbs rounding without ever taking two
  // neighbouring items for one.
  const auto near = [](double a, double b) { return std::fabs(a - b) < 0.005; };
  return t.locate([&](int rec) {
    const SavedFilter g = savedFilterOf(t, rec);
    // The active flag and the two codes are not compared, so a switched-off filter also counts as
    // the same.
    return g.league == f.league && g.bet == f.bet && g.probabilityLow == f.probabilityLow &&
           g.probabilityHigh == f.probabilityHigh && near(g.oddsLow, f.oddsLow) && near(g.oddsHigh, f.oddsHigh) &&
           g.value == f.value && g.minValue == f.minValue && g.gameType == f.gameType && g.trust == f.trust;
  });
}

// ---- changes ----

int addFilter(Table& t, const SavedFilter& f) {
  const FilterFields x(t);
  SavedFilter active = f;
  active.active = true;
  return t.appendFilled([&](Table& r, int rec) { writeSettings(r, x, rec, active); });
}

void modifyFilter(Table& t, int rec, const SavedFilter& f) {
  const FilterFields x(t);
  // Works on a copy because `f` may carry a cleared flag, and a modified filter is to be switched
  // on again.
  SavedFilter active = f;
  active.active = true;
  t.updateRecord(rec, [&](Table& r, int at) { writeSettings(r, x, at, active); });
}

void flipActive(Table& t, int rec) {
  const Field activ = t.field("activ");
  t.setFlag(activ, rec, !t.flag(activ, rec));
}

void deleteFilter(Table& t, int rec) {
  std::vector<int> keep = t.rows();
  std::erase(keep, rec);
  rewriteRows(t, keep);
}

void sortFiltersByLeague(Table& t) {
  const Field codleague = t.field("codleague");
  std::vector<int> order = t.rows();
  const auto key = [&](int rec) {
    const std::string_view code = text::trim(t.raw(codleague, rec));
    // false sorts before true, so codes 9999, 0203, 0101 come out as 0101, 0203, 9999 whatever
    // characters other codes hold.
    return std::pair(code == "9999", code);
  };
  // The stable sort is what keeps the filters of one league in their earlier order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
  rewriteRows(t, order);
}

void replaceFilters(Table& t, const std::vector<SavedFilter>& rows) {
  // The new rows are built in a separate table, so `t` keeps its old filters until the final
  // replacement. Unlike addFilter, each row's own active flag is stored.
  Table fresh = t.emptyCopy(t.name());
  const FilterFields x(fresh);
  for (const SavedFilter& f : rows) writeSettings(fresh, x, fresh.append(), f);
  t.replaceContent(fresh);
}

// The limits themselves are yellow: a profit of 5 is yellow and 5.01 is green. Zero must be tested
// first, or it would be yellow too.
Rgb filterRowColour(double profit) {
  if (profit == 0) return {255, 255, 255};
  if (profit > 5) return {182, 250, 131};
  if (profit < -5) return {250, 167, 131};
  return {243, 250, 131};
}

}  // namespace zelkor::rating
