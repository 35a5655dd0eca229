/*
 * Keeps the user's own games and the short label each one carries. selectionCode writes a panel's
 * ticks as text and readSelectionCode parses that text back, so the two must change together. A
 * MyGames object is tied to one match code and remembers its record number in row_, where 0 means
 * not listed; save updates that record or appends a new one, and remove clears it. Both then call
 * label, which writes the new text into whichever of the two other lists are present.
 */
#include "betting/mygames.h"

#include <algorithm>
#include <cstdio>

#include "data/catalogue.h"
#include "data/coretables.h"
#include "data/numfmt.h"
#include "platform/text.h"

namespace zelkor::betting {

using text::trim;

// ---- layout ----
// Widths the display fields share with the upcoming list: `datamecic` 21,
// the places 10, `league` 30.
Schema mygamesSchema() {
  Schema s{C("codmeci", 10), C("verif", 12), M("comments"), C("datamecic", 21),
           C("place1", 10), C("place2", 10), C("league", 30)};
  // The fields above come first and win: a match-table field is added only if its name is not
  // taken yet. place1 therefore has the display width of 10 here, whatever its definition in the
  // match table.
  for (const FieldDef& d : meciuriSchema())
    if (std::none_of(s.begin(), s.end(), [&](const FieldDef& e) { return e.name == d.name; })) s.push_back(d);
  return s;
}

void registerMyGamesLayouts(LayoutRegistry& registry) { registry.add(std::string(tbl::mygames), mygamesSchema()); }

// ---- BetSelectionCode ----
namespace {

std::string signedLine(double v) {
  char b[16];
  std::snprintf(b, sizeof b, "%+.2f", v);
  return b;
}

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return u;
}

template <size_t N>
bool among(const std::array<std::string, N>& list, std::string_view v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

const std::array<std::string, 22>& handicapChoices() {
  static const std::array<std::string, 22> list = [] {
    std::array<std::string, 22> l;
    l[0] = std::string(kNoHandicap);
    // Runs from +2.50 at i = 0 through +0.00 at i = 10 to -2.50 at i = 20. Each text is exactly
    // five characters, sign included, which readSelectionCode relies on when it cuts the handicap
    // out of a code.
    for (int i = 0; i < 21; ++i) l[size_t(i + 1)] = signedLine(2.5 - 0.25 * i);
    return l;
  }();
  return list;
}

const std::array<std::string, 20>& goalLineChoices() {
  static const std::array<std::string, 20> list = [] {
    std::array<std::string, 20> l;
    for (int i = 0; i < 20; ++i) {
      char b[16];
      // Each line is four characters, 0.00 to 4.75, the length readSelectionCode cuts after O or
      // U.
      std::snprintf(b, sizeof b, "%.2f", 0.25 * i);
      l[size_t(i)] = b;
    }
    return l;
  }();
  return list;
}

// Parts after the result start with a blank, and the final trim drops it when no result comes
// first. Home with -0.75 and Over 2.50 gives "H-0.75 O2.50", 12 characters and so exactly at the
// limit; adding GG makes 15, which save refuses. A handicap counts only with a home or away win.
std::string selectionCode(const BetSelection& s) {
  using R = BetSelection::Result;
  using G = BetSelection::Goals;
  const std::string handicap = s.handicap == kNoHandicap ? std::string() : s.handicap;
  std::string code;
  if (s.result == R::Home) code += "H" + handicap;
  if (s.result == R::Draw) code += "X";
  if (s.result == R::Away) code += "A" + handicap;
  if (s.goals == G::Over) code += " O" + s.line;
  if (s.goals == G::Under) code += " U" + s.line;
  if (s.doubleChance) code += " " + s.doubleChoice;
  if (s.ggng) code += " " + s.ggChoice;
  // Only the first letter is kept, so Yes becomes PenY; the token table in readSelectionCode must
  // list the same short forms.
  if (s.penalty) code += " Pen" + s.penaltyChoice.substr(0, 1);
  if (s.redCards) code += " Red" + s.redChoice.substr(0, 1);
  if (s.kickoff) code += " FK" + s.kickoffChoice.substr(0, 1);
  const std::string_view custom = trim(s.custom);
  if (!custom.empty()) code += "*" + std::string(custom) + "*";
  return std::string(trim(code));
}

BetSelection readSelectionCode(std::string_view stored) {
  using R = BetSelection::Result;
  using G = BetSelection::Goals;
  BetSelection s;
  std::string code(trim(stored));
  // The custom part first, so that its free text is never read as markets.
  const size_t open = code.find('*');
  const size_t close = open == std::string::npos ? std::string::npos : code.find('*', open + 1);
  if (close != std::string::npos) {
    s.custom = std::string(trim(std::string_view(code).substr(open + 1, close - open - 1)));
    code.erase(open, close - open + 1);
  }
  // Everything below searches this upper-case copy, so stored codes match in either case; pick
  // raises its tokens the same way.
  const std::string u = upper(code);
  auto after = [&](size_t at, size_t n) { return at + 1 < u.size() ? u.substr(at + 1, n) : std::string(); };

  // A home or away result is recognised only as the first character, where selectionCode puts it.
  // This keeps the A of FKA or the H of FKH from being read as a win.
  if (!u.empty() && (u[0] == 'H' || u[0] == 'A')) {
    s.result = u[0] == 'H' ? R::Home : R::Away;
    const std::string h = after(0, 5);
    // A text that is not one of the offered choices is ignored, and the handicap stays at "No
    // handicap".
    if (h.size() == 5 && among(handicapChoices(), h)) s.handicap = h;
  }
  // An X next to a 1 before it or a 2 after it belongs to the double chances 1X and X2, not to a
  // draw. In "H 1X" the home win therefore stands.
  if (const size_t x = u.find('X'); x != std::string::npos) {
    const bool doubleBefore = x > 0 && u[x - 1] == '1';
    const bool doubleAfter = x + 1 < u.size() && u[x + 1] == '2';
    if (!doubleBefore && !doubleAfter) s.result = R::Draw;
  }
  // Under is tried second, so it wins if both letters occur. An unknown line leaves the default
  // 2.50 in place.
  for (const auto& [letter, goals] : {std::pair{'O', G::Over}, std::pair{'U', G::Under}})
    if (const size_t at = u.find(letter); at != std::string::npos) {
      s.goals = goals;
      const std::string line = after(at, 4);
      if (among(goalLineChoices(), line)) s.line = line;
    }
  // The last one found is the one shown.
  auto pick = [&](bool& ticked, std::string& choice, std::initializer_list<std::pair<const char*, const char*>> tokens) {
    for (const auto& [token, value] : tokens)
      if (u.find(upper(token)) != std::string::npos) {
        ticked = true;
        choice = value;
      }
  };
  pick(s.doubleChance, s.doubleChoice, {{"1X", "1X"}, {"12", "12"}, {"X2", "X2"}});
  pick(s.ggng, s.ggChoice, {{"GG", "GG"}, {"NG", "NG"}});
  pick(s.penalty, s.penaltyChoice, {{"PenY", "Yes"}, {"PenN", "No"}});
  pick(s.redCards, s.redChoice, {{"RedY", "Yes"}, {"RedN", "No"}});
  pick(s.kickoff, s.kickoffChoice, {{"FKH", "Home"}, {"FKA", "Away"}});
  return s;
}

// ---- the dialog's engine ----
namespace {

// Callers treat a result of 0 or less as not found.
int findByCode(const Table& t, Field codmeci, std::string_view code) {
  return t.locate([&](int r) { return trim(t.raw(codmeci, r)) == code; });
}

std::string stripped(std::string v) {
  v.erase(std::remove(v.begin(), v.end(), '*'), v.end());
  return v;
}

// Copies every field of `src` row `sr` that `dst` has by name.
void copyByName(Table& dst, int dr, const Table& src, int sr) {
  for (const FieldDef& d : dst.schema()) {
    const std::optional<Field> from = src.findField(d.name);
    if (!from) continue;
    const Field to = dst.field(d.name);
    Value v = src.get(*from, sr);
    // Text is fitted to the destination field first, since the same name can have another width
    // there; other value types are passed on unchanged.
    if (auto* s = std::get_if<std::string>(&v)) *s = dst.fit(to, *s);
    dst.set(to, dr, v);
  }
}

}  // namespace

MyGames::MyGames(Context& ctx, std::string_view gameCode) : ctx_(ctx), code_(trim(gameCode)) {
  Table& t = games();
  // An empty code is never searched for, so it cannot match a row whose own code is blank.
  row_ = code_.empty() ? 0 : findByCode(t, t.field("codmeci"), code_);
}

Table& MyGames::games() { return ctx_.tables().at(slot::mygames); }

BetSelection MyGames::storedSelection() const {
  if (!listed()) return {};
  const Table& t = ctx_.tables().at(slot::mygames);
  return readSelectionCode(t.str(t.field("verif"), row_));
}

std::string MyGames::storedComment() const {
  if (!listed()) return {};
  const Table& t = ctx_.tables().at(slot::mygames);
  return t.str(t.field("comments"), row_);
}

// All refusals come before the first write, so a refused save leaves the table and the labels as
// they were.
MyGames::Saved MyGames::save(const BetSelection& s, std::string_view commentText) {
  const std::string code = selectionCode(s);
  const std::string comment(trim(commentText));
  if (code.empty() && comment.empty()) {
    ctx_.prompter().tell(Icon::Information, "Info.", "Nothing to save here!");
    return Saved::NothingToSave;
  }
  if (code.size() > kSelectionCodeLimit) {
    ctx_.prompter().tell(Icon::Information, "Info.", "The string is too long for one game!");
    return Saved::TooLong;
  }
  // A comment without any selection is stored under the label M, which readSelectionCode reads as
  // no ticks.
  const std::string value = code.empty() ? "M" : code;
  Table& t = games();
  if (listed()) {
    const Field verif = t.field("verif"), comments = t.field("comments");
    t.updateRecord(row_, [&](Table& rec, int r) {
      rec.setStr(verif, r, value);
      rec.setStr(comments, r, comment);
    });
  } else {
    Table* upcoming = ctx_.tables().find(slot::upcomingList);
    const int up = upcoming ? findByCode(*upcoming, upcoming->field("codmeci"), code_) : 0;
    Table& matches = ctx_.tables().at(zelkor::slot::meciuri);
    // The upcoming list is preferred because its row already holds the display fields. The match
    // table is searched only when the game is not there, and its row then needs those fields built
    // below.
    const int m = up > 0 ? 0 : findByCode(matches, matches.field("codmeci"), code_);
    if (up <= 0 && m <= 0) {
      ctx_.prompter().tell(Icon::Information, "Info.", "The game is not in the match table; nothing was saved.");
      return Saved::UnknownGame;
    }
    const Field verif = t.field("verif"), comments = t.field("comments");
    // row_ takes the new record number, so a second save on the same object updates this row
    // instead of appending another.
    row_ = t.appendFilled([&](Table& rec, int r) {
      if (up > 0) {
        copyByName(rec, r, *upcoming, up);
      } else {
        copyByName(rec, r, matches, m);
        const MatchFields mf(matches);
        const std::string hhmm(trim(matches.raw(mf.orameci, m)));
        std::string when = matches.date(mf.datameci, m).toDmyShort();
        // A stored time of 1830 on 14 March 2025 gives "14/03/25 18:30"; a time that is not four
        // characters long leaves the date alone.
        if (hhmm.size() == 4) when += " " + hhmm.substr(0, 2) + ":" + hhmm.substr(2, 2);
        rec.setStr(rec.field("datamecic"), r, rec.fit(rec.field("datamecic"), when));
        auto place = [&](const char* total, const char* venue) {
          return std::string(trim(matches.str(matches.field(total), m))) + " (" +
                 std::string(trim(matches.str(matches.field(venue), m))) + ")";
        };
        // Must follow copyByName, which has just filled place1 with the match table's bare value;
        // this replaces it with the form "3 (1)", overall place and then the venue's.
        rec.setStr(rec.field("place1"), r, rec.fit(rec.field("place1"), place("place1", "place1a")));
        rec.setStr(rec.field("place2"), r, rec.fit(rec.field("place2"), place("place2", "place2d")));
        // The first two characters of the match code give the country and the next two the
        // division: a code starting 0102 is country 1, division 2. Shorter codes look up 0 and 0.
        const int country = code_.size() >= 4 ? numfmt::integerOf(code_.substr(0, 2)) : 0;
        const int division = code_.size() >= 4 ? numfmt::integerOf(code_.substr(2, 2)) : 0;
        const std::string& league = leagueNameTables().name(leagueNameTables().vpleagues, country, division);
        rec.setStr(rec.field("league"), r, rec.fit(rec.field("league"), league));
      }
      // Written last, because copyByName may have brought in the source row's own verif text.
      rec.setStr(verif, r, value);
      rec.setStr(comments, r, comment);
    });
  }
  label(stripped(value), false);
  return Saved::Saved;
}

bool MyGames::remove(bool all) {
  Prompter& p = ctx_.prompter();
  if (!all) {
    if (!p.okCancel("Remove.", "You will remove this game from My Games list.", Icon::Warning)) return false;
    Table& t = games();
    const Field codmeci = t.field("codmeci");
    // select gathers the record numbers before the loop removes anything, and every row with this
    // code goes, not just row_. Packing waits until the loop is done, as it may renumber records.
    for (int r : t.select([&](int r) { return trim(t.raw(codmeci, r)) == code_; })) t.remove(r);
    t.pack();
    label({}, false);
  } else {
    if (!p.ask("Remove all.", "Are you absolutely sure you want to remove all games from My Games list?",
               Icon::Question))
      return false;
    games().zap();
    label({}, true);
  }
  // The remembered record is gone, so listed() turns false and a later save appends a fresh row.
  row_ = 0;
  return true;
}

void MyGames::label(const std::string& value, bool everyRow) {
  for (int s : {slot::upcomingList, slot::ratingvList}) {
    Table* list = ctx_.tables().find(s);
    if (!list) continue;
    const std::optional<Field> verif = list->findField("verif");
    const std::optional<Field> codmeci = list->findField("codmeci");
    // A list that is absent or lacks either field is passed over without a message; the change to
    // mygames stands regardless.
    if (!verif || !codmeci) continue;
    const std::string text = list->fit(*verif, value);
    list->forEach([&](int r) {
      if (everyRow || trim(list->raw(*codmeci, r)) == code_) list->setStr(*verif, r, text);
    });
  }
}

}  // namespace zelkor::betting
