/*
 * Keeps the program's settings as table rows with a key field nume and a text field valoare, and
 * converts them into ProgramState at start. Lookups by key go through find, where 0 means no row;
 * writes go through setValue, appendRow or the batch in writeRows. Long lists are spread over
 * several rows by the key and split helpers and joined again on reading. readAtStart goes through
 * the settings in a fixed order, adding missing rows, replacing values of the wrong form and
 * filling the state; its later steps rely on what the earlier ones repaired or loaded.
 */
#include "data/settings.h"
#include "platform/text.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

#include "data/programstate.h"
#include "data/store.h"
#include "data/table.h"
#include "platform/failure.h"

namespace zelkor {

namespace {

using text::trim;

// An empty needle matches every text. The casts to unsigned char are needed because std::tolower
// is undefined for negative values other than EOF, which a plain char above 127 can be.
bool containsNoCase(std::string_view hay, std::string_view needle) {
  if (needle.empty()) return true;
  if (hay.size() < needle.size()) return false;
  for (size_t i = 0; i + needle.size() <= hay.size(); ++i) {
    size_t k = 0;
    while (k < needle.size() &&
           std::tolower((unsigned char)hay[i + k]) == std::tolower((unsigned char)needle[k]))
      ++k;
    if (k == needle.size()) return true;
  }
  return false;
}

// Writes never store a password: the program keeps them as secrets.
void refuseSecret(std::string_view key) {
  // The word counts anywhere in the key and in any case, so "OldPassword2" is refused as well.
  // Reading and deleting do not call this.
  if (containsNoCase(key, "password"))
    throw Failure(err::InvalidArgument,
                  "A password is not kept in the settings: \"" + std::string(key) + "\"", {},
                  "settings");
}

}  // namespace

// ---- conversions ----

double settingNumber(std::string_view value) {
  // Reads the longest numeric start of the text and ignores the rest: " -3.5x" gives -3.5 and
  // "12abc" gives 12. There is no exponent, so "1e5" gives 1, and the decimal sign is the point
  // whatever the locale.
  std::string_view s = trim(value);
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  double v = 0;
  bool any = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i++] - '0');
    any = true;
  }
  if (i < s.size() && s[i] == '.') {
    // Each further digit weighs a tenth of the one before: "2.75" adds 7 * 0.1 and then 5 * 0.01
    // to 2.
    double scale = 0.1;
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, scale /= 10) {
      v += (s[i] - '0') * scale;
      any = true;
    }
  }
  // A sign or a point without a digit is no number and gives 0, just like an empty text.
  if (!any) return 0;
  return negative ? -v : v;
}

std::optional<int> settingInt(std::string_view value) {
  // The fraction is cut towards zero, so "-2.9" gives -2. The range must be tested before the
  // cast, since converting a double that does not fit an int is undefined; the negated form of the
  // test also catches infinity from a very long row of digits.
  double v = std::trunc(settingNumber(value));
  if (!(v >= double(INT_MIN) && v <= double(INT_MAX))) return std::nullopt;
  return int(v);
}

// Only the exact text "NO" switches an option off; "no", an empty text or a missing value count as
// yes.
int settingYesNo(std::string_view value) { return trim(value) == "NO" ? 0 : 1; }

std::optional<Rgb> parseColour(std::string_view text) {
  // The shortest valid text, "RGB(0,0,0)", has 10 characters. The prefix is case-sensitive and
  // nothing may follow the closing bracket, so the caller must trim the text first.
  if (text.substr(0, 4) != "RGB(" || text.size() < 10 || text.back() != ')') return std::nullopt;
  std::string_view inner = text.substr(4, text.size() - 5);
  int parts[3];
  for (int k = 0; k < 3; ++k) {
    // The last component takes all that is left, so a fourth component makes it too long or leaves
    // a comma in it, and the text is refused either way.
    size_t end = k < 2 ? inner.find(',') : inner.size();
    if (end == std::string_view::npos || end == 0 || end > 3) return std::nullopt;
    // Leading blanks pad a component to its three characters.
    size_t i = 0;
    while (i < end && inner[i] == ' ') ++i;
    // A component of blanks alone has no value and is refused instead of being read as 0.
    if (i == end) return std::nullopt;
    int v = 0;
    for (; i < end; ++i) {
      // Blanks are allowed only in front: " 12" passes and "12 " fails here.
      if (inner[i] < '0' || inner[i] > '9') return std::nullopt;
      v = v * 10 + (inner[i] - '0');
    }
    if (v > 255) return std::nullopt;
    parts[k] = v;
    inner = k < 2 ? inner.substr(end + 1) : std::string_view();
  }
  return Rgb{parts[0], parts[1], parts[2]};
}

