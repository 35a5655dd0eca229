#pragma once
// The daily suggestions: today's suggested games and accumulator, and the
// archives of past ones with their flat-stake record, as the lines of one
// list (`frmtoday`). The four tables come from the server into baze:
//   sel_today        suggested games of today
//   sel_slip_today   legs of today's accumulator (with probabilities)
//   sel_arhiva       past suggested games, with their scores
//   sel_slip_arhive  legs of past accumulators; one accumulator per date
// Each is opened in slot 99 for one view and closed after it; the archives
// are kept in date order. `pirolacc` (slot 98) is the compact accumulator
// export.
//
// A row's flags `mcotaa` ... `mcotau` (1 = included) say which of home
// win, draw, away win, over 2.5 and under 2.5 it suggests; `cotaa` ...
// `cotau` are the minimum odds, at which the archives settle the bets.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "data/store.h"
#include "data/table.h"

namespace zelkor::betting {

namespace slot {
inline constexpr int suggestions = 99;
inline constexpr int pirolacc = 98;
}  // namespace slot

namespace tbl {
inline constexpr std::string_view sel_today = "sel_today";
inline constexpr std::string_view sel_slip_today = "sel_slip_today";
inline constexpr std::string_view sel_arhiva = "sel_arhiva";
inline constexpr std::string_view sel_slip_arhive = "sel_slip_arhive";
inline constexpr std::string_view pirolacc = "pirolacc";
}  // namespace tbl

// ---- layouts ----
// One layout for the four tables (each reader uses its part of it).
Schema suggestionSchema();
// pirolacc: date, match "home vs away", odds (the over 2.5 price), result.
Schema pirolaccSchema();
void registerSuggestionLayouts(LayoutRegistry& registry);

// The 23 fields of both full exports, in their order.
const std::vector<std::string>& suggestionExportFields();

// ---- markets, rows and lines ----
enum class Pick { Home, Draw, Away, Over, Under };
inline constexpr int kPicks = 5;

// The flags, prices, scores and texts of one row.
struct Suggestion {
  std::string league, home, away;
  std::array<bool, kPicks> flagged{};
  std::array<double, kPicks> price{};
  std::array<double, kPicks> percent{};  // sel_slip_today only
  Date date;
  bool postponed = false;  // state "P"
  bool played = false;     // state "J"
  int goalsHome = 0, goalsAway = 0;
};

// Reads the rows of one of the four tables, its fields resolved once
// (a field the table lacks reads as empty or 0).
class SuggestionReader {
 public:
  explicit SuggestionReader(const Table& t);
  Suggestion read(int row) const;
  Date date(int row) const { return date_ ? t_.date(*date_, row) : Date(); }
  bool flagged(int row, int pick) const {
    const std::optional<Field>& f = flag_[size_t(pick)];
    return f && t_.num(*f, row) == 1;
  }

 private:
  const Table& t_;
  std::optional<Field> league_, home_, away_, date_, state_, goalsHome_, goalsAway_;
  std::array<std::optional<Field>, kPicks> flag_, price_, percent_;
};

// A suggestion's text from its flags ("Home team not to lose, over 2.5
// goals"); empty for a row without flags.
std::string suggestionText(const Suggestion& s);
// An accumulator leg's one market: the first flagged, or none.
std::optional<Pick> legPick(const Suggestion& s);
// The leg's text; `withGoals` adds the goals texts to a result leg (the
// accumulator of the day).
std::string legText(const Suggestion& s, bool withGoals);
// Whether a single market won on the scores.
bool pickWon(Pick p, int home, int away);
// Whether any part of a suggestion won: its result part (single or double
// chance) or its flagged goals part.
bool suggestionWon(const Suggestion& s);

// A list line from its parts: the position in three characters, in the
// archives the date and the score ("(2-1), " or "(P.), "), the names, the
// text and the minimum odds.
std::string suggestionLine(int position, const Suggestion& s, std::string_view text, bool archive);

// ---- filters ----
enum class Range { AllGames, ThisWeek, Yesterday, Last3Days, Last7Days, Last30Days, Between };
enum class MarketFilter { All, Home, Draw, Away, Over, Under };

struct SuggestionFilter {
  Range range = Range::AllGames;
  MarketFilter market = MarketFilter::All;
  Date first, last;  // "Between two dates"
};

// Whether a date passes the range, with `today` the Clock's day.
bool inRange(const SuggestionFilter& f, Date d, Date today);
bool inMarket(const SuggestionFilter& f, const Suggestion& s);
bool inMarket(const SuggestionFilter& f, const SuggestionReader& rows, int row);

// ---- views ----
struct SuggestionLineView {
  std::string text;
  bool won = false;  // drawn highlighted
};

// The flat-stake record of an archive view.
struct ArchiveRecord {
  int games = 0, bets = 0, won = 0;
  double odds = 0, returns = 0;  // the sum of the bets' odds and of the won ones'; one unit a bet
  double averageOdds() const { return bets ? odds / bets : 0; }
  double profit() const { return returns - bets; }
  double roi() const { return bets ? (returns - bets) / bets : 0; }
  double wonShare() const { return bets ? double(won) / bets : 0; }
};

// The six labels' texts ("Total games:    1", ...).
struct ArchiveLabels {
  std::string games, bets, averageOdds, profit, roi, betsWon;
};
ArchiveLabels archiveLabels(const ArchiveRecord& r);

struct SuggestionPage {
  std::vector<SuggestionLineView> lines;
  int current = -1;                      // the line made current, or none
  std::optional<ArchiveRecord> record;   // the archives, once their table has rows
};

inline constexpr std::string_view kNoSuggestionsToday = "Sorry, not suggestions for today, yet.";
inline constexpr std::string_view kNoSuggestionsRecorded = "Sorry, not suggestions recorded for this season.";

class Suggestions {
 public:
  explicit Suggestions(Context& ctx) : ctx_(ctx) {}

  SuggestionPage today();
  SuggestionPage accumulatorOfTheDay();
  // The suggestions archive (its table rewritten in date order first).
  SuggestionPage archive(const SuggestionFilter& f);
  // The accumulator archive: the range's N days and today, oldest first,
  // one accumulator per date with rows. "Between two dates" is not
  // offered here: it turns `f.range` to "Last 30 days".
  SuggestionPage accumulatorArchive(SuggestionFilter& f);

  // The rows of the full exports, in table order: the suggestions archive
  // by range and market, the accumulator archive by range only.
  std::vector<int> archiveRows(const Table& t, const SuggestionFilter& f, bool byMarket) const;
  // Empties `pirolacc` (slot 98) and refills it from every leg of
  // sel_slip_arhive; the table stays open for the export.
  Table& fillCompactAccumulators();

 private:
  // The table in slot 99, or null when baze has no such file.
  Table* open(std::string_view name);
  void close();
  void inDateOrder(Table& t);

  Context& ctx_;
};

}  // namespace zelkor::betting
