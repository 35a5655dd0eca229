#include "appui.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdlib>

#include "app/backup.h"
#include "support/programapplication.h"
#include "demodata/demodata.h"
#include "support/pictures.h"

namespace zelkor::app::uitest {

namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_app_ui", QSize(1366, 768)));

}  // namespace

namespace {
demodata::Options demoOptions() {
  demodata::Options o;
  o.today = Date::fromYmd(2025, 2, 19);
  return o;
}
}  // namespace

DemoFolder::DemoFolder() : FolderCopy(zelkor::testing::smallDemoTemplate(demoOptions()), "zk-appui") {}

LoadedWindow::LoadedWindow() {
  MainWindowOptions o;
  o.work = folder.work();
  o.prompter = &prompter;
  o.quit = [this](int code) { quits.push_back(code); };
  window_ = std::make_unique<MainWindow>(o);
  if (!window_->load()) throw std::runtime_error("the demo folder did not load");
  window_->init();
}

LoadedWindow::~LoadedWindow() = default;

void keepShot(QWidget& w, const std::string& name) {
  zelkor::testing::keepPicture(w.grab(), name + ".png", "ZK_SHOT_DIR");
}

Path programPath() {
  const char* bin = std::getenv("ZK_BIN_DIR");
  return Path(bin ? bin : "bin") / "zelkor";
}

ProgramRun runProgram(const Path& work) {
  ProgramRun run;
  // A sanitizer build of the program reports what the system libraries
  // under Qt keep at exit; the same rules as the test programs' apply.
  const Path rules = work / "lsan.supp";
  makeRealFiles()->writeAll(rules,
                            "leak:libfontconfig\nleak:libdbus-1\nleak:libQt6Core\nleak:libQt6Gui\n"
                            "leak:libQt6Widgets\nleak:libglib-2.0\nleak:libgobject-2.0\nleak:libX11\n"
                            "leak:libxkbcommon\n");
  const std::string cmd = "cd '" + work.string() + "' && QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions='" +
                          rules.string() + "' '" + programPath().string() + "' --quit-when-ready 2>/dev/null";
  run.output = zelkor::testing::runOutput(cmd, &run.status);
  return run;
}

}  // namespace zelkor::app::uitest
