#pragma once
// A context over a fresh temporary folder, with real files and the fakes
// as its services. The fixtures built on it add their own tables, folders
// and services; each opens the context once its folder is ready.

#include <memory>
#include <string>

#include "data/context.h"
#include "support/fakes.h"
#include "support/tempdir.h"

namespace zelkor::testing {

class TestContext {
 public:
  // `tag` names the temporary folder; `clock` is the time the context sees.
  explicit TestContext(const std::string& tag, FixedClock clock = {});
  ~TestContext();
  TestContext(const TestContext&) = delete;
  TestContext& operator=(const TestContext&) = delete;

  Context& ctx() { return *ctx_; }
  const Context& ctx() const { return *ctx_; }
  const Path& dir() const { return dir_.path(); }
  Files& realFiles() { return *files_; }

  // A fresh context over `folders` (by default the program folders under
  // dir()), as a new start of the program makes: the old one is dropped
  // first, releasing its locks. Every service `extra` leaves empty is the
  // real files or one of the fakes.
  Context& open(Services extra = {});
  Context& open(const Folders& folders, Services extra = {});
  // Drops the context; a fixture whose own services it uses calls this
  // before they go.
  void close() { ctx_.reset(); }

  FixedClock clock;
  ScriptedPrompter prompter;
  EscProgress progress;

 private:
  TempDir dir_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Context> ctx_;
};

}  // namespace zelkor::testing
