/*
 * Fills the rating list with the games of one period and league choice. loadRatingList empties the
 * list, picks record numbers from the match table, the rating archive or both, appends those
 * records, removes unticked leagues and postponed games, then packs, sorts and fills the text
 * columns. The sort needs a packed table, and texts are written only for rows that stay. The
 * returned flags are set from the choice alone, so they hold for an empty list too.
 */
#include "rating/ratingload.h"

#include <algorithm>
#include <vector>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/storednumber.h"
#include "football/matchindex.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "rating/ratinglist.h"

namespace zelkor::rating {

namespace {

// Indexed by the period number up to kSeasonNow, so the entries must follow the order of the
// periods.
constexpr const char* kSuffix[] = {"",
                                   " Today",
                                   " Tomorrow",
                                   " Next 3 days",
                                   " Next 7 days",
                                   " Played yesterday",
                                   " Played last 3 days",
                                   " Played last 30 days",
                                   " All Played games"};

// The day range of periods 1 to 7, both ends included.
std::pair<Date, Date> daysOf(int period, Date t) {
  switch (period) {
    case kToday: return {t, t};
    case kTomorrow: return {t.addDays(1), t.addDays(1)};
    // With today the 10th this runs from the 10th to the 13th, four dates. The played ranges stop
    // at yesterday, so kPlayedLast3Days gives the 7th to the 9th.
    case kNext3Days: return {t, t.addDays(3)};
    case kNext7Days: return {t, t.addDays(7)};
    case kPlayedYesterday: return {t.addDays(-1), t.addDays(-1)};
    case kPlayedLast3Days: return {t.addDays(-3), t.addDays(-1)};
    default: return {t.addDays(-30), t.addDays(-1)};
  }
}

// The leagues of "My leagues" that are not ticked.
std::vector<std::string> untickedLeagues(const RatingChoice& c) {
  std::vector<std::string> out;
  // An entry is four characters with the tick in the third: "12F3" is unticked and becomes "1203",
  // the form of a match code's first four characters. An entry cut short at the end of the text is
  // not read.
  for (int i = 0; i < c.leagueEntries && size_t(i) * 4 + 4 <= c.myLeagues.size(); ++i) {
    const std::string_view e = std::string_view(c.myLeagues).substr(size_t(i) * 4, 4);
    if (e[2] != 'T') out.push_back(std::string(e.substr(0, 2)) + "0" + e[3]);
  }
  return out;
}

}  // namespace

// Periods after kSeasonNow step back one season each and take no suffix. With firstYear 2023,
// kSeasonNow + 2 gives "2021/2022", while kToday gives "2023/2024 Today".
std::string ratingPeriodCaption(int period, int firstYear) {
  const int back = period > kSeasonNow ? period - kSeasonNow : 0;
  const int from = firstYear - back;
  std::string s = std::to_string(from) + "/" + std::to_string(from + 1);
  if (period >= kToday && period <= kSeasonNow) s += kSuffix[period];
  return s;
}

std::string ratingResultText(int home, int away, int homeHalf, int awayHalf) {
  return std::to_string(home) + "-" + std::to_string(away) + " (" + std::to_string(homeHalf) + "-" +
         std::to_string(awayHalf) + ")";
}

RatingLoad loadRatingList(Table& list, const Table& meciuri, const Table& archive, const RatingChoice& c,
                          const football::DatedRecords* dated) {
  list.zap();
  RatingLoad load;
  load.formMarks = c.period < kSeasonNow;
  // Under this condition the picks below come from the archive alone.
  load.highlightOnly = c.factorySettings && c.period > kSeasonNow;

  const Field mCod = meciuri.field("codmeci"), mSez = meciuri.field("sezonul"), mStare = meciuri.field("stare");
  const Field mDay = meciuri.field("datameci");
  const Field aCod = archive.field("codmeci"), aSez = archive.field("sezonul"), aDay = archive.field("datameci");
  // With no league chosen, a game passes when the value of its code's first two characters is
  // below 50; otherwise the first four characters must equal the choice.
  auto inLeague = [&](std::string_view code) {
    if (c.league.empty()) return codes::value(code.substr(0, std::min<size_t>(2, code.size()))) < 50;
    return code.substr(0, std::min<size_t>(4, code.size())) == c.league;
  };
  const std::string season = codes::twoDigits(seasonOfPeriod(c.period, c.currentSeason));

  struct Pick {
    bool archived;
    int rec;
  };
  std::vector<Pick> picks;
  auto fromMatches = [&](auto&& keep) {
    meciuri.forEach([&](int r) {
      if (inLeague(meciuri.raw(mCod, r)) && keep(r)) picks.push_back({false, r});
    });
  };
  auto played = [&](int r) { return football::isPlayed(meciuri.raw(mStare, r)); };
  auto ofSeason = [&](int r) { return text::trim(meciuri.raw(mSez, r)) == season; };

  if (c.period < kSeasonNow) {
    const auto days = daysOf(c.period, c.today);
    const Date from = days.first, to = days.second;
    // The index serves only while it is current for this table; otherwise the scan below applies
    // the same day and league tests.
    if (dated && dated->current(meciuri)) {
      // In (date, record) order: the sort below puts them as a scan would.
      for (int r : dated->all().between(from, to))
        if (inLeague(meciuri.raw(mCod, r))) picks.push_back({false, r});
    } else {
      fromMatches([&](int r) {
        const Date d = meciuri.date(mDay, r);
        return d >= from && d <= to;
      });
    }
  } else if (c.factorySettings) {
    // Ends as the last archived day within this league choice and season, the point where the
    // match table takes over.
    Date latest;
    archive.forEach([&](int r) {
      if (!inLeague(archive.raw(aCod, r)) || text::trim(archive.raw(aSez, r)) != season) return;
      picks.push_back({true, r});
      latest = std::max(latest, archive.date(aDay, r));
    });
    if (c.period == kSeasonNow) {
      // The archive's tail: the season's games played after its last day, up to yesterday.
      const Date yesterday = c.today.addDays(-1);
      fromMatches([&](int r) {
        const Date d = meciuri.date(mDay, r);
        // With latest on 10 March and today 15 March, this adds the played games of 11 to 14
        // March. Taking only later days keeps archived dates from being listed twice; with nothing
        // archived, the season's played games up to yesterday all come from here.
        return played(r) && ofSeason(r) && d <= yesterday && (latest.empty() || d > latest);
      });
    }
  } else {
    fromMatches([&](int r) { return played(r) && ofSeason(r); });
  }

  // Each run of picks from one table is appended in one call (its fields
  // matched once by name), in the order of the picks.
  const Field lCountry = list.field("country");
  std::vector<int> run;
  for (size_t i = 0; i < picks.size();) {
    const bool archived = picks[i].archived;
    run.clear();
    for (; i < picks.size() && picks[i].archived == archived; ++i) run.push_back(picks[i].rec);
    const int first = list.recordCount() + 1;
    list.appendRecords(archived ? archive : meciuri, run);
    // rateRows skips rows marked "1", so they keep the figures copied from the archive. The mark
    // is needed in this period because archived and unrated rows can stand in one list.
    if (archived && c.period == kSeasonNow)
      for (int r = first; r < first + int(run.size()); ++r) list.setStr(lCountry, r, "1");
  }

  const RatingListFields f(list);
  // Runs on the appended rows, so it thins archived games and match table games alike.
  if (c.onlyMyLeagues) {
    const std::vector<std::string> unticked = untickedLeagues(c);
    for (int r : list.select([&](int r) {
           const std::string_view code = list.raw(f.codmeci, r);
           return std::find(unticked.begin(), unticked.end(), code.substr(0, 4)) != unticked.end();
         }))
      list.remove(r);
  }
  for (int r : list.select([&](int r) { return football::isPostponed(list.raw(f.stare, r)); })) list.remove(r);
  list.pack();
  if (list.empty()) return load;

  // Packed above, so the order names every record.
  list.reorder(list.sortedRows({{f.datameci}, {f.orameci}}));
  // Archived rows pass through here too, so ticks and texts copied with them are replaced, and the
  // league text follows this load's leaguesType. A played game reads like "2-1 (1-0)", full time
  // and then half time.
  list.forEach([&](int r) {
    const std::string_view code = text::trim(list.raw(f.codmeci, r));
    list.setStr(f.codsteag, r, code.substr(0, std::min<size_t>(2, code.size())));
    list.setStr(f.league, r, leagueColumnText(code, c.leaguesType));
    list.setFlag(f.selectat1, r, false);
    list.setFlag(f.selectat2, r, false);
    if (football::isPlayed(list.raw(f.stare, r)))
      list.setStr(f.result, r,
                  ratingResultText(storedInt(list, f.scor1, r), storedInt(list, f.scor2, r), storedInt(list, f.scorp1, r),
                                   storedInt(list, f.scorp2, r)));
    else
      list.setStr(f.result, r, "");
  });
  return load;
}

}  // namespace zelkor::rating
