/*
 * Judges in-play conditions against the goals and red cards of one game. Two fixed lists tie a
 * 1-based position to a caption, a test and a number, and a condition names its item by that
 * position. InPlayGame reads the strings once into goal minutes and card lists; the tests count
 * these over minute windows into a State, which holds() compares with the item.
 * resultConditionTest judges the state at the end of the window, while holdingMinute walks through
 * the window for the first minute that fits. A position outside the list counts as held.
 */
#include "football/instate.h"

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

#include "football/goalminutes.h"

namespace zelkor::football {

// ---- red cards ----

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A two-character minute: two digits, or a blank and a digit.
int minuteOf(char tens, char units) {
  // -1 marks an entry that is no minute: "45" gives 45, a blank and "7" give 7, and "4x" gives -1.
  if (!isDigit(units)) return -1;
  if (tens == ' ') return units - '0';
  if (!isDigit(tens)) return -1;
  return (tens - '0') * 10 + (units - '0');
}

}  // namespace

// Entries are two characters wide and start every third character, so "12,45,90" is read at 0, 3
// and 6. The character between them is not looked at. An unreadable entry is skipped without
// ending the list, and entries beyond kMaxCards are dropped.
RedCardList redCardMinutes(std::string_view text) {
  RedCardList out;
  const std::string_view list = trimmed(text);
  for (size_t at = 0; at + 2 <= list.size() && out.count < RedCardList::kMaxCards; at += 3) {
    const int m = minuteOf(list[at], list[at + 1]);
    if (m >= 0) out.minutes[size_t(out.count++)] = uint8_t(m);
  }
  return out;
}

// Counts the cards up to and including `minute`. The whole list is read because its minutes need
// not be in order.
int redCardsBy(const RedCardList& cards, int minute) {
  int n = 0;
  for (int i = 0; i < cards.count; ++i) n += cards.minutes[size_t(i)] <= minute ? 1 : 0;
  return n;
}

// ---- the lists ----

