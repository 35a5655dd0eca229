/*
 * Builds the live grid's column descriptions and the small functions that pick a cell's colour or
 * weight from the record being painted. Field handles are looked up once, while the columns are
 * built, and captured by value, so painting does no lookup by name. Cell rules with a background
 * of their own fall back to the row's colour when their condition does not hold, which is why each
 * keeps a copy of the row rule. The remaining functions widen columns to a font, map a header to
 * its sort number, and supply and check the form cells' values.
 */
#include "live/ui/livegrid.h"

#include <algorithm>

#include "data/storednumber.h"
#include "live/forms.h"
#include "platform/text.h"

namespace zelkor::live::ui {

using zelkor::ui::GridColumn;

namespace {

// The row and cell colours are backgrounds, except `kWholeLeague`, which is used as a text colour.
const QColor kGoalRow(0, 255, 0), kIdleRow(240, 240, 240), kScheduledRow(250, 250, 250), kPlayRow(255, 255, 255);
const QColor kValueAbove(200, 200, 255), kValueBelow(255, 200, 200);
const QColor kGreen(170, 255, 170), kRed(255, 170, 170), kHighlighted(196, 255, 196), kWholeLeague(21, 21, 170);

// Trims first, so a field holding only padding counts as blank, while a stored "0" does not.
bool blank(const Table& t, Field f, int rec) { return text::trim(t.raw(f, rec)).empty(); }

// Returns a fresh description, so assigning it replaces the whole entry: alignment, colours and
// editing must be set after this call.
GridColumn column(const char* field, const char* caption, int width) {
  GridColumn c;
  c.field = zelkor::ui::FieldRef(field);
  c.caption = caption;
  c.width = width;
  c.movable = false;
  return c;
}

}  // namespace

// The returned function outlives this call, hence the handle captured by value.
zelkor::ui::CellColour liveRowColour(const Table& games) {
  const Field goal = games.field("goal");
  return [goal](const Table& t, int rec) {
    switch (storedInt(t, goal, rec)) {
      case 1: return kGoalRow;
      case 0: return kIdleRow;
      case 3: return kScheduledRow;
      default: return kPlayRow;
    }
  };
}

std::vector<GridColumn> liveColumns(const Table& games, std::shared_ptr<const zelkor::ui::FlagPictures> flags) {
  // Sized up front and filled by index, so the assignments below may come in any order, but each
  // position needs one.
  std::vector<GridColumn> cols(kLiveColumns);
  // A cell colour of its own, or the row's.
  const zelkor::ui::CellColour row = liveRowColour(games);
  // For a flag field: 2 in `valover` paints the Over cell light red, while 0 lets the row's colour
  // through, such as green after a goal. The outer lambda may capture by reference because it is
  // used only here; the inner one is kept and must copy.
  auto value = [&](const char* flagField) -> zelkor::ui::CellColour {
    const Field f = games.field(flagField);
    return [f, row](const Table& t, int rec) {
      const int v = storedInt(t, f, rec);
      return v == 1 ? kValueAbove : v == 2 ? kValueBelow : row(t, rec);
    };
  };
  auto whenText = [&](const char* field, QColor colour) -> zelkor::ui::CellColour {
    const Field f = games.field(field);
    return [f, colour, row](const Table& t, int rec) { return blank(t, f, rec) ? row(t, rec) : colour; };
  };
  // The colour comes from a separate mark field, not from the form text that the cell shows.
  auto form = [&](const char* markField) -> zelkor::ui::CellColour {
    const Field f = games.field(markField);
    return [f, row](const Table& t, int rec) {
      const int v = storedInt(t, f, rec);
      return v == 1 ? kGreen : v == 2 ? kRed : row(t, rec);
    };
  };
  const Field s1 = games.field("scor1"), s2 = games.field("scor2");
  const Field hh = games.field("highlighth"), ha = games.field("highlighta");

  cols[kFlagColumn] = column("codsteag", "", 26);
  cols[kFlagColumn].flags = std::move(flags);
  cols[kLeagueColumn] = column("league", "League", 130);
  cols[kAlertColumn] = column("beep_alert", "A", 24);
  cols[kAlertColumn].format.checkBox = true;
  cols[kAlertColumn].editable = true;
  cols[kStateColumn] = column("state", "State", 58);
  cols[kRoundColumn] = column("etapa", "R", 28);
  cols[kOddsColumn] = column("livestats", "D", 22);
  cols[kOddsColumn].background = whenText("livestats", kGreen);
  cols[kHomeTeamColumn] = column("txthome", "Home team", 170);
  // The comparison is strict: at 2-1 only the home name is bold, at 1-1 neither is.
  cols[kHomeTeamColumn].bold = [s1, s2](const Table& t, int rec) { return t.num(s1, rec) > t.num(s2, rec); };
  cols[kHomeTeamColumn].background = [hh, row](const Table& t, int rec) {
    return t.num(hh, rec) != 0 ? kHighlighted : row(t, rec);
  };
  cols[kFormHomeColumn] = column("formhome", "Form", 72);
  cols[kFormHomeColumn].background = form("formhomev");
  cols[kRedAwayColumn] = column("r2", "", 16);
  cols[kRedAwayColumn].background = whenText("r2", kRed);
  cols[kAwayTeamColumn] = column("txtaway", "Away team ", 170);
  cols[kAwayTeamColumn].bold = [s1, s2](const Table& t, int rec) { return t.num(s2, rec) > t.num(s1, rec); };
  cols[kAwayTeamColumn].background = [ha, row](const Table& t, int rec) {
    return t.num(ha, rec) != 0 ? kHighlighted : row(t, rec);
  };
  cols[kFormAwayColumn] = column("formaway", "Form ", 72);
  cols[kFormAwayColumn].background = form("formawayv");
  // Has to follow both form columns' own assignments, which would otherwise wipe these settings.
  // The choices are only offers; `acceptForm` decides on typed text.
  for (int c : {kFormHomeColumn, kFormAwayColumn}) {
    cols[size_t(c)].editable = true;
    cols[size_t(c)].choices = formChoices();
    cols[size_t(c)].acceptChoice = acceptForm;
    cols[size_t(c)].align = Qt::AlignCenter;
  }
  cols[kOverColumn] = column("over25", "Over", 64);
  cols[kOverColumn].background = value("valover");
  cols[kSimilarColumn] = column("games0", "Similar games no.", 70);
  cols[kAwayColumn] = column("away", "Away", 64);
  cols[kAwayColumn].background = value("valaway");
  cols[kFinalScoreColumn] = column("resultf", "Final score", 76);
  cols[kLiveScoreColumn] = column("result", "Live score ", 58);
  cols[kLiveScoreColumn].align = Qt::AlignCenter;
  cols[kUnderColumn] = column("under25", "Under", 64);
  cols[kUnderColumn].background = value("valunder");
  cols[kDrawColumn] = column("draw", "Draw", 64);
  cols[kDrawColumn].background = value("valdraw");
  cols[kHomeScoresColumn] = column("scorehome", "Home scores", 64);
  cols[kSameScoreColumn] = column("games1", "Games with same score/min", 84);
  {
    const Field wide = games.field("selectat2");
    cols[kSameScoreColumn].foreground = [wide](const Table& t, int rec) {
      return t.flag(wide, rec) ? kWholeLeague : QColor(Qt::black);
    };
  }
  cols[kHomeColumn] = column("home", "Home", 64);
  cols[kHomeColumn].background = value("valhome");
  cols[kAwayScoresColumn] = column("scoreaway", "Away scores", 64);
  cols[kCorrectScoresColumn] = column("correctsco", "Most probable 3 FT scores", 150);
  cols[kRedHomeColumn] = column("r1", "", 16);
  cols[kRedHomeColumn].background = whenText("r1", kRed);
  // Runs once the market columns are assigned, for the same reason.
  for (int c : kMarketColumns) cols[size_t(c)].align = Qt::AlignRight | Qt::AlignVCenter;
  // Captions of blanks alone get no tooltip; the others keep their text as it is, trailing space
  // included.
  for (GridColumn& c : cols) c.headerToolTip = c.caption.trimmed().isEmpty() ? QString() : c.caption;
  return cols;
}

void fitLiveColumns(std::vector<GridColumn>& columns, const QFontMetrics& fm) {
  auto fit = [&](int c, const char* widest) {
    GridColumn& col = columns[size_t(c)];
    // Only ever widens: with a declared 170, a text of 200 pixels gives 212, and one of 150 leaves
    // 170. A later call with a smaller font therefore does not shrink a column.
    col.width = std::max(col.width, fm.horizontalAdvance(QString::fromLatin1(widest)) + 12);
  };
  fit(kHomeTeamColumn, kWidestTeam);
  fit(kAwayTeamColumn, kWidestTeam);
  fit(kStateColumn, kWidestState);
  fit(kCorrectScoresColumn, kWidestScores);
}

// Of the five markets only Home, Draw and Away sort; Over and Under fall to 0.
int sortOfColumn(int column) {
  switch (column) {
    case kStateColumn: return 1;
    case kLeagueColumn: return 2;
    case kSimilarColumn: return 3;
    case kSameScoreColumn: return 4;
    case kHomeColumn: return 5;
    case kDrawColumn: return 6;
    case kAwayColumn: return 7;
    default: return 0;
  }
}

QStringList formChoices() {
  QStringList out;
  // Eleven entries in steps of ten, all within the range `acceptForm` takes.
  for (int f = 50; f <= 150; f += 10) out << QString::number(f) + "%";
  return out;
}

std::optional<QString> acceptForm(const QString& typed) {
  QString s = typed.trimmed();
  // Drops one "%" only, then trims again, so "95 %" passes while "95%%" fails the digit test
  // below.
  if (s.endsWith('%')) s.chop(1);
  s = s.trimmed();
  // The length limit also keeps the conversion below from overflowing.
  if (s.isEmpty() || s.size() > 3) return std::nullopt;
  for (QChar ch : s)
    if (!ch.isDigit()) return std::nullopt;
  const int figure = s.toInt();
  if (figure < 10 || figure > 190) return std::nullopt;
  return QString::fromStdString(formText(figure));
}

}  // namespace zelkor::live::ui
