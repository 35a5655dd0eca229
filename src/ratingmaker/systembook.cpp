#include "ratingmaker/systembook.h"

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
  const std::vector<int> recs = recordsOf(entry);
  const int n = std::min<int>(int(recs.size()), kSystemRecords);
  Table before(t_.name(), t_.schema(), t_.format());
  before.appendRecords(t_, recs);
  int k = 0;
  try {
    for (; k < n; ++k)
      t_.updateRecord(recs[size_t(k)], [&](Table& t, int rec) { write(t, rec, rows.home[size_t(k)], rows.away[size_t(k)]); });
  } catch (...) {
    // The records written so far get their old values back: a system is
    // never half old and half new.
    for (int i = 0; i < k; ++i) {
      try {
        t_.updateRecord(recs[size_t(i)], [&](Table& t, int rec) {
          for (int f = 0; f < t.fieldCount(); ++f) t.set(Field{f}, rec, before.get(Field{f}, i + 1));
        });
      } catch (...) {
      }
    }
    throw;
  }
  return n;
}

int RatingSystemBook::remove(std::string_view entry) {
  const std::vector<int> recs = recordsOf(entry);
  size_t done = 0;
  try {
    for (; done < recs.size(); ++done) t_.remove(recs[done]);
  } catch (...) {
    // The flags set so far go back, so the system stays whole.
    for (size_t i = 0; i < done; ++i) {
      try {
        t_.recall(recs[i]);
      } catch (...) {
      }
    }
    throw;
  }
  return int(recs.size());
}

}  // namespace zelkor::ratingmaker
