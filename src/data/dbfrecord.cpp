// Records: encoding values into record bytes and decoding a file's
// records into columns. dbfrecord.h shows the bytes.

#include "data/dbfrecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/dbfcommon.h"
#include "data/numfmt.h"
#include "platform/parallel.h"

namespace zelkor::detail {

// ---- encoding ----

void Codec::encodeField(const Table& t, const Column& c, size_t i, int rec, char* dst, uint32_t memoBlock) const {
  // dst is the field's first byte, not the record's, and rec counts from 1. Numeric, Float and
  // Logical fields write a null as blanks; the other types write the value the column holds, and
  // encodeNullFlags records the null separately.
  const FieldDef& d = schema[i];
  const size_t r = size_t(rec - 1);
  const int w = d.width;
  // An empty null vector means the column has no nulls.
  bool null = !c.null.empty() && c.null[r];
  switch (d.type) {
    case FieldType::Character: {
      const char* src = c.text[r].data();
      if (sameCp() || d.binary) {
        std::memcpy(dst, src, size_t(w));
      } else {
        // The encoded text may differ in length from the source. With a width of 10, 7 bytes get
        // three blanks after them and 12 bytes are cut to the first 10.
        std::string s = fileCp.encode(tableCp.decode(std::string_view(src, size_t(c.width))));
        size_t n = std::min(s.size(), size_t(w));
        std::memcpy(dst, s.data(), n);
        std::memset(dst + n, ' ', size_t(w) - n);
      }
      return;
    }
    case FieldType::Numeric:
    case FieldType::Float:
      if (null) { std::memset(dst, ' ', size_t(w)); return; }
      if (!numfmt::format(c.number[r], w, d.decimals, dst))
        throw Failure(err::NumericOverflow, "The value of field " + d.name + " of table " + t.name() + " does not fit its width");
      return;
    // The int32_t step keeps negative values in two's complement: -1 is stored as FF FF FF FF.
    case FieldType::Integer: putLe32(dst, uint32_t(int32_t(c.number[r]))); return;
    case FieldType::Double: {
      const double v = c.number[r];
      std::memcpy(dst, &v, 8);
      return;
    }
    case FieldType::Currency: {
      // Rounding matters because the product may fall just under the whole number: 12.34 has to
      // give 123400, not 123399.
      int64_t v = int64_t(std::llround(c.number[r] * 10000.0));
      std::memcpy(dst, &v, 8);
      return;
    }
    case FieldType::Date: {
      std::string s = Date::fromJulian(c.day[r]).toDbf();
      std::memcpy(dst, s.data(), 8);
      return;
    }
    case FieldType::DateTime: {
      const DateTime& dt = c.stamp[r];
      putLe32(dst, uint32_t(dt.date.julian()));
      // An empty date stores time 0, whatever ms holds.
      putLe32(dst + 4, uint32_t(dt.date.empty() ? 0 : dt.ms));
      return;
    }
    case FieldType::Logical: {
      int8_t v = c.logic[r];
      // Any value but 1 and 0 becomes a blank, which decodeRange reads back as 2.
      dst[0] = null ? ' ' : v == 1 ? 'T' : v == 0 ? 'F' : ' ';
      return;
    }
    case FieldType::Memo:
      if (binaryMemoPointer(format, w)) {
        putLe32(dst, memoBlock);
      } else if (memoBlock == 0) {
        std::memset(dst, ' ', size_t(w));
      } else {
        char buf[16];
        // w is only a minimum width for snprintf, so a longer number returns more than w and is
        // refused instead of being cut to a wrong block. Block 37 in a width of 10 becomes eight
        // blanks and "37".
        if (std::snprintf(buf, sizeof buf, "%*u", w, memoBlock) != w)
          throw Failure(err::NumericOverflow, "The memo pointer of field " + d.name + " of table " + t.name() +
                                                  " does not fit its width");
        std::memcpy(dst, buf, size_t(w));
      }
      return;
  }
}

// Here dst is the start of the record, unlike in encodeField. The flag bytes are cleared first
// because the loop only sets bits.
void Codec::encodeNullFlags(const std::vector<const Column*>& cols, int rec, char* dst) const {
  if (layout.nullFlagsOffset < 0) return;
  char* flags = dst + layout.nullFlagsOffset;
  std::memset(flags, 0, size_t(layout.nullFlagsWidth));
  for (size_t i = 0; i < schema.size(); ++i) {
    int bit = layout.nullBit[i];
    if (bit < 0) continue;
    const Column& c = *cols[i];
    // Bits count from the lowest of each byte: bit 10 is mask 4 in the second byte.
    if (!c.null.empty() && c.null[size_t(rec - 1)]) flags[bit / 8] = char(flags[bit / 8] | (1 << (bit % 8)));
  }
}

// encodeField needs the memo's block number, so these bytes have to be placed in the memo file
// before the record is encoded.
std::string Codec::memoBytes(const Column& c, size_t i, int rec) const {
  const std::string& m = memoText(c.memo[size_t(rec - 1)]);
  if (schema[i].binary) return m;
  return fileCp.encode(m);
}

// The pointers are borrowed: the result is valid only while cols keeps its columns.
std::vector<const Column*> columnsOf(const std::vector<std::unique_ptr<Column>>& cols) {
  std::vector<const Column*> out;
  for (const auto& c : cols) out.push_back(c.get());
  return out;
}

// ---- decoding ----

namespace {

int32_t parseDate(const char* p) {
  int v[8];
  for (int i = 0; i < 8; ++i) {
    // One byte that is no digit makes the whole date 0, which covers a blank field.
    if (p[i] < '0' || p[i] > '9') return 0;
    v[i] = p[i] - '0';
  }
  int y = v[0] * 1000 + v[1] * 100 + v[2] * 10 + v[3];
  int m = v[4] * 10 + v[5];
  int d = v[6] * 10 + v[7];
  return Date::fromYmd(y, m, d).julian();
}

uint32_t memoPointer(const Header& h, const char* p, int width) {
  if (binaryMemoPointer(h.format, width)) return le32(reinterpret_cast<const unsigned char*>(p));
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) {
    char c = p[i];
    if (c >= '0' && c <= '9') v = v * 10 + uint32_t(c - '0');
    else if (c != ' ' && c != 0) return 0;
  }
  return v;
}

// Decodes records [from, to), whose bytes start at `chunk`, into the
// columns; memo fields give their block numbers.
void decodeRange(const Header& h, const char* chunk, std::vector<std::unique_ptr<Column>>& cols,
                 std::vector<uint8_t>& deleted, std::vector<std::vector<uint32_t>>& memoBlocks, int from, int to) {
  // Each field is decoded for the whole range before the next one, with p stepping one record
  // length at a time. Threads run this together on separate ranges, so it must write only elements
  // from to to - 1 of columns already at full size.
  const size_t len = size_t(h.layout.recordLength);
  const bool vfp = h.format.kind == DbfKind::VisualFoxPro;
  for (size_t i = 0; i < h.schema.size(); ++i) {
    const FieldDef& d = h.schema[i];
    Column& c = *cols[i];
    const size_t off = size_t(h.layout.offsets[i]);
    const char* p = chunk + off;
    switch (d.type) {
      case FieldType::Character: {
        // Some writers pad with NUL bytes: they read as blanks.
        const size_t w = size_t(c.width);
        char* dst = c.text.writableBytes() + size_t(from) * w;
        for (int r = from; r < to; ++r, p += len, dst += w)
          for (size_t k = 0; k < w; ++k) dst[k] = p[k] == 0 ? ' ' : p[k];
        break;
      }
      case FieldType::Numeric:
      case FieldType::Float:
        for (int r = from; r < to; ++r, p += len) c.number.put(size_t(r), numfmt::parse(p, d.width));
        break;
      case FieldType::Integer:
        for (int r = from; r < to; ++r, p += len)
          c.number.put(size_t(r), double(int32_t(le32(reinterpret_cast<const unsigned char*>(p)))));
        break;
      case FieldType::Double:
        for (int r = from; r < to; ++r, p += len) {
          double v;
          std::memcpy(&v, p, 8);
          // NaN and infinities read as 0, so the column holds finite numbers.
          c.number.put(size_t(r), std::isfinite(v) ? v : 0);
        }
        break;
      case FieldType::Currency:
        for (int r = from; r < to; ++r, p += len) {
          int64_t v;
          std::memcpy(&v, p, 8);
          c.number.put(size_t(r), double(v) / 10000.0);
        }
        break;
      case FieldType::Date:
        for (int r = from; r < to; ++r, p += len) c.day[size_t(r)] = parseDate(p);
        break;
      case FieldType::DateTime:
        for (int r = from; r < to; ++r, p += len) {
          const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
          int32_t jd = int32_t(le32(u));
          int32_t ms = int32_t(le32(u + 4));
          // A day or time out of range empties the whole value rather than keeping the half that
          // is valid.
          if (jd <= 0 || jd > 5373484 || ms < 0 || ms >= 86400000) c.stamp[size_t(r)] = DateTime{};
          else c.stamp[size_t(r)] = DateTime{Date::fromJulian(jd), ms};
        }
        break;
      case FieldType::Logical:
        for (int r = from; r < to; ++r, p += len) {
          char v = *p;
          c.logic[size_t(r)] = (v == 'T' || v == 't' || v == 'Y' || v == 'y') ? 1 : (v == 'F' || v == 'f' || v == 'N' || v == 'n') ? 0 : 2;
        }
        break;
      case FieldType::Memo: {
        std::vector<uint32_t>& blocks = memoBlocks[i];
        // Only block numbers are gathered here; readMemos turns them into texts once the numbers
        // of all records are known, since it needs the next memo's start.
        for (int r = from; r < to; ++r, p += len) blocks[size_t(r)] = memoPointer(h, p, d.width);
        break;
      }
    }
    if (d.nullable && vfp) {
      int bit = h.layout.nullBit[i];
      // q stays on the one flag byte that holds this field's bit and moves from record to record.
      // For bit 10 that is the second byte, shifted right by 2.
      const char* q = chunk + size_t(h.layout.nullFlagsOffset) + size_t(bit / 8);
      for (int r = from; r < to; ++r, q += len) c.null[size_t(r)] = (uint8_t(*q) >> (bit % 8)) & 1;
    }
  }
  const char* q = chunk;
  // One whole byte per record lets threads write neighbouring records; the packed bits of a
  // vector<bool> would be shared between them.
  for (int r = from; r < to; ++r, q += len) deleted[size_t(r)] = *q == '*';
}

}  // namespace

