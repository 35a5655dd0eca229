/*
 * Gives a team's code as text and as a number: country "45" with number 7 becomes "45007" or
 * 45007.
 */
#include "world.h"

#include <cstdio>

namespace zelkor::demodata {

std::string Team::code() const {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", number % 1000);
  return country + digits;
}

int Team::codeKey() const {
  int c = 0;
  for (char ch : country) c = c * 10 + (ch - '0');
  return c * 1000 + number;
}

}  // namespace zelkor::demodata
