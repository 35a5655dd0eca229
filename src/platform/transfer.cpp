// FTP transfers over libcurl.
//
//  1. The login and the password go to curl apart from the address
//     (CURLOPT_USERNAME/PASSWORD); the address holds host, port and the
//     escaped remote path only. Every message is scrubbed of both.
//  2. A download writes a temporary file beside the target (same folder,
//     same extension, so a table check can open it); the target is replaced
//     by rename only after the size and the caller's check passed. Every
//     other way out removes the temporary file.
//  3. Each call owns its curl handles: calls on several threads share
//     nothing. The multi interface polls in short slices so that a cancel
//     is seen within about 50 ms even while curl waits on the network.
//  4. Every wait is bounded: the connect time-out covers reaching the server
//     and the login, the response time-out every later answer, and a data
//     connection that moves no byte for that long is dropped.
//  5. Every transfer is bounded as a whole: an overall deadline, a minimum
//     rate over each window once data flow, and for a download a size cap
//     (the expected size, else the caller's limit) checked against the
//     size the server announces and against every byte that arrives. A
//     stop for any of them is a failure of its own kind and words, raised
//     through callbackError like a failure inside a callback.

#include "platform/transfer.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/safepath.h"

namespace zelkor {

namespace {

using Clock = std::chrono::steady_clock;

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int bounded(int seconds) { return seconds < 1 ? 1 : (seconds > 3600 ? 3600 : seconds); }
int boundedDeadline(int seconds) { return seconds < 1 ? 1 : (seconds > 86400 ? 86400 : seconds); }

bool hasControl(std::string_view s) {
  for (char ch : s) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

std::string kilobytes(uint64_t bytes) { return std::to_string((bytes + 1023) / 1024) + " KB"; }

void replaceAll(std::string& text, const std::string& what, std::string_view with) {
  if (what.empty()) return;
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
    text.replace(pos, what.size(), with);
}

// ---- addresses ----

std::string cleanHost(std::string_view host) {
  std::string h(host);
  while (!h.empty() && (h.front() == ' ')) h.erase(h.begin());
  while (!h.empty() && (h.back() == ' ' || h.back() == '/')) h.pop_back();
  if (h.size() >= 6) {
    std::string head = h.substr(0, 6);
    for (char& c : head) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (head == "ftp://") h.erase(0, 6);
  }
  return h;
}

bool validHost(const std::string& h) {
  if (h.empty() || h.size() > 253) return false;
  bool bracketed = h.front() == '[' && h.back() == ']';
  for (char c : bracketed ? h.substr(1, h.size() - 2) : h) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
              ((bracketed || h.find(':') != std::string::npos) && c == ':');
    if (!ok) return false;
  }
  return true;
}

std::string escapeSegment(CURL* easy, std::string_view seg) {
  char* e = curl_easy_escape(easy, seg.data(), int(seg.size()));
  std::string out = e ? e : "";
  curl_free(e);
  return out;
}

// ---- one curl run ----

struct Run {
  const FtpServer& server;
  std::string remote;    // safe, "/" separated
  std::string host;      // cleaned
  const TransferOptions& options;
  std::string statement;

  CURL* easy = nullptr;
  char errbuf[CURL_ERROR_SIZE] = {};
  std::exception_ptr callbackError;  // thrown inside a callback, rethrown after

  // the last time a byte moved, for the stall check
  uint64_t moved = 0;
  Clock::time_point lastMove{};
  // the whole transfer's bounds
  Clock::time_point started = Clock::now();
  bool flowing = false;
  Clock::time_point windowStart{};
  uint64_t windowMoved = 0;
  uint64_t knownTotal = 0;   // announced or expected size, 0 while unknown
  std::optional<uint64_t> cap;       // a download's size cap
  std::optional<uint64_t> expected;  // a download's expected size
  std::string keptNote;      // what a stopped download leaves, for its message
  // progress throttling
  Clock::time_point lastReport{};
  uint64_t lastSoFar = UINT64_MAX;
  uint64_t lastTotal = 0;