std::string colourText(const Rgb& c) {
  return "RGB(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Gives components of up to three characters a fixed width, as in "RGB(  0,128,255)", which is 16
// characters. parseColour reads this form as well as the one from colourText.
std::string paddedColourText(const Rgb& c) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "RGB(%3d,%3d,%3d)", c.r, c.g, c.b);
  return buf;
}

// ---- long values ----

const std::string_view kMyLeaguesDefault1 =
    "010101020103010401050106010702010202020302040205030103020401040204030501050205030504050505"
    "060507050806010602070107020801080209010902100110021101110212011301130214011402150115021601";
// This half has 176 characters, begins with "16" and has "45" at position 172. Step 6 of
// readAtStart tests stored rows for just that, so a changed default must change the test too.
const std::string_view kMyLeaguesDefault2 =
    "1602170117021801180219011902200121012102220122022301230224012402250125022601260227012702"
    "2801290130013002310131023201320233013401350135023601370138013901400141014201430144014501";
// The 66 characters are the least that step 11 of readAtStart accepts.
const std::string_view kUpsetsDefault = "0101101.0001.50001.0004.50001.0004.5010100014801000300001000300000";

const std::string_view kMyTeamsVirtualDefault =
    "01002010090101801019010200200202012020200300303010"
    "03018030190401104016050070501403013030200100101017";

// List 0 has no number in its key and list 9 is the excluded leagues' list: 0 gives "MyLeagues", 3
// gives "MyLeagues3" and 9 gives "MyLeaguesnot", each with a second key ending in "_2".
std::array<std::string, 2> leagueListKeys(int n) {
  std::string base = n == 0 ? "MyLeagues" : n == 9 ? "MyLeaguesnot" : "MyLeagues" + std::to_string(n);
  return {base, base + "_2"};
}

// The second row's suffix is "_1" here, not "_2" as for the leagues: list 2 gives "MyTeams2", then
// "MyTeams2_1" to "MyTeams2_5". The order is the order in which the parts are joined.
std::array<std::string, 6> teamListKeys(int n) {
  std::string base = n == 0 ? "MyTeams" : "MyTeams" + std::to_string(n);
  std::array<std::string, 6> keys;
  keys[0] = base;
  for (int i = 1; i < 6; ++i) keys[size_t(i)] = base + "_" + std::to_string(i);
  return keys;
}

// The cut at 180 characters is the row length that readAtStart demands of the first part; a full
// list of 356 characters splits into 180 and 176.
std::array<std::string, 2> splitLeagueList(std::string_view list) {
  if (list.size() <= 180) return {std::string(list), std::string()};
  return {std::string(list.substr(0, 180)), std::string(list.substr(180))};
}

// Fills six parts of 250 characters in turn: 600 characters give 250, 250, 100 and three empty
// parts. The empty ones matter, since writing them clears what a longer list left in those rows.
std::array<std::string, 6> splitTeamList(std::string_view list) {
  if (list.size() > kTeamListMax)
    throw Failure(err::InvalidArgument, "A team list holds at most 300 teams", {}, "splitTeamList");
  std::array<std::string, 6> parts;
  for (size_t i = 0; i < 6 && i * 250 < list.size(); ++i) parts[i] = std::string(list.substr(i * 250, 250));
  return parts;
}

// The rows are static, so the span stays valid for the whole run. shippedValue searches them for
// the value that repairs an unusable number.
std::span<const ShippedSetting> shippedSettings() {
  static const ShippedSetting kRows[] = {
      {"DiferentaRating", "100"},   {"DiferentaRatingD", "100"},
      {"MeciuriBack", "10"},        {"MeciuriBackD", "10"},
      {"SezoaneBack", "1"},         {"SezoaneBackD", "1"},
      {"NrMinMeciuriRating", "20"}, {"NrMinMeciuriRatingD", "20"},
      {"RatingProcent1", "60"},     {"RatingProcent1D", "60"},
      {"RatingProcent2", "40"},     {"RatingProcent2D", "40"},
      {"DifRatingColor1", "30"},    {"DifRatingColor2", "15"},
      {"DifRatingColor3", "5"},     {"Tipupdate", "2"},
      {"Timezone", "13"},
      // The start values of the upcoming page's first 14 options.
      {"OptionUpcomingControls",
       "001=003;002=001;003=003;004=001;005=003;006=001;007=001;008=001;009=001;010=001;011=001;012=012;"
       "013=012;014=000;"},
  };
  return kRows;
}

