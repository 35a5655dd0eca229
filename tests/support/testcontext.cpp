/*
 * Builds a context over the fixture's temporary folder and puts the fixture's own files and fakes
 * into the service slots the caller left empty.
 */
#include "support/testcontext.h"

namespace zelkor::testing {

TestContext::TestContext(const std::string& tag, FixedClock c)
    : clock(c), dir_(tag), files_(makeRealFiles()) {}

// ctx_ is declared last and so destroyed first, before the files and fakes it was given pointers
// to.
TestContext::~TestContext() = default;

Context& TestContext::open(Services extra) { return open(Folders::under(dir()), extra); }

Context& TestContext::open(const Folders& folders, Services s) {
  ctx_.reset();
  if (!s.files) s.files = files_.get();
  if (!s.clock) s.clock = &clock;
  if (!s.prompter) s.prompter = &prompter;
  if (!s.progress) s.progress = &progress;
  ctx_ = std::make_unique<Context>(folders, s);
  return *ctx_;
}

}  // namespace zelkor::testing
