/*
 * Builds the upcoming list in stages over one table: take rows from the match table or keep the
 * present ones, remove those outside the filters, write labels, then reset the working fields.
 * readListInputs must run first, because buildList works from the inputs it gathered and does not
 * read those tables itself. Rows are only marked as removed along the way, and sortList drops them
 * when the list is put in its final order. The small parsers at the top turn stored text into
 * numbers and are shared by the season, time and country tests.
 */
#include "upcoming/listbuild.h"

#include <algorithm>
#include <set>

#include "data/catalogue.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/matches.h"
#include "football/matchstate.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

// The number a text starts with, as xBase's VAL reads it: leading blanks
// skipped, then digits; 0 when there are none.
int leadingNumber(std::string_view s) {
  s = text::trimLeft(s);
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    // Stopping here keeps v inside int: at most 100000000 enters the next round, which gives no
    // more than 1000000009.
    if (v > 100000000) break;
  }
  return v;
}

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

bool containsNoteSign(std::string_view label) {
  // Writing i + 1 < size rather than i < size - 1 matters for an empty label, where the unsigned
  // subtraction would wrap.
  for (size_t i = 0; i + 1 < label.size(); ++i)
    if ((label[i] == 'N' || label[i] == 'n') && label[i + 1] == '!') return true;
  return false;
}

// The season codes of the range, ascending, among those with games.
std::vector<std::string> chosenSeasons(MatchSource& matches, const EngineSettings& s, std::string_view league) {
  std::vector<std::string> out;
  std::set<std::string> listed;
  // Codes are two characters, three apart, and the last needs no separator: "23,24" has size 5, so
  // at = 0 and at = 3 are read and at = 6 stops.
  if (s.range == Range::SeasonList)
    for (size_t at = 0; at + 2 < s.seasonList.size() + 1; at += 3) listed.insert(s.seasonList.substr(at, 2));
  for (const std::string& code : matches.seasons(league)) {
    const int n = leadingNumber(code);
    // A blank code would read as season 0 and could fall inside a range that starts at 0, so it is
    // ruled out before the comparison.
    const bool keep = s.range == Range::Seasons ? (!text::trim(code).empty() && n >= s.rangeSeason1 && n <= s.rangeSeason2)
                                                : listed.count(code) > 0;
    if (keep) out.push_back(code);
  }
  return out;
}

// The records of the match table the range takes, in `sezonul` order.
std::vector<int> sourceRows(Context& ctx, MatchSource& matches, const EngineSettings& s, std::string_view league) {
  const Table& m = matches.table();
  const Field stare = m.field("stare");
  std::vector<int> rows;
  // Season ranges can be limited to played games, while the date ranges below leave out postponed
  // ones instead and ignore playedOnly.
  if (s.range == Range::Seasons || s.range == Range::SeasonList) {
    for (const std::string& season : chosenSeasons(matches, s, league))
      for (int r : matches.ofSeason(season, league))
        if (!s.playedOnly || football::isPlayed(m.raw(stare, r))) rows.push_back(r);
    return rows;
  }
  const Date today = ctx.clock().today();
  Date first = today, last = today;
  switch (s.range) {
    case Range::SevenDays: last = today.addDays(7); break;
    case Range::ThreeDays: last = today.addDays(3); break;
    // This day comes from the settings; the other cases start from the clock's date or use the two
    // chosen dates.
    case Range::Day: first = last = s.today; break;
    case Range::Dates: first = s.date1; last = s.date2; break;
    default: break;
  }
  // An unset date or a reversed pair yields no rows, which leaves a rebuilt list empty.
  if (first.empty() || last.empty() || first > last) return rows;
  for (int r : matches.dated(first, last, league))
    if (!football::isPostponed(m.raw(stare, r))) rows.push_back(r);
  return rows;
}

