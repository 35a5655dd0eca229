/*
 * Gathers the page's controls, the stored value columns and a few program-wide values into one
 * EngineSettings. take() builds each side from its column and its panel, overwrites part of the
 * away side when the settings are shared, fills the run-wide values and applies the export
 * replacements last, so these win. check() judges that finished snapshot, and writeBack() is the
 * one step here that changes the program state. Stored numbers that choose a range or a mode fall
 * back to a default when they lie outside their list.
 */
#include "upcoming/settings.h"

#include <algorithm>

#include <cstdlib>

#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

using ValueColumn = ProgramState::UpcomingColumns::ValueColumn;

// Field f (1-21) of a value column's settings.
int field(const ValueColumn& c, int f) { return c[size_t(f - 1)]; }

// Clamps the column number so the index stays inside the array: 0 reads column 1 and 7 reads
// column 5. SideSettings::column still keeps the number as it was passed.
const ValueColumn& columnOf(const std::array<ValueColumn, 5>& columns, int k) {
  return columns[size_t(k < 1 ? 0 : k > 5 ? 4 : k - 1)];
}

// Fields 11 to 18 of a column: the sample's limits.
void takeLimits(SideSettings& s, const ValueColumn& c) {
  s.seasonScope = field(c, 11);
  s.lastSeasons = field(c, 12);
  s.lastGames = field(c, 13);
  s.addLastSeason = field(c, 14);
  s.venueStyle = field(c, 15);
  s.halfMode = field(c, 16);
  // Stored minutes count only in half mode 4. In the other modes the window becomes 1 to 90, so
  // minutes left over in the column have no effect.
  s.minute1 = s.halfMode == 4 ? field(c, 17) : 1;
  s.minute2 = s.halfMode == 4 ? field(c, 18) : 90;
}

// Kept apart from takeSide() because take() calls it a second time, with the home panel, to give
// the away side the home odds windows.
void takeOdds(SideSettings& s, const PanelControls& p) {
  s.odds1x2 = p.odds1x2;
  s.oddsOu = p.oddsOu;
  s.odds1x2From = p.odds1x2From;
  s.odds1x2To = p.odds1x2To;
  s.oddsOuFrom = p.oddsOuFrom;
  s.oddsOuTo = p.oddsOuTo;
  s.odds1x2Margin = p.odds1x2Margin;
  s.oddsOuMargin = p.oddsOuMargin;
}

// What the side's own panel shows, and the column fields read from the
// array whatever the settings choice.
SideSettings takeSide(const ValueColumn& c, const PanelControls& p, int column) {
  SideSettings s;
  s.column = column;
  s.valueSwitch = p.value;
  s.option = field(c, 1);
  s.goalLine = goalLineOf(field(c, 3));
  s.lineOwner = field(c, 21);
  s.scoredMode = p.scoredMode;
  s.ftShare = p.ftShare;
  s.similar = p.similar;
  s.eloWindow = p.eloWindow;
  s.yieldType = p.yield;
  // The panel shows "No handicap" for the options that take none.
  s.handicap = takesHandicap(s.option) ? handicapOf(p.handicap) : 0;
  s.custom1 = p.custom1;
  s.custom2 = p.custom2;
  // The builder shows both lists at position 1 when a stored position
  // lies past the option's list.
  const int listSize = s.option == 23 ? 6 : s.option == 24 ? 16 : 0;
  // One position past the list resets both: with option 23, positions 7 and 2 become 1 and 1.
  // Other options have listSize 0 and keep their positions.
  if (listSize > 0 && (s.custom1 > listSize || s.custom2 > listSize)) s.custom1 = s.custom2 = 1;
  s.passes = s.option == 21 ? 2 : 1;
  s.scores = scoreSlots(p.scores);
  s.noScoreChosen = p.scores == kNoScoreCaption;
  s.avg = p.avg;
  s.yesNo = p.yesNo;
  s.won = p.won;
  s.venue = p.venue;
  s.games = p.games;
  s.team = p.team;
  s.half = p.half;
  s.filterMinute1 = p.minute1;
  s.filterMinute2 = p.minute2;
  takeLimits(s, c);
  takeOdds(s, p);
  return s;
}

