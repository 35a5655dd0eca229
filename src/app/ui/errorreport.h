#pragma once
// The error report window `frmerori`: the nine report lines, the advice
// for the error number, what happens to the user's data, and the buttons
// "Send data " (`cmdsend`) and "Cancel" (`cmdcancel`). Sending writes the
// report text to the local file named after the user code; the upload to
// the maker's server is not available yet, and the window says so. A
// click on the heading closes the window like Cancel.

#include <QDialog>

#include <functional>

#include "app/errorlog.h"
#include "platform/services.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zelkor::app {

class ErrorReportWindow : public QDialog {
  Q_OBJECT

 public:
  // `dataNote` tells what becomes of the data folder (the restore and the
  // aside copy); shown under the advice when not empty.
  ErrorReportWindow(const ErrorReport& report, const QString& dataNote, Files& files, Clock& clock,
                    Prompter& prompter, const Path& workFolder, const Path& logo, QWidget* parent = nullptr);

  QString line(int k) const;  // report line 1 to 9 as shown
  QString advice() const;
  QString dataNote() const;
  Path reportFile() const { return reportFile_; }
  bool sent() const { return sent_; }

  QPushButton* cmdsend() const { return send_; }
  QPushButton* cmdcancel() const { return cancel_; }
  QLabel* heading() const { return heading_; }

  // Sends the report (saves and uploads it) instead of only saving it;
  // true when it was saved.
  using Sender = std::function<bool(const std::array<std::string, 9>& lines)>;
  void setSender(Sender sender) { sender_ = std::move(sender); }

 private:
  void send();

  std::array<std::string, 9> lines_;
  std::array<QLabel*, 9> lineLabels_{};
  QLabel* heading_;
  QLabel* note_;
  QPlainTextEdit* advice_;
  QPushButton* send_;
  QPushButton* cancel_;
  Files& files_;
  Clock& clock_;
  Prompter& prompter_;
  Path reportFile_;
  bool sent_ = false;
  Sender sender_;
};

}  // namespace zelkor::app
