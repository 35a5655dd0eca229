// Every table of the small data folder reads back through python3-dbfread,
// a reader no one here wrote, with the records and values our engine reads.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "smallfolder.h"

namespace zelkor::demodata::testing {
namespace {

// For each table: its record count and the sum of its first numeric field
// (0 without one), as dbfread sees them.
constexpr const char* kScript = R"(
import glob, os, sys, dbfread
root = sys.argv[1]
for path in sorted(glob.glob(root + '/baze/*.dbf') + glob.glob(root + '/baze/*.dbc') + glob.glob(root + '/erori/*.dbf')):
    t = dbfread.DBF(path, char_decode_errors='strict')
    numeric = [f.name for f in t.fields if f.type in 'NFIBY']
    n, total = 0, 0.0
    for r in t:
        n += 1
        if numeric:
            total += float(r[numeric[0]] or 0)
    print(os.path.relpath(path, root), n, numeric[0].lower() if numeric else '-', repr(total))
)";

TEST(DemoPeers, EveryTableReadsBackThroughDbfread) {
  const SmallFolder& f = smallFolder();
  zelkor::testing::TempDir dir("zk-demodata-peers");
  const Path script = dir.path() / "read.py";
  std::ofstream(script) << kScript;
  int status = 0;
  const std::string out =
      zelkor::testing::runOutput("/usr/bin/python3 " + script.string() + " " + f.root.string() + " 2>&1", &status);
  ASSERT_EQ(status, 0) << out;
  std::istringstream lines(out);
  std::string file, field;
  int count = 0;
  double total = 0;
  int tables = 0;
  while (lines >> file >> count >> field >> total) {
    SCOPED_TRACE(file);
    ++tables;
    const Table t = openTable(file);
    EXPECT_EQ(t.count(), count);
    if (field != "-") {
      const Field h = t.field(field);
      double ours = 0;
      t.forEach([&](int r) { ours += t.num(h, r); });
      EXPECT_NEAR(ours, total, 1e-6 * std::max(1.0, std::fabs(total)));
    }
  }
  // The core, odds, settings, release, lock, container, manifest,
  // translation, user and error tables.
  EXPECT_GE(tables, 17) << out;
}

}  // namespace
}  // namespace zelkor::demodata::testing
