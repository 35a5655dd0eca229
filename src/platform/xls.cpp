// Excel 5 and Excel 2.0 writers.
//
// The Excel 5 workbook is the smallest record set that spreadsheet
// programs accept: globals (BOF, CODEPAGE 1252, WINDOW1, DATEMODE, five
// fonts, two date formats, 15 style XFs and the cell XFs, STYLE,
// BOUNDSHEET, EOF) and one sheet (BOF, DIMENSIONS, WINDOW2, cells, EOF),
// in the OLE2 stream "Book". The Excel 2.0 worksheet is BOF, CODEPAGE,
// DIMENSIONS, FONT, three FORMATs, cells, EOF; its cells carry their
// format index in their attribute bytes.

#include "platform/xls.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/csv.h"
#include "platform/failure.h"

namespace zelkor {

static_assert(std::endian::native == std::endian::little, "records are written in host byte order");

namespace {

constexpr int32_t serialBase = 2415019;  // Julian day of 1899-12-30, Excel's day 0
constexpr uint16_t build = 2412;
constexpr uint16_t year = 1993;

// XF indexes of the Excel 5 cells.
constexpr uint16_t xfGeneral = 15;
constexpr uint16_t xfDate = 16;
constexpr uint16_t xfDateTime = 17;
// Format indexes of the Excel 2.0 cells (their FORMAT records' order).
constexpr uint8_t fmtGeneral = 0;
constexpr uint8_t fmtDate = 1;
constexpr uint8_t fmtDateTime = 2;

const char* const dateFormat = "dd/mm/yyyy";
const char* const dateTimeFormat = "dd/mm/yyyy hh:mm:ss";

class Record {
 public:
  explicit Record(uint16_t type) : type_(type) {}
  Record& u8(uint8_t v) { data_ += char(v); return *this; }
  Record& u16(uint16_t v) { return u8(uint8_t(v)).u8(uint8_t(v >> 8)); }
  Record& u32(uint32_t v) { return u16(uint16_t(v)).u16(uint16_t(v >> 16)); }
  Record& f64(double v) {
    char b[8];
    std::memcpy(b, &v, 8);
    data_.append(b, 8);
    return *this;
  }
  Record& bytes(std::string_view s) { data_ += s; return *this; }
  // A string with a one-byte length.
  Record& str8(std::string_view s) { return u8(uint8_t(s.size())).bytes(s); }
  void to(std::string& out) const {
    out += char(type_ & 0xFF);
    out += char(type_ >> 8);
    out += char(data_.size() & 0xFF);
    out += char(data_.size() >> 8);
    out += data_;
  }

 private:
  uint16_t type_;
  std::string data_;
};

// Text in cp1252 as spreadsheet readers take it: the five bytes that
// cp1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D, which the text
// conversion keeps for a round trip) make readers refuse the whole file,
// so they become "?" as any other character without a cp1252 form.
std::string spreadsheetBytes(const std::string& utf8) {
  std::string b = toCp1252(utf8);
  for (char& c : b)
    if (std::strchr("\x81\x8D\x8F\x90\x9D", c) && c != 0) c = '?';
  return b;
}

std::string cellText(const std::string& utf8) {
  std::string b = spreadsheetBytes(utf8);
  if (b.size() > XlsWriter::maxText) b.resize(XlsWriter::maxText);
  return b;
}

std::string sheetNameBytes(const std::string& name) {
  std::string b = spreadsheetBytes(name);
  for (char& c : b)
    if (std::strchr("[]:*?/\\", c) || static_cast<unsigned char>(c) < 0x20) c = '_';
  if (b.size() > 31) b.resize(31);
  if (b.empty()) b = "Sheet1";
  return b;
}

std::string oleFile(const std::string& book) {
  static std::once_flag once;
  std::call_once(once, [] { gsf_init(); });
  GsfOutput* mem = gsf_output_memory_new();
  GsfOutfile* ole = gsf_outfile_msole_new(mem);
  GsfOutput* stream = gsf_outfile_new_child(ole, "Book", FALSE);
  bool ok = stream && gsf_output_write(stream, book.size(), reinterpret_cast<const guint8*>(book.data()));
  if (stream) {
    ok = gsf_output_close(stream) && ok;
    g_object_unref(stream);
  }
  ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
  g_object_unref(ole);
  std::string bytes;
  if (ok) {
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(mem));
    bytes.assign(reinterpret_cast<const char*>(data), size_t(gsf_output_size(mem)));
  }
  if (!gsf_output_is_closed(mem)) gsf_output_close(mem);
  g_object_unref(mem);
  if (!ok) throw Failure(err::General, "The spreadsheet could not be put together.");
  return bytes;
}

void font5(std::string& out) {
  Record(0x0031).u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0).str8("Arial").to(out);
}

