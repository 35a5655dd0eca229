#pragma once
// The selection caption above the pages (`zzafiseaszaundesunt`) and the
// option reset of a new selection (`zzresetcontroale`): the caption tells
// the selection and the options in force on the chosen sub-page.

#include <string>

namespace zelkor {
struct ProgramState;
class Context;
}

namespace zelkor::tables {

// What the caption reads: the selection, the sub-page shown (position of
// `pgfView`) and the options of that sub-page. The list texts are those of
// the statistic tables' lists as they stand.
struct CaptionInput {
  bool vpalegerecorecta = false;
  std::string vptxttaracampsezon = " ";
  int subPage = 1;
  // Normal tables and More statistics tables.
  int vplastdays = 5;
  int vphomeaway = 0;
  int vphalf12 = 0;
  int vpintervalmin = 0;
  int vp3filtru1 = 1;
  int vp3filtru2 = 3;
  // Statistic tables.
  int vp2homeaway = 3;
  int vp2half12 = 3;
  int vp2filtru2 = 3;
  int vp2foragainst = 1;
  int vp2cmdover = 0, vp2cmdunder = 0, vp2cmdscore = 0, vp2cmddifference = 0, vp2cmdhtft = 0;
  std::string cmbOver, cmbscore, cmbdifference, cmbhtft, cmbhtft2;
  // Group vs group.
  int vp3homeaway = 3;
  int vp3half12 = 3;

  // The program-wide variables; the list texts stay empty for the page to
  // set.
  static CaptionInput fromState(const ProgramState& state, int subPage);
};

// The caption's text, trimmed.
std::string zzafiseaszaundesunt(const CaptionInput& in);

// The caption's items, also for the page's own labels.
std::string periodText(int vplastdays);
std::string venueText(int vphomeaway);          // 0 "home & away", 1 "home", 2 "away"
std::string halfText(int vphalf12);             // 0 "entire game", 1 "1st half", 2 "2nd half"
std::string minuteWindowText(int vpintervalmin);  // "between 0-10 min"; "" for none

}  // namespace zelkor::tables
