#pragma once
// A small generated program folder for the tests that run the program's
// windows over one: made once per test program, on first use, and copied
// fresh for each test. Header only: the programs that use it link the
// generator, the support library does not.

#include <filesystem>
#include <string>

#include "data/context.h"
#include "data/table.h"
#include "demodata/demodata.h"
#include "platform/files.h"
#include "support/tempdir.h"

namespace zelkor::testing {

// The folder made from `options` (its folder and scale are set here; a test
// program gives the same options on every call), removed when the program
// ends.
inline const Path& smallDemoTemplate(demodata::Options options) {
  static const TempDir dir("zk-demo-template");
  static const Path folder = [&] {
    options.outDir = dir / "demo";
    options.scale = demodata::Scale::Small;
    demodata::generate(options);
    return options.outDir;
  }();
  return folder;
}

// The small generated folder's match table (dated 1 March 2025), in
// memory so that a test may write to it.
inline Table smallDemoMatches() {
  demodata::Options d;
  d.today = Date::fromYmd(2025, 3, 1);
  d.pictures = false;
  const Path& folder = smallDemoTemplate(d);
  std::unique_ptr<Files> files = makeRealFiles();
  OpenOptions readOnly;
  readOnly.readOnly = true;
  return Table::open(*files, Folders::under(folder).baze / "meciuri.dbf", readOnly).clone("meciuri");
}

// A copy of a folder in a temporary folder of its own. A plain copy: the
// test folder need not survive a crash.
class FolderCopy {
 public:
  FolderCopy(const Path& from, const std::string& tag) : dir_(tag) {
    std::filesystem::copy(from, dir_.path(), std::filesystem::copy_options::recursive);
  }
  const Path& work() const { return dir_.path(); }

 private:
  TempDir dir_;
};

}  // namespace zelkor::testing
