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

namespace {

// Copies the texts of `width` bytes at the record numbers of `order` to
// `out`, one after another: copies of 8 bytes (the last one overlapping
// the one before) or a fixed short one, where a call of memcpy a value
// cost more than its bytes.
void gatherTexts(char* out, const char* in, size_t width, const std::vector<int>& order) {
  const size_t n = order.size();
  auto each = [&](auto copy) {
    for (size_t i = 0; i < n; ++i) copy(out + i * width, in + size_t(order[i] - 1) * width);
  };
  switch (width) {
    case 1: each([](char* d, const char* s) { *d = *s; }); return;
    case 2: each([](char* d, const char* s) { std::memcpy(d, s, 2); }); return;
    case 3: each([](char* d, const char* s) { std::memcpy(d, s, 3); }); return;
    case 4: each([](char* d, const char* s) { std::memcpy(d, s, 4); }); return;
    case 5: case 6: case 7:
      each([width](char* d, const char* s) {
        std::memcpy(d, s, 4);
        std::memcpy(d + width - 4, s + width - 4, 4);
      });
      return;
    default:
      if (width > 256) break;
      each([width](char* d, const char* s) {
        size_t k = 0;
        for (; k + 8 <= width; k += 8) std::memcpy(d + k, s + k, 8);
        if (k < width) std::memcpy(d + width - 8, s + width - 8, 8);
      });
      return;
  }
  each([width](char* d, const char* s) { std::memcpy(d, s, width); });
}

}  // namespace

void TableAccess::permuteColumn(Column& c, const std::vector<int>& order, detail::ColumnVector<char>* spare,
                                detail::TextStore::RowMaps* maps) {
  switch (c.kind) {
    case Kind::Text: {
      if (c.text.rep() != detail::TextStore::Rep::Fixed) {
        c.text = c.text.picked(order, maps);
        break;
      }
      const size_t bytes = order.size() * size_t(c.width);
      detail::ColumnVector<char> out;
      if (spare && spare->size() == bytes) out.swap(*spare);
      else out.resize(bytes);
      if (c.width > 0 && !order.empty()) gatherTexts(out.data(), c.text.fixedBytes(), size_t(c.width), order);
      // The column's old bytes become the spare, unless other columns
      // share them (they keep them as they are).
      detail::ColumnVector<char> old = c.text.replaceBytes(std::move(out));
      if (spare) spare->swap(old);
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
  auto fixedText = [&](size_t k) {
    return t.cols_[k]->kind == Kind::Text && t.cols_[k]->text.rep() == detail::TextStore::Rep::Fixed;
  };
  for (size_t k = 0; k < t.cols_.size(); ++k) rowBytes += fixedText(k) ? size_t(t.cols_[k]->width) : 8;
  unsigned threads = order.size() * rowBytes < (32u << 20) ? 1 : threadsUpTo(8);
  // Work in chains of columns: when every record stays, a chain of up to
  // four text columns of one width takes one new buffer, each column's old
  // bytes taking the next one's, so that a large table faults in and frees
  // a quarter of the pages; the widest chains first, so that no thread is
  // left with a wide one at the end.
  const bool whole = order.size() == size_t(t.n_);
  auto bytesOf = [&](size_t k) { return fixedText(k) ? size_t(t.cols_[k]->width) : 8; };
  std::vector<std::vector<size_t>> chains;
  std::vector<std::pair<int, size_t>> open;  // (width, chain) of the chains still taking columns
  for (size_t k = 0; k < t.cols_.size(); ++k) {
    const bool text = fixedText(k);
    auto at = std::find_if(open.begin(), open.end(), [&](const auto& x) { return x.first == t.cols_[k]->width; });
    if (!whole || !text || at == open.end()) {
      chains.push_back({k});
      if (whole && text) open.emplace_back(t.cols_[k]->width, chains.size() - 1);
      continue;
    }
    chains[at->second].push_back(k);
    if (chains[at->second].size() == 4) open.erase(at);
  }
  auto chainBytes = [&](const std::vector<size_t>& c) { return bytesOf(c[0]) * c.size(); };
  std::stable_sort(chains.begin(), chains.end(), [&](const auto& a, const auto& b) { return chainBytes(a) > chainBytes(b); });
  detail::TextStore::RowMaps maps;  // borrowed columns share one map again
  parallelFor(chains.size(), threads, [&](size_t k) {
    detail::ColumnVector<char> spare;
    for (size_t c : chains[k]) permuteColumn(*t.cols_[c], order, chains[k].size() > 1 ? &spare : nullptr, &maps);
  });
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
      src.format_.texts != format_.texts || !sameSchema(src.schema_, schema_)) {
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
  if (keys.size() == 1 && col(keys[0].field).kind == Kind::Day) {
    // The days of a list span a few seasons at most: counted per day and
    // placed in one pass, positions in order within a day.
    const Column& c = col(keys[0].field);
    const bool down = keys[0].descending;
    int32_t lo = 0, hi = 0;
    bool inOrder = true;
    for (size_t i = 0; i < out.size(); ++i) {
      const int32_t d = c.day[size_t(out[i] - 1)];
      if (i == 0) lo = hi = d;
      if (i > 0) {
        const int32_t before = c.day[size_t(out[i - 1] - 1)];
        if (down ? d > before : d < before) inOrder = false;
      }
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
    if (inOrder) return out;
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    if (span <= 4 * out.size() + 1024) {
      std::vector<uint32_t> start(span + 1, 0);
      auto slot = [&](int32_t d) { return size_t(down ? int64_t(hi) - d : int64_t(d) - lo); };
      for (int r : rowsIn) ++start[slot(c.day[size_t(r - 1)]) + 1];
      for (size_t k = 1; k <= span; ++k) start[k] += start[k - 1];
      for (int r : rowsIn) out[start[slot(c.day[size_t(r - 1)])]++] = r;
      return out;
    }
  }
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
        case Kind::Text: r = std::memcmp(c.text[ia].data(), c.text[ib].data(), size_t(c.width)); break;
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
