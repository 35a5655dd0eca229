#pragma once
// The home page's launcher: the buttons that open the program's separate
// windows, the chooser of the private screens and the numbered example
// screens. The toolbar and the More popup run several of them as if
// clicked.
//
// Two flags keep a second copy from opening: `vpRatingFormIsOpen` while a
// rating maker opened here stands, `vplivegames` while the live statistics
// window does. Both go back to 0 when their window goes away, however it
// goes (or when it could not open at all).

#include <span>
#include <string_view>

#include "app/frame.h"
#include "private/examplebuttons.h"

namespace zelkor {
class Context;
}

namespace zelkor::app {

class Navigation;

// A row of the private screens chooser.
struct PrivateScreen {
  std::string_view window;
  std::string_view question;
  bool hi = false;           // "Hi!" and an empty line before the question
  bool gameArguments = false;  // the fixed game of `frmdrevan2`
  bool noGame = false;       // "9999999999"
  bool headToHeadAnswer = false;  // closes with "h2h" to ask for that page
};
std::span<const PrivateScreen> privateScreens();

class Launcher {
 public:
  explicit Launcher(Navigation& nav);

  void cmdratingmaker();  // "Zelkor Rating Maker"
  void cmdexport();       // "Export database in custom format"
  void cmdtoday();        // "Suggestions for today ! "
  void cmdPoisson();      // "Poisson Calculator"
  void cmdPortfolio();    // "Bets Tracker": the tracker, until it closes
  void cmdlivestats();
  void Command2();        // early alerts
  void Command3();        // advanced goals
  void cmdcheckalerts();  // "Check the next 3 days"
  void Label12();         // "Private exports"
  void cmdpeall();        // "Details and help here"
  // The numbered example buttons "1" to "20"; 17 to 20 are disabled.
  void cmdpe(int n);
  static bool exampleEnabled(int n) { return privatescreens::exampleButtonEnabled(n); }

  // The message of a chooser row ("Hi!", an empty line and the question).
  static std::string chooserMessage(const PrivateScreen& row);

 private:
  Context& ctx();
  Frame& frame();
  Navigation& nav_;
};

}  // namespace zelkor::app
