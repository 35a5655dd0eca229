#pragma once
// The selection caption above the pages (`zzafiseaszaundesunt`): the
// selection and the options in force on the chosen sub-page.

#include <string>

#include "tables/options.h"

namespace zelkor {
struct ProgramState;
class Context;
}

namespace zelkor::tables {

// What the caption reads: the selection, the sub-page shown (position of
// `pgfView`) and the options of that sub-page. The list texts are those of
// the statistic tables' lists as they stand.
// Normal tables and More statistics tables read the counting options.
struct CaptionInput : CountingOptions {
  bool vpalegerecorecta = false;
  std::string vptxttaracampsezon = " ";
  int subPage = 1;
  // Statistic tables.
  football::Venue statisticTablesVenue = football::Venue::All;  // `vp2homeaway`
  football::Half statisticTablesHalf = football::Half::Whole;   // `vp2half12`
  int vp2filtru2 = 3;
  int vp2foragainst = 1;
  int vp2cmdover = 0, vp2cmdunder = 0, vp2cmdscore = 0, vp2cmddifference = 0, vp2cmdhtft = 0;
  std::string cmbOver, cmbscore, cmbdifference, cmbhtft, cmbhtft2;
  // Group vs group.
  football::Venue groupsVenue = football::Venue::All;  // `vp3homeaway`
  football::Half groupsHalf = football::Half::Whole;   // `vp3half12`

  // The program-wide variables; the list texts stay empty for the page to
  // set.
  static CaptionInput fromState(const ProgramState& state, int subPage);
};

// The caption's text, trimmed.
std::string selectionCaption(const CaptionInput& in);

// The caption's items, also for the page's own labels.
std::string periodText(football::Period period);  // "all games", "last 30 days games", ...
std::string venueText(football::Venue venue);     // "home & away", "home", "away"
std::string halfText(football::Half half);        // "entire game", "1st half", "2nd half"
std::string minuteWindowText(int minuteWindow);   // "between 0-10 min"; "" for none

}  // namespace zelkor::tables
