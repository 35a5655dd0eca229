// Writes of many values at once: several number fields in one call, many
// blank records in one append, a table's content taken from another table
// whole, and large files encoded on several threads, each against the
// plain way of doing the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "data/table.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::FaultyFiles;
using zelkor::testing::TempDir;

namespace {

std::vector<int> firstRecords(int n) {
  std::vector<int> recs(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) recs[size_t(i)] = i + 1;
  return recs;
}

std::vector<double> columnOf(const Table& t, std::string_view field) {
  std::vector<double> out;
  t.forEach([&](int r) { out.push_back(t.num(t.field(field), r)); });
  return out;
}

// Large enough for the several threads (some 100,000 values).
TEST(SetNumsOfSeveralFields, AgreeWithOneFieldAtATimeAndTellTheFirstFieldThatFails) {
  const Schema schema = {N("a", 6, 2), N("b", 8, 4), N("c", 5), F("d", 10, 3)};
  const int n = 30000;
  std::mt19937 rng(29);
  std::uniform_real_distribution<double> u(-99, 99);
  std::vector<std::vector<double>> values(schema.size(), std::vector<double>(size_t(n)));
  for (auto& column : values)
    for (double& v : column) v = rng() % 4 == 0 ? std::round(u(rng)) : u(rng);
  Table one("one", schema), many("many", schema);
  one.appendBlank(n);
  many.appendBlank(n);
  const std::vector<int> recs = firstRecords(n);
  std::vector<Field> fields;
  std::vector<std::span<const double>> columns;
  for (size_t j = 0; j < schema.size(); ++j) {
    fields.push_back(one.field(schema[j].name));
    columns.emplace_back(values[j]);
    one.setNums(fields.back(), recs, values[j]);
  }
  many.setNums(fields, recs, columns);
  for (const FieldDef& f : schema) EXPECT_EQ(columnOf(many, f.name), columnOf(one, f.name)) << f.name;

  // Two fields fail, the later one given first, at an earlier record: the
  // failure names the one given first, and no field changed.
  const Table before = many.clone("before");
  values[3][100] = 1e9;  // d: 10,3 holds up to 999999.999
  values[1][20000] = 1e6;  // b: 8,4 holds up to 999.9999
  std::swap(fields[1], fields[3]);
  std::swap(columns[1], columns[3]);
  try {
    many.setNums(fields, recs, columns);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::NumericOverflow);
    EXPECT_NE(f.message().find("field d "), std::string::npos) << f.message();
  }
  for (const FieldDef& f : schema) EXPECT_EQ(columnOf(many, f.name), columnOf(before, f.name)) << f.name;

  // What the call cannot take.
  const std::vector<double> few(3, 1.0);
  const std::span<const double> short1[] = {few};
  const std::span<const double> twice[] = {few, few};
  const std::vector<int> three = firstRecords(3);
  struct Bad {
    const char* name;
    std::function<void()> call;
  } bad[] = {
      {"fewer values than records", [&] { many.setNums(std::vector<Field>{fields[0]}, std::vector<int>{1, 2, 3, 4}, short1); }},
      {"fewer columns than fields", [&] { many.setNums(std::vector<Field>{fields[0], fields[1]}, three, short1); }},
      {"a field given twice", [&] { many.setNums(std::vector<Field>{fields[0], fields[0]}, three, twice); }},
      {"a record beyond the table", [&] { many.setNums(std::vector<Field>{fields[0]}, std::vector<int>{1, 2, n + 1}, short1); }},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    EXPECT_THROW(b.call(), Failure);
    EXPECT_EQ(columnOf(many, "a"), columnOf(before, "a"));
  }
}

