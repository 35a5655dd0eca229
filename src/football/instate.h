#pragma once
// In-play states of a past match: what had happened in it by given
// minutes, judged from its goal-minute strings and red-card minutes. The
// advanced goals window keeps the games that show a state: an initial
// state at a minute (`cmbinitialstate`) and six result conditions c1 to c6
// over windows of minutes (`cmbresult1`..`cmbresult6`).
//
// - Two item lists, the result-condition list (125 positions) and the
//   initial-state list (90 positions). A condition is its position in its
//   list: saved configurations store positions, so the order of the items
//   is a stored format and never changes. Separator lines take positions
//   too.
// - Goals of a side over minutes a to b: each "1" counts one, each "D" two
//   (football::goalsInWindow); a window whose start lies after its end, or
//   minutes beyond the string's end, hold none. Goals are read from the
//   strings only, never from the goal-event table.
// - Red cards (RedCardMinuteList, `redhm`/`redam`): see redCardMinutes();
//   a side's cards at a minute are counted from kick-off.
// - Every test answers kStateHolds (0, the condition keeps the match) or
//   kStateFails (1); no combination of arguments fails otherwise. A
//   position outside its list, and 0 (no item chosen), holds.
//
//   football::InPlayArgs a{position, text, previousEnd, s, e, mgolh, mgola, redhm, redam};
//   if (football::resultConditionTestAnytime(a) == football::kStateHolds) ...

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "football/score.h"

namespace zelkor::football {

// ---- red cards ----
// A RedCardMinuteList read: with surrounding blanks removed, one entry per
// card every three characters, two characters for the card's minute (a
// number, a leading blank allowed) and one separator character of any
// kind. Every whole minute counts, also the last one when its separator
// was trimmed away ("07 56" is two cards) and beyond three entries; an
// entry whose minute is no number is no card. A text field holds at most
// 254 characters, so at most 85 cards.
struct RedCardList {
  static constexpr int kMaxCards = 85;
  int count = 0;
  std::array<uint8_t, kMaxCards> minutes{};  // in the list's order
};
RedCardList redCardMinutes(std::string_view text);
// The side's cards up to and including `minute`, counted from kick-off.
int redCardsBy(const RedCardList& cards, int minute);

// ---- the two item lists ----
inline constexpr int kResultConditionItems = 125;
inline constexpr int kInitialStateItems = 90;
// The initial state that no test is made for at minute 0: "0-0".
inline constexpr int kInitialStateDefault = 14;
// The nine red-card items of the result-condition list: disabled entries
// the user cannot pick, which a restored configuration may still hold.
inline constexpr int kFirstRedCardItem = 60, kLastRedCardItem = 68;

// What an item tests. h and a are the window's home and away goals, hs and
// as those since the last event, n the item's own number.
enum class InPlayTest : uint8_t {
  Always,             // "Any score" and the separator lines
  HomeLeads,          // h > a
  AwayLeads,          // a > h
  Draw,               // h = a
  NotDraw,            // h != a
  HomeNotLeading,     // h <= a
  AwayNotLeading,     // a <= h
  ExactScore,         // h and a as the item text's first and last digits
  HomeLeadsBy,        // h - a = n
  AwayLeadsBy,        // a - h = n
  HomeLeadsByMore,    // h - a > n
  AwayLeadsByMore,    // a - h > n
  Over,               // h + a > n (Over n.5)
  Under,              // h + a <= n (Under n.5)
  BothScored,         // h >= 1 and a >= 1
  NotBothScored,      // h = 0 or a = 0
  RedCards,           // the cards by the minute tested as characters 11 and 13 of the item text
  HomeSince,          // hs = n
  AwaySince,          // as = n
  TotalSince,         // hs + as = n
  HomeSinceAtLeast,   // hs >= n
  AwaySinceAtLeast,   // as >= n
  TotalSinceAtLeast,  // hs + as >= n
  HomeScoredFirst,    // the home side's first goal of the window came first
  AwayScoredFirst,    // the away side's
  HomeGoals,          // h = n
  AwayGoals,          // a = n
  TotalGoals,         // h + a = n
  HomeMore,           // h > n
  AwayMore,           // a > n
  HomeAtLeast,        // h >= n
  AwayAtLeast,        // a >= n
  TotalAtLeast,       // h + a >= n
};

struct InPlayItem {
  std::string_view caption;  // as the list shows it; a row of dashes for a separator
  InPlayTest test = InPlayTest::Always;
  int n = 0;
  bool separator = false;
};

// Element p - 1 is position p.
std::span<const InPlayItem> resultConditionList();
std::span<const InPlayItem> initialStateList();

// Whether an item holds for h home and a away goals as its caption reads
// them, with no cards and no goal since the last event (the event search
// of a next-X-minutes run judges its item so at each minute). The
// first-goal items give false.
bool scoreItemHolds(const InPlayItem& item, int h, int a);

// ---- a game as the tests read it ----
// A match's goal minutes and red cards, read from its strings and lists
// once: a caller that tests several conditions on one match (the six
// result conditions and the initial state of a run) builds it once.
class InPlayGame {
 public:
  struct Minute {
    uint8_t minute, home, away;  // a minute with a goal, and each side's goals in it
  };
  InPlayGame(std::string_view mgolh, std::string_view mgola, std::string_view redhm = {},
             std::string_view redam = {});
  // The side's goals in minutes a to b (none for b < a).
  int goals(Side side, int a, int b) const;
  // The side whose first goal within a to b came first; none when neither
  // scored there or both first goals share a minute.
  std::optional<Side> firstScorer(int a, int b) const;
  std::span<const Minute> goalMinutes() const { return {goals_.data(), size_t(count_)}; }
  const RedCardList& homeCards() const { return homeCards_; }
  const RedCardList& awayCards() const { return awayCards_; }

