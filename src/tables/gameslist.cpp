/*
 * Fills the games list of the page and decides which of its rows are shown. fillGamesList copies
 * the filtered games in date order and adds the rating changes; applyGamesFilter then works on
 * that list, selects rows and, if asked, appends five summary rows. Summary rows live in the same
 * table as the games and are told apart by their blank season, so each run of the filter removes
 * the old ones first. The row numbers in the returned view hold only until the list is packed or
 * refilled.
 */
#include "tables/gameslist.h"

#include <algorithm>
#include <cmath>

#include "football/elo.h"
#include "football/matchstate.h"
#include "football/resultmarks.h"
#include "tables/filter.h"
#include "tables/summarystats.h"
#include "tables/worktables.h"

namespace zelkor::tables {

namespace {

// A summary row's season is blank.
bool blankSeason(std::string_view season) { return season.find_first_not_of(' ') == std::string_view::npos; }

bool isSummary(const Table& t, const GamesListFields& f, int r) { return blankSeason(t.raw(f.sezonul, r)); }

// One side of a statistic text (" 7-12"): two characters, a blank or a
// digit then a digit; anything else reads as numericValue reads it.
int pairValue(std::string_view two) {
  // " 7" gives 7 and "12" gives 12 without a general parse, which counts because this runs twice
  // per game for four columns.
  if (two.size() == 2 && two[1] >= '0' && two[1] <= '9') {
    if (two[0] == ' ') return two[1] - '0';
    if (two[0] >= '0' && two[0] <= '9') return (two[0] - '0') * 10 + (two[1] - '0');
  }
  return numericValue(two);
}

// The prices keep the match table's definition; a spread of prices so wide
// that its variance passes the field's largest value shows that value.
double fitting(const Table& t, Field f, double v) {
  const FieldDef& d = t.def(f);
  // The decimal point takes one place of the width. Width 5 with 2 decimals leaves two whole
  // digits, so the limit is 100 - 0.01 = 99.99; width 3 without decimals gives 999. Only the upper
  // end is limited.
  double largest = 1;
  for (int i = 0; i < d.width - d.decimals - (d.decimals > 0 ? 1 : 0); ++i) largest *= 10;
  largest -= std::pow(10.0, -d.decimals);
  return std::min(v, largest);
}

using football::Venue;

// One index k picks both the label and the value of a SummaryValues, so this order has to match
// the order of the values there.
constexpr const char* kLabels[5] = {"Minimum", "Maximum", "Average", "Standard dev.", "Variance"};

// Display order.
constexpr std::string_view kColumnFields[kGamesColumns] = {
    "sezonul", "datameci", "etapa",    "txtechipa1", "txtechipa2", "scor1",      "scor2",      "scorp1", "scorp2",
    "ballp",   "sut",      "sutt",     "cor",        "cotaa",      "cotae",      "cotad",      "cotao",  "cotau",
    "gg",      "ng",       "elohomeo", "elohomedif", "eloawayo",   "eloawaydif", "formah",     "formaa"};

}  // namespace

// Columns count from 1 and the array from 0. The array must stay in step with the enum, as nothing
// but the position links the two.
std::string_view gamesColumnField(GamesColumn c) { return kColumnFields[int(c) - 1]; }

bool gamesColumnSorts(GamesColumn c) {
  // Both tests compare enumerator positions, so a column inserted into the enum can change which
  // ones sort.
  return !(c >= GamesColumn::Possession && c <= GamesColumn::Corners) && c < GamesColumn::HomeElo;
}

std::vector<int> gamesFilterRows(const Table& list, GamesFilter filter) {
  const GamesListFields f(list);
  if (filter == GamesFilter::All) return list.rows();
  const char* states = list.chars(f.stare);
  const int stateW = list.def(f.stare).width;
  const int32_t* days = list.days(f.datameci);
  return list.select([&](int r) {
    // The state column is read in place as one run of fixed-width texts: row r starts at (r - 1) *
    // width.
    const bool isPlayed = football::isPlayed({states + size_t(r - 1) * size_t(stateW), size_t(stateW)});
    if (filter == GamesFilter::Fixtures) return !isPlayed;
    // Summary rows carry no date, so the cheap day test comes first and the season text is read
    // only for undated rows that are not played.
    return isPlayed || (days[r - 1] == 0 && isSummary(list, f, r));
  });
}

void ratingChanges(Table& list) {
  const GamesListFields f(list);
  const NumberColumn homeBefore = list.numberColumn(f.elohomeo);
  const NumberColumn awayBefore = list.numberColumn(f.eloawayo);
  const NumberColumn homeAfter = list.numberColumn(f.elohomen);
  const NumberColumn awayAfter = list.numberColumn(f.eloawayn);
  const std::vector<int> rows = list.rows();
  std::vector<double> home(rows.size()), away(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const size_t r = size_t(rows[i] - 1);
    home[i] = football::eloChange(homeBefore[r], homeAfter[r]);
    away[i] = football::eloChange(awayBefore[r], awayAfter[r]);
  }
  // Both lists of changes are complete before anything is written, and element i belongs to
  // rows[i].
  list.setNums(f.elohomedif, rows, home);
  list.setNums(f.eloawaydif, rows, away);
}

int fillGamesList(Context& ctx, StopPoll* poll) {
  const Table& games = ctx.tables().at(slot::lmeciuri);
  Table& list = ctx.tables().at(slot::meciurigridtables);
  const std::vector<int> byDate = games.sortedRows({{games.field("datameci")}});
  list.zap();
  // The list takes its own fields of the games straight in date order: no
  // sorted copy of whole records.
  appendInBlocks(list, games, byDate, poll);
  // This has to follow the append, since the changes are worked out from the ratings before and
  // after the game that the list has just received.
  ratingChanges(list);
  return list.count();
}

GamesView applyGamesFilter(Context& ctx, const TablesOptions& o) {
  Table& list = ctx.tables().at(slot::meciurigridtables);
  const GamesListFields f(list);
  GamesView view;

  // Summary rows pass every filter, so none survives a refill. Columns are
  // read in place: a refill of all leagues lists some 26,000 games.
  bool removed = false;
  {
    // The inner block ends the life of this column view before pack() moves the rows.
    const TextColumn seasons = list.textColumn(f.sezonul);
    list.forEach([&](int r) {
      if (blankSeason(seasons[r - 1])) {
        list.remove(r);
        removed = true;
      }
    });
  }
  // Packing renumbers the rows, so it has to come before gamesFilterRows collects row numbers for
  // the view.
  if (removed) list.pack();

  const bool teamSelected = o.teamSelected();
  view.clearTeamName = !teamSelected;
  view.rows = gamesFilterRows(list, o.gamesFilter);
  if (o.showStatistics) {
    // Only played games enter the figures. Under the Fixtures filter this stays empty, yet the
    // five summary rows are still appended.
    std::vector<int> counted;
    counted.reserve(view.rows.size());
    const TextColumn seasons = list.textColumn(f.sezonul);
    const TextColumn states = list.textColumn(f.stare);
    for (int r : view.rows)
      if (!blankSeason(seasons[r - 1]) && football::isPlayed(states[r - 1])) counted.push_back(r);

    const Field prices[] = {f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau, f.gg, f.ng};
    SummaryValues priceStats[7];
    std::vector<double> values;
    values.reserve(counted.size());
    for (size_t i = 0; i < 7; ++i) {
      values.clear();
      // A price of 0 is left out, otherwise it would become the minimum and pull the average down.
      const NumberColumn price = list.numberColumn(prices[i]);
      for (int r : counted)
        if (const double v = price[r - 1]; v > 0) values.push_back(v);
      priceStats[i] = summarise(values);
    }

    // The code is compared with the raw field text, untrimmed, so it must match the field
    // character for character, padding included.
    const std::string code(o.teamCode.substr(0, std::min<size_t>(5, o.teamCode.size())));
    const Field texts[] = {f.ballp, f.sut, f.sutt, f.cor};
    SummaryValues textStats[4];
    std::vector<double> home, away;
    home.reserve(counted.size());
    away.reserve(counted.size());
    // Whose side each counted game gives: a venue takes that side of every
    // game, all games the chosen team's own side.
    std::vector<uint8_t> sides(counted.size(), 3);
    if (teamSelected)
      for (size_t k = 0; k < counted.size(); ++k) {
        const bool isHome = list.raw(f.codechipa1, counted[k]) == code;
        const bool isAway = list.raw(f.codechipa2, counted[k]) == code;
        const bool takeHome = o.venue == Venue::Home || (o.venue == Venue::All && isHome);
        const bool takeAway = o.venue == Venue::Away || (o.venue == Venue::All && isAway);
        sides[k] = uint8_t((takeHome ? 1 : 0) | (takeAway ? 2 : 0));
      }
    for (size_t i = 0; i < 4; ++i) {
      home.clear();
      away.clear();
      const char* column = list.chars(texts[i]);
      const size_t width = size_t(list.def(texts[i]).width);
      for (size_t k = 0; k < counted.size(); ++k) {
        const std::string_view s(column + size_t(counted[k] - 1) * width, width);
        // " 7-12" gives 7 and 12, the character at offset 2 being the separator. The field must be
        // at least three characters wide, or the second substr throws.
        const int h = pairValue(s.substr(0, 2)), a = pairValue(s.substr(3, 2));
        // A figure of 0 is left out here just as a price of 0 is.
        if ((sides[k] & 1) && h > 0) home.push_back(h);
        if ((sides[k] & 2) && a > 0) away.push_back(a);
      }
      if (teamSelected && o.venue == Venue::Home) textStats[i] = summarise(home);
      else if (teamSelected && o.venue == Venue::Away) textStats[i] = summarise(away);
      else textStats[i] = combine(home, away);
    }

    const std::string teamName = teamSelected ? list.fit(f.txtechipa2, o.teamName) : std::string();
    // Summary rows pass every filter and end the list.
    const int first = list.appendBlank(5);
    for (int k = 0; k < 5; ++k) {
      const int r = first + k;
      list.setStr(f.txtechipa1, r, kLabels[k]);
      list.setStr(f.txtechipa2, r, teamName);
      for (size_t i = 0; i < 7; ++i) list.setNum(prices[i], r, fitting(list, prices[i], priceStats[i][size_t(k)]));
      for (size_t i = 0; i < 4; ++i) list.setStr(texts[i], r, summaryText(textStats[i][size_t(k)]));
      football::setMark(list, f.rezultat, r, football::ResultMark::Summary);
      // The new rows were not there when the view was selected, so they are added by hand, after
      // the games.
      view.rows.push_back(r);
    }
  }
  return view;
}

}  // namespace zelkor::tables
