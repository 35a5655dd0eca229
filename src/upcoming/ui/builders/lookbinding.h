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
#include <utility>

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

// The handler called with the signal's arguments when it takes them, else
// with none. Both choices are made in one instantiation, so the call not
// taken is never compiled (clang compiles a call that no longer depends on
// a template parameter at once, even in a branch not taken).
template <class F, class... A>
void callWithWhatItTakes(const F& f, A&&... args) {
  if constexpr (std::is_invocable_v<const F&, A...>)
    f(std::forward<A>(args)...);
  else
    f();
}

// A slot for a user signal: the handler, then `done` (the looks shown
// again, the automatic run). Signals may carry more arguments than the
// handler takes (clicked's "checked").
template <class F>
auto thenDone(F f, const std::function<void()>& done) {
  return [f, &done](auto&&... args) {
    callWithWhatItTakes(f, std::forward<decltype(args)>(args)...);
    done();
  };
}

}  // namespace zelkor::upcoming::ui
