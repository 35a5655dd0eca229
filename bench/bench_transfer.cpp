// A 50 MB FTP download from a loopback server (tests/support/ftpserver.py),
// in MB/s, and how long another thread goes without a turn while the
// download runs on a worker: the worst gap of a loop that ticks every 10 ms
// and takes the progress reports, as the window's event loop does.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/transfer.h"
#include "support/loopbackftp.h"

using namespace zelkor;

namespace {

constexpr uint64_t kBytes = 50ull << 20;
const char* const kLogin = "bench@zelkor.test";
const char* const kPassword = "bench-password";

Path benchDir() {
  const char* d = std::getenv("ZK_BENCH_DIR");
  Path p = Path(d ? d : "/tmp") / "bench_transfer";
  std::filesystem::create_directories(p / "served");
  return p;
}

// The loopback server for the whole program run.
class Server {
 public:
  Server() {
    Path served = benchDir() / "served";
    Path big = served / "big.bin";
    if (!std::filesystem::exists(big) || std::filesystem::file_size(big) != kBytes) {
      auto files = makeRealFiles();
      AtomicFile out(*files, big);
      std::string chunk(1 << 20, '\0');
      uint32_t x = 7;
      for (char& c : chunk) c = char((x = x * 1664525u + 1013904223u) >> 24);
      for (uint64_t i = 0; i < kBytes / chunk.size(); ++i) out.write(chunk);
      out.commit();
    }
    server_ = std::make_unique<bench::LoopbackServer>(served, kLogin, kPassword);
  }
  FtpServer server() const { return server_->server(); }
  bool ok() const { return server_->ok(); }

 private:
  std::unique_ptr<bench::LoopbackServer> server_;
};

Server& loopback() {
  static Server s;
  return s;
}

void BM_Download50MB(benchmark::State& state) {
  if (!loopback().ok()) {
    state.SkipWithError("the loopback FTP server did not start");
    return;
  }
  auto files = makeRealFiles();
  Transfer transfer(*files);
  DownloadOptions o;
  o.timeouts = {30, 30};
  o.expectedSize = kBytes;
  Path target = benchDir() / "big.copy";
  for (auto _ : state) transfer.download(loopback().server(), "big.bin", target, o);
  state.SetBytesProcessed(int64_t(state.iterations() * kBytes));
  state.counters["MB/s"] = benchmark::Counter(double(state.iterations() * kBytes) / 1e6, benchmark::Counter::kIsRate);
  files->remove(target);
}
BENCHMARK(BM_Download50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The download on a worker; this thread ticks every 10 ms and takes the
// progress reports from a queue, as the window's thread would. The worst
// gap between two ticks is the longest the window would go unpainted.
void BM_OtherThreadDuringDownload(benchmark::State& state) {
  if (!loopback().ok()) {
    state.SkipWithError("the loopback FTP server did not start");
    return;
  }
  auto files = makeRealFiles();
  Transfer transfer(*files);
  Path target = benchDir() / "big.copy2";
  double worst = 0;
  int64_t reports = 0;
  for (auto _ : state) {
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::pair<uint64_t, uint64_t>> queue;
    std::atomic<bool> done{false};
    DownloadOptions o;
    o.timeouts = {30, 30};
    o.progress = [&](uint64_t soFar, uint64_t total) {
      std::lock_guard<std::mutex> lock(m);
      queue.emplace_back(soFar, total);
      cv.notify_one();
    };
    std::thread worker([&] {
      transfer.download(loopback().server(), "big.bin", target, o);
      done = true;
      cv.notify_one();
    });
    auto last = std::chrono::steady_clock::now();
    int percent = 0;
    while (!done) {
      std::unique_lock<std::mutex> lock(m);
      cv.wait_for(lock, std::chrono::milliseconds(10));
      for (auto [soFar, total] : queue)
        if (total) percent = int(100 * soFar / total);
      reports += int64_t(queue.size());
      queue.clear();
      lock.unlock();
      auto now = std::chrono::steady_clock::now();
      worst = std::max(worst, std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
    }
    worker.join();
    benchmark::DoNotOptimize(percent);
  }
  state.counters["worst_gap_ms"] = worst;
  state.counters["reports"] = double(reports) / double(state.iterations());
  state.counters["MB/s"] = benchmark::Counter(double(state.iterations() * kBytes) / 1e6, benchmark::Counter::kIsRate);
  files->remove(target);
}
BENCHMARK(BM_OtherThreadDuringDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
