/*
 * Builds the one-line caption that names the selection and the options in force.
 * CaptionInput::fromState gathers them from the program state into a plain value; selectionCaption
 * then picks the items that belong to the sub-page, has them turned into words, joins them with
 * commas and ends with the reset hint. Nothing is kept between calls, so equal input gives equal
 * text.
 */
#include "tables/caption.h"

#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "tables/periods.h"

namespace zelkor::tables {

namespace {

// Strips spaces and tabs only. For an all-blank string b reaches e, the second loop does not run
// and the result is empty.
std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& p : items) {
    // The separator depends on the text so far, not on the item's position, so a blank first item
    // leaves no leading comma: " ", "all games", "home" gives "all games, home".
    if (!out.empty()) out += ", ";
    out += trim(p);
  }
  return out;
}

constexpr std::string_view kResetHint = ". To reset click Table button on Menu Bar";

using football::CountedStatistic;
using football::Half;
using football::Period;
using football::Venue;

// With vp2foragainst at 1 the vp2cmd choices are not looked at; otherwise the first one set wins,
// in the order tested below.
std::string statisticItem(const CaptionInput& in) {
  if (in.vp2foragainst == 1) {
    switch (in.vp2filtru2) {
      case 1: return "penalty";
      case 2: return "own goals";
      case 3: return "goals/game";
      case 4: return "score or receive goal";
      case 5: return "shots";
      case 6: return "shots on target";
      case 7: return "corners";
      case 8: return "fouls";
      case 9: return "ball possession";
      case 10: return "custom";
      default: return " ";
    }
  }
  if (in.vp2cmdover == 1) return "over " + trim(in.cmbOver);
  if (in.vp2cmdunder == 1) return "under " + trim(in.cmbOver);
  if (in.vp2cmdscore == 1) return "correct score: " + trim(in.cmbscore);
  if (in.vp2cmddifference == 1) return "goals difference: " + trim(in.cmbdifference);
  if (in.vp2cmdhtft == 1) return "HT/FT: " + trim(in.cmbhtft) + "+" + trim(in.cmbhtft2);
  return " ";
}

std::string countedText(CountedStatistic counted) {
  switch (counted) {
    case CountedStatistic::Shots: return "shots";
    case CountedStatistic::ShotsOnTarget: return "shots on target";
    case CountedStatistic::Corners: return "corners";
    case CountedStatistic::Possession: return "ball possession";
    case CountedStatistic::Goals: break;
  }
  return "goals";
}

}  // namespace

std::string periodText(Period period) {
  switch (period) {
    case Period::Last30Days: return "last 30 days games";
    case Period::Last60Days: return "last 60 days games";
    case Period::Last5Games: return "last 5 games";
    case Period::Last10Games: return "last 10 games";
    case Period::All: break;
  }
  return "all games";
}

std::string venueText(Venue venue) {
  switch (venue) {
    case Venue::Home: return "home";
    case Venue::Away: return "away";
    case Venue::All: break;
  }
  return "home & away";
}

std::string halfText(Half half) {
  switch (half) {
    case Half::First: return "1st half";
    case Half::Second: return "2nd half";
    case Half::Whole: break;
  }
  return "entire game";
}

std::string minuteWindowText(int minuteWindow) {
  // The parameter hides the function of the same name, hence the namespace in the call.
  const auto w = tables::minuteWindow(minuteWindow);
  if (!w) return {};
  return "between " + std::to_string(w->first) + "-" + std::to_string(w->last) + " min";
}

CaptionInput CaptionInput::fromState(const ProgramState& s, int subPage) {
  CaptionInput c;
  // Assigns only the inherited counting options, which sub-pages 1 and 3 read; sub-pages 2 and 4
  // have venue and half fields of their own, set below.
  static_cast<CountingOptions&>(c) = CountingOptions::fromState(s);
  c.vpalegerecorecta = s.selection.vpalegerecorecta;
  c.vptxttaracampsezon = s.selection.vptxttaracampsezon;
  c.subPage = subPage;
  const auto& t = s.tables;
  c.statisticTablesVenue = football::venueFromThreeBased(t.vp2homeaway);
  c.statisticTablesHalf = football::halfFromThreeBased(t.vp2half12);
  c.vp2filtru2 = t.vp2filtru2;
  c.vp2foragainst = t.vp2foragainst;
  c.vp2cmdover = t.vp2cmdover;
  c.vp2cmdunder = t.vp2cmdunder;
  c.vp2cmdscore = t.vp2cmdscore;
  c.vp2cmddifference = t.vp2cmddifference;
  c.vp2cmdhtft = t.vp2cmdhtft;
  c.groupsVenue = football::venueFromThreeBased(t.vp3homeaway);
  c.groupsHalf = football::halfFromThreeBased(t.vp3half12);
  return c;
}

std::string selectionCaption(const CaptionInput& in) {
  const std::string selection = trim(in.vptxttaracampsezon);
  // Returns before the sub-page is looked at, so the prompt is the same on every sub-page and
  // carries no reset hint.
  if (!in.vpalegerecorecta) return trim(selection + ", please select a season");
  auto halfOrWindow = [&] {
    // A minute window takes the place of the half. A number that minuteWindow does not know falls
    // back to the half, since its text would be empty.
    return in.minuteWindow != 0 && minuteWindow(in.minuteWindow) ? minuteWindowText(in.minuteWindow)
                                                                  : halfText(in.half);
  };
  std::string text;
  switch (in.subPage) {
    case 1:
      text = join({selection, periodText(in.period), venueText(in.venue), halfOrWindow()});
      break;
    case 2:
      text = join({selection, venueText(in.statisticTablesVenue), halfText(in.statisticTablesHalf), statisticItem(in)});
      break;
    case 3: {
      // The standings of the More statistics sub-page, with what they count.
      std::vector<std::string> items = {selection, periodText(in.period), venueText(in.venue), halfOrWindow()};
      // Goals add no item. statisticHalf is separate from the half in the items above: shots with
      // Half::First add "shots of the 1st half".
      if (in.counted != CountedStatistic::Goals)
        items.push_back(countedText(in.counted) + " of the " + halfText(in.statisticHalf));
      text = join(items);
      break;
    }
    case 4:
      text = join({selection, venueText(in.groupsVenue), halfText(in.groupsHalf)});
      break;
    default:
      // An unknown sub-page gets an empty caption, without the hint.
      return {};
  }
  return trim(text + std::string(kResetHint));
}

}  // namespace zelkor::tables
