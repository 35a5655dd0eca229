#pragma once
// The data export page's choice as plain data: the league boxes (one per
// league of the catalogue, with its caption and the short code the
// database exports write), the season and column boxes, the options and
// the sort list; the stored form of it, the ExportSelectionString kept
// under `ExportSaveAsDefault`; and a My leagues list applied to the boxes.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date.h"

namespace zelkor::exporting {

// ---- league boxes ----
struct LeagueBox {
  std::string code;       // "0101"; the box is `lg` + code
  std::string caption;    // "England 1", "Italy 3A", "Germany NE"
  std::string shortCode;  // "Eng1", "Ita3", "GerE": what `country` holds in the exports
  bool visible = true;    // the box of "3102" is hidden and disabled
};
// One per league record, in record order.
const std::vector<LeagueBox>& leagueBoxes();
// The box position (0-based) of a league code, -1 when no box has it.
int leagueBoxOf(std::string_view leagueCode);

// ---- season boxes: `szn05` up to the current season ----
inline constexpr int kFirstSeason = 5;
// `szn05`..`szn25` in their places of the stored string; the boxes of
// later seasons follow its last option digit, one digit each.
inline constexpr int kStoredSeasons = 21;
std::string seasonCode(int season);        // 5 -> "05"
std::string seasonCaption(int season);     // 25 -> "2024/2025"

// ---- column boxes `col01`..`col43` ----
inline constexpr int kColumnBoxes = 43;
struct ColumnBox {
  std::string_view caption;
  bool start;  // ticked when the page opens
};
std::span<const ColumnBox> columnBoxes();  // [n - 1] is `colNN`

// ---- the sort list ----
enum class SortItem { League, Date, Season, Round, HomeTeam, AwayTeam };
const char* sortCaption(SortItem item);

struct DataSelection {
  std::vector<bool> leagues;  // by league record (leagueBoxes())
  std::vector<bool> seasons;  // seasons[i]: season kFirstSeason + i
  bool period = false;        // `chkperiod`: the range replaces the seasons
  Date first, last;
  std::array<bool, kColumnBoxes + 1> columns{};  // [n]: `colNN`; [0] unused
  bool myLeagues = false;     // `chkMyLeagues`
  int myLeaguesList = 1;      // `optmyleagues`, 1-8
  bool playedOnly = false;    // `chkplayed`
  bool average = false;       // `optgoals`: Total (false) or Average
  bool homeAwaySplit = false; // `optgoalsstyle`: Home+Away (false) or Home/Away
  bool text = false;          // `optexport`: spreadsheet (false) or text
  std::array<SortItem, 6> sort = {SortItem::League,   SortItem::Date,     SortItem::Season,
                                  SortItem::Round,    SortItem::HomeTeam, SortItem::AwayTeam};

  // The page's controls when the main window opens.
  static DataSelection initial(int currentSeason, Date today);
  bool column(int n) const { return n >= 1 && n <= kColumnBoxes && columns[size_t(n)]; }
};

// "Save As Default": L + 78 digits, then one digit for each season box
// after `szn25` (`szn26` up to the current season), so that the current
// season is kept too and a string of the 78 digits reads as it was.
std::string encodeSelection(const DataSelection& s);
// "Load Default" over the page's current choice: every box and option
// from the string (a position beyond its end reads "0", so an older
// string leaves the later seasons unticked), `col43` unticked; the dates
// and the sort list stay.
DataSelection decodeSelection(std::string_view stored, const DataSelection& current);
// A My leagues list (LeagueSelectionString) applied to every league box,
// the hidden one too.
void applyMyLeagues(DataSelection& s, std::string_view leagueSelectionString);

}  // namespace zelkor::exporting
