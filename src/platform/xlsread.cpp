#include "platform/xlsread.h"

#include <freexl.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>

#include "platform/failure.h"

namespace zelkor {

namespace {

const Cell emptyCell;

// freexl writes dates as "YYYY-MM-DD", time stamps as "YYYY-MM-DD HH:MM:SS"
// and times as "HH:MM:SS".
int32_t timeOfDay(const std::string& s) {
  int h = 0, m = 0, sec = 0;
  if (std::sscanf(s.c_str(), "%d:%d:%d", &h, &m, &sec) != 3) return 0;
  return ((h * 60 + m) * 60 + sec) * 1000;
}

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
      return d ? Cell::of(*d) : Cell::of(std::string_view(s));
    }
    case FREEXL_CELL_DATETIME: {
      std::string s = v.value.text_value ? v.value.text_value : "";
      auto d = Date::parseIso(s.substr(0, 10));
      if (!d || s.size() < 19) return Cell::of(std::string_view(s));
      return Cell::of(DateTime{*d, timeOfDay(s.substr(11))});
    }
    case FREEXL_CELL_TIME:
      return Cell::of(std::string_view(v.value.text_value ? v.value.text_value : ""));
    default:
      return Cell::empty();
  }
}

class Handle {
 public:
  explicit Handle(const Path& path) {
    int rc = freexl_open(path.c_str(), &h_);
    if (rc != FREEXL_OK) {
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

}  // namespace

const Cell& Sheet::at(int row, int column) const {
  if (row < 0 || column < 0 || row >= rows || column >= columns) return emptyCell;
  return cells[size_t(row) * size_t(columns) + size_t(column)];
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
      if (std::isfinite(c.number) && c.number == std::floor(c.number) && std::fabs(c.number) < 9e15)
        return std::to_string(int64_t(c.number));
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.15g", c.number);
      return buf;
    }
  }
  return {};
}

Sheet readFirstSheet(const Path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) throw Failure(err::FileMissing, "The file " + path.string() + " does not exist.");
  Handle h(path);
  unsigned int count = 0;
  if (freexl_get_info(h.get(), FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0)
    throw Failure(err::NotATable, "The spreadsheet " + path.string() + " holds no sheet.");
  if (freexl_select_active_worksheet(h.get(), 0) != FREEXL_OK)
    throw Failure(err::NotATable, "The first sheet of " + path.string() + " cannot be read.");
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (freexl_worksheet_dimensions(h.get(), &rows, &columns) != FREEXL_OK)
    throw Failure(err::NotATable, "The first sheet of " + path.string() + " cannot be read.");
  Sheet sheet;
  sheet.rows = int(rows);
  sheet.columns = int(columns);
  sheet.cells.resize(size_t(rows) * columns);
  for (unsigned int r = 0; r < rows; ++r)
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue v;
      if (freexl_get_cell_value(h.get(), r, c, &v) != FREEXL_OK)
        throw Failure(err::NotATable, "A cell of " + path.string() + " cannot be read.");
      sheet.cells[size_t(r) * columns + c] = convert(v);
    }
  return sheet;
}

}  // namespace zelkor
