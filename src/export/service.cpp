#include "export/service.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <system_error>

#include "data/codepage.h"
#include "data/tableexport.h"
#include "data/tablestream.h"
#include "platform/csv.h"
#include "platform/failure.h"
#include "platform/parallel.h"
#include "platform/text.h"

namespace zelkor::exporting {

void Sheet::header(const std::vector<std::string>& names) {
  if (!headerRow_) return;
  std::vector<Cell> cells;
  cells.reserve(names.size());
  for (const std::string& n : names) cells.push_back(Cell::of(n));
  row(cells);
}

void Sheet::endRow() {
  row(pending_);
  pending_.clear();
}

void Sheet::records(const std::vector<SheetColumn>& columns, const std::vector<int>& recs) {
  for (int rec : recs) {
    for (const SheetColumn& c : columns) {
      if (c.field)
        putField(*c.field, rec);
      else if (c.text)
        put(Cell::of(c.text(rec)));
      else
        put(c.made(rec));
    }
    endRow();
  }
}

Cell cellOf(const Table& t, Field f, int rec) {
  switch (t.def(f).type) {
    case FieldType::Character:
    case FieldType::Memo: return Cell::of(t.str(f, rec));
    case FieldType::Date: return Cell::of(t.date(f, rec));
    case FieldType::DateTime: return Cell::of(t.dateTime(f, rec));
    case FieldType::Logical: return Cell::flag(t.flag(f, rec));
    default: return Cell::of(t.num(f, rec));
  }
}

StoredField::StoredField(const Table& table, Field field) : t(&table), f(field), type(table.def(field).type) {
  switch (type) {
    case FieldType::Character:
      width = table.def(field).width;
      chars = table.textColumn(field);
      break;
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Currency:
      if (table.recordCount() > 0) numbers = table.numberColumn(field);
      break;
    default: break;
  }
}

std::string_view numberText(double v, char* out) {
  static constexpr double kPow10[5] = {1, 1e1, 1e2, 1e3, 1e4};
  if (v == 0) {  // most cells of a match export
    out[0] = '0';
    return {out, 1};
  }
  if (std::fabs(v) < 1e10) {
    if (v == std::floor(v)) {
      const auto end = std::to_chars(out, out + 32, static_cast<long long>(v)).ptr;
      return {out, size_t(end - out)};
    }
    // v is k / 10^d when it equals that quotient, the double nearest to
    // it; with at most ten digits in k, "%.10g" writes k's digits.
    for (int d = 1; d <= 4; ++d) {
      const double k = std::nearbyint(v * kPow10[d]);
      if (k / kPow10[d] != v) continue;
      if (std::fabs(k) >= 1e10) break;
      unsigned long long q = static_cast<unsigned long long>(std::fabs(k));
      char digits[24];
      int n = 0;
      for (int i = 0; i < d || q != 0; ++i) {
        digits[n++] = char('0' + q % 10);
        q /= 10;
      }
      int skip = 0;  // trailing zeros of the decimals
      while (skip < d - 1 && digits[skip] == '0') ++skip;
      char* p = out;
      if (v < 0) *p++ = '-';
      if (n == d) *p++ = '0';
      for (int i = n - 1; i >= d; --i) *p++ = digits[i];
      *p++ = '.';
      for (int i = d - 1; i >= skip; --i) *p++ = digits[i];
      return {out, size_t(p - out)};
    }
  }
  const int n = std::snprintf(out, 32, "%.10g", v);
  return {out, size_t(n)};
}

std::string_view scaledNumberText(int64_t k, int decimals, char* out) {
  while (decimals > 0 && k % 10 == 0) k /= 10, --decimals;
  if (decimals == 0) return {out, size_t(std::to_chars(out, out + 32, k).ptr - out)};
  static constexpr uint64_t kPow10[5] = {1, 10, 100, 1000, 10000};
  const uint64_t q = k < 0 ? uint64_t(0) - uint64_t(k) : uint64_t(k), unit = kPow10[decimals];
  char* p = out;
  if (k < 0) *p++ = '-';
  p = std::to_chars(p, out + 32, q / unit).ptr;
  *p++ = '.';
  uint64_t fraction = q % unit;
  for (int i = decimals - 1; i >= 0; --i, fraction /= 10) p[i] = char('0' + fraction % 10);
  return {out, size_t(p + decimals - out)};
}

bool fieldNumberText(const char* p, int width, char* out, size_t& length) {
  const auto digit = [](char c) { return unsigned(c) - '0' < 10; };
  int i = 0;
  while (i < width && p[i] == ' ') ++i;
  if (i == width) {  // blanks read as 0
    out[0] = '0';
    length = 1;
    return true;
  }
  const bool negative = p[i] == '-';
  if (negative) ++i;
  const int wholeFrom = i;
  while (i < width && digit(p[i])) ++i;
  const int wholeTo = i;
  int fractionFrom = i, fractionTo = i;
  if (i < width && p[i] == '.') {
    fractionFrom = ++i;
    while (i < width && digit(p[i])) ++i;
    fractionTo = i;
  }
  if (i != width || (wholeTo == wholeFrom && fractionTo == fractionFrom)) return false;
  int lead = wholeFrom;
  while (lead < wholeTo && p[lead] == '0') ++lead;
  int last = fractionTo;
  while (last > fractionFrom && p[last - 1] == '0') --last;
  const int whole = wholeTo - lead, decimals = last - fractionFrom;
  if (whole == 0 && decimals == 0) {  // zero, whatever its sign
    out[0] = '0';
    length = 1;
    return true;
  }
  // numberText() writes at most ten digits and four decimals itself.
  if (decimals > 4 || whole + decimals > 10) return false;
  char* o = out;
  if (negative) *o++ = '-';
  if (whole == 0) *o++ = '0';
  std::memcpy(o, p + lead, size_t(whole));
  o += whole;
  if (decimals > 0) {
    *o++ = '.';
    std::memcpy(o, p + fractionFrom, size_t(decimals));
    o += decimals;
  }
  length = size_t(o - out);
  return true;
}

namespace {

// The records of a table file read back `blockRows` at a time, every field
// a stored field.
void readBack(Sheet& sheet, TableFileReader& in, int blockRows) {
  Table block(std::string(), {});
  while (in.next(block, blockRows)) {
    std::vector<SheetColumn> columns(size_t(block.fieldCount()));
    for (int i = 0; i < block.fieldCount(); ++i) columns[size_t(i)].field.emplace(block, Field{i});
    sheet.recordsInParallel(columns, block.rows());
  }
}

std::vector<std::string> fieldNames(const Schema& schema) {
  std::vector<std::string> names;
  for (const FieldDef& d : schema) names.push_back(d.name);
  return names;
}

}  // namespace

void Sheet::tableFile(TableFileReader& in, int blockRows) {
  header(fieldNames(in.schema()));
  readBack(*this, in, blockRows);
}

void guarded(Prompter& prompter, const std::function<void()>& run) {
  try {
    run();
  } catch (const Failure& e) {
    prompter.tell(Icon::Error, "Export", "The export could not be made.\n" + e.message());
  }
}

ExportJob tableJob(const Table& t, std::string proposedName) {
  ExportJob job;
  job.proposedName = std::move(proposedName);
  job.rows = t.count();
  job.columns = t.fieldCount();
  job.write = [&t](Sheet& sheet) {
    std::vector<std::string> names;
    for (const FieldDef& d : t.schema()) names.push_back(d.name);
    sheet.header(names);
    std::vector<Cell> cells(names.size());
    t.forEach([&](int r) {
      for (int i = 0; i < t.fieldCount(); ++i) cells[size_t(i)] = tableCell(t, Field{i}, r);
      sheet.row(cells);
    });
  };
  return job;
}

const char* promptOf(Format f) {
  switch (f) {
    case Format::Xls: return "Excel file:";
    case Format::Csv: return "CSV file:";
    case Format::Txt: return "Txt file:";
  }
  return "";
}

const char* extensionOf(Format f) {
  switch (f) {
    case Format::Xls: return "XLS";
    case Format::Csv: return "CSV";
    case Format::Txt: return "TXT";
  }
  return "";
}

namespace {

class XlsSheet : public Sheet {
 public:
  XlsSheet(Files& files, const Path& p, XlsFormat format) : w_(files, p, format) {}
  void row(const std::vector<Cell>& cells) override { w_.row(cells); }
  void commit() { w_.commit(); }

