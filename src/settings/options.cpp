/*
 * Carries option values between controls, the settings store and the program's variables, driven
 * by two constant tables. A change passes through clampOption and storedText into the store, and
 * the row's variable is set last; optionValue goes the other way and reads the store, not the
 * variable. Colours differ: colourOf reads the variable, which storeColour and resetColours set
 * right after writing the store. Nothing here keeps state of its own between calls, since
 * settings, variables and secrets are all reached through the Context passed in. The account name
 * follows the same path of store first, variable second, while the password goes to the secrets.
 */
#include "settings/options.h"

#include <cstdio>

#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::settings {

namespace {

// A lambda without captures converts to the plain function pointer OptionRow holds. It names a
// member, not an object, so the constant table is tied to no particular ProgramState and the
// caller supplies one at each use.
#define ZK_INT(member) [](ProgramState& s) -> int& { return s.member; }
#define ZK_TEXT(member) [](ProgramState& s) -> std::string& { return s.member; }

using K = ControlKind;
using F = StoredForm;

// Connection type and time zone may add their rows: the start adds none
// for them, and a choice that found no row would otherwise be lost (a
// connection type of 0 makes the update fetch nothing and report success).
const OptionRow kRows[] = {
    {"optconnection", "Connection settings", K::OptionGroup, "Tipupdate", F::Digits, 1, 4, 1, 0, true, 2, nullptr, nullptr},
    {"optmeniu", "Settings 1", K::OptionGroup, "Tipmeniu", F::Digits, 1, 2, 1, 0, false, 2, ZK_INT(display.vptipmeniu), nullptr},
    {"cmbtimezone", "Settings 1", K::Combo, "Timezone", F::Digits, 1, 27, 1, 0, true, 0, ZK_INT(display.vptimezone), nullptr},
    {"optrefresh", "Settings 1", K::OptionGroup, "UpcomingRefresh", F::Digits, 1, 2, 1, 0, false, 2,
     ZK_INT(upcoming.vpupcomingrefresh), nullptr},
    {"optrefreshstart", "Settings 1", K::OptionGroup, "UpcomingStart", F::Digits, 1, 2, 1, 0, false, 1,
     ZK_INT(upcoming.vpupcomingstart), nullptr},
    {"Optoddsrefresh", "Settings 1", K::OptionGroup, "OddsRefresh", F::Digits, 1, 4, 1, 0, false, 3,
     ZK_INT(upcoming.vpoddsrefresh), nullptr},
    {"optoddsrefreshbutton", "Settings 1", K::OptionGroup, "OddsRefreshButton", F::Digits, 1, 2, 1, 0, false, 1,
     ZK_INT(upcoming.vpoddsrefreshbutton), nullptr},
    {"spnpozmax", "Settings 1", K::Spinner, "lavgpozmax", F::Width4, -100, 100, 5, 0, false, 50,
     ZK_INT(upcoming.vplavgpozmax), nullptr},
    {"spnpozmin", "Settings 1", K::Spinner, "lavgpozmin", F::Width4, -100, 100, 5, 0, false, -50,
     ZK_INT(upcoming.vplavgpozmin), nullptr},
    {"spnnegmax", "Settings 1", K::Spinner, "lavgnegmax", F::Width4, -100, 100, 5, 0, false, 50,
     ZK_INT(upcoming.vplavgnegmax), nullptr},
    {"spnnegmin", "Settings 1", K::Spinner, "lavgnegmin", F::Width4, -100, 100, 5, 0, false, -50,
     ZK_INT(upcoming.vplavgnegmin), nullptr},
    {"optavg", "Settings 1", K::OptionGroup, "lavgoption", F::Digits, 1, 2, 1, 0, false, 1,
     ZK_INT(upcoming.vplavgoption), nullptr},
    {"chkinfomessages", "Settings 1", K::CheckBox, "infomessages", F::Digits, 0, 1, 1, 0, false, 0,
     ZK_INT(options.vpinfomessages), nullptr},
    {"cnth2h.Check1", "Settings 2", K::CheckBox, "OptionBeep", F::YesNo, 0, 1, 1, 0, false, 0, ZK_INT(options.vpbeep),
     nullptr},
    {"cnthelp.chkhelp", "Settings 2", K::CheckBox, "OptionHelp", F::YesNo, 0, 1, 1, 0, false, 1,
     ZK_INT(options.vphelpbutton), nullptr},
    {"cntconfirm.chkconfirm", "Settings 2", K::CheckBox, "OptionConfirm", F::Digits, 0, 1, 1, 0, true, 0,
     ZK_INT(options.vphelpconfirm), nullptr},
    {"Container2.Optiongroup1", "Settings 2", K::OptionGroup, "vpLeaguesType", F::Digits, 1, 2, 1, 0, true, 1, nullptr,
     ZK_TEXT(options.vpleaguestype)},
    {"Container3.Optiongroup1", "Settings 2", K::OptionGroup, "TypeRightClickUpcoming", F::Digits, 1, 2, 1, 0, true, 1,
     nullptr, ZK_TEXT(upcoming.vptyperightclickupcoming)},
    {"cntseparated.chkseparated", "Settings 2", K::CheckBox, "OptionSeparated", F::Digits, 0, 1, 1, 0, false, 0, nullptr,
     ZK_TEXT(upcoming.vpseparatedgoalsupcoming)},
    {"Container4.optstyle", "Settings 2", K::OptionGroup, "typevenueppgoppupcoming", F::Digits, 1, 2, 1, 0, true, 1,
     ZK_INT(upcoming.vptypevenueppgoppupcoming), nullptr},
    {"Container4.spnstyle", "Settings 2", K::Spinner, "typegamesppgoppupcoming", F::Width2, 0, 50, 1, 30, true, 0,
     ZK_INT(upcoming.vptypegamesppgoppupcoming), nullptr},
    {"cmblanguage", "Language", K::Combo, "DefaultLanguage", F::TwoDigits, 1, 3, 1, 0, true, 0, ZK_INT(options.vplanguage),
     nullptr},
};

// Each default has to be text that parseColour accepts, because colourOf dereferences the parsed
// default without testing it.
const ColourRow kColours[] = {
    {"cmdcolourwon", "shpcolourwon", "colourhomewin", "RGB(182,250,131)", ZK_TEXT(colours.vpcolourhomewin)},
    {"cmdcolourdraw", "shpcolourdraw", "colourdraw", "RGB(243,250,131)", ZK_TEXT(colours.vpcolourdraw)},
    {"cmdcolourlost", "shpcolourlost", "colourawaywin", "RGB(250,167,131)", ZK_TEXT(colours.vpcolourawaywin)},
    {"cmdcolouropponent", "shpcolouropponent", "colouropponent", "RGB(0,128,255)", ZK_TEXT(colours.vpcolouropponent)},
    {"cmdcolourhighlight", "shpcolourhighlight", "colourhighlight", "RGB(243,250,180)",
     ZK_TEXT(colours.vpcolourhighlight)},
    {"cmdcolourhighlightfont", "lblcolourhighlightfont", "colourhighlightfont", "RGB(0,0,0)",
     ZK_TEXT(colours.vpcolourhighlightfont)},
};

#undef ZK_INT
#undef ZK_TEXT

// The width is a minimum: 5 in width 4 gives three blanks and "5", while a longer number is
// written whole. The buffer has room for any 32-bit int, which takes at most 11 characters.
std::string padded(int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%*d", width, value);
  return buf;
}

}  // namespace

