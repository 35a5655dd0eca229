#pragma once
// A button that answers an action by its colour for a moment: the
// background takes a colour (green for done, red for refused or failed)
// for a while, a second by default, and then returns to the grey of the
// program's buttons, RGB(212,208,200). A new flash replaces one that is
// still running, so the last answer is the one shown and its full time.
//
//   zelkor::ui::flashButton(cmdsave, QColor(164, 255, 164));   // saved
//   zelkor::ui::flashButton(cmdsave, QColor(255, 0, 0));       // refused
//
// While a flash stands the button's property "flash" holds the colour's
// name ("#a4ffa4"); it is empty again once the button is grey, so a test
// reads the face without reading the style sheet.

#include <QColor>

class QAbstractButton;

namespace zelkor::ui {

inline constexpr int kFlashMs = 1000;

void flashButton(QAbstractButton* button, const QColor& colour, int ms = kFlashMs);

// The face a flash left, or "" when the button is grey.
QString flashFace(const QAbstractButton* button);

}  // namespace zelkor::ui
