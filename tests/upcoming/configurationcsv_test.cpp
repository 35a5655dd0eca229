// A saved configuration's rows in the settings store and their exchange
// as a CSV file: the exact bytes, a Python csv peer both ways, another
// slot as the target, and every refused file leaving the store as it was.

#include <gtest/gtest.h>

#include <fstream>

#include "data/coretables.h"
#include "data/store.h"
#include "support/faultyfiles.h"
#include "support/tempdir.h"
#include "upcoming/configurations/configurationslots.h"
#include "upcoming/panels/toolstrip.h"

namespace zelkor::upcoming {
namespace {

using zelkor::testing::FaultyFiles;

class ConfigurationCsv : public ::testing::Test {
 protected:
  void SetUp() override {
    real->createDirectories(dir / "baze");
    registerCoreLayouts(layouts);
    store = std::make_unique<TableStore>(files, dir.path(), dir / "baze", layouts);
    store->open(zelkor::slot::settings, "settings");
    settings = std::make_unique<SettingsStore>(*store);
    settings->settingswrite("Bookie", "365");
    PageConfiguration c = resetConfiguration();
    c.name = "Seven";
    c.definitions[0] = "H1 > 1.5";
    saved = encodeConfiguration(c).rows;
    writeSlot(*settings, 7, saved);
    settings->settingswrite("OddsOrder", "Last");
  }
  // Every row of the store, key and value as stored, in order.
  std::vector<std::pair<std::string, std::string>> everyRow() const {
    const Table& t = settings->table();
    std::vector<std::pair<std::string, std::string>> out;
    t.forEach([&](int r) { out.emplace_back(t.str(t.field("nume"), r), t.str(t.field("valoare"), r)); });
    return out;
  }
  std::string csvOf(std::initializer_list<std::pair<const char*, std::string>> rows, bool closing = true) {
    std::string s = "nume,valoare\r\n";
    for (const auto& [k, v] : rows) s += std::string("\"") + k + "\",\"" + v + "\"\r\n";
    if (closing) s += "\"ExportUpcomingTest\",\"\"\r\n";
    return s;
  }

