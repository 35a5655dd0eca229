/*
 * Rates the played games season by season into one archive table, and writes a fixed set of
 * filters as a second table. Both writers work from tables that must already stand in `baze`: the
 * archive needs `meciuri.dbf` and `settings.dbf`, the filters need `campionate.dbf` for their
 * league texts. They share no state, so either can run first.
 */
#include "ratingarchive.h"

#include <string>
#include <string_view>

#include "data/coretables.h"
#include "data/programstate.h"
#include "data/settings.h"
#include "data/store.h"
#include "data/table.h"
#include "rating/ratingcalc.h"
#include "rating/ratingfilter.h"
#include "rating/ratingfilterset.h"
#include "rating/ratinglist.h"
#include "rating/ratingload.h"

namespace zelkor::demodata {

namespace {

// The settings the program rates with: the shipped store as its start-up
// reads it into the rating variables (on a copy, which that read may add
// keys to), each held to its spinner's range as every rating reads them.
rating::RatingSettings programSettings(Files& files, const Path& baze) {
  const Table shipped = Table::open(files, baze / "settings.dbf", OpenOptions{true, false});
  Table copy(shipped.name(), shipped.schema());
  copy.appendFrom(shipped);
  LayoutRegistry layouts;
  registerCoreLayouts(layouts);
  TableStore tables(files, baze.parent_path(), baze, layouts);
  // The copy has to sit in the settings slot before `readAtStart`, which reads through that slot.
  tables.put(slot::settings, std::move(copy));
  ProgramState state;
  SettingsStore(tables, slot::settings).readAtStart(state);
  return rating::ratingSettingsOf(state.rating);
}

}  // namespace

// One `list` is loaded, trimmed, rated and appended for each of five seasons, while the calculator
// and the settings are made once and serve all of them.
int writeRatingArchive(Files& files, const Path& baze, const Release& release, Date today) {
  const Table meciuri = Table::open(files, baze / "meciuri.dbf", OpenOptions{true, false});
  // An empty archive for the loader, so that no season's rows can come from the one being built
  // here.
  const Table none(std::string(rating::tbl::ratingarchive), rating::ratingArchiveSchema());
  Table archive(std::string(rating::tbl::ratingarchive), rating::ratingArchiveSchema());
  Table list(std::string(rating::tbl::meciurirating), rating::ratingListSchema());
  rating::RatingCalculator calc(meciuri);
  const rating::RatingSettings settings = programSettings(files, baze);
  // The last day kept: with today on 20 March this is 6 March. Games of the 6th stay, those of the
  // 7th go.
  const Date last = today.addDays(-14);
  const Field day = list.field("datameci");

  // The oldest season first, so that the archive is in date order.
  for (int back = 4; back >= 0; --back) {
    // `back` 4 asks for `kSeasonNow + 4`, the oldest season, and `back` 0 for the current one.
    rating::RatingChoice c;
    c.period = rating::kSeasonNow + back;
    c.today = today;
    c.currentSeason = release.vpsezoncurentnr;
    c.factorySettings = false;  // every game from the match table
    rating::loadRatingList(list, meciuri, none, c);
    // Only the current season can reach past the cut-off. Trimming comes before rating and
    // appending, so the late games are neither rated nor archived.
    if (back == 0) {
      for (int r : list.select([&](int r) { return list.date(day, r) > last; })) list.remove(r);
      list.pack();
    }
    rating::rateRows(list, calc, settings, false);
    archive.appendFrom(list);
  }
  archive.saveAs(files, baze / (std::string(rating::tbl::ratingarchive) + ".dbf"));
  return archive.count();
}

// Resolves each entry of the fixed list into a row, in list order. The league is stored twice, as
// its code and as its text.
void writeRatingFilters(Files& files, const Path& baze) {
  struct Filter {
    const char* league;  // "9999" every league
    bool active;
    const char* bet;
    int low, high;
    double oddsLow, oddsHigh;
    // The flag and the minimum are separate: the "0101" filter has the flag on with a minimum of
    // 0.
    bool value;
    int minValue;
    const char* gameType;
    int trust;
  };
  static const Filter kFilters[] = {
      {"9999", true, "Home team win", 60, 100, 1.50, 3.00, true, 5, "All games", 100},
      {"9999", true, "Away team win", 50, 100, 1.80, 4.00, true, 10, "AT favourite", 100},
      {"9999", true, "Over 2.5", 60, 100, 1.60, 2.50, true, 5, "All games", 150},
      {"9999", true, "Under 2.5", 58, 100, 1.70, 2.60, false, 0, "Balanced", 100},
      {"9999", false, "Draw", 30, 100, 3.00, 4.50, true, 10, "Balanced", 100},
      {"0101", true, "Home team win", 55, 100, 1.60, 3.50, true, 0, "HT favourite", 50},
      {"0201", true, "Over 2.5", 55, 100, 1.70, 2.40, false, 0, "All games", 80},
      {"0301", true, "Draw", 28, 40, 3.00, 4.00, true, 5, "All games", 60},
      {"0401", false, "Away team win", 45, 100, 2.00, 5.00, true, 15, "AT big favourite", 50},
      {"0501", true, "Under 2.5", 55, 100, 1.60, 2.20, false, 0, "All games", 100},
      {"9999", true, "Home team win", 70, 100, 1.20, 2.00, false, 0, "HT big favourite", 200},
      {"9999", false, "Over 2.5", 65, 100, 1.50, 2.20, true, 20, "All games", 300},
  };
  // Each filter names its league as the editor's list shows it.
  const std::vector<rating::LeagueItem> leagues =
      rating::leagueItems(Table::open(files, baze / "campionate.dbf", OpenOptions{true, false}));
  // "9999" is answered before the search because it stands for every league, not for one. A code
  // that the league table lacks gives an empty text, and its filter is still written.
  const auto leagueText = [&](std::string_view code) {
    if (code == "9999") return std::string(rating::kAllLeaguesText);
    for (const rating::LeagueItem& l : leagues)
      if (l.code == code) return l.text;
    return std::string();
  };
  Table t(std::string(rating::tbl::filterrating), rating::filterratingSchema());
  const Field text = t.field("league");
  const Field league = t.field("codleague"), flag = t.field("codsteag"), activ = t.field("activ"), bet = t.field("bet"),
              low = t.field("probabilit"), high = t.field("probabili2"), odds = t.field("odds"),
              odds2 = t.field("odds2"), value = t.field("value"), minvalue = t.field("minvalue"),
              gametype = t.field("gametype"), trust = t.field("nrmeciuri");
  for (const Filter& f : kFilters) {
    const int r = t.append();
    t.setStr(league, r, f.league);
    t.setStr(text, r, leagueText(f.league));
    // The first two characters of the league code: "0301" gives "03", and "9999" gives "99".
    t.setStr(flag, r, std::string(f.league).substr(0, 2));
    t.setFlag(activ, r, f.active);
    t.setStr(bet, r, f.bet);
    t.setNum(low, r, f.low);
    t.setNum(high, r, f.high);
    t.setNum(odds, r, f.oddsLow);
    t.setNum(odds2, r, f.oddsHigh);
    // This column holds text, not a logical: the word "value" when the flag is on, blank when it
    // is off.
    t.setStr(value, r, f.value ? "value" : "");
    t.setNum(minvalue, r, f.minValue);
    t.setStr(gametype, r, f.gameType);
    t.setNum(trust, r, f.trust);
  }
  t.saveAs(files, baze / (std::string(rating::tbl::filterrating) + ".dbf"));
}

}  // namespace zelkor::demodata
