/*
 * Builds the window's opening state and puts the current rule back to none after a run.
 */
#include "advancedgoals/state.h"

namespace zelkor::advancedgoals {

AgsState AgsState::opening(Date today) {
  AgsState s;
  // The member initialisers supply the other opening values.
  s.vpdatameciplayed = today;
  return s;
}

void resetRule(AgsState& s) {
  for (std::string* code : {&s.vpagsexcludedgames, &s.vpagsexcludedleagues, &s.vpagsexcludedteamsh,
                            &s.vpagsexcludedteamsa, &s.vpagsonlygames, &s.vpagsonlyleagues, &s.vpagsonlyteamsh,
                            &s.vpagsonlyteamsa, &s.vpagsmarketoutcome})
    *code = std::string(kNoCode);
  // The loop above covers the codes alone; vpagsexcludedrecord and vpmarketcheck keep their
  // values.
  s.vpagsmarket = 0;
  s.vpagsmin1 = 1;
  s.vpagsmin2 = 90;
  s.vpagsnumbergoals = 99;
  s.vpcalculatetype = mode::kNone;
}

}  // namespace zelkor::advancedgoals
