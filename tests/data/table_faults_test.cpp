// Faults at the file seam: a write, sync or rename that fails at any step
// of a whole-table change or an append, or a process killed there, leaves
// the old table or the new one, never a mix, and a table that opens with
// its count and its records agreeing.

#include <gtest/gtest.h>

#include <functional>

#include "data/table.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"

using namespace zelkor;
using zelkor::testing::FaultyFiles;
using zelkor::testing::TempDir;

namespace {

// The memo field puts the notes in a file of their own, so a rewrite of the table has two files to
// bring over together.
Schema schema() { return {C("code", 6), N("goals", 3), M("notes")}; }

// Codes run from base upwards, so the base tells whose records they are: 100 to 111 for twelve old
// ones, 500 to 506 for a replacement. No mix of the two can pass for either.
void fillTable(Table& t, int n, int base) {
  for (int i = 0; i < n; ++i) {
    int r = t.append();
    t.setStr(t.field("code"), r, std::to_string(base + i));
    // Twelve records from base 100 hold the goals 0 to 9 and then 0 and 1 again, so a sort by
    // goals also meets equal keys.
    t.setNum(t.field("goals"), r, (base + i) % 10);
    // i % 3 * 100 groups from the left and gives 0, 100 and 200 dots in turn. Neighbouring memos
    // differ in number and length, so one read from the wrong place shows in a comparison.
    t.setStr(t.field("notes"), r, "note of " + std::to_string(base + i) + std::string(i % 3 * 100, '.'));
  }
}

// The visible records as text, to compare whole tables.
std::vector<std::string> contentOf(const Table& t) {
  std::vector<std::string> out;
  t.forEach([&](int r) {
    out.push_back(t.str(t.field("code"), r) + "|" + t.text(t.field("goals"), r) + "|" + t.str(t.field("notes"), r));
  });
  return out;
}

// A table whose file could not be rewritten refuses every change, naming
// itself, and its memory stays as it was.
void expectRefused(Table& t, const std::vector<std::string>& before) {
  // Each change runs in its own try block, and ADD_FAILURE does not return, so one change that is
  // taken does not hide the result of the others. The table must have a record 1 for them to aim
  // at.
  auto refused = [&](const char* what, auto change) {
    SCOPED_TRACE(what);
    try {
      change();
      ADD_FAILURE() << "the change was taken";
    } catch (const Failure& f) {
      EXPECT_NE(f.message().find("t.dbf"), std::string::npos) << f.message();
      EXPECT_NE(f.message().find("opened again"), std::string::npos) << f.message();
    }
  };
  // Taken before the attempts, because this count includes deleted records and contentOf does not.
  // A refused append must not leave a record behind in memory.
  const int records = t.recordCount();
  refused("a value", [&] { t.setStr(t.field("code"), 1, "zz"); });
  refused("a memo", [&] { t.setStr(t.field("notes"), 1, "zz"); });
  refused("an append", [&] { t.append(); });
  // A deletion only flags the record and leaves recordCount as it was, so it is the comparison of
  // the contents at the end that would notice one.
  refused("a deletion", [&] { t.remove(1); });
  refused("a sort", [&] { t.sort({{t.field("code"), false}}); });
  EXPECT_EQ(t.recordCount(), records);
  EXPECT_EQ(contentOf(t), before);
}

// Both steps are plain function pointers, so the lambdas below capture nothing and can run again
// on a fresh table for each fault.
struct Change {
  const char* name;
  void (*prepare)(Table&);  // before the faults are armed
  void (*apply)(Table&);
};

// Stands in for an empty prepare step, so the callers can call prepare without a test for null.
void nothing(Table&) {}

// The two deletions before the pack are made ahead of time, and contentOf already leaves those
// records out. Old and new content therefore read the same for pack, and its runs check that no
// visible record gets lost.
const Change kChanges[] = {
    {"pack", [](Table& t) { t.remove(2); t.remove(5); }, [](Table& t) { t.pack(); }},
    {"sort", nothing, [](Table& t) { t.sort({{t.field("goals"), true}}); }},
    {"zap", nothing, [](Table& t) { t.zap(); }},
    {"replace content", nothing,
     [](Table& t) {
       Table other = t.emptyCopy("other");
       fillTable(other, 7, 500);
       t.replaceContent(other);
     }},
    {"replace content by a table made for it", nothing,
     [](Table& t) {
       Table other = t.emptyCopy("other");
       fillTable(other, 7, 500);
       // Passed as an rvalue here and as a named table above; the file must come out whole old or
       // whole new either way.
       t.replaceContent(std::move(other));
     }},
};

// A clean run of each change supplies the old and the new content. Then nth climbs for each kind
// of fault until a run ends without the fault being reached. With three renames in a change, nth 1
// to 3 fail one each, and the run with 4 completes and ends the loop.
TEST(Faults, EveryFailedStepOfAWholeTableChangeLeavesOldOrNew) {
  auto real = makeRealFiles();
  for (const Change& change : kChanges) {
    // The expected new content, from a run without faults.
    std::vector<std::string> before, after;
    {
      TempDir dir;
      Table t = Table::create(*real, dir / "t.dbf", schema());
      fillTable(t, 12, 100);
      change.prepare(t);
      before = contentOf(t);
      change.apply(t);
      // Read back through a new open, so that the expected content is what the file holds and not
      // what t has in memory.
      after = contentOf(Table::open(*real, dir / "t.dbf"));
    }
    // Failed (0-2) or killed (3-5) at the nth write, rename or sync.
    for (int kind = 0; kind < 6; ++kind) {
      // The remainder by 3 picks the step and the upper half means a kill: kind 4 is 4 % 3 = 1, a
      // rename, and killed.
      const bool kill = kind >= 3;
      for (int nth = 1; nth <= 40; ++nth) {
        SCOPED_TRACE(std::string(change.name) + (kill ? " killed at " : " failing ") +
                     (kind % 3 == 0 ? "write " : kind % 3 == 1 ? "rename " : "sync ") + std::to_string(nth));
        TempDir dir;
        FaultyFiles faulty(*real);
        {
          // The inner block ends the life of this table before the file is opened again below, so
          // nothing but the file carries over.
          Table t = Table::create(faulty, dir / "t.dbf", schema());
          fillTable(t, 12, 100);
          change.prepare(t);
          // Armed only after create, fill and prepare, so that nth counts the steps of the change
          // alone.
          if (kind == 0) faulty.failWrite(nth);
          if (kind == 1) faulty.failRename(nth);
          if (kind == 2) faulty.failSync(nth);
          if (kind == 3) faulty.killWrite(nth);
          if (kind == 4) faulty.killRename(nth);
          if (kind == 5) faulty.killSync(nth);
          try {
            change.apply(t);
          } catch (const Failure&) {
          }
          // After a mere failure the program goes on with t, so it must still show the old content
          // and refuse changes, even where the file already has the new one. After a kill there is
          // no such program left, and only the file counts.
          if (faulty.failed() && !kill) expectRefused(t, before);
        }
        bool failed = faulty.failed();
        // Opened through the real files, so the armed fault cannot disturb the recovery.
        std::vector<std::string> now = contentOf(Table::open(*real, dir / "t.dbf"));
        EXPECT_TRUE(now == before || now == after) << "neither the old content nor the new";
        // Opened again, the table takes changes.
        Table again = Table::open(*real, dir / "t.dbf");
        // append returns the number of the new record, which goes straight to setStr; a repaired
        // file has to take both writes.
        again.setStr(again.field("code"), again.append(), "later");
        // This run made the change in full and has passed the same checks, so a higher nth would
        // only repeat it.
        if (!failed) break;  // no step left to fail
      }
    }
  }
}

// How each step of an append may go wrong.
enum class Fault { FailWrite, FailSync, KillWrite, KillSync };
// The texts end in a blank because the trace puts the number of the step right behind them.
const std::pair<Fault, const char*> kFaults[] = {
    {Fault::FailWrite, "failing write "}, {Fault::FailSync, "failing sync "},
    {Fault::KillWrite, "killed at write "}, {Fault::KillSync, "killed at sync "}};

// Without a default case, a compiler that warns about unhandled enum values can point here when a
// Fault is added.
void arm(FaultyFiles& f, Fault fault, int nth) {
  switch (fault) {
    case Fault::FailWrite: f.failWrite(nth); break;
    case Fault::FailSync: f.failSync(nth); break;
    case Fault::KillWrite: f.killWrite(nth); break;
    case Fault::KillSync: f.killSync(nth); break;
  }
}

// Twelve records get thirty more, so the file must open with 12 or 42 of them. Unlike a failed
// whole-table change, a failed append is not required to close the table to further changes, only
// to leave its memory at the old content.
TEST(Faults, AnAppendOfManyRecordsGoneWrongAtAnyStepLeavesTheOldTableOrTheNew) {
  auto real = makeRealFiles();
  Table batch("batch", schema());
  fillTable(batch, 30, 200);
  for (auto [fault, name] : kFaults) {
    for (int nth = 1; nth <= 200; ++nth) {
      SCOPED_TRACE(name + std::to_string(nth));
      TempDir dir;
      FaultyFiles faulty(*real);
      std::vector<std::string> before, after;
      {
        Table t = Table::create(faulty, dir / "t.dbf", schema());
        fillTable(t, 12, 100);
        before = contentOf(t);
        // The new content is worked out on a clone before the fault is armed, so this trial append
        // cannot use up any of the counted steps.
        Table expected = t.clone("expected");
        expected.appendFrom(batch);
        after = contentOf(expected);
        arm(faulty, fault, nth);
        try {
          t.appendFrom(batch);
        } catch (const Failure&) {
          // A killed run has no surviving memory to compare; its file is checked below like that
          // of the others.
          if (!faulty.dead()) {
            EXPECT_EQ(contentOf(t), before) << "memory follows the file";
          }
        }
      }
      const bool failed = faulty.failed();
      Table back = Table::open(*real, dir / "t.dbf");
      std::vector<std::string> now = contentOf(back);
      EXPECT_TRUE(now == before || now == after) << now.size() << " records";
      // The repaired file takes the next append where it belongs.
      back.appendRecord(batch, 1);
      // Exactly one more, 13 or 43: leftover records of the broken append must not come back to
      // life when the count next grows.
      EXPECT_EQ(contentOf(Table::open(*real, dir / "t.dbf")).size(), now.size() + 1);
      // HasFailure covers the whole test so far, not just this round. After a first failure each
      // remaining fault therefore gets a single run, which keeps the report short.
      if (HasFailure() || !failed) break;
    }
  }
}

// A field write that fails, at any of its writes (the memo, the field, its
// null flag; torn half-way), leaves the record in memory as the file holds
// it: the old value, so a later write of the whole record cannot store the
// value the user was told failed.
TEST(Faults, AFailedFieldWriteLeavesTheOldValueInMemoryAndInTheFile) {
  auto real = makeRealFiles();
  FieldDef maybe = N("maybe", 4);
  maybe.nullable = true;
  const Schema fields = {C("code", 6), N("goals", 3), M("notes"), D("day"), L("yes"), maybe, C("code2", 2)};
  // Goes by position over all the fields, unlike contentOf, so a write that spoils a neighbouring
  // field or the null flag is noticed too.
  auto everyField = [](const Table& t) {
    std::vector<std::string> out;
    t.forEach([&](int r) {
      std::string line;
      for (int i = 0; i < t.fieldCount(); ++i) line += t.text(Field{i}, r) + "|";
      out.push_back(line);
    });
    return out;
  };
  struct Write {
    const char* name;
    void (*apply)(Table&);
  };
  const Write writes[] = {
      {"a memo", [](Table& t) { t.setStr(t.field("notes"), 2, std::string(300, 'n')); }},
      {"a memo emptied", [](Table& t) { t.setStr(t.field("notes"), 2, ""); }},
      {"a number", [](Table& t) { t.setNum(t.field("goals"), 2, 77); }},
      {"a nullable number", [](Table& t) { t.setNum(t.field("maybe"), 2, 1234); }},
      {"a null", [](Table& t) { t.setNull(t.field("maybe"), 2, true); }},
      {"a text", [](Table& t) { t.setStr(t.field("code"), 2, "zzzzzz"); }},
      {"a date", [](Table& t) { t.setDate(t.field("day"), 2, Date::fromYmd(2031, 12, 24)); }},
      {"a logical", [](Table& t) { t.setFlag(t.field("yes"), 2, false); }},
      {"numbers of many records",
       [](Table& t) {
         const int recs[] = {1, 2, 3};
         const double values[] = {91, 92, 93};
         t.setNums(t.field("goals"), recs, values);
       }},
      {"numbers of two fields",
       [](Table& t) {
         // Columns and records pair up by position: record 1 gets goals 81 and maybe 801, record 3
         // gets 83 and 803. Record 2 between them must stay as it was.
         const int recs[] = {1, 3};
         const double goals[] = {81, 83}, maybes[] = {801, 803};
         const Field both[] = {t.field("goals"), t.field("maybe")};
         const std::span<const double> columns[] = {goals, maybes};
         t.setNums(both, recs, columns);
       }},
      {"texts of many records", [](Table& t) {
         // One string carries all the values, six characters each for this field, in the order of
         // recs: record 3 gets the a's and record 1 the b's.
         const int recs[] = {3, 1};
         t.setTexts(t.field("code"), recs, "aaaaaabbbbbb");
       }},
      {"numbers of two fields, each with records of its own",
       [](Table& t) {
         const int goalRecs[] = {2, 3}, maybeRecs[] = {1};
         const double goals[] = {72, 73}, maybes[] = {701};
         const Table::NumberWrite writes[] = {{t.field("goals"), goalRecs, goals}, {t.field("maybe"), maybeRecs, maybes}};
         t.setNums(writes);
       }},
      {"texts of two fields", [](Table& t) {
         // Each write cuts its text by the width of its own field, so record 2 gets the c's,
         // record 1 the d's, and the two-place code2 of record 3 gets the ee.
         const int codeRecs[] = {2, 1}, otherRecs[] = {3};
         const Table::TextWrite writes[] = {{t.field("code"), codeRecs, "ccccccdddddd"},
                                            {t.field("code2"), otherRecs, "ee"}};
         t.setTexts(writes);
       }},
  };
  for (const Write& w : writes) {
    // No upper bound is needed: the loop ends with the first nth beyond the last write of the
    // change, or with a failed check.
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(std::string(w.name) + ", write " + std::to_string(nth) + " failing");
      TempDir dir;
      FaultyFiles faulty(*real);
      Table t = Table::create(faulty, dir / "t.dbf", fields);
      for (int i = 0; i < 3; ++i) {
        const int r = t.append();
        t.setStr(t.field("code"), r, "c" + std::to_string(r));
        t.setNum(t.field("goals"), r, r);
        t.setStr(t.field("notes"), r, "the notes of " + std::to_string(r));
        t.setDate(t.field("day"), r, Date::fromYmd(2024, 5, r));
        t.setFlag(t.field("yes"), r, true);
        t.setNum(t.field("maybe"), r, 10 * r);
      }
      faulty.failWrite(nth);
      try {
        w.apply(t);
      } catch (const Failure&) {
      }
      const bool failed = faulty.failed();
      // Zero is no write's number, since they count from 1, so this disarms the fault. The
      // whole-record write below has to get through.
      faulty.failWrite(0);
      EXPECT_EQ(everyField(t), everyField(Table::open(*real, dir / "t.dbf"))) << "memory and file differ";
      // A whole-record write afterwards stores what memory holds.
      t.updateRecord(2, [](Table& x, int r) { x.setStr(x.field("code"), r, "later"); });
      EXPECT_EQ(everyField(t), everyField(Table::open(*real, dir / "t.dbf")));
      if (HasFailure() || !failed) break;
    }
  }
}

