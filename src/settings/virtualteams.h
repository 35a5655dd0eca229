#pragma once
// The virtual league's teams (`cmdvirtual`): the twenty real clubs of team
// list "V", in the order its list box shows them, become the teams 66001
// to 66020 of `echipe` with their names, season divisions and ratings,
// and every game of the league is reset to a scheduled 0-0 between them.
// A copy's division of the current season is the virtual league's first,
// whatever its club's is, so all twenty stand in the league's table.
//
// All twenty clubs are found before anything is written, so a club missing
// from `echipe` leaves the teams and the games as they were.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/context.h"

namespace zelkor::settings {

inline constexpr int kVirtualTeams = 20;

// The rating a copy plays with: the club's rating, less 300 outside the
// first five countries, and less a further 400 when it plays below the
// first division in its current season.
int virtualRating(const Release& release, std::string_view clubCode, int rating, std::string_view sezoane);

// One virtual team and the club it copies.
struct VirtualTeam {
  std::string code;     // "66001" ...
  std::string club;     // the real club's code
  std::string name;     // its trimmed name
  std::string sezoane;
  int rating = 0;       // adjusted
};

enum class VirtualSave { Saved, Declined, NotTwenty, MissingClub };

// The twenty teams for the clubs `clubs` (in box order), or nothing when
// one is not in `echipe`.
std::optional<std::vector<VirtualTeam>> virtualTeamsFor(Context& ctx, const std::vector<std::string>& clubs);

// The whole save: the question (unless confirmations are off), the count,
// the clubs, the writes; `afterSave` (the team combo of the virtual league
// page) runs before the closing message.
VirtualSave saveVirtualTeams(Context& ctx, const std::vector<std::string>& clubs,
                             const std::function<void()>& afterSave = {});

// Writes the teams and resets the league's games (no questions).
void writeVirtualTeams(Context& ctx, const std::vector<VirtualTeam>& teams);

}  // namespace zelkor::settings
