#pragma once
// The Upcoming page's hidden `cmdpoissonexport` (action 11 of the grid's
// menu): every game the list shows, in its order, priced by the Poisson
// model into the work table `poisson` and written to "ZelkorPoisson.xls".

#include "data/context.h"

namespace zelkor::upcoming::ui {

class UpcomingPage;

void poissonExport(Context& ctx, UpcomingPage& page);

}  // namespace zelkor::upcoming::ui