 private:
  XlsWriter w_;
};

class TextSheet : public Sheet {
 public:
  TextSheet(Files& files, const Path& p, TextFormat f, bool compactDates)
      : w_(files, p, f), format_(f), compactDates_(compactDates), numbersClean_(numbersNeedNoLook(f)) {}
  // Rows encoded into memory, for another sheet's file.
  TextSheet(TextFormat f, bool compactDates)
      : w_(f), format_(f), compactDates_(compactDates), numbersClean_(numbersNeedNoLook(f)) {}
  void row(const std::vector<Cell>& cells) override {
    for (const Cell& c : cells) put(c);
    w_.endRow();
  }
  void put(const Cell& c) override {
    switch (c.kind) {
      case Cell::Kind::Text: w_.text(c.text); break;
      case Cell::Kind::Empty: w_.plain(""); break;
      case Cell::Kind::Date: date(c.when.date); break;
      case Cell::Kind::DateTime: w_.plain(c.when.toString()); break;
      case Cell::Kind::Bool: w_.plain(c.number != 0 ? "T" : "F"); break;
      case Cell::Kind::Number: number(c.number); break;
    }
  }
  // The cell cellOf() would make, written from the stored value: text
  // without its padding is copied when it is plain ASCII (the same bytes
  // in every code page), anything else goes through the table's reading.
  void putField(const StoredField& f, int rec) override {
    switch (f.type) {
      case FieldType::Character:
        text(f, rec, f.chars[rec - 1]);
        break;
      case FieldType::Numeric:
      case FieldType::Float:
      case FieldType::Integer:
      case FieldType::Double:
      case FieldType::Currency: number(f.numbers[rec - 1]); break;
      case FieldType::Date: {
        const Date d = f.t->date(f.f, rec);
        if (d.empty())
          w_.plain("");
        else
          date(d);
        break;
      }
      default: put(cellOf(*f.t, f.f, rec)); break;
    }
  }
  void endRow() override { w_.endRow(); }

