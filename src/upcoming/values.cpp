/*
 * Turns past games of a table into sample rows and computes from them an option's value, its
 * league baseline and the deviation between the two. sampleRow and SampleReader produce the rows;
 * sideValue measures the side's own games, leagueBaseline the league's, and sideFigures joins
 * both, or divides two terms for option 21. A row already holds the goals of the period chosen
 * when it was read, so rows must be evaluated with the half mode and minutes they were read with.
 * Percentages run from 0 to 100 until a ratio scales them, and an empty sample gives 0 instead of
 * a division by zero.
 */
#include "upcoming/values.h"

#include "football/goalminutes.h"
#include "football/leaguetable.h"
#include "football/markets.h"
#include "football/stakes.h"
#include "platform/text.h"

namespace zelkor::upcoming {

using football::Score;
using football::Side;

namespace {

// The statistics fields of a half mode's period, of the home or the away
// side: the first or second half's fields, the match's otherwise.
std::array<Field, kStatistics> periodStatistics(const MatchFields& f, int halfMode, bool home) {
  using Fields = std::array<Field, kStatistics>;
  // The order is fixed: entry k serves option 16 + k, and the home and away lists must match
  // position by position. Modes 3 and 4 both fall through to the match's fields.
  if (halfMode == 1) return home ? Fields{f.suth1, f.sutht1, f.ballph1, f.corh1} : Fields{f.suta1, f.sutat1, f.ballpa1, f.cora1};
  if (halfMode == 2) return home ? Fields{f.suth2, f.sutht2, f.ballph2, f.corh2} : Fields{f.suta2, f.sutat2, f.ballpa2, f.cora2};
  return home ? Fields{f.suth, f.sutht, f.ballph, f.corh} : Fields{f.suta, f.sutat, f.ballpa, f.cora};
}

}  // namespace

// Reads one record straight from the table. The team code must come without trailing blanks, as
// only the table's code is trimmed. Whatever is not the home side counts as away, so the caller
// must pass games the team took part in. leagueBaseline does not look at the team.
SampleRow sampleRow(const Table& t, const MatchFields& f, int r, std::string_view team, const SideSettings& side) {
  SampleRow row;
  row.team = text::trimRight(t.raw(f.codechipa1, r)) == team ? Side::Home : Side::Away;
  row.fullTime = {t.num(f.scor1, r), t.num(f.scor2, r)};
  row.record = r;
  row.day = t.date(f.datameci, r);
  row.homeCode = text::trim(t.raw(f.codechipa1, r));
  row.awayCode = text::trim(t.raw(f.codechipa2, r));
  const Score half{t.num(f.scorp1, r), t.num(f.scorp2, r)};
  row.mgolh = t.raw(f.mgolh, r);
  row.mgola = t.raw(f.mgola, r);
  row.half = row.halfTime = half;
  row.period = periodGoals(t, f, r, side, row.fullTime, half);
  // In modes 1 to 3 half stays the half-time score. For a minute window, or a mode outside the
  // list, it becomes the period itself, so option 24's difference between period and half is then
  // 0-0.
  if (side.halfMode == 4 || side.halfMode < 1 || side.halfMode > 4) row.half = row.period;
  const std::array<Field, kStatistics> home = periodStatistics(f, side.halfMode, true);
  const std::array<Field, kStatistics> away = periodStatistics(f, side.halfMode, false);
  for (size_t k = 0; k < size_t(kStatistics); ++k) {
    row.statHome[k] = t.num(home[k], r);
    row.statAway[k] = t.num(away[k], r);
  }
  row.eloHome = t.num(f.elohomeo, r);
  row.eloAway = t.num(f.eloawayo, r);
  row.eloHomeAfter = t.num(f.elohomen, r);
  row.eloAwayAfter = t.num(f.eloawayn, r);
  // yieldOf picks prices by position: home win, draw, away win, over 2.5, under 2.5.
  // SampleReader's list has to keep this order.
  row.prices = {t.num(f.cotaa, r), t.num(f.cotae, r), t.num(f.cotad, r), t.num(f.cotao, r), t.num(f.cotau, r)};
  return row;
}

SampleReader::SampleReader(const Table& t, const MatchFields& f, const SideSettings& mode)
    : t_(t),
      f_(f),
      mode_(mode),
      scor1_(t.numberColumn(f.scor1)),
      scor2_(t.numberColumn(f.scor2)),
      scorp1_(t.numberColumn(f.scorp1)),
      scorp2_(t.numberColumn(f.scorp2)),
      eloHome_(t.numberColumn(f.elohomeo)),
      eloAway_(t.numberColumn(f.eloawayo)),
      eloHomeAfter_(t.numberColumn(f.elohomen)),
      eloAwayAfter_(t.numberColumn(f.eloawayn)) {
  // The half mode decides which statistics columns are fetched, so a reader serves one mode;
  // another mode needs another reader.
  const std::array<Field, kStatistics> home = periodStatistics(f, mode.halfMode, true);
  const std::array<Field, kStatistics> away = periodStatistics(f, mode.halfMode, false);
  for (size_t k = 0; k < size_t(kStatistics); ++k) {
    statHome_[k] = t.numberColumn(home[k]);
    statAway_[k] = t.numberColumn(away[k]);
  }
  const std::array<Field, 5> prices{f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau};
  for (size_t k = 0; k < prices.size(); ++k) prices_[k] = t.numberColumn(prices[k]);
}

// Gives the same row as sampleRow, with the numbers taken from the columns fetched in the
// constructor. A field added to a row has to be filled in sampleRow, here and in rows.
SampleRow SampleReader::row(int r, std::string_view team) const {
  const Table& t = t_;
  const MatchFields& f = f_;
  // Records count from 1 and columns from 0. A record of 0 would wrap round to a huge index, so r
  // must be at least 1.
  const size_t i = size_t(r - 1);
  SampleRow row;
  const std::string_view home = t.raw(f.codechipa1, r), away = t.raw(f.codechipa2, r);
  row.team = text::trimRight(home) == team ? Side::Home : Side::Away;
  row.fullTime = {scor1_[i], scor2_[i]};
  row.record = r;
  row.day = t.date(f.datameci, r);
  row.homeCode = text::trim(home);
  row.awayCode = text::trim(away);
  const Score half{scorp1_[i], scorp2_[i]};
  row.mgolh = t.raw(f.mgolh, r);
  row.mgola = t.raw(f.mgola, r);
  row.half = row.halfTime = half;
  row.period = periodGoals(t, f, r, mode_, row.fullTime, half);
  if (mode_.halfMode == 4 || mode_.halfMode < 1 || mode_.halfMode > 4) row.half = row.period;
  for (size_t k = 0; k < size_t(kStatistics); ++k) {
    row.statHome[k] = statHome_[k][i];
    row.statAway[k] = statAway_[k][i];
  }
  row.eloHome = eloHome_[i];
  row.eloAway = eloAway_[i];
  row.eloHomeAfter = eloHomeAfter_[i];
  row.eloAwayAfter = eloAwayAfter_[i];
  for (size_t k = 0; k < prices_.size(); ++k) row.prices[k] = prices_[k][i];
  return row;
}

// Appends one row per record, in the order given, and keeps what the vector already holds. It
// fills one field at a time across all rows, so each pass stays with one column of the table.
void SampleReader::rows(std::span<const int> records, std::string_view team, std::vector<SampleRow>& out) const {
  const Table& t = t_;
  const MatchFields& f = f_;
  const size_t base = out.size(), n = records.size();
  out.resize(base + n);
  // Taken only after the resize, which may move the vector's storage.
  SampleRow* rows = out.data() + base;
  // Hands each pass the row, its record number and the index counted from 0 into the number
  // columns.
  auto each = [&](auto&& read) {
    for (size_t k = 0; k < n; ++k) read(rows[k], records[k], size_t(records[k] - 1));
  };
  each([&](SampleRow& row, int r, size_t) {
    const std::string_view home = t.raw(f.codechipa1, r);
    row.record = r;
    row.team = text::trimRight(home) == team ? Side::Home : Side::Away;
    row.homeCode = text::trim(home);
  });
  each([&](SampleRow& row, int r, size_t) { row.awayCode = text::trim(t.raw(f.codechipa2, r)); });
  each([&](SampleRow& row, int, size_t i) { row.fullTime.home = scor1_[i]; });
  each([&](SampleRow& row, int, size_t i) { row.fullTime.away = scor2_[i]; });
  each([&](SampleRow& row, int, size_t i) { row.halfTime.home = scorp1_[i]; });
  each([&](SampleRow& row, int, size_t i) { row.halfTime.away = scorp2_[i]; });
  each([&](SampleRow& row, int r, size_t) { row.day = t.date(f.datameci, r); });
  each([&](SampleRow& row, int r, size_t) { row.mgolh = t.raw(f.mgolh, r); });
  each([&](SampleRow& row, int r, size_t) { row.mgola = t.raw(f.mgola, r); });
  const bool rescored = mode_.halfMode == 4 || mode_.halfMode < 1 || mode_.halfMode > 4;
  // Has to follow the four score passes, since the period is worked out from the full-time and
  // half-time scores they stored.
  each([&](SampleRow& row, int r, size_t) {
    row.half = row.halfTime;
    row.period = periodGoals(t, f, r, mode_, row.fullTime, row.halfTime);
    if (rescored) row.half = row.period;
  });
  for (size_t k = 0; k < size_t(kStatistics); ++k) {
    each([&](SampleRow& row, int, size_t i) { row.statHome[k] = statHome_[k][i]; });
    each([&](SampleRow& row, int, size_t i) { row.statAway[k] = statAway_[k][i]; });
  }
  each([&](SampleRow& row, int, size_t i) { row.eloHome = eloHome_[i]; });
  each([&](SampleRow& row, int, size_t i) { row.eloAway = eloAway_[i]; });
  each([&](SampleRow& row, int, size_t i) { row.eloHomeAfter = eloHomeAfter_[i]; });
  each([&](SampleRow& row, int, size_t i) { row.eloAwayAfter = eloAwayAfter_[i]; });
  for (size_t k = 0; k < prices_.size(); ++k) each([&](SampleRow& row, int, size_t i) { row.prices[k] = prices_[k][i]; });
}

// For callers that have no scores at hand; the overload below takes scores already read and goes
// back to the table only for a minute window.
Score periodGoals(const Table& t, const MatchFields& f, int r, const SideSettings& side) {
  return periodGoals(t, f, r, side, {t.num(f.scor1, r), t.num(f.scor2, r)}, {t.num(f.scorp1, r), t.num(f.scorp2, r)});
}

Score periodGoals(const Table& t, const MatchFields& f, int r, const SideSettings& side, Score full, Score half) {
  switch (side.halfMode) {
    case 1: return football::goalsInPeriod(full, half, football::Half::First);
    case 2: return football::goalsInPeriod(full, half, football::Half::Second);
    case 3: return full;
    case 4:
      // The goals are counted from each side's own minute list, so a window does not depend on the
      // stored scores.
      return {double(football::goalsInWindow(t.raw(f.mgolh, r), side.minute1, side.minute2)),
              double(football::goalsInWindow(t.raw(f.mgola, r), side.minute1, side.minute2))};
    // sideValue turns such a mode away before it reads any period.
    default: return {};
  }
}

namespace {

// 3 of 4 gives 75; a total of 0 gives 0.
double share(double count, double of) { return of > 0 ? 100 * count / of : 0; }

// Options 4 "Scored" and 5 "Conceded", the goals of `of` (the team or
// its opponent): goals per game, or the share of games with a goal, or
// of games `of` scored first in (a first minute shared going to the past
// game's home side); with "%ft" against the full-time goals or games with
// a full-time goal instead of the games.
double goalsOf(std::span<const SampleRow> rows, const SideSettings& side, bool opponent) {
  // Two tallies run side by side: the measure over the chosen period, and its full-time
  // counterpart, which serves as the divisor with "%ft".
  double count = 0, fullTime = 0;
  for (const SampleRow& r : rows) {
    const Side of = opponent ? football::opposite(r.team) : r.team;
    const double goals = r.period.of(of), ftGoals = r.fullTime.of(of);
    switch (side.scoredMode) {
      // Period goals of 1, 0 and 2 with full-time goals of 2, 1 and 2 give 3 / 3 = 1 goal per
      // game, or with "%ft" 100 * 3 / 5 = 60.
      case 1: count += goals; fullTime += ftGoals; break;
      case 2: count += goals > 0; fullTime += ftGoals > 0; break;
      case 3:
        // The first scorer comes from the game's minute lists, not from the period, so the half
        // mode has no effect on this count.
        count += football::firstScorer(r.mgolh, r.mgola, football::SameMinute::HomeSide) == of;
        fullTime += ftGoals > 0;
        break;
      default: return 0;
    }
  }
  const double n = double(rows.size());
  if (side.ftShare) return share(count, fullTime);
  return side.scoredMode == 1 ? (n > 0 ? count / n : 0) : share(count, n);
}

// The goal count the line owner picks: 2 the team's, 3 the opponent's,
// the game's otherwise (1, or a value no list holds).
double ownerGoals(const SampleRow& r, int owner) {
  if (owner == 2) return r.period.of(r.team);
  if (owner == 3) return r.period.against(r.team);
  return r.period.total();
}

// Option 29: the opponents' mean points per game before each meeting, in
// percent of 3; an opponent without earlier games is left out.
double opponentsPoints(std::span<const SampleRow> rows, const PointsPerGame& pointsPerGame, const OpponentSums* sums) {
  double total = 0;
  int m = 0;
  // The summing function is an optional shortcut and may decline by returning nothing; the rows
  // are then added one by one. Its total and count must mean the same as those of
  // addOpponentPoints.
  if (const auto whole = sums && *sums ? (*sums)(rows) : std::nullopt) {
    total = whole->first;
    m = whole->second;
  } else {
    for (const SampleRow& r : rows) addOpponentPoints(r, pointsPerGame, total, m);
  }
  // A total of 4.5 points from 3 opponents is a mean of 1.5, which is 50 percent of 3.
  return m > 0 ? 100 * total / m / 3 : 0;
}

}  // namespace

void addOpponentPoints(const SampleRow& r, const PointsPerGame& pointsPerGame, double& total, int& count) {
  // The opponent's code and venue both follow from the team's side. The record and the day go
  // along so that the lookup can tell which games came before this one.
  const bool opponentHome = r.team == Side::Away;
  const std::string_view opponent = opponentHome ? r.homeCode : r.awayCode;
  const auto ppg = pointsPerGame(r.record, opponent, r.day, opponentHome ? football::TeamVenue::Home : football::TeamVenue::Away);
  // An opponent without a figure raises neither total nor count, so it does not pull the mean
  // towards 0.
  if (!ppg) return;
  total += *ppg;
  ++count;
}

namespace {

// The options of each kind.
bool isResult(int o) { return (o >= 1 && o <= 3) || (o >= 11 && o <= 13); }
bool isStatistic(int o) { return o >= 16 && o <= 19; }
// For the options not named here sideFigures skips baseline and deviation, and needsLeague asks
// for no league rows.
bool hasBaseline(int o) { return isResult(o) || o == 4 || o == 5 || (o >= 7 && o <= 10) || o == 14 || isStatistic(o); }

bool resultHolds(int option, football::SideResult r) {
  using football::SideResult;
  // Options 11 to 13 are the opposites of 1 to 3: 11 holds for a draw or a defeat. Over the same
  // games 1 and 11 therefore add up to 100.
  switch (option) {
    case 1: return r == SideResult::Won;
    case 2: return r == SideResult::Drawn;
    case 3: return r == SideResult::Lost;
    case 11: return r != SideResult::Won;
    case 12: return r != SideResult::Drawn;
    case 13: return r != SideResult::Lost;
    default: return false;
  }
}

// The chosen scores: the slots "21" of the side, "x" for none.
bool scoreChosen(const SideSettings& side, Score s) {
  // A slot is compared as home goals, then away goals, whichever side the team was: "21" matches a
  // 2-1 but not a 1-2 won away. With one digit per side, scores of ten or more never match.
  for (const std::string& slot : side.scores)
    if (slot.size() == 2 && slot != "xx" && slot[0] >= '0' && slot[0] <= '9' && slot[1] >= '0' && slot[1] <= '9' &&
        s.home == slot[0] - '0' && s.away == slot[1] - '0')
      return true;
  return false;
}

// "Y%": one unit on the yield type's outcome (1 won, 2 draw, 3 lost,
// 4 over, 5 under 2.5) in each game with a price on it, the price by the
// venue the team had. The bets settle on the full-time score, as their
// prices are full-time prices, whatever period the half mode looks at.
double yieldOf(int type, std::span<const SampleRow> rows) {
  if (type < 1 || type > 5) return 0;
  football::FlatStake stake;
  for (const SampleRow& r : rows) {
    // Prices are stored by venue, the yield type speaks of the team. A bet on an away team to win
    // takes price 2, on it to lose price 0; draw, over and under do not depend on the venue.
    const bool home = r.team == Side::Home;
    const football::SideResult result = football::sideResult(r.fullTime, r.team);
    switch (type) {
      case 1: stake.bet(r.prices[home ? 0 : 2], result == football::SideResult::Won); break;
      case 2: stake.bet(r.prices[1], result == football::SideResult::Drawn); break;
      case 3: stake.bet(r.prices[home ? 2 : 0], result == football::SideResult::Lost); break;
      case 4: stake.bet(r.prices[3], football::isOver(r.fullTime, 2.5)); break;
      case 5: stake.bet(r.prices[4], football::isUnder(r.fullTime, 2.5)); break;
    }
  }
  return stake.yield();
}

}  // namespace

SideValue sideValue(int option, std::span<const SampleRow> rows, const SideSettings& side, bool opponent,
                    const PointsPerGame* pointsPerGame, const OpponentSums* sums) {
  // Constants for the ratios of option 21, answered before any check because they need no games.
  // 31 is a percentage and is divided by 100 there, so both end up as 1.
  if (option == 30) return {1, 0, false};
  if (option == 31) return {100, 0, false};
  // Settings outside their lists give a default result, in which not even the number of games is
  // filled in.
  if (side.halfMode < 1 || side.halfMode > 4 || side.venueStyle < 1 || side.venueStyle > 3) return {};
  SideValue out;
  out.games = int(rows.size());
  const double n = double(rows.size());
  // The two ways to a figure: percent counts the games that meet a test, average takes the mean of
  // a number. Both give 0 without games.
  auto percent = [&](auto hit) {
    double hits = 0;
    for (const SampleRow& r : rows) hits += hit(r) ? 1 : 0;
    return share(hits, n);
  };
  auto average = [&](auto of) {
    double sum = 0;
    for (const SampleRow& r : rows) sum += of(r);
    return n > 0 ? sum / n : 0;
  };
  const int handicap = football::halfGoals(side.handicap);
  if (isResult(option)) {
    out.value = percent([&](const SampleRow& r) {
      return resultHolds(option, football::handicapResult(r.period, r.team, handicap));
    });
    return out;
  }
  if (isStatistic(option)) {
    const size_t k = size_t(option - 16);
    if (side.halfMode == 4) return out;  // no statistics of a minute window
    out.value = average([&](const SampleRow& r) {
      // The two conditions cancel each other out: the opponent of a team playing away is the home
      // side, so its home figure is read.
      const bool home = (r.team == Side::Home) != opponent;
      return home ? r.statHome[k] : r.statAway[k];
    });
    return out;
  }
  switch (option) {
    case 4: out.value = goalsOf(rows, side, false); break;
    case 5: out.value = goalsOf(rows, side, true); break;
    case 6:
      // The mean points as a percentage of the points for a win, so winning every game gives 100.
      out.value = n > 0 ? 100 * average([](const SampleRow& r) {
                            return football::pointsFor(football::sideResult(r.period, r.team));
                          }) / football::kWinPoints
                        : 0;
      break;
    case 7:
    case 8:
    case 25: {
      // Options 7, 8 and 25 differ only in the wanted outcome; the line and the owner's goals are
      // worked out in the same way.
      const int line = football::halfGoals(side.goalLine);
      const football::LineOutcome wanted = option == 7   ? football::LineOutcome::Over
                                           : option == 8 ? football::LineOutcome::Under
                                                         : football::LineOutcome::Exactly;
      out.value = percent([&](const SampleRow& r) {
        return football::lineOutcome(ownerGoals(r, side.lineOwner), line) == wanted;
      });
      break;
    }
    case 9: out.value = percent([](const SampleRow& r) { return football::bothScored(r.period); }); break;
    case 10: out.value = percent([](const SampleRow& r) { return !football::bothScored(r.period); }); break;
    case 14: out.value = average([](const SampleRow& r) { return r.period.total(); }); break;
    // Without a points lookup the value is 0, even if a summing function was passed.
    case 29: out.value = pointsPerGame ? opponentsPoints(rows, *pointsPerGame, sums) : 0; break;
    case 15: out.value = percent([&](const SampleRow& r) { return scoreChosen(side, r.period); }); break;
    case 23:
      out.value = percent([&](const SampleRow& r) {
        // The first condition looks at half, the second at the period, and both must hold in the
        // same game. The same two settings carry term positions up to 28 for option 21, so numbers
        // above 6 are passed on as 0 here.
        return football::pairCondition(side.custom1 > 6 ? 0 : side.custom1, r.half.home, r.half.away) &&
               football::pairCondition(side.custom2 > 6 ? 0 : side.custom2, r.period.home, r.period.away);
      });
      break;
    case 24:
      out.value = percent([&](const SampleRow& r) {
        // The second condition looks at the goals added after half. With mode 3, a full time of
        // 3-1 and a half time of 1-0, the conditions test 1-0 and 2-1.
        return football::pairCondition(side.custom1, r.half.home, r.half.away) &&
               football::pairCondition(side.custom2, r.period.home - r.half.home, r.period.away - r.half.away);
      });
      break;
    case 26: out.value = average([](const SampleRow& r) { return r.team == Side::Home ? r.eloHome : r.eloAway; }); break;
    case 27: out.value = average([](const SampleRow& r) { return r.team == Side::Home ? r.eloAway : r.eloHome; }); break;
    case 28:
      // The team's own rating change per game: 1500 before and 1512 after counts as 12.
      out.value = average([](const SampleRow& r) {
        return r.team == Side::Home ? r.eloHomeAfter - r.eloHome : r.eloAwayAfter - r.eloAway;
      });
      break;
    case 22: out.value = yieldOf(side.yieldType, rows); break;
    case 20: break;  // no statistic of its own
    // Option 21 ends here too, because sideFigures splits it into two terms and calls this
    // function for each.
    default: return {};
  }
  return out;
}

// Gives the figure the league as a whole shows for the option, to set against the side's own
// value. homeSide says which venue the side is measured at; the rows' team is not used.
double leagueBaseline(int option, std::span<const SampleRow> league, const SideSettings& side, bool homeSide) {
  // A result of 0 also stands for "no baseline", and sideFigures then leaves the deviation at 0.
  if (!hasBaseline(option) || league.empty() || side.venueStyle < 1 || side.venueStyle > 3) return 0;
  const double n = double(league.size());
  // Results: the side's form in style 1; goals and statistics: the league's
  // form in style 2.
  const bool leagueForm = isResult(option) ? side.venueStyle != 1 : side.venueStyle == 2;
  // Style 3 therefore sets results against the league's form, but goals and statistics against the
  // side's form.
  const Side own = homeSide ? Side::Home : Side::Away;
  double b = 0;
  if (isResult(option)) {
    const int h = football::halfGoals(side.handicap);
    for (const SampleRow& r : league) {
      if (leagueForm) {
        // A game adds 0.5 once when either side meets the option. With 8 decisive games out of 10
        // and no handicap, option 1 gives 100 * 4 / 10 = 40, the mean of the home and the away win
        // rate.
        b += resultHolds(option, football::handicapResult(r.period, Side::Home, h)) ||
                     resultHolds(option, football::handicapResult(r.period, Side::Away, h))
                 ? 0.5
                 : 0;
      } else {
        b += resultHolds(option, football::handicapResult(r.period, own, h)) ? 1 : 0;
      }
    }
    return 100 * b / n;
  }
  if (isStatistic(option)) {
    if (side.halfMode == 4) return 0;
    const size_t k = size_t(option - 16);
    // Home and away figures of 12 and 8 add 10 in the league's form, and 12 in the side's form for
    // a home side.
    for (const SampleRow& r : league)
      b += leagueForm ? (r.statHome[k] + r.statAway[k]) / 2 : own == Side::Home ? r.statHome[k] : r.statAway[k];
    return b / n;
  }
  // Options 7 to 10 and 14 describe the game as a whole, so neither the side nor the venue style
  // changes them. The line is tested against the goals of both teams together.
  if (option != 4 && option != 5) {
    const int line = football::halfGoals(side.goalLine);
    for (const SampleRow& r : league) {
      switch (option) {
        case 7: b += football::lineOutcome(r.period.total(), line) == football::LineOutcome::Over; break;
        case 8: b += football::lineOutcome(r.period.total(), line) == football::LineOutcome::Under; break;
        case 9: b += football::bothScored(r.period); break;
        case 10: b += !football::bothScored(r.period); break;
        case 14: b += r.period.total(); break;
      }
    }
    return option == 14 ? b / n : 100 * b / n;
  }
  // Options 4 and 5 by scored mode, the side form the side's own goals or
  // its opponents'; a first goal in one minute counts for neither.
  const Side figured = option == 4 ? own : football::opposite(own);
  // For a home side, option 4 looks at home goals and option 5 at away goals. In the league's form
  // both sides are averaged, so 4 and 5 get the same baseline.
  for (const SampleRow& r : league) {
    auto figure = [&](Side s) -> double {
      switch (side.scoredMode) {
        case 1: return r.period.of(s);
        case 2: return r.period.of(s) > 0;
        case 3: return football::firstScorer(r.mgolh, r.mgola, football::SameMinute::Neither) == s;
        default: return 0;
      }
    };
    b += leagueForm ? (figure(Side::Home) + figure(Side::Away)) / 2 : figure(figured);
  }
  // Mode 1 is a mean number of goals; the other modes have counted games and become percentages.
  return side.scoredMode == 1 ? b / n : 100 * b / n;
}

std::optional<Term> customTerm(int position, int columnScoredMode) {
  struct Entry {
    int option, opponent, mode;  // mode 0: the column's
  };
  // The index is the position in the list minus 1, so the entries must not be sorted: position 18
  // is option 19 and position 19 is option 18. Position 7 is the team's goals per game, position
  // 22 the opponent's option 17. Entries with option 0 give no term but keep the later positions
  // in place.
  static constexpr Entry kTerms[28] = {
      {1, 0, 0},  {2, 0, 0},  {3, 0, 0},  {11, 0, 0}, {12, 0, 0}, {13, 0, 0}, {4, 0, 1},  {5, 0, 1},  {4, 0, 2},  {5, 0, 2},
      {14, 0, 0}, {7, 0, 0},  {8, 0, 0},  {9, 0, 0},  {10, 0, 0}, {16, 0, 0}, {17, 0, 0}, {19, 0, 0}, {18, 0, 0}, {0, 0, 0},
      {16, 1, 0}, {17, 1, 0}, {19, 1, 0}, {18, 1, 0}, {0, 0, 0},  {30, 0, 0}, {31, 0, 0}, {0, 0, 0},
  };
  // The range is tested first, as the table is indexed right after it.
  if (position < 1 || position > 28 || kTerms[position - 1].option == 0) return std::nullopt;
  const Entry& e = kTerms[position - 1];
  return Term{e.option, e.opponent != 0, e.mode ? e.mode : columnScoredMode};
}

bool numberTerm(const Term& t) {
  // Number terms enter a ratio as they are, the others are divided by 100. Options 4 and 5 change
  // kind with the scored mode, so the term's own mode has to be asked, not the column's.
  if (t.option == 4 || t.option == 5) return t.scoredMode == 1;
  return t.option == 14 || isStatistic(t.option) || t.option == 29 || t.option == 30;
}

bool needsLeague(const SideSettings& side) {
  // Must stay the same condition as the one in sideFigures. If it answered no where a baseline is
  // computed, the caller could pass an empty league and the baseline would silently be 0.
  auto needs = [&](int option) { return hasBaseline(option) && (!isResult(option) || side.avg == 1); };
  if (side.option != 21) return needs(side.option);
  const auto a = customTerm(side.custom1, side.scoredMode), b = customTerm(side.custom2, side.scoredMode);
  return (a && needs(a->option)) || (b && needs(b->option));
}

SideFigures sideFigures(std::span<const SampleRow> rows, std::span<const SampleRow> league, const SideSettings& side,
                        bool homeSide, int averageOption, const PointsPerGame* pointsPerGame,
                        const OpponentSums* sums) {
  SideFigures out;
  auto pass = [&](const Term& term) {
    // Works on a copy because a term may fix its own scored mode. Value and baseline both use the
    // copy, so they measure the same thing.
    SideSettings s = side;
    s.scoredMode = term.scoredMode;
    SideFigures f;
    f.value = sideValue(term.option, rows, s, term.opponent, pointsPerGame, sums).value;
    if (hasBaseline(term.option) && (!isResult(term.option) || side.avg == 1)) {
      f.baseline = leagueBaseline(term.option, league, s, homeSide);
      // A value of 60 against a baseline of 48 is a deviation of 25 percent.
      f.deviation = f.baseline > 0 ? 100 * (f.value - f.baseline) / f.baseline : 0;
      // With this setting the deviation field carries the baseline itself, 48 in that example.
      if (averageOption == 2) f.deviation = f.baseline;
    }
    return f;
  };
  if (side.option == 21) {
    // A ratio of two terms, each a percentage divided by 100 unless it is
    // a number; each figure 0 unless its second term is above 0.
    const auto a = customTerm(side.custom1, side.scoredMode), b = customTerm(side.custom2, side.scoredMode);
    // If either position holds no term, no ratio is formed and only the number of games is filled
    // in.
    if (a && b) {
      auto scaled = [](SideFigures f, const Term& t) {
        // The comma operators put all three divisions under the one condition. f is a copy, so the
        // caller's figures stay unscaled.
        if (!numberTerm(t)) f.value /= 100, f.baseline /= 100, f.deviation /= 100;
        return f;
      };
      const SideFigures x = scaled(pass(*a), *a), y = scaled(pass(*b), *b);
      auto ratio = [](double p, double q) { return q > 0 ? p / q : 0; };
      // 60 percent over 1.5 goals per game gives 0.6 / 1.5 = 0.4. The three figures are divided
      // separately, so the deviation is the ratio of the two terms' deviations and not the
      // deviation of the ratio.
      out.value = ratio(x.value, y.value);
      out.baseline = ratio(x.baseline, y.baseline);
      out.deviation = ratio(x.deviation, y.deviation);
    }
  } else {
    out = pass(Term{side.option, false, side.scoredMode});
  }
  // Set here for both branches, because pass takes over only the value from sideValue.
  out.games = int(rows.size());
  return out;
}

}  // namespace zelkor::upcoming