 private:
  std::array<Minute, 90> goals_;  // in minute order, count_ of them
  int count_ = 0;
  RedCardList homeCards_, awayCards_;
};

// ---- the tests ----
// A condition's five arguments: the list position and text, and its
// minutes.
struct InPlayCondition {
  int position = 0;
  std::string_view text;
  int previousEnd = 0;
  int start = 1, end = 90;
};

// The nine arguments of the three tests, as the window passes them.
struct InPlayArgs {
  int position = 0;           // in its list, from 1; 0 no item chosen
  std::string_view text;      // the chosen item's text (empty: its own caption)
  int previousEnd = 0;        // q: the end minute of the condition before (0 for c1)
  int start = 1, end = 90;    // s, e: the window's first and last minute
  std::string_view mgolh, mgola;  // GoalMinuteStrings as stored
  std::string_view redhm, redam;  // RedCardMinuteLists
};

inline constexpr int kStateHolds = 0;
inline constexpr int kStateFails = 1;

// A result condition at the end of its window (`zz_conditie`): h and a over
// s..e, hs and as over q..e (empty when q > e; q = 0 starts at minute 1),
// the cards by e, the first goal within s..e (both first goals in one
// minute: neither side scored first). s > e is an empty window: 0-0.
int resultConditionTest(const InPlayArgs& args);
// The same reached at any minute of the window (`zz_conditie1`): holds at
// the first k in s..e at which the item holds over s..k, q..k and with the
// cards by k. The first-goal items are judged once over s..e; items that
// always hold hold at s; s > e fails.
int resultConditionTestAnytime(const InPlayArgs& args);
// That first k; nullopt when the condition is never reached (s for the
// first-goal items that hold and for a position that names no item). The
// state changes only at a goal or card minute, so only s and those minutes
// inside the window are looked at.
std::optional<int> firstHoldingMinute(const InPlayArgs& args);
// The initial state (`zz_conditie2`) at minute m = args.end: goals over
// 1..m (m = 0: none), by the initial-state list's items. The caller makes
// no test for position 14 at minute 0.
int initialStateTest(const InPlayArgs& args);

// The same over a game read once.
int resultConditionTest(const InPlayCondition& condition, const InPlayGame& game);
int resultConditionTestAnytime(const InPlayCondition& condition, const InPlayGame& game);
std::optional<int> firstHoldingMinute(const InPlayCondition& condition, const InPlayGame& game);
int initialStateTest(const InPlayCondition& condition, const InPlayGame& game);

}  // namespace zelkor::football
