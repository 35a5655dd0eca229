#pragma once
// One small generated data folder, shared by the tests of this program:
// made once per build, on first use, with a fixed seed and release date,
// and read back through the table engine as the program reads it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/table.h"
#include "demodata/demodata.h"
#include "support/tempdir.h"

namespace zelkor::demodata::testing {

inline constexpr uint64_t kSeed = 4242;

struct SmallFolder {
  Path root;
  Date today;
  std::unique_ptr<Files> files;
};

const SmallFolder& smallFolder();

// A table of the folder, read only ("baze/meciuri.dbf").
Table openTable(const std::string& relative);

// Records of the match table by game code, and the handles to read them.
struct MatchRow {
  std::string code, season, home, away, state, mgol, mgolh, mgola;
  Date day;
  std::string time;
  int round = 0;
  int hg = 0, ag = 0, hg1 = 0, ag1 = 0;
  int eloH0 = 0, eloA0 = 0, eloH1 = 0, eloA1 = 0;
  int formH = 0, formA = 0;
  std::string place[4];
  std::string streak[12];
  double odds[15] = {};
  int stats[36] = {};
};
const std::vector<MatchRow>& matchRows();

}  // namespace zelkor::demodata::testing
