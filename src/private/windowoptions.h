#pragma once
// How a customer screen's window looks, as data: each screen states its
// own, the window base (ui/screenwindow.h) applies them.

#include <string>
#include <vector>

namespace zelkor::privatescreens {

struct ScreenWindowOptions {
  std::string caption;
  bool modal = true;            // the opener waits until it closes
  bool maximised = false;       // opens maximised; else centred on the main window
  bool onTop = false;           // always on top
  bool minMaxButtons = false;   // a minimise and a maximise button in its title bar
  std::string icon = "zelkor.ico";  // in the pictures folder `imagini`
  std::vector<std::string> tabs;    // the pages of its page frame `pgf`, in order
  // The pages' object names, tab by tab; none: "Page1", "Page2", ... in order.
  std::vector<std::string> pageNames;
};

}  // namespace zelkor::privatescreens
