/*
 * Reads the system's clocks: the wall clock as local date and time, the steady one for durations.
 */
#include "platform/services.h"

#include <chrono>
#include <ctime>

namespace zelkor {

DateTime SystemClock::now() {
  using namespace std::chrono;
  auto t = system_clock::now();
  std::time_t secs = system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&secs, &tm);
  int ms = int(duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000);
  DateTime dt;
  dt.date = Date::fromYmd(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  // Counted from local midnight: 01:02:03.004 gives 3723004. The milliseconds come from the same
  // reading as the seconds.
  dt.ms = ((tm.tm_hour * 60 + tm.tm_min) * 60 + tm.tm_sec) * 1000 + ms;
  return dt;
}

int64_t SystemClock::milliseconds() {
  using namespace std::chrono;
  return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace zelkor
