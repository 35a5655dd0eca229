/*
 * Turns the history of similar games into the shares, counts and odds of one live game.
 * gameFigures() drives it: countGames() tallies the games inside a rating band, marketFigure()
 * makes a share and odds of each tally, and writeFigures() puts the result in the list row. Two
 * bases run through the code, games1 for the result markets and atScore for the next-goal markets
 * and correct scores, and a tally has to be divided by its own.
 */
#include "live/statistics.h"

#include <algorithm>
#include <cmath>

#include "data/numfmt.h"

namespace zelkor::live {

// The entries run in blocks of four, home minus, home plus, away minus, away plus: 3 gives home
// -2, 7 home +2, 12 away -3 and 17 away +4.
Handicap handicapOf(int entry) {
  if (entry >= 2 && entry <= 5) return {-(entry - 1), 0};
  if (entry >= 6 && entry <= 9) return {entry - 5, 0};
  if (entry >= 10 && entry <= 13) return {0, -(entry - 9)};
  if (entry >= 14 && entry <= 17) return {0, entry - 13};
  return {};
}

double lineOf(int entry) { return std::clamp(entry, 1, 5) - 0.5; }

double startBand(const LiveStatsOptions& o) {
  return o.source == StatsSource::WholeLeague ? kWholeLeagueBand : double(o.band);
}

LiveCounts countGames(LiveHistory& history, const LiveGameInput& in, const LiveStatsOptions& o, double band) {
  LiveCounts c;
  const football::GoalSummary& summary = history.summary();
  const int m = in.minute;
  const int n = o.modeMinutes;
  // The minute of the second score: the sample's in the "scores next"
  // modes, the result's in "After" and "HT".
  const int k = o.mode == StatsMode::AtMinute ? n : m + n;
  const bool resultAtK = o.mode == StatsMode::After || o.mode == StatsMode::AtMinute;
  const Handicap h = handicapOf(o.handicap);
  const double line = lineOf(o.line);
  // With minute 60 and 10 next minutes this is 71, and a goal in minute 71 still counts.
  const int nextLast = m + o.nextMinutes + 1;
  history.forEachGame(in.code, in.day, in.homeElo, in.awayElo, band, [&](int rec) {
    ++c.games0;
    // Goals up to minute m, up to minute k and in the whole game, then the minute of each side's
    // first goal met after m, where 0 means none.
    int hm = 0, am = 0, hk = 0, ak = 0, fh = 0, fa = 0, nh = 0, na = 0;
    for (const football::GoalMark g : summary.goals(rec)) {
      const int minute = g.minute();
      const bool home = g.side() == football::Side::Home;
      (home ? fh : fa) += 1;
      if (minute <= m) (home ? hm : am) += 1;
      else if (home ? nh == 0 : na == 0) (home ? nh : na) = minute;
      if (minute <= k) (home ? hk : ak) += 1;
    }
    const bool atScore = hm == in.s1 && am == in.s2;
    bool sample = atScore;
    // This tests the score at k alone: at 1-0, a game that stood 2-0 at k is sampled whatever its
    // score at m was. That is why games1 and atScore can differ.
    if (o.mode == StatsMode::HomeScoresNext) sample = hk == in.s1 + 1 && ak == in.s2;
    if (o.mode == StatsMode::AwayScoresNext) sample = hk == in.s1 && ak == in.s2 + 1;
    if (sample) {
      ++c.games1;
      const int rh = (resultAtK ? hk : fh) + h.home, ra = (resultAtK ? ak : fa) + h.away;
      c.markets[size_t(Market::HomeWin)] += rh > ra;
      c.markets[size_t(Market::Draw)] += rh == ra;
      c.markets[size_t(Market::AwayWin)] += rh < ra;
      c.markets[size_t(Market::Over)] += rh + ra > line;
      c.markets[size_t(Market::Under)] += rh + ra < line;
    }
    if (atScore) {
      ++c.atScore;
      // The side has to score strictly before the other; when both first goals fall in the same
      // minute, neither side is counted.
      c.markets[size_t(Market::HomeNext)] += nh != 0 && nh <= nextLast && (na == 0 || na > nh);
      c.markets[size_t(Market::AwayNext)] += na != 0 && na <= nextLast && (nh == 0 || nh > na);
      // A game that ended 5-1 stays out of the grid but in atScore, so the correct-score shares
      // are still of all games at this score.
      if (fh <= 4 && fa <= 4) c.finals.addScore(fh, fa);
    }
  });
  return c;
}

std::string figureText(double v, int width, int decimals) {
  std::string s = numfmt::str(v, width, decimals);
  // Stars mark a number too wide for the field; it is then written rounded to a whole number at
  // its own width.
  if (s.find('*') == std::string::npos) return s;
  const std::string whole = std::to_string(std::llround(v));
  return numfmt::str(v, int(whole.size()), 0);
}

std::string marketText(StatsDisplay d, int count, double share, double odds) {
  switch (d) {
    case StatsDisplay::Percent: return figureText(share, 6, 2);
    case StatsDisplay::Count: return figureText(count, 4, 0);
    case StatsDisplay::Odds: break;
  }
  return figureText(odds, 6, 2);
}

MarketFigure marketFigure(StatsDisplay d, int count, int base) {
  MarketFigure f;
  f.count = count;
  // 30 of 120 games give a share of 25 and odds of 4. An empty base or a zero count gives odds 0,
  // which valueFlag() answers with no flag.
  f.share = base > 0 ? 100.0 * count / base : 0;
  f.odds = f.share > 0 ? 100 / f.share : 0;
  f.text = marketText(d, count, f.share, f.odds);
  return f;
}

std::string correctScoreText(const football::ScoreGrid& finals, int base, StatsDisplay d) {
  const std::vector<football::ScoreGrid::Pick> picks = finals.picks(3);
  std::string out;
  // Three places are written even when there are fewer scores; an empty one shows the figure for a
  // count of 0 without a score.
  for (size_t p = 0; p < 3; ++p) {
    if (p > 0) out += "  ";
    int count = 0;
    if (p < picks.size()) {
      out += std::to_string(picks[p].row) + "-" + std::to_string(picks[p].column);
      count = picks[p].count;
    }
    out += "(" + marketFigure(d, count, base).text + ")";
  }
  return out;
}

LiveGameFigures zeroFigures(int games0, int games1) {
  LiveGameFigures f;
  f.games0 = games0;
  f.games1 = games1;
  return f;
}

LiveGameFigures gameFigures(LiveHistory& history, const LiveGameInput& in, const LiveStatsOptions& o) {
  LiveCounts c = countGames(history, in, o, startBand(o));
  bool whole = false;
  // A sample of exactly `enoughGames` is still too few. The wider count replaces the first one
  // entirely; the two are not added.
  if (o.source == StatsSource::WholeLeagueIfFew && c.games1 <= o.enoughGames) {
    c = countGames(history, in, o, kWholeLeagueBand);
    whole = true;
  }
  LiveGameFigures f = zeroFigures(c.games0, c.games1);
  f.wholeLeague = whole;
  f.atScore = c.atScore;
  // Without a sample no market is worked out, even when atScore is above 0.
  if (c.games1 <= 0) return f;
  for (int i = 0; i < kMarkets; ++i) {
    if (!o.markets[size_t(i)]) continue;
    const int base = i < int(Market::HomeNext) ? c.games1 : c.atScore;
    f.markets[size_t(i)] = marketFigure(o.display, c.markets[size_t(i)], base);
  }
  const bool sampleLarge = o.highlight && c.games1 > o.highlightSample;
  f.highlightHome = sampleLarge && f[Market::HomeNext].share >= o.highlightShare;
  f.highlightAway = sampleLarge && f[Market::AwayNext].share >= o.highlightShare;
  if (o.correctScores) f.correctScores = correctScoreText(c.finals, c.atScore, o.display);
  return f;
}

void writeFigures(Table& games, const LiveFields& f, int rec, const LiveGameFigures& x) {
  games.setNum(f.games0, rec, x.games0);
  games.setNum(f.games1, rec, x.games1);
  games.setFlag(f.selectat2, rec, x.wholeLeague);
  const std::array<Field, 5> odds = {f.cotaac, f.cotaec, f.cotadc, f.cotaoc, f.cotauc};
  for (size_t i = 0; i < odds.size(); ++i) games.setNum(odds[i], rec, x.markets[i].odds);
  // Fields and markets are paired by index, so the order here has to follow the Market values.
  const std::array<Field, kMarkets> texts = {f.home, f.draw, f.away, f.over25, f.under25, f.scorehome, f.scoreaway};
  for (size_t i = 0; i < texts.size(); ++i) games.setStr(texts[i], rec, x.markets[i].text);
  games.setStr(f.correctsco, rec, x.correctScores);
  games.setNum(f.highlighth, rec, x.highlightHome ? 1 : 0);
  games.setNum(f.highlighta, rec, x.highlightAway ? 1 : 0);
}

}  // namespace zelkor::live
