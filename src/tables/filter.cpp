#include "tables/filter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "data/numfmt.h"
#include "football/goalcodes.h"
#include "football/lists.h"
#include "football/markets.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "tables/periods.h"
#include "tables/worktables.h"
#include "platform/text.h"

namespace zelkor::tables {

namespace {

std::string_view rawAt(const char* column, int width, int rec) {
  return {column + size_t(rec - 1) * size_t(width), size_t(width)};
}

std::string_view rtrim(std::string_view s) { return text::trimRight(s); }

// Game codes (views into a table's column, which outlives the map) to
// small numbers in the order they were added, in one array of slots: the
// minute window looks codes up by the event and by the game. A code of up
// to 16 bytes is hashed and compared as two words; the last code asked is
// remembered, as a game's events stand together.
class CodeNumbers {
 public:
  explicit CodeNumbers(size_t expected = 0) { rehash(std::max<size_t>(16, std::bit_ceil(expected * 2 + 1))); }
  // The code's number; -1 for a code never added.
  int find(std::string_view code) const {
    const Key k = keyOf(code);
    if (last_ >= 0 && same(k, keys_[size_t(last_)])) return numbers_[size_t(last_)];
    const size_t i = slotOf(k);
    if (numbers_[i] >= 0) last_ = int(i);
    return numbers_[i];
  }
  // The code's number, a new one when it was not added before.
  int add(std::string_view code) {
    const Key k = keyOf(code);
    if (last_ >= 0 && same(k, keys_[size_t(last_)])) return numbers_[size_t(last_)];
    size_t i = slotOf(k);
    if (numbers_[i] < 0) {
      if (2 * (count_ + 1) > keys_.size()) {
        rehash(keys_.size() * 2);
        i = slotOf(k);
      }
      keys_[i] = k;
      numbers_[i] = int(count_++);
    }
    last_ = int(i);
    return numbers_[i];
  }
  size_t size() const { return count_; }

 private:
  struct Key {
    std::string_view code;
    uint64_t a = 0, b = 0;
  };
  // Read straight from the code (a word read from a copy just made would
  // wait for the copy): from 8 bytes on, its first and its last 8 bytes,
  // which with the length tell the code.
  static Key keyOf(std::string_view code) {
    Key k{code};
    const size_t n = code.size();
    if (n >= 8 && n <= 16) {
      std::memcpy(&k.a, code.data(), 8);
      std::memcpy(&k.b, code.data() + n - 8, 8);
    } else if (n < 8) {
      for (size_t i = 0; i < n; ++i) k.a |= uint64_t(uint8_t(code[i])) << (8 * i);
    }
    return k;
  }
  static bool same(const Key& x, const Key& y) {
    if (x.code.size() != y.code.size()) return false;
    return x.code.size() <= 16 ? x.a == y.a && x.b == y.b : x.code == y.code;
  }
  static size_t hashOf(const Key& k) {
    if (k.code.size() > 16) return std::hash<std::string_view>{}(k.code);
    // Every bit of both words reaches the low bits the slots are taken by.
    auto mix = [](uint64_t x) {
      x ^= x >> 33;
      x *= 0xff51afd7ed558ccdull;
      x ^= x >> 33;
      x *= 0xc4ceb9fe1a85ec53ull;
      return x ^ (x >> 33);
    };
    return size_t(mix(k.a ^ mix(k.b + k.code.size())));
  }
  size_t slotOf(const Key& k) const {
    const size_t mask = keys_.size() - 1;
    size_t i = hashOf(k) & mask;
    while (numbers_[i] >= 0 && !same(keys_[i], k)) i = (i + 1) & mask;
    return i;
  }
  void rehash(size_t slots) {
    std::vector<Key> keys(slots);
    std::vector<int> numbers(slots, -1);
    keys.swap(keys_);
    numbers.swap(numbers_);
    for (size_t i = 0; i < keys.size(); ++i)
      if (numbers[i] >= 0) {
        const size_t at = slotOf(keys[i]);
        keys_[at] = keys[i];
        numbers_[at] = numbers[i];
      }
    last_ = -1;
  }
  std::vector<Key> keys_;
  std::vector<int> numbers_;
  size_t count_ = 0;
  mutable int last_ = -1;  // the slot of the code asked last
};

using football::CountedStatistic;
using football::Half;
using football::Period;

// The field of a half among a statistic's three.
Field ofHalf(Half h, Field whole, Field first, Field second) {
  return h == Half::First ? first : h == Half::Second ? second : whole;
}

// The season rule, decided once per distinct season code.
class SeasonRule {
 public:
  SeasonRule(const Release& r, std::string_view selection) : release_(r), selection_(selection) {}
  bool operator()(std::string_view season) {
    const int key = season.size() >= 2 ? (uint8_t(season[0]) << 8) | uint8_t(season[1]) : -1;
    if (key < 0) return seasonSelected(release_, selection_, season);
    int8_t& c = cache_[size_t(key)];
    if (c == 0) c = seasonSelected(release_, selection_, season.substr(0, 2)) ? 1 : 2;
    return c == 1;
  }

