#pragma once
// What the rating maker's window tests share: the program's application
// (once for the test program), a control found by its name, and a
// window's pictures at both screen sizes under $ZK_GRAB_DIR, with its
// least size held to the smaller screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "support/pictures.h"
#include "support/programapplication.h"

namespace zelkor::ratingmaker::uitest {

inline ::testing::Environment* const programApplication =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_ratingmaker_ui"));

template <class T> T* child(QWidget* w, const char* name) {
  T* c = w->findChild<T*>(name);
  if (!c) throw std::runtime_error(std::string("no control ") + name);
  return c;
}

inline void grab(QWidget* w, const std::string& name) {
  for (QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
    // As large as the screen leaves it (maximised, with the task bar).
    const QSize fit = size - QSize(0, 40);
    w->resize(fit.expandedTo(w->minimumSizeHint()));
    QApplication::processEvents();
    EXPECT_LE(w->minimumSizeHint().width(), 1366) << name;
    EXPECT_LE(w->minimumSizeHint().height(), 728) << name;
    zelkor::testing::keepPicture(w->grab(), name + "_" + std::to_string(size.width()) + ".png");
  }
}

}  // namespace zelkor::ratingmaker::uitest
