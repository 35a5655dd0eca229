#pragma once
// The season list of the period "Szn" and the rules of the period
// controls (`cntrange`): what a change of each control stores and whether
// it asks for a run. The engine reads the period from element 1 of
// `vpfiltruupcoming`, the list from `vpsezoanetxt` and the rest from
// PageControls.

#include <optional>
#include <string>
#include <string_view>

#include "data/programstate.h"
#include "upcoming/controls.h"

namespace zelkor::upcoming {

// The lowest season number a season control accepts.
inline constexpr int kFirstSeason = 5;

// A typed season list ("19,21-23,25") as the engine keeps it
// ("19:21:22:23:25:"): two-digit seasons or ranges of two, each followed
// by one comma (a trailing comma may be left out), seasons from 5 to
// `lastSeason`, a range not descending, at most 20 items read. nullopt
// for an invalid text.
std::optional<std::string> parseSeasonList(std::string_view text, int lastSeason);

// The period controls' rules over the program state and PageControls.
// Each handler returns whether the page should run the engine in automatic
// mode (the caller runs it at the end of the user's action).
class DateRange {
 public:
  DateRange(ProgramState& state, PageControls& controls);

  // The release's current season: the spinners' and list's upper bound.
  int lastSeason() const;

  // The option group's change (`optzile`): the period in force, marked
  // changed; the season text shown only for "Szn".
  bool chooseOption(int option);
  // The first visit's restore: the option shown chosen and bold blue,
  // nothing written.
  void restore(int option);
  // A user's click: the change, then the option's caption bold blue.
  bool click(int option);
  int option() const { return state_->upcoming.vpfiltruupcoming[0]; }
  // The option shown bold blue (0 none): a click shows its own (option 5,
  // which has no caption, lights "Szn"); the change makes every caption plain.
  int boldOption() const { return bold_; }
  bool seasonTextShown() const { return option() == 6; }

  // date0: applies "Day:". date1/date2: only mark option 4. Apply: option 4.
  bool day(Date d);
  void fromDate(Date d);
  void toDate(Date d);
  bool apply();
  // The season spinners: clamped to 5..lastSeason, then option 5.
  bool season1(int typed);
  bool season2(int typed);
  // The typed season list: true when valid (the list replaced, white box);
  // false keeps the last valid list (light red box). Never a run.
  bool seasonText(std::string_view text);
  bool seasonTextValid() const { return textValid_; }
  // Shown choice of the group (it may differ from the period in force
  // after a change of date1/date2).
  int shownOption() const { return shown_; }

  // The weekday lists (1 Sunday .. 7 Saturday) and the kick-off text: read
  // by the next run only.
  void weekdays(int from, int to);
  void kickOff(std::string text);

  const PageControls& controls() const { return *controls_; }

 private:
  bool runOption(int option, int bold);
  int clampSeason(int typed) const;

  ProgramState* state_;
  PageControls* controls_;
  int bold_ = 0;
  int shown_ = 0;
  bool textValid_ = true;
};

}  // namespace zelkor::upcoming
