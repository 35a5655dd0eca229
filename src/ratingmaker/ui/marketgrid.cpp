#include "ratingmaker/ui/marketgrid.h"

#include "ratingmaker/tables.h"

namespace zelkor::ratingmaker::ui {

using zelkor::ui::GridColumn;

QColor offeredColour(double offered, double fair) {
  if (offered > 1 && offered > fair) return kOfferedAbove;
  if (offered > 1 && offered < fair) return kOfferedBelow;
  return QColor(255, 255, 255);
}

std::vector<GridColumn> marketColumns() {
  // The handles of `rating0`'s layout: every bind is of that one table.
  const Table layout("rating0", ratingSchema());
  const RatingFields f(layout);
  const Field type = f.type, prob = f.prob, odds = f.odds, fair = f.oddscalc;
  auto header = [type](const Table& t, int r) { return t.num(type, r) != 0; };
  // The zeros of the header rows do not show on the white cells.
  auto numberText = [header](const Table& t, int r) { return header(t, r) ? QColor(255, 255, 255) : QColor(0, 0, 0); };
  std::vector<GridColumn> c(4);
  c[0].field = f.market;
  c[0].caption = "Market";
  c[0].width = 190;
  c[1].field = prob;
  c[1].caption = "Probability (%)";
  c[1].width = 100;
  c[1].format.decimals = 2;
  c[2].field = fair;
  c[2].caption = " Calculated Odds";
  c[2].width = 110;
  c[2].format.decimals = 2;
  c[3].field = odds;
  c[3].caption = "Offered Odds";
  c[3].width = 95;
  c[3].format.decimals = 2;
  c[3].background = [odds, fair](const Table& t, int r) { return offeredColour(t.num(odds, r), t.num(fair, r)); };
  for (size_t i = 0; i < c.size(); ++i) {
    c[i].bold = header;
    c[i].movable = false;
    if (i == 0) continue;
    c[i].foreground = numberText;
    // A header row's zeros stay hidden on the selection's colour too; the
    // column's width still follows its numbers.
    c[i].hideText = header;
    c[i].align = Qt::AlignRight | Qt::AlignVCenter;
  }
  c[0].foreground = [](const Table&, int) { return QColor(0, 0, 0); };
  return c;
}

}  // namespace zelkor::ratingmaker::ui