// The replacements of a private export's eight runs: venue style, home
// and away option, half mode, advanced-statistics choice.
struct ExportMode {
  int style, homeOption, awayOption, half, headToHead;
};
// Indexed by export mode less one: mode 2 gives style 1, home option 4, away option 5, half mode 1
// and advanced choice 1.
constexpr ExportMode kExportModes[8] = {
    {2, 14, 14, 3, 3}, {1, 4, 5, 1, 1}, {1, 5, 4, 1, 1}, {2, 14, 14, 1, 1},
    {2, 14, 14, 3, 2}, {1, 4, 5, 2, 1}, {1, 5, 4, 2, 1}, {2, 14, 14, 2, 1},
};

// A mode outside 1 to 8 changes nothing. Fields not named here, such as the goal lines, odds
// windows and streak filters, keep what take() gave them.
void applyExport(EngineSettings& e) {
  if (e.exportMode < 1 || e.exportMode > 8) return;
  const ExportMode& m = kExportModes[e.exportMode - 1];
  e.range = Range::ThreeDays;
  e.headToHead = HeadToHead(m.headToHead);
  e.home.option = m.homeOption;
  e.away.option = m.awayOption;
  for (SideSettings* s : {&e.home, &e.away}) {
    s->venueStyle = m.style;
    s->halfMode = m.half;
    s->seasonScope = 1;
    s->minute1 = 1;
    s->minute2 = 90;
    // The option has just changed, so the handicap is tested again. The table's options 4, 5 and
    // 14 take none, which leaves 0.
    s->handicap = takesHandicap(s->option) ? s->handicap : 0;
    s->passes = 1;
  }
}

}  // namespace

// Dividing by 2.0 keeps the half goals: position 1 gives 0, position 6 gives 2.5 and position 14
// gives 6.5.
double goalLineOf(int position) { return (position - 1) / 2.0; }