void xf5(std::string& out, uint16_t format, bool style) {
  uint16_t type = style ? 0xFFF5 : 0x0001;          // style: locked, parent none; cell: locked, parent 0
  uint16_t align = 0x0020 | (!style && format ? 0x0400 : 0);  // bottom; the cell's own number format
  Record(0x00E0).u16(0).u16(format).u16(type).u16(align).u16(0x20C0).u16(0).u16(0).u16(0).to(out);
}

std::string excel5(const std::string& sheetName, const std::string& cells, int rows, int columns) {
  std::string globals;
  Record(0x0809).u16(0x0500).u16(0x0005).u16(build).u16(year).to(globals);
  Record(0x0042).u16(1252).to(globals);
  Record(0x003D).u16(0).u16(0).u16(0x25BC).u16(0x1572).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258).to(globals);
  Record(0x0022).u16(0).to(globals);
  for (int i = 0; i < 5; ++i) font5(globals);
  Record(0x041E).u16(164).str8(dateFormat).to(globals);
  Record(0x041E).u16(165).str8(dateTimeFormat).to(globals);
  for (int i = 0; i < 15; ++i) xf5(globals, 0, true);
  xf5(globals, 0, false);
  xf5(globals, 164, false);
  xf5(globals, 165, false);
  Record(0x0293).u16(0x8000).u8(0).u8(0xFF).to(globals);
  std::string name = sheetNameBytes(sheetName);
  // BOUNDSHEET holds the sheet's offset: the globals' size once it and EOF follow.
  size_t sheetOffset = globals.size() + 4 + 7 + name.size() + 4;
  Record(0x0085).u32(uint32_t(sheetOffset)).u8(0).u8(0).str8(name).to(globals);
  Record(0x000A).to(globals);

  std::string book = globals;
  Record(0x0809).u16(0x0500).u16(0x0010).u16(build).u16(year).to(book);
  Record(0x0200).u16(0).u16(uint16_t(rows)).u16(0).u16(uint16_t(columns)).u16(0).to(book);
  Record(0x023E).u16(0x06B6).u16(0).u16(0).u32(0).to(book);
  book += cells;
  Record(0x000A).to(book);
  return book;
}

std::string excel2(const std::string& cells, int rows, int columns) {
  std::string book;
  Record(0x0009).u16(0x0002).u16(0x0010).to(book);
  Record(0x0042).u16(1252).to(book);
  Record(0x0000).u16(0).u16(uint16_t(rows)).u16(0).u16(uint16_t(columns)).to(book);
  Record(0x0031).u16(200).u16(0).str8("Arial").to(book);
  Record(0x001E).str8("General").to(book);
  Record(0x001E).str8(dateFormat).to(book);
  Record(0x001E).str8(dateTimeFormat).to(book);
  book += cells;
  Record(0x000A).to(book);
  return book;
}

}  // namespace

double excelSerial(Date d) { return double(d.julian() - serialBase); }

double excelSerial(const DateTime& t) { return excelSerial(t.date) + double(t.ms) / 86400000.0; }

DateTime fromExcelSerial(double serial) {
  double day = std::floor(serial);
  DateTime t;
  t.date = Date::fromJulian(int32_t(day) + serialBase);
  t.ms = int32_t(std::llround((serial - day) * 86400000.0));
  if (t.ms >= 86400000) {
    t.date = t.date.addDays(1);
    t.ms -= 86400000;
  }
  return t;
}

