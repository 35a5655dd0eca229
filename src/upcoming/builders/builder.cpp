// The order of every handler follows the page's rules step by step; a
// value set by code never runs a handler, and a handler that needs another
// one's reaction calls it here, explicitly.

#include "upcoming/builders/builder.h"

#include <algorithm>

#include "data/settings.h"
#include "platform/services.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

// Option numbers are 1-based positions in this list, and the tests below and the stored columns
// use the bare numbers: 4 is "Scored", 15 "CS", 21 "Custom". Inserting a caption would shift the
// numbers of those after it.
constexpr std::array<std::string_view, kOptionCount> kCaptions = {
    "W",  "D",     "L",       "Scored",  "Conceded", "Ppg", "O",      "U",      "GG",         "NG",
    "NW", "ND",    "NL",      "Total goals", "CS",   "Shots", "Shots/T", "Ball P", "Cor",      "S",
    "Custom", "Y%", "HT/FT",  "1st/2nd", "E",        "ELOavg", "ELOavg Opp", "ELOdiff", "PpgOpp"};

// The options with a handicap list: W, D, L (1 to 3) and NW, ND, NL (11 to 13).
bool takesHandicapList(int o) { return (o >= 1 && o <= 3) || (o >= 11 && o <= 13); }
// The options with a goal line: O, U, Custom and E.
bool takesGoalLine(int o) { return o == 7 || o == 8 || o == 21 || o == 25; }
bool scoredOrConceded(int o) { return o == 4 || o == 5; }

// For a list the value is a 1-based position, for a box or switch 0 or 1, for a spinner the number
// itself.
ControlLook look(bool enabled, int value, std::string caption = {}, bool visible = true, Rgb colour = {}) {
  ControlLook l;
  l.enabled = enabled;
  l.visible = visible;
  l.value = value;
  l.caption = std::move(caption);
  l.colour = colour;
  return l;
}

}  // namespace

std::string_view optionCaption(int option) {
  return option >= 1 && option <= kOptionCount ? kCaptions[size_t(option - 1)] : std::string_view{};
}

std::string columnHeader(int column, int option) {
  // The caption is cut to six characters: column 3 with option 5, "Conceded", gives "3. Conced".
  // An option out of range leaves the number and the dot.
  const std::string_view caption = text::trim(optionCaption(option));
  return std::to_string(column) + ". " + std::string(caption.substr(0, std::min<size_t>(6, caption.size())));
}

// Custom1 and Custom2 store positions in these lists, with separators counted: among the
// statistics 17 is "Shots target" and 7 "Goals scored", the start values, and 20 is a separator.
// An option other than 23 and 24 gets the statistics. The lists are static, so the returned
// reference stays valid.
const std::vector<std::string>& pairItems(int option) {
  static const std::vector<std::string> kStatistics = {
      "Won", "Draw", "Lost", "Not won", "Not draw", "Not lost", "Goals scored", "Goals conceded", "Games scored",
      "Games conceded", "Total Goals", "Over", "Under", "GG", "NG", "Shots", "Shots target", "Corners", "Ball poss",
      std::string(kSeparator), "Shots conceded", "Shots target conceded", "Corners conceded", "Ball poss opponents",
      std::string(kSeparator), "1", "100", std::string(kSeparator)};
  static const std::vector<std::string> kResults = {"1", "X", "2", "1X", "12", "X2"};
  static const std::vector<std::string> kHalves = {"1",    "X",    "2",    "1X",   "12",   "X2",   "O0.5", "O1.5",
                                                   "O2.5", "O3.5", "O4.5", "U0.5", "U1.5", "U2.5", "U3.5", "U4.5"};
  if (option == 23) return kResults;
  if (option == 24) return kHalves;
  return kStatistics;
}

// A position outside the list counts as a separator, so a caller needs this one test before
// storing a position.
bool pairSeparator(int option, int position) {
  const auto& items = pairItems(option);
  return position < 1 || position > int(items.size()) || items[size_t(position - 1)] == kSeparator;
}

