#pragma once
// Putting a ControlLook on its widget: enabled, shown, value, caption and
// text colour, with the widget's signals blocked, so that a value set by
// the program never runs a handler.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <functional>
#include <type_traits>

#include "upcoming/builders/builder.h"

namespace zelkor::upcoming::ui {

void showLook(QWidget* w, const ControlLook& l);
void showLook(QComboBox* w, const ControlLook& l);
void showLook(QSpinBox* w, const ControlLook& l);
void showLook(QCheckBox* w, const ControlLook& l);
void showLook(QPushButton* w, const ControlLook& l);
void showLook(QLabel* w, const ControlLook& l);
// A button of an option group: bold blue when chosen.
void showEmphasis(QAbstractButton* w, bool chosen);
QString qtext(std::string_view s);

// A slot for a user signal: the handler, then `done` (the looks shown
// again, the automatic run). Signals may carry more arguments than the
// handler takes (clicked's "checked"). The slot says which arguments it
// takes in its declaration, so that Qt's count of a slot's arguments never
// has to instantiate its body (clang refuses a body it cannot call).
template <class F>
auto thenDone(F f, const std::function<void()>& done) {
  return [f, &done](auto&&... args) -> void
    requires(std::is_invocable_v<F, decltype(args)...> || std::is_invocable_v<F>)
  {
    if constexpr (std::is_invocable_v<F, decltype(args)...>)
      f(args...);
    else
      f();
    done();
  };
}

}  // namespace zelkor::upcoming::ui