TEST(Faults, RecordsChangedOrFlaggedTogetherAreAllOldOrAllNewAtEveryFault) {
  // Every record, deleted ones too, at its number.
  auto everyRecord = [](const Table& t) {
    std::vector<std::string> out;
    // Goes by number instead of forEach, which passes over deleted records; here the deletion flag
    // itself is part of what must be all old or all new.
    for (int r = 1; r <= t.recordCount(); ++r)
      out.push_back((t.isDeleted(r) ? "*" : " ") + t.str(t.field("code"), r) + "|" + t.text(t.field("goals"), r) +
                    "|" + t.str(t.field("notes"), r));
    return out;
  };
  auto changed = [](std::vector<int> recs) {
    // recs is captured by value because the returned function outlives this call.
    return [recs](Table& t) {
      t.updateRecords(recs, [&](Table& x) {
        // k counts through x, the table handed to the callback, and not through recs.
        for (int k = 1; k <= x.recordCount(); ++k) {
          x.setStr(x.field("code"), k, "new" + std::to_string(k));
          x.setNum(x.field("goals"), k, 90 + k);
          x.setStr(x.field("notes"), k, "the new notes " + std::string(size_t(k) * 50, '+'));
        }
      });
    };
  };
  auto flagged = [](std::vector<int> recs) { return [recs](Table& t) { t.removeRecords(recs); }; };
  struct Together {
    const char* name;
    std::function<void(Table&)> apply;
    bool oneWrite;  // else a rewrite of the file
  };
  const Together changes[] = {
      {"consecutive records changed", changed({2, 3, 4}), true},
      {"records apart changed", changed({5, 1, 3}), false},
      {"consecutive records flagged, one of them flagged before", flagged({4, 5, 6}), true},
      {"records apart flagged", flagged({5, 1, 3}), false},
  };
  auto real = makeRealFiles();
  for (const Together& c : changes) {
    std::vector<std::string> before, after;
    // The plain run has to come first, since it supplies the new content that the other two modes
    // compare with.
    for (const char* mode : {"plain", "failing", "killed"}) {
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE(std::string(c.name) + ", " + mode + " at write " + std::to_string(nth));
        TempDir dir;
        {
          // Built through the real files and closed again, so that the faulty ones see only the
          // open and the change.
          Table made = Table::create(*real, dir / "t.dbf", schema());
          fillTable(made, 6, 100);
          // Record 6 is flagged beforehand for the case that flags 4, 5 and 6: flagging it again
          // must leave it flagged.
          made.remove(6);
          before = everyRecord(made);
        }
        FaultyFiles faulty(*real);
        Table t = Table::open(faulty, dir / "t.dbf");
        // Compared as a std::string, because == on two char pointers would compare addresses and
        // not texts.
        if (mode == std::string("failing")) faulty.failWrite(nth);
        if (mode == std::string("killed")) faulty.killWrite(nth);
        try {
          c.apply(t);
        } catch (const Failure&) {
        }
        const std::vector<std::string> onDisk = everyRecord(Table::open(*real, dir / "t.dbf"));
        if (mode == std::string("plain")) {
          after = onDisk;
          // If the change did nothing, old and new would be equal and the checks of the other
          // modes could not fail.
          EXPECT_NE(after, before);
          // A rewrite shows by its renames. Consecutive records must be stored in place without
          // any, and records apart must cause at least one.
          EXPECT_EQ(faulty.renames() == 0, c.oneWrite);
          break;
        }
        EXPECT_TRUE(onDisk == before || onDisk == after);
        if (mode == std::string("failing")) {
          EXPECT_EQ(everyRecord(t), onDisk) << "memory and file differ";
        }
        if (HasFailure() || !faulty.failed()) break;
      }
    }
  }
}

