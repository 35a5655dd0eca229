// The saved configurations' text: the default read into its values and
// written back byte for byte, random states round-tripped through the
// letter and one-character forms, the names' limits and unreadable texts.

#include <gtest/gtest.h>

#include <random>

#include "advancedgoals/configuration.h"

namespace zelkor::advancedgoals {
namespace {

TEST(AgsConfigurations, TheDefaultReadsAndWritesBack) {
  const auto c = decodeConfiguration(kAgsDefaultConfiguration);
  ASSERT_TRUE(c);
  ASSERT_EQ(c->values.size(), size_t(kAgsConfigurationValues));
  EXPECT_EQ(agsConfigurationCodec().length(), kAgsConfigurationLength);
  EXPECT_EQ(c->name, "Default");
  const auto& v = c->values;
  const std::vector<std::pair<int, double>> expected = {
      {cfg::source, 5},      {cfg::season1, 2005},   {cfg::season2, 2022},  {cfg::chkrank, 0},
      {cfg::rankh1, 1},      {cfg::rankh2, 24},      {cfg::ranka1, 1},      {cfg::ranka2, 24},
      {cfg::chkelo, 1},      {cfg::elohometeam, 1},  {cfg::elohome, 1900},  {cfg::elohomediff, 500},
      {cfg::eloawayteam, 1}, {cfg::eloaway, 1900},   {cfg::eloawaydiff, 500}, {cfg::odds, 1},
      {cfg::odds1, 1},       {cfg::odds2, 3},        {cfg::oddsb, 1},       {cfg::oddsb1, 1},
      {cfg::oddsb2, 3},      {cfg::lastminute, 90},  {cfg::tiptabel, 1},    {cfg::oddsc, 1},
      {cfg::oddsc1, 1},      {cfg::oddsc2, 3}};
  for (auto [i, want] : expected) EXPECT_EQ(v[size_t(i)], want) << i;
  // Each goal page takes eight consecutive values starting at goalPage(k), and the five pages
  // share the same defaults.
  for (int k = 1; k <= 5; ++k) {
    const std::vector<double> page(v.begin() + cfg::goalPage(k), v.begin() + cfg::goalPage(k) + 8);
    EXPECT_EQ(page, (std::vector<double>{0, 1, 1, 1, 1, 15, 1, 5})) << k;
  }
  // A result row is three consecutive values, the last two being its minutes 1 to 90.
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(v[size_t(cfg::resultRow(r))], 0);
    EXPECT_EQ(v[size_t(cfg::resultRow(r) + 1)], 1);
    EXPECT_EQ(v[size_t(cfg::resultRow(r) + 2)], 90);
  }
  // Writing the values back catches whatever the checks above do not name: a character read
  // wrongly or dropped would change the text.
  EXPECT_EQ(encodeConfiguration(*c), std::string(kAgsDefaultConfiguration));
  EXPECT_EQ(configurationKey(1), kAgsDefaultConfigurationKey);
  EXPECT_EQ(configurationKey(42), "advancedgoals42");
}

TEST(AgsConfigurations, RandomStatesRoundTrip) {
  const auto& fields = agsConfigurationCodec().fields();
  // The fixed seed repeats the same states on every run with a given standard library; another
  // library's distribution may draw different ones.
  std::mt19937 rng(67);
  for (int round = 0; round < 300; ++round) {
    AgsConfiguration c;
    c.name = "Config " + std::to_string(round);
    for (const auto& f : fields) {
      // A Number field is drawn in hundredths and divided afterwards, so 185 becomes 1.85. It
      // never has more than two decimals, and the exact comparison after the round trip can hold.
      const bool decimals = f.encoding == football::SlotEncoding::Number;
      std::uniform_int_distribution<int> d(int(f.low * (decimals ? 100 : 1)), int(f.high * (decimals ? 100 : 1)));
      c.values.push_back(decimals ? d(rng) / 100.0 : d(rng));
    }
    // These values need a letter, which stands for 10 and upwards from A. In two characters 113 is
    // B3, eleven tens and a 3, and 125 is C5; in one character 10 is A and 16 is G.
    if (round == 0) {  // the widest forms
      c.values[cfg::source] = 113;
      c.values[size_t(cfg::resultRow(2) + 1)] = 125;
      c.values[cfg::oddsc] = 16;
      c.values[cfg::odds] = 10;
    }
    const auto text = encodeConfiguration(c);
    ASSERT_TRUE(text) << round;
    // The values fill a fixed 149 characters and the name follows them to the end of the text.
    ASSERT_EQ(text->size(), 149 + c.name.size());
    if (round == 0) {
      EXPECT_EQ(text->substr(0, 2), "B3");
      EXPECT_EQ(text->substr(126, 2), "C5");  // cmbresult2 at 127
      EXPECT_EQ(text->substr(138, 1), "G");
      EXPECT_EQ(text->substr(38, 1), "A");
    }
    const auto back = decodeConfiguration(*text);
    ASSERT_TRUE(back) << *text;
    EXPECT_EQ(back->values, c.values) << *text;
    EXPECT_EQ(back->name, c.name);
  }
}

TEST(AgsConfigurations, NamesAndUnreadableTexts) {
  AgsConfiguration c = *decodeConfiguration(kAgsDefaultConfiguration);
  struct Case {
    const char* name;
    bool stored;
  };
  // A name needs 3 to 20 characters, counted without the surrounding blanks: the second one is six
  // characters long but counts as two and is refused.
  for (const Case& k : {Case{"ab", false}, Case{"  ab  ", false}, Case{"abc", true},
                        Case{"12345678901234567890", true}, Case{"123456789012345678901", false}}) {
    c.name = k.name;
    EXPECT_EQ(encodeConfiguration(c).has_value(), k.stored) << k.name;
  }
  bool cut = false;
  EXPECT_EQ(nameWithin20("My league over 2 goals", &cut), "My league over 2 goa");
  EXPECT_TRUE(cut);
  // The twentieth character is a blank, which is dropped after the cut, so nineteen remain.
  EXPECT_EQ(nameWithin20("Nineteen characters and", &cut), "Nineteen characters");
  EXPECT_EQ(nameWithin20("short", &cut), "short");
  // The call clears the flag as well as setting it, so a value left by an earlier call does not
  // linger.
  EXPECT_FALSE(cut);
  // Counted without the surrounding blanks: twenty between blanks stay as typed.
  EXPECT_EQ(nameWithin20("  12345678901234567890 ", &cut), "  12345678901234567890 ");
  EXPECT_FALSE(cut);
  // A name that has to be cut also loses its leading blanks, unlike the one above that fits.
  EXPECT_EQ(nameWithin20("  123456789012345678901", &cut), "12345678901234567890");
  EXPECT_TRUE(cut);
  // A name read back up to 50 characters.
  const std::string longName(60, 'n');
  EXPECT_EQ(decodeConfiguration(std::string(kAgsDefaultConfiguration.substr(0, 149)) + longName)->name,
            std::string(50, 'n'));
  std::string bad(kAgsDefaultConfiguration);
  bad[3] = 'x';  // a season that is not a number
  EXPECT_FALSE(decodeConfiguration(bad));
  // One character short of the fixed part, the text is refused as a whole rather than read in
  // part.
  EXPECT_FALSE(decodeConfiguration(kAgsDefaultConfiguration.substr(0, 148)));
  // An old text whose one-character fields are digits reads as before.
  EXPECT_EQ(decodeConfiguration(kAgsDefaultConfiguration)->values[cfg::odds], 1);
}

}  // namespace
}  // namespace zelkor::advancedgoals
