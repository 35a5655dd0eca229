/*
 * Turns a list of chosen clubs into the teams of the virtual league and resets that league's games
 * to match. saveVirtualTeams() asks and checks first, virtualTeamsFor() builds the copies in
 * memory from slot::echipe, and writeVirtualTeams() stores them in that same table and then goes
 * over slot::meciuri. Nothing is written until every club has been found. A club's position in the
 * list decides its code, and that code ties the copy to its team record and its games.
 */
#include "settings/virtualteams.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "data/storednumber.h"
#include "platform/text.h"

namespace zelkor::settings {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// Pads to three digits after the league's prefix: 7 gives "007", 20 gives "020". The min keeps the
// count of zeros from wrapping below zero for longer numbers, which go in whole.
std::string virtualCode(int i) {
  std::string digits = std::to_string(i);
  return std::string(codes::kVirtualLeague) + std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits;
}

}  // namespace

// Both deductions can apply: 2000 with a country value of 6 and a season character of '2' gives
// 2000 - 300 - 400 = 1300. A '0', a '1' or a string too short for the season costs nothing.
int virtualRating(const Release& release, std::string_view clubCode, int rating, std::string_view sezoane) {
  if (codes::value(codes::countryOf(clubCode)) > 5) rating -= 300;
  const size_t at = size_t(currentSeasonNrOf(release, clubCode)) - 1;
  if (at < sezoane.size() && sezoane[at] > '1' && sezoane[at] <= '9') rating -= 400;
  return rating;
}

std::optional<std::vector<VirtualTeam>> virtualTeamsFor(Context& ctx, const std::vector<std::string>& clubs) {
  const Table& echipe = ctx.tables().at(slot::echipe);
  const TeamFields f(echipe);
  std::map<std::string, int, std::less<>> byCode;
  // emplace keeps the first record when a code occurs twice.
  echipe.forEach([&](int r) { byCode.emplace(trimmed(echipe.raw(f.codechipa, r)), r); });
  const Release release = ctx.state().release();
  std::vector<VirtualTeam> out;
  for (size_t i = 0; i < clubs.size(); ++i) {
    auto it = byCode.find(trimmed(clubs[i]));
    if (it == byCode.end()) return std::nullopt;
    const int r = it->second;
    VirtualTeam v;
    v.code = virtualCode(int(i) + 1);
    v.club = it->first;
    v.name = trimmed(echipe.str(f.nume, r));
    v.sezoane = echipe.str(f.sezoane, r);
    // Must come before the season character is overwritten below, since the deduction depends on
    // the club's own division.
    v.rating = virtualRating(release, v.club, storedInt(echipe, f.rating, r), v.sezoane);
    // The copy plays this season in the virtual league's one division,
    // whatever its club plays in: the standings take a league's teams by
    // their division of the season, so a copy of a second-division club
    // (or of one without a league now) would be left out of its table.
    const size_t at = size_t(currentSeasonNrOf(release, codes::kVirtualLeague)) - 1;
    // With `at` 3, "12" grows to "1200" and then becomes "1201".
    if (v.sezoane.size() <= at) v.sezoane.resize(at + 1, '0');
    v.sezoane[at] = '1';
    out.push_back(std::move(v));
  }
  return out;
}

