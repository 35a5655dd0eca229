#pragma once
// The settings store: key/value rows of the table `settings` (slot 43,
// fields `nume` and `valoare`), read and written through four operations on
// the open table, and the read at start that turns the stored values into
// program-wide state.
//
// - A key is matched whole and case-sensitively after surrounding blanks
//   are removed, against the first visible row in stored order.
// - Values are text; readers trim them before converting.
// - Passwords never go into the store: a key naming a password is refused,
//   and the program keeps passwords through the Secrets service.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"

namespace zelkor {

// The value rating page's built-in defaults (settings key `ratingv`),
// written whenever the key is missing or has another length than 143.
inline constexpr const char* kRatingvDefault =
    "0040010010050010010750020010030002000000000109350010150010150010751000020010150010150010150500"
    "500500500500000000011.803.00000001001015015050050";

class TableStore;
class Table;
struct ProgramState;

// ---- conversions of stored text ----
// The number that the trimmed text begins with (optionally signed, with an
// optional decimal part); 0 when there is none.
double settingNumber(std::string_view value);
// settingNumber's whole part as an int; nothing when it lies beyond the
// range of an int.
std::optional<int> settingInt(std::string_view value);
// "NO" is 0, anything else (an empty value too) 1.
int settingYesNo(std::string_view value);
// A colour "RGB(r,g,b)": decimal components 0 to 255, each of one to three
// characters, right-aligned with blanks as the colour buttons write them
// ("RGB(  0,128,255)"); nothing after the closing bracket. Anything else
// is no colour.
std::optional<Rgb> parseColour(std::string_view text);
std::string colourText(const Rgb& c);        // "RGB(r,g,b)", as the defaults are written
std::string paddedColourText(const Rgb& c);  // "RGB(  r,  g,  b)", as the colour buttons write

// ---- long values ----
// My Leagues list n (0 = `MyLeagues`, 1-8 = `MyLeagues1`..`MyLeagues8`,
// 9 = the excluded leagues `MyLeaguesnot`): its two row keys.
std::array<std::string, 2> leagueListKeys(int n);
// My Teams list n (0 = `MyTeams`, 1-7): its six row keys.
std::array<std::string, 6> teamListKeys(int n);
// The first 180 characters and the rest.
std::array<std::string, 2> splitLeagueList(std::string_view list);
// Six consecutive pieces of 250 characters, each possibly empty. A list
// longer than 1,500 characters (300 teams) is a Failure.
std::array<std::string, 6> splitTeamList(std::string_view list);
inline constexpr size_t kTeamListMax = 1500;

// The defaults of a LeagueSelectionString with no league selected.
extern const std::string_view kMyLeaguesDefault1;  // entries 1-45, 180 characters
extern const std::string_view kMyLeaguesDefault2;  // entries 46-89, 176 characters
// The virtual league's twenty default team codes run together.
extern const std::string_view kMyTeamsVirtualDefault;
// The upsets page's built-in default (`upsetsdefault`, 66 characters).
extern const std::string_view kUpsetsDefault;

// The rows that a data release ships for the keys that have no default
// (the team-rating settings and their factory twins, the rating colour
// thresholds, the connection type, the time zone and the upcoming page's
// first options), in the order a new store holds them. The server and
// account keys have no built-in value and are not among them.
struct ShippedSetting {
  std::string_view key;
  std::string_view value;
};
std::span<const ShippedSetting> shippedSettings();

class SettingsStore {
 public:
  explicit SettingsStore(TableStore& tables, int slot = 43);

  struct Read {
    bool found = false;
    std::string value;  // trimmed; "" when not found
  };

  // ---- the four operations ----
  Read settingsread(std::string_view key) const;
  // As settingsread; a missing key gets a row with the default, which is
  // returned.
  std::string settingsensure(std::string_view key, std::string_view defaultValue);
  // Update-or-add.
  void settingswrite(std::string_view key, std::string_view value);
  // Update an existing row only; false (and nothing changed) when the key
  // has no row.
  bool settingsupdate(std::string_view key, std::string_view value);

  // Update-or-add of several keys in one step: the keys without a row get
  // an empty one first (one append; an empty row reads as none), then the
  // rows take their values all in one step (Table::updateRecords), so a
  // crash leaves the old values or the new ones, never a list half old and
  // half new. A password key, a bad key or a value longer than a row is a
  // Failure before anything is written.
  void settingswriteRows(std::span<const std::string> keys, std::span<const std::string> values);
  // The same for keys that all have rows; false, with nothing written,
  // when one has none.
  bool settingsupdateRows(std::span<const std::string> keys, std::span<const std::string> values);

  // Marks every row of the key (trimmed, matched whole) deleted, so no
  // lookup finds it; the number of rows. The file keeps them until pack().
  int settingsdelete(std::string_view key);
  // Compacts the table: the deleted rows leave the file. A failure is a
  // Failure; the rows stay deleted all the same.
  void pack();

  // The key's value as a number (0 when missing or not a number).
  double number(std::string_view key) const { return settingNumber(settingsread(key).value); }

  // ---- long values ----
  // The rows of `keys` joined in order (missing rows add nothing).
  std::string joined(std::initializer_list<std::string_view> keys) const;
  std::string leagueList(int n) const;
  std::string teamList(int n) const;
  // Writes a My Teams list over its six rows in one step
  // (settingsupdateRows); false, with nothing written, when any of the six
  // rows is missing (the caller warns "The operation failed!").
  bool updateTeamList(int n, std::string_view list);

  // The values of the rows whose key contains `part`, letter case ignored,
  // in stored order: the captions of the My Leagues ("MyLeaguesName") and
  // My Teams ("MyTeamsName") lists; the n-th value found is list n.
  std::vector<std::string> captionsOf(std::string_view part) const;

  // ---- the read at start ----
  // Ensures every key that has a default (appending missing rows in the
  // order the lists rely on), repairs malformed lists and fixed-position
  // strings, and copies every value, converted, into its variable.
  void readAtStart(ProgramState& state);

  // The table (slot 43); a closed slot is a Failure naming it.
  Table& table() const;

 private:
  int find(std::string_view key) const;  // record number, 0 when none
  void setValue(int rec, std::string_view value);
  int appendRow(std::string_view key, std::string_view value);
  // A Failure when the key or the value cannot be a row.
  void checkRow(std::string_view key, std::string_view value) const;
  bool writeRows(std::span<const std::string> keys, std::span<const std::string> values, bool addMissing);
  // settingsensure for the read at start: a row left empty (by a start
  // that ended before its value was written) takes the default too.
  std::string ensureAtStart(std::string_view key, std::string_view defaultValue);
  // The value as an int; one beyond the range of an int takes `fallback`,
  // which is written back when the key has a row.
  int intAtStart(std::string_view key, std::string_view value, std::string_view fallback);

  TableStore& tables_;
  int slot_;
};

}  // namespace zelkor
