// Operations on tables: deleted records, copies by field name, sorting
// against std::stable_sort, and the clear failures of bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <fstream>
#include <random>

#include "data/table.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

// Builds n records that are the same on every run for a given seed. Scores take five values and
// seasons six, so sorts on them meet many ties, while the running number in codmeci stays unique
// and tells which record ended up where.
Table matches(int n, unsigned seed) {
  Table t("m", {C("codmeci", 10), C("sezonul", 2), N("scor1", 2), N("scor2", 2), D("datameci"), N("cotaa", 6, 2)});
  std::mt19937 rng(seed);
  for (int i = 0; i < n; ++i) {
    int r = t.append();
    char code[16];
    // Two digits, "01" and a six-digit i fill the field's 10 characters. Record 2 has i = 1, so
    // its code from position 4 on is "000001".
    std::snprintf(code, sizeof code, "%02d01%06d", 1 + int(rng() % 5), i);
    t.setStr(t.field("codmeci"), r, code);
    t.setStr(t.field("sezonul"), r, std::to_string(20 + rng() % 6));
    t.setNum(t.field("scor1"), r, rng() % 5);
    t.setNum(t.field("scor2"), r, rng() % 5);
    t.setDate(t.field("datameci"), r, Date::fromYmd(2020, 1, 1).addDays(int(rng() % 2000)));
    // The remainder runs from 0 to 899, so the value lies between 1.00 and 9.99 and keeps to two
    // decimals.
    t.setNum(t.field("cotaa"), r, 1 + (rng() % 900) / 100.0);
  }
  return t;
}

TEST(DeletedRecords, AreInvisibleToEveryOperation) {
  Table t = matches(10, 1);
  // Removing marks a record and leaves it in place: recordCount() still says 10 while count()
  // drops to 8, and the other records keep their numbers until pack().
  t.remove(2);
  t.remove(7);
  EXPECT_EQ(t.recordCount(), 10);
  EXPECT_EQ(t.count(), 8);
  std::vector<int> seen;
  t.forEach([&](int r) { seen.push_back(r); });
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 5, 6, 8, 9, 10}));
  EXPECT_EQ(t.countIf([](int) { return true; }), 8);
  // Record 2 meets the condition too, but it is deleted, so the first match is 3.
  EXPECT_EQ(t.locate([](int r) { return r >= 2; }), 3);
  EXPECT_EQ(t.sortedRows({{t.field("scor1")}}).size(), 8u);
  EXPECT_EQ(t.clone("c").count(), 8);
  Table other = t.emptyCopy("o");
  EXPECT_EQ(other.appendFrom(t), 8);
  t.recall(2);
  EXPECT_EQ(t.count(), 9);
  // Record 2 was recalled just before, so record 7 alone is dropped and 9 remain.
  t.pack();
  EXPECT_EQ(t.recordCount(), 9);
  // The recalled record still holds its own data: the code made with i = 1.
  EXPECT_EQ(t.str(t.field("codmeci"), 2).substr(4), "000001");
}

TEST(AppendFrom, MatchesFieldsByNameCutsTextAndRefusesNumbersTooWide) {
  Table src("s", {C("nume", 30), N("rating", 6), C("extra", 3), N("locul", 3)});
  int r = src.append();
  src.setStr(src.field("nume"), r, "A very long team name indeed");
  src.setNum(src.field("rating"), r, 1500);
  src.setNum(src.field("locul"), r, 7);
  // The fields stand in another order than in the source, and each side has names the other lacks.
  // Source fields without a partner are dropped; notinsrc stays blank.
  Table dst("d", {N("locul", 2), C("nume", 10), C("notinsrc", 4)});
  dst.appendFrom(src);
  ASSERT_EQ(dst.count(), 1);
  EXPECT_EQ(dst.str(dst.field("nume"), 1), "A very lon");
  EXPECT_EQ(dst.num(dst.field("locul"), 1), 7);
  EXPECT_EQ(dst.str(dst.field("notinsrc"), 1), "");

  // 100 fits the source's three digits but not the two of the target. Text is cut to fit, whereas
  // a number must fail, since a cut number would be a different value.
  src.setNum(src.field("locul"), r, 100);
  try {
    dst.appendFrom(src);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::NumericOverflow);
    EXPECT_NE(f.message().find("locul"), std::string::npos) << f.message();
  }
  // The one record is from the first, successful append.
  EXPECT_EQ(dst.count(), 1) << "a failed append adds nothing";
}

