/*
 * Rebuilds the live list from a downloaded score file and makes the pick list's texts from the
 * result. Rows are prepared in a separate copy, then put into the stored table in one step, and
 * the entries are read back from that table so that both have the same order. The builder keeps
 * its code-to-record map between calls, while the league map is made anew each time.
 */
#include "data/liveadvlist.h"

#include <charconv>
#include <optional>

#include "data/coretables.h"
#include "data/liveadv.h"
#include "data/livestate.h"
#include "data/matches.h"
#include "data/shippedtables.h"
#include "platform/text.h"

namespace zelkor {

namespace {

std::string trimmed(const Table& t, Field f, int r) { return std::string(text::trim(t.str(f, r))); }

}  // namespace

std::string shiftedKickOff(std::string_view state, int vptimezone) {
  const std::string_view s = text::trim(state);
  if (s.find(':') == std::string_view::npos || s.size() < 4) return std::string(state);
  int hour = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + std::min<size_t>(2, s.size()), hour);
  // Both leading characters must be digits: for "8:30" the parse stops at the colon after one
  // character, and the state is returned as it came.
  if (ec != std::errc() || end != s.data() + 2) return std::string(state);
  const int h = matches::localHour(hour, vptimezone);
  std::string out = h < 10 ? "0" + std::to_string(h) : std::to_string(h);
  out += ':';
  out += s.substr(s.size() - 2);
  return out;
}

const std::unordered_map<std::string, int>& LiveListBuilder::names(const Table& t) {
  // The map holds record numbers, so it is valid for one table at one version; another table or a
  // changed version forces a refill. emplace keeps the first record when a code occurs twice.
  if (namesTable_ != &t || namesVersion_ != t.version()) {
    byCode_.clear();
    const Field code = t.field("codmeci");
    t.forEach([&](int r) { byCode_.emplace(std::string(text::trim(t.raw(code, r))), r); });
    namesTable_ = &t;
    namesVersion_ = t.version();
  }
  return byCode_;
}

LiveListResult LiveListBuilder::rebuild(Context& ctx, const Path& file, const LiveListOptions& options) {
  LiveListResult out;
  out.entries.push_back(std::string(kLiveListPrompt));
  const std::optional<Table> source = openLiveScoreFile(ctx.files(), file);
  if (!source) return out;
  out.readable = true;

  TableStore& store = ctx.tables();
  const Table& namesTable = store.at(options.namesSlot);
  const Table& campionate = store.at(slot::campionate);
  const Field n1 = namesTable.field("txtechipa1"), n2 = namesTable.field("txtechipa2");
  const auto& byCode = names(namesTable);
  std::unordered_map<std::string, int> leagues;
  {
    const Field cod = campionate.field("cod");
    campionate.forEach([&](int r) { leagues.emplace(trimmed(campionate, cod, r), r); });
  }
  const int afterLast = campionate.recordCount() + 1;

  Table& live = store.open(slot::liveadv, tbl::liveadv);
  // Closes the slot on every way out of the function, an exception included.
  struct Closer {
    TableStore& s;
    ~Closer() { s.close(slot::liveadv); }
  } closer{store};
  Table fresh = live.emptyCopy("liveadv_new");
  fresh.appendFrom(*source);
  // These handles come from the copy but also read live below, which works because emptyCopy keeps
  // its layout.
  const Field code = fresh.field("codmeci"), state = fresh.field("state");
  const Field t1 = fresh.field("txtechipa1"), t2 = fresh.field("txtechipa2");
  const Field league = fresh.field("league"), sortare = fresh.field("sortare");
  for (int r : fresh.rows()) {
    const std::string c = trimmed(fresh, code, r);
    if (auto it = byCode.find(c); it != byCode.end()) {
      fresh.setStr(t1, r, fresh.fit(t1, trimmed(namesTable, n1, it->second)));
      fresh.setStr(t2, r, fresh.fit(t2, trimmed(namesTable, n2, it->second)));
    }
    const auto lg = leagues.find(c.substr(0, 4));
    // With offset 4, a league at record 12 gives 16; an unknown one, with 50 records in the table,
    // gives 55.
    fresh.setNum(league, r, (lg == leagues.end() ? afterLast : lg->second) + options.leagueOffset);
    if (options.timeZone >= 0) {
      const std::string s = fresh.str(state, r);
      if (s.find(':') != std::string::npos) fresh.setStr(state, r, fresh.fit(state, shiftedKickOff(s, options.timeZone)));
    }
    fresh.setNum(sortare, r, liveSortKey(fresh.str(state, r)));
  }
  fresh.sort({SortKey{sortare, false}});
  live.replaceContent(fresh);

  const Field s1 = live.field("scor1"), s2 = live.field("scor2");
  int n = 1;
  for (int r : live.rows()) {
    // The prompt is entry 1, so the first game is entry 2.
    ++n;
    const std::string c = live.str(code, r);
    std::string entry = c.substr(0, 10);
    entry.resize(10, ' ');
    entry += " |   " + trimmed(live, state, r) + " " + trimmed(live, t1, r) + " - " + trimmed(live, t2, r) + "  " +
             std::string(live.raw(s1, r)) + " - " + std::string(live.raw(s2, r));
    out.entries.push_back(std::move(entry));
    // A select still at 1 means no match yet, so the first of several equal codes wins; c is
    // compared untrimmed.
    if (!options.remembered.empty() && c == options.remembered && out.select == 1) out.select = n;
  }
  return out;
}

}  // namespace zelkor
