#include "settings/teamnames.h"

#include <algorithm>
#include <map>

#include "data/codes.h"
#include "data/coretables.h"
#include "data/release.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace zelkor::settings {

namespace {

std::string trimmed(std::string_view s) { return std::string(text::trim(s)); }

// Texts are UTF-8: a character is a byte that does not continue one.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
size_t characters(std::string_view s) {
  return size_t(std::count_if(s.begin(), s.end(), [](char c) { return !continuation(c); }));
}
std::string firstCharacters(std::string_view s, size_t n) {
  size_t seen = 0, at = 0;
  for (; at < s.size(); ++at)
    if (!continuation(s[at]) && seen++ == n) break;
  return std::string(s.substr(0, at));
}

bool isDivision(char c) { return c >= '1' && c <= '9'; }

char seasonDigit(std::string_view sezoane, int season) {
  return season >= 1 && size_t(season) <= sezoane.size() ? sezoane[size_t(season - 1)] : '0';
}

std::string limitMessage(size_t limit) { return "Maximum " + std::to_string(limit) + " characters allowed!"; }

}  // namespace

// ---- the editor ----

TeamNamesEditor::TeamNamesEditor(Context& ctx) : ctx_(ctx) {
  table_ = &ctx_.tables().open(kTeamNamesSlot, "echipeuser");
  codsteag_ = table_->field("codsteag");
  teamname_ = table_->field("teamname");
  nume_ = table_->field("nume");
  newname_ = table_->field("newname");
  changed_ = table_->field("changed");

  // A name longer than the match and team tables' name fields would be cut
  // by the start: the editor takes no more than they hold.
  limit_ = std::min<size_t>(50, size_t(table_->def(newname_).width));
  if (const Table* m = ctx_.tables().find(slot::meciuri))
    for (const char* f : {"txtechipa1", "txtechipa2"}) limit_ = std::min(limit_, size_t(m->def(m->field(f)).width));
  if (const Table* e = ctx_.tables().find(slot::echipe)) limit_ = std::min(limit_, size_t(e->def(e->field("nume")).width));

  leagues_.push_back("All leagues");
  const Table& campionate = ctx_.tables().at(slot::campionate);
  const LeagueFields lf(campionate);
  campionate.forEach([&](int r) {
    leagues_.push_back(trimmed(campionate.str(lf.tara, r)) + "-" + trimmed(campionate.str(lf.denumire, r)));
    leagueCodes_.push_back(trimmed(campionate.raw(lf.cod, r)));
  });
  readRows();
  refilter();
}

TeamNamesEditor::~TeamNamesEditor() {
  if (table_) ctx_.tables().close(kTeamNamesSlot);
}

void TeamNamesEditor::readRows() {
  const Release release = ctx_.state().release();
  const Field sezoane = table_->field("sezoane");
  table_->forEach([&](int r) {
    Row row;
    row.rec = r;
    row.lowerName = text::lower(trimmed(table_->str(teamname_, r)));
    row.country = trimmed(table_->raw(codsteag_, r));
    const std::string_view sz = table_->raw(sezoane, r);
    row.division = seasonDigit(sz, currentSeasonNrOf(release, row.country));
    row.inCurrent = isDivision(seasonDigit(sz, release.vpsezoncurentnr)) ||
                    (codes::isCalendarYearLeague(row.country) && isDivision(seasonDigit(sz, release.vpsezoncurentnrv)));
    rows_.push_back(std::move(row));
  });
}

bool TeamNamesEditor::listedRow(const Row& r) const {
  switch (filter_) {
    case Filter::Current: return r.inCurrent;
    case Filter::League: {
      const std::string& cod = leagueCodes_[size_t(league_ - 1)];
      return cod.size() == 4 && r.country == cod.substr(0, 2) && r.division == cod[3];
    }
    case Filter::Search: return r.inCurrent && r.lowerName.find(searchLower_) != std::string::npos;
    case Filter::None: return true;
  }
  return true;
}

void TeamNamesEditor::refilter() {
  view_.table = table_;
  view_.rows.clear();
  for (const Row& r : rows_)
    if (listedRow(r)) view_.rows.push_back(r.rec);
  firstRow();
}

void TeamNamesEditor::firstRow() {
  current_ = view_.rows.empty() ? 0 : view_.rows.front();
  enabled_ = false;
}