  void records(const std::vector<SheetColumn>& columns, const std::vector<int>& recs) override {
    encode(columns, recs.data(), recs.size());
  }

  // Rounds of chunks of rows, each chunk encoded on its own thread into a
  // memory sheet; a round is written in order while the next is encoded.
  void recordsInParallel(const std::vector<SheetColumn>& columns, const std::vector<int>& recs) override {
    constexpr size_t kChunk = 2048;
    const size_t chunks = (recs.size() + kChunk - 1) / kChunk;
    if (chunks < 2 || threadsUpTo(8) <= 1) {
      encode(columns, recs.data(), recs.size());
      return;
    }
    inRounds(chunks, allThreads(), [&](size_t chunk, TextSheet& part) {
      const size_t from = chunk * kChunk;
      part.encode(columns, recs.data() + from, std::min(kChunk, recs.size() - from));
    });
  }

  // The records' bytes straight into their cells, a chunk of records on
  // each thread, the file read while the last round is written; a chunk
  // with a value the plain reading takes otherwise (a number with more
  // than four decimals or ten digits, a NUL byte) is read back and encoded
  // as readBack() does. A file with fields of other types goes
  // the plain way whole.
  void tableFile(TableFileReader& in, int blockRows) override {
    header(fieldNames(in.schema()));
    std::vector<FileField> fields;
    bool bytesRead = !in.hasNullFlags();
    for (size_t i = 0; i < in.schema().size() && bytesRead; ++i) {
      const FieldDef& d = in.schema()[i];
      FileField f{FileField::Kind::Text, in.fieldOffset(i), d.width, d.binary};
      switch (d.type) {
        case FieldType::Character: break;
        case FieldType::Numeric:
        case FieldType::Float: f.kind = FileField::Kind::Number; break;
        case FieldType::Date: f.kind = FileField::Kind::Day; break;
        default: bytesRead = false; break;
      }
      fields.push_back(f);
    }
    if (!bytesRead) {
      readBack(*this, in, blockRows);
      return;
    }
    // Chunks of a thousand records: with a round of two chunks a thread on
    // every core, two rounds held at a time stay some 60 MB.
    constexpr size_t kChunk = 1024;
    const size_t count = size_t(in.count()), chunks = (count + kChunk - 1) / kChunk;
    const CodePage cp(codePageOfDriver(in.format().codePage));
    // A file that follows its writer goes at the writer's pace, which a
    // few threads keep up with while the writer has the others.
    const unsigned threads = in.following() ? kFollowingThreads : allThreads();
    inRounds(chunks, threads, [&](size_t chunk, TextSheet& part) {
      const size_t from = chunk * kChunk, n = std::min(kChunk, count - from);
      // Read a few hundred records at a time, which stay in the cache.
      constexpr size_t kRead = 256;
      const size_t length = in.recordLength();
      part.bytes_.resize(std::min(n, kRead) * length);
      bool whole = true;
      for (size_t at = 0; at < n && whole; at += kRead) {
        const size_t m = std::min(kRead, n - at);
        in.readRecords(int(from + at), int(m), part.bytes_.data());
        whole = part.transcode(part.bytes_.data(), m, length, fields, cp);
      }
      if (whole) return;
      part.w_.clear();
      Table block(std::string(), {});
      in.recordsAt(block, int(from), int(n));
      std::vector<SheetColumn> columns(fields.size());
      for (size_t i = 0; i < fields.size(); ++i) columns[i].field.emplace(block, Field{int(i)});
      const std::vector<int> recs = block.rows();
      part.encode(columns, recs.data(), recs.size());
    });
  }

