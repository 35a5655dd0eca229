/*
 * Keeps secrets in the keychain while it answers and in a file of percent-encoded key=value lines
 * otherwise. Keychain jobs run in a nested event loop, which makes asynchronous calls look
 * synchronous; a timeout or an unexpected error clears keychain_, and later calls go straight to
 * the file. Reading asks the keychain first and then the file, writing drops a key's copy in the
 * file once the keychain has taken the value, and removal tries both.
 */
#include "ui/secrets.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <filesystem>

#include "platform/failure.h"

namespace zelkor::ui {

namespace fs = std::filesystem;

namespace {

// Runs a keychain job to its end or to the time limit. A job that outlives
// the limit deletes itself when it finishes; nothing here waits for it.
template <class Job, class OnDone>
bool runJob(Job* job, int timeoutMs, QKeychain::Error& error, OnDone onDone) {
  // Without an application object no event loop can run, so the job is deleted here unstarted; its
  // automatic deletion would come only after it finished.
  if (!QCoreApplication::instance()) {
    delete job;
    return false;
  }
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  bool finished = false;
  // The loop is the connection's context object: when this function returns, destroying the loop
  // drops the connection, so a job that finishes late cannot touch the locals captured by
  // reference.
  QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
    finished = true;
    error = j->error();
    if (error == QKeychain::NoError) onDone(static_cast<Job*>(j));
    loop.quit();
  });
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  job->setAutoDelete(true);
  job->start();
  timer.start(timeoutMs);
  // A job that finishes within start() has called quit() on a loop not yet running, which has no
  // effect; without the flag the loop would then wait out the whole limit. Timers and other events
  // still run in here, only user input is held back.
  if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return finished;
}

// Encoding keeps the file's own signs out of keys and values: "a=b" is written as "a%3Db" and a
// line break as "%0A", so one entry stays one line with one bare "=".
std::string encode(std::string_view s) {
  return QByteArray(s.data(), qsizetype(s.size())).toPercentEncoding().toStdString();
}

std::string decode(std::string_view s) {
  return QByteArray::fromPercentEncoding(QByteArray(s.data(), qsizetype(s.size()))).toStdString();
}

}  // namespace

// Members are initialised in the order of their declaration, so options_ is already filled when
// keychain_ reads it.
QtSecrets::QtSecrets(Files& files, SecretsOptions options)
    : files_(files), options_(std::move(options)), keychain_(options_.useKeychain) {
  file_ = options_.fallbackFile.empty() ? defaultFallbackFile() : options_.fallbackFile;
}

Path QtSecrets::defaultFallbackFile() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) base = QDir::homePath() + "/.config";
  return Path(base.toStdString()) / "zelkor" / "secrets";
}

// ---- the keychain ----

QtSecrets::Answer QtSecrets::keychainRead(const std::string& key, std::string& value) {
  if (!keychain_) return Answer::NoKeychain;
  auto* job = new QKeychain::ReadPasswordJob(QString::fromStdString(options_.service));
  job->setKey(QString::fromStdString(key));
  QKeychain::Error error = QKeychain::NoError;
  bool done = runJob(job, options_.keychainTimeoutMs, error, [&](QKeychain::ReadPasswordJob* j) {
    value = j->textData().toStdString();
  });
  if (done && error == QKeychain::NoError) return Answer::Done;
  // A missing entry is a proper answer, so the keychain stays in use; only the cases below switch
  // it off for this object's lifetime.
  if (done && error == QKeychain::EntryNotFound) return Answer::Missing;
  keychain_ = false;
  return Answer::NoKeychain;
}

