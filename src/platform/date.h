#pragma once
// Calendar values as the tables hold them: a date is a Julian day number
// (0 = the empty date), a time stamp a date and the milliseconds since its
// midnight. Plain values, no time zones: kick-off times are GMT throughout.

#include <cstdint>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor {

class Date {
 public:
  constexpr Date() = default;
  static constexpr Date fromJulian(int32_t jd) { Date d; d.jd_ = jd; return d; }
  // An invalid day (31 February) gives the empty date.
  static Date fromYmd(int year, int month, int day);
  // "YYYYMMDD" as the tables store it; blanks or garbage give the empty date.
  static Date fromDbf(std::string_view yyyymmdd);
  // "dd/mm/yyyy" (also with "-" or "."), as the user types and reads dates.
  static std::optional<Date> parseDmy(std::string_view text);
  // "YYYY-MM-DD".
  static std::optional<Date> parseIso(std::string_view text);

  constexpr bool empty() const { return jd_ == 0; }
  constexpr int32_t julian() const { return jd_; }
  int year() const;
  int month() const;
  int day() const;
  void ymd(int& year, int& month, int& day) const;
  // 1 = Sunday ... 7 = Saturday, as the tables' weekday filters count.
  int dayOfWeek() const;

  std::string toDbf() const;   // "YYYYMMDD", 8 blanks when empty
  std::string toDmy() const;   // "dd/mm/yyyy", "" when empty
  std::string toDmyShort() const;  // "dd/mm/yy", the grids' form; "" when empty
  std::string toIso() const;   // "YYYY-MM-DD", "" when empty

  Date addDays(int n) const { return empty() ? *this : fromJulian(jd_ + n); }
  Date addMonths(int n) const;  // day clamped to the month's length
  friend constexpr int operator-(Date a, Date b) { return a.jd_ - b.jd_; }
  friend constexpr auto operator<=>(Date, Date) = default;

 private:
  int32_t jd_ = 0;
};

struct DateTime {
  Date date;
  int32_t ms = 0;  // since midnight
  bool empty() const { return date.empty(); }
  int hour() const { return ms / 3600000; }
  int minute() const { return ms / 60000 % 60; }
  int second() const { return ms / 1000 % 60; }
  std::string toString() const;  // "dd/mm/yyyy hh:mm:ss"
  friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace zelkor