void writeVirtualTeams(Context& ctx, const std::vector<VirtualTeam>& teams) {
  Table& echipe = ctx.tables().at(slot::echipe);
  const TeamFields tf(echipe);
  std::map<std::string, int, std::less<>> index;  // virtual code -> position in `teams`
  for (size_t i = 0; i < teams.size(); ++i) index.emplace(teams[i].code, int(i));

  // 0 means no record yet, which works because record numbers start at 1. The first match wins,
  // and appending waits until the scan is over.
  std::vector<int> records(teams.size(), 0);
  echipe.forEach([&](int r) {
    auto it = index.find(trimmed(echipe.raw(tf.codechipa, r)));
    if (it != index.end() && !records[size_t(it->second)]) records[size_t(it->second)] = r;
  });
  for (size_t i = 0; i < teams.size(); ++i) {
    const VirtualTeam& v = teams[i];
    int r = records[i];
    if (!r) r = echipe.append();
    echipe.setStr(tf.nume, r, v.name);
    echipe.setStr(tf.codechipa, r, v.code);
    echipe.setStr(tf.sezoane, r, echipe.fit(tf.sezoane, v.sezoane));
    echipe.setNum(tf.rating, r, v.rating);
    // The copy's record keeps the code of its source club here.
    echipe.setStr(tf.numebet365, r, v.club);
  }

  Table& meciuri = ctx.tables().at(slot::meciuri);
  const MatchFields m(meciuri);
  // One pass over the codes of every game: a code is looked up only when
  // it begins as the league's do, its first character compared in place.
  const std::string_view league = codes::kVirtualLeague;
  auto teamOf = [&](std::string_view c) -> const VirtualTeam* {
    if (c.empty() || c[0] != league[0] || !c.starts_with(league)) return nullptr;
    auto it = index.find(text::trim(c));
    return it == index.end() ? nullptr : &teams[size_t(it->second)];
  };
  struct Game {
    int rec;
    const VirtualTeam* home;
    const VirtualTeam* away;
  };
  std::vector<Game> games;
  const TextColumn homes = meciuri.textColumn(m.codechipa1), aways = meciuri.textColumn(m.codechipa2);
  meciuri.forEach([&](int r) {
    // Records count from 1, the text columns from 0.
    const VirtualTeam* home = teamOf(homes[r - 1]);
    const VirtualTeam* away = teamOf(aways[r - 1]);
    if (home || away) games.push_back({r, home, away});
  });
  // `t` is either the whole table or the block of records handed over by updateRecords(), so `r`
  // is a row of `t`, not always g.rec.
  auto reset = [&](Table& t, int r, const Game& g) {
    if (g.home) {
      t.setStr(m.txtechipa1, r, t.fit(m.txtechipa1, g.home->name));
      t.setNum(m.elohomeo, r, g.home->rating);
      t.setNum(m.elohomen, r, g.home->rating);
      t.setNum(m.scor1, r, 0);
      t.setNum(m.scorp1, r, 0);
      t.setStr(m.stare, r, "S");
      t.setStr(m.stare_e, r, "0");
    }
    if (g.away) {
      t.setStr(m.txtechipa2, r, t.fit(m.txtechipa2, g.away->name));
      t.setNum(m.eloawayo, r, g.away->rating);
      t.setNum(m.eloawayn, r, g.away->rating);
      t.setNum(m.scor2, r, 0);
      t.setNum(m.scorp2, r, 0);
    }
  };
  if (!meciuri.onDisk()) {
    for (const Game& g : games) reset(meciuri, g.rec, g);
    return;
  }
  // On disk, the games of a run of consecutive records (the league's are
  // stored together) go to the file in one write, rather than a write a
  // field.
  for (size_t done = 0; done < games.size();) {
    // Records 5, 6, 7 and 10 make two runs: 5 to 7, then 10 alone.
    size_t end = done + 1;
    while (end < games.size() && games[end].rec == games[end - 1].rec + 1) ++end;
    std::vector<int> run;
    for (size_t k = done; k < end; ++k) run.push_back(games[k].rec);
    meciuri.updateRecords(run, [&](Table& changed) {
      // Rows of the block count from 1: in the run 5 to 7, record 6 is row 2.
      for (size_t k = done; k < end; ++k) reset(changed, int(k - done) + 1, games[k]);
    });
    done = end;
  }
}

VirtualSave saveVirtualTeams(Context& ctx, const std::vector<std::string>& clubs,
                             const std::function<void()>& afterSave) {
  Prompter& p = ctx.prompter();
  if (ctx.state().options.vphelpconfirm != 1 &&
      !p.ask("Virtual League reset!", "This action will reset your Virtual League!\n\nAre you sure?", Icon::Question))
    return VirtualSave::Declined;
  if (clubs.size() != size_t(kVirtualTeams)) {
    p.tell(Icon::Stop, "Info.", "In order to save/change the virtual teams you must select exactly 20 teams");
    return VirtualSave::NotTwenty;
  }
  // All clubs are resolved before the first write, so one unknown code leaves the tables
  // untouched.
  const auto teams = virtualTeamsFor(ctx, clubs);
  if (!teams) {
    p.tell(Icon::Stop, "Info.", "Something went wrong!");
    return VirtualSave::MissingClub;
  }
  writeVirtualTeams(ctx, *teams);
  // Runs once the tables are written and before the user is told; an empty function is skipped.
  if (afterSave) afterSave();
  p.tell(Icon::Information, "Info.", "Virtual teams have been saved and the Virtual League has been created!");
  return VirtualSave::Saved;
}

}  // namespace zelkor::settings
