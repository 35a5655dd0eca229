#pragma once
// The football kit: every rule of the game once, for every subsystem to
// call rather than write again. Look here first for a rule; each line names
// the header that holds it (include that header, not this one).
//
// Games and scores
//   matchstate.h    a record's state: played, scheduled, postponed
//   score.h         a score as two counts; the result from two scores
//                   (`resultFrom`), the side a team played on
//   markets.h       market outcomes of a score: the sign, a side's result,
//                   over/under a goal line (`isOver`, `isUnder`), both
//                   teams scored (`bothScored`), handicaps, exact scores,
//                   the standard and the fifteen side markets
//   resultmarks.h   the mark a grid gives a game or a cell
//   leaguetable.h   a club's record over a set of games, the points of a
//                   result, the ranking; leaguetables.h many seasons at once
// Goals
//   goalminutes.h   the minute strings `mgolh`/`mgola`: goals in a window,
//                   the first goal, the score at a minute
//   goalcodes.h     the goal events' codes; goalbands.h five-minute bands;
//                   goalsummary.h every match's goals read once
//   streaks.h       the twelve streak strings; runs.h runs of an event
//   instate.h, scorelines.h   in-play states and the lines they count
//   exclusionrules.h          games dropped or kept by a rule
// Samples of games
//   samples.h (last N), history.h (a history sample), teamrecord.h,
//   teamgames.h, similar.h (ELO-similar games), leaguegoals.h,
//   matchindex.h (the indexes over the match table), counting.h
// Prices and models
//   stakes.h (flat-stake yields), margins.h (true odds), poisson.h,
//   scoregrid.h and goalgrid.h (score grids and their market sums),
//   expectedgoals.h, teamratios.h, elo.h
// Stored and typed settings
//   lists.h (My leagues, My teams), slotcodec.h (fixed-position slots),
//   savedcontrols.h, alerts.h (the alert matcher), expression.h (the
//   restricted expression language, `zelkor::expr`)
