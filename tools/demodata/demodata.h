#pragma once
// The demo data generator: writes a complete program folder (baze,
// baze_bak, erori, updates, imagini, imagini/flags, Export) with a made-up
// but realistic football database, the shipped settings, the translations,
// the manifests and the pictures, as an installation ships them.
//
// The same seed and date give the same folder. The release's current
// seasons follow from the date: the season in progress or about to start
// for the ordinary and for the calendar-year leagues.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/release.h"
#include "platform/date.h"
#include "platform/files.h"

namespace zelkor {
class LayoutRegistry;
}

namespace zelkor::demodata {

enum class Scale {
  Small,  // a few leagues and seasons, for tests: well under two seconds
  Full,   // every league of the catalogue with all its seasons
};

struct Options {
  Path outDir;
  Date today;              // empty: the real date
  uint64_t seed = 20250219;
  Scale scale = Scale::Full;
  bool pictures = true;    // draw the pictures (a test of the tables may skip them)
  int threads = 0;         // 0: one per processor
  // Progress lines ("Simulating the leagues...").
  std::function<void(std::string_view)> progress;
  // Layouts of further tables to ship empty when no file of that name is
  // written; every layout the program declares ships already.
  std::function<void(LayoutRegistry&)> declareLayouts;
};

// The figures by which the data are judged realistic, over the played
// matches of the top divisions.
struct Realism {
  int matches = 0;
  double homeWin = 0, draw = 0, awayWin = 0;      // shares
  double goals = 0, over25 = 0, bothScore = 0, firstHalfShare = 0;
  double perInterval[6] = {};                     // goals per match in minutes 1-15, 16-30 ... 76-90
  double shots = 0, onTarget = 0, corners = 0, fouls = 0, yellows = 0;  // per team and match
  int possessionNot100 = 0;                       // matches with statistics whose possession does not sum to 100
  double overroundMin = 0, overroundMax = 0, overroundMean = 0;  // 1X2
  double anyMarketOverroundMin = 0, anyMarketOverroundMax = 0;  // all fifteen prices' markets
  struct Bin {
    double from = 0, implied = 0, observed = 0;
    int count = 0;
  };
  std::vector<Bin> calibration;                   // home win, bins of 0.1 of the implied probability
  double worstCalibrationGap = 0;                 // in points, over bins of 200 matches or more
  double eloStrengthCorrelation = 0;              // clubs of the current season
  double leagueEloCorrelation = 0;                // rank correlation of league strength and mean rating
  double faultShare = 0;                          // played matches with a deliberate minute-data fault
};

struct Summary {
  Release release;
  int matches = 0, played = 0, scheduled = 0, postponed = 0;
  int teams = 0, events = 0, players = 0, oddsRecords = 0, oddsChanges = 0, pictures = 0;
  int ratingArchive = 0;  // the rated games archived
  double ratingArchiveSeconds = 0;  // the rating and writing of the archive, of the whole generation
  Realism realism;
};

// Writes the folder; a Failure when it cannot (a date outside the seasons
// the codes can name, a folder that cannot be written). The pictures need
// the thread of the application object: call it from the main thread, and
// a program that makes its own QApplication makes it first (without one,
// an off-screen application is started and kept).
Summary generate(const Options& options);

// The current seasons for a day.
Release releaseFor(Date today);

// The generator's version stamp, also written to VERSION in the folder: it
// changes whenever the generator would write different data.
std::string versionStamp();

}  // namespace zelkor::demodata
