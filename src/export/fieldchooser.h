#pragma once
// The field choosers of the list exports, without widgets: the catalogue
// of the upcoming list (94 entries, headings the user may rename, ten
// saved layouts) and of the value-rating list (63 entries, one saved
// default), the export list built from it, and the result each hands to
// the export. The two dialogs (ui/fieldchooserdialog) show this model.
//
// Nothing here is program-wide: the headings live in the model while its
// dialog is open and go to the export with the result.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings.h"
#include "platform/services.h"

namespace zelkor::exporting {

struct CatalogueEntry {
  std::string_view display;  // the name the lists show
  std::string_view field;    // the list's field, the default heading
};

inline constexpr int kUpcomingEntries = 94;
inline constexpr int kRatingvEntries = 63;
// Entries by index 1..N at [index - 1].
std::span<const CatalogueEntry> upcomingCatalogue();
std::span<const CatalogueEntry> ratingvCatalogue();

// The upcoming entries the export fills itself, and the kick-off.
inline constexpr int kUpcomingDate = 6, kUpcomingKickOff = 7, kUpcomingGoalsHome = 65, kUpcomingGoalsAway = 66;
inline constexpr int kRatingvDate = 5, kRatingvKickOff = 6, kRatingvGoalsHome = 60, kRatingvGoalsAway = 61;

// The heading check of the rename box (zz_validate_newname): 3 to 10
// characters, letters of a-z or A-Z, digits and "_", no digit first, not
// "kickoff" and none of the current headings (compared with case).
bool validHeading(std::string_view heading, std::span<const std::string> currentHeadings);

// The settings keys of an upcoming layout slot 0-9 and of an entry's
// heading in it.
std::string upcomingLayoutKey(int slot);                 // "MyUpcomingExport", "MyUpcomingExport3"
std::string upcomingHeadingKey(int index, int slot);     // "upcomingexportfield07", "upcomingexportfield073"
inline constexpr std::string_view kRatingvLayoutKey = "MyRatingVExport";

// The upcoming chooser's result (an ExportFieldString) with the headings
// current when it closed.
struct UpcomingChoice {
  std::vector<int> indexes;  // 1..94 in export order
  bool csv = false;
  bool privateFields = false;
  std::array<std::string, kUpcomingEntries> headings;  // by index - 1
};
// Reads an ExportFieldString: nullopt when shorter than two characters
// (the chooser was cancelled). Indexes outside 1..94 are passed over.
std::optional<UpcomingChoice> parseExportFieldString(std::string_view s);
// The run of two-digit indexes of the value-rating chooser ("" cancelled),
// indexes outside 1..63 passed over.
std::vector<int> parseIndexRun(std::string_view s, int entries);

class FieldChooser {
 public:
  enum class Kind { Upcoming, Ratingv };
  // Opening: the catalogue with its default headings, the export list
  // empty; the upcoming chooser then loads slot 0 (load(0)).
  FieldChooser(Kind kind, SettingsStore& settings, Prompter& prompter);

  Kind kind() const { return kind_; }
  std::span<const CatalogueEntry> catalogue() const;
  // The current heading of each entry (by index - 1).
  const std::vector<std::string>& headings() const { return headings_; }

  // The export list: the lines as shown, and the entries' indexes.
  std::vector<std::string> lines() const;
  std::vector<int> indexes() const;
  int selected() const { return selected_; }  // -1 when none
  void select(int row);

  // Catalogue rows are 0-based positions in the catalogue list.
  void addSelected(const std::vector<int>& catalogueRows);
  void addAll();
  void remove();
  void removeAll();
  void up();
  void down();

  // Upcoming only.
  bool canRename(std::string_view heading) const { return validHeading(text(heading), headings_); }
  void rename(std::string_view heading);
  void load(int slot);
  void save(int slot);
  // Value rating only.
  void loadDefault();
  void saveDefault();

  // "Export": nullopt (with its message) when the list is empty; otherwise
  // the ExportFieldString (upcoming) or the index run (value rating).
  std::optional<std::string> result(bool csv = false, bool privateFields = false);

 private:
  struct Line {
    int index;
    std::string arrow;  // " ----> " or " ---> "; "" in the value-rating list
  };
  static std::string text(std::string_view s);
  bool holds(int index) const;
  void append(int index, std::string_view arrow);
  void tell(std::string_view text);

  Kind kind_;
  SettingsStore& settings_;
  Prompter& prompter_;
  std::vector<std::string> headings_;
  std::vector<Line> list_;
  int selected_ = -1;
};

}  // namespace zelkor::exporting
