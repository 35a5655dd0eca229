#pragma once
// The pale label a window shows below the pointer while it rests on a
// header with an explanation (`lblToolTipText`, `zztooltiptext`). One
// label per window: made at the first text, then only moved, recaptioned,
// shown and hidden, above every other control of the window.

#include <QString>

class QLabel;
class QWidget;

namespace zelkor::ui {

// Shows `text` with its top-left corner at x and y + 15 in `window`'s
// coordinates. An empty text does nothing at all.
void showToolTipText(QWidget* window, int x, int y, const QString& text);
// Hides the window's label; a window without one stays without.
void hideToolTipText(QWidget* window);
// The window's label, null when it has none yet.
QLabel* toolTipLabel(QWidget* window);

}  // namespace zelkor::ui
