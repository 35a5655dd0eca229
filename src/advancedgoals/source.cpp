/*
 * Turns a position in the source list into the league, user list or special source it stands for,
 * and holds the list behind the statistics filters. The positions after the leagues move with the
 * number of leagues, so sourceAt needs the codes in the record order that leagueCodesOf gives.
 */
#include "advancedgoals/source.h"

#include <vector>

#include "platform/text.h"

namespace zelkor::advancedgoals {

std::vector<std::string> leagueCodesOf(const Table& leagues) {
  std::vector<std::string> out;
  const Field cod = leagues.field("cod");
  leagues.forEach([&](int r) { out.push_back(std::string(text::trim(leagues.raw(cod, r)))); });
  return out;
}

AgsSource sourceAt(int p, std::span<const std::string> leagueCodes) {
  using K = AgsSource::Kind;
  const int leagues = int(leagueCodes.size());
  AgsSource s;
  if (p == 1) s.kind = K::AllLeagues;
  else if (p >= 2 && p <= 10) {
    s.kind = K::MyLeagues;
    s.list = p - 2;
  } else if (p >= 11 && p <= 19) {
    s.kind = K::MyTeams;
    // Each list takes three positions, in the order home, away, both: position 15 gives list 1
    // (the second) and venue Away.
    s.list = (p - 11) / 3;
    static constexpr football::Venue venues[] = {football::Venue::Home, football::Venue::Away, football::Venue::All};
    s.venue = venues[(p - 11) % 3];
  } else if (p >= kFirstLeaguePosition && p < kFirstLeaguePosition + leagues) {
    s.kind = K::League;
    s.league = leagueCodes[size_t(p - kFirstLeaguePosition)];
  } else if (p == upcomingPosition(leagues)) s.kind = K::Upcoming;
  else if (p == ratingvPosition(leagues)) s.kind = K::Ratingv;
  else if (p == quandrelPosition(leagues)) s.kind = K::Quandrel;
  // Separators and positions outside the list arrive here with kind still Nothing: with 40
  // leagues, 60 and 64 do, while 61 to 63 are the special sources.
  return s;
}

std::span<const StatisticItem> statisticList() {
  using V = StatisticItem::Value;
  // A filter's position less one is the index here, so adding or moving a row changes what a
  // position means, and kStatisticItems must stay equal to the row count.
  static const std::vector<StatisticItem> items = {
      {"Stats filter...", V::Off},
      {"----------", V::Off},
      {"1st Shots difference", V::ShotsDiff, true},
      {"1st Shots on target difference", V::OnTargetDiff, true},
      {"1st Corners difference", V::CornersDiff, true},
      {"1st Ball possesion difference", V::PossessionDiff, true},
      {"----------", V::Off},
      {"1st Total Shots", V::Shots, true},
      {"1st Total Shots on target", V::OnTarget, true},
      {"1st Total Corners", V::Corners, true},
      {"----------", V::Off},
      {"FT Shots difference", V::ShotsDiff},
      {"FT Shots on target difference", V::OnTargetDiff},
      {"FT Corners difference", V::CornersDiff},
      {"FT Ball possesion difference", V::PossessionDiff},
      {"----------", V::Off},
      {"FT Total Shots", V::Shots},
      {"FT Total Shots on target", V::OnTarget},
      {"FT Total Corners", V::Corners},
  };
  return items;
}

bool StatisticFilter::on() const {
  // The range test has to come first, as it guards the index into the list.
  return position >= 1 && position <= kStatisticItems &&
         statisticList()[size_t(position - 1)].value != StatisticItem::Value::Off;
}

}  // namespace zelkor::advancedgoals
