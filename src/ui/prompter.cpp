#include "ui/prompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace zelkor::ui {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QMessageBox::Icon boxIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Error:
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::None: return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

// A window that stays on top (the wait window) would hide a box shown
// beneath it; the box then stays on top as well.
void keepAboveOnTopWindows(QWidget* box) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != box && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) {
      box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
      return;
    }
  }
}

}  // namespace

QtPrompter::QtPrompter(QWidget* parent) : parent_(parent) {}

QWidget* QtPrompter::owner() const {
  if (parent_) return parent_;
  return QApplication::activeWindow();
}

void QtPrompter::tell(Icon icon, std::string_view title, std::string_view text) {
  QMessageBox box(boxIcon(icon), qs(title), qs(text), QMessageBox::Ok, owner());
  box.setTextFormat(Qt::PlainText);
  keepAboveOnTopWindows(&box);
  box.exec();
}

bool QtPrompter::ask(std::string_view title, std::string_view text, Icon icon) {
  QMessageBox box(boxIcon(icon), qs(title), qs(text), QMessageBox::Yes | QMessageBox::No, owner());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  keepAboveOnTopWindows(&box);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtPrompter::input(std::string_view title, std::string_view label,
                                             std::string_view initial) {
  QInputDialog dialog(owner());
  dialog.setWindowTitle(qs(title));
  dialog.setLabelText(qs(label));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(qs(initial));
  keepAboveOnTopWindows(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

}  // namespace zelkor::ui
