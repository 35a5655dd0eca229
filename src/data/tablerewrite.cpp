// The table engine in memory: whole-table rewrites (pack, zap, sort,
// reorder, replaceContent), and the order of records that the sorts and
// the sorted copies use (sortedRows).
//
// Invariant (1 to 3 are in table.cpp and tablerecords.cpp):
//  4. A whole-table change of a file-backed table is made apart from it
//     (on a copy of every record, deleted ones too, or in the table handed
//     to replaceContent), written as a new file renamed into place
//     (dbf.cpp), and only then taken by memory. When the rewrite fails,
//     memory keeps the old records and the file side refuses every later
//     change until the table is opened again. A change refused before it
//     starts (read-only, an earlier rewrite failed) leaves memory as it
//     was.

#include "data/table.h"
#include "platform/parallel.h"

#include <algorithm>
#include <cstring>

#include "data/dbf.h"
#include "data/tablecommon.h"

namespace zelkor {

using detail::Column;
using detail::codePageOf;
using Kind = detail::Column::Kind;

void TableAccess::permuteColumn(Column& c, const std::vector<int>& order) {
  switch (c.kind) {
    case Kind::Text: {
      detail::ColumnVector<char> out(order.size() * size_t(c.width));
      for (size_t i = 0; i < order.size(); ++i)
        std::memcpy(out.data() + i * size_t(c.width), c.text.data() + size_t(order[i] - 1) * size_t(c.width), size_t(c.width));
      c.text.swap(out);
      break;
    }
    case Kind::Number: c.number = c.number.picked(order); break;
    case Kind::Day: c.day = pick(c.day, order); break;
    case Kind::Stamp: c.stamp = pick(c.stamp, order); break;
    case Kind::Logic: c.logic = pick(c.logic, order); break;
    case Kind::Memo: {
      std::vector<detail::MemoText> out(order.size());
      for (size_t i = 0; i < order.size(); ++i) out[i] = std::move(c.memo[size_t(order[i] - 1)]);
      c.memo.swap(out);
      break;
    }
  }
  if (!c.null.empty()) c.null = pick(c.null, order);
}

// Reorders or filters the records to `order` (record numbers), in memory.
// The columns of a large table move on several threads: a sort of a list
// of half a million wide rows moves a gigabyte.
void TableAccess::permute(Table& t, const std::vector<int>& order) {
  t.touch();
  size_t rowBytes = 0;
  for (const auto& cp : t.cols_) rowBytes += cp->kind == Kind::Text ? size_t(cp->width) : 8;
  unsigned threads = order.size() * rowBytes < (32u << 20) ? 1 : threadsUpTo(8);
  parallelFor(t.cols_.size(), threads, [&](size_t k) { permuteColumn(*t.cols_[k], order); });
  std::vector<uint8_t> del(order.size());
  int deleted = 0;
  for (size_t i = 0; i < order.size(); ++i) deleted += (del[i] = t.deleted_[size_t(order[i] - 1)]) != 0;
  t.deleted_.swap(del);
  t.deletedCount_ = deleted;
  t.n_ = int(order.size());
}

// A whole-table change: done on a copy, written as a new file, then taken.
template <class Change> void TableAccess::rewrite(Table& t, Change change) {
  if (!t.backing_) {
    change(t);
    return;
  }
  t.writable();
  Table copy = t.snapshot();
  change(copy);
  // On a failure the backing refuses every later change: the files hold
  // the old table or the new one, and memory the old.
  t.backing_->rewrite(copy);
  std::unique_ptr<detail::Backing> b = std::move(t.backing_);
  t.cols_ = std::move(copy.cols_);
  t.deleted_ = std::move(copy.deleted_);
  t.n_ = copy.n_;
  t.deletedCount_ = copy.deletedCount_;
  t.backing_ = std::move(b);
  t.touch();
}

Table Table::snapshot() const {
  Table out(name_, schema_, format_);
  for (size_t i = 0; i < cols_.size(); ++i) *out.cols_[i] = *cols_[i];
  out.deleted_ = deleted_;
  out.n_ = n_;
  out.deletedCount_ = deletedCount_;
  return out;
}

void Table::pack() {
  if (deletedCount_ == 0 && !backing_) return;
  std::vector<int> keep = rows();
  TableAccess::rewrite(*this, [&](Table& t) { TableAccess::permute(t, keep); });
}

void Table::zap() {
  TableAccess::rewrite(*this, [](Table& t) { TableAccess::truncate(t, 0); });
}

void Table::replaceContent(const Table& src) {
  if (&src == this) {
    pack();
    return;
  }
  std::vector<int> rows = src.rows();
  TableAccess::rewrite(*this, [&](Table& t) {
    TableAccess::truncate(t, 0);
    TableAccess::appendRows(t, src, rows);
  });
}

namespace {
bool sameSchema(const Schema& a, const Schema& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const FieldDef& x, const FieldDef& y) {
    return x.name == y.name && x.type == y.type && x.width == y.width && x.decimals == y.decimals &&
           x.nullable == y.nullable && x.binary == y.binary;
  });
}
}  // namespace

