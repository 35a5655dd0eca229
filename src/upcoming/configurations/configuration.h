#pragma once
// A saved configuration of the Upcoming page: everything its nine settings
// rows hold, as one plain struct, and the rows' fixed-position layouts.
//
// Slot N (1-99) keeps row r (1-9) under the key `upcomingcontrols` + r +
// NN (slotKeys of upcoming/panels/toolstrip.h). Rows 1 and 2 hold the page-wide settings with the home and the away
// side and end with the name; rows 3 and 4 the second half of each side's
// value-column settings; row 5 the custom columns' highlights and ticks
// and the team choices; rows 6-9 the four custom definitions padded to
// 250 characters. A slot is in use when its rows 1 and 2 exist; rows 3-9
// may be missing and then read their defaults.
//
// Two-digit fields hold 0-99; the ELO window (up to 100), the league
// selector's list position (past 99 for the later leagues) and the
// positions of the highlight limits (the decimal list's 501, past 99 above
// 4.90) also take the letter form of football/slotcodec ("A0" = 100,
// "a0" = 360).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/programstate.h"
#include "upcoming/builders/valuecolumns.h"

namespace zelkor::upcoming {

inline constexpr int kConfigurationSlots = 99;
inline constexpr int kConfigurationRows = 9;
inline constexpr size_t kDefinitionWidth = 250;
inline constexpr size_t kConfigurationNameMax = 25;
inline constexpr std::string_view kConfigurationKeyStem = "upcomingcontrols";
inline constexpr std::string_view kTeamSearchPlaceholder = "Search for a team";

// The Odds tab of a side (rows 1 and 2, positions 19-52).
struct OddsSettings {
  int odds1x2 = 1, oddsOu = 1;                  // cmbodds, cmbodds1
  double odds1x2From = 1, odds1x2To = 3;        // spnodds1, spnodds2
  double oddsOuFrom = 1, oddsOuTo = 3;          // spnodds11, spnodds21
  double odds1x2Margin = 0.15, oddsOuMargin = 0.15;  // spn1x2, spnOU
  bool operator==(const OddsSettings&) const = default;
};

struct SideConfiguration {
  int dateRange = 3;                 // optzile (also kept in row 2)
  // The Range tab as shown (positions 3-18): the fields 11-18 of a value
  // column, in their order. The load takes the tab from column 1 instead.
  std::array<int, 8> range = {1, 5, 5, 0, 1, 3, 1, 90};
  OddsSettings odds;
  std::string columns = "00000";     // vpcolumnsh / vpcolumnsa
  int sideLink = 1;                  // the page's cmbleagues: 1 "H  = A", 2 "H <> A"
  std::array<HighlightColumn, 5> highlight{};  // vphighcolh / vphighcola
  std::array<int, 5> filterTicks{};  // Chkc1h .. Chkc5h
  int filterAll = 1;                 // cmbchkall
  int minGames = 0;                  // spngameshome / spngamesaway
  std::array<ValueRecord, 5> values{kValueRecordStart, kValueRecordStart, kValueRecordStart, kValueRecordStart,
                                    kValueRecordStart};
  bool operator==(const SideConfiguration& o) const;
};

struct PageConfiguration {
  SideConfiguration home, away;
  int leagueSelector = 1;            // Container1.cmbleagues
  std::string name;
  std::array<CustomHighlight, 2> custom{};  // vphighcolc(1..2, ·)
  int customHomeTick = 0, customAwayTick = 0;  // chkcch, chkcca
  int customShown = 0;                         // chkcustom
  std::array<std::string, 4> definitions;      // vpcustomcrth, vpcustomcrta, vpcustomcrt3, vpcustomcrt4
  bool operator==(const PageConfiguration& o) const;
};

// The page's built-in state that the reset loads.
PageConfiguration resetConfiguration();

// ---- writing ----
struct EncodedConfiguration {
  std::array<std::string, kConfigurationRows> rows;  // rows 1-9
  // Why nothing can be written: "The name can not be Default!", "You can
  // use maximum 250 characters for custom2 definition!" or a value outside
  // its field; empty when the rows are good.
  std::string refusal;
  std::string refusalTitle;
  bool ok() const { return refusal.empty(); }
};
// The rows, checked in the save's order: rows 1, 3 and 5, the four
// definitions, then rows 2 and 4. The name is trimmed and kept to 25
// characters; "Default" (exactly) is refused.
EncodedConfiguration encodeConfiguration(const PageConfiguration& c);

// ---- reading ----
struct DecodedConfiguration {
  enum class Problem { None, NothingFound, Damaged };
  Problem problem = Problem::None;
  std::string detail;  // for Damaged: the row, the position and the reason
  PageConfiguration configuration;
  bool ok() const { return problem == Problem::None; }
};
// Rows 1-9 as stored (nullopt: no row); trailing blanks do not matter.
// Rows 1 or 2 missing is NothingFound; a row that does not read within its
// fields' ranges is Damaged; rows 3-9 missing take their defaults.
DecodedConfiguration decodeConfiguration(const std::array<std::optional<std::string>, kConfigurationRows>& rows);

inline constexpr std::string_view kNothingFound = "Nothing found here!";
inline constexpr std::string_view kDamagedConfiguration = "This configuration is damaged and can not be loaded.";

}  // namespace zelkor::upcoming
