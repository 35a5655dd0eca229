#pragma once
// Team forms of the live list: the user's form conditions (settings key
// `liveform`, written by the team's form dialog) and the form-condition
// table `vpformstats` through which each condition reaches the game's
// streak strings.
//
// `liveform` holds 38 digits, the home side's 19 then the away side's 19;
// a half is three conditions of six characters (on, venue, market in two,
// games, effect) and the red-card character, which the refresh reads. A
// condition that is on reads, through the first table entry of its side,
// market and venue, the two-digit run at the entry's position of the
// entry's field; a run of at least the condition's games adds the
// effect's -30 to +30 points to the side's form, which starts at 100.
//
//   if (auto rules = live::storedFormRules(ctx.settings()))
//     live::applyForms(*rules, meciurilive, fields, rec);   // formhome/formaway and their marks

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/settings.h"
#include "data/table.h"
#include "football/slotcodec.h"
#include "live/livetables.h"

namespace zelkor::live {

inline constexpr std::string_view kLiveFormKey = "liveform";

// ---- the form-condition table `vpformstats` ----
// 84 entries of 14 characters: side letter ("h", "a"), market "01" to
// "14", venue "1" to "3", the streak field's name (8) and the run's
// position in it (2). Entry e (1-based) = 42 × side + 3 × (market - 1) +
// venue: "h011alertyhh01", "h081alertnhh01", "a143alertnat13".
inline constexpr int kFormStatsEntries = 84;
const std::array<std::string, kFormStatsEntries>& formStatsTable();

// The fourteen markets and three venues of the dialog, in their list order.
inline constexpr std::array<std::string_view, 14> kFormMarkets = {
    "Won",     "Draw",     "Lost",     "Scored",     "Conceded",     "Over 2.5",     "Under 2.5",
    "Not won", "Not draw", "Not lost", "Not scored", "Not conceded", "Not over 2.5", "Not under 2.5"};
inline constexpr std::array<std::string_view, 3> kFormVenues = {"Home", "Away", "Home & away"};
inline constexpr std::array<std::string_view, 7> kFormEffects = {"-30%", "-20%", "-10%", "0%",
                                                                 "+10%", "+20%", "+30%"};
// Effect index 1-7 as points (-30 ... +30); 0 for any other.
int formEffectPoints(int effect);

// ---- `liveform` ----
struct FormCondition {
  int on = 0;      // 1 on
  int venue = 1;   // 1 "Home", 2 "Away", 3 "Home & away"; 0 none chosen
  int market = 1;  // 1-14 as kFormMarkets; 0 none chosen
  int games = 3;   // the run's least length, 1-9
  int effect = 4;  // 1-7 as kFormEffects; 0 none chosen
  friend bool operator==(const FormCondition&, const FormCondition&) = default;
};
struct FormSide {
  std::array<FormCondition, 3> conditions;
  int redCards = 1;  // 1: each red card costs the side 10 % of form (the refresh)
  friend bool operator==(const FormSide&, const FormSide&) = default;
};

// The dialog's values: every control at its start, "0101340101340101341"
// for each half.
struct LiveFormRules {
  FormSide home, away;

  // The layout of the 38 characters, one field per digit group, both
  // halves in order (what the dialog writes and the list reads).
  static const football::SlotCodec& codec();
  // The rules of a stored value: its trimmed text must be exactly 38
  // digits (a shorter one would make the two halves overlap), else none.
  static std::optional<LiveFormRules> read(std::string_view value);
  // The 38 characters; nullopt when a value does not fit its digits.
  std::optional<std::string> text() const;
  friend bool operator==(const LiveFormRules&, const LiveFormRules&) = default;
};
// The stored rules; nullopt without the key or with a value of another form.
std::optional<LiveFormRules> storedFormRules(const SettingsStore& settings);

// ---- application ----
// The side's form from 100 and its conditions over a game's streak
// strings, `streak(field name)` giving the stored text of the named field.
template <class StreakOf>
int sideForm(const FormSide& side, bool home, StreakOf&& streak);
// Both forms of meciurilive's record `rec`, written as "110%" (three
// characters right-aligned, then "%") with their marks (1 above 100, 2
// below, 0 at 100).
void applyForms(const LiveFormRules& rules, Table& games, const LiveFields& f, int rec);
// The text and the mark of a form.
std::string formText(int form);
int formMark(int form);

// ---- details ----
// The entry of a side, market and venue; nullptr when none has that key.
const std::string* formStatsEntry(bool home, int market, int venue);
// The run an entry names in a streak string (its two digits; short or
// blank strings read 0).
int entryRun(const std::string& entry, std::string_view streak);

template <class StreakOf>
int sideForm(const FormSide& side, bool home, StreakOf&& streak) {
  int form = 100;
  for (const FormCondition& c : side.conditions) {
    if (c.on != 1) continue;
    const std::string* entry = formStatsEntry(home, c.market, c.venue);
    if (!entry) continue;
    if (entryRun(*entry, streak(std::string_view(*entry).substr(4, 8))) >= c.games) form += formEffectPoints(c.effect);
  }
  return form;
}

}  // namespace zelkor::live
