// The team names editor and the renames of the start: the three filters,
// a name from its default through waiting and applied back to its default
// across starts, the settings key that "Return " leaves, the restores and
// the sort.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "folder.h"
#include "settings/teamnames.h"

namespace zelkor::settings::testing {
namespace {

class TeamNamesTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.start(); }
  Context& ctx() { return folder.ctx(); }

  // The codes the editor lists, in its order.
  static std::vector<std::string> listed(const TeamNamesEditor& e) {
    // `rows` holds record numbers of the table in the order shown, so the result reflects both the
    // filter and the sort.
    std::vector<std::string> out;
    for (int r : e.view().rows) out.push_back(e.table().str(e.table().field("teamid"), r));
    return out;
  }
  // Looks in the filtered view, not in the whole table: a team hidden by the filter gives 0, which
  // is no record because records count from 1.
  static int recordOf(const TeamNamesEditor& e, const std::string& code) {
    for (int r : e.view().rows)
      if (e.table().str(e.table().field("teamid"), r) == code) return r;
    return 0;
  }
  // A new start: the settings read, then the renames when the key says so.
  Context& restart() {
    Context& c = folder.restart();
    // The renames depend on the option read at this start, so a test sees them only if `finish`
    // left the key at "1" before.
    if (c.state().options.vpechipeuser == "1") applyTeamNames(c.tables());
    return c;
  }
  // The names `meciuri` and `echipe` give a team.
  std::set<std::string> namesOf(const std::string& code) {
    // A set shows whether all places agree: after a complete rename it has one name, while a
    // single match row or team row that was missed adds the old one as a second.
    std::set<std::string> out;
    const Table& m = ctx().tables().at(slot::meciuri);
    const MatchFields f(m);
    m.forEach([&](int r) {
      if (m.str(f.codechipa1, r) == code) out.insert(m.str(f.txtechipa1, r));
      if (m.str(f.codechipa2, r) == code) out.insert(m.str(f.txtechipa2, r));
    });
    const Table& e = ctx().tables().at(slot::echipe);
    const TeamFields tf(e);
    e.forEach([&](int r) {
      if (e.str(tf.codechipa, r) == code) out.insert(e.str(tf.nume, r));
    });
    return out;
  }
  std::string key() { return ctx().settings().settingsread("echipeuser").value; }

  SettingsFolder folder;
};

