// Filters 8 and 11 over the small generated folder against the plain
// loops they replace: for filter 8 a count over the whole reference set
// for every row, for filter 11 a scan of the match table for every row.
// The same rows in the same order.

#include <gtest/gtest.h>

#include <memory>

#include "data/coretables.h"
#include "data/gamelists.h"
#include "data/release.h"
#include "demodata/demodata.h"
#include "platform/text.h"
#include "support/demotemplate.h"
#include "support/testcontext.h"
#include "upsets/patternfilters.h"

namespace zelkor::upsets {
namespace {

// Runs the two pattern filters on generated data and compares the listed match codes, order
// included, with slow loops written out here. The fixture opens the match and league tables, run()
// drives a filter and reads its result grid, and squareLoop and scanPerRow compute the expected
// list straight from the match table. The view does nothing, since the result is read from the
// grid table and not from the screen.
class QuietView : public FilterView {
 public:
  void openWait() override {}
  void closeWait() override {}
  void detachGrid() override {}
  void attachGrid() override {}
  void setLists(const FilterLists&) override {}
  void setCount(const std::string&) override {}
};

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

class PatternFiltersOracle : public ::testing::Test {
 protected:
  // The date equals the one in clock_, so the generated games lie around the day the filters take
  // as today.
  static const Path& folder() {
    demodata::Options d;
    d.today = Date::fromYmd(2025, 3, 1);
    d.pictures = false;
    return zelkor::testing::smallDemoTemplate(d);
  }

  // The services and layouts are set up before the tables are opened, and the release is read
  // last, into the state from which inScope takes the current season.
  void SetUp() override {
    files_ = makeRealFiles();
    Services s;
    s.files = files_.get();
    s.clock = &clock_;
    s.prompter = &prompter_;
    s.progress = &progress_;
    ctx_ = std::make_unique<Context>(Folders::under(folder()), s);
    registerCoreLayouts(ctx_->layouts());
    registerGameListLayouts(ctx_->layouts());
    OpenOptions readOnly;
    // The tests just read the generated folder; the results go to the filtersgrid table put into
    // its slot below.
    readOnly.readOnly = true;
    ctx_->tables().open(zelkor::slot::meciuri, "meciuri", false, readOnly);
    ctx_->tables().open(zelkor::slot::campionate, "campionate", false, readOnly);
    ctx_->tables().put(zelkor::slot::filtersgrid, Table("filtersgrid", gameListSchema()));
    ctx_->state().begin(clock_.today(), readRelease(*files_, Folders::under(folder()).baze));
    prompter_.answer = true;
  }

  // Position 1 means all leagues or all seasons, and season position 2 the current season. The
  // runs of a test share one context, so each must replace the rows of the run before, or the
  // comparison fails.
  std::vector<std::string> run(int number, int league, int season, int minute = 60, int share = 80) {
    FilterOptions o;
    o.filterName = number == 8 ? "008 x" : "011 x";
    o.leaguePosition = league;
    o.seasonPosition = season;
    o.minute = minute;
    o.share = share;
    QuietView view;
    runPatternFilter(*ctx_, o, view, teams_);
    const Table& t = ctx_->tables().at(zelkor::slot::filtersgrid);
    const Field c = t.field("codmeci");
    std::vector<std::string> out;
    t.forEach([&](int r) { out.push_back(t.str(c, r)); });
    return out;
  }

  // Position 2 is the first league row, so position 5 is index 3. Position 1 has no row and must
  // not be passed; the tests give the loops an empty code instead.
  std::string leagueAt(int position) {
    const Table& l = ctx_->tables().at(zelkor::slot::campionate);
    return trimmed(l.str(l.field("cod"), l.rows()[size_t(position - 2)]));
  }
  // A match belongs to a league when its code starts with the league code; an empty league lets
  // all through. The current season is looked up by the first four characters of the match code.
  bool inScope(const Table& m, const MatchFields& f, int r, const std::string& league, bool current) {
    const std::string code = trimmed(m.str(f.codmeci, r));
    if (!league.empty() && code.rfind(league, 0) != 0) return false;
    return !current || trimmed(m.str(f.sezonul, r)) == currentSeasonOf(ctx_->state().release(), code.substr(0, 4));
  }

