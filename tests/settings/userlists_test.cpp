// The My leagues and My teams lists through the tab's model, case by case
// from a fresh folder: what each operation stores, the messages it shows,
// and that nothing but the edited list's own rows changes in the settings
// table, which python3-dbfread then reads back as we do.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/settings.h"
#include "folder.h"
#include "football/lists.h"
#include "settings/listseditor.h"
#include "settings/lists.h"
#include "support/faultysettings.h"

namespace zelkor::settings::testing {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// leaguePosition counts from 1, while the editor's calls and the offsets into a stored list count
// from 0.
int leaguePos(const char* cod) { return leaguePosition(cod) - 1; }

// The position of a candidate or list row by its code.
int rowOf(const std::vector<TeamRow>& rows, const std::string& code) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].code == code) return int(i);
  // Also serves as the answer "not there" in the tests that expect a code to be missing.
  return -1;
}

// Makes consecutive team codes of five characters with no separator, the form in which team lists
// are stored: codesRun(1, 2) is "1100111002". The three padded digits keep the width fixed, which
// reading the list by position depends on.
std::string codesRun(int from, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    char c[16];
    std::snprintf(c, sizeof c, "11%03d", from + i);
    out += c;
  }
  return out;
}

// One operation on a list. The runner calls setup if there is one, takes a copy of the settings
// rows, calls act, compares the rows and then calls check. An empty mayChange therefore means that
// the act may write nothing at all.
struct Case {
  const char* name;
  std::function<void(MyListsEditor&, Context&)> setup;  // before the snapshot
  std::function<void(MyListsEditor&)> act;
  std::set<std::string> mayChange;                      // the settings keys the act may write
  std::function<void(MyListsEditor&, Context&, const std::vector<std::string>& messages)> check;
};

