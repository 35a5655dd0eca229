// Number columns kept narrow (16 or 32 bits of the field's smallest unit)
// against the plain way, a wide field of the same decimals that keeps
// doubles: every value, after every kind of change and through every way
// of reading it, is the same double bit for bit; values that no narrow
// number gives back (a negative zero, a foreign file's extra decimals, the
// smallest 32-bit integer) stay exact.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "data/numfmt.h"
#include "data/table.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

// Each narrow field beside its plain twin: same type and decimals, wider.
const Schema kSchema = {N("s3", 3), N("w3", 15), N("s4", 4, 1), N("w4", 16, 1), N("p7", 7, 3), N("q7", 17, 3),
                        F("f9", 9, 2), F("g9", 18, 2), I("i")};
const std::pair<const char*, const char*> kTwins[] = {{"s3", "w3"}, {"s4", "w4"}, {"p7", "q7"}, {"f9", "g9"}};

uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

// Every twin pair reads the same bits through num(), numberColumn() and
// numbers() (the wide copy), for every record.
void expectTwinsAgree(const Table& t, const std::string& when) {
  for (auto [narrow, wide] : kTwins) {
    const Field a = t.field(narrow), b = t.field(wide);
    const NumberColumn ca = t.numberColumn(a), cb = t.numberColumn(b);
    const double* wa = t.numbers(a);
    for (int r = 1; r <= t.recordCount(); ++r) {
      ASSERT_EQ(bits(t.num(a, r)), bits(t.num(b, r))) << when << ": " << narrow << " record " << r;
      ASSERT_EQ(bits(ca[size_t(r - 1)]), bits(t.num(b, r))) << when << ": " << narrow << " record " << r;
      ASSERT_EQ(bits(cb[size_t(r - 1)]), bits(t.num(b, r))) << when << ": " << wide << " record " << r;
      ASSERT_EQ(bits(wa[r - 1]), bits(t.num(b, r))) << when << ": wide copy of " << narrow << " record " << r;
    }
  }
}

// Random values that fit the narrow field, some whole, some at the edges.
double valueFor(const FieldDef& d, std::mt19937& rng) {
  const double top = std::pow(10.0, d.width - (d.decimals ? d.decimals + 1 : 0)) - 1;
  std::uniform_real_distribution<double> u(-top / 10 + 1, top);
  switch (rng() % 5) {
    case 0: return std::round(u(rng));
    case 1: return rng() % 2 ? top : 0.0;
    default: return u(rng);
  }
}

void fill(Table& t, std::mt19937& rng, int from, int to) {
  for (auto [narrow, wide] : kTwins) {
    const Field a = t.field(narrow), b = t.field(wide);
    for (int r = from; r <= to; ++r) {
      const double v = valueFor(t.def(a), rng);
      t.setNum(a, r, v);
      t.setNum(b, r, v);
    }
  }
}

TEST(NarrowNumbers, ReadBackAsTheWideFieldsThroughEveryChange) {
  std::mt19937 rng(84);
  Table t("t", kSchema);
  const int n = 3000;
  t.appendBlank(n);
  fill(t, rng, 1, n);
  expectTwinsAgree(t, "set one by one");

  // The wide copy, made above, follows later writes, bulk writes, appends.
  fill(t, rng, 1, 100);
  std::vector<int> recs;
  std::vector<double> values;
  for (int r = 1; r <= n; r += 7) {
    recs.push_back(r);
    values.push_back(valueFor(t.def(t.field("p7")), rng));
  }
  t.setNums(t.field("p7"), recs, values);
  t.setNums(t.field("q7"), recs, values);
  const int first = t.appendBlank(50);
  fill(t, rng, first, t.recordCount());
  expectTwinsAgree(t, "after writes and appends");

  // Sorts, copies, removals and packs move the values with their records.
  t.sort({{t.field("p7"), false}, {t.field("s3"), true}});
  expectTwinsAgree(t, "sorted");
  for (int r = 1; r <= t.recordCount(); r += 3) t.remove(r);
  t.pack();
  expectTwinsAgree(t, "packed");
  Table copy = t.copyRows("copy", {5, 3, 1, 2});
  expectTwinsAgree(copy, "copied rows");
  Table some = t.clone("clone");
  expectTwinsAgree(some, "cloned");

  // Records appended into a table of other widths: wider narrow fields and
  // wide ones take the same values.
  Table other("other", {N("s3", 4), N("w3", 15), N("s4", 9, 1), N("w4", 16, 1), N("p7", 9, 3), N("q7", 17, 3),
                        F("f9", 15, 2), F("g9", 18, 2), I("i")});
  other.appendFrom(t);
  expectTwinsAgree(other, "appended into other widths");
}

