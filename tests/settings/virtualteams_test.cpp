// The virtual league's teams: the ratings the copies play with, the save
// that writes the twenty teams and resets the league's games, and the
// refusals that leave both tables as they were.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "data/settings.h"
#include "folder.h"
#include "settings/listseditor.h"
#include "settings/virtualteams.h"

namespace zelkor::settings::testing {
namespace {

std::vector<std::string> defaultVirtualList() {
  std::vector<std::string> out;
  const std::string_view v = kMyTeamsVirtualDefault;
  for (size_t i = 0; i < v.size(); i += 5) out.emplace_back(v.substr(i, 5));
  return out;
}

TEST(VirtualTeams, TheCopyRatingFollowsCountryAndCurrentDivision) {
  const Release release = Release::of(27, 26, 1);
  struct Case {
    const char* name;
    const char* code;
    std::string sezoane;
    int expected;
  };
  const Case cases[] = {
      {"02 in the first division keeps its rating", "02002", divisionsIn({27}, '1'), 1500},
      {"06 in the first division loses 300", "06001", divisionsIn({27}, '1'), 1200},
      {"01 in the second division loses 400", "01021", divisionsIn({27}, '2'), 1100},
      {"07 in the second division loses 700", "07001", divisionsIn({27}, '2'), 800},
      {"no league this season loses nothing for it", "01022", divisionsIn({21}, '3'), 1500},
      {"05 is one of the first five", "05007", divisionsIn({27}, '1'), 1500},
      {"a calendar-year club by its own current season", "39001", divisionsIn({26}, '2'), 800},
  };
  for (const Case& c : cases) EXPECT_EQ(virtualRating(release, c.code, 1500, c.sezoane), c.expected) << c.name;
}

class VirtualSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { ctx = &folder.start(); }
  std::string tableBytes() { return folder.fileBytes("echipe.dbf") + folder.fileBytes("meciuri.dbf"); }
  SettingsFolder folder;
  Context* ctx = nullptr;
};

TEST_F(VirtualSaveTest, WritesTheTwentyTeamsAndResetsEveryGameOfTheLeague) {
  Table& echipe = ctx->tables().at(slot::echipe);
  const int teamsBefore = echipe.count();
  int refilled = 0;
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    folder.prompter.clear();
    ASSERT_EQ(saveVirtualTeams(*ctx, defaultVirtualList(), [&] { ++refilled; }), VirtualSave::Saved);
    EXPECT_EQ(folder.prompter.take(),
              (std::vector<std::string>{"Virtual League reset!: This action will reset your Virtual League!\n\nAre you sure?",
                                        "Info.: Virtual teams have been saved and the Virtual League has been created!"}));
    // Appended the first time, overwritten the second.
    EXPECT_EQ(echipe.count(), teamsBefore + 20);
  }
  EXPECT_EQ(refilled, 2);

  const TeamFields tf(echipe);
  const int first = echipe.locate([&](int r) { return echipe.str(tf.codechipa, r) == "66001"; });
  ASSERT_GT(first, 0);
  EXPECT_EQ(echipe.str(tf.nume, first), "Club 01002");
  EXPECT_EQ(echipe.str(tf.numebet365, first), "01002");
  EXPECT_EQ(echipe.num(tf.rating, first), 1600);
  EXPECT_EQ(echipe.str(tf.sezoane, first), divisionsIn({25, 26, 27}, '1'));