TEST(Faults, RecordsChangedTogetherAreRefusedWholeBeforeAnythingIsWritten) {
  TempDir dir;
  auto real = makeRealFiles();
  Table t = Table::create(*real, dir / "t.dbf", schema());
  fillTable(t, 4, 1);
  const std::vector<std::string> before = contentOf(t);
  // Record 1 is named twice. The callback does nothing, so the refusal can only come from the list
  // of numbers.
  EXPECT_THROW(t.updateRecords({1, 2, 1}, [](Table&) {}), Failure);
  EXPECT_THROW(t.removeRecords({2, 2}), Failure);
  // Record 3 exists and 9 does not, with four in the table; the good number must not be flagged
  // before the bad one is found.
  EXPECT_THROW(t.removeRecords({3, 9}), Failure);
  // A value that does not fit, in the second record: the first keeps its own.
  EXPECT_THROW(t.updateRecords({1, 2}, [](Table& x) {
                 x.setNum(x.field("goals"), 1, 5);
                 x.setNum(x.field("goals"), 2, 12345);
               }),
               Failure);
  EXPECT_EQ(contentOf(t), before);
  EXPECT_EQ(contentOf(Table::open(*real, dir / "t.dbf")), before);
  EXPECT_EQ(t.count(), 4);
}

TEST(Faults, ACountThatCannotBePutBackStopsTheTable) {
  auto real = makeRealFiles();
  TempDir dir;
  FaultyFiles faulty(*real);
  Table t = Table::create(faulty, dir / "t.dbf", schema());
  fillTable(t, 3, 100);
  // The count is the last write of an append: from it on the device takes
  // no writes, so the old count cannot go back either.
  const int start = faulty.writes();
  t.append();
  // Both appends add an empty record and so take the same number of writes. If that is 3, the next
  // append gets two through, and its third write and all after it fail.
  const int count = faulty.writes() - start;
  faulty.failWritesFrom(count);
  EXPECT_THROW(t.append(), Failure);
  // Taken after the failed append, as the test leaves open what memory then shows. It only demands
  // that the refused changes do not alter it.
  std::vector<std::string> now = contentOf(t);
  expectRefused(t, now);
}

