#pragma once
// How the option controls of the Tables page show the value in force: the
// chosen button's text dark blue (and bold, so it reads at a glance), the
// others black; a month or weekday list that filters is yellow with blue
// text.

class QAbstractButton;
class QButtonGroup;
class QComboBox;

namespace zelkor::tables::ui {

void setMarked(QAbstractButton* button, bool marked);
// The button as wide as its bold caption, marked or not: a column of
// buttons whose mark moves keeps its width, and nothing beside it moves.
void keepMarkedWidth(QAbstractButton* button);
bool isMarked(const QAbstractButton* button);
// The option group shows `value` checked and marked, without signals; no
// button of the group for a value none has.
void markOptionGroup(QButtonGroup* group, int value);

void setListHighlighted(QComboBox* list, bool highlighted);
bool isListHighlighted(const QComboBox* list);

}  // namespace zelkor::tables::ui