namespace {

using T = InPlayTest;
constexpr std::string_view kSeparator = "----------";

// Collects the items in display order. An item's position is its place here plus one, separators
// included, so inserting or moving an add() call changes what stored positions after it mean.
struct ListBuilder {
  std::vector<InPlayItem> items;
  void add(std::string_view caption, T test, int n = 0) { items.push_back({caption, test, n, false}); }
  // A separator takes up a position like any item. Its test is Always, so a condition that points
  // at one holds.
  void separator() { items.push_back({kSeparator, T::Always, 0, true}); }
  // The score is not stored in n: Reading takes it from the text or the caption, so the caption
  // must begin and end with the two digits.
  void exact(std::initializer_list<std::string_view> scores) {
    for (std::string_view s : scores) add(s, T::ExactScore);
  }
  // Numbers the captions upwards from `first` in steps of one, so their order must follow the
  // numbers they name.
  void counted(std::initializer_list<std::string_view> captions, T test, int first) {
    int n = first;
    for (std::string_view c : captions) add(c, test, n++);
  }
  // The half goal is dropped: "Over 2.5" has n = 2 and holds for more than 2 goals, "Under 2.5"
  // for 2 or fewer. The two kinds alternate in the list.
  void overUnder() {
    for (int n = 0; n <= 4; ++n) {
      static constexpr std::string_view over[] = {"Over 0.5", "Over 1.5", "Over 2.5", "Over 3.5", "Over 4.5"};
      static constexpr std::string_view under[] = {"Under 0.5", "Under 1.5", "Under 2.5", "Under 3.5", "Under 4.5"};
      add(over[n], T::Over, n);
      add(under[n], T::Under, n);
    }
  }
};

// The scores and leads both lists share, positions 2 to 45.
void sharedScores(ListBuilder& b, std::string_view homeLeads, std::string_view awayLeads,
                  std::initializer_list<std::string_view> homeBy, std::initializer_list<std::string_view> awayBy,
                  std::string_view homeNot, std::string_view awayNot) {
  b.add(homeLeads, T::HomeLeads);
  b.exact({"1-0", "2-0", "2-1", "3-0", "3-1", "3-2", "4-0", "4-1", "4-2", "4-3"});
  b.separator();
  b.add("Draw", T::Draw);
  b.exact({"0-0", "1-1", "2-2", "3-3", "4-4"});
  b.separator();
  b.add(awayLeads, T::AwayLeads);
  b.exact({"0-1", "0-2", "1-2", "0-3", "1-3", "2-3", "0-4", "1-4", "2-4", "3-4"});
  b.separator();
  // Counting starts at 1 because the first caption names a lead of one goal.
  b.counted(homeBy, T::HomeLeadsBy, 1);
  b.separator();
  b.counted(awayBy, T::AwayLeadsBy, 1);
  b.separator();
  b.add(homeNot, T::HomeNotLeading);
  b.add("Not draw", T::NotDraw);
  b.add(awayNot, T::AwayNotLeading);
  b.separator();
  b.overUnder();
  b.separator();
  b.add("GG", T::BothScored);
  b.add("NG", T::NotBothScored);
  b.separator();
}

// The shared part takes positions 1 to 59, so the red-card items begin at 60.
std::vector<InPlayItem> buildResultConditions() {
  ListBuilder b;
  sharedScores(b, "H leads", "A leads", {"H leads 1", "H leads 2", "H leads 3", "H leads 4"},
               {"A leads 1", "A leads 2", "A leads 3", "A leads 4"}, "H doesn-t lead", "A doesn-t lead");
  // digitsOf reads characters 11 and 13 of these captions, so the words before the digits must
  // keep their length.
  for (std::string_view c : {"Red cards 0-0", "Red cards 1-0", "Red cards 0-1", "Red cards 1-1", "Red cards 2-0",
                             "Red cards 0-2", "Red cards 2-1", "Red cards 1-2", "Red cards 2-2"})
    b.add(c, T::RedCards);
  b.separator();
  b.add("Any score", T::Always);
  b.separator();
  // Exact counts start at 0, but the "at least" items start at 1, since at least 0 would hold for
  // any game.
  b.counted({"H scored 0 goals since the last event", "H scored 1 goal since the last event",
             "H scored 2 goals since the last event", "H scored 3 goals since the last event"},
            T::HomeSince, 0);
  b.counted({"H scored at least 1 goal since the last event", "H scored at least 2 goals since the last event"},
            T::HomeSinceAtLeast, 1);
  b.separator();
  b.counted({"A scored 0 goals since the last event", "A scored 1 goal since the last event",
             "A scored 2 goals since the last event", "A scored 3 goals since the last event"},
            T::AwaySince, 0);
  b.counted({"A scored at least 1 goal since the last event", "A scored at least 2 goals since the last event"},
            T::AwaySinceAtLeast, 1);
  b.separator();
  b.counted({"H+A scored 0 goals since the last event", "H+A scored 1 goal since the last event",
             "H+A scored 2 goals since the last event", "H+A scored 3 goals since the last event"},
            T::TotalSince, 0);
  b.counted({"H+A scored at least 1 goal since the last event", "H+A scored at least 2 goals since the last event"},
            T::TotalSinceAtLeast, 1);
  b.separator();
  b.add("H scored first ", T::HomeScoredFirst);  // the trailing blank is the item's own
  b.add("A scored first", T::AwayScoredFirst);
  b.separator();
  b.counted({"H scored 0", "H scored 1", "H scored 2", "H scored 3", "H scored 4"}, T::HomeGoals, 0);
  b.counted({"A scored 0", "A scored 1", "A scored 2", "A scored 3", "A scored 4"}, T::AwayGoals, 0);
  b.separator();
  b.counted({"H scored >0", "H scored >1", "H scored >2", "H scored >3", "H scored >4"}, T::HomeMore, 0);
  b.counted({"A scored >0", "A scored >1", "A scored >2", "A scored >3", "A scored >4"}, T::AwayMore, 0);
  b.separator();
  // The first caption is "leads >1", so n starts at 1 here, while the "scored >0" items above
  // start at 0.
  b.counted({"H leads >1", "H leads >2", "H leads >3", "H leads >4"}, T::HomeLeadsByMore, 1);
  b.counted({"A leads >1", "A leads >2", "A leads >3", "A leads >4"}, T::AwayLeadsByMore, 1);
  // The explicit move is needed: a member of a local is not moved on return by itself, and the
  // whole list would be copied.
  return std::move(b.items);
}

// This list has no red-card, first-goal or since-the-last-event items, which is why
// initialStateTest fills in the two goal counts alone.
std::vector<InPlayItem> buildInitialStates() {
  ListBuilder b;
  sharedScores(b, "Home team leads", "Away team leads",
               {"Home team leads by 1 goal", "Home team leads by 2 goals", "Home team leads by 3 goals",
                "Home team leads by 4 goals"},
               {"Away team leads by 1 goal", "Away team leads by 2 goals", "Away team leads by 3 goals",
                "Away team leads by 4 goals"},
               "Home team doesn-t lead", "Away team doesn-t lead");
  b.add("Any score", T::Always);
  b.separator();
  b.counted({"Home team scored 0 goals", "Home team scored 1 goal", "Home team scored 2 goals",
             "Home team scored 3 goals", "Home team scored 4 goals", "Home team scored 5 goals"},
            T::HomeGoals, 0);
  b.counted({"Home team scored at least 1 goal", "Home team scored at least 2 goals",
             "Home team scored at least 3 goals"},
            T::HomeAtLeast, 1);
  b.separator();
  b.counted({"Away team scored 0 goals", "Away team scored 1 goal", "Away team scored 2 goals",
             "Away team scored 3 goals", "Away team scored 4 goals", "Away team scored 5 goals"},
            T::AwayGoals, 0);
  b.counted({"Away team scored at least 1 goal", "Away team scored at least 2 goals",
             "Away team scored at least 3 goals"},
            T::AwayAtLeast, 1);
  b.separator();
  b.counted({"Home+Away scored 0 goals", "Home+Away scored 1 goal", "Home+Away scored 2 goals",
             "Home+Away scored 3 goals", "Home+Away scored 4 goals", "Home+Away scored 5 goals"},
            T::TotalGoals, 0);
  b.counted({"Home+Away scored at least 1 goal", "Home+Away scored at least 2 goals",
             "Home+Away scored at least 3 goals"},
            T::TotalAtLeast, 1);
  return std::move(b.items);
}

}  // namespace

