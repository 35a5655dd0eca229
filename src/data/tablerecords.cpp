// The table engine in memory: record and field access. The values of one
// record are read and written here by field handle, a value is copied
// from one table's record to another's (TableAccess::copyValue), one
// record is appended, changed as a whole, removed or recalled, and several
// records are changed or flagged together in one step. The columns
// themselves are laid out in table.cpp.
//
// Invariants (1 is in table.cpp, 4 in tablerewrite.cpp; the bulk writes of
// tablebulk.cpp keep 2 and 3 for a whole call):
//  2. A value is stored as the file would give it back: numbers rounded to
//     their decimals, text in the table's code page padded to its width.
//     A value that does not fit is refused before anything changes.
//  3. In a file-backed table every change reaches the file before the call
//     returns: a value is set in memory and then written to its record; a
//     value whose write fails goes back to the old one, and an append that
//     cannot be written is taken back from memory, so memory never holds
//     what the user was told failed (a later write of the whole record
//     would store it). A change the file refuses (read-only, or a table
//     whose rewrite failed) is refused before memory changes.

#include "data/table.h"
#include "platform/parallel.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "data/codepage.h"
#include "data/dbf.h"
#include "data/numfmt.h"
#include "data/tablecommon.h"

namespace zelkor {

using detail::Column;
using detail::codePageOf;
using detail::storedNumber;
using Kind = detail::Column::Kind;

// ---- reading ----

std::string Table::str(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  if (c.kind == Kind::Text) {
    std::string_view bytes = text::trimRight(c.text[size_t(rec - 1)]);
    if (def(f).binary) return std::string(bytes);
    return CodePage(codePageOf(format_)).decode(bytes);
  }
  if (c.kind == Kind::Memo) return std::string(text::trimRight(detail::memoText(c.memo[size_t(rec - 1)])));
  badType(f, "a text");
}

Date Table::date(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  if (c.kind == Kind::Day) return Date::fromJulian(c.day[size_t(rec - 1)]);
  if (c.kind == Kind::Stamp) return c.stamp[size_t(rec - 1)].date;
  badType(f, "a date");
}

DateTime Table::dateTime(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  if (c.kind == Kind::Stamp) return c.stamp[size_t(rec - 1)];
  if (c.kind == Kind::Day) return DateTime{Date::fromJulian(c.day[size_t(rec - 1)]), 0};
  badType(f, "a date and time");
}

bool Table::flag(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  if (c.kind != Kind::Logic) badType(f, "a logical");
  return c.logic[size_t(rec - 1)] == 1;
}

bool Table::isNull(Field f, int rec) const {
  check(rec);
  const Column& c = col(f);
  return !c.null.empty() && c.null[size_t(rec - 1)] != 0;
}

Value Table::get(Field f, int rec) const {
  if (isNull(f, rec)) return std::monostate{};
  switch (col(f).kind) {
    case Kind::Text:
    case Kind::Memo: return str(f, rec);
    case Kind::Number: return num(f, rec);
    case Kind::Day: return date(f, rec);
    case Kind::Stamp: return dateTime(f, rec);
    case Kind::Logic: return flag(f, rec);
  }
  return std::monostate{};
}

std::string Table::text(Field f, int rec) const {
  if (isNull(f, rec)) return ".NULL.";
  const FieldDef& d = def(f);
  switch (col(f).kind) {
    case Kind::Text:
    case Kind::Memo: return str(f, rec);
    case Kind::Number: return numfmt::text(num(f, rec), d.type == FieldType::Numeric || d.type == FieldType::Float ? d.width : 20, d.decimals);
    case Kind::Day: return date(f, rec).toDmy();
    case Kind::Stamp: return dateTime(f, rec).toString();
    case Kind::Logic: {
      int8_t v = col(f).logic[size_t(rec - 1)];
      return v == 1 ? "T" : v == 0 ? "F" : "";
    }
  }
  return {};
}

const double* Table::numbers(Field f) const {
  const Column& c = col(f);
  if (c.kind != Kind::Number) badType(f, "a number");
  return c.number.wide();
}

NumberColumn Table::numberColumn(Field f) const {
  const Column& c = col(f);
  if (c.kind != Kind::Number) badType(f, "a number");
  return NumberColumn(&c.number);
}

const char* Table::chars(Field f) const {
  const Column& c = col(f);
  if (c.kind != Kind::Text) badType(f, "a text");
  if (c.text.rep() != detail::TextStore::Rep::Fixed) {
    // The same texts, laid out as a fixed column; several threads may ask.
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    const_cast<detail::TextStore&>(c.text).makeFixed();
  }
  return c.text.fixedBytes();
}

TextColumn Table::textColumn(Field f) const {
  const Column& c = col(f);
  if (c.kind != Kind::Text) badType(f, "a text");
  return TextColumn(&c.text);
}

const int32_t* Table::days(Field f) const {
  const Column& c = col(f);
  if (c.kind != Kind::Day) badType(f, "a date");
  return c.day.data();
}

// ---- writing ----

void Table::writable() const {
  if (backing_) backing_->checkWritable();
}

// One value of a column as it was, and the record it belongs to.
struct detail::KeptValue {
  bool kept = false;  // false: a table without a file, nothing to put back
  size_t at = 0;
  std::string text;
  double number = 0;
  int32_t day = 0;
  DateTime stamp;
  int8_t logic = 0;
  MemoText memo;
  uint8_t null = 0;

