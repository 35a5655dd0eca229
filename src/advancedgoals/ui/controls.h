#pragma once
// Small builders shared by the advanced goals window's panels: named
// lists whose separators and greyed entries keep their positions, named
// spinners, option groups whose buttons are "<name>_<n>", and the help
// box of the "?" and "!" buttons.

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "ui/optiongroup.h"
#include "ui/spinbox.h"

namespace zelkor::advancedgoals::ui {

QString q(std::string_view s);

// A list of fixed entries; entries at `disabled` (1-based) are items that
// keep their place and cannot be chosen.
QComboBox* listBox(const char* name, const std::vector<QString>& entries, const std::vector<int>& disabled = {});
void setEntryEnabled(QComboBox* box, int position, bool enabled);
bool entryEnabled(const QComboBox* box, int position);
// The 1-based position shown; 0 when none.
inline int positionOf(const QComboBox* box) { return box->currentIndex() + 1; }

QLabel* label(const QString& text, const char* name = nullptr);
zelkor::ui::SpinBox* spinBox(const char* name, int low, int high, int value);
zelkor::ui::DoubleSpinBox* priceBox(const char* name, double low, double high, double value);
QPushButton* button(const QString& caption, const char* name);

using zelkor::ui::optionGroup;

// The help text of a "?" or "!" button, its lines joined.
void showHelp(Prompter& prompter, std::initializer_list<const char*> lines);

// A value set by the program: the widget's own change signals stay silent.
template <class W, class F>
void quietly(W* w, F&& set) {
  const QSignalBlocker block(w);
  set();
}

}  // namespace zelkor::advancedgoals::ui