std::string value(Context& ctx, const std::string& key) { return ctx.settings().settingsread(key).value; }

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"record 45 is character 179 of the first row", {},
       [](MyListsEditor& e) { e.addLeagues({44}); }, {"MyLeagues"},
       [](MyListsEditor& e, Context& ctx, const auto& messages) {
         const std::string first = value(ctx, "MyLeagues");
         // A league takes four characters and the first row holds 45 of them, 180 in all. Record
         // 45 has index 44, so its entry starts at 44 * 4 = 176: the country at 176 and 177, the
         // flag at 178.
         ASSERT_EQ(first.size(), 180u);
         EXPECT_EQ(first[178], 'T');
         EXPECT_EQ(first.substr(176, 2), "16");
         EXPECT_EQ(value(ctx, "MyLeagues_2"), kMyLeaguesDefault2);
         // The state keeps both rows joined as one text.
         EXPECT_EQ(ctx.state().lists.vpmyleagues[0], first + std::string(kMyLeaguesDefault2));
         EXPECT_EQ(e.leagueRows().size(), 1u);
         EXPECT_TRUE(messages.empty());
       }},
      {"record 46 is character 3 of the second row", {},
       [](MyListsEditor& e) { e.addLeagues({45}); }, {"MyLeagues_2"},
       [](MyListsEditor&, Context& ctx, const auto&) {
         const std::string second = value(ctx, "MyLeagues_2");
         // The second row holds the other 44 leagues, 176 characters. Record 46 is its first
         // entry, and the last one, at 43 * 4 = 172, is record 89.
         ASSERT_EQ(second.size(), 176u);
         EXPECT_EQ(second.substr(0, 4), "16T2");
         EXPECT_EQ(second.substr(172, 2), "45");
       }},
      {"a league already listed is told once and the others are added",
       [](MyListsEditor& e, Context&) { e.addLeagues({0}); },
       [](MyListsEditor& e) { e.addLeagues({0, 1}); }, {"MyLeagues"},
       [](MyListsEditor& e, Context& ctx, const auto& messages) {
         // The message names only the repeated league, and 0102 is still added after it.
         EXPECT_EQ(messages, std::vector<std::string>{"My leagues: 0101. England Premier League is already on your list!"});
         EXPECT_EQ(value(ctx, "MyLeagues").substr(0, 8), "01T101T2");
         EXPECT_EQ(e.leagueRows().size(), 2u);
       }},
      {"clearing list 3 after naming it",
       [](MyListsEditor& e, Context&) {
         e.chooseLeagueList(3);
         e.renameLeagueList("  Weekend  ");
         // Index 2 lies in the first row and 60 in the second, so the clearing has to put back
         // both rows, and the name as well.
         e.addLeagues({2, 60});
       },
       [](MyListsEditor& e) { e.clearLeagues(); }, {"MyLeagues2", "MyLeagues2_2", "MyLeaguesName2"},
       [](MyListsEditor& e, Context& ctx, const auto&) {
         EXPECT_EQ(value(ctx, "MyLeagues2"), kMyLeaguesDefault1);
         EXPECT_EQ(value(ctx, "MyLeagues2_2"), kMyLeaguesDefault2);
         EXPECT_EQ(value(ctx, "MyLeaguesName2"), "My Leagues 3");
         EXPECT_EQ(e.leagueListName(), "My Leagues 3");
         EXPECT_TRUE(e.leagueRows().empty());
       }},
      {"0101 and 0201 moved to list 4, which holds 0201",
       [](MyListsEditor& e, Context&) {
         e.addLeagues({leaguePos("0101"), leaguePos("0201")});
         e.chooseLeagueList(4);
         e.addLeagues({leaguePos("0201")});
         e.chooseLeagueList(1);
         e.setLeagueMoveTarget(4);
       },
       [](MyListsEditor& e) { e.moveLeagues({0, 1}); }, {"MyLeagues", "MyLeagues3"},
       [](MyListsEditor& e, Context& ctx, const auto&) {
         EXPECT_EQ(value(ctx, "MyLeagues"), kMyLeaguesDefault1);
         const std::string four = ctx.state().lists.vpmyleagues[3];
         EXPECT_EQ(four.substr(size_t(leaguePos("0101")) * 4, 4), "01T1");
         EXPECT_EQ(four.substr(size_t(leaguePos("0201")) * 4, 4), "02T1");
         // 0201 was in both lists and counts once, so the target ends with two leagues and the
         // source with none. Both lie in the first row of their lists, so no second row is
         // written.
         EXPECT_EQ(LeagueList(ctx, 4).records().size(), 2u);
         EXPECT_TRUE(e.leagueRows().empty());
       }},
      {"a name longer than 25 characters is refused", {},
       [](MyListsEditor& e) {
         // The first name has 26 characters and the second exactly 25, the longest accepted. Only
         // the accepted one reaches the row.
         EXPECT_FALSE(e.renameTeamList("A name of twenty-six chars"));
         EXPECT_TRUE(e.renameTeamList("Twenty-five characters ok"));
       },
       {"MyTeamsName"},
       [](MyListsEditor&, Context& ctx, const auto& messages) {
         EXPECT_EQ(messages, std::vector<std::string>{"Info: Please use 25 chars maximum"});
         EXPECT_EQ(value(ctx, "MyTeamsName"), "Twenty-five characters ok");
       }},
      {"10001 across 20100|01002 is no entry, and its removal cuts its own",
       [](MyListsEditor& e, Context& ctx) {
         // The text 10001 also occurs at offset 2, across 20100 and 01002. Only a match at a
         // multiple of five is an entry, so the removal must cut at offset 10; cutting the first
         // match found would ruin both other codes.
         TeamList(ctx, 1).store("201000100210001");
         e.chooseTeamList(1);
         EXPECT_FALSE(football::myTeamsListHas("2010001002", "10001"));
       },
       [](MyListsEditor& e) { e.removeTeams({rowOf(e.teamRows(), "10001")}); }, {"MyTeams"},
       [](MyListsEditor& e, Context& ctx, const auto&) {
         EXPECT_EQ(value(ctx, "MyTeams"), "2010001002");
         EXPECT_EQ(e.teamRows().size(), 2u);
         EXPECT_FALSE(TeamList(ctx, 1).has("10001"));
       }},
      {"two adjacent rows removed at once",
       [](MyListsEditor& e, Context& ctx) {
         // The rows are 01002, 01009 and 01018. Both indexes mean rows as they stood before the
         // removal; if row 1 were looked up after row 0 had gone, 01018 would be cut instead of
         // 01009.
         TeamList(ctx, 1).store("010020100901018");
         e.chooseTeamList(1);
       },
       [](MyListsEditor& e) { e.removeTeams({0, 1}); }, {"MyTeams"},
       [](MyListsEditor& e, Context& ctx, const auto&) {
         EXPECT_EQ(value(ctx, "MyTeams"), "01018");
         ASSERT_EQ(e.teamRows().size(), 1u);
         EXPECT_EQ(e.teamRows()[0].code, "01018");
       }},
      {"251 teams refuse an addition",
       [](MyListsEditor& e, Context& ctx) {
         // Stored straight through TeamList, since the editor refuses additions to a list this
         // long.
         TeamList(ctx, 1).store(codesRun(1, 251));
         e.chooseTeamList(1);
         // Fills the candidates, where the act then looks up its team; addTeams takes their
         // indexes, not codes.
         e.chooseCandidateLeagues({leaguePos("1101")});
       },
       [](MyListsEditor& e) { e.addTeams({rowOf(e.candidates(), "11260")}); }, {},
       [](MyListsEditor& e, Context&, const auto& messages) {
         EXPECT_EQ(messages, std::vector<std::string>{"Info: The maximum number of selected teams is 250"});
         EXPECT_EQ(e.teamRows().size(), 251u);
       }},
      {"250 teams accept one addition of ten",
       [](MyListsEditor& e, Context& ctx) {
         // The limit looks at the length before the addition: 250 is still accepted, 251 is not.
         TeamList(ctx, 1).store(codesRun(1, 250));
         e.chooseTeamList(1);
         e.chooseCandidateLeagues({leaguePos("1101")});
       },
       [](MyListsEditor& e) {
         std::vector<int> ten;
         for (int k = 251; k <= 260; ++k) ten.push_back(rowOf(e.candidates(), codesRun(k, 1)));
         e.addTeams(ten);
       },
       {"MyTeams_5"},
       [](MyListsEditor& e, Context& ctx, const auto& messages) {
         EXPECT_TRUE(messages.empty());
         EXPECT_EQ(ctx.state().lists.vpmyteams[0], codesRun(1, 260));
         // A row holds 50 codes, so the first 250 fill five rows and the ten new ones go into the
         // sixth, MyTeams_5. The five full rows stay as they were.
         EXPECT_EQ(value(ctx, "MyTeams_5"), codesRun(251, 10));
         EXPECT_EQ(e.teamRows().size(), 260u);
       }},
      {"an addition past the six rows is refused whole",
       [](MyListsEditor& e, Context& ctx) {
         TeamList(ctx, 1).store(codesRun(1, 250));
         e.chooseTeamList(1);
         e.chooseCandidateLeagues({leaguePos("1101")});
       },
       [](MyListsEditor& e) {
         std::vector<int> more;  // 70 more: the six rows hold 300
         // The list has 250 teams, so the first limit lets it through, but 250 + 70 = 320 is more
         // than the 300 that fit. None of the 70 is added, not even the first 50.
         for (int k = 251; k <= 320; ++k) more.push_back(rowOf(e.candidates(), codesRun(k, 1)));
         e.addTeams(more);
       },
       {},
       [](MyListsEditor& e, Context& ctx, const auto& messages) {
         EXPECT_EQ(messages, std::vector<std::string>{"Info: The maximum number of selected teams is 300"});
         EXPECT_EQ(ctx.state().lists.vpmyteams[0], codesRun(1, 250));
         EXPECT_EQ(e.teamRows().size(), 250u);
       }},
      {"\"V\" with 20 teams accepts one addition",
       [](MyListsEditor& e, Context&) {
         // The virtual list starts with its 20 default teams and follows the same rule as the
         // others: at 20 it still accepts, at 21 it refuses.
         e.chooseTeamList(TeamList::kVirtual);
         e.chooseCandidateLeagues({leaguePos("0601")});
       },
       [](MyListsEditor& e) { e.addTeams({rowOf(e.candidates(), "06001")}); }, {"MyTeamsVirtual"},
       [](MyListsEditor& e, Context& ctx, const auto&) {
         EXPECT_EQ(e.teamRows().size(), 21u);
         EXPECT_EQ(e.virtualCaption(), "Save 21 virtual teams");
         // The box sorted its rows: the list is stored in code order.
         EXPECT_EQ(value(ctx, "MyTeamsVirtual").substr(0, 10), "0100101002");
         // Twenty codes take 100 characters, so the rest of the text is the one new code, the
         // highest and therefore last.
         EXPECT_EQ(value(ctx, "MyTeamsVirtual").substr(100), "06001");
       }},
      {"\"V\" with 21 teams refuses",
       [](MyListsEditor& e, Context& ctx) {
         TeamList(ctx, TeamList::kVirtual).store(std::string(kMyTeamsVirtualDefault) + "06001");
         e.chooseTeamList(TeamList::kVirtual);
         e.chooseCandidateLeagues({leaguePos("0102")});
       },
       [](MyListsEditor& e) { e.addTeams({rowOf(e.candidates(), "01021")}); }, {},
       [](MyListsEditor&, Context&, const auto& messages) {
         EXPECT_EQ(messages, std::vector<std::string>{"Info: The maximum number of selected teams is 20"});
       }},
      {"a moved team the target holds is not appended again",
       [](MyListsEditor& e, Context& ctx) {
         TeamList(ctx, 2).store("0100901018");
         TeamList(ctx, 1).store("0100201009");
         e.chooseTeamList(1);
         e.setTeamMoveTarget(2);
       },
       [](MyListsEditor& e) { e.moveTeams({0, 1}); }, {"MyTeams", "MyTeams1"},
       [](MyListsEditor& e, Context& ctx, const auto&) {
         EXPECT_EQ(value(ctx, "MyTeams"), "");
         // The target held 01009 and 01018. Of the moved 01002 and 01009 only the first is new to
         // it, and it goes at the end, not into code order. Both leave the source.
         EXPECT_EQ(value(ctx, "MyTeams1"), "010090101801002");
         EXPECT_TRUE(e.teamRows().empty());
       }},
      {"a stored code not in echipe has no row and leaves at the next addition",
       [](MyListsEditor& e, Context& ctx) {
         TeamList(ctx, 1).store("0100299999");
         e.chooseTeamList(1);
         // The list holds two codes but shows one row, as 99999 has no team. An addition stores
         // the list again from its rows, which is why 99999 is gone afterwards.
         EXPECT_EQ(e.teamRows().size(), 1u);
         e.chooseCandidateLeagues({leaguePos("0101")});
       },
       [](MyListsEditor& e) { e.addTeams({rowOf(e.candidates(), "01009")}); }, {"MyTeams"},
       [](MyListsEditor&, Context& ctx, const auto&) { EXPECT_EQ(value(ctx, "MyTeams"), "0100201009"); }},
      {"clearing a team list keeps its name and the caption loses its padding",
       [](MyListsEditor& e, Context&) {
         e.chooseTeamList(TeamList::kVirtual);
         e.renameTeamList("Copies");
         EXPECT_EQ(e.virtualCaption(), "Save 20 virtual teams");
       },
       [](MyListsEditor& e) { e.clearTeams(); }, {"MyTeamsVirtual"},
       [](MyListsEditor& e, Context& ctx, const auto&) {
         // An emptied team list is an empty text, while a cleared league list goes back to its
         // default entries. The name is kept here, where clearing a league list resets it.
         EXPECT_EQ(value(ctx, "MyTeamsVirtual"), "");
         EXPECT_EQ(value(ctx, "MyTeamsName8"), "Copies");
         EXPECT_EQ(e.virtualCaption(), "Save 0 virtual teams");
       }},
  };
  return all;
}