// Fields that each take records of their own (some 200,000 values, for
// the several threads): the same as one field at a time, and a failure
// names the first field given that fails, nothing changed.
TEST(SetNumsOfSeveralFields, EachWithRecordsOfItsOwnAgreeWithOneFieldAtATime) {
  const Schema schema = {N("a", 6, 2), N("b", 8, 4), N("c", 5), F("d", 10, 3), I("e"), N("w", 12, 2)};
  const int n = 40000;
  std::mt19937 rng(31);
  std::uniform_real_distribution<double> u(-99, 99);
  Table one("one", schema), many("many", schema);
  one.appendBlank(n);
  many.appendBlank(n);
  std::vector<std::vector<int>> recs(schema.size());
  std::vector<std::vector<double>> values(schema.size());
  for (size_t j = 0; j < schema.size(); ++j) {
    // Every other field takes a scattered half of the records, in no order.
    for (int r = 1; r <= n; ++r)
      if (j % 2 == 0 || rng() % 2 == 0) recs[j].push_back(r);
    std::shuffle(recs[j].begin(), recs[j].end(), rng);
    for (size_t i = 0; i < recs[j].size(); ++i) values[j].push_back(rng() % 4 == 0 ? std::round(u(rng)) : u(rng));
  }
  std::vector<Table::NumberWrite> writes;
  for (size_t j = 0; j < schema.size(); ++j) {
    const Field f = one.field(schema[j].name);
    one.setNums(f, recs[j], values[j]);
    writes.push_back({f, recs[j], values[j]});
  }
  many.setNums(writes);
  for (const FieldDef& f : schema) EXPECT_EQ(columnOf(many, f.name), columnOf(one, f.name)) << f.name;

  const Table before = many.clone("before");
  values[3][50] = 1e9;   // d: 10,3 holds up to 999999.999
  values[1][900] = 1e6;  // b: 8,4 holds up to 999.9999
  std::swap(writes[1], writes[3]);
  try {
    many.setNums(writes);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    EXPECT_NE(f.message().find("field d "), std::string::npos) << f.message();
  }
  writes[1] = writes[3];
  EXPECT_THROW(many.setNums(writes), Failure);  // b given twice
  for (const FieldDef& f : schema) EXPECT_EQ(columnOf(many, f.name), columnOf(before, f.name)) << f.name;
}

TEST(SetNumsOfSeveralFields, AreWrittenThroughToTheFile) {
  TempDir dir;
  auto files = makeRealFiles();
  Table t = Table::create(*files, dir / "t.dbf", {C("code", 4), N("a", 6, 2), N("b", 3)});
  t.appendBlank(3);
  const std::vector<double> a{1.234, 2.5, -3}, b{7, 8, 9};
  const std::span<const double> columns[] = {a, b};
  t.setNums(std::vector<Field>{t.field("a"), t.field("b")}, firstRecords(3), columns);
  const Table back = Table::open(*files, dir / "t.dbf");
  EXPECT_EQ(columnOf(back, "a"), (std::vector<double>{1.23, 2.5, -3}));
  EXPECT_EQ(columnOf(back, "b"), b);
}

TEST(AppendBlank, AppendsManyBlankRecordsAsSingleAppendsWould) {
  TempDir dir;
  auto files = makeRealFiles();
  const Schema schema = {C("code", 4), N("a", 6, 2), D("day"), L("yes")};
  Table many = Table::create(*files, dir / "many.dbf", schema);
  Table single = Table::create(*files, dir / "single.dbf", schema);
  EXPECT_EQ(many.appendBlank(0), 1);
  EXPECT_EQ(many.recordCount(), 0);
  EXPECT_EQ(many.appendBlank(3), 1);
  EXPECT_EQ(many.appendBlank(2), 4);
  for (int i = 0; i < 5; ++i) single.append();
  EXPECT_EQ(files->readAll(dir / "many.dbf"), files->readAll(dir / "single.dbf"));
  const Table back = Table::open(*files, dir / "many.dbf");
  ASSERT_EQ(back.count(), 5);
  EXPECT_EQ(back.str(back.field("code"), 5), "");
  EXPECT_EQ(back.num(back.field("a"), 5), 0);
  EXPECT_THROW(many.appendBlank(-1), Failure);

  // A failed write appends nothing, in memory or in the file.
  FaultyFiles faulty(*files);
  Table t = Table::create(faulty, dir / "t.dbf", schema);
  t.appendBlank(2);
  faulty.failWrite(1);
  EXPECT_THROW(t.appendBlank(4), Failure);
  EXPECT_EQ(t.recordCount(), 2);
  EXPECT_EQ(Table::open(*files, dir / "t.dbf").recordCount(), 2);
}

