#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

#include "cups.h"
#include "data/codes.h"
#include "data/coretables.h"
#include "data/settings.h"
#include "demodata.h"
#include "derived.h"
#include "leagues.h"
#include "marketdata.h"
#include "pictures.h"
#include "realism.h"
#include "shipped.h"
#include "simulate.h"
#include "suggestions.h"
#include "writer.h"
#include "ratingarchive.h"

namespace zelkor::demodata {

namespace {

// Bump when the generator writes different data for the same seed and date.
// 23: the seasons back of the team rating shipped as 1 (was 3, outside its range), the rating archive rated with the settings the program reads; 22: the minute-share and first-goal screens' tables juvet and quilp, empty; 21: the venue-record filter's table pelmar and the parameter-set export's table falzo, empty, the expected-total screen's table ostrug and the date-range statistics export's kuvret1, empty, and the shots-on-target value screen's tables ulbrot (empty), ulbrotm (its five market rows) and ulbrots (ten unsaved slots); 20: the table and match export's tables bretim, bretim1 and bretim2, and the match-filter screens' tables vinsal and kemro, empty; 19: the customer tables of the coming-games exports pirol, dwint, farnel, hadrix and gossup, empty; 18: the one-game screen's export table relvat; 17: the advanced goals market tables goalspage7 and goalspage72 (276 rows each); 16: the rating maker's customer table imbrek, empty; 15: the early alerts earlyalerts (its template record) and earlyalertsgrdcheck; 14: the second rating-and-yield screen's tables tessin to tessin2; 13: red cards in the match tables (redhm, redam), the empty agsexcluded; 12: the rating maker's tables rating (its 87 rows), ratingev, ratingsys, meciurigridrs21 and meciurigridrs22; 11: the rating-and-yield screen's tables marvok to marvok2; 10: the upcoming page's export tables poisson, kuvret, imbrekexport; 9: the filter slot tables; 8: the live-score and private-export tables; 7: the two alert tables, ten free slots each; 6: the rating archive and filters, OptionH2hPlayers
constexpr const char* kGeneratorVersion = "23";

void parallelFor(int tasks, int threads, const std::function<void(int)>& body) {
  if (threads <= 1 || tasks <= 1) {
    for (int i = 0; i < tasks; ++i) body(i);
    return;
  }
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  std::exception_ptr failure;
  std::mutex failureLock;
  for (int t = 0; t < std::min(threads, tasks); ++t)
    pool.emplace_back([&] {
      for (int i = next++; i < tasks; i = next++) {
        try {
          body(i);
        } catch (...) {
          std::lock_guard<std::mutex> lock(failureLock);
          if (!failure) failure = std::current_exception();
        }
      }
    });
  for (auto& th : pool) th.join();
  if (failure) std::rethrow_exception(failure);
}

Date realToday() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  return Date::fromYmd(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// Simulates every country's pyramid, each on a thread of its own, and
// gathers the clubs into the world.
void simulateLeagues(World& w, int threads) {
  std::map<std::string, std::vector<Competition*>> byCountry;
  for (Competition& c : w.comps)
    if (c.kind == CompKind::League && !c.seasons.empty()) byCountry[c.country].push_back(&c);
  std::vector<std::pair<std::string, std::vector<Competition*>>> work(byCountry.begin(), byCountry.end());
  // The biggest pyramids first, so that no thread is left with one at the end.
  std::stable_sort(work.begin(), work.end(), [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
  std::vector<CountryRun> runs(work.size());
  parallelFor(int(work.size()), threads, [&](int i) { runs[size_t(i)] = simulateCountry(w, work[size_t(i)].second); });
  // Clubs in country order, so that team indices do not depend on threads.
  std::vector<size_t> order(work.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return work[a].first < work[b].first; });
  for (size_t i : order) {
    const int offset = int(w.teams.size());
    for (Team& t : runs[i].teams) w.teams.push_back(std::move(t));
    for (Competition* c : work[i].second) {
      for (Match& m : c->matches) {
        m.home += offset;
        m.away += offset;
      }
      for (auto& [s, table] : c->finalTables)
        for (int& t : table) t += offset;
    }
  }
}

// Every data folder has a few postponed matches of the running season,
// also the small ones.
void ensurePostponed(World& w) {
  bool past = false, coming = false;
  for (const Competition& c : w.comps)
    for (const Match& m : c.matches)
      if (m.stare == 'P') (m.day < w.today ? past : coming) = true;
  for (Competition& c : w.comps) {
    if (c.kind != CompKind::League) continue;
    const int current = w.currentOf(c);
    for (auto it = c.matches.rbegin(); it != c.matches.rend(); ++it) {
      Match& m = *it;
      if (m.season != current) continue;
      const bool isPast = m.day < w.today && m.day >= w.today.addDays(-21) && m.played();
      const bool isComing = m.stare == 'S' && m.day > w.today && m.day <= w.today.addDays(14);
      if ((isPast && !past) || (isComing && !coming)) {
        (isPast ? past : coming) = true;
        m.stare = 'P';
        m.hg = m.ag = m.hg1 = m.ag1 = 0;
        m.goals = 0;
        m.fault = 0;
        m.hasStats = false;
        std::memset(m.stats, 0, sizeof m.stats);
      }
      if (past && coming) return;
    }
  }
}

void sortMatches(Competition& c) {
  std::stable_sort(c.matches.begin(), c.matches.end(), [](const Match& a, const Match& b) {
    return std::tie(a.season, a.day, a.hhmm, a.stage, a.group, a.seq) <
           std::tie(b.season, b.day, b.hhmm, b.stage, b.group, b.seq);
  });
}

// The tables' headers carry the day they were written; the release's date
// goes there instead, so that a seed and a date always give the same bytes.
void stampHeaders(Files& files, const Path& dir, Date day) {
  for (const std::string& name : files.list(dir)) {
    const std::string ext = Path(name).extension().string();
    if (ext != ".dbf" && ext != ".dbc") continue;
    auto f = files.open(dir / name, Access::ReadWrite);
    const char ymd[3] = {char(day.year() % 100), char(day.month()), char(day.day())};
    f->write(1, ymd, 3);
    f->sync();
  }
}

uint64_t layoutHash() {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](std::string_view s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  };
  LayoutRegistry registry;
  registerCoreLayouts(registry);
  declareShippedLayouts(registry);
  for (const std::string& name : registry.names()) {
    mix(name);
    for (const FieldDef& f : registry.find(name)->schema) {
      mix(f.name);
      const char type = char(f.type);
      mix(std::string_view(&type, 1));
      mix(std::to_string(f.width));
      mix(std::to_string(f.decimals));
    }
  }
  return h;
}

}  // namespace

Release releaseFor(Date today) {
  const int y = today.year(), m = today.month();
  // The season in progress or about to start: an ordinary season runs from
  // summer to the next spring, a calendar-year one with the year; in
  // December the next calendar year's season is the one about to start.
  return Release::of((m >= 7 ? y + 1 : y) - 2000, (m == 12 ? y + 1 : y) - 2000, 1);
}

std::string versionStamp() {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(layoutHash()));
  return std::string("zelkor-demodata ") + kGeneratorVersion + " layouts " + hash;
}

Summary generate(const Options& options) {
  auto say = [&](std::string_view text) {
    if (options.progress) options.progress(text);
  };
  World w;
  w.seed = options.seed;
  w.today = options.today.empty() ? realToday() : options.today;
  w.small = options.scale == Scale::Small;
  const Release release = releaseFor(w.today);
  if (release.vpsezoncurentnr < 3 || release.vpsezoncurentnrv < 3 || release.vpsezoncurentnr > kMaxSeason - 1 ||
      release.vpsezoncurentnrv > kMaxSeason - 1)
    throw Failure(err::InvalidArgument,
                  "The date " + w.today.toIso() + " lies outside the seasons the data can name (2003 to 2047)", {},
                  "generate");
  w.current = release.vpsezoncurentnr;
  w.currentCalendar = release.vpsezoncurentnrv;
  const int threads = options.threads > 0 ? options.threads : int(std::max(1u, std::thread::hardware_concurrency()));

  say("Simulating the leagues...");
  w.comps = makeLeagues(w);
  simulateLeagues(w, threads);
  say("Playing the European cups and the tournaments...");
  simulateCups(w);
  simulateTournaments(w);
  ensurePostponed(w);
  for (Competition& c : w.comps) sortMatches(c);
  say("Rating the teams...");
  rateAll(w);
  makeVirtualLeague(w, kMyTeamsVirtualDefault);
  parallelFor(int(w.comps.size()), threads, [&](int i) { placeAndStreaks(w, w.comps[size_t(i)]); });
  setTeamPlaces(w);

  Summary summary;
  summary.release = release;
  summary.realism = computeRealism(w);
  say("Pricing the coming matches...");
  const MarketData market = buildMarketData(w);

  say("Writing the tables...");
  const std::unique_ptr<Files> filesOwner = makeRealFiles();
  Files& files = *filesOwner;
  const Path out = options.outDir;
  for (const char* dir : {"baze", "baze_bak", "erori", "updates", "imagini", "imagini/flags", "Export"})
    files.createDirectories(out / dir);
  const WrittenCounts counts = writeCoreTables(w, market, files, out / "baze");
  summary.matches = counts.matches;
  summary.played = counts.played;
  summary.scheduled = counts.scheduled;
  summary.postponed = counts.postponed;
  summary.teams = counts.teams;
  summary.events = counts.events;
  summary.players = counts.players;
  summary.oddsRecords = counts.oddsRecords;
  summary.oddsChanges = counts.oddsChanges;
  writeSuggestions(files, out / "baze", w.today);
  writeShippedTables(w, release, files, out, options.declareLayouts, virtualCopies(w));
  say("Rating the archived games...");
  const auto archiveStart = std::chrono::steady_clock::now();
  summary.ratingArchive = writeRatingArchive(files, out / "baze", release, w.today);
  summary.ratingArchiveSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - archiveStart).count();
  writeRatingFilters(files, out / "baze");
  stampHeaders(files, out / "baze", w.today);
  stampHeaders(files, out / "erori", w.today);
  if (options.pictures) {
    say("Drawing the pictures...");
    summary.pictures = drawPictures(out / "imagini");
  }
  files.writeAll(out / "VERSION", versionStamp() + "\n");
  say("Done.");
  return summary;
}

}  // namespace zelkor::demodata
