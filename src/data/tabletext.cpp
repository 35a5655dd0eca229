// The table engine's text columns (TextStore in table.h): fixed-width
// blocks, pools of distinct texts, and columns that borrow the elements of
// another column's block.
//
// Invariants:
//  - every element reads back as the width bytes put there, whatever the
//    form, and a change of form changes no element;
//  - a block, a pool or a map held by more than one store is never
//    changed: a store that writes takes its own first (a block or a pool
//    is copied, a borrowed column turns Pooled), so a column that shares
//    or borrows keeps its texts whatever the other does, and the bytes of
//    a view stay where they were until that store writes;
//  - a pool's text 0 is the blank text, and no text is in a pool twice.

#include "data/table.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace zelkor::detail {

namespace {

// A hash of one text's width bytes, eight at a time.
uint32_t hashOf(const char* p, size_t w) {
  uint64_t h = uint64_t(w) * 0x9E3779B97F4A7C15ull;
  size_t k = 0;
  for (; k + 8 <= w; k += 8) {
    uint64_t v;
    std::memcpy(&v, p + k, 8);
    h = (h ^ v) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  }
  if (k < w) {
    uint64_t v = 0;
    std::memcpy(&v, p + k, w - k);
    h = (h ^ v) * 0x94D049BB133111EBull;
    h ^= h >> 29;
  }
  return uint32_t(h ^ (h >> 32));
}

// Copies `w` bytes (one to two words of W) as two words that may overlap.
template <typename W>
auto overlappingWords(size_t w) {
  return [w](char* d, const char* s) {
    W a, b;
    std::memcpy(&a, s, sizeof(W));
    std::memcpy(&b, s + w - sizeof(W), sizeof(W));
    std::memcpy(d, &a, sizeof(W));
    std::memcpy(d + w - sizeof(W), &b, sizeof(W));
  };
}

// Texts of width w, from the records `rows` of `from`, one after another
// into `to`. A field of a few bytes is copied in two overlapping words
// that the compiler moves inline: a call of memcpy per text costs more
// than the copy.
void copyEach(char* to, const char* from, size_t w, const std::vector<int>& rows) {
  auto each = [&](auto copy) {
    for (int r : rows) {
      copy(to, from + size_t(r - 1) * w);
      to += w;
    }
  };
  if (w >= 8 && w <= 16) {
    each(overlappingWords<uint64_t>(w));
  } else if (w >= 4 && w < 8) {
    each(overlappingWords<uint32_t>(w));
  } else if (w >= 2 && w < 4) {
    each(overlappingWords<uint16_t>(w));
  } else if (w == 1) {
    each([](char* d, const char* s) { *d = *s; });
  } else {
    each([w](char* d, const char* s) { std::memcpy(d, s, w); });
  }
}

// Wider than any text field (254).
const char* blankBytes() {
  static const std::string blanks(256, ' ');
  return blanks.data();
}

}  // namespace

// ---- the pool ----

TextStore::Pool::Pool(size_t width) : width_(width) {
  int s = kFirstShift;
  while (s < 30 && (size_t(2) << s) * std::max<size_t>(width, 1) <= (size_t(64) << 10)) ++s;
  shift_ = s;
  add(blankBytes(), hashOf(blankBytes(), width));
}

TextStore::Pool::Pool(const Pool& o)
    : width_(o.width_), shift_(o.shift_), count_(o.count_), capacity_(o.capacity_), slots_(o.slots_) {
  for (size_t c = 0; c < o.chunks_.size(); ++c) {
    const size_t bytes = chunkSize(c) * width_;
    chunks_.push_back(std::make_unique<char[]>(std::max<size_t>(bytes, 1)));
    std::memcpy(chunks_.back().get(), o.chunks_[c].get(), bytes);
  }
}

size_t TextStore::Pool::chunkSize(size_t chunk) const {
  const size_t geometric = size_t(shift_ - kFirstShift) + 1;  // chunks 0..shift_-4 below 2^shift_
  if (chunk == 0) return kFirst;
  if (chunk < geometric) return size_t(1) << (chunk + kFirstShift - 1);
  return size_t(1) << shift_;
}

