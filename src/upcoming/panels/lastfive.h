#pragma once
// The last-five-results codes of the upcoming list: for each shown row,
// each team's five latest played matches of the current-season copy dated
// strictly before the coming match, at the venue of the range page, judged
// by the chosen kind into a code 0 to 3 (1 the team's good or "yes"
// outcome, 2 the bad one, 3 a draw or equal figures, 0 no match or no
// statistics). `wdlh1` / `wdla1` hold the oldest of the five, `wdlh5` /
// `wdla5` the latest; missing places on the oldest side stay 0.
//
// The team's matches come through the team index of the copy; the period
// conversion (half-time goals and first-half statistics, the second half,
// a minute window of the goal strings) works on copies of the figures,
// never on the table.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/coretables.h"
#include "data/table.h"
#include "football/expression.h"
#include "football/teamgames.h"
#include "platform/date.h"
#include "platform/services.h"

namespace zelkor::upcoming {

// The entries of `cmbwdl` by position 1 to 23 (2, 12, 17 and 22 separators).
inline constexpr int kLastFiveKinds = 23;
std::string_view lastFiveEntry(int kind);
inline constexpr bool isLastFiveSeparator(int kind) { return kind == 2 || kind == 12 || kind == 17 || kind == 22; }
inline constexpr bool isThresholdKind(int kind) { return kind >= 18 && kind <= 21; }
inline constexpr int kLastFiveHidden = 1, kLastFiveCustom = 23;
inline constexpr std::string_view kLastFiveNoGames = "There are no games in the Upcoming table.";
inline constexpr std::string_view kLastFiveConditionFailed = "Something went wrong.Please check and retry!";

// The six conditions: for matches the team played at home the codes 1, 3
// and 2, then the same for away matches.
struct CustomConditions {
  std::string home1 = ".F.", homeDraw = ".F.", home2 = ".F.";  // vpcustomwdlh, vpcustomwdld, vpcustomwdla
  std::string away1 = ".F.", awayDraw = ".F.", away2 = ".F.";  // vpcustomwdlh1, vpcustomwdld1, vpcustomwdla1
};

struct LastFiveOptions {
  int kind = 3;
  int venue = 1;   // 1 "H vs A", 2 "H + A", 3 "A vs H"
  int period = 3;  // 1 first half, 2 second half, 3 full time, 4 minutes
  int minute1 = 1, minute2 = 90;
  int threshold = 0;
  CustomConditions custom;
};

// One match as the kinds judge it, for the team: own and opponent figures
// after the period conversion.
struct MatchFigures {
  double goalsOwn = 0, goalsOpp = 0;
  double shotsOwn = 0, shotsOpp = 0, targetOwn = 0, targetOpp = 0;
  double cornersOwn = 0, cornersOpp = 0, possessionOwn = 0, possessionOpp = 0;
};
// The code of a kind (3 to 21) for one match.
int kindCode(int kind, const MatchFigures& m, int threshold);
// Goals in minutes a to b of a GoalMinuteString: "1" once, "D" twice.
int minuteGoals(std::string_view goals, int a, int b);

struct LastFiveRun {
  int rows = 0;              // rows computed
  int conditionFailures = 0; // custom conditions that could not be judged
};

class LastFive {
 public:
  // The codes of the `rows` (the shown rows of the upcoming list, in
  // order): their ten fields zeroed first, then written. A custom
  // condition that does not compile or fails on a match gives that place
  // 0 and one message per run.
  LastFiveRun compute(Table& list, std::span<const int> rows, const Table& meciuricrt, const LastFiveOptions& o,
                      Prompter& prompter, Progress& progress);
  // One team's codes, oldest first (five places, 0 where missing).
  std::array<int, 5> teamCodes(const Table& meciuricrt, std::string_view team, Date before, bool homeTeam,
                               const LastFiveOptions& o);
  football::TeamIndex& index() { return index_; }

 private:
  int customCode(const Table& m, int rec, bool teamAtHome, const LastFiveOptions& o);
  MatchFigures figures(const Table& m, int rec, bool teamAtHome, const LastFiveOptions& o);

  struct Fields {
    explicit Fields(const Table& m) : match(m) {}
    MatchFields match;
  };
  const Fields& fieldsOf(const Table& m);

  football::TeamIndex index_;
  std::optional<Fields> fields_;
  const Schema* fieldsFor_ = nullptr;
  // The compiled conditions of the current run, and the scratch record a
  // condition is judged on.
  std::array<std::optional<expr::Program>, 6> programs_;
  bool compiledOk_ = true;
  int failures_ = 0;
  std::optional<Table> scratch_;
};

}  // namespace zelkor::upcoming