TEST(Faults, WhatLiesAfterTheCountedRecordsIsDroppedByTheOpen) {
  auto real = makeRealFiles();
  TempDir dir;
  const Path path = dir / "t.dbf";
  {
    Table t = Table::create(*real, path, {C("code", 6), N("goals", 3)});
    for (int i = 0; i < 5; ++i) t.setStr(t.field("code"), t.append(), std::to_string(i));
  }
  const std::string good = real->readAll(path);  // 5 records and the end byte
  // A record is one byte for the deletion flag, 6 for code and 3 for goals. end is the offset of
  // the end byte, where a sixth record would start.
  const size_t record = 10, end = good.size() - 1;
  auto withCount = [](std::string bytes, uint32_t n) {
    // The header keeps the record count in bytes 4 to 7, lowest byte first, so 7 is stored as 07
    // 00 00 00.
    for (int i = 0; i < 4; ++i) bytes[size_t(4 + i)] = char(n >> (8 * i));
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
    int records;  // -1: refused as damaged
  };
  // The count decides while the file holds at least that many records. One too many with part of
  // that record present, 3 of its 10 bytes here, is lowered to 5; two too many is refused.
  const Case cases[] = {
      {"the end byte only", good, 5},
      {"no end byte", good.substr(0, end), 5},
      {"two whole records and part of one of an append that never counted them",
       good.substr(0, end) + std::string(2 * record + 4, 'x'), 5},
      {"a count one too high, its record cut short (an older writer)", withCount(good.substr(0, end) + " 12", 6), 5},
      {"a count two too high", withCount(good, 7), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    real->writeAll(path, c.bytes);
    if (c.records < 0) {
      EXPECT_THROW(Table::open(*real, path), Failure);
      continue;
    }
    // Reading only changes nothing; a writable open repairs the file.
    EXPECT_EQ(Table::open(*real, path, OpenOptions{true, false}).recordCount(), c.records);
    // The file must still be byte for byte as it was written, damage included.
    EXPECT_EQ(real->readAll(path), c.bytes);
    Table t = Table::open(*real, path);
    EXPECT_EQ(t.recordCount(), c.records);
    EXPECT_EQ(t.str(t.field("code"), 5), "4");
    t.setStr(t.field("code"), t.append(), "new");
    // Up to the old end the file must equal the good one with its count raised to 6, so the
    // leftovers are gone and the five records untouched. The new record lies beyond this range and
    // is read back next.
    EXPECT_EQ(real->readAll(path).substr(0, end), withCount(good, 6).substr(0, end));
    EXPECT_EQ(Table::open(*real, path).str(t.field("code"), 6), "new");
  }
}

TEST(Faults, AnInterruptedRenameOfTableAndMemoIsFinishedByTheNextOpen) {
  auto real = makeRealFiles();
  TempDir dir;
  FaultyFiles faulty(*real);
  std::vector<std::string> after;
  {
    Table t = Table::create(faulty, dir / "t.dbf", schema());
    fillTable(t, 6, 1);
    // The marker is renamed first, then the table, then the memo: fail the
    // memo's rename, after the table already took its new name.
    faulty.failRename(3);
    EXPECT_THROW(t.sort({{t.field("code"), true}}), Failure);
  }
  // The marker still lying there is what tells the next open that a rename was left half done.
  // Without it the rest of the test would prove nothing, hence the ASSERT.
  ASSERT_TRUE(real->exists(dir / "t.dbf.swap"));
  Table back = Table::open(*real, dir / "t.dbf");
  EXPECT_FALSE(real->exists(dir / "t.dbf.swap"));
  std::vector<std::string> got = contentOf(back);
  // An ASSERT, because front() on an empty vector is undefined.
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got.front().substr(0, 1), "6") << "the sorted table, memos matching";
  // The memo must belong to the same record as the code. A sorted table read with the old memo
  // file could give the note of another record.
  EXPECT_NE(got.front().find("note of 6"), std::string::npos);
}

}  // namespace
