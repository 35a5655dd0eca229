/*
 * Decides which rows of the live list are shown. Choosing stores the minute bounds in the program
 * state and the two entries in the filter object; showing reads both, together with the odds
 * bounds, and tests each visible row. Entries are 1-based list positions, so the switches, the
 * idle tests and the two lists of texts have to change together.
 */
#include "live/quickfilter.h"

#include <cmath>

#include "data/storednumber.h"
#include "football/markets.h"

namespace zelkor::live {

namespace {

// Rounds rather than truncates: 1.15 * 100 comes out just below 115 in binary, and cutting it off
// would give 114.
long hundredths(double v) { return std::lround(v * 100); }

bool within(double price, double low, double high) {
  const long p = hundredths(price);
  // Both bounds are inclusive, but a price of exactly 1.00 (100) fails even when the lower bound
  // is 1.00.
  return p > 100 && p >= hundredths(low) && p <= hundredths(high);
}

bool scoreHolds(int entry, int s1, int s2) {
  using football::Sign;
  // The "by 1" and "by 2" entries want the exact difference: 3-1 meets entries 3 and 5, not 4.
  // Entry 19 counts both teams' goals, so 2-2 meets it. Entry 1 falls to the default and accepts
  // any score.
  switch (entry) {
    case 3: return football::resultSign(s1, s2) == Sign::Home;
    case 4: return s1 - s2 == 1;
    case 5: return s1 - s2 == 2;
    case 7: return football::resultSign(s1, s2) == Sign::Away;
    case 8: return s2 - s1 == 1;
    case 9: return s2 - s1 == 2;
    case 11: return football::resultSign(s1, s2) == Sign::Draw;
    case 12: return s1 == 0 && s2 == 0;
    case 13: return s1 == 1 && s2 == 1;
    case 15: return s1 + s2 == 0;
    case 16: return s1 + s2 == 1;
    case 17: return s1 + s2 == 2;
    case 18: return s1 + s2 == 3;
    case 19: return s1 + s2 > 3;
    default: return true;
  }
}

bool favouriteHolds(int entry, const ProgramState::Live& v, double home, double away) {
  switch (entry) {
    case 3: return within(home, v.vpspnodds1, v.vpspnodds2);
    case 4: return within(home, v.vpspnodds11, v.vpspnodds12);
    case 6: return within(away, v.vpspnodds1, v.vpspnodds2);
    case 7: return within(away, v.vpspnodds11, v.vpspnodds12);
    case 9: {
      if (hundredths(home) <= 100 || hundredths(away) <= 100) return false;
      // The difference keeps its sign: 2.00 against 2.20 gives -20, so it passes only if the lower
      // bound is -0.20 or less.
      const long d = hundredths(home) - hundredths(away);
      return d >= hundredths(v.vpodddif1) && d <= hundredths(v.vpodddif2);
    }
    default: return true;
  }
}

// The fields a row's test reads, resolved once.
struct RowTest {
  explicit RowTest(const Table& g)
      : alert(g.field("beep_alert")), minut(g.field("minut")), scor1(g.field("scor1")), scor2(g.field("scor2")),
        cotaa(g.field("cotaa")), cotad(g.field("cotad")) {}
  bool shown(const Table& g, int r, const ProgramState::Live& v, int score, int favourite) const {
    // Tested first, so a marked game stays listed whatever its minute, score or prices.
    if (g.flag(alert, r)) return true;
    const int minute = storedInt(g, minut, r, kStoredMinute);
    return minute >= v.vpmin1 && minute <= v.vpmin2 &&
           scoreHolds(score, storedInt(g, scor1, r, kStoredGoals), storedInt(g, scor2, r, kStoredGoals)) &&
           favouriteHolds(favourite, v, g.num(cotaa, r), g.num(cotad, r));
  }
  Field alert, minut, scor1, scor2, cotaa, cotad;
};

}  // namespace

bool scoreEntryIdle(int entry) { return entry < 1 || entry > 19 || entry == 2 || entry == 6 || entry == 10 || entry == 14; }
bool favouriteEntryIdle(int entry) { return entry < 1 || entry > 9 || entry == 2 || entry == 5 || entry == 8; }

bool LiveQuickFilter::choose(Context& ctx, int scoreEntry, int favouriteEntry, int spnmin1, int spnmin2) {
  // The bounds are stored before the entries are checked. Even when false is returned, a filter
  // already in force uses the new minutes the next time it is applied.
  ctx.state().live.vpmin1 = spnmin1;
  ctx.state().live.vpmin2 = spnmin2;
  // One idle entry rejects both, so the score and favourite entries in force always come from the
  // same choice.
  if (scoreEntryIdle(scoreEntry) || favouriteEntryIdle(favouriteEntry)) return false;
  score_ = scoreEntry;
  favourite_ = favouriteEntry;
  installed_ = true;
  return true;
}

// Looks the fields up anew on each call, which suits a single row; view() does it once for the
// whole table. The minute bounds count here even while no filter is installed.
bool LiveQuickFilter::passes(const Context& ctx, const Table& games, int rec) const {
  return RowTest(games).shown(games, rec, ctx.state().live, score_, favourite_);
}

TableView LiveQuickFilter::view(const Context& ctx, const Table& games) const {
  TableView out;
  out.table = &games;
  // Entries 1 and 1 are not the same as no filter: once chosen they accept any score and price,
  // but the minute bounds still apply.
  if (!installed_) {
    out.rows = games.rows();
    return out;
  }
  const RowTest test(games);
  const ProgramState::Live& v = ctx.state().live;
  games.forEach([&](int r) {
    if (test.shown(games, r, v, score_, favourite_)) out.rows.push_back(r);
  });
  return out;
}

}  // namespace zelkor::live