// The list is built on the first call and kept until the program ends, so the span and pointers
// into it stay valid.
std::span<const InPlayItem> resultConditionList() {
  static const std::vector<InPlayItem> items = buildResultConditions();
  return items;
}

std::span<const InPlayItem> initialStateList() {
  static const std::vector<InPlayItem> items = buildInitialStates();
  return items;
}

// ---- the tests ----

namespace {

// The state of the match that an item reads.
struct State {
  int h = 0, a = 0;        // over the window so far
  int hs = 0, as = 0;      // since the last event
  int cardsH = 0, cardsA = 0;
};

// Gives null for a position outside the list; the tests take that as no condition and let it hold.
const InPlayItem* itemAt(std::span<const InPlayItem> list, int position) {
  return position >= 1 && position <= int(list.size()) ? &list[size_t(position - 1)] : nullptr;
}

// The two digits an item reads from its text: the first and the last
// character of an exact score, characters 11 and 13 of a red-card item
// (`last` false). The item's own caption when the text does not have
// digits there (an empty text, or one the caller did not take from the
// list).
std::pair<int, int> digitsOf(const InPlayItem& item, std::string_view text, bool last) {
  // A place beyond the end of the text, or one without a digit, reads as -1.
  auto read = [](std::string_view s, size_t at) { return at < s.size() && isDigit(s[at]) ? s[at] - '0' : -1; };
  auto pair = [&](std::string_view s) {
    s = trimmed(s);
    return last ? std::pair{read(s, 0), s.empty() ? -1 : read(s, s.size() - 1)} : std::pair{read(s, 10), read(s, 12)};
  };
  // Both digits must come from the same source: if one is missing in the text, the pair is read
  // from the caption instead of mixing the two.
  const std::pair<int, int> own = pair(text);
  return own.first >= 0 && own.second >= 0 ? own : pair(item.caption);
}

// An item as a test reads it: the digits of an exact score or a red-card
// item taken from its text once, however many minutes are judged.
struct Reading {
  // The item is held by reference and must outlive the reading. The items of the two lists do, as
  // those lists are static.
  const InPlayItem& item;
  int x = -1, y = -1;
  Reading(const InPlayItem& i, std::string_view text) : item(i) {
    if (i.test == T::ExactScore) std::tie(x, y) = digitsOf(i, text, true);
    else if (i.test == T::RedCards) std::tie(x, y) = digitsOf(i, text, false);
  }
};

// Every item but the first-goal ones, which judge the window as a whole.
bool holds(const Reading& reading, const State& st) {
  const InPlayItem& item = reading.item;
  const int h = st.h, a = st.a, n = item.n, x = reading.x, y = reading.y;
  switch (item.test) {
    case T::Always: return true;
    case T::HomeLeads: return h > a;
    case T::AwayLeads: return a > h;
    case T::Draw: return h == a;
    case T::NotDraw: return h != a;
    case T::HomeNotLeading: return h <= a;
    case T::AwayNotLeading: return a <= h;
    case T::ExactScore: return h == x && a == y;
    case T::HomeLeadsBy: return h - a == n;
    case T::AwayLeadsBy: return a - h == n;
    case T::HomeLeadsByMore: return h - a > n;
    case T::AwayLeadsByMore: return a - h > n;
    case T::Over: return h + a > n;
    // Over and Under share n and are exact opposites, so one of the two holds for any score.
    case T::Under: return h + a <= n;
    case T::BothScored: return h >= 1 && a >= 1;
    case T::NotBothScored: return h == 0 || a == 0;
    // An item with unreadable digits has x and y of -1, which no card count equals, so it fails.
    case T::RedCards: return st.cardsH == x && st.cardsA == y;
    case T::HomeSince: return st.hs == n;
    case T::AwaySince: return st.as == n;
    case T::TotalSince: return st.hs + st.as == n;
    case T::HomeSinceAtLeast: return st.hs >= n;
    case T::AwaySinceAtLeast: return st.as >= n;
    case T::TotalSinceAtLeast: return st.hs + st.as >= n;
    case T::HomeGoals: return h == n;
    case T::AwayGoals: return a == n;
    case T::TotalGoals: return h + a == n;
    case T::HomeMore: return h > n;
    case T::AwayMore: return a > n;
    case T::HomeAtLeast: return h >= n;
    case T::AwayAtLeast: return a >= n;
    case T::TotalAtLeast: return h + a >= n;
    // A first-goal item cannot be judged from totals and ends in false here. The window tests
    // branch off to firstScorer before they call holds().
    case T::HomeScoredFirst:
    case T::AwayScoredFirst: break;
  }
  return false;
}

bool isFirstGoalItem(const InPlayItem& item) {
  return item.test == T::HomeScoredFirst || item.test == T::AwayScoredFirst;
}

int result(bool held) { return held ? kStateHolds : kStateFails; }

// Goals of one minute of a string: "1" one, "D" two, anything else none.
int goalsAt(std::string_view s, int m) {
  // Minutes beyond a short string count as goalless instead of being read past its end.
  if (m < 1 || m > football::kMinutes || size_t(m) > s.size()) return 0;
  const char c = s[size_t(m - 1)];
  return c == '1' ? 1 : c == 'D' ? 2 : 0;
}

}  // namespace

