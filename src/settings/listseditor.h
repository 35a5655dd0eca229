#pragma once
// The "My leagues" tab without its widgets: what its list boxes hold, which
// list each half edits, and one method per control. The tab's widgets show
// these rows and call these methods; every change goes through the list
// objects (lists.h), so it reaches the settings rows and the variables at
// once. Messages go through the context's Prompter.
//
// The team list box shows a list in its stored order until the first
// addition of the session; from then on it shows every list sorted by its
// rows' text (so by team code), as it keeps its rows sorted.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "settings/lists.h"
#include "settings/virtualteams.h"

namespace zelkor::settings {

// A row of a league box: "0101. England Premier League", and the record of
// `campionate` (so the entry) it stands for.
struct LeagueRow {
  std::string text;
  int record = 0;
  friend bool operator==(const LeagueRow&, const LeagueRow&) = default;
};

// A row of a team box: "01001. Arsenal", and the team's code.
struct TeamRow {
  std::string text;
  std::string code;
  friend bool operator==(const TeamRow&, const TeamRow&) = default;
};

// The current place the place filter compares: `locul`, `locula`, `loculd`.
enum class Place { Overall = 1, Home = 2, Away = 3 };

// What the tab needs of the main window.
struct ListsHost {
  std::function<void()> leagueSelector;    // `cmbleague.Init`, after every change of league list 9
  std::function<void()> virtualTeamCombo;  // `cmbmyteamv.Init`, after the virtual teams are saved
};

class MyListsEditor {
 public:
  // Reads `campionate` and `echipe`; both halves show list 1.
  MyListsEditor(Context& ctx, ListsHost host = {});

  // ---- the league half ----
  const std::vector<LeagueRow>& allLeagues() const { return all_; }  // `lst0`
  int leagueList() const { return leagueList_; }                     // `optmyleagues`, 1-9
  void chooseLeagueList(int number);
  const std::vector<LeagueRow>& leagueRows() const { return leagueRows_; }  // `lstgroup1`
  std::string leagueListName() const;                                      // `txtMyLeagues`
  int leagueMoveTarget() const { return leagueTarget_; }                   // `spnmoveleagues`, 1-8
  void setLeagueMoveTarget(int number);
  bool leagueMoveEnabled() const { return leagueTarget_ != leagueList_; }
  // Positions in allLeagues() (`cmdadd` of `cntmyleagues`).
  void addLeagues(const std::vector<int>& positions);
  // Positions in leagueRows().
  void removeLeagues(const std::vector<int>& positions);
  void clearLeagues();
  void moveLeagues(const std::vector<int>& positions);
  // Every change of the name box; false (the message shown, nothing stored)
  // for a name longer than 25 characters.
  bool renameLeagueList(std::string_view name);
  const std::vector<LeagueRow>& excludedRows() const { return excluded_; }  // `lstgroup2`

  // ---- the team half ----
  // The candidates `lst1` of the leagues at `positions` of allLeagues():
  // the clubs of each league's current season, sorted by their text.
  void chooseCandidateLeagues(const std::vector<int>& positions);
  const std::vector<TeamRow>& candidates() const { return candidates_; }
  // The positions of candidates() whose current place lies from `from` to
  // `to`; a candidate missing from `echipe` never does.
  std::vector<int> placeFilter(Place place, int from, int to) const;

  int teamList() const { return teamList_; }  // `optmyteams`, 1-8 or 9 ("V")
  void chooseTeamList(int number);
  const std::vector<TeamRow>& teamRows() const { return teamRows_; }  // `lstmyteams`
  std::string teamListName() const;                                   // `txtMyTeams`
  int teamMoveTarget() const { return teamTarget_; }                  // `spnmove`, 1-8
  void setTeamMoveTarget(int number);
  bool teamMoveEnabled() const { return teamTarget_ != teamList_; }
  bool virtualButtonShown() const { return teamList_ == TeamList::kVirtual; }
  const std::string& virtualCaption() const { return virtualCaption_; }  // `cmdvirtual`
  // Positions in candidates().
  void addTeams(const std::vector<int>& positions);
  // Positions in teamRows().
  void removeTeams(const std::vector<int>& positions);
  void clearTeams();
  void moveTeams(const std::vector<int>& positions);
  bool renameTeamList(std::string_view name);
  // `cmdvirtual`: the shown rows of list "V" become the virtual league.
  VirtualSave saveVirtualTeams();

 private:
  struct Club {
    int record = 0;
    std::string row;   // "code. name"
    std::string sezoane;
    int places[3] = {0, 0, 0};
  };
  void refillLeagueRows();
  void refillTeamRows();
  void setVirtualCaption();
  void leagueListChanged();
  std::vector<LeagueRow> rowsOf(const LeagueList& list) const;
  std::vector<std::string> codesOf(const std::vector<int>& positions) const;
  const Club* club(std::string_view code) const;

  Context& ctx_;
  ListsHost host_;
  std::vector<LeagueRow> all_, leagueRows_, excluded_;
  std::vector<TeamRow> candidates_, teamRows_;
  std::vector<std::pair<std::string, Club>> clubs_;  // by code, ascending
  int leagueList_ = 1, leagueTarget_ = 2;
  int teamList_ = 1, teamTarget_ = 2;
  bool sorted_ = false;  // an addition was made: the team box sorts its rows
  std::string virtualCaption_;
};

// "Save " + the count right-aligned in two characters + " virtual teams".
std::string virtualButtonCaption(size_t teams);

}  // namespace zelkor::settings