 private:
  const Release& release_;
  std::string selection_;
  std::array<int8_t, 65536> cache_{};
};

// The two filters of the page: the standings' and the statistic tables'.
enum class FilterFor { Standings, StatisticTables };

// Which games (and events) the selection takes, by their game code.
struct LeagueRule {
  // AllButCups: the statistic tables' all leagues, every country but the
  // European cups (the virtual league and the tournaments included).
  enum class Kind { Single, Cups, AllCountries, AllButCups } kind = Kind::Single;
  std::string league;          // Single: the league code; Cups: "90" + league number
  bool cupStageAndGroup = false;
  char stage = 0, group = 0;   // stage 0: any stage
  std::unordered_set<int> removed;  // My leagues: leagues not chosen

  LeagueRule(const TablesOptions& o, FilterFor use) {
    const std::string_view t = o.vptara;
    if (t == codes::kAllCountries && use == FilterFor::StatisticTables) {
      kind = Kind::AllButCups;
    } else if (t == codes::kAllCountries || codes::myLeaguesSelection(t) || codes::myTeamsSelection(t)) {
      kind = Kind::AllCountries;
      if (const int list = codes::myLeaguesSelection(t))
        for (const football::LeagueListEntry& e :
             football::leagueListEntries(o.vpmyleagues[size_t(list - 1)], o.vpnrcampionate))
          if (!e.chosen) removed.insert(football::leagueKey(e.league));
    } else if (t == codes::kEuropeanCups) {
      kind = Kind::Cups;
      league = "90" + o.vpcampionat;
      cupStageAndGroup = o.vpsezon != codes::kAllSeasons && o.vpuefatipmeci != "L";
      stage = o.vpuefatipmeci.empty() ? 0 : o.vpuefatipmeci[0];
      group = o.vpuefagrupa.empty() ? ' ' : o.vpuefagrupa[0];
    } else {
      league = o.vptara + o.vpcampionat;
    }
  }

  bool operator()(std::string_view code) const {
    switch (kind) {
      case Kind::AllCountries:
        if (!codes::inAllCountries(code)) return false;
        return removed.empty() || !removed.count(football::leagueKey(code));
      case Kind::AllButCups:
        return codes::countryOf(code) != codes::kEuropeanCups;
      case Kind::Cups:
        if (code.substr(0, 4) != league) return false;
        if (!cupStageAndGroup) return true;
        if (stage != 0 && codes::cupStage(code) != stage) return false;
        return codes::cupGroup(code) == group;
      case Kind::Single:
        return code.substr(0, 4) == league;
    }
    return false;
  }