// ---- a game as the tests read it ----

InPlayGame::InPlayGame(std::string_view mgolh, std::string_view mgola, std::string_view redhm, std::string_view redam)
    : homeCards_(redCardMinutes(redhm)), awayCards_(redCardMinutes(redam)) {
  // The bits of both sides are joined, so a minute in which both scored becomes one entry with two
  // counts. Lowest bit first keeps goals_ in minute order, which firstScorer and holdingMinute
  // rely on.
  const std::array<uint64_t, 2> h = goalMinuteBits(mgolh), a = goalMinuteBits(mgola);
  for (int w = 0; w < 2; ++w) {
    uint64_t any = h[size_t(w)] | a[size_t(w)];
    while (any) {
      // Bit 0 of word 0 is minute 1; bit 5 of word 1 is 64 + 5 + 1 = minute 70.
      const int m = w * 64 + __builtin_ctzll(any) + 1;
      any &= any - 1;
      goals_[size_t(count_++)] = {uint8_t(m), uint8_t(goalsAt(mgolh, m)), uint8_t(goalsAt(mgola, m))};
    }
  }
}

// Both ends of the window are included. A window with a above b gives 0.
int InPlayGame::goals(Side side, int a, int b) const {
  int n = 0;
  for (int i = 0; i < count_; ++i) {
    const Minute& g = goals_[size_t(i)];
    if (g.minute >= a && g.minute <= b) n += side == Side::Home ? g.home : g.away;
  }
  return n;
}

