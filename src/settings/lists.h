#pragma once
// The user's league and team lists as objects: one per league list (1 to 9,
// and the excluded leagues, which are only shown) and per team list (1 to
// 8, and "V", the real clubs the virtual league copies). Each object knows
// its settings rows, its program-wide variable and its name row, and every
// operation writes the rows and the variable together, so the two never
// differ after it returns. Readers of the lists anywhere in the program go
// through these objects; the entry formats themselves are the football
// kit's (football/lists.h).
//
// Storing writes every row of the list in one step
// (SettingsStore::settingswriteRows), a missing one added empty first: a
// list is never half written, not even by a crash.

#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"

namespace zelkor::settings {

// The longest name a list may be given.
inline constexpr size_t kListNameMax = 25;

// ---- league lists ----
class LeagueList {
 public:
  static constexpr int kLists = 9;     // 1 to 8, and 9 ("T") for the league selector
  static constexpr int kExcluded = 0;  // `MyLeaguesnot`: shown, never changed

  // List `number` (1-9), or kExcluded.
  LeagueList(Context& ctx, int number);

  int number() const { return number_; }
  // The caption of its button: "1" to "8", "T".
  std::string caption() const;
  // The LeagueSelectionString, as its variable holds it.
  const std::string& text() const;

  // Whether the league of `campionate` record `record` (entry k = record k)
  // is flagged.
  bool has(int record) const;
  // The flagged records, ascending.
  std::vector<int> records() const;

  // Each operation stores the list (rows and variable) once.
  void add(const std::vector<int>& records);
  void remove(const std::vector<int>& records);
  // Nothing flagged, and the name back to its default.
  void clear();
  // Unflags `records` here and flags them in `target` (a league already
  // there stays there once); stores this list, then the target.
  void moveTo(LeagueList& target, const std::vector<int>& records);

  std::string name() const;
  std::string defaultName() const;  // "My Leagues 1" ... "My Leagues 9"
  // Stores the trimmed name; false (nothing stored) when it is longer than
  // kListNameMax.
  bool rename(std::string_view name);

  // Writes a whole LeagueSelectionString: characters 1-180 to the first
  // row, the rest to the second, and the variable.
  void store(std::string_view text);

 private:
  std::string& variable() const;
  std::string flagged(const std::vector<int>& records, char flag) const;

  Context& ctx_;
  int number_;
};

// ---- team lists ----
class TeamList {
 public:
  static constexpr int kLists = 8;    // 1 to 8
  static constexpr int kVirtual = 9;  // "V": `MyTeamsVirtual`, one row

  TeamList(Context& ctx, int number);  // 1-8 or kVirtual

  int number() const { return number_; }
  bool isVirtual() const { return number_ == kVirtual; }
  std::string caption() const;  // "1" to "8", "V"
  // The TeamSelectionString, as its variable holds it.
  const std::string& text() const;
  // The teams the stored rows hold at most: 300 (six rows of 250
  // characters), 50 for "V" (one row).
  size_t capacity() const;

  bool has(std::string_view code) const;
  // The codes of the whole entries, in stored order.
  std::vector<std::string> codes() const;

  // Appends the codes the list does not hold yet (each once) and stores;
  // false, with nothing changed, when they would not fit the rows.
  bool add(const std::vector<std::string>& codes);
  // Cuts the first entry of each code (a code standing across two entries
  // is no entry) and stores.
  void remove(const std::vector<std::string>& codes);
  // Every row empty; the name stays.
  void clear();
  // Appends `codes` to `target` (those it holds already are not appended
  // again), then cuts them here; stores this list, then the target. False,
  // with nothing changed, when the target could not hold them.
  bool moveTo(TeamList& target, const std::vector<std::string>& codes);

  std::string name() const;
  std::string defaultName() const;  // "My Teams 1" ... "My Teams 8", "My Teams Virtual"
  bool rename(std::string_view name);

  // Writes a whole TeamSelectionString over its rows and the variable;
  // false, with nothing written, when it does not fit the rows.
  bool store(std::string_view text);

 private:
  std::string& variable() const;
  std::vector<std::string> keys() const;

  Context& ctx_;
  int number_;
};

// The name key of a league list (1-9) or team list (1-8, 9 = "V").
std::string leagueListNameKey(int number);
std::string teamListNameKey(int number);

}  // namespace zelkor::settings