  zelkor::testing::TempDir dir;
  std::unique_ptr<Files> real = makeRealFiles();
  FaultyFiles files{*real};
  LayoutRegistry layouts;
  std::unique_ptr<TableStore> store;
  std::unique_ptr<SettingsStore> settings;
  std::array<std::string, 9> saved;
};

TEST_F(ConfigurationCsv, WritesTheLayoutByteForByte) {
  // Rows as a foreign program may have left them: leading blanks, trailing
  // blanks, a quote, two rows only.
  settings->settingswrite(slotKeys(3)[4], "   1.00  x  ");
  settings->settingswrite(slotKeys(3)[0], "01 say \"hi\"");
  EXPECT_EQ(configurationCsv(*settings, 3),
            "nume,valoare\r\n"
            "\"upcomingcontrols503XEXPX\",\"   1.00  x\"\r\n"
            "\"upcomingcontrols103XEXPX\",\"01 say \"\"hi\"\"\"\r\n"
            "\"ExportUpcomingTest\",\"\"\r\n");
  // An empty slot: the header and the closing line.
  EXPECT_EQ(configurationCsv(*settings, 9), "nume,valoare\r\n\"ExportUpcomingTest\",\"\"\r\n");
  // Slot 7's nine rows in the store's order 1, 3, 2, 4, 5 ...
  const std::string seven = configurationCsv(*settings, 7);
  EXPECT_EQ(seven.substr(0, 42), "nume,valoare\r\n\"upcomingcontrols107XEXPX\",\"");
  EXPECT_LT(seven.find("upcomingcontrols307"), seven.find("upcomingcontrols207"));
}

TEST_F(ConfigurationCsv, SlotSevenIntoFortyTwoLeavesSeven) {
  const auto before7 = readSlot(*settings, 7);
  EXPECT_EQ(importConfigurationCsv(*settings, 42, configurationCsv(*settings, 7)), "");
  EXPECT_EQ(readSlot(*settings, 42), before7);
  EXPECT_EQ(readSlot(*settings, 7), before7);
  EXPECT_EQ(slotName(*settings, 42), "Seven");
  // Leading blanks of row 5 came back; the definition too.
  EXPECT_EQ(readSlot(*settings, 42)[4]->substr(0, 7), "   0.00");
  EXPECT_EQ(decodeConfiguration(readSlot(*settings, 42)).configuration.definitions[0], "H1 > 1.5");
  // A second import into the same slot replaces its rows, adding none.
  const size_t rows = everyRow().size();
  EXPECT_EQ(importConfigurationCsv(*settings, 42, configurationCsv(*settings, 7)), "");
  EXPECT_EQ(everyRow().size(), rows);
}

TEST_F(ConfigurationCsv, TheExportChangesNothingAlsoWhenTheWriteFails) {
  const auto before = everyRow();
  writeConfigurationCsv(files, dir / "ok.csv", *settings, 7);
  EXPECT_EQ(everyRow(), before);
  files.failWrite(1);
  EXPECT_THROW(writeConfigurationCsv(files, dir / "bad.csv", *settings, 7), Failure);
  EXPECT_EQ(everyRow(), before);
  EXPECT_FALSE(real->exists(dir / "bad.csv"));
}

TEST_F(ConfigurationCsv, APythonCsvPeerReadsOurFileAndWritesOneWeImport) {
  PageConfiguration c = resetConfiguration();
  c.name = "Say \"so\"";
  c.definitions[1] = "  A1 + \"x\"";
  writeSlot(*settings, 7, encodeConfiguration(c).rows);
  writeConfigurationCsv(files, dir / "ours.csv", *settings, 7);
  // Python reads the rows back as we meant them and writes them again with
  // every field quoted and the tag in small letters.
  const std::string script =
      "import csv,sys\n"
      "rows=list(csv.reader(open(sys.argv[1],newline='',encoding='cp1252')))\n"
      "assert rows[0]==['nume','valoare'], rows[0]\n"
      "assert rows[-1]==['ExportUpcomingTest',''], rows[-1]\n"
      "assert rows[1][1].endswith('Say \"so\"'), rows[1]\n"
      "w=csv.writer(open(sys.argv[2],'w',newline='',encoding='cp1252'),quoting=csv.QUOTE_ALL,lineterminator='\\r\\n')\n"
      "w.writerow(rows[0])\n"
      "for k,v in rows[1:-1]: w.writerow([k[:-5]+'xexpx',v])\n"
      "w.writerow(rows[-1])\n"
      "print(len(rows))\n";
  std::ofstream(dir / "peer.py") << script;
  int status = 0;
  const std::string out = testing::runOutput("/usr/bin/python3 " + (dir / "peer.py").string() + " " +
                                                 (dir / "ours.csv").string() + " " + (dir / "theirs.csv").string() +
                                                 " 2>&1",
                                             &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out, "11\n");
  std::ifstream in(dir / "theirs.csv", std::ios::binary);
  const std::string theirs((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(importConfigurationCsv(*settings, 8, theirs), "");
  EXPECT_EQ(readSlot(*settings, 8), readSlot(*settings, 7));
  const PageConfiguration back = decodeConfiguration(readSlot(*settings, 8)).configuration;
  EXPECT_EQ(back.name, "Say \"so\"");
  EXPECT_EQ(back.definitions[1], "A1 + \"x\"");
}

TEST_F(ConfigurationCsv, EveryRefusedFileLeavesTheStoreRowForRow) {
  const std::string row1 = saved[0], row2 = saved[1];
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"no closing row", csvOf({{"upcomingcontrols107XEXPX", row1}, {"upcomingcontrols207XEXPX", row2}}, false)},
      {"another kind of file", "a,b\r\n1,2\r\n"},
      {"a foreign row", csvOf({{"upcomingcontrols107XEXPX", row1}, {"upcomingcontrols207XEXPX", row2}, {"Bookie", "1"}})},
      {"a row digit twice",
       csvOf({{"upcomingcontrols107XEXPX", row1}, {"upcomingcontrols207XEXPX", row2}, {"upcomingcontrols142XEXPX", row1}})},
      {"row digit 0", csvOf({{"upcomingcontrols107XEXPX", row1}, {"upcomingcontrols207XEXPX", row2}, {"upcomingcontrols007XEXPX", row1}})},
      {"a value over 250", csvOf({{"upcomingcontrols107XEXPX", row1}, {"upcomingcontrols207XEXPX", row2},
                                  {"upcomingcontrols607XEXPX", std::string(251, 'x')}})},
      {"no rows 1 and 2", csvOf({})},
      {"row 1 alone", csvOf({{"upcomingcontrols107XEXPX", row1}})},
      {"a damaged row", csvOf({{"upcomingcontrols107XEXPX", "xx" + row1.substr(2)}, {"upcomingcontrols207XEXPX", row2}})},
      {"an unclosed quote", "nume,valoare\r\n\"upcomingcontrols107XEXPX\",\"01\r\n"},
      {"over the size limit", csvOf({{"upcomingcontrols107XEXPX", row1}, {"upcomingcontrols207XEXPX", row2 + std::string(70000, ' ')}})},
  };
  const auto before = everyRow();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_NE(importConfigurationCsv(*settings, 7, k.file), "");
    EXPECT_EQ(everyRow(), before);
  }
  // Trailing blanks of a value are dropped, so only the file's size
  // refuses the last case; a small file of the same rows is accepted.
  EXPECT_EQ(importConfigurationCsv(*settings, 7, csvOf({{"upcomingcontrols107xExPx", row1},
                                                         {"UPCOMINGCONTROLS207XEXPX", row2}})),
            "");
  EXPECT_EQ(readSlot(*settings, 7)[0], row1);
  EXPECT_FALSE(readSlot(*settings, 7)[2]);  // the rows the file lacked are gone
}

}  // namespace
}  // namespace zelkor::upcoming