// Large enough for the several threads of a copy (over a million values):
// every kind of field, texts cut and padded, a number going into another
// layout, a field of another kind, fields only the target has, and the
// records in an order of long runs and single ones; the copy agrees, value
// for value, with one record at a time, and a failure names the first
// field in the target's order and appends nothing.
TEST(AppendRecords, LargeCopiesOnSeveralThreadsAgreeWithOneRecordAtATime) {
  const Schema from = {C("code", 6),  C("name", 12), C("wide", 4),  N("score", 2), N("price", 7, 3),
                       N("big", 12, 2), F("f", 9, 4), I("i"),        D("day"),      L("yes"),
                       M("note"),     N("astext", 5), C("cut", 9),   N("narrow", 5)};
  Table src("src", from);
  const int n = 60000;
  src.appendBlank(n);
  std::mt19937 rng(41);
  for (int r = 1; r <= n; ++r) {
    src.setStr(src.field("code"), r, std::to_string(rng() % 1000000));
    src.setStr(src.field("name"), r, std::string(rng() % 13, char('a' + rng() % 26)));
    src.setStr(src.field("wide"), r, std::to_string(rng() % 10000));
    src.setNum(src.field("score"), r, double(rng() % 100));
    src.setNum(src.field("price"), r, double(rng() % 100000) / 1000);
    src.setNum(src.field("big"), r, double(int64_t(rng() % 1000000000)) / 100);
    src.setNum(src.field("f"), r, double(int(rng() % 1000000)) / 10000 - 50);
    src.setNum(src.field("i"), r, double(int(rng())));
    if (rng() % 5) src.setDate(src.field("day"), r, Date::fromYmd(2000 + int(rng() % 25), 1 + int(rng() % 12), 1 + int(rng() % 28)));
    if (rng() % 3) src.setFlag(src.field("yes"), r, rng() % 2);
    if (rng() % 50 == 0) src.setStr(src.field("note"), r, "memo " + std::to_string(r));
    src.setNum(src.field("astext"), r, double(rng() % 10000));
    src.setStr(src.field("cut"), r, std::string(9, char('A' + rng() % 26)));
    src.setNum(src.field("narrow"), r, double(rng() % 1000));
  }
  const Schema to = {C("only", 5),  N("score", 2), C("name", 20), C("code", 6),   N("price", 7, 3),
                     N("big", 12, 2), F("f", 9, 4),  I("i"),       D("day"),       L("yes"),
                     M("note"),     C("astext", 5), C("cut", 4),   N("narrow", 7, 1), C("wide", 4), N("extra", 3)};
  std::vector<int> rows;
  for (int r = 1; r <= n; r += 1 + int(rng() % 3)) rows.push_back(r);
  for (int r = n; r > 0; r -= 7) rows.push_back(r);
  Table fast("fast", to), plain("plain", to);
  fast.appendBlank(3);
  plain.appendBlank(3);
  fast.appendRecords(src, rows);
  for (int r : rows) plain.appendRecord(src, r);
  ASSERT_EQ(fast.recordCount(), plain.recordCount());
  for (int i = 0; i < fast.fieldCount(); ++i) {
    const Field f{i};
    const FieldDef& d = fast.schema()[size_t(i)];
    SCOPED_TRACE(d.name);
    for (int r = 1; r <= fast.recordCount(); ++r) {
      ASSERT_EQ(fast.text(f, r), plain.text(f, r)) << r;
      if (d.type == FieldType::Character) { ASSERT_EQ(fast.raw(f, r), plain.raw(f, r)) << r; }
      if (d.type == FieldType::Numeric || d.type == FieldType::Float || d.type == FieldType::Integer) {
        ASSERT_EQ(std::bit_cast<uint64_t>(fast.num(f, r)), std::bit_cast<uint64_t>(plain.num(f, r))) << r;
      }
    }
  }

  // Two numbers too wide for the target: "score" (N 2) comes before
  // "extra"; a value of 100 in the source's "score" fails at a later record
  // than the other field's first failure would.
  Table wider("wider", {N("score", 3), N("narrow", 5)});
  wider.appendBlank(n);
  for (int r = 1; r <= n; ++r) wider.setNum(wider.field("narrow"), r, r == 5 ? 99999 : 1);
  wider.setNum(wider.field("score"), 50000, 100);
  Table small("small", {N("score", 2), C("code", 3), N("narrow", 3)});
  small.appendBlank(2);
  small.appendRecords(src, rows);
  const int before = small.recordCount();
  try {
    small.appendRecords(wider, firstRecords(n));
    FAIL() << "a number too wide was copied";
  } catch (const Failure& e) {
    EXPECT_NE(std::string(e.what()).find("score"), std::string::npos) << e.what();
  }
  EXPECT_EQ(small.recordCount(), before);
}

