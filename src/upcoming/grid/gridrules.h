#pragma once
// How each cell of the upcoming grid looks, as pure rules on the row's own
// fields: background, text colour and bold. The colours are taken in once
// when the rules are installed (a colour change installs them again); the
// field handles are resolved at the bind, so nothing is looked up while
// the grid paints. The streak threshold is passed at every paint.
// (`Init` of `grdmeciuriupcoming`, steps 2-17.)

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/programstate.h"
#include "data/table.h"
#include "platform/colour.h"
#include "upcoming/grid/columns.h"

namespace zelkor::upcoming {

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// The six user colours the grid paints with.
struct GridColours {
  Rgb highlight{243, 250, 180}, highlight2{240, 244, 72}, highlightFont{0, 0, 0};
  Rgb homeWin{182, 250, 131}, awayWin{250, 167, 131}, draw{243, 250, 131};
  // A setting that is not "RGB(r,g,b)" gives that colour's default.
  static GridColours fromState(const ProgramState& state);
};

struct CellLook {
  Rgb back = kWhite;
  Rgb text = kBlack;
  bool bold = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

class GridRules {
 public:
  // Resolves every field the rules read; a field missing from the list is
  // a Failure naming it.
  GridRules(const Table& list, const GridColours& colours);

  // The look of column `number` (1-83) in record `rec`.
  CellLook look(int number, int rec, int streakThreshold) const;
  // Cells that show nothing: a price of 0 (a price column, whose zero the
  // grid leaves blank), and cells whose colour alone tells what they hold
  // while their text would only repeat it: the match statistics of a game
  // without statistics (no possession either side) and every last-five
  // code. The grid gives them no text rather than a text in the cell's own
  // colour, which a highlighted row would paint readable.
  static bool isPrice(int number);
  static bool mayHideText(int number);  // 22-33 and 72-81
  bool hidesText(int number, int rec) const;
  // The fields look(number, ...) reads besides the column's own: a grid
  // whose list was rewritten repaints the column when one of them changed.
  static std::vector<std::string> reads(int number);

 private:
  CellLook team(int rec, bool home, bool withName) const;

  const Table& t_;
  GridColours colours_;
  std::array<Field, kColumns> shown_{};  // the field of each column
  Field lineselect_, result_, alert_, verif_, h2hflag_, lavghome_, lavgaway_;
  Field jucatori1_, jucatori2_, myteams1_, myteams2_, ballph_, ballpa_;
  std::array<Field, 5> movement_{};
  std::array<Field, 14> highlightFlag_{};  // selectat1-10, selectatc1-4
};

// The rules' text tests, shared with the sorts and tests.
// "(" means a final score; "Scheduled"/"Post" in any case a game not begun.
enum class ResultState { Final, NotStarted, Running };
ResultState resultState(std::string_view result);
// A two-character run count's number; a blank one is 0.
int runCount(std::string_view count);
// `verif` carries no label of the user: empty or only the note sign.
bool verifEmpty(std::string_view verif);

}  // namespace zelkor::upcoming
