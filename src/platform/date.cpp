/*
 * Turns calendar dates into Julian day numbers and back, and reads and writes them as text. The
 * readers check the shape of their input, then hand year, month and day to fromYmd(), which gives
 * the empty date for a day the calendar lacks. The writers answer for the empty date first, then
 * split the day number through ymd().
 */
#include "platform/date.h"

#include <cstdio>

namespace zelkor {

namespace {
// Gregorian calendar <-> Julian day number (Fliegel and Van Flandern).
int32_t toJulian(int y, int m, int d) {
  // Years are counted from March, so a leap day falls at the end: a is 1 for January and February,
  // which become months 10 and 11 of the year before. 1 March 2000 has a = 0, mm = 0 and gives
  // 2451605.
  int a = (14 - m) / 12;
  int yy = y + 4800 - a;
  int mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

void fromJulian(int32_t jd, int& y, int& m, int& d) {
  int a = jd + 32044;
  int b = (4 * a + 3) / 146097;
  int c = a - 146097 * b / 4;
  int dd = (4 * c + 3) / 1461;
  int e = c - 1461 * dd / 4;
  int mm = (5 * e + 2) / 153;
  d = e - (153 * mm + 2) / 5 + 1;
  // Undoes the March count: mm = 10 gives month 1, and mm / 10 moves the year on by one.
  m = mm + 3 - 12 * (mm / 10);
  y = 100 * b + dd - 4800 + mm / 10;
}

int daysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
  return days[m - 1];
}

bool digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int toInt(std::string_view s) {
  int v = 0;
  // No overflow check: callers pass at most four digits.
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}
}  // namespace

Date Date::fromYmd(int year, int month, int day) {
  // The month is tested before daysInMonth() uses it as an index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    return Date();
  return fromJulian(toJulian(year, month, day));
}

Date Date::fromDbf(std::string_view s) {
  if (s.size() != 8 || !digits(s)) return Date();
  return fromYmd(toInt(s.substr(0, 4)), toInt(s.substr(4, 2)), toInt(s.substr(6, 2)));
}

std::optional<Date> Date::parseDmy(std::string_view text) {
  int part[3] = {0, 0, 0};
  int n = 0;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  for (; n < 3; ++n) {
    size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == start || i - start > 4) return std::nullopt;
    part[n] = toInt(text.substr(start, i - start));
    if (n < 2) {
      // Each separator is checked alone, so "1/2-2024" is read too.
      if (i >= text.size() || (text[i] != '/' && text[i] != '-' && text[i] != '.')) return std::nullopt;
      ++i;
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return std::nullopt;
  Date d = fromYmd(part[2], part[1], part[0]);
  // A well-formed text for a day such as 31/02 ends here, so a returned value is never the empty
  // date.
  if (d.empty()) return std::nullopt;
  return d;
}

std::optional<Date> Date::parseIso(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  if (!digits(t.substr(0, 4)) || !digits(t.substr(5, 2)) || !digits(t.substr(8, 2))) return std::nullopt;
  Date d = fromYmd(toInt(t.substr(0, 4)), toInt(t.substr(5, 2)), toInt(t.substr(8, 2)));
  if (d.empty()) return std::nullopt;
  return d;
}

int Date::year() const { int y, m, d; ymd(y, m, d); return y; }
int Date::month() const { int y, m, d; ymd(y, m, d); return m; }
int Date::day() const { int y, m, d; ymd(y, m, d); return d; }

void Date::ymd(int& year, int& month, int& day) const {
  if (empty()) { year = month = day = 0; return; }
  zelkor::fromJulian(jd_, year, month, day);
}

int Date::dayOfWeek() const {
  // Julian day 0 was a Monday; Sunday = 1.
  return empty() ? 0 : (jd_ + 1) % 7 + 1;
}

std::string Date::toDbf() const {
  if (empty()) return std::string(8, ' ');
  int y, m, d; ymd(y, m, d);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", y, m, d);
  return buf;
}

std::string Date::toDmy() const {
  if (empty()) return {};
  int y, m, d; ymd(y, m, d);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d, m, y);
  return buf;
}

std::string Date::toDmyShort() const {
  if (empty()) return {};
  int y, m, d; ymd(y, m, d);
  // A Julian number given directly may lie outside these years; the digit arithmetic below needs a
  // year that is not negative.
  if (y >= 0 && y <= 9999) {
    // Every line of a long list shows one: written digit by digit, as
    // "%02d/%02d/%02d" writes a calendar date.
    std::string t = "00/00/00";
    const int yy = y % 100;
    t[0] = char('0' + d / 10), t[1] = char('0' + d % 10);
    t[3] = char('0' + m / 10), t[4] = char('0' + m % 10);
    t[6] = char('0' + yy / 10), t[7] = char('0' + yy % 10);
    return t;
  }
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", d, m, y % 100);
  return buf;
}

std::string Date::toIso() const {
  if (empty()) return {};
  int y, m, d; ymd(y, m, d);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  return buf;
}

Date Date::addMonths(int n) const {
  if (empty()) return *this;
  int y, m, d; ymd(y, m, d);
  // Months since year 0, so the year carries by itself: 31 January 2024 plus 1 gives 24289, hence
  // year 2024, month 2, and the day drops to 29.
  int total = y * 12 + (m - 1) + n;
  int ny = total / 12, nm = total % 12 + 1;
  int nd = d > daysInMonth(ny, nm) ? daysInMonth(ny, nm) : d;
  return fromYmd(ny, nm, nd);
}

std::string DateTime::toString() const {
  if (empty()) return {};
  char buf[48];
  // The leading blank parts the time from the date.
  std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", hour(), minute(), second());
  return date.toDmy() + buf;
}

}  // namespace zelkor