std::string builderHelp(int which) {
  auto join = [](std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines) out += std::string(out.empty() ? "" : "\r") + l;
    return out;
  };
  switch (which) {
    case 1:
      return join({"Please note!", "", "Select how the value columns will be calculated:", "", "Examples:",
                   "All opponents - the values will be calculated only considering the exactly home(away) teams against any opponent",
                   "Similar opponents - the values will be calculated only considering the exactly home(away) teams but only against teams with similar value to the current opponent",
                   "Head to head - the values will be calculated considering the exactly home(away) teams"});
    case 2:
      return join({"Please note!", "", "Select what will be calculated when click scored/conceded buttons :", "", "",
                   "goals: will be calculated the average number of goals. Number of goals scored or conceded / number of games",
                   "games: will be calculated number of games (percent) where the team scored/conceded",
                   "first: will be calculated the number of games (percent) where the team scored/conceded first goal", "", "",
                   "If the %ft button is checked then will calculate the %of goals scored in the selected period from the full time goals scored"});
    case 3:
      return join({"Please note!", "", "Select how the value columns will be calculated:", "", "",
                   "If the /FT button is checked then the value will be calculated as percent from FT result",
                   "It works only for goals scored or conceded, as goals or games, and only if select 1st or 2nd half",
                   "Can be calculated what percent is the number of goals scored in the first half from total number of goals scored",
                   "or can be calculated what percent is the number of games when conceded in the second half from total number of games when conceded"});
    default:
      // The box stores "Game" when clear and "Team" when ticked.
      return join({"Please note!", "", "Select what will be calculated when click Over/Under buttons :", "", "",
                   "If the :team: button IS NOT CHECKED will be calculated %of games where the team+opponent scored over/under selected line",
                   "If the :team: button IS CHECKED will be calculated %of games where only the team scored over/under selected line"});
  }
}

std::string rangeHelp() {
  return "Please note!\r\rSelect how the last x games will be considered:\r\r\r"
         "By default are calculated only the games played the current season. E.g you set last 10 games but only 3 "
         "played the current season, will be considered 3\r"
         "If check the button - consider last season games - the set will be completed with games played last season";
}

// ---- a side at the window's creation ----

BuilderSide::BuilderSide(ProgramState& state, bool h) : home(h), columns(state, h) {
  // The side starts switched off: its option buttons, slot and "+" stay disabled until
  // switchChanged() turns it on. A saved option outside 1 to kOptionCount falls back to 1.
  const auto& el = state.upcoming.vpfiltruupcoming;
  valueSwitch.value = 0;
  slot = look(false, 1);
  plusMinus = look(false, 0, "+");
  group = el[h ? 1 : 3] >= 1 && el[h ? 1 : 3] <= kOptionCount ? el[h ? 1 : 3] : 1;
  for (int n = 1; n <= kOptionCount; ++n) options[size_t(n - 1)] = look(false, 0, std::string(optionCaption(n)));
  handicap = look(takesHandicapList(group), 1);
  goalLine = look(false, 6);
  teamBox = look(false, 0, "Team");
  goalsCounted = look(false, 1);
  // The stored mode of column 1 decides which of the three labels is black. The colour is data
  // here, since shownScoredMode() reads the mode back from it.
  const int mode = columns.get(1, ValueField::ScoredMode);
  for (int m = 1; m <= 3; ++m)
    scoredLabels[size_t(m - 1)] = look(false, 0, m == 1 ? "goals" : m == 2 ? "games" : "first", true, m == mode ? Rgb{0, 0, 0} : kGreyLabel);
  ftBox = look(false, 0, "%ft");
  scoreList = look(false, 1);
  scoreLabel = look(false, 0, "", false, kBlue);
  scoreSlot = look(!h, 1);
  loadScores = look(false, 0, "L 1");
  saveScores = look(false, 0, "S 1");
  pair1 = look(true, 17, "", false);
  pair2 = look(true, 7, "", false);
  pairLabel = look(true, 0, "/", false);
  yield = look(true, 1, "", false);
  opponents = look(true, 1);
  elo = look(true, 75);

  scope = look(true, 1);
  lastSeasons = look(false, 5);
  lastGames = look(false, 5);
  lastUnit = look(false, 1);
  addLastSeason = look(false, 0);
  period = look(true, 3);
  minuteFrom = look(false, 1);
  minuteTo = look(false, 90);
  venue = look(true, 1);

  odds1x2 = look(true, 1);
  oddsOu = look(true, 1);
  // Position 1 of both odds lists uses neither a margin nor limits, so these controls start
  // disabled, as odds1x2Chosen() and oddsOuChosen() would leave them.
  for (ControlLook* c : {&odds1x2From, &odds1x2To, &odds1x2Label, &odds1x2Margin, &oddsOuFrom, &oddsOuTo, &oddsOuLabel,
                         &oddsOuMargin})
    c->enabled = false;
  odds1x2Label.caption = "Current 1,X,2 odds +/-";
  oddsOuLabel.caption = "Current O/U odds +/-";
  // The home tabs start enabled; the away ones wait for toggleChanged(2).
  rangeTab = look(h, 0, "", true, kTabGrey);
  oddsTab = look(h, 0, "", true, kTabGrey);
}

// Reads the mode from the label colours. When neither of the first two is black the answer is 3,
// so setScoredColours() must keep exactly the chosen label black.
int BuilderSide::shownScoredMode() const {
  if (scoredLabels[0].colour == Rgb{0, 0, 0}) return 1;
  if (scoredLabels[1].colour == Rgb{0, 0, 0}) return 2;
  return 3;
}

