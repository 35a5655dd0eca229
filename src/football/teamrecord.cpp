#include "football/teamrecord.h"

#include <algorithm>

#include "platform/text.h"

namespace zelkor::football {

namespace {

uint8_t goals(double v) { return uint8_t(std::clamp(v, 0.0, 255.0)); }

}  // namespace

TeamRecord::TeamRecord(TeamIndex& index, std::function<bool(const Table&, int)> inSet, Goals goalsOf)
    : index_(index), inSet_(std::move(inSet)), goalsOf_(std::move(goalsOf)) {}

void TeamRecord::invalidate() {
  stamp_ = {};
  teams_.clear();
}

const TeamRecord::Team& TeamRecord::teamOf(const Table& matches, std::string_view team) {
  const TableStamp now = stampOf(matches);
  if (!(now == stamp_)) {
    teams_.clear();
    stamp_ = now;
  }
  const std::string_view code = text::trim(team);
  auto it = teams_.find(code);
  if (it != teams_.end()) return it->second;

  const Field home = matches.field("codechipa1"), datameci = matches.field("datameci");
  const Field scor1 = matches.field("scor1"), scor2 = matches.field("scor2");
  Team t;
  const std::span<const int> newestFirst = index_.games(matches, code);
  for (auto r = newestFirst.rbegin(); r != newestFirst.rend(); ++r) {
    const int rec = *r;
    if (!inSet_(matches, rec)) continue;
    const bool atHome = text::trim(matches.raw(home, rec)) == code;
    const Score s = goalsOf_ ? goalsOf_(matches, rec) : Score{matches.num(scor1, rec), matches.num(scor2, rec)};
    const uint8_t h = goals(s.home), a = goals(s.away);
    const Game g{rec, matches.date(datameci, rec).julian(), atHome, atHome ? h : a, atHome ? a : h};
    t.lines[int(TeamVenue::Any)].games.push_back(g);
    t.lines[int(atHome ? TeamVenue::Home : TeamVenue::Away)].games.push_back(g);
  }
  for (Line& line : t.lines) {
    line.sums.assign(line.games.size() + 1, TeamTotals{});
    for (size_t i = 0; i < line.games.size(); ++i) {
      const Game& g = line.games[i];
      TeamTotals s = line.sums[i];
      ++s.games;
      s.points += g.scored > g.conceded ? 3 : g.scored == g.conceded ? 1 : 0;
      s.scored += g.scored;
      s.conceded += g.conceded;
      s.scoredCapped += std::min<int>(g.scored, 3);
      s.concededCapped += std::min<int>(g.conceded, 3);
      line.sums[i + 1] = s;
    }
  }
  return teams_.emplace(std::string(code), std::move(t)).first->second;
}

// How many games of `line` are dated before `day`.
int TeamRecord::countBefore(const Line& line, Date day) {
  const auto end = std::lower_bound(line.games.begin(), line.games.end(), day.julian(),
                                    [](const Game& g, int32_t d) { return g.day < d; });
  return int(end - line.games.begin());
}

std::span<const TeamRecord::Game> TeamRecord::gamesBefore(const Table& matches, std::string_view team, Date day,
                                                          TeamVenue venue) {
  const Line& line = teamOf(matches, team).lines[int(venue)];
  const int end = countBefore(line, day);
  return {line.games.data(), size_t(end)};
}

TeamTotals TeamRecord::before(const Table& matches, std::string_view team, Date day, TeamVenue venue, int lastN) {
  const Line& line = teamOf(matches, team).lines[int(venue)];
  const int end = countBefore(line, day);
  const int begin = lastN < 0 ? 0 : std::max(0, end - lastN);
  const TeamTotals& a = line.sums[size_t(end)];
  const TeamTotals& b = line.sums[size_t(begin)];
  return {a.games - b.games,       a.points - b.points,           a.scored - b.scored,
          a.conceded - b.conceded, a.scoredCapped - b.scoredCapped, a.concededCapped - b.concededCapped};
}

}  // namespace zelkor::football