  // The records of the league seasons that the league and season rules
  // admit, in record order.
  std::vector<int> candidates(const football::LeagueSeasonGroups& groups, SeasonRule& season) const {
    if (kind == Kind::AllCountries)
      return groups.select([&](int key, std::string_view s) {
        return key / 100 < 66 && !removed.count(key) && season(s);
      });
    if (kind == Kind::AllButCups)
      return groups.select([&](int key, std::string_view s) { return key / 100 != 90 && season(s); });
    const int wanted = football::leagueKey(league);
    return groups.select([&](int key, std::string_view s) { return key == wanted && season(s); });
  }
};

std::vector<int> allRecords(const Table& t) {
  std::vector<int> out(size_t(t.recordCount()));
  for (int r = 1; r <= t.recordCount(); ++r) out[size_t(r - 1)] = r;
  return out;
}

// ---- games ----
// The conditions on a game beside the league and season rules: the
// standings apply all of them, the statistic tables only the date window
// and the played state.
struct GameConditions {
  bool playedOnly = false;
  bool rounds = true, months = true, weekdays = true, period = true;

  static GameConditions of(FilterFor use) {
    if (use == FilterFor::Standings) return {};
    return {true, false, false, false, false};
  }
};

std::vector<int> selectGames(Context& ctx, const TablesOptions& o, const GameConditions& c, const LeagueRule& league,
                             SeasonRule& season, football::MatchIndex* index, StopPoll& poll, bool& stopped) {
  const Table& m = ctx.tables().at(zelkor::slot::meciuri);
  const MatchFields f(m);
  if (index) index->update(m, &poll);
  const std::vector<int> from = index ? league.candidates(index->games(), season) : allRecords(m);

  const int codeW = m.def(f.codmeci).width, seasonW = m.def(f.sezonul).width, roundW = m.def(f.etapa).width;
  const char* codes = m.chars(f.codmeci);
  const char* seasons = m.chars(f.sezonul);
  const char* rounds = m.chars(f.etapa);
  const char* states = m.chars(f.stare);
  const int stateW = m.def(f.stare).width;
  const int32_t* days = m.days(f.datameci);

  const bool roundsApply = c.rounds && o.vptara != codes::kVirtualLeague;
  const std::array<bool, 13> months = monthsKept(o.vpmonth1, o.vpmonth2);
  const bool monthsApply = c.months && o.vpmonth1 > 1 && o.vpmonth2 > 1;
  const std::array<bool, 8> weekdays = weekdaysKept(o.vpday1, o.vpday2);
  const bool weekdaysApply = c.weekdays && o.vpday1 > 1 && o.vpday2 > 1;
  const bool datesApply = o.vpday11 && o.vpday12 && !o.vpday11->empty() && !o.vpday12->empty();
  const Date today = ctx.clock().today();
  const int daysBack = c.period ? football::periodDaysBack(o.period) : -1;

  // The index's groups are the league and season rules already, but for
  // the cups' stage and group.
  const bool exact = index && !league.cupStageAndGroup;
  std::vector<int> out;
  out.reserve(from.size());
  for (int r : from) {
    if (poll.pass()) {
      stopped = true;
      break;
    }
    if (!exact) {
      if (m.isDeleted(r)) continue;
      if (!league(rawAt(codes, codeW, r))) continue;
      if (!season(rtrim(rawAt(seasons, seasonW, r)))) continue;
    }
    if (c.playedOnly && !football::isPlayed(rawAt(states, stateW, r))) continue;
    if (roundsApply) {
      const int round = numericValue(rawAt(rounds, roundW, r));
      if (round < o.vpround1 || round > o.vpround2) continue;
    }
    const Date d = Date::fromJulian(days[r - 1]);
    if (monthsApply && (d.empty() || !months[size_t(d.month())])) continue;
    if (weekdaysApply && (d.empty() || !weekdays[size_t(d.dayOfWeek())])) continue;
    if (datesApply && !inDateWindow(d, *o.vpday11, *o.vpday12, o.vptablesyear == 1)) continue;
    // Games after today stay whatever the period.
    if (daysBack >= 0 && today - d > daysBack) continue;
    out.push_back(r);
  }
  return out;
}

// " 7-12": each side right-aligned in two characters.
void pairText(double home, double away, char out[5]) {
  auto two = [](double v, char* at) {
    const int n = std::clamp(int(v), 0, 99);
    at[0] = n >= 10 ? char('0' + n / 10) : ' ';
    at[1] = char('0' + n % 10);
  };
  two(home, out);
  out[2] = '-';
  two(away, out + 3);
}

void fillStatisticTexts(Table& g, const WorkMatchFields& f, Half half, StopPoll& poll) {
  struct Text { Field field; NumberColumn home; NumberColumn away; };
  auto pick = [&](Field whole, Field h1, Field h2) { return g.numberColumn(ofHalf(half, whole, h1, h2)); };
  const Text texts[] = {
      {f.ballp, pick(f.ballph, f.ballph1, f.ballph2), pick(f.ballpa, f.ballpa1, f.ballpa2)},
      {f.sutt, pick(f.sutht, f.sutht1, f.sutht2), pick(f.sutat, f.sutat1, f.sutat2)},
      {f.sut, pick(f.suth, f.suth1, f.suth2), pick(f.suta, f.suta1, f.suta2)},
      {f.cor, pick(f.corh, f.corh1, f.corh2), pick(f.cora, f.cora1, f.cora2)},
  };
  // The field is five characters wide (the layout's).
  const std::vector<int> rows = g.rows();
  std::string bytes(rows.size() * 5, ' ');
  for (const Text& t : texts) {
    for (size_t i = 0; i < rows.size(); ++i) {
      poll.pass();
      pairText(t.home[rows[i] - 1], t.away[rows[i] - 1], bytes.data() + i * 5);
    }
    g.setTexts(t.field, rows, bytes);
  }
}

// ---- events ----
// The events of the selection (in the minute window when there is one),
// and with a window the games that have any goal event at all.
struct SelectedEvents {
  std::vector<int> rows;
  CodeNumbers gamesWithGoals;  // trimmed codes, views into the event table
};

SelectedEvents selectEvents(Context& ctx, const LeagueRule& league, SeasonRule& season,
                            const std::optional<MinuteWindow>& window, football::MatchIndex* index,
                            StopPoll& poll) {
  const Table& e = ctx.tables().at(zelkor::slot::evenimente);
  const EventFields f(e);
  if (index) index->updateEvents(e, &poll);
  const std::vector<int> from = index ? league.candidates(index->events(), season) : allRecords(e);
  const int codeW = e.def(f.codmeci).width, seasonW = e.def(f.sezonul).width, eventW = e.def(f.codevent).width;
  const char* codes = e.chars(f.codmeci);
  const char* seasons = e.chars(f.sezonul);
  const char* kinds = e.chars(f.codevent);
  const NumberColumn minutes = e.numberColumn(f.minut);
  const bool exact = index && !league.cupStageAndGroup;
  SelectedEvents out;
  out.rows.reserve(from.size());
  // About a game for every few events: the codes' slots made once.
  if (window) out.gamesWithGoals = CodeNumbers(from.size() / 2);
  for (int r : from) {
    poll.pass();
    const std::string_view code = rawAt(codes, codeW, r);
    if (!exact) {
      if (e.isDeleted(r)) continue;
      if (!league(code)) continue;
      if (!season(rtrim(rawAt(seasons, seasonW, r)))) continue;
    }
    if (window) {
      if (football::isGoal(rawAt(kinds, eventW, r))) out.gamesWithGoals.add(rtrim(code));
      if (minutes[r - 1] < window->first || minutes[r - 1] > window->last) continue;
    }
    out.rows.push_back(r);
  }
  return out;
}

// Played games with goals but no goal event at all: a minute window would
// count them 0-0. They leave lmeciuri; their number is returned.
int dropGamesWithoutMinutes(Table& g, const WorkMatchFields& f,
                            const CodeNumbers& gamesWithGoals) {
  int dropped = 0;
  g.forEach([&](int r) {
    if (!football::isPlayed(g.raw(f.stare, r))) return;
    if (g.num(f.scor1, r) + g.num(f.scor2, r) <= 0) return;
    if (gamesWithGoals.find(rtrim(g.raw(f.codmeci, r))) >= 0) return;
    g.remove(r);
    ++dropped;
  });
  if (dropped > 0) g.pack();
  return dropped;
}

// ---- teams ----
// By name for the standings; the statistic tables keep the team table's
// order.
int buildTeams(Context& ctx, const TablesOptions& o, FilterFor use) {
  const Table& teams = ctx.tables().at(zelkor::slot::echipe);
  Table& lechipe = ctx.tables().at(slot::lechipe);
  const TeamFields f(teams);
  const std::string_view t = o.vptara;

  std::vector<int> chosen;
  if (const int list = codes::myLeaguesSelection(t)) {
    // A team that played in two chosen leagues is taken once.
    for (const football::LeagueListEntry& e :
         football::leagueListEntries(o.vpmyleagues[size_t(list - 1)], o.vpnrcampionate))
      if (e.chosen)
        for (int r : matches::teamsOf(teams, e.league, o.vpsezon, o.release)) chosen.push_back(r);
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  } else if (const int list = codes::myTeamsSelection(t)) {
    const std::string& s = o.vpmyteams[size_t(list - 1)];
    chosen = teams.select([&](int r) { return football::myTeamsListHas(s, rtrim(teams.raw(f.codechipa, r))); });
  } else if (t == codes::kEuropeanCups) {
    chosen = teams.rows();
  } else {
    // All countries ("99") take the teams of every real country.
    chosen = matches::teamsOf(teams, o.vptara + o.vpcampionat, o.vpsezon, o.release);
  }
  // By name; teams of one name keep the team table's order.
  lechipe.zap();
  lechipe.appendRecords(teams, use == FilterFor::Standings ? teams.sortedRows({{f.nume}}, chosen) : chosen);
  return lechipe.count();
}

// ---- scores ----
void countHalf(Table& g, const WorkMatchFields& f, Half half, Progress& p, StopPoll& poll) {
  const std::vector<int> rows = g.rows();
  std::vector<double> home(rows.size()), away(rows.size());
  const NumberColumn s1 = g.numberColumn(f.scor1), s2 = g.numberColumn(f.scor2);
  const NumberColumn h1 = g.numberColumn(f.scorp1), h2 = g.numberColumn(f.scorp2);
  for (size_t i = 0; i < rows.size(); ++i) {
    poll.pass();
    const size_t r = size_t(rows[i] - 1);
    const football::Score goals = football::goalsInPeriod({s1[r], s2[r]}, {h1[r], h2[r]}, half);
    home[i] = goals.home;
    away[i] = goals.away;
    if ((i + 1) % 128 == 0) p.step(int(i + 1));
  }
  g.setNums(f.scor1, rows, home);
  g.setNums(f.scor2, rows, away);
  p.step(int(rows.size()));
}

void countWindow(Table& g, const WorkMatchFields& f, const Table& events, Progress& p, StopPoll& poll) {
  struct Goals { int home = 0, away = 0, homeFirstHalf = 0, awayFirstHalf = 0; };
  const EventFields ef(events);
  CodeNumbers gameOf(size_t(g.count()));
  std::vector<Goals> byGame;
  byGame.reserve(size_t(g.count()));
  events.forEach([&](int r) {
    poll.pass();
    const auto goal = football::goalCode(events.raw(ef.codevent, r));
    if (!goal) return;
    const bool home = goal->side == football::Side::Home;
    const size_t game = size_t(gameOf.add(events.raw(ef.codmeci, r)));
    if (game == byGame.size()) byGame.emplace_back();
    Goals& count = byGame[game];
    const bool firstHalf = football::inFirstHalf(events.num(ef.minut, r));
    (home ? count.home : count.away) += 1;
    if (firstHalf) (home ? count.homeFirstHalf : count.awayFirstHalf) += 1;
  });
  const std::vector<int> rows = g.rows();
  std::vector<double> counts[4];
  for (auto& c : counts) c.resize(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    poll.pass();
    const int game = gameOf.find(g.raw(f.codmeci, rows[i]));
    const Goals goals = game < 0 ? Goals{} : byGame[size_t(game)];
    counts[0][i] = goals.home;
    counts[1][i] = goals.away;
    counts[2][i] = goals.homeFirstHalf;
    counts[3][i] = goals.awayFirstHalf;
    if ((i + 1) % 128 == 0) p.step(int(i + 1));
  }
  const Field fields[4] = {f.scor1, f.scor2, f.scorp1, f.scorp2};
  const std::span<const double> columns[4] = {counts[0], counts[1], counts[2], counts[3]};
  g.setNums(fields, rows, columns);
  p.step(int(rows.size()));
}

struct StatFields { Field home, away; };

StatFields statisticFields(const MatchFields& f, CountedStatistic counted, Half half) {
  auto pick = [&](Field whole, Field h1, Field h2) { return ofHalf(half, whole, h1, h2); };
  switch (counted) {
    case CountedStatistic::Shots: return {pick(f.suth, f.suth1, f.suth2), pick(f.suta, f.suta1, f.suta2)};
    case CountedStatistic::ShotsOnTarget:
      return {pick(f.sutht, f.sutht1, f.sutht2), pick(f.sutat, f.sutat1, f.sutat2)};
    case CountedStatistic::Corners: return {pick(f.corh, f.corh1, f.corh2), pick(f.cora, f.cora1, f.cora2)};
    case CountedStatistic::Possession:
    case CountedStatistic::Goals: break;
  }
  return {pick(f.ballph, f.ballph1, f.ballph2), pick(f.ballpa, f.ballpa1, f.ballpa2)};
}

// The statistic stands in for goals; the goals move to the half-time
// columns.
void countStatistic(Table& g, const WorkMatchFields& f, const StatFields& s) {
  g.forEach([&](int r) {
    g.setNum(f.scorp1, r, g.num(f.scor1, r));
    g.setNum(f.scorp2, r, g.num(f.scor2, r));
    g.setNum(f.scor1, r, g.num(s.home, r));
    g.setNum(f.scor2, r, g.num(s.away, r));
  });
}

// Expected goals from the statistic: a team's goals in a game are its
// statistic there divided by its statistic per goal over its games of the
// selection dated strictly before. One pass in date order with running
// sums per team; games of one day are estimated before any of them is
// added. Games without that statistic (both sides 0) add nothing: their
// goals would lower the statistic per goal without a statistic beside them.
void estimateGoals(Table& g, const WorkMatchFields& f, const StatFields& whole) {
  struct Sums { double goals = 0, stat = 0; };
  std::unordered_map<std::string, Sums> sums;
  const std::vector<int> order = g.sortedRows({{f.datameci}});
  auto estimate = [](double stat, const Sums& s) -> std::optional<double> {
    if (s.goals <= 0) return std::nullopt;
    const double perGoal = s.stat / s.goals;
    if (perGoal <= 0) return std::nullopt;
    // The score fields hold three digits.
    return std::min(std::floor(stat / perGoal + 0.5), 999.0);
  };
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    const int32_t day = g.date(f.datameci, order[i]).julian();
    while (j < order.size() && g.date(f.datameci, order[j]).julian() == day) ++j;
    for (size_t k = i; k < j; ++k) {
      const int r = order[k];
      const Sums& home = sums[std::string(g.raw(f.codechipa1, r))];
      const Sums& away = sums[std::string(g.raw(f.codechipa2, r))];
      if (auto e = estimate(g.num(whole.home, r), home)) g.setNum(f.scorp1, r, *e);
      if (auto e = estimate(g.num(whole.away, r), away)) g.setNum(f.scorp2, r, *e);
    }
    for (size_t k = i; k < j; ++k) {
      const int r = order[k];
      const double hs = g.num(whole.home, r), as = g.num(whole.away, r);
      if (football::noStatistic(hs, as)) continue;
      Sums& home = sums[std::string(g.raw(f.codechipa1, r))];
      Sums& away = sums[std::string(g.raw(f.codechipa2, r))];
      home.goals += g.num(f.scor1, r);
      home.stat += hs;
      away.goals += g.num(f.scor2, r);
      away.stat += as;
    }
    i = j;
  }
  // The standings count the estimates; the half-time columns show the
  // real goals.
  g.forEach([&](int r) {
    const double s1 = g.num(f.scor1, r), s2 = g.num(f.scor2, r);
    g.setNum(f.scor1, r, g.num(f.scorp1, r));
    g.setNum(f.scor2, r, g.num(f.scorp2, r));
    g.setNum(f.scorp1, r, s1);
    g.setNum(f.scorp2, r, s2);
  });
}

// The games, their goal events and, when asked, the teams of the
// selection, with each game's record in the match table kept beside it.
FilterResult copySelection(Context& ctx, const TablesOptions& o, FilterFor use, football::MatchIndex* index,
                           StopPoll& poll, const std::optional<MinuteWindow>& window,
                           CodeNumbers* gamesWithGoals) {
  FilterResult result;
  const LeagueRule league(o, use);
  SeasonRule season(o.release, o.vpsezon);

  // Games: one read of the selected records under every condition that the
  // match record alone decides, then one copy.
  Table& g = ctx.tables().at(slot::lmeciuri);
  const WorkMatchFields f(g);
  {
    const Table& m = ctx.tables().at(zelkor::slot::meciuri);
    const std::vector<int> rows =
        selectGames(ctx, o, GameConditions::of(use), league, season, index, poll, result.stopped);
    g.zap();
    appendInBlocks(g, m, rows, &poll, unreadMatchFields(g));
    g.setNums(f.recmeci, g.rows(), std::vector<double>(rows.begin(), rows.end()));
  }
  if (use == FilterFor::Standings) fillStatisticTexts(g, f, o.statisticHalf, poll);

  // Goal events, only looked up by game: rounds, dates and periods leave
  // them.
  Table& ev = ctx.tables().at(slot::levenimente);
  {
    const Table& e = ctx.tables().at(zelkor::slot::evenimente);
    SelectedEvents events = selectEvents(ctx, league, season, window, index, poll);
    ev.zap();
    appendInBlocks(ev, e, events.rows, &poll);
    if (gamesWithGoals) *gamesWithGoals = std::move(events.gamesWithGoals);
  }

  if (o.rebuildTeams) {
    buildTeams(ctx, o, use);
    // The statistic tables' own set of teams is in the team table's order:
    // the next refresh of either kind builds the standings' one.
    result.teamsBuilt = use == FilterFor::Standings;
  }
  return result;
}

}  // namespace

