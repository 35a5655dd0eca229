#pragma once
// The value-column builders of the Upcoming page without widgets: per side
// the side switch, the slot spinner, "+"/"-", the 29 option buttons, the
// detail controls, the Range tab (page 1 home, page 3 away) and the Odds
// tab (page 2 / page 4); for the page the home/away toggle. Each control
// is a ControlLook (what it shows); each handler the user can start is one
// method. The widgets bind to the looks and call the handlers; what the
// handlers do to the grid, the highlight tabs and the list goes through
// BuilderHost. writeControls() hands the engine what the controls show;
// the engine reads nothing else of them.
//
// Automatic recalculation: a handler that would recalculate only marks a
// run wanted; the caller of a user action runs the engine once at its end
// (takeRun()), so one click never runs it twice.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "platform/colour.h"
#include "upcoming/builders/scoreselection.h"
#include "upcoming/builders/valuecolumns.h"
#include "upcoming/controls.h"
#include "upcoming/highlight/highlight.h"

namespace zelkor {
class SettingsStore;
class Prompter;
}  // namespace zelkor

namespace zelkor::upcoming {

// ---- the option table ----
inline constexpr int kOptionCount = 29;
// The caption of option button n (1-29).
std::string_view optionCaption(int option);
// The header of value column k under option n: "k. " and six characters
// of the trimmed caption ("3. Total ").
std::string columnHeader(int column, int option);

// The highlight value lists' scale (`ValueScale`, `valueScale`) is the
// highlight rules' own (upcoming/highlight/highlight.h).

// The pair lists: the 28 statistics (three separator lines), the 6
// results of "HT/FT" and the 16 results and lines of "1st/2nd".
const std::vector<std::string>& pairItems(int option);
inline constexpr std::string_view kSeparator = "----------";
bool pairSeparator(int option, int position);

// The four help texts of the home builder ("Please note!", "", ...).
std::string builderHelp(int which);  // 1 opponents, 2 goals/games/first, 3 "%ft", 4 over/under
std::string rangeHelp();

// ---- looks ----
struct ControlLook {
  bool enabled = true;
  bool visible = true;
  int value = 0;         // a list's position from 1, a spinner's value, a box 0/1
  std::string caption;   // a button's or label's text
  Rgb colour{0, 0, 0};   // text colour
  bool bold = false;
};

inline constexpr Rgb kGreyLabel{128, 128, 128};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kTabGrey{212, 208, 200};
inline constexpr Rgb kTabHome{255, 128, 0};
inline constexpr Rgb kTabAway{0, 128, 192};

// What the builders do outside themselves. Every method does nothing by
// default, so a test overrides what it records.
class BuilderHost {
 public:
  virtual ~BuilderHost() = default;
  // Column k's header: its caption and the not-computed (pale) colours.
  virtual void headerNotComputed(bool home, int column, const std::string& caption) { (void)home, (void)column, (void)caption; }
  // The side colour on an empty column's header (caption kept or emptied).
  virtual void headerEmpty(bool home, int column, bool clearCaption) { (void)home, (void)column, (void)clearCaption; }
  // Column k's value field set to 0 on every row, the filter lifted.
  virtual void zeroColumn(bool home, int column) { (void)home, (void)column; }
  // Column k's highlight box on its tab cleared, disabled and its change
  // run; the side's box of column k on the "Filters" tab cleared and disabled.
  virtual void highlightOff(bool home, int column) { (void)home, (void)column; }
  // The "Filters" tab's Refresh (the highlight filter rebuilt).
  virtual void refreshHighlightFilter() {}
  // `steps` run with the list's refilters held, then the highlight filter
  // rebuilt once: what a column's reset changes (its highlight switch off,
  // its values zeroed) is shown by one install instead of one per step.
  virtual void refilterOnce(const std::function<void()>& steps) {
    steps();
    refreshHighlightFilter();
  }
  // The two highlight limit lists of column k refilled.
  virtual void reloadValueLists(bool home, int column, ValueScale scale) { (void)home, (void)column, (void)scale; }
  // The highlight tab shown: 0 "Filters", k "Ck".
  virtual void showHighlightTab(int page) { (void)page; }
  // `zz_upcoming_col_visible`.
  virtual void valueColumnsVisible() {}
  // The side's "Avg" box of tab "C1" cleared and its change run.
  virtual void averageOff(bool home) { (void)home; }
  // While "chkcustom" is clear: the custom columns hidden and the box's
  // change run when no value column is left, then the four custom fields
  // 0 on every row.
  virtual bool customColumnsOn() { return false; }
  virtual void customColumnsOff(bool hide) { (void)hide; }
  // The last-five Recompute after page 1's period or venue changed.
  virtual void lastFiveRecompute() {}
  // `zzupcomingselected`.
  virtual void chosenMatch() {}
  // The "save table" box of the saved configurations (1 keeps the list's values).
  virtual bool saveTable() { return false; }
};

// ---- one side ----
struct BuilderSide {
  bool home = true;
  ValueColumns columns;