uint32_t TextStore::Pool::find(const char* bytes, uint32_t hash) const {
  if (slots_.empty()) return kNone;
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const uint64_t s = slots_[i];
    if (s == 0) return kNone;
    // The hash beside the number: a text is read only when it may be it.
    if (uint32_t(s >> 32) == hash && std::memcmp(at(uint32_t(s) - 1), bytes, width_) == 0) return uint32_t(s) - 1;
  }
}

void TextStore::Pool::prefetch(uint32_t hash) const {
  if (!slots_.empty()) __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
}

void TextStore::Pool::prefetchText(uint32_t hash) const {
  if (slots_.empty()) return;
  const uint64_t s = slots_[hash & (slots_.size() - 1)];
  if (s != 0 && uint32_t(s >> 32) == hash) __builtin_prefetch(at(uint32_t(s) - 1));
}

void TextStore::Pool::place(uint64_t slot) {
  const size_t mask = slots_.size() - 1;
  size_t i = size_t(slot >> 32) & mask;
  while (slots_[i]) i = (i + 1) & mask;
  slots_[i] = slot;
}

void TextStore::Pool::grow() {
  std::vector<uint64_t> old(std::max<size_t>(64, slots_.size() * 2), 0);
  old.swap(slots_);
  for (uint64_t s : old)
    if (s) place(s);
}

uint32_t TextStore::Pool::add(const char* bytes, uint32_t hash) {
  if (count_ == UINT32_MAX - 1)
    throw Failure(err::InvalidArgument, "A text column holds more distinct texts than it can number");
  const uint32_t id = count_;
  // A new chunk when the text begins one.
  if (id == capacity_) {
    const size_t n = chunkSize(chunks_.size());
    chunks_.push_back(std::make_unique<char[]>(n * std::max<size_t>(width_, 1)));
    capacity_ += n;
  }
  ++count_;
  std::memcpy(const_cast<char*>(at(id)), bytes, width_);
  if (size_t(count_) * 4 > slots_.size() * 3) grow();  // at most three quarters full
  place(uint64_t(hash) << 32 | uint64_t(id + 1));
  return id;
}

size_t TextStore::Pool::bytesHeld() const {
  size_t b = slots_.capacity() * sizeof(uint64_t);
  for (size_t c = 0; c < chunks_.size(); ++c) b += chunkSize(c) * width_;
  return b;
}

// ---- the maps of one call ----

struct TextStore::RowMaps::Impl {
  std::mutex lock;
  std::vector<std::pair<const void*, RowMap>> made;
};

TextStore::RowMap TextStore::RowMaps::get(const void* from, const std::function<RowMap()>& make) {
  if (!impl_) impl_ = std::make_shared<Impl>();
  std::lock_guard<std::mutex> guard(impl_->lock);
  for (const auto& [key, map] : impl_->made)
    if (key == from) return map;
  RowMap map = make();
  impl_->made.emplace_back(from, map);
  return map;
}

// ---- the store ----

TextStore::TextStore() = default;

TextStore::TextStore(int width, bool compact) : compact_(compact), w_(size_t(width)) {
  if (compact_) setPooled(std::make_shared<Pool>(w_), {});
}

TextStore::TextStore(const TextStore& o)
    : rep_(o.rep_), compact_(o.compact_), w_(o.w_), n_(o.n_), block_(o.block_), pool_(o.pool_), ids_(o.ids_),
      source_(o.source_), rows_(o.rows_) {
  recache();
}

TextStore& TextStore::operator=(const TextStore& o) {
  if (this != &o) *this = TextStore(o);
  return *this;
}

TextStore::TextStore(TextStore&& o) noexcept
    : rep_(o.rep_), compact_(o.compact_), w_(o.w_), n_(o.n_), block_(std::move(o.block_)), pool_(std::move(o.pool_)),
      ids_(std::move(o.ids_)), source_(std::move(o.source_)), rows_(std::move(o.rows_)) {
  recache();
  o.n_ = 0;
  o.rep_ = Rep::Fixed;
  o.recache();
}

