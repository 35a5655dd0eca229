/*
 * Catches what event handlers throw and passes it to the active ErrorHandler while that is armed,
 * or prints it to stderr otherwise.
 */
#include "app/ui/application.h"

#include <cstdio>

#include "app/ui/errorhandler.h"

namespace zelkor::app {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("zelkor");
  setOrganizationName("zelkor");
}

bool Application::notify(QObject* receiver, QEvent* event) {
  ErrorHandler* handler = ErrorHandler::active();
  // The test is on handled() and not on handling(), because the report window runs its own event
  // loop inside the handler and needs its events.
  if (handler && handler->handled()) return true;
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    if (handler && handler->armed()) {
      handler->handleCurrent(ErrorHandler::procedureOf(receiver, event));
    } else {
      // The program is ending already (exit, unloading): nothing to restore.
      ErrorInfo e = ErrorHandler::describe(std::current_exception(), ErrorHandler::procedureOf(receiver, event));
      std::fprintf(stderr, "zelkor: error %d while ending: %s\n", e.number, e.message.c_str());
    }
  }
  return true;
}

}  // namespace zelkor::app
