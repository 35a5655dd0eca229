#pragma once
// A literal reference of the season backtest of one saved rating filter:
// a flag per archive game, set on every game and then cleared by one whole
// pass per condition, as a reader of the rules would write it, sharing
// nothing with the engine but the tables. The oracle test holds the engine
// to it; the benchmark times it beside the engine.

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "data/table.h"
#include "platform/text.h"
#include "rating/ratingfilter.h"
#include "rating/ratingfilterset.h"

namespace zelkor::rating {

struct BacktestReferenceFigures {
  int games = 0;
  double won = 0, lost = 0, avgodd = 0, profit = 0;
};

inline BacktestReferenceFigures literalBacktest(const Table& archive, const Table& filters, int rec,
                                                const std::string& season) {
  const auto fs = [&](const char* name) { return std::string(text::trim(filters.str(filters.field(name), rec))); };
  const auto fn = [&](const char* name) { return filters.num(filters.field(name), rec); };
  const std::string league = fs("codleague"), bet = fs("bet"), type = fs("gametype");
  const char* const chanceOf[] = {"p1", "px", "p2", "po", "pu"};
  const char* const priceOf[] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};
  const char* const bets[] = {"Home team win", "Draw", "Away team win", "Over 2.5", "Under 2.5"};
  int m = -1;
  for (int i = 0; i < 5; ++i)
    if (bet == bets[i]) m = i;
  const int n = archive.recordCount();
  std::vector<char> on(size_t(n) + 1, 1);
  const auto clear = [&](auto outside) {
    for (int r = 1; r <= n; ++r)
      if (!archive.isDeleted(r) && outside(r)) on[size_t(r)] = 0;
  };
  const Field codmeci = archive.field("codmeci"), sezonul = archive.field("sezonul"),
              trust = archive.field("nrmeciuri"), eh = archive.field("elohomeo"), ea = archive.field("eloawayo"),
              s1 = archive.field("scor1"), s2 = archive.field("scor2");
  if (league != "9999")
    clear([&](int r) { return std::string(text::trim(archive.str(codmeci, r))).substr(0, 4) != league; });
  clear([&](int r) { return std::string(text::trim(archive.str(sezonul, r))) != season; });
  clear([&](int r) { return archive.num(trust, r) < fn("nrmeciuri"); });
  clear([&](int r) {
    const double d = std::floor((archive.num(eh, r) + 100) / 100) - std::floor(archive.num(ea, r) / 100);
    if (type == "All games") return false;
    if (type == "HT big favourite") return !(d > 2);
    if (type == "HT favourite") return !(d == 1 || d == 2);
    if (type == "Balanced") return !(d == 0);
    if (type == "AT favourite") return !(d == -1 || d == -2);
    if (type == "AT big favourite") return !(d < -2);
    return true;
  });
  if (m < 0) clear([](int) { return true; });
  const Field p = archive.field(m < 0 ? "p1" : chanceOf[m]), o = archive.field(m < 0 ? "cotaa" : priceOf[m]);
  clear([&](int r) { return archive.num(p, r) < fn("probabilit") || archive.num(p, r) > fn("probabili2"); });
  clear([&](int r) { return archive.num(o, r) < fn("odds") || archive.num(o, r) > fn("odds2"); });
  if (fs("value") == "value")
    clear([&](int r) {
      const double fair = 100 / archive.num(p, r);
      return 100 * (archive.num(o, r) - fair) / fair < fn("minvalue") - 1e-6;
    });
  BacktestReferenceFigures out;
  int won = 0;
  double sum = 0;
  for (int r = 1; r <= n; ++r) {
    if (archive.isDeleted(r) || !on[size_t(r)]) continue;
    ++out.games;
    const double h = archive.num(s1, r), a = archive.num(s2, r);
    const bool w = m == 0 ? h > a : m == 1 ? h == a : m == 2 ? h < a : m == 3 ? h + a > 2 : h + a < 3;
    if (w) {
      ++won;
      sum += archive.num(o, r);
    }
  }
  if (out.games == 0) return out;
  out.won = 100.0 * won / out.games;
  out.lost = 100.0 * (out.games - won) / out.games;
  out.avgodd = won ? sum / won : 0;
  out.profit = 100 * (sum - out.games) / out.games;
  return out;
}

// `n` saved filters drawn from a fixed seed: the first `leagues` leagues of
// the archive or all leagues, every market and game type, windows of chance
// (some inverted) and price, with or without a least value; active ones
// only, or about half.
inline Table randomSavedFilters(const Table& archive, int n, size_t leagues, bool allActive) {
  std::vector<std::string> codes = {"9999"};
  const Field codmeci = archive.field("codmeci");
  archive.forEach([&](int r) {
    const std::string l = archive.str(codmeci, r).substr(0, 4);
    if (codes.size() <= leagues && std::find(codes.begin(), codes.end(), l) == codes.end()) codes.push_back(l);
  });
  std::mt19937 rng(34);
  const auto pick = [&](int k) { return int(rng() % unsigned(k)); };
  Table filters("filterrating", filterratingSchema());
  for (int i = 0; i < n; ++i) {
    SavedFilter s;
    s.codleague = codes[size_t(pick(int(codes.size())))];
    s.codsteag = s.codleague.substr(0, 2);
    s.bet = std::string(kBetTexts[size_t(pick(5))]);
    s.probabilityLow = 1 + pick(60);
    s.probabilityHigh = std::clamp(s.probabilityLow + pick(50) - 5, 1, 100);
    s.oddsLow = oddsOfItem(2 + pick(60));
    s.oddsHigh = oddsOfItem(2 + pick(200));
    s.value = pick(2) ? "value" : " ";
    s.minValue = 5 * pick(5);
    s.gameType = std::string(kGameTypeTexts[size_t(pick(6))]);
    s.trust = 10 * pick(30);
    s.active = allActive || pick(2);
    addFilter(filters, s);
  }
  return filters;
}

}  // namespace zelkor::rating