TextStore& TextStore::operator=(TextStore&& o) noexcept {
  if (this == &o) return *this;
  rep_ = o.rep_;
  compact_ = o.compact_;
  w_ = o.w_;
  n_ = o.n_;
  block_ = std::move(o.block_);
  pool_ = std::move(o.pool_);
  ids_ = std::move(o.ids_);
  source_ = std::move(o.source_);
  rows_ = std::move(o.rows_);
  recache();
  o.n_ = 0;
  o.rep_ = Rep::Fixed;
  o.recache();
  return *this;
}

TextStore::~TextStore() = default;

void TextStore::recache() {
  fixed_ = block_ ? block_->bytes.data() : nullptr;
  from_ = source_ ? source_->bytes.data() : nullptr;
  map_ = rows_ ? rows_->data() : nullptr;
}

void TextStore::setFixed(std::shared_ptr<Block> block) {
  rep_ = Rep::Fixed;
  block_ = std::move(block);
  pool_.reset();
  ColumnVector<uint32_t>().swap(ids_);  // its memory too: = {} would keep it
  source_.reset();
  rows_.reset();
  recache();
}

void TextStore::setPooled(std::shared_ptr<Pool> pool, ColumnVector<uint32_t> ids) {
  rep_ = Rep::Pooled;
  pool_ = std::move(pool);
  ids_ = std::move(ids);
  block_.reset();
  source_.reset();
  rows_.reset();
  recache();
}

void TextStore::setBorrowed(std::shared_ptr<const Block> source, RowMap rows) {
  rep_ = Rep::Borrowed;
  source_ = std::move(source);
  rows_ = std::move(rows);
  block_.reset();
  pool_.reset();
  ColumnVector<uint32_t>().swap(ids_);  // its memory too: = {} would keep it
  recache();
}

char* TextStore::writableBytes() {
  if (!block_) {
    setFixed(std::make_shared<Block>());
  } else if (block_.use_count() > 1) {
    // Shared: a block of its own first, the shared one left as it is.
    auto own = std::make_shared<Block>();
    own->bytes.resize(block_->bytes.size());
    if (!own->bytes.empty()) std::memcpy(own->bytes.data(), block_->bytes.data(), own->bytes.size());
    setFixed(std::move(own));
  }
  return block_->bytes.data();
}

uint32_t TextStore::intern(const char* bytes) { return intern(bytes, hashOf(bytes, w_)); }

uint32_t TextStore::intern(const char* bytes, uint32_t hash) {
  // Rows that follow each other often hold the same text (a league's, a
  // day's): the last one is tried first.
  if (last_ < pool_->count() && std::memcmp(pool_->at(last_), bytes, w_) == 0) return last_;
  uint32_t id = pool_->find(bytes, hash);
  if (id == Pool::kNone) {
    if (pool_.use_count() > 1) pool_ = std::make_shared<Pool>(*pool_);
    id = pool_->add(bytes, hash);
  }
  return last_ = id;
}

void TextStore::put(size_t i, const char* bytes) {
  switch (rep_) {
    case Rep::Fixed: std::memcpy(writableBytes() + i * w_, bytes, w_); return;
    case Rep::Borrowed: makePooled(); break;
    case Rep::Pooled: break;
  }
  // The bytes may lie in this pool: its texts never move.
  ids_[i] = intern(bytes);
}