XlsWriter::XlsWriter(Files& files, Path target, XlsFormat format, std::string sheetName)
    : files_(files), target_(std::move(target)), format_(format), sheetName_(std::move(sheetName)) {}

XlsWriter::~XlsWriter() = default;

void XlsWriter::cell(int r, int c, const Cell& v) {
  const bool five = format_ == XlsFormat::Excel5;
  // The record's head: row, column and the cell's format (an XF index in
  // Excel 5, three attribute bytes in Excel 2.0).
  auto head = [&](uint16_t type5, uint16_t type2, uint16_t xf, uint8_t fmt) {
    Record rec(five ? type5 : type2);
    rec.u16(uint16_t(r)).u16(uint16_t(c));
    if (five)
      rec.u16(xf);
    else
      rec.u8(0x40).u8(fmt).u8(0);
    return rec;
  };
  auto number = [&](double x, uint16_t xf, uint8_t fmt) {
    if (!std::isfinite(x)) {
      head(0x0205, 0x0005, xfGeneral, fmtGeneral).u8(0x24).u8(1).to(cells_);  // #NUM!
      return;
    }
    head(0x0203, 0x0003, xf, fmt).f64(x).to(cells_);
  };
  auto text = [&](const std::string& s) {
    std::string b = cellText(s);
    Record rec = head(0x0204, 0x0004, xfGeneral, fmtGeneral);
    if (five)
      rec.u16(uint16_t(b.size())).bytes(b);
    else
      rec.str8(b);
    rec.to(cells_);
  };
  switch (v.kind) {
    case Cell::Kind::Empty:
      return;
    case Cell::Kind::Number:
      number(v.number, xfGeneral, fmtGeneral);
      return;
    case Cell::Kind::Text:
      if (!v.text.empty()) text(v.text);
      return;
    case Cell::Kind::Bool:
      head(0x0205, 0x0005, xfGeneral, fmtGeneral).u8(v.number != 0 ? 1 : 0).u8(0).to(cells_);
      return;
    case Cell::Kind::Date:
    case Cell::Kind::DateTime: {
      if (v.when.date.empty()) return;
      bool withTime = v.kind == Cell::Kind::DateTime;
      double serial = withTime ? excelSerial(v.when) : excelSerial(v.when.date);
      // Days before 1 March 1900 fall in the calendar's leap-year quirk.
      if (serial < 61) {
        text(withTime ? v.when.toString() : v.when.date.toDmy());
        return;
      }
      number(serial, withTime ? xfDateTime : xfDate, withTime ? fmtDateTime : fmtDate);
      return;
    }
  }
}

void XlsWriter::row(const std::vector<Cell>& cells) {
  if (rows_ >= maxRows)
    throw Failure(err::InvalidArgument,
                  "A spreadsheet holds at most " + std::to_string(maxRows) + " rows; this export has more.");
  if (cells.size() > size_t(maxColumns))
    throw Failure(err::InvalidArgument,
                  "A spreadsheet holds at most " + std::to_string(maxColumns) + " columns; this export has " +
                      std::to_string(cells.size()) + ".");
  for (size_t c = 0; c < cells.size(); ++c) cell(rows_, int(c), cells[c]);
  if (int(cells.size()) > columns_) columns_ = int(cells.size());
  ++rows_;
}

void XlsWriter::header(const std::vector<std::string>& names) {
  std::vector<Cell> cells;
  cells.reserve(names.size());
  for (const std::string& n : names) cells.push_back(Cell::of(n));
  row(cells);
}

void XlsWriter::commit() {
  std::string bytes = format_ == XlsFormat::Excel5 ? oleFile(excel5(sheetName_, cells_, rows_, columns_))
                                                   : excel2(cells_, rows_, columns_);
  AtomicFile out(files_, target_);
  out.write(bytes);
  out.commit();
}

}  // namespace zelkor
