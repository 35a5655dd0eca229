/*
 * Moves saved configurations between the settings table and CSV text, treating a slot as nine
 * keyed rows. Reads go through a scan that keeps the table's own order, which the export shows and
 * the by-index reader discards. Saving and importing both turn their rows into a list of changes
 * and hand it to one batch writer that edits a copy of the table and swaps it in at the end. An
 * import is parsed, checked line by line and decoded before that writer is called, so a refused
 * file never reaches the store.
 */
#include "upcoming/configurations/configurationslots.h"

#include <vector>

#include "data/table.h"
#include "platform/csv.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "upcoming/panels/toolstrip.h"

namespace zelkor::upcoming {

namespace {

using text::trim;
using text::trimRight;

// The visible rows of the slot's keys in the store's order: row index
// (0-8) and the value without trailing blanks.
std::vector<std::pair<size_t, std::string>> storedRows(const SettingsStore& settings, int slot) {
  const std::array<std::string, 9> keys = slotKeys(slot);
  const Table& t = settings.table();
  const Field nume = t.field("nume"), valoare = t.field("valoare");
  // Filled in table order, not row order, so each entry carries its index; a key without a row
  // simply yields no entry.
  std::vector<std::pair<size_t, std::string>> out;
  std::array<bool, 9> seen{};
  t.forEach([&](int r) {
    const std::string_view key = trim(t.raw(nume, r));
    for (size_t i = 0; i < keys.size(); ++i)
      if (!seen[i] && key == keys[i]) {
        // The first row of a key is the one every lookup finds.
        seen[i] = true;
        out.emplace_back(i, std::string(trimRight(t.str(valoare, r))));
      }
  });
  return out;
}

// A plain range comparison, so bytes above 127 are just not digits; std::isdigit is undefined for
// a negative char.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void writeSettingsTogether(SettingsStore& settings, std::span<const SettingChange> changes) {
  Table& t = settings.table();
  const Field nume = t.field("nume"), valoare = t.field("valoare");
  // Keys are measured trimmed, but a value counts with its trailing blanks, so blanks alone can
  // make it too long.
  for (const SettingChange& c : changes) {
    const std::string_view key = trim(c.key);
    if (key.empty() || int(key.size()) > t.def(nume).width)
      throw Failure(err::InvalidArgument, "Not a settings key: \"" + std::string(key) + "\"", {}, "settings");
    if (c.value && int(c.value->size()) > t.def(valoare).width)
      throw Failure(err::TextTooLong, "The value of the setting " + std::string(key) + " is longer than one row", {},
                    "settings");
  }
  // From here on only the copy changes; a throw during the edits leaves the live table as it was.
  Table copy = t.clone(t.name());
  const Field cnume = copy.field("nume"), cvaloare = copy.field("valoare");
  auto find = [&](std::string_view key) { return copy.locate([&](int r) { return trim(copy.str(cnume, r)) == key; }); };
  for (const SettingChange& c : changes) {
    const std::string_view key = trim(c.key);
    // Deletion repeats until the lookup returns 0, which clears duplicate rows of the key as well.
    if (!c.value) {
      while (int rec = find(key)) copy.remove(rec);
    } else if (int rec = find(key)) {
      copy.setStr(cvaloare, rec, *c.value);
    } else {
      const int added = copy.append();
      copy.setStr(cnume, added, key);
      copy.setStr(cvaloare, added, *c.value);
    }
  }
  t.replaceContent(copy);
}

SlotRows readSlot(const SettingsStore& settings, int slot) {
  SlotRows rows;
  for (auto& [i, value] : storedRows(settings, slot)) rows[i] = std::move(value);
  return rows;
}

bool slotInUse(const SettingsStore& settings, int slot) { return settings.settingsread(slotKeys(slot)[0]).found; }

std::string slotName(const SettingsStore& settings, int slot) {
  const SettingsStore::Read r = settings.settingsread(slotKeys(slot)[0]);
  if (!r.found) return "Default";
  const std::string_view v = r.value;  // trimmed, and row 1 never starts with a blank
  // The name starts at offset 215, after the fixed fields. A row of 220 characters gives its last
  // 5; one of 215 or fewer has no name, and substr would throw on a shorter one.
  if (v.size() <= 215) return "";
  return std::string(trim(v.substr(215, kConfigurationNameMax)));
}

void writeSlot(SettingsStore& settings, int slot, const std::array<std::string, kConfigurationRows>& rows) {
  const std::array<std::string, 9> keys = slotKeys(slot);
  std::vector<SettingChange> changes;
  // The order shows only for keys not yet stored, since existing rows are updated where they
  // stand; a later export follows it.
  for (size_t i : {0, 2, 1, 3, 4, 5, 6, 7, 8}) changes.push_back({keys[i], rows[i]});
  writeSettingsTogether(settings, changes);
}

void replaceSlot(SettingsStore& settings, int slot, const SlotRows& rows) {
  const std::array<std::string, 9> keys = slotKeys(slot);
  std::vector<SettingChange> changes;
  // Deletions for the nine keys come first, so rows missing from the new set do not linger from
  // the old slot. Both halves must stay in one call, or a failure between them would leave the
  // slot empty.
  for (const std::string& k : keys) changes.push_back({k, std::nullopt});
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i]) changes.push_back({keys[i], rows[i]});
  writeSettingsTogether(settings, changes);
}

