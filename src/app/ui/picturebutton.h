#pragma once
// A toolbar button without caption that shows a picture: one for each
// menu style and one while the pointer is over it. Its hint goes to the
// status line while the pointer is over it, and " " when it leaves. A
// picture that is missing leaves the button with its name as text, so the
// toolbar stays usable. A click that opened a modal box (a page's notice)
// ends with the button as the pointer finds it then: the box held the
// window's pointer events, so the leave that came while it was up is
// given to the button afterwards.

#include <QString>
#include <QToolButton>

#include "platform/files.h"

namespace zelkor::app {

class PictureButton : public QToolButton {
  Q_OBJECT

 public:
  // `stem` names the pictures "new" + stem + "01.png" (style 1),
  // "new" + stem + "0102.png" (style 2) and "new" + stem + "02.png" (pointer
  // over it), in `imagini`.
  PictureButton(const QString& objectName, const Path& imagini, const QString& stem, const QString& hint,
                QWidget* parent = nullptr);

  // Menu style 1 (black and white) or 2 (colour), `vptipmeniu`.
  void setMenuStyle(int style);
  int menuStyle() const { return style_; }
  const QString& hint() const { return hint_; }
  QString currentPicture() const { return current_; }

 signals:
  void hinted(const QString& text);  // the hint on entering, " " on leaving
  void entered();                    // the pointer came over it

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void showPicture(const QString& file);
  // The hover picture and state from whether the pointer is over the
  // button now, through the enter and leave events the window system
  // would have sent.
  void followPointer();

  Path imagini_;
  QString stem_;
  QString hint_;
  QString fallbackText_;
  QString current_;
  int style_ = 1;
};

}  // namespace zelkor::app
