/*
 * Runs a caller's function and turns a refusal it throws into a message box and a false result,
 * while other exceptions travel on unchanged.
 */
#include "ui/refusals.h"

#include "platform/failure.h"

namespace zelkor::ui {

bool runTellingRefusals(Prompter& prompter, std::string_view title, const std::function<void()>& run) {
  return runTellingRefusals(prompter, title, run, {});
}

bool runTellingRefusals(Prompter& prompter, std::string_view title, const std::function<void()>& run,
                        const std::function<void()>& putBack) {
  try {
    run();
    return true;
  } catch (const Failure& e) {
    if (!e.isRefusal()) throw;
    // Runs inside the handler, outside the try: an exception from putBack leaves this function and
    // the box is not shown.
    if (putBack) putBack();
    tellRefusal(prompter, title, e);
    return false;
  }
}

bool tellRefusal(Prompter& prompter, std::string_view title, const std::exception& e) {
  const auto* f = dynamic_cast<const Failure*>(&e);
  if (!f || !f->isRefusal()) return false;
  prompter.tell(Icon::Error, title, f->message());
  return true;
}

}  // namespace zelkor::ui
