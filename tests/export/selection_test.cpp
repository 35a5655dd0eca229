// The data export page's choice: the league boxes' captions and codes,
// the stored selection string and the My leagues lists.

#include <gtest/gtest.h>

#include "data/catalogue.h"
#include "export/selection.h"

using namespace zelkor;
using namespace zelkor::exporting;

namespace {

TEST(DataExportSelection, LeagueBoxesCaptionsAndShortCodes) {
  const std::vector<LeagueBox>& boxes = leagueBoxes();
  ASSERT_EQ(boxes.size(), 89u);
  std::map<std::string, std::pair<std::string, std::string>> byCode;
  int visible = 0;
  for (const LeagueBox& b : boxes) {
    byCode[b.code] = {b.caption, b.shortCode};
    visible += b.visible ? 1 : 0;
  }
  EXPECT_EQ(visible, 88);
  EXPECT_FALSE(boxes[size_t(leagueBoxOf("3102"))].visible);
  const std::map<std::string, std::pair<std::string, std::string>> some = {
      {"0101", {"England 1", "Eng1"}},  {"0107", {"England 7", "Eng7"}},      {"0203", {"Italy 3A", "Ita3"}},
      {"0204", {"Italy 3B", "Ita3"}},   {"0205", {"Italy 3C", "Ita3"}},       {"0504", {"Germany B", "GerB"}},
      {"0505", {"Germany N", "GerN"}},  {"0506", {"Germany NE", "GerE"}},     {"0507", {"Germany SW", "GerS"}},
      {"0508", {"Germany W", "GerW"}},  {"0601", {"Austria 1", "Aus1"}},      {"1001", {"Czech 1", "Czh1"}},
      {"3102", {"Argentina 2", "Arg2"}}, {"3701", {"Australia 1", "Aut1"}},   {"4301", {"Saudi Arabia 1", "SAr1"}},
      {"4401", {"UA Emirates 1", "UAE1"}}};
  for (const auto& [code, want] : some) EXPECT_EQ(byCode.at(code), want) << code;

  // The page's codes against the catalogue's `vpleagues2`: every difference.
  std::vector<std::string> differ;
  for (const LeagueBox& b : boxes) {
    const int country = std::stoi(b.code.substr(0, 2)), division = b.code[3] - '0';
    const std::string other = shortCode(country, division);
    if (other != b.shortCode) differ.push_back(b.code + " " + b.shortCode + "/" + other);
  }
  EXPECT_EQ(differ, (std::vector<std::string>{"0204 Ita3/Ita4", "0205 Ita3/Ita5", "0504 GerB/Ger4", "0505 GerN/Ger5",
                                               "0506 GerE/Ger6", "0507 GerS/Ger7", "0508 GerW/Ger8", "0601 Aus1/Aut1",
                                               "0602 Aus2/Aut2", "1001 Czh1/Cze1", "1002 Czh2/Cze2", "1501 Ned1/Net1",
                                               "1502 Ned2/Net2", "1801 Por1/Prt1", "1802 Por2/Prt2", "2301 Slk1/Slo1",
                                               "2302 Slk2/Slo2", "2401 Slo1/Slv1", "2402 Slo2/Slv2", "2901 Wel1/Wal1",
                                               "3701 Aut1/Aus1", "4301 SAr1/SAU1"}));
}

TEST(DataExportSelection, TheStoredStringKeepsEveryBoxAndOption) {
  DataSelection s = DataSelection::initial(25, Date::fromYmd(2025, 1, 15));
  EXPECT_EQ(s.seasons.size(), 21u);
  EXPECT_EQ(encodeSelection(s).size(), 167u);
  EXPECT_EQ(encodeSelection(s).substr(89),
            "000000000000000000001"                                // only szn25
            "11111111111111111111111111111110000011111100000000"  // col32-36 and col43 start unticked
            "0001111");
  s.leagues[0] = s.leagues[88] = true;
  s.leagues[size_t(leagueBoxOf("3102"))] = true;
  s.seasons[0] = true;
  s.columns[36] = s.columns[43] = true;
  s.columns[5] = false;
  s.period = s.myLeagues = s.playedOnly = s.average = s.homeAwaySplit = s.text = true;
  s.myLeaguesList = 8;
  const std::string stored = encodeSelection(s);
  EXPECT_EQ(stored.substr(160), "1118222");
  DataSelection back = decodeSelection(stored, DataSelection::initial(25, Date::fromYmd(2025, 1, 15)));
  EXPECT_FALSE(back.columns[43]);  // the minute columns come back unticked
  back.columns[43] = true;
  EXPECT_EQ(encodeSelection(back), stored);

  // A shorter string reads "0" beyond its end (a league table that grew).
  const DataSelection cut = decodeSelection(stored.substr(0, 100), s);
  EXPECT_TRUE(cut.leagues[0]);
  EXPECT_FALSE(cut.columns[1]);
  EXPECT_FALSE(cut.text);
  EXPECT_EQ(cut.myLeaguesList, 8);  // a "0" is no list: the choice stays
}

TEST(DataExportSelection, TheSeasonsAfter2025AreKeptAndAnOlderStringReadsAsItWas) {
  // A release of 27 shows the boxes to 2026/2027; the default keeps them.
  DataSelection s = DataSelection::initial(27, Date::fromYmd(2027, 1, 15));
  ASSERT_EQ(s.seasons.size(), 23u);
  s.seasons.assign(23, false);
  s.seasons[20] = s.seasons[22] = true;  // 2024/2025 and 2026/2027
  const std::string stored = encodeSelection(s);
  ASSERT_EQ(stored.size(), 169u);
  EXPECT_EQ(stored.substr(89, 21), "000000000000000000001");  // `szn05`..`szn25` in their places
  EXPECT_EQ(stored.substr(167), "01");                       // `szn26`, `szn27` after the options
  const DataSelection back = decodeSelection(stored, DataSelection::initial(27, Date::fromYmd(2027, 1, 15)));
  EXPECT_EQ(back.seasons, s.seasons);
  EXPECT_EQ(back.text, s.text);

  // A string saved before (L + 78 digits) leaves the later seasons unticked
  // and every other box as it was saved.
  const std::string older = stored.substr(0, 167);
  DataSelection current = DataSelection::initial(27, Date::fromYmd(2027, 1, 15));
  current.seasons.assign(23, true);
  const DataSelection fromOlder = decodeSelection(older, current);
  EXPECT_TRUE(fromOlder.seasons[20]);
  EXPECT_FALSE(fromOlder.seasons[21]);
  EXPECT_FALSE(fromOlder.seasons[22]);
  EXPECT_FALSE(fromOlder.seasons[0]);
}

TEST(DataExportSelection, MyLeaguesListsSetEveryBoxTheHiddenOneToo) {
  DataSelection s = DataSelection::initial(25, Date::fromYmd(2025, 1, 15));
  std::string list;
  for (const League& l : leagues()) {
    const bool chosen = l.cod == "0101" || l.cod == "3102";
    list += std::string(l.cod.substr(0, 2)) + (chosen ? "T" : "0") + std::string(1, l.cod[3]);
  }
  s.leagues.assign(89, true);
  applyMyLeagues(s, list);
  std::vector<std::string> ticked;
  for (size_t p = 0; p < 89; ++p)
    if (s.leagues[p]) ticked.push_back(leagueBoxes()[p].code);
  EXPECT_EQ(ticked, (std::vector<std::string>{"0101", "3102"}));
  applyMyLeagues(s, list.substr(0, 6));  // a list cut inside its second entry
  EXPECT_TRUE(s.leagues[0]);
  EXPECT_FALSE(s.leagues[size_t(leagueBoxOf("3102"))]);
}

}  // namespace
