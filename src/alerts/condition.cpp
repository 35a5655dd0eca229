/*
 * Reads and writes the sixteen-digit condition code through one shared layout of nine parts, and
 * keeps the nine conditions in a constant table. Reading is lenient, so a damaged code still gives
 * numbers, while writing refuses a value that does not fit its digits. Functions that take a code
 * index split it into a condition number and a side, then look the number up in the table.
 */
#include "alerts/condition.h"

#include "data/numfmt.h"
#include "football/slotcodec.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::alerts {

namespace {

using football::SlotEncoding;
using football::SlotField;

// The parts by position and width. The ranges are those of the widths, so
// that every value the digits can spell reads back as written.
const football::SlotCodec& codec() {
  // Built on the first call and shared afterwards. The order of the entries matters: read() asks
  // for parts by index 0-8, and code() lists its values in the same order.
  static const football::SlotCodec c({
      {1, 1, SlotEncoding::Whole, 0, 9},    // enabled
      {2, 1, SlotEncoding::Whole, 0, 9},    // variant
      {3, 1, SlotEncoding::Whole, 0, 9},    // venue
      {4, 2, SlotEncoding::Whole, 0, 99},   // minute from
      {6, 2, SlotEncoding::Whole, 0, 99},   // minute to
      {8, 3, SlotEncoding::Whole, 0, 999},  // value from
      {11, 3, SlotEncoding::Whole, 0, 999}, // value to
      {14, 1, SlotEncoding::Whole, 0, 9},   // count mode
      {15, 2, SlotEncoding::Whole, 0, 99},  // last games
  });
  return c;
}

// A part as the whole number its leading digits spell, 0 without any: a
// code cut short reads what it holds.
int part(std::string_view code, size_t i) {
  const football::SlotRead r = codec().field(code, i);
  if (r.ok()) return int(r.value);
  const SlotField& f = codec().fields()[i];
  const size_t from = size_t(f.position - 1);
  // substr() throws for a start past the end, so a part beyond a short code is answered with 0
  // first. In "111019" the minute to finds only "9" and reads 9, and the later parts read 0.
  if (from >= code.size()) return 0;
  return numfmt::integerOf(code.substr(from, size_t(f.width)));
}

// A stored code keeps only the position of an item in its list, so moving or inserting a text
// would change what saved alerts say.
constexpr std::string_view kWon[] = {"Won",           "Not won",
                                     "Won by 1 goal", "Won by 2 goals",
                                     "Won by 3 goal", "Won by 4 goals",
                                     "Won by at least 2 goals", "Won by at least 3 goals",
                                     "Won by at least 4 goals"};
constexpr std::string_view kDraw[] = {"Draw", "Not draw"};
constexpr std::string_view kLost[] = {"Lost",           "Not lost",
                                      "Lost by 1 goal", "Lost by 2 goals",
                                      "Lost by 3 goals", "Lost by 4 goals",
                                      "Lost by at least 2 goals", "Lost by at least 3 goals",
                                      "Lost by at least 4 goals"};
constexpr std::string_view kOver[] = {"Over 0.5", "Over 1.5", "Over 2.5", "Over 3.5", "Over 4.5"};
constexpr std::string_view kUnder[] = {"Under 0.5", "Under 1.5", "Under 2.5", "Under 3.5", "Under 4.5"};
constexpr std::string_view kScored[] = {"Scored",         "Not scored",     "Scored 1 goal",
                                        "Scored 2 goals", "Scored 3 goals", "Scored 4 goals",
                                        "Scored >1 goal", "Scored >2 goals", "Scored >3 goals"};
constexpr std::string_view kConceded[] = {"Conceded",         "Not conceded",     "Conceded 1 goal",
                                          "Conceded 2 goals", "Conceded 3 goals", "Conceded 4 goals",
                                          "Conceded >1 goal", "Conceded >2 goals", "Conceded >3 goals"};
constexpr std::string_view kGG[] = {"GG"};
constexpr std::string_view kNG[] = {"NG"};

// By the layout: off, variant 1, venue 1, minutes 01 to 90, values 000 to 100, count mode 1, last
// 10 games. The line default differs only in its variant, 3.
constexpr std::string_view kDefault = "0110190000100110";
constexpr std::string_view kDefaultLine = "0310190000100110";

// alertCondition() indexes by number - 1, so each row must stand at its own number. The default
// variant repeats the second digit of the default code.
const std::array<ConditionInfo, kSideConditions> kConditions = {{
    {1, "won", "wonh", "wona", "whh", "wah", "W", kWon, 1, kDefault},
    {2, "draw", "drawh", "drawa", "dhh", "dah", "D", kDraw, 1, kDefault},
    {3, "lost", "losth", "losta", "lhh", "lah", "L", kLost, 1, kDefault},
    {4, "over", "overh", "overa", "ohh", "oah", "O", kOver, 3, kDefaultLine},
    {5, "under", "underh", "undera", "uhh", "uah", "U", kUnder, 3, kDefaultLine},
    {6, "scored", "scoredh", "scoreda", "shh", "sah", "S", kScored, 1, kDefault},
    {7, "conceded", "concededh", "concededa", "chh", "cah", "C", kConceded, 1, kDefault},
    {8, "gg", "ggh", "gga", "ghh", "gah", "G", kGG, 1, kDefault},
    {9, "ng", "ngh", "nga", "nhh", "nah", "N", kNG, 1, kDefault},
}};

}  // namespace

