/*
 * Lays out one picture button for each entry of a fixed list and passes their clicks on under the
 * button's name. The popup is a child widget placed by hand over its parent, not by a layout.
 * showBelow() opens it and leaveEvent() closes it again.
 */
#include "app/ui/morepopup.h"

#include <QGridLayout>

#include "app/ui/picturebutton.h"

namespace zelkor::app {

// The name serves as the button's object name and as the text of clicked(), so it must match the
// names the receiver compares with, letter case included.
const std::vector<MoreButton>& moreButtonList() {
  static const std::vector<MoreButton> k = {
      {"cmdfilters", "filters", " Predefined result-pattern filters."},
      {"cmdupsets", "upsets", " Upsets of a league, with rates and returns."},
      {"cmdRating", "rating", " Team rating: probabilities from a Poisson model and similar matches."},
      {"cmdRatingM", "ratingm", " Rating maker for one match of the coming days."},
      {"cmdtracking", "btracker", " Bets tracker: your bets and accounts."},
      {"cmdalerts", "alerts", " Early alerts on the teams of coming fixtures."},
      {"cmdlive", "live", " Live statistics of the games in play."},
      {"cmdpexports", "pexport", " Example private exports."},
      {"cmdsuggestions", "suggestions", " Suggestions for today."},
      {"cmdpoisson", "poisson", " Poisson calculator."},
      {"cmdmyleagues", "myleagues", " Manage My leagues."},
  };
  return k;
}

MorePopup::MorePopup(const Path& imagini, QWidget* parent) : QFrame(parent) {
  setObjectName("cntmorebuttons");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);
  int i = 0;
  for (const MoreButton& b : moreButtonList()) {
    auto* button = new PictureButton(b.name, imagini, b.stem, b.hint, this);
    // Four buttons to a row: the sixth, with i = 5, goes to row 1, column 1, and eleven fill three
    // rows.
    grid->addWidget(button, i / 4, i % 4);
    buttons_.push_back(button);
    const QString name = b.name;
    connect(button, &PictureButton::clicked, this, [this, name] { emit clicked(name); });
    connect(button, &PictureButton::hinted, this, &MorePopup::hinted);
    ++i;
  }
  hide();
}

void MorePopup::init(int menuStyle) {
  for (PictureButton* b : buttons_) b->setMenuStyle(menuStyle);
}

PictureButton* MorePopup::button(const QString& name) const {
  for (PictureButton* b : buttons_)
    if (b->objectName() == name) return b;
  return nullptr;
}

void MorePopup::showBelow(QWidget* anchor) {
  // The size must be settled first, because the placing below uses width().
  adjustSize();
  QWidget* area = parentWidget();
  if (anchor && area) {
    // In a window 1000 wide, a popup 300 wide under a button at x = 900 moves to 700. A popup
    // wider than the window starts at 0.
    QPoint at = anchor->mapTo(area, QPoint(0, anchor->height()));
    // Kept inside the window when the button stands near its right edge.
    at.setX(std::max(0, std::min(at.x(), area->width() - width())));
    move(at);
  }
  show();
  raise();
}

void MorePopup::enterEvent(QEnterEvent* event) {
  raise();
  QFrame::enterEvent(event);
}

void MorePopup::leaveEvent(QEvent* event) {
  hide();
  QFrame::leaveEvent(event);
}

}  // namespace zelkor::app
