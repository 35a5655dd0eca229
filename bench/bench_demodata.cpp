// Generates the full-scale demo data folder once and prints how long it
// took, the peak memory of the process and the figures by which the data
// are judged realistic (over the played matches of the top divisions),
// with the share of the time taken by the rating archive (at most 8 s).
// The folder is written under $ZK_BENCH_DIR (or the temporary folder) and
// removed afterwards: the figure is the writing.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "demodata/demodata.h"

namespace {

// Makes one timed call to the generator and turns the summary it returns into a printed report,
// without reading the written folder back. Most figures pass through this helper, which marks a
// value outside its band but stops nothing, so the exit code says nothing about the result. Both
// limits are inclusive and the unrounded value is compared: 48.0004 against 44 to 48 prints as
// 48.000 and is still marked. A NaN fails both comparisons and is marked too.
void range(const char* name, double value, double lo, double hi, const char* unit = "") {
  const bool in = value >= lo && value <= hi;
  std::printf("  %-34s %8.3f%s   (wanted %g to %g)%s\n", name, value, unit, lo, hi, in ? "" : "   <-- outside");
}

}  // namespace

int main() {
  using namespace zelkor;
  namespace fs = std::filesystem;
  const char* benchDir = std::getenv("ZK_BENCH_DIR");
  // A variable that is set but empty counts as unset; otherwise the output path would become
  // relative to the working directory.
  const fs::path base = benchDir && *benchDir ? fs::path(benchDir) : fs::temp_directory_path();
  // The process id keeps simultaneous runs apart, since each run deletes its folder at both ends.
  const fs::path out = base / ("demodata-bench-" + std::to_string(::getpid()));
  fs::remove_all(out);

  demodata::Options options;
  options.outDir = out;
  // A fixed day keeps runs comparable. The report's heading repeats this date as literal text, so
  // change both together.
  options.today = *Date::parseIso("2025-02-19");
  options.scale = demodata::Scale::Full;
  const auto start = std::chrono::steady_clock::now();
  const demodata::Summary s = demodata::generate(options);
  // The clock stops here, so neither the clearing of the folder before nor its removal after
  // counts.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so two divisions yield gigabytes: 2097152 becomes 2.0.
  const double peakGb = double(usage.ru_maxrss) / (1024.0 * 1024.0);

  const demodata::Realism& r = s.realism;
  std::printf("Demo data, full scale, today 2025-02-19 (current seasons \"%s\" and \"%s\")\n",
              s.release.vpsezoncurent.c_str(), s.release.vpsezoncurentv.c_str());
  std::printf("  %d matches (%d played, %d scheduled, %d postponed), %d teams, %d goal events,\n"
              "  %d players, %d odds records, %d odds changes, %d pictures\n",
              s.matches, s.played, s.scheduled, s.postponed, s.teams, s.events, s.players, s.oddsRecords,
              s.oddsChanges, s.pictures);
  range("generation time", seconds, 0, 60, " s");
  std::printf("  %-34s %8.3f s (%d games, %.1f %% of the generation)%s\n", "of which the rating archive",
              s.ratingArchiveSeconds, s.ratingArchive, seconds > 0 ? 100 * s.ratingArchiveSeconds / seconds : 0,
              s.ratingArchiveSeconds > 8 ? "   <-- over 8 s" : "");
  range("peak memory", peakGb, 0, 4, " GB");
  std::printf("Played top-division matches: %d\n", r.matches);
  // The shares arrive as fractions and are scaled to match percent limits: 0.46 is tested as 46.
  range("home wins", 100 * r.homeWin, 44, 48, " %");
  range("draws", 100 * r.draw, 24, 28, " %");
  range("away wins", 100 * r.awayWin, 27, 31, " %");
  range("goals per match", r.goals, 2.5, 2.9);
  range("over 2.5 goals", 100 * r.over25, 46, 54, " %");
  range("both teams score", 100 * r.bothScore, 47, 55, " %");
  range("share of goals in the first half", 100 * r.firstHalfShare, 42, 46, " %");
  bool rising = true;
  std::printf("  goals per match by 15 minutes:    ");
  for (int i = 0; i < 6; ++i) {
    std::printf(" %.3f", r.perInterval[i]);
    // Each interval must exceed the one before; equal neighbours, such as 0.400 and 0.400, already
    // count as not rising.
    if (i > 0 && r.perInterval[i] <= r.perInterval[i - 1]) rising = false;
  }
  std::printf("   (%s)\n", rising ? "rising" : "NOT rising  <-- outside");
  range("shots per team", r.shots, 11, 14);
  range("shots on target per team", r.onTarget, 4, 5.5);
  range("corners per team", r.corners, 4.5, 6);
  range("fouls per team", r.fouls, 11, 15);
  range("yellow cards per team", r.yellows, 1.6, 2.3);
  std::printf("  %-34s %8d   (wanted 0)%s\n", "possession not summing to 100", r.possessionNot100,
              r.possessionNot100 ? "   <-- outside" : "");
  // Holding both the lowest and the highest to the same band holds every value between them to it
  // as well.
  range("1X2 overround, lowest", 100 * r.overroundMin, 3, 8, " %");
  range("1X2 overround, highest", 100 * r.overroundMax, 3, 8, " %");
  range("1X2 overround, mean", 100 * r.overroundMean, 3, 8, " %");
  range("any market's overround, lowest", 100 * r.anyMarketOverroundMin, 3, 8, " %");
  range("any market's overround, highest", 100 * r.anyMarketOverroundMax, 3, 8, " %");
  std::printf("  home win calibration (margin removed):\n");
  for (const auto& b : r.calibration)
    std::printf("    %.1f-%.1f  implied %5.1f %%  observed %5.1f %%  (%d matches)\n", b.from, b.from + 0.1,
                100 * b.implied, 100 * b.observed, b.count);
  // Unlike the shares, this figure is passed unscaled, as it is compared directly in percentage
  // points.
  range("worst calibration gap (bins >= 200)", r.worstCalibrationGap, 0, 3, " points");
  range("ELO against strength, correlation", r.eloStrengthCorrelation, 0.7, 1);
  range("league strength against mean ELO, rank corr.", r.leagueEloCorrelation, 0.7, 1);
  range("deliberate minute-data faults", 100 * r.faultShare, 0.5, 1.5, " %");

  // The report uses only the summary in memory, so the folder can go once printing is done.
  fs::remove_all(out);
  return 0;
}