// Every part is overwritten, so the member defaults do not survive: a blank code gives venue 0 and
// last games 0, not 1 and 10. "1120190050100110" reads as on, variant 1, home games, minutes 1 to
// 90, 50 to 100 percent of the last 10 games.
AlertCondition AlertCondition::read(std::string_view code) {
  code = text::trim(code);
  AlertCondition c;
  c.enabled = part(code, 0) == 1;
  c.variant = part(code, 1);
  c.venue = part(code, 2);
  c.minuteFrom = part(code, 3);
  c.minuteTo = part(code, 4);
  c.valueFrom = part(code, 5);
  c.valueTo = part(code, 6);
  c.countMode = part(code, 7);
  c.lastGames = part(code, 8);
  return c;
}

std::optional<std::string> AlertCondition::code() const {
  const double values[] = {enabled ? 1.0 : 0.0, double(variant),  double(venue),
                           double(minuteFrom),  double(minuteTo), double(valueFrom),
                           double(valueTo),     double(countMode), double(lastGames)};
  return codec().encode(values);
}

bool codeEnabled(std::string_view code) {
  code = text::trim(code);
  return !code.empty() && code.front() == '1';
}

const std::array<ConditionInfo, kSideConditions>& alertConditions() { return kConditions; }

const ConditionInfo& alertCondition(int number) {
  if (number < 1 || number > kSideConditions)
    throw Failure(err::InvalidArgument, "No early-alert condition " + std::to_string(number), {}, "alertCondition");
  return kConditions[size_t(number - 1)];
}

// k runs from 0 to 17: 12 gives condition 4 (12 % 9 + 1) on the away side, `overa`. The remainder
// wraps, so 18 would name condition 1 again instead of failing.
std::string_view codeField(int k) {
  const ConditionInfo& c = alertCondition(conditionOfCode(k));
  return awayCode(k) ? c.awayField : c.homeField;
}

std::string_view resultField(int k) {
  const ConditionInfo& c = alertCondition(conditionOfCode(k));
  return awayCode(k) ? c.awayResult : c.homeResult;
}

std::array<std::string, kAlertCodes> defaultCodes() {
  std::array<std::string, kAlertCodes> codes;
  // Indexes 3, 4, 12 and 13, over and under on both sides, get the line default.
  for (int k = 0; k < kAlertCodes; ++k) codes[size_t(k)] = std::string(alertCondition(conditionOfCode(k)).defaultCode);
  return codes;
}

SelectionFlags selectionFlags(std::span<const std::string> codes) {
  // All flags start false, so a list shorter than 18 leaves the remaining columns unselected.
  SelectionFlags flags{};
  for (size_t k = 0; k < flags.size() && k < codes.size(); ++k) flags[k] = codeEnabled(codes[k]);
  return flags;
}

}  // namespace zelkor::alerts