void TextStore::putMany(const int* recs, size_t count, const char* bytes) {
  if (rep_ == Rep::Fixed) {
    char* to = writableBytes();
    for (size_t k = 0; k < count; ++k) std::memcpy(to + size_t(recs[k] - 1) * w_, bytes + k * w_, w_);
    return;
  }
  makePooled();
  // A pool of many texts is larger than the caches: each lookup would wait
  // for its slot, then for its text. A batch's slots are asked for first,
  // then their texts, then the batch is looked up.
  constexpr size_t kBatch = 16;
  uint32_t hashes[kBatch];
  for (size_t b = 0; b < count; b += kBatch) {
    const size_t m = std::min(kBatch, count - b);
    for (size_t k = 0; k < m; ++k) {
      hashes[k] = hashOf(bytes + (b + k) * w_, w_);
      pool_->prefetch(hashes[k]);
    }
    for (size_t k = 0; k < m; ++k) pool_->prefetchText(hashes[k]);
    for (size_t k = 0; k < m; ++k) ids_[size_t(recs[b + k] - 1)] = intern(bytes + (b + k) * w_, hashes[k]);
  }
}

void TextStore::makePooled() {
  if (rep_ == Rep::Pooled) return;
  auto pool = std::make_shared<Pool>(w_);
  ColumnVector<uint32_t> ids(n_);
  for (size_t i = 0; i < n_; ++i) {
    const std::string_view v = (*this)[i];
    const uint32_t hash = hashOf(v.data(), w_);
    uint32_t id = pool->find(v.data(), hash);
    if (id == Pool::kNone) id = pool->add(v.data(), hash);
    ids[i] = id;
  }
  setPooled(std::move(pool), std::move(ids));
}

void TextStore::makeFixed() {
  if (rep_ == Rep::Fixed) return;
  auto block = std::make_shared<Block>();
  block->bytes.resize(n_ * w_);
  for (size_t i = 0; i < n_; ++i) std::memcpy(block->bytes.data() + i * w_, (*this)[i].data(), w_);
  setFixed(std::move(block));
}

void TextStore::resize(size_t n) {
  switch (rep_) {
    case Rep::Fixed:
      if (block_ && block_.use_count() > 1) {
        // A shared block is never cut nor grown: the column takes its own.
        auto own = std::make_shared<Block>();
        own->bytes.resize(n * w_);
        if (std::min(n, n_) > 0) std::memcpy(own->bytes.data(), block_->bytes.data(), std::min(n, n_) * w_);
        setFixed(std::move(own));
      } else {
        if (!block_) setFixed(std::make_shared<Block>());
        block_->bytes.resize(n * w_);
        recache();
      }
      break;
    case Rep::Borrowed:
      if (n <= n_) break;  // the map may hold more than the column
      makePooled();
      [[fallthrough]];
    case Rep::Pooled: ids_.resize(n, 0); break;
  }
  n_ = n;
}

void TextStore::resizeBlank(size_t n) {
  const size_t was = n_;
  resize(n);
  if (rep_ == Rep::Fixed && n > was) std::memset(block_->bytes.data() + was * w_, ' ', (n - was) * w_);
}

TextStore TextStore::picked(const std::vector<int>& order, RowMaps* maps) const {
  TextStore out;
  out.compact_ = compact_;
  out.w_ = w_;
  out.n_ = order.size();
  switch (rep_) {
    case Rep::Fixed: {
      auto block = std::make_shared<Block>();
      block->bytes.resize(order.size() * w_);
      for (size_t k = 0; k < order.size(); ++k)
        std::memcpy(block->bytes.data() + k * w_, fixed_ + size_t(order[k] - 1) * w_, w_);
      out.setFixed(std::move(block));
      break;
    }
    case Rep::Pooled: {
      ColumnVector<uint32_t> ids(order.size());
      if (order.size() * 8 >= pool_->count()) {
        for (size_t k = 0; k < order.size(); ++k) ids[k] = ids_[size_t(order[k] - 1)];
        out.setPooled(pool_, std::move(ids));
        break;
      }
      // A few records of a large pool (a record's copy to change it): a
      // pool of their own, so that a new text of the copy or of this
      // column does not copy the whole shared pool.
      out.setPooled(std::make_shared<Pool>(w_), std::move(ids));
      for (size_t k = 0; k < order.size(); ++k) out.ids_[k] = out.intern(pool_->at(ids_[size_t(order[k] - 1)]));
      break;
    }
    case Rep::Borrowed: {
      auto make = [&] {
        auto m = std::make_shared<ColumnVector<int32_t>>(order.size());
        for (size_t k = 0; k < order.size(); ++k) (*m)[k] = map_[size_t(order[k] - 1)];
        return RowMap(std::move(m));
      };
      out.setBorrowed(source_, maps ? maps->get(rows_.get(), make) : make());
      break;
    }
  }
  return out;
}

