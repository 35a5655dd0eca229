/*
 * Derives the background, text colour and bold of a grid cell from the fields of its record. The
 * constructor resolves the field handles once, and `look` then picks a rule by column number: the
 * groups of columns (prices, highlights, statistics, runs, last five) are tested first and return
 * early, and the remaining columns go through a switch. `reads` names the extra fields behind
 * those same rules, so a rule that starts to use another field needs a change in both places, or
 * cells keep an outdated look after the list is rewritten.
 */
#include "upcoming/grid/gridrules.h"

#include <algorithm>
#include <cctype>

#include "data/settings.h"
#include "data/storednumber.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

Rgb colourOr(const std::string& text, Rgb fallback) { return parseColour(text).value_or(fallback); }

// The casts matter: `std::tolower` is undefined for a negative `char`, which a letter outside
// ASCII can be.
bool containsNoCase(std::string_view text, std::string_view part) {
  auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

// Which highlight flag colours a column, and with which of the two colours.
struct Highlighted {
  int column;
  int flag;  // 0-9 selectat1-10, 10-13 selectatc1-4
  // True takes `highlight2` as background, false `highlight`; the font colour is the same for
  // both.
  bool second;
};
// The home and away columns of one value slot share a colour, and successive slots alternate: 7
// and 8 use the second, 62 and 66 the first. The flag number is an index into `highlightFlag_`, so
// it depends on the order in which the constructor fills that array.
constexpr std::array<Highlighted, 14> kHighlighted = {{{7, 0, true},
                                                       {8, 1, true},
                                                       {62, 2, false},
                                                       {66, 3, false},
                                                       {63, 4, true},
                                                       {67, 5, true},
                                                       {64, 6, false},
                                                       {68, 7, false},
                                                       {65, 8, true},
                                                       {69, 9, true},
                                                       {70, 10, true},
                                                       {71, 11, false},
                                                       {82, 12, true},
                                                       {83, 13, false}}};

// Codes 4 to 6 are greens of growing strength, 1 to 3 reds of growing strength; any other code
// leaves the cell white.
Rgb movementColour(int code) {
  switch (code) {
    case 4: return {227, 251, 208};
    case 5: return {177, 245, 122};
    case 6: return {139, 238, 57};
    case 1: return {253, 226, 217};
    case 2: return {251, 197, 179};
    case 3: return {248, 152, 120};
    default: return kWhite;
  }
}

bool statistic(int number) { return number >= 22 && number <= 33; }
bool lastFive(int number) { return number >= 72 && number <= 81; }

}  // namespace

bool GridRules::isPrice(int number) { return (number >= 9 && number <= 13) || (number >= 52 && number <= 61); }

bool GridRules::mayHideText(int number) { return statistic(number) || lastFive(number); }

// A statistic is hidden only if both possession fields are 0; one nonzero side is enough to show
// the whole group.
bool GridRules::hidesText(int number, int rec) const {
  if (lastFive(number)) return true;
  return statistic(number) && t_.num(ballph_, rec) == 0 && t_.num(ballpa_, rec) == 0;
}

GridColours GridColours::fromState(const ProgramState& state) {
  // A default-built instance supplies the fallbacks, so the defaults live only in the member
  // initialisers. The list below is positional and must follow the order in which the members are
  // declared.
  const GridColours d;
  const auto& c = state.colours;
  return {colourOr(c.vpcolourhighlight, d.highlight),         colourOr(c.vpcolourhighlight2, d.highlight2),
          colourOr(c.vpcolourhighlightfont, d.highlightFont), colourOr(c.vpcolourhomewin, d.homeWin),
          colourOr(c.vpcolourawaywin, d.awayWin),             colourOr(c.vpcolourdraw, d.draw)};
}

// The parenthesis is tested first, so "2-1 (1-0)" is Final whatever else the text holds.
// "Postponed" matches through "Post". Everything else, an empty text included, counts as Running.
ResultState resultState(std::string_view result) {
  if (result.find('(') != std::string_view::npos) return ResultState::Final;
  if (containsNoCase(result, "Scheduled") || containsNoCase(result, "Post")) return ResultState::NotStarted;
  return ResultState::Running;
}

int runCount(std::string_view count) { return int(settingNumber(count)); }

bool verifEmpty(std::string_view verif) {
  std::string_view v = text::trim(verif);
  return v.empty() || v == "N!";
}

// The table is held by reference and must outlive the rules; the handles resolved here are used
// with that table alone.
GridRules::GridRules(const Table& list, const GridColours& colours) : t_(list), colours_(colours) {
  for (const UpcomingColumn& c : upcomingColumns()) shown_[size_t(c.number - 1)] = t_.field(c.field);
  lineselect_ = t_.field("lineselect");
  result_ = t_.field("result");
  alert_ = t_.field("alert");
  verif_ = t_.field("verif");
  h2hflag_ = t_.field("h2hflag");
  lavghome_ = t_.field("lavghome");
  lavgaway_ = t_.field("lavgaway");
  jucatori1_ = t_.field("jucatori1");
  jucatori2_ = t_.field("jucatori2");
  myteams1_ = t_.field("myteams1");
  myteams2_ = t_.field("myteams2");
  ballph_ = t_.field("ballph");
  ballpa_ = t_.field("ballpa");
  size_t i = 0;
  // The order is that of price columns 9-13, because `look` finds the movement field at `number -
  // 9`.
  for (const char* m : {"cotaam", "cotaem", "cotadm", "cotaom", "cotaum"}) movement_[i++] = t_.field(m);
  for (int k = 1; k <= 10; ++k) highlightFlag_[size_t(k - 1)] = t_.field("selectat" + std::to_string(k));
  // Continues after the ten flags above: k = 1 lands at index 10, k = 4 at 13, as `kHighlighted`
  // expects.
  for (int k = 1; k <= 4; ++k) highlightFlag_[size_t(9 + k)] = t_.field("selectatc" + std::to_string(k));
}

