/*
 * Turns stored form conditions into a percentage and a mark for both sides of a live game.
 * `storedFormRules` fetches the digits and `LiveFormRules::read` unpacks them through the shared
 * codec. `applyForms` then has `sideForm` look up each active condition in the generated table,
 * measure the run it names in the game's streak strings and add its points. The codec and the
 * table are built once, on first use.
 */
#include "live/forms.h"

#include <cstdio>

#include "data/numfmt.h"
#include "football/alerts.h"
#include "platform/text.h"

namespace zelkor::live {

const std::array<std::string, kFormStatsEntries>& formStatsTable() {
  static const std::array<std::string, kFormStatsEntries> table = [] {
    std::array<std::string, kFormStatsEntries> t;
    for (int side = 0; side < 2; ++side)
      for (int market = 1; market <= 14; ++market)
        for (int venue = 1; venue <= 3; ++venue) {
          const char letter = side == 0 ? 'h' : 'a';
          char buf[16];
          // Markets 8 to 14 reuse the positions of 1 to 7 and differ by the "n" in the field name:
          // away, market 10, venue 2 gives "a102alertnaa05". The 14 characters and the terminator
          // fit the buffer.
          std::snprintf(buf, sizeof buf, "%c%02d%dalert%c%c%c%02d", letter, market, venue, market <= 7 ? 'y' : 'n',
                        letter, "hat"[venue - 1], 2 * ((market - 1) % 7) + 1);
          t[size_t(42 * side + 3 * (market - 1) + venue - 1)] = buf;
        }
    return t;
  }();
  return table;
}

// Effect 4 is the neutral middle: 1 gives -30, 7 gives 30.
int formEffectPoints(int effect) { return effect >= 1 && effect <= 7 ? (effect - 4) * 10 : 0; }

const football::SlotCodec& LiveFormRules::codec() {
  static const football::SlotCodec codec = [] {
    using football::SlotEncoding;
    std::vector<football::SlotField> fields;
    for (int half = 0; half < 2; ++half) {
      // Positions count from 1: the halves start at 1 and 20, their conditions at 1, 7, 13 and 20,
      // 26, 32, and the red-card digits sit at 19 and 38.
      const int base = 1 + 19 * half;
      for (int c = 0; c < 3; ++c) {
        const int at = base + 6 * c;
        // Any digit reads: a digit that names nothing does nothing.
        fields.push_back({at, 1, SlotEncoding::Whole, 0, 9});
        fields.push_back({at + 1, 1, SlotEncoding::Whole, 0, 9});
        fields.push_back({at + 2, 2, SlotEncoding::Whole, 0, 99});
        fields.push_back({at + 4, 1, SlotEncoding::Whole, 0, 9});
        fields.push_back({at + 5, 1, SlotEncoding::Whole, 0, 9});
      }
      fields.push_back({base + 18, 1, SlotEncoding::Whole, 0, 9});
    }
    return football::SlotCodec(std::move(fields));
  }();
  return codec;
}

std::optional<LiveFormRules> LiveFormRules::read(std::string_view value) {
  const std::string_view v = text::trim(value);
  if (v.size() != 38) return std::nullopt;
  for (char ch : v)
    if (ch < '0' || ch > '9') return std::nullopt;
  const football::SlotCodec::Decoded d = codec().decode(v);
  if (d.bad) return std::nullopt;
  LiveFormRules r;
  // Walks the values in the codec's field order, five per condition and then the red-card digit,
  // 16 a side. `codec()`, `read()` and `text()` must change together, or values land in the wrong
  // member.
  size_t i = 0;
  for (FormSide* side : {&r.home, &r.away}) {
    for (FormCondition& c : side->conditions) {
      c.on = int(d.values[i++]);
      c.venue = int(d.values[i++]);
      c.market = int(d.values[i++]);
      c.games = int(d.values[i++]);
      c.effect = int(d.values[i++]);
    }
    side->redCards = int(d.values[i++]);
  }
  return r;
}

std::optional<std::string> LiveFormRules::text() const {
  std::vector<double> values;
  for (const FormSide* side : {&home, &away}) {
    for (const FormCondition& c : side->conditions)
      for (int v : {c.on, c.venue, c.market, c.games, c.effect}) values.push_back(v);
    values.push_back(side->redCards);
  }
  return codec().encode(values);
}

std::optional<LiveFormRules> storedFormRules(const SettingsStore& settings) {
  const SettingsStore::Read r = settings.settingsread(kLiveFormKey);
  if (!r.found) return std::nullopt;
  return LiveFormRules::read(r.value);
}

const std::string* formStatsEntry(bool home, int market, int venue) {
  char key[8];
  std::snprintf(key, sizeof key, "%c%02d%d", home ? 'h' : 'a', market, venue);
  // An unset market or venue makes a key such as "h001" that matches no entry, so the condition is
  // skipped.
  for (const std::string& e : formStatsTable())
    if (e.compare(0, 4, key) == 0) return &e;
  return nullptr;
}

int entryRun(const std::string& entry, std::string_view streak) {
  // Positions 1, 3, ... 13 are the seven runs of the full-time block.
  const int position = std::atoi(entry.c_str() + 12);
  // Turns the odd position into the run's number: 1 gives 1, 5 gives 3, 13 gives 7.
  return football::streakLength(streak, (position + 1) / 2, 1);
}

// Three conditions of at most 30 points keep a form between 10 and 190, so three columns are
// enough; 90 gives " 90%".
std::string formText(int form) { return numfmt::str(form, 3) + "%"; }

int formMark(int form) { return form > 100 ? 1 : form < 100 ? 2 : 0; }

void applyForms(const LiveFormRules& rules, Table& games, const LiveFields& f, int rec) {
  // Finds a streak cell by field name, as `kLiveStreakFields` and `f.streaks` share one index; an
  // unknown name gives an empty string.
  auto streak = [&](std::string_view field) -> std::string_view {
    for (size_t i = 0; i < kLiveStreakFields.size(); ++i)
      if (kLiveStreakFields[i] == field) return games.raw(f.streaks[i], rec);
    return {};
  };
  const int home = sideForm(rules.home, true, streak);
  const int away = sideForm(rules.away, false, streak);
  games.setStr(f.formhome, rec, formText(home));
  games.setStr(f.formaway, rec, formText(away));
  games.setNum(f.formhomev, rec, formMark(home));
  games.setNum(f.formawayv, rec, formMark(away));
}

}  // namespace zelkor::live
