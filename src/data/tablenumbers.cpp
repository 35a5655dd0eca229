// The table engine's number columns (NumberStore in table.h): narrow
// whole numbers of the field's smallest unit where the field's width
// allows, doubles otherwise, and the exact values that are no such number
// kept beside under a mark.
//
// Invariants:
//  - every element reads back as the double put there, bit for bit: a value
//    is kept narrow only when k / 10^decimals gives it again exactly (and it
//    is no negative zero); anything else is spilled;
//  - an element holds the mark exactly when the spills hold its value;
//  - the wide copy, once made, holds every element's value.

#include "data/table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <unordered_map>

#include "data/numfmt.h"

namespace zelkor::detail {

namespace {
// Spills and wide copies are rare and made or changed under one lock.
std::mutex& rareLock() {
  static std::mutex m;
  return m;
}
}  // namespace

struct NumberStore::Spills {
  std::unordered_map<size_t, double> values;
};

NumberStore::NumberStore(const FieldDef& d) {
  const bool decimal = d.type == FieldType::Numeric || d.type == FieldType::Float;
  if (decimal && d.width <= 4) rep_ = Rep::Short;
  else if ((decimal && d.width <= 9) || d.type == FieldType::Integer) rep_ = Rep::Int;
  if (rep_ != Rep::Wide) {
    decimals_ = decimal ? d.decimals : 0;
    scale_ = numfmt::powerOfTen(decimals_);
    limit_ = rep_ == Rep::Short ? 32767.5 : 2147483647.5;
  }
}

NumberStore::NumberStore() = default;
NumberStore::NumberStore(NumberStore&&) noexcept = default;
NumberStore& NumberStore::operator=(NumberStore&&) noexcept = default;
NumberStore::~NumberStore() = default;

NumberStore::NumberStore(const NumberStore& o)
    : rep_(o.rep_), decimals_(o.decimals_), scale_(o.scale_), limit_(o.limit_), n_(o.n_), wide_(o.wide_),
      short_(o.short_), int_(o.int_) {
  if (o.spills_) spills_ = std::make_unique<Spills>(*o.spills_);
}

NumberStore& NumberStore::operator=(const NumberStore& o) {
  if (this != &o) *this = NumberStore(o);
  return *this;
}

double NumberStore::spilled(size_t i) const {
  if (!spills_) return 0.0;  // an unset element
  auto it = spills_->values.find(i);
  return it == spills_->values.end() ? 0.0 : it->second;
}

void NumberStore::spill(size_t i, double v) {
  std::lock_guard<std::mutex> lock(rareLock());
  if (!spills_) spills_ = std::make_unique<Spills>();
  spills_->values[i] = v;
}

void NumberStore::unspill(size_t i) {
  std::lock_guard<std::mutex> lock(rareLock());
  if (spills_) spills_->values.erase(i);
}

inline void NumberStore::putOne(size_t i, double v) {
  switch (rep_) {
    case Rep::Wide: wide_[i] = v; break;
    case Rep::Short:
    case Rep::Int: {
      const double s = v * scale_;
      bool narrow = std::fabs(s) < limit_;
      double k = 0;
      if (narrow) {
        // Rounded to the nearest whole number, ties to even, as nearbyint
        // rounds in the default mode (below 2^31 in magnitude: adding 2^52
        // leaves no fraction), without a call per value.
        k = std::copysign((std::fabs(s) + 0x1p52) - 0x1p52, s);
        narrow = (decimals_ ? k / scale_ : k) == v && !(v == 0 && std::signbit(v));
      }
      if (narrow) {
        // The old element is read only when spills exist: a fresh page is
        // then written without being read first (one fault, not two).
        const bool wasSpilled = spills_ && (rep_ == Rep::Short ? short_[i] == kShortMark : int_[i] == kIntMark);
        if (rep_ == Rep::Short) short_[i] = int16_t(k);
        else int_[i] = int32_t(k);
        if (wasSpilled) unspill(i);
      } else {
        spill(i, v);
        if (rep_ == Rep::Short) short_[i] = kShortMark;
        else int_[i] = kIntMark;
      }
      break;
    }
  }
  if (mirror_) (*mirror_)[i] = v;
}

void NumberStore::put(size_t i, double v) { putOne(i, v); }

void NumberStore::putRecords(std::span<const int> recs, const double* values) {
  for (size_t k = 0; k < recs.size(); ++k) putOne(size_t(recs[k] - 1), values[k]);
}

void NumberStore::resize(size_t n) {
  if (n < n_ && spills_) {
    std::lock_guard<std::mutex> lock(rareLock());
    std::erase_if(spills_->values, [&](const auto& e) { return e.first >= n; });
  }
  switch (rep_) {
    case Rep::Wide: wide_.resize(n); break;
    case Rep::Short: short_.resize(n); break;
    case Rep::Int: int_.resize(n); break;
  }
  // New elements stay unset, so that a load touches each page once, on
  // its decoding thread: the caller put()s every one of them (a stray mark
  // in the new memory only makes that put() look for a spill that is not
  // there).
  const size_t was = n_;
  n_ = n;
  if (mirror_) {
    mirror_->resize(n);
    if (n > was) syncMirror(was, n);
  }
}

void NumberStore::resizeZero(size_t n) {
  const size_t was = n_;
  resize(n);
  if (n <= was) return;
  switch (rep_) {
    case Rep::Wide: std::fill(wide_.begin() + std::ptrdiff_t(was), wide_.end(), 0.0); break;
    case Rep::Short: std::fill(short_.begin() + std::ptrdiff_t(was), short_.end(), int16_t(0)); break;
    case Rep::Int: std::fill(int_.begin() + std::ptrdiff_t(was), int_.end(), int32_t(0)); break;
  }
  if (mirror_) syncMirror(was, n);
}

NumberStore NumberStore::picked(const std::vector<int>& order) const {
  NumberStore out;
  out.rep_ = rep_;
  out.decimals_ = decimals_;
  out.scale_ = scale_;
  out.limit_ = limit_;
  out.n_ = order.size();
  switch (rep_) {
    case Rep::Wide:
      out.wide_.resize(order.size());
      for (size_t i = 0; i < order.size(); ++i) out.wide_[i] = wide_[size_t(order[i] - 1)];
      break;
    case Rep::Short:
      out.short_.resize(order.size());
      for (size_t i = 0; i < order.size(); ++i) out.short_[i] = short_[size_t(order[i] - 1)];
      break;
    case Rep::Int:
      out.int_.resize(order.size());
      for (size_t i = 0; i < order.size(); ++i) out.int_[i] = int_[size_t(order[i] - 1)];
      break;
  }
  if (spills_ && !spills_->values.empty()) {
    out.spills_ = std::make_unique<Spills>();
    for (size_t i = 0; i < order.size(); ++i) {
      auto it = spills_->values.find(size_t(order[i] - 1));
      if (it != spills_->values.end()) out.spills_->values[i] = it->second;
    }
  }
  return out;
}

void NumberStore::gather(size_t base, const NumberStore& src, const std::vector<int>& rows,
                         const std::vector<std::pair<size_t, size_t>>& runs) {
  const bool raw = src.rep_ == rep_ && src.decimals_ == decimals_ && (!src.spills_ || src.spills_->values.empty());
  if (!raw) {
    for (size_t i = 0; i < rows.size(); ++i) put(base + i, src[size_t(rows[i] - 1)]);
    return;
  }
  auto copy = [&](auto* to, const auto* from) {
    using T = std::remove_cv_t<std::remove_pointer_t<decltype(from)>>;
    // Element by element where the runs are short (a list in another
    // order), block by block where they are long.
    if (runs.empty() || runs.size() * 4 > rows.size()) {
      for (size_t i = 0; i < rows.size(); ++i) to[base + i] = from[size_t(rows[i] - 1)];
      return;
    }
    for (auto [at, len] : runs) std::memcpy(to + base + at, from + size_t(rows[at] - 1), len * sizeof(T));
  };
  // The elements overwritten may have been spilled.
  if (spills_ && !spills_->values.empty()) {
    std::lock_guard<std::mutex> lock(rareLock());
    std::erase_if(spills_->values, [&](const auto& e) { return e.first >= base && e.first < base + rows.size(); });
  }
  switch (rep_) {
    case Rep::Wide: copy(wide_.data(), src.wide_.data()); break;
    case Rep::Short: copy(short_.data(), src.short_.data()); break;
    case Rep::Int: copy(int_.data(), src.int_.data()); break;
  }
  if (mirror_) syncMirror(base, base + rows.size());
}

void NumberStore::syncMirror(size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) (*mirror_)[i] = (*this)[i];
}

const double* NumberStore::wide() const {
  if (rep_ == Rep::Wide) return wide_.data();
  // Made once, under the lock: several threads of a loop may ask at once.
  std::lock_guard<std::mutex> lock(rareLock());
  if (!mirror_) {
    auto m = std::make_unique<ColumnVector<double>>(n_);
    for (size_t i = 0; i < n_; ++i) (*m)[i] = (*this)[i];
    mirror_ = std::move(m);
  }
  return mirror_->data();
}

size_t NumberStore::bytesPerRecord() const {
  size_t b = rep_ == Rep::Short ? 2 : rep_ == Rep::Int ? 4 : 8;
  return mirror_ ? b + 8 : b;
}

}  // namespace zelkor::detail
