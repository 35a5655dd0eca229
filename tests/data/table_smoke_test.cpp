/*
 * Takes a table built in memory through saveAs and open, then changes the opened table and opens
 * the file a second time to see that the changes reached it.
 */
#include <gtest/gtest.h>

#include "data/table.h"

using namespace zelkor;

TEST(TableSmoke, RoundTripThroughFile) {
  auto files = makeRealFiles();
  Path dir = std::filesystem::temp_directory_path() / "zk_smoke";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Table t("m", {C("codmeci", 10), N("scor1", 2), N("cota", 6, 2), D("datameci"), L("ok"), M("note")});
  int r = t.append();
  t.setStr(t.field("codmeci"), r, "0101000001");
  t.setNum(t.field("scor1"), r, 3);
  t.setNum(t.field("cota"), r, 2.675);
  t.setDate(t.field("datameci"), r, Date::fromYmd(2025, 2, 19));
  t.setFlag(t.field("ok"), r, true);
  t.setStr(t.field("note"), r, "héllo");
  t.saveAs(*files, dir / "m.dbf");
  Table u = Table::open(*files, dir / "m.dbf");
  ASSERT_EQ(u.count(), 1);
  EXPECT_EQ(u.str(u.field("codmeci"), 1), "0101000001");
  EXPECT_EQ(u.num(u.field("scor1"), 1), 3);
  // 2.675 is rounded to the field's two decimals, upwards, though the nearest double lies slightly
  // below it.
  EXPECT_DOUBLE_EQ(u.num(u.field("cota"), 1), 2.68);
  EXPECT_EQ(u.date(u.field("datameci"), 1), Date::fromYmd(2025, 2, 19));
  EXPECT_TRUE(u.flag(u.field("ok"), 1));
  EXPECT_EQ(u.str(u.field("note"), 1), "héllo");
  int r2 = u.append();
  u.setStr(u.field("note"), r2, "second");
  u.setNum(u.field("scor1"), r2, 1);
  // u was neither saved nor closed, so its append and sets must have gone to the file by
  // themselves.
  Table v = Table::open(*files, dir / "m.dbf");
  EXPECT_EQ(v.count(), 2);
  EXPECT_EQ(v.str(v.field("note"), 2), "second");
  // Two places hold at most 99.
  EXPECT_THROW(v.setNum(v.field("scor1"), 1, 100), Failure);
}
