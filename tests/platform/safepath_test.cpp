// Names from a server manifest or an archive decide where files land.

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/safepath.h"

namespace zelkor {
namespace {

// One table of names is run through unsafeReason, safeRelativePath and safePlainName, so that the
// reason given and the calls that throw must agree on every row. No row is plainOk without
// relativeOk: a plain name is a relative path with no folder in it. The second test looks at what
// comes back: the joined path and the words of a refusal.
struct NameCase {
  const char* name;
  bool relativeOk;
  bool plainOk;
};

TEST(SafePath, AcceptsPlainNamesAndInnerPathsOnly) {
  const NameCase cases[] = {
      {"meciuri.dbf", true, true},
      {"odds.7z", true, true},
      {"baze/meciuri.dbf", true, false},
      {"baze\\meciuri.dbf", true, false},   // the server's own separator
      {"a b/c-d_e.f", true, false},
      {"équipe.dbf", true, true},
      {"", false, false},
      {"..", false, false},
      {".", false, false},
      {"../meciuri.dbf", false, false},
      {"baze/../../etc/passwd", false, false},
      {"..\\..\\windows\\x.dll", false, false},
      {"baze\\..\\x", false, false},
      {"/etc/passwd", false, false},
      {"\\\\server\\share\\x", false, false},
      {"\\x.dbf", false, false},
      {"C:\\x.dbf", false, false},
      {"C:x.dbf", false, false},
      {"x.dbf:stream", false, false},
      {"baze//x.dbf", false, false},
      {"baze/", false, false},
      {"... /x", false, false},               // Windows strips trailing dots and blanks
      {"x.dbf.", false, false},
      {"x.dbf ", false, false},
      {"x\n.dbf", false, false},
      {"x?.dbf", false, false},
      {"x|y", false, false},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(unsafeReason(c.name).empty(), c.relativeOk);
    // The second argument asks for a plain name: "baze/meciuri.dbf" has no reason against it
    // without the argument and has one with it.
    EXPECT_EQ(unsafeReason(c.name, true).empty(), c.plainOk);
    if (c.relativeOk) {
      EXPECT_NO_THROW(safeRelativePath(c.name));
    } else {
      EXPECT_THROW(safeRelativePath(c.name), Failure);
    }
    if (c.plainOk) {
      EXPECT_EQ(safePlainName(c.name), c.name);
    } else {
      EXPECT_THROW(safePlainName(c.name), Failure);
    }
  }
}

TEST(SafePath, JoinsInsideTheFolderWithSlashes) {
  EXPECT_EQ(safeRelativePath("baze\\sub\\x.dbf"), "baze/sub/x.dbf");
  EXPECT_EQ(safePathInside("/work/prog", "baze\\x.dbf"), Path("/work/prog/baze/x.dbf"));
  try {
    safePathInside("/work/prog", "../x\r\n.dbf");
    FAIL() << "accepted";
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), err::InvalidArgument);
    // The CR and the LF each come back as one '?', so a refused name cannot break the message over
    // several lines.
    EXPECT_NE(f.message().find("\"../x??.dbf\""), std::string::npos) << f.message();
  }
}

}  // namespace
}  // namespace zelkor
