#pragma once
// The correct scores a value column with option "CS" counts: the score
// label's text. Scores are kept in the order chosen, each as four
// characters ("1-0 "), at most eight; no score reads "Select score(s)".
// The settings store keeps the text with its outer blanks removed, under
// "scoresh1".."scoresh9" (home) and "scoresa1".."scoresa9" (away).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "upcoming/controls.h"

namespace zelkor {
class SettingsStore;
}

namespace zelkor::upcoming {

// The 25 scores of the score list after its first item "Select score".
const std::vector<std::string>& scoreListItems();

class ScoreSelection {
 public:
  static constexpr int kMaximum = 8;

  // The label's text: "Select score(s)" when no score is chosen.
  std::string text() const;
  // The stored form: the text trimmed.
  std::string stored() const;
  const std::vector<std::string>& scores() const { return scores_; }
  bool empty() const { return scores_.empty(); }

  enum class Added { Added, AlreadyIn, Full };
  // A score of the list ("2-1"). A ninth is refused (Full), a duplicate
  // leaves the text as it was.
  Added add(std::string_view score);
  // The label's click: the last score goes; true when the selection is
  // empty afterwards (the list goes back to "Select score").
  bool removeLast();
  void clear() { scores_.clear(); }

  // A stored text read back: "" and "Select score(s)" are empty
  // selections; anything else must be 1 to 8 scores of the list, each
  // once, blank-separated. nullopt for a damaged text.
  static std::optional<ScoreSelection> parse(std::string_view stored);

 private:
  std::vector<std::string> scores_;
};

// The engine's reading of a label text: score n at characters 4n-3 and
// 4n-1 of the trimmed text while it holds at least n dashes.
std::vector<std::string> engineScores(std::string_view labelText);

// The settings key of score set `slot` (1-9).
std::string scoreSetKey(bool home, int slot);

// Save and load of a score set through the settings store.
struct ScoreSetLoad {
  ScoreSelection selection;
  // Shown by the caller, warning icon, title "Info.": "Nothing here!" for
  // a set never saved (its row is created empty), or a damaged set's
  // warning naming its key.
  std::string warning;
  // The label's text after the load: the stored text and one blank.
  std::string labelText;
};
void saveScoreSet(SettingsStore& store, bool home, int slot, const ScoreSelection& sel);
ScoreSetLoad loadScoreSet(SettingsStore& store, bool home, int slot);

}  // namespace zelkor::upcoming