// ---- the page ----

Builder::Builder(ProgramState& state, SettingsStore& settings, Prompter& prompter, BuilderHost& host)
    : state_(&state), settings_(&settings), prompter_(&prompter), host_(&host), home_(state, true), away_(state, false) {}

// Only records the wish: several handlers calling this in one step still make one run, which
// takeRun() collects. With the refresh setting off the call does nothing.
void Builder::recalculate() {
  if (state_->upcoming.vpupcomingrefresh == 1) runWanted_ = true;
}

// Clears the request whatever the answer, so a run asked for before refreshing was turned off is
// dropped, not kept for later.
bool Builder::takeRun() {
  const bool wanted = runWanted_;
  runWanted_ = false;
  return wanted && state_->upcoming.vpupcomingrefresh == 1;
}

void Builder::setOptionsEnabled(BuilderSide& s, bool on) {
  for (auto& o : s.options) o.enabled = on;
}

void Builder::setScoredColours(BuilderSide& s, int mode) {
  for (int m = 1; m <= 3; ++m) s.scoredLabels[size_t(m - 1)].colour = m == mode ? Rgb{0, 0, 0} : kGreyLabel;
}

// Resets the controls alone; the stored columns are left to the caller. labelsToo also disables
// the scored labels and the %ft box, as needed when the side is switched off or the slot has no
// column.
void Builder::resetDetails(BuilderSide& s, bool labelsToo) {
  s.group = 1;
  s.goalLine.value = 6;
  s.teamBox.value = 0;
  s.goalsCounted.value = 1;
  s.yield.value = 1;
  s.pair1.value = 17;
  s.pair2.value = 7;
  s.opponents.value = 1;
  s.elo.value = 75;
  if (labelsToo) {
    for (auto& l : s.scoredLabels) l.enabled = false;
    s.ftBox.enabled = false;
  }
  s.goalLine.enabled = s.teamBox.enabled = s.goalsCounted.enabled = false;
  s.yield.visible = s.pair1.visible = s.pair2.visible = s.pairLabel.visible = false;
}

void Builder::customStep() {
  // When the custom columns are off, the host also learns whether both sides are without a column.
  if (host_->customColumnsOn()) return;
  host_->customColumnsOff(home_.columns.flags() == "00000" && away_.columns.flags() == "00000");
}

// ---- switches, slots, "+"/"-" ----

void Builder::sideLabelClicked(bool home) { switchChanged(home, side(home).valueSwitch.value == 0); }

// Both directions put the slot back on column 1. Switching on creates that column by hand and lets
// optionChanged() fill the details from it; switching off clears the flags, resets the stored
// columns and empties all five headers and highlights.
void Builder::switchChanged(bool home, bool on) {
  BuilderSide& s = side(home);
  s.valueSwitch.value = on ? 1 : 0;
  if (!on) {
    setOptionsEnabled(s, false);
    s.slot.enabled = s.plusMinus.enabled = false;
    s.plusMinus.caption.clear();
    s.slot.value = 1;
    // One character per column, "10000" meaning the first alone. The host is told to update the
    // visible columns after the flags have changed, not before.
    s.columns.flags() = "00000";
    host_->valueColumnsVisible();
    s.columns.resetSide();
    resetDetails(s, true);
    for (int k = 1; k <= 5; ++k) host_->headerEmpty(home, k, false);
    for (int k = 1; k <= 5; ++k) host_->highlightOff(home, k);
    host_->showHighlightTab(0);
    host_->averageOff(home);
  } else {
    setOptionsEnabled(s, true);
    s.slot.enabled = s.plusMinus.enabled = true;
    s.slot.value = 1;
    s.columns.resetFirst();
    resetDetails(s, false);
    host_->headerNotComputed(home, 1, columnHeader(1, 1));
    host_->showHighlightTab(1);
    // The column has to exist and the group has to be 1 before optionChanged() runs, because that
    // call takes the option from s.group and stores it in the column.
    s.columns.flags() = "10000";
    s.group = 1;
    optionChanged(home);
    host_->valueColumnsVisible();
    s.plusMinus.caption = "-";
  }
  customStep();
}

