#pragma once
// The program's own Application for a widget test program, made before the
// first test and removed after the last, so that errors of event handlers
// reach its notify() as in the program. Header only: the test programs
// that use it link the main window, the support library does not.
//
//   ::testing::Environment* const env =
//       ::testing::AddGlobalTestEnvironment(new ProgramApplication("test_settings_ui"));

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>

#include "app/ui/application.h"

namespace zelkor::testing {

class ProgramApplication : public ::testing::Environment {
 public:
  explicit ProgramApplication(std::string name) : name_(std::move(name)) {}
  void SetUp() override {
    argv_[0] = name_.data();
    if (!QApplication::instance()) app_ = std::make_unique<app::Application>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::string name_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<app::Application> app_;
};

}  // namespace zelkor::testing
