#pragma once
// Small pieces the Settings page's tabs are made of: a numbered title, a
// wrapped note, a framed container named as the page names it, and a tab
// that scrolls when the screen is too small for it.

#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace zelkor::settings::ui {

QLabel* sectionTitle(const QString& text);
QLabel* note(const QString& text);
// A box with a vertical layout.
QFrame* container(const char* name);
// `inner` in a scroll area named `name` (the tab's page).
QWidget* scrolled(QWidget* inner, const char* name);

}  // namespace zelkor::settings::ui