std::string configurationCsv(const SettingsStore& settings, int slot) {
  // Every field quoted, quotes doubled; the header alone stands bare.
  auto quoted = [](std::string_view s) {
    // For example, a"b becomes "a""b".
    std::string out = "\"";
    for (char c : s) {
      if (c == '"') out += '"';
      out += c;
    }
    return out + '"';
  };
  const std::array<std::string, 9> keys = slotKeys(slot);
  std::string text = "nume,valoare\r\n";
  for (const auto& [i, value] : storedRows(settings, slot))
    text += quoted(keys[i] + std::string(kExportTag)) + "," + quoted(value) + "\r\n";
  // The reader insists on this last line, which is how it notices a file that was cut short.
  text += quoted(kClosingKey) + "," + quoted("") + "\r\n";
  return toCp1252(text);
}

void writeConfigurationCsv(Files& files, const Path& target, const SettingsStore& settings, int slot) {
  const std::string bytes = configurationCsv(settings, slot);
  AtomicFile out(files, target);
  out.write(bytes);
  out.commit();
}

CsvImport readConfigurationCsv(std::string_view bytes, size_t limitKilobytes) {
  CsvImport in;
  // Drops rows gathered so far, so a result with a problem never carries half a configuration.
  auto refuse = [&](std::string why) {
    in.problem = std::move(why);
    in.rows = {};
    return in;
  };
  if (bytes.size() > limitKilobytes * 1024) return refuse("The file is larger than " + std::to_string(limitKilobytes) + " KB.");
  std::vector<std::vector<std::string>> lines;
  try {
    lines = parseCsv(bytes, ',', TextEncoding::Cp1252);
  } catch (const Failure& f) {
    return refuse(f.what());
  }
  if (lines.empty() || lines[0] != std::vector<std::string>{"nume", "valoare"}) return refuse("The header is missing.");
  bool closed = false;
  const std::string stem(kConfigurationKeyStem);
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::vector<std::string>& line = lines[n];
    const std::string where = "Line " + std::to_string(n + 1) + ": ";
    if (closed) return refuse(where + "a row after the closing row.");
    if (line.size() != 2) return refuse(where + "not a key and a value.");
    const std::string_view key = trim(line[0]);
    if (key == kClosingKey && line[1].empty()) {
      closed = true;
      continue;
    }
    // upcomingcontrols + row digit + two digits + the tag, letter case aside.
    const size_t tagged = stem.size() + 3 + kExportTag.size();
    // The length test must come first: it keeps the fixed offsets after it in range. With a
    // 16-character stem and a 5-character tag the key has exactly 24.
    if (key.size() != tagged || !text::equalsIgnoreCase(key.substr(0, stem.size()), stem) ||
        !isDigit(key[stem.size()]) || key[stem.size()] == '0' || !isDigit(key[stem.size() + 1]) ||
        !isDigit(key[stem.size() + 2]) || !text::equalsIgnoreCase(key.substr(stem.size() + 3), kExportTag))
      return refuse(where + "not a row of a configuration.");
    // Digits 1 to 9 become indexes 0 to 8. The two slot digits are checked but not kept, so a file
    // exported from slot 05 can go into slot 12.
    const size_t row = size_t(key[stem.size()] - '1');
    if (in.rows[row]) return refuse(where + "row " + std::to_string(row + 1) + " given twice.");
    if (line[1].size() > kDefinitionWidth) return refuse(where + "a value longer than 250 characters.");
    in.rows[row] = std::string(trimRight(line[1]));
  }
  if (!closed) return refuse("The closing row is missing.");
  // Decoding serves only as a check here; the rows are returned as text, not re-encoded.
  const DecodedConfiguration d = decodeConfiguration(in.rows);
  if (d.problem == DecodedConfiguration::Problem::NothingFound) return refuse("Rows 1 and 2 are missing.");
  if (!d.ok()) return refuse(d.detail);
  return in;
}

std::string importConfigurationCsv(SettingsStore& settings, int slot, std::string_view bytes, size_t limitKilobytes) {
  const CsvImport in = readConfigurationCsv(bytes, limitKilobytes);
  if (in.ok()) replaceSlot(settings, slot, in.rows);
  return in.problem;
}

}  // namespace zelkor::upcoming