TEST(CopyTo, KeepsTheNamedFieldsInOrder) {
  Table t = matches(20, 2);
  // The row list sets the order as well as the choice: new record 1 comes from record 5, new
  // record 2 from record 3.
  Table c = t.copyTo("c", {"scor2", "codmeci"}, {5, 3});
  ASSERT_EQ(c.fieldCount(), 2);
  EXPECT_EQ(c.schema()[0].name, "scor2");
  EXPECT_EQ(c.count(), 2);
  EXPECT_EQ(c.str(c.field("codmeci"), 1), t.str(t.field("codmeci"), 5));
  EXPECT_EQ(c.num(c.field("scor2"), 2), t.num(t.field("scor2"), 3));
  EXPECT_THROW(t.copyTo("x", {"nosuchfield"}), Failure);
}

// The sorted copy against std::stable_sort over the same keys.
TEST(Sort, AgreesWithStableSortOnSeveralKeys) {
  for (unsigned seed : {3u, 4u, 5u}) {
    Table t = matches(2000, seed);
    for (int r = 1; r <= 2000; r += 17) t.remove(r);
    Field sez = t.field("sezonul"), s1 = t.field("scor1"), day = t.field("datameci"), odds = t.field("cotaa");
    // The flag means descending, as the comparison below spells out: season and date run down,
    // score and cotaa run up.
    std::vector<SortKey> keys = {{sez, true}, {s1, false}, {day, true}, {odds, false}};
    // rows() leaves out the deleted records and gives the starting order that stable_sort keeps
    // for equal keys.
    std::vector<int> expected = t.rows();
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
      if (t.str(sez, a) != t.str(sez, b)) return t.str(sez, a) > t.str(sez, b);
      if (t.num(s1, a) != t.num(s1, b)) return t.num(s1, a) < t.num(s1, b);
      if (t.date(day, a) != t.date(day, b)) return t.date(day, a) > t.date(day, b);
      return t.num(odds, a) < t.num(odds, b);
    });
    // Compares whole lists of record numbers, so records with equal keys must also come out in
    // their original order.
    EXPECT_EQ(t.sortedRows(keys), expected);
    Table sorted = t.sortedCopy("s", keys);
    ASSERT_EQ(sorted.count(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); i += 97)
      EXPECT_EQ(sorted.str(sorted.field("codmeci"), int(i + 1)), t.str(t.field("codmeci"), expected[i]));
  }
}

// One date key, the sort of every list by date: days close together (a
// season) and days centuries apart, empty dates among them, both ways, over
// the table's rows and over rows in an order of their own.
TEST(Sort, ByOneDateAgreesWithStableSort) {
  // With 40 days, about 70 records share each date, which tests the order of ties. 200000 days
  // reach more than five centuries past 1900, which tests a wide range of keys.
  for (int spread : {40, 2000, 200000}) {
    SCOPED_TRACE(spread);
    Table t = matches(3000, unsigned(spread));
    const Field day = t.field("datameci");
    std::mt19937 rng(unsigned(spread) + 1);
    t.forEach([&](int r) {
      // Every 13th record gets an empty date; the expected list places it by Date's own
      // comparison.
      t.setDate(day, r, r % 13 == 0 ? Date() : Date::fromYmd(1900, 1, 1).addDays(int(rng() % unsigned(spread))));
    });
    for (int r = 5; r <= 3000; r += 31) t.remove(r);
    // In a shuffled list, ties must follow the order of the list passed in, not the record
    // numbers.
    std::vector<int> scrambled = t.rows();
    std::shuffle(scrambled.begin(), scrambled.end(), rng);
    for (const std::vector<int>& rows : {t.rows(), scrambled})
      for (bool down : {false, true}) {
        std::vector<int> expected = rows;
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
          // Descending swaps the operands instead of reversing an ascending result, because a
          // reversal would also turn round the records with equal dates.
          return down ? t.date(day, b) < t.date(day, a) : t.date(day, a) < t.date(day, b);
        });
        EXPECT_EQ(t.sortedRows({{day, down}}, rows), expected) << (down ? "descending" : "ascending");
      }
  }
}

