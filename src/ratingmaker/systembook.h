#pragma once
// The user's rating systems in `ratingsys` (slot 208): a system is five
// consecutive records appended together, record k holding value row k of
// both sides, every one bearing the system's name. Systems stand in the
// order they were first saved; changes overwrite in place; a deletion
// flags the five records and never packs, so a deleted name is free again
// and the records after it keep their numbers.
//
// The chooser lists the visible records whose record number (hidden ones
// counted) leaves 1 when divided by 5: each sound system once, in file
// order, whatever came before it. Names are trimmed and compared exactly
// (letter case counts); the duplicate test takes a name as it would be
// stored, cut to the field's width, so two long names never both land as
// one stored name.
//
// A damaged table never throws here: a position outside its list reads
// as "Select", a system of fewer than five visible records loads those
// (the window removes such a system when it opens the table). A change or
// a deletion is one step: a write that fails is a Failure with the table
// as it was, and a crash leaves the old system or the new one whole.

#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"
#include "ratingmaker/valuerows.h"

namespace zelkor::ratingmaker {

inline constexpr int kSystemRecords = 5;

struct SystemRows {
  SideRows home, away;
  bool operator==(const SystemRows&) const = default;
};

// What the name box holds as a name: line breaks count as blanks, then
// trimmed.
std::string typedName(std::string_view text);

enum class SaveRefusal { None, NoName, NameExists };

// The messages of a refused save (warning, title "Info.").
std::string_view refusalText(SaveRefusal r);
// The notice of a system removed at opening because it was incomplete.
std::string incompleteText(std::string_view name);

class RatingSystemBook {
 public:
  explicit RatingSystemBook(Table& ratingsys);

  // The chooser's entries after "Load a saved rating system".
  std::vector<std::string> entries() const;
  // The name as it would be stored: trimmed, cut to the field, trimmed.
  std::string storedName(std::string_view name) const;
  // Refuses an empty name and one a visible record bears; otherwise the
  // five records in one all-or-none append.
  SaveRefusal save(std::string_view name, const SystemRows& rows);
  // The visible records bearing the name, the k-th filling row k of both
  // sides; rows without a record keep their opening values. The records
  // found.
  int load(std::string_view entry, SystemRows& rows) const;
  // The system's visible records (five at most) overwritten in place, row
  // k into its k-th record, all in one step (Table::updateRecords); the
  // name unchanged. The records written.
  int modify(std::string_view entry, const SystemRows& rows);
  // Every visible record of the name flagged, all in one step. The records
  // flagged.
  int remove(std::string_view entry);
  // The names, in file order, that fewer than five visible records bear: a
  // system whose removal was cut short, or a damaged table's. The window
  // removes them whole when it opens the table.
  std::vector<std::string> incomplete() const;

 private:
  std::vector<int> recordsOf(std::string_view entry) const;
  void write(Table& t, int rec, const ValueRow& home, const ValueRow& away) const;
  ValueRow read(int rec, bool home) const;

  Table& t_;
  Field name_;
  struct Side {
    Field ticked, weight, value, venue, range, calculation, min, max;
  } home_, away_;
};

}  // namespace zelkor::ratingmaker