  const Table& m = ctx->tables().at(slot::meciuri);
  const MatchFields f(m);
  int games = 0;
  m.forEach([&](int r) {
    if (m.str(f.codmeci, r).substr(0, 4) != "6601") return;
    ++games;
    EXPECT_EQ(m.num(f.scor1, r) + m.num(f.scor2, r) + m.num(f.scorp1, r) + m.num(f.scorp2, r), 0);
    EXPECT_EQ(m.str(f.stare, r), "S");
    EXPECT_EQ(m.str(f.stare_e, r), "0");
    EXPECT_EQ(m.num(f.elohomeo, r), m.num(f.elohomen, r));
    EXPECT_EQ(m.num(f.eloawayo, r), m.num(f.eloawayn, r));
    EXPECT_NE(m.num(f.elohomeo, r), 1234);
    EXPECT_EQ(m.str(f.txtechipa1, r).substr(0, 5), "Club ");
  });
  EXPECT_EQ(games, 20);
  // The first game: 66001 (a copy of 01002, rating 1600) against 66002.
  EXPECT_EQ(m.num(f.elohomeo, 4), 1600);
  EXPECT_EQ(m.str(f.txtechipa2, 4), "Club 01009");
  // Games of other leagues are untouched.
  EXPECT_EQ(m.str(f.stare, 1), "J");
}

TEST_F(VirtualSaveTest, RefusalsLeaveTeamsAndGamesAsTheyWere) {
  const std::string before = tableBytes();
  std::vector<std::string> nineteen = defaultVirtualList(), twentyOne = defaultVirtualList(), missing = defaultVirtualList();
  nineteen.pop_back();
  twentyOne.push_back("06001");
  missing[10] = "09999";
  struct Case {
    const char* name;
    std::vector<std::string> clubs;
    bool answer;
    VirtualSave result;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"19 rows", nineteen, true, VirtualSave::NotTwenty,
       {"Info.: In order to save/change the virtual teams you must select exactly 20 teams"}},
      {"21 rows", twentyOne, true, VirtualSave::NotTwenty,
       {"Info.: In order to save/change the virtual teams you must select exactly 20 teams"}},
      {"a club missing from echipe", missing, true, VirtualSave::MissingClub, {"Info.: Something went wrong!"}},
      {"No", defaultVirtualList(), false, VirtualSave::Declined, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.prompter.clear();
    folder.prompter.answers = {c.answer};
    bool refilled = false;
    EXPECT_EQ(saveVirtualTeams(*ctx, c.clubs, [&] { refilled = true; }), c.result);
    EXPECT_EQ(folder.prompter.toldLines(), c.told);
    EXPECT_FALSE(refilled);
    EXPECT_EQ(tableBytes(), before);
  }
}

// Copies of a second-division club and of a club without a league this
// season still play in the virtual league's division this season (the
// standings take the league's teams by it); their other seasons and the
// rating stay their club's.
TEST_F(VirtualSaveTest, EveryCopyPlaysInTheVirtualDivisionThisSeason) {
  std::vector<std::string> clubs = defaultVirtualList();
  clubs[18] = "01021";  // second division this season
  clubs[19] = "01022";  // no league this season
  ASSERT_EQ(saveVirtualTeams(*ctx, clubs), VirtualSave::Saved);
  const Table& echipe = ctx->tables().at(slot::echipe);
  const TeamFields tf(echipe);
  int copies = 0;
  echipe.forEach([&](int r) {
    const std::string code = echipe.str(tf.codechipa, r);
    if (code.substr(0, 2) != "66") return;
    ++copies;
    EXPECT_EQ(echipe.str(tf.sezoane, r)[26], '1') << code;
    if (code == "66019") {
      EXPECT_EQ(echipe.str(tf.sezoane, r), divisionsIn({27}, '1'));
      EXPECT_EQ(echipe.num(tf.rating, r), 1000) << "the club's second division still costs 400";
    }
    if (code == "66020") {
      EXPECT_EQ(echipe.str(tf.sezoane, r), divisionsIn({20, 21, 27}, '1'));
    }
  });
  EXPECT_EQ(copies, 20);
}

