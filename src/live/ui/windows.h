#pragma once
// The live statistics window, registered by name: `frmlivestats`,
// modeless and single-copy, opened by the toolbar's and the home page's
// `cmdlivestats` (under the `vplivegames` guard) without arguments; and
// its team's form dialog `frmlivestatsform`, modal, opened by the live
// window's "Team's form".

#include "data/context.h"
#include "live/ui/livewindow.h"
#include "ui/windowregistry.h"

namespace zelkor::live::ui {

void registerLiveWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, LiveWindowHost host);

}  // namespace zelkor::live::ui
