#pragma once
// The numbered example buttons, one table for the launcher `frmsoftondemand`
// and the home page's buttons "1" to "20": the window each opens and its
// arguments. 12 opens a web page (the launcher) or nothing (the home
// page); 17 to 20 are disabled.

#include <array>
#include <string_view>

namespace zelkor::privatescreens {

struct ExampleButton {
  std::string_view window;  // empty: no window
  int arguments = 0;        // 0 none, 1 "9999999999", 2 "9999999999" and 1
};

inline constexpr int kExampleButtons = 20;
inline constexpr bool exampleButtonEnabled(int n) { return n >= 1 && n <= 16; }

// Button n (1 to 16); a button past them opens nothing.
inline ExampleButton exampleButton(int n) {
  constexpr std::array<ExampleButton, 16> kButtons = {{
      {"frmexample01"}, {"frmexample02"}, {"frmexample03"}, {"frmexample04"},
      {"frmexample05"}, {"frmexample06"}, {"frmexample07"}, {"frmexample08"},
      {"frmexample09"}, {"frmexample10"}, {"frmbrunsel", 1}, {""},
      {"frmexample13"}, {"frmexample14"}, {"frmexample15", 2}, {"frmexample16"},
  }};
  if (!exampleButtonEnabled(n)) return {};
  return kButtons[size_t(n - 1)];
}

}  // namespace zelkor::privatescreens