// An empty result means either no goal in the window or both sides scoring in its first goal
// minute. Callers cannot tell the two apart.
std::optional<Side> InPlayGame::firstScorer(int a, int b) const {
  for (int i = 0; i < count_; ++i) {
    const Minute& g = goals_[size_t(i)];
    if (g.minute < a || g.minute > b) continue;
    if (g.home && g.away) return std::nullopt;  // both first goals in one minute
    return g.home ? Side::Home : Side::Away;
  }
  return std::nullopt;
}

// ---- the tests ----

int resultConditionTest(const InPlayCondition& c, const InPlayGame& g) {
  const InPlayItem* item = itemAt(resultConditionList(), c.position);
  if (!item) return kStateHolds;
  if (isFirstGoalItem(*item)) {
    // Without a single first scorer both first-goal items fail, so one failing does not mean that
    // the other holds.
    const std::optional<Side> first = g.firstScorer(c.start, c.end);
    return result(first && *first == (item->test == T::HomeScoredFirst ? Side::Home : Side::Away));
  }
  State st;
  st.h = g.goals(Side::Home, c.start, c.end);
  st.a = g.goals(Side::Away, c.start, c.end);
  // The since-counts begin at the minute of the previous event itself, so a goal in that minute is
  // included. The floor of 1 covers a condition without an earlier event.
  st.hs = g.goals(Side::Home, std::max(c.previousEnd, 1), c.end);
  st.as = g.goals(Side::Away, std::max(c.previousEnd, 1), c.end);
  // Cards are counted from the start of the match, not from c.start: a card in minute 20 still
  // counts in a window from 46 to 90.
  st.cardsH = redCardsBy(g.homeCards(), c.end);
  st.cardsA = redCardsBy(g.awayCards(), c.end);
  return result(holds(Reading(*item, c.text), st));
}

namespace {
// No minute: the condition is never reached.
constexpr int kNever = INT_MIN;

// firstHoldingMinute as a plain number (kNever for none): a test of many
// games returns it in a register.
int holdingMinute(const InPlayCondition& c, const InPlayGame& g) {
  const InPlayItem* item = itemAt(resultConditionList(), c.position);
  // Comes before the check for an empty window, so an unknown position holds here just as it does
  // in resultConditionTest.
  if (!item) return c.start;
  if (c.start > c.end) return kNever;
  // These items depend on the window as a whole, so the answer is its first minute or none, not
  // the minute of the goal.
  if (isFirstGoalItem(*item))
    return resultConditionTest(c, g) == kStateHolds ? c.start : kNever;
  if (item->test == T::Always) return c.start;

  // The state at k = s, then at each later minute of the window at which a
  // goal or a card falls: between two such minutes nothing changes.
  const int s = c.start, e = c.end, q = std::max(c.previousEnd, 1);
  State st;
  st.h = g.goals(Side::Home, s, s);
  st.a = g.goals(Side::Away, s, s);
  // When the previous event lies after s, the since-counts stay at 0 until the walk below reaches
  // q.
  if (q <= s) {
    st.hs = g.goals(Side::Home, q, s);
    st.as = g.goals(Side::Away, q, s);
  }
  // Cards are gathered and recounted for red-card items alone; no other test reads them.
  const bool cards = item->test == T::RedCards;
  if (cards) {
    st.cardsH = redCardsBy(g.homeCards(), s);
    st.cardsA = redCardsBy(g.awayCards(), s);
  }
  const Reading reading(*item, c.text);
  if (holds(reading, st)) return s;

  // The card minutes inside the window, in order (a list may name minutes
  // past 90).
  int cardAt[2 * RedCardList::kMaxCards];
  int cardCount = 0;
  if (cards) {
    // Cards up to s are already in the starting state, and those after e cannot matter. The two
    // lists together fit cardAt, which has room for both at full length.
    for (const RedCardList* l : {&g.homeCards(), &g.awayCards()})
      for (int i = 0; i < l->count; ++i)
        if (l->minutes[size_t(i)] > s && l->minutes[size_t(i)] <= e) cardAt[cardCount++] = l->minutes[size_t(i)];
    // The cards of the two sides are joined one after the other, so they need sorting before the
    // walk.
    std::sort(cardAt, cardAt + cardCount);
  }
  const std::span<const InPlayGame::Minute> goals = g.goalMinutes();
  // Goals up to s are in the starting state; without skipping them the walk would add them a
  // second time.
  size_t nextGoal = 0;
  while (nextGoal < goals.size() && goals[nextGoal].minute <= s) ++nextGoal;
  int nextCard = 0;
  while (true) {
    // 0 stands for no further event, which works because a goal minute is at least 1.
    const int goalMinute = nextGoal < goals.size() && goals[nextGoal].minute <= e ? goals[nextGoal].minute : 0;
    const int cardMinute = nextCard < cardCount ? cardAt[nextCard] : 0;
    if (!goalMinute && !cardMinute) return kNever;
    // The earlier of the two events comes next. Each round uses up at least one goal or card, so
    // the loop ends.
    const int k = goalMinute && cardMinute ? std::min(goalMinute, cardMinute) : goalMinute ? goalMinute : cardMinute;
    // A goal and a card in the same minute are both taken in before the state is judged, so no
    // half-updated state is tested. Further cards of that minute are passed over, as the recount
    // below includes them.
    if (k == goalMinute) {
      const InPlayGame::Minute& m = goals[nextGoal++];
      st.h += m.home;
      st.a += m.away;
      // Goals before the previous event count towards the score but not towards the since-counts.
      if (k >= q) {
        st.hs += m.home;
        st.as += m.away;
      }
    }
    while (nextCard < cardCount && cardAt[nextCard] == k) ++nextCard;
    if (cards) {
      st.cardsH = redCardsBy(g.homeCards(), k);
      st.cardsA = redCardsBy(g.awayCards(), k);
    }
    // For "Over 2.5" in a window from 1 to 90 with goals in minutes 12, 40 and 77, the totals are
    // 1, 2 and 3, so 77 is returned.
    if (holds(reading, st)) return k;
  }
}
}  // namespace

