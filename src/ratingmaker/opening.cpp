/*
 * Opens and closes the working state of one rating window. openRatingMaker reads the settings,
 * opens and tidies the tables, and only then fills the state from its arguments; returnRatingMaker
 * is its counterpart and gives the slots back. matchArgs builds such arguments from a match
 * record. sampleOptions and takeSample link the state to a sample: one hands out the request, the
 * other stores the result.
 */
#include "ratingmaker/opening.h"

#include <algorithm>
#include <exception>

#include "data/coretables.h"
#include "data/numfmt.h"
#include "data/storednumber.h"
#include "football/matchstate.h"
#include "football/score.h"
#include "platform/text.h"
#include "ratingmaker/systembook.h"
#include "ratingmaker/tables.h"

namespace zelkor::ratingmaker {

namespace {

struct WorkTable {
  int slot;
  std::string_view name;
  bool empty;  // emptied at opening
};
// Tables open in this order. The rating table must stay first, because openWorkTables points at
// entry 0 when it names the table whose repair failed.
constexpr WorkTable kWorkTables[] = {
    {slot::rating, tbl::rating, false},
    {slot::rating0, tbl::rating0, true},
    {slot::ratingev, tbl::ratingev, false},
    {slot::meciurigridrs21, tbl::meciurigridrs21, false},
    {slot::meciurigridrs22, tbl::meciurigridrs22, false},
    {slot::ratingsys, tbl::ratingsys, false},
};

// An asterisk in the text means that the number did not fit in four characters, and it is then
// written in full: 850 gets one blank before it, 12345 stays as it is.
std::string fourWide(int v) {
  const std::string s = numfmt::str(v, 4);
  return s.find('*') == std::string::npos ? s : std::to_string(v);
}

// The events whose records are listed, by their trimmed names.
std::vector<std::string> eventNames(const Table& ratingev, const std::vector<int>& records) {
  std::vector<std::string> out;
  const Field nume = ratingev.field("nume");
  // A deleted event is not named. If only deleted ones were unreadable the list comes back empty,
  // and lostDescriptionsText then says nothing.
  for (int rec : records)
    if (!ratingev.isDeleted(rec)) out.emplace_back(text::trim(ratingev.str(nume, rec)));
  return out;
}

// Opens the six tables; the events whose description could not be read
// come back. A description is an optional comment: a damaged or missing
// memo file must not cost the user the window, so `ratingev` alone opens
// with it empty (a missing one made anew, empty).
std::vector<std::string> openWorkTables(TableStore& store, bool& memoMissing) {
  memoMissing = false;
  // A slot is noted only after its open has succeeded, so the handler closes those and not the one
  // that failed.
  std::vector<int> opened;
  std::vector<int> unreadable;
  // Tells the handler which table was in work; it is set before each open, so a failure there
  // finds it filled.
  const WorkTable* at = nullptr;
  try {
    for (const WorkTable& w : kWorkTables) {
      at = &w;
      OpenOptions options;
      if (w.slot == slot::ratingev) {
        options.unreadableMemos = &unreadable;
        options.memoFileMissing = &memoMissing;
      }
      store.open(w.slot, w.name, w.empty, options);
      opened.push_back(w.slot);
    }
    // After the loop this still points at the last table, ratingsys. Without the reset a failed
    // repair would be reported under the wrong file.
    at = &kWorkTables[0];
    repairRatingTable(store.at(slot::rating));
  } catch (const Failure& e) {
    for (int s : opened) store.close(s);
    // The number, statement and kind of the caught failure are carried over; the path is put
    // before its own message.
    throw Failure(e.number(),
                  "The rating maker cannot open its table " + store.pathFor(at->name).string() + ".\n\n" + e.message(),
                  e.statement(), "openRatingMaker", e.kind());
  }
  return eventNames(store.at(slot::ratingev), unreadable);
}

// A system that fewer than five visible records bear (its removal cut
// short) can be neither chosen, nor deleted, nor saved again under its
// name: it goes whole, and the user is told of it this once. A removal
// that fails leaves it for the next opening; the window opens all the same.
void removeIncompleteSystems(Context& ctx) {
  try {
    RatingSystemBook book(ctx.tables().at(slot::ratingsys));
    for (const std::string& name : book.incomplete()) {
      // The warning follows the removal, so it is not shown for a system that could not be
      // removed. A failure ends the loop, and the names after it wait as well.
      book.remove(name);
      ctx.prompter().warn(incompleteText(name));
    }
  } catch (const Failure& e) {
    ctx.prompter().tell(Icon::Error, "Error", e.message());
  }
}

}  // namespace

std::string gameCaption(std::string_view home, std::string_view away, std::string_view stare, int scor1, int scor2,
                        int scorp1, int scorp2) {
  std::string c = std::string(text::trim(home)) + " - " + std::string(text::trim(away));
  if (football::isPlayed(stare)) c += "  " + football::resultText(scor1, scor2, scorp1, scorp2);
  return c;
}

std::string lostDescriptionsText(const std::vector<std::string>& events, bool memoFileMissing) {
  // Only the names decide: a missing memo file that cost no listed event its description goes
  // unmentioned.
  if (events.empty()) return {};
  std::string names;
  // The first name opens with a quote, each later one with a comma, a blank and a quote, so two
  // events read "A", "B".
  for (size_t i = 0; i < events.size(); ++i) names += (i ? ", \"" : "\"") + events[i] + "\"";
  const bool one = events.size() == 1;
  return std::string(one ? "The description of the event " : "The descriptions of the events ") + names +
         " could not be read: the events' memo file (ratingev.fpt) " +
         (memoFileMissing ? "is missing; an empty one was made." : "is damaged there.") + "\n\n" +
         (one ? "The event now has an empty description; its name and effects are as they were."
              : "These events now have empty descriptions; their names and effects are as they were.");
}

std::string eloLabel(int home, int away) { return fourWide(home) + "/" + fourWide(away); }

RatingMakerState openRatingMaker(Context& ctx, const OpeningArgs& a) {
  RatingMakerState s;
  // The load step.
  s.vpsezonul = ctx.state().selection.vpsezoncurent;
  s.vpsezonulv = ctx.state().selection.vpsezoncurentv;
  s.vectors = readVectors(ctx.settings());
  // The two settings are joined with nothing between them. nextGameRecords cuts this text into
  // entries of a fixed width, so a first half that lost characters would shift every entry of the
  // second.
  ctx.state().lists.vpmyleagues[0] =
      ctx.settings().settingsread("MyLeagues").value + ctx.settings().settingsread("MyLeagues_2").value;
  s.lostDescriptions = openWorkTables(ctx.tables(), s.descriptionsFileMissing);
  // Needs ratingsys open, so it follows openWorkTables. It handles a Failure itself and does not
  // undo the opening.
  removeIncompleteSystems(ctx);

  // Init.
  s.vpcodmeci = std::string(text::trim(a.vlcodmeci));
  // The first four characters of the match code are the league. A shorter code is taken whole, and
  // an empty one gives an empty league, for which computeSample finds no games.
  s.vpleague = s.vpcodmeci.substr(0, std::min<size_t>(4, s.vpcodmeci.size()));
  s.vpsezonul = s.vpsezonulv = std::string(text::trim(a.vlsezonul));
  s.home = std::string(text::trim(a.vltxtechipa1));
  s.away = std::string(text::trim(a.vltxtechipa2));
  s.vpelohomeo = a.vlelohomeo;
  s.vpeloawayo = a.vleloawayo;
  s.vpdatameci = a.vldatameci;
  s.vpscor1 = a.vlscor1;
  s.vpscor2 = a.vlscor2;
  s.vpscorp1 = a.vlscorp1;
  s.vpscorp2 = a.vlscorp2;
  s.vpstare = std::string(text::trim(a.vlstare));

  // A reference, so the assignments reach the program-wide state. The values are stored as given;
  // only the copies in the sample settings below are clamped.
  auto& last = ctx.state().ratingMaker;
  last.vpratingvlastspn = a.vlratingvlastspn;
  last.vpratingvlastcmb = a.vlratingvlastcmb;
  last.vpratingvlasteloh = a.vlratingvlasteloh;
  last.vpratingvlasteloa = a.vlratingvlasteloa;
  last.vpratingvlastelodiff = a.vlratingvlastelodiff;
  last.vpratingvlasthtft = a.vlratingvlasthtft;

  // The controls take the values within their ranges.
  SampleSettings& p = s.sample;
  // Clamped before the cast, so the enumeration gets a number from 1 to 3: 0 becomes 1 and 9
  // becomes 3.
  p.range = SeasonRange(std::clamp(a.vlratingvlastcmb, 1, 3));
  p.seasonsBack = std::clamp(a.vlratingvlastspn, 0, 15);
  p.homeElo = a.vlratingvlasteloh != 0;
  p.awayElo = a.vlratingvlasteloa != 0;
  // The upcoming flag overrides the last choice with 75. Without it the last choice counts within
  // 0 to 100, so 140 becomes 100.
  p.eloWidth = std::clamp(a.vlupcoming == 0 ? a.vlratingvlastelodiff : 75, 0, 100);
  p.type = GoalsType(std::clamp(a.vlratingvlasthtft, 1, 3));
  p.firstMinute = 1;
  p.lastMinute = 90;

  s.caption = gameCaption(s.home, s.away, s.vpstare, s.vpscor1, s.vpscor2, s.vpscorp1, s.vpscorp2);
  s.eloLabel = eloLabel(s.vpelohomeo, s.vpeloawayo);
  return s;
}

// Text goes over as the table gives it, since openRatingMaker trims what it takes into the state.
OpeningArgs matchArgs(const Table& m, int rec, int upcoming) {
  const MatchFields f(m);
  OpeningArgs a;
  a.vlcodmeci = m.str(f.codmeci, rec);
  a.vlsezonul = m.str(f.sezonul, rec);
  a.vltxtechipa1 = m.str(f.txtechipa1, rec);
  a.vltxtechipa2 = m.str(f.txtechipa2, rec);
  a.vlcodechipa1 = m.str(f.codechipa1, rec);
  a.vlcodechipa2 = m.str(f.codechipa2, rec);
  a.vlelohomeo = storedInt(m, f.elohomeo, rec, kStoredElo);
  a.vleloawayo = storedInt(m, f.eloawayo, rec, kStoredElo);
  a.vlformah = storedInt(m, f.formah, rec, kStoredForm);
  a.vlformaa = storedInt(m, f.formaa, rec, kStoredForm);
  a.vldatameci = m.date(f.datameci, rec);
  a.vlscor1 = storedInt(m, f.scor1, rec, kStoredGoals);
  a.vlscor2 = storedInt(m, f.scor2, rec, kStoredGoals);
  a.vlscorp1 = storedInt(m, f.scorp1, rec, kStoredGoals);
  a.vlscorp2 = storedInt(m, f.scorp2, rec, kStoredGoals);
  a.vlstare = m.str(f.stare, rec);
  a.vlupcoming = upcoming;
  return a;
}

void returnRatingMaker(Context& ctx) {
  TableStore& store = ctx.tables();
  // Holds the first failed emptying until every slot is closed and the open flag cleared. Throwing
  // at once would leave later slots open and the window still marked as open.
  std::exception_ptr first;
  for (int s : {slot::rating, slot::rating0, slot::ratingev}) store.close(s);
  for (int s : {slot::meciurigridrs21, slot::meciurigridrs22}) {
    try {
      if (Table* t = store.find(s)) t->zap();
    } catch (const Failure&) {
      if (!first) first = std::current_exception();
    }
    store.close(s);
  }
  store.close(slot::ratingsys);
  ctx.state().windows.vpRatingFormIsOpen = 0;
  if (first) std::rethrow_exception(first);
}

SampleOptions sampleOptions(const RatingMakerState& state, const SampleSettings& settings) {
  SampleOptions o;
  o.league = state.vpleague;
  o.season = state.vpsezonul;
  // computeSample takes records before this day, so the match being priced does not enter its own
  // sample.
  o.before = state.vpdatameci;
  o.eloHome = state.vpelohomeo;
  o.eloAway = state.vpeloawayo;
  o.settings = settings;
  return o;
}

void takeSample(RatingMakerState& state, const SampleResult& sample, GoalsType type) {
  state.vpgoals[0] = sample.home;
  state.vpgoals[1] = sample.away;
  // Has to follow the two assignments above, or it would take over the distributions of the
  // previous sample.
  state.vpgoals0 = state.vpgoals;
  state.vpgamesbune = sample.games;
  state.goalsType = type;
}

}  // namespace zelkor::ratingmaker
