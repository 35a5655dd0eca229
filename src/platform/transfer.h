#pragma once
// FTP transfers with the server: downloads with progress, uploads, bounded
// time-outs, passive or active mode, cancel.
//
// A transfer is one blocking call meant to run on a worker thread: the
// progress callback is called on that thread, and a CancelToken that any
// thread may set stops it within a fraction of a second. The window's
// thread keeps painting meanwhile.
//
// The login (account name, "@", domain) and the password travel apart from
// the address and appear in no message; a host, login, password or remote
// name with a control character in it is refused before any connection. A download lands in a temporary
// file beside its target, is checked, and only then replaces the target by
// rename: a failed or cancelled download leaves the old file as it was.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure.h"
#include "platform/files.h"

namespace zelkor {

// ---- where and who ----
enum class FtpMode { Passive, Active };

struct FtpServer {
  std::string host;       // host name or numeric address ("ftp://" and a final "/" are ignored)
  int port = 21;
  std::string login;      // account name, "@" and domain; see ftpLogin()
  std::string password;   // from the Secrets service, never from settings
  FtpMode mode = FtpMode::Passive;
};

// The login the server expects: the account name followed by the domain,
// joined by one "@" (`domain` may carry its own leading "@"). Empty when the
// account is empty, so that no transfer is tried.
std::string ftpLogin(std::string_view account, std::string_view domain);

// ---- how ----
// Seconds; each is bounded to 1..3600 (no transfer waits for ever).
struct Timeouts {
  int connectSeconds = 600;   // reaching the server and logging in
  int responseSeconds = 600;  // any wait for an answer or for data
};

// Bounds of a whole transfer, so that a server that trickles a few bytes a
// second holds neither it nor the transfers queued behind it for ever.
struct TransferLimits {
  int deadlineSeconds = 3600;  // the whole transfer, the login included (1..86400)
  // Once data flow, each window of this many seconds must move at least
  // minimumRateKb kilobytes a second on average (the last stretch of a file
  // whose size is known excepted: it may be shorter).
  int rateWindowSeconds = 60;
  int minimumRateKb = 1;       // 0: no minimum
};

// Set from any thread; the transfer ends soon after with TransferError::Cancelled.
class CancelToken {
 public:
  void cancel() noexcept { flag_.store(true, std::memory_order_relaxed); }
  void reset() noexcept { flag_.store(false, std::memory_order_relaxed); }
  bool cancelled() const noexcept { return flag_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> flag_{false};
};

// Bytes so far and total bytes (0 while the total is unknown), called on
// the transfer's thread as bytes move, at most every few tens of
// milliseconds, and once more at the end.
using TransferProgress = std::function<void(uint64_t soFar, uint64_t total)>;

// A test of the downloaded temporary file before it replaces the target
// (a table opens, a magic number is right); throws a Failure to refuse it.
using DownloadCheck = std::function<void(const Path& temporary)>;

struct TransferOptions {
  Timeouts timeouts;
  TransferLimits limits;
  TransferProgress progress;              // may be empty
  const CancelToken* cancel = nullptr;    // may be null
};

// The most a downloaded file may hold when no size is expected: a few
// times the largest table the maker's server publishes. Callers that fetch
// smaller kinds of file set a lower one.
inline constexpr uint64_t kDefaultDownloadLimitKb = 256 * 1024;

struct DownloadOptions : TransferOptions {
  // The manifest's size, when it gives one: a download that passes it is
  // stopped at once, one that ends short of it is refused.
  std::optional<uint64_t> expectedSize;
  // Without an expected size, a download that passes this many kilobytes is
  // stopped (a server streaming without end would fill the disk).
  uint64_t limitKb = kDefaultDownloadLimitKb;
  DownloadCheck check;                   // may be empty
};

// ---- failures ----
enum class TransferError {
  NotConfigured,  // no account, no host, a bad host, login, password or remote name: nothing was tried
  Connect,        // the server could not be reached
  Login,          // the server refused the login
  Missing,        // the server has no such file
  TimedOut,       // the server stopped answering, was too slow, or passed the deadline
  Broken,         // the transfer broke off
  BadFile,        // the file arrived but failed its size or check, or grew past its limit
  Local,          // a local file could not be read or written
  Cancelled,
  Other,
};

// A Failure (err::Network, err::Cancelled for a cancel) that also tells the
// kind. Its message names the host and the remote file, never the login or
// the password.
class TransferFailure : public Failure {
 public:
  TransferFailure(TransferError kind, std::string message, std::string statement = {})
      : Failure(kind == TransferError::Cancelled ? err::Cancelled : err::Network, std::move(message),
                std::move(statement)),
        kind_(kind) {}
  TransferError kind() const { return kind_; }

 private:
  TransferError kind_;
};

// ---- the service ----
class Transfer {
 public:
  // Local files are written through `files`, which must outlive this.
  explicit Transfer(Files& files);
  virtual ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Fetches `remoteName` (a relative path on the server, "/" separated) and
  // puts it in place at `target`; returns its size. Throws TransferFailure.
  // The folder of `target` is created when missing. Safe to call from
  // several threads at once.
  virtual uint64_t download(const FtpServer& server, std::string_view remoteName, const Path& target,
                            const DownloadOptions& options = {});

  // Sends the local file `source` to `remoteName`, replacing a file of that
  // name on the server. Throws TransferFailure.
  virtual void upload(const FtpServer& server, const Path& source, std::string_view remoteName,
                      const TransferOptions& options = {});

 private:
  Files& files_;
};

}  // namespace zelkor