  Run(const FtpServer& s, std::string_view remoteName, const TransferOptions& o, const char* verb)
      : server(s), host(cleanHost(s.host)), options(o) {
    statement = std::string(verb) + " " + printableName(remoteName);
    if (s.login.empty())
      throw TransferFailure(TransferError::NotConfigured, "No account is set for the server, so nothing was transferred.",
                            statement);
    // A line break in either would be sent to the server as a command of
    // its own.
    if (hasControl(s.login) || hasControl(s.password))
      throw TransferFailure(TransferError::NotConfigured,
                            "The account name or the password of the server holds a control character (a line "
                            "break, a tab or the like), so nothing was sent. Please type them again in the settings.",
                            statement);
    // An address that is not a plain host may hold what belongs elsewhere
    // (a login typed into it), so it is not quoted.
    if (!validHost(host))
      throw TransferFailure(TransferError::NotConfigured, "The server address is not a valid host name.", statement);
    statement += " (" + host + ")";
    if (s.port < 1 || s.port > 65535)
      throw TransferFailure(TransferError::NotConfigured, "The server port is not valid.", statement);
    std::string why = unsafeReason(remoteName);
    if (!why.empty())
      throw TransferFailure(TransferError::NotConfigured,
                            "The remote file name \"" + printableName(remoteName) + "\" was refused: " + why + ".",
                            statement);
    remote = safeRelativePath(remoteName);
    globalInit();
    easy = curl_easy_init();
    if (!easy) throw TransferFailure(TransferError::Other, "The transfer could not be started.", statement);
  }
  ~Run() {
    if (easy) curl_easy_cleanup(easy);
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  std::string scrub(std::string text) const {
    replaceAll(text, server.password, "***");
    replaceAll(text, server.login, "***");
    return text;
  }

  bool cancelled() const { return options.cancel && options.cancel->cancelled(); }

  // Ends the transfer with `failure` (from a callback or the poll loop).
  void stop(TransferError kind, const std::string& message) {
    if (!callbackError) callbackError = std::make_exception_ptr(TransferFailure(kind, scrub(message), statement));
  }
  std::string what() const { return (cap ? "download of " : "upload of ") + printableName(remote); }

  // The size cap against `bytes`, the size the server stated or the bytes
  // arrived so far; false once stopped. A stated size is told as the
  // server's word: none of it may have arrived.
  bool withinCap(uint64_t bytes, bool stated) {
    if (!cap || bytes <= *cap) return true;
    const std::string why = expected ? "the file should have " + std::to_string(*expected) + " bytes"
                                     : "no file of this kind is larger than " + kilobytes(*cap);
    const std::string where = stated ? ": the server stated a size of " + std::to_string(bytes) + " bytes, but "
                                     : " at " + kilobytes(bytes) + ": ";
    stop(TransferError::BadFile,
         "The " + what() + " from " + printableName(host) + " was stopped" + where + why + "." + keptNote);
    return false;
  }

  // The deadline and the minimum rate, checked as the transfer goes.
  bool withinLimits(Clock::time_point now) {
    const TransferLimits& l = options.limits;
    const int deadline = boundedDeadline(l.deadlineSeconds);
    if (now - started > std::chrono::seconds(deadline)) {
      stop(TransferError::TimedOut, "The " + what() + " from " + printableName(host) +
                                        " was stopped: it did not finish within " + std::to_string(deadline) +
                                        " seconds." + keptNote);
      return false;
    }
    if (l.minimumRateKb <= 0 || moved == 0) return true;
    if (!flowing) {
      flowing = true;
      windowStart = now;
      windowMoved = moved;
      return true;
    }
    const int window = bounded(l.rateWindowSeconds);
    if (now - windowStart < std::chrono::seconds(window)) return true;
    const uint64_t needed = uint64_t(l.minimumRateKb) * 1024u * uint64_t(window);
    // All bytes of a file of known size are there: what is left is the
    // server's last answer, which the response time-out bounds.
    const bool complete = knownTotal > 0 && moved >= knownTotal;
    if (!complete && moved - windowMoved < needed) {
      stop(TransferError::TimedOut, "The " + what() + " from " + printableName(host) +
                                        " was stopped: the server sent less than " +
                                        std::to_string(l.minimumRateKb) + " KB a second over " +
                                        std::to_string(window) + " seconds." + keptNote);
      return false;
    }
    windowStart = now;
    windowMoved = moved;
    return true;
  }

  void report(uint64_t soFar, uint64_t total, bool final) {
    if (!options.progress) return;
    auto now = Clock::now();
    if (!final && (soFar == lastSoFar || now - lastReport < std::chrono::milliseconds(40))) return;
    if (final && soFar == lastSoFar && total == lastTotal) return;
    lastReport = now;
    lastSoFar = soFar;
    lastTotal = total;
    options.progress(soFar, total);
  }

  static int onProgress(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    Run& r = *static_cast<Run*>(self);
    if (r.cancelled() || r.callbackError) return 1;
    bool up = ultotal > 0 || ulnow > 0;
    uint64_t now = uint64_t(up ? ulnow : dlnow);
    if (now != r.moved) {
      r.moved = now;
      r.lastMove = Clock::now();
    }
    if (!up && dltotal > 0) {
      // A server that announces more than the file may hold is stopped
      // before the bytes arrive.
      if (!r.withinCap(uint64_t(dltotal), true)) return 1;
      if (!r.knownTotal) r.knownTotal = uint64_t(dltotal);
    }
    if (up && ultotal > 0) r.knownTotal = uint64_t(ultotal);
    try {
      r.report(uint64_t(up ? ulnow : dlnow), uint64_t(up ? ultotal : dltotal), false);
    } catch (...) {
      r.callbackError = std::current_exception();
      return 1;
    }
    return 0;
  }

  void setCommon() {
    std::string url = "ftp://";
    if (host.find(':') != std::string::npos && host.front() != '[') {
      url += '[';
      url += host;
      url += ']';
    } else {
      url += host;
    }
    url += ":" + std::to_string(server.port) + "/";
    size_t pos = 0;
    for (;;) {
      size_t slash = remote.find('/', pos);
      url += escapeSegment(easy, std::string_view(remote).substr(pos, slash == std::string::npos ? std::string::npos : slash - pos));
      if (slash == std::string::npos) break;
      url += "/";
      pos = slash + 1;
    }
    const Timeouts& t = options.timeouts;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(easy, CURLOPT_USERNAME, server.login.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, server.password.c_str());
    curl_easy_setopt(easy, CURLOPT_PROXY, "");  // direct access, whatever the environment says
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(bounded(t.connectSeconds)));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(bounded(t.responseSeconds)));
    curl_easy_setopt(easy, CURLOPT_ACCEPTTIMEOUT_MS, long(bounded(t.responseSeconds)) * 1000L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(bounded(t.responseSeconds)));
    curl_easy_setopt(easy, CURLOPT_FTPPORT, server.mode == FtpMode::Active ? "-" : nullptr);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024L);
    curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024L);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Run::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  }

  // Runs the transfer; returns curl's result, CURLE_ABORTED_BY_CALLBACK
  // when cancelled from outside.
  CURLcode perform() {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, easy);
    CURLcode result = CURLE_OK;
    bool done = false;
    int running = 1;
    while (!done) {
      if (curl_multi_perform(multi, &running) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        break;
      }
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE) {
          result = msg->data.result;
          done = true;
        }
      }
      if (done || running == 0) break;
      if (cancelled() || callbackError || !withinLimits(Clock::now())) {
        result = CURLE_ABORTED_BY_CALLBACK;
        break;
      }
      // curl's own low-speed check averages over several seconds; once data
      // flows, a pause as long as the response time-out ends the transfer.
      if (moved > 0 && Clock::now() - lastMove > std::chrono::seconds(bounded(options.timeouts.responseSeconds))) {
        result = CURLE_OPERATION_TIMEDOUT;
        break;
      }
      curl_multi_poll(multi, nullptr, 0, 50, nullptr);
    }
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    return result;
  }

  // Runs the transfer. A failure inside a data callback (the local file)
  // is told as local, with `localWhat` before its message; anything else
  // as the transfer's own failure.
  void performOrFail(const std::string& what, const std::string& localWhat) {
    CURLcode code = perform();
    if (code == CURLE_OK) return;
    if (callbackError) {
      try {
        std::rethrow_exception(callbackError);
      } catch (const TransferFailure&) {
        throw;
      } catch (const Failure& f) {
        throw TransferFailure(TransferError::Local, localWhat + f.message(), statement);
      }
    }
    fail(code, what);
  }

  [[noreturn]] void fail(CURLcode code, const std::string& what) {
    if (callbackError) std::rethrow_exception(callbackError);
    std::string detail = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(code));
    while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) detail.pop_back();
    detail = scrub(detail);
    const std::string h = printableName(host);
    const std::string f = printableName(remote);
    TransferError kind = TransferError::Other;
    std::string message;
    switch (code) {
      case CURLE_ABORTED_BY_CALLBACK:
        kind = TransferError::Cancelled;
        message = "The transfer of " + f + " was cancelled.";
        break;
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_CONNECT:
      case CURLE_FTP_PORT_FAILED:
      case CURLE_FTP_ACCEPT_FAILED:
      case CURLE_FTP_CANT_GET_HOST:
        kind = TransferError::Connect;
        message = "Cannot reach the server " + h + ": " + detail;
        break;
      case CURLE_LOGIN_DENIED:
        kind = TransferError::Login;
        message = "The server " + h + " refused the login.";
        break;
      case CURLE_REMOTE_FILE_NOT_FOUND:
      case CURLE_REMOTE_ACCESS_DENIED:
      case CURLE_FTP_COULDNT_RETR_FILE:
        kind = TransferError::Missing;
        message = "The server " + h + " has no file " + f + " for this account.";
        break;
      case CURLE_OPERATION_TIMEDOUT:
      case CURLE_FTP_ACCEPT_TIMEOUT:
        kind = TransferError::TimedOut;
        message = "The server " + h + " stopped answering during the " + what + " of " + f + ".";
        break;
      case CURLE_PARTIAL_FILE:
      case CURLE_RECV_ERROR:
      case CURLE_SEND_ERROR:
      case CURLE_GOT_NOTHING:
      case CURLE_FTP_WEIRD_SERVER_REPLY:
      case CURLE_FTP_WEIRD_PASV_REPLY:
      case CURLE_FTP_WEIRD_227_FORMAT:
        kind = TransferError::Broken;
        message = "The " + what + " of " + f + " broke off: " + detail;
        break;
      case CURLE_UPLOAD_FAILED:
        message = "The server " + h + " did not accept " + f + ": " + detail;
        break;
      default:
        message = "The " + what + " of " + f + " failed: " + detail;
        break;
    }
    throw TransferFailure(kind, scrub(message), statement);
  }
};

