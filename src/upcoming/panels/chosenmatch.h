#pragma once
// The chosen match's figures: how the earlier played games whose ratings
// and form were close to the match's ended. The sample is every played
// game of the match table dated strictly before the match (of its league
// only when asked), kept when each ticked window holds, both bounds
// included. For each market the games with the market's full set of
// prices are staked (N1: home, draw and away above 1; N2: over and under
// above 1), and a hit counts only among them, so the hit rate never
// passes 100 %.
//
// SimilarSample keeps the played games in memory, by league and within a
// league in cells of 25 points of the home rating, each cell by the away
// rating, built on first use and again when the table changed (its
// version). A query with the home rating window reads only the cells it
// covers (with the away window only their stretch of away ratings), one
// without it the whole of the leagues; over every league with both
// windows it reads the same cells of all leagues together. Each finds the
// games a scan of the table would (zzupcomingselected reads them).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/programstate.h"
#include "data/table.h"
#include "football/stakes.h"
#include "football/tablestamp.h"
#include "platform/date.h"
#include "platform/services.h"

namespace zelkor::upcoming {

// The chosen match's values of the upcoming list.
struct ChosenMatch {
  std::string codmeci;
  Date date;
  double eloHome = 0, eloAway = 0;    // `elohomeo`, `eloawayo`
  double formHome = 0, formAway = 0;  // `formah`, `formaa`
  friend bool operator==(const ChosenMatch&, const ChosenMatch&) = default;
};

// The windows of the Statistics tab, at their start values.
struct SimilarWindows {
  bool homeElo = true, awayElo = true, homeForm = true, awayForm = true;
  double eloBand = 50;  // E, the half-width of both rating windows
  double formBand = 10;  // F, of both form windows
  bool onlyLeague = true;  // only games of the match's league (first four characters of the code)

  bool anyTicked() const { return homeElo || awayElo || homeForm || awayForm; }
  friend bool operator==(const SimilarWindows&, const SimilarWindows&) = default;
};

// One outcome: the hits among the staked games and their flat stakes.
struct OutcomeFigures {
  int hits = 0;
  football::FlatStake stake;  // stakes = N of the market
  friend bool operator==(const OutcomeFigures& a, const OutcomeFigures& b) {
    return a.hits == b.hits && a.stake.stakes == b.stake.stakes && a.stake.returns == b.stake.returns;
  }
};

struct SimilarFigures {
  int n1 = 0, n2 = 0;
  OutcomeFigures home, draw, away, over, under;
  friend bool operator==(const SimilarFigures&, const SimilarFigures&) = default;
};

// What one played game adds: a game outside a market's priced set adds
// nothing to that market.
void addGame(SimilarFigures& f, int scor1, int scor2, double cotaa, double cotae, double cotad, double cotao,
             double cotau);

class SimilarSample {
 public:
  // The figures of the games of `matches` similar to `m`.
  SimilarFigures figures(const Table& matches, const ChosenMatch& m, const SimilarWindows& w);
  // The sample's record numbers, ascending (the tests compare them with a scan).
  std::vector<int> records(const Table& matches, const ChosenMatch& m, const SimilarWindows& w);

  void sync(const Table& matches);

  // The sample's games in the orders a walk visits them, so that a caller
  // can keep figures of its own beside them, one per position: the league
  // order (by league, then as the cells below), and for a query of both rating
  // windows over every league the cells' order (by cell of the home
  // rating, then away rating), made by prepareCells() or that query.
  // builds() moves whenever the orders are made anew.
  enum class Order { Leagues, Cells };
  size_t positions(Order o) const { return o == Order::Leagues ? games_.size() : cellGames_.size(); }
  int recordAt(Order o, size_t pos) const { return (o == Order::Leagues ? games_ : cellGames_)[pos].rec; }
  uint64_t builds() const { return builds_; }
  void prepareCells(const Table& matches) {
    sync(matches);
    if (!cellsBuilt_) buildCells();
  }
  // Calls f(order, pos) for each game similar to `m`, the games records()
  // gives.
  template <class F>
  void forEachSimilarPosition(const Table& matches, const ChosenMatch& m, const SimilarWindows& w, F&& f) {
    forEachSimilar(matches, m, w, [&](const Game& g) {
      if (!games_.empty() && &g >= games_.data() && &g < games_.data() + games_.size())
        f(Order::Leagues, size_t(&g - games_.data()));
      else
        f(Order::Cells, size_t(&g - cellGames_.data()));
    });
  }