// ---- the store ----

SettingsStore::SettingsStore(TableStore& tables, int slot) : tables_(tables), slot_(slot) {}

Table& SettingsStore::table() const { return tables_.at(slot_); }

// Returns the record number of the first row with this key, or 0. Blanks around the key are
// ignored on both sides, but its case counts.
int SettingsStore::find(std::string_view key) const {
  key = trim(key);
  const Table& t = table();
  Field nume = t.field("nume");
  if (text::isAscii(key)) {
    // Keys are plain ASCII: compare the stored bytes, no conversion.
    return t.locate([&](int r) { return trim(t.raw(nume, r)) == key; });
  }
  return t.locate([&](int r) { return trim(t.str(nume, r)) == key; });
}

void SettingsStore::setValue(int rec, std::string_view value) {
  Table& t = table();
  t.setStr(t.field("valoare"), rec, value);
}

// Both lengths are tested against the field widths before a row is touched. The key is measured
// without its outer blanks, the value as given.
void SettingsStore::checkRow(std::string_view key, std::string_view value) const {
  const Table& t = table();
  key = trim(key);
  if (key.empty() || int(key.size()) > t.def(t.field("nume")).width)
    throw Failure(err::InvalidArgument, "Not a settings key: \"" + std::string(key) + "\"", {},
                  "settings");
  if (int(value.size()) > t.def(t.field("valoare")).width)
    throw Failure(err::TextTooLong,
                  "The value of the setting " + std::string(key) + " is longer than one row", {},
                  "settings");
}

// Does not look for an existing row, so a caller must have seen find return 0 first or the key
// will have two rows.
int SettingsStore::appendRow(std::string_view key, std::string_view value) {
  Table& t = table();
  Field nume = t.field("nume"), valoare = t.field("valoare");
  checkRow(key, value);
  key = trim(key);
  // One write: a crash leaves the whole row or none, never a blank one.
  return t.appendFilled([&](Table& row, int r) {
    row.setStr(nume, r, key);
    row.setStr(valoare, r, value);
  });
}

// Unlike settingsensure, this also fills a row that exists but is empty. A value already there
// wins, and a blank default leaves an empty row empty. The result is the trimmed text that a later
// read would give.
std::string SettingsStore::ensureAtStart(std::string_view key, std::string_view defaultValue) {
  Read r = settingsread(key);
  if (!r.found || !r.value.empty() || trim(defaultValue).empty()) return settingsensure(key, defaultValue);
  setValue(find(key), defaultValue);
  return std::string(trim(defaultValue));
}

// Takes the text already read for the key and repairs only a number beyond the range of an int:
// "99999999999" is overwritten with the fallback, while "abc" simply reads as 0 and stays stored.
// A missing row is not added.
int SettingsStore::intAtStart(std::string_view key, std::string_view value, std::string_view fallback) {
  if (std::optional<int> n = settingInt(value)) return *n;
  if (int rec = find(key)) setValue(rec, fallback);
  return settingInt(fallback).value_or(0);
}

SettingsStore::Read SettingsStore::settingsread(std::string_view key) const {
  int rec = find(key);
  // A missing row leaves found false, which sets it apart from a row whose value is empty.
  if (!rec) return {};
  const Table& t = table();
  return {true, std::string(trim(t.str(t.field("valoare"), rec)))};
}

std::string SettingsStore::settingsensure(std::string_view key, std::string_view defaultValue) {
  Read r = settingsread(key);
  if (r.found) return r.value;
  // The test comes after the lookup, so it guards only the adding of a row; one that exists is
  // returned whatever its key.
  refuseSecret(key);
  appendRow(key, defaultValue);
  return std::string(trim(defaultValue));
}

void SettingsStore::settingswrite(std::string_view key, std::string_view value) {
  refuseSecret(key);
  if (int rec = find(key)) {
    setValue(rec, value);
  } else {
    appendRow(key, value);
  }
}

// A key may have more than one row, so the search repeats until none is left and the count is
// returned. This relies on find passing over a removed record; otherwise the loop would not end.
int SettingsStore::settingsdelete(std::string_view key) {
  int n = 0;
  while (int rec = find(key)) {
    table().remove(rec);
    ++n;
  }
  return n;
}

void SettingsStore::pack() { table().pack(); }

bool SettingsStore::settingsupdate(std::string_view key, std::string_view value) {
  refuseSecret(key);
  int rec = find(key);
  if (!rec) return false;
  setValue(rec, value);
  return true;
}

