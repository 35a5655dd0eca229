// Round trips of every field type through every file flavour, and the
// write-through of changes to an open file.

#include <gtest/gtest.h>

#include <cmath>

#include <random>

#include "data/table.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

struct FormatCase {
  const char* name;
  TableFormat format;
  bool binaryTypes;  // I B Y T and null flags exist only in Visual FoxPro
};

// The last case differs from the first in its code page alone, so when only one of the two fails,
// the text conversion is the place to look.
std::vector<FormatCase> formats() {
  TableFormat vfp;
  vfp.backlink = "..\\baze\\zelkor.dbc";
  TableFormat fox2{DbfKind::FoxPro2, 0x03, {}, 64};
  TableFormat db3{DbfKind::DBase3, 0x03, {}, 512};
  TableFormat db4{DbfKind::DBase4, 0x03, {}, 512};
  TableFormat cp1250 = vfp;
  cp1250.codePage = 0xC8;
  return {{"vfp", vfp, true}, {"foxpro2", fox2, false}, {"dbase3", db3, false}, {"dbase4", db4, false},
          {"vfp_cp1250", cp1250, true}};
}

// The extra fields go in under the same flag that fill takes. The two must agree, since fill looks
// these fields up by name.
Schema schemaFor(const FormatCase& fc) {
  Schema s = {C("name", 20), N("goals", 3), N("odds", 7, 3), F("ratio", 10, 4), D("day"), L("played"), M("notes")};
  if (fc.binaryTypes) {
    s.push_back(I("count"));
    s.push_back(B("exact", 2));
    s.push_back(Y("stake"));
    s.push_back(T("stamp"));
    FieldDef nullableGoals = N("maybe", 4);
    nullableGoals.nullable = true;
    s.push_back(nullableGoals);
  }
  return s;
}

// Fills record r with values drawn from rng; the same seed gives the same
// values, so the expected table is rebuilt for the comparison.
void fill(Table& t, int r, std::mt19937& rng, bool binaryTypes, bool cp1250) {
  // From -99 to 999 is all that three places can hold, as the minus sign takes one of them.
  std::uniform_int_distribution<int> small(-99, 999);
  const char* names[] = {"Dinamo", "Śląsk Wrocław", "Câmara de Lobos", "", "  leading blanks", "Ørn"};
  // The 6 is the number of names above and has to change with the list.
  std::string name = names[rng() % 6];
  if (!cp1250 && name == "Śląsk Wrocław") name = "Slask Wroclaw";  // not in cp1252
  t.setStr(t.field("name"), r, name);
  t.setNum(t.field("goals"), r, small(rng));
  // At most 99.999, which takes six of the seven places.
  t.setNum(t.field("odds"), r, (rng() % 100000) / 1000.0);
  // The cast comes before the subtraction because rng yields unsigned numbers, and a small one
  // less 1000000 would wrap to a huge value. The result runs from -100 to 99.9999.
  t.setNum(t.field("ratio"), r, ((int)(rng() % 2000000) - 1000000) / 10000.0);
  // One record in five gets an empty date. Days stop at 28, so every month and year drawn gives a
  // real date.
  t.setDate(t.field("day"), r, rng() % 5 ? Date::fromYmd(1990 + rng() % 40, 1 + rng() % 12, 1 + rng() % 28) : Date());
  t.setFlag(t.field("played"), r, rng() % 2);
  // A third of the memos are empty and the others have up to 699 equal letters. The closing é
  // makes the memo text pass through the code page as well.
  std::string memo = rng() % 3 ? std::string(rng() % 700, 'a' + char(rng() % 26)) + " é" : "";
  t.setStr(t.field("notes"), r, memo);
  if (binaryTypes) {
    // rng gives 32 bits, so the cast makes about half of the values negative, and both signs get
    // stored.
    t.setNum(t.field("count"), r, int(rng()) / 2);
    // Dividing by a power of two is exact in a double, so the value can be compared without any
    // tolerance after the round trip.
    t.setNum(t.field("exact"), r, std::ldexp(double(rng()), -20));
    // Widened to 64 bits so the difference can be negative, then cut to the four decimals a
    // currency field keeps: from -200000 to 229496.7295.
    t.setNum(t.field("stake"), r, (int64_t(rng()) - 2000000000) / 10000.0);
    // A day has 86400000 milliseconds, so the remainder always falls within the day.
    t.setDateTime(t.field("stamp"), r, DateTime{Date::fromYmd(2024, 1 + rng() % 12, 1), int(rng() % 86400000)});
    if (rng() % 2) t.setNull(t.field("maybe"), r);
    else t.setNum(t.field("maybe"), r, rng() % 1000);
  }
}