void Builder::slotChanged(bool home, int typed) {
  BuilderSide& s = side(home);
  // A typed 0 becomes 1 and a typed 9 becomes 5.
  const int k = std::clamp(typed, 1, 5);
  s.slot.value = k;
  if (s.columns.exists(k)) {
    s.plusMinus.caption = "-";
    setOptionsEnabled(s, true);
    s.group = s.columns.get(k, ValueField::Option);
    // Makes optionChanged() show the stored option. Without the flag the call would count as a new
    // choice: it would mark the header as not computed, take the highlight off and, when
    // saveTable() answers false, zero the column.
    s.columns.restoreFlag() = 1;
    optionChanged(home);
    // Has to follow optionChanged(), which takes the bold and the colour off the options.
    emphasise(home, s.group);
    host_->showHighlightTab(k);
    scopeChanged(home, s.columns.get(k, ValueField::Seasons));
    if (home) {
      s.lastSeasons.enabled = s.columns.get(k, ValueField::Seasons) == 2;
      s.lastGames.enabled = s.columns.get(k, ValueField::Seasons) == 4;
    }
    s.lastSeasons.value = s.columns.get(k, ValueField::LastSeasons);
    // The home side takes 0 to 90 games, the away side 1 to 25: a stored 40 shows as 25 there.
    s.lastGames.value = std::clamp(s.columns.get(k, ValueField::LastGames), home ? 0 : 1, home ? 90 : 25);
    s.addLastSeason.value = s.columns.get(k, ValueField::AddLastSeason);
    s.venue.value = s.columns.get(k, ValueField::Venue);
    s.period.value = s.columns.get(k, ValueField::MatchPart);
    if (home)
      s.minuteFrom.enabled = s.minuteTo.enabled = s.period.value == 4;
    else
      periodChanged(home, s.period.value);
    // The minutes are set directly. minuteFromChanged() would compare with the other box's old
    // value and could overwrite half of the stored pair.
    s.minuteFrom.value = s.columns.get(k, ValueField::MinuteFrom);
    s.minuteTo.value = s.columns.get(k, ValueField::MinuteTo);
  } else {
    s.plusMinus.caption = "+";
    resetDetails(s, true);
    s.ftBox.value = 0;
    setOptionsEnabled(s, false);
    // For an empty slot the handlers run with the start values and store them too: column k gets
    // Seasons 1 and MatchPart 3 although it does not exist yet.
    scopeChanged(home, 1);
    s.addLastSeason.value = 0;
    s.venue.value = 1;
    periodChanged(home, 3);
    s.minuteFrom.value = 1;
    s.minuteTo.value = 90;
  }
}

void Builder::plusMinusClicked(bool home) {
  BuilderSide& s = side(home);
  const int k = s.current();
  // Read before anything changes, since the branches below flip it.
  const bool exists = s.columns.exists(k);
  resetDetails(s, false);
  if (exists) {
    setOptionsEnabled(s, false);
    host_->headerEmpty(home, k, true);
    s.columns.setExists(k, false);
    host_->valueColumnsVisible();
    host_->highlightOff(home, k);
    // The average goes with column 1 alone; removing another column leaves it on.
    if (k == 1) host_->averageOff(home);
    host_->showHighlightTab(0);
    s.plusMinus.caption = "+";
  } else {
    setOptionsEnabled(s, true);
    s.columns.setExists(k, true);
    host_->valueColumnsVisible();
    host_->headerNotComputed(home, k, columnHeader(k, 1));
    host_->showHighlightTab(k);
    s.plusMinus.caption = "-";
  }
  // Removing the last column switches the side off; the change below then
  // works on column 1.
  if (s.columns.flags() == "00000") switchChanged(home, false);
  // Adding and removing both end on option 1. With the restore flag clear, optionChanged() stores
  // it in the column and discards the old results, and the emphasis comes last because that call
  // clears it.
  s.group = 1;
  optionChanged(home);
  emphasise(home, 1);
}

// ---- the option group ----

void Builder::emphasise(bool home, int option) {
  BuilderSide& s = side(home);
  // Option 20 is left out here and in the clearing loop of optionChanged(). The two have to agree,
  // or a mark set here would not be taken off again.
  if (option < 1 || option > kOptionCount || option == 20) return;
  s.options[size_t(option - 1)].bold = true;
  s.options[size_t(option - 1)].colour = kBlue;
}

void Builder::optionClicked(bool home, int option) {
  BuilderSide& s = side(home);
  // A click on a disabled option changes nothing, so the group cannot move while the side is off
  // or the slot is empty.
  if (option < 1 || option > kOptionCount || !s.options[size_t(option - 1)].enabled) return;
  s.group = option;
  optionChanged(home);
  emphasise(home, option);
}

