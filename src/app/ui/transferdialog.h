#pragma once
// A transfer the user waits for: a small modal window with what is being
// fetched or sent, a progress bar and "Cancel". The transfer runs on a
// worker thread, so every window keeps painting; Cancel, Esc or the close
// button stop it, and the window closes once the transfer has ended.

#include <QDialog>

#include <exception>

#include "ui/backgroundtransfer.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zelkor::app {

class TransferDialog : public QDialog {
  Q_OBJECT

 public:
  TransferDialog(const QString& title, const QString& text, QWidget* parent = nullptr);

  // Runs `work` under the time-outs and limits of `bounds` and waits for its
  // end with the window open; the failure (null on success).
  std::exception_ptr run(ui::BackgroundTransfer::Work work, const TransferOptions& bounds);

  QPushButton* cmdcancel() const { return cancel_; }
  QProgressBar* bar() const { return bar_; }
  ui::BackgroundTransfer& transfer() { return transfer_; }

 public slots:
  void reject() override;

 private:
  ui::BackgroundTransfer transfer_;
  QLabel* text_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  std::exception_ptr failure_;
};

}  // namespace zelkor::app