std::optional<int> firstHoldingMinute(const InPlayCondition& c, const InPlayGame& g) {
  const int k = holdingMinute(c, g);
  return k == kNever ? std::nullopt : std::optional<int>(k);
}

// Asks whether the condition holds at some minute of the window. A draw that is broken later
// passes here, though resultConditionTest, which looks at the end, fails it.
int resultConditionTestAnytime(const InPlayCondition& c, const InPlayGame& g) {
  return result(holdingMinute(c, g) != kNever);
}

// Counts from minute 1, whatever c.start and c.previousEnd say: the initial state is the score of
// the match up to c.end.
int initialStateTest(const InPlayCondition& c, const InPlayGame& g) {
  const InPlayItem* item = itemAt(initialStateList(), c.position);
  if (!item) return kStateHolds;
  State st;
  st.h = g.goals(Side::Home, 1, c.end);
  st.a = g.goals(Side::Away, 1, c.end);
  return result(holds(Reading(*item, c.text), st));
}

namespace {
InPlayCondition conditionOf(const InPlayArgs& x) { return {x.position, x.text, x.previousEnd, x.start, x.end}; }
}  // namespace

// The overloads on InPlayArgs read the strings again on each call. To judge many conditions on one
// game, build one InPlayGame and use the other overloads.
int resultConditionTest(const InPlayArgs& x) {
  return resultConditionTest(conditionOf(x), InPlayGame(x.mgolh, x.mgola, x.redhm, x.redam));
}
int resultConditionTestAnytime(const InPlayArgs& x) {
  return resultConditionTestAnytime(conditionOf(x), InPlayGame(x.mgolh, x.mgola, x.redhm, x.redam));
}
std::optional<int> firstHoldingMinute(const InPlayArgs& x) {
  return firstHoldingMinute(conditionOf(x), InPlayGame(x.mgolh, x.mgola, x.redhm, x.redam));
}
int initialStateTest(const InPlayArgs& x) {
  // The card strings are not passed on, as no item of the initial list reads them.
  return initialStateTest(conditionOf(x), InPlayGame(x.mgolh, x.mgola));
}

// Judges an item on a bare score. The since-counts and cards stay 0, so items that read them are
// judged as if nothing had happened, and a first-goal item gives false.
bool scoreItemHolds(const InPlayItem& item, int h, int a) {
  State st;
  st.h = h;
  st.a = a;
  return holds(Reading(item, item.caption), st);
}

}  // namespace zelkor::football
