/*
 * Turns a typed short code into settings for up to six result conditions, touching no window or
 * shared state. The text is checked from left to right, and rows are filled only after the checks
 * have passed. One helper reads the minutes and rejects those out of range, so later steps use
 * them directly.
 */
#include "advancedgoals/mingoals.h"

#include <algorithm>
#include <vector>

#include "platform/text.h"

namespace zelkor::advancedgoals {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// Two digits at `at` as a minute of 1-90, or -1.
int minuteAt(std::string_view s, size_t at) {
  if (at + 2 > s.size() || !digit(s[at]) || !digit(s[at + 1])) return -1;
  const int m = (s[at] - '0') * 10 + (s[at + 1] - '0');
  return m >= 1 && m <= 90 ? m : -1;
}

}  // namespace

MinGoalsCode readMinGoalsCode(std::string_view raw) {
  const std::string s(text::trim(raw));
  MinGoalsCode out;
  // Returned by each failed check and never written to, so a rejected code yields only reset rows.
  MinGoalsCode fault;
  const int m = minuteAt(s, 0);
  if (m < 0) return fault;
  const size_t p = s.find_first_of("Mm");
  const std::string_view sequence = std::string_view(s).substr(2, p == std::string::npos ? std::string::npos : p - 2);
  if (p != std::string::npos && p < 2) return fault;
  for (char c : sequence)
    if (c != '1' && c != '2') return fault;
  const size_t n = sequence.size();
  std::vector<int> minutes;
  int halfWidth = 0;
  if (p != std::string::npos) {
    const size_t q = s.find_first_of("Ii", p);
    const size_t end = q == std::string::npos ? s.size() : q;
    if (end - p - 1 != 2 * n) return fault;
    for (size_t k = 0; k < n; ++k) {
      const int t = minuteAt(s, p + 1 + 2 * k);
      if (t < 0) return fault;
      minutes.push_back(t);
    }
    if (q != std::string::npos) {
      if (q + 1 >= s.size() || s[q + 1] < '1' || s[q + 1] > '9') return fault;
      halfWidth = s[q + 1] - '0';
    }
  }

  out.ok = true;
  out.minute = m;
  // Stands only when the sequence is empty, since a first goal overwrites this row.
  out.rows[0] = MinGoalsRow{true, "0-0", false, 1, m};
  int h = 0, a = 0;
  for (size_t k = 0; k < std::min<size_t>(n, 6); ++k) {
    const bool home = sequence[k] == '1';
    MinGoalsRow& row = out.rows[k];
    row.on = true;
    row.anytime = true;
    if (p == std::string::npos) {
      (home ? h : a) += 1;
      row.entry = std::to_string(h) + "-" + std::to_string(a);
      row.start = 1;
      row.end = m;
    } else {
      // The window around the goal's minute, held to the match.
      row.entry = home ? "H scored 1" : "A scored 1";
      row.start = std::clamp(minutes[k] - halfWidth, 1, 90);
      row.end = std::clamp(minutes[k] + halfWidth, 1, 90);
    }
  }
  return out;
}

}  // namespace zelkor::advancedgoals