// Step 4 and 5: the user's labels and the note signs.
void writeLabels(Table& list, const UpcomingFields& f, const ListInputs& in) {
  if (!in.labels.empty())
    list.forEach([&](int r) {
      // Labels are keyed by the trimmed game code, so the stored code has to be trimmed too before
      // the lookup.
      auto it = in.labels.find(trimmed(list.raw(f.codmeci, r)));
      if (it != in.labels.end()) list.setStr(f.verif, r, list.fit(f.verif, it->second));
    });
  if (in.notes.leagues.empty() && in.notes.teams.empty()) return;
  // Notes match by prefix, so a league code marks every game whose code begins with it. An empty
  // prefix would match every game, which is why readNotes drops blank codes.
  auto startsWith = [](std::string_view s, const std::string& prefix) { return s.substr(0, prefix.size()) == prefix; };
  list.forEach([&](int r) {
    const std::string_view code = list.raw(f.codmeci, r);
    bool noted = false;
    for (const std::string& l : in.notes.leagues) noted = noted || startsWith(code, l);
    for (const std::string& t : in.notes.teams)
      noted = noted || startsWith(list.raw(f.codechipa1, r), t) || startsWith(list.raw(f.codechipa2, r), t);
    if (!noted) return;
    // The label is read back after the user's labels were written, so the sign is added to them:
    // "X" becomes "X N!" and an empty label becomes "N!" without a leading blank.
    const std::string label = trimmed(list.str(f.verif, r));
    // A kept list may still carry the sign from an earlier run, and this stops it from being added
    // twice.
    if (containsNoteSign(label)) return;
    list.setStr(f.verif, r, list.fit(f.verif, trimmed(label + " N!")));
  });
}

// Step 7: codsteag, league names, period statistics, flags and the text
// of the stored date and kick-off.
void startingValues(Table& list, const UpcomingFields& f, const EngineSettings& s) {
  // Modes 1 to 3 choose the suffix of the source fields, with mode 3 using the bare stem. Any
  // other mode gives null and leaves the period statistics as they are.
  const char* ending = s.home.halfMode == 1 ? "1" : s.home.halfMode == 2 ? "2" : s.home.halfMode == 3 ? "" : nullptr;
  // The lookup loop runs over the stems and the copy loop over these twelve slots, so the stems
  // and f.periodStat must keep the same length as this array.
  std::array<Field, 12> source{};
  if (ending)
    for (size_t i = 0; i < kPeriodStatStems.size(); ++i) source[i] = list.field(std::string(kPeriodStatStems[i]) + ending);
  list.forEach([&](int r) {
    const std::string_view code = list.raw(f.codmeci, r);
    list.setStr(f.codsteag, r, code.substr(0, 2));
    // A prefix that does not begin with a digit reads as 0 and so falls outside the range of
    // countries.
    const int country = leadingNumber(code.substr(0, 2));
    // The real countries and the virtual league have names; the cups and
    // tournaments keep the text they have.
    if (((country >= 1 && country <= 45) || code.substr(0, 2) == codes::kVirtualLeague) && code.substr(0, 2) != "  ")
      list.setStr(f.league, r, list.fit(f.league, leagueColumnText(code, s.leaguesType, false, list.str(f.league, r))));
    if (ending)
      for (size_t i = 0; i < source.size(); ++i) list.setNum(f.periodStat[i], r, list.num(source[i], r));
    list.setNum(f.jucatori1, r, 0);
    list.setNum(f.jucatori2, r, 0);
    list.setStr(f.alert, r, "");
    list.setNum(f.kickoff, r, 0);
    list.setFlag(f.lineselect, r, false);
    const std::string_view time = list.raw(f.orameci, r);
    list.setStr(f.datamecic, r,
                seasonDateText(list.raw(f.sezonul, r), list.date(f.datameci, r), time.substr(0, 2), time.substr(2, 2), 2));
  });
}

}  // namespace

KickOffWindow parseKickOffWindow(std::string_view text) {
  KickOffWindow w;
  text = text::trim(text);
  // The forms are known by how the text begins: "All 2", "0000-2359 x"
  // and "Rest of day" read as their first word.
  auto begins = [&](std::string_view word) {
    return text.size() >= word.size() && text::equalsIgnoreCase(text.substr(0, word.size()), word);
  };
  if (begins("all") || text.starts_with("0000-2359")) return w;
  if (begins("rest")) {
    w.kind = KickOffWindow::Kind::Rest;
    return w;
  }
  // The dash must be the fifth character, so "1200 - 1800" filters nothing. The size test also
  // makes the last-four substring below valid.
  if (text.size() < 5 || text[4] != '-') return w;
  // Each time is the number its four characters begin with; a part that
  // does not begin with a digit is 0.
  const int from = leadingNumber(text.substr(0, 4)), to = leadingNumber(text.substr(text.size() - 4));
  // A window over midnight such as "2200-0200" has from above to and therefore filters nothing.
  if (from > 2359 || to > 2359 || from > to) return w;
  w.kind = KickOffWindow::Kind::Between;
  w.from = from;
  w.to = to;
  return w;
}

