#pragma once
// Replacing a set of files of one folder, all or nothing, by renames only.
//
// The caller stages the new files (and checks them) in a folder beside the
// target; commit() then
//   1. writes a marker beside the target that lists the set (atomically),
//   2. renames each current file of the set into an aside folder and each
//      staged file into its place,
//   3. removes the marker, last.
// A failure before the marker is gone moves every file back: the target
// holds the old set again and the staged files are back in staging. A
// crash is rolled back the same way by recover(), which the start runs
// before it opens any table. Only renames within one file system: a 700 MB
// table is never copied, and a swap takes no time.
//
// The aside folder is removed after a commit unless the caller keeps it
// (the error restore keeps the data as they stood at the error there).
// Members may be folders; one folder of the set replaces the other whole.
//
// AtomicGroup replaces files that belong together inside one folder; this
// moves files between folders and can put the old ones back. Its callers:
// the error path's restore of `baze_bak` (app/backup.h), an update's
// install (settings/updateapply.h), a restore of the user's tables
// (settings/personalbackup.h) or of the bets (betting/backup.h); the load
// step finishes an interrupted one before any table opens (app/loadstep.h).

#include <string>
#include <vector>

#include "platform/files.h"

namespace zelkor {

struct FileSwapOptions {
  // Where the current files go; empty: a temporary folder beside the
  // target, removed after the commit.
  Path aside;
  bool keepAside = false;  // keep `aside` (with the old files) after the commit
};

class FileSwap {
 public:
  // `target`: the folder whose files change. The staging folder is made
  // beside it (a fresh name); nothing else is touched before commit().
  FileSwap(Files& files, Path target, FileSwapOptions options = {});
  // Without a commit the staging folder and everything in it are removed.
  ~FileSwap();
  FileSwap(const FileSwap&) = delete;
  FileSwap& operator=(const FileSwap&) = delete;

  const Path& target() const { return target_; }
  const Path& staging() const { return staging_; }
  // The path in the staging folder for the new `name` (a plain file name,
  // in the spelling it is to have in the target); it joins the set.
  Path stage(const std::string& name);
  const std::vector<std::string>& names() const { return names_; }

  // Swaps the set in (see above). On a Failure every file is where it was
  // before and the message says so; if even that failed, the marker stays
  // for recover() and the message says that instead.
  void commit();

  // The marker of an interrupted commit in the folder beside `target`:
  // rolls it back (the old files return, the staged ones are removed).
  // True when there was one. A marker naming anything but plain names is
  // refused with a Failure naming it, and nothing is moved. Staging and
  // temporary aside folders that a kill left without a marker are removed.
  static bool recover(Files& files, const Path& target);
  static Path markerOf(const Path& target);

 private:
  Files& files_;
  Path target_;
  Path staging_;
  Path aside_;
  bool keepAside_;
  std::vector<std::string> names_;
  bool committed_ = false;
};

}  // namespace zelkor
