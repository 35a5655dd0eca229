#pragma once
// The option panel of the live statistics window as one plain value
// (`LivePanel`) and its saved default, the settings key
// `livesettingsdefault`: 68 digits, one field per control, written by
// "Save default" (`zz_savedefault`) and read back at every activation and
// by "Load default" (`zz_loaddefault`).
//
//   live::LivePanel p = live::loadDefault(ctx.settings());   // the window sets its controls from it
//   live::saveDefault(ctx, panelFromControls);                // asks, writes, confirms
//
// Loading never creates the row and never asks. Whatever is stored, both
// score-next boxes, the correct scores, "Highlight if % >" and auto
// refresh come back off and the refresh choice on "Refresh only live
// games". A field that is missing, holds no digits or lies outside its
// control's range takes the built-in default's value, so a damaged row
// never gives an ELO band of 0. The upper value percent
// (`spnhighlightpercent2`, 5 to 200) is kept in two characters as
// football::SlotEncoding::TwoDigit writes them ("A0" 100, "F0" 150).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/settings.h"
#include "football/slotcodec.h"
#include "live/statistics.h"

namespace zelkor::live {

inline constexpr std::string_view kLiveDefaultKey = "livesettingsdefault";
// The built-in default (63 characters; a stored value of exactly 63 reads
// as if kDefaultTail followed it).
inline constexpr std::string_view kBuiltInDefault = "010100000001075100010101010101010101000103050201900110100000100";
inline constexpr std::string_view kDefaultTail = "11050";

inline constexpr std::string_view kSaveDefaultTitle = "Save default settings";
inline constexpr std::string_view kSaveDefaultQuestion = "Do you want to save current settings as default?";
inline constexpr std::string_view kSaveDefaultDone = "Current settings have been saved as default!";

// The 33 controls in the order of the saved value; lists and options as
// their 1-based positions, check boxes 0 or 1.
struct LivePanel {
  int cmbtara = 1;         // "League(s):"
  int cmbteam = 1;         // "All teams", its only entry
  int spnmindate = 0;      // "Min:" of another date
  int spnscor1date = 0;    // "Score:" of a later date
  int spnscor2date = 0;
  int Optsource = 1;       // 1 the ELO band, 2 the whole league, 3 the league when too few
  int spnELO = 75;         // "ELO +/-"
  int spnenoughgames = 100;
  int chklocul = 1;        // "Show the place"
  int chkelo = 1;          // "Show the ELO rating"
  int chkhome = 1, chkdraw = 1, chkaway = 1, chkover25 = 1, chkunder25 = 1;
  int chkhomescore = 0, chkawayscore = 0;  // forced off on loading
  int chkcorrectscore = 0;                  // forced off on loading
  int cmbhandicap = 1;     // 1 "No handicap" .. 17 "A +4"
  int cmboverunder = 3;    // "2.5"
  int spnnextmin = 5;
  int opttypestats = 2;    // 1 "%", 2 "Odds", 3 "No"
  int optstats = 1;        // 1 "FT" .. 5 "HT  (or...... min)"
  int spnminute = 90;
  int chkhighlighted = 1;  // value flags
  int spnhighlightpercent = 10;   // P1
  int spnhighlighted = 100;       // Q
  int chkautorefresh = 0;         // forced off on loading
  int cmbrefreshgames = 1;        // forced to 1 on loading
  int chkautosave = 0;
  int chkhighlight = 0;           // forced off on loading
  int spnhighlight = 10;          // T
  int spnhighlightpercent2 = 50;  // P2

  friend bool operator==(const LivePanel&, const LivePanel&) = default;

  // The layout of the 68 characters, with each control's range.
  static const football::SlotCodec& codec();
  // The fields in codec order, and back.
  std::vector<double> values() const;
  static LivePanel ofValues(const std::vector<double>& v);

  // The statistics' options of this panel.
  LiveStatsOptions stats() const;
};

// The panel of a stored value, as loading reads it (the forced fields
// set); an empty value reads as the built-in default.
LivePanel readPanel(std::string_view stored);
// The 68 characters of a panel; nullopt when a value lies outside its
// control's range (nothing is then written).
std::optional<std::string> panelText(const LivePanel& p);

// `zz_loaddefault`: the stored row's panel, or the built-in one; no row
// is created.
LivePanel loadDefault(const SettingsStore& settings);
// `zz_savedefault`: asks; Yes writes the row (replaced or appended) and
// confirms. False for No or a panel that cannot be written.
bool saveDefault(Context& ctx, const LivePanel& p);

}  // namespace zelkor::live
