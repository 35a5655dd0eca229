/*
 * Shows one of a button's pictures according to menu style and pointer position, and reports the
 * pointer's coming and going as signals. The style is kept apart from the picture on show, so
 * entering swaps in the hover picture and leaving rebuilds the style picture from the stored
 * number. After a click the real pointer position is compared with Qt's hover flag, and the
 * missing enter or leave event is sent through the same handlers.
 */
#include "app/ui/picturebutton.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QIcon>
#include <QPixmap>
#include <QPointer>

namespace zelkor::app {

PictureButton::PictureButton(const QString& objectName, const Path& imagini, const QString& stem,
                             const QString& hint, QWidget* parent)
    : QToolButton(parent), imagini_(imagini), stem_(stem), hint_(hint) {
  setObjectName(objectName);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  fallbackText_ = stem.left(1).toUpper() + stem.mid(1);
  setToolTip(hint.trimmed());
  setMenuStyle(1);
}

void PictureButton::setMenuStyle(int style) {
  style_ = style == 2 ? 2 : 1;
  // With stem "home", style 1 loads newhome01.png and style 2 loads newhome0102.png; another
  // number such as 7 counts as 1.
  showPicture("new" + stem_ + (style_ == 2 ? "0102.png" : "01.png"));
}

void PictureButton::showPicture(const QString& file) {
  current_ = file;
  const QString path = QString::fromStdString((imagini_ / file.toStdString()).string());
  QPixmap picture(path);
  if (picture.isNull()) {
    setIcon(QIcon());
    setText(fallbackText_);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    return;
  }
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setIcon(QIcon(picture));
  // Fits the picture's size into 64 by 64 without distorting it: 128 x 64 gives an icon size of 64
  // x 32.
  setIconSize(picture.size().scaled(64, 64, Qt::KeepAspectRatio));
}

void PictureButton::enterEvent(QEnterEvent* event) {
  showPicture("new" + stem_ + "02.png");
  emit hinted(hint_);
  emit entered();
  QToolButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
  setMenuStyle(style_);
  emit hinted(" ");
  QToolButton::leaveEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  // The click runs inside the release; what it opened may have closed the
  // button's window around it.
  const QPointer<PictureButton> self(this);
  QToolButton::mouseReleaseEvent(event);
  if (self) followPointer();
}

void PictureButton::followPointer() {
  const QPoint global = QCursor::pos();
  const bool over = isVisible() && QApplication::widgetAt(global) == this;
  // Nothing is sent when flag and pointer agree, so an ordinary click doesn't repeat the hint
  // signals.
  if (over == underMouse()) return;
  if (over) {
    const QPointF local = mapFromGlobal(QPointF(global));
    QEnterEvent enter(local, local, QPointF(global));
    QCoreApplication::sendEvent(this, &enter);
  } else {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(this, &leave);
  }
  update();
}

}  // namespace zelkor::app