// Pairs the visible records by position and not by number, so a table with deleted records can
// equal one without them. The trace gives that position too: with record 5 deleted, its record 5
// is number 6 in the table.
void expectSame(const Table& a, const Table& b) {
  // An ASSERT, because with unequal counts rb[k] below could run past its end. It leaves only this
  // function; the calling test goes on.
  ASSERT_EQ(a.count(), b.count());
  ASSERT_EQ(a.fieldCount(), b.fieldCount());
  std::vector<int> ra = a.rows(), rb = b.rows();
  for (size_t k = 0; k < ra.size(); ++k)
    for (int f = 0; f < a.fieldCount(); ++f) {
      SCOPED_TRACE("record " + std::to_string(k + 1) + " field " + a.schema()[size_t(f)].name);
      Field h{f};
      EXPECT_EQ(a.isNull(h, ra[k]), b.isNull(h, rb[k]));
      // Only the null flags have to match for a null; whatever value lies under it is not
      // compared.
      if (!a.isNull(h, ra[k])) {
        EXPECT_EQ(a.get(h, ra[k]), b.get(h, rb[k]));
      }
    }
}

// The case by its name in test listings, not as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, EveryTypeSurvivesSaveAndOpen) {
  const FormatCase& fc = GetParam();
  TempDir dir;
  auto files = makeRealFiles();
  Table t("t", schemaFor(fc), fc.format);
  // The fixed seed makes a failing record come out the same on the next run.
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) fill(t, t.append(), rng, fc.binaryTypes, fc.format.codePage == 0xC8);
  t.remove(5);
  t.saveAs(*files, dir / "t.dbf");
  Table back = Table::open(*files, dir / "t.dbf");
  // These come from the file alone, since open is not told the format.
  EXPECT_EQ(back.format().kind, fc.format.kind);
  EXPECT_EQ(back.format().codePage, fc.format.codePage);
  EXPECT_EQ(back.format().backlink, fc.format.backlink);
  expectSame(t, back);
}

TEST_P(FormatTest, ChangesAreWrittenThroughAtOnce) {
  const FormatCase& fc = GetParam();
  TempDir dir;
  auto files = makeRealFiles();
  Table t = Table::create(*files, dir / "w.dbf", schemaFor(fc), fc.format);
  std::mt19937 rng(11);
  for (int i = 0; i < 40; ++i) fill(t, t.append(), rng, fc.binaryTypes, fc.format.codePage == 0xC8);
  // Overwrite some values, memos included, and delete and recall records.
  for (int r = 1; r <= 40; r += 3) fill(t, r, rng, fc.binaryTypes, fc.format.codePage == 0xC8);
  t.remove(2);
  t.remove(3);
  t.recall(3);
  // Opened while t is still alive, so it sees only what has already reached the file and nothing
  // that closing t might add.
  Table again = Table::open(*files, dir / "w.dbf");
  EXPECT_TRUE(again.isDeleted(2));
  EXPECT_FALSE(again.isDeleted(3));
  expectSame(t, again);
  // Whole-table changes: pack, sort, zap.
  t.pack();
  t.sort({{t.field("goals"), true}});
  expectSame(t, Table::open(*files, dir / "w.dbf"));
  t.zap();
  EXPECT_EQ(Table::open(*files, dir / "w.dbf").count(), 0);
  // An emptied table must take records again, memo included.
  fill(t, t.append(), rng, fc.binaryTypes, fc.format.codePage == 0xC8);
  expectSame(t, Table::open(*files, dir / "w.dbf"));
}