bool weekdayIn(int weekday, int first, int last) {
  if (first <= last) return weekday >= first && weekday <= last;
  // Here the range wraps round the week: with first 6 and last 2, days 3, 4 and 5 are out and 6,
  // 7, 1 and 2 are in.
  return !(weekday > last && weekday < first);
}

void removeOutsideDaysAndHours(Table& list, const UpcomingFields& f, int firstDay, int lastDay,
                               std::string_view window, int timeZone, DateTime now) {
  // The full week is skipped, so no stored date is looked at when it could not remove anything.
  if (!(firstDay == 1 && lastDay == 7))
    for (int r : list.rows())
      if (!weekdayIn(list.date(f.datameci, r).dayOfWeek(), firstDay, lastDay)) list.remove(r);
  const KickOffWindow w = parseKickOffWindow(window);
  if (w.kind == KickOffWindow::Kind::None) return;
  for (int r : list.rows()) {
    const std::string_view time = list.raw(f.orameci, r);
    bool drop = false;
    if (w.kind == KickOffWindow::Kind::Rest) {
      // The hour as the page shows it, shifted into the user's time zone.
      int hour = (leadingNumber(time.substr(0, 2)) + timeZone - 13) % 24;
      // The remainder keeps the sign of its left side: stored hour 1 with time zone 10 gives -2,
      // which becomes 22. Time zone 13 is no shift.
      if (hour < 0) hour += 24;
      // Only hours are compared, not minutes or dates: at 19:45 a 19:00 game stays and an 18:30
      // game goes.
      drop = hour < now.hour();
    } else {
      // The window is compared with the stored time as it is, without the time zone shift used for
      // Rest.
      const int hhmm = leadingNumber(time);
      drop = hhmm < w.from || hhmm > w.to;
    }
    if (drop) list.remove(r);
  }
}

std::string seasonDateText(std::string_view season, Date day, std::string_view hour, std::string_view minute, int gap) {
  // Two characters of a number: right-aligned, or with a leading zero.
  auto put = [](std::string& out, int v, char pad) {
    // The double remainder brings negatives into 0 to 99: season 0 has -1 as its first year, which
    // prints as 99.
    v = ((v % 100) + 100) % 100;
    out += v < 10 ? pad : char('0' + v / 10);
    out += char('0' + v % 10);
  };
  const int n = leadingNumber(season);
  std::string out;
  out.reserve(24);
  // The season is named by its closing year: "25" gives "24/25", and "5" gives " 4/ 5" with blanks
  // as padding.
  put(out, n - 1, ' ');
  out += '/';
  put(out, n, ' ');
  out.append(size_t(gap), ' ');
  // An empty day leaves out only the date; the blanks before it and the time after it are still
  // written.
  if (!day.empty()) {
    int y, m, d;
    day.ymd(y, m, d);
    put(out, d, '0');
    out += '/';
    put(out, m, '0');
    out += '/';
    put(out, y, '0');
  }
  out += ' ';
  out += hour;
  out += ':';
  out += minute;
  return out;
}

std::map<std::string, std::string> readMyGamesLabels(TableStore& store) {
  std::map<std::string, std::string> labels;
  const Table* t = store.find(128);
  if (!t) return labels;
  try {
    const Field code = t->field("codmeci"), verif = t->field("verif");
    t->forEach([&](int r) {
      std::string label = trimmed(t->str(verif, r));
      label.erase(std::remove(label.begin(), label.end(), '*'), label.end());
      // When a game code occurs twice, the later row's label replaces the earlier one.
      labels[trimmed(t->raw(code, r))] = label;
    });
  } catch (const Failure& e) {
    // The failure keeps its number but is raised again as a refusal that names the table.
    throw Failure::refusal(e.number(), "The table of my games (mygames) cannot be read: " + e.message(), "readMyGamesLabels");
  }
  return labels;
}