  void putBack(Column& c) const {
    if (!kept) return;
    switch (c.kind) {
      case Kind::Text: c.text.put(at, text.data()); break;
      case Kind::Number: c.number.put(at, number); break;
      case Kind::Day: c.day[at] = day; break;
      case Kind::Stamp: c.stamp[at] = stamp; break;
      case Kind::Logic: c.logic[at] = logic; break;
      case Kind::Memo: c.memo[at] = memo; break;
    }
    if (!c.null.empty()) c.null[at] = null;
  }
};

detail::KeptValue Table::kept(Field f, int rec) const {
  detail::KeptValue v;
  if (!backing_) return v;
  const Column& c = col(f);
  v.kept = true;
  v.at = size_t(rec - 1);
  switch (c.kind) {
    case Kind::Text: v.text.assign(c.text[v.at]); break;
    case Kind::Number: v.number = c.number[v.at]; break;
    case Kind::Day: v.day = c.day[v.at]; break;
    case Kind::Stamp: v.stamp = c.stamp[v.at]; break;
    case Kind::Logic: v.logic = c.logic[v.at]; break;
    case Kind::Memo: v.memo = c.memo[v.at]; break;
  }
  if (!c.null.empty()) v.null = c.null[v.at];
  return v;
}

void Table::writeField(Field f, int rec, const detail::KeptValue& old) {
  touchField(f);
  if (!backing_) return;
  try {
    backing_->writeField(*this, f, rec);
  } catch (...) {
    old.putBack(col(f));
    throw;
  }
}

void Table::setNum(Field f, int rec, double v) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind != Kind::Number) badType(f, "a number");
  const double stored = storedNumber(*this, def(f), v);
  const detail::KeptValue old = kept(f, rec);
  c.number.put(size_t(rec - 1), stored);
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec, old);
}

std::string Table::fit(Field f, std::string_view utf8) const {
  const Column& c = col(f);
  if (c.kind != Kind::Text) return std::string(utf8);
  if (def(f).binary) return std::string(utf8.substr(0, std::min(utf8.size(), size_t(c.width))));
  CodePage cp(codePageOf(format_));
  std::string encoded = cp.encode(utf8);
  if (encoded.size() > size_t(c.width)) encoded.resize(size_t(c.width));
  return cp.decode(encoded);
}

void Table::setStr(Field f, int rec, std::string_view utf8) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind == Kind::Memo) {
    const detail::KeptValue old = kept(f, rec);
    c.memo[size_t(rec - 1)] = utf8.empty() ? nullptr : std::make_shared<const std::string>(utf8);
    if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
    writeField(f, rec, old);
    return;
  }
  if (c.kind != Kind::Text) badType(f, "a text");
  // ASCII reads the same in every code page: no conversion needed.
  bool ascii = true;
  for (char ch : utf8)
    if (static_cast<unsigned char>(ch) >= 0x80) {
      ascii = false;
      break;
    }
  std::string converted;
  std::string_view encoded = utf8;
  if (!ascii && !def(f).binary) {
    converted = CodePage(codePageOf(format_)).encode(utf8);
    encoded = converted;
  }
  size_t n = encoded.size();
  while (n > size_t(c.width) && encoded[n - 1] == ' ') --n;  // trailing blanks may go
  if (n > size_t(c.width))
    throw Failure(err::TextTooLong, "The text \"" + std::string(utf8) + "\" is too long for field " + def(f).name +
                                        " of table " + name_ + " (" + std::to_string(c.width) + " characters)");
  const detail::KeptValue old = kept(f, rec);
  char padded[256];
  std::memcpy(padded, encoded.data(), n);
  std::memset(padded + n, ' ', size_t(c.width) - n);
  c.text.put(size_t(rec - 1), padded);
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec, old);
}

