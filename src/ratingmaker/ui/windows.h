#pragma once
// The rating maker's window `frmrating`, registered by name: modal, one
// copy at a time, opened with its 23 arguments by the home page, the
// upcoming grid, the value-rating list and the customer screens. The
// registration keeps the match index and the offered prices for the
// program's run, so a window opened again finds them built.

#include "data/context.h"
#include "ui/windowregistry.h"

namespace zelkor::ratingmaker::ui {

void registerRatingMakerWindows(zelkor::ui::WindowRegistry& registry, Context& ctx);

}  // namespace zelkor::ratingmaker::ui
