/*
 * Checks that a match is ready for the Goals page and finds the two expected-goal figures for the
 * Poisson calculator. The figures are either averaged over played games by seasonGoalRates or read
 * straight from the list row by rowFigures, as the chosen PoissonInput requires. Nothing is kept
 * between calls.
 */
#include "upcoming/panels/matchactions.h"

#include "data/coretables.h"
#include "data/storednumber.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::upcoming {

bool goalsGameChosen(const ProgramState::Goals& goals) {
  return goals.vpgoalsliga != "X" && goals.vpgoalsteam1txt != "0" && goals.vpgoalsteam2txt != "0";
}

std::optional<std::string> poissonNotice(PoissonInput input) {
  constexpr std::string_view second = "\n\nIf you have not defined them yet, please define them!";
  switch (input) {
    case PoissonInput::CustomColumns:
      return "The Poisson calculator will consider the custom columns as entry values!" + std::string(second);
    case PoissonInput::ValueColumns:
      return "The Poisson calculator will consider the 1st columns as entry values!" + std::string(second);
    default: break;
  }
  return std::nullopt;
}

ExpectedGoals seasonGoalRates(const Table& matches, football::TeamIndex& teams, std::string_view homeTeam,
                              std::string_view awayTeam, std::string_view season, Date before) {
  const MatchFields f(matches);
  const std::string_view wantSeason = text::trim(season);
  // Gives the average and reports the number of games through the reference, which is set to 0
  // before the early return for an empty code. A 2-1 home win and a 0-3 away win give 5 goals in 2
  // games, so 2.5.
  auto rate = [&](std::string_view team, int& games) {
    const std::string_view code = text::trim(team);
    int goals = 0;
    games = 0;
    if (code.empty()) return 0.0;
    for (int r : teams.games(matches, code)) {
      if (!football::isPlayed(matches.raw(f.stare, r))) continue;
      if (text::trim(matches.raw(f.sezonul, r)) != wantSeason) continue;
      if (!(matches.date(f.datameci, r) < before)) continue;
      const bool home = text::trim(matches.raw(f.codechipa1, r)) == code;
      goals += storedInt(matches, home ? f.scor1 : f.scor2, r);
      ++games;
    }
    return games ? double(goals) / games : 0.0;
  };
  int nh = 0, na = 0;
  ExpectedGoals out;
  out.home = rate(homeTeam, nh);
  out.away = rate(awayTeam, na);
  // The counts decide, not the rates, since a team that played without scoring also has a rate of
  // 0.
  if (nh == 0 || na == 0) return {};
  return out;
}

ExpectedGoals rowFigures(const Table& list, int rec, PoissonInput input) {
  // Any input other than CustomColumns reads the value columns.
  const bool custom = input == PoissonInput::CustomColumns;
  return {list.num(list.field(custom ? "customh" : "home_val"), rec),
          list.num(list.field(custom ? "customa" : "away_val"), rec)};
}

}  // namespace zelkor::upcoming
