// Compact text columns (TextStorage::Compact: a pool of distinct texts, or
// the elements of the table a column was copied from) against fixed-width
// ones: after every kind of change, of the table or of the table it was
// copied from, every text reads the same bytes through raw(), str(),
// textColumn() and chars(), and a file saved from either is the same file.
// A copied column holds no text of its own, keeps its texts when its
// source changes or goes, and a view of a pooled text stays where it is
// while the pool grows.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "data/table.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::TempDir;

namespace {

// The source's `mixed` is narrower than the work table's: a copy of it is
// padded, and cannot borrow.
Schema sourceSchema() { return {C("code", 5), C("name", 30), C("wide", 120), C("tiny", 1), C("mixed", 3), N("n", 4)}; }
Schema workSchema() { return {C("code", 5), C("name", 30), C("wide", 120), C("tiny", 1), C("mixed", 10), N("n", 4)}; }
const char* const kTexts[] = {"code", "name", "wide", "tiny", "mixed"};

TableFormat compactFormat() {
  TableFormat f;
  f.texts = TextStorage::Compact;
  return f;
}

// A text for a field: mostly from a few words (texts repeat), sometimes new,
// sometimes with a letter outside ASCII, sometimes empty.
std::string someText(std::mt19937& rng, size_t width) {
  static const char* const words[] = {"J", "ENG01", "Arsenal", "H07,H07,A12,H40", "12 (3)", "", "N/A", "Köln"};
  std::string s;
  switch (rng() % 4) {
    case 0:
      for (size_t k = 0, n = rng() % (width + 1); k < n; ++k) s += char('a' + rng() % 26);
      break;
    case 1: s = "Müller " + std::to_string(rng() % 100); break;
    default: s = words[rng() % std::size(words)]; break;
  }
  // Cut to the field, counting the encoded bytes (ü is one).
  std::string cut;
  size_t bytes = 0;
  for (size_t k = 0; k < s.size() && bytes < width; ++k) {
    cut += s[k];
    if ((unsigned char)s[k] == 0xC3 && k + 1 < s.size()) cut += s[++k];
    ++bytes;
  }
  return cut;
}

void fillRecord(Table& t, int r, std::mt19937& rng) {
  for (const char* name : kTexts) {
    const Field f = t.field(name);
    t.setStr(f, r, someText(rng, size_t(t.def(f).width)));
  }
  t.setNum(t.field("n"), r, double(rng() % 1000));
}

Table makeSource(std::mt19937& rng, int n) {
  Table t("source", sourceSchema());
  for (int i = 0; i < n; ++i) fillRecord(t, t.append(), rng);
  return t;
}

// Both tables show the same records, every text read every way.
void expectSame(const Table& fixed, const Table& compact, const std::string& when) {
  ASSERT_EQ(compact.recordCount(), fixed.recordCount()) << when;
  ASSERT_EQ(compact.count(), fixed.count()) << when;
  for (int r = 1; r <= fixed.recordCount(); ++r) ASSERT_EQ(compact.isDeleted(r), fixed.isDeleted(r)) << when;
  for (const char* name : kTexts) {
    const Field f = fixed.field(name);
    const TextColumn c = compact.textColumn(f);
    for (int r = 1; r <= fixed.recordCount(); ++r) {
      ASSERT_EQ(compact.raw(f, r), fixed.raw(f, r)) << when << ": " << name << " record " << r;
      ASSERT_EQ(c[r - 1], fixed.raw(f, r)) << when << ": " << name << " record " << r;
      ASSERT_EQ(compact.str(f, r), fixed.str(f, r)) << when << ": " << name << " record " << r;
    }
  }
  for (int r = 1; r <= fixed.recordCount(); ++r) ASSERT_EQ(compact.num(fixed.field("n"), r), fixed.num(fixed.field("n"), r));
}

std::vector<int> someRows(std::mt19937& rng, const Table& t) {
  std::vector<int> rows;
  t.forEach([&](int r) {
    if (rng() % 3) rows.push_back(r);
  });
  if (rng() % 2) std::shuffle(rows.begin(), rows.end(), rng);
  return rows;
}

TEST(CompactTexts, AgreeWithFixedTextsThroughEveryChangeOfTheTableAndOfItsSource) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto source = std::make_unique<Table>(makeSource(rng, 150));
    Table fixed("work", workSchema());
    Table compact("work", workSchema(), compactFormat());
    for (int step = 0; step < 60; ++step) {
      const unsigned op = rng() % 18;
      const std::string when = "step " + std::to_string(step) + " op " + std::to_string(op);
      // One change, made to both tables alike (the random draws first).
      switch (op) {
        case 0:
        case 1: {
          const std::vector<int> rows = someRows(rng, *source);
          fixed.appendRecords(*source, rows);
          compact.appendRecords(*source, rows);
          break;
        }
        case 2:
          fixed.appendFrom(*source);
          compact.appendFrom(*source);
          break;
        case 3:
        case 4:
          if (fixed.recordCount() > 0) {
            const int r = 1 + int(rng() % unsigned(fixed.recordCount()));
            const Field f = fixed.field(kTexts[rng() % std::size(kTexts)]);
            const std::string s = someText(rng, size_t(fixed.def(f).width));
            fixed.setStr(f, r, s);
            compact.setStr(f, r, s);
          }
          break;
        case 5: {
          // Plain ASCII, blank-padded, over records in any order.
          const Field f = fixed.field(kTexts[rng() % std::size(kTexts)]);
          const size_t w = size_t(fixed.def(f).width);
          std::vector<int> recs;
          std::string bytes;
          for (int r = 1; r <= fixed.recordCount(); ++r)
            if (rng() % 2) {
              recs.push_back(r);
              std::string s = std::to_string(rng() % 7).substr(0, w);
              s.resize(w, ' ');
              bytes += s;
            }
          fixed.setTexts(f, recs, bytes);
          compact.setTexts(f, recs, bytes);
          break;
        }
        case 6: {
          const int n = int(rng() % 4);
          fixed.appendBlank(n);
          compact.appendBlank(n);
          break;
        }
        case 7:
          if (fixed.recordCount() > 0) {
            const int r = 1 + int(rng() % unsigned(fixed.recordCount()));
            fixed.remove(r);
            compact.remove(r);
          }
          if (rng() % 2) {
            fixed.pack();
            compact.pack();
          }
          break;
        case 8: {
          const std::vector<SortKey> keys = {{fixed.field("name"), bool(rng() % 2)}, {fixed.field("code"), false}};
          fixed.sort(keys);
          compact.sort(keys);
          break;
        }
        case 9: {
          std::vector<int> order(size_t(fixed.recordCount()));
          for (size_t i = 0; i < order.size(); ++i) order[i] = int(i) + 1;
          std::shuffle(order.begin(), order.end(), rng);
          fixed.reorder(order);
          compact.reorder(order);
          break;
        }
        case 10: {
          // Copies keep going in place of the tables.
          const std::vector<int> rows = someRows(rng, fixed);
          fixed = fixed.copyRows("work", rows);
          compact = rng() % 2 ? compact.copyRows("work", rows) : compact.copyTo("work", {}, rows);
          break;
        }
        case 11:
          if (rng() % 2) {
            fixed.replaceContent(fixed.sortedCopy("s", {{fixed.field("wide"), false}}));
            compact.replaceContent(compact.sortedCopy("s", {{compact.field("wide"), false}}));
          } else {
            fixed.replaceContent(Table(fixed.clone("c")));
            compact.replaceContent(Table(compact.clone("c")));
          }
          break;
        case 12:
          if (rng() % 4 == 0) {
            fixed.zap();
            compact.zap();
          }
          break;
        case 13: {
          // The source changes: what the tables copied from it stays.
          const int r = 1 + int(rng() % unsigned(source->recordCount()));
          if (rng() % 2) fillRecord(*source, r, rng);
          if (rng() % 3 == 0) fillRecord(*source, source->append(), rng);
          if (rng() % 3 == 0) source->sort({{source->field("code"), true}});
          break;
        }
        case 14:
          // The source goes; a new one takes its place.
          source = std::make_unique<Table>(makeSource(rng, 100 + int(rng() % 100)));
          break;
        case 15: {
          // Records of the work table copied into itself.
          const std::vector<int> rows = someRows(rng, fixed);
          fixed.appendRecords(fixed, rows);
          compact.appendRecords(compact, rows);
          break;
        }
        default: {
          // New tables made of the source's records, as a run makes them:
          // the compact one refers to the source's fields.
          const std::vector<int> rows = someRows(rng, *source);
          fixed = Table("work", workSchema());
          compact = Table("work", workSchema(), compactFormat());
          fixed.appendRecords(*source, rows);
          compact.appendRecords(*source, rows);
          break;
        }
      }
      expectSame(fixed, compact, when);
    }
    // The contiguous bytes and a file saved from each.
    for (const char* name : kTexts) {
      const Field f = fixed.field(name);
      const size_t bytes = size_t(fixed.recordCount()) * size_t(fixed.def(f).width);
      ASSERT_EQ(std::string_view(compact.chars(f), bytes), std::string_view(fixed.chars(f), bytes)) << name;
    }
    expectSame(fixed, compact, "after chars()");
    TempDir dir;
    auto files = makeRealFiles();
    fixed.saveAs(*files, dir.path() / "fixed.dbf");
    compact.saveAs(*files, dir.path() / "compact.dbf");
    EXPECT_EQ(files->readAll(dir.path() / "compact.dbf"), files->readAll(dir.path() / "fixed.dbf"));
  }
}

