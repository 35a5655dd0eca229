#pragma once
// One transfer at a time on a worker thread, so that the window keeps
// painting and answering while bytes move. The work gets transfer options
// whose cancel token and progress callback belong to this object; its end
// (success or the exception it threw) is handed back on the window's
// thread. Esc pressed in the window of the Esc scope, or cancel(), stops
// the transfer within a fraction of a second; destroying the object stops
// it and waits for the worker.

#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <thread>

#include "platform/transfer.h"

class QWidget;

namespace zelkor::ui {

class BackgroundTransfer : public QObject {
  Q_OBJECT

 public:
  // Runs on the worker thread; throws to fail.
  using Work = std::function<void(const TransferOptions& options)>;
  // Runs on the window's thread; null when the work succeeded.
  using Done = std::function<void(std::exception_ptr failure)>;

  explicit BackgroundTransfer(QObject* parent = nullptr);
  ~BackgroundTransfer() override;

  // False (and nothing started) while another transfer runs. The work's
  // options take the time-outs and limits of `bounds`.
  bool start(Work work, const TransferOptions& bounds, Done done);
  void cancel();
  bool running() const { return running_; }
  bool cancelRequested() const { return cancel_.cancelled(); }

  // While a transfer runs, Esc in this widget's window stops it.
  void setEscScope(QWidget* scope) { escScope_ = scope; }

 signals:
  // Bytes so far and in all (0 while unknown), on the window's thread.
  void progress(quint64 soFar, quint64 total);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void finish(std::exception_ptr failure);

  std::thread worker_;
  CancelToken cancel_;
  bool running_ = false;
  Done done_;
  QPointer<QWidget> escScope_;
};

}  // namespace zelkor::ui