std::span<const OptionRow> optionRows() { return kRows; }

// The comparison is exact, including case: "Optoddsrefresh" is found, "optoddsrefresh" is not. The
// reference points into the static table, so it stays valid for the whole run.
const OptionRow& optionRow(std::string_view control) {
  for (const OptionRow& r : kRows)
    if (control == r.control) return r;
  throw Failure(err::NotFound, "No option control " + std::string(control), {}, "settings::optionRow");
}

// Does not check the range; applyOption clamps first. With TwoDigits, 3 becomes "03" and 12 stays
// "12".
std::string storedText(const OptionRow& row, int value) {
  switch (row.form) {
    case StoredForm::Digits: return std::to_string(value);
    case StoredForm::Width4: return padded(value, 4);
    case StoredForm::Width2: return padded(value, 2);
    case StoredForm::YesNo: return value ? "YES" : "NO";
    case StoredForm::TwoDigits: return (value < 10 ? "0" : "") + std::to_string(value);
  }
  return std::to_string(value);
}

int clampOption(const OptionRow& row, int value) {
  switch (row.kind) {
    // A spinner stops at the nearer bound: 150 typed into `spnpozmax` becomes 100, and -150
    // becomes -100.
    case ControlKind::Spinner: return value < row.low ? row.low : value > row.high ? row.high : value;
    case ControlKind::CheckBox: return value ? 1 : 0;
    // A choice outside the list counts as its first entry.
    case ControlKind::OptionGroup:
    // Unlike a spinner, a value too high does not end at the top: 30 for `cmbtimezone` (1 to 27)
    // gives 1, not 27.
    case ControlKind::Combo: return value < row.low || value > row.high ? row.low : value;
  }
  return value;
}