Notes readNotes(TableStore& store) {
  Notes notes;
  const auto path = store.locate("mynotes");
  if (!path) return notes;
  try {
    OpenOptions readOnly;
    readOnly.readOnly = true;
    const Table t = Table::open(store.files(), *path, readOnly);
    const Field league = t.field("codleague"), team = t.field("codechipa");
    t.forEach([&](int r) {
      // The two fields are tested separately, so one row can add a league, a team, both or
      // neither.
      if (std::string l = trimmed(t.str(league, r)); !l.empty()) notes.leagues.push_back(std::move(l));
      if (std::string c = trimmed(t.str(team, r)); !c.empty()) notes.teams.push_back(std::move(c));
    });
  } catch (const Failure& e) {
    throw Failure::refusal(e.number(), "The table of notes (mynotes) cannot be read: " + e.message(), "readNotes");
  }
  return notes;
}

ListInputs readListInputs(Context& ctx, const EngineSettings& s) {
  ListInputs in;
  TableStore& store = ctx.tables();
  in.labels = readMyGamesLabels(store);
  in.notes = readNotes(store);
  const ProgramState& state = ctx.state();
  in.selection.selectedLeague = state.selection.vptara + state.selection.vpcampionat;
  in.selection.leagueCount = state.selection.vpnrcampionate;
  // This is a pointer into the program state, not a copy, so the inputs must not outlive that
  // state.
  in.selection.lists = &state.lists;
  const Table& leagues = store.at(zelkor::slot::campionate);
  const Field cod = leagues.field("cod");
  // Row order matters here: buildList finds the chosen league by its position in this list.
  leagues.forEach([&](int r) { in.selection.leagueCodes.push_back(trimmed(leagues.raw(cod, r))); });
  if (s.exclusion == 3) in.selection.rules = readExclusionRules(store);
  return in;
}

std::vector<SortKey> finalOrder(const MatchFields& f) {
  return {{f.datameci, false}, {f.orameci, false}, {f.codmeci, false}, {f.sezonul, true}};
}

void sortList(Table& list, const std::vector<SortKey>& keys) {
  const std::vector<int> order = list.sortedRows(keys);
  bool inPlace = true;
  // In place means the order reads 1, 2, 3 and so on; one row out of step is enough to require the
  // sort. An empty list counts as in place.
  for (size_t i = 0; i < order.size() && inPlace; ++i) inPlace = order[i] == int(i) + 1;
  if (!inPlace) list.sort(keys);
  else if (list.recordCount() != list.count()) list.pack();
}

bool rebuildsList(const EngineSettings& s) {
  const bool noColumn = s.columnsHome.find('1') == std::string::npos && s.columnsAway.find('1') == std::string::npos;
  return noColumn || s.dateChanged == 1;
}

BuiltList buildList(Context& ctx, MatchSource& matches, Table& list, const UpcomingFields& f,
                    const EngineSettings& s, const ListInputs& in) {
  BuiltList built;
  built.rebuilt = rebuildsList(s);
  if (built.rebuilt) {
    std::string league;
    const int rows = int(in.selection.leagueCodes.size());
    // Selector 31 is the first league code and 30 + rows the last. Any other value leaves the
    // league text empty.
    if (s.leagueSelector >= 31 && s.leagueSelector <= 30 + rows) league = in.selection.leagueCodes[size_t(s.leagueSelector - 31)];
    // Taken in the list's final order, so that the sort at the end of the
    // run finds them in place (the order of the copy is seen nowhere).
    const Table& m = matches.table();
    // The rows are chosen and ordered before the list is emptied, so a failure up to this point
    // leaves the old list intact.
    const std::vector<int> rowsTaken = m.sortedRows(finalOrder(MatchFields(m)), sourceRows(ctx, matches, s, league));
    list.zap();
    list.appendRecords(m, rowsTaken);
    // Cleared only after the new rows are in, so a rebuild that fails earlier leaves the mark as
    // it was.
    ctx.state().upcoming.vpdatechanged = 0;
  } else {
    // A kept list does not pass through sourceRows, so its postponed games are taken out here.
    for (int r : list.rows())
      if (football::isPostponed(list.raw(f.stare, r))) list.remove(r);
  }
  removeOutsideDaysAndHours(list, f, s.dow1, s.dow2, s.kickOffWindow, s.timeZone, ctx.clock().now());
  writeLabels(list, f, in);
  applySelection(list, f, in.selection, s.leagueSelector, s.exclusion, ctx.prompter());
  // Runs after all the removals, so the starting values are given to the rows that stay.
  startingValues(list, f, s);
  built.n = list.count();
  return built;
}

}  // namespace zelkor::upcoming
