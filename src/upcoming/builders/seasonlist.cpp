/*
 * Parses typed season lists and applies the period controls' changes to the program state and
 * PageControls. Most handlers store their own value first and then go through runOption() and
 * chooseOption(), which put the option in force and answer whether a run is wanted. The date
 * limits, season list, weekdays and kick-off text are stored without that step. The option in
 * force lives in the program state, while the shown and bold options are kept here and may differ
 * from it.
 */
#include "upcoming/builders/seasonlist.h"

#include <algorithm>
#include <cctype>

#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

// Exactly two digits, in range.
std::optional<int> season(std::string_view s, int last) {
  if (s.size() != 2 || !std::isdigit((unsigned char)s[0]) || !std::isdigit((unsigned char)s[1])) return std::nullopt;
  const int n = (s[0] - '0') * 10 + (s[1] - '0');
  if (n < kFirstSeason || n > last) return std::nullopt;
  return n;
}

void appendSeason(std::string& out, int n) {
  // Seasons below 10 keep their leading zero, so 5 becomes "05:" and entries stay three characters
  // long.
  out += char('0' + n / 10);
  out += char('0' + n % 10);
  out += ':';
}

}  // namespace

std::optional<std::string> parseSeasonList(std::string_view typed, int lastSeason) {
  std::string text(text::trim(typed));
  if (text.empty()) return std::nullopt;
  // The closing comma lets the find below succeed for the last item too. An empty item, as in
  // "19,,21", fails in season() for its length.
  if (text.back() != ',') text += ',';
  std::string out;
  size_t at = 0;
  // Items after the twentieth are dropped unchecked. Repeated seasons are kept: "19,19" gives
  // "19:19:".
  for (int items = 0; items < 20 && at < text.size(); ++items) {
    const size_t comma = text.find(',', at);
    const std::string_view item = std::string_view(text).substr(at, comma - at);
    at = comma + 1;
    const size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
      const auto s = season(item, lastSeason);
      if (!s) return std::nullopt;
      appendSeason(out, *s);
      continue;
    }
    const auto from = season(item.substr(0, dash), lastSeason);
    const auto to = season(item.substr(dash + 1), lastSeason);
    if (!from || !to || *from > *to) return std::nullopt;
    for (int n = *from; n <= *to; ++n) appendSeason(out, n);
  }
  return out;
}

DateRange::DateRange(ProgramState& state, PageControls& controls) : state_(&state), controls_(&controls) {
  shown_ = option();
}

int DateRange::lastSeason() const {
  const int s = state_->selection.vpsezoncurentnr;
  // The result is at least kFirstSeason, which clampSeason() needs because std::clamp requires its
  // low bound not to exceed its high one.
  return s >= kFirstSeason ? s : 25;
}

bool DateRange::runOption(int opt, int bold) {
  const bool run = chooseOption(opt);
  // Set after chooseOption(), which clears bold_.
  bold_ = bold;
  return run;
}

bool DateRange::chooseOption(int opt) {
  opt = std::clamp(opt, 1, 6);
  state_->upcoming.vpfiltruupcoming[0] = opt;
  state_->upcoming.vpdatechanged = 1;
  bold_ = 0;
  shown_ = opt;
  return state_->upcoming.vpupcomingrefresh == 1;
}

void DateRange::restore(int opt) {
  shown_ = std::clamp(opt, 1, 6);
  bold_ = shown_;
}

bool DateRange::click(int opt) { return runOption(opt, std::clamp(opt, 1, 6)); }

bool DateRange::day(Date d) {
  controls_->date0 = d;
  return runOption(3, 3);
}

void DateRange::fromDate(Date d) {
  controls_->date1 = d;
  // The period in force stays as it was until apply() stores option 4.
  shown_ = 4;
  bold_ = 4;
}

void DateRange::toDate(Date d) {
  controls_->date2 = d;
  shown_ = 4;
  bold_ = 4;
}

bool DateRange::apply() { return runOption(4, 0); }

int DateRange::clampSeason(int typed) const { return std::clamp(typed, kFirstSeason, lastSeason()); }

bool DateRange::season1(int typed) {
  controls_->season1 = clampSeason(typed);
  return runOption(5, 0);
}

bool DateRange::season2(int typed) {
  controls_->season2 = clampSeason(typed);
  return runOption(5, 0);
}

bool DateRange::seasonText(std::string_view text) {
  const auto list = parseSeasonList(text, lastSeason());
  textValid_ = list.has_value();
  if (list) state_->upcomingColumns.vpsezoanetxt = *list;
  return textValid_;
}

void DateRange::weekdays(int from, int to) {
  controls_->dow1 = std::clamp(from, 1, 7);
  controls_->dow2 = std::clamp(to, 1, 7);
}

void DateRange::kickOff(std::string text) { controls_->kickOffWindow = std::move(text); }

}  // namespace zelkor::upcoming
