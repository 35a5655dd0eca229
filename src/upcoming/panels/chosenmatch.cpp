/*
 * Turns a chosen row of the upcoming list into label texts: chooseMatch() reads the row, has
 * SimilarSample work out the figures of similar games, and formats them through labelsOf(). The
 * sample holds sorted copies of the ratings, form and dates of the played games, so a query can
 * search ranges instead of the whole table. Scores and prices are not copied; figures() fetches
 * them from the table by record number. Each query syncs first, and a changed table stamp leads to
 * a full rebuild.
 */
#include "upcoming/panels/chosenmatch.h"

#include <algorithm>
#include <limits>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "data/upcominglist.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::upcoming {

void addGame(SimilarFigures& f, int scor1, int scor2, double cotaa, double cotae, double cotad, double cotao,
             double cotau) {
  const football::Score score{double(scor1), double(scor2)};
  const football::ResultPrices result{cotaa, cotae, cotad};
  if (result.priced()) {
    // One game places a stake on all three outcomes, of which one wins: a priced 2-1 raises n1 and
    // home.hits by 1 and enters draw and away as lost bets.
    const football::Sign sign = football::resultSign(score);
    ++f.n1;
    f.home.hits += sign == football::Sign::Home;
    f.home.stake.bet(cotaa, sign == football::Sign::Home);
    f.draw.hits += sign == football::Sign::Draw;
    f.draw.stake.bet(cotae, sign == football::Sign::Draw);
    f.away.hits += sign == football::Sign::Away;
    f.away.stake.bet(cotad, sign == football::Sign::Away);
  }
  if (football::hasPrice(cotao) && football::hasPrice(cotau)) {
    // Whole goals never land on 2.5, so under is simply the negation of over: 2-1 is over, 1-1 is
    // under.
    const bool over = football::isOver(score, 2.5);
    ++f.n2;
    f.over.hits += over;
    f.over.stake.bet(cotao, over);
    f.under.hits += !over;
    f.under.stake.bet(cotau, !over);
  }
}