TEST(UserLists, EachOperationStoresOnlyItsOwnListAndReadsBackThroughDbfread) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    SettingsFolder folder;
    // Adds clubs 11001 to 11320 to the folder, enough candidates for the largest addition tried.
    // They must be there before start(), which the program reads its tables after.
    for (int k = 1; k <= 320; ++k)
      folder.clubs.push_back({codesRun(k, 1), "Eleven " + std::to_string(k), divisionsIn({27}, '1'), 1500, {}});
    Context& ctx = folder.start();
    MyListsEditor editor(ctx);
    if (c.setup) c.setup(editor, ctx);
    // Taken after setup, so that what setup wrote does not count as a change by the act.
    const Rows before = folder.settingsRows();
    // Drops the messages of setup, leaving check with those of the act alone.
    folder.prompter.clear();
    c.act(editor);
    const Rows after = folder.settingsRows();
    // The rows must keep their number and order, since the loop below compares them by position. A
    // new key would fail here.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].first, before[i].first);
      if (after[i].second != before[i].second) {
        EXPECT_TRUE(c.mayChange.count(after[i].first)) << after[i].first;
      }
    }
    c.check(editor, ctx, folder.prompter.take());
    EXPECT_EQ(folder.settingsRowsByPeer(), after);
  }
}