// The path of a new option and of a column shown again. In restore mode the column's stored option
// wins over s.group; otherwise s.group is stored and the column's old highlight and results go. In
// both cases the details, value lists and highlight tab are reloaded and a run is asked for.
void Builder::optionChanged(bool home) {
  BuilderSide& s = side(home);
  const int k = s.current();
  const size_t lastOption = home ? 2 : 4;
  int option = s.group;
  if (s.columns.restoreFlag() == 1) {
    option = s.columns.get(k, ValueField::Option);
    s.group = option;
    setElement(lastOption, option);
    // The flag serves one call. Left at 1, it would make the next real choice give way to the
    // stored option.
    s.columns.restoreFlag() = 0;
  } else {
    setElement(lastOption, option);
    s.columns.set(k, ValueField::Option, option);
    host_->headerNotComputed(home, k, columnHeader(k, option));
    // Both sides rebuild the highlight filter without the reset column.
    host_->refilterOnce([&] {
      host_->highlightOff(home, k);
      if (!host_->saveTable()) host_->zeroColumn(home, k);
    });
  }
  loadDetails(s, option, k);
  for (int n = 1; n <= kOptionCount; ++n) {
    if (n == 20) continue;
    s.options[size_t(n - 1)].bold = false;
    s.options[size_t(n - 1)].colour = Rgb{0, 0, 0};
  }
  // The scale follows from the option, the scored mode and the %ft share, so a handler that
  // changes one of these comes back through optionChanged().
  host_->reloadValueLists(home, k,
                          valueScale(option, s.columns.get(k, ValueField::ScoredMode), s.columns.get(k, ValueField::PercentOfFullTime)));
  host_->showHighlightTab(k);
  recalculate();
  customStep();
}

// Fills the detail controls from column k. A handicap, pair or yield the option does not use is
// shown at 1 while the column keeps its stored value, so returning to the earlier option finds it
// again.
void Builder::loadDetails(BuilderSide& s, int option, int k) {
  const ValueColumns& c = s.columns;
  s.handicap.enabled = takesHandicapList(option);
  s.handicap.value = s.handicap.enabled ? c.get(k, ValueField::Handicap) : 1;

  const bool line = takesGoalLine(option);
  s.goalLine.enabled = s.teamBox.enabled = s.goalsCounted.enabled = line;
  if (line) {
    s.goalLine.value = c.get(k, ValueField::GoalLine);
    s.goalsCounted.value = c.get(k, ValueField::GoalsCounted);
    s.teamBox.value = s.goalsCounted.value == 2 ? 1 : 0;
    // Stores the same position back in the column, but also sets the element (3 for home, 5 for
    // away) and asks for a run.
    goalLineChanged(s.home, s.goalLine.value);
  }

  if (scoredOrConceded(option)) {
    const int mode = c.get(k, ValueField::ScoredMode);
    for (auto& l : s.scoredLabels) l.enabled = true;
    setScoredColours(s, mode);
    // The share of full time applies to "goals" and "games", not to "first", which is mode 3.
    s.ftBox.enabled = mode != 3;
    s.ftBox.value = c.get(k, ValueField::PercentOfFullTime);
  } else {
    for (auto& l : s.scoredLabels) l.enabled = false;
    s.ftBox.enabled = false;
    s.ftBox.value = 0;
  }

  const bool cs = option == 15;
  for (ControlLook* l : {&s.scoreList, &s.scoreLabel, &s.loadScores, &s.saveScores, &s.scoreSlot}) l->enabled = cs;
  s.scoreLabel.visible = cs;
  // The chosen scores are not read from the column, so a change of option or column starts with an
  // empty selection.
  s.scores.clear();
  s.scoreLabel.caption = std::string(kNoScoreCaption);
  s.scoreList.value = 1;

  const bool pairs = option == 21 || option == 23 || option == 24;
  s.pair1.visible = s.pair2.visible = s.pairLabel.visible = pairs;
  if (pairs) {
    // Records which list is on show; pairChanged() tests its positions against it.
    s.pairSet = option;
    const int size = int(pairItems(option).size());
    const int a = c.get(k, ValueField::Custom1), b = c.get(k, ValueField::Custom2);
    // Both positions are given up when either lies past the list: the start pair 17 and 7 shows as
    // 1 and 1 in the six-entry results list. The column itself keeps 17 and 7 until the user picks
    // again.
    const bool fit = a <= size && b <= size;
    s.pair1.value = fit ? a : 1;
    s.pair2.value = fit ? b : 1;
  } else {
    s.pair1.value = s.pair2.value = 1;
  }

  s.yield.visible = option == 22;
  s.yield.value = option == 22 ? c.get(k, ValueField::YieldOutcome) : 1;

  s.opponents.value = c.get(k, ValueField::Opponents);
  s.elo.value = c.get(k, ValueField::EloTolerance);
}

// ---- detail controls ----

void Builder::handicapChanged(bool home, int position) {
  BuilderSide& s = side(home);
  // Stores and shows the position but asks for no run, unlike goalLineChanged().
  s.columns.set(s.current(), ValueField::Handicap, position);
  s.handicap.value = position;
}