 private:
  struct Game {
    double eloHome, eloAway, formHome, formAway;
    int32_t day;
    int32_t league;  // index into leagues_
    int32_t rec;
    // The cell of the home rating, kept for the sorts (in the padding the
    // struct has anyway); past 32 bits it stands at the bound and the
    // sorts ask the rating itself.
    int32_t cell;
  };
  template <class F>
  void forEachSimilar(const Table& matches, const ChosenMatch& m, const SimilarWindows& w, F&& f);
  void build(const Table& matches);
  static int32_t storedCell(double eloHome);
  static bool byCell(const Game& x, const Game& y);
  // Every league's games in cells of the home rating, each cell by the
  // away rating: a query of both rating windows over every league reads
  // only the games near both. Made on the first such query.
  void buildCells();

  football::TableStamp stamp_;
  bool built_ = false;
  // The last figures asked: a refresh that lands on the same game again
  // (each run of a REFRESH! chooses the first row anew) reads them back
  // while the table, the match and the windows are the same.
  struct LastFigures {
    football::TableStamp stamp;
    ChosenMatch match;
    SimilarWindows windows;
    SimilarFigures figures;
  };
  std::optional<LastFigures> last_;
  uint64_t builds_ = 0;
  std::vector<Game> games_;                          // by league, cell of the home rating, away rating
  std::vector<size_t> leagueStart_;                  // league k is [start[k], start[k + 1])
  std::unordered_map<std::string, int32_t> leagues_;
  static constexpr double kCellWidth = 25;
  bool cellsBuilt_ = false;
  std::vector<Game> cellGames_;     // the games again, cell after cell, each by away rating
  std::vector<int64_t> cellKeys_;   // ascending: floor(home rating / width)
  std::vector<size_t> cellStart_;   // cell k is [start[k], start[k + 1]) of cellGames_
};

template <class F>
inline void SimilarSample::forEachSimilar(const Table& matches, const ChosenMatch& m, const SimilarWindows& w, F&& f) {
  sync(matches);
  int32_t league = -1;
  if (w.onlyLeague) {
    const auto it = leagues_.find(m.codmeci.substr(0, std::min<size_t>(4, m.codmeci.size())));
    if (it == leagues_.end()) return;
    league = it->second;
  }
  const int32_t before = m.date.julian();
  auto within = [](double v, double centre, double band) { return v >= centre - band && v <= centre + band; };
  auto similar = [&](const Game& g) {
    return g.day < before && (league < 0 || g.league == league) &&
           (!w.homeElo || within(g.eloHome, m.eloHome, w.eloBand)) &&
           (!w.awayElo || within(g.eloAway, m.eloAway, w.eloBand)) &&
           (!w.homeForm || within(g.formHome, m.formHome, w.formBand)) &&
           (!w.awayForm || within(g.formAway, m.formAway, w.formBand));
  };
  // A league's games lie by cell of the home rating, each cell by the
  // away rating: the home window reads its cells, the away window within
  // each only the stretch of its ratings.
  auto cellOf = [](double home) { return int64_t(std::floor(home / kCellWidth)); };
  const int64_t firstCell = cellOf(m.eloHome - w.eloBand), lastCell = cellOf(m.eloHome + w.eloBand);
  auto walkLeague = [&](size_t k) {
    auto first = games_.begin() + ptrdiff_t(leagueStart_[k]);
    const auto last = games_.begin() + ptrdiff_t(leagueStart_[k + 1]);
    if (!w.homeElo) {
      for (; first != last; ++first)
        if (similar(*first)) f(*first);
    } else if (!w.awayElo) {
      first = std::lower_bound(first, last, firstCell, [&](const Game& g, int64_t c) { return cellOf(g.eloHome) < c; });
      for (; first != last && cellOf(first->eloHome) <= lastCell; ++first)
        if (similar(*first)) f(*first);
    } else {
      for (int64_t c = firstCell; c <= lastCell; ++c) {
        auto e = std::lower_bound(first, last, std::pair<int64_t, double>(c, m.eloAway - w.eloBand),
                                  [&](const Game& g, const std::pair<int64_t, double>& v) {
                                    const int64_t gc = cellOf(g.eloHome);
                                    return gc != v.first ? gc < v.first : g.eloAway < v.second;
                                  });
        for (; e != last && cellOf(e->eloHome) == c && e->eloAway <= m.eloAway + w.eloBand; ++e)
          if (similar(*e)) f(*e);
        first = e;
      }
    }
  };
  if (league >= 0) {
    walkLeague(size_t(league));
  } else if (w.homeElo && w.awayElo) {
    if (!cellsBuilt_) buildCells();
    auto key = std::lower_bound(cellKeys_.begin(), cellKeys_.end(), firstCell);
    for (; key != cellKeys_.end() && *key <= lastCell; ++key) {
      const size_t k = size_t(key - cellKeys_.begin());
      const auto last = cellGames_.begin() + ptrdiff_t(cellStart_[k + 1]);
      auto e = std::lower_bound(cellGames_.begin() + ptrdiff_t(cellStart_[k]), last, m.eloAway - w.eloBand,
                                [](const Game& x, double v) { return x.eloAway < v; });
      for (; e != last && e->eloAway <= m.eloAway + w.eloBand; ++e)
        if (similar(*e)) f(*e);
    }
  } else {
    for (size_t k = 0; k < leagues_.size(); ++k) walkLeague(k);
  }
}

// Label texts of the Statistics tab.
struct MarketLabel {
  std::string text;
  bool bold = false;
};
// h in 4, ", (", rate, "%),", five blanks, profit percentage, "% profit";
// "000.00" for both numbers when the market has no staked game.
MarketLabel marketLabel(const OutcomeFigures& o);
std::string eloLabel(double home, double away);    // `lblelo`
std::string formLabel(double home, double away);   // `lblform`
std::string totalGamesLabel(int n1, int n2);       // `lbltotalgames`
std::string sampleSizeCaption(char side, double games);  // `label1` ("H") and `label4` ("A")

// The labels' rest pattern.
inline constexpr std::string_view kRestPair = "0/0";
inline constexpr std::string_view kRestMarket = "000, (000.00%) , 000.00% profit ";

// The labels of one run with figures.
struct ChosenMatchLabels {
  std::string elo, form, totalGames;       // `lblelo`, `lblform`, `lbltotalgames`
  std::array<MarketLabel, 5> markets;      // `lblhome`, `lbldraw`, `lblaway`, `lblover`, `lblunder`
};
ChosenMatchLabels labelsOf(const ChosenMatch& m, const SimilarFigures& f);
ChosenMatchLabels restLabels();

// What choosing a row gives the page.
struct ChosenMatchRun {
  bool row = false;             // a record was current
  std::string label1, label4;   // the sample-size captions
  bool tickHomeElo = false;     // no window was ticked: "Home team ELO" ticked again
  std::optional<ChosenMatchLabels> labels;  // the new figures; none: the labels keep theirs
};

// `zzupcomingselected` on record `rec` of the upcoming list (0 or past
// the end: none): the match handed to the Goals page and the captions
// always; then, while "Refresh on click" is ticked, the two warnings or
// the figures, the progress running 0 to 15.
ChosenMatchRun chooseMatch(const Table& list, int rec, const Table& matches, SimilarSample& sample,
                           const SimilarWindows& windows, bool refreshOnClick, ProgramState::Goals& goals,
                           Prompter& prompter, Progress& progress);

}  // namespace zelkor::upcoming