FilterResult filterSelection(Context& ctx, const TablesOptions& o, football::MatchIndex* index, StopPoll* stop) {
  StopPoll own(ctx.progress());
  StopPoll& poll = stop ? *stop : own;
  const std::optional<MinuteWindow> window = o.minuteWindow != 0 ? minuteWindow(o.minuteWindow) : std::nullopt;
  CodeNumbers gamesWithGoals;
  FilterResult result = copySelection(ctx, o, FilterFor::Standings, index, poll, window, &gamesWithGoals);
  Table& g = ctx.tables().at(slot::lmeciuri);
  const WorkMatchFields f(g);
  Table& ev = ctx.tables().at(slot::levenimente);
  if (window) result.withoutMinutes = dropGamesWithoutMinutes(g, f, gamesWithGoals);

  if (o.half != Half::Whole) {
    ProgressRun run(ctx.progress(), std::max(1, g.count()));
    countHalf(g, f, o.half, *run, poll);
  }
  if (window) {
    ProgressRun run(ctx.progress(), std::max(1, g.count()));
    countWindow(g, f, ev, *run, poll);
  }
  if (o.counted != CountedStatistic::Goals) {
    if (o.expectedResults)
      estimateGoals(g, f, statisticFields(f, o.counted, Half::Whole));
    else
      countStatistic(g, f, statisticFields(f, o.counted, o.statisticHalf));
  }

  result.games = g.count();
  result.events = ev.count();
  result.teams = ctx.tables().at(slot::lechipe).count();
  return result;
}

FilterResult filterForStatisticTables(Context& ctx, const TablesOptions& o, football::MatchIndex* index,
                                      StopPoll* stop) {
  StopPoll own(ctx.progress());
  StopPoll& poll = stop ? *stop : own;
  FilterResult result = copySelection(ctx, o, FilterFor::StatisticTables, index, poll, std::nullopt, nullptr);
  result.games = ctx.tables().at(slot::lmeciuri).count();
  result.events = ctx.tables().at(slot::levenimente).count();
  result.teams = ctx.tables().at(slot::lechipe).count();
  return result;
}

}  // namespace zelkor::tables
