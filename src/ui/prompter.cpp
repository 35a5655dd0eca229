/*
 * Asks and tells the user things through Qt's standard dialogs. Each method builds its dialog on
 * the stack, lifts it above windows that stay on top, and runs it in exec(), which blocks the
 * caller while events go on being handled. The outcome is then turned into the program's own
 * types, with an empty optional for a cancelled input, file or colour. Message texts are shown as
 * plain text, so markup characters in them appear literally.
 */
#include "ui/prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

namespace zelkor::ui {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QMessageBox::Icon boxIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Error:
    // Error and Stop look the same, as QMessageBox has one critical icon for both.
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::None: return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

// A window that stays on top (the wait window) would hide a box shown
// beneath it; the box then stays on top as well.
void keepAboveOnTopWindows(QWidget* box) {
  // Must be called before exec(): changing window flags hides a widget that is already visible.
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
  // The widget given at construction wins; otherwise the active window owns the dialog, and that
  // may be null, which gives a dialog without an owner.
  if (parent_) return parent_;
  return QApplication::activeWindow();
}

void QtPrompter::tell(Icon icon, std::string_view title, std::string_view text) {
  QMessageBox box(boxIcon(icon), qs(title), qs(text), QMessageBox::Ok, owner());
  box.setTextFormat(Qt::PlainText);
  keepAboveOnTopWindows(&box);
  box.exec();
}

// A question with two buttons: true when `yes` was pressed.
static bool question(QWidget* owner, Icon icon, std::string_view title, std::string_view text,
                     QMessageBox::StandardButton yes, QMessageBox::StandardButton no) {
  QMessageBox box(boxIcon(icon), qs(title), qs(text), yes | no, owner);
  box.setTextFormat(Qt::PlainText);
  // Enter answers yes, while Esc and the window's close button count as no, so dismissing the
  // question never agrees to it.
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  keepAboveOnTopWindows(&box);
  return box.exec() == yes;
}

bool QtPrompter::ask(std::string_view title, std::string_view text, Icon icon) {
  return question(owner(), icon, title, text, QMessageBox::Yes, QMessageBox::No);
}

std::optional<std::string> QtPrompter::input(std::string_view title, std::string_view label,
                                             std::string_view initial) {
  QInputDialog dialog(owner());
  dialog.setWindowTitle(qs(title));
  dialog.setLabelText(qs(label));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(qs(initial));
  keepAboveOnTopWindows(&dialog);
  // Cancelling gives no value, whereas OK on an empty field gives an empty string; callers can
  // tell the two apart.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

std::optional<std::string> QtPrompter::saveFile(std::string_view prompt, std::string_view proposedName,
                                                std::string_view extension) {
  QFileDialog dialog(owner());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog does not ask before an existing file is picked, so the returned path may name one
  // that a write would replace.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setLabelText(QFileDialog::FileName, qs(prompt));
  const QString ext = qs(extension).toLower();
  if (!ext.isEmpty()) {
    // The suffix is added when the typed name has none: with extension "TXT", "report" comes back
    // as "report.txt", and the first filter reads "TXT files (*.txt)".
    dialog.setDefaultSuffix(ext);
    dialog.setNameFilters({ext.toUpper() + " files (*." + ext + ")", "All files (*)"});
  }
  const QFileInfo proposed(qs(proposedName));
  // Only an absolute proposal chooses the folder. "/data/list.csv" opens in /data, but
  // "out/list.csv" opens in the current directory with just "list.csv" filled in.
  dialog.setDirectory(proposed.isAbsolute() ? proposed.absolutePath() : QDir::currentPath());
  dialog.selectFile(proposed.fileName());
  keepAboveOnTopWindows(&dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

bool QtPrompter::okCancel(std::string_view title, std::string_view text, Icon icon) {
  return question(owner(), icon, title, text, QMessageBox::Ok, QMessageBox::Cancel);
}

Answer QtPrompter::yesNoCancel(std::string_view title, std::string_view text, Icon icon) {
  QMessageBox box(boxIcon(icon), qs(title), qs(text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  owner());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  // Esc and the close button mean Cancel here, not No.
  box.setEscapeButton(QMessageBox::Cancel);
  keepAboveOnTopWindows(&box);
  const int pressed = box.exec();
  // Whatever is neither Yes nor No ends as Cancel.
  return pressed == QMessageBox::Yes ? Answer::Yes : pressed == QMessageBox::No ? Answer::No : Answer::Cancel;
}

std::optional<Rgb> QtPrompter::chooseColour(std::string_view title, const Rgb& initial) {
  QColorDialog dialog(QColor(initial.r, initial.g, initial.b), owner());
  dialog.setWindowTitle(qs(title));
  keepAboveOnTopWindows(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QColor c = dialog.selectedColor();
  // An invalid colour is treated like a cancel, so the caller never receives components without
  // meaning.
  if (!c.isValid()) return std::nullopt;
  return Rgb{c.red(), c.green(), c.blue()};
}

std::optional<std::string> QtPrompter::openFile(std::string_view prompt, std::string_view button,
                                                std::string_view title, std::string_view extension) {
  QFileDialog dialog(owner(), qs(title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Only a single file that already exists can be accepted, unlike in saveFile().
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setLabelText(QFileDialog::FileName, qs(prompt));
  dialog.setLabelText(QFileDialog::Accept, qs(button));
  const QString ext = qs(extension).toLower();
  // Without an extension no filter is set and files of every type are listed.
  if (!ext.isEmpty()) dialog.setNameFilters({ext.toUpper() + " files (*." + ext + ")"});
  dialog.setDirectory(QDir::currentPath());
  keepAboveOnTopWindows(&dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

void QtPrompter::tellFor(Icon icon, std::string_view title, std::string_view text, int seconds) {
  QMessageBox box(boxIcon(icon), qs(title), qs(text), QMessageBox::Ok, owner());
  box.setTextFormat(Qt::PlainText);
  keepAboveOnTopWindows(&box);
  // The box is the timer's context object, so if the user closes it first, its destruction cancels
  // the callback and the captured reference is never used late. A value of 3 waits 3000 ms; a
  // negative one counts as 0 and closes the box as soon as its event loop runs.
  QTimer::singleShot(std::max(0, seconds) * 1000, &box, [&box] { box.done(QMessageBox::Ok); });
  box.exec();
}

}  // namespace zelkor::ui
