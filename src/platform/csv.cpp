/*
 * Converts text between UTF-8 and cp1252, writes delimited rows through one buffer and parses such
 * text back into rows. In the writer, text(), plain() and row() end in field(), which settles
 * encoding and quoting and leaves the bytes in the buffer; flush() passes them to put() for the
 * file. Without a file, flush() does nothing and the buffer grows instead. rowStarted_ links the
 * calls: it decides whether a separator comes first, and endRow() resets it. Bytes still buffered
 * at the end reach the file only if commit() is called.
 */
#include "platform/csv.h"

#include <algorithm>
#include <cstring>

#include "platform/failure.h"

namespace zelkor {

// ---- cp1252 ----

namespace {

// Unicode of bytes 0x80..0x9F; the unassigned ones keep their C1 value so
// that a round trip keeps every byte.
constexpr char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

char encodeOne(char32_t c) {
  // ASCII and U+00A0 to U+00FF have the same number in cp1252; the rest is looked up, so U+20AC,
  // at index 0, becomes 0x80.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (high[i] == c) return char(0x80 + i);
  return '?';
}

}  // namespace

std::string toCp1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += char(b);
      ++i;
      continue;
    }
    int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    // A stray continuation byte or a sequence cut off by the end costs one '?' and one byte, so
    // decoding resumes at the very next byte.
    if (len == 0 || i + size_t(len) > s.size()) {
      out += '?';
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E2 82 AC
    // gives 0x2, then 0x82, then 0x20AC.
    char32_t c = b & (0x3F >> (len - 1));
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cont = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((cont & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (cont & 0x3F);
    }
    if (!ok) {
      out += '?';
      ++i;
      continue;
    }
    out += encodeOne(c);
    i += size_t(len);
  }
  return out;
}

std::string fromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char ch : bytes) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out += ch;
    else if (b < 0xA0)
      appendUtf8(out, high[b - 0x80]);
    else
      appendUtf8(out, b);
  }
  return out;
}

// ---- writing ----

TextFormat csvFormat() { return TextFormat{',', Quoting::Minimal, TextEncoding::Cp1252}; }
TextFormat tabFormat() { return TextFormat{'\t', Quoting::AllText, TextEncoding::Cp1252}; }

DelimitedWriter::DelimitedWriter(Files& files, Path target, TextFormat format)
    : format_(format), out_(std::make_unique<AtomicFile>(files, std::move(target))) {
  // The extra 4096 bytes let a short field that starts just below the flush mark fit without a
  // call to grow().
  buffer_.resize(kFlushAt + 4096);
}

DelimitedWriter::DelimitedWriter(TextFormat format) : format_(format) { buffer_.resize(64u << 10); }

DelimitedWriter::~DelimitedWriter() = default;

// A file writer empties its buffer first and often needs no resize; a memory writer keeps its
// bytes and at least doubles. Either way, pointers from an earlier room() no longer hold.
void DelimitedWriter::grow(size_t n) {
  flush();
  if (used_ + n > buffer_.size()) buffer_.resize(std::max(buffer_.size() * 2, used_ + n));
}

void DelimitedWriter::field(std::string_view value, bool isText) {
  // One look at the value: plain ASCII (the same in both encodings) needs
  // no conversion; the separator, a quote, CR or LF need quotes.
  bool ascii = true, special = false, quotes = false;
  auto scan = [&](std::string_view bytes) {
    for (unsigned char c : bytes) {
      if (c >= 0x80) {
        ascii = false;
      } else if (c == static_cast<unsigned char>(format_.separator) || c == '"' || c == '\r' || c == '\n') {
        special = true;
        quotes = quotes || c == '"';
      }
    }
  };
  scan(value);
  const bool convert = !ascii && format_.encoding == TextEncoding::Cp1252;
  const std::string converted = convert ? toCp1252(value) : std::string();
  const std::string_view bytes = convert ? std::string_view(converted) : value;
  // Quoting must suit the bytes that are written, and conversion can bring in new ASCII ones such
  // as '?', so the first scan's findings are dropped.
  if (convert) {
    special = quotes = false;
    scan(bytes);
  }
  const bool quote = special || (isText && format_.quoting == Quoting::AllText);
  // Room for the worst case is taken once, so p stays valid throughout: every byte doubled if
  // there are quotes, plus a separator and two enclosing quotes. For a"b that is 9 bytes, of which
  // at most 7 are used.
  char* p = room(bytes.size() * (quotes ? 2 : 1) + 3);
  char* const start = p;
  if (rowStarted_) *p++ = format_.separator;
  rowStarted_ = true;
  if (quote) *p++ = '"';
  if (!quotes) {
    std::memcpy(p, bytes.data(), bytes.size());
    p += bytes.size();
  } else {
    for (char c : bytes) {
      if (c == '"') *p++ = '"';
      *p++ = c;
    }
  }
  if (quote) *p++ = '"';
  used_ += size_t(p - start);
  if (used_ >= kFlushAt) flush();
}

