#include "ratingmaker/systembook.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace zelkor::ratingmaker {

namespace {

// A stored number in tenths; one that is no number reads 0.
int tenths(double v) { return std::isfinite(v) ? int(std::lround(v * 10)) : 0; }

}  // namespace

std::string typedName(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return std::string(text::trim(s));
}

std::string_view refusalText(SaveRefusal r) {
  switch (r) {
    case SaveRefusal::NoName: return "Please give it a name!";
    case SaveRefusal::NameExists: return "The name already exists";
    case SaveRefusal::None: break;
  }
  return {};
}

RatingSystemBook::RatingSystemBook(Table& ratingsys) : t_(ratingsys), name_(ratingsys.field("name")) {
  auto side = [&](char s) {
    auto f = [&](std::string_view base) { return t_.field(std::string(base) + s); };
    return Side{f("v"), f("weight"), f("value"), f("venue"), f("range"), f("calculate"), f("min"), f("max")};
  };
  home_ = side('h');
  away_ = side('a');
}

std::vector<std::string> RatingSystemBook::entries() const {
  std::vector<std::string> out;
  t_.forEach([&](int r) {
    if (r % kSystemRecords == 1) out.emplace_back(text::trim(t_.str(name_, r)));
  });
  return out;
}

std::string RatingSystemBook::storedName(std::string_view name) const {
  const std::string fitted = t_.fit(name_, text::trim(name));
  return std::string(text::trim(fitted));
}

std::vector<int> RatingSystemBook::recordsOf(std::string_view entry) const {
  const std::string_view name = text::trim(entry);
  return t_.select([&](int r) { return text::trim(t_.str(name_, r)) == name; });
}

void RatingSystemBook::write(Table& t, int rec, const ValueRow& home, const ValueRow& away) const {
  for (const auto& [s, row] : {std::pair{home_, home}, std::pair{away_, away}}) {
    t.setNum(s.ticked, rec, row.ticked ? 1 : 0);
    t.setNum(s.weight, rec, row.weight / 10.0);
    t.setNum(s.value, rec, row.value);
    t.setNum(s.venue, rec, row.venue);
    t.setNum(s.range, rec, row.range);
    t.setNum(s.calculation, rec, row.calculation);
    t.setNum(s.min, rec, row.min / 10.0);
    t.setNum(s.max, rec, row.max / 10.0);
  }
}

ValueRow RatingSystemBook::read(int rec, bool home) const {
  const Side& s = home ? home_ : away_;
  ValueRow row;
  row.ticked = t_.num(s.ticked, rec) == 1;
  row.weight = tenths(t_.num(s.weight, rec));
  row.value = readPosition(t_.num(s.value, rec), kValueEntries, isValueSeparator);
  row.venue = readPosition(t_.num(s.venue, rec), kVenueEntries);
  row.range = readPosition(t_.num(s.range, rec), kRangeEntries);
  row.calculation = readPosition(t_.num(s.calculation, rec), kCalculationEntries, isCalculationSeparator);
  row.min = tenths(t_.num(s.min, rec));
  row.max = tenths(t_.num(s.max, rec));
  return row;
}

SaveRefusal RatingSystemBook::save(std::string_view name, const SystemRows& rows) {
  const std::string stored = storedName(name);
  if (stored.empty()) return SaveRefusal::NoName;
  if (!recordsOf(stored).empty()) return SaveRefusal::NameExists;
  // The five records filled in memory, then one append: a failure leaves
  // none of them, so every later system keeps its place on the rule.
  Table block(t_.name(), t_.schema(), t_.format());
  const int first = block.appendBlank(kSystemRecords);
  for (int k = 0; k < kSystemRecords; ++k) {
    block.setStr(name_, first + k, stored);
    write(block, first + k, rows.home[size_t(k)], rows.away[size_t(k)]);
  }
  t_.appendRecords(block, block.rows());
  return SaveRefusal::None;
}

int RatingSystemBook::load(std::string_view entry, SystemRows& rows) const {
  rows = {};
  const std::vector<int> recs = recordsOf(entry);
  const int n = std::min<int>(int(recs.size()), kSystemRecords);
  for (int k = 0; k < n; ++k) {
    rows.home[size_t(k)] = read(recs[size_t(k)], true);
    rows.away[size_t(k)] = read(recs[size_t(k)], false);
  }
  return n;
}

int RatingSystemBook::modify(std::string_view entry, const SystemRows& rows) {
  // Only the system's own records: in a damaged table the record after a
  // short system belongs to another one, which must keep its name.
  std::vector<int> recs = recordsOf(entry);
  if (recs.size() > size_t(kSystemRecords)) recs.resize(size_t(kSystemRecords));
  // All in one step: a system is never half old and half new.
  t_.updateRecords(recs, [&](Table& t) {
    for (size_t k = 0; k < recs.size(); ++k) write(t, int(k + 1), rows.home[k], rows.away[k]);
  });
  return int(recs.size());
}

int RatingSystemBook::remove(std::string_view entry) {
  // All flagged in one step: a removal cut short would leave a system the
  // chooser hides (its first record flagged) that none can delete.
  const std::vector<int> recs = recordsOf(entry);
  t_.removeRecords(recs);
  return int(recs.size());
}

std::vector<std::string> RatingSystemBook::incomplete() const {
  std::vector<std::pair<std::string, int>> names;  // file order, records seen
  t_.forEach([&](int r) {
    std::string name(text::trim(t_.str(name_, r)));
    auto at = std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.first == name; });
    if (at == names.end()) names.emplace_back(std::move(name), 1);
    else ++at->second;
  });
  std::vector<std::string> out;
  for (auto& [name, n] : names)
    if (n < kSystemRecords) out.push_back(std::move(name));
  return out;
}

std::string incompleteText(std::string_view name) {
  return "The rating system " + std::string(name) + " was incomplete and has been removed.";
}

}  // namespace zelkor::ratingmaker
