#pragma once
// A table file written or read a block of records at a time, for the
// exports whose tables are far larger than they need to hold at once: the
// records go out (or come in) in blocks of a memory table of the file's
// layout, so memory holds one block whatever the file's size.
//
// The writer makes the same bytes as Table::saveAs of all its blocks as
// one table: the header, the records in the order given, the end-of-file
// byte. It writes beside the target and renames into place at commit()
// through the table's marker, as a whole-table change does; until then
// (and when it fails, or is dropped without commit) any old file stays
// whole. Tables with memo fields are not streamed (a Failure). Two tables
// that must change together are written by two writers, the second made
// `with` the first: one commit then renames both, or neither.

#include <functional>
#include <memory>

#include "data/table.h"

namespace zelkor {

class TableFileWriter {
 public:
  TableFileWriter(Files& files, Path dbf, Schema schema, TableFormat format = {});
  // A writer of another table of the same folder whose file `with`'s
  // commit() renames together with its own, all or nothing (one marker for
  // both: whichever table is opened first finishes an interrupted commit).
  // Its own commit() only finishes it (and its finish() syncs the file,
  // on the thread that writes it, so that the commit finds it on the
  // disk); `with` commits once this one has finished (a Failure
  // otherwise, nothing replaced) and outlives it. It may be written on
  // another thread than `with`.
  TableFileWriter(Files& files, Path dbf, Schema schema, TableFormat format, TableFileWriter& with);
  ~TableFileWriter();
  TableFileWriter(const TableFileWriter&) = delete;
  TableFileWriter& operator=(const TableFileWriter&) = delete;

  // The visible records of `block`, a table of the writer's schema (the
  // same names, types, widths and decimals), in record order.
  void append(const Table& block);
  int count() const;  // records written so far
  // The end mark and the header with its count: the file whole under its
  // temporary name, which a reader may open before the commit (its
  // records stay what they are, under the table's name once committed).
  // Nothing more is appended after it.
  void finish();
  const Path& temporary() const;
  // finish() when not done, then the rename into place.
  void commit();

 private:
  TableFileWriter(Files& files, Path dbf, Schema schema, TableFormat format, TableFileWriter* with);
  struct State;
  std::unique_ptr<State> s_;
};

class TableFileReader {
 public:
  // Opens the file for reading; nothing of it is loaded yet.
  TableFileReader(Files& files, const Path& dbf);
  ~TableFileReader();
  TableFileReader(const TableFileReader&) = delete;
  TableFileReader& operator=(const TableFileReader&) = delete;

  const Schema& schema() const;
  int count() const;  // the records of the file, deleted ones included
  // The next records, at most `max` of them, as a memory table of the
  // file's schema and format (deleted records marked as such); false,
  // with `block` empty, once every record was read.
  bool next(Table& block, int max);

  // For readers that take the record bytes as they stand: the file's
  // format, a record's length and where field i begins in it (after the
  // deletion flag), whether the records hold null flags, and records
  // [first, first + n) read into dst (n * recordLength() bytes; safe from
  // several threads at once, as next() is not).
  const TableFormat& format() const;
  size_t recordLength() const;
  size_t fieldOffset(size_t i) const;
  bool hasNullFlags() const;
  void readRecords(int first, int n, char* dst) const;
  // Records [first, first + n) as next() gives them, wherever next() is
  // (safe from several threads at once, as next() is not).
  void recordsAt(Table& block, int first, int n) const;

  // For a file whose writer is still appending (its header counts none
  // yet): count() is `count` from here on, and each read of records first
  // calls `written(end)`, which returns once the records before `end` are
  // in the file, or throws when they never will be.
  void follow(int count, std::function<void(int end)> written);
  bool following() const;

 private:
  void checkRange(int first, int n) const;
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace zelkor