// The text is copied because strtod needs a terminated string. "No handicap" leaves "handicap",
// where strtod reads no number and end stays at the start, so the result is 0.
double handicapOf(std::string_view text) {
  if (text.size() < 3) return 0;
  const std::string number(text::trim(text.substr(2)));
  if (number.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(number.c_str(), &end);
  return end == number.c_str() ? 0 : v;
}

bool takesHandicap(int option) { return (option >= 1 && option <= 3) || (option >= 11 && option <= 13); }

// Each score takes four characters, three for the score and one separator, so both sides must be
// single digits. "2-1 1-0" has two hyphens and gives "21", "10" and six "x". Testing the away
// index also covers the home index, which is smaller.
std::array<std::string, 8> scoreSlots(std::string_view caption) {
  std::array<std::string, 8> slots;
  int hyphens = 0;
  for (char c : caption)
    if (c == '-') ++hyphens;
  for (int k = 1; k <= 8; ++k) {
    const size_t home = size_t(4 * k - 4), away = size_t(4 * k - 2);
    if (hyphens < k || away >= caption.size()) {
      slots[size_t(k - 1)] = "x";
      continue;
    }
    slots[size_t(k - 1)] = std::string{caption[home], caption[away]};
  }
  return slots;
}

EngineSettings EngineSettings::take(const ProgramState& state, const PageControls& pc) {
  const auto& cols = state.upcomingColumns;
  const auto& up = state.upcoming;
  EngineSettings e;
  e.ownSettings = pc.settingsChoice == 2;
  const int hk = pc.home.column, ak = pc.away.column;
  e.home = takeSide(columnOf(cols.vpvaluesh, hk), pc.home, hk);
  e.away = takeSide(columnOf(cols.vpvaluesa, ak), pc.away, ak);

  e.exportMode = up.vpexportwessa;
  e.averageOption = up.vplavgoption == 2 ? 2 : 1;
  e.ppgOppVenue = up.vptypevenueppgoppupcoming == 2 ? 2 : 1;
  e.ppgOppGames = std::max(0, up.vptypegamesppgoppupcoming);
  if (!e.ownSettings) {
    // The home column's limits and the home odds windows, the away
    // column's option, goal line and line owner.
    SideSettings shared = e.away;
    shared.seasonScope = e.home.seasonScope;
    shared.lastSeasons = e.home.lastSeasons;
    shared.lastGames = e.home.lastGames;
    shared.addLastSeason = e.home.addLastSeason;
    shared.venueStyle = e.home.venueStyle;
    shared.halfMode = e.home.halfMode;
    // The minutes travel with the half mode, since takeLimits() has already fitted the home window
    // to the home mode.
    shared.minute1 = e.home.minute1;
    shared.minute2 = e.home.minute2;
    takeOdds(shared, pc.home);
    e.away = shared;
  }

  // A stored value outside 1 to 6 becomes 3, the single day, so the cast yields a named range.
  e.range = Range(up.vpfiltruupcoming[0] >= 1 && up.vpfiltruupcoming[0] <= 6 ? up.vpfiltruupcoming[0] : 3);
  e.rangeSeason1 = pc.season1;
  e.rangeSeason2 = pc.season2;
  e.seasonList = cols.vpsezoanetxt;
  e.today = pc.date0;
  e.date1 = pc.date1;
  e.date2 = pc.date2;
  e.playedOnly = pc.playedOnly == 1;
  e.dow1 = pc.dow1;
  e.dow2 = pc.dow2;
  e.kickOffWindow = std::string(text::trim(pc.kickOffWindow));
  e.leagueSelector = pc.leagueSelector;
  e.exclusion = pc.exclusion;
  e.formElo = pc.formElo;
  e.headToHead = HeadToHead(pc.advancedStats >= 1 && pc.advancedStats <= 6 ? pc.advancedStats : 1);
  e.myAlerts = pc.myAlerts;
  e.oddsAlert = pc.oddsAlert;
  e.lastUnit = pc.lastUnit;
  // The advanced streak filters live on between runs only through
  // elements 26 and 27 (1 off, 2 applied).
  e.home.filterOn = up.vpfiltruupcoming[25] != 1;
  // As for the home side, any value but 1 turns the filter on, 0 included.
  e.away.filterOn = up.vpfiltruupcoming[26] != 1;

  e.timeZone = state.display.vptimezone;
  e.beep = state.options.vpbeep;
  e.highlight = cols.vpfiltruhighlight;
  e.columnsHome = cols.vpcolumnsh;
  e.columnsAway = cols.vpcolumnsa;
  e.dateChanged = up.vpdatechanged;
  e.leaguesType = state.options.vpleaguestype;
  // Has to follow the range, the advanced choice and the sharing of settings, which would
  // otherwise overwrite the replacements.
  applyExport(e);
  return e;
}

// An applied export mode passes every check, as its table holds neither option 15 nor half mode 4.
std::optional<std::string> EngineSettings::check() const {
  if (home.option == 15 && home.noScoreChosen) return "Please select at least one score for the home team!";
  if (away.option == 15 && away.noScoreChosen) return "Please select at least one score for the away team!";
  if (ownSettings && away.halfMode == 4 && away.seasonScope != 1)
    return "It is possible to select minutes interval only for the current season!";
  return std::nullopt;
}

void EngineSettings::writeBack(ProgramState& state) const {
  state.upcoming.vpupcomingtoday = today;
  state.upcoming.vpupcomingleagues = leagueSelector;
  state.upcoming.vpmyalerts = myAlerts;
  // Written as 1 on and 0 off, unlike elements 26 and 27, where 1 means off.
  state.upcoming.vpupcomingfilterhome = home.filterOn ? 1 : 0;
  state.upcoming.vpupcomingfilteraway = away.filterOn ? 1 : 0;
}

}  // namespace zelkor::upcoming
