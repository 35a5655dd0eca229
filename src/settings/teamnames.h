#pragma once
// The user's own team names: the table `echipeuser` (one row per team, as
// the installation ships it), the editor of the window `frmechipenew`
// without its widgets, and the renames that every start applies.
//
// A row is in one of three states: default (`teamname` = `nume`, nothing
// waiting), waiting (`changed`, with the name to apply in `newname`; a
// restore waits with the default name) and applied (`teamname` differs
// from `nume`). The editor only writes `newname` and `changed`; the start
// (applyTeamNames) writes the names into `meciuri` and `echipe`.
//
// The filters read each team's division in the current season of its
// country group (the release's constants), as every other list does.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"

namespace zelkor::settings {

inline constexpr int kTeamNamesSlot = 97;
inline constexpr size_t kTeamNameSearchMax = 50;

class TeamNamesEditor {
 public:
  // Opens `echipeuser` (a Failure naming the file when it is missing) and
  // lists the teams of the current seasons.
  explicit TeamNamesEditor(Context& ctx);
  // Closes the table; only finish() writes the settings key.
  ~TeamNamesEditor();
  TeamNamesEditor(const TeamNamesEditor&) = delete;
  TeamNamesEditor& operator=(const TeamNamesEditor&) = delete;

  const Table& table() const { return *table_; }
  // The records listed, in the order shown.
  const TableView& view() const { return view_; }

  // `cmbtara`: "All leagues", then "country-league" of each `campionate`
  // record in its order; entry k + 1 is record k.
  const std::vector<std::string>& leagueEntries() const { return leagues_; }
  int leagueEntry() const { return league_; }
  // Lists a league's teams (0: all leagues); the current row becomes the
  // first listed, the search text empty and the new-name box disabled.
  void chooseLeague(int entry);

  // Every keystroke of `edtsearch`: the text, cut to 50 characters with a
  // message when longer (the box shows what is returned). A text lists the
  // teams whose current name holds it, whatever the case, over all
  // leagues; an empty one lists every row of the table.
  std::string search(std::string_view text);
  const std::string& searchText() const { return search_; }
  // The search box took the focus: the new-name box is disabled (the
  // window empties both name boxes).
  void searchFocused();

  // A click on the row of record `rec`: it becomes the current row and the
  // new-name box is enabled.
  void click(int rec);
  int current() const { return current_; }
  bool newNameEnabled() const { return enabled_; }
  // What `edtname` and `edtnewname` show.
  std::string currentName() const;
  std::string currentNewName() const;

  // The longest name the data's name fields hold (at most 50).
  size_t nameLimit() const { return limit_; }
  // Every keystroke of `edtnewname`: the text cut to nameLimit() with a
  // message when longer; a text waits for the next start, an empty one
  // waits no more. Nothing happens while the box is disabled.
  std::string typeNewName(std::string_view text);

  // The header "The current team's name": ascending, then each further
  // click the other way. Orders the view; the table stays as it is.
  void sortByName();

  // `cmdrestoreteam` and `cmdrestoreall`: after the OK/Cancel question, the
  // default name waits for the current row, or for every listed row that
  // carries a name of its own. False when cancelled.
  bool restoreCurrent();
  bool restoreListed();

  // "Return ": "1" under `echipeuser` while any row waits or carries a name
  // of its own, else "0"; then the table is closed.
  void finish();

 private:
  struct Row {
    int rec = 0;
    std::string lowerName;    // `teamname`, for the search
    bool inCurrent = false;   // plays in a current season
    std::string country;      // `codsteag`
    char division = '0';      // in its current season
  };
  enum class Filter { Current, League, Search, None };
  void readRows();
  void refilter();
  void firstRow();
  bool listedRow(const Row& r) const;

  Context& ctx_;
  Table* table_ = nullptr;
  Field codsteag_, teamname_, nume_, newname_, changed_;
  std::vector<Row> rows_;       // every record, in the order shown
  std::vector<std::string> leagues_;
  std::vector<std::string> leagueCodes_;  // entry k: `cod` of record k
  TableView view_;
  Filter filter_ = Filter::Current;
  int league_ = 0;
  std::string search_, searchLower_;
  int current_ = 0;
  bool enabled_ = false;
  int sort_ = 0;  // 0 table order, 1 ascending, -1 descending
  size_t limit_ = 50;
};

// The renames of the start, when the key `echipeuser` is "1": a waiting
// name becomes the row's name, and every name that differs from its
// default is written into `meciuri` (slot 1) and `echipe` (slot 2), so the
// user's names survive a data update. Progress goes to `splashText`. A
// failure ends the renames silently; returns the teams renamed.
int applyTeamNames(TableStore& store, const std::function<void(const std::string&)>& splashText = {});

}  // namespace zelkor::settings
