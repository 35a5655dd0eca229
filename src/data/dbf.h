#pragma once
// dBASE III/IV, FoxPro 2 and Visual FoxPro files behind a Table: the
// header, the records, the memo files, and the write-through of changes.
// Table (table.h) is the interface; this header is what the table engine's
// files (table.cpp and its tablerecords, tablebulk, tablerewrite) need.
// The file's parts have their own files: dbfheader (the header), dbfmemo
// (memo files), dbfrecord (record bytes).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/table.h"

namespace zelkor::detail {

// The file side of a file-backed table.
class Backing {
 public:
  virtual ~Backing() = default;
  virtual Path path() const = 0;
  // Throws when the table may not be changed: open for reading only, or
  // its file could not be written (a failed rewrite) and it has not been
  // opened again since. Callers check before they change memory.
  virtual void checkWritable() const = 0;
  // Writes one field (and its null bit) of one record as the table holds it.
  virtual void writeField(const Table& t, Field f, int rec) = 0;
  virtual void writeDeleted(int rec, bool deleted) = 0;
  // Writes records first..first+count-1 as the table holds them in one
  // write, after their memos have reached the disk.
  virtual void writeRecordRun(const Table& t, int first, int count) = 0;
  // Sets or clears the deleted flags of records first..first+count-1 in
  // one write, their other bytes as the file holds them.
  virtual void writeDeletedRun(int first, int count, bool deleted) = 0;
  // Records first..first+count-1 were appended in memory: the records are
  // written and synced first, then the header count takes them in, so a
  // crash or a power cut in between leaves records after the table's end
  // that the next open drops. On a failure the old count stays (or is put
  // back) and the file ends after the old records again.
  virtual void appended(const Table& t, int first, int count) = 0;
  // Replaces the files by new ones holding the table's records as they are
  // in memory (all of them), atomically, then goes on writing to the new
  // files. When it fails the table takes no more changes (checkWritable).
  virtual void rewrite(const Table& t) = 0;
  virtual void sync() = 0;
};

// Opens a table file; the table then writes through to it.
Table openDbf(Files& files, const Path& dbf, const OpenOptions& options);
// The bytes a new table file and its memo file for the given records take
// at most, and a Failure (err::DiskFull) when the disk of `dbf` has less
// free space than that.
uint64_t bytesToWrite(const Table& t, const TableFormat& format, const std::vector<int>& rows);
void checkRoomFor(Files& files, const Path& dbf, const Table& t, const TableFormat& format,
                  const std::vector<int>& rows);
// Writes a complete new table file (and memo file) for the given records.
void writeDbf(Files& files, const Path& dbf, const Table& t, const TableFormat& format,
              const std::vector<int>& rows);

}  // namespace zelkor::detail