// Texts of many records are checked to be ASCII in whole words and in the
// tail.
TEST(SetTexts, RefusesAnyByteOutsideAsciiWhereverItStands) {
  Table t("t", {C("c", 3)});
  t.appendBlank(5);
  const std::vector<int> recs = firstRecords(5);
  std::string bytes = "abcdefghijklmno";
  t.setTexts(t.field("c"), recs, bytes);
  EXPECT_EQ(t.str(t.field("c"), 5), "mno");
  for (size_t at : {size_t(0), size_t(7), size_t(8), size_t(13), size_t(14)}) {
    SCOPED_TRACE(at);
    std::string bad = bytes;
    bad[at] = char(0xE9);
    EXPECT_THROW(t.setTexts(t.field("c"), recs, bad), Failure);
    EXPECT_EQ(t.str(t.field("c"), 5), "mno");
  }
}

// Several text fields at once (some 300,000 bytes, for the several
// threads): the same as one field at a time; a byte outside ASCII in any
// of them, a field given twice or bytes of the wrong length change nothing.
TEST(SetTexts, OfSeveralFieldsAgreeWithOneFieldAtATime) {
  const Schema schema = {C("a", 1), C("b", 4), C("c", 20), C("d", 2)};
  const int n = 12000;
  std::mt19937 rng(37);
  Table one("one", schema), many("many", schema);
  one.appendBlank(n);
  many.appendBlank(n);
  std::vector<std::vector<int>> recs(schema.size());
  std::vector<std::string> bytes(schema.size());
  for (size_t j = 0; j < schema.size(); ++j) {
    for (int r = 1; r <= n; ++r)
      if (rng() % 3 != 0) recs[j].push_back(r);
    std::shuffle(recs[j].begin(), recs[j].end(), rng);
    for (size_t i = 0; i < recs[j].size() * size_t(schema[j].width); ++i) bytes[j] += char(' ' + rng() % 95);
  }
  std::vector<Table::TextWrite> writes;
  for (size_t j = 0; j < schema.size(); ++j) {
    const Field f = one.field(schema[j].name);
    one.setTexts(f, recs[j], bytes[j]);
    writes.push_back({f, recs[j], bytes[j]});
  }
  many.setTexts(writes);
  auto texts = [](const Table& t, std::string_view name) {
    std::vector<std::string> out;
    t.forEach([&](int r) { out.push_back(t.str(t.field(name), r)); });
    return out;
  };
  for (const FieldDef& f : schema) EXPECT_EQ(texts(many, f.name), texts(one, f.name)) << f.name;

  std::string accented = bytes[2];
  accented[accented.size() - 1] = char(0xE9);
  const std::string shorter = bytes[3].substr(1);
  struct Bad {
    const char* name;
    size_t field;
    std::string_view bytes;
    bool twice;
  } bad[] = {
      {"a byte outside ASCII in the third field", 2, accented, false},
      {"bytes one short in the last field", 3, shorter, false},
      {"a field given twice", 0, bytes[0], true},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    std::vector<Table::TextWrite> w = writes;
    w[b.field].bytes = b.bytes;
    if (b.twice) w.push_back(w[b.field]);
    Table t("t", schema);
    t.appendBlank(n);
    EXPECT_THROW(t.setTexts(w), Failure);
    for (const FieldDef& f : schema)
      EXPECT_EQ(texts(t, f.name), std::vector<std::string>(size_t(n))) << f.name;
  }
}

Table numbered(const Table& like, int n, int base) {
  Table t = like.emptyCopy("other");
  for (int i = 0; i < n; ++i) {
    const int r = t.append();
    t.setStr(t.field("code"), r, std::to_string(base + i));
    t.setNum(t.field("a"), r, (base + i) / 8.0);
  }
  return t;
}