// Test names may hold only letters, digits and underscores, so the names in formats() must keep to
// these.
INSTANTIATE_TEST_SUITE_P(Formats, FormatTest, ::testing::ValuesIn(formats()),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers are stored as the file would give them back.
TEST(NumberFields, RoundAndRefuseWhatDoesNotFit) {
  struct Case {
    const char* name;
    int width, decimals;
    double value;
    bool fits;
    double stored;
  };
  // As a double 2.675 lies slightly below its decimal value, yet 2.68 is expected. The width
  // counts every character: 10.00 needs five places where four are given, 99.96 becomes 100.0 and
  // needs five as well, and 0.5 fits three as .50.
  const Case cases[] = {
      {"rounds half away from zero", 6, 2, 2.675, true, 2.68},
      {"negative rounds away", 6, 2, -2.675, true, -2.68},
      {"whole width used", 3, 0, 999, true, 999},
      {"one digit too many", 3, 0, 1000, false, 0},
      {"sign takes a place", 3, 0, -99, true, -99},
      {"sign does not fit", 3, 0, -100, false, 0},
      {"leading zero may go", 3, 2, 0.5, true, 0.5},
      {"decimals need the point", 4, 2, 10.0, false, 0},
      {"rounded up past the width", 4, 1, 99.96, false, 0},
      {"one place", 1, 0, 9, true, 9},
      {"one place, a sign", 1, 0, -1, false, 0},
      {"not a number", 3, 0, std::nan(""), false, 0},
      {"infinite", 3, 0, -INFINITY, false, 0},
  };
  // One value at a time, in bulk (which takes whole numbers its own way),
  // and in bulk after another field of the same call, which keeps its old
  // value when this one fails.
  for (int bulk : {0, 1, 2})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (bulk == 1 ? ", in bulk" : bulk == 2 ? ", in bulk with another field" : ""));
      Table t("n", {N("w", 6, 2), N("v", c.width, c.decimals)});
      int r = t.append();
      auto write = [&] {
        if (bulk == 2) {
          // w comes first in the call and its 1.5 is valid, so storing field by field would
          // already have changed it when v is refused.
          const std::vector<double> w{1.5}, v{c.value};
          const std::span<const double> columns[] = {w, v};
          t.setNums(std::vector<Field>{t.field("w"), t.field("v")}, std::vector<int>{r}, columns);
        } else if (bulk == 1) {
          t.setNums(t.field("v"), std::vector<int>{r}, std::vector<double>{c.value});
        } else {
          t.setNum(t.field("v"), r, c.value);
        }
      };
      if (c.fits) {
        write();
        EXPECT_DOUBLE_EQ(t.num(t.field("v"), r), c.stored);
        // Outside the call with two fields nothing touches w, and a number never set reads as 0.
        EXPECT_EQ(t.num(t.field("w"), r), bulk == 2 ? 1.5 : 0);
      } else {
        try {
          write();
          ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
          EXPECT_EQ(f.number(), err::NumericOverflow);
          // In the call with two fields the message must name the one that did not fit, v, and not
          // the first.
          EXPECT_NE(f.message().find("field v"), std::string::npos) << f.message();
        }
        // After a refusal w still reads 0 in all three ways of writing.
        EXPECT_EQ(t.num(t.field("w"), r), 0);
      }
    }
}

TEST(TextFields, TooLongIsAFailureAndFitCutsOnPurpose) {
  Table t("s", {C("code", 5)});
  int r = t.append();
  t.setStr(t.field("code"), r, "01001   ");  // trailing blanks may go
  EXPECT_EQ(t.str(t.field("code"), r), "01001");
  EXPECT_EQ(t.raw(t.field("code"), r), "01001");
  EXPECT_THROW(t.setStr(t.field("code"), r, "010011"), Failure);
  EXPECT_EQ(t.str(t.field("code"), r), "01001");
  // The cut counts characters, not bytes: abcdé is five characters but six bytes in UTF-8, and the
  // é is not split.
  EXPECT_EQ(t.fit(t.field("code"), "abcdéfg"), "abcdé");
  t.setStr(t.field("code"), r, "é");
  // One byte for the é and four blanks to fill the five places; str would drop those blanks, raw
  // shows them.
  EXPECT_EQ(t.raw(t.field("code"), r), "\xE9    ");  // cp1252 in storage
}

}  // namespace

