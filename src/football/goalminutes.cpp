#include "football/goalminutes.h"

#include <algorithm>

namespace zelkor::goals {

namespace {

// Branch-free so that the compiler turns the loop into vector compares.
inline int countRun(const char* p, int n) {
  int c = 0;
  for (int i = 0; i < n; ++i) c += int(p[i] == '1') + 2 * int(p[i] == 'D');
  return c;
}

}  // namespace

int goalsInWindow(std::string_view s, int a, int b) {
  a = std::max(a, 1);
  b = std::min({b, kMinutes, int(s.size())});
  if (b < a) return 0;
  return countRun(s.data() + (a - 1), b - a + 1);
}

std::vector<uint8_t> goalCheckColumn(const Table& t) {
  Field mgolh = t.field("mgolh"), mgola = t.field("mgola");
  Field scor1 = t.field("scor1"), scor2 = t.field("scor2");
  const int wh = std::min(t.def(mgolh).width, kMinutes), wa = std::min(t.def(mgola).width, kMinutes);
  const size_t sh = size_t(t.def(mgolh).width), sa = size_t(t.def(mgola).width);
  std::vector<uint8_t> out(size_t(t.recordCount()), 0);
  if (out.empty()) return out;
  const char* h = t.chars(mgolh);
  const char* a = t.chars(mgola);
  const double* s1 = t.numbers(scor1);
  const double* s2 = t.numbers(scor2);
  t.forEach([&](int r) {
    size_t i = size_t(r - 1);
    out[i] = countRun(h + i * sh, wh) == s1[i] && countRun(a + i * sa, wa) == s2[i];
  });
  return out;
}

std::vector<uint8_t> goalsInWindowColumn(const Table& t, Field f, int a, int b) {
  const int width = t.def(f).width;
  a = std::max(a, 1);
  b = std::min({b, kMinutes, width});
  std::vector<uint8_t> out(size_t(t.recordCount()), 0);
  if (out.empty() || b < a) return out;
  const char* p = t.chars(f) + (a - 1);
  const size_t stride = size_t(width);
  const int n = b - a + 1;
  t.forEach([&](int r) { out[size_t(r - 1)] = uint8_t(countRun(p + size_t(r - 1) * stride, n)); });
  return out;
}

}  // namespace zelkor::goals
