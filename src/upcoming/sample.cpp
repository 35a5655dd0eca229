#include "upcoming/sample.h"

#include <charconv>

#include "football/matchindex.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

constexpr int kHeadToHead = 3, kSimilar = 2;

std::optional<int> seasonNumber(std::string_view season) {
  season = text::trim(season);
  int n = 0;
  const auto [end, ec] = std::from_chars(season.data(), season.data() + season.size(), n);
  if (season.empty() || ec != std::errc() || end != season.data() + season.size()) return std::nullopt;
  return n;
}

std::vector<std::string> numbered(const std::vector<std::string>& seasons, std::string_view season, int count) {
  const std::optional<int> s = seasonNumber(season);
  if (!s || count <= 0) return {};
  return football::seasonsBetween(seasons, *s - count + 1, *s);
}

football::Venue venueOf(int style, bool homeSide) {
  if (style == 2) return football::Venue::All;
  const bool atHome = (style == 1) == homeSide;
  return atHome ? football::Venue::Home : football::Venue::Away;
}

}  // namespace

std::optional<std::vector<std::string>> scopeSeasons(const SideSettings& side, bool widened, std::string_view season,
                                                     const std::vector<std::string>& seasons) {
  const std::vector<std::string> own = {std::string(text::trimRight(season))};
  switch (side.seasonScope) {
    case 1: return own;
    case 2: return numbered(seasons, season, side.lastSeasons);
    case 3: return std::nullopt;
    case 4:
      if (widened) return std::nullopt;
      [[fallthrough]];
    case 5: return side.addLastSeason ? numbered(seasons, season, 2) : own;
    default: return std::vector<std::string>{};
  }
}

std::array<football::PriceWindow, football::kPriceKinds> priceWindows(const SideSettings& side, const ListedGame& game) {
  using football::PriceKind;
  std::array<football::PriceWindow, football::kPriceKinds> w{};
  auto around = [](double price, double margin) { return football::PriceWindow{price - margin, price + margin}; };
  const double m = side.odds1x2Margin, mo = side.oddsOuMargin;
  const football::PriceWindow set{side.odds1x2From, side.odds1x2To}, setOu{side.oddsOuFrom, side.oddsOuTo};
  switch (side.odds1x2) {
    case 2: w[size_t(PriceKind::HomeWin)] = around(game.homeWin, m); break;
    case 3: w[size_t(PriceKind::Draw)] = around(game.draw, m); break;
    case 4: w[size_t(PriceKind::AwayWin)] = around(game.awayWin, m); break;
    case 5: w[size_t(PriceKind::HomeWin)] = set; break;
    case 6: w[size_t(PriceKind::Draw)] = set; break;
    case 7: w[size_t(PriceKind::AwayWin)] = set; break;
    default: break;
  }
  switch (side.oddsOu) {
    case 2: w[size_t(PriceKind::Over25)] = around(game.over, mo); break;
    case 3: w[size_t(PriceKind::Under25)] = around(game.under, mo); break;
    case 4: w[size_t(PriceKind::Over25)] = setOu; break;
    case 5: w[size_t(PriceKind::Under25)] = setOu; break;
    default: break;
  }
  return w;
}

namespace {

// The side's filter on its season table: the team's games at the style's
// venue before the shown date, by its opponent choice, the listed game
// left out, inside the side's price windows.
football::HistoryQuery filterQuery(const EngineSettings& s, const ListedGame& game, bool homeSide,
                                   const std::vector<std::string>& seasons) {
  const bool own = !homeSide && s.ownSettings;
  const SideSettings& side = homeSide ? s.home : s.away;
  // The season table: the home one for both sides unless the away side
  // has its own.
  const SideSettings& table = own ? s.away : s.home;
  const bool widened = !own && (s.home.similar == kHeadToHead || s.away.similar == kHeadToHead);

  football::HistoryQuery q;
  q.team = homeSide ? game.home : game.away;
  q.venue = venueOf(side.venueStyle, homeSide);
  q.league = own ? -1 : football::leagueKey(game.league);
  q.seasons = scopeSeasons(table, widened, game.season, seasons);
  q.minuteDataOnly = side.halfMode == 4;
  q.before = game.shownDate;
  q.leaveOutCode = game.code;
  q.leaveOutSeason = std::string(text::trimRight(game.season));
  q.opponents = side.similar == kSimilar    ? football::Opponents::SimilarRating
                : side.similar == kHeadToHead ? football::Opponents::Meetings
                                              : football::Opponents::All;
  q.ratingReference = homeSide ? game.awayElo : game.homeElo;
  q.ratingWindow = side.eloWindow;
  q.opponent = homeSide ? game.away : game.home;
  q.prices = priceWindows(side, game);
  return q;
}

bool lastGames(const SideSettings& side) { return side.seasonScope == 4 || side.seasonScope == 5; }

}  // namespace

football::HistoryQuery sampleQuery(const EngineSettings& s, const ListedGame& game, bool homeSide,
                                   const std::vector<std::string>& seasons) {
  football::HistoryQuery q = filterQuery(s, game, homeSide, seasons);
  const SideSettings& side = homeSide ? s.home : s.away;
  if (lastGames(side)) {
    // The cut reads the meetings on the home side only; "Similar" never
    // narrows it. The price windows then apply to the cut.
    if (!homeSide || q.opponents == football::Opponents::SimilarRating) q.opponents = football::Opponents::All;
    const bool own = !homeSide && s.ownSettings;
    q.last = own ? football::LastCut::Games
                 : s.lastUnit == 2 ? football::LastCut::Days
                 : s.lastUnit == 3 ? football::LastCut::Months
                                   : football::LastCut::Games;
    q.lastCount = side.lastGames;
    if (q.lastCount == 0) q.leaveOutCode.clear();  // the game of the day is the sample
  }
  return q;
}

football::HistoryQuery leagueQuery(const EngineSettings& s, const ListedGame& game, bool homeSide,
                                   const std::vector<std::string>& seasons) {
  football::HistoryQuery q = filterQuery(s, game, homeSide, seasons);
  const SideSettings& side = homeSide ? s.home : s.away;
  q.league = football::leagueKey(game.league);
  // "All opponents" shows every team's games of the league; the other
  // choices keep the team's, as the sample's filter does.
  if (q.opponents == football::Opponents::All) q.team.clear();
  // A last-games side removes its prices from the cut, not from the table.
  if (lastGames(side)) q.prices = {};
  return q;
}

}  // namespace zelkor::upcoming
