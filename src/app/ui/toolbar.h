#pragma once
// The toolbar `cnttoolbar` along the top of the main window: the page and
// window buttons that the navigation adds, and at its right end the exit
// button `cmdExit`.

#include <QFrame>

#include "app/ui/picturebutton.h"

class QHBoxLayout;

namespace zelkor::app {

class Toolbar : public QFrame {
  Q_OBJECT

 public:
  Toolbar(const Path& imagini, QWidget* parent = nullptr);

  // A button in the row, after those added before it and left of the exit.
  void addButton(QWidget* button);
  PictureButton* cmdExit() const { return exit_; }
  // Re-applies the pictures of every picture button for `vptipmeniu`.
  void setMenuStyle(int style);

 signals:
  void hinted(const QString& text);  // a button's status-line hint

 private:
  QHBoxLayout* row_;
  PictureButton* exit_;
  int style_ = 1;
};

}  // namespace zelkor::app
