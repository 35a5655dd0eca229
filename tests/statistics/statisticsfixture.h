#pragma once
// A context with the core tables in memory and the result table in its
// slot (its clock stands on 15 January 2025), and builders of tiny
// leagues: leagues and teams by code, games with their goal minutes.

#include <map>
#include <string>
#include <vector>

#include "statistics/statistics.h"
#include "support/testcontext.h"

namespace zelkor::statistics::testing {

// One game. Goal minutes build the strings (a minute given twice is a
// "D"); the stored score is their count unless `score` says otherwise.
struct StatGame {
  std::string league = "0101";
  std::string season = "25";
  std::string date = "2025-01-10";
  std::string home = "01001", away = "01002";
  std::vector<int> homeGoals = {}, awayGoals = {};
  std::string state = "J";
  int score1 = -1, score2 = -1;
  double cotaa = 2, cotae = 3, cotad = 4, cotao = 1.9, cotau = 1.9;
  double eloHome = 1500, eloAway = 1500;
  // Match statistics: field name to value (suth, suth1, corh2 ...).
  std::map<std::string, double> stats = {};
};

class StatisticsFixture : public zelkor::testing::TestContext {
 public:
  StatisticsFixture();
  Table& matches();
  Table& results();

  void league(const std::string& cod, const std::string& country, const std::string& name);
  void team(const std::string& code, const std::string& name, std::string sezoane = {});
  int game(const StatGame& g);

  // Controls at `level` with the given leagues selected (by code).
  StatisticsControls controls(StatLevel level, const std::vector<std::string>& leagues = {"0101"});
  // The teams list of the controls, all selected, put into them.
  void listTeams(StatisticsControls& c);
  StatisticsRun run(const StatisticsControls& c);

  // The result row whose `codmeci` is `code` (the first, or the n-th).
  double num(const std::string& code, const std::string& field, int nth = 1);
  std::string str(const std::string& code, const std::string& field, int nth = 1);
  // `codmeci` of every row, in order.
  std::vector<std::string> codes();
  int rowOf(const std::string& code, int nth = 1);

  StatisticsIndexes ix;

 private:
  int next_ = 1;
};

}  // namespace zelkor::statistics::testing
