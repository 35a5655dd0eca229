#pragma once
// The small generated folder of 1 March 2024 (seasons 22 to 24) opened
// read-only for the rating-and-yield screens' oracle tests: the match,
// team and league tables in their slots, My leagues 1 flagging England 1
// and Sweden 1 (a calendar-year country) with every other league listed
// unflagged, My teams 1 the first two English clubs and the first Swedish
// one; and the lines of a count script per case. Header only.

#include <gtest/gtest.h>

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