TEST(UserLists, CandidatesAreTheClubsOfTheLeaguesCurrentSeasonsSortedByCode) {
  SettingsFolder folder;
  Context& ctx = folder.start();
  MyListsEditor editor(ctx);
  // England's first division and the calendar-year country 39, whose
  // current season is 26.
  editor.chooseCandidateLeagues({leaguePos("3901"), leaguePos("0101")});
  std::vector<std::string> codes;
  for (const TeamRow& r : editor.candidates()) codes.push_back(r.code);
  std::vector<std::string> expected;
  for (const Club& c : folder.clubs)
    if ((c.code.substr(0, 2) == "01" && c.divisions[26] == '1') || c.code == "39001") expected.push_back(c.code);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(codes, expected);
  EXPECT_EQ(editor.candidates().front().text, "01001. Club 01001");
  // A club of an earlier first division only is no candidate.
  EXPECT_EQ(rowOf(editor.candidates(), "01022"), -1);

  // The place filter over the candidates.
  struct Filter {
    Place place;
    int from, to;
    std::vector<std::string> selected;
  };
  // The filter gives indexes into the candidates for the places from and to, both included. A
  // range that runs backwards, 10 to 5, selects nobody and is no error.
  for (const Filter& f : {Filter{Place::Home, 1, 4, {"01001", "01017"}},
                          Filter{Place::Home, 10, 5, {}},
                          Filter{Place::Overall, 1, 1, {"01002"}}}) {
    std::vector<std::string> got;
    for (int i : editor.placeFilter(f.place, f.from, f.to)) got.push_back(editor.candidates()[size_t(i)].code);
    EXPECT_EQ(got, f.selected) << int(f.place) << " " << f.from << "-" << f.to;
  }
}

