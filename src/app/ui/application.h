#pragma once
// The program's QApplication: every event goes through notify(), where an
// uncaught error of any event handler reaches the ErrorHandler. Once the
// handler has run, the program is ending and no further event is
// delivered.

#include <QApplication>

namespace zelkor::app {

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zelkor::app
