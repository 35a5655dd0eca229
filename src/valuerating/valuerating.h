#pragma once
// The value rating page's engine: the refill of `ratingv` with the coming
// games of a range or the games of chosen seasons, each priced from the
// similar earlier games of its league (zz_ratingv), the flags of the whole
// list again from the highlight panel (zz_ratingv_high) and the view
// filter of the show panel and the value list (zz_ratingv_filter).
//
// A page collects its controls into RatingvOptions once and hands them
// over; nothing here reads a control or talks to the user, apart from the
// Progress service's Esc stop.
//
// The league sample of a game (the complete games of its league in the
// chosen seasons) is kept in date order with per-team prefix sums and
// copies ordered by each side's ELO, so a game's earlier games, its teams'
// figures and its similar sample come from a few searches, never from a
// pass over the match table.
//
// The refresh is valuerating.cpp, the league sample and its sweeps
// valueratingsample.h, the passes over a finished list (highlight, view,
// header sort) valueratingpasses.cpp; the model that prices a sample and
// the highlight rule are valueratingmodel.h, the list's layout
// valueratinglist.h.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"
#include "platform/date.h"
#include "valuerating/valueratingmodel.h"

namespace zelkor::valuerating {

// The page's panels as the engine reads them; names are the controls'.
struct RatingvOptions {
  // cntrange
  int optzile = 3;               // 1 next 7 days, 2 next 3 days, 3 a day, 4 a period, 5 seasons
  Date date0, date1, date2;      // the day; the period's first and last day
  int spnseason1 = 2019, spnseason2 = 2024;
  bool chktoday = false;
  // cntselected
  int cmbseason = 1;             // 1 last X seasons, 2 all seasons, 3 current season; 0 none
  int spnLast = 5;
  bool opthomeelo = true, optawayelo = true;
  int spndifferenceelo = 50;
  int optftht = 2;               // 1 HT, 2 FT
  // cntshow
  int cmbleagues = 1;            // 1 all, 3-11 My Leagues 1-9, 13 on: record L - 12 of campionate
  int cmbmyalerts = 3;           // 1 show, 2 only alerts, 3 none
  bool chkvalidated = false;
  int spnvalidated = 100;
  bool chkshowonlyvalue = false;
  int cmbmarket = 2;             // 1 under/over, 2 home/draw/away, 3 GG/NG
  bool chkelodiff = false;
  double spnelodiff0 = 0, spnelodiff = 100;
  bool chkoddsoffered = false;
  int cmboddsoffered = 1;        // market 1-15
  double spn1oddsoffered = 1, spn2oddsoffered = 9.99;
  bool chkoddscalculated = false;
  bool chkcorrectscore = false;
  // cnthighlight; its sample gate is chkvalidated / spnvalidated
  HighlightSettings highlight;
  // lstleagues: the selected items, 1 "No filter (all games)"
  std::vector<int> valueItems = {1};

  // The highlight rule's settings with the sample gate of the show panel.
  HighlightSettings highlightSettings() const;
};

// The program-wide values a refresh reads besides the panels.
struct RatingvWorld {
  Date today;
  int timezone = 13;                     // vptimezone
  std::string leaguesType = "1";         // vpleaguestype
  std::array<std::string, 9> myLeagues;  // vpmyleagues
  bool missingPriceShown = true;         // chkconditie
  static RatingvWorld of(Context& ctx);
};

struct RatingvOutcome {
  int selected = 0;   // games of the range (after the My Leagues pruning)
  int priced = 0;
  bool stopped = false;
  int kept = 0;       // rows left after the removals
};

class ValueRatingEngine {
 public:
  // How the similar samples of a league's run of games (its games next to
  // each other in the list, sharing a sample) are counted: a run shorter
  // than `sweepRun` walks the sample per game (in rating blocks from
  // `orderedRun` games); a longer one takes one sweep over the sample's
  // whole history when `wholeShare` times its length reaches the sample,
  // and otherwise (a season against all seasons) is counted in stretches
  // of `stretch` sample games. Ordering a sample's blocks costs some thirty
  // passes over it, the whole-history sweep enters every game of it. The
  // tests narrow them to reach every way on a small folder. A list of
  // `parallelFrom` games or more is priced a run at a time on up to
  // `threads` threads (its display texts too); a shorter one game by game
  // on the caller's. The whole-history sweep keeps its counts in 16 bits
  // for a sample of fewer than `narrowBelow` games (65,536 at most), in
  // 32 otherwise; its nodes over at most `scanned` games are read game by
  // game (0: none).
  struct Counting {
    size_t sweepRun = 64, orderedRun = 32, wholeShare = 4, stretch = 1024;
    size_t parallelFrom = 20000;
    unsigned threads = 8;
    size_t narrowBelow = 65536;
    size_t scanned = 32;
  };
  explicit ValueRatingEngine(Context& ctx) : ctx_(ctx) {}
  ValueRatingEngine(Context& ctx, Counting counting) : ctx_(ctx), counting_(counting) {}
  ~ValueRatingEngine();

  // Refills slot 302 from the options (zz_ratingv). A malformed `mygames`
  // is refused (a Failure of the kind Refusal) naming it, before the list
  // changes.
  RatingvOutcome refresh(const RatingvOptions& options);
  RatingvOutcome refresh(const RatingvOptions& options, const RatingvWorld& world);

 private:
  struct Samples;
  Context& ctx_;
  Counting counting_;
  football::MatchIndex index_;
  const Table* checked_ = nullptr;
  uint64_t checkedVersion_ = 0;
  std::vector<uint8_t> complete_;  // per record: played and its goal strings add up
  // Per league, the places of its games in date order ordered by the home
  // and by the away rating; made on first use while the match table stands.
  struct LeagueOrders {
    std::vector<int32_t> home, away;
  };
  std::unordered_map<int, LeagueOrders> orders_;
  const LeagueOrders& leagueOrders(int league, NumberColumn eloHome, NumberColumn eloAway);
};

// ---- over the list ----
// Sets the 30 flags of every row again from the panel (zz_ratingv_high,
// the flag pass; the caller rebuilds the view after it).
void highlightList(Table& ratingv, const HighlightSettings& settings);

// The rows the page shows (zz_ratingv_filter): every row of `ratingv`
// that meets the show panel's conditions and the value list, in table
// order. `leagueCode` is the code of the chosen single league (options
// item 13 on), "" otherwise.
std::vector<int> viewRows(const Table& ratingv, const RatingvOptions& options, std::string_view leagueCode);

// A header sort: the whole list, hidden rows too, stored again in the
// order of `field` ("datameci": the day in that direction, the kick-off
// ascending within it); ties keep their order.
void sortValueList(Table& ratingv, std::string_view field, bool descending);

// The code of record L - 12 of `campionate` for a league choice L from 13
// on; "" for any other choice or a record the table lacks.
std::string chosenLeagueCode(const Table& campionate, int choice);

// `records` sorted by their `code` bytes (a text field), ties kept in
// their order, as a stable sort of them by raw() gives.
std::vector<int> inCodeOrder(const Table& t, Field code, std::vector<int> records);

// The text of a played game's score: "2-1 (1-0)", one character a count,
// "*" from 10.
std::string valueResultText(int home, int away, int homeHalf, int awayHalf);

}  // namespace zelkor::valuerating