namespace {

// Files of other writers laid out otherwise than ours: changes written
// through go where the file's own header says, until a rewrite makes the
// file ours.
TEST(OtherWritersLayouts, ChangesGoWhereTheFilesOwnHeaderSays) {
  auto files = makeRealFiles();
  struct Layout {
    const char* name;
    TableFormat written;
    std::string (*edit)(std::string);  // the file as the other writer left it
  };
  const Layout cases[] = {
      {"a header longer than its field list", TableFormat{DbfKind::DBase3, 0x03, {}, 512},
       [](std::string dbf) {
         // Bytes 8 and 9 hold the length of the header, low byte first, which is also where the
         // first record starts.
         const size_t header = uint8_t(dbf[8]) | uint8_t(dbf[9]) << 8;
         // The extra zero bytes push the records back by 32, and the length is raised by the same
         // amount. A writer that worked out the start of the records from its field list would hit
         // the wrong bytes.
         dbf.insert(header, 32, '\0');
         dbf[8] = char((header + 32) & 0xFF);
         dbf[9] = char((header + 32) >> 8);
         return dbf;
       }},
      {"Visual FoxPro memo pointers of ten digits", TableFormat{DbfKind::FoxPro2, 0x03, {}, 64},
       [](std::string dbf) {
         // Only the kind byte changes. The memo pointers stay digits as the FoxPro 2 layout wrote
         // them, so the kind alone does not tell how to read them.
         dbf[0] = 0x30;
         return dbf;
       }},
  };
  for (const Layout& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    {
      Table t("t", {C("code", 6), N("goals", 3), M("notes")}, c.written);
      for (int i = 1; i <= 3; ++i) {
        int r = t.append();
        t.setStr(t.field("code"), r, "c" + std::to_string(i));
        t.setStr(t.field("notes"), r, "memo " + std::to_string(i));
      }
      t.saveAs(*files, dir / "t.dbf");
    }
    const std::string edited = c.edit(files->readAll(dir / "t.dbf"));
    files->writeAll(dir / "t.dbf", edited);
    // Opens the file anew each time, so the rows come from disk and not from the table that made
    // the changes.
    auto expect = [&](const std::vector<std::string>& rows) {
      Table back = Table::open(*files, dir / "t.dbf");
      std::vector<std::string> got;
      back.forEach([&](int r) { got.push_back(back.str(back.field("code"), r) + "|" + back.str(back.field("notes"), r)); });
      EXPECT_EQ(got, rows);
    };
    {
      Table t = Table::open(*files, dir / "t.dbf");
      t.setStr(t.field("code"), 1, "first");
      t.setStr(t.field("notes"), 2, "second memo");
      int r = t.append();
      t.setStr(t.field("code"), r, "c4");
      t.setStr(t.field("notes"), r, "memo 4");
    }
    expect({"first|memo 1", "c2|second memo", "c3|memo 3", "c4|memo 4"});
    const std::string now = files->readAll(dir / "t.dbf");
    const size_t header = uint8_t(edited[8]) | uint8_t(edited[9]) << 8;
    // Starts at byte 32 because the part before it holds the record count, which the append has
    // changed. A write placed by a wrong header length could land in this range.
    EXPECT_EQ(now.substr(32, header - 32), edited.substr(32, header - 32)) << "the field list is intact";
    {
      Table t = Table::open(*files, dir / "t.dbf");
      t.remove(3);
      // The pack rewrites the file, so the changes after it test the new layout. Record 3 is gone
      // and c4 moves up into its place.
      t.pack();
      t.setStr(t.field("notes"), 1, "after the pack");
      t.setStr(t.field("code"), t.append(), "c5");
    }
    // c5 never got a memo and must read as empty, not pick up an older one.
    expect({"first|after the pack", "c2|second memo", "c4|memo 4", "c5|"});
  }
}

}  // namespace