TEST_F(TeamNamesTest, FiltersListTheCurrentSeasonsOneLeagueOrASearch) {
  TeamNamesEditor e(ctx());
  // The expected list is worked out from the clubs themselves: index 26 of `divisions` is the
  // current season and '0' means no league in it. 39001 and 14001 are added by code because their
  // countries count seasons by calendar year.
  std::vector<std::string> current;
  for (const Club& c : folder.clubs)
    if (c.divisions[26] != '0' || c.code == "39001" || c.code == "14001") current.push_back(c.code);
  EXPECT_EQ(listed(e), current);
  // The first row is current from the beginning, yet the box for the new name stays disabled until
  // a row is clicked.
  EXPECT_EQ(e.current(), e.view().rows.front());
  EXPECT_FALSE(e.newNameEnabled());
  EXPECT_EQ(e.leagueEntries().front(), "All leagues");
  EXPECT_EQ(e.leagueEntries()[1], "England-Premier League");

  struct Case {
    const char* name;
    std::function<void(TeamNamesEditor&)> act;
    std::vector<std::string> expected;
  };
  const int iceland = leaguePosition("3901"), englandTwo = leaguePosition("0102");
  // The cases run in this order on one editor, so each also checks that a filter replaces the one
  // before it. The list expected for "search emptied" is not compared; that case counts the rows
  // instead.
  const Case cases[] = {
      // Country 39 reads its calendar-year current season, like 14.
      {"league 3901", [&](TeamNamesEditor& x) { x.chooseLeague(iceland); }, {"39001"}},
      {"league 0102", [&](TeamNamesEditor& x) { x.chooseLeague(englandTwo); }, {"01021"}},
      {"search in any case", [](TeamNamesEditor& x) { x.search("club 0101"); }, {"01018", "01019", "01017"}},
      // A club of no current season is found only with the search emptied.
      {"search of an old club", [](TeamNamesEditor& x) { x.search("old"); }, {}},
      {"search emptied", [](TeamNamesEditor& x) { x.search(""); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The click enables the name box, so the check after the filter shows that it was disabled
    // again. The search for the old club leaves an empty view, and the case after it therefore
    // clicks 0.
    e.click(e.view().rows.empty() ? 0 : e.view().rows.front());
    c.act(e);
    if (std::string(c.name) == "search emptied") {
      EXPECT_EQ(int(e.view().rows.size()), e.table().count());
    } else {
      EXPECT_EQ(listed(e), c.expected);
    }
    EXPECT_FALSE(e.newNameEnabled());
  }
  // A search also puts the league list back on "All leagues".
  e.chooseLeague(iceland);
  e.search("ten");
  EXPECT_EQ(e.leagueEntry(), 0);
  EXPECT_EQ(listed(e), std::vector<std::string>{"10001"});
  // Longer than 50 characters: cut, with the message.
  folder.prompter.clear();
  EXPECT_EQ(e.search(std::string(51, 'x')), std::string(50, 'x'));
  EXPECT_EQ(folder.prompter.take(), std::vector<std::string>{"Info!: Maximum 50 characters allowed!"});
}

TEST_F(TeamNamesTest, ANameGoesFromDefaultToWaitingToAppliedAndBackAcrossStarts) {
  {
    // The editor holds the names table's slot until it is destroyed, so each step has its own
    // block that ends before the next start.
    TeamNamesEditor e(ctx());
    e.search("Club 01001");
    e.typeNewName("ignored");  // no row clicked yet: the box is disabled
    EXPECT_EQ(e.table().str(e.table().field("newname"), recordOf(e, "01001")), "");
    e.click(recordOf(e, "01001"));
    EXPECT_EQ(e.currentName(), "Club 01001");
    // The blank at the end is dropped: "Gunners " waits as "Gunners".
    e.typeNewName("Gunners ");
    EXPECT_EQ(e.currentNewName(), "Gunners");
    EXPECT_TRUE(e.table().flag(e.table().field("changed"), e.current()));
    e.finish();
  }
  EXPECT_EQ(key(), "1");
  restart();
  EXPECT_EQ(namesOf("01001"), std::set<std::string>{"Gunners"});
  {
    // Applied: the current name, nothing waiting.
    TeamNamesEditor e(ctx());
    const int r = recordOf(e, "01001");
    EXPECT_EQ(e.table().str(e.table().field("teamname"), r), "Gunners");
    EXPECT_FALSE(e.table().flag(e.table().field("changed"), r));
    EXPECT_EQ(e.table().str(e.table().field("newname"), r), "");
    // Leaving with nothing waiting keeps the key on: the applied name is
    // written again after a data update.
    e.finish();
  }
  EXPECT_EQ(key(), "1");
  {
    Table& m = ctx().tables().at(slot::meciuri);
    // The names table still has Gunners as the applied name and nothing waiting, so this row can
    // be corrected at the next start only because the key stayed at "1".
    m.setStr(m.field("txtechipa1"), 1, "Club 01001");  // an update brought the shipped name back
  }
  restart();
  EXPECT_EQ(namesOf("01001"), std::set<std::string>{"Gunners"});
  {
    TeamNamesEditor e(ctx());
    e.click(recordOf(e, "01001"));
    folder.prompter.clear();
    ASSERT_TRUE(e.restoreCurrent());
    EXPECT_EQ(folder.prompter.okCancelLines(),
              std::vector<std::string>{"Restore name: The current team's name will be restored to the default name!"});
    EXPECT_FALSE(e.newNameEnabled());
    e.finish();
  }
  // The restore does not rename at once: the default name now waits like a typed one, and the key
  // must be on for the next start to write it.
  EXPECT_EQ(key(), "1");
  restart();
  EXPECT_EQ(namesOf("01001"), std::set<std::string>{"Club 01001"});
  {
    TeamNamesEditor e(ctx());
    // Nothing is waiting and no team has a name of its own any more, so leaving now turns the key
    // off. Earlier, with Gunners applied, the same call kept it on.
    e.finish();
  }
  EXPECT_EQ(key(), "0");
}

TEST_F(TeamNamesTest, TypingAndDeletingANameLeavesNothingWaiting) {
  {
    TeamNamesEditor e(ctx());
    e.click(e.view().rows.front());
    e.typeNewName("New");
    e.typeNewName("");
    EXPECT_FALSE(e.table().flag(e.table().field("changed"), e.current()));
    EXPECT_EQ(e.currentNewName(), "");
    e.finish();
  }
  EXPECT_EQ(key(), "0");
  // `finish` sets the option in the state as well as the stored key, so the two agree without a
  // new start.
  EXPECT_EQ(ctx().state().options.vpechipeuser, "0");
  // Closing without "Return " writes no key.
  ctx().settings().settingswrite("echipeuser", "x");
  {
    // The "x" just written is neither of the values `finish` writes, so finding it again proves
    // that the key was not touched. The editor's destructor closes the slot but saves no key.
    TeamNamesEditor e(ctx());
    e.click(e.view().rows.front());
    e.typeNewName("Waiting");
  }
  EXPECT_EQ(key(), "x");
  EXPECT_FALSE(ctx().tables().isOpen(kTeamNamesSlot));
}

TEST_F(TeamNamesTest, ANameLongerThanTheNameFieldsIsCutWithItsLimit) {
  TeamNamesEditor e(ctx());
  EXPECT_EQ(e.nameLimit(), 30u);
  e.click(e.view().rows.front());
  folder.prompter.clear();
  EXPECT_EQ(e.typeNewName(std::string(31, 'n')), std::string(30, 'n'));
  EXPECT_EQ(folder.prompter.take(), std::vector<std::string>{"Info!: Maximum 30 characters allowed!"});
  EXPECT_EQ(e.currentNewName(), std::string(30, 'n'));
}

TEST_F(TeamNamesTest, RestoreAllWithALeagueChosenTouchesOnlyItsListedRows) {
  // Two applied names, in two leagues.
  {
    // Writes the names straight into the table, as if they had been applied earlier. The slot is
    // closed again because the editor opens the table itself.
    Table& u = ctx().tables().open(kTeamNamesSlot, "echipeuser");
    u.forEach([&](int r) {
      const std::string id = u.str(u.field("teamid"), r);
      if (id == "01001" || id == "01021") u.setStr(u.field("teamname"), r, "Own " + id);
    });
    ctx().tables().close(kTeamNamesSlot);
  }
  TeamNamesEditor e(ctx());
  e.chooseLeague(leaguePosition("0101"));
  // One refusal is queued. The first call uses it up and changes nothing; the second finds the
  // queue empty, which this prompter takes as consent.
  folder.prompter.answers = {false};
  EXPECT_FALSE(e.restoreListed());
  EXPECT_FALSE(e.table().flag(e.table().field("changed"), recordOf(e, "01001")));
  ASSERT_TRUE(e.restoreListed());
  const Table& t = e.table();
  // Walks the whole table and not the view, so rows outside the league are checked too. 01021
  // keeps its own name because it is in league 0102, and the other clubs of 0101 already have
  // their default name, so nothing waits for them.
  t.forEach([&](int r) {
    const std::string id = t.str(t.field("teamid"), r);
    SCOPED_TRACE(id);
    EXPECT_EQ(t.flag(t.field("changed"), r), id == "01001");
    EXPECT_EQ(t.str(t.field("newname"), r), id == "01001" ? "Club 01001" : "");
  });
  EXPECT_EQ(folder.prompter.toldLines().back(),
            "Names restored: Teams' names restored!\nThe changes will be applied after the first restart of the software.");
}

TEST_F(TeamNamesTest, TheNameSortOrdersTheViewBothWaysAndKeepsTheFilter) {
  TeamNamesEditor e(ctx());
  e.chooseLeague(leaguePosition("0101"));
  const size_t count = e.view().rows.size();
  auto names = [&] {
    std::vector<std::string> out;
    for (int r : e.view().rows) out.push_back(e.table().str(e.table().field("teamname"), r));
    return out;
  };
  const std::string before = folder.fileBytes("echipeuser.dbf");
  // The last row is clicked so that the return to the first row and the disabled box after the
  // sort are real changes.
  e.click(e.view().rows.back());
  e.sortByName();
  std::vector<std::string> up = names();
  EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
  EXPECT_EQ(up.size(), count);
  EXPECT_FALSE(e.newNameEnabled());
  EXPECT_EQ(e.current(), e.view().rows.front());
  e.sortByName();
  std::vector<std::string> down = names();
  // Read backwards the names must rise, which means they fall in the view. The comparison of the
  // two lists rules out a second sort that did nothing.
  EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
  EXPECT_NE(up, down);
  // The table itself is not rewritten.
  EXPECT_EQ(folder.fileBytes("echipeuser.dbf"), before);
}

TEST_F(TeamNamesTest, TheStartReportsItsProgressAndAMissingTableEndsItSilently) {
  {
    TeamNamesEditor e(ctx());
    e.click(recordOf(e, "01002"));
    e.typeNewName("Blues");
    e.finish();
  }
  // Restarts the folder directly, not through `restart()`, which would already apply the name and
  // leave nothing for the call that records the progress.
  Context& c = folder.restart();
  std::vector<std::string> splash;
  EXPECT_EQ(applyTeamNames(c.tables(), [&](const std::string& s) { splash.push_back(s); }), 1);
  // The last text is empty, so the progress line is cleared once the work is done.
  EXPECT_EQ(splash, (std::vector<std::string>{"Changing the team's name..-", "Changing the team name..   1 /    1", ""}));
  EXPECT_EQ(namesOf("01002"), std::set<std::string>{"Blues"});
  folder.realFiles().remove(folder.baze() / "echipeuser.dbf");
  // Without its table the step returns 0 renames and must not leave the slot open.
  EXPECT_EQ(applyTeamNames(c.tables()), 0);
  EXPECT_FALSE(c.tables().isOpen(kTeamNamesSlot));
}

}  // namespace
}  // namespace zelkor::settings::testing
