#include "app/ui/picturebutton.h"

#include <QIcon>
#include <QPixmap>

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

}  // namespace zelkor::app