// Missing rows add nothing, and each part is trimmed before it is joined, so blanks at the edge of
// a part are lost.
std::string SettingsStore::joined(std::initializer_list<std::string_view> keys) const {
  std::string out;
  for (std::string_view k : keys) out += settingsread(k).value;
  return out;
}

std::string SettingsStore::leagueList(int n) const {
  auto keys = leagueListKeys(n);
  // The views passed on point into the local array, which keeps the key strings alive until the
  // call is over.
  return joined({keys[0], keys[1]});
}

std::string SettingsStore::teamList(int n) const {
  auto k = teamListKeys(n);
  return joined({k[0], k[1], k[2], k[3], k[4], k[5]});
}

// Writes a batch as a unit for settingswriteRows and settingsupdateRows. Returns false, with
// nothing written, when a row is missing and addMissing is false; unusable input throws.
bool SettingsStore::writeRows(std::span<const std::string> keys, std::span<const std::string> values,
                              bool addMissing) {
  if (keys.size() != values.size())
    throw Failure(err::InvalidArgument, "Settings rows: " + std::to_string(keys.size()) + " keys for " +
                                            std::to_string(values.size()) + " values", {}, "settings");
  // Everything is checked before anything is written.
  std::vector<std::string_view> missing;
  // One bad entry stops the whole batch. Names are compared trimmed, so "A" and " A" count as the
  // same setting; without that test a missing key could be appended twice and an existing one
  // given two values.
  for (size_t i = 0; i < keys.size(); ++i) {
    refuseSecret(keys[i]);
    checkRow(keys[i], values[i]);
    for (size_t j = 0; j < i; ++j)
      if (trim(keys[j]) == trim(keys[i]))
        throw Failure(err::InvalidArgument, "The setting " + std::string(trim(keys[i])) + " is named twice", {},
                      "settings");
    if (!find(keys[i])) missing.push_back(trim(keys[i]));
  }
  // An empty batch is a success, because no row is missing.
  if (keys.empty() || (!missing.empty() && !addMissing)) return missing.empty();
  Table& t = table();
  const Field nume = t.field("nume"), valoare = t.field("valoare");
  if (!missing.empty()) {
    // The missing rows come first, empty and in one append: an empty row
    // reads as no row, so a crash after it leaves the old values.
    Table block = t.emptyCopy(t.name());
    for (std::string_view key : missing) block.setStr(nume, block.append(), key);
    t.appendRecords(block, block.rows());
  }
  std::vector<int> recs;
  // All keys are looked up again because the appended rows have record numbers only now. The
  // numbers stand in the order of the values, which the update below depends on.
  for (const std::string& key : keys) recs.push_back(find(key));
  // Row i + 1 of the table handed to the callback stands for recs[i], since records count from 1
  // and the vectors from 0.
  t.updateRecords(recs, [&](Table& rows) {
    for (size_t i = 0; i < values.size(); ++i) rows.setStr(valoare, int(i + 1), values[i]);
  });
  return true;
}

void SettingsStore::settingswriteRows(std::span<const std::string> keys, std::span<const std::string> values) {
  // The result can be ignored: with missing rows allowed, writeRows either returns true or throws.
  writeRows(keys, values, true);
}

bool SettingsStore::settingsupdateRows(std::span<const std::string> keys, std::span<const std::string> values) {
  return writeRows(keys, values, false);
}

bool SettingsStore::updateTeamList(int n, std::string_view list) {
  // All six rows are written at once, so a shorter list also clears the old tail. The result is
  // false if one of the rows is missing; readAtStart creates them for lists 0 to 7.
  return settingsupdateRows(teamListKeys(n), splitTeamList(list));
}

// Collects the values of the rows whose key contains the part in any case: "myteamsname" finds
// "MyTeamsName" and "MyTeamsName1" alike. An empty part matches every row.
std::vector<std::string> SettingsStore::captionsOf(std::string_view part) const {
  std::vector<std::string> out;
  const Table& t = table();
  Field nume = t.field("nume"), valoare = t.field("valoare");
  t.forEach([&](int r) {
    if (containsNoCase(t.str(nume, r), part)) out.emplace_back(trim(t.str(valoare, r)));
  });
  return out;
}

// ---- the read at start ----