  void commit() { w_.commit(); }

 private:
  // A field of a table file as its records hold it.
  struct FileField {
    enum class Kind : uint8_t { Text, Number, Day } kind;
    size_t offset;
    int width;
    bool binary;
  };

  // Chunks 0 to chunks - 1 encoded by `chunk` into memory sheets on
  // `threads` threads a round at a time, each round written in order while
  // the next is encoded. Where the encoding is all the export does
  // meanwhile it takes every core but the writer's (allThreads()), so that
  // the disk is kept busy.
  static unsigned allThreads() { return std::max(1u, threadsUpTo(16) - 1); }
  static constexpr unsigned kFollowingThreads = 4;

  void inRounds(size_t chunks, unsigned threads, const std::function<void(size_t chunk, TextSheet& part)>& chunk) {
    if (chunks == 0) return;
    const size_t perRound = std::min<size_t>(size_t(threads) * 2, chunks);
    std::vector<std::unique_ptr<TextSheet>> parts[2];
    for (auto& set : parts)
      for (size_t j = 0; j < perRound; ++j) set.push_back(std::make_unique<TextSheet>(format_, compactDates_));
    auto encodeRound = [&](size_t first, std::vector<std::unique_ptr<TextSheet>>& set) {
      parallelFor(std::min(perRound, chunks - first), threads, [&](size_t j) {
        TextSheet& part = *set[j];
        part.w_.clear();
        chunk(first + j, part);
      });
    };
    encodeRound(0, parts[0]);
    std::future<void> next;  // waited for by its destructor, before the parts go
    for (size_t first = 0, cur = 0; first < chunks; first += perRound, cur ^= 1) {
      if (first + perRound < chunks)
        next = std::async(std::launch::async, encodeRound, first + perRound, std::ref(parts[cur ^ 1]));
      const size_t round = std::min(perRound, chunks - first);
      for (size_t j = 0; j < round; ++j) w_.raw(parts[cur][j]->w_.bytes());
      if (next.valid()) next.get();
    }
  }

  // The n records at `recs` (`length` bytes each) as rows, the deleted
  // ones left out: what their fields read back give. False, with part of
  // them written, at a value the plain reading takes otherwise.
  bool transcode(const char* recs, size_t n, size_t length, const std::vector<FileField>& fields, const CodePage& cp) {
    for (size_t k = 0; k < n; ++k) {
      const char* rec = recs + k * length;
      if (rec[0] == '*') continue;
      for (const FileField& f : fields) {
        const char* p = rec + f.offset;
        switch (f.kind) {
          case FileField::Kind::Text: {
            if (std::memchr(p, 0, size_t(f.width))) return false;  // read as blanks
            const std::string_view bytes = text::trimRight({p, size_t(f.width)});
            bool ascii = true, special = false;
            for (char c : bytes) {
              ascii = ascii && static_cast<unsigned char>(c) < 0x80;
              special = special || w_.special(c);
            }
            if (!ascii)
              w_.text(f.binary ? std::string(bytes) : cp.decode(bytes));
            else if (special)
              w_.text(bytes);
            else
              w_.clean(bytes, true);
            break;
          }
          case FileField::Kind::Number: {
            char b[32];
            size_t len = 0;
            if (!fieldNumberText(p, f.width, b, len)) return false;
            plainMade({b, len});
            break;
          }
          case FileField::Kind::Day: {
            // As a day field reads: eight digits, else no date.
            const Date day = Date::fromDbf({p, 8});
            if (day.empty())
              w_.plain("");
            else
              date(day);
            break;
          }
        }
      }
      w_.endRow();
    }
    return true;
  }

