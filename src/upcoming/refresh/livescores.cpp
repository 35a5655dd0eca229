/*
 * Takes a downloaded live-score file into the live table and writes a short result text into the
 * matching rows of the coming-matches list. applyLiveScores first swaps the live table's content,
 * then joins the file to the list by trimmed match code, and liveResultText words each result. A
 * file that does not open ends the work before any table is touched.
 */
#include "upcoming/refresh/livescores.h"

#include <unordered_map>

#include "data/liveadv.h"
#include "data/shippedtables.h"
#include "data/upcominglist.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

bool has(std::string_view haystack, std::string_view needle) {
  return text::lower(haystack).find(text::lower(needle)) != std::string::npos;
}

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

}  // namespace

std::string liveResultText(std::string_view state, std::string_view home, std::string_view away) {
  const std::string s = trimmed(state), h = trimmed(home), a = trimmed(away);
  if (has(s, ":")) return "Scheduled";
  if (has(s, "Finished")) return h + "-" + a + "(Fin)";
  if (has(s, "Waiting")) return "Scheduled";
  if (has(s, "Postp")) return "Postponed";
  return h + "-" + a + " " + s;
}

LiveScoresOutcome applyLiveScores(Context& ctx, const Path& file) {
  LiveScoresOutcome out;
  const std::optional<Table> source = openLiveScoreFile(ctx.files(), file);
  if (!source) return out;
  out.readable = true;

  TableStore& store = ctx.tables();
  Table& live = store.open(zelkor::slot::liveadv, zelkor::tbl::liveadv);
  // Closes the live slot on every way out, an exception included, so `live` must not be used
  // beyond this function.
  struct Closer {
    TableStore& s;
    ~Closer() { s.close(zelkor::slot::liveadv); }
  } closer{store};
  // Built in memory and put in place in one rewrite.
  Table fresh = live.emptyCopy("liveadv_new");
  out.liveRows = fresh.appendFrom(*source);
  live.replaceContent(fresh);

  Table& list = store.at(slot::meciuriupcoming);
  const UpcomingFields u(list);
  std::unordered_map<std::string, int> byCode;
  // emplace keeps the first list record of a code, so a second row with the same code gets no
  // result. If the file repeats a code, its last row stands and `written` counts each one.
  list.forEach([&](int r) { byCode.emplace(trimmed(list.raw(u.codmeci, r)), r); });
  const Field code = source->field("codmeci"), state = source->field("state");
  const Field s1 = source->field("scor1"), s2 = source->field("scor2");
  for (int r : source->rows()) {
    const auto it = byCode.find(trimmed(source->raw(code, r)));
    if (it == byCode.end()) continue;
    list.setStr(u.result, it->second,
                list.fit(u.result, liveResultText(source->raw(state, r), source->raw(s1, r), source->raw(s2, r))));
    ++out.written;
  }
  return out;
}

}  // namespace zelkor::upcoming