TEST(Reorder, MovesWholeRecordsDeletedOnesTooAndRefusesAnythingButAPermutation) {
  Table t = matches(5, 8);
  t.remove(2);
  const Field code = t.field("codmeci");
  std::vector<std::string> before;
  for (int r = 1; r <= 5; ++r) before.push_back(t.str(code, r));
  // Each entry names the old record that moves to that position: new record 1 is old 5, new record
  // 4 is old 1. The list must cover deleted records too, and record 2 stays where it was with its
  // mark.
  t.reorder({5, 2, 4, 1, 3});
  EXPECT_EQ(t.str(code, 1), before[4]);
  EXPECT_TRUE(t.isDeleted(2));
  EXPECT_EQ(t.str(code, 4), before[0]);
  // In turn: one record too few, a record named twice, a number below 1, and a number past the
  // last record. The last three have the right length, so checking the length alone would not
  // refuse them.
  for (const std::vector<int>& bad : std::vector<std::vector<int>>{{1, 2, 3, 4}, {1, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 6}}) {
    EXPECT_THROW(t.reorder(bad), Failure);
    // A refused list leaves the order from the successful reorder untouched.
    EXPECT_EQ(t.str(code, 1), before[4]);
  }
}

TEST(BadUse, IsAClearFailureNeverACrash) {
  Table t = matches(3, 6);
  // Record numbers run from 1 to 3 here, so 0 and 4 are the nearest numbers outside on either
  // side.
  EXPECT_THROW(t.num(t.field("scor1"), 0), Failure);
  EXPECT_THROW(t.num(t.field("scor1"), 4), Failure);
  EXPECT_THROW(t.num(t.field("codmeci"), 1), Failure);
  // A Field built by hand can carry an index beyond the table's six fields, so the index has to be
  // checked on use.
  EXPECT_THROW(t.str(Field{99}, 1), Failure);
  EXPECT_THROW(t.field("nosuch"), Failure);
  EXPECT_THROW(Table("x", {C("a", 0)}), Failure);
  // Field names are compared without regard to case, so "a" and "A" count as duplicates.
  EXPECT_THROW(Table("x", {C("a", 1), C("A", 2)}), Failure);
  // The name has 11 characters; a table file's field descriptor holds 10 and a closing zero byte.
  EXPECT_THROW(Table("x", {C("elevenchars", 1)}), Failure);
  EXPECT_THROW(t.setNull(t.field("scor1"), 1), Failure);
}