  void encode(const std::vector<SheetColumn>& columns, const int* recs, size_t count) {
    // The numbers and the text bytes of a block of records are copied
    // column by column into rows of their own, then written row by row.
    constexpr size_t kBlock = 512;
    // Narrow number columns of up to four decimals give their whole
    // numbers, written without making doubles.
    enum class Kind : uint8_t { Number, Scaled, Text, Other };
    std::vector<Kind> kinds(columns.size(), Kind::Other);
    std::vector<size_t> at(columns.size(), 0);  // a number's index or the text's offset in a row
    size_t numbers = 0, textBytes = 0, wholes = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
      const std::optional<StoredField>& f = columns[c].field;
      const detail::NumberStore* store = f && f->numbers ? f->numbers.store() : nullptr;
      if (store && (store->shortValues() || store->intValues()) && store->decimals() <= 4) {
        kinds[c] = Kind::Scaled;
        at[c] = wholes++;
      } else if (f && f->numbers) {
        kinds[c] = Kind::Number;
        at[c] = numbers++;
      } else if (f && f->chars) {
        kinds[c] = Kind::Text;
        at[c] = textBytes;
        textBytes += size_t(f->width);
      }
    }
    std::vector<double> nums(kBlock * numbers);
    std::vector<int64_t> whole(kBlock * wholes);  // kSpilled: read the number
    constexpr int64_t kSpilled = INT64_MIN;
    std::string chars(kBlock * textBytes, ' ');
    for (size_t start = 0; start < count; start += kBlock) {
      const size_t n = std::min(kBlock, count - start);
      for (size_t c = 0; c < columns.size(); ++c) {
        if (kinds[c] == Kind::Number) {
          const NumberColumn& src = columns[c].field->numbers;
          for (size_t k = 0; k < n; ++k) nums[k * numbers + at[c]] = src[recs[start + k] - 1];
        } else if (kinds[c] == Kind::Scaled) {
          const detail::NumberStore& store = *columns[c].field->numbers.store();
          auto copy = [&](const auto* values, auto mark) {
            for (size_t k = 0; k < n; ++k) {
              const auto v = values[recs[start + k] - 1];
              whole[k * wholes + at[c]] = v == mark ? kSpilled : int64_t(v);
            }
          };
          if (const int16_t* s = store.shortValues())
            copy(s, detail::NumberStore::kShortMark);
          else
            copy(store.intValues(), detail::NumberStore::kIntMark);
        } else if (kinds[c] == Kind::Text) {
          const size_t w = size_t(columns[c].field->width);
          const TextColumn& src = columns[c].field->chars;
          for (size_t k = 0; k < n; ++k) std::memcpy(&chars[k * textBytes + at[c]], src[recs[start + k] - 1].data(), w);
        }
      }
      for (size_t k = 0; k < n; ++k) {
        const int rec = recs[start + k];
        for (size_t c = 0; c < columns.size(); ++c) {
          switch (kinds[c]) {
            case Kind::Number: number(nums[k * numbers + at[c]]); break;
            case Kind::Scaled: {
              const int64_t v = whole[k * wholes + at[c]];
              if (v == kSpilled) {
                number(columns[c].field->numbers[rec - 1]);
              } else {
                char b[32];
                plainMade(scaledNumberText(v, columns[c].field->numbers.store()->decimals(), b));
              }
              break;
            }
            case Kind::Text:
              text(*columns[c].field, rec,
                   std::string_view(&chars[k * textBytes + at[c]], size_t(columns[c].field->width)));
              break;
            case Kind::Other:
              if (columns[c].field)
                putField(*columns[c].field, rec);
              else if (columns[c].text)
                madeText(columns[c].text(rec));
              else
                put(columns[c].made(rec));
              break;
          }
        }
        w_.endRow();
      }
    }
  }

