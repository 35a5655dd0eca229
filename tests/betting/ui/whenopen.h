#pragma once
// Scripting a modal window in a widget test: the script runs once the
// window shows, inside the window's own event loop.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include <functional>

#include "ui/windowregistry.h"

namespace zelkor::testing {

// Runs `act` on the window of that name once it is open; a window the
// script leaves open would hold the test for ever, so it is closed with a
// failure.
inline void whenOpen(zelkor::ui::WindowRegistry& reg, const char* name, std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, &reg, name, act] {
    if (QWidget* w = reg.find(name); w && w->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(w);
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
        ADD_FAILURE() << name << " stayed open";
        d->reject();
      }
    }
  });
  timer->start();
}

}  // namespace zelkor::testing
