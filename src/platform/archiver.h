#pragma once
// 7z archives: backups of the user's tables, the odds archive and the
// archived update files.
//
// Adding rewrites the archive through a temporary file beside it, so a
// failure leaves the old archive whole. Extraction writes only the entries
// the caller names, first into a fresh staging folder; entries with "..",
// an absolute path, a drive, or that are links or devices are refused and
// never written. Extraction is bounded: each entry and all of them
// together by sizes the caller expects, and by the free space of the disk,
// so a small archive cannot fill it; a refusal leaves no staging folder.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace zelkor {

struct ArchiveEntry {
  enum class Kind { File, Directory, Link, Other };
  std::string name;  // as stored, with "/" separators
  uint64_t size = 0;
  Kind kind = Kind::File;
};

enum class ExtractMode {
  Flat,       // every file by its bare name, folders dropped (7z "e")
  WithPaths,  // every file under its stored relative path (7z "x")
};

// The most an extraction writes. Kilobytes; the defaults are multiples of
// the largest table the program ships (the match table, under 1 GB).
inline constexpr uint64_t kLargestShippedTableKb = 1024 * 1024;
struct ExtractLimits {
  uint64_t entryKb = 2 * kLargestShippedTableKb;  // one file
  uint64_t totalKb = 4 * kLargestShippedTableKb;  // every file of the extraction
  uint64_t reserveKb = 64 * 1024;                 // free space left on the disk
};

struct ExtractResult {
  std::vector<std::string> written;  // the expected names that were written, in the caller's spelling
  std::vector<std::string> missing;  // expected names the archive does not hold
  std::vector<std::string> skipped;  // entries nobody asked for
  std::vector<std::string> refused;  // unsafe entries (paths outside, links, devices)
};

// What stage() does with each file once it is written. Durable: synced,
// for a file that may be renamed into place as it stands. Scratch: left to
// the page cache, neither synced nor handed to the writeback, for a file
// that is read and then removed (a caller that renames it after all syncs
// it first).
enum class StagedFiles { Durable, Scratch };

// Threads that decode an archive's data at once where its shape allows
// (platform/sevenzip.h); 0 reads every archive the plain way, on one.
inline constexpr unsigned kPlainDecode = 0;
unsigned defaultDecodeThreads();

class Archiver {
 public:
  // Files are read and written through `files`, which must outlive this.
  explicit Archiver(Files& files, unsigned decodeThreads = defaultDecodeThreads());
  virtual ~Archiver();
  Archiver(const Archiver&) = delete;
  Archiver& operator=(const Archiver&) = delete;

  // Adds `base`/p for each relative path p under the entry name p, creating
  // the archive when it is missing and replacing entries of the same name
  // (letter case ignored), at the fast compression level. Missing files
  // are skipped. Returns the names added. Throws Failure; the old archive
  // is then unchanged.
  virtual std::vector<std::string> add(const Path& archive, const Path& base,
                                       const std::vector<std::string>& relativePaths);

  // The archive's entries in stored order. Throws Failure (err::FileMissing
  // when there is no archive).
  virtual std::vector<ArchiveEntry> list(const Path& archive);

  // Writes the expected entries into `staging`, a folder that must not
  // exist yet (it is created). Flat: `expected` are plain file names;
  // WithPaths: relative paths. Matching ignores letter case; files are
  // written under the caller's spelling. A later entry with the same
  // name wins. An entry larger than the limits allow (as the archive says
  // or as its data turn out), or larger than the free space beside the
  // staging folder less the reserve, is a Failure naming it, and so is an
  // entry whose data fail their checksum. On a Failure the staging folder
  // is removed. Each file is synced unless `staged` says Scratch.
  virtual ExtractResult stage(const Path& archive, const Path& staging, ExtractMode mode,
                              const std::vector<std::string>& expected, const ExtractLimits& limits = {},
                              StagedFiles staged = StagedFiles::Durable);

  // stage() into a temporary folder inside `dest`, then moves each written
  // file into place under `dest` (each by rename, replacing what was
  // there), and removes the staging folder.
  virtual ExtractResult extract(const Path& archive, const Path& dest, ExtractMode mode,
                                const std::vector<std::string>& expected, const ExtractLimits& limits = {});

 private:
  Files& files_;
  unsigned decodeThreads_;
};

}  // namespace zelkor
