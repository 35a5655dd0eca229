#pragma once
// Delimited text files: CSV (RFC 4180, CRLF line ends) and tab-separated
// writers, and a CSV reader. Text is UTF-8 in memory and, by default,
// cp1252 in the file, as the spreadsheet programs of the users' systems
// read CSV without a byte-order mark.
//
// A writer collects its file through an AtomicFile: nothing replaces the
// target until commit(), so a failed export leaves any old file intact. A
// file that cannot be written is a Failure.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace zelkor {

// ---- text encoding ----
// UTF-8 to cp1252; characters cp1252 cannot hold become '?'.
std::string toCp1252(std::string_view utf8);
// cp1252 to UTF-8 (the five unassigned bytes map to U+0081 etc.).
std::string fromCp1252(std::string_view bytes);

enum class TextEncoding { Cp1252, Utf8 };

// ---- writing ----
enum class Quoting {
  Minimal,  // a field is quoted only when it holds the separator, a quote, CR or LF
  AllText,  // text fields are always quoted; plain fields as Minimal
};

struct TextFormat {
  char separator = ',';
  Quoting quoting = Quoting::Minimal;
  TextEncoding encoding = TextEncoding::Cp1252;
};

TextFormat csvFormat();  // ',' and minimal quoting
TextFormat tabFormat();  // tab, text fields in double quotes

class DelimitedWriter {
 public:
  DelimitedWriter(Files& files, Path target, TextFormat format = csvFormat());
  // A writer into memory, for rows encoded apart (on other threads) and
  // handed to a file's writer through raw(); it has no commit().
  explicit DelimitedWriter(TextFormat format);
  ~DelimitedWriter();
  DelimitedWriter(const DelimitedWriter&) = delete;
  DelimitedWriter& operator=(const DelimitedWriter&) = delete;

  // A text field: quoted as the format says, quotes inside doubled.
  void text(std::string_view value);
  // A number, date or header written as it stands (quoted only when it
  // must be).
  void plain(std::string_view value);
  // A value the caller knows to be plain ASCII without the separator, a
  // quote, CR or LF: the bytes text() (isText) or plain() would write,
  // without looking at each one. For the cells of large exports.
  void clean(std::string_view value, bool isText) {
    const bool quote = isText && format_.quoting == Quoting::AllText;
    char* p = room(value.size() + 3);
    char* const start = p;
    if (rowStarted_) *p++ = format_.separator;
    rowStarted_ = true;
    if (quote) *p++ = '"';
    if (!value.empty()) std::memcpy(p, value.data(), value.size());
    p += value.size();
    if (quote) *p++ = '"';
    used_ += size_t(p - start);
    if (used_ >= kFlushAt) flush();
  }
  // Whether a byte of a value makes it quoted: the separator, a quote, CR
  // or LF.
  bool special(char c) const { return c == format_.separator || c == '"' || c == '\r' || c == '\n'; }
  const TextFormat& format() const { return format_; }
  void endRow();  // CR LF
  // A whole row of text fields.
  void row(const std::vector<std::string>& texts);
  // Whole rows a writer of the same format encoded, as they stand.
  void raw(std::string_view bytes);
  // A memory writer's bytes so far, and emptying it for the next rows.
  std::string_view bytes() const { return {buffer_.data(), used_}; }
  void clear() {
    used_ = 0;
    rowStarted_ = false;
  }
  // Syncs and renames the file into place.
  void commit();

 private:
  static constexpr size_t kFlushAt = 1u << 20;  // a file writer's bytes go out a megabyte at a time
  void field(std::string_view value, bool isText);
  // Where n more bytes go; used_ moves when they are written.
  char* room(size_t n) {
    if (used_ + n > buffer_.size()) grow(n);
    return buffer_.data() + used_;
  }
  void grow(size_t n);
  void flush();
  void put(std::string_view bytes);  // to the file

  TextFormat format_;
  std::unique_ptr<AtomicFile> out_;
  std::string buffer_;  // the bytes not yet written: [0, used_)
  size_t used_ = 0;
  uint64_t written_ = 0;  // bytes handed to the file
  bool rowStarted_ = false;
};

// ---- reading ----
// Reads a CSV text: fields split at `separator`, double quotes with ""
// inside, line breaks inside quotes kept, CR LF or LF line ends, a UTF-8
// byte-order mark dropped. An unclosed quote is a Failure.
std::vector<std::vector<std::string>> parseCsv(std::string_view text, char separator = ',',
                                               TextEncoding encoding = TextEncoding::Cp1252);
std::vector<std::vector<std::string>> readCsv(Files& files, const Path& path, char separator = ',',
                                              TextEncoding encoding = TextEncoding::Cp1252);

}  // namespace zelkor
