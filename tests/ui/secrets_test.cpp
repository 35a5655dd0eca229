// Secrets: the file kept where no keychain answers, and the time limit on
// the keychain itself.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "ui/secrets.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

unsigned modeOf(const Path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

class SecretsTest : public ::testing::Test {
 protected:
  SecretsOptions fileOnly() {
    SecretsOptions o;
    o.useKeychain = false;
    o.fallbackFile = Path(dir.path().toStdString()) / "config" / "zelkor" / "secrets";
    return o;
  }
  QTemporaryDir dir;
  std::unique_ptr<Files> files = makeRealFiles();
};

TEST_F(SecretsTest, FallbackFileIsReadableByTheUserOnly) {
  QtSecrets s(*files, fileOnly());
  EXPECT_FALSE(s.get("vppassword"));
  s.set("vppassword", "pa=ss\nword %ü");
  s.set("livegoalspassword", "second");
  EXPECT_EQ(modeOf(s.fallbackFile()), 0600u);
  EXPECT_EQ(modeOf(s.fallbackFile().parent_path()), 0700u);
  EXPECT_EQ(s.get("vppassword"), "pa=ss\nword %ü");

  // A second object (the next start) reads the same values.
  QtSecrets again(*files, fileOnly());
  EXPECT_EQ(again.get("livegoalspassword"), "second");
  again.set("vppassword", "changed");
  EXPECT_EQ(modeOf(again.fallbackFile()), 0600u);
  again.remove("livegoalspassword");
  EXPECT_FALSE(again.get("livegoalspassword"));
  EXPECT_EQ(again.get("vppassword"), "changed");
  again.remove("vppassword");
  EXPECT_FALSE(files->exists(again.fallbackFile()));  // nothing left, no file
}

TEST_F(SecretsTest, AFileThatOthersCouldReadIsClosedWhenRead) {
  QtSecrets s(*files, fileOnly());
  s.set("k", "v");
  ASSERT_EQ(::chmod(s.fallbackFile().c_str(), 0644), 0);
  EXPECT_EQ(s.get("k"), "v");
  EXPECT_EQ(modeOf(s.fallbackFile()), 0600u);
}

TEST_F(SecretsTest, DefaultFileIsInTheUserConfigurationFolder) {
  Path p = QtSecrets::defaultFallbackFile();
  EXPECT_EQ(p.filename(), "secrets");
  EXPECT_EQ(p.parent_path().filename(), "zelkor");
}

// Whatever this machine has (a keychain, none, a session bus that never
// answers), a call ends within its time limit and the value comes back.
TEST_F(SecretsTest, KeychainAttemptIsTimeBounded) {
  SecretsOptions o = fileOnly();
  o.useKeychain = true;
  o.service = "zelkor-test";
  o.keychainTimeoutMs = 700;
  QtSecrets s(*files, o);
  QElapsedTimer t;
  t.start();
  s.set("probe", "value");
  EXPECT_EQ(s.get("probe"), "value");
  s.remove("probe");
  EXPECT_FALSE(s.get("probe"));
  EXPECT_LT(t.elapsed(), 4 * 700 + 1000);
  EXPECT_FALSE(files->exists(s.fallbackFile()));  // removed from wherever it went
}

}  // namespace
}  // namespace zelkor::ui
