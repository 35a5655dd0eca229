#pragma once
// The small generated folder of 1 March 2024 (seasons 22 to 24) opened
// read-only for the rating-and-yield screens' oracle tests: the match,
// team and league tables in their slots, My leagues 1 flagging England 1
// and Sweden 1 (a calendar-year country) with every other league listed
// unflagged, My teams 1 the first two English clubs and the first Swedish
// one; and the lines of a count script per case. Header only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/context.h"
#include "data/coretables.h"
#include "football/matchindex.h"
#include "support/demotemplate.h"
#include "support/fakes.h"
#include "support/tempdir.h"

namespace zelkor::privatescreens::testing {

inline const Path& oracleFolder() {
  demodata::Options d;
  d.today = Date::fromYmd(2024, 3, 1);
  d.pictures = false;
  return zelkor::testing::smallDemoTemplate(d);
}

// The lines a count script of tests/private prints for each case, after
// its "case <n>" line: /usr/bin/python3 <script> <folder> <cases>.
inline std::vector<std::vector<std::string>> countedCases(const std::string& script, const Path& cases) {
  int status = 0;
  const std::string out = zelkor::testing::runOutput("/usr/bin/python3 " ZK_TEST_SOURCE_DIR "/tests/private/" + script +
                                                         " " + oracleFolder().string() + " " + cases.string() + " 2>&1",
                                                     &status);
  EXPECT_EQ(status, 0) << out;
  std::vector<std::vector<std::string>> all;
  std::istringstream in(out);
  for (std::string text; std::getline(in, text);) {
    if (text.rfind("case ", 0) == 0) all.emplace_back();
    else if (!all.empty()) all.back().push_back(text);
  }
  return all;
}

// A stored row as text, fields joined by "|".
inline std::string line(const Table& t, int r) {
  std::string out;
  for (int f = 0; f < t.fieldCount(); ++f) out += (f ? "|" : "") + t.text(Field{f}, r);
  return out;
}

// A line of a count script stored as `schema` stores it (texts, dates
// dd/mm/yyyy, numbers rounded to their fields).
inline std::string stored(const Schema& schema, const std::string& text) {
  std::vector<std::string> w;
  std::stringstream cells(text);
  for (std::string cell; std::getline(cells, cell, '|');) w.push_back(cell);
  w.resize(schema.size());
  Table t("count", schema);
  const int r = t.append();
  for (int f = 0; f < t.fieldCount(); ++f) {
    const Field field{f};
    const std::string& cell = w[size_t(f)];
    if (t.def(field).type == FieldType::Character) t.setStr(field, r, cell);
    else if (t.def(field).type == FieldType::Date) t.setDate(field, r, Date::parseDmy(cell).value_or(Date()));
    else t.setNum(field, r, std::strtod(cell.c_str(), nullptr));
  }
  return line(t, r);
}

// Runs `script` over `lines` (one case each) and holds each table of
// `ours` to its case's counted rows, row for row and field for field as
// stored; the rows counted over all cases.
inline size_t expectCountedRows(const std::string& script, const std::vector<std::string>& lines,
                                const std::vector<Table>& ours) {
  zelkor::testing::TempDir dir("zk-private-oracle");
  {
    std::ofstream list(dir.path() / "cases.txt");
    for (const std::string& l : lines) list << l << '\n';
  }
  const auto counted = countedCases(script, dir.path() / "cases.txt");
  EXPECT_EQ(counted.size(), lines.size());
  size_t rows = 0;
  for (size_t i = 0; i < std::min(counted.size(), ours.size()); ++i) {
    SCOPED_TRACE(lines[i]);
    const Table& t = ours[i];
    EXPECT_EQ(size_t(t.count()), counted[i].size());
    if (size_t(t.count()) != counted[i].size()) continue;
    for (int r = 1; r <= t.count(); ++r) EXPECT_EQ(line(t, r), stored(t.schema(), counted[i][size_t(r - 1)]));
    rows += counted[i].size();
  }
  return rows;
}

class OracleWorld : public ::testing::Test {
 protected:
  OracleWorld() : files(makeRealFiles()) {
    Services s;
    s.files = files.get();
    s.clock = &clock;
    s.prompter = &prompter;
    s.progress = &progress;
    ctx = std::make_unique<Context>(Folders::under(oracleFolder()), s);
    registerCoreLayouts(ctx->layouts());
    OpenOptions readOnly;
    readOnly.readOnly = true;
    for (auto [n, name] : {std::pair{slot::meciuri, "meciuri"}, {slot::echipe, "echipe"}, {slot::campionate, "campionate"}})
      ctx->tables().open(n, name, false, readOnly);
    const Table& l = ctx->tables().at(slot::campionate);
    const LeagueFields lf(l);
    l.forEach([&](int r) {
      const std::string cod = l.str(lf.cod, r);
      myLeagues += cod.substr(0, 2) + (cod == "0101" || cod == "1601" ? "T" : "0") + cod.substr(3, 1);
    });
    const Table& t = ctx->tables().at(slot::echipe);
    const TeamFields tf(t);
    int english = 0, swedish = 0;
    t.forEach([&](int r) {
      const std::string code = t.str(tf.codechipa, r);
      if ((code.substr(0, 2) == "01" && english++ < 2) || (code.substr(0, 2) == "16" && swedish++ < 1)) myTeams += code;
    });
    ctx->state().lists.vpmyleagues[0] = myLeagues;
    ctx->state().lists.vpmyteams[0] = myTeams;
  }

  const Table& m() const { return ctx->tables().at(slot::meciuri); }
  const Table& e() const { return ctx->tables().at(slot::echipe); }
  const Table& l() const { return ctx->tables().at(slot::campionate); }

  std::unique_ptr<Files> files;
  zelkor::testing::FixedClock clock{Date::fromYmd(2024, 3, 1)};
  zelkor::testing::ScriptedPrompter prompter;
  zelkor::testing::RecordingProgress progress;
  std::unique_ptr<Context> ctx;
  football::MatchIndex index;
  std::string myLeagues, myTeams;
};

}  // namespace zelkor::privatescreens::testing
