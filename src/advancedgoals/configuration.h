#pragma once
// The saved configurations of the advanced goals window (`advancedgoals01`
// .. , one settings row each). Every opening of the window writes slot 1
// with the default below, byte for byte, so configuration 1 is always
// "Default": 149 characters of control values, then the name.

#include <string_view>

namespace zelkor::advancedgoals {

inline constexpr std::string_view kAgsDefaultConfiguration = "052005202200124012410119005000119005001 1.00 3.001 1.00 3.000111011501050111011501050111011501050111011501050111011501050019000190001909011 1.00 3.00Default";
inline constexpr std::string_view kAgsDefaultConfigurationKey = "advancedgoals01";

}  // namespace zelkor::advancedgoals
