// The rating-and-yield screen's tables in the data folder: created from
// their layouts when missing, pages 1 and 2's emptied and page 3's six
// rows reset at each opening (four or eight rows made six again), a file
// that does not open keeping the screen closed, and slots of their own
// that close only what they opened.
#include <gtest/gtest.h>

#include "data/slots.h"
#include "private/fixture.h"
#include "private/ratingyieldscreen.h"
#include "private/ratingyieldtables.h"

namespace zelkor::privatescreens::testing {
namespace {

std::vector<std::string> captions(const Table& t) {
  std::vector<std::string> out;
  t.forEach([&](int r) { out.push_back(t.str(t.field("season"), r)); });
  return out;
}

double figureSum(const Table& t) {
  double s = 0;
  t.forEach([&](int r) {
    for (int f = 1; f < t.fieldCount(); ++f) s += std::abs(t.num(Field{f}, r));
  });
  return s;
}

// marvok2 written with `rows` rows, each caption "Row n" and each figure 7.
void writeHeadToHead(Fixture& f, int rows) {
  Table t("marvok2", headToHeadSchema());
  for (int r = 1; r <= rows; ++r) {
    t.setStr(t.field("season"), t.append(), "Row " + std::to_string(r));
    for (int c = 1; c < t.fieldCount(); ++c) t.setNum(Field{c}, r, 7);
  }
  f.realFiles().createDirectories(f.ctx().folders().baze);
  t.saveAs(f.realFiles(), f.ctx().folders().baze / "marvok2.dbf");
}

const std::vector<std::string> kShipped = {"Season 2018/2019", "Season 2017/2018", "Season 2016/2017",
                                           "Season 2015/2016", "H2H last games",   "League last games"};

TEST(RatingYieldTables, MissingTablesAreCreatedFromTheirLayouts) {
  Fixture f;
  {
    RatingYieldTables t(f.ctx().tables(), marvokParams());
    EXPECT_TRUE(t.yield->empty());
    EXPECT_EQ(captions(*t.headToHead), kShipped);
    EXPECT_EQ(figureSum(*t.headToHead), 0);
    for (const char* name : {"marvok", "marvok0", "marvok1", "marvok2"})
      EXPECT_TRUE(f.realFiles().exists(f.ctx().folders().baze / (std::string(name) + ".dbf"))) << name;
    EXPECT_EQ(t.yield.slot(), slotOf("marvok"));
  }
  // The unload closed every slot.
  for (const char* name : {"marvok", "marvok0", "marvok1", "marvok2"}) EXPECT_FALSE(f.ctx().tables().isOpen(slotOf(name)));
}

TEST(RatingYieldTables, TheHeadToHeadTableHasSixRowsAfterOpening) {
  struct Case {
    int rows;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {4, kShipped},
      {8, kShipped},
      // Six rows are captioned from the screen's season too.
      {6, kShipped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    Fixture f;
    writeHeadToHead(f, c.rows);
    RatingYieldTables t(f.ctx().tables(), marvokParams());
    EXPECT_EQ(captions(*t.headToHead), c.want);
    EXPECT_EQ(figureSum(*t.headToHead), 0);
    EXPECT_EQ(t.headToHead->recordCount(), kHeadToHeadRows);
  }
}

// The screens that share `marvok2` caption rows 1 to 4 by their own
// seasons: `frmsappol` from the release's S, `frmmarvok` the shipped texts.
TEST(RatingYieldTables, EachScreenCaptionsTheSeasonRowsFromItsOwnSeason) {
  Fixture f;
  writeHeadToHead(f, 6);
  f.ctx().state().selection.vpsezoncurentnr = 25;
  {
    RatingYieldTables t(f.ctx().tables(), sappolParams(), &f.ctx().state());
    EXPECT_EQ(captions(*t.headToHead), (std::vector<std::string>{"Season 2024/2025", "Season 2023/2024",
                                                                 "Season 2022/2023", "Season 2021/2022",
                                                                 "H2H last games", "League last games"}));
  }
  RatingYieldTables t(f.ctx().tables(), marvokParams(), &f.ctx().state());
  EXPECT_EQ(captions(*t.headToHead), kShipped);
}

TEST(RatingYieldTables, PagesOneAndTwoStartEmpty) {
  Fixture f;
  {
    RatingYieldTables t(f.ctx().tables(), marvokParams());
    for (ScreenTable* s : {&t.yield, &t.ratings, &t.shown}) (*s)->setStr((*s)->field("team"), (*s)->append(), "Alder");
  }
  RatingYieldTables t(f.ctx().tables(), marvokParams());
  EXPECT_TRUE(t.yield->empty());
  EXPECT_TRUE(t.ratings->empty());
  EXPECT_TRUE(t.shown->empty());
}

TEST(RatingYieldTables, ATableThatDoesNotOpenKeepsTheScreenClosed) {
  Fixture f;
  f.realFiles().createDirectories(f.ctx().folders().baze);
  f.realFiles().writeAll(f.ctx().folders().baze / "marvok1.dbf", "not a table");
  EXPECT_THROW(RatingYieldTables(f.ctx().tables(), marvokParams()), Failure);
  for (const char* name : {"marvok", "marvok0", "marvok1", "marvok2"}) EXPECT_FALSE(f.ctx().tables().isOpen(slotOf(name)));
}

TEST(RatingYieldTables, SlotsOfTheirOwn) {
  std::set<int> seen;
  for (const char* name : {"marvok", "marvok0", "marvok1", "MARVOK2"}) {
    const int s = slotOf(name);
    EXPECT_GE(s, kPrivateSlotFirst);
    EXPECT_LE(s, kPrivateSlotLast);
    EXPECT_EQ(slotEntry(s), nullptr);  // no shared slot
    EXPECT_TRUE(seen.insert(s).second);
  }
  EXPECT_THROW(slotOf("meciuri"), Failure);

  // A table opened over the slot since belongs to its opener.
  Fixture f;
  auto screen = std::make_unique<ScreenTable>(f.ctx().tables(), "marvok");
  Table& other = f.ctx().tables().put(slotOf("marvok"), Table("other", {C("x", 1)}));
  screen.reset();
  EXPECT_EQ(f.ctx().tables().find(slotOf("marvok")), &other);
}

}  // namespace
}  // namespace zelkor::privatescreens::testing
