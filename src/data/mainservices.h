#pragma once
// Small services of the main window that engines of every subsystem call.

#include "data/context.h"

namespace zelkor {

// The end-of-calculation signal (`zz_beep`): four tones, 1500 Hz, 1000 Hz,
// 1500 Hz and 1000 Hz of 300 ms each, one after the other, when the beep
// setting `vpbeep` is 1; nothing otherwise.
void endOfCalculationSignal(Context& ctx);

}  // namespace zelkor
