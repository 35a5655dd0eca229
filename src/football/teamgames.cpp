#include "football/teamgames.h"

#include <algorithm>

#include "data/codes.h"
#include "football/samples.h"
#include "platform/text.h"

namespace zelkor::football {

namespace {

constexpr int kCodes = 100000;

// The value of a five-digit code, -1 for any other text.
int codeValue(std::string_view code) { return code.size() == 5 ? codes::value(code) : -1; }

}  // namespace

void TeamIndex::invalidate() {
  stamp_ = {};
  offsets_.clear();
  other_.clear();
  records_.clear();
}

void TeamIndex::sync(const Table& matches) {
  const TableStamp now = stampOf(matches);
  if (now == stamp_ && !offsets_.empty()) return;
  build(matches);
  stamp_ = now;
}

void TeamIndex::build(const Table& matches) {
  const Field home = matches.field("codechipa1"), away = matches.field("codechipa2");
  const Field datameci = matches.field("datameci");
  const int width1 = matches.def(home).width, width2 = matches.def(away).width;
  const char* h = matches.chars(home);
  const char* a = matches.chars(away);
  auto codeAt = [](const char* col, int width, int r) {
    return text::trim(std::string_view(col + size_t(r - 1) * size_t(width), size_t(width)));
  };

  // Two passes over the table: count each team's games, then place them.
  std::vector<int> count(kCodes + 1, 0);
  std::unordered_map<std::string, std::vector<int>> others;
  auto tally = [&](std::string_view code, int r) {
    const int v = codeValue(code);
    if (v >= 0) ++count[size_t(v)];
    else if (!code.empty()) others[std::string(code)].push_back(r);
  };
  matches.forEach([&](int r) {
    const std::string_view c1 = codeAt(h, width1, r), c2 = codeAt(a, width2, r);
    tally(c1, r);
    // A team playing itself (a malformed record) is listed once.
    if (c2 != c1) tally(c2, r);
  });
  offsets_.assign(kCodes + 1, 0);
  int total = 0;
  for (int v = 0; v < kCodes; ++v) {
    offsets_[size_t(v)] = total;
    total += count[size_t(v)];
  }
  offsets_[kCodes] = total;
  records_.assign(size_t(total), 0);
  std::vector<int> next(offsets_.begin(), offsets_.end() - 1);
  auto place = [&](std::string_view code, int r) {
    const int v = codeValue(code);
    if (v >= 0) records_[size_t(next[size_t(v)]++)] = r;
  };
  matches.forEach([&](int r) {
    const std::string_view c1 = codeAt(h, width1, r), c2 = codeAt(a, width2, r);
    place(c1, r);
    if (c2 != c1) place(c2, r);
  });
  other_.clear();
  for (auto& [code, rows] : others) {
    const int begin = int(records_.size());
    records_.insert(records_.end(), rows.begin(), rows.end());
    other_[code] = {begin, int(records_.size())};
  }
  // Newest first within each team's slice.
  auto order = [&](int begin, int end) {
    std::vector<int> slice(records_.begin() + begin, records_.begin() + end);
    sortNewestFirst(matches, datameci, slice);
    std::copy(slice.begin(), slice.end(), records_.begin() + begin);
  };
  for (int v = 0; v < kCodes; ++v)
    if (offsets_[size_t(v) + 1] - offsets_[size_t(v)] > 1) order(offsets_[size_t(v)], offsets_[size_t(v) + 1]);
  for (const auto& [code, range] : other_) order(range.first, range.second);
}

std::span<const int> TeamIndex::games(const Table& matches, std::string_view team) {
  sync(matches);
  const std::string_view code = text::trim(team);
  const int v = codeValue(code);
  if (v >= 0) {
    const int b = offsets_[size_t(v)], e = offsets_[size_t(v) + 1];
    return {records_.data() + b, size_t(e - b)};
  }
  const auto it = other_.find(std::string(code));
  if (it == other_.end()) return {};
  return {records_.data() + it->second.first, size_t(it->second.second - it->second.first)};
}

}  // namespace zelkor::football