QtSecrets::Answer QtSecrets::keychainWrite(const std::string& key, std::string_view value) {
  if (!keychain_) return Answer::NoKeychain;
  auto* job = new QKeychain::WritePasswordJob(QString::fromStdString(options_.service));
  job->setKey(QString::fromStdString(key));
  job->setTextData(QString::fromUtf8(value.data(), qsizetype(value.size())));
  QKeychain::Error error = QKeychain::NoError;
  bool done = runJob(job, options_.keychainTimeoutMs, error, [](QKeychain::WritePasswordJob*) {});
  if (done && error == QKeychain::NoError) return Answer::Done;
  keychain_ = false;
  return Answer::NoKeychain;
}

QtSecrets::Answer QtSecrets::keychainRemove(const std::string& key) {
  if (!keychain_) return Answer::NoKeychain;
  auto* job = new QKeychain::DeletePasswordJob(QString::fromStdString(options_.service));
  job->setKey(QString::fromStdString(key));
  QKeychain::Error error = QKeychain::NoError;
  bool done = runJob(job, options_.keychainTimeoutMs, error, [](QKeychain::DeletePasswordJob*) {});
  if (done && error == QKeychain::NoError) return Answer::Done;
  // Either error counts as an answer from the keychain and does not switch it off.
  if (done && (error == QKeychain::EntryNotFound || error == QKeychain::CouldNotDeleteEntry))
    return Answer::Missing;
  keychain_ = false;
  return Answer::NoKeychain;
}

// ---- the file ----

QtSecrets::Entries QtSecrets::readFile() {
  Entries out;
  if (!files_.exists(file_)) return out;
  // A file that others could read (copied in by hand) is closed at once.
  std::error_code ec;
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  std::string text = files_.readAll(file_);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) eol = text.size();
    std::string_view line(text.data() + pos, eol - pos);
    pos = eol + 1;
    if (line.empty() || line[0] == '#') continue;
    // The first "=" is the separator: "a%3Db=c" gives the key "a=b" and the value "c". Lines
    // without one are skipped.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    out.emplace_back(decode(line.substr(0, eq)), decode(line.substr(eq + 1)));
  }
  return out;
}

void QtSecrets::writeFile(const Entries& entries) {
  // No entries means no file, rather than one holding just the heading line.
  if (entries.empty()) {
    files_.remove(file_);
    return;
  }
  Path dir = file_.parent_path();
  if (!files_.isDirectory(dir)) {
    files_.createDirectories(dir);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
  }
  std::string text = "# Passwords of the program; readable by this user only.\n";
  for (const auto& [k, v] : entries) text += encode(k) + "=" + encode(v) + "\n";
  AtomicFile out(files_, file_);
  // Closed before a byte is written: the value never stands in a file that
  // others can read, not even the temporary one.
  fs::permissions(out.temporary(), fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace);
  out.write(text);
  out.commit();
}

// ---- Secrets ----

std::optional<std::string> QtSecrets::get(std::string_view key) {
  std::string k(key), value;
  if (keychainRead(k, value) == Answer::Done) return value;
  // Missing in the keychain or no keychain: a value kept while it was away.
  for (const auto& [ek, ev] : readFile())
    if (ek == k) return ev;
  return std::nullopt;
}

void QtSecrets::set(std::string_view key, std::string_view value) {
  std::string k(key);
  Entries entries = readFile();
  auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == k; });
  if (keychainWrite(k, value) == Answer::Done) {
    // A copy left in the file could come back through get() as an old value once the keychain
    // stops answering.
    if (it != entries.end()) {  // the keychain holds it now
      entries.erase(it);
      writeFile(entries);
    }
    return;
  }
  // Replaced in place, so a key keeps one line; get() returns the first match.
  if (it != entries.end()) it->second = std::string(value);
  else entries.emplace_back(k, std::string(value));
  writeFile(entries);
}

void QtSecrets::remove(std::string_view key) {
  std::string k(key);
  keychainRemove(k);
  // The file is searched whatever the keychain answered, since get() falls back to it and would
  // still find the key there.
  Entries entries = readFile();
  auto n = std::erase_if(entries, [&](const auto& e) { return e.first == k; });
  if (n > 0) writeFile(entries);
}

}  // namespace zelkor::ui
