#pragma once
// The early alerts' windows, registered by name, modal and single-copy:
// the alert window `frmearlyalert` (no argument) and the check
// `frmearlyalertcheck` (one argument, the source: 1 the next three days,
// 2 the upcoming list).

#include "alerts/ui/alertwindow.h"
#include "alerts/ui/checkwindow.h"
#include "data/context.h"
#include "ui/windowregistry.h"

namespace zelkor::alerts::ui {

void registerAlertWindows(zelkor::ui::WindowRegistry& registry, Context& ctx, CheckWindowOptions check = {},
                          AlertWindowOptions alert = {});

}  // namespace zelkor::alerts::ui