TEST(UserLists, EveryChangeOfListNineRebuildsTheLeagueSelector) {
  SettingsFolder folder;
  Context& ctx = folder.start();
  int rebuilt = 0;
  // The first callback counts the rebuilds of the selector. The addition to list 1 must not call
  // it, and choosing a list or a move target must not either.
  MyListsEditor editor(ctx, {[&] { ++rebuilt; }, {}});
  editor.addLeagues({0});
  EXPECT_EQ(rebuilt, 0);
  editor.chooseLeagueList(9);
  editor.addLeagues({0, 1});
  editor.removeLeagues({0});
  editor.setLeagueMoveTarget(2);
  editor.moveLeagues({0});
  editor.addLeagues({3});
  editor.clearLeagues();
  // Five changes were made to list 9: an addition, a removal, a move, another addition and the
  // clearing.
  EXPECT_EQ(rebuilt, 5);
  EXPECT_EQ(ctx.state().lists.vpmyleagues[8], std::string(kMyLeaguesDefault1) + std::string(kMyLeaguesDefault2));
  // List 9 held records 1 and 2. Removing row 0 took record 1, so the row 0 moved afterwards was
  // record 2.
  EXPECT_EQ(LeagueList(ctx, 2).records(), std::vector<int>{2});
}

TEST(UserLists, AnEditedVirtualListIsWhatTheNextStartReads) {
  SettingsFolder folder;
  Context& ctx = folder.start();
  {
    // The editor lives in its own block so that it is gone before the restart replaces the context
    // it works on.
    MyListsEditor editor(ctx);
    editor.chooseTeamList(TeamList::kVirtual);
    editor.removeTeams({0});
  }
  Context& again = folder.restart();
  // Row 0 was removed, so the list is the default without its first five characters.
  EXPECT_EQ(again.state().lists.vpmyteamsvirtual, std::string(kMyTeamsVirtualDefault).substr(5));
  // The excluded leagues are shown and never change.
  MyListsEditor editor(again);
  EXPECT_TRUE(editor.excludedRows().empty());
  EXPECT_EQ(again.settings().settingsread("MyLeaguesnot").value, kMyLeaguesDefault1);
}