// The temporary file of a download, removed unless it was renamed away.
class TempFile {
 public:
  TempFile(Files& files, const Path& target) : files_(files) {
    path_ = temporaryBeside(target);
    path_ += target.extension();
    file_ = files_.open(path_, Access::Create);
  }
  ~TempFile() {
    file_.reset();
    if (!keep_) {
      try {
        files_.remove(path_);
      } catch (...) {
      }
    }
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  File& file() { return *file_; }
  const Path& path() const { return path_; }
  void close() {
    file_->sync();
    file_.reset();
  }
  void renameTo(const Path& target) {
    files_.rename(path_, target);
    keep_ = true;
  }

 private:
  Files& files_;
  Path path_;
  std::unique_ptr<File> file_;
  bool keep_ = false;
};

struct Sink {
  Run* run;
  File* file;
  uint64_t written = 0;

  static size_t onData(char* data, size_t size, size_t n, void* self) {
    Sink& s = *static_cast<Sink*>(self);
    size_t bytes = size * n;
    if (!s.run->withinCap(s.written + bytes, false)) return 0;  // curl ends with CURLE_WRITE_ERROR
    try {
      s.file->write(s.written, data, bytes);
    } catch (...) {
      s.run->callbackError = std::current_exception();
      return 0;  // curl ends the transfer with CURLE_WRITE_ERROR
    }
    s.written += bytes;
    return bytes;
  }
};

struct Source {
  Run* run;
  File* file;
  uint64_t offset = 0;