// Malformed files: each fault named in the failure.
TEST(BadFiles, AreRefusedWithTheFileAndTheFault) {
  TempDir dir;
  auto files = makeRealFiles();
  // The memo field makes saveAs write g.fpt beside g.dbf, which the memo cases at the end rely on.
  Table good("g", {C("a", 4), N("n", 3), M("m")});
  int r = good.append();
  good.setStr(good.field("m"), r, "memo");
  good.saveAs(*files, dir / "g.dbf");
  std::string bytes = files->readAll(dir / "g.dbf");

  struct Case {
    const char* name;
    std::string content;
    int number;
    const char* words;
  };
  // Overwrites bytes in a copy of the good file without changing its length, so each case carries
  // a single fault. Patches containing zero bytes are passed with an explicit length, as a plain
  // literal would end at the first zero.
  auto patched = [&](size_t at, std::string b) {
    std::string s = bytes;
    s.replace(at, b.size(), b);
    return s;
  };
  std::string badType = bytes;
  // The header takes 32 bytes and each field descriptor another 32, with the type letter at offset
  // 11. This changes the type of the first field, "a".
  badType[32 + 11] = 'G';
  // Cuts the file right after the third descriptor, before the byte that ends the field list.
  std::string noTerminator = bytes.substr(0, 32 + 32 * 3);
  // Numbers in the header are little-endian: "\xff\x7f" at byte 8 claims a header of 32767 bytes,
  // and the count at byte 4 claims 9 records where the file has one. A record length of 5 is less
  // than the deletion mark and the first two fields need, 1 + 4 + 3 = 8. Empty words match any
  // message, leaving the number and the path to be checked.
  const Case cases[] = {
      {"empty file", "", err::NotATable, "cut short"},
      {"truncated header", bytes.substr(0, 20), err::NotATable, "cut short"},
      {"unknown kind", patched(0, "\x07"), err::NotATable, "unknown table kind"},
      {"general field", badType, err::NotATable, "type G"},
      {"header past the end", patched(8, std::string("\xff\x7f", 2)), err::NotATable, "header length"},
      {"record length wrong", patched(10, std::string("\x05\x00", 2)), err::NotATable, "add up"},
      {"count far too high", patched(4, std::string("\x09\x00\x00\x00", 4)), err::TableCorrupted, "header says"},
      {"field list not terminated", noTerminator, err::NotATable, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No memo file lies beside bad.dbf, yet no case expects FileMissing: faults in the table
    // itself must be reported first.
    Path p = dir / "bad.dbf";
    { std::ofstream(p, std::ios::binary) << c.content; }
    try {
      Table::open(*files, p);
      ADD_FAILURE() << "opened";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), c.number) << f.message();
      EXPECT_NE(f.message().find(p.string()), std::string::npos) << f.message();
      EXPECT_NE(f.message().find(c.words), std::string::npos) << f.message();
    }
  }
  // A memo pointer outside the memo file.
  {
    std::string memo = files->readAll(dir / "g.fpt");
    // The first 512 bytes are the memo file's header, so the record's memo pointer now leads past
    // the end.
    files->writeAll(dir / "g.fpt", memo.substr(0, 512));
    try {
      Table::open(*files, dir / "g.dbf");
      ADD_FAILURE() << "opened";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), err::TableCorrupted);
      EXPECT_NE(f.message().find("outside the memo file"), std::string::npos) << f.message();
    }
    // With the memo file gone, the table is refused even though g.dbf itself is present and
    // unchanged.
    files->remove(dir / "g.fpt");
    try {
      Table::open(*files, dir / "g.dbf");
      ADD_FAILURE() << "opened";
    } catch (const Failure& f) {
      EXPECT_EQ(f.number(), err::FileMissing) << f.message();
    }
  }
  try {
    Table::open(*files, dir / "none.dbf");
    ADD_FAILURE() << "opened";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::FileMissing);
  }
}

}  // namespace

