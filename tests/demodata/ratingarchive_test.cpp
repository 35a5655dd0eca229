// The small folder's rating archive: python3-dbfread, a reader no one here
// wrote, reads it; its seasons are the four before the current one and the
// current one up to 14 days before the folder's day; and a sample of its
// rows equals a fresh rating with the settings a start of the program reads
// from the folder's own settings store, which ships them inside their
// spinners' ranges.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "data/coretables.h"
#include "data/programstate.h"
#include "data/settings.h"
#include "data/store.h"
#include "rating/ratingcalc.h"
#include "rating/ratinglist.h"
#include "rating/ratingrun.h"
#include "smallfolder.h"

namespace zelkor::demodata::testing {
namespace {

// Every 97th row: its game code and the five chances and the trust count.
constexpr const char* kScript = R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1] + '/baze/ratingarchive.dbf', char_decode_errors='strict')
n = 0
for r in t:
    n += 1
    if n % 97 == 1:
        print(r['CODMECI'].strip(), repr(float(r['P1'])), repr(float(r['PX'])), repr(float(r['P2'])),
              repr(float(r['PO'])), repr(float(r['PU'])), int(r['NRMECIURI']))
print('rows', n)
)";

std::string storedText(const Table& settings, const std::string& key) {
  const Field nume = settings.field("nume"), valoare = settings.field("valoare");
  std::string v;
  settings.forEach([&](int r) {
    if (settings.str(nume, r) == key) v = settings.str(valoare, r);
  });
  return v;
}

// The settings a fresh start of the program rates with: its start-up read
// of a copy of the folder's settings store, and the rating's own reading
// of the variables, which holds each to its spinner's range.
rating::RatingSettings programSettings(const SmallFolder& f) {
  zelkor::testing::TempDir copy("zk-demodata-rating-settings");
  std::filesystem::create_directories(copy.path() / "baze");
  std::filesystem::copy_file(f.root / "baze" / "settings.dbf", copy.path() / "baze" / "settings.dbf");
  LayoutRegistry layouts;
  registerCoreLayouts(layouts);
  TableStore store(*f.files, copy.path(), copy.path() / "baze", layouts);
  store.open(slot::settings, "settings");
  ProgramState state;
  SettingsStore(store).readAtStart(state);
  return rating::ratingSettingsOf(state.rating);
}

TEST(DemoRatingArchive, ReadsBackAndEqualsAFreshRatingWithTheFactorySettings) {
  const SmallFolder& f = smallFolder();
  const Table archive = openTable("baze/ratingarchive.dbf");
  const Table meciuri = openTable("baze/meciuri.dbf");
  const Table settings = openTable("baze/settings.dbf");
  ASSERT_GT(archive.count(), 0);

  const rating::RatingListFields af(archive);
  const Release release = releaseFor(f.today);
  std::set<int> seasons;
  archive.forEach([&](int r) {
    seasons.insert(std::stoi(archive.str(af.sezonul, r)));
    if (std::stoi(archive.str(af.sezonul, r)) == release.vpsezoncurentnr) {
      EXPECT_LE(archive.date(af.datameci, r), f.today.addDays(-14)) << archive.str(af.codmeci, r);
    }
    EXPECT_EQ(archive.str(af.stare, r), "J");
  });
  // Every season of the last five that the match table plays (the small
  // folder holds fewer).
  const int c = release.vpsezoncurentnr;
  const MatchFields mf(meciuri);
  std::set<int> played;
  meciuri.forEach([&](int r) {
    const int season = std::stoi(meciuri.str(mf.sezonul, r));
    if (season >= c - 4 && season <= c && meciuri.str(mf.stare, r) == "J") played.insert(season);
  });
  EXPECT_EQ(seasons, played);
  EXPECT_TRUE(seasons.count(c) && seasons.count(c - 1));

  zelkor::testing::TempDir dir("zk-demodata-rating");
  const Path script = dir.path() / "read.py";
  std::ofstream(script) << kScript;
  int status = 0;
  const std::string out =
      zelkor::testing::runOutput("/usr/bin/python3 " + script.string() + " " + f.root.string() + " 2>&1", &status);
  ASSERT_EQ(status, 0) << out;

  const rating::RatingSettings s = programSettings(f);
  // The shipped values, which lie inside the spinners' ranges, are those
  // the program computes with: the archive stands for a rating with them.
  EXPECT_EQ(s.seasonsBack, 1);
  for (int k = 0; k < 6; ++k) {
    const std::string key(rating::ratingSettingKey(k));
    for (const std::string& row : {key, key + "D"}) {
      SCOPED_TRACE(row);
      const double stored = settingNumber(storedText(settings, row));
      EXPECT_EQ(rating::clampedRatingSetting(k, stored), stored);
    }
  }
  rating::RatingCalculator calc(meciuri);
  std::map<std::string, int> recOf;
  archive.forEach([&](int r) { recOf[archive.str(af.codmeci, r)] = r; });

  std::istringstream lines(out);
  std::string code;
  int sampled = 0;
  while (lines >> code) {
    if (code == "rows") {
      int n = 0;
      lines >> n;
      EXPECT_EQ(n, archive.count());
      break;
    }
    double p[5];
    int trust = 0;
    lines >> p[0] >> p[1] >> p[2] >> p[3] >> p[4] >> trust;
    SCOPED_TRACE(code);
    ASSERT_TRUE(recOf.count(code));
    const rating::RatingFigures fresh = calc.rate(rating::ratedGameOf(archive, af, recOf[code]), s, false);
    const double want[5] = {fresh.p1, fresh.px, fresh.p2, fresh.po, fresh.pu};
    for (int m = 0; m < 5; ++m) EXPECT_NEAR(p[m], want[m], 1e-9) << m;
    EXPECT_EQ(trust, fresh.trust);
    ++sampled;
  }
  EXPECT_GT(sampled, 5);
}

}  // namespace
}  // namespace zelkor::demodata::testing