std::vector<std::string> GridRules::reads(int number) {
  if (isPrice(number)) {
    // Only 9-13 have a movement field; prices 52-61 depend on nothing but their own value.
    if (number <= 13) return {std::string(std::array{"cotaam", "cotaem", "cotadm", "cotaom", "cotaum"}[size_t(number - 9)])};
    return {};
  }
  // Turns the flag index back into a field name: 0 gives "selectat1", 9 "selectat10", 10
  // "selectatc1".
  for (const Highlighted& h : kHighlighted)
    if (h.column == number)
      return {h.flag < 10 ? "selectat" + std::to_string(h.flag + 1) : "selectatc" + std::to_string(h.flag - 9)};
  if (statistic(number)) return {"ballph", "ballpa"};
  switch (number) {
    case 51: return {"lineselect"};
    case 14: return {"result"};
    case 5: return {"jucatori1", "jucatori2", "myteams1", "alert"};
    case 6: return {"jucatori1", "jucatori2", "myteams2", "alert"};
    case 19: case 20: return {"jucatori1", "jucatori2"};
    case 18: return {"h2hflag"};
    case 21: return {"alert"};
    case 48: return {"verif"};
    case 49: return {"lavghome"};
    case 50: return {"lavgaway"};
    default: return {};
  }
}

// Shared by the name columns (5, 6) and the place columns (19, 20), which pass `withName` false
// and so get the background only. A 4 on both sides gives green, on this side alone yellow, on the
// other side alone nothing.
CellLook GridRules::team(int rec, bool home, bool withName) const {
  CellLook look;
  const bool mine = t_.num(home ? jucatori1_ : jucatori2_, rec) == 4;
  const bool other = t_.num(home ? jucatori2_ : jucatori1_, rec) == 4;
  if (mine && other) look.back = {183, 255, 183};
  else if (mine) look.back = {243, 250, 131};
  // Blue needs both the team's own mark and a nonblank alert; an alert alone leaves the name
  // plain.
  if (withName && t_.num(home ? myteams1_ : myteams2_, rec) == 1) {
    look.bold = true;
    if (!text::trim(t_.raw(alert_, rec)).empty()) look.text = {0, 0, 255};
  }
  return look;
}

CellLook GridRules::look(int number, int rec, int streakThreshold) const {
  CellLook look;
  if (isPrice(number)) {
    if (t_.num(shown_[size_t(number - 1)], rec) == 0) look.text = kWhite;
    if (number <= 13) look.back = movementColour(storedInt(t_, movement_[size_t(number - 9)], rec));
    return look;
  }
  // A column of this table returns here even when its flag is off, with the default look.
  for (const Highlighted& h : kHighlighted) {
    if (h.column != number) continue;
    if (t_.flag(highlightFlag_[size_t(h.flag)], rec)) {
      look.back = h.second ? colours_.highlight2 : colours_.highlight;
      look.text = colours_.highlightFont;
    }
    return look;
  }
  if (statistic(number)) {
    if (hidesText(number, rec)) look.text = kWhite;
    return look;
  }
  // The threshold itself counts: at 5, a run of 5 turns green and a run of 4 does not. A blank run
  // reads as 0, so a threshold of 0 would colour blank cells as well.
  if (number >= 34 && number <= 47) {
    if (runCount(t_.raw(shown_[size_t(number - 1)], rec)) >= streakThreshold) look.back = {0, 255, 0};
    return look;
  }
  if (lastFive(number)) {
    switch (storedInt(t_, shown_[size_t(number - 1)], rec)) {
      case 1: look.back = colours_.homeWin; break;
      case 2: look.back = colours_.awayWin; break;
      case 3: look.back = colours_.draw; break;
      default: break;
    }
    // Must follow the switch: the text takes the background just chosen, so the code never shows,
    // and an unknown code ends up white on white.
    look.text = look.back;
    return look;
  }
  // A number without a case here keeps black on white.
  switch (number) {
    case 51:
      if (t_.flag(lineselect_, rec)) look.back = {0, 255, 0};
      break;
    case 14:
      switch (resultState(t_.raw(result_, rec))) {
        case ResultState::Final: break;
        case ResultState::NotStarted: look.text = {180, 180, 180}; break;
        case ResultState::Running:
          look.text = {80, 143, 130};
          look.bold = true;
          break;
      }
      break;
    case 5: return team(rec, true, true);
    case 19: return team(rec, true, false);
    case 6: return team(rec, false, true);
    case 20: return team(rec, false, false);
    case 18: {
      const int flag = storedInt(t_, h2hflag_, rec);
      if (flag == 2) look.back = {243, 250, 131};
      else if (flag == 3) look.back = {182, 250, 131};
      break;
    }
    case 21:
      if (!text::trim(t_.raw(alert_, rec)).empty()) look.back = {128, 255, 128};
      break;
    case 48:
      // Without a label the text is grey on white; with one the cell is filled and its text turns
      // white.
      if (verifEmpty(t_.raw(verif_, rec))) {
        look.text = {150, 150, 150};
      } else {
        look.back = {80, 143, 130};
        look.text = kWhite;
      }
      break;
    case 49:
    case 50: {
      // Column 49 reads the home flag, 50 the away flag; 1 gives pale green, 2 pale red, any other
      // value no colour.
      const int flag = storedInt(t_, number == 49 ? lavghome_ : lavgaway_, rec);
      if (flag == 1) look.back = {227, 251, 208};
      else if (flag == 2) look.back = {253, 226, 217};
      break;
    }
    default: break;
  }
  return look;
}

}  // namespace zelkor::upcoming
