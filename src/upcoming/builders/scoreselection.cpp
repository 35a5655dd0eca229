/*
 * Turns a list of chosen scores into label text and stored text, and reads such text back. add()
 * and removeLast() change the list, text() and stored() derive both forms from it, and parse()
 * rebuilds it through add(), so a stored text meets the same limit and duplicate test as a click.
 * saveScoreSet() and loadScoreSet() carry the stored form through the settings store under one key
 * per side and slot.
 */
#include "upcoming/builders/scoreselection.h"

#include <algorithm>

#include "data/settings.h"
#include "platform/text.h"

namespace zelkor::upcoming {

namespace {

std::string_view trimmed(std::string_view s) { return text::trim(s); }

bool inList(std::string_view score) {
  const auto& items = scoreListItems();
  return std::find(items.begin(), items.end(), score) != items.end();
}

}  // namespace

const std::vector<std::string>& scoreListItems() {
  static const std::vector<std::string> kItems = {"0-0", "1-0", "1-1", "0-1", "2-0", "2-1", "2-2", "1-2", "0-2",
                                                  "3-0", "3-1", "3-2", "3-3", "2-3", "1-3", "0-3", "4-0", "4-1",
                                                  "4-2", "4-3", "4-4", "3-4", "2-4", "1-4", "0-4"};
  return kItems;
}

std::string ScoreSelection::text() const {
  if (scores_.empty()) return std::string(kNoScoreCaption);
  std::string out;
  for (const auto& s : scores_) out += s + " ";
  return out;
}

std::string ScoreSelection::stored() const { return std::string(trimmed(text())); }

ScoreSelection::Added ScoreSelection::add(std::string_view score) {
  // Fullness is tested before duplicates, so with eight scores held a repeated one answers Full,
  // not AlreadyIn. The score must not be empty, since its first and last characters are read.
  if (int(scores_.size()) >= kMaximum) return Added::Full;
  if (std::find(scores_.begin(), scores_.end(), score) != scores_.end()) return Added::AlreadyIn;
  // The first and last characters with a dash between, as the label keeps them.
  scores_.push_back(std::string{score.front(), '-', score.back()});
  return Added::Added;
}

bool ScoreSelection::removeLast() {
  if (!scores_.empty()) scores_.pop_back();
  return scores_.empty();
}

std::optional<ScoreSelection> ScoreSelection::parse(std::string_view stored) {
  stored = trimmed(stored);
  ScoreSelection out;
  if (stored.empty() || stored == kNoScoreCaption) return out;
  size_t at = 0;
  while (at < stored.size()) {
    const size_t end = std::min(stored.find(' ', at), stored.size());
    // For "1-0 2-1" the first pass takes characters 0-2 and moves to the blank at 3; the second
    // starts at 4 and ends at the text's size.
    const std::string_view score = stored.substr(at, end - at);
    if (!inList(score) || out.add(score) != Added::Added) return std::nullopt;
    at = end;
    if (at < stored.size()) {
      ++at;  // one blank between two scores
      if (at >= stored.size() || stored[at] == ' ') return std::nullopt;
    }
  }
  return out;
}

std::vector<std::string> engineScores(std::string_view labelText) {
  const std::string_view t = trimmed(labelText);
  const auto dashes = size_t(std::count(t.begin(), t.end(), '-'));
  std::vector<std::string> out;
  for (size_t n = 1; n <= 8 && n <= dashes; ++n) {
    // For "1-0 2-1" the pairs are characters 0 and 2, then 4 and 6, giving "10" and "21". The
    // caption for no score has no dash and gives an empty list.
    const size_t home = 4 * n - 4, away = 4 * n - 2;  // characters 4n-3 and 4n-1, counted from 1
    if (away >= t.size()) break;
    out.push_back(std::string{t[home], t[away]});
  }
  return out;
}

std::string scoreSetKey(bool home, int slot) { return std::string(home ? "scoresh" : "scoresa") + std::to_string(slot); }

void saveScoreSet(SettingsStore& store, bool home, int slot, const ScoreSelection& sel) {
  store.settingswrite(scoreSetKey(home, slot), sel.stored());
}

ScoreSetLoad loadScoreSet(SettingsStore& store, bool home, int slot) {
  const std::string key = scoreSetKey(home, slot);
  ScoreSetLoad out;
  const auto read = store.settingsread(key);
  if (!read.found) {
    store.settingswrite(key, "");
    out.warning = "Nothing here!";
    out.labelText = " ";
    return out;
  }
  const auto parsed = ScoreSelection::parse(read.value);
  if (!parsed) {
    out.warning = "The score set " + key + " is damaged; no score is chosen.";
    out.labelText = " ";
    return out;
  }
  out.selection = *parsed;
  // The blank restores what stored() trimmed, so "1-0 2-1" shows as text() would build it.
  out.labelText = read.value + " ";
  return out;
}

}  // namespace zelkor::upcoming
