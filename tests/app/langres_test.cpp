/*
 * Checks caption translation, tutorial video addresses and the program's web links. The
 * translation tests share a fixture that fills a small table with one language per column:
 * zz_langres is given the table store and a language code, while translatedCaption takes the
 * context and follows the interface language held in the program state. The video and link tests
 * need no fixture, as they pass plain arguments.
 */
#include <gtest/gtest.h>

#include "app/langres.h"
#include "app/links.h"
#include "data/programstate.h"
#include "navfixture.h"

namespace zelkor::app {
namespace {

class Langres : public ::testing::Test {
 protected:
  Langres() {
    Table& t = f.langres();
    row(t, {"Expand <>", "Espandi <>", "Ampliar <>", "Expandir <>", "Extinde <>"});
    row(t, {"Expand", "Espandi", "Ampliar", "Expandir", "Extinde"});
    // The spaces around the Italian text must be gone from the answer, and the two empty columns
    // stand for a caption that has no translation yet.
    row(t, {"Poisson Calculator", "  Calcolatore Poisson  ", "Calculadora Poisson", "", ""});
  }
  // Values are written by position into fields 0 to 4, so each row must list its texts in the
  // column order of the table.
  static void row(Table& t, std::array<const char*, 5> v) {
    const int r = t.append();
    for (int i = 0; i < 5; ++i) t.setStr(Field{i}, r, v[size_t(i)]);
  }
  navtest::Fixture f;
};

TEST_F(Langres, Lookups) {
  TableStore& tables = f.ctx().tables();
  EXPECT_EQ(zz_langres(tables, "Poisson Calculator", "ita"), "Calcolatore Poisson");
  // The text asked for is trimmed before the search, so a caption padded with spaces still finds
  // its row.
  EXPECT_EQ(zz_langres(tables, "  Poisson Calculator ", "esp"), "Calculadora Poisson");
  // The first row that begins with the text answers.
  EXPECT_EQ(zz_langres(tables, "Expand", "rou"), "Extinde <>");
  EXPECT_EQ(zz_langres(tables, "Expand <>", "ita"), "Espandi <>");
  EXPECT_EQ(zz_langres(tables, "poisson calculator", "ita"), "") << "case-sensitive";
  EXPECT_EQ(zz_langres(tables, "Unknown caption", "ita"), "");
  EXPECT_EQ(zz_langres(tables, "Poisson Calculator", "xyz"), "") << "no such column";
  // "eng" gives the English text of the first matching row.
  EXPECT_EQ(zz_langres(tables, "Expand", "eng"), "Expand <>");
  // Closing the slot comes last because the lookups above need the table; without it the answer is
  // empty, not an error.
  f.ctx().tables().close(kLangresSlot);
  EXPECT_EQ(zz_langres(tables, "Poisson Calculator", "ita"), "");
}

TEST_F(Langres, CaptionsInTheInterfaceLanguage) {
  ProgramState& s = f.state();
  s.options.vplangres = "eng";
  EXPECT_EQ(translatedCaption(f.ctx(), "Poisson Calculator"), "Poisson Calculator");
  s.options.vplangres = "ita";
  EXPECT_EQ(translatedCaption(f.ctx(), "Poisson Calculator"), "Calcolatore Poisson");
  // Where zz_langres answers with an empty text, translatedCaption gives back the caption it was
  // asked for, so a button never loses its label.
  EXPECT_EQ(translatedCaption(f.ctx(), "Not in the table"), "Not in the table");
  s.options.vplangres = "por";
  EXPECT_EQ(translatedCaption(f.ctx(), "Poisson Calculator"), "Poisson Calculator") << "an empty translation";
}

TEST(Tutorials, VideoByModuleAndLanguage) {
  const std::string w = "https://video.zelkor.example/watch/";
  // Language 1 English, 2 Italian, anything else the third column (Spanish
  // for the upcoming page, English elsewhere).
  const struct {
    const char* module;
    int language;
    std::string address;
  } cases[] = {
      {"Tables", 1, w + "tables-en"},     {"Tables", 2, w + "tables-it"},     {"Tables", 3, w + "tables-en"},
      {"Upcoming", 1, w + "upcoming-en"}, {"Upcoming", 2, w + "upcoming-it"}, {"Upcoming", 3, w + "upcoming-es"},
      {"Upcoming", 7, w + "upcoming-es"}, {"Upcoming", 0, w + "upcoming-es"}, {"Goals", 1, w + "goals-en"},
      {"Goals", 3, w + "goals-en"},       {"agoals", 2, w + "goals-it"},      {"vrating", 1, w + "rating-en"},
      {"mrating", 1, w + "rating-en"},    {"mrating", 2, w + "rating-it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.module) + " " + std::to_string(c.language));
    EXPECT_EQ(zz_videotutorials(c.module, c.language), c.address);
  }
  // These modules have no video, so the result holds no value. Names are matched exactly: "Rating"
  // has none, while "vrating" above has one.
  for (const char* hidden : {"Home", "H2h", "Statistics", "Settings", "Updates", "ags", "quandrel", "Filters",
                             "Upsets", "Rating", "vtracking", "alerts", "live", "poisson", "myleagues", ""})
    EXPECT_FALSE(zz_videotutorials(hidden, 1)) << hidden;
}

TEST(Links, OnlyWebAddressesOrNone) {
  for (Link l : {Link::Forum, Link::SupportTicket, Link::Newsletter, Link::Contact, Link::Videos,
                 Link::ConnectExcel, Link::Twitter, Link::Facebook, Link::Telegram, Link::Discord}) {
    const std::string_view a = linkAddress(l);
    EXPECT_TRUE(a.empty() || a.starts_with("https://")) << a;
  }
  EXPECT_TRUE(linkAddress(Link::Telegram).empty());
  // The result is dereferenced directly, so this list may name just modules that have a video in
  // all three languages.
  for (const char* m : {"Tables", "Upcoming", "Goals", "vrating"})
    for (int lang : {1, 2, 3}) EXPECT_TRUE(zz_videotutorials(m, lang)->starts_with("https://"));
}

}  // namespace
}  // namespace zelkor::app
