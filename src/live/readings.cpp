/*
 * Remembers the goal state and score last noted for each game code, so that the same goal is not
 * told twice. newGoal() compares a fresh reading with the remembered one and changes nothing;
 * noteReading() then stores it, so the comparison has to come first. saveReadings() and
 * loadReadings() carry the map to and from a tab-separated text file beside the live-score file.
 */
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "live/live.h"
#include "platform/text.h"

namespace zelkor::live {

namespace {

// A list holds a day's games, never more than the 20,000 of a live-score
// file, at about 20 bytes a line; a larger file is no file of ours.
constexpr uint64_t kReadingsLimit = 4 * 1024 * 1024;
constexpr size_t kCodeWidth = 10;  // `codmeci` C(10)

// A score as the refresh notes it: a plain 0-99, nothing around it.
std::optional<int> scoreOf(std::string_view s) {
  int v = -1;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "3x";
  // "-1" parses and falls to the range check.
  if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > 99) return std::nullopt;
  return v;
}

}  // namespace

Path liveReadingsFile(const Path& scoresFile) { return Path(scoresFile).replace_extension(".readings"); }

bool LiveEngine::newGoal(const std::string& code, bool goalState, int s1, int s2) const {
  if (!goalState) return false;
  const auto it = readings_.find(code);
  // With 1-0 noted in the goal state, 1-0 again gives false and 2-0 gives true.
  return it == readings_.end() || !it->second.goal || it->second.s1 != s1 || it->second.s2 != s2;
}

void LiveEngine::noteReading(const std::string& code, bool goalState, int s1, int s2) {
  readings_[code] = {goalState, s1, s2};
}

void LiveEngine::saveReadings(Files& files, const Path& scoresFile,
                              const std::function<bool(const std::string&)>& keep) const {
  std::vector<const std::pair<const std::string, Reading>*> kept;
  for (const auto& entry : readings_)
    if (keep(entry.first) && entry.first.find_first_of("\t\r\n") == std::string::npos) kept.push_back(&entry);
  std::sort(kept.begin(), kept.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  std::string out;
  out.reserve(kept.size() * 20);
  for (const auto* entry : kept) {
    const Reading& r = entry->second;
    out += entry->first;
    out += r.goal ? "\t1\t" : "\t0\t";
    out += std::to_string(r.s1) + "\t" + std::to_string(r.s2) + "\n";
  }
  files.writeAll(liveReadingsFile(scoresFile), out);
}

void LiveEngine::loadReadings(Files& files, const Path& scoresFile) {
  std::string bytes;
  try {
    const Path at = liveReadingsFile(scoresFile);
    if (!files.exists(at) || files.open(at, Access::Read)->size() > kReadingsLimit) return;
    bytes = files.readAll(at);
  } catch (const std::exception&) {
    return;  // the goals of the file may be told again; nothing else is lost
  }
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const size_t eol = rest.find('\n');
    std::string_view line = rest.substr(0, eol);
    // A last line without a line break has to end the loop here: npos + 1 wraps to 0 and would
    // read the same line again.
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Exactly three tabs mean the three finds below all succeed.
    if (std::count(line.begin(), line.end(), '\t') != 3) continue;
    const size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1), t3 = line.find('\t', t2 + 1);
    const std::string_view code = text::trim(line.substr(0, t1)), goal = line.substr(t1 + 1, t2 - t1 - 1);
    const std::optional<int> s1 = scoreOf(line.substr(t2 + 1, t3 - t2 - 1)), s2 = scoreOf(line.substr(t3 + 1));
    if (code.empty() || code.size() > kCodeWidth || (goal != "0" && goal != "1") || !s1 || !s2) continue;
    // emplace keeps an entry already there: a reading noted before the load wins over the file,
    // and the first of two lines with one code wins.
    readings_.emplace(std::string(code), Reading{goal == "1", *s1, *s2});
  }
}

}  // namespace zelkor::live