// Every kind of change moves the stamp; reading does not, and no two
// tables, a reopened one included, share a stamp.
TEST(Version, MovesWithEveryChangeOfTheRecords) {
  TempDir dir("zk-version");
  auto files = makeRealFiles();
  Table t = matches(6, 3);
  const Field score = t.field("scor1");
  struct Change { const char* name; std::function<void(Table&)> apply; };
  // The changes run in this order on one table, each starting from what the last one left: recall
  // needs the remove before it, and zap comes last because it empties the table.
  const Change changes[] = {
      {"setNum", [&](Table& x) { x.setNum(score, 1, 4); }},
      {"setStr", [&](Table& x) { x.setStr(x.field("sezonul"), 2, "19"); }},
      {"setDate", [&](Table& x) { x.setDate(x.field("datameci"), 3, Date::fromYmd(2021, 5, 5)); }},
      {"append", [](Table& x) { x.append(); }},
      {"appendBlank", [](Table& x) { x.appendBlank(2); }},
      {"appendFrom", [](Table& x) { x.appendRecords(x, {1}); }},
      {"remove", [](Table& x) { x.remove(2); }},
      {"recall", [](Table& x) { x.recall(2); }},
      {"pack", [](Table& x) { x.remove(1); x.pack(); }},
      {"sort", [&](Table& x) { x.sort({{score, true}}); }},
      {"replaceContent", [](Table& x) { x.replaceContent(matches(3, 9)); }},
      {"replaceContent from a copy", [](Table& x) {
         // A const table cannot be moved from, so this goes through replacing from a copy, where
         // the case above hands over a temporary.
         const Table other = matches(4, 9);
         x.replaceContent(other);
       }},
      {"zap", [](Table& x) { x.zap(); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    const uint64_t before = t.version();
    c.apply(t);
    EXPECT_NE(t.version(), before);
  }
  const uint64_t now = t.version();
  (void)t.count();
  (void)t.sortedRows({{score}});
  EXPECT_EQ(t.version(), now);

  // A field's own stamp moves with writes of that field and with changes
  // of the records as a whole, never with writes of another field.
  struct FieldChange { const char* name; std::function<void(Table&)> apply; bool otherMoves; };
  // Starts afresh, since zap left the table without records. The schema is the same, so the score
  // field found earlier still applies.
  t = matches(6, 3);
  const Field scor2 = t.field("scor2");
  const FieldChange fieldChanges[] = {
      {"setNum", [&](Table& x) { x.setNum(score, 1, 2); }, false},
      {"setNums", [&](Table& x) { x.setNums(score, std::vector<int>{1}, std::vector<double>{3}); }, false},
      {"setNums of several fields", [&](Table& x) {
         // Both columns view the same one-element vector, so record 1 gets 4 in each of the two
         // fields.
         const std::vector<double> v{4};
         const std::span<const double> columns[] = {v, v};
         x.setNums(std::vector<Field>{score, x.field("cotaa")}, std::vector<int>{1}, columns);
       }, false},
      {"setTexts on another field", [&](Table& x) { x.setTexts(x.field("sezonul"), std::vector<int>{1}, "21"); }, false},
      {"append", [](Table& x) { x.append(); }, true},
      {"sort", [&](Table& x) { x.sort({{scor2, true}}); }, true},
      {"remove", [](Table& x) { x.remove(1); }, true},
  };
  for (const FieldChange& c : fieldChanges) {
    SCOPED_TRACE(c.name);
    const uint64_t own = t.fieldVersion(score), other = t.fieldVersion(scor2);
    c.apply(t);
    // The case's name decides what is expected: a name containing "another" means score's stamp
    // must stay, any other name means it must move. Keep this in mind when renaming or adding
    // cases.
    if (std::string_view(c.name).find("another") == std::string_view::npos) { EXPECT_NE(t.fieldVersion(score), own); }
    else { EXPECT_EQ(t.fieldVersion(score), own); }
    EXPECT_EQ(t.fieldVersion(scor2) != other, c.otherMoves);
    // A field's stamp may equal the table's but never runs ahead of it.
    EXPECT_LE(t.fieldVersion(score), t.version());
  }

  // A file-backed table, reopened in the same place, is another state.
  const Path path = dir.path() / "m.dbf";
  matches(4, 5).saveAs(*files, path);
  Table a = Table::open(*files, path);
  const uint64_t first = a.version();
  a.setNum(a.field("scor1"), 1, 3);
  EXPECT_NE(a.version(), first);
  // The right side is evaluated first, so the file is opened again while a still holds the earlier
  // table.
  a = Table::open(*files, path);
  EXPECT_NE(a.version(), first);
  // The same seed gives equal content, yet the stamps differ: a stamp identifies a table's state
  // and is not a digest of its data.
  EXPECT_NE(matches(1, 1).version(), matches(1, 1).version());
}
