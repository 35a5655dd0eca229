// The settings store: key rules, the four operations, split values and
// the value conversions.

#include <gtest/gtest.h>

#include "data/coretables.h"
#include "settingsfixture.h"
#include "support/faultyfiles.h"

using namespace zelkor;

namespace {

// Adds direct access to the settings table, so that tests can set up rows which settingswrite
// would not produce, such as padded keys and duplicates.
struct SettingsFixture : zelkor::testing::SettingsStoreTest {
  Table& table() { return store->at(slot::settings); }
  // Rows as stored, padded or not, in the given order.
  void rows(std::initializer_list<std::pair<const char*, const char*>> kv) {
    Table& t = table();
    for (auto [k, v] : kv) {
      int r = t.append();
      t.setStr(t.field("nume"), r, k);
      t.setStr(t.field("valoare"), r, v);
    }
  }
  int count() { return table().count(); }
};

TEST_F(SettingsFixture, KeysAreMatchedWholeCaseSensitivelyAndTrimmed) {
  // RatingProcent1D stands before RatingProcent1 on purpose: a lookup by prefix would stop at the
  // first and return 61 where 60 is wanted.
  rows({{"MyLeagues_2", "second"}, {"MyLeagues1", "list1"}, {"MyLeaguesName", "caption"},
        {"RatingProcent1D", "61"}, {"colourhighlight2", "RGB(1,2,3)"}, {"  OddsRefreshButton", "2"},
        {"oddsrefresh", "lower"}, {"RatingProcent1", "60"}});
  struct Case {
    const char* key;
    bool found;
    const char* value;
  } cases[] = {
      {"MyLeagues", false, ""},       // only longer keys begin with it
      {"MyLeagues_2", true, "second"},
      {"RatingProcent1", true, "60"},  // found after its longer twin
      {"colourhighlight", false, ""},
      {"OddsRefresh", false, ""},      // neither the longer key nor other letter case
      {"OddsRefreshButton", true, "2"},
      {" OddsRefreshButton ", true, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SettingsStore::Read r = settings->settingsread(c.key);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.value, c.value);
  }
}

TEST_F(SettingsFixture, ValuesAreTrimmedAndReadAsTheNumberTheyBeginWith) {
  // The number is taken from the front of the text: 12abc gives 12 and x12 gives 0. A missing key
  // gives 0 as well, so a caller who must tell the two apart has to look at found.
  rows({{"a", "  50"}, {"b", " -50"}, {"c", ""}, {"d", "x12"}, {"e", "60.0"}, {"f", "12abc"}});
  EXPECT_EQ(settings->settingsread("a").value, "50");
  struct {
    const char* key;
    double number;
  } cases[] = {{"a", 50}, {"b", -50}, {"c", 0}, {"d", 0}, {"e", 60}, {"f", 12}, {"missing", 0}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(settings->number(c.key), c.number);
  }
}

TEST_F(SettingsFixture, EnsureWriteAndUpdateAddRowsOnlyAsTold) {
  // Update changes existing rows only and reports false for a missing one; ensure adds a missing
  // row but leaves an existing value alone and returns what is stored; write does whichever is
  // needed.
  EXPECT_FALSE(settings->settingsupdate("OptionBeep", "YES"));
  EXPECT_EQ(count(), 0);

  EXPECT_EQ(settings->settingsensure("OptionBeep", "NO"), "NO");
  EXPECT_EQ(settings->settingsensure("OptionBeep", "YES"), "NO");  // already there
  EXPECT_EQ(count(), 1);

  settings->settingswrite("Bookie", "pin");
  settings->settingswrite("Bookie", "bfr");
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(settings->settingsread("Bookie").value, "bfr");

  EXPECT_TRUE(settings->settingsupdate("OptionBeep", "YES"));
  EXPECT_EQ(settings->settingsread("OptionBeep").value, "YES");
  EXPECT_EQ(count(), 2);
}

TEST_F(SettingsFixture, WritesGoToTheFileAtOnce) {
  settings->settingswrite("NormalSD", "1");
  // Opens the file a second time while the store is still in use, so a value held back until
  // closing would not be seen.
  Table reread = Table::open(*files, dir / "baze" / "settings.dbf");
  ASSERT_EQ(reread.count(), 1);
  EXPECT_EQ(reread.str(reread.field("nume"), 1), "NormalSD");
  EXPECT_EQ(reread.str(reread.field("valoare"), 1), "1");
}

TEST_F(SettingsFixture, ANewRowIsWrittenWholeOrNotAtAll) {
  // A start killed between the writes of a new row must not leave it
  // blank or half filled for good.
  settings->settingswrite("Bookie", "365");
  const Path path = dir / "baze" / "settings.dbf";
  const std::string before = files->readAll(path);
  // Each round moves the fault one write further, in both ways of failing, so that every write
  // made while adding the row gets interrupted once.
  for (bool kill : {false, true}) {
    for (int nth = 1; nth <= 10; ++nth) {
      SCOPED_TRACE((kill ? "killed at write " : "failing write ") + std::to_string(nth));
      // Restores the exact bytes, since the previous round may have left the new row behind.
      files->writeAll(path, before);
      zelkor::testing::FaultyFiles faulty(*files);
      {
        TableStore faultyStore(faulty, dir.path(), dir / "baze", layouts);
        faultyStore.open(slot::settings, "settings");
        SettingsStore s(faultyStore);
        if (kill) faulty.killWrite(nth);
        else faulty.failWrite(nth);
        // Whether the call throws is not judged; only what is left in the file counts.
        try {
          s.settingswrite("DefaultLanguage", "02");
        } catch (const Failure&) {
        }
      }
      Table back = Table::open(*files, path);
      std::vector<std::pair<std::string, std::string>> got;
      back.forEach([&](int r) { got.emplace_back(back.str(back.field("nume"), r), back.str(back.field("valoare"), r)); });
      using Rows = std::vector<std::pair<std::string, std::string>>;
      // Two outcomes are allowed: the row is absent, or it is there with key and value. A blank
      // row or a key without its value fails.
      EXPECT_TRUE(got == Rows({{"Bookie", "365"}}) || got == Rows({{"Bookie", "365"}, {"DefaultLanguage", "02"}}))
          << got.size() << " rows";
      // The fault was not reached, so the call makes fewer than nth writes and higher numbers
      // would test nothing new.
      if (!faulty.failed()) break;
    }
  }
}

TEST_F(SettingsFixture, SeveralRowsAreWrittenInOneStepWhateverMomentAKillComes) {
  // A list's rows side by side, apart (other rows between them, a deleted
  // one too), or one of them missing; a kill at any write leaves the whole
  // old list or the whole new one, and the other rows as they were.
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> rows;
    // True when the rows lie next to each other, so that a single write in place can cover them
    // all.
    bool oneWrite;
  };
  const std::vector<std::string> keys = {"MyTeams2", "MyTeams2_1", "MyTeams2_2"};
  const std::vector<std::string> values = {"01001", "02002", "03003"};
  const Case cases[] = {
      {"side by side", {{"Bookie", "365"}, {"MyTeams2", "a"}, {"MyTeams2_1", "b"}, {"MyTeams2_2", "c"}}, true},
      {"apart", {{"MyTeams2_2", "c"}, {"Bookie", "365"}, {"Gone", "x"}, {"MyTeams2", "a"}, {"MyTeams2_1", "b"}}, false},
      {"one missing", {{"MyTeams2", "a"}, {"Bookie", "365"}, {"MyTeams2_2", "c"}}, false},
  };
  const Path path = dir / "baze" / "settings.dbf";
  for (const Case& c : cases) {
    table().zap();
    for (auto [k, v] : c.rows) rows({{k, v}});
    // Only the second case has this row; there it leaves a deleted record in the middle of the
    // list's rows.
    settings->settingsdelete("Gone");
    const std::string before = files->readAll(path);
    const int records = table().recordCount();
    // Reads the list and the unrelated Bookie row back through a store of its own, independent of
    // the one that was interrupted. Untouched rows of the first case give "abc/365".
    auto listIn = [&](const Path& p) {
      TableStore reread(*files, dir.path(), dir / "baze", layouts);
      reread.put(slot::settings, Table::open(*files, p));
      SettingsStore s(reread);
      return s.joined({"MyTeams2", "MyTeams2_1", "MyTeams2_2"}) + "/" + s.settingsread("Bookie").value;
    };
    const std::string old = listIn(path);
    // Has no upper bound: it ends at the first nth greater than the number of writes the call
    // makes, the one round in which the whole new list must be there.
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(std::string(c.name) + ", killed at write " + std::to_string(nth));
      files->writeAll(path, before);
      zelkor::testing::FaultyFiles faulty(*files);
      {
        TableStore faultyStore(faulty, dir.path(), dir / "baze", layouts);
        faultyStore.open(slot::settings, "settings");
        SettingsStore s(faultyStore);
        faulty.killWrite(nth);
        try {
          s.settingswriteRows(keys, values);
        } catch (const Failure&) {
        }
      }
      const std::string got = listIn(path);
      EXPECT_TRUE(got == old || got == "010010200203003/365") << got;
      if (!faulty.failed()) {
        EXPECT_EQ(got, "010010200203003/365");
        // Rows that are apart cannot be covered by one write, so the table is replaced by a
        // rename, which takes effect as a whole. Adjacent rows must do without it.
        EXPECT_EQ(faulty.renames() == 0, c.oneWrite);
        if (c.oneWrite) {
          EXPECT_EQ(faulty.writes(), 1);
        }
        // Every row keeps its number, the deleted one too.
        Table back = Table::open(*files, path);
        // Only the missing row adds a record. A rewrite that dropped the deleted record would
        // lower the count and shift the numbers of the rows after it.
        EXPECT_EQ(back.recordCount(), records + (std::string(c.name) == "one missing"));
        break;
      }
    }
  }
}

