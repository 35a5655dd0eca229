#pragma once
// My games: the user's games, one row per match in `mygames` (slot 128, a
// user table of the data folder with a memo), each labelled with its
// BetSelectionCode, the short text of the selections the user follows
// ("H-0.75 O2.50", "X", "*value*"), or "M" for a comment alone.
//
// Saving a game also writes its label, every "*" removed, into `verif` of
// the match's row in the upcoming list (slot 37) and the value-rating list
// (slot 302), so those grids show it at once; removing empties it there.
// Every change of `mygames` is one record write.
//
// mygames the user's games; verif the label, comments the user's note,
// datamecic the shown date and kick-off, place1/place2 the table places
// "T (h)", league the league's display name; the rest as in `meciuri`.

#include <array>
#include <string>
#include <string_view>

#include "data/context.h"
#include "data/store.h"
#include "data/table.h"
#include "data/upcominglist.h"

namespace zelkor::betting {

namespace slot {
inline constexpr int mygames = 128;
inline constexpr int upcomingList = zelkor::upcoming::slot::meciuriupcoming;
inline constexpr int ratingvList = 302;  // ratingv
}  // namespace slot

namespace tbl {
inline constexpr std::string_view mygames = "mygames";
}  // namespace tbl

// ---- layout ----
Schema mygamesSchema();
void registerMyGamesLayouts(LayoutRegistry& registry);

// ---- BetSelectionCode ----
inline constexpr size_t kSelectionCodeLimit = 12;
inline constexpr std::string_view kNoHandicap = "No handicap";

// The list boxes' choices, in their order: "No handicap", "+2.50" ...
// "-2.50" (21 lines); "0.00" ... "4.75" (20 lines).
const std::array<std::string, 22>& handicapChoices();
const std::array<std::string, 20>& goalLineChoices();

// The ticks and choices of the selection panel; the defaults are the
// panel's at opening.
struct BetSelection {
  enum class Result { None, Home, Draw, Away };
  enum class Goals { None, Over, Under };
  Result result = Result::None;
  std::string handicap{kNoHandicap};  // home or away win
  Goals goals = Goals::None;
  std::string line = "2.50";
  bool doubleChance = false;
  std::string doubleChoice = "1X";  // "1X", "12", "X2"
  bool ggng = false;
  std::string ggChoice = "GG";  // "GG", "NG"
  bool penalty = false;
  std::string penaltyChoice = "Yes";  // "Yes", "No"
  bool redCards = false;
  std::string redChoice = "Yes";
  bool kickoff = false;
  std::string kickoffChoice = "Home";  // "Home", "Away"
  std::string custom;                  // the free text, without its "*"

  friend bool operator==(const BetSelection&, const BetSelection&) = default;
};

// The parts of the ticked boxes in their order, joined and trimmed; the
// custom part is "*text*" with no blank before it. Its length may pass
// the limit: the caller refuses such a code.
std::string selectionCode(const BetSelection& s);
// The ticks of a stored code. The custom part (between the first two "*")
// is taken out first and the markets are looked for in the rest only, so
// a custom text never ticks a market; "M" ticks nothing.
BetSelection readSelectionCode(std::string_view code);

// ---- the dialog's engine (zz of `frmmygames`) ----
class MyGames {
 public:
  enum class Saved { Saved, NothingToSave, TooLong, UnknownGame };

  // `gameCode` as the caller passes it (trimmed here).
  MyGames(Context& ctx, std::string_view gameCode);

  const std::string& gameCode() const { return code_; }
  // Whether the match has a row in `mygames`.
  bool listed() const { return row_ > 0; }
  // The stored selection and comment of a listed match (defaults otherwise).
  BetSelection storedSelection() const;
  std::string storedComment() const;

  // Click of `cmdsave`: builds the code, tells the user what is wrong
  // ("Nothing to save here!", "The string is too long for one game!", an
  // unknown game) or stores the row and the lists' labels.
  Saved save(const BetSelection& s, std::string_view comment);
  // Click of `cmdremove`: asks, then removes this match's row or, with
  // `all`, every row, packing the table and emptying the lists' labels.
  // True when the user agreed.
  bool remove(bool all);

 private:
  Table& games();
  void addRow(const std::string& value, const std::string& comment);
  void label(const std::string& value, bool everyRow);

  Context& ctx_;
  std::string code_;
  int row_ = 0;
};

}  // namespace zelkor::betting
