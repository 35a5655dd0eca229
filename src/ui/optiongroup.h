#pragma once
// An option group of radio buttons as the windows name them: a box named
// as the control, its buttons "<name>_<n>" numbered from 1 (the id a
// handler reads), the option `chosen` checked.

#include <QButtonGroup>
#include <QWidget>

#include <initializer_list>

namespace zelkor::ui {

// `box` receives the new box (laid out in a row, or a column).
QButtonGroup* optionGroup(QWidget*& box, const char* name, std::initializer_list<const char*> captions, int chosen,
                          bool vertical = false);

}  // namespace zelkor::ui