void Builder::goalLineChanged(bool home, int position) {
  BuilderSide& s = side(home);
  s.columns.set(s.current(), ValueField::GoalLine, position);
  setElement(home ? 3 : 5, position);
  s.goalLine.value = position;
  recalculate();
}

void Builder::goalsCountedChanged(bool home, int position) {
  BuilderSide& s = side(home);
  s.columns.set(s.current(), ValueField::GoalsCounted, position);
  setElement(home ? 31 : 32, position);
  s.goalsCounted.value = position;
  // The box and the list show one value in two forms: position 2 is the ticked box, position 1 the
  // clear one.
  s.teamBox.value = position == 2 ? 1 : 0;
  recalculate();
}

void Builder::teamBoxChanged(bool home, bool ticked) {
  // Clear is "Game" (1), ticked "Team" (2): the engine counts nothing for 0.
  goalsCountedChanged(home, ticked ? 2 : 1);
}

void Builder::scoredLabelClicked(bool home, int mode) {
  BuilderSide& s = side(home);
  s.columns.set(s.current(), ValueField::ScoredMode, mode);
  setScoredColours(s, mode);
  // The mode is stored in either case, but optionChanged() discards the column's results, so it
  // runs only when the option is Scored or Conceded.
  if (scoredOrConceded(element(home ? 2 : 4))) optionChanged(home);
}

void Builder::ftBoxChanged(bool home, bool ticked) {
  BuilderSide& s = side(home);
  s.columns.set(s.current(), ValueField::PercentOfFullTime, ticked ? 1 : 0);
  s.ftBox.value = ticked ? 1 : 0;
  optionChanged(home);
}

// The caption is more than display: writeControls() passes it on as the chosen scores, so a change
// of the selection has to be followed by this call or by setting the caption, as loadScores()
// does.
void Builder::showScores(BuilderSide& s) { s.scoreLabel.caption = s.scores.text(); }

void Builder::scoreChosen(bool home, int position) {
  BuilderSide& s = side(home);
  const auto& items = scoreListItems();
  // The list has one entry more than the items: position 1 clears the selection and position 2 is
  // items[0].
  if (position < 1 || position > int(items.size()) + 1) return;
  s.scoreList.value = position;
  if (position == 1) {
    s.scores.clear();
    showScores(s);
    return;
  }
  if (s.scores.add(items[size_t(position - 2)]) == ScoreSelection::Added::Full)
    prompter_->tell(Icon::Error, "Info.", "No more scores on this selection!");
  showScores(s);
}

void Builder::scoreLabelClicked(bool home) {
  BuilderSide& s = side(home);
  if (s.scores.removeLast()) s.scoreList.value = 1;
  showScores(s);
}

void Builder::scoreSlotChanged(bool home, int slot) {
  BuilderSide& s = side(home);
  // Slots run from 1 to 9, and both buttons show the number: slot 4 gives "S 4" and "L 4".
  s.scoreSlot.value = std::clamp(slot, 1, 9);
  s.saveScores.caption = "S " + std::to_string(s.scoreSlot.value);
  s.loadScores.caption = "L " + std::to_string(s.scoreSlot.value);
}

void Builder::saveScores(bool home) {
  BuilderSide& s = side(home);
  saveScoreSet(*settings_, home, s.scoreSlot.value, s.scores);
}

void Builder::loadScores(bool home) {
  BuilderSide& s = side(home);
  ScoreSetLoad load = loadScoreSet(*settings_, home, s.scoreSlot.value);
  if (!load.warning.empty()) prompter_->tell(Icon::Warning, "Info.", load.warning);
  // The loaded selection is taken even when a warning was shown, and the caption comes from the
  // load rather than from showScores().
  s.scores = load.selection;
  s.scoreLabel.caption = load.labelText;
}

bool Builder::pairChanged(bool home, int which, int position) {
  BuilderSide& s = side(home);
  // A separator, such as position 20 of the statistics, is refused: nothing is stored and the
  // caller learns it from the false.
  if (pairSeparator(s.pairSet, position)) return false;
  s.columns.set(s.current(), which == 1 ? ValueField::Custom1 : ValueField::Custom2, position);
  (which == 1 ? s.pair1 : s.pair2).value = position;
  return true;
}

void Builder::yieldChanged(bool home, int position) {
  BuilderSide& s = side(home);
  s.columns.set(s.current(), ValueField::YieldOutcome, position);
  s.yield.value = position;
}

void Builder::opponentsChanged(bool home, int position) {
  BuilderSide& s = side(home);
  s.columns.set(s.current(), ValueField::Opponents, position);
  s.opponents.value = position;
  // Either side's change turns the home Range tab back from the last games.
  if (home_.scope.value == 4) scopeChanged(true, 1);
}

