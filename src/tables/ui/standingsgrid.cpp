/*
 * Describes the standings grid as a list of column rules, which read the row and a small shared
 * state when a cell is drawn. standingsColumns() runs the same eleven-column pattern over the
 * total, home and away blocks, changing only the field suffix and the handles each block reads.
 * StandingsGridState::update() changes which club is bold without the columns being built again.
 */
#include "tables/ui/standingsgrid.h"
#include "data/storednumber.h"

#include "tables/worktables.h"

namespace zelkor::tables::ui {

using zelkor::ui::GridColumn;

namespace {

// Background of a place by the zone the calculation gave it.
QColor zoneColour(int zone) {
  switch (zone) {
    case 1: return QColor(77, 169, 7);
    case 2: return QColor(99, 220, 10);
    case 3: return QColor(155, 248, 86);
    case 4: return QColor(136, 251, 155);
    case 5: return QColor(247, 99, 36);
    case 6: return QColor(250, 167, 131);
    default: return QColor(255, 255, 255);
  }
}

const QColor kChosen(255, 128, 0);      // the chosen club
const QColor kOpponent(0, 128, 192);    // its next opponent

// What differs between the three blocks; captions and widths are common to them.
struct Block {
  const char* suffix;
  Field high;  // hightotal, highhome or highaway
  Field first, second;  // its two result fields
};

constexpr int kWidths[kStandingsBlockColumns] = {26, 136, 28, 28, 28, 28, 30, 30, 30, 20, 20};
constexpr const char* kCaptions[kStandingsBlockColumns] = {"Pl.", "Team", "Mp", "Mw", "Md", "Ml",
                                                          "Gs",  "Gc",   "P",  "H",  "A"};
// Only nine names for eleven columns: the last two, H and A, take their fields from Block.
constexpr const char* kFields[9] = {"loc", "echipa", "mj", "mc", "me", "mp", "gm", "gp", "pct"};

}  // namespace

void StandingsGridState::update(const ProgramState& state) { myVirtualTeam = state.tables.vpmyteamv; }

std::vector<GridColumn> standingsColumns(std::shared_ptr<const StandingsGridState> state,
                                         const ResultColours& colours) {
  // The work table's layout gives the handles the rules read.
  const Table probe("clsgridtables", clsgridtablesSchema());
  // The handles are copied into the rules, which outlive `probe`. They fit only tables laid out by
  // the same schema.
  const StandingsFields s(probe);
  const Block blocks[3] = {{"", s.hightotal, s.rezultath, s.rezultata},
                           {"h", s.highhome, s.rezultathh, s.rezultatah},
                           {"a", s.highaway, s.rezultatha, s.rezultataa}};
  const Field code = s.codechipa, zone = s.loc_h;
  auto ownClub = [state, code](const Table& t, int rec) {
    // Only the first five characters of the code are compared, so `myVirtualTeam` has to be a
    // five-character code to match a row.
    return t.raw(code, rec).substr(0, 5) == state->myVirtualTeam;
  };

  std::vector<GridColumn> cols;
  for (int b = 0; b < 3; ++b) {
    const Block& blk = blocks[b];
    for (int i = 0; i < kStandingsBlockColumns; ++i) {
      GridColumn c;
      c.caption = kCaptions[i];
      c.width = kWidths[i];
      c.bold = ownClub;
      if (i < 9) {
        // The suffix selects the block: "mj" is the total field, "mjh" the home one and "mja" the
        // away one.
        c.field = std::string(kFields[i]) + blk.suffix;
        if (i != 1) c.align = Qt::AlignRight | Qt::AlignVCenter;
        if (i == 1) {
          const Field name = b == 0 ? s.echipa : b == 1 ? s.echipah : s.echipaa;
          c.toolTip = [name](const Table& t, int rec) { return QString::fromStdString(t.str(name, rec)).trimmed(); };
        }
      } else {
        // The colour is the code; the cell carries no text.
        const Field f = i == 9 ? blk.first : blk.second;
        c.field = f;
        c.text = [](const Table&, int) { return QString(); };
        c.background = [colours, f](const Table& t, int rec) { return resultColour(colours, football::markAt(t, f, rec)); };
      }
      // The total block's place shows the zone colour instead of the club highlight. The home and
      // away blocks have no zone, so their highlight starts at the place column.
      if (b == 0 && i == 0) {
        c.background = [zone](const Table& t, int rec) { return zoneColour(storedInt(t, zone, rec)); };
      } else if (i >= (b == 0 ? 1 : 0) && i < 9) {
        // Columns 2-9 of the total block, 12-20 and 23-31 of the others.
        const Field high = blk.high;
        c.background = [high](const Table& t, int rec) {
          const int h = storedInt(t, high, rec);
          // 1 marks the chosen club and 2 its opponent; for other values the invalid QColor sets
          // no colour.
          return h == 1 ? kChosen : h == 2 ? kOpponent : QColor();
        };
        // Black on the dark blue of the next opponent is hard to read.
        c.foreground = [high](const Table& t, int rec) {
          return storedInt(t, high, rec) == 2 ? QColor(Qt::white) : QColor();
        };
      }
      cols.push_back(std::move(c));
    }
  }
  return cols;
}

std::optional<StandingsSort> standingsSortOf(int column) {
  if (column < 1 || column > 9) return std::nullopt;
  // The cast relies on the StandingsSort values running from 1 to 9 in the order of the total
  // block's columns, with 1 for "Pl." and 9 for "P".
  return StandingsSort(column);
}

}  // namespace zelkor::tables::ui
