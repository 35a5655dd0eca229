#pragma once
// The rating grid's 32 columns over `meciurirating`, with the colours and
// fonts that show each row's flags: the chances in range, the prices with
// value, the results panel's bets and their outcome, the saved filters'
// markets and the form scale of the ten form marks.

#include <QColor>

#include <memory>
#include <vector>

#include "ui/flagpictures.h"
#include "ui/tablemodel.h"

namespace zelkor::rating::ui {

namespace ratingcolour {
inline const QColor white{255, 255, 255}, lightGreen{182, 250, 131}, lightYellow{243, 250, 131},
    paleYellow{255, 255, 128}, orange{250, 167, 131}, darkGreen{77, 169, 7}, green{99, 220, 10},
    salmon{252, 203, 182}, orangeRed{247, 99, 36}, blue{66, 9, 217}, black{0, 0, 0};
}  // namespace ratingcolour

// The background of a form mark (1 the largest gain .. 7 the largest loss;
// any other value white).
QColor formMarkColour(int mark);

std::vector<zelkor::ui::GridColumn> ratingColumns(std::shared_ptr<const zelkor::ui::FlagPictures> flags);

// The sort of a header click on column `column` (0-based): the field and
// its direction; false for a column that does not sort.
struct RatingSortKey {
  const char* field = nullptr;
  bool descending = false;
};
bool ratingSortOf(int column, RatingSortKey& key);

}  // namespace zelkor::rating::ui