// Large tables decode in chunks on several threads, each reading its
// chunk into a buffer of its own small enough to stay in the cache while
// every field of its records is decoded.
void decodeAll(const Header& h, File& file, std::vector<std::unique_ptr<Column>>& cols, std::vector<uint8_t>& deleted,
               std::vector<std::vector<uint32_t>>& memoBlocks, int n, int first) {
  const size_t len = size_t(h.layout.recordLength);
  // As many records as fit in 256 KB: 262144 / 1000 = 262 for records of 1000 bytes. A longer
  // record still gets a chunk of one. The record length must not be 0.
  const int chunk = std::max(1, int((256u << 10) / len));
  // Rounds up so the last, partial chunk counts: 1000 records in chunks of 262 make 4. No records
  // make no chunks.
  const int chunks = (n + chunk - 1) / chunk;
  // Below 8 MB of records a single thread does the work. The product is taken in 64 bits because
  // it can pass the range of int.
  unsigned threads = uint64_t(n) * len < (8u << 20) ? 1 : threadsUpTo(16);
  parallelFor(size_t(chunks), threads, [&](size_t k) {
    // One buffer per thread, reused by each of its chunks.
    thread_local std::vector<char> buf;
    buf.resize(size_t(chunk) * len);
    int from = int(k) * chunk, to = std::min(n, from + chunk);
    // first moves only the position in the file, while the columns fill from element 0. With first
    // 500, from 262 and records of 1000 bytes, the read starts 762000 bytes after the header. The
    // last chunk asks only for the records left.
    file.read(uint64_t(h.layout.headerLength) + (uint64_t(first) + uint64_t(from)) * len, buf.data(),
              size_t(to - from) * len);
    decodeRange(h, buf.data(), cols, deleted, memoBlocks, from, to);
  });
}

}  // namespace zelkor::detail
