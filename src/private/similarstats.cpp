/*
 * Estimates odds and market percentages for a match from a sample of similar earlier games.
 * SampleColumns holds goal facts for each match record and is synced when a SimilarStats is
 * constructed, before of() reads it. of() works out both teams' scoring rates, gathers the sample
 * by league, day and ELO band, filters it by season and feeds it to SampleGoals. priceInto then
 * turns those tallies into the figures, also when the sample is empty.
 */
#include "private/similarstats.h"

#include "data/codes.h"
#include <algorithm>

#include "data/storednumber.h"
#include "football/goalgrid.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::privatescreens {

namespace {

constexpr int kHalf = 45;
constexpr long long kOne = 1'000'000;  // certainty, in millionths (tenths x tenths)

// The 100.0 keeps the division in floating point: 3 of 8 games give 37.5. No games give 0.
double percentOfGames(int count, int games) { return games > 0 ? 100.0 * count / games : 0; }

}  // namespace

// Reads just the first two characters, so a league code serves as well as a full match code.
// Countries 0 to 89 pass; 90 and above, and negative values, do not.
bool sampleCountry(std::string_view codmeci) {
  const int country = codes::value(text::trim(codmeci.substr(0, std::min<size_t>(2, codmeci.size()))));
  return country >= 0 && country < 90;
}

// The texts are copied into strings, so the row does not depend on the record after this. The
// league is the first four characters of the trimmed code, or all of a shorter one.
SimilarRow SimilarRow::ofMatch(const Table& m, int rec) {
  SimilarRow r;
  const std::string_view code = text::trim(m.raw(m.field("codmeci"), rec));
  r.league = std::string(code.substr(0, std::min<size_t>(4, code.size())));
  r.day = m.date(m.field("datameci"), rec);
  r.home = std::string(text::trim(m.raw(m.field("codechipa1"), rec)));
  r.away = std::string(text::trim(m.raw(m.field("codechipa2"), rec)));
  r.eloHome = m.num(m.field("elohomeo"), rec);
  r.eloAway = m.num(m.field("eloawayo"), rec);
  return r;
}

void SampleColumns::sync(const Table& m) {
  // The rebuild covers every record, so it is skipped while both the table's stamp and its record
  // count are unchanged.
  if (stamp_ == football::stampOf(m) && games_.size() == size_t(m.recordCount())) return;
  const Field sezonul = m.field("sezonul"), mgolh = m.field("mgolh"), mgola = m.field("mgola");
  const NumberColumn s1 = m.numberColumn(m.field("scor1")), s2 = m.numberColumn(m.field("scor2"));
  games_.assign(size_t(m.recordCount()), Game{});
  // A larger number would wrap around in eight bits: 256 would become 0.
  auto clip = [](int g) { return uint8_t(std::min(g, 255)); };
  for (int r = 1; r <= m.recordCount(); ++r) {
    Game& g = games_[size_t(r - 1)];
    // The limits keep the value within 16 bits. A negative season becomes -1, which passes the
    // season filter only under SampleSeasons::All.
    g.season = int16_t(std::clamp(codes::value(text::trim(m.raw(sezonul, r))), -1, 9999));
    const std::string_view h = m.raw(mgolh, r), a = m.raw(mgola, r);
    const int hg = football::goalsTotal(h), ag = football::goalsTotal(a);
    g.home = clip(hg), g.away = clip(ag);
    g.homeHalf = clip(football::goalsInWindow(h, 1, kHalf)), g.awayHalf = clip(football::goalsInWindow(a, 1, kHalf));
    // Compares the unclipped totals with the stored score. A game whose goal lists disagree with
    // its score is kept out of the market tallies by SampleGoals::add.
    g.checked = hg == s1[r - 1] && ag == s2[r - 1];
  }
  stamp_ = football::stampOf(m);
}

