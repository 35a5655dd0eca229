/*
 * Picks the winning price records of a match and remembers them by match code. lookup loads the
 * history, forgets what it kept once the file has been read again, and calls matchOffers only for
 * a code not yet kept. matchOffers goes through the rows once and replaces a winner only when
 * beats says so.
 */
#include "ratingmaker/offeredodds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::ratingmaker {

namespace {

// a beats b: a later change, or the same change from a bookmaker later in
// text order. A full tie keeps the record met first.
bool beats(double lastchange, std::string_view bookie, const OfferedPrice& best, std::string_view bestBookie) {
  if (lastchange != best.lastchange) return lastchange > best.lastchange;
  return bookie > bestBookie;
}

}  // namespace

MatchOffers matchOffers(const Table& odds, std::span<const int> rows) {
  const OddsFields f(odds);
  MatchOffers out;
  // The bookmakers of the winners so far, beside them.
  std::string lineBookie, ggngBookie;
  std::map<int, std::string> totalsBookie, spreadsBookie;
  std::vector<int> ordered(rows.begin(), rows.end());
  // A later equal record never replaces a winner, so ascending order gives a full tie to the
  // lowest record however the rows came.
  std::sort(ordered.begin(), ordered.end());
  for (int r : ordered) {
    if (odds.isDeleted(r)) continue;
    const std::string_view type = text::trim(odds.raw(f.bettype, r));
    const std::string_view bookie = text::trim(odds.raw(f.bookie, r));
    const double lastchange = odds.num(f.lastchange, r);
    const OfferedPrice price{odds.num(f.oddhome, r), odds.num(f.odddraw, r), odds.num(f.oddaway, r), lastchange, r};
    auto offer = [&](std::optional<OfferedPrice>& best, std::string& bestBookie) {
      if (!best || beats(lastchange, bookie, *best, bestBookie)) best = price, bestBookie = bookie;
    };
    auto offerAt = [&](std::map<int, OfferedPrice>& best, std::map<int, std::string>& bestBookie) {
      // Rounded to an integer key so that equal lines meet despite floating point: 2.5 gives 2500
      // and -0.75 gives -750.
      const int line = int(std::llround(price.draw * 1000));
      auto it = best.find(line);
      if (it == best.end()) {
        best.emplace(line, price);
        // The two maps gain a line together, so the bookmaker looked up in the branch below
        // belongs to the price there.
        bestBookie.emplace(line, bookie);
      } else if (beats(lastchange, bookie, it->second, bestBookie[line])) {
        it->second = price;
        bestBookie[line] = bookie;
      }
    };
    if (type == "line") offer(out.line, lineBookie);
    else if (type == "ggng") offer(out.ggng, ggngBookie);
    else if (type == "totals") offerAt(out.totals, totalsBookie);
    else if (type == "spreads") offerAt(out.spreads, spreadsBookie);
  }
  return out;
}

const MatchOffers* OfferedOdds::lookup(Files& files, const std::optional<Path>& path, std::string_view codmeci) {
  const Table* odds = history_.load(files, path);
  if (!odds) {
    kept_.clear();
    keptFor_ = -1;
    return nullptr;
  }
  if (keptFor_ != history_.reads()) {
    kept_.clear();
    keptFor_ = history_.reads();
  }
  const std::string code(text::trim(codmeci));
  auto it = kept_.find(code);
  // A code without rows is kept too, with no prices, so asking for it again does no new work.
  if (it == kept_.end()) it = kept_.emplace(code, matchOffers(*odds, history_.index().rows(code))).first;
  return &it->second;
}

}  // namespace zelkor::ratingmaker