  // The loops as the filter describes them.
  std::vector<std::string> squareLoop(const std::string& league, bool current) {
    const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    // The limit day itself is excluded: with today at 1 March the last day taken is 30 March.
    const int32_t limit = clock_.today().addDays(30).julian();
    std::vector<int> list;
    m.forEach([&](int r) {
      if (m.date(f.datameci, r).julian() < limit && inScope(m, f, r, league, current)) list.push_back(r);
    });
    // Counts are taken among the rows in scope, not over the whole match table.
    const std::vector<int> reference = list;
    std::vector<std::string> out;
    for (int r : list) {
      bool keep = true;
      // Both teams must reach the share, each counted over its home and away games together.
      for (Field side : {f.codechipa1, f.codechipa2}) {
        const std::string team = trimmed(m.str(side, r));
        int n = 0, g = 0;
        for (int e : reference) {
          if (trimmed(m.str(f.codechipa1, e)) != team && trimmed(m.str(f.codechipa2, e)) != team) continue;
          // Strictly earlier dates, which leaves out the row itself and other games of the same
          // day.
          if (m.str(f.sezonul, e) != m.str(f.sezonul, r) || m.date(f.datameci, e).julian() >= m.date(f.datameci, r).julian())
            continue;
          if (trimmed(m.str(f.stare, e)) == "J") ++n;
          if (m.num(f.scorp1, e) + m.num(f.scorp2, e) >= 2) ++g;
        }
        // A team without earlier played games gets 0 and drops the row. 3 of 4 is exactly 0.75 and
        // stays, 2 of 3 does not.
        if ((n == 0 ? 0.0 : double(g) / n) < 0.75) keep = false;
      }
      if (keep) out.push_back(m.str(f.codmeci, r));
    }
    return out;
  }

  std::vector<std::string> scanPerRow(const std::string& league, int minute, int share) {
    const Table& m = ctx_->tables().at(zelkor::slot::meciuri);
    const MatchFields f(m);
    // Goals in a minute string: '1' is one, 'D' two, so "010D" makes 3.
    auto adds = [](const std::string& s) {
      int n = 0;
      for (char c : s) n += c == '1' ? 1 : c == 'D' ? 2 : 0;
      return n;
    };
    // The string must reach the minute and hold nothing but '0' up to it; a shorter one fails.
    auto quiet = [&](const std::string& s) {
      return int(s.size()) >= minute && s.substr(0, size_t(minute)).find_first_not_of('0') == std::string::npos;
    };
    std::vector<std::string> out;
    m.forEach([&](int r) {
      const std::string h = m.str(f.mgolh, r), a = m.str(f.mgola, r);
      if (!(m.num(f.scor1, r) > m.num(f.scor2, r)) || !quiet(h) || !quiet(a) || !inScope(m, f, r, league, true)) return;
      // Rows whose minute strings do not add up to the final score are left out.
      if (adds(h) != int(m.num(f.scor1, r)) || adds(a) != int(m.num(f.scor2, r))) return;
      const std::string home = trimmed(m.str(f.codechipa1, r));
      int n = 0, g = 0;
      m.forEach([&](int e) {
        // Here the whole table is searched, with no league test, for the home team's earlier home
        // games of the season.
        if (trimmed(m.str(f.stare, e)) != "J" || m.str(f.sezonul, e) != m.str(f.sezonul, r) ||
            m.date(f.datameci, e).julian() >= m.date(f.datameci, r).julian() || trimmed(m.str(f.codechipa1, e)) != home)
          return;
        ++n;
        if (m.num(f.scor1, e) >= 1) ++g;
      });
      // With share 0 a team without earlier games passes, as 0 >= 0; at 80, 4 of 5 is just enough.
      if ((n == 0 ? 0.0 : 100.0 * g / n) >= share) out.push_back(m.str(f.codmeci, r));
    });
    return out;
  }

  // The context holds plain pointers to the members above it. Members are destroyed in reverse
  // order, so ctx_ has to stay below them.
  zelkor::testing::FixedClock clock_{Date::fromYmd(2025, 3, 1)};
  zelkor::testing::ScriptedPrompter prompter_;
  zelkor::testing::EscProgress progress_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Context> ctx_;
  football::TeamIndex teams_;
};

TEST_F(PatternFiltersOracle, FirstHalvesAgainstTheSquareLoop) {
  size_t listed = 0;
  for (int league : {2, 3, 5}) {
    for (int season : {1, 2}) {
      SCOPED_TRACE(std::to_string(league) + "/" + std::to_string(season));
      const std::vector<std::string> rows = run(8, league, season);
      EXPECT_EQ(rows, squareLoop(leagueAt(league), season == 2));
      listed += rows.size();
    }
  }
  EXPECT_EQ(run(8, 1, 2), squareLoop("", true));
  // Two empty lists compare equal, so this makes sure that the loop above matched some real rows.
  EXPECT_GT(listed, 0u);
}

TEST_F(PatternFiltersOracle, LateHomeWinAgainstAScanPerRow) {
  size_t listed = 0;
  for (int league : {2, 3, 5}) {
    // The first pair names the type and the others take it from there. {75, 0} covers the zero
    // share, {45, 100} the case where no earlier home game may be goalless for the team.
    for (auto [minute, share] : {std::pair{60, 80}, {30, 50}, {75, 0}, {45, 100}}) {
      SCOPED_TRACE(std::to_string(league) + " " + std::to_string(minute) + "/" + std::to_string(share));
      const std::vector<std::string> rows = run(11, league, 2, minute, share);
      EXPECT_EQ(rows, scanPerRow(leagueAt(league), minute, share));
      listed += rows.size();
    }
  }
  EXPECT_EQ(run(11, 1, 2), scanPerRow("", 60, 80));
  EXPECT_GT(listed, 0u);
}

}  // namespace
}  // namespace zelkor::upsets
