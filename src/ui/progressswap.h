#pragma once
// For the time of a computation, the context's Progress is another one:
// the window's LongRun (status line, bar and Esc), or a page's own label.
// The context gets its own back on every way out of the scope.

#include "data/context.h"

namespace zelkor::ui {

class ProgressSwap {
 public:
  // `progress` null: the context keeps its own.
  ProgressSwap(Context& ctx, Progress* progress) : ctx_(ctx), saved_(ctx.services().progress) {
    if (progress) ctx.services().progress = progress;
  }
  ~ProgressSwap() { ctx_.services().progress = saved_; }
  ProgressSwap(const ProgressSwap&) = delete;
  ProgressSwap& operator=(const ProgressSwap&) = delete;

 private:
  Context& ctx_;
  Progress* saved_;
};

}  // namespace zelkor::ui
