// The start program: the working folder, the error handler, the splash, a
// second of waiting, the main window, and the event loop.
//
// With --quit-when-ready (or ZK_QUIT_WHEN_READY=1) the program prints every
// message instead of showing it, prints "ready" as soon as its main window
// is up and answers events, and quits. Benchmarks (which measure the
// child's time and memory themselves) and tests start it that way.

#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/ui/application.h"
#include "app/ui/errorhandler.h"
#include "app/ui/errorreport.h"
#include "app/ui/mainwindow.h"
#include "app/ui/splash.h"
#include "platform/files.h"

namespace {

using namespace zelkor;

// Messages on standard output, every question answered No.
class PrintingPrompter : public Prompter {
 public:
  void tell(Icon, std::string_view title, std::string_view text) override {
    std::printf("message: %.*s: %.*s\n", int(title.size()), title.data(), int(text.size()), text.data());
    std::fflush(stdout);
  }
  bool ask(std::string_view title, std::string_view text, Icon) override {
    tell(Icon::Question, title, text);
    return false;
  }
  std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
};

bool quitWhenReady(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--quit-when-ready") == 0) return true;
  const char* env = std::getenv("ZK_QUIT_WHEN_READY");
  return env && std::strcmp(env, "1") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelkor::app;
  // A write past a file-size limit fails and is told, as a full disk is.
  zelkor::failWritesPastTheSizeLimit();
  const bool automatic = quitWhenReady(argc, argv);
  Application application(argc, argv);

  // The folder the program was started in is its working folder.
  const Path work = std::filesystem::current_path();

  ErrorHandler handler(work);
  handler.install();
  PrintingPrompter printing;
  if (automatic)
    handler.onReport = [&](ErrorReportWindow& report) {
      for (int k = 1; k <= 9; ++k) printing.tell(Icon::Error, "Error ", report.line(k).toStdString());
      printing.tell(Icon::Error, "Error ", report.dataNote().toStdString());
      report.reject();
    };

  Splash splash(Folders::under(work).imagini / "logozelkor1.png");
  splash.open();
  // The start waits a second with the splash on the screen, handling no
  // events.
  std::this_thread::sleep_for(std::chrono::seconds(1));

  std::unique_ptr<MainWindow> window;
  try {
    MainWindowOptions options;
    options.work = work;
    if (automatic) options.prompter = &printing;
    window = std::make_unique<MainWindow>(options);
    window->setErrorHandler(&handler);
    LoadHooks hooks{[&](const std::string& text) { splash.setProgress(QString::fromStdString(text)); },
                    [&] { splash.hideProgress(); }};
    if (!window->load(hooks)) return 2;
    window->init();
    // Without a window manager (a bare X server) maximising does nothing:
    // the window takes the screen's size itself.
    if (QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
    window->showMaximized();
  } catch (...) {
    handler.handleCurrent("FRMZELKOR0.Load");
    return 1;
  }

  if (automatic)
    QTimer::singleShot(0, window.get(), [&] {
      std::printf("ready\n");
      std::fflush(stdout);
      window->unload();
    });

  const int rc = application.exec();
  return handler.handled() ? 1 : rc;
}