void Builder::eloChanged(bool home, int value) {
  BuilderSide& s = side(home);
  // The tolerance is held to 0 to 100. The host is then told through chosenMatch(), and no run is
  // asked for.
  value = std::clamp(value, 0, 100);
  s.columns.set(s.current(), ValueField::EloTolerance, value);
  s.elo.value = value;
  host_->chosenMatch();
}

// ---- Range tab ----

void Builder::enableScope(BuilderSide& s, int choice) {
  // Choice 2 counts seasons and choice 4 counts games; another choice leaves these controls
  // disabled.
  s.lastSeasons.enabled = choice == 2;
  s.lastGames.enabled = s.addLastSeason.enabled = choice == 4;
  // The away side's own cut always counts games: its unit chooser stays off.
  s.lastUnit.enabled = choice == 4 && s.home;
}

void Builder::scopeChanged(bool home, int choice) {
  BuilderSide& s = side(home);
  const int k = s.current();
  s.scope.value = choice;
  // Element 6 serves both sides, so the side changed last wins there; the Seasons value stored
  // below keeps the columns apart.
  setElement(6, choice);
  enableScope(s, choice);
  // The spinners show the stored counts the run uses.
  s.lastSeasons.value = s.columns.get(k, ValueField::LastSeasons);
  s.lastGames.value = std::clamp(s.columns.get(k, ValueField::LastGames), home ? 0 : 1, home ? 90 : 25);
  // Choices 2 and 4 on the away side put both sides back to all opponents. The values are set
  // directly, because opponentsChanged() would also turn a home scope of 4 back to 1.
  if (!home && (choice == 2 || choice == 4)) {
    for (BuilderSide* b : {&home_, &away_}) {
      b->opponents.value = 1;
      b->columns.set(b->current(), ValueField::Opponents, 1);
    }
  }
  s.columns.set(k, ValueField::Seasons, choice);
  recalculate();
}

void Builder::lastSeasonsChanged(bool home, int typed) {
  BuilderSide& s = side(home);
  const int v = std::clamp(typed, 0, 10);
  s.lastSeasons.value = v;
  s.columns.set(s.current(), ValueField::LastSeasons, v);
  recalculate();
}

void Builder::lastGamesChanged(bool home, int typed) {
  BuilderSide& s = side(home);
  const int v = std::clamp(typed, home ? 0 : 1, home ? 90 : 25);
  s.lastGames.value = v;
  setElement(30, v);
  s.columns.set(s.current(), ValueField::LastGames, v);
  recalculate();
}

// The unit is not stored in a column; writeControls() reads it from the home side alone.
void Builder::lastUnitChanged(bool home, int position) { side(home).lastUnit.value = std::clamp(position, 1, 3); }

void Builder::addLastSeasonChanged(bool home, bool ticked) {
  BuilderSide& s = side(home);
  s.addLastSeason.value = ticked ? 1 : 0;
  s.columns.set(s.current(), ValueField::AddLastSeason, ticked ? 1 : 0);
}

void Builder::periodChanged(bool home, int period) {
  BuilderSide& s = side(home);
  s.period.value = period;
  setElement(15, period);
  const bool half = period == 1 || period == 2;
  // A period change on either side decides the %ft box of both: it is enabled for period 1 or 2
  // where that side's own option is Scored or Conceded.
  for (BuilderSide* b : {&home_, &away_}) b->ftBox.enabled = half && scoredOrConceded(element(b->home ? 2 : 4));
  s.minuteFrom.enabled = s.minuteTo.enabled = period == 4;
  s.columns.set(s.current(), ValueField::MatchPart, period);
  if (home) host_->lastFiveRecompute();
  recalculate();
}

void Builder::minuteFromChanged(bool home, int typed) {
  BuilderSide& s = side(home);
  const int v = std::clamp(typed, 1, 90);
  // Keeps "from" at or below "to" by moving the other bound: with "to" at 30, typing 45 sets and
  // stores both as 45.
  if (v > s.minuteTo.value) {
    s.minuteTo.value = v;
    s.columns.set(s.current(), ValueField::MinuteTo, v);
  }
  s.minuteFrom.value = v;
  s.columns.set(s.current(), ValueField::MinuteFrom, v);
}

void Builder::minuteToChanged(bool home, int typed) {
  BuilderSide& s = side(home);
  const int v = std::clamp(typed, 1, 90);
  // The mirror case: with "from" at 60, typing 45 brings it down to 45.
  if (v < s.minuteFrom.value) {
    s.minuteFrom.value = v;
    s.columns.set(s.current(), ValueField::MinuteFrom, v);
  }
  s.minuteTo.value = v;
  s.columns.set(s.current(), ValueField::MinuteTo, v);
}

