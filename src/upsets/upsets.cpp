/*
 * Builds the upsets list of one league and its statistics. computeUpsets empties the grid table,
 * picks matches by league and season, narrows them by round and rating, sorts them by time and
 * flags them under the rule that ruleOf gives for the kind. The general counts, stakes and returns
 * are taken before the show options thin the list, while the market figures come from what is
 * left. Flags travel beside the record numbers in vectors of equal length until appendGames takes
 * both. sortUpsets works later on the filled table and chooses its rows by the flag column alone.
 */
#include "upsets/upsets.h"

#include <algorithm>
#include <optional>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/numfmt.h"
#include "data/release.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "upsets/gamelist.h"

namespace zelkor::upsets {

using football::Side;
using football::Sign;

// The order must follow UpsetKind: the text of kind n stands at index n - 1, so kind 2 reads
// "Underdog won".
const std::array<std::string, kUpsetKinds>& upsetKindTexts() {
  static const std::array<std::string, kUpsetKinds> kTexts = {
      "Favourite not won",      "Underdog won",        "Draw",
      "Favourite not won home", "Favourite not won away", "Favourite draw home",
      "Favourite draw away"};
  return kTexts;
}

std::vector<std::string> upsetSeasonEntries(const Release& release) {
  return recentSeasonLabels(release, kUpsetSeasons);
}

// "2019/2020" gives 20. An entry shorter than two characters gives -1, which computeUpsets refuses
// as a season, so nothing is selected.
int seasonNumberOf(std::string_view entry) {
  return entry.size() < 2 ? -1 : codes::value(entry.substr(entry.size() - 2));
}

// A number outside 1 to 7 gets the favourite's window, in step with oddsCaption and with the
// fallback of ruleOf.
ValueWindow kindOddsWindow(int kind) {
  return kind == int(UpsetKind::UnderdogWon) ? ValueWindow{true, 4.00, 10.00} : ValueWindow{true, 1.00, 1.50};
}

std::string oddsCaption(int kind) {
  return kind == int(UpsetKind::UnderdogWon) ? "  the odds for underdog between" : "  the odds for favorite between";
}

namespace {

// What a kind considers, bets and counts as its upset.
struct KindRule {
  UpsetKind kind;
  // Only matches whose favourite plays on this side (none: every match).
  std::optional<Side> favouriteOn;
  bool underdogWindow;  // the odds window tests the underdog's price
  double stake;         // 2: one unit on the draw and one on the underdog
};

// The stake must agree with what outcomeOf pays: kinds that win on a draw or on an underdog
// victory bet two units, the others one. A number outside 1 to 7 matches no case and runs as
// FavouriteNotWon.
KindRule ruleOf(int kind) {
  switch (UpsetKind(kind)) {
    case UpsetKind::FavouriteNotWon: return {UpsetKind::FavouriteNotWon, std::nullopt, false, 2};
    case UpsetKind::UnderdogWon: return {UpsetKind::UnderdogWon, std::nullopt, true, 1};
    case UpsetKind::Draw: return {UpsetKind::Draw, std::nullopt, false, 1};
    case UpsetKind::FavouriteNotWonHome: return {UpsetKind::FavouriteNotWonHome, Side::Home, false, 2};
    case UpsetKind::FavouriteNotWonAway: return {UpsetKind::FavouriteNotWonAway, Side::Away, false, 2};
    case UpsetKind::FavouriteDrawHome: return {UpsetKind::FavouriteDrawHome, Side::Home, false, 1};
    case UpsetKind::FavouriteDrawAway: return {UpsetKind::FavouriteDrawAway, Side::Away, false, 1};
  }
  return {UpsetKind::FavouriteNotWon, std::nullopt, false, 2};
}

// The upset of a played match and its return per the kind's stake.
struct Outcome {
  bool upset = false;
  double returned = 0;
};

// The return is the full price of the winning unit, not the profit; stakes are subtracted later in
// one sum. With a home favourite, the draw at 4.20 and the underdog at 7.00, an away win under
// FavouriteNotWon returns 7.00 against a stake of 2, and a home win returns 0. The side a kind is
// limited to is not tested here, so the caller must drop the other matches first.
Outcome outcomeOf(const KindRule& k, Sign result, Side favourite, double drawPrice, double underdogPrice) {
  const Sign favouriteWin = favourite == Side::Home ? Sign::Home : Sign::Away;
  const bool draw = result == Sign::Draw;
  const bool underdogWon = !draw && result != favouriteWin;
  switch (k.kind) {
    case UpsetKind::FavouriteNotWon:
    case UpsetKind::FavouriteNotWonHome:
    case UpsetKind::FavouriteNotWonAway:
      // One unit each on the draw and the underdog: whichever came pays.
      return {draw || underdogWon, draw ? drawPrice : underdogWon ? underdogPrice : 0};
    case UpsetKind::UnderdogWon: return {underdogWon, underdogWon ? underdogPrice : 0};
    case UpsetKind::Draw:
    case UpsetKind::FavouriteDrawHome:
    case UpsetKind::FavouriteDrawAway: return {draw, draw ? drawPrice : 0};
  }
  return {};
}

// Gives 0 for a zero divisor, so a run without matches shows zero rates and averages.
double quotient(double a, double b) { return b == 0 ? 0 : a / b; }

std::string count4(double n) { return numfmt::str(n, 4, 0); }

// `count` is how often the market came in, `divisor` the matches its share is measured on, `n` the
// unit bets. With 4 wins in 10 matches and winning prices adding up to 8.80, the share is 40.0%,
// the average winning price 2.20 and the return (8.80 - 10) / 10, or -12.00%.
UpsetsCaptions::Market marketCaptions(int count, int divisor, double wonSum, double betSum, int n) {
  UpsetsCaptions::Market c;
  c.total = numfmt::str(100.0 * quotient(count, divisor), 4, 1) + "% (" + count4(count) + ")";
  c.averageWon = numfmt::str(quotient(wonSum, count), 5, 2);
  c.averageBet = numfmt::str(quotient(betSum, n), 5, 2);
  c.roi = numfmt::str(100.0 * quotient(wonSum - n, n), 7, 2) + "%";
  return c;
}

}  // namespace

UpsetsResult computeUpsets(Context& ctx, const UpsetsOptions& o, football::MatchIndex& index) {
  TableStore& store = ctx.tables();
  const Table& m = store.at(slot::meciuri);
  const Table& leagues = store.at(slot::campionate);
  Table& list = store.at(slot::upsetsgrid);
  const Release release = ctx.state().release();
  UpsetsResult res;
  // Emptied before the selection is checked, so a run that finds nothing does not leave the rows
  // of the last one.
  list.zap();

  // 1-2. The league and the season numbers (a calendar-year league's
  // entry names the year in which its season ends one entry earlier).
  std::string cod;
  const std::vector<int> leagueRecords = leagues.rows();
  if (o.league >= 1 && o.league <= int(leagueRecords.size()))
    cod = std::string(text::trim(leagues.str(leagues.field("cod"), leagueRecords[size_t(o.league - 1)])));
  const std::vector<std::string> entries = upsetSeasonEntries(release);
  auto numberAt = [&](int position) {
    return position >= 1 && position <= int(entries.size()) ? seasonNumberOf(entries[size_t(position - 1)]) : -1;
  };
  int first = numberAt(o.seasonFrom), last = numberAt(o.seasonTo);
  // Both ends move together, so the span keeps its length: 20 becomes 19. A position outside the
  // list is -1 and drops to -2, which the test before the selection still refuses.
  if (release.vpsezoanediferite == 1 && codes::isCalendarYearLeague(cod)) --first, --last;
  const std::string current = currentSeasonOf(release, cod);

  // 3. The league's matches, season by season.
  std::vector<int> recs;
  const int league = football::leagueKey(cod);
  // When this fails, or the first season is above the last, recs stays empty and the run goes on
  // to zero counts and current row 0.
  if (league >= 0 && first >= 0 && last >= 0) {
    index.update(m);
    for (int k = first; k <= last; ++k) {
      const std::vector<int> part = index.games().select(
          [&](int lg, std::string_view season) { return lg == league && codes::value(text::trim(season)) == k; });
      recs.insert(recs.end(), part.begin(), part.end());
    }
  }

  // The number and day columns are indexed from 0 while records count from 1, hence r - 1
  // throughout; raw() takes the record number itself.
  const MatchFields f(m);
  const NumberColumn cotaa = m.numberColumn(f.cotaa);
  const NumberColumn cotae = m.numberColumn(f.cotae);
  const NumberColumn cotad = m.numberColumn(f.cotad);
  const NumberColumn cotao = m.numberColumn(f.cotao);
  const NumberColumn cotau = m.numberColumn(f.cotau);
  const NumberColumn scor1 = m.numberColumn(f.scor1);
  const NumberColumn scor2 = m.numberColumn(f.scor2);
  const NumberColumn eloHome = m.numberColumn(f.elohomeo);
  const NumberColumn eloAway = m.numberColumn(f.eloawayo);
  const int32_t* days = m.days(f.datameci);
  auto state = [&](int r) { return football::matchState(m.raw(f.stare, r)); };

  // 4. The round and rating windows, on matches of every state.
  std::erase_if(recs, [&](int r) {
    // Matches removed here count nowhere, not even in the total of games.
    return (o.rounds.on && !o.rounds.contains(numfmt::integerOf(m.raw(f.etapa, r)))) ||
           (o.homeElo.on && !o.homeElo.contains(eloHome[r - 1])) ||
           (o.awayElo.on && !o.awayElo.contains(eloAway[r - 1]));
  });

  // 5. By date, then kick-off; matches of one moment keep their order.
  std::stable_sort(recs.begin(), recs.end(), [&](int a, int b) {
    if (days[a - 1] != days[b - 1]) return days[a - 1] < days[b - 1];
    return m.raw(f.orameci, a) < m.raw(f.orameci, b);
  });

  // 6-7. Classify the played matches, then flag the coming ones.
  ProgressRun progress(ctx.progress(), int(recs.size()));
  const KindRule rule = ruleOf(o.kind);
  // Matched to recs by index, so recs must not be sorted or shortened from here on.
  std::vector<UpsetFlag> flags(recs.size(), UpsetFlag::None);
  for (size_t i = 0; i < recs.size(); ++i) {
    // Reports at 0, 1024, 2048 and so on; the step at the end of the run brings the progress to
    // the full count.
    if ((i & 1023) == 0) progress->step(int(i));
    const int r = recs[i];
    const double home = cotaa[r - 1], draw = cotae[r - 1], away = cotad[r - 1];
    const football::MatchState s = state(r);
    const bool played = s == football::MatchState::Played;
    // The order of the tests makes each counter a part of the one before: games, validOdds,
    // possible, upsets.
    if (played) ++res.games;
    // A match lacking one of the three prices stays unflagged, yet it can still appear in the
    // list.
    if (home == 0 || draw == 0 || away == 0) continue;
    if (played) ++res.validOdds;
    const Side favourite = football::favouriteSide(home, away);
    if (rule.favouriteOn && *rule.favouriteOn != favourite) continue;
    const double underdogPrice = favourite == Side::Home ? away : home;
    // With a home favourite at 1.40 and the away side at 8.00, the window tests 1.40, or 8.00 for
    // UnderdogWon.
    const double windowPrice = rule.underdogWindow ? underdogPrice : favourite == Side::Home ? home : away;
    const bool inOddsWindow = !o.odds.on || o.odds.contains(windowPrice);
    if (played) {
      // The over and under windows bind played matches only. A played match outside a window stays
      // unflagged and adds no stake.
      if (!inOddsWindow || (o.over.on && !o.over.contains(cotao[r - 1])) ||
          (o.under.on && !o.under.contains(cotau[r - 1])))
        continue;
      const Outcome out = outcomeOf(rule, football::resultSign({scor1[r - 1], scor2[r - 1]}), favourite, draw,
                                    underdogPrice);
      flags[i] = out.upset ? UpsetFlag::Upset : UpsetFlag::NoUpset;
      ++res.possible;
      // The stake is due whether or not the upset came; a return is added only when it did.
      res.stakes += rule.stake;
      if (out.upset) {
        ++res.upsets;
        res.returns += out.returned;
      }
    } else if (s == football::MatchState::Scheduled && o.odds.on && inOddsWindow) {
      // Only the odds window flags a coming match: without it none is.
      flags[i] = UpsetFlag::Scheduled;
    }
  }

  // 8. The show options keep the upsets and the coming matches.
  std::vector<int> kept;
  std::vector<double> keptFlags;
  for (size_t i = 0; i < recs.size(); ++i) {
    const int r = recs[i];
    const football::MatchState s = state(r);
    // Upsets pass untested. Other played and postponed matches, unflagged ones included, are
    // hidden by the option for their season; matches in any other state stay even without a flag.
    if (flags[i] != UpsetFlag::Upset &&
        (s == football::MatchState::Played || s == football::MatchState::Postponed)) {
      const bool ofCurrent = text::trim(m.raw(f.sezonul, r)) == current;
      if ((o.pastOnlyUpsets && !ofCurrent) || (o.currentOnlyUpsets && ofCurrent)) continue;
    }
    kept.push_back(r);
    keptFlags.push_back(double(flags[i]));
  }

  // 9. The general statistics, of every match of the selection.
  UpsetsCaptions& c = res.captions;
  c.total = count4(res.games);
  c.validOdds = count4(res.validOdds);
  c.upsets = count4(res.upsets);
  c.possible = count4(res.possible);
  c.upsetRate = numfmt::str(100.0 * quotient(res.upsets, res.possible), 6, 2) + "%";
  c.profit = numfmt::str(res.returns - res.stakes, 7, 2);
  // Stakes of 20 and returns of 23 give a profit of 3.00 and 15.00%.
  c.profitPercent = numfmt::str(100.0 * quotient(res.returns - res.stakes, res.stakes), 7, 2) + "%";

  // 10. The markets, over the flagged played matches that stayed.
  int n = 0, nHome = 0, nDraw = 0, nAway = 0, nOver = 0, nUnder = 0;
  double wonHome = 0, wonDraw = 0, wonAway = 0, wonOver = 0, wonUnder = 0;
  double betHome = 0, betDraw = 0, betAway = 0, betOver = 0, betUnder = 0;
  for (size_t i = 0; i < kept.size(); ++i) {
    const int r = kept[i];
    const UpsetFlag flag = UpsetFlag(int(keptFlags[i]));
    // The show options reach these figures: once they hide NoUpset matches, n falls below the
    // possible count of the general statistics.
    if ((flag != UpsetFlag::Upset && flag != UpsetFlag::NoUpset) || state(r) != football::MatchState::Played)
      continue;
    ++n;
    const football::Score score{scor1[r - 1], scor2[r - 1]};
    betHome += cotaa[r - 1];
    betDraw += cotae[r - 1];
    betAway += cotad[r - 1];
    betOver += cotao[r - 1];
    betUnder += cotau[r - 1];
    switch (football::resultSign(score)) {
      case Sign::Home: ++nHome, wonHome += cotaa[r - 1]; break;
      case Sign::Draw: ++nDraw, wonDraw += cotae[r - 1]; break;
      case Sign::Away: ++nAway, wonAway += cotad[r - 1]; break;
    }
    // The goal line is settled only where both prices exist, so nOver + nUnder can be below n;
    // that sum is the divisor of these two shares.
    if (cotao[r - 1] != 0 && cotau[r - 1] != 0) {
      if (football::isOver(score, 2.5)) ++nOver, wonOver += cotao[r - 1];
      else ++nUnder, wonUnder += cotau[r - 1];
    }
  }
  c.markets[0] = marketCaptions(nHome, n, wonHome, betHome, n);
  c.markets[1] = marketCaptions(nDraw, n, wonDraw, betDraw, n);
  c.markets[2] = marketCaptions(nAway, n, wonAway, betAway, n);
  c.markets[3] = marketCaptions(nOver, nOver + nUnder, wonOver, betOver, n);
  c.markets[4] = marketCaptions(nUnder, nOver + nUnder, wonUnder, betUnder, n);

  // The list: the kept matches with their flags and rating changes.
  appendGames(list, m, kept, keptFlags);
  res.rows = list.count();

  // 11. The current row: ten rows above the current season's first.
  res.currentRow = kept.empty() ? 0 : 1;
  for (size_t i = 0; i < kept.size(); ++i)
    if (text::trim(m.raw(f.sezonul, kept[i])) == current) {
      // A first match at index 25 gives row 16, and one at index 4 gives its own row, 5. If the
      // list has no match of the current season, row 1 stands.
      res.currentRow = int(i > 10 ? i - 10 : i) + 1;
      break;
    }
  progress->step(int(recs.size()));
  return res;
}

void sortUpsets(Table& upsetsgrid) {
  const GameListFields g(upsetsgrid);
  const NumberColumn flags = upsetsgrid.numberColumn(g.flag);
  std::vector<int> rows;
  // One pass per flag puts the upsets first and keeps the list order inside each group. Flags None
  // and Scheduled match neither pass and so drop out.
  for (UpsetFlag wanted : {UpsetFlag::Upset, UpsetFlag::NoUpset})
    upsetsgrid.forEach([&](int r) {
      if (flags[r - 1] == double(wanted)) rows.push_back(r);
    });
  const Table sorted = upsetsgrid.copyRows("temp", rows);
  // Replaced only after both passes, because `rows` holds record numbers of the old content.
  upsetsgrid.replaceContent(sorted);
}

}  // namespace zelkor::upsets
