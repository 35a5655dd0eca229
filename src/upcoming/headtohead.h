#pragma once
// The "Advanced stats" texts of the listed games: the most frequent
// full-time scores, half-time scores or half-time/full-time results of the
// league's earlier games between teams rated like the two (both ratings
// within 40 points), and the direct meetings of the two teams in every
// competition, as results or as overs and unders of 2.5 goals.
//
// The texts' forms are fixed: the grid's header sort reads the numbers of
// "3- 2- 1/ 1- 4- 1" and "04/ 6" back by their positions.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"
#include "football/similar.h"
#include "football/teamgames.h"
#include "platform/date.h"
#include "upcoming/settings.h"

namespace zelkor::upcoming {

// The sample-size class of a distribution: 1 up to 100 games, 2 up to
// 200, 3 above; 0 for no games (the grid then colours nothing).
int headToHeadClass(int games);

// Wins, draws and losses of the listed home team (or, in style 3, of the
// listed away team at home) at full time and at half time, and the
// meetings of three goals or more and of fewer.
struct Meetings {
  int won = 0, drawn = 0, lost = 0;
  int halfWon = 0, halfDrawn = 0, halfLost = 0;
  int over = 0, under = 0;
};

// The played meetings of `home` and `away` dated before `before`, in every
// competition, by venue style (1 `home` at home, 2 both fixtures from
// `home`'s side, 3 `away` at home from its side).
Meetings meetingsOf(const Table& matches, football::TeamIndex& teams, std::string_view home,
                    std::string_view away, Date before, int style);

// The same meetings for many pairs: each pair reads its own games from
// the team index's pairs (TeamIndex::meetings), which the index keeps
// for the program's run and builds again when the match table changed.
// Valid while the match table and the index stand.
class PairMeetings {
 public:
  PairMeetings(const Table& matches, football::TeamIndex& teams);
  // What meetingsOf gives for the pair.
  Meetings of(std::string_view home, std::string_view away, Date before, int style);

 private:
  const Table& matches_;
  football::TeamIndex& teams_;
  MatchFields f_;
};

// "3- 2- 1/ 1- 4- 1"
std::string resultsText(const Meetings& m);
// "4/ 6" in styles 1 and 3, "04/ 6" in style 2.
std::string overUnderText(const Meetings& m, int style);

// The distributions ("FT CS", "HT CS", "HT/FT") of the listed rows worked
// out ahead, while the list's other fields are still being written: what
// the step reads of each row (its league, date and both ratings), and
// each row's text and sample class.
struct ReadyDistributions {
  struct Query {
    int row = 0;
    std::string league;  // the code's first four characters, trimmed
    Date day;
    double home = 0, away = 0;
    friend bool operator==(const Query&, const Query&) = default;
  };
  struct Distribution {
    std::string text;
    int sampleClass = 0;
  };
  HeadToHead choice = HeadToHead::None;
  std::vector<Query> queries;  // by row
  std::vector<Distribution> out;
};

// What the distributions read of every row of `list` as it stands, for
// `choice` (no rows for a choice that is no distribution).
ReadyDistributions distributionQueries(const Table& list, HeadToHead choice);
// Works out every distribution of `ready` on up to `threads` threads (0:
// as many as the machine gives, up to eight), reading the match table and
// `similar` only (its pool brought up to date first, on the calling
// thread, which must be the only user of `similar` meanwhile).
void workOutDistributions(ReadyDistributions& ready, const Table& matches, football::SimilarGames& similar,
                          unsigned threads = 0);

// Writes `h2h` (and for the distributions `h2hflag`) of every row of the
// upcoming list `list`, in its record order; `similar` pools every
// played game. Calls step(record) after each row. "No adv stats" writes
// nothing. The distributions' rows are worked out on up to `threads`
// threads (0: as many as the machine gives, up to eight), the same texts
// whatever their number; a row `ready` holds for the same choice and the
// same league, date and ratings is written from it.
void writeHeadToHead(Table& list, const Table& matches, HeadToHead choice, int style,
                     football::SimilarGames& similar, football::TeamIndex& teams,
                     const std::function<void(int)>& step, unsigned threads = 0,
                     const ReadyDistributions* ready = nullptr);

}  // namespace zelkor::upcoming
