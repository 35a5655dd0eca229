/*
 * Holds the two catalogues and the list a user builds from them, and turns that list into a
 * compact string of two-digit numbers and back. A number is an entry's place in its catalogue
 * counted from 1, and the same number reaches its heading at `index - 1`. Lines store only this
 * number and an arrow, so names and headings are looked up when they are needed. Saving and the
 * final result write the same run of numbers, and loading parses it with `parseIndexRun`, so the
 * order of the lines survives a round trip.
 */
#include "export/fieldchooser.h"

#include <algorithm>

#include "export/columns.h"
#include "platform/text.h"

namespace zelkor::exporting {

namespace {

// The position of an entry is its stored number: saved layouts, heading keys and constants such as
// `kUpcomingDate` (6, "Date") all refer to it. Moving or inserting an entry would make saved
// layouts mean other columns. One entry too many does not compile, but one too few leaves an empty
// entry at the end without an error.
constexpr CatalogueEntry kUpcoming[kUpcomingEntries] = {
    {"Country", "country"}, {"League", "league"}, {"My alerts numbers", "alert"}, {"My games", "verif"},
    {"Season", "sezonul"}, {"Date", "datameci"}, {"Kick off", "orameci"}, {"Round", "etapa"},
    {"Home team", "txtechipa1"}, {"Home team place total", "place1t"}, {"Home team place home", "place1a"},
    {"Away team", "txtechipa2"}, {"Away team place total", "place2t"}, {"Away team place away", "place2d"},
    {"Custom value 1", "customh"}, {"Custom value 2", "customa"},
    {"Home team value", "home_val"}, {"Home team average value", "avghome"}, {"Home team value_2", "home_val_2"},
    {"Home team value_3", "home_val_3"}, {"Home team value_4", "home_val_4"}, {"Home team value_5", "home_val_5"},
    {"Away team value", "away_val"}, {"Away team average value", "avgaway"}, {"Away team value_2", "away_val_2"},
    {"Away team value_3", "away_val_3"}, {"Away team value_4", "away_val_4"}, {"Away team value_5", "away_val_5"},
    {"Home team win odds", "cotaa"}, {"Draw odds", "cotae"}, {"Away team win odds", "cotad"},
    {"Over 0.5 odds", "cotao0"}, {"Under 0.5 odds", "cotau0"}, {"Over 1.5 odds", "cotao1"},
    {"Under 1.5 odds", "cotau1"}, {"Over 2.5 odds", "cotao"}, {"Under 2.5 odds", "cotau"},
    {"Over 3.5 odds", "cotao3"}, {"Under 3.5 odds", "cotau3"}, {"Over 4.5 odds", "cotao4"},
    {"Under 4.5 odds", "cotau4"}, {"GG odds", "gg"}, {"NG odds", "ng"},
    {"Final score", "result"}, {"Home team full time", "scor1"}, {"Away team full time", "scor2"},
    {"Home team half time", "scorp1"}, {"Away team half time", "scorp2"},
    {"Home team form", "formah"}, {"Away team form", "formaa"}, {"Form difference", "formadif"},
    {"Head to head field", "h2h"},
    {"Home team shots", "suth"}, {"Away team shots", "suta"}, {"Home team shots on target", "sutht"},
    {"Away team shots on target", "sutat"}, {"Home team corners", "corh"}, {"Away team corners", "cora"},
    {"Home team fouls", "foulsh"}, {"Away team fouls", "foulsa"}, {"Home team yellow cards", "yellowh"},
    {"Away team yellow cards", "yellowa"}, {"Home team ball possesion", "ballph"},
    {"Away team ball possesion", "ballpa"},
    {"Home team goals minutes", "goalminh"}, {"Away team goals minutes", "goalmina"},
    {"Home team won streaks", "swinh"}, {"Home team draw streaks", "sdrawh"}, {"Home team lost streaks", "slosth"},
    {"Home team scored streaks", "sscoreh"}, {"Home team conceded streaks", "sreceiveh"},
    {"Home team over streaks", "soverh"}, {"Home team under streaks", "sunderh"},
    {"Away team won streaks", "swina"}, {"Away team draw streaks", "sdrawa"}, {"Away team lost streaks", "slosta"},
    {"Away team scored streaks", "sscorea"}, {"Away team conceded streaks", "sreceivea"},
    {"Away team over streaks", "sovera"}, {"Away team under streaks", "sundera"},
    {"Home team selected", "jucatori1"}, {"Away team selected", "jucatori2"},
    {"Home Last_5 1", "wdlh1"}, {"Home Last_5 2", "wdlh2"}, {"Home Last_5 3", "wdlh3"}, {"Home Last_5 4", "wdlh4"},
    {"Home Last_5 5", "wdlh5"},
    {"Away Last_5 1", "wdla1"}, {"Away Last_5 2", "wdla2"}, {"Away Last_5 3", "wdla3"}, {"Away Last_5 4", "wdla4"},
    {"Away Last_5 5", "wdla5"},
    {"Custom value 3", "custom3"}, {"Custom value 4", "custom4"},
};

// Numbered on its own, apart from the upcoming catalogue: `datameci` is 5 here and 6 there, so a
// run made with one catalogue must not be read with the other. Here too the order is the stored
// format.
constexpr CatalogueEntry kRatingv[kRatingvEntries] = {
    {"Country", "country"}, {"League", "league"}, {"My alerts numbers", "alert"}, {"My games", "verif"},
    {"Date", "datameci"}, {"Kick off", "orameci"}, {"Round", "etapa"},
    {"Home team", "txtechipa1"}, {"Home team place total&(home)", "place1"}, {"Away team", "txtechipa2"},
    {"Away team place total&(away)", "place2"},
    {"Under 2.5 goals probablility", "underprob"}, {"Under 2.5 goals calculated odds", "underoddsc"},
    {"Under 2.5 goals offered odds", "cotau"},
    {"Over 2.5 goals probablility", "overprob"}, {"Over 2.5 goals calculated odds", "overoddsc"},
    {"Over 2.5 goals offered odds", "cotao"},
    {"Home win probablility", "homeprob"}, {"Home win calculated odds", "homeoddsc"},
    {"Home win offered odds", "cotaa"},
    {"Draw probablility", "drawprob"}, {"Draw calculated odds", "drawoddsc"}, {"Draw offered odds", "cotae"},
    {"Away win probablility", "awayprob"}, {"Away win calculated odds", "awayoddsc"},
    {"Away win offered odds", "cotad"},
    {"Correct score probabilities", "score"}, {"Number of validated games", "validated"},
    {"Final score", "result"}, {"Home team full time", "scor1"}, {"Away team full time", "scor2"},
    {"Home team half time", "scorp1"}, {"Away team half time", "scorp2"},
    {"Home team ELO coefficient", "elohomeo"}, {"Away team ELO coefficient", "eloawayo"},
    {"ELO difference between teams", "elodiff"},
    {"Goals scored in the home teams games in total", "totalgh"},
    {"Goals scored in the away teams games in total", "totalga"},
    {"Goals scored in total difference", "totaldiff"},
    {"Goals scored by home team at home+away", "scoredh"}, {"Goals scored by away team at home+away", "scoreda"},
    {"Goals scored difference", "scodiff"},
    {"Goals received by home team at home+away", "receivedh"},
    {"Goals received by away team at home+away", "receiveda"}, {"Goals received difference", "recdiff"},
    {"Games ended GG for home team", "ggh"}, {"Games ended GG for away team", "gga"},
    {"Games ended NG for home team", "ngh"}, {"Games ended NG for away team", "nga"},
    {"Probability home team to score 0 goals", "gh0"}, {"Probability home team to score 1 goals", "gh1"},
    {"Probability home team to score 2 goals", "gh2"}, {"Probability home team to score 3 goals", "gh3"},
    {"Probability home team to score 4 goals", "gh4"},
    {"Probability away team to score 0 goals", "ga0"}, {"Probability away team to score 1 goals", "ga1"},
    {"Probability away team to score 2 goals", "ga2"}, {"Probability away team to score 3 goals", "ga3"},
    {"Probability away team to score 4 goals", "ga4"},
    {"Home team goals minutes", "goalminh"}, {"Away team goals minutes", "goalmina"},
    {"Home team form", "formah"}, {"Away team form", "formaa"},
};

// The ranges are spelled out so that the answer does not depend on the locale; a byte of an
// accented letter fails.
bool headingCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Marks a line the user added in this list; a line that was loaded or renamed carries the shorter
// arrow below.
constexpr std::string_view kArrowAdded = " ----> ";
constexpr std::string_view kArrowLoaded = " ---> ";

}  // namespace

std::span<const CatalogueEntry> upcomingCatalogue() { return kUpcoming; }
std::span<const CatalogueEntry> ratingvCatalogue() { return kRatingv; }

// The length is counted in bytes and tested first, which also makes `h[0]` valid. The current
// headings include those of entries that are not in the export list, and the entry's own, so
// giving an entry the heading it already has is refused. Case matters in both comparisons:
// "KickOff" passes although "kickoff" does not. Catalogue defaults do not go through this check,
// and "gg" would fail it by its length.
bool validHeading(std::string_view h, std::span<const std::string> currentHeadings) {
  if (h.size() < 3 || h.size() > 10) return false;
  if (h == "kickoff") return false;
  if (h[0] >= '0' && h[0] <= '9') return false;  // a column name cannot begin with a digit
  if (!std::all_of(h.begin(), h.end(), headingCharacter)) return false;
  return std::none_of(currentHeadings.begin(), currentHeadings.end(), [h](const std::string& c) { return c == h; });
}

// Slot 0 has no number in its key, and `upcomingHeadingKey` follows the same rule; `load` and
// `save` must build their keys here to find each other's values.
std::string upcomingLayoutKey(int slot) {
  return slot == 0 ? "MyUpcomingExport" : "MyUpcomingExport" + std::to_string(slot);
}

// The padding keeps the keys apart: entry 7 in slot 3 ends in "073", while without it the ending
// "73" would be that of entry 73 in slot 0.
std::string upcomingHeadingKey(int index, int slot) {
  std::string key = "upcomingexportfield" + padded(index);
  if (slot != 0) key += std::to_string(slot);
  return key;
}

// Reads fixed pairs from the start. A pair that is not two digits is skipped as a pair, so the
// reading stays aligned, and an odd last character is ignored. With 94 entries "0700x195" gives
// only 7: "00" and "95" are out of range and "x1" is no number. Order and repeats are kept;
// callers that need unique entries check with `holds`.
std::vector<int> parseIndexRun(std::string_view s, int entries) {
  std::vector<int> out;
  for (size_t i = 0; i + 2 <= s.size(); i += 2) {
    const char a = s[i], b = s[i + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') continue;
    const int n = (a - '0') * 10 + (b - '0');
    if (n >= 1 && n <= entries) out.push_back(n);
  }
  return out;
}

// The last three characters are flags, written by `FieldChooser::result`; what precedes them is
// the index run. "0607210" gives the entries 6 and 7, csv on and private fields off. With only two
// characters there is no format flag, so csv stays off and no indexes remain.
std::optional<UpcomingChoice> parseExportFieldString(std::string_view s) {
  if (s.size() < 2) return std::nullopt;
  UpcomingChoice c;
  const size_t tail = std::min<size_t>(3, s.size());
  const std::string_view digits = s.substr(s.size() - tail);
  c.csv = tail == 3 && digits[0] != '1';
  c.privateFields = digits.back() == '1';
  c.indexes = parseIndexRun(s.substr(0, s.size() - tail), kUpcomingEntries);
  // The string carries no headings, so the defaults are filled in here; names the user changed
  // have to come from the chooser's `headings()`.
  for (int i = 0; i < kUpcomingEntries; ++i) c.headings[size_t(i)] = std::string(kUpcoming[i].field);
  return c;
}

// ---- the model ----

FieldChooser::FieldChooser(Kind kind, SettingsStore& settings, Prompter& prompter)
    : kind_(kind), settings_(settings), prompter_(prompter) {
  // Gives one heading for each catalogue entry, in the same order, which is what makes
  // `headings_[index - 1]` valid everywhere below.
  for (const CatalogueEntry& e : catalogue()) headings_.emplace_back(e.field);
}

std::span<const CatalogueEntry> FieldChooser::catalogue() const {
  return kind_ == Kind::Upcoming ? upcomingCatalogue() : ratingvCatalogue();
}

// Trims the typed heading, for `canRename` and `rename` alike, so both judge the same string. In
// `text::trim` the name before `::` is looked up as a namespace or type, so it is not this method.
std::string FieldChooser::text(std::string_view s) { return std::string(text::trim(s)); }

void FieldChooser::tell(std::string_view message) { prompter_.tell(Icon::Warning, "Export.", message); }

// An upcoming line reads like "Date ----> datameci"; a value-rating line has no arrow and shows
// the name alone.
std::vector<std::string> FieldChooser::lines() const {
  std::vector<std::string> out;
  for (const Line& l : list_) {
    std::string s(catalogue()[size_t(l.index - 1)].display);
    if (!l.arrow.empty()) s += l.arrow + headings_[size_t(l.index - 1)];
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<int> FieldChooser::indexes() const {
  std::vector<int> out;
  for (const Line& l : list_) out.push_back(l.index);
  return out;
}

// A row outside the list clears the selection, so `selected_` is either -1 or a valid position,
// which the methods below rely on before they index `list_`.
void FieldChooser::select(int row) { selected_ = row >= 0 && row < int(list_.size()) ? row : -1; }

bool FieldChooser::holds(int index) const {
  return std::any_of(list_.begin(), list_.end(), [index](const Line& l) { return l.index == index; });
}

// The arrow is dropped for the value-rating list, so callers need not ask for the kind. Duplicates
// are not checked here; that is up to the caller.
void FieldChooser::append(int index, std::string_view arrow) {
  list_.push_back({index, kind_ == Kind::Upcoming ? std::string(arrow) : std::string()});
}

// Sorting makes the new lines follow the catalogue's order, not the order of the clicks, and
// removing repeats keeps a row passed twice from raising the message. Row 5 becomes index 6. An
// entry already listed is reported and the remaining rows are still added.
void FieldChooser::addSelected(const std::vector<int>& catalogueRows) {
  std::vector<int> rows = catalogueRows;
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (int row : rows) {
    if (row < 0 || row >= int(catalogue().size())) continue;
    if (holds(row + 1)) {
      tell("This column already exists!");
      continue;
    }
    append(row + 1, kArrowAdded);
  }
}

// Clearing first is what keeps entries unique, as `append` does not check. Renamed headings stay,
// though their lines get the arrow of added ones.
void FieldChooser::addAll() {
  list_.clear();
  selected_ = -1;
  for (int i = 1; i <= int(catalogue().size()); ++i) append(i, kArrowAdded);
}

void FieldChooser::remove() {
  if (selected_ < 0) return;
  list_.erase(list_.begin() + selected_);
  // The selection stays on the same position, now the next line; after the last line was removed
  // it moves up one, and it becomes -1 when the list is empty.
  if (selected_ >= int(list_.size())) selected_ = int(list_.size()) - 1;
}

void FieldChooser::removeAll() {
  list_.clear();
  selected_ = -1;
}

// The selection moves with its line, so repeated calls carry the same line further up.
void FieldChooser::up() {
  if (selected_ <= 0 || list_.size() < 2) return;
  std::swap(list_[size_t(selected_)], list_[size_t(selected_ - 1)]);
  --selected_;
}

void FieldChooser::down() {
  if (selected_ < 0 || selected_ + 1 >= int(list_.size())) return;
  std::swap(list_[size_t(selected_)], list_[size_t(selected_ + 1)]);
  ++selected_;
}

// Does nothing, without a message, when no line is selected or the heading is refused; `canRename`
// tests only the heading. The new name belongs to the catalogue entry, not the line, so it is
// still there if the line is removed and added again.
void FieldChooser::rename(std::string_view heading) {
  const std::string h = text(heading);
  if (selected_ < 0 || !validHeading(h, headings_)) return;
  Line& l = list_[size_t(selected_)];
  headings_[size_t(l.index - 1)] = h;
  l.arrow = std::string(kArrowLoaded);
}

// For the upcoming kind only, since indexes up to 94 would run past the shorter headings of the
// other. A missing layout is created empty, and an empty one leaves the list empty without a
// message.
void FieldChooser::load(int slot) {
  const std::string key = upcomingLayoutKey(slot);
  const SettingsStore::Read layout = settings_.settingsread(key);
  if (!layout.found) settings_.settingswrite(key, "");
  list_.clear();
  selected_ = -1;
  for (int index : parseIndexRun(layout.value, kUpcomingEntries)) {
    if (holds(index)) continue;  // a stored run holds each entry once
    const SettingsStore::Read h = settings_.settingsread(upcomingHeadingKey(index, slot));
    // A heading that is missing or stored empty falls back to the entry's field name.
    headings_[size_t(index - 1)] = h.found && !h.value.empty() ? h.value : std::string(kUpcoming[index - 1].field);
    append(index, kArrowLoaded);
  }
}

// Headings are stored per entry and slot, so the same entry can have a different name in each
// slot. The layout key is written last, when the headings it refers to are stored.
void FieldChooser::save(int slot) {
  std::string run;
  for (const Line& l : list_) {
    run += padded(l.index);
    settings_.settingswrite(upcomingHeadingKey(l.index, slot), headings_[size_t(l.index - 1)]);
  }
  settings_.settingswrite(upcomingLayoutKey(slot), run);
  tell("The list has been saved.");
}

void FieldChooser::loadDefault() {
  const SettingsStore::Read layout = settings_.settingsread(kRatingvLayoutKey);
  if (!layout.found) settings_.settingswrite(kRatingvLayoutKey, "");
  // Unlike `load`, an empty default leaves the current list and selection as they were.
  if (layout.value.empty()) {
    tell("Your default list is empty!");
    return;
  }
  list_.clear();
  selected_ = -1;
  for (int index : parseIndexRun(layout.value, kRatingvEntries))
    if (!holds(index)) append(index, "");
}

void FieldChooser::saveDefault() {
  std::string run;
  for (const Line& l : list_) run += padded(l.index);
  settings_.settingswrite(kRatingvLayoutKey, run);
  tell("The default list has been saved.");
}

// Entries 6 and 7 with csv and without private fields give "0607210" for the upcoming kind, the
// form `parseExportFieldString` takes apart. The value-rating kind returns "0607" and ignores both
// arguments, as a run with flags would be read as more indexes.
std::optional<std::string> FieldChooser::result(bool csv, bool privateFields) {
  if (list_.empty()) {
    tell("Please select at least one column to export!");
    return std::nullopt;
  }
  std::string run;
  for (const Line& l : list_) run += padded(l.index);
  if (kind_ == Kind::Upcoming) {
    run += csv ? '2' : '1';
    run += '1';
    run += privateFields ? '1' : '0';
  }
  return run;
}

}  // namespace zelkor::exporting
