/*
 * Lists the matches of the coming week and copies a picked one into the window's state. weekGames
 * notes a record number and a trimmed code for each match it lists. chooseGame later turns that
 * pair back into a record through recordOf and reads the fields anew, so the state takes what the
 * table holds at that moment and not what it held when the list was built.
 */
#include "ratingmaker/chooser.h"

#include <cstdio>

#include "data/coretables.h"
#include "data/storednumber.h"
#include "football/matchstate.h"
#include "platform/text.h"
#include "ratingmaker/opening.h"

namespace zelkor::ratingmaker {

namespace {

std::string shortDate(Date d) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%02d", d.day(), d.month(), d.year() % 100);
  return b;
}

}  // namespace

std::vector<WeekGame> weekGames(const Table& m, football::MatchIndex& index, Date today) {
  const MatchFields f(m);
  // Must run before dated() is read, because the record numbers of the loop come from that index.
  index.updateDated(m);
  std::vector<WeekGame> out;
  for (int r : index.dated().all().between(today, today.addDays(7))) {
    if (football::isPostponed(m.raw(f.stare, r))) continue;
    WeekGame g;
    g.record = r;
    g.codmeci = std::string(text::trim(m.raw(f.codmeci, r)));
    g.item = shortDate(m.date(f.datameci, r)) + " " + std::string(text::trim(m.str(f.txtechipa1, r))) + " - " +
             std::string(text::trim(m.str(f.txtechipa2, r)));
    out.push_back(std::move(g));
  }
  return out;
}

int recordOf(const Table& m, const WeekGame& game) {
  const Field code = m.field("codmeci");
  auto holds = [&](int r) { return text::trim(m.raw(code, r)) == game.codmeci; };
  // A remembered record number can go stale. With 300 records left, 412 fails the range test
  // before its fields are read, and a number that now holds another match fails on the code; both
  // cases fall through to the search by code.
  if (game.record >= 1 && game.record <= m.recordCount() && !m.isDeleted(game.record) && holds(game.record))
    return game.record;
  return m.locate(holds);
}

bool chooseGame(const Table& m, const WeekGame& game, RatingMakerState& s) {
  const int r = recordOf(m, game);
  if (!r) return false;
  const MatchFields f(m);
  s.vpcodmeci = std::string(text::trim(m.raw(f.codmeci, r)));
  // The league is the first four characters of the code; a shorter code is taken whole.
  s.vpleague = s.vpcodmeci.substr(0, std::min<size_t>(4, s.vpcodmeci.size()));
  s.vpdatameci = m.date(f.datameci, r);
  s.vpscor1 = storedInt(m, f.scor1, r, kStoredGoals);
  s.vpscor2 = storedInt(m, f.scor2, r, kStoredGoals);
  s.vpscorp1 = storedInt(m, f.scorp1, r, kStoredGoals);
  s.vpscorp2 = storedInt(m, f.scorp2, r, kStoredGoals);
  s.vpelohomeo = storedInt(m, f.elohomeo, r, kStoredElo);
  s.vpeloawayo = storedInt(m, f.eloawayo, r, kStoredElo);
  s.vpstare = std::string(text::trim(m.raw(f.stare, r)));
  s.vpsezonul = s.vpsezonulv = std::string(text::trim(m.raw(f.sezonul, r)));
  s.home = std::string(text::trim(m.str(f.txtechipa1, r)));
  s.away = std::string(text::trim(m.str(f.txtechipa2, r)));
  s.caption = s.home + " - " + s.away;
  s.eloLabel = eloLabel(s.vpelohomeo, s.vpeloawayo);
  return true;
}

}  // namespace zelkor::ratingmaker
