/*
 * Opens a program context over a temporary folder and gives it file, transfer, archive and secret
 * services that a test can steer. The account helpers then point the program state at the loopback
 * server, and the writers lay out manifests and tables for the code under test to find. Table
 * files are written and read through the same FaultyFiles object the context uses, so a failure
 * set there reaches these helpers too.
 */
#include "support/netfolder.h"

#include "data/coretables.h"
#include "data/table.h"

namespace zelkor::testing::net {

std::optional<std::string> MemorySecrets::get(std::string_view key) {
  auto it = values.find(std::string(key));
  if (it == values.end()) return std::nullopt;
  return it->second;
}

NetFolder::NetFolder(bool serve, FtpServerOptions options, FtpAccount account)
    : TestContext("zk-net"), faulty_(std::make_unique<FaultyFiles>(realFiles())), account_(std::move(account)) {
  prompter.answer = true;
  // The order matters from here: the folders exist before the context opens on them, and the
  // transfer and archiver are built on faulty_, which the initialiser list has already made.
  // Services gets plain pointers, so ownership stays with this object.
  const Folders f = Folders::under(work());
  for (const Path& p : {f.baze, f.updates, f.erori, served()}) faulty_->createDirectories(p);
  transfer_ = std::make_unique<Transfer>(*faulty_);
  archiver_ = std::make_unique<Archiver>(*faulty_);
  Services s;
  s.files = faulty_.get();
  s.secrets = &secrets;
  s.transfer = transfer_.get();
  s.archiver = archiver_.get();
  open(f, s);
  if (serve) ftp_ = std::make_unique<LoopbackFtp>(served(), account_, options);
}

// Members of this class are destroyed before the TestContext base, so closing cannot be left to
// the base: the context would then still hold pointers to freed services.
NetFolder::~NetFolder() {
  // The context goes before the files and transfers it was given.
  close();
  if (ftp_) ftp_->stop();
}

void NetFolder::useAccount(std::optional<std::string> password) {
  ProgramState::Server& s = ctx().state().server;
  const FtpAccount& account = account_;
  const size_t at = account.login.find('@');
  // The login is cut before the '@', which stays with the second part: "ana@site" gives "ana" and
  // "@site". A login without '@' makes the second substr throw std::out_of_range.
  s.vpusername = account.login.substr(0, at);
  s.vpsiteftp = account.login.substr(at);
  // With no server running, ftp_ is null and the address names port 1.
  s.vpsiteurl = "127.0.0.1:" + std::to_string(ftp_ ? ftp_->port() : 1);
  s.vpcoduser = "4711";
  secrets.set(kSecretPassword, password.value_or(account.password));
}

void NetFolder::useLiveAccount(std::optional<std::string> password) {
  ProgramState::Server& s = ctx().state().server;
  s.vpliveuser = account_.login;
  s.vpsursalivegoals = "ftp://127.0.0.1:" + std::to_string(ftp_ ? ftp_->port() : 1) + "/liveupdate.dbf";
  secrets.set(kSecretLivePassword, password.value_or(account_.password));
}

namespace {
Schema serverManifestSchema() {
  return {C("fsursa", 40), N("fversion", 10), C("tipfisier", 1), C("fdestin", 100),
          C("ftransp", 40),  C("transp", 1),   N("filesize", 12)};
}
Schema localManifestSchema() {
  return {C("fsursa", 40), N("fversion", 10), C("tipfisier", 1), C("fdestin", 100), C("ftransp", 40)};
}

void writeRows(Files& files, const Path& dbf, const Schema& schema, const std::vector<Row>& rows) {
  Table t = Table::create(files, dbf, schema, freeFormat());
  const Field name = t.field("fsursa"), version = t.field("fversion"), kind = t.field("tipfisier"),
              dest = t.field("fdestin"), transport = t.field("ftransp");
  for (const Row& row : rows) {
    const int r = t.append();
    t.setStr(name, r, row.name);
    t.setNum(version, r, row.version);
    t.setStr(kind, r, row.kind);
    t.setStr(dest, r, row.dest);
    t.setStr(transport, r, row.transport);
    // Only the server's schema has transp and filesize. For a local manifest findField comes back
    // empty, and the row's archived flag and size are dropped.
    if (auto transp = t.findField("transp")) t.setStr(*transp, r, row.archived ? "1" : "");
    if (auto size = t.findField("filesize")) t.setNum(*size, r, double(row.size));
  }
}
}  // namespace

void NetFolder::writeServerManifest(const std::vector<Row>& rows, const Path& where) {
  writeRows(*faulty_, where.empty() ? served() / "fupdateu.dbf" : where, serverManifestSchema(), rows);
}

void NetFolder::writeLocalManifest(const std::vector<Row>& rows) {
  writeRows(*faulty_, baze() / "fupdate.dbf", localManifestSchema(), rows);
}

std::vector<std::pair<std::string, double>> NetFolder::manifestRows(const Path& dbf) {
  Table t = Table::open(*faulty_, dbf);
  const Field name = t.field("fsursa"), version = t.field("fversion");
  std::vector<std::pair<std::string, double>> out;
  t.forEach([&](int r) { out.emplace_back(t.str(name, r), t.num(version, r)); });
  return out;
}

void NetFolder::writeCodesTable(const Path& dbf, const std::vector<std::string>& codes) {
  Table t = Table::create(*faulty_, dbf, {C("codmeci", 10), C("echipe", 60)}, freeFormat());
  const Field code = t.field("codmeci"), teams = t.field("echipe");
  for (const std::string& c : codes) {
    const int r = t.append();
    t.setStr(code, r, c);
    // Code "A1" gets the teams "Home team - Away team A1", so a row can be recognised by either
    // column.
    t.setStr(teams, r, "Home team - Away team " + c);
  }
}

std::vector<std::string> NetFolder::codesOf(const Path& dbf) {
  Table t = Table::open(*faulty_, dbf);
  const Field code = t.field("codmeci");
  std::vector<std::string> out;
  t.forEach([&](int r) { out.push_back(t.str(code, r)); });
  return out;
}

void NetFolder::openSettings(const std::vector<std::pair<std::string, std::string>>& rows) {
  Table t("settings", settingsSchema());
  const Field k = t.field("nume"), v = t.field("valoare");
  for (const auto& [key, value] : rows) {
    const int r = t.append();
    t.setStr(k, r, key);
    t.setStr(v, r, value);
  }
  // The table is filled first, because the move leaves t unusable.
  ctx().tables().put(43, std::move(t));
}

}  // namespace zelkor::testing::net
