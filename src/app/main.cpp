// The start program: the working folder, the error handler, the splash, a
// second of waiting, the main window, and the event loop.
//
// With --quit-when-ready (or ZK_QUIT_WHEN_READY=1) the program prints every
// message instead of showing it, quits as soon as its main window is up
// and answers events, and prints one line with its figures: the
// milliseconds since the process started, its resident memory and the size
// of its data folder. Benchmarks and tests start it that way.

#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/ui/application.h"
#include "app/ui/errorhandler.h"
#include "app/ui/errorreport.h"
#include "app/ui/mainwindow.h"
#include "app/ui/splash.h"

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

long residentKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Milliseconds since the process was started, as the system counts them.
long sinceProcessStart() {
  std::ifstream stat("/proc/self/stat"), up("/proc/uptime");
  std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  double uptime = 0;
  up >> uptime;
  size_t close = s.rfind(')');
  if (close == std::string::npos) return -1;
  // Field 22 (starttime) counted from the field after the command name.
  const char* p = s.c_str() + close + 2;
  for (int field = 3; field < 22 && *p; ++field) p = std::strchr(p, ' ') ? std::strchr(p, ' ') + 1 : p + std::strlen(p);
  const double ticks = std::atof(p);
  return long((uptime - ticks / double(sysconf(_SC_CLK_TCK))) * 1000.0);
}

long folderKb(const std::filesystem::path& dir) {
  std::error_code ec;
  uintmax_t total = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file(ec)) total += e.file_size(ec);
  return long(total / 1024);
}

bool quitWhenReady(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--quit-when-ready") == 0) return true;
  const char* env = std::getenv("ZK_QUIT_WHEN_READY");
  return env && std::strcmp(env, "1") == 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zelkor::app;
  QElapsedTimer inProcess;
  inProcess.start();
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
      std::printf("ready ms_since_start=%ld ms_in_process=%lld rss_kb=%ld baze_kb=%ld\n", sinceProcessStart(),
                  static_cast<long long>(inProcess.elapsed()), residentKb(),
                  folderKb(Folders::under(work).baze));
      std::fflush(stdout);
      window->unload();
    });

  const int rc = application.exec();
  return handler.handled() ? 1 : rc;
}