  static size_t onRead(char* buf, size_t size, size_t n, void* self) {
    Source& s = *static_cast<Source*>(self);
    try {
      size_t got = s.file->readSome(s.offset, buf, size * n);
      s.offset += got;
      return got;
    } catch (...) {
      s.run->callbackError = std::current_exception();
      return CURL_READFUNC_ABORT;
    }
  }
};

}  // namespace

std::string ftpLogin(std::string_view account, std::string_view domain) {
  if (account.empty()) return {};
  while (!domain.empty() && domain.front() == '@') domain.remove_prefix(1);
  std::string login(account);
  if (!domain.empty()) {
    login += '@';
    login += domain;
  }
  return login;
}

Transfer::Transfer(Files& files) : files_(files) { globalInit(); }

Transfer::~Transfer() = default;

uint64_t Transfer::download(const FtpServer& server, std::string_view remoteName, const Path& target,
                            const DownloadOptions& options) {
  Run run(server, remoteName, options, "download");
  if (run.cancelled()) throw TransferFailure(TransferError::Cancelled, "The transfer was cancelled.", run.statement);

  std::unique_ptr<TempFile> temp;
  try {
    Path dir = target.parent_path();
    if (!dir.empty() && !files_.isDirectory(dir)) files_.createDirectories(dir);
    temp = std::make_unique<TempFile>(files_, target);
  } catch (const Failure& f) {
    throw TransferFailure(TransferError::Local, "Cannot write the download " + target.string() + ": " + f.message(),
                          run.statement);
  }

  run.expected = options.expectedSize;
  run.cap = options.expectedSize ? *options.expectedSize : options.limitKb * 1024u;
  if (options.expectedSize) run.knownTotal = *options.expectedSize;
  run.keptNote = files_.exists(target) ? " The file already in place was kept." : std::string();
  Sink sink{&run, &temp->file()};
  run.setCommon();
  curl_easy_setopt(run.easy, CURLOPT_WRITEFUNCTION, &Sink::onData);
  curl_easy_setopt(run.easy, CURLOPT_WRITEDATA, &sink);
  run.performOrFail("download", "Cannot write the download " + target.string() + ": ");

  // The server's own size, when it told one, must match what arrived.
  curl_off_t announced = -1;
  curl_easy_getinfo(run.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  const std::string f = printableName(run.remote);
  if (announced >= 0 && uint64_t(announced) != sink.written)
    throw TransferFailure(TransferError::Broken,
                          "The download of " + f + " broke off after " + std::to_string(sink.written) + " of " +
                              std::to_string(announced) + " bytes.",
                          run.statement);
  if (options.expectedSize && *options.expectedSize != sink.written)
    throw TransferFailure(TransferError::BadFile,
                          "The downloaded file " + f + " has " + std::to_string(sink.written) + " bytes instead of " +
                              std::to_string(*options.expectedSize) + ".",
                          run.statement);
  try {
    temp->close();
  } catch (const Failure& e) {
    throw TransferFailure(TransferError::Local, "Cannot write the download " + target.string() + ": " + e.message(),
                          run.statement);
  }
  if (options.check) {
    try {
      options.check(temp->path());
    } catch (const std::exception& e) {
      // The check names the file it opened, a hidden temporary that is gone
      // once this returns: the user knows the file it would have replaced.
      const std::string why = namingTarget(e.what(), temp->path(), target);
      throw TransferFailure(TransferError::BadFile, "The downloaded file " + f + " is not valid: " + why,
                            run.statement);
    }
  }
  try {
    temp->renameTo(target);
    Path dir = target.parent_path();
    files_.syncDirectory(dir.empty() ? Path(".") : dir);
  } catch (const Failure& e) {
    throw TransferFailure(TransferError::Local, "Cannot put the download in place: " + e.message(), run.statement);
  }
  run.report(sink.written, sink.written, true);
  return sink.written;
}

void Transfer::upload(const FtpServer& server, const Path& source, std::string_view remoteName,
                      const TransferOptions& options) {
  Run run(server, remoteName, options, "upload");
  if (run.cancelled()) throw TransferFailure(TransferError::Cancelled, "The transfer was cancelled.", run.statement);

  std::unique_ptr<File> file;
  uint64_t size = 0;
  try {
    file = files_.open(source, Access::Read);
    size = file->size();
  } catch (const Failure& f) {
    throw TransferFailure(TransferError::Local, "Cannot read the file to send: " + f.message(), run.statement);
  }
  Source src{&run, file.get()};
  run.setCommon();
  curl_easy_setopt(run.easy, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(run.easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
  curl_easy_setopt(run.easy, CURLOPT_READFUNCTION, &Source::onRead);
  curl_easy_setopt(run.easy, CURLOPT_READDATA, &src);
  run.performOrFail("upload", "Cannot read the file to send: ");
  if (src.offset != size)
    throw TransferFailure(TransferError::Local, "The file to send changed while it was sent.", run.statement);
  run.report(size, size, true);
}

}  // namespace zelkor