TEST_F(SettingsFixture, RowsThatCannotAllBeWrittenWriteNone) {
  rows({{"MyTeams", "a"}});
  const std::vector<std::string> keys = {"MyTeams", "MyTeams_1"};
  // In each refused call the first pair is valid and the second is not, so the unchanged "a" shows
  // that all pairs are checked before the first is written.
  auto refused = [&](std::vector<std::string> k, std::vector<std::string> v) {
    EXPECT_THROW(settings->settingswriteRows(k, v), Failure);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(settings->settingsread("MyTeams").value, "a");
  };
  refused(keys, {"b", std::string(251, 'x')});
  refused({"MyTeams", "vppassword"}, {"b", "secret"});
  // Keys are trimmed before they are compared, so these two name the same row and would compete
  // for it.
  refused({"MyTeams", " MyTeams"}, {"b", "c"});
  const std::vector<std::string> values = {"b", "c"};
  // MyTeams_1 has no row yet. The update form adds none and therefore changes nothing, while
  // settingswriteRows adds it.
  EXPECT_FALSE(settings->settingsupdateRows(keys, values));
  EXPECT_EQ(settings->settingsread("MyTeams").value, "a");
  settings->settingswriteRows(keys, values);
  EXPECT_EQ(settings->joined({"MyTeams", "MyTeams_1"}), "bc");
}

