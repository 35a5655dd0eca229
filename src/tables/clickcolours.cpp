#include "tables/clickcolours.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "football/matchstate.h"
#include "football/resultmarks.h"
#include "platform/text.h"
#include "tables/teamclick.h"
#include "tables/worktables.h"

namespace zelkor::tables {

namespace {

using football::ResultMark;
using football::Side;

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// The values of `hightotal`, `highhome` and `highaway`.
constexpr double kChosenHigh = 1, kOpponentHigh = 2;

// The fields of one venue: the club's mark against each row's club at
// that venue, the block of that venue, and the block of the other venue
// whose column shows the same marks once the next opponent is known.
struct VenueFields {
  Field mark;                   // rezultath / rezultata
  Field blockCode, blockHigh;   // codechipah, highhome / codechipaa, highaway
  Field otherCode, otherHigh;   // the other venue's block
  Field otherMark;              // rezultatha / rezultatah
};

VenueFields venueFields(const StandingsFields& s, Side side) {
  if (side == Side::Home) return {s.rezultath, s.codechipah, s.highhome, s.codechipaa, s.highaway, s.rezultatha};
  return {s.rezultata, s.codechipaa, s.highaway, s.codechipah, s.highhome, s.rezultatah};
}

struct NextGame {
  Date date;
  int row = 0;  // standings record of the opponent
};

class Colouring {
 public:
  Colouring(Context& ctx, const TablesOptions& o, std::string_view code)
      : st_(ctx.tables().at(slot::clsgridtables)),
        list_(ctx.tables().at(slot::meciurigridtables)),
        s_(st_),
        f_(list_),
        o_(o),
        code_(trimmed(code)),
        today_(ctx.clock().today()) {}

  void clear() {
    st_.forEach([&](int r) {
      for (Field x : {s_.rezultath, s_.rezultata, s_.rezultathh, s_.rezultatah, s_.rezultatha, s_.rezultataa,
                      s_.hightotal, s_.highhome, s_.highaway, s_.selectata})
        st_.setNum(x, r, 0);
    });
  }

  // Each row's mark at both venues from the club's first game against its
  // club; an unplayed first game from today on is a next-game candidate.
  void markFirstGames(const std::vector<int>& shown) {
    std::unordered_map<std::string, int> first[2];
    for (int r : shown) {
      if (trimmed(list_.raw(f_.codechipa1, r)) == code_) first[0].try_emplace(trimmed(list_.raw(f_.codechipa2, r)), r);
      if (trimmed(list_.raw(f_.codechipa2, r)) == code_) first[1].try_emplace(trimmed(list_.raw(f_.codechipa1, r)), r);
    }
    st_.forEach([&](int r) {
      const std::string club = trimmed(st_.raw(s_.codechipa, r));
      if (club == code_) return;
      for (Side side : {Side::Home, Side::Away}) {
        const auto& games = first[side == Side::Home ? 0 : 1];
        const auto it = games.find(club);
        if (it == games.end()) continue;
        const int g = it->second;
        if (football::isPlayed(list_.raw(f_.stare, g))) {
          const football::Score score{list_.num(f_.scor1, g), list_.num(f_.scor2, g)};
          football::setMark(st_, venueFields(s_, side).mark, r, marketMark(o_.market, score, side));
        } else {
          consider(next_[side == Side::Home ? 0 : 1], g, r);
        }
      }
    });
  }

  // Of a home and an away game on one day the away game is taken.
  void highlightNextOpponent() {
    const std::optional<NextGame>& home = next_[0];
    const std::optional<NextGame>& away = next_[1];
    if (home && (!away || home->date < away->date))
      highlight(Side::Home, home->row);
    else if (away)
      highlight(Side::Away, away->row);
  }

  void markClicked(int record) {
    st_.setNum(s_.selectata, record, 1);
    st_.setNum(s_.hightotal, record, kChosenHigh);
  }

 private:
  void consider(std::optional<NextGame>& next, int game, int row) const {
    const Date d = list_.date(f_.datameci, game);
    if (d >= today_ && (!next || d < next->date)) next = NextGame{d, row};
  }

  int rowWhere(Field blockCode, const std::string& club) const {
    return st_.locate([&](int r) { return trimmed(st_.raw(blockCode, r)) == club; });
  }

  // The next game at `side` against the club of row `op`: its mark, the
  // club in its venue's block, the opponent in the other block, whose
  // column then shows how the club fared at this venue against each club.
  void highlight(Side side, int op) {
    const VenueFields v = venueFields(s_, side);
    const std::string opponent = trimmed(st_.raw(s_.codechipa, op));
    football::setMark(st_, v.mark, op, ResultMark::NextOpponent);
    st_.setNum(s_.hightotal, op, kOpponentHigh);
    if (const int r = rowWhere(v.blockCode, code_)) st_.setNum(v.blockHigh, r, kChosenHigh);
    if (const int r = rowWhere(v.otherCode, opponent)) st_.setNum(v.otherHigh, r, kOpponentHigh);
    st_.forEach([&](int r) {
      if (const int to = rowWhere(v.otherCode, trimmed(st_.raw(s_.codechipa, r))))
        st_.setNum(v.otherMark, to, st_.num(v.mark, r));
    });
  }

  Table& st_;
  const Table& list_;
  const StandingsFields s_;
  const GamesListFields f_;
  const TablesOptions& o_;
  const std::string code_;
  const Date today_;
  std::optional<NextGame> next_[2];  // at home, away
};

}  // namespace

void colourStandings(Context& ctx, const TablesOptions& o, std::string_view teamCode, int clickedRecord,
                     const std::vector<int>& shown) {
  Colouring c(ctx, o, teamCode);
  c.clear();
  c.markFirstGames(shown);
  // A last-N list or one venue leaves no next game to speak of.
  if (o.venue == football::Venue::All && o.period == football::Period::All) c.highlightNextOpponent();
  c.markClicked(clickedRecord);
}

}  // namespace zelkor::tables