  // A text field's stored bytes without their padding when they are
  // plain ASCII (the same in every code page), else the table's reading.
  // One look at the bytes: plain ASCII without a byte that needs quotes is
  // copied as it stands (what text() would write of it).
  void text(const StoredField& f, int rec, std::string_view stored) {
    const std::string_view bytes = text::trimRight(stored);
    bool ascii = true, special = false;
    for (char c : bytes) {
      ascii = ascii && static_cast<unsigned char>(c) < 0x80;
      special = special || w_.special(c);
    }
    if (!ascii)
      w_.text(f.t->str(f.f, rec));
    else if (special)
      w_.text(bytes);
    else
      w_.clean(bytes, true);
  }
  // A made text cell: what put() writes of Cell::of(value).
  void madeText(std::string_view value) {
    for (char c : value)
      if (static_cast<unsigned char>(c) >= 0x80 || w_.special(c)) {
        w_.text(value);
        return;
      }
    w_.clean(value, true);
  }
  // Numbers and dates are written as numberText() and the digits of a day
  // make them; where the separator is none of their characters they need
  // no look.
  static bool numbersNeedNoLook(const TextFormat& f) {
    return std::string_view("0123456789+-.eEinfaINFA").find(f.separator) == std::string_view::npos &&
           f.separator != '"' && f.separator != '\r' && f.separator != '\n';
  }
  void plainMade(std::string_view v) {
    if (numbersClean_)
      w_.clean(v, false);
    else
      w_.plain(v);
  }
  void number(double v) {
    char b[32];
    plainMade(numberText(v, b));
  }
  void date(Date d) {
    if (!compactDates_) {
      w_.plain(d.toDmy());
      return;
    }
    int y = 0, m = 0, day = 0;
    d.ymd(y, m, day);
    char b[16];
    if (y < 0 || y > 9999 || m < 0 || m > 99 || day < 0 || day > 99) {
      std::snprintf(b, sizeof b, "%04d%02d%02d", y, m, day);
      w_.plain(b);
      return;
    }
    auto digits = [&b](int at, int width, int v) {
      for (int k = at + width - 1; k >= at; --k, v /= 10) b[k] = char('0' + v % 10);
    };
    digits(0, 4, y);
    digits(4, 2, m);
    digits(6, 2, day);
    plainMade(std::string_view(b, 8));
  }
  DelimitedWriter w_;
  TextFormat format_;
  bool compactDates_;
  bool numbersClean_;
  std::vector<char> bytes_;  // a memory sheet's records read from a file
};

std::string withExtension(std::string name, Format f) {
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  std::string ext = extensionOf(f);
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name + "." + ext;
}

// Runs the job's release on every way out of the export.
class Releaser {
 public:
  explicit Releaser(std::function<void()> f) : f_(std::move(f)) {}
  ~Releaser() {
    if (f_) f_();
  }
  Releaser(const Releaser&) = delete;
  Releaser& operator=(const Releaser&) = delete;

 private:
  std::function<void()> f_;
};

}  // namespace

void writeFields(Sheet& sheet, const Table& t, std::span<const std::string_view> names, const std::vector<int>& recs) {
  std::vector<std::string> header;
  std::vector<SheetColumn> columns;
  for (std::string_view f : names) {
    header.emplace_back(f);
    SheetColumn c;
    c.field.emplace(t, t.field(f));
    columns.push_back(std::move(c));
  }
  sheet.header(header);
  sheet.records(columns, recs);
}

std::string limitText(const ExportJob& job) {
  if (job.format != Format::Xls) return {};
  const int rows = job.rows + (job.withHeader ? 1 : 0);
  if (rows <= XlsWriter::maxRows && job.columns <= XlsWriter::maxColumns) return {};
  // Both sides count data rows: a header row takes one of the sheet's.
  const std::string count = std::to_string(job.rows) + " rows and " + std::to_string(job.columns) + " columns";
  const std::string most = job.withHeader ? std::to_string(XlsWriter::maxRows - 1) + " rows below its header"
                                          : std::to_string(XlsWriter::maxRows) + " rows";
  return "An Excel file holds at most " + most + " and " + std::to_string(XlsWriter::maxColumns) +
         " columns; this export has " + count + ".";
}