// Floor, not truncation, keeps cells equally wide around zero: 1512 falls in cell 60, -10 in cell
// -1. The bounds are tested before the cast because converting a double outside the range of
// int32_t is undefined.
int32_t SimilarSample::storedCell(double eloHome) {
  const double c = std::floor(eloHome / kCellWidth);
  if (!(c > double(std::numeric_limits<int32_t>::min()))) return std::numeric_limits<int32_t>::min();
  if (!(c < double(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
  return int32_t(c);
}

// By cell of the home rating, then away rating, then record.
bool SimilarSample::byCell(const Game& x, const Game& y) {
  if (x.cell != y.cell) return x.cell < y.cell;
  // At a bound the stored cell may stand for many real ones. Comparing only that would mix their
  // games, and the binary searches, which work on the real cell, need them apart.
  if (x.cell == std::numeric_limits<int32_t>::min() || x.cell == std::numeric_limits<int32_t>::max()) {
    const int64_t a = int64_t(std::floor(x.eloHome / kCellWidth)), b = int64_t(std::floor(y.eloHome / kCellWidth));
    if (a != b) return a < b;
  }
  // The record number breaks the last tie, so equal ratings still sort the same way at each build
  // although std::sort is not stable.
  return x.eloAway != y.eloAway ? x.eloAway < y.eloAway : x.rec < y.rec;
}

void SimilarSample::sync(const Table& matches) {
  if (built_ && stamp_ == football::stampOf(matches)) return;
  build(matches);
}

void SimilarSample::build(const Table& matches) {
  const Field stare = matches.field("stare"), codmeci = matches.field("codmeci"),
              datameci = matches.field("datameci"), elohomeo = matches.field("elohomeo"),
              eloawayo = matches.field("eloawayo"), formah = matches.field("formah"),
              formaa = matches.field("formaa");
  games_.clear();
  games_.reserve(size_t(matches.count()));
  leagues_.clear();
  matches.forEach([&](int r) {
    if (!football::isPlayed(matches.raw(stare, r))) return;
    const std::string_view code = matches.raw(codmeci, r);
    const std::string league(code.substr(0, std::min<size_t>(4, code.size())));
    // Leagues are numbered from 0 in the order they are first met; try_emplace leaves a known
    // league's number as it is.
    const auto [it, added] = leagues_.try_emplace(league, int32_t(leagues_.size()));
    const double eloHome = matches.num(elohomeo, r);
    games_.push_back({eloHome, matches.num(eloawayo, r), matches.num(formah, r), matches.num(formaa, r),
                      matches.date(datameci, r).julian(), it->second, r, storedCell(eloHome)});
  });
  std::sort(games_.begin(), games_.end(), [](const Game& x, const Game& y) {
    if (x.league != y.league) return x.league < y.league;
    return byCell(x, y);
  });
  // Every start begins at the end of the games, and the backward walk lowers it to the league's
  // first position. For leagues 0, 0, 1 the starts go from {3, 3, 3} to {0, 2, 3}; the extra last
  // entry closes the last league's range.
  leagueStart_.assign(leagues_.size() + 1, games_.size());
  for (size_t k = games_.size(); k-- > 0;) leagueStart_[size_t(games_[k].league)] = k;
  stamp_ = football::stampOf(matches);
  built_ = true;
  // The cell order still holds the former games at this point, so it is only marked stale and made
  // again when a query needs it.
  cellsBuilt_ = false;
  ++builds_;
}

void SimilarSample::buildCells() {
  auto cellOf = [](const Game& g) { return int64_t(std::floor(g.eloHome / kCellWidth)); };
  // The same games without the split by league. Keys and starts run in parallel, with one more
  // start as the end: home ratings 1510, 1520 and 1530 lie in cells 60, 60 and 61, giving keys
  // {60, 61} and starts {0, 2, 3}. Cells without games get no key.
  cellGames_ = games_;
  std::sort(cellGames_.begin(), cellGames_.end(), byCell);
  cellKeys_.clear();
  cellStart_.clear();
  for (size_t i = 0; i < cellGames_.size(); ++i)
    if (cellKeys_.empty() || cellKeys_.back() != cellOf(cellGames_[i])) {
      cellKeys_.push_back(cellOf(cellGames_[i]));
      cellStart_.push_back(i);
    }
  cellStart_.push_back(cellGames_.size());
  cellsBuilt_ = true;
}

SimilarFigures SimilarSample::figures(const Table& matches, const ChosenMatch& m, const SimilarWindows& w) {
  const Field scor1 = matches.field("scor1"), scor2 = matches.field("scor2"), cotaa = matches.field("cotaa"),
              cotae = matches.field("cotae"), cotad = matches.field("cotad"), cotao = matches.field("cotao"),
              cotau = matches.field("cotau");
  // Has to come before the look at last_: the comparison relies on stamp_ being that of the table
  // as it is now, or figures of an earlier state could be returned.
  sync(matches);
  if (last_ && last_->stamp == stamp_ && last_->match == m && last_->windows == w) return last_->figures;
  SimilarFigures out;
  forEachSimilar(matches, m, w, [&](const Game& g) {
    const int r = g.rec;
    addGame(out, storedInt(matches, scor1, r), storedInt(matches, scor2, r), matches.num(cotaa, r),
            matches.num(cotae, r), matches.num(cotad, r), matches.num(cotao, r), matches.num(cotau, r));
  });
  last_ = LastFigures{stamp_, m, w, out};
  return out;
}

std::vector<int> SimilarSample::records(const Table& matches, const ChosenMatch& m, const SimilarWindows& w) {
  std::vector<int> out;
  forEachSimilar(matches, m, w, [&](const Game& g) { out.push_back(g.rec); });
  // The walk goes by cell and away rating, not by record, so the ascending order is made here.
  std::sort(out.begin(), out.end());
  return out;
}

MarketLabel marketLabel(const OutcomeFigures& o) {
  // Hits are divided by the market's own stakes, so 45 hits in 120 stakes give a rate of 37.5;
  // with no stake the fixed text avoids a division by zero. A profit of exactly 0 is not bold.
  const int n = o.stake.stakes;
  const std::string rate = n > 0 ? numfmt::str(100.0 * o.hits / n, 5, 2) : "000.00";
  const std::string profit = n > 0 ? numfmt::str(o.stake.yield(), 5, 2) : "000.00";
  return {numfmt::str(o.hits, 4) + ", (" + rate + "%)," + "     " + profit + "% profit",
          n > 0 && o.stake.profit() > 0};
}

std::string eloLabel(double home, double away) { return numfmt::str(home, 4) + "/" + numfmt::str(away, 4); }
std::string formLabel(double home, double away) { return numfmt::str(home, 3) + "/" + numfmt::str(away, 3); }
std::string totalGamesLabel(int n1, int n2) {
  return numfmt::str(n1, 4) + "(1/X/2)," + numfmt::str(n2, 4) + "(O/U)";
}
std::string sampleSizeCaption(char side, double games) {
  return std::string(1, side) + " " + numfmt::str(games, 4) + " games";
}

ChosenMatchLabels labelsOf(const ChosenMatch& m, const SimilarFigures& f) {
  return {eloLabel(m.eloHome, m.eloAway),
          formLabel(m.formHome, m.formAway),
          totalGamesLabel(f.n1, f.n2),
          {marketLabel(f.home), marketLabel(f.draw), marketLabel(f.away), marketLabel(f.over),
           marketLabel(f.under)}};
}

// A constant text rather than marketLabel() of empty figures, whose commas and blanks fall
// differently.
ChosenMatchLabels restLabels() {
  const MarketLabel rest{std::string(kRestMarket), false};
  return {std::string(kRestPair), std::string(kRestPair), "", {rest, rest, rest, rest, rest}};
}

ChosenMatchRun chooseMatch(const Table& list, int rec, const Table& matches, SimilarSample& sample,
                           const SimilarWindows& windows, bool refreshOnClick, ProgramState::Goals& goals,
                           Prompter& prompter, Progress& progress) {
  ChosenMatchRun out;
  if (rec < 1 || rec > list.recordCount()) return out;
  out.row = true;
  const UpcomingFields f(list);
  auto trimmed = [&](Field field) { return std::string(text::trim(list.str(field, rec))); };
  const ChosenMatch m{trimmed(f.codmeci), list.date(f.datameci, rec),
                      list.num(f.elohomeo, rec), list.num(f.eloawayo, rec),
                      list.num(f.formah, rec), list.num(f.formaa, rec)};
  // The Goals values and both captions are filled before any of the returns below, so they follow
  // the chosen row even when no figures are worked out.
  goals.vpgoalsliga = m.codmeci.substr(0, std::min<size_t>(4, m.codmeci.size()));
  goals.vpgoalsteam1 = trimmed(f.codechipa1);
  goals.vpgoalsteam2 = trimmed(f.codechipa2);
  goals.vpgoalsteam1txt = trimmed(f.txtechipa1);
  goals.vpgoalsteam2txt = trimmed(f.txtechipa2);
  out.label1 = sampleSizeCaption('H', list.num(f.homeGames[0], rec));
  out.label4 = sampleSizeCaption('A', list.num(f.awayGames[0], rec));
  if (!refreshOnClick) return out;
  // A rating of 0 counts as missing, and either one stops the run, even if only the form windows
  // are ticked.
  if (m.eloHome == 0 || m.eloAway == 0) {
    prompter.tell(Icon::Warning, "Info", "This game has not enough data.");
    return out;
  }
  // With no window ticked, every earlier game would count as similar, so the run stops and asks
  // for the home rating window to be ticked.
  if (!windows.anyTicked()) {
    prompter.tell(Icon::Warning, "Info", "Please select at least one button!");
    out.tickHomeElo = true;
    return out;
  }
  ProgressRun run(progress, 15);
  run->step(0);
  // The sample and its twelve counts are one walk here; the bar still
  // passes the steps the user knows.
  const SimilarFigures figures = sample.figures(matches, m, windows);
  for (int k = 1; k <= 13; ++k) run->step(k);
  out.labels = labelsOf(m, figures);
  run->step(0);
  return out;
}

}  // namespace zelkor::upcoming