void Table::setDate(Field f, int rec, Date d) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind != Kind::Day && c.kind != Kind::Stamp) badType(f, "a date");
  const detail::KeptValue old = kept(f, rec);
  if (c.kind == Kind::Day) c.day[size_t(rec - 1)] = d.julian();
  else c.stamp[size_t(rec - 1)] = DateTime{d, 0};
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec, old);
}

void Table::setDateTime(Field f, int rec, DateTime t) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind != Kind::Stamp && c.kind != Kind::Day) badType(f, "a date and time");
  const detail::KeptValue old = kept(f, rec);
  if (c.kind == Kind::Stamp) c.stamp[size_t(rec - 1)] = t;
  else c.day[size_t(rec - 1)] = t.date.julian();
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec, old);
}

void Table::setFlag(Field f, int rec, bool v) {
  check(rec);
  writable();
  Column& c = col(f);
  if (c.kind != Kind::Logic) badType(f, "a logical");
  const detail::KeptValue old = kept(f, rec);
  c.logic[size_t(rec - 1)] = v ? 1 : 0;
  if (!c.null.empty()) c.null[size_t(rec - 1)] = 0;
  writeField(f, rec, old);
}

void Table::setNull(Field f, int rec, bool isNull) {
  check(rec);
  writable();
  Column& c = col(f);
  if (!def(f).nullable) {
    if (!isNull) return;
    throw Failure(err::DataTypeMismatch, "Field " + def(f).name + " of table " + name_ + " does not accept .NULL.");
  }
  const detail::KeptValue old = kept(f, rec);
  c.null[size_t(rec - 1)] = isNull ? 1 : 0;
  writeField(f, rec, old);
}

namespace {
double toNumber(const Value& v) {
  if (auto d = std::get_if<double>(&v)) return *d;
  if (auto s = std::get_if<std::string>(&v)) return numfmt::parse(s->data(), int(s->size()));
  if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
std::string toText(const Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto d = std::get_if<double>(&v)) return numfmt::text(*d, 20, std::floor(*d) == *d ? 0 : 4);
  if (auto d = std::get_if<Date>(&v)) return d->toDmy();
  if (auto t = std::get_if<DateTime>(&v)) return t->toString();
  if (auto b = std::get_if<bool>(&v)) return *b ? "T" : "F";
  return {};
}
}  // namespace

void Table::set(Field f, int rec, const Value& v) {
  if (std::holds_alternative<std::monostate>(v) && def(f).nullable) {
    setNull(f, rec, true);
    return;
  }
  switch (col(f).kind) {
    case Kind::Text:
    case Kind::Memo: setStr(f, rec, toText(v)); break;
    case Kind::Number: setNum(f, rec, toNumber(v)); break;
    case Kind::Day:
      if (auto d = std::get_if<Date>(&v)) setDate(f, rec, *d);
      else if (auto t = std::get_if<DateTime>(&v)) setDate(f, rec, t->date);
      else if (auto s = std::get_if<std::string>(&v)) setDate(f, rec, Date::parseDmy(*s).value_or(Date::fromDbf(*s)));
      else setDate(f, rec, Date());
      break;
    case Kind::Stamp:
      if (auto t = std::get_if<DateTime>(&v)) setDateTime(f, rec, *t);
      else if (auto d = std::get_if<Date>(&v)) setDateTime(f, rec, DateTime{*d, 0});
      else setDateTime(f, rec, DateTime{});
      break;
    case Kind::Logic:
      if (auto b = std::get_if<bool>(&v)) setFlag(f, rec, *b);
      else if (auto s = std::get_if<std::string>(&v)) setFlag(f, rec, !s->empty() && (s->front() == 'T' || s->front() == 't' || s->front() == 'Y' || s->front() == 'y'));
      else setFlag(f, rec, toNumber(v) != 0);
      break;
  }
}

// ---- records ----

