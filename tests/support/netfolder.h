#pragma once
// A program folder and a loopback FTP server for the tests of the update
// check, the daily suggestions and the error-report upload: a context over
// a temporary working folder with real files and transfers, the user's
// account pointing at the server, and writers of the manifests and of
// small suggestion tables.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/context.h"
#include "platform/archiver.h"
#include "platform/transfer.h"
#include "support/faultyfiles.h"
#include "support/ftpserver.h"
#include "support/testcontext.h"

namespace zelkor::testing::net {

class MemorySecrets : public Secrets {
 public:
  std::optional<std::string> get(std::string_view key) override;
  void set(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
  void remove(std::string_view key) override { values.erase(std::string(key)); }
  std::map<std::string, std::string> values;
};

// One row of a manifest.
struct Row {
  Row(std::string n, double v, std::string k = "2", std::string d = {}, std::string t = {})
      : name(std::move(n)), version(v), kind(std::move(k)), dest(std::move(d)), transport(std::move(t)) {}
  std::string name;
  double version = 0;
  std::string kind;
  std::string dest;
  std::string transport;
  bool archived = false;   // transp "1": the file travels inside `transport`
  uint64_t size = 0;       // filesize; 0 = not given
  // The row with the file inside its archive, of `bytes` bytes (0: not given).
  Row inArchive(uint64_t bytes = 0) const {
    Row r = *this;
    r.archived = true;
    r.size = bytes;
    return r;
  }
};

// Its prompter answers Yes.
class NetFolder : public TestContext {
 public:
  // `serve`: start the loopback server over the folder "served".
  explicit NetFolder(bool serve = true, FtpServerOptions options = {}, FtpAccount account = {});
  ~NetFolder();

  // The context's files: the real ones, failing where a test says so.
  Files& files() { return *faulty_; }
  FaultyFiles& faulty() { return *faulty_; }
  LoopbackFtp* ftp() { return ftp_.get(); }
  const FtpAccount& account() const { return account_; }
  Path served() const { return dir() / "served"; }
  Path work() const { return dir() / "work"; }
  Path baze() const { return work() / "baze"; }
  Path updates() const { return work() / "updates"; }

  // The account of the loopback server in the program state and secrets;
  // `password` overrides the right one.
  void useAccount(std::optional<std::string> password = std::nullopt);
  // The shared live-data account (live scores, the odds archive) on the
  // loopback server; `password` overrides the right one.
  void useLiveAccount(std::optional<std::string> password = std::nullopt);

  // Manifests: the server's in the served folder, the local one in baze.
  void writeServerManifest(const std::vector<Row>& rows, const Path& where = {});
  void writeLocalManifest(const std::vector<Row>& rows);
  // The rows of a manifest file: name and version, in record order.
  std::vector<std::pair<std::string, double>> manifestRows(const Path& dbf);
  // A small table whose rows are the given codes.
  void writeCodesTable(const Path& dbf, const std::vector<std::string>& codes);
  std::vector<std::string> codesOf(const Path& dbf);
  // The settings table (slot 43) with these rows.
  void openSettings(const std::vector<std::pair<std::string, std::string>>& rows);

  MemorySecrets secrets;

 private:
  std::unique_ptr<FaultyFiles> faulty_;
  FtpAccount account_;
  std::unique_ptr<Transfer> transfer_;
  std::unique_ptr<Archiver> archiver_;
  std::unique_ptr<LoopbackFtp> ftp_;
};

}  // namespace zelkor::testing::net
