#pragma once
// The Team rating page's engine over the context: the refill of the list
// and its hand-over (zzrating), the pricing of its rows with the progress
// bar, the bold status line, the Esc stop and the beep (zzratingcalcul),
// the highlight with the settlement of a chosen bet type
// (zzratinghighlight, zzratingresult), the factory-settings check against
// the settings store (zzsettingsdefault) and the Settings page's
// "Disable players tab." box (zzsettings). The list, the archive and the
// match table are read from their slots.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "football/matchindex.h"
#include "rating/ratingcalc.h"
#include "rating/ratinghighlight.h"
#include "rating/ratingload.h"

namespace zelkor::rating {

// The list's choice for a period and a league ("" every league), the rest
// from the program's variables: today, the release's current season, My
// leagues list 1, the league-name style and `vpsettingsdefault`.
RatingChoice ratingChoiceOf(Context& ctx, int period, std::string league, bool onlyMyLeagues);

struct RatingOutcome {
  RatingLoad load;
  int worked = 0;        // rows the calculation priced
  bool stopped = false;  // the user stopped the calculation
  // The record of the chosen bet type, for played periods.
  std::optional<RatingRecord> record;
  // The rows the grid shows, in record order: the Show item's, or after a
  // settlement every row (the bets only with "Show only selected").
  std::vector<int> shown;
};

class RatingEngine {
 public:
  explicit RatingEngine(Context& ctx) : ctx_(ctx) {}

  // Refills the list for `choice` and sets `vpcalculforma`; rows rated
  // from the archive go straight to the highlight, the others through the
  // calculation first. (zzrating)
  RatingOutcome refresh(const RatingChoice& choice, const RatingControls& controls);
  // Prices every row not taken from the archive, then highlights; an
  // empty list does nothing at all. (zzratingcalcul)
  RatingOutcome calculate(const RatingControls& controls);
  // The flags and the Show filter, and for a chosen bet type of a played
  // period the bets' settlement. (zzratinghighlight, zzratingresult)
  RatingOutcome highlight(const RatingControls& controls);
  // "Apply my filters" over the list with the saved filters of slot 47;
  // the rows marked.
  int applyMyFilters(bool ticked);

 private:
  RatingCalculator& calculator();

  Context& ctx_;
  const Table* priced_ = nullptr;  // the match table the calculator reads
  std::unique_ptr<RatingCalculator> calc_;
  football::MatchIndex index_;  // the match table's date lists, for the periods of days
};

// The six rating settings of the store against their "D" twins, as
// numbers (a missing key reads 0); sets and returns `vpsettingsdefault`.
// (zzsettingsdefault)
bool checkFactorySettings(Context& ctx);

// The six rating settings, in the order of their spinners and keys.
enum RatingSetting { kEloInterval = 0, kMinSimilar, kSeasonsBack, kGamesBack, kEloInfluence, kFormInfluence };
// The settings store's key of a setting ("DiferentaRating" ..).
std::string_view ratingSettingKey(int setting);
// A settings spinner's change, its value already in range: stored under
// its key (the influence pair as v and 100 - v) and in its variable, then
// the defaults check. False, and nothing stored, when a row is missing.
bool writeRatingSetting(Context& ctx, int setting, int value);
// "Restore default": each key gets its factory text; a key whose factory
// row is missing keeps what it has. Then the defaults check.
void restoreRatingSettings(Context& ctx);
// What the six spinners show: the stored texts read as numbers, each held
// to its range (kRatingSettingRanges).
std::array<int, 6> storedRatingSettings(Context& ctx);

// Whether "Disable players tab." is ticked: the setting "OptionH2hPlayers"
// reads "NO". (zzsettings)
bool playersTabDisabled(Context& ctx);

}  // namespace zelkor::rating
