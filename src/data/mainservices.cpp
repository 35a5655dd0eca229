/*
 * Plays the end-of-calculation tones through the context's sound service if the option is on.
 */
#include "data/mainservices.h"

namespace zelkor {

void endOfCalculationSignal(Context& ctx) {
  if (ctx.state().options.vpbeep != 1) return;
  Sound& sound = ctx.sound();
  for (int frequency : {1500, 1000, 1500, 1000}) sound.beep(frequency, 300);
}

}  // namespace zelkor
