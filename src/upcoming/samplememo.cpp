/*
 * Turns a query and its scoring into a byte string and keeps the rows read under it from one run
 * to the next. The key goes to find and, after a null result, to keep with the computed rows. Both
 * first compare the match table's stamp and drop everything if it moved.
 */
#include "upcoming/samplememo.h"

#include <cstring>

namespace zelkor::upcoming {

namespace {

// Copies the object's own bytes, so T must be a plain value. A std::string would pick this
// overload and write its pointer, hence the std::string_view around the texts in key.
template <class T>
void put(std::string& out, const T& value) {
  char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(bytes, sizeof(T));
}

// A text with its length first, so that no two lists of texts meet.
void put(std::string& out, std::string_view text) {
  put(out, text.size());
  out.append(text);
}

}  // namespace

std::string SampleMemo::key(const football::HistoryQuery& q, const SideSettings& side, std::string_view team) {
  std::string k;
  k.reserve(160);
  put(k, std::string_view(q.team));
  put(k, int(q.venue));
  put(k, q.league);
  // The flag tells no list (every season) from an empty list, whose count is 0.
  put(k, q.seasons.has_value());
  if (q.seasons) {
    put(k, q.seasons->size());
    for (const std::string& s : *q.seasons) put(k, std::string_view(s));
  }
  put(k, q.minuteDataOnly);
  put(k, q.before.julian());
  put(k, std::string_view(q.leaveOutCode));
  put(k, std::string_view(q.leaveOutSeason));
  put(k, int(q.opponents));
  put(k, q.ratingReference);
  put(k, q.ratingWindow);
  put(k, std::string_view(q.opponent));
  put(k, int(q.last));
  put(k, q.lastCount);
  for (const football::PriceWindow& w : q.prices) {
    put(k, w.low);
    put(k, w.high);
  }
  put(k, side.halfMode);
  put(k, side.minute1);
  put(k, side.minute2);
  put(k, team);
  return k;
}

size_t SampleMemo::sizeOf(const std::string& key, const Entry& e) {
  return key.capacity() + e.rows.capacity() * sizeof(SampleRow) + 64;
}

void SampleMemo::sync(const Table& matches) {
  if (stamp_ == football::stampOf(matches)) return;
  clear();
  stamp_ = football::stampOf(matches);
}

void SampleMemo::nextRun() {
  // What the run before did not read again goes.
  std::erase_if(kept_, [&](const auto& item) {
    // An entry last read in run 5 survives the step to run 6 and goes at the step to run 7 unless
    // find marks it meanwhile.
    if (item.second.run == run_) return false;
    bytes_ -= sizeOf(item.first, item.second);
    return true;
  });
  ++run_;
}

const std::vector<SampleRow>* SampleMemo::find(const Table& matches, const std::string& key) {
  sync(matches);
  const auto it = kept_.find(key);
  if (it == kept_.end()) return nullptr;
  it->second.run = run_;
  return &it->second.rows;
}

void SampleMemo::keep(const Table& matches, std::string key, const std::vector<SampleRow>& rows) {
  sync(matches);
  // Nothing is evicted for a newcomer; over the bound its rows are simply not kept.
  if (bytes_ + key.capacity() + rows.size() * sizeof(SampleRow) + 64 > limit_) return;
  const auto [it, added] = kept_.try_emplace(std::move(key), Entry{rows, run_});
  // A key already present keeps its old rows, so its bytes must not be added twice.
  if (added) bytes_ += sizeOf(it->first, it->second);
}

void SampleMemo::clear() {
  kept_.clear();
  bytes_ = 0;
}

}  // namespace zelkor::upcoming
