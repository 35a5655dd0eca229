#pragma once
// A context over a temporary folder with the core tables and every list
// an export reads, in memory (the clock on 15 January 2025), a builder of
// matches from a few fields, and readers of the files the exports write.

#include <string>
#include <vector>

#include "support/testcontext.h"

namespace zelkor::exporting::testing {

struct Game {
  std::string league = "0101";
  std::string season = "25";
  std::string date = "2024-09-01";
  std::string time = "1500";
  std::string home = "01001", away = "01002";
  std::string state = "J";
  int ft1 = 0, ft2 = 0;
  double h = 0, d = 0, a = 0, under = 0;
  std::string round = "1";
  std::string mgolh, mgola;
};

class Fixture : public zelkor::testing::TestContext {
 public:
  Fixture();
  Table& table(int slot);
  int game(const Game& g);  // its record in `meciuri`
  std::string codeOf(int rec);
  // A team of `echipe`.
  void team(const std::string& code, double rating, const std::string& sezoane = "");
  // The path a save dialog answers, queued.
  std::string saveAs(const std::string& name);

 private:
  int next_ = 1;
};

// The first sheet of a workbook, as text cells row after row.
std::vector<std::vector<std::string>> readXls(const Path& file);
// The same read by python3-xlrd (numbers without needless decimals,
// dates dd/mm/yyyy), or a CSV / tab text by Python's csv module.
std::vector<std::vector<std::string>> readByPython(const Path& file, const std::string& kind);

}  // namespace zelkor::exporting::testing