TEST(CompactTexts, ACopiedFieldHoldsNoTextsOfItsOwnAndKeepsThemWhenItsSourceChangesOrGoes) {
  std::mt19937 rng(7);
  auto source = std::make_unique<Table>(makeSource(rng, 20000));
  std::vector<int> rows;
  for (int r = 1; r <= source->recordCount(); r += 2) rows.push_back(r);
  Table fixed("work", workSchema());
  Table compact("work", workSchema(), compactFormat());
  fixed.appendRecords(*source, rows);
  compact.appendRecords(*source, rows);
  // code, name, wide and tiny (156 bytes a record) refer to the source
  // through one map of 4 bytes a record; `mixed` is pooled (4 bytes a
  // record and its many short texts): a tenth of the fixed table's bytes.
  EXPECT_LT(compact.bytesHeld() * 8, fixed.bytesHeld()) << compact.bytesHeld() << " against " << fixed.bytesHeld();
  const Field name = source->field("name"), wide = source->field("wide");
  source->setStr(name, rows[0], "changed at the source");
  source->setTexts(wide, std::vector<int>{rows[1]}, std::string(120, 'x'));
  EXPECT_EQ(source->str(name, rows[0]), "changed at the source");
  expectSame(fixed, compact, "after the source changed");
  source.reset();
  expectSame(fixed, compact, "after the source went");
}

TEST(CompactTexts, AViewOfAPooledTextStaysWhileThePoolGrows) {
  Table t("t", {C("name", 40)}, compactFormat());
  const Field f = t.field("name");
  t.appendBlank(3000);
  t.setStr(f, 1, "the first text");
  const std::string_view first = t.raw(f, 1);
  for (int r = 2; r <= 3000; ++r) t.setStr(f, r, "text number " + std::to_string(r));
  EXPECT_EQ(std::string(first), "the first text" + std::string(26, ' '));
  EXPECT_EQ(t.str(f, 2999), "text number 2999");
}

}  // namespace
