#pragma once
// The columns of `grdRating` over `rating0`: the market, its probability,
// its fair price and the offered price, the header rows in bold without
// their zeros, the offered cell light blue where the bookmaker
// pays more than the fair price, light red where less.

#include <QColor>

#include <vector>

#include "ui/tablemodel.h"

namespace zelkor::ratingmaker::ui {

inline const QColor kOfferedAbove(210, 210, 255);
inline const QColor kOfferedBelow(255, 210, 210);

// The offered cell's colour for an offered and a fair price.
QColor offeredColour(double offered, double fair);

std::vector<zelkor::ui::GridColumn> marketColumns();

}  // namespace zelkor::ratingmaker::ui
