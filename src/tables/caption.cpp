#include "tables/caption.h"

#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "tables/periods.h"

namespace zelkor::tables {

namespace {

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& p : items) {
    if (!out.empty()) out += ", ";
    out += trim(p);
  }
  return out;
}

constexpr std::string_view kResetHint = ". To reset click Table button on Menu Bar";

// The statistic tables number their venue and half 3 (all), 1, 2.
int fromThreeBased(int v) { return v == 3 ? 0 : v; }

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

std::string metricText(int vp3filtru1) {
  switch (vp3filtru1) {
    case 2: return "shots";
    case 3: return "shots on target";
    case 4: return "corners";
    case 5: return "ball possession";
    default: return "goals";
  }
}

}  // namespace

std::string periodText(int vplastdays) {
  switch (vplastdays) {
    case 1: return "last 30 days games";
    case 2: return "last 60 days games";
    case 3: return "last 5 games";
    case 4: return "last 10 games";
    default: return "all games";
  }
}

std::string venueText(int vphomeaway) {
  switch (vphomeaway) {
    case 1: return "home";
    case 2: return "away";
    default: return "home & away";
  }
}

std::string halfText(int vphalf12) {
  switch (vphalf12) {
    case 1: return "1st half";
    case 2: return "2nd half";
    default: return "entire game";
  }
}

std::string minuteWindowText(int vpintervalmin) {
  const auto w = minuteWindow(vpintervalmin);
  if (!w) return {};
  return "between " + std::to_string(w->first) + "-" + std::to_string(w->last) + " min";
}

CaptionInput CaptionInput::fromState(const ProgramState& s, int subPage) {
  CaptionInput c;
  c.vpalegerecorecta = s.selection.vpalegerecorecta;
  c.vptxttaracampsezon = s.selection.vptxttaracampsezon;
  c.subPage = subPage;
  const auto& t = s.tables;
  c.vplastdays = t.vplastdays;
  c.vphomeaway = t.vphomeaway;
  c.vphalf12 = t.vphalf12;
  c.vpintervalmin = t.vpintervalmin;
  c.vp3filtru1 = t.vp3filtru1;
  c.vp3filtru2 = t.vp3filtru2;
  c.vp2homeaway = t.vp2homeaway;
  c.vp2half12 = t.vp2half12;
  c.vp2filtru2 = t.vp2filtru2;
  c.vp2foragainst = t.vp2foragainst;
  c.vp2cmdover = t.vp2cmdover;
  c.vp2cmdunder = t.vp2cmdunder;
  c.vp2cmdscore = t.vp2cmdscore;
  c.vp2cmddifference = t.vp2cmddifference;
  c.vp2cmdhtft = t.vp2cmdhtft;
  c.vp3homeaway = t.vp3homeaway;
  c.vp3half12 = t.vp3half12;
  return c;
}

std::string zzafiseaszaundesunt(const CaptionInput& in) {
  const std::string selection = trim(in.vptxttaracampsezon);
  if (!in.vpalegerecorecta) return trim(selection + ", please select a season");
  auto halfOrWindow = [&] {
    return in.vpintervalmin != 0 && minuteWindow(in.vpintervalmin) ? minuteWindowText(in.vpintervalmin)
                                                                    : halfText(in.vphalf12);
  };
  std::string text;
  switch (in.subPage) {
    case 1:
      text = join({selection, periodText(in.vplastdays), venueText(in.vphomeaway), halfOrWindow()});
      break;
    case 2:
      text = join({selection, venueText(fromThreeBased(in.vp2homeaway)), halfText(fromThreeBased(in.vp2half12)),
                   statisticItem(in)});
      break;
    case 3: {
      // The standings of the More statistics sub-page, with what they count.
      std::vector<std::string> items = {selection, periodText(in.vplastdays), venueText(in.vphomeaway),
                                         halfOrWindow()};
      if (in.vp3filtru1 > 1)
        items.push_back(metricText(in.vp3filtru1) + " of the " + halfText(fromThreeBased(in.vp3filtru2)));
      text = join(items);
      break;
    }
    case 4:
      text = join({selection, venueText(fromThreeBased(in.vp3homeaway)), halfText(fromThreeBased(in.vp3half12))});
      break;
    default:
      return {};
  }
  return trim(text + std::string(kResetHint));
}

}  // namespace zelkor::tables
