/*
 * Runs the rating list from refill to the rows shown, and keeps the rating settings in step
 * between the settings store and the program state. A refresh loads the list, then either prices
 * its rows and highlights them or, for rows rated from the archive, highlights at once. Each stage
 * works on the list in its slot and returns an outcome that the caller merges with its own.
 * Settings are written to the store first, then read back into the state variables that the next
 * calculation uses.
 */
#include "rating/ratingrun.h"

#include <array>
#include <string_view>

#include "data/coretables.h"
#include "data/mainservices.h"
#include "platform/text.h"
#include "rating/ratingfilter.h"
#include "rating/ratinglist.h"

namespace zelkor::rating {

RatingChoice ratingChoiceOf(Context& ctx, int period, std::string league, bool onlyMyLeagues) {
  const ProgramState& s = ctx.state();
  RatingChoice c;
  c.period = period;
  c.league = std::move(league);
  c.onlyMyLeagues = onlyMyLeagues;
  c.myLeagues = s.lists.vpmyleagues[0];
  c.leagueEntries = s.selection.vpnrcampionate;
  c.leaguesType = s.options.vpleaguestype;
  c.today = ctx.clock().today();
  c.currentSeason = s.selection.vpsezoncurentnr;
  c.factorySettings = s.rating.vpsettingsdefault;
  return c;
}

// Builds the calculator on first use and keeps it while the slot holds the same table object. The
// comparison is by address, so it notices a replaced table but not an edit inside the same one.
RatingCalculator& RatingEngine::calculator() {
  const Table& meciuri = ctx_.tables().at(zelkor::slot::meciuri);
  // Another table in the slot: the calculator's indexes name the old one.
  if (!calc_ || priced_ != &meciuri) {
    calc_ = std::make_unique<RatingCalculator>(meciuri);
    priced_ = &meciuri;
  }
  return *calc_;
}

RatingOutcome RatingEngine::refresh(const RatingChoice& choice, const RatingControls& controls) {
  TableStore& tables = ctx_.tables();
  RatingOutcome out;
  const Table& meciuri = tables.at(zelkor::slot::meciuri);
  // Season periods skip this update; the loader uses date lists for the periods of days.
  if (choice.period < kSeasonNow) index_.updateDated(meciuri);
  out.load = loadRatingList(tables.at(slot::meciurirating), meciuri, tables.at(slot::ratingarchive), choice,
                            &index_.dated());
  // Has to be set before calculate(), which reads this variable when it prices the rows.
  ctx_.state().rating.vpcalculforma = out.load.formMarks;
  // Kept aside because the next line replaces the whole outcome, and neither calculate() nor
  // highlight() fills in the load part.
  const RatingLoad load = out.load;
  out = load.highlightOnly ? highlight(controls) : calculate(controls);
  out.load = load;
  return out;
}

RatingOutcome RatingEngine::calculate(const RatingControls& controls) {
  Table& list = ctx_.tables().at(slot::meciurirating);
  RatingOutcome out;
  const int rows = list.count();
  if (rows == 0) return out;
  Progress& p = ctx_.progress();
  {
    ProgressRun run(p, rows);
    p.step(0);
    RatingPass pass;
    // keepGoing() asks the user before a stop is taken; a "No" goes on.
    pass.stop = [&] {
      // The answer is stored as well as returned, so the outcome still tells a stopped run from a
      // finished one after the pass has ended.
      out.stopped = !p.keepGoing();
      return out.stopped;
    };
    pass.progress = [&](int row, int total) {
      p.status("Record no " + std::to_string(row) + " out of " + std::to_string(total) +
                   " . Press ESC key to cancel the procedure!",
               true);
      p.step(row);
    };
    out.worked = rateRows(list, calculator(), ratingSettingsOf(ctx_.state().rating),
                          ctx_.state().rating.vpcalculforma, pass);
    endOfCalculationSignal(ctx_);
    p.status("", false);
    p.step(0);
  }
  // Highlighting follows a stopped run too. Just the record and the rows are taken over, because
  // assigning the whole outcome would wipe `worked` and `stopped`.
  RatingOutcome shown = highlight(controls);
  out.record = std::move(shown.record);
  out.shown = std::move(shown.shown);
  return out;
}

RatingOutcome RatingEngine::highlight(const RatingControls& controls) {
  Table& list = ctx_.tables().at(slot::meciurirating);
  RatingOutcome out;
  highlightRatings(list, controls);
  out.shown = shownRatingRows(list, controls.show);
  // Settlement needs a recognised bet type and a period from kPlayedYesterday on; the first four
  // periods have no settlement.
  if (marketOfBetType(controls.betType) >= 0 && controls.period > kNext7Days) {
    out.record = settleRatings(list, controls);
    // The settlement's filter replaces the Show item's.
    out.shown = controls.onlySelected ? selectedRatingRows(list) : list.rows();
  }
  return out;
}

int RatingEngine::applyMyFilters(bool ticked) {
  TableStore& tables = ctx_.tables();
  return applySavedFilters(tables.at(slot::meciurirating), tables.at(slot::filterrating), ticked);
}

namespace {

// The six settings in the order they are compared.
constexpr std::array<std::string_view, 6> kRatingKeys = {"DiferentaRating", "NrMinMeciuriRating", "SezoaneBack",
                                                         "MeciuriBack",     "RatingProcent1",     "RatingProcent2"};

}  // namespace

// Compares each setting with the key of the same name plus "D", as numbers, so texts such as "10"
// and "10.0" count as equal. The first difference settles the answer.
bool checkFactorySettings(Context& ctx) {
  const SettingsStore& store = ctx.settings();
  bool factory = true;
  for (std::string_view key : kRatingKeys)
    if (store.number(std::string(key) + "D") != store.number(key)) {
      factory = false;
      break;
    }
  ctx.state().rating.vpsettingsdefault = factory;
  return factory;
}

// An index outside 0 to 5 throws, because at() checks its range.
std::string_view ratingSettingKey(int setting) { return kRatingKeys.at(size_t(setting)); }

namespace {

// Sets a setting's variable from the number stored, held to its range.
void setRatingVariable(ProgramState::Rating& r, int setting, double stored) {
  if (setting < 0 || setting >= int(kRatingSettingRanges.size())) return;
  const int v = clampedRatingSetting(setting, stored);
  switch (setting) {
    case kEloInterval: r.vpdiferentarating = v; break;
    case kMinSimilar: r.vpnrminmeciurirating = v; break;
    case kSeasonsBack: r.vpsezoaneback = v; break;
    case kGamesBack: r.vpmeciuriback = v; break;
    // Stored as a whole percentage but used as a fraction: 35 becomes 0.35.
    case kEloInfluence: r.vpratingprocent1 = v / 100.0; break;
    case kFormInfluence: r.vpratingprocent2 = v / 100.0; break;
    default: break;
  }
}

}  // namespace

// The two influences add up to 100, so setting one to 70 also stores 30 for the other.
bool writeRatingSetting(Context& ctx, int setting, int value) {
  SettingsStore& store = ctx.settings();
  std::vector<std::pair<int, int>> writes = {{setting, value}};
  if (setting == kEloInfluence) writes.push_back({kFormInfluence, 100 - value});
  if (setting == kFormInfluence) writes.push_back({kEloInfluence, 100 - value});
  bool found = true;
  // All the rows are checked before the first write; otherwise a missing partner row could leave
  // the pair half changed.
  for (const auto& [s, v] : writes) found = found && store.settingsread(ratingSettingKey(s)).found;
  if (found)
    for (const auto& [s, v] : writes) {
      store.settingsupdate(ratingSettingKey(s), std::to_string(v));
      // The variable comes from the number read back from the store, so it goes through the same
      // clamping as any stored setting.
      setRatingVariable(ctx.state().rating, s, store.number(ratingSettingKey(s)));
    }
  checkFactorySettings(ctx);
  return found;
}

void restoreRatingSettings(Context& ctx) {
  SettingsStore& store = ctx.settings();
  for (int s = 0; s < int(kRatingKeys.size()); ++s) {
    const SettingsStore::Read factory = store.settingsread(std::string(ratingSettingKey(s)) + "D");
    if (!factory.found) continue;
    store.settingswrite(ratingSettingKey(s), factory.value);
    // Updates the variable as well, so a restored setting takes effect without the store being
    // loaded again.
    setRatingVariable(ctx.state().rating, s, store.number(ratingSettingKey(s)));
  }
  checkFactorySettings(ctx);
}

std::array<int, 6> storedRatingSettings(Context& ctx) {
  std::array<int, 6> v{};
  for (int s = 0; s < 6; ++s) v[size_t(s)] = clampedRatingSetting(s, ctx.settings().number(ratingSettingKey(s)));
  return v;
}

// A missing or different value leaves the tab enabled; the comparison is with upper-case "NO"
// after trimming.
bool playersTabDisabled(Context& ctx) {
  return text::trim(ctx.settings().settingsread("OptionH2hPlayers").value) == "NO";
}

}  // namespace zelkor::rating