// Keeps two tallies with separate divisors: games for the spread of scores, marketGames for the
// markets. A score outside 0 to 9 still counts in games, so the spread may add up to less than the
// whole sample.
void SampleGoals::add(int scor1, int scor2, const SampleColumns::Game& s) {
  ++games;
  if (scor1 >= 0 && scor1 <= 9) ++home[size_t(scor1)];
  if (scor2 >= 0 && scor2 <= 9) ++away[size_t(scor2)];
  if (!s.checked) return;
  ++marketGames;
  using football::isOver, football::isUnder, football::Sign;
  const int h = s.home, a = s.away;
  const Sign sign = football::resultSign(h, a);
  // The position in this list is the index into fullTime, so the order is part of the result. A
  // 2-1 game adds to the home win, over 2.5, under 3.5 and the 2-1 score.
  const bool ft[kFullTimeItems] = {sign == Sign::Home, sign == Sign::Draw, sign == Sign::Away, isOver(h + a, 2.5),
                                   isUnder(h + a, 2.5), isOver(h + a, 3.5), isUnder(h + a, 3.5), h == 1 && a == 1,
                                   h == 2 && a == 1,   h == 1 && a == 2,   h == 3 && a == 1,   h == 1 && a == 3};
  for (size_t i = 0; i < size_t(kFullTimeItems); ++i) fullTime[i] += ft[i];
  const int hh = s.homeHalf, ha = s.awayHalf;
  const Sign half = football::resultSign(hh, ha);
  // Indexed in the same way into halfTime: 1-0 at the break adds to the home sign, over 0.5 and
  // under 1.5.
  const bool ht[kHalfTimeItems] = {half == Sign::Home,    half == Sign::Draw,     half == Sign::Away,
                                   isOver(hh + ha, 0.5),  isUnder(hh + ha, 0.5),  isOver(hh + ha, 1.5),
                                   isUnder(hh + ha, 1.5)};
  for (size_t i = 0; i < size_t(kHalfTimeItems); ++i) halfTime[i] += ht[i];
}

void SampleGoals::priceInto(SimilarFigures& f) const {
  f.validated = games;
  f.homeTenths = football::goalTenths(home, games);
  f.awayTenths = football::goalTenths(away, games);
  std::array<long long, 10> hc{}, ac{};
  for (size_t k = 0; k < 10; ++k) hc[k] = f.homeTenths[k], ac[k] = f.awayTenths[k];
  const football::GoalGrid<long long> grid(hc, ac, kOne);
  long long homeScores = 0, awayScores = 0;
  // Both sides scoring is the product of two sums over 1 to 4 goals. Sums of 700 and 600 multiply
  // to 420,000 millionths, so both is 0.42 and its complement 0.58.
  for (size_t k = 1; k <= 4; ++k) homeScores += hc[k], awayScores += ac[k];
  const auto p = [](long long millionths) { return double(millionths) / double(kOne); };
  const double both = p(homeScores * awayScores);
  const double pHome = p(grid.sums().home), pDraw = p(grid.sums().draw), pAway = p(grid.sums().away),
               pUnder = p(grid.under(2));
  // No game prices nothing: the complements of an empty sample stay 0.
  const double pNotBoth = games > 0 ? 1 - both : 0, pOver = games > 0 ? 1 - pUnder : 0;
  f.homeOdds = football::fairOdds(pHome);
  f.drawOdds = football::fairOdds(pDraw);
  f.awayOdds = football::fairOdds(pAway);
  f.ggOdds = football::fairOdds(both);
  f.ngOdds = football::fairOdds(pNotBoth);
  f.overOdds = football::fairOdds(pOver);
  f.underOdds = football::fairOdds(pUnder);
  for (size_t i = 0; i < size_t(kFullTimeItems); ++i) {
    f.fullTimePercent[i] = percentOfGames(fullTime[i], marketGames);
    // With 20 market games, 8 hits give 40 percent and odds of 2.5; an item that never occurred
    // gets 0 instead of a division by zero.
    f.fullTimeOdds[i] = fullTime[i] > 0 ? double(marketGames) / fullTime[i] : 0;
  }
  for (size_t i = 0; i < size_t(kHalfTimeItems); ++i) f.halfTimePercent[i] = percentOfGames(halfTime[i], marketGames);
}