// With the toggle at 1 a home change also goes into the away column with the home side's current
// number, while the away venue control stays as it is.
void Builder::venueChanged(bool home, int venue) {
  BuilderSide& s = side(home);
  s.venue.value = venue;
  setElement(7, venue);
  s.columns.set(s.current(), ValueField::Venue, venue);
  // Under "H <> A" the away column keeps its own venue.
  if (home && toggle_ == 1) away_.columns.set(s.current(), ValueField::Venue, venue);
  if (home) host_->lastFiveRecompute();
  recalculate();
}

// ---- Odds tab and toggle ----

void Builder::odds1x2Chosen(bool home, int position) {
  BuilderSide& s = side(home);
  s.odds1x2.value = std::clamp(position, 1, 7);
  // Position 1 uses neither group, 2 to 4 a margin around the current odds, 5 to 7 fixed limits.
  const bool current = s.odds1x2.value >= 2 && s.odds1x2.value <= 4, set = s.odds1x2.value >= 5;
  s.odds1x2Label.enabled = s.odds1x2Margin.enabled = current;
  s.odds1x2From.enabled = s.odds1x2To.enabled = set;
}

void Builder::oddsOuChosen(bool home, int position) {
  BuilderSide& s = side(home);
  s.oddsOu.value = std::clamp(position, 1, 5);
  // The same split over five positions: 2 and 3 take the margin, 4 and 5 the limits.
  const bool current = s.oddsOu.value == 2 || s.oddsOu.value == 3, set = s.oddsOu.value >= 4;
  s.oddsOuLabel.enabled = s.oddsOuMargin.enabled = current;
  s.oddsOuFrom.enabled = s.oddsOuTo.enabled = set;
}

void Builder::oddsValue(bool home, int which, double value) {
  BuilderSide& s = side(home);
  const bool margin = which == 3 || which == 6;
  // Margins (3 and 6) run from 0 to 10 and limits from 1 to 30, so 0.5 given as a limit becomes 1.
  // The array below has to keep the order of these numbers; one outside 1 to 6 is ignored.
  value = margin ? std::clamp(value, 0.0, 10.0) : std::clamp(value, 1.0, 30.0);
  double* target[] = {&s.odds1x2FromValue, &s.odds1x2ToValue, &s.odds1x2MarginValue,
                      &s.oddsOuFromValue,  &s.oddsOuToValue,  &s.oddsOuMarginValue};
  if (which >= 1 && which <= 6) *target[which - 1] = value;
}

void Builder::toggleChanged(int choice) {
  // A choice other than 2 counts as 1, which greys all four tabs and disables the away ones.
  toggle_ = choice == 2 ? 2 : 1;
  const bool own = toggle_ == 2;
  away_.rangeTab.enabled = away_.oddsTab.enabled = own;
  home_.rangeTab.colour = home_.oddsTab.colour = own ? kTabHome : kTabGrey;
  away_.rangeTab.colour = away_.oddsTab.colour = own ? kTabAway : kTabGrey;
  if (!own) frontPage1_ = true;
}

// ---- the engine's reading ----

void Builder::writeControls(PageControls& pc) const {
  // Takes the values from the controls as shown, not from the stored columns, so a handler has to
  // keep its control in step even when it has already stored the value.
  for (const BuilderSide* s : {&home_, &away_}) {
    PanelControls& p = s->home ? pc.home : pc.away;
    p.value = s->valueSwitch.value == 1;
    p.column = s->current();
    p.scoredMode = s->shownScoredMode();
    p.ftShare = s->ftBox.value;
    p.similar = s->opponents.value;
    p.eloWindow = s->elo.value;
    p.yield = s->yield.value;
    p.handicap = handicapText(s->handicap.value, s->home);
    p.custom1 = s->pair1.value;
    p.custom2 = s->pair2.value;
    // A caption left empty, as after clearing the scores, is passed on as kNoScoreCaption, so the
    // reader meets one form of "no score".
    p.scores = s->scoreLabel.caption.empty() ? std::string(kNoScoreCaption) : s->scoreLabel.caption;
    p.odds1x2 = s->odds1x2.value;
    p.oddsOu = s->oddsOu.value;
    p.odds1x2From = s->odds1x2FromValue;
    p.odds1x2To = s->odds1x2ToValue;
    p.odds1x2Margin = s->odds1x2MarginValue;
    p.oddsOuFrom = s->oddsOuFromValue;
    p.oddsOuTo = s->oddsOuToValue;
    p.oddsOuMargin = s->oddsOuMarginValue;
  }
  pc.settingsChoice = toggle_;
  pc.lastUnit = home_.lastUnit.value;
}

}  // namespace zelkor::upcoming