void Table::replaceContent(Table&& src) {
  if (&src == this) {
    pack();
    return;
  }
  if (src.backing_ || src.deletedCount_ != 0 || codePageOf(src.format_) != codePageOf(format_) ||
      !sameSchema(src.schema_, schema_)) {
    replaceContent(static_cast<const Table&>(src));
    return;
  }
  writable();
  // The records go to the file as this table's: failures name it.
  src.name_ = name_;
  // On a failure the backing refuses every later change: the files hold
  // the old table or the new one, and memory the old.
  if (backing_) backing_->rewrite(src);
  cols_.swap(src.cols_);
  deleted_.swap(src.deleted_);
  std::swap(n_, src.n_);
  std::swap(deletedCount_, src.deletedCount_);
  touch();
  TableAccess::truncate(src, 0);
}

// ---- order ----

std::vector<int> Table::sortedRows(const std::vector<SortKey>& keys) const { return sortedRows(keys, rows()); }

std::vector<int> Table::sortedRows(const std::vector<SortKey>& keys, const std::vector<int>& rowsIn) const {
  std::vector<int> out = rowsIn;
  if (keys.empty()) return out;
  // One date or number key (the common sorts of lists by date, by a
  // count): sorted as (key, position) pairs, which keeps ties in order.
  if (keys.size() == 1 && (col(keys[0].field).kind == Kind::Day || col(keys[0].field).kind == Kind::Number)) {
    const Column& c = col(keys[0].field);
    const bool down = keys[0].descending;
    std::vector<std::pair<double, int>> keyed(out.size());
    bool inOrder = true;
    for (size_t i = 0; i < out.size(); ++i) {
      const size_t at = size_t(out[i] - 1);
      const double k = c.kind == Kind::Day ? double(c.day[at]) : c.number[at];
      keyed[i] = {down ? -k : k, int(i)};
      if (i > 0 && keyed[i].first < keyed[i - 1].first) inOrder = false;
    }
    if (inOrder) return out;
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = rowsIn[size_t(keyed[i].second)];
    return out;
  }
  std::vector<const Column*> cs;
  for (const SortKey& k : keys) cs.push_back(&col(k.field));
  auto cmp = [&](int a, int b) {
    const size_t ia = size_t(a - 1), ib = size_t(b - 1);
    for (size_t k = 0; k < keys.size(); ++k) {
      const Column& c = *cs[k];
      int r = 0;
      switch (c.kind) {
        case Kind::Text:
          r = std::memcmp(c.text.data() + ia * size_t(c.width), c.text.data() + ib * size_t(c.width), size_t(c.width));
          break;
        case Kind::Number: r = c.number[ia] < c.number[ib] ? -1 : c.number[ia] > c.number[ib] ? 1 : 0; break;
        case Kind::Day: r = c.day[ia] < c.day[ib] ? -1 : c.day[ia] > c.day[ib] ? 1 : 0; break;
        case Kind::Stamp: r = c.stamp[ia] < c.stamp[ib] ? -1 : c.stamp[ib] < c.stamp[ia] ? 1 : 0; break;
        case Kind::Logic: r = c.logic[ia] - c.logic[ib]; break;
        case Kind::Memo: r = detail::memoText(c.memo[ia]).compare(detail::memoText(c.memo[ib])); break;
      }
      if (r != 0) return keys[k].descending ? r > 0 : r < 0;
    }
    return false;
  };
  std::stable_sort(out.begin(), out.end(), cmp);
  return out;
}

Table Table::sortedCopy(std::string name, const std::vector<SortKey>& keys) const {
  return copyRows(std::move(name), sortedRows(keys));
}

void Table::sort(const std::vector<SortKey>& keys) {
  std::vector<int> order = sortedRows(keys);
  TableAccess::rewrite(*this, [&](Table& t) { TableAccess::permute(t, order); });
}

void Table::reorder(const std::vector<int>& order) {
  std::vector<uint8_t> seen(size_t(n_), 0);
  bool whole = order.size() == size_t(n_);
  for (size_t i = 0; whole && i < order.size(); ++i) {
    const int r = order[i];
    whole = r >= 1 && r <= n_ && !seen[size_t(r - 1)];
    if (whole) seen[size_t(r - 1)] = 1;
  }
  if (!whole) throw Failure(err::InvalidArgument, "The new order of " + name_ + " does not name every record once");
  TableAccess::rewrite(*this, [&](Table& t) { TableAccess::permute(t, order); });
}

}  // namespace zelkor
