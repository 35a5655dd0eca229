// The header of a table file: reading and checking it, and making one.
// dbfheader.h shows the bytes.

#include "data/dbfheader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "data/dbfcommon.h"
#include "platform/text.h"

namespace zelkor::detail {

namespace {

using text::lower;
using text::upper;

// Both FoxPro kinds fall to the default case. layoutOf and readHeader both take the memo kind from
// here, so a new table and an opened one agree on it.
RecordLayout::Memo memoKindOf(const Schema& schema, DbfKind kind) {
  if (!hasMemo(schema)) return RecordLayout::Memo::None;
  switch (kind) {
    case DbfKind::DBase3: return RecordLayout::Memo::Dbt3;
    case DbfKind::DBase4: return RecordLayout::Memo::Dbt4;
    default: return RecordLayout::Memo::Fpt;
  }
}

// Without a memo field the three older kinds all write 0x03, so the byte alone can't tell them
// apart later. A FoxPro 2 table without memos reads back as dBASE III unless readHeader is given
// memoFpt or memoDbt.
uint8_t versionByte(const TableFormat& f, bool memo) {
  switch (f.kind) {
    case DbfKind::DBase3: return memo ? 0x83 : 0x03;
    case DbfKind::DBase4: return memo ? 0x8B : 0x03;
    case DbfKind::FoxPro2: return memo ? 0xF5 : 0x03;
    case DbfKind::VisualFoxPro: return 0x30;
  }
  // Reached only by a kind outside the four cases.
  return 0x03;
}

}  // namespace

// Works on a copy and changes only memo widths, because the pointer's size depends on the target
// format: 4 bytes in Visual FoxPro, 10 elsewhere.
Schema schemaFor(const Schema& s, const TableFormat& f) {
  Schema out = s;
  for (FieldDef& d : out)
    if (d.type == FieldType::Memo) d.width = memoWidth(f);
  return out;
}

// Offsets start at 1 because byte 0 of a record holds the deleted flag. For example, a nullable
// text field of 10 and a memo in Visual FoxPro get offsets 1 and 11, the null flags sit at 15 and
// take one byte, and the record length is 16.
RecordLayout layoutOf(const Schema& schema, const TableFormat& format) {
  RecordLayout l;
  int offset = 1;
  int nullable = 0;
  for (const FieldDef& d : schema) {
    l.offsets.push_back(offset);
    offset += d.type == FieldType::Memo ? memoWidth(format) : d.width;
    // Bits are numbered over the nullable fields alone, in schema order; -1 means the field has no
    // bit. Other formats have nowhere to keep a null, so nullable is ignored there.
    l.nullBit.push_back(d.nullable && isVfp(format) ? nullable++ : -1);
  }
  if (nullable > 0) {
    l.nullFlagsOffset = offset;
    // Rounds up to whole bytes: 8 nullable fields need 1 byte, 9 need 2.
    l.nullFlagsWidth = (nullable + 7) / 8;
    offset += l.nullFlagsWidth;
  }
  l.recordLength = offset;
  int fields = int(schema.size()) + (nullable > 0 ? 1 : 0);
  // A fixed part of 32 bytes, 32 for each descriptor including the one for the null flags, one
  // terminator byte, and the back link in Visual FoxPro.
  l.headerLength = 32 + 32 * fields + 1 + (isVfp(format) ? kBacklinkSize : 0);
  l.memo = memoKindOf(schema, format.kind);
  return l;
}

// Expects l to be layoutOf the same schema and format: l.headerLength sizes the buffer, while the
// schema decides how many descriptors go into it.
std::string headerBytes(const Schema& schema, const TableFormat& format, const RecordLayout& l, uint32_t count) {
  std::string h(size_t(l.headerLength), '\0');
  char* p = h.data();
  bool memo = hasMemo(schema);
  p[0] = char(versionByte(format, memo));
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm_year counts from 1900 and the header keeps two digits, so 2024 arrives as 124 and is stored
  // as 24.
  p[1] = char(tm.tm_year >= 100 ? tm.tm_year - 100 : tm.tm_year);
  p[2] = char(tm.tm_mon + 1);
  p[3] = char(tm.tm_mday);
  putLe32(p + 4, count);
  putLe16(p + 8, uint32_t(l.headerLength));
  putLe16(p + 10, uint32_t(l.recordLength));
  p[28] = char(isVfp(format) && memo ? 0x02 : 0x00);
  p[29] = char(format.codePage);
  size_t at = 32;
  auto descriptor = [&](const std::string& name, char type, int offset, int width, int decimals, uint8_t flags) {
    char* d = p + at;
    std::string n = upper(name);
    // Copies at most 10 of the 11 name bytes; the buffer starts zeroed, so the name always ends in
    // a zero.
    std::memcpy(d, n.data(), std::min<size_t>(n.size(), 10));
    d[11] = type;
    if (isVfp(format)) putLe32(d + 12, uint32_t(offset));
    d[16] = char(width);
    d[17] = char(decimals);
    if (isVfp(format)) d[18] = char(flags);
    at += 32;
  };
  for (size_t i = 0; i < schema.size(); ++i) {
    const FieldDef& f = schema[i];
    int width = f.type == FieldType::Memo ? memoWidth(format) : f.width;
    uint8_t flags = uint8_t((f.nullable && isVfp(format) ? 0x02 : 0) | (f.binary ? 0x04 : 0));
    descriptor(f.name, char(f.type), l.offsets[i], width, f.decimals, flags);
  }
  // Comes after the schema's fields because layoutOf places these bytes at the end of the record,
  // and readHeader works out offsets from descriptor order.
  if (l.nullFlagsOffset >= 0) descriptor("_NullFlags", '0', l.nullFlagsOffset, l.nullFlagsWidth, 0, 0x05);
  p[at] = 0x0D;
  if (isVfp(format)) std::memcpy(p + at + 1, format.backlink.data(), std::min<size_t>(format.backlink.size(), kBacklinkSize));
  return h;
}

// Refuses a header whose parts disagree, and hands the record count on as stored. The two memo
// arguments matter only for version bytes that several kinds share.
Header readHeader(File& file, const Path& path, bool memoFpt, bool memoDbt) {
  uint64_t size = file.size();
  if (size < 32) malformed(path, "the header is cut short (" + std::to_string(size) + " bytes)");
  unsigned char h[32];
  file.read(0, h, 32);
  Header out;
  uint8_t version = h[0];
  switch (version) {
    case 0x30: case 0x31: case 0x32: out.format.kind = DbfKind::VisualFoxPro; break;
    case 0xF5: case 0xFB: out.format.kind = DbfKind::FoxPro2; break;
    case 0x83: out.format.kind = DbfKind::DBase3; break;
    case 0x8B: case 0x8E: out.format.kind = DbfKind::DBase4; break;
    case 0x02: case 0x03: case 0x04:
      out.format.kind = memoFpt ? DbfKind::FoxPro2 : memoDbt ? DbfKind::DBase4 : DbfKind::DBase3;
      break;
    default: {
      char buf[8];
      std::snprintf(buf, sizeof buf, "0x%02X", version);
      malformed(path, std::string("unknown table kind ") + buf);
    }
  }
  out.count = le32(h + 4);
  int headerLength = le16(h + 8);
  int recordLength = le16(h + 10);
  out.format.codePage = h[29];
  // 33 is the fixed part plus the terminator. The check against the file size comes before the
  // whole header is read.
  if (headerLength < 33 || uint64_t(headerLength) > size)
    malformed(path, "the header length " + std::to_string(headerLength) + " does not fit the file");
  if (recordLength < 1) malformed(path, "the record length is 0");
  std::string bytes(size_t(headerLength), '\0');
  file.read(0, bytes.data(), bytes.size());
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
  bool vfp = out.format.kind == DbfKind::VisualFoxPro;
  int offset = 1;
  int at = 32;
  int nullFlagsOffset = -1, nullFlagsWidth = 0;
  std::vector<int> nullableIndex;  // schema index of each nullable field, in order
  std::vector<int> offsets;
  bool terminated = false;
  // Leaves at on the terminator, which the back link code below relies on. If fewer than 32 bytes
  // remain without a terminator, the loop ends and the table is refused.
  while (at + 1 <= headerLength) {
    if (p[at] == 0x0D) { terminated = true; break; }
    if (at + 32 > headerLength) break;
    const unsigned char* d = p + at;
    char nameBuf[12] = {0};
    std::memcpy(nameBuf, d, 11);
    std::string name = lower(std::string(nameBuf, strnlen(nameBuf, 11)));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    char type = char(d[11]);
    int width = d[16];
    int decimals = d[17];
    uint8_t flags = vfp ? d[18] : 0;
    at += 32;
    // Known by its type, not its name. It takes room in the record but stays out of the schema, so
    // later schema indexes don't count it.
    if (type == '0') {  // _NullFlags
      nullFlagsOffset = offset;
      nullFlagsWidth = width;
      offset += width;
      continue;
    }
    FieldDef f;
    f.name = name;
    f.width = width;
    f.decimals = decimals;
    f.nullable = vfp && (flags & 0x02);
    f.binary = vfp && (flags & 0x04);
    switch (type) {
      case 'C': f.type = FieldType::Character; f.decimals = 0; break;
      case 'N': f.type = FieldType::Numeric; break;
      case 'F': f.type = FieldType::Float; break;
      case 'I': f.type = FieldType::Integer; if (width != 4) malformed(path, "integer field " + name + " is not 4 bytes"); break;
      // The same letter means a double in Visual FoxPro and a binary memo elsewhere.
      case 'B':
        if (!vfp) malformed(path, "field " + name + " is a binary memo, which this program does not read");
        f.type = FieldType::Double;
        if (width != 8) malformed(path, "double field " + name + " is not 8 bytes");
        break;
      case 'Y': f.type = FieldType::Currency; if (width != 8) malformed(path, "currency field " + name + " is not 8 bytes"); break;
      case 'D': f.type = FieldType::Date; if (width != 8) malformed(path, "date field " + name + " is not 8 bytes"); break;
      case 'T': f.type = FieldType::DateTime; if (width != 8) malformed(path, "date-time field " + name + " is not 8 bytes"); break;
      case 'L': f.type = FieldType::Logical; if (width != 1) malformed(path, "logical field " + name + " is not 1 byte"); break;
      case 'M':
        f.type = FieldType::Memo;
        // Either width is accepted for any kind, and offsets follow the width found, so an opened
        // file's layout can differ from what layoutOf would give.
        if (width != 4 && width != 10) malformed(path, "memo field " + name + " has a width of " + std::to_string(width));
        break;
      default: {
        std::string shown = type >= 32 && type < 127 ? std::string(1, type) : "#" + std::to_string(int(uint8_t(type)));
        malformed(path, "field " + name + " has the type " + shown + ", which this program does not read");
      }
    }
    if (f.name.empty()) malformed(path, "a field has no name");
    if (f.type == FieldType::Character && (width < 1)) malformed(path, "text field " + name + " has no width");
    if ((f.type == FieldType::Numeric || f.type == FieldType::Float) && (width < 1 || width > 20 || decimals > width))
      malformed(path, "number field " + name + " has a bad width");
    if (f.nullable) nullableIndex.push_back(int(out.schema.size()));
    offsets.push_back(offset);
    offset += width;
    out.schema.push_back(std::move(f));
  }
  if (!terminated) malformed(path, "the field list is not terminated");
  if (out.schema.empty()) malformed(path, "it has no fields");
  // Fields of 10 and 5 bytes need a record length of 16, counting the deleted flag. Equality also
  // keeps every field inside the record.
  if (offset != recordLength)
    malformed(path, "the fields add up to " + std::to_string(offset) + " bytes but a record has " + std::to_string(recordLength));
  if (vfp) {
    int backlinkAt = at + 1;
    // The back link may be absent or shorter than kBacklinkSize; the text ends at its first zero
    // byte.
    if (backlinkAt < headerLength) {
      std::string link(bytes.data() + backlinkAt, size_t(std::min(kBacklinkSize, headerLength - backlinkAt)));
      link.resize(strnlen(link.data(), link.size()));
      out.format.backlink = link;
    }
  }
  out.layout.headerLength = headerLength;
  out.layout.recordLength = recordLength;
  out.layout.offsets = offsets;
  out.layout.nullFlagsOffset = nullFlagsOffset;
  out.layout.nullFlagsWidth = nullFlagsWidth;
  out.layout.nullBit.assign(out.schema.size(), -1);
  for (size_t k = 0; k < nullableIndex.size(); ++k) {
    // The k-th nullable field owns bit k, as in layoutOf, so one flag byte serves at most 8 such
    // fields.
    if (nullFlagsOffset < 0 || int(k) >= nullFlagsWidth * 8) malformed(path, "a field accepts .NULL. but the table has no null flags");
    out.layout.nullBit[size_t(nullableIndex[k])] = int(k);
  }
  out.layout.memo = memoKindOf(out.schema, out.format.kind);
  return out;
}

}  // namespace zelkor::detail