TEST(NarrowNumbers, ValuesNoNarrowNumberGivesStayExact) {
  TempDir dir;
  auto files = makeRealFiles();
  const Path path = dir.path() / "odd.dbf";
  {
    Table t = Table::create(*files, path, kSchema);
    t.appendBlank(3);
  }
  // A foreign writer's texts: more decimals than the field has, a negative
  // zero, an exponent; the smallest 32-bit integer in the I field.
  struct Odd {
    const char* field;
    const char* text;
  };
  const Odd odd[] = {{"p7", "1.23456"}, {"q7", "1.23456"}, {"s3", " -0"}, {"w3", " -0"}, {"f9", "1.5e2"}, {"g9", "1.5e2"}};
  // The texts go into record 2 by hand, at the fields' offsets.
  {
    auto f = files->open(path, Access::ReadWrite);
    char header[32];
    f->read(0, header, 32);
    const uint32_t headerLength = uint8_t(header[8]) | uint32_t(uint8_t(header[9])) << 8;
    const uint32_t recordLength = uint8_t(header[10]) | uint32_t(uint8_t(header[11])) << 8;
    size_t offset = 1;
    for (const FieldDef& d : kSchema) {
      for (const Odd& o : odd)
        if (d.name == o.field) {
          std::string text(size_t(d.width), ' ');
          const std::string v = o.text;
          text.replace(text.size() - v.size(), v.size(), v);
          f->write(headerLength + recordLength + offset, text.data(), text.size());
        }
      if (d.name == "i") {
        const unsigned char minInt[4] = {0, 0, 0, 0x80};
        f->write(headerLength + recordLength + offset, minInt, 4);
      }
      offset += size_t(d.width);
    }
  }
  Table t = Table::open(*files, path);
  expectTwinsAgree(t, "odd values read");
  EXPECT_EQ(t.num(t.field("p7"), 2), 1.23456);
  EXPECT_TRUE(std::signbit(t.num(t.field("s3"), 2)));
  EXPECT_EQ(t.num(t.field("f9"), 2), 150.0);
  EXPECT_EQ(t.num(t.field("i"), 2), double(INT32_MIN));
  EXPECT_EQ(t.num(t.field("p7"), 1), 0.0);

  // They survive sorts and copies, and leave when overwritten.
  t.sort({{t.field("i"), false}});  // record 2 (INT32_MIN) comes first
  expectTwinsAgree(t, "odd values sorted");
  EXPECT_EQ(t.num(t.field("i"), 1), double(INT32_MIN));
  EXPECT_EQ(t.num(t.field("p7"), 1), 1.23456);
  Table copy = t.clone("copy");
  EXPECT_EQ(copy.num(copy.field("p7"), 1), 1.23456);
  t.setNum(t.field("p7"), 1, 2.5);
  t.setNum(t.field("q7"), 1, 2.5);
  EXPECT_EQ(t.num(t.field("p7"), 1), 2.5);
  expectTwinsAgree(t, "odd value overwritten");
  EXPECT_EQ(copy.num(copy.field("p7"), 1), 1.23456);
}

// A table written to its file: every narrow value, a spilled one among
// them, as the field writer writes the value it reads as (the writer takes
// narrow values from their whole numbers).
TEST(NarrowNumbers, AreWrittenAsTheFieldWriterWritesTheirValues) {
  TempDir dir;
  auto files = makeRealFiles();
  auto layout = [](const std::string& bytes) {
    return std::pair{size_t(uint8_t(bytes[8]) | size_t(uint8_t(bytes[9])) << 8),
                     size_t(uint8_t(bytes[10]) | size_t(uint8_t(bytes[11])) << 8)};
  };
  auto offsetOf = [](std::string_view name) {
    size_t offset = 1;
    for (const FieldDef& d : kSchema) {
      if (d.name == name) return offset;
      offset += size_t(d.width);
    }
    return offset;
  };
  const Path first = dir.path() / "first.dbf", second = dir.path() / "second.dbf";
  {
    Table t("twins", kSchema);
    t.appendBlank(4000);
    std::mt19937 rng(7);
    fill(t, rng, 1, 4000);
    t.saveAs(*files, first);
  }
  // Values no narrow number gives, as a foreign writer leaves them.
  std::string bytes = files->readAll(first);
  const auto [headerLength, recordLength] = layout(bytes);
  bytes.replace(headerLength + 8 * recordLength + offsetOf("s3"), 3, " -0");
  bytes.replace(headerLength + 9 * recordLength + offsetOf("p7"), 7, "1.23456");
  files->writeAll(first, bytes);
  const Table t = Table::open(*files, first);
  ASSERT_TRUE(std::signbit(t.num(t.field("s3"), 9)));
  t.saveAs(*files, second);
  bytes = files->readAll(second);
  for (int r = 1; r <= t.recordCount(); ++r)
    for (const FieldDef& d : kSchema) {
      if (d.type == FieldType::Integer) continue;
      char want[40];
      ASSERT_TRUE(numfmt::format(t.num(t.field(d.name), r), d.width, d.decimals, want));
      ASSERT_EQ(bytes.substr(headerLength + size_t(r - 1) * recordLength + offsetOf(d.name), size_t(d.width)),
                std::string(want, size_t(d.width)))
          << d.name << " record " << r;
    }
  EXPECT_EQ(bytes.substr(headerLength + 9 * recordLength + offsetOf("p7"), 7), "  1.235");
}

}  // namespace