TEST_F(VirtualSaveTest, TheFirstTeamIsTheFirstRowTheBoxShows) {
  auto firstCopy = [&] {
    const Table& e = ctx->tables().at(slot::echipe);
    const TeamFields tf(e);
    return e.str(tf.numebet365, e.locate([&](int r) { return e.str(tf.codechipa, r) == "66001"; }));
  };
  ctx->state().options.vphelpconfirm = 1;  // confirmations off: no question
  MyListsEditor editor(*ctx);
  editor.chooseTeamList(TeamList::kVirtual);
  // The built-in list in its stored order.
  ASSERT_EQ(editor.saveVirtualTeams(), VirtualSave::Saved);
  EXPECT_EQ(firstCopy(), "01002");
  EXPECT_TRUE(folder.prompter.askedLines().empty());
  // An addition sorts the box: 66001 then copies the lowest code.
  editor.removeTeams({0});
  editor.chooseCandidateLeagues({0});
  int at = -1;
  for (size_t i = 0; i < editor.candidates().size(); ++i)
    if (editor.candidates()[i].code == "01002") at = int(i);
  editor.addTeams({at});
  ASSERT_EQ(editor.teamRows().size(), 20u);
  ASSERT_EQ(editor.saveVirtualTeams(), VirtualSave::Saved);
  EXPECT_EQ(firstCopy(), "01001");
}

// The games go to the file a run of consecutive records at a time; the
// file must end as writes of one field at a time leave it: runs broken by a
// deleted game and by a game of another league, a game with only its away
// team a copy and one with only its home team, a code of the league that
// is no copy's.
TEST(VirtualSaveFile, TheMatchTableEndsAsFieldByFieldWritesLeaveIt) {
  auto prepare = [](SettingsFolder& folder) -> Context& {
    folder.games.push_back({"0101270003", "01009", "01001"});
    folder.games.push_back({"0101270004", "01001", "66003"});
    folder.games.push_back({"6601270021", "66004", "01002"});
    folder.games.push_back({"6601270022", "66999", "66001"});
    Context& ctx = folder.start();
    ctx.tables().at(slot::meciuri).remove(10);
    return ctx;
  };
  SettingsFolder runs, fields;
  Context& a = prepare(runs);
  Context& b = prepare(fields);
  const auto teams = virtualTeamsFor(a, defaultVirtualList());
  ASSERT_TRUE(teams);
  writeVirtualTeams(a, *teams);

  Table& m = b.tables().at(slot::meciuri);
  const MatchFields f(m);
  auto copyOf = [&](Field code, int r) -> const VirtualTeam* {
    for (const VirtualTeam& v : *teams)
      if (m.str(code, r) == v.code) return &v;
    return nullptr;
  };
  int reset = 0;
  m.forEach([&](int r) {
    if (const VirtualTeam* home = copyOf(f.codechipa1, r)) {
      m.setStr(f.txtechipa1, r, m.fit(f.txtechipa1, home->name));
      m.setNum(f.elohomeo, r, home->rating);
      m.setNum(f.elohomen, r, home->rating);
      m.setNum(f.scor1, r, 0);
      m.setNum(f.scorp1, r, 0);
      m.setStr(f.stare, r, "S");
      m.setStr(f.stare_e, r, "0");
      ++reset;
    }
    if (const VirtualTeam* away = copyOf(f.codechipa2, r)) {
      m.setStr(f.txtechipa2, r, m.fit(f.txtechipa2, away->name));
      m.setNum(f.eloawayo, r, away->rating);
      m.setNum(f.eloawayn, r, away->rating);
      m.setNum(f.scor2, r, 0);
      m.setNum(f.scorp2, r, 0);
      ++reset;
    }
  });
  EXPECT_EQ(reset, 2 * 19 + 3);
  EXPECT_EQ(runs.fileBytes("meciuri.dbf"), fields.fileBytes("meciuri.dbf"));
  const Table& written = a.tables().at(slot::meciuri);
  EXPECT_EQ(written.str(f.stare, 10), "J");   // deleted: as it was
  EXPECT_EQ(written.str(f.stare, 27), "J");   // 66999 is no copy
  EXPECT_EQ(written.num(f.scor1, 25), 2);     // only the away team a copy
  EXPECT_EQ(written.num(f.scor2, 25), 0);
  EXPECT_EQ(written.str(f.stare, 26), "S");
}

}  // namespace
}  // namespace zelkor::settings::testing
