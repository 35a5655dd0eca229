/*
 * Holds the eight vectors as editable columns between the state's texts and the settings rows.
 * Filling loads them, a check updates one column's flag and with it the permission to save, and
 * saving turns all columns back into texts. Setting a value leaves the flags as they are, so a
 * column must be checked again after a change for the permission to reflect it.
 */
#include "ratingmaker/vectorset.h"

#include <algorithm>
#include <numeric>

namespace zelkor::ratingmaker {

namespace {

constexpr std::string_view kHomeAttack = "The home team attack strength";
constexpr std::string_view kHomeDefence = "The home team defence strength";
constexpr std::string_view kAwayAttack = "The away team attack strength";
constexpr std::string_view kAwayDefence = "The away team defence strength";
constexpr std::string_view kUp = "every +5% ", kDown = "every -5% ";

constexpr std::array<VectorColumn, kVectors> kColumns = {{
    {"hap", kHomeAttack, kUp},
    {"ham", kHomeAttack, kDown},
    {"hdp", kHomeDefence, kUp},
    {"hdm", kHomeDefence, kDown},
    {"aap", kAwayAttack, kUp},
    {"aam", kAwayAttack, kDown},
    {"adp", kAwayDefence, kUp},
    {"adm", kAwayDefence, kDown},
}};

}  // namespace

const std::array<VectorColumn, kVectors>& vectorColumns() { return kColumns; }

void VectorSet::fill(const RatingMakerState& state) {
  for (size_t c = 0; c < values_.size(); ++c) {
    const Tenths t = vectorTenths(state.vectors[c]);
    // A text can hold up to ±9.9, more than the limit here: "+9.5" is read as 95 tenths and held
    // as 90.
    for (size_t k = 0; k < t.size(); ++k) values_[c][k] = std::clamp(t[k], -kVectorLimit, kVectorLimit);
  }
  flagged_.fill(false);
  vpsave_ = true;
}

void VectorSet::set(int column, int goals, int tenths) {
  values_[size_t(column)][size_t(goals)] = std::clamp(tenths, -kVectorLimit, kVectorLimit);
}

int VectorSet::check(int column) {
  const Tenths& v = values_[size_t(column)];
  const int sum = std::accumulate(v.begin(), v.end(), 0);
  // Whole tenths cancel exactly: -30 + 20 + 10 gives 0 and clears the flag, while -30 + 20 + 15
  // gives 5 and sets it.
  flagged_[size_t(column)] = sum != 0;
  // Looks at all the flags, so correcting one column does not allow the save while another is
  // still flagged.
  vpsave_ = std::none_of(flagged_.begin(), flagged_.end(), [](bool f) { return f; });
  return sum;
}

bool VectorSet::save(SettingsStore& settings, RatingMakerState& state) const {
  if (!vpsave_) return false;
  std::array<std::string, kVectors> texts;
  for (size_t c = 0; c < texts.size(); ++c) texts[c] = vectorText(values_[c]);
  std::array<std::string, kVectors> keys;
  for (size_t c = 0; c < keys.size(); ++c) keys[c] = std::string(vectorKeys()[c].key);
  // The eight rows in one step, so the rows and the state stay one set.
  settings.settingswriteRows(keys, texts);
  // Assigned after the write, so a Failure thrown there leaves the state's vectors as they were.
  state.vectors = texts;
  return true;
}

}  // namespace zelkor::ratingmaker
