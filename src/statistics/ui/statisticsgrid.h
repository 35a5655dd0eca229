#pragma once
// The statistics grid's columns as data: 36 columns in their display
// order, each with its column number (Column1 .. Column36) by which the
// page and the sorts address it, the flag pictures of `codsteag`, and the
// white zeros of the twelve match-statistic means.

#include <memory>
#include <vector>

#include "statistics/statistics.h"
#include "ui/flagpictures.h"
#include "ui/tablemodel.h"

namespace zelkor::statistics::ui {

inline constexpr int kStatisticsGridColumns = 36;
// Column number (1..36) at each display place (0-based).
extern const std::array<int, kStatisticsGridColumns> kColumnAtPlace;
// Display place (0-based) of a column number.
int placeOf(int column);

std::vector<zelkor::ui::GridColumn> statisticsColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags);

// The captions that change with the level: the name column, Won/Home,
// Draw, Lost/Away, Sco, Con.
struct LevelCaption {
  int column;
  const char* leagues;
  const char* teams;
};
extern const std::array<LevelCaption, 6> kLevelCaptions;

// The 27 items of the column list, each governing the column at display
// place 10 + k (1-based place), with its team-level caption.
inline constexpr int kListedColumns = 27;
inline constexpr int kFirstListedPlace = 9;  // 0-based
const char* listedColumnCaption(int item);   // item 0..26

}  // namespace zelkor::statistics::ui