TEST_F(SettingsFixture, DeletedRowsAreInvisible) {
  rows({{"Bookie", "pin"}, {"Bookie", "bfr"}});
  // With two rows of one key the read would meet the first; once that is deleted it must go on to
  // the second.
  table().remove(1);
  EXPECT_EQ(settings->settingsread("Bookie").value, "bfr");
}

TEST_F(SettingsFixture, PasswordsAreNeverStored) {
  // The word is recognised anywhere in the key and in either letter case. Both operations that can
  // add a row refuse it, so such a key cannot get in through ensure.
  for (const char* key : {"vppassword", "Password", "LiveGoalsPassword"}) {
    SCOPED_TRACE(key);
    EXPECT_THROW(settings->settingswrite(key, "secret"), Failure);
    EXPECT_THROW(settings->settingsensure(key, "secret"), Failure);
  }
  EXPECT_EQ(count(), 0);
}

TEST_F(SettingsFixture, ValuesLongerThanARowAreRefused) {
  // A value may have 250 characters, and a key of 26 is too long. Longer text throws instead of
  // being cut, which would store a damaged list without notice.
  EXPECT_THROW(settings->settingswrite("k", std::string(251, 'x')), Failure);
  EXPECT_THROW(settings->settingswrite(std::string(26, 'k'), "v"), Failure);
  EXPECT_EQ(count(), 0);
  settings->settingswrite("k", std::string(250, 'x'));
  EXPECT_EQ(settings->settingsread("k").value.size(), 250u);
}

TEST_F(SettingsFixture, TeamListsSplitOverSixRowsAndJoinBack) {
  std::string full;
  // 300 entries of five characters make 1500, exactly six rows of 250, so the last row begins at
  // 1250.
  for (int i = 0; i < 300; ++i) full += "01" + std::to_string(100 + i);
  ASSERT_EQ(full.size(), 1500u);
  // The six rows must exist first, because updateTeamList adds none.
  for (const std::string& key : teamListKeys(2)) settings->settingsensure(key, "");
  ASSERT_TRUE(settings->updateTeamList(2, full));
  EXPECT_EQ(settings->teamList(2), full);
  EXPECT_EQ(settings->settingsread("MyTeams2_5").value, full.substr(1250));

  ASSERT_TRUE(settings->updateTeamList(2, "01001"));
  EXPECT_EQ(settings->settingsread("MyTeams2").value, "01001");
  // A shorter list has to empty the rows it no longer needs; otherwise the old tail would be
  // joined back on when reading.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(settings->settingsread("MyTeams2_" + std::to_string(i)).value, "");
  EXPECT_EQ(settings->teamList(2), "01001");

  EXPECT_THROW(splitTeamList(full + "x"), Failure);
}