namespace {

// Where a converted value goes.
using IntVar = int& (*)(ProgramState&);
using TextVar = std::string& (*)(ProgramState&);
// A lambda without captures converts to a plain function pointer, so the constant tables below can
// name a member before any ProgramState exists.
#define ZK_INT(member) [](ProgramState& s) -> int& { return s.member; }
#define ZK_TEXT(member) [](ProgramState& s) -> std::string& { return s.member; }

enum class How { Number, Text, YesNo };

// One single option: its key, its default (nullptr: the shipped store
// holds it and a missing row is not added), how it converts and where it
// goes. A key read without a default may name the valid range of its
// choices and the value taken when it is missing or out of range.
struct Option {
  const char* key;
  const char* def;
  How how;
  // The conversion decides which pointer is used: Text writes through textVar, Number and YesNo
  // through intVar. The other one stays null and must not be called.
  IntVar intVar = nullptr;
  TextVar textVar = nullptr;
  int low = 0, high = 0, fallback = 0;  // low < high: a choice with a fallback
};

// These helpers keep the conversion and the pointer in step, so a table entry cannot pair Text
// with an int variable.
Option num(const char* key, const char* def, IntVar v) { return {key, def, How::Number, v}; }
Option yesNo(const char* key, const char* def, IntVar v) { return {key, def, How::YesNo, v}; }
Option text(const char* key, const char* def, TextVar v) { return {key, def, How::Text, nullptr, v}; }
Option choice(const char* key, IntVar v, int low, int high, int fallback) {
  return {key, nullptr, How::Number, v, nullptr, low, high, fallback};
}

// The single options in the order the store gains their rows.
const Option kOptions[] = {
    // Settings, user lists, backup and update download.
    choice("Tipupdate", ZK_INT(display.vptipupdate), 1, 4, 2),
    num("Tipmeniu", "2", ZK_INT(display.vptipmeniu)),
    choice("Timezone", ZK_INT(display.vptimezone), 1, 27, 13),
    num("UpcomingRefresh", "2", ZK_INT(upcoming.vpupcomingrefresh)),
    num("OddsRefresh", "3", ZK_INT(upcoming.vpoddsrefresh)),
    num("OddsRefreshButton", "1", ZK_INT(upcoming.vpoddsrefreshbutton)),
    num("lavgpozmax", "50", ZK_INT(upcoming.vplavgpozmax)),
    num("lavgpozmin", "-50", ZK_INT(upcoming.vplavgpozmin)),
    num("lavgnegmax", "50", ZK_INT(upcoming.vplavgnegmax)),
    num("lavgnegmin", "-50", ZK_INT(upcoming.vplavgnegmin)),
    num("lavgoption", "1", ZK_INT(upcoming.vplavgoption)),
    num("infomessages", "0", ZK_INT(options.vpinfomessages)),
    num("UpcomingStart", "1", ZK_INT(upcoming.vpupcomingstart)),
    num("typevenueppgoppupcoming", "1", ZK_INT(upcoming.vptypevenueppgoppupcoming)),
    num("typegamesppgoppupcoming", "0", ZK_INT(upcoming.vptypegamesppgoppupcoming)),
    yesNo("OptionBeep", "NO", ZK_INT(options.vpbeep)),
    yesNo("OptionHelp", "YES", ZK_INT(options.vphelpbutton)),
    text("OptionSeparated", "0", ZK_TEXT(upcoming.vpseparatedgoalsupcoming)),
    text("echipeuser", "0", ZK_TEXT(options.vpechipeuser)),
    num("OptionConfirm", "0", ZK_INT(options.vphelpconfirm)),
    text("vpLeaguesType", "1", ZK_TEXT(options.vpleaguestype)),
    text("TypeRightClickUpcoming", "1", ZK_TEXT(upcoming.vptyperightclickupcoming)),
    // Other subsystems.
    num("ELOdifference", "25", ZK_INT(tables.vpelodifference)),
    num("showpoz", "1", ZK_INT(h2h.vpshowpoz)),
    text("Bookie", "365", ZK_TEXT(upcoming.vpbookie)),
    text("OddsOrder", "Last", ZK_TEXT(upcoming.vpoddsorder)),
    num("OptionKeepSettingsAdvGoal", "1", ZK_INT(options.vpoptionkeepsettingsadvgoals)),
    num("OptionCalculateAdvGoals", "1", ZK_INT(options.vpoptioncalculateadvgoals)),
    // The program's own.
    text("language", "eng", ZK_TEXT(options.vplangres)),
    text("Mesaj15", "1", ZK_TEXT(options.vpmessagestart15)),
    // Server and account: no built-in values, the shipped store holds them.
    text("CodUser", nullptr, ZK_TEXT(server.vpcoduser)),
    text("UserName", nullptr, ZK_TEXT(server.vpusername)),
    text("SiteUrl", nullptr, ZK_TEXT(server.vpsiteurl)),
    text("SiteFtp", nullptr, ZK_TEXT(server.vpsiteftp)),
    text("RemoteHost", nullptr, ZK_TEXT(server.vpremotehost)),
    text("LiveGoalsUser", nullptr, ZK_TEXT(server.vpliveuser)),
};

struct Colour {
  const char* key;
  const char* def;
  TextVar var;
};
const Colour kColours[] = {
    {"colourhomewin", "RGB(182,250,131)", ZK_TEXT(colours.vpcolourhomewin)},
    {"colourdraw", "RGB(243,250,131)", ZK_TEXT(colours.vpcolourdraw)},
    {"colourawaywin", "RGB(250,167,131)", ZK_TEXT(colours.vpcolourawaywin)},
    {"colouropponent", "RGB(0,128,255)", ZK_TEXT(colours.vpcolouropponent)},
    {"colourhighlight", "RGB(243,250,180)", ZK_TEXT(colours.vpcolourhighlight)},
    {"colourhighlightfont", "RGB(0,0,0)", ZK_TEXT(colours.vpcolourhighlightfont)},
};

// The team-rating settings and their factory twins (key + "D").
struct RatingPair {
  const char* key;
  // True means that livePct and twinPct are set and live and twin are null; false means the
  // reverse. readAtStart picks the pair by this flag alone.
  bool percent;
  int& (*live)(ProgramState&);
  int& (*twin)(ProgramState&);
  double& (*livePct)(ProgramState&);
  double& (*twinPct)(ProgramState&);
};
#define ZK_DBL(member) [](ProgramState& s) -> double& { return s.member; }
const RatingPair kRatingPairs[] = {
    {"DiferentaRating", false, ZK_INT(rating.vpdiferentarating), ZK_INT(rating.vpdiferentaratingd), nullptr, nullptr},
    {"MeciuriBack", false, ZK_INT(rating.vpmeciuriback), ZK_INT(rating.vpmeciuribackd), nullptr, nullptr},
    {"SezoaneBack", false, ZK_INT(rating.vpsezoaneback), ZK_INT(rating.vpsezoanebackd), nullptr, nullptr},
    {"NrMinMeciuriRating", false, ZK_INT(rating.vpnrminmeciurirating), ZK_INT(rating.vpnrminmeciuriratingd), nullptr, nullptr},
    {"RatingProcent1", true, nullptr, nullptr, ZK_DBL(rating.vpratingprocent1), ZK_DBL(rating.vpratingprocent1d)},
    {"RatingProcent2", true, nullptr, nullptr, ZK_DBL(rating.vpratingprocent2), ZK_DBL(rating.vpratingprocent2d)},
};
#undef ZK_DBL
#undef ZK_INT
#undef ZK_TEXT

const char* const kHideColumnsDefault = "111111111110";

// The value a data release ships for a key without a default.
std::string_view shippedValue(std::string_view key) {
  // A key that is not in the shipped list gets "0".
  for (const ShippedSetting& s : shippedSettings())
    if (s.key == key) return s.value;
  return "0";
}

}  // namespace