TEST(ReplaceContent, TakesATableMadeForItWholeAndCopiesAnyOther) {
  TempDir dir;
  auto files = makeRealFiles();
  const Schema schema = {C("code", 6), N("a", 8, 3)};
  Table taken = Table::create(*files, dir / "taken.dbf", schema);
  Table copied = Table::create(*files, dir / "copied.dbf", schema);
  taken.appendFrom(numbered(taken, 4, 0));
  copied.appendFrom(numbered(copied, 4, 0));

  Table source = numbered(taken, 6, 100);
  const uint64_t before = taken.version();
  taken.replaceContent(std::move(source));
  const Table copy = numbered(copied, 6, 100);
  copied.replaceContent(copy);
  EXPECT_EQ(source.recordCount(), 0) << "the source is left empty";
  EXPECT_NE(taken.version(), before);
  EXPECT_EQ(taken.str(taken.field("code"), 6), "105");
  EXPECT_EQ(files->readAll(dir / "taken.dbf"), files->readAll(dir / "copied.dbf"));
  // The table goes on writing to its new file.
  taken.setNum(taken.field("a"), 1, 42);
  EXPECT_EQ(Table::open(*files, dir / "taken.dbf").num(taken.field("a"), 1), 42);

  // Another layout, deleted records, a file-backed source: copied by name.
  Table reversed("other", {N("a", 8, 3), C("code", 6)});
  reversed.setStr(reversed.field("code"), reversed.append(), "r1");
  reversed.setStr(reversed.field("code"), reversed.append(), "r2");
  reversed.remove(1);
  taken.replaceContent(std::move(reversed));
  ASSERT_EQ(taken.count(), 1);
  EXPECT_EQ(taken.str(taken.field("code"), 1), "r2");
  EXPECT_EQ(Table::open(*files, dir / "taken.dbf").str(taken.field("code"), 1), "r2");
  Table onDisk = Table::open(*files, dir / "copied.dbf");
  taken.replaceContent(std::move(onDisk));
  EXPECT_EQ(taken.count(), 6);
  EXPECT_EQ(onDisk.count(), 6) << "a file-backed source keeps its records";
}

// A table of more than a few megabytes without memos is encoded on several
// threads: the file is the one that records written one by one make, with
// deleted records and null flags.
TEST(LargeFiles, AreWrittenOnSeveralThreadsByteForByteAsRecordByRecord) {
  TempDir dir;
  auto files = makeRealFiles();
  FieldDef maybe = N("maybe", 5, 1);
  maybe.nullable = true;
  const Schema schema = {C("code", 10), N("a", 6, 2), N("b", 9, 4), D("day"), L("yes"), I("count"), maybe,
                         C("pad", 120)};
  const int n = 30000;  // some 4.7 megabytes
  Table memory("big", schema, TableFormat{});
  memory.appendBlank(n);
  std::mt19937 rng(7);
  for (int r = 1; r <= n; ++r) {
    memory.setStr(memory.field("code"), r, std::to_string(rng()));
    memory.setNum(memory.field("a"), r, double(rng() % 100000) / 1000 - 50);
    memory.setNum(memory.field("b"), r, double(rng() % 100000000) / 1e5);
    memory.setDate(memory.field("day"), r, Date::fromYmd(2000, 1, 1).addDays(int(rng() % 9000)));
    if (r % 3) memory.setFlag(memory.field("yes"), r, r % 2);
    memory.setNum(memory.field("count"), r, int(rng() % 2000) - 1000);
    if (r % 5 == 0) memory.setNull(memory.field("maybe"), r);
    else memory.setNum(memory.field("maybe"), r, r % 999);
    memory.setStr(memory.field("pad"), r, std::string(size_t(r % 120), 'x'));
  }
  // Record by record: one append writes every record through.
  Table t = Table::create(*files, dir / "t.dbf", schema);
  t.appendFrom(memory);
  for (int r = 17; r <= n; r += 1013) t.remove(r);
  const std::string byRecords = files->readAll(dir / "t.dbf");
  // The same records, deleted ones too, in one rewrite of the file.
  t.reorder(firstRecords(n));
  EXPECT_TRUE(files->readAll(dir / "t.dbf") == byRecords) << "the rewritten file differs";
  // The visible ones only, into a new file.
  t.saveAs(*files, dir / "saved.dbf");
  Table visible = Table::create(*files, dir / "visible.dbf", schema);
  visible.appendFrom(t);
  EXPECT_TRUE(files->readAll(dir / "saved.dbf") == files->readAll(dir / "visible.dbf")) << "the saved file differs";
}