SimilarStats::SimilarStats(SimilarPool& pool, football::TeamIndex& teams, const Table& matches,
                           const SimilarOptions& options)
    : pool_(pool),
      teams_(teams),
      matches_(matches),
      options_(options),
      current_(codes::value(text::trim(options.currentSeason))),
      currentText_(text::trim(options.currentSeason)),
      codmeci_(matches.field("codmeci")),
      sezonul_(matches.field("sezonul")),
      stare_(matches.field("stare")),
      datameci_(matches.field("datameci")),
      scor1_(matches.numberColumn(matches.field("scor1"))),
      scor2_(matches.numberColumn(matches.field("scor2"))) {
  // of() reads these columns by record number and does not sync them itself, so after a change to
  // the match table a new SimilarStats is needed.
  pool_.columns.sync(matches);
}

bool SimilarStats::keepsSeason(std::string_view sezonul) const {
  return keepsSeason(codes::value(text::trim(sezonul)));
}

bool SimilarStats::keepsSeason(int s) const {
  switch (options_.seasons) {
    case SampleSeasons::All:
      return true;
    case SampleSeasons::Current:
      // The second test stops a negative current season from matching games whose own season is
      // -1.
      return s == current_ && current_ >= 0;
    case SampleSeasons::LastX:
    default:
      // With current season 23 and lastSeasons 3, seasons above 20 pass: 21, 22, 23 and also any
      // later one, as there is no upper limit.
      return s >= 0 && s > current_ - options_.lastSeasons;
  }
}

void SimilarStats::rates(std::string_view team, Date day, double& gg, double& ng) {
  int n = 0, both = 0;
  for (int r : teams_.games(matches_, team)) {
    // Strictly earlier days only, so the match itself and other games of its day do not influence
    // its rates.
    if (!(matches_.date(datameci_, r) < day)) continue;
    // The rates use the current season whatever options_.seasons says, and compare it as trimmed
    // text, not as a number.
    if (text::trim(matches_.raw(sezonul_, r)) != currentText_ || !football::isPlayed(matches_.raw(stare_, r)) ||
        !sampleCountry(matches_.raw(codmeci_, r)))
      continue;
    ++n;
    both += football::bothScored(scor1_[r - 1], scor2_[r - 1]);
  }
  gg = percentOfGames(both, n);
  // The two rates add up to 100 when there are games: 3 of 5 give 60 and 40. Without games both
  // are 0.
  ng = percentOfGames(n - both, n);
}

SimilarFigures SimilarStats::of(const SimilarRow& row) {
  SimilarFigures f;
  f.elodiff = row.eloHome - row.eloAway;
  rates(row.home, row.day, f.ggh, f.ngh);
  rates(row.away, row.day, f.gga, f.nga);
  SampleGoals goals;
  // A league outside the sampled countries leaves the tallies empty, while the ELO difference and
  // team rates above are still filled.
  if (sampleCountry(row.league)) {
    const double band = options_.eloBand;
    const SampleColumns& columns = pool_.columns;
    pool_.games.forEachLeagueGame(matches_, row.league, row.day, row.eloHome, options_.homeElo ? band : -1,
                                  row.eloAway, options_.awayElo ? band : -1,
                                  [&](const football::SimilarGames::Game& g) {
                                    const SampleColumns::Game& c = columns.at(g.rec);
                                    // The search is given no season, so that filter is applied
                                    // here to each game it finds.
                                    if (!keepsSeason(c.season)) return;
                                    // Record numbers start at 1 and the number columns at 0, hence
                                    // the minus one.
                                    goals.add(wholeIn(scor1_[g.rec - 1], kStoredGoals),
                                              wholeIn(scor2_[g.rec - 1], kStoredGoals), c);
                                  });
  }
  goals.priceInto(f);
  return f;
}

}  // namespace zelkor::privatescreens