void DelimitedWriter::text(std::string_view value) { field(value, true); }
void DelimitedWriter::plain(std::string_view value) { field(value, false); }

void DelimitedWriter::endRow() {
  char* p = room(2);
  p[0] = '\r';
  p[1] = '\n';
  used_ += 2;
  rowStarted_ = false;
}

void DelimitedWriter::row(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) text(t);
  endRow();
}

void DelimitedWriter::put(std::string_view bytes) {
  // Each megabyte goes to the disk while the next is made, so that the
  // commit's sync waits for the last ones only.
  out_->write(bytes);
  // written_ still counts only the earlier bytes here, which makes it this block's offset; it must
  // move on afterwards.
  out_->file().startWriteback(written_, bytes.size());
  written_ += bytes.size();
}

void DelimitedWriter::raw(std::string_view bytes) {
  // A large block skips the copy into the buffer, but what is already buffered has to go out first
  // to keep the rows in order.
  if (out_ && bytes.size() >= kFlushAt) {
    flush();
    put(bytes);
    return;
  }
  std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
  used_ += bytes.size();
  if (used_ >= kFlushAt) flush();
}

void DelimitedWriter::flush() {
  if (!out_) return;  // a memory writer keeps its bytes
  if (used_ > 0) put(std::string_view(buffer_.data(), used_));
  used_ = 0;
}

void DelimitedWriter::commit() {
  if (!out_) throw Failure(err::InvalidArgument, "A writer into memory has no file to commit.");
  // A row left open gets its line end here, so the last endRow() may be omitted.
  if (rowStarted_) endRow();
  flush();
  out_->commit();
}

// ---- reading ----

std::vector<std::vector<std::string>> parseCsv(std::string_view text, char separator, TextEncoding encoding) {
  // A byte-order mark overrides the caller's encoding.
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") {
    text.remove_prefix(3);
    encoding = TextEncoding::Utf8;
  }
  // Cells are collected as raw bytes and decoded whole, so a multibyte character is never split.
  auto decode = [&](const std::string& raw) {
    return encoding == TextEncoding::Cp1252 ? fromCp1252(raw) : raw;
  };
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string cell;
  size_t i = 0;
  const size_t n = text.size();
  bool any = false;  // something on the current line
  while (i < n) {
    char c = text[i];
    // A quote opens a quoted field only while the cell is empty; in ab"c it is an ordinary
    // character.
    if (c == '"' && cell.empty()) {
      // A quoted field; whatever stands between its closing quote and the
      // next separator is kept as written.
      any = true;
      ++i;
      for (;;) {
        if (i >= n) throw Failure(err::DataTypeMismatch, "The file ends inside a quoted field.");
        if (text[i] == '"') {
          // A doubled quote stands for one and the field goes on: "a""b" reads as a"b.
          if (i + 1 < n && text[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell += text[i++];
      }
      continue;
    }
    if (c == separator) {
      row.push_back(decode(cell));
      cell.clear();
      any = true;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      // Blank lines yield no row, whereas a line holding just "" yields one empty cell, because
      // any was set.
      if (any || !cell.empty()) {
        row.push_back(decode(cell));
        rows.push_back(std::move(row));
      }
      // The row may have been moved from, so it is cleared before reuse.
      row.clear();
      cell.clear();
      any = false;
      i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    cell += c;
    any = true;
    ++i;
  }
  // The last line may lack a line end; for "a," any is still set, and the empty second cell is
  // kept.
  if (any || !cell.empty()) {
    row.push_back(decode(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::vector<std::string>> readCsv(Files& files, const Path& path, char separator, TextEncoding encoding) {
  return parseCsv(files.readAll(path), separator, encoding);
}

}  // namespace zelkor
