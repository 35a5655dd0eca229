// Spreadsheet reading over freexl, in a child process.
//
//  1. The parent never calls freexl: it spawns the reader program with the
//     file, bounds it (a memory limit the child sets on itself, a deadline
//     after which the parent kills it, a cap on the bytes it may send back)
//     and decodes its answer, checking every count, position and length.
//  2. The child checks the sheet's stated size against the caps before it
//     allocates anything for it, and keeps only cells that are not empty,
//     so a small file claiming millions of cells costs little.
//  3. freexl asks for a close of the handle even after a failed open.
//
// The answer: "ZKSH1", then 'S' and the sheet (rows, columns, the count of
// filled cells, each its position, kind and value, then "END"), or 'F' and
// a failure (number, message). Integers are 32-bit little-endian.

#include "platform/xlsread.h"

#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/failure.h"

// POSIX leaves this declaration to the program. readFirstSheet() copies the list so that the child
// starts with the parent's environment.
extern char** environ;

namespace zelkor {

namespace {

// Sheet::at() returns a reference, so the answer for a gap or an outside position needs an object
// that outlives the call.
const Cell emptyCell;

// encodeSheet() and decodeSheet() run in two separate programs, so a change to the layout, the
// kind bytes or these words has to reach both; an answer that starts otherwise is refused.
constexpr std::string_view kMagic = "ZKSH1";
constexpr std::string_view kEnd = "END";
constexpr std::string_view kReaderProgram = "zelkor-sheetreader";

// ---- freexl ----

// freexl writes dates as "YYYY-MM-DD", time stamps as "YYYY-MM-DD HH:MM:SS"
// and times as "HH:MM:SS".
int32_t timeOfDay(const std::string& s) {
  // Gives milliseconds since midnight: "14:30:00" is (14 * 60 + 30) * 60 = 52200 seconds, so
  // 52200000. Text that does not parse or is out of range counts as midnight. The highest result,
  // 86399000, stays under the bound decodeSheet() checks.
  int h = 0, m = 0, sec = 0;
  if (std::sscanf(s.c_str(), "%d:%d:%d", &h, &m, &sec) != 3) return 0;
  if (h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59) return 0;
  return ((h * 60 + m) * 60 + sec) * 1000;
}

// Turns one freexl value into a Cell that no longer depends on freexl's memory. A null text
// pointer becomes an empty text, and a type not listed here becomes an empty cell, which
// readFirstSheetHere() then leaves out.
Cell convert(const FreeXL_CellValue& v) {
  switch (v.type) {
    case FREEXL_CELL_INT:
      return Cell::of(double(v.value.int_value));
    case FREEXL_CELL_DOUBLE:
      return Cell::of(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
      return Cell::of(std::string_view(v.value.text_value ? v.value.text_value : ""));
    case FREEXL_CELL_DATE: {
      std::string s = v.value.text_value ? v.value.text_value : "";
      auto d = Date::parseIso(s.substr(0, 10));
      // A date that does not parse is kept as the text freexl gave, so the user still sees what
      // the cell held.
      return d ? Cell::of(*d) : Cell::of(std::string_view(s));
    }
    case FREEXL_CELL_DATETIME: {
      std::string s = v.value.text_value ? v.value.text_value : "";
      auto d = Date::parseIso(s.substr(0, 10));
      // A full time stamp has 19 characters: ten of date, a blank, eight of time. The length check
      // also keeps substr(11) below from throwing on a shorter string.
      if (!d || s.size() < 19) return Cell::of(std::string_view(s));
      return Cell::of(DateTime{*d, timeOfDay(s.substr(11))});
    }
    case FREEXL_CELL_TIME:
      return Cell::of(std::string_view(v.value.text_value ? v.value.text_value : ""));
    default:
      return Cell::empty();
  }
}

// Owns the freexl handle for the length of one read, so that each failure thrown in
// readFirstSheetHere() still closes it. Copying is barred because two owners would close the same
// handle twice.
class Handle {
 public:
  explicit Handle(const Path& path) {
    int rc = freexl_open(path.c_str(), &h_);
    if (rc != FREEXL_OK) {
      // No destructor runs for an object whose constructor throws, so the handle is closed here by
      // hand.
      if (h_) freexl_close(h_);
      h_ = nullptr;
      throw Failure(err::NotATable, "The file " + path.string() + " is not a spreadsheet that can be read (error " +
                                        std::to_string(rc) + ").");
    }
  }
  ~Handle() {
    if (h_) freexl_close(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  const void* get() const { return h_; }

 private:
  const void* h_ = nullptr;
};

// ---- the answer's format ----

void putU32(std::string& out, uint32_t v) {
  // Shifting makes the byte order independent of the machine: 258 goes out as 02 01 00 00. Signed
  // values are cast by the callers and cast back on reading.
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}
void putF64(std::string& out, double v) {
  // The bytes go out as they lie in memory, unlike the integers. This works because both ends run
  // on the same machine.
  char b[8];
  std::memcpy(b, &v, 8);
  out.append(b, 8);
}
void putText(std::string& out, std::string_view s) {
  putU32(out, uint32_t(s.size()));
  out += s;
}

// The kind bytes of the answer, kept apart from Cell::Kind so that reordering that enum does not
// alter the format. Empty has no byte, since empty cells are not sent.
enum Kind : uint8_t { kNumber = 1, kText = 2, kDate = 3, kDateTime = 4, kBool = 5 };

// Walks the answer from front to back, checking the bytes left before each value is taken. It
// keeps a view of the bytes and a reference to the path, so both must outlive it.
class Reader {
 public:
  Reader(std::string_view bytes, const Path& path) : b_(bytes), path_(path) {}
  [[noreturn]] void bad() const {
    throw Failure(err::NotATable, "The spreadsheet reader gave a damaged answer for " + path_.string() + ".");
  }
  void need(size_t n) const {
    // pos_ never passes the end, so the subtraction cannot wrap. Writing it as pos_ + n > size
    // could overflow for a huge n.
    if (b_.size() - pos_ < n) bad();
  }
  uint8_t u8() {
    need(1);
    return uint8_t(b_[pos_++]);
  }
  uint32_t u32() {
    need(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(b_[pos_ + size_t(i)])) << (8 * i);
    pos_ += 4;
    return v;
  }
  double f64() {
    need(8);
    double v;
    std::memcpy(&v, b_.data() + pos_, 8);
    pos_ += 8;
    return v;
  }
  std::string_view text() {
    // The length comes from the child, so it is checked against the bytes left before it is used.
    // The result points into the answer and has to be copied to outlast it.
    const uint32_t n = u32();
    need(n);
    std::string_view s = b_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  bool take(std::string_view word) {
    // Near the end substr() gives a shorter piece, which differs from the word, so a cut-off
    // answer yields false and moves nothing.
    if (b_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }
  bool atEnd() const { return pos_ == b_.size(); }

 private:
  std::string_view b_;
  size_t pos_ = 0;
  const Path& path_;
};

// A day the calendar knows: year 1 to 9999.
bool plausibleDay(int32_t julian) { return julian >= 1721426 && julian <= 5373484; }

// ---- the child ----

Path readerProgram() {
  char buf[4096];
  // readlink() writes no closing zero; one byte of the buffer is held back for it.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return Path(kReaderProgram);
  buf[n] = 0;
  return Path(buf).parent_path() / kReaderProgram;
}

// The reason lands in the middle of a sentence, so callers pass it in lower case and without a
// full stop.
[[noreturn]] void gaveUp(const Path& path, const std::string& why) {
  throw Failure(err::NotATable, "The spreadsheet " + path.string() + " could not be read: " + why +
                                    ". The file may be damaged.");
}

}  // namespace

// ---- Sheet ----

const Cell& Sheet::at(int row, int column) const {
  if (row < 0 || column < 0 || row >= rows || column >= columns) return emptyCell;
  // With 10 columns, row 2 and column 3 give position 23. At the caps the highest position is
  // 65536 * 256 - 1, well inside 32 bits. The position depends on columns, so columns must be set
  // before the first cell and stay as it is afterwards.
  const uint32_t pos = uint32_t(row) * uint32_t(columns) + uint32_t(column);
  auto it = std::lower_bound(cells_.begin(), cells_.end(), pos,
                             [](const std::pair<uint32_t, Cell>& c, uint32_t p) { return c.first < p; });
  return it != cells_.end() && it->first == pos ? it->second : emptyCell;
}

// Keeps cells_ sorted by position, with one entry a position and no empty cells; at() and filled()
// rely on this. A position outside the sheet is ignored, so rows and columns have to be set first.
// Filling in row order inserts at the end, while any other order shifts the later cells.
void Sheet::set(int row, int column, Cell cell) {
  if (row < 0 || column < 0 || row >= rows || column >= columns) return;
  const uint32_t pos = uint32_t(row) * uint32_t(columns) + uint32_t(column);
  auto it = std::lower_bound(cells_.begin(), cells_.end(), pos,
                             [](const std::pair<uint32_t, Cell>& c, uint32_t p) { return c.first < p; });
  const bool here = it != cells_.end() && it->first == pos;
  if (cell.kind == Cell::Kind::Empty) {
    if (here) cells_.erase(it);
  } else if (here) {
    it->second = std::move(cell);
  } else {
    cells_.insert(it, {pos, std::move(cell)});
  }
}

std::string Sheet::text(int row, int column) const {
  const Cell& c = at(row, column);
  switch (c.kind) {
    case Cell::Kind::Empty: return {};
    case Cell::Kind::Text: return c.text;
    case Cell::Kind::Date: return c.when.date.toDmy();
    case Cell::Kind::DateTime: return c.when.toString();
    case Cell::Kind::Bool: return c.number != 0 ? "TRUE" : "FALSE";
    case Cell::Kind::Number: {
      // Below 9e15 a whole double is exact and fits int64_t, so 12.0 becomes "12". The finite test
      // comes first because casting an infinity or a NaN to an integer is undefined.
      if (std::isfinite(c.number) && c.number == std::floor(c.number) && std::fabs(c.number) < 9e15)
        return std::to_string(int64_t(c.number));
      char buf[32];
      // Fifteen digits hide the binary rounding: 0.1 prints as "0.1", where seventeen would print
      // "0.10000000000000001".
      std::snprintf(buf, sizeof buf, "%.15g", c.number);
      return buf;
    }
  }
  return {};
}

// ---- the reader's own side ----

Sheet readFirstSheetHere(const Path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw Failure(err::FileMissing, "The file " + path.string() + " does not exist.");
  Handle h(path);
  unsigned int count = 0;
  if (freexl_get_info(h.get(), FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0)
    throw Failure(err::NotATable, "The spreadsheet " + path.string() + " holds no sheet.");
  // The sheet has to be selected before its dimensions and cells can be asked for.
  if (freexl_select_active_worksheet(h.get(), 0) != FREEXL_OK)
    throw Failure(err::NotATable, "The first sheet of " + path.string() + " cannot be read.");
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_worksheet_dimensions(h.get(), &rows, &columns) != FREEXL_OK)
    throw Failure(err::NotATable, "The first sheet of " + path.string() + " cannot be read.");
  // This has to stay ahead of the loop, which visits every claimed position. It also keeps the
  // products of row and column within 32 bits.
  if (rows > unsigned(kMaxSheetRows) || columns > unsigned(kMaxSheetColumns))
    throw Failure(err::NotATable, "The first sheet of " + path.string() + " claims " + std::to_string(rows) +
                                      " rows and " + std::to_string(columns) + " columns; at most " +
                                      std::to_string(kMaxSheetRows) + " by " + std::to_string(kMaxSheetColumns) +
                                      " are read.");
  Sheet sheet;
  sheet.rows = int(rows);
  sheet.columns = int(columns);
  // Row by row, left to right, is the order of positions, so each set() appends.
  for (unsigned int r = 0; r < rows; ++r)
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue v;
      if (freexl_get_cell_value(h.get(), r, c, &v) != FREEXL_OK)
        throw Failure(err::NotATable, "A cell of " + path.string() + " cannot be read.");
      Cell cell = convert(v);
      if (cell.kind != Cell::Kind::Empty) sheet.set(int(r), int(c), std::move(cell));
    }
  return sheet;
}

std::string encodeSheet(const Sheet& sheet) {
  std::string out(kMagic);
  out += 'S';
  putU32(out, uint32_t(sheet.rows));
  putU32(out, uint32_t(sheet.columns));
  // The count is written ahead of the cells and must match the number the loop sends. It does
  // because set() never stores an empty cell.
  putU32(out, uint32_t(sheet.filled()));
  for (int r = 0; r < sheet.rows; ++r)
    for (int c = 0; c < sheet.columns; ++c) {
      const Cell& cell = sheet.at(r, c);
      if (cell.kind == Cell::Kind::Empty) continue;
      putU32(out, uint32_t(r) * uint32_t(sheet.columns) + uint32_t(c));
      switch (cell.kind) {
        case Cell::Kind::Number: out += char(kNumber); putF64(out, cell.number); break;
        case Cell::Kind::Bool: out += char(kBool); putF64(out, cell.number); break;
        case Cell::Kind::Text: out += char(kText); putText(out, cell.text); break;
        case Cell::Kind::Date: out += char(kDate); putU32(out, uint32_t(cell.when.date.julian())); break;
        case Cell::Kind::DateTime:
          out += char(kDateTime);
          putU32(out, uint32_t(cell.when.date.julian()));
          putU32(out, uint32_t(cell.when.ms));
          break;
        case Cell::Kind::Empty: break;
      }
    }
  out += kEnd;
  return out;
}

// The child's way to pass on a Failure. decodeSheet() throws it again in the parent with the same
// message.
std::string encodeSheetFailure(int number, std::string_view message) {
  std::string out(kMagic);
  out += 'F';
  putU32(out, uint32_t(number));
  putText(out, message);
  return out;
}

// Trusts nothing in the answer: each bad value ends in in.bad(), a Failure that names the file.
Sheet decodeSheet(std::string_view bytes, const Path& path) {
  Reader in(bytes, path);
  if (!in.take(kMagic)) in.bad();
  const uint8_t what = in.u8();
  if (what == 'F') {
    const int number = int(in.u32());
    const std::string message(in.text());
    if (!in.atEnd()) in.bad();
    // Of the child's failure numbers FileMissing alone is kept; any other becomes NotATable, so
    // callers meet no number the child made up.
    throw Failure(number == err::FileMissing ? err::FileMissing : err::NotATable, message);
  }
  if (what != 'S') in.bad();
  Sheet sheet;
  const uint32_t rows = in.u32(), columns = in.u32(), count = in.u32();
  if (rows > uint32_t(kMaxSheetRows) || columns > uint32_t(kMaxSheetColumns)) in.bad();
  sheet.rows = int(rows);
  sheet.columns = int(columns);
  const uint64_t size = uint64_t(rows) * columns;
  // A sheet with no rows or no columns has size 0, so its count must be 0 as well. The loop then
  // never runs and the division by columns below never meets a zero.
  if (count > size) in.bad();
  int64_t last = -1;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t pos = in.u32();
    // Positions must rise strictly, which rules out duplicates and lets set() append. Starting
    // from -1 admits position 0.
    if (int64_t(pos) <= last || pos >= size) in.bad();
    last = pos;
    Cell cell;
    switch (in.u8()) {
      case kNumber: cell = Cell::of(in.f64()); break;
      case kBool: cell = Cell::flag(in.f64() != 0); break;
      case kText: cell = Cell::of(in.text()); break;
      case kDate: {
        const int32_t jd = int32_t(in.u32());
        if (!plausibleDay(jd)) in.bad();
        cell = Cell::of(Date::fromJulian(jd));
        break;
      }
      case kDateTime: {
        const int32_t jd = int32_t(in.u32());
        const int32_t ms = int32_t(in.u32());
        if (!plausibleDay(jd) || ms < 0 || ms >= 86400000) in.bad();
        cell = Cell::of(DateTime{Date::fromJulian(jd), ms});
        break;
      }
      default: in.bad();
    }
    // Undoes the encoding: position 23 in a sheet of 10 columns is row 2, column 3.
    sheet.set(int(pos / columns), int(pos % columns), std::move(cell));
  }
  // Bytes after the end word are refused just like a missing end word.
  if (!in.take(kEnd) || !in.atEnd()) in.bad();
  return sheet;
}

// ---- the parent's side ----

Sheet readFirstSheet(const Path& path, const SheetReadOptions& options) {
  struct stat st {};
  // Checked here first, so a missing file is reported without starting a child.
  if (::stat(path.c_str(), &st) != 0) throw Failure(err::FileMissing, "The file " + path.string() + " does not exist.");
  const Path program = options.program.empty() ? readerProgram() : options.program;
  if (::access(program.c_str(), X_OK) != 0)
    throw Failure(err::FileMissing, "The spreadsheet reader " + program.string() +
                                        " is missing, so no spreadsheet can be read. Please install the program again.");
  // Out-of-range options are pulled to the nearest bound, so 0 seconds becomes 1.
  const int seconds = std::clamp(options.seconds, 1, 3600);
  const int memoryMb = std::clamp(options.memoryMb, 16, 65536);

  // The arguments by position: the file, the memory in MB, and a time one second above the
  // parent's own, 31 for the default of 30.
  std::vector<std::string> args = {program.string(), path.string(), std::to_string(memoryMb),
                                   std::to_string(seconds + 1)};
  // These pointers lead into the strings of args, which must not change or grow before the spawn.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A copy, so the sanitizer options below reach the child without altering this process's
  // environment.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
#if defined(__SANITIZE_ADDRESS__)
  // A sanitizer build cannot bound its address space; the sanitizer bounds
  // the child's memory instead.
  {
    // The library's own leaks are no concern of a child that ends at once;
    // the sanitizer itself takes some 150 MB before the file is opened.
    const std::string ours = "allocator_may_return_null=1:detect_leaks=0:max_allocation_size_mb=" +
                             std::to_string(memoryMb) + ":hard_rss_limit_mb=" + std::to_string(memoryMb + 160);
    std::string asan = "ASAN_OPTIONS=" + ours;
    for (std::string& e : env)
      if (e.rfind("ASAN_OPTIONS=", 0) == 0) {
        // Options the user has set are kept, with ours after them so that ours win where both name
        // the same one.
        asan = e + ":" + ours;
        e.clear();
      }
    std::erase(env, std::string());
    env.push_back(asan);
  }
#endif
  // Built after the last change to env, since adding or erasing a string would leave the pointers
  // dangling.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int out[2];
  // Close-on-exec keeps both pipe ends out of the child, and out of any other program started
  // meanwhile. The copy made on descriptor 1 below does not inherit the flag, so the child keeps
  // just that one.
  if (::pipe2(out, O_CLOEXEC) != 0) throw Failure(err::General, "The spreadsheet reader could not be started.");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (!std::getenv("ZK_SHEETREADER_VERBOSE"))
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  // The parent's own writing end is closed right after this; while it stayed open, read() would
  // never report the end of the answer.
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    throw Failure(err::General, "The spreadsheet reader " + program.string() + " could not be started.");
  }

  // The answer, read until the child closes its end, within the deadline
  // and the byte cap.
  std::string answer;
  // Widened before the shift, because 65536 MB is 2^36 bytes and does not fit 32 bits.
  const uint64_t cap = uint64_t(memoryMb) << 20;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // Stays empty when the reading ends by itself. A text here means the parent stopped the child,
  // and it decides below on the kill and the message.
  std::string why;
  std::vector<char> buf(1 << 16);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      why = "it took longer than " + std::to_string(seconds) + " seconds";
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    // Waits at most 200 ms at a time and never past the deadline, which is tested again on every
    // round. A slow trickle of bytes therefore cannot stretch the time.
    const int ready = ::poll(&p, 1, int(std::min<int64_t>(left.count(), 200)));
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    const ssize_t n = ::read(out[0], buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Tested before the append, so the parent never holds more than the cap.
    if (answer.size() + size_t(n) > cap) {
      why = "it holds more than " + std::to_string(memoryMb) + " MB of cells";
      break;
    }
    answer.append(buf.data(), size_t(n));
  }
  ::close(out[0]);
  if (!why.empty()) ::kill(pid, SIGKILL);
  int status = 0;
  // Collects the child on the stopped path too, or it would stay behind as a zombie. A signal that
  // interrupts the wait just repeats it.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Comes before the status is looked at: the parent's own SIGKILL would otherwise be reported as
  // the child running out of time or memory.
  if (!why.empty()) gaveUp(path, why);
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    gaveUp(path, sig == SIGKILL || sig == SIGXCPU ? "it needed more time or memory than allowed"
                                                  : "the reader stopped on it (signal " + std::to_string(sig) + ")");
  }
  // This holds for a child that sent a failure too: its message reaches the user only when it
  // exits with status 0.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    gaveUp(path, "the reader stopped on it (exit status " + std::to_string(WEXITSTATUS(status)) + ")");
  return decodeSheet(answer, path);
}

}  // namespace zelkor