void Table::growBy(int n, const std::vector<bool>* unset) {
  touch();
  size_t total = size_t(n_) + size_t(n);
  // Each column is its own vector: a large growth fills them on several
  // threads, which also shares out the faulting in of their fresh pages.
  const unsigned threads = size_t(n) * cols_.size() < (size_t(1) << 20) ? 1 : threadsUpTo(8);
  parallelFor(cols_.size(), threads, [&](size_t i) {
    Column& c = *cols_[i];
    // Columns the caller fills in full need no blanks first.
    if (unset && (*unset)[i] && c.kind != Kind::Memo) {
      switch (c.kind) {
        case Kind::Text: c.text.resize(total); break;
        case Kind::Number: c.number.resize(total); break;
        case Kind::Day: c.day.resize(total); break;
        case Kind::Stamp: c.stamp.resize(total); break;
        case Kind::Logic: c.logic.resize(total); break;
        case Kind::Memo: break;
      }
      return;
    }
    switch (c.kind) {
      case Kind::Text: c.text.resizeBlank(total); break;
      case Kind::Number: c.number.resizeZero(total); break;
      case Kind::Day: c.day.resize(total, 0); break;
      case Kind::Stamp: c.stamp.resize(total); break;
      case Kind::Logic: c.logic.resize(total, 2); break;
      case Kind::Memo: c.memo.resize(total); break;
    }
  });
  for (size_t i = 0; i < schema_.size(); ++i)
    if (schema_[i].nullable) cols_[i]->null.resize(total, 0);
  deleted_.resize(total, 0);
  n_ = int(total);
}

// Copies one value between tables, text cut or padded to the target, with
// the number check of the target. Memory only: the caller writes the record.
void TableAccess::copyValue(Table& dst, Field df, int drec, const Table& src, Field sf, int srec) {
  Column& d = dst.col(df);
  const Column& s = src.col(sf);
  const size_t di = size_t(drec - 1), si = size_t(srec - 1);
  if (!d.null.empty()) d.null[di] = s.null.empty() ? 0 : s.null[si];
  if (d.kind == s.kind) {
    switch (d.kind) {
      case Kind::Text: {
        char to[256];
        if (codePageOf(dst.format_) == codePageOf(src.format_) || dst.def(df).binary || src.def(sf).binary) {
          size_t n = std::min(s.width, d.width);
          std::memcpy(to, s.text[si].data(), n);
          std::memset(to + n, ' ', size_t(d.width) - n);
        } else {
          std::string utf8 = src.str(sf, srec);
          std::string enc = CodePage(codePageOf(dst.format_)).encode(utf8);
          size_t n = std::min(enc.size(), size_t(d.width));
          std::memcpy(to, enc.data(), n);
          std::memset(to + n, ' ', size_t(d.width) - n);
        }
        d.text.put(di, to);
        return;
      }
      case Kind::Number: {
        const FieldDef& dd = dst.def(df);
        const FieldDef& sd = src.def(sf);
        double v = s.number[si];
        if (dd.type == sd.type && dd.width == sd.width && dd.decimals == sd.decimals) d.number.put(di, v);
        else d.number.put(di, storedNumber(dst, dd, v));
        return;
      }
      case Kind::Day: d.day[di] = s.day[si]; return;
      case Kind::Stamp: d.stamp[di] = s.stamp[si]; return;
      case Kind::Logic: d.logic[di] = s.logic[si]; return;
      case Kind::Memo: d.memo[di] = s.memo[si]; return;
    }
  }
  // Different kinds: through a value, text cut to the target.
  Value v = src.get(sf, srec);
  std::unique_ptr<detail::Backing> keep = std::move(dst.backing_);
  try {
    if (d.kind == Kind::Text) v = dst.fit(df, toText(v));
    dst.set(df, drec, v);
  } catch (...) {
    dst.backing_ = std::move(keep);
    throw;
  }
  dst.backing_ = std::move(keep);
}

void TableAccess::truncate(Table& t, int n) {
  t.touch();
  for (auto& cp : t.cols_) {
    Column& c = *cp;
    switch (c.kind) {
      case Kind::Text: c.text.resize(size_t(n)); break;
      case Kind::Number: c.number.resize(size_t(n)); break;
      case Kind::Day: c.day.resize(size_t(n)); break;
      case Kind::Stamp: c.stamp.resize(size_t(n)); break;
      case Kind::Logic: c.logic.resize(size_t(n)); break;
      case Kind::Memo: c.memo.resize(size_t(n)); break;
    }
    if (!c.null.empty()) c.null.resize(size_t(n));
  }
  int gone = 0;
  for (size_t i = size_t(n); i < t.deleted_.size(); ++i) gone += t.deleted_[i] != 0;
  t.deleted_.resize(size_t(n));
  t.deletedCount_ -= gone;
  t.n_ = n;
}

