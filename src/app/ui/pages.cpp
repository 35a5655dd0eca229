#include "app/ui/pages.h"

#include "app/ui/mainwindow.h"
#include "app/ui/pageframe.h"

namespace zelkor::app {

void installPages(MainWindow& window) {
  // Every page is still the placeholder of a subsystem that is not built.
  (void)window;
}

}  // namespace zelkor::app
