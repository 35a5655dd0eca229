#pragma once
// The texts of a customer screen's progress label (`lblwaitechipa`), in
// the order a calculation shows them: the stages, then a line per team or
// per game.

#include <string>
#include <string_view>

#include "data/numfmt.h"

namespace zelkor::privatescreens {

namespace caption {
inline constexpr std::string_view kProcessing = "Processing...";
inline constexpr std::string_view kCreateDatabase = "Processing...create the database";
inline constexpr std::string_view kDeleteGames = "Processing...delete the unnecessary games.";
inline constexpr std::string_view kExportExcel = "Processing...export the database to EXCEL";
// The label above it (`lblwait`).
inline constexpr std::string_view kPleaseWait = "Please wait....this may take a while";
// `frmsorb` after its single-league deletion.
inline constexpr std::string_view kUnnecessaryDeleted = "The unnecessary games deleted.....";
}  // namespace caption

// "<league>.   Processing team no <i> out of <n>": a point and three blanks
// after the league's name.
inline std::string teamCaption(std::string_view league, int i, int n) {
  return std::string(league) + ".   Processing team no " + std::to_string(i) + " out of " + std::to_string(n);
}

// "Processing game no <n> out of <m>".
inline std::string gameCaption(int n, int m) {
  return "Processing game no " + std::to_string(n) + " out of " + std::to_string(m);
}

// "Set <a>-<b> .Processing game no <n> out of <m>": a typed set's two
// numbers right-aligned in two characters ("Set 10- 5 .Processing ...").
inline std::string setGameCaption(int a, int b, int n, int m) {
  return "Set " + numfmt::str(a, 2) + "-" + numfmt::str(b, 2) + " ." + gameCaption(n, m);
}

// "Processing.... game no. <n>", n right-aligned in five characters
// (`frmquilp`, which cannot be stopped).
inline std::string numberedGameCaption(int n) { return "Processing.... game no. " + numfmt::str(n, 5); }

// "Processing.... game no. <n> out of <m>    Press ESC key in order to
// interrupt the process!", both numbers in five characters: the screens
// that stop on Esc.
inline std::string stoppableGameCaption(int n, int m) {
  return numberedGameCaption(n) + " out of " + numfmt::str(m, 5) +
         "    Press ESC key in order to interrupt the process!";
}

}  // namespace zelkor::privatescreens
