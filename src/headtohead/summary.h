#pragma once
// The summary of a side's list, the last stage of its load: won, drawn and
// lost games and their shares, the games over and under the marks' goal
// line (or with both teams scoring or not) and their shares, the goals
// scored and conceded per game, and the flat-stake profit of the panel's
// profit choice; then their captions in the side panel's labels.
//
// The counts, shares and averages follow the goals of the minute window;
// the profit is settled on the full-time score (`scorft1`/`scorft2`),
// whatever the window, since a bet pays on the final result. Each back mode
// stakes the games priced on its own market and counts its returns among
// them; the lay modes stake the games with all three result prices
// (football/stakes.h).

#include <string>
#include <string_view>

#include "data/table.h"
#include "football/stakes.h"
#include "headtohead/options.h"

namespace zelkor::headtohead {

struct SummaryFigures {
  int won = 0, drawn = 0, lost = 0;  // `vallblw`, `vallbld`, `vallbll`
  int listed = 0;                    // `valtotal2`
  double wonShare = 0, drawnShare = 0, lostShare = 0;  // percent of the listed games
  int over = 0, under = 0;
  double overShare = 0, underShare = 0;  // percent of over + under
  double scoredPerGame = 0, concededPerGame = 0;  // `vallblgm`, `vallblgp`
  football::FlatStake stake;         // S and R of the profit mode
  double profit = 0;                 // `vallblprofit`, percent of the stakes
};

// The figures of `list` for the side's team `teamCode`.
SummaryFigures summarise(const Table& list, std::string_view teamCode, const SideOptions& o);

// The labels of the side panel.
struct SummaryCaptions {
  std::string lblw, lbld, lbll;     // counts, 3 characters
  std::string lblwp, lbldp, lbllp;  // shares, 6 characters and "%"
  std::string Label2;               // "Over/Under 2.5:" ... or "GG/NG:"
  std::string lblo, lblu, lblop, lblup;
  std::string lblgm, lblgp;         // 4 characters, two decimals
  std::string lblprofit;            // sign, 6 characters, "%"
  friend bool operator==(const SummaryCaptions&, const SummaryCaptions&) = default;
};

// A figure of a label: v rounded half away from zero to `decimals` places,
// right-aligned in `width` characters; one too wide for them widens the
// text, its digits are never cut.
std::string labelNumber(double v, int width, int decimals = 0);

// Rounded half away from zero; a figure too wide for its field widens it.
SummaryCaptions captionsOf(const SummaryFigures& s, MarkKind marks);
// "+  0.00%", "-100.00%": "+" for 0 or more.
std::string profitCaption(double profit);
// The caption of `Label2` for the marks.
std::string overUnderCaption(MarkKind marks);

}  // namespace zelkor::headtohead