void TeamNamesEditor::chooseLeague(int entry) {
  league_ = std::clamp(entry, 0, int(leagueCodes_.size()));
  filter_ = league_ == 0 ? Filter::Current : Filter::League;
  search_.clear();
  searchLower_.clear();
  refilter();
}

std::string TeamNamesEditor::search(std::string_view typed) {
  std::string box(typed);
  if (characters(text::trim(box)) > kTeamNameSearchMax) {
    ctx_.prompter().tell(Icon::Information, "Info!", limitMessage(kTeamNameSearchMax));
    box = firstCharacters(box, kTeamNameSearchMax);
  }
  search_ = trimmed(box);
  searchLower_ = text::lower(search_);
  if (search_.empty()) {
    filter_ = Filter::None;
  } else {
    filter_ = Filter::Search;
    league_ = 0;
  }
  refilter();
  return box;
}

void TeamNamesEditor::searchFocused() { enabled_ = false; }

void TeamNamesEditor::click(int rec) {
  if (std::find(view_.rows.begin(), view_.rows.end(), rec) == view_.rows.end()) return;
  current_ = rec;
  enabled_ = true;
}

std::string TeamNamesEditor::currentName() const { return current_ ? trimmed(table_->str(teamname_, current_)) : ""; }

std::string TeamNamesEditor::currentNewName() const {
  return current_ ? trimmed(table_->str(newname_, current_)) : "";
}

std::string TeamNamesEditor::typeNewName(std::string_view typed) {
  std::string box(typed);
  if (!enabled_ || !current_) return box;
  if (characters(text::trim(box)) > limit_) {
    ctx_.prompter().tell(Icon::Information, "Info!", limitMessage(limit_));
    box = firstCharacters(text::trimLeft(box), limit_);
  }
  const std::string name = trimmed(box);
  table_->setStr(newname_, current_, name);
  table_->setFlag(changed_, current_, !name.empty());
  return box;
}

void TeamNamesEditor::sortByName() {
  sort_ = sort_ == 1 ? -1 : 1;
  std::vector<std::string> names(size_t(table_->recordCount()) + 1);
  for (const Row& r : rows_) names[size_t(r.rec)] = trimmed(table_->str(teamname_, r.rec));
  std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) {
    const std::string& x = names[size_t(a.rec)];
    const std::string& y = names[size_t(b.rec)];
    return sort_ == 1 ? x < y : y < x;
  });
  refilter();
}

bool TeamNamesEditor::restoreCurrent() {
  if (ctx_.state().options.vphelpconfirm != 1 &&
      !ctx_.prompter().okCancel("Restore name", "The current team's name will be restored to the default name!",
                                Icon::Warning))
    return false;
  if (current_) {
    table_->setStr(newname_, current_, trimmed(table_->str(nume_, current_)));
    table_->setFlag(changed_, current_, true);
  }
  enabled_ = false;
  ctx_.prompter().tell(Icon::Information, "Names restored",
                       "Team's name restored!\nThe changes will be applied after the first restart of the software.");
  return true;
}

bool TeamNamesEditor::restoreListed() {
  if (ctx_.state().options.vphelpconfirm != 1 &&
      !ctx_.prompter().okCancel("Restore name",
                                "The current team's name will be restored to the default names!\n\nAtention!\n"
                                "This operation will take a few minutes, after the software's restart!",
                                Icon::Warning))
    return false;
  for (int rec : view_.rows) {
    const std::string own = trimmed(table_->str(nume_, rec));
    if (trimmed(table_->str(teamname_, rec)) == own) continue;
    table_->setStr(newname_, rec, own);
    table_->setFlag(changed_, rec, true);
  }
  firstRow();
  ctx_.prompter().tell(Icon::Information, "Names restored",
                       "Teams' names restored!\nThe changes will be applied after the first restart of the software.");
  return true;
}

void TeamNamesEditor::finish() {
  // A name applied at an earlier start is written again at every start
  // (a data update brings the shipped names back), so it keeps the key on.
  const int own = table_->countIf([&](int r) {
    return table_->flag(changed_, r) || trimmed(table_->str(teamname_, r)) != trimmed(table_->str(nume_, r));
  });
  const std::string value = own > 0 ? "1" : "0";
  ctx_.tables().close(kTeamNamesSlot);
  table_ = nullptr;
  ctx_.settings().settingswrite("echipeuser", value);
  ctx_.state().options.vpechipeuser = value;
}

// ---- the start's renames ----

