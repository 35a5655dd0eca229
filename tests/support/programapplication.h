#pragma once
// The program's own Application for a widget test program, made before the
// first test and removed after the last, so that errors of event handlers
// reach its notify() as in the program. Header only: the test programs
// that use it link the main window, the support library does not.
//
//   ::testing::Environment* const env =
//       ::testing::AddGlobalTestEnvironment(new ProgramApplication("test_settings_ui"));
//
// Given a screen size, the offscreen platform (the suite's) gets one screen
// of that size, without window frames, instead of its own 800x600: the
// windows that fill or centre on the screen then meet the one the program
// is made for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/ui/application.h"

namespace zelkor::testing {

class ProgramApplication : public ::testing::Environment {
 public:
  explicit ProgramApplication(std::string name, QSize screen = {}) : name_(std::move(name)), screen_(screen) {}
  void SetUp() override {
    argv_[0] = name_.data();
    if (QApplication::instance()) return;
    if (screen_.isValid()) useScreen();
    app_ = std::make_unique<app::Application>(argc_, argv_);
  }
  void TearDown() override {
    app_.reset();
    if (!config_.empty()) std::filesystem::remove(config_);
  }

 private:
  void useScreen() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) != "offscreen") return;
    config_ = std::filesystem::temp_directory_path() / ("zk-screen-" + std::to_string(getpid()) + ".json");
    std::ofstream(config_) << "{\"windowframemargins\": false, \"screens\": [{\"name\": \"screen\", \"x\": 0, "
                              "\"y\": 0, \"width\": "
                           << screen_.width() << ", \"height\": " << screen_.height()
                           << ", \"logicalDpi\": 96, \"logicalBpi\": 96, \"dpr\": 1}]}\n";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config_.string()).c_str(), 1);
  }

  std::string name_;
  QSize screen_;
  std::filesystem::path config_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<app::Application> app_;
};

}  // namespace zelkor::testing