// A file of several rounds (each encoded while the one before is written
// on a thread of its own): the same bytes as records appended one by one,
// and a write failing in any round, the first, one in the middle or the
// last, leaves the old file whole and no temporary beside it.
TEST(LargeFiles, WrittenRoundAfterRoundKeepFileOrderAndFailWhole) {
  TempDir dir;
  auto files = makeRealFiles();
  const Schema schema = {C("code", 10), N("a", 9, 3), C("p1", 254), C("p2", 254), C("p3", 254), C("p4", 200)};
  const int n = 26000;  // some 25 megabytes: three rounds or more on any number of threads
  Table memory("big", schema, TableFormat{});
  memory.appendBlank(n);
  std::mt19937 rng(11);
  for (int r = 1; r <= n; ++r) {
    memory.setStr(memory.field("code"), r, std::to_string(r));
    memory.setNum(memory.field("a"), r, double(rng() % 10000000) / 1000 - 5000);
    memory.setStr(memory.field("p2"), r, std::string(size_t(r % 254), char('a' + r % 26)));
    memory.setStr(memory.field("p4"), r, std::to_string(rng()));
  }
  Table t = Table::create(*files, dir / "t.dbf", schema);
  t.appendFrom(memory);
  const std::string byRecords = files->readAll(dir / "t.dbf");
  t.saveAs(*files, dir / "saved.dbf");
  EXPECT_TRUE(files->readAll(dir / "saved.dbf") == byRecords) << "the saved file differs";

  const std::string old = files->readAll(dir / "saved.dbf").substr(0, 4096) + "an older file";
  FaultyFiles faulty(*files);
  int writes = 0;
  {
    TempDir counting;
    t.saveAs(faulty, counting / "counted.dbf");
    writes = faulty.writes();
  }
  ASSERT_GE(writes, 4);
  for (int nth : {1, 2, writes / 2, writes - 1, writes}) {
    SCOPED_TRACE(nth);
    TempDir fail;
    files->writeAll(fail / "saved.dbf", old);
    FaultyFiles f(*files);
    f.failWrite(nth);
    EXPECT_THROW(t.saveAs(f, fail / "saved.dbf"), Failure);
    EXPECT_TRUE(f.failed());
    EXPECT_TRUE(files->readAll(fail / "saved.dbf") == old);
    EXPECT_EQ(files->list(fail.path()), std::vector<std::string>{"saved.dbf"});
  }
}

// A reorder of a table large enough to move its columns on several
// threads, texts of every short width copied in pieces of fixed size and
// text columns of one width handing their old buffers on (seven of width
// 10: a chain of four and one of three): each record holds every field of
// the record it came from, and the deleted marks move with them.
TEST(LargeTables, AReorderMovesEveryFieldWithItsRecord) {
  const std::vector<int> widths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 24, 64, 65, 254,
                                   10, 10, 10, 10, 10, 10, 10, 1};
  Schema schema;
  for (size_t k = 0; k < widths.size(); ++k) schema.push_back(C("t" + std::to_string(k), widths[k]));
  schema.push_back(N("a", 9, 3));
  schema.push_back(N("b", 20, 6));
  schema.push_back(D("day"));
  schema.push_back(L("yes"));
  const int n = 60000;  // some 36 megabytes: past the threads' threshold
  Table t("big", schema, TableFormat{});
  t.appendBlank(n);
  std::mt19937 rng(5);
  const std::vector<int> all = firstRecords(n);
  for (size_t k = 0; k < widths.size(); ++k) {
    std::string bytes(size_t(n) * size_t(widths[k]), ' ');
    for (char& c : bytes) c = char('!' + rng() % 90);
    t.setTexts(t.field("t" + std::to_string(k)), all, bytes);
  }
  for (int r = 1; r <= n; ++r) {
    t.setNum(t.field("a"), r, double(rng() % 10000000) / 1000 - 5000);
    t.setNum(t.field("b"), r, double(rng() % 1000000000) / 1e6);
    t.setDate(t.field("day"), r, Date::fromYmd(2000, 1, 1).addDays(int(rng() % 9000)));
    if (r % 3) t.setFlag(t.field("yes"), r, r % 2);
  }
  const Table before = t.clone("before");
  auto removed = [](int r) { return r % 977 == 5; };
  for (int r = 1; r <= n; ++r)
    if (removed(r)) t.remove(r);
  std::vector<int> order = all;
  std::shuffle(order.begin(), order.end(), rng);
  t.reorder(order);
  ASSERT_EQ(t.recordCount(), n);
  for (int r = 1; r <= n; ++r) {
    const int from = order[size_t(r - 1)];
    ASSERT_EQ(t.isDeleted(r), removed(from)) << r;
    for (const FieldDef& d : schema) {
      const Field f = t.field(d.name);
      if (d.type == FieldType::Character) {
        ASSERT_EQ(t.raw(f, r), before.raw(f, from)) << r << " " << d.name;
      } else {
        ASSERT_EQ(t.get(f, r), before.get(f, from)) << r << " " << d.name;
      }
    }
  }
}

}  // namespace