// The const is cast away to call settings(); the function itself only reads a value.
int optionValue(const Context& ctx, const OptionRow& row) {
  const SettingsStore::Read r = const_cast<Context&>(ctx).settings().settingsread(row.key);
  // Returned as it stands, without clamping, so a row can give 0 for "no choice" although its
  // range starts at 1.
  if (!r.found) return row.missingValue;
  // Must come before the numeric reading below, as these rows hold words and not digits.
  if (row.form == StoredForm::YesNo) return settingYesNo(r.value);
  const int v = int(settingNumber(r.value));
  // A stored spinner number outside the range is shown at the nearer bound, so 70 for
  // `Container4.spnstyle` reads as 50. The store keeps its 70 until the next change.
  if (row.kind == ControlKind::Spinner) return clampOption(row, v);
  if (row.kind == ControlKind::CheckBox) return v ? 1 : 0;
  // A stored choice that is none of the list's shows no choice.
  return v < row.low || v > row.high ? 0 : v;
}

// The store is written before the variable, so a Failure thrown by the write leaves the variable
// as it was.
bool applyOption(Context& ctx, const OptionRow& row, int value) {
  value = clampOption(row, value);
  const std::string stored = storedText(row, value);
  // Stays true for rows that may be added, where only an exception signals a failed write; the
  // other rows take the result of settingsupdate.
  bool written = true;
  if (row.addsRow) {
    ctx.settings().settingswrite(row.key, stored);
  } else {
    written = ctx.settings().settingsupdate(row.key, stored);
  }
  // The variable follows the choice even where the store had no row: the
  // value then holds for the rest of the run.
  if (row.number) row.number(ctx.state()) = value;
  // The variable gets plain digits whatever the row's stored form. A table row names at most one
  // of the two accessors, and `optconnection` names neither.
  if (row.text) row.text(ctx.state()) = std::to_string(value);
  return written;
}

// ---- language ----

int languageChoice(const Context& ctx) { return optionValue(ctx, optionRow("cmblanguage")); }

// A Failure from the store ends here: the user gets the message and the caller gets no sign of it.
// Other exceptions pass through. Position 7 is clamped to 1 and stored as "01".
void chooseLanguage(Context& ctx, int position) {
  const OptionRow& row = optionRow("cmblanguage");
  const int old = ctx.state().options.vplanguage;
  try {
    applyOption(ctx, row, position);
  } catch (const Failure&) {
    ctx.state().options.vplanguage = old;
    ctx.prompter().tell(Icon::Error, "Error", "Something happened. Please restart then try again!");
  }
}

// ---- colours ----

std::span<const ColourRow> colourRows() { return kColours; }

const ColourRow& colourRow(std::string_view button) {
  for (const ColourRow& r : kColours)
    if (button == r.button) return r;
  throw Failure(err::NotFound, "No colour button " + std::string(button), {}, "settings::colourRow");
}

// The accessor takes a non-const ProgramState, hence the cast; the text is only read. Text that
// does not parse is left in the variable, and the default is merely returned in its place.
Rgb colourOf(const Context& ctx, const ColourRow& row) {
  if (auto c = parseColour(row.text(const_cast<ProgramState&>(ctx.state())))) return *c;
  return *parseColour(row.byDefault);
}

// Store and variable differ in blanks: the store gets the padded text, the variable the same text
// trimmed.
void storeColour(Context& ctx, const ColourRow& row, const Rgb& colour) {
  const std::string stored = paddedColourText(colour);
  ctx.settings().settingswrite(row.key, stored);
  row.text(ctx.state()) = std::string(text::trim(stored));
}

// Works row by row, so an exception partway leaves the earlier colours at their defaults and the
// later ones untouched.
void resetColours(Context& ctx) {
  for (const ColourRow& row : kColours) {
    ctx.settings().settingswrite(row.key, row.byDefault);
    row.text(ctx.state()) = row.byDefault;
  }
}

// ---- account ----

void setAccountName(Context& ctx, std::string_view name) {
  // A name of blanks only becomes empty and is still written, so the key is not removed.
  const std::string trimmed(text::trim(name));
  ctx.settings().settingswrite("UserName", trimmed);
  ctx.state().server.vpusername = trimmed;
}

// The password is not trimmed, unlike the name: blanks are part of it, and one made only of blanks
// is stored.
void setAccountPassword(Context& ctx, std::string_view password) {
  if (password.empty()) {
    ctx.secrets().remove(kSecretPassword);
  } else {
    ctx.secrets().set(kSecretPassword, password);
  }
}

// A missing secret and an empty one both count as no password.
bool hasAccountPassword(Context& ctx) {
  const auto p = ctx.secrets().get(kSecretPassword);
  return p && !p->empty();
}

}  // namespace zelkor::settings