TEST(UserLists, AListStoredByAProcessKilledAtAnyWriteIsTheOldListOrTheNew) {
  SettingsFolder folder;
  Context& ctx = folder.start();
  zelkor::testing::FaultySettings trials(ctx, folder.realFiles(), folder.dir() / "trial.dbf");
  struct Store {
    const char* name;
    std::vector<std::string> keys;
    std::function<void()> store;
  };
  // The keys are asked for with a number counted from 0 and the lists from 1, so these belong to
  // team list 2 and league list 3.
  const auto teamKeys = teamListKeys(1);
  const auto leagueKeys = leagueListKeys(2);
  // Each store spans several rows, which is what could leave a mixture: 120 codes are 600
  // characters, or three rows of 250, and the league list fills both of its rows.
  const Store stores[] = {
      {"a team list", {teamKeys.begin(), teamKeys.end()}, [&] { TeamList(ctx, 2).store(codesRun(1, 120)); }},
      {"a league list", {leagueKeys.begin(), leagueKeys.end()},
       [&] { LeagueList(ctx, 3).store(std::string(180, 'T') + std::string(176, 'F')); }},
  };
  for (const Store& s : stores) {
    SCOPED_TRACE(s.name);
    std::string old;
    // The rows are joined with a bar between them, so text that moved from one row to the next
    // would also show as a difference.
    for (const std::string& key : s.keys) old += value(ctx, key) + "|";
    const std::vector<std::string> seen = trials.afterKills(s.store, s.keys);
    ASSERT_GE(seen.size(), 2u);
    // The last result is the completed store. If it equalled the old list, the comparison below
    // could not tell the two apart.
    EXPECT_NE(seen.back(), old);
    // Each kill must leave all rows old or all rows new; one new row beside an old one matches
    // neither text.
    for (const std::string& got : seen) EXPECT_TRUE(got == old || got == seen.back()) << got;
  }
}

}  // namespace
}  // namespace zelkor::settings::testing
