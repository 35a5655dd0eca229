/*
 * Shows the error report as a modal dialog with the report lines, the advice and a note on the
 * user's data. The text in lines_ stays unaltered for sending and saving, while the labels show a
 * copy with added break points. "Send data" hands the lines to sender_ when one is set and
 * otherwise appends them to the local report file. The outcome is left in sent_ for the caller to
 * read after the dialog closes.
 */
#include "app/ui/errorreport.h"

#include <QHBoxLayout>

#include <algorithm>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelkor::app {

namespace {
// The heading closes the window when clicked.
class Heading : public QLabel {
 public:
  // The dialog is passed on as the label's parent too, so it owns the label that points back to
  // it.
  Heading(const QString& text, QDialog* dialog) : QLabel(text, dialog), dialog_(dialog) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dialog_->reject();
  }

 private:
  QDialog* dialog_;
};

QString q(const std::string& s) { return QString::fromStdString(s); }

// A long statement without blanks would widen the window past the screen:
// on the screen it may break after every 40 characters.
QString breakable(const std::string& s) {
  // Counts the characters since the last blank or break point. A word of 85 characters gets break
  // points after the 40th and the 80th; two words of 30 with a blank between them get none,
  // because the blank sets the count back to 0.
  QString out;
  int run = 0;
  for (QChar c : q(s)) {
    out += c;
    run = c.isSpace() ? 0 : run + 1;
    if (run == 40) {
      // U+200B is the zero width space: it shows nothing, but a line may wrap at it.
      out += QChar(0x200B);
      run = 0;
    }
  }
  return out;
}
}  // namespace

ErrorReportWindow::ErrorReportWindow(const ErrorReport& report, const QString& dataNote, Files& files,
                                     Clock& clock, Prompter& prompter, const Path& workFolder, const Path& logo,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowCloseButtonHint),
      lines_(report.lines()),
      files_(files),
      clock_(clock),
      prompter_(prompter),
      reportFile_(reportFilePath(workFolder, report.userCode)) {
  setObjectName("frmerori");
  setWindowTitle("Error ");
  setModal(true);

  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* picture = new QLabel(this);
  picture->setObjectName("imglogo");
  QPixmap p(q(logo.string()));
  // A logo that cannot be loaded gives a null pixmap, and the label stays empty. The height is
  // capped, never enlarged: 200 pixels become 72, while 50 stay 50.
  if (!p.isNull()) picture->setPixmap(p.scaledToHeight(std::min(p.height(), 72), Qt::SmoothTransformation));
  top->addWidget(picture);
  heading_ = new Heading("It seems that an error occurred. All data regarding errors have been saved.", this);
  heading_->setObjectName("lblheading");
  heading_->setWordWrap(true);
  QFont hf = heading_->font();
  hf.setBold(true);
  hf.setPointSizeF(hf.pointSizeF() * 1.15);
  heading_->setFont(hf);
  top->addWidget(heading_, 1);
  column->addLayout(top);

  auto* please = new QLabel("Please send me the following data in order to try to fix the bug. ", this);
  column->addWidget(please);
  // The array counts from 0 and the object names from 1, so lines_[0] is shown in lblline1, in
  // step with line(1).
  for (size_t k = 0; k < lines_.size(); ++k) {
    auto* l = new QLabel(breakable(lines_[k]), this);
    l->setObjectName(QString("lblline%1").arg(k + 1));
    // Error texts can hold characters such as "<" that a label left to detect the format might
    // take for markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lineLabels_[k] = l;
    column->addWidget(l);
  }

  advice_ = new QPlainTextEdit(this);
  advice_->setObjectName("edteroarecomment");
  advice_->setReadOnly(true);
  // The advice's two sentences are joined by a carriage return; shown as
  // two paragraphs.
  advice_->setPlainText(q(report.advice()).replace('\r', '\n'));
  advice_->setMinimumHeight(advice_->fontMetrics().lineSpacing() * 6);
  column->addWidget(advice_);

  note_ = new QLabel(dataNote, this);
  note_->setObjectName("lbldata");
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);
  // A hidden label takes no room in the layout, so an empty note leaves no gap.
  note_->setVisible(!dataNote.isEmpty());
  column->addWidget(note_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  send_ = new QPushButton("Send data ", this);
  send_->setObjectName("cmdsend");
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("cmdcancel");
  buttons->addWidget(send_);
  buttons->addWidget(cancel_);
  column->addLayout(buttons);

  connect(send_, &QPushButton::clicked, this, &ErrorReportWindow::send);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(640);
}

// k counts from 1. For k = 0 the index wraps to a huge size_t, and at() throws std::out_of_range
// instead of reading outside the array.
QString ErrorReportWindow::line(int k) const { return q(lines_.at(size_t(k - 1))); }

QString ErrorReportWindow::advice() const { return advice_->toPlainText(); }

QString ErrorReportWindow::dataNote() const { return note_->text(); }

void ErrorReportWindow::send() {
  // A set sender takes the place of the local save below, and the dialog closes whatever result it
  // returns.
  if (sender_) {
    sent_ = sender_(lines_);
    accept();
    return;
  }
  try {
    // The entry is stamped with the time of the click, not with the time of the error that the
    // report carries.
    appendReportFile(files_, reportFile_, reportEntry(lines_, clock_.now()));
    // Reached only when the append did not throw; a failed save skips it and shows the warning
    // instead.
    sent_ = true;
    prompter_.tell(Icon::Information, "Info.",
                   "The report was saved in the file " + reportFile_.string() +
                       ".\nSending it to the server is not available in this version yet; please send that "
                       "file to the support.");
  } catch (const std::exception& e) {
    prompter_.tell(Icon::Warning, "Info.", std::string("The report could not be saved: ") + e.what());
  }
  // Closes the dialog after a failed save as well, so the handler waiting in exec() can go on.
  accept();
}

}  // namespace zelkor::app
