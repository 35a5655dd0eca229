/*
 * Replays saved rating filters over one past season. BacktestSeason reads the archive once into
 * plain games sorted by league; run then picks a filter's games and lets a flat stake add up the
 * bets, from which the percentages come. runBacktest does this for the rows of the filter table
 * and stores the rounded figures through writeBacktest. The remaining functions list the archive's
 * seasons and turn season codes into captions and back.
 */
#include "rating/ratingbacktest.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "platform/text.h"
#include "rating/ratinghighlight.h"
#include "rating/ratinglist.h"

namespace zelkor::rating {

// Both arrays follow one market order: home, draw, away, over, under. A filter's market number
// indexes them directly, so they must change together and in step with ratingMarketWon.
BacktestSeason::BacktestSeason(const Table& archive, std::string_view season) {
  const RatingListFields f(archive);
  const std::array<Field, 5> chance = {f.p1, f.px, f.p2, f.po, f.pu};
  const std::array<Field, 5> price = {f.cotaa, f.cotae, f.cotad, f.cotao, f.cotau};
  const std::string_view wanted = text::trim(season);
  // The season's games by league, each league's in archive order.
  std::map<std::string, std::vector<Game>> byLeague;
  archive.forEach([&](int r) {
    if (text::trim(archive.raw(f.sezonul, r)) != wanted) return;
    Game g{};
    for (size_t m = 0; m < 5; ++m) {
      g.chance[m] = archive.num(chance[m], r);
      g.price[m] = archive.num(price[m], r);
      // Wins are settled once here, so running many filters needs no scores.
      g.won[m] = ratingMarketWon(int(m), archive.num(f.scor1, r), archive.num(f.scor2, r));
    }
    g.eloHome = archive.num(f.elohomeo, r);
    g.eloAway = archive.num(f.eloawayo, r);
    g.trust = archive.num(f.nrmeciuri, r);
    byLeague[std::string(text::trim(archive.raw(f.codmeci, r)).substr(0, 4))].push_back(g);
  });
  // The map hands the leagues over in ascending code order, which the binary search in run depends
  // on. Each league keeps a half-open range: leagues of 3 and 2 games get 0 to 3 and 3 to 5.
  for (auto& [code, games] : byLeague) {
    const int first = int(games_.size());
    games_.insert(games_.end(), games.begin(), games.end());
    leagues_.push_back({code, first, int(games_.size())});
  }
}

// Adds to the caller's stake, so calls for several leagues sum into one result. The market must
// not be negative; run checks that first.
void BacktestSeason::over(const RatingFilter& filter, const League& league, football::FlatStake& stake) const {
  const size_t m = size_t(filter.market);
  for (int i = league.first; i < league.end; ++i) {
    const Game& g = games_[size_t(i)];
    if (filter.selects(league.code, g.chance[m], g.price[m], g.eloHome, g.eloAway, g.trust))
      stake.betAt(g.price[m], g.won[m]);
  }
}

// A filter without a market or with game type 0 gets all zeros. "9999" goes through all leagues,
// another code only through its own, and a code the season lacks yields no games.
BacktestFigures BacktestSeason::run(const RatingFilter& filter) const {
  BacktestFigures out;
  if (filter.market < 0 || filter.gameType == 0) return out;
  football::FlatStake stake;
  if (filter.league == "9999") {
    for (const League& l : leagues_) over(filter, l, stake);
  } else {
    const auto l = std::lower_bound(leagues_.begin(), leagues_.end(), filter.league,
                                    [](const League& a, const std::string& code) { return a.code < code; });
    if (l != leagues_.end() && l->code == filter.league) over(filter, *l, stake);
  }
  out.games = stake.stakes;
  // Leaves before the divisions when nothing was staked. With 8 games and 3 wins the shares below
  // are 37.5 and 62.5.
  if (out.games == 0) return out;
  out.won = 100.0 * stake.wins / out.games;
  out.lost = 100.0 * (out.games - stake.wins) / out.games;
  out.avgodd = stake.meanWinningPrice();
  out.profit = stake.yield();
  return out;
}

// The set removes repeats and sorts ascending; the reversal at the end puts the newest first.
std::vector<std::string> archiveSeasons(const Table& archive, std::string_view current) {
  const Field sezonul = archive.field("sezonul");
  const std::string_view now = text::trim(current);
  std::set<std::string> seen;
  archive.forEach([&](int r) { seen.emplace(text::trim(archive.raw(sezonul, r))); });
  std::vector<std::string> out;
  for (const std::string& s : seen) {
    if (s.size() != 2 || !std::isdigit((unsigned char)s[0]) || !std::isdigit((unsigned char)s[1])) continue;
    // Comparing as text is right because both codes have two characters, "09" before "10". If the
    // current season is not a two-character code, no season is held back.
    if (now.size() == 2 && s >= now) continue;
    out.push_back(s);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// Code n covers the years 1999 + n and 2000 + n. Text that is not a number reads as 0 and gives
// "1999/2000"; values are held to 0 to 99.
std::string seasonCaption(std::string_view code) {
  const int n = std::clamp(std::atoi(std::string(text::trim(code)).c_str()), 0, 99);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%04d", 1999 + n, 2000 + n);
  return buf;
}

// Only the form is tested: four digits, a slash, four digits. The code is the last two digits, so
// "2021/2022" gives "22".
std::string seasonOfCaption(std::string_view caption) {
  const std::string_view c = text::trim(caption);
  if (c.size() != 9 || c[4] != '/') return {};
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u})
    if (!std::isdigit((unsigned char)c[i])) return {};
  return std::string(c.substr(7, 2));
}

void writeBacktest(Table& filters, int rec, const BacktestFigures& b) {
  const Field games = filters.field("games"), won = filters.field("won"), lost = filters.field("lost"),
              avgodd = filters.field("avgodd"), profit = filters.field("profit");
  // Rounds to two decimals, so 33.333 is stored as 33.33.
  const auto cents = [](double v) { return std::round(v * 100) / 100; };
  filters.updateRecord(rec, [&](Table& t, int at) {
    t.setNum(games, at, b.games);
    t.setNum(won, at, cents(b.won));
    t.setNum(lost, at, cents(b.lost));
    t.setNum(avgodd, at, cents(b.avgodd));
    t.setNum(profit, at, cents(b.profit));
  });
}

int runBacktest(Table& filters, const Table& archive, std::string_view season, Progress& progress) {
  // The row list is taken before the first write, so the writes cannot change which rows are
  // visited.
  const std::vector<int> rows = filters.rows();
  // The total is at least 1, even for a table without filters.
  ProgressRun run(progress, std::max<int>(1, int(rows.size())));
  const BacktestSeason games(archive, season);
  int n = 0;
  for (int rec : rows) {
    writeBacktest(filters, rec, games.run(ratingFilterOf(filters, rec)));
    run->step(++n);
  }
  return n;
}

}  // namespace zelkor::rating
