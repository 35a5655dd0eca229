/*
 * Supplies the Goals page with its live-score server, checks the downloaded file, turns it into
 * the live list and reads one game back out of that list. The first three jobs pass to shared
 * live-score helpers with this page's settings. Reading a game joins three tables: the live row
 * gives minute, score and names, `campionate` the league position, and `meciuri` the team codes
 * and missing names. Game codes are compared trimmed.
 */
#include "goals/goalslive.h"

#include <cctype>
#include <charconv>
#include <unordered_map>

#include "data/coretables.h"
#include "data/liveadv.h"
#include "data/livestate.h"
#include "data/servers.h"
#include "data/shippedtables.h"
#include "data/storednumber.h"
#include "platform/text.h"

namespace zelkor::goals {

void liveFileCheck(Files& files, const Path& file) { checkLiveScoreFile(files, file); }

std::optional<FtpServer> liveServer(Context& ctx, std::string* remoteName) {
  FtpServer out = liveDataServer(ctx, remoteName);
  if (out.host.empty() || text::trim(ctx.state().server.vpsursalivegoals).empty()) return std::nullopt;
  return out;
}

namespace {

std::string trimmed(const Table& t, Field f, int r) { return std::string(text::trim(t.str(f, r))); }

// The records of `campionate` by league code, and of `meciuri` by game code.
std::unordered_map<std::string, int> leaguePositions(const Table& campionate) {
  const Field cod = campionate.field("cod");
  std::unordered_map<std::string, int> out;
  // Records count from 1, which leaves 0 free for "none"; when a code occurs twice, emplace keeps
  // the first record.
  for (int r = 1; r <= campionate.recordCount(); ++r)
    if (!campionate.isDeleted(r)) out.emplace(trimmed(campionate, cod, r), r);
  return out;
}

int matchRecord(const Table& meciuri, std::string_view code) {
  const Field f = meciuri.field("codmeci");
  const std::string_view want = text::trim(code);
  // An empty code would match a record whose own code is blank, so it counts as not found.
  if (want.empty()) return 0;
  return meciuri.locate([&](int r) { return text::trim(meciuri.raw(f, r)) == want; });
}

}  // namespace

LiveList rebuildLiveList(Context& ctx, const Path& file) {
  LiveListOptions o;
  o.leagueOffset = 4;
  o.namesSlot = zelkor::slot::meciuri;
  o.remembered = ctx.state().goals.vpcodmecigoal;
  LiveListBuilder builder;
  return builder.rebuild(ctx, file, o);
}

std::optional<LiveRow> readLiveRow(Context& ctx, std::string_view code) {
  TableStore& store = ctx.tables();
  const Table& live = store.open(zelkor::slot::liveadv, zelkor::tbl::liveadv);
  // Closes `liveadv` on every way out, early return and exception included; the row holds copies,
  // so nothing returned depends on the open table.
  struct Closer {
    TableStore& s;
    ~Closer() { s.close(zelkor::slot::liveadv); }
  } closer{store};
  const Field f = live.field("codmeci");
  const std::string_view want = text::trim(code);
  const int r = live.locate([&](int rec) { return text::trim(live.raw(f, rec)) == want; });
  if (!r || want.empty()) return std::nullopt;
  LiveRow row;
  row.code = std::string(want);
  row.sortare = storedInt(live, live.field("sortare"), r);
  auto goals = [&](std::string_view field) {
    const std::string s = trimmed(live, live.field(field), r);
    int v = 0;
    // Text that does not start with a number leaves v at 0, so a blank score reads as 0.
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
  };
  row.scoreHome = goals("scor1");
  row.scoreAway = goals("scor2");
  row.homeName = trimmed(live, live.field("txtechipa1"), r);
  row.awayName = trimmed(live, live.field("txtechipa2"), r);
  // The league from the code itself: the other writers of the list store
  // no position, or one of their own numbering.
  const auto leagues = leaguePositions(store.at(zelkor::slot::campionate));
  // The first four characters of a game code are its league's code; an unknown one leaves the
  // league at 0.
  if (auto it = leagues.find(row.code.substr(0, 4)); it != leagues.end()) row.league = it->second;
  const Table& meciuri = store.at(zelkor::slot::meciuri);
  if (const int m = matchRecord(meciuri, row.code)) {
    const MatchFields mf(meciuri);
    row.homeCode = trimmed(meciuri, mf.codechipa1, m);
    row.awayCode = trimmed(meciuri, mf.codechipa2, m);
    if (row.homeName.empty()) row.homeName = trimmed(meciuri, mf.txtechipa1, m);
    if (row.awayName.empty()) row.awayName = trimmed(meciuri, mf.txtechipa2, m);
  }
  return row;
}

}  // namespace zelkor::goals