void writeJob(Files& files, const ExportJob& job, const Path& path) {
  if (const std::string limit = limitText(job); !limit.empty())
    throw Failure(err::InvalidArgument, limit, path.string(), "writeJob");
  if (job.format == Format::Xls) {
    XlsSheet sheet(files, path, job.xlsFormat);
    sheet.setHeaderRow(job.withHeader);
    job.write(sheet);
    sheet.commit();
  } else {
    TextSheet sheet(files, path, job.format == Format::Csv ? csvFormat() : tabFormat(), job.compactDates);
    sheet.setHeaderRow(job.format == Format::Txt ? job.txtHeader : job.withHeader);
    job.write(sheet);
    sheet.commit();
  }
}

FileAhead::FileAhead(Files& files, ExportJob job, const Path& dir, uint64_t room)
    : files_(files), scratch_(temporaryBeside((dir.empty() ? Path(".") : dir) / job.proposedName)) {
  if (files.freeSpace(scratch_.parent_path()) < room) return;
  if (!limitText(job).empty()) {
    if (!job.textFormAllowed) return;
    job.format = job.textForm;
  }
  format_ = job.format;
  job.release = nullptr;
  job.beforeWrite = nullptr;
  try {
    writing_ = std::async(std::launch::async, [this, job = std::move(job)] { writeJob(files_, job, scratch_); });
  } catch (const std::system_error&) {
    // No thread to spare: the file is written once its name is chosen.
  }
}

FileAhead::~FileAhead() {
  wait();
  if (!written_ || taken_) return;
  try {
    files_.remove(scratch_);
  } catch (...) {
  }
}

void FileAhead::wait() {
  if (!writing_.valid()) return;
  try {
    writing_.get();
    written_ = true;
  } catch (...) {
    // Nothing of it stays (the write is atomic); the caller writes anew.
  }
}

bool FileAhead::moveTo(const Path& to, Format format) {
  wait();
  if (!written_ || taken_ || format != format_) return false;
  try {
    files_.rename(scratch_, to);
  } catch (const std::exception&) {
    return false;
  }
  taken_ = true;
  files_.syncDirectory(to.parent_path().empty() ? Path(".") : to.parent_path());
  return true;
}

ExportResult runExport(Prompter& prompter, Files& files, ExportJob job, FileAhead* ahead) {
  const Releaser released(std::move(job.release));
  ExportResult res;
  if (!job.question.empty() && !prompter.okCancel("Export", job.question, Icon::Warning)) return res;
  if (const std::string limit = limitText(job); !limit.empty()) {
    if (!job.textFormAllowed) {
      prompter.tell(Icon::Error, "Export", limit);
      res.outcome = Outcome::Refused;
      return res;
    }
    const std::string kind = job.textForm == Format::Csv ? "a CSV file" : "a text file";
    if (!prompter.ask("Export", limit + "\nExport it as " + kind + " instead?", Icon::Question)) {
      res.outcome = Outcome::Refused;
      return res;
    }
    job.format = job.textForm;
    job.proposedName = withExtension(job.proposedName, job.format);
  }
  const std::optional<std::string> chosen =
      prompter.saveFile(promptOf(job.format), job.proposedName, extensionOf(job.format));
  if (!chosen || text::trim(*chosen).empty()) return res;
  res.file = Path(*chosen);
  if (job.beforeWrite) job.beforeWrite();
  try {
    if (!ahead || !ahead->moveTo(res.file, job.format)) writeJob(files, job, res.file);
  } catch (const std::exception& e) {
    prompter.tell(Icon::Error, "Export", job.failureText + "\n" + e.what());
    res.outcome = Outcome::Failed;
    return res;
  }
  if (!job.noticeText.empty()) prompter.tell(job.noticeIcon, job.noticeTitle, job.noticeText);
  res.outcome = Outcome::Written;
  return res;
}

}  // namespace zelkor::exporting
