#pragma once
// Push buttons as wide as their captions, and drop-down lists whose items
// show whole. The style gives a push button
// with text at least 80 pixels, which a row of short captions ("Export",
// "REFRESH!", "Reset") cannot afford beside a league tree at 1366 pixels;
// a button whose caption changes keeps the width of its widest one, so
// nothing beside it moves.

#include <QStringList>

class QComboBox;
class QPushButton;

namespace zelkor::ui {

// The width `button` needs for the widest of `captions` (its own caption
// when empty): the style's margins and a little air, never more than the
// style's own width for it.
int captionWidth(const QPushButton& button, const QStringList& captions = {});
// The button fixed at that width.
void fitToCaptions(QPushButton& button, const QStringList& captions = {});

// The open list of `box` at least as wide as its widest item and the
// scroll bar, however narrow the box, but never wider than the screen the
// box is on; again after its items change.
void fitPopupToItems(QComboBox& box);
// The width the closed `box` needs to show the widest of `texts` whole,
// with its frame and arrow.
int listBoxWidth(const QComboBox& box, const QStringList& texts);

}  // namespace zelkor::ui
