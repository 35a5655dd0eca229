#pragma once
// The live-games grid `grdmeciurilive` as data: its 24 columns over
// `meciurilive` (in their fixed order and with their exact headers), the
// colours of a row and of its cells, the header sorts and the form cells.
//
// - Row colour by `goal`: 1 a goal at the last refresh (bright green), 0
//   not in play (grey), 3 scheduled (near white), anything else white.
// - Cells with colours of their own: the five markets by their value flag
//   (1 blue, 2 red), "D" green when live odds came, a team name bold while
//   its side leads and light green while highlighted, the forms by their
//   mark (1 green, 2 red), both red-card columns light red when not blank,
//   the sample in dark blue while it was counted over the whole league.
// - The "A" column is an editable check box on `beep_alert`, the two form
//   columns lists of "50%" .. "150%" that take a typed figure too.

#include <QFontMetrics>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "data/table.h"
#include "ui/tablemodel.h"

namespace zelkor::live::ui {

// The columns by their logical position.
enum LiveColumn : int {
  kFlagColumn = 0, kLeagueColumn, kAlertColumn, kStateColumn, kRoundColumn, kOddsColumn, kHomeTeamColumn,
  kFormHomeColumn, kRedAwayColumn, kAwayTeamColumn, kFormAwayColumn, kOverColumn, kSimilarColumn, kAwayColumn,
  kFinalScoreColumn, kLiveScoreColumn, kUnderColumn, kDrawColumn, kHomeScoresColumn, kSameScoreColumn,
  kHomeColumn, kAwayScoresColumn, kCorrectScoresColumn, kRedHomeColumn, kLiveColumns
};

// The market columns in the order of LiveCaptions::headers (Home, Draw,
// Away, Over, Under), and their captions before the first refresh.
inline constexpr int kMarketColumns[5] = {kHomeColumn, kDrawColumn, kAwayColumn, kOverColumn, kUnderColumn};
inline constexpr const char* kMarketCaptions[5] = {"Home", "Draw", "Away", "Over", "Under"};

// The 24 columns, their rules reading `games`' fields by handles resolved
// here (the grid must be bound to `games`).
std::vector<zelkor::ui::GridColumn> liveColumns(const Table& games,
                                                std::shared_ptr<const zelkor::ui::FlagPictures> flags);
// The columns of long texts as wide as their widest text in the grid's
// font: a club's name with its places and rating, a kick-off's state
// ("Scheduled 23:30"), the three likeliest scores with their figures.
// Never narrower than declared.
void fitLiveColumns(std::vector<zelkor::ui::GridColumn>& columns, const QFontMetrics& fm);
// The texts they are fitted to.
inline constexpr const char* kWidestTeam = "Kingshamfield Wanderers  20(20)  1999";
inline constexpr const char* kWidestState = "Scheduled 23:30";
inline constexpr const char* kWidestScores = "4-4(1000.00)  4-4(1000.00)  4-4(1000.00)";
// The row colour of `goal`.
zelkor::ui::CellColour liveRowColour(const Table& games);

// The sort number (`vpsortmeciurilive`) of a header; 0 for a header that
// does not sort.
int sortOfColumn(int column);

// The form choices "50%" .. "150%".
QStringList formChoices();
// A form chosen or typed: a whole figure of 10 to 190, with or without
// "%", as the form is stored (" 95%"); nullopt for anything else.
std::optional<QString> acceptForm(const QString& typed);

}  // namespace zelkor::live::ui
