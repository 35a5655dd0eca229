#include "data/livestate.h"

#include <algorithm>
#include <cctype>

#include "data/matches.h"
#include "data/numfmt.h"
#include "platform/text.h"

namespace zelkor {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// A number a state carries, held within seven digits either way: the keys
// made of it (5 or 10 points a minute) then stay far inside an int, and a
// longer number gives a key that no field of the list takes, so its game
// reads as one without a live score instead of wrapping round to another.
constexpr int kStateNumberBound = 9999999;
int valueOf(std::string_view s) { return std::clamp(numfmt::integerOf(s), -kStateNumberBound, kStateNumberBound); }

}  // namespace

LiveStateText LiveStateText::read(std::string_view state) {
  LiveStateText r;
  r.text = std::string(text::trim(state));
  const std::string low = lower(r.text);
  const std::string_view t = r.text;
  auto has = [&](std::string_view w) { return low.find(w) != std::string::npos; };
  r.goal = has("goal");
  r.finished = has("finished");
  r.fin = has("fin");
  r.cancelled = has("cancelled");
  r.awarded = has("awarded");
  r.postponed = has("postponed");
  r.waiting = has("waiting");
  r.halfTime = has("ht");
  r.atStart = valueOf(t);
  r.firstTwo = valueOf(t.substr(0, std::min<size_t>(2, t.size())));
  if (const size_t g = low.find("goal"); g != std::string::npos) r.beforeGoal = valueOf(t.substr(0, g));
  if (const size_t q = t.find('\''); q != std::string_view::npos) {
    r.hasApostrophe = true;
    r.beforeApostrophe = valueOf(t.substr(0, q));
  }
  if (const size_t c = t.find(':'); c != std::string_view::npos) {
    r.hasColon = true;
    const size_t from = c >= 2 ? c - 2 : 0;
    r.kickHour = valueOf(t.substr(from, c - from));
    r.kickMinute = valueOf(t.substr(c + 1, std::min<size_t>(2, t.size() - c - 1)));
  }
  return r;
}

LiveRefreshState liveRefreshState(std::string_view state, int vptimezone, int refreshChoice) {
  const RefreshScope scope =
      refreshChoice == 2 ? RefreshScope::LiveAndScheduled : refreshChoice == 3 ? RefreshScope::All : RefreshScope::LiveOnly;
  const LiveStateText s = LiveStateText::read(state);
  LiveRefreshState r;
  r.shown = s.text;
  const bool all = scope == RefreshScope::All;
  auto ended = [&](int key, int minute) {
    r.key = key;
    r.minute = minute;
    r.goal = 0;
    r.recomputed = all;
  };
  if (s.goal) {
    r.key = 10 * s.firstTwo;
    r.minute = s.beforeGoal;
    r.goal = 1;
  } else if (s.finished) {
    ended(3000, 91);
  } else if (s.fin) {
    ended(451, 91);
  } else if (s.cancelled) {
    ended(4000, 0);
  } else if (s.awarded) {
    ended(3500, 0);
  } else if (s.postponed) {
    ended(5000, 0);
  } else if (s.hasColon) {
    r.key = 100 * s.kickHour + s.kickMinute;
    r.minute = 0;
    r.goal = 3;
    r.recomputed = scope != RefreshScope::LiveOnly;
    // The local hour right-aligned in two replaces the GMT hour's two
    // characters; the text trimmed drops a leading blank ("8:00").
    const size_t c = s.text.find(':');
    const size_t from = c >= 2 ? c - 2 : 0;
    const int h = matches::localHour(s.kickHour, vptimezone);
    std::string hour = std::to_string(h);
    if (hour.size() < 2) hour = " " + hour;
    r.shown = "Scheduled " + std::string(text::trim(s.text.substr(0, from) + hour + s.text.substr(c)));
  } else if (s.text.empty()) {
    ended(6000, 0);
  } else if (s.waiting) {
    r.key = 6500;
    r.goal = 2;
    r.shown = "Waiting";
  } else if (s.halfTime) {
    r.key = 226;
    r.minute = 45;
    r.goal = 2;
  } else {
    r.key = 5 * s.atStart;
    r.minute = s.firstTwo;
    r.goal = 2;
  }
  return r;
}

int liveSortKey(std::string_view state) {
  const LiveStateText s = LiveStateText::read(state);
  // A number past three digits is no minute of a match, and would not fit
  // the lists' key field: such a state sorts as any other text.
  if (s.hasApostrophe) return s.beforeApostrophe >= 0 && s.beforeApostrophe <= 999 ? s.beforeApostrophe : 200;
  if (s.halfTime) return 45;
  if (s.hasColon) return 100;
  return 200;
}

}  // namespace zelkor
