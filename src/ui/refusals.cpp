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
    if (putBack) putBack();
    prompter.tell(Icon::Error, title, e.message());
    return false;
  }
}

}  // namespace zelkor::ui
