/*
 * Tests the short codes that stand for a bet selection, and the engine that stores them for a
 * game. The first tests turn selections into codes and back without any tables. The later ones use
 * a fixture with a stored table of saved games, a match table and two display lists: a save takes
 * its row from the upcoming list or else from the match table, then writes the label into both
 * lists. They therefore check the stored row and the lists after each step.
 */
#include <gtest/gtest.h>

#include "betting/mygames.h"
#include "data/coretables.h"
#include "support/testcontext.h"

namespace zelkor::testing {
namespace {

using betting::BetSelection;
using betting::kNoHandicap;
using betting::kSelectionCodeLimit;
using betting::selectionCode;
using betting::readSelectionCode;
using betting::handicapChoices;
using betting::goalLineChoices;
using Engine = betting::MyGames;
using R = BetSelection::Result;
using G = BetSelection::Goals;

// ---- BetSelectionCode ----

BetSelection homeHandicapOver() {
  BetSelection s;
  s.result = R::Home;
  // The goal line is left at its default, 2.50. The code becomes "H-0.75 O2.50", 12 characters and
  // exactly the limit, which makes this selection the base for the tests of length.
  s.handicap = "-0.75";
  s.goals = G::Over;
  return s;
}

TEST(BetSelectionCode, BuildsThePartsInOrderJoinedAndTrimmed) {
  struct Case {
    const char* name;
    BetSelection sel;
    std::string code;
  };
  std::vector<Case> cases;
  cases.push_back({"home with handicap and over", homeHandicapOver(), "H-0.75 O2.50"});
  {
    BetSelection s = homeHandicapOver();
    // selectionCode returns the whole text even beyond the limit; refusing it is left to save.
    s.ggng = true;
    cases.push_back({"one part too many", s, "H-0.75 O2.50 GG"});
  }
  {
    BetSelection s;
    s.result = R::Draw;
    cases.push_back({"draw", s, "X"});
  }
  {
    BetSelection s;
    // Without a result part there is no leading blank: the code starts with the first part
    // present.
    s.goals = G::Over;
    s.ggng = true;
    cases.push_back({"no result part starts with its letter", s, "O2.50 GG"});
  }
  {
    BetSelection s;
    s.result = R::Away;
    // The choice is not set, so the default yes gives "PenY"; the kick-off choice is shortened to
    // its first letter.
    s.penalty = true;
    s.kickoff = true;
    s.kickoffChoice = "Away";
    cases.push_back({"away, penalty, kick-off", s, "A PenY FKA"});
  }
  {
    BetSelection s;
    // The blanks around the text go before the asterisks are added.
    s.custom = "  value ";
    cases.push_back({"custom alone", s, "*value*"});
  }
  {
    BetSelection s;
    s.result = R::Home;
    // Custom text follows a part directly, unlike the other parts, since its asterisk already
    // separates it.
    s.custom = "ab";
    cases.push_back({"custom after a part, no blank", s, "H*ab*"});
  }
  {
    BetSelection s;
    s.result = R::Home;
    // This choice stands for no handicap at all and adds nothing after the "H".
    s.handicap = std::string(kNoHandicap);
    s.doubleChance = true;
    s.doubleChoice = "12";
    s.redCards = true;
    s.redChoice = "No";
    cases.push_back({"no handicap", s, "H 12 RedN"});
  }
  cases.push_back({"nothing ticked", BetSelection{}, ""});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(selectionCode(c.sel), c.code);
  }
  // Ties the limit to a real code: a change to either the format or the limit shows up here.
  EXPECT_EQ(selectionCode(homeHandicapOver()).size(), kSelectionCodeLimit);
}

TEST(BetSelectionCode, ReadsAStoredCodeBack) {
  struct Case {
    const char* code;
    R result;
    std::string handicap;
    G goals;
    std::string line;
    bool dc;
    std::string dcChoice;
    bool gg;
    std::string custom;
  };
  const Case cases[] = {
      {"X", R::Draw, "No handicap", G::None, "2.50", false, "1X", false, ""},
      {"H 1X", R::Home, "No handicap", G::None, "2.50", true, "1X", false, ""},
      {"A X2", R::Away, "No handicap", G::None, "2.50", true, "X2", false, ""},
      {"X X2", R::Draw, "No handicap", G::None, "2.50", true, "X2", false, ""},
      {"O2.50 GG", R::None, "No handicap", G::Over, "2.50", false, "1X", true, ""},
      {"H", R::Home, "No handicap", G::None, "2.50", false, "1X", false, ""},
      {"H-0.75 U1.75", R::Home, "-0.75", G::Under, "1.75", false, "1X", false, ""},
      {"A+0.25", R::Away, "+0.25", G::None, "2.50", false, "1X", false, ""},
      {"*box*", R::None, "No handicap", G::None, "2.50", false, "1X", false, "box"},
      {"H*X2 ou*", R::Home, "No handicap", G::None, "2.50", false, "1X", false, "X2 ou"},
      {"M", R::None, "No handicap", G::None, "2.50", false, "1X", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const BetSelection s = readSelectionCode(c.code);
    EXPECT_EQ(s.result, c.result);
    EXPECT_EQ(s.handicap, c.handicap);
    EXPECT_EQ(s.goals, c.goals);
    EXPECT_EQ(s.line, c.line);
    EXPECT_EQ(s.doubleChance, c.dc);
    EXPECT_EQ(s.doubleChoice, c.dcChoice);
    EXPECT_EQ(s.ggng, c.gg);
    EXPECT_EQ(s.custom, c.custom);
    EXPECT_FALSE(s.penalty || s.redCards || s.kickoff);
  }
  // Every code the panel can build comes back with the same ticks.
  BetSelection all = homeHandicapOver();
  // All parts are ticked at once, with several choices moved off their defaults, so a part read
  // wrongly or swallowed by its neighbour breaks the equality. The code is far over the limit for
  // saving, which does not matter to reading.
  all.doubleChance = true;
  all.doubleChoice = "X2";
  all.penalty = true;
  all.penaltyChoice = "No";
  all.redCards = true;
  all.kickoff = true;
  all.kickoffChoice = "Away";
  all.ggng = true;
  all.ggChoice = "NG";
  all.custom = "x";
  EXPECT_EQ(readSelectionCode(selectionCode(all)), all);
}

TEST(BetSelectionCode, TheChoiceLists) {
  EXPECT_EQ(handicapChoices().front(), "No handicap");
  EXPECT_EQ(handicapChoices()[1], "+2.50");
  // Entry 0 is no handicap and entry 1 is +2.50, so ten steps of 0.25 lead to zero at entry 11.
  // Zero is written with a plus sign.
  EXPECT_EQ(handicapChoices()[11], "+0.00");
  EXPECT_EQ(handicapChoices().back(), "-2.50");
  EXPECT_EQ(goalLineChoices().front(), "0.00");
  EXPECT_EQ(goalLineChoices().back(), "4.75");
}

// ---- the dialog's engine ----

// A folder with `mygames`, two games in `meciuri` (one also in the upcoming
// list) and both lists in their slots.
class MyGames : public ::testing::Test {
 protected:
  MyGames() : tc("mygames") { start(); }

  // Also serves as a new start in the middle of a test: the saved games are opened again from
  // their file, while the match table and both lists are built afresh.
  void start() {
    tc.close();
    tc.open();
    betting::registerMyGamesLayouts(tc.ctx().layouts());
    TableStore& st = tc.ctx().tables();
    st.open(betting::slot::mygames, "mygames");
    Table matches("meciuri", meciuriSchema());
    const MatchFields m(matches);
    // The first game is also in the upcoming list, the second is in the match table but not there,
    // and the third has a country prefix, 46, without a league name.
    for (const char* code : {"0101250001", "0101250002", "4601250003"}) {
      const int r = matches.append();
      matches.setStr(m.codmeci, r, code);
      matches.setStr(m.txtechipa1, r, "Alpha");
      matches.setStr(m.txtechipa2, r, "Beta");
      matches.setDate(m.datameci, r, Date::fromYmd(2025, 3, 9));
      // The time is stored without a colon; the engine has to build "19:30" from it.
      matches.setStr(m.orameci, r, "1930");
      matches.setStr(matches.field("place1"), r, "3");
      // The places are split over two fields here, while the upcoming list holds them ready as "3
      // (1)".
      matches.setStr(matches.field("place1a"), r, "1");
      matches.setStr(matches.field("place2"), r, "12");
      matches.setStr(matches.field("place2d"), r, "7");
    }
    st.put(zelkor::slot::meciuri, std::move(matches));
    Table up("meciuriupcoming", {C("codmeci", 10), C("league", 30), C("datamecic", 21), C("place1", 10),
                                 C("place2", 10), C("txtechipa1", 20), C("verif", 40)});
    // The second code is missing from the match table, so it can show that labels change even for
    // games never saved here.
    for (const char* code : {"0101250001", "0101250009"}) {
      const int r = up.append();
      up.setStr(up.field("codmeci"), r, code);
      up.setStr(up.field("league"), r, "Upcoming L");
      up.setStr(up.field("datamecic"), r, "24/25 09/03/25 20:30");
      up.setStr(up.field("place1"), r, "3 (1)");
      up.setStr(up.field("txtechipa1"), r, "Alpha");
      // A known old label lets a test tell a row that was written from one that was left alone.
      up.setStr(up.field("verif"), r, "old");
    }
    st.put(betting::slot::upcomingList, std::move(up));
    Table rv("ratingv", {C("codmeci", 10), C("verif", 20)});
    // The order differs from the upcoming list on purpose of the checks: game 0101250001 is row 1
    // there and row 2 here, so a label written by row number instead of by code would land on the
    // wrong game.
    for (const char* code : {"0101250002", "0101250001", "0101250009"}) {
      const int r = rv.append();
      rv.setStr(rv.field("codmeci"), r, code);
      rv.setStr(rv.field("verif"), r, "old");
    }
    st.put(betting::slot::ratingvList, std::move(rv));
  }

  Table& games() { return tc.ctx().tables().at(betting::slot::mygames); }
  // The first argument is a table slot, so one helper reads the labels of either list.
  std::string verif(int s, int row) {
    Table& t = tc.ctx().tables().at(s);
    return t.str(t.field("verif"), row);
  }
  std::string field(const char* name, int row = 1) { return games().str(games().field(name), row); }
  Engine::Saved save(const char* code, const BetSelection& s, const char* comment = "") {
    // A new engine is made for each save, so it has to find an existing row in the table and
    // cannot rely on what an earlier one remembered.
    return Engine(tc.ctx(), code).save(s, comment);
  }

  TestContext tc;
};

TEST_F(MyGames, ANewRowIsCopiedFromTheUpcomingList) {
  // The blank after the code must not hinder the lookup, and the comment is stored without its
  // outer blanks.
  EXPECT_EQ(save("0101250001 ", homeHandicapOver(), "  a note "), Engine::Saved::Saved);
  ASSERT_EQ(games().count(), 1);
  EXPECT_EQ(field("codmeci"), "0101250001");
  EXPECT_EQ(field("verif"), "H-0.75 O2.50");
  EXPECT_EQ(field("comments"), "a note");
  // This text exists just in the upcoming list; the match table would have led to "Premier L", so
  // it proves where the row came from.
  EXPECT_EQ(field("league"), "Upcoming L");
  EXPECT_EQ(field("datamecic"), "24/25 09/03/25 20:30");
  EXPECT_EQ(field("place1"), "3 (1)");
  EXPECT_EQ(field("txtechipa1"), "Alpha");
  EXPECT_EQ(verif(betting::slot::upcomingList, 1), "H-0.75 O2.50");
  EXPECT_EQ(verif(betting::slot::upcomingList, 2), "old");
  EXPECT_EQ(verif(betting::slot::ratingvList, 2), "H-0.75 O2.50");
  EXPECT_EQ(verif(betting::slot::ratingvList, 1), "old");
}

TEST_F(MyGames, ANewRowFromTheMatchTableBuildsItsDisplayFields) {
  BetSelection custom;
  custom.custom = "value";
  EXPECT_EQ(save("0101250002", custom), Engine::Saved::Saved);
  EXPECT_EQ(field("verif"), "*value*");
  // Built from the date and time fields, this has no season in front, unlike the value copied from
  // the upcoming list.
  EXPECT_EQ(field("datamecic"), "09/03/25 19:30");
  EXPECT_EQ(field("place1"), "3 (1)");
  // Formed from "12" in place2 and "7" in place2d.
  EXPECT_EQ(field("place2"), "12 (7)");
  EXPECT_EQ(field("league"), "Premier L");
  EXPECT_EQ(games().str(games().field("orameci"), 1), "1930");
  // The lists show the label without its asterisks.
  EXPECT_EQ(verif(betting::slot::ratingvList, 1), "value");
  // A country outside the league-name table leaves the league empty.
  EXPECT_EQ(save("4601250003", custom), Engine::Saved::Saved);
  EXPECT_EQ(field("league", 2), "");
}

TEST_F(MyGames, SavingAListedGameChangesOnlyTheLabelAndTheComment) {
  save("0101250001", homeHandicapOver(), "first");
  // A marker in a field that neither the label nor the comment touches. If the second save filled
  // the row again, it would be lost.
  games().setStr(games().field("txtechipa2"), 1, "Kept");
  BetSelection draw;
  draw.result = R::Draw;
  Engine again(tc.ctx(), "0101250001");
  ASSERT_TRUE(again.listed());
  EXPECT_EQ(again.storedComment(), "first");
  EXPECT_EQ(again.storedSelection(), homeHandicapOver());
  // An empty comment is a real change here: it clears "first" and does not keep it.
  EXPECT_EQ(again.save(draw, ""), Engine::Saved::Saved);
  EXPECT_EQ(games().count(), 1);
  EXPECT_EQ(field("verif"), "X");
  EXPECT_EQ(field("comments"), "");
  EXPECT_EQ(field("txtechipa2"), "Kept");
  EXPECT_EQ(field("league"), "Upcoming L");
}

TEST_F(MyGames, RefusedSavesStoreNothing) {
  BetSelection tooLong = homeHandicapOver();
  tooLong.ggng = true;
  BetSelection custom11;
  // Two asterisks are added, so eleven characters make 13 and are too long, while the ten below
  // make 12 and just fit.
  custom11.custom = "abcdefghijk";
  BetSelection custom10;
  custom10.custom = "abcdefghij";
  struct Case {
    const char* name;
    const char* code;
    BetSelection sel;
    const char* comment;
    Engine::Saved outcome;
    const char* message;
  };
  // A comment of blanks counts as empty, so it does not save a row by itself. The unknown game has
  // a selection that fits, so it is refused for its code and not for its length.
  const Case cases[] = {
      {"nothing", "0101250001", BetSelection{}, "  ", Engine::Saved::NothingToSave, "Nothing to save here!"},
      {"thirteen characters", "0101250001", tooLong, "", Engine::Saved::TooLong,
       "The string is too long for one game!"},
      {"eleven custom characters", "0101250001", custom11, "", Engine::Saved::TooLong,
       "The string is too long for one game!"},
      {"unknown game", "9999999999", custom10, "", Engine::Saved::UnknownGame,
       "The game is not in the match table; nothing was saved."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that the count below proves one message for this case alone.
    tc.prompter.prompts.clear();
    EXPECT_EQ(save(c.code, c.sel, c.comment), c.outcome);
    EXPECT_EQ(games().count(), 0);
    ASSERT_EQ(tc.prompter.prompts.size(), 1u);
    EXPECT_EQ(tc.prompter.prompts[0].text, c.message);
  }
  // A refused save must leave the lists alone too, not just the stored table.
  EXPECT_EQ(verif(betting::slot::upcomingList, 1), "old");
  // Ten characters of custom text fit; a comment alone is "M".
  EXPECT_EQ(save("0101250001", custom10), Engine::Saved::Saved);
  EXPECT_EQ(save("0101250002", BetSelection{}, "just a note"), Engine::Saved::Saved);
  EXPECT_EQ(field("verif", 2), "M");
  EXPECT_EQ(verif(betting::slot::ratingvList, 1), "M");
}

TEST_F(MyGames, RemovingOneGameOrAll) {
  BetSelection draw;
  draw.result = R::Draw;
  save("0101250001", draw);
  save("0101250002", draw);
  // Cancel changes nothing.
  tc.prompter.answers = {false};
  // The answer is queued first, as remove asks before it acts and returns false when told no.
  EXPECT_FALSE(Engine(tc.ctx(), "0101250001").remove(false));
  EXPECT_EQ(games().count(), 2);
  EXPECT_EQ(tc.prompter.prompts.back().title, "Remove.");
  // OK removes the row from the file and its labels.
  tc.prompter.answers = {true};
  EXPECT_TRUE(Engine(tc.ctx(), "0101250001").remove(false));
  EXPECT_EQ(games().recordCount(), 1);
  // With the first row gone the other game has moved up to record 1, where field looks by default.
  EXPECT_EQ(field("codmeci"), "0101250002");
  EXPECT_EQ(verif(betting::slot::upcomingList, 1), "");
  // Removing one game clears its own labels; other rows keep theirs, whatever wrote them.
  EXPECT_EQ(verif(betting::slot::upcomingList, 2), "old");
  EXPECT_EQ(verif(betting::slot::ratingvList, 1), "X");
  // All: every label of both lists, also those that did not come from here.
  tc.prompter.answers = {true};
  // The engine is made for a game that was never saved, which shows that removing all does not
  // depend on the engine's own game.
  EXPECT_TRUE(Engine(tc.ctx(), "0101250009").remove(true));
  EXPECT_EQ(tc.prompter.prompts.back().title, "Remove all.");
  EXPECT_EQ(games().recordCount(), 0);
  // Row 2 still held "old" until now, so an empty label there shows that the whole list is cleared
  // and not just the saved games.
  for (int r = 1; r <= 2; ++r) EXPECT_EQ(verif(betting::slot::upcomingList, r), "");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(verif(betting::slot::ratingvList, r), "");
}

TEST_F(MyGames, TheRowsOutliveANewStart) {
  save("0101250002", homeHandicapOver(), "kept");
  // The lists come back with their old labels, so the selection and the comment can be read from
  // nowhere but the stored table.
  start();
  Engine again(tc.ctx(), "0101250002");
  ASSERT_TRUE(again.listed());
  EXPECT_EQ(again.storedSelection(), homeHandicapOver());
  EXPECT_EQ(again.storedComment(), "kept");
}

}  // namespace
}  // namespace zelkor::testing
