/*
 * Works on the odds side of a refresh: it picks the newest prices of each game from the odds
 * history and writes them into match or rating rows. Both refresh functions send each game's code
 * through newestRatingPrices and hand the five numbers to writeRatingPrices, so the match table
 * and the list follow the same rules. The odds index has to describe the odds table as it is
 * ordered at that moment, because its record numbers are used to read the prices.
 */
#include "rating/ratingodds.h"

#include "data/coretables.h"
#include "platform/text.h"

namespace zelkor::rating {

namespace {

constexpr const char* kPriceFields[5] = {"cotaa", "cotae", "cotad", "cotao", "cotau"};

}  // namespace

void orderOddsNewestFirst(Table& odds) { odds.sort({{odds.field("lastchange"), true}}); }

std::array<double, 5> newestRatingPrices(const Table& odds, const odds::OddsIndex& index, std::string_view codmeci) {
  const odds::Prices p =
      odds::choosePrices(odds, index.rows(text::trim(codmeci)), "", odds::Order::NewestFirst);
  return {p.home, p.draw, p.away, p.over[2], p.under[2]};
}

// A price of 1 stands for no price, so five ones return false before any field is looked up.
// Prices of 1, 1, 1, 0, 1 do go on to the write, since 0 differs from 1.
bool writeRatingPrices(Table& t, int rec, const std::array<double, 5>& prices) {
  bool any = false;
  for (double p : prices) any = any || p != 1;
  if (!any) return false;
  Field f[5];
  // The position in kPriceFields ties a field to its price, so both arrays keep the order home,
  // draw, away, over, under.
  for (size_t i = 0; i < 5; ++i) f[i] = t.field(kPriceFields[i]);
  const auto write = [&](Table& r, int at) {
    for (size_t i = 0; i < 5; ++i) odds::writePrice(r, f[i], at, prices[i]);
  };
  // A table of the data folder takes the five prices in one record write.
  if (t.onDisk()) t.updateRecord(rec, write);
  else write(t, rec);
  return true;
}

int refreshMatchOdds(Table& meciuri, const Table& odds, const odds::OddsIndex& index, Date today, bool writeMatches,
                     Progress& progress) {
  // Copied up front, because the loop overwrites the status line for each game.
  const std::string kept(text::trim(progress.statusText()));
  std::vector<int> games;
  if (writeMatches) {
    const int32_t* day = meciuri.days(meciuri.field("datameci"));
    // Both ends count: with today as day 100, games of days 100 to 103 are taken.
    const int32_t first = today.julian(), last = today.addDays(3).julian();
    // The records are gathered before the first write, so the date array is no longer read once
    // the table starts to change.
    meciuri.forEach([&](int r) {
      const int32_t d = day[r - 1];
      if (d >= first && d <= last) games.push_back(r);
    });
  }
  const int n = int(games.size());
  {
    // The range is one more than the number of games, so it is 1 and not 0 when no game is
    // selected.
    ProgressRun run(progress, n + 1);
    const Field codmeci = meciuri.field("codmeci");
    for (int k = 1; k <= n; ++k) {
      const int rec = games[size_t(k - 1)];
      run->status("Updatating game no " + std::to_string(k) + " out of " + std::to_string(n));
      writeRatingPrices(meciuri, rec, newestRatingPrices(odds, index, meciuri.raw(codmeci, rec)));
      run->step(k);
    }
  }
  if (n > 0) progress.status(kept);
  return n;
}

bool updateListWaits(Files& files, const Path& manifest) {
  if (!files.exists(manifest)) return false;
  try {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    return Table::open(files, manifest, readOnly).count() > 0;
  } catch (const Failure&) {
    return false;  // a damaged copy is no list; a fresh one may replace it
  }
}

int refreshListOdds(Table& list, const std::vector<int>& rows, const Table& odds, const odds::OddsIndex& index) {
  const Field codmeci = list.field("codmeci");
  int written = 0;
  for (int rec : rows)
    written += writeRatingPrices(list, rec, newestRatingPrices(odds, index, list.raw(codmeci, rec)));
  return written;
}

}  // namespace zelkor::rating