  ControlLook valueSwitch;              // chkhomevalue / chkawayvalue
  ControlLook slot;                     // spnhome / spnaway, 1-5
  ControlLook plusMinus;                // cmdhome / cmdaway
  int group = 1;                        // opthome / optaway value
  std::array<ControlLook, kOptionCount> options;
  ControlLook handicap, goalLine, teamBox, goalsCounted;
  std::array<ControlLook, 3> scoredLabels;  // lblgoals, lblgames, lblfirst
  ControlLook ftBox;                    // chkbutton001h / chkbutton001a
  ControlLook scoreList, scoreLabel, scoreSlot, loadScores, saveScores;
  ScoreSelection scores;
  ControlLook pair1, pair2, pairLabel;
  int pairSet = 21;                     // the option whose items the pair lists hold
  ControlLook yield, opponents, elo;

  // Range tab.
  ControlLook scope, lastSeasons, lastGames, lastUnit, addLastSeason, period, minuteFrom, minuteTo, venue;
  // Odds tab.
  ControlLook odds1x2, odds1x2From, odds1x2To, odds1x2Label, odds1x2Margin;
  ControlLook oddsOu, oddsOuFrom, oddsOuTo, oddsOuLabel, oddsOuMargin;
  double odds1x2FromValue = 1.00, odds1x2ToValue = 3.00, odds1x2MarginValue = 0.15;
  double oddsOuFromValue = 1.00, oddsOuToValue = 3.00, oddsOuMarginValue = 0.15;

  ControlLook rangeTab, oddsTab;        // enabled state and tab colour

  BuilderSide(ProgramState& state, bool home);
  int current() const { return slot.value; }
  // The scored mode the labels show (the black one; "first" otherwise).
  int shownScoredMode() const;
};

// ---- the page's builders ----
class Builder {
 public:
  Builder(ProgramState& state, SettingsStore& settings, Prompter& prompter, BuilderHost& host);

  BuilderSide& side(bool home) { return home ? home_ : away_; }
  const BuilderSide& side(bool home) const { return home ? home_ : away_; }

  // Part of the slots and switches.
  void switchChanged(bool home, bool on);
  void sideLabelClicked(bool home);     // label "H" / "A"
  void slotChanged(bool home, int typed);
  void plusMinusClicked(bool home);

  // The option group: a user's pick (change step, then emphasis), the
  // change step alone, the emphasis of a button.
  void optionClicked(bool home, int option);
  void optionChanged(bool home);
  void emphasise(bool home, int option);

  // Detail controls.
  void handicapChanged(bool home, int position);
  void goalLineChanged(bool home, int position);
  void goalsCountedChanged(bool home, int position);
  void teamBoxChanged(bool home, bool ticked);
  void scoredLabelClicked(bool home, int mode);  // 1 goals, 2 games, 3 first
  void ftBoxChanged(bool home, bool ticked);
  void scoreChosen(bool home, int position);     // 1 "Select score", 2.. the scores
  void scoreLabelClicked(bool home);
  void scoreSlotChanged(bool home, int slot);
  void saveScores(bool home);
  void loadScores(bool home);
  // False (nothing stored) for a separator line.
  bool pairChanged(bool home, int which, int position);
  void yieldChanged(bool home, int position);
  void opponentsChanged(bool home, int position);
  void eloChanged(bool home, int value);

  // Range tab (home = page 1, away = page 3).
  void scopeChanged(bool home, int choice);
  void lastSeasonsChanged(bool home, int typed);
  void lastGamesChanged(bool home, int typed);
  void lastUnitChanged(bool home, int position);
  void addLastSeasonChanged(bool home, bool ticked);
  void periodChanged(bool home, int period);
  void minuteFromChanged(bool home, int typed);
  void minuteToChanged(bool home, int typed);
  void venueChanged(bool home, int venue);

  // Odds tab and the toggle.
  void odds1x2Chosen(bool home, int position);
  void oddsOuChosen(bool home, int position);
  void oddsValue(bool home, int which, double value);  // 1 from, 2 to, 3 margin; 4-6 the O/U ones
  void toggleChanged(int choice);                      // 1 "H  = A", 2 "H <> A"
  int toggle() const { return toggle_; }
  bool frontPage1() const { return frontPage1_; }

  // The engine's reading of the controls.
  void writeControls(PageControls& pc) const;

  // Whether a handler since the last call wants the automatic run; the
  // request is cleared either way.
  bool takeRun();
  void dropRun() { runWanted_ = false; }

 private:
  void recalculate();
  void resetDetails(BuilderSide& s, bool labelsToo);
  void loadDetails(BuilderSide& s, int option, int column);
  void customStep();
  void setOptionsEnabled(BuilderSide& s, bool on);
  int element(size_t n) const { return state_->upcoming.vpfiltruupcoming[n - 1]; }
  void setElement(size_t n, int v) { state_->upcoming.vpfiltruupcoming[n - 1] = v; }
  void showScores(BuilderSide& s);
  void setScoredColours(BuilderSide& s, int mode);
  void enableScope(BuilderSide& s, int choice);

  ProgramState* state_;
  SettingsStore* settings_;
  Prompter* prompter_;
  BuilderHost* host_;
  BuilderSide home_, away_;
  int toggle_ = 1;
  bool frontPage1_ = true;
  bool runWanted_ = false;
};

}  // namespace zelkor::upcoming