void TextStore::gather(size_t base, const TextStore& src, const std::vector<int>& rows,
                       const std::vector<std::pair<size_t, size_t>>& runs, RowMaps* maps) {
  if (rep_ == Rep::Fixed) {
    char* to = writableBytes() + base * w_;
    if (src.rep_ == Rep::Fixed) {
      if (runs.size() * 4 > rows.size()) {
        copyEach(to, src.fixed_, w_, rows);
      } else {
        for (auto [at, len] : runs) std::memcpy(to + at * w_, src.fixed_ + size_t(rows[at] - 1) * w_, len * w_);
      }
      return;
    }
    for (size_t i = 0; i < rows.size(); ++i) std::memcpy(to + i * w_, src[size_t(rows[i] - 1)].data(), w_);
    return;
  }
  const bool whole = base == 0 && n_ == rows.size();
  if (whole && src.rep_ != Rep::Pooled && rows.size() > 0) {
    // The whole column is a copy: it refers to the source's bytes.
    const bool fixed = src.rep_ == Rep::Fixed;
    auto make = [&] {
      auto m = std::make_shared<ColumnVector<int32_t>>(rows.size());
      int32_t* to = m->data();
      if (fixed) {
        for (size_t i = 0; i < rows.size(); ++i) to[i] = rows[i] - 1;
      } else {
        for (size_t i = 0; i < rows.size(); ++i) to[i] = src.map_[size_t(rows[i] - 1)];
      }
      return RowMap(std::move(m));
    };
    // A Fixed source's own records: one map for every such column of the call.
    const void* key = fixed ? nullptr : src.rows_.get();
    RowMap map = maps ? maps->get(key, make) : make();
    setBorrowed(fixed ? std::shared_ptr<const Block>(src.block_) : src.source_, std::move(map));
    return;
  }
  if (rep_ == Rep::Borrowed) makePooled();
  if (src.rep_ == Rep::Pooled) {
    if (whole && pool_->count() == 1 && rows.size() * 8 >= src.pool_->count()) {
      pool_ = src.pool_;  // nothing of its own yet: the source's pool serves
      for (size_t i = 0; i < rows.size(); ++i) ids_[i] = src.ids_[size_t(rows[i] - 1)];
      return;
    }
    // Each source text is looked up once.
    std::vector<uint32_t> to(src.pool_->count(), Pool::kNone);
    for (size_t i = 0; i < rows.size(); ++i) {
      const uint32_t s = src.ids_[size_t(rows[i] - 1)];
      if (to[s] == Pool::kNone) to[s] = intern(src.pool_->at(s));
      ids_[base + i] = to[s];
    }
    return;
  }
  for (size_t i = 0; i < rows.size(); ++i) ids_[base + i] = intern(src[size_t(rows[i] - 1)].data());
}

ColumnVector<char> TextStore::replaceBytes(ColumnVector<char> bytes) {
  n_ = w_ ? bytes.size() / w_ : 0;
  ColumnVector<char> old;
  if (block_ && block_.use_count() == 1) {
    old.swap(block_->bytes);
    block_->bytes.swap(bytes);
    recache();
    return old;
  }
  auto block = std::make_shared<Block>();
  block->bytes.swap(bytes);
  setFixed(std::move(block));
  return old;
}

size_t TextStore::bytesHeld() const {
  // Whatever the form, all it holds: a form left behind holds nothing.
  size_t b = ids_.capacity() * sizeof(uint32_t);
  if (block_) b += block_->bytes.capacity();
  if (pool_) b += pool_->bytesHeld();
  return b;
}

}  // namespace zelkor::detail
