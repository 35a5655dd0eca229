/*
 * Fills imbrekexport with one record per listed game: date, teams, country, prices and, for each
 * side, eight percentages drawn from that team's earlier games. GoalTimingIndex::sync condenses
 * the match table into one small entry per record, so that team() need not parse goal minutes
 * again for each listed game. fillImbrekexport asks team() twice per row, home then away, and
 * hands the finished rows over in one replacement at the end. The entries are addressed by record
 * number and hold only for the table state they were stamped with.
 */
#include "upcoming/exports/goaltimingexport.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <unordered_map>

#include "data/shippedtables.h"
#include "data/storednumber.h"
#include "data/upcominglist.h"
#include "football/goalminutes.h"
#include "football/markets.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

// The three minute bits are cumulative: a first goal in minute 20 sets kBy30 and kBy45 but not
// kBy15. Without kMinutes the bits above it stay clear, which means unknown, not goalless.
enum : uint8_t {
  kPlayed = 1,
  kMinutes = 2,
  kBy15 = 4,
  kBy30 = 8,
  kBy45 = 16,
  kFirstHome = 32,
  kFirstAway = 64,
};

// Gives -1 for anything but a plain whole number, such as an empty text or 24/25, where parsing
// stops at the slash; the season filters in team() reject a negative season.
int16_t seasonNumber(std::string_view season) {
  season = text::trim(season);
  int v = -1;
  const auto [end, ec] = std::from_chars(season.data(), season.data() + season.size(), v);
  return ec == std::errc() && end == season.data() + season.size() && !season.empty() ? int16_t(v) : int16_t(-1);
}

}  // namespace

void GoalTimingIndex::sync(const Table& matches) {
  if (built_ && stamp_ == football::stampOf(matches)) return;
  const Field stare = matches.field("stare"), datameci = matches.field("datameci"),
              sezonul = matches.field("sezonul"), home = matches.field("codechipa1"),
              away = matches.field("codechipa2"), scor1 = matches.field("scor1"), scor2 = matches.field("scor2"),
              mgolh = matches.field("mgolh"), mgola = matches.field("mgola"), mgol = matches.field("mgol");
  ids_ = football::TeamIds(size_t(matches.recordCount() / 100 + 16));
  games_.assign(size_t(matches.recordCount()), Game{});
  matches.forEach([&](int r) {
    Game& g = games_[size_t(r - 1)];
    g.home = ids_.add(text::trim(matches.raw(home, r)));
    g.away = ids_.add(text::trim(matches.raw(away, r)));
    if (!football::isPlayed(matches.raw(stare, r))) return;
    g.flags = kPlayed;
    g.day = matches.date(datameci, r).julian();
    g.season = seasonNumber(matches.raw(sezonul, r));
    g.goals = uint8_t(wholeIn(std::clamp(matches.num(scor1, r) + matches.num(scor2, r), 0.0, 255.0), {0, 255}));
    if (!football::hasMinuteData(matches.raw(mgol, r))) return;
    g.flags |= kMinutes;
    const std::string_view h = matches.raw(mgolh, r), a = matches.raw(mgola, r);
    const int first = football::firstGoalMinute(h, a, 1);
    // 0 means there is no first goal to count, so it is excluded explicitly; it would otherwise
    // pass all three upper limits.
    if (first != 0 && first <= 15) g.flags |= kBy15;
    if (first != 0 && first <= 30) g.flags |= kBy30;
    if (first != 0 && first <= 45) g.flags |= kBy45;
    if (const auto side = football::firstScorer(h, a, football::SameMinute::HomeSide))
      g.flags |= *side == football::Side::Home ? kFirstHome : kFirstAway;
  });
  stamp_ = football::stampOf(matches);
  built_ = true;
}

