#pragma once
// Qt's model tester in a widget test: it reports through qWarning, and its
// reports begin "FAIL!"; a fixture holding one of these collects them to
// fail the test (other messages pass on).

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zelkor::testing {

class ModelFailures {
 public:
  ModelFailures() {
    current() = this;
    previous_ = qInstallMessageHandler(&ModelFailures::collect);
  }
  ~ModelFailures() {
    qInstallMessageHandler(previous_);
    current() = nullptr;
  }
  QStringList seen;

 private:
  static ModelFailures*& current() {
    static ModelFailures* f = nullptr;
    return f;
  }
  static void collect(QtMsgType type, const QMessageLogContext& c, const QString& msg) {
    if (current() && msg.contains("FAIL!")) current()->seen.append(msg);
    else if (current() && current()->previous_) current()->previous_(type, c, msg);
  }
  QtMessageHandler previous_ = nullptr;
};

}  // namespace zelkor::testing
