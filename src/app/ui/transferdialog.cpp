#include "app/ui/transferdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelkor::app {

TransferDialog::TransferDialog(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), transfer_(this) {
  setWindowTitle(title);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setModal(true);
  auto* column = new QVBoxLayout(this);
  text_ = new QLabel(text, this);
  text_->setTextFormat(Qt::PlainText);
  column->addWidget(text_);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 0);  // busy until the size is known
  column->addWidget(bar_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("cmdcancel");
  buttons->addWidget(cancel_);
  column->addLayout(buttons);
  setMinimumWidth(360);

  connect(cancel_, &QPushButton::clicked, this, &TransferDialog::reject);
  connect(&transfer_, &ui::BackgroundTransfer::progress, this, [this](quint64 soFar, quint64 total) {
    if (total == 0) return;
    bar_->setRange(0, 100);
    bar_->setValue(int(soFar * 100 / total));
  });
}

std::exception_ptr TransferDialog::run(ui::BackgroundTransfer::Work work, const TransferOptions& bounds) {
  failure_ = nullptr;
  const bool started = transfer_.start(std::move(work), bounds, [this](std::exception_ptr failure) {
    failure_ = failure;
    done(failure ? QDialog::Rejected : QDialog::Accepted);
  });
  if (!started) return nullptr;
  exec();
  return failure_;
}

void TransferDialog::reject() {
  // The window stays until the transfer has let go of its files.
  if (transfer_.running()) {
    transfer_.cancel();
    cancel_->setEnabled(false);
    text_->setText("Cancelling...");
    return;
  }
  QDialog::reject();
}

}  // namespace zelkor::app