int Table::append() {
  writable();
  growBy(1);
  if (backing_) {
    try {
      backing_->appended(*this, n_, 1);
    } catch (...) {
      // Memory follows the file: without the record on disk it is gone.
      TableAccess::truncate(*this, n_ - 1);
      throw;
    }
  }
  return n_;
}

int Table::appendFilled(const std::function<void(Table&, int)>& fill) {
  writable();
  Table record = emptyCopy(name_);
  const int r = record.append();
  fill(record, r);
  return appendRecord(record, r);
}

void Table::updateRecord(int rec, const std::function<void(Table&, int)>& fill) {
  updateRecords({rec}, [&](Table& record) { fill(record, 1); });
}

void Table::checkDistinct(const std::vector<int>& recs) const {
  for (int r : recs) check(r);
  std::vector<int> sorted = recs;
  std::sort(sorted.begin(), sorted.end());
  auto twice = std::adjacent_find(sorted.begin(), sorted.end());
  if (twice != sorted.end())
    throw Failure(err::InvalidArgument,
                  "Record " + std::to_string(*twice) + " of table " + name_ + " is named twice in one change");
}

void Table::writeTogether(const std::vector<int>& recs, bool flagsOnly, const std::function<void()>& undo) {
  touch();
  if (!backing_) return;
  bool run = true;
  for (size_t i = 1; run && i < recs.size(); ++i) run = recs[i] == recs[0] + int(i);
  try {
    // Records apart from each other cannot be one write: the whole file
    // is, renamed into place, every record at its number.
    if (!run) backing_->rewrite(*this);
    else if (flagsOnly) backing_->writeDeletedRun(recs[0], int(recs.size()), true);
    else backing_->writeRecordRun(*this, recs[0], int(recs.size()));
  } catch (...) {
    undo();
    touch();
    throw;
  }
}

void Table::updateRecords(const std::vector<int>& recs, const std::function<void(Table&)>& fill) {
  checkDistinct(recs);
  writable();
  if (recs.empty()) return;
  Table changed = copyRows(name_, recs);
  fill(changed);
  const Table old = copyRows(name_, recs);
  // Memory only: the file takes the records together below.
  auto copyBack = [&](const Table& from) {
    std::unique_ptr<detail::Backing> keep = std::move(backing_);
    for (size_t k = 0; k < recs.size(); ++k)
      for (int i = 0; i < fieldCount(); ++i)
        TableAccess::copyValue(*this, Field{i}, recs[k], from, Field{i}, int(k + 1));
    backing_ = std::move(keep);
  };
  copyBack(changed);
  writeTogether(recs, false, [&] { copyBack(old); });
}

void Table::removeRecords(const std::vector<int>& recs) {
  checkDistinct(recs);
  std::vector<int> fresh;
  for (int r : recs)
    if (!deleted_[size_t(r - 1)]) fresh.push_back(r);
  if (fresh.empty()) return;
  writable();
  auto flag = [&](uint8_t on) {
    for (int r : fresh) deleted_[size_t(r - 1)] = on;
    deletedCount_ += on ? int(fresh.size()) : -int(fresh.size());
  };
  flag(1);
  // The records given, not only the fresh ones: flagging one already
  // flagged keeps a run one write.
  writeTogether(recs, true, [&] { flag(0); });
}

int Table::appendRecord(const Table& src, int srcRec) {
  src.check(srcRec);
  return TableAccess::appendRows(*this, src, {srcRec}) ? n_ : 0;
}

void Table::remove(int rec) {
  check(rec);
  if (deleted_[size_t(rec - 1)]) return;
  writable();
  if (backing_) backing_->writeDeleted(rec, true);
  deleted_[size_t(rec - 1)] = 1;
  ++deletedCount_;
  touch();
}

void Table::recall(int rec) {
  check(rec);
  if (!deleted_[size_t(rec - 1)]) return;
  writable();
  if (backing_) backing_->writeDeleted(rec, false);
  deleted_[size_t(rec - 1)] = 0;
  --deletedCount_;
  touch();
}

}  // namespace zelkor