TeamTiming GoalTimingIndex::team(const Table& matches, std::string_view team, bool homeOfGame, Date before,
                                 std::string_view season, const GoalTimingOptions& o) {
  sync(matches);
  TeamTiming out;
  team = text::trim(team);
  const int id = ids_.find(team);
  if (id < 0) return out;
  // Which venue of its history games counts: the team's own side of the
  // exported game under "H vs A", the other under "A vs H", both under "H + A".
  const bool wantHome = o.venue == 3 ? !homeOfGame : homeOfGame;
  const int16_t s = seasonNumber(season);
  const int32_t day = before.julian();
  // Only seasons option 4 has a game limit, and -1 means none. A limit of 0 must return here,
  // because the check at the end of the loop comes after a game has been counted and would never
  // equal 0.
  const int limit = o.seasons == 4 ? o.lastGames : -1;
  if (limit == 0) return out;
  std::array<int, 8> counts{};
  for (const int rec : teams_.games(matches, team)) {
    const Game& g = games_[size_t(rec - 1)];
    // Strictly earlier days only: games of the same day, the exported game itself included, stay
    // out of its history.
    if (!(g.flags & kPlayed) || g.day >= day) continue;
    const bool atHome = g.home == id;
    if (!atHome && g.away != id) continue;
    if (o.venue != 2 && atHome != wantHome) continue;
    switch (o.seasons) {
      case 1:
      case 4:
        if (s < 0 || g.season != s) continue;
        break;
      case 2:
        // With season 2024 and lastSeasons 2 this admits 2022, 2023 and 2024: the game's own
        // season comes in addition to the number asked for.
        if (s < 0 || g.season < 0 || g.season < s - o.lastSeasons) continue;
        break;
      default: break;
    }
    ++out.games;
    counts[3] += football::isOver(g.goals, 0.5);
    counts[4] += football::isOver(g.goals, 1.5);
    counts[5] += football::isOver(g.goals, 2.5);
    if (g.flags & kMinutes) {
      ++out.minuteGames;
      counts[0] += (g.flags & kBy15) != 0;
      counts[1] += (g.flags & kBy30) != 0;
      counts[2] += (g.flags & kBy45) != 0;
      // The first-scorer bits are stored by venue and turned here to the team's point of view:
      // slot 6 is its own first goal, slot 7 the opponent's. A game with neither bit raises
      // neither count, so the two figures need not add up to 100.
      counts[6] += (g.flags & (atHome ? kFirstHome : kFirstAway)) != 0;
      counts[7] += (g.flags & (atHome ? kFirstAway : kFirstHome)) != 0;
    }
    if (limit > 0 && out.games == limit) break;
  }
  for (int k = 0; k < 8; ++k) {
    // Slots 3 to 5 need only the score and divide by all games counted; the others divide by the
    // games with minutes. With 10 games, 8 of them with minutes, 4 first goals by minute 15 give
    // 50, and 6 games over 2.5 goals give 60.
    const int n = k >= 3 && k <= 5 ? out.games : out.minuteGames;
    out.figures[size_t(k)] = n == 0 ? 0 : 100.0 * counts[size_t(k)] / n;
  }
  return out;
}

void fillImbrekexport(const Table& list, const Table& matches, const Table& leagues, GoalTimingIndex& index,
                      const GoalTimingOptions& o, Table& imbrekexport, Progress* progress) {
  Table out = imbrekexport.emptyCopy("imbrekexport");
  QuietProgress quiet;
  ProgressRun bar(progress ? *progress : quiet, std::max(1, list.count()));
  std::unordered_map<std::string, std::string> countries;
  {
    const Field cod = leagues.field("cod"), tara = leagues.field("tara");
    // try_emplace keeps the first record of a repeated league code.
    leagues.forEach([&](int r) { countries.try_emplace(std::string(text::trim(leagues.raw(cod, r))), leagues.str(tara, r)); });
  }
  const UpcomingFields f(list);
  auto to = [&](const char* name) { return out.field(name); };
  const Field date = to("date"), time = to("time"), country = to("country"), home = to("home"), away = to("away");
  const std::pair<const char*, const char*> prices[] = {
      {"h", "cotaa"},      {"d", "cotae"},       {"a", "cotad"},      {"over0", "cotao0"}, {"under0", "cotau0"},
      {"over1", "cotao1"}, {"under1", "cotau1"}, {"over2", "cotao"},  {"under2", "cotau"}, {"over3", "cotao3"},
      {"under3", "cotau3"}, {"over4", "cotao4"}, {"under4", "cotau4"}, {"gg", "gg"},       {"ng", "ng"}};
  std::vector<std::pair<Field, Field>> priceFields;
  for (const auto& [target, source] : prices) priceFields.emplace_back(to(target), list.field(source));
  std::array<std::array<Field, 8>, 2> figures{};
  for (int side = 0; side < 2; ++side)
    for (size_t k = 0; k < 8; ++k)
      figures[size_t(side)][k] = out.field(std::string(kImbrekFigureStems[k]) + (side == 0 ? "h" : "a"));
  // The list's fields copied in one pass, matched by name once.
  const std::vector<int> rows = list.rows();
  // The copy starts empty, so list row rows[i] becomes record i + 1, which the loop below relies
  // on.
  out.appendRecords(list, rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = rows[i], n = int(i) + 1;
    const std::string_view code = text::trim(list.raw(f.codmeci, r));
    const auto c = countries.find(std::string(code.substr(0, std::min<size_t>(4, code.size()))));
    out.setDate(date, n, list.date(f.datameci, r));
    out.setStr(time, n, out.fit(time, text::trim(list.str(f.orameci, r))));
    out.setStr(country, n, c == countries.end() ? "" : out.fit(country, c->second));
    out.setStr(home, n, out.fit(home, text::trim(list.str(f.txtechipa1, r))));
    out.setStr(away, n, out.fit(away, text::trim(list.str(f.txtechipa2, r))));
    for (const auto& [target, source] : priceFields) out.setNum(target, n, list.num(source, r));
    const Date before = list.date(f.datameci, r);
    const std::string_view season = list.raw(f.sezonul, r);
    for (int side = 0; side < 2; ++side) {
      const TeamTiming t = index.team(matches, list.raw(side == 0 ? f.codechipa1 : f.codechipa2, r), side == 0,
                                      before, season, o);
      for (size_t k = 0; k < 8; ++k) out.setNum(figures[size_t(side)][k], n, t.figures[k]);
    }
    bar->step(n);
  }
  imbrekexport.replaceContent(out);
}

}  // namespace zelkor::upcoming