// Changes the table as well as the state, so it needs a store that can be written. The order
// matters: step 6 repairs the league rows that step 7 joins, and step 9 loads the site address
// from which the live-score address is made at the end.
void SettingsStore::readAtStart(ProgramState& s) {
  // 1. Tutorial language.
  s.options.vplanguage = intAtStart("DefaultLanguage", ensureAtStart("DefaultLanguage", "1"), "1");

  // 2. The upcoming page's first 14 options from "001=ddd" groups. An
  // element without a well-formed group keeps its start value, and so does
  // one whose group gives no valid position (0 is a position only for the
  // players check box, element 14).
  {
    Read r = settingsread("OptionUpcomingControls");
    // Lowering works character by character and keeps the length, so a position found in this copy
    // is valid in r.value too.
    std::string lower;
    for (char ch : r.value) lower += char(std::tolower((unsigned char)ch));
    for (int k = 1; k <= 14; ++k) {
      char tag[8];
      std::snprintf(tag, sizeof tag, "%03d=", k);
      size_t at = lower.find(tag);
      // A group needs seven characters, the four of the tag and three digits; one cut off at the
      // end of the text is skipped.
      if (at == std::string::npos || at + 7 > lower.size()) continue;
      std::string_view digits = std::string_view(r.value).substr(at + 4, 3);
      if (digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
      // "012=012;" gives 0 * 100 + 1 * 10 + 2 = 12 for element 12, which is stored at index 11.
      int v = (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
      if (v == 0 && k != 14) continue;
      s.upcoming.vpfiltruupcoming[size_t(k - 1)] = v;
    }
  }

  // 3. Team-rating settings and their twins, compared as numbers.
  s.rating.vpsettingsdefault = true;
  for (const RatingPair& p : kRatingPairs) {
    const std::string twinKey = std::string(p.key) + "D";
    const std::string liveText = settingsread(p.key).value, twinText = settingsread(twinKey).value;
    double live = settingNumber(liveText);
    double twin = settingNumber(twinText);
    if (p.percent) {
      // A stored "60" becomes the factor 0.6; the comparison with the twin below still uses the
      // undivided numbers.
      p.livePct(s) = live / 100;
      p.twinPct(s) = twin / 100;
    } else {
      // A value beyond an int is repaired and compared as repaired.
      p.live(s) = intAtStart(p.key, liveText, shippedValue(p.key));
      p.twin(s) = intAtStart(twinKey, twinText, shippedValue(twinKey));
      if (!settingInt(liveText)) live = p.live(s);
      if (!settingInt(twinText)) twin = p.twin(s);
    }
    // One differing pair is enough to clear the flag. "100" and "100.0" are equal here, but "10.5"
    // and "10" differ although both are stored as the int 10.
    if (live != twin) s.rating.vpsettingsdefault = false;
  }

  // 4. Last update: a missing row stays missing.
  {
    Read r = settingsread("Lastupdate");
    s.display.vplastupdate = r.found ? r.value : "unknown";
  }

  // 5. Rating colour thresholds.
  for (auto [key, var] : {std::pair{"DifRatingColor1", &s.rating.vpdifratingcolor1},
                          std::pair{"DifRatingColor2", &s.rating.vpdifratingcolor2},
                          std::pair{"DifRatingColor3", &s.rating.vpdifratingcolor3}})
    *var = intAtStart(key, settingsread(key).value, shippedValue(key));

  // 6. My Leagues repair: a list stored for another layout than the 89
  // leagues is reset to nothing selected. The excluded leagues' list
  // (n = 9 here) is a list like the others.
  for (int n = 0; n <= 9; ++n) {
    auto keys = leagueListKeys(n);
    // Rows that do not exist are passed over here and added by steps 7 and later.
    if (int rec = find(keys[0])) {
      Read r = settingsread(keys[0]);
      // The length alone would not show a list with other leagues, so the start of the last four
      // characters is tested as well.
      if (r.value.size() != 180 || r.value.substr(176, 2) != "16") setValue(rec, kMyLeaguesDefault1);
    }
    if (int rec = find(keys[1])) {
      Read r = settingsread(keys[1]);
      if (r.value.size() != 176 || r.value.substr(0, 2) != "16" || r.value.substr(172, 2) != "45")
        setValue(rec, kMyLeaguesDefault2);
    }
  }

  // 7. My Leagues lists, then each list's name row.
  for (int n = 0; n <= 8; ++n) {
    auto keys = leagueListKeys(n);
    std::string first = ensureAtStart(keys[0], kMyLeaguesDefault1);
    std::string second;
    if (int rec = find(keys[1])) {
      second = settingsread(keys[1]).value;
      if (second.substr(0, 2) != "16") {
        setValue(rec, kMyLeaguesDefault2);
        second = std::string(kMyLeaguesDefault2);
      }
    } else {
      // Appending is right here because find has just returned 0 for this key.
      appendRow(keys[1], kMyLeaguesDefault2);
      second = std::string(kMyLeaguesDefault2);
    }
    s.lists.vpmyleagues[size_t(n)] = first + second;
    // Keys count from 0 and the names shown from 1: list 0 has "MyLeaguesName" with "My Leagues
    // 1", list 3 has "MyLeaguesName3" with "My Leagues 4".
    std::string nameKey = n == 0 ? "MyLeaguesName" : "MyLeaguesName" + std::to_string(n);
    ensureAtStart(nameKey, "My Leagues " + std::to_string(n + 1));
  }
  // settingsensure is enough for these two rows, since step 6 has already replaced an empty or
  // unsuitable one; only a missing row is still to be added.
  s.lists.vpmyleaguesnot = settingsensure("MyLeaguesnot", kMyLeaguesDefault1);
  s.lists.vpmyleaguesnot += settingsensure("MyLeaguesnot_2", kMyLeaguesDefault2);

  // 8. My Teams lists, their name rows, then the virtual league's list.
  for (int n = 0; n <= 7; ++n) {
    std::string list;
    // An empty list is valid, so the rows are created empty and are not filled later. All six must
    // exist, because updateTeamList does not add rows.
    for (const std::string& key : teamListKeys(n)) list += settingsensure(key, "");
    s.lists.vpmyteams[size_t(n)] = list;
  }
  // A pass of its own, so that in a new store the rows of all the lists are added before the first
  // name row.
  for (int n = 0; n <= 7; ++n) {
    std::string nameKey = n == 0 ? "MyTeamsName" : "MyTeamsName" + std::to_string(n);
    ensureAtStart(nameKey, "My Teams " + std::to_string(n + 1));
  }
  if (int rec = find("MyTeamsVirtual")) {
    std::string v = settingsread("MyTeamsVirtual").value;
    // Unlike the other team lists, this one may not stay empty: an empty row gets the default,
    // both in the table and in the state.
    if (v.empty()) {
      setValue(rec, kMyTeamsVirtualDefault);
      v = std::string(kMyTeamsVirtualDefault);
    }
    s.lists.vpmyteamsvirtual = v;
  } else {
    appendRow("MyTeamsVirtual", kMyTeamsVirtualDefault);
    s.lists.vpmyteamsvirtual = std::string(kMyTeamsVirtualDefault);
  }
  ensureAtStart("MyTeamsName8", "My Teams Virtual");

  // 9. Single options.
  for (const Option& o : kOptions) {
    std::string v;
    bool found = true;
    if (o.def) {
      // A missing row is added and an empty one filled, so found can stay true for options with a
      // default.
      v = ensureAtStart(o.key, o.def);
    } else {
      Read r = settingsread(o.key);
      found = r.found;
      v = r.value;
    }
    switch (o.how) {
      case How::Text:
        // A key without a row keeps the variable's start value.
        if (found) o.textVar(s) = v;
        break;
      case How::YesNo:
        // Needs no test of found, because both options of this kind have a default.
        o.intVar(s) = settingYesNo(v);
        break;
      case How::Number: {
        // The text that intAtStart writes into the row if the stored number does not fit an int.
        const std::string fallback = o.def ? std::string(o.def) : std::to_string(o.fallback);
        int n = intAtStart(o.key, v, fallback);
        // Only choices have low below high; other numbers skip this. A "Tipupdate" of 7 lies
        // outside 1 to 4 and gives 2 in the state, while the row keeps its 7. A missing row has
        // read as 0 and takes the fallback too.
        if (o.low < o.high && (!found || n < o.low || n > o.high)) n = o.fallback;
        o.intVar(s) = n;
        break;
      }
    }
  }
  // The twelve column flags: the stored text's first eleven and "0" (the
  // twelfth column is always hidden); a short text keeps the default's
  // flags for the missing columns.
  {
    std::string v = ensureAtStart("HideColumns", kHideColumnsDefault);
    std::string flags = v.substr(0, 11);
    // A stored "1010" is completed with seven flags of the default, from the fifth on, and the
    // final "0" makes it "101011111110".
    if (flags.size() < 11) flags += std::string_view(kHideColumnsDefault).substr(flags.size(), 11 - flags.size());
    s.upcoming.vphidecolumns = flags + "0";
  }

  // 10. Colours, parsed strictly: a malformed text gives the default.
  for (const Colour& c : kColours) {
    std::string v = ensureAtStart(c.key, c.def);
    // Only the state gets the default; the malformed text stays in the table. A valid text is
    // taken as it is stored, padded or not.
    c.var(s) = parseColour(v) ? v : std::string(c.def);
  }
  ensureAtStart("colourhighlight2", "RGB(240,244,72)");
  s.colours.vpcolourhighlight2 = "RGB(240,244,72)";

  // 11. Fixed-position strings of the value rating and upsets pages.
  {
    int rec = find("ratingv");
    if (!rec) {
      appendRow("ratingv", kRatingvDefault);
    } else if (settingsread("ratingv").value.size() != 143) {
      setValue(rec, kRatingvDefault);
    }
    // Read again after the possible repair, so the state holds what the table now holds.
    s.options.vpratingvdefault = settingsread("ratingv").value;
    rec = find("upsetsdefault");
    if (!rec) {
      appendRow("upsetsdefault", kUpsetsDefault);
    } else if (settingsread("upsetsdefault").value.size() < 66) {
      setValue(rec, kUpsetsDefault);
    }
    s.options.vpupsetsdefault = settingsread("upsetsdefault").value;
  }

  // The live-score file's address: host and path, no credentials (the
  // login goes to the transfer apart).
  s.server.vpsursalivegoals =
      s.server.vpsiteurl.empty() ? std::string() : "ftp://" + s.server.vpsiteurl + "/liveupdate.dbf";
  // An empty user code becomes "0" in the state only; its row is left as it is.
  if (s.server.vpcoduser.empty()) s.server.vpcoduser = "0";
}

}  // namespace zelkor
