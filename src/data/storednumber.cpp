/*
 * Turns a stored double or a field name into a value the caller can use unchecked, or throws a
 * refusal whose text is built only on the failing path.
 */
#include "data/storednumber.h"

#include <cstdio>
#include <optional>
#include <string>

namespace zelkor {

int requiredInt(const Table& t, Field f, int rec, WholeRange range) {
  const double v = t.num(f, rec);
  const double whole = std::trunc(v);
  // The cut value is tested, not v: with 1 to 10, 10.9 passes as 10 and 0.9 fails as 0. The int
  // bounds keep the cast defined.
  if (whole >= double(range.low) && whole <= double(range.high)) return int(whole);
  char shown[32];
  // Ten significant digits always fit the buffer, even for 1e300.
  std::snprintf(shown, sizeof shown, "%.10g", v);
  throw Failure::refusal(err::DataTypeMismatch,
                "The field " + t.def(f).name + " of " + t.name() + " holds " + shown + " in record " +
                    std::to_string(rec) + ", outside " + std::to_string(range.low) + " to " +
                    std::to_string(range.high) + ".",
                "requiredInt");
}

Field requiredField(const Table& t, std::string_view name, std::string_view what) {
  // Names that are empty or longer than 10 characters are never found, so they are refused too.
  if (const std::optional<Field> f = t.findField(name)) return *f;
  throw Failure::refusal(err::NotFound,
                         std::string(what) + " cannot be used: the table has no field " + std::string(name) + ".",
                         "requiredField");
}

}  // namespace zelkor
