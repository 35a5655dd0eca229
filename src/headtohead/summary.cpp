/*
 * Reduces a side's list to its result counts, over and under counts, goal averages and betting
 * profit, and formats these figures as the page's captions. summarise makes one pass over the
 * list, taking the counts and averages from the window's goals and settling the bets on the
 * full-time score. captionsOf then only formats, so the figures can be used without the captions.
 */
#include "headtohead/summary.h"

#include <cmath>
#include <cstdio>

#include "data/numfmt.h"
#include "football/markets.h"
#include "headtohead/gamelist.h"
#include "platform/text.h"

namespace zelkor::headtohead {

using football::Score;
using football::Side;
using football::Sign;

namespace {

// An empty list gives shares of 0 instead of a division by zero.
double percent(int part, int whole) { return whole == 0 ? 0 : 100.0 * part / whole; }

// The over and under prices of a goal market.
std::pair<Field, Field> goalPrices(const GameListFields& g, const GoalMarket& m) {
  // This test comes first because the both-score market is told by its flag and not by its line.
  // The exact comparisons below are sound, as halves such as 1.5 have an exact binary form; a line
  // not named here takes the 2.5 prices.
  if (m.bothScore) return {g.gg, g.ng};
  if (m.line == 0.5) return {g.cotao0, g.cotau0};
  if (m.line == 1.5) return {g.cotao1, g.cotau1};
  if (m.line == 3.5) return {g.cotao3, g.cotau3};
  if (m.line == 4.5) return {g.cotao4, g.cotau4};
  return {g.cotao, g.cotau};
}

}  // namespace

SummaryFigures summarise(const Table& list, std::string_view teamCode, const SideOptions& o) {
  const GameListFields g(list);
  const std::string_view team = text::trim(teamCode);
  // Two markets are in play: the one the marks show gives the over and under counts, and the one
  // chosen for the odds gives the bet. They can differ, for example counting over 2.5 while
  // backing over 1.5.
  const GoalMarket counted = goalMarketOf(o.marks);
  const GoalMarket backed = goalMarketOf(o.market);
  const auto prices = goalPrices(g, backed);
  const auto overPrice = prices.first, underPrice = prices.second;
  SummaryFigures s;
  double scored = 0, conceded = 0;
  list.forEach([&](int r) {
    const Side side = text::trim(list.raw(g.codechipa1, r)) == team ? Side::Home : Side::Away;
    const Score window{list.num(g.scor1, r), list.num(g.scor2, r)};
    switch (football::sideResult(window, side)) {
      case football::SideResult::Won: ++s.won; break;
      case football::SideResult::Drawn: ++s.drawn; break;
      case football::SideResult::Lost: ++s.lost; break;
    }
    if (counted.over(window)) ++s.over;
    else ++s.under;
    scored += window.of(side);
    conceded += window.against(side);

    // The bet is settled on the final score.
    const Score ft{list.num(g.scorft1, r), list.num(g.scorft2, r)};
    const football::ResultPrices prices{list.num(g.cotaa, r), list.num(g.cotae, r), list.num(g.cotad, r)};
    const Sign own = side == Side::Home ? Sign::Home : Sign::Away;
    const Sign opponent = side == Side::Home ? Sign::Away : Sign::Home;
    // With a first-half window, a host that was 0-1 down and won 2-1 adds to the lost count above,
    // yet a bet on the team wins.
    const Sign result = football::resultSign(ft);
    switch (o.profit) {
      case ProfitMode::Team: s.stake.bet(prices.of(own), result == own); break;
      case ProfitMode::Draw: s.stake.bet(prices.draw, result == Sign::Draw); break;
      case ProfitMode::Opponent: s.stake.bet(prices.of(opponent), result == opponent); break;
      case ProfitMode::Over: s.stake.bet(list.num(overPrice, r), backed.over(ft)); break;
      case ProfitMode::Under: s.stake.bet(list.num(underPrice, r), backed.under(ft)); break;
      // For a lay bet the flag says that the laid result came in, so true is the losing case for
      // the layer.
      case ProfitMode::LayTeam: s.stake.lay(prices, own, result == own); break;
      case ProfitMode::LayDraw: s.stake.lay(prices, Sign::Draw, result == Sign::Draw); break;
      case ProfitMode::LayOpponent: s.stake.lay(prices, opponent, result == opponent); break;
    }
  });
  // Each row adds to exactly one of the three counts, so their sum is the number of games.
  s.listed = s.won + s.drawn + s.lost;
  s.wonShare = percent(s.won, s.listed);
  s.drawnShare = percent(s.drawn, s.listed);
  s.lostShare = percent(s.lost, s.listed);
  s.overShare = percent(s.over, s.over + s.under);
  s.underShare = percent(s.under, s.over + s.under);
  s.scoredPerGame = s.listed == 0 ? 0 : scored / s.listed;
  s.concededPerGame = s.listed == 0 ? 0 : conceded / s.listed;
  // The yield is read after the loop, once the stake holds the bets of all rows.
  s.profit = s.stake.yield();
  return s;
}

// The value is rounded by numfmt before printing, so snprintf only lays out digits already
// settled. The width is a minimum: 40 with width 4 and one decimal gives "40.0", and 100 gives the
// longer "100.0".
std::string labelNumber(double v, int width, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, numfmt::roundTo(v, decimals));
  return buf;
}

std::string overUnderCaption(MarkKind marks) {
  switch (marks) {
    case MarkKind::OverUnder05: return "Over/Under 0.5:";
    case MarkKind::OverUnder15: return "Over/Under 1.5:";
    case MarkKind::OverUnder35: return "Over/Under 3.5:";
    case MarkKind::OverUnder45: return "Over/Under 4.5:";
    case MarkKind::BothScore: return "GG/NG:";
    // Won, drawn and lost marks name no goal line, so they share the 2.5 caption.
    case MarkKind::WonDrawnLost:
    case MarkKind::OverUnder25: break;
  }
  return "Over/Under 2.5:";
}

std::string profitCaption(double profit) {
  // The sign is put before the padded absolute value, so -3.5 reads "-  3.50%". Zero takes the
  // plus sign.
  return (profit >= 0 ? "+" : "-") + labelNumber(std::fabs(profit), 6, 2) + "%";
}

SummaryCaptions captionsOf(const SummaryFigures& s, MarkKind marks) {
  auto count = [](int n) { return labelNumber(n, 3); };
  // Six characters fit "100.00", the largest share, so these captions keep one length.
  auto share = [](double v) { return labelNumber(v, 6, 2) + "%"; };
  SummaryCaptions c;
  c.lblw = count(s.won);
  c.lbld = count(s.drawn);
  c.lbll = count(s.lost);
  c.lblwp = share(s.wonShare);
  c.lbldp = share(s.drawnShare);
  c.lbllp = share(s.lostShare);
  c.Label2 = overUnderCaption(marks);
  c.lblo = count(s.over);
  c.lblu = count(s.under);
  c.lblop = share(s.overShare);
  c.lblup = share(s.underShare);
  c.lblgm = labelNumber(s.scoredPerGame, 4, 2);
  c.lblgp = labelNumber(s.concededPerGame, 4, 2);
  c.lblprofit = profitCaption(s.profit);
  return c;
}

}  // namespace zelkor::headtohead