namespace {

// The names to write, by team code, as one field stores them: a lookup of
// codes "00000" to "99999" and each name in the field's own bytes, so the
// pass over the match table compares bytes and converts nothing.
class NameLookup {
 public:
  NameLookup(const Table& target, Field field, const std::map<std::string, std::string>& names)
      : stored_("names", {target.def(field)}, target.format()), slot_(100000, 0) {
    const Field f = stored_.field(target.def(field).name);
    for (const auto& [code, name] : names) {
      const int key = codeKey(code);
      if (key < 0) continue;
      const int r = stored_.append();
      stored_.setStr(f, r, stored_.fit(f, name));
      slot_[size_t(key)] = r;
    }
    field_ = f;
  }
  // The stored name for a code field's bytes, or empty when not renamed.
  std::string_view find(std::string_view code) const {
    const int key = codeKey(code);
    if (key < 0 || !slot_[size_t(key)]) return {};
    return stored_.raw(field_, slot_[size_t(key)]);
  }
  std::string text(std::string_view code) const {
    const int key = codeKey(code);
    return stored_.str(field_, slot_[size_t(key)]);
  }
  bool empty() const { return stored_.count() == 0; }

 private:
  static int codeKey(std::string_view code) {
    code = text::trimRight(code);
    if (code.size() != 5) return -1;
    int v = 0;
    for (char c : code) {
      if (c < '0' || c > '9') return -1;
      v = v * 10 + (c - '0');
    }
    return v;
  }
  Table stored_;
  Field field_;
  std::vector<int> slot_;
};

// Writes the renamed teams' names into `name` where the stored bytes
// differ: a start after which nothing changed writes nothing.
void renameIn(Table& t, Field code, Field name, const std::map<std::string, std::string>& names) {
  const NameLookup lookup(t, name, names);
  if (lookup.empty()) return;
  t.forEach([&](int r) {
    const std::string_view want = lookup.find(t.raw(code, r));
    if (!want.empty() && t.raw(name, r) != want) t.setStr(name, r, lookup.text(t.raw(code, r)));
  });
}

std::string rightAligned(int n, int width) {
  std::string s = std::to_string(n);
  return s.size() < size_t(width) ? std::string(size_t(width) - s.size(), ' ') + s : s;
}

}  // namespace

int applyTeamNames(TableStore& store, const std::function<void(const std::string&)>& splashText) {
  auto say = [&](const std::string& s) {
    if (splashText) splashText(s);
  };
  say("Changing the team's name..-");
  std::map<std::string, std::string> names;  // team code -> the user's name
  try {
    Table& u = store.open(kTeamNamesSlot, "echipeuser");
    const Field teamid = u.field("teamid"), teamname = u.field("teamname"), nume = u.field("nume"),
                newname = u.field("newname"), changed = u.field("changed");
    const std::vector<int> rows = u.select(
        [&](int r) { return u.flag(changed, r) || trimmed(u.str(teamname, r)) != trimmed(u.str(nume, r)); });
    const int total = int(rows.size());
    int running = 0;
    for (int r : rows) {
      ++running;
      say("Changing the team name.." + rightAligned(running, 4) + " / " + rightAligned(total, 4));
      const std::string code = trimmed(u.raw(teamid, r));
      if (u.flag(changed, r)) {
        const std::string name = trimmed(u.str(newname, r));
        names[code] = name;
        u.setStr(teamname, r, u.fit(teamname, name));
        u.setFlag(changed, r, false);
        u.setStr(newname, r, "");
      }
      const std::string own = trimmed(u.str(teamname, r));
      if (own != trimmed(u.str(nume, r))) {
        names[code] = own;
        if (u.flag(changed, r)) u.setFlag(changed, r, false);
        if (!u.str(newname, r).empty()) u.setStr(newname, r, "");
      }
    }
    if (!names.empty()) {
      Table& m = store.at(slot::meciuri);
      renameIn(m, m.field("codechipa1"), m.field("txtechipa1"), names);
      renameIn(m, m.field("codechipa2"), m.field("txtechipa2"), names);
      Table& e = store.at(slot::echipe);
      renameIn(e, e.field("codechipa"), e.field("nume"), names);
    }
  } catch (const Failure&) {
    // The renames end here; the start goes on with what was written.
  }
  store.close(kTeamNamesSlot);
  say("");
  return int(names.size());
}

}  // namespace zelkor::settings
