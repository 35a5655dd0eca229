/*
 * Builds a game's goal-minute lists in one walk over both goal strings, and finds the strings to
 * walk. GameGoalStrings settles in its constructor whether rows can be followed into the source
 * table, then of picks the strings row by row. minuteLists fills caller-owned buffers, which
 * goalListTexts copies into strings of its own.
 */
#include "advancedgoals/goallists.h"

#include "data/storednumber.h"
#include "football/goalminutes.h"

namespace zelkor::advancedgoals {

namespace {

void addSlot(std::array<int, 5>& slots, int& used, int minute) {
  if (used < 5) slots[size_t(used++)] = minute;
}

}  // namespace

void minuteLists(std::string_view mgolh, std::string_view mgola, bool onlyMinutes, MinuteLists& out) {
  // Resetting the counts is enough to reuse out: old characters stay in the buffers, but the text
  // views stop at the counts.
  out.nHome = out.nAway = out.nMerged = out.nOrder = 0;
  out.gh = out.ga = out.gt = {};
  int nh = 0, na = 0, nt = 0;
  auto entry = [](char* at, size_t& n, char letter, int m) {
    // A letter of 0 writes none, so minute 7 becomes "07," or "H07,". The last comma stays in the
    // buffer and is left out by the text views.
    if (letter) at[n++] = letter;
    at[n++] = char('0' + m / 10);
    at[n++] = char('0' + m % 10);
    at[n++] = ',';
  };
  football::forEachGoalInOrder(mgolh, mgola, [&](int m, bool home) {
    if (home) {
      entry(out.home, out.nHome, 0, m);
      entry(out.merged, out.nMerged, onlyMinutes ? 0 : 'H', m);
      addSlot(out.gh, nh, m);
    } else {
      entry(out.away, out.nAway, 0, m);
      entry(out.merged, out.nMerged, onlyMinutes ? 0 : 'A', m);
      addSlot(out.ga, na, m);
    }
    addSlot(out.gt, nt, m);
    out.order[out.nOrder++] = home ? '1' : '2';
  });
}

GoalListTexts goalListTexts(std::string_view mgolh, std::string_view mgola, GoalListForm form) {
  MinuteLists lists;
  minuteLists(mgolh, mgola, form.onlyMinutes, lists);
  return {std::string(lists.homeText()), std::string(lists.awayText()),
          std::string(lists.mergedText(form.onlyMinutes, form.onlyFirst))};
}

GameGoalStrings::GameGoalStrings(const Table& games, const Table* source)
    : games_(&games), source_(source), home_(games.field("mgolh")), away_(games.field("mgola")) {
  if (!source_) return;
  const auto rec = games.findField("recsource");
  const auto h = source_->findField("mgolh"), a = source_->findField("mgola");
  // All three fields are needed; if one is missing, throughSource_ stays false and of reads the
  // games table itself.
  if (!rec || !h || !a) return;
  recsource_ = *rec;
  sourceHome_ = *h;
  sourceAway_ = *a;
  throughSource_ = true;
}

std::pair<std::string_view, std::string_view> GameGoalStrings::of(int rec) const {
  if (throughSource_) {
    const int src = storedInt(*games_, recsource_, rec, {1, source_->recordCount()});
    if (src >= 1) return {source_->raw(sourceHome_, src), source_->raw(sourceAway_, src)};
  }
  return {games_->raw(home_, rec), games_->raw(away_, rec)};
}

}  // namespace zelkor::advancedgoals