TEST_F(SettingsFixture, ATeamListWriterWritesNothingWhenARowIsMissing) {
  rows({{"MyTeams", ""}, {"MyTeams_1", ""}});
  // 600 characters need three rows (250, 250 and 100) and only two exist. Filling those two would
  // store a truncated list, so nothing is written.
  std::string list(600, '1');
  EXPECT_FALSE(settings->updateTeamList(0, list));
  EXPECT_EQ(settings->settingsread("MyTeams").value, "");
  EXPECT_EQ(settings->settingsread("MyTeams_1").value, "");
  EXPECT_FALSE(settings->settingsread("MyTeams_2").found);
  EXPECT_EQ(count(), 2);
}

TEST_F(SettingsFixture, LeagueListsSplitAfterEntry45) {
  auto keys = leagueListKeys(8);
  EXPECT_EQ(keys[0], "MyLeagues8");
  // The second row of a league list ends in _2 with no _1 before it, whereas team lists number
  // their further rows from _1 to _5.
  EXPECT_EQ(keys[1], "MyLeagues8_2");
  std::string list = std::string(kMyLeaguesDefault1) + std::string(kMyLeaguesDefault2);
  auto parts = splitLeagueList(list);
  EXPECT_EQ(parts[0], kMyLeaguesDefault1);
  EXPECT_EQ(parts[1], kMyLeaguesDefault2);
}

TEST_F(SettingsFixture, CaptionsAreFoundByAContainsScanInStoredOrder) {
  rows({{"MyLeaguesName", "Top"}, {"Bookie", "365"}, {"myleaguesname1", "Lower case key"},
        {"MyLeaguesName2", "Third"}, {"MyTeamsName", "Teams"}});
  // Captions follow the order of the rows, not the number in the key, and the lower-case key
  // counts too.
  std::vector<std::string> want = {"Top", "Lower case key", "Third"};
  EXPECT_EQ(settings->captionsOf("MyLeaguesName"), want);
  EXPECT_EQ(settings->captionsOf("MyTeamsName"), std::vector<std::string>{"Teams"});
}

TEST(SettingsConversions, YesNoAndColours) {
  EXPECT_EQ(settingYesNo("YES"), 1);
  // Only NO, after trimming, means no; empty text therefore counts as yes.
  EXPECT_EQ(settingYesNo(""), 1);
  EXPECT_EQ(settingYesNo(" NO "), 0);

  // A component has at most three characters, blanks allowed only before its digits, and a value
  // up to 255. Hence " 2" is read, while "1 ", "0001", a sign and an all-blank component are
  // refused. The prefix must be upper case and nothing may follow the closing bracket.
  struct {
    const char* text;
    bool ok;
  } colours[] = {{"RGB(182,250,131)", true}, {"RGB(0,0,0)", true},     {"RGB(256,0,0)", false},
                 {"RGB(1, 2,3)", true},      {"rgb(1,2,3)", false},    {"RGB(1,2)", false},
                 {"RGB(1,2,3,4)", false},    {"RGB(1,2,3)+x", false},  {"RGB(,2,3)", false},
                 {"RGB(1,2,3);DELETE", false}, {"", false},            {"RGB(   ,2,3)", false},
                 {"RGB(1 ,2,3)", false},     {"RGB(0001,2,3)", false}, {"RGB( -1,2,3)", false}};
  for (auto& c : colours) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseColour(c.text).has_value(), c.ok);
  }
  EXPECT_EQ(*parseColour("RGB(182,250,131)"), (Rgb{182, 250, 131}));
  EXPECT_EQ(colourText({0, 128, 255}), "RGB(0,128,255)");
  // The colour buttons pad each component to three characters; both forms
  // read alike.
  EXPECT_EQ(paddedColourText({0, 0, 0}), "RGB(  0,  0,  0)");
  EXPECT_EQ(paddedColourText({0, 128, 255}), "RGB(  0,128,255)");
  EXPECT_EQ(parseColour("RGB(  0,  0,  0)"), parseColour("RGB(0,0,0)"));
  // A round trip with one, two and three digits: 7 gets two blanks, 80 gets one and 143 none.
  EXPECT_EQ(*parseColour(paddedColourText({7, 80, 143})), (Rgb{7, 80, 143}));
}

}  // namespace
