// The tones through a real sound server that the test starts for itself: a
// PulseAudio daemon with a null sink, whose monitor is recorded while the
// live window's goal tones, its value alarm and the end-of-run signal play
// through the program's own QtSound and Qt's audio output. A server can
// take the way the sink is driven badly (one stopped and started again for
// each tone falls silent after a few), which no fake sink shows: every tone
// must be in the recording, whole and in order.
//
// Skipped only where `pulseaudio` is not installed (a desktop whose sound
// is pipewire-pulse's); scripts/setup installs it everywhere else.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/mainservices.h"
#include "live/refresh.h"
#include "platform/tone.h"
#include "support/testcontext.h"
#include "ui/services.h"
#include "ui/uitest.h"

namespace zelkor::ui {
namespace {

constexpr char kSink[] = "zk_tones";
constexpr int kRate = kToneSampleRate;  // the recording's too, so nothing is resampled

// The programs' environment: the test's folder as their home and runtime
// folder, and no session bus or display to find another server through.
QProcessEnvironment serverEnvironment(const QString& dir) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", dir);
  env.insert("XDG_RUNTIME_DIR", dir);
  for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER"}) env.remove(name);
  return env;
}

QString readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A daemon of the test's own on a socket in `dir`, ended with the object by
// the PID it was started as.
class SoundServer {
 public:
  explicit SoundServer(const QString& dir) : dir_(dir), address_("unix:" + dir + "/native") {
    daemon_.setProcessEnvironment(serverEnvironment(dir));
    daemon_.setWorkingDirectory(dir);
    daemon_.setStandardOutputFile(dir + "/daemon.log");
    daemon_.setStandardErrorFile(dir + "/daemon.log", QIODevice::Append);
    daemon_.start("pulseaudio", {"-n", "--daemonize=no", "--use-pid-file=no", "--realtime=no", "--high-priority=no",
                                 "--exit-idle-time=30", "-L", QString("module-null-sink sink_name=") + kSink, "-L",
                                 "module-native-protocol-unix socket=" + dir + "/native auth-anonymous=1"});
  }
  ~SoundServer() { end(daemon_); }

  const QString& address() const { return address_; }
  QString log() const { return readAll(dir_ + "/daemon.log"); }

  // Until the server answers, or the deadline: why not, or empty.
  QString waitReady(int ms) {
    if (!daemon_.waitForStarted(ms)) return "pulseaudio did not start: " + daemon_.errorString();
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
      if (daemon_.state() != QProcess::Running) return "pulseaudio ended:\n" + log();
      QProcess info;
      info.setProcessEnvironment(serverEnvironment(dir_));
      info.start("pactl", {"-s", address_, "info"});
      if (!info.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1)))) {
        end(info);
        break;
      }
      if (info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0) return {};
      QTest::qWait(50);
    }
    return "pactl info had no answer from the server:\n" + log();
  }

  // Asks the process to end by its PID, and makes sure it did.
  static void end(QProcess& p) {
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(5000)) {
      p.kill();
      p.waitForFinished(5000);
    }
  }

 private:
  QString dir_, address_;
  QProcess daemon_;
};

// What the sink plays, recorded from its monitor into a file, 16-bit mono.
class Recorder {
 public:
  Recorder(const QString& dir, const QString& address) : file_(dir + "/monitor.raw") {
    parec_.setProcessEnvironment(serverEnvironment(dir));
    parec_.setStandardOutputFile(file_);
    parec_.setStandardErrorFile(dir + "/parec.log");
    parec_.start("parec", {"-s", address, "-d", QString(kSink) + ".monitor", "--raw", "--format=s16le",
                           "--rate=" + QString::number(kRate), "--channels=1", "--latency-msec=20"});
    parec_.waitForStarted(10000);
  }
  ~Recorder() { SoundServer::end(parec_); }

  bool running() { return parec_.state() == QProcess::Running; }
  void stop() { SoundServer::end(parec_); }

  std::vector<int16_t> samples() const {
    QFile f(file_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    std::vector<int16_t> s(size_t(b.size()) / sizeof(int16_t));
    std::copy_n(reinterpret_cast<const char*>(b.constData()), s.size() * sizeof(int16_t),
                reinterpret_cast<char*>(s.data()));
    return s;
  }

 private:
  QString file_;
  QProcess parec_;
};

struct Heard {
  double startMs = 0, lengthMs = 0, hz = 0;
};

// The tones of a recording: each stretch whose level stays at or above half
// the loudest, measured sample by sample at its edges. Tones written one
// after the other stay apart, as each fades to nothing at its ends.
std::vector<Heard> tonesIn(const std::vector<int16_t>& s) {
  constexpr size_t kBlock = kRate / 1000;  // about a millisecond, longer than half the lowest period
  std::vector<int> level(s.size() / kBlock);
  for (size_t b = 0; b < level.size(); ++b)
    for (size_t i = b * kBlock; i < (b + 1) * kBlock; ++i) level[b] = std::max(level[b], std::abs(int(s[i])));
  const int peak = level.empty() ? 0 : *std::max_element(level.begin(), level.end());
  std::vector<Heard> out;
  if (peak < 1000) return out;  // silence
  const int half = peak / 2;
  for (size_t b = 0; b < level.size();) {
    if (level[b] < half) {
      ++b;
      continue;
    }
    size_t e = b;
    while (e < level.size() && level[e] >= half) ++e;
    size_t first = b * kBlock, last = e * kBlock - 1;
    while (std::abs(int(s[first])) < half) ++first;
    while (std::abs(int(s[last])) < half) --last;
    int crossings = 0;
    for (size_t i = first + 1; i <= last; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    const double seconds = double(last - first + 1) / kRate;
    out.push_back({1000.0 * double(first) / kRate, 1000.0 * seconds, crossings / 2.0 / seconds});
    b = e;
  }
  return out;
}

std::string describe(const std::vector<Heard>& tones) {
  std::ostringstream o;
  o.precision(1);
  o << std::fixed;
  for (const Heard& t : tones) o << "  at " << t.startMs << " ms: " << t.lengthMs << " ms of " << t.hz << " Hz\n";
  return o.str();
}

struct Played {
  int hz, ms;
  bool afterPrevious;  // asked for right behind the one before: heard without a pause
};

// The program's sound, noting each tone it is asked for.
struct NotedSound : Sound {
  QtSound sound;
  std::vector<Played> played;
  bool sequenceStarts = true;
  void beep(int hz, int ms) override {
    sound.beep(hz, ms);
    played.push_back({hz, ms, !std::exchange(sequenceStarts, false)});
  }
};

TEST(ToneServer, EveryToneOfTheProgramsSequencesIsHeardWhole) {
  if (QStandardPaths::findExecutable("pulseaudio").isEmpty())
    GTEST_SKIP() << "pulseaudio is not installed (a desktop whose sound server is pipewire-pulse): the tones "
                    "cannot be played through a server of the test's own";
  for (const char* tool : {"pactl", "parec"})
    ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " is missing (pulseaudio-utils)";

  zelkor::testing::TestContext tc("zk-tones");
  const QString dir = QString::fromStdString((tc.dir() / "pulse").string());
  std::filesystem::create_directory(dir.toStdString());
  ASSERT_EQ(::chmod(dir.toLocal8Bit().constData(), 0700), 0);

  SoundServer server(dir);
  const QString notReady = server.waitReady(15000);
  ASSERT_TRUE(notReady.isEmpty()) << notReady.toStdString();
  // Qt finds its server through this at its first look at the devices.
  ASSERT_EQ(::setenv("PULSE_SERVER", server.address().toLocal8Bit().constData(), 1), 0);
  ASSERT_TRUE(defaultToneSink()) << "Qt sees no output on the server:\n" << server.log().toStdString();

  Recorder recorder(dir, server.address());
  // Recording, and silent, before the first tone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.running() || recorder.samples().size() >= kRate / 5; }, 15000))
      << "parec recorded nothing:\n" << readAll(dir + "/parec.log").toStdString();
  ASSERT_TRUE(recorder.running()) << "parec ended:\n" << readAll(dir + "/parec.log").toStdString();
  ASSERT_TRUE(tonesIn(recorder.samples()).empty());

  // What the program plays: the live window's goal tone at each goal, its
  // value alarm, and the end-of-run signal of the Upcoming page.
  NotedSound noted;
  Services services;
  services.sound = &noted;
  Context& ctx = tc.open(services);
  for (int goal = 0; goal < 12; ++goal) {
    noted.sequenceStarts = true;
    ctx.sound().beep(live::kGoalTone, live::kGoalToneMs);
    QTest::qWait(1500);
  }
  noted.sequenceStarts = true;
  for (int tone : live::kAlertTones) ctx.sound().beep(tone, live::kAlertToneMs);
  QTest::qWait(1500);
  noted.sequenceStarts = true;
  ctx.state().options.vpbeep = 1;
  endOfCalculationSignal(ctx);
  const std::vector<Played>& played = noted.played;
  ASSERT_EQ(played.size(), 12 + live::kAlertTones.size() + 4);

  // Until every tone has played and the last is in the recording with some
  // silence after it.
  std::vector<Heard> heard;
  (void)QTest::qWaitFor(
      [&] {
        if (noted.sound.playing()) return false;
        const std::vector<int16_t> s = recorder.samples();
        heard = tonesIn(s);
        return heard.size() >= played.size() &&
               1000.0 * double(s.size()) / kRate > heard.back().startMs + heard.back().lengthMs + 300;
      },
      10000);
  EXPECT_FALSE(noted.sound.playing()) << "tones still queued 10 s after the last";
  heard = tonesIn(recorder.samples());
  recorder.stop();
  tc.close();

  ASSERT_EQ(heard.size(), played.size()) << "tones heard:\n" << describe(heard);
  for (size_t i = 0; i < played.size(); ++i) {
    SCOPED_TRACE("tone " + std::to_string(i + 1) + "\n" + describe(heard));
    EXPECT_NEAR(heard[i].hz, played[i].hz, played[i].hz * 0.03);
    EXPECT_NEAR(heard[i].lengthMs, played[i].ms, std::max(0.1 * played[i].ms, 10.0)) << "not whole";
    if (played[i].afterPrevious) {
      EXPECT_LT(heard[i].startMs - heard[i - 1].startMs - heard[i - 1].lengthMs, 20.0) << "a pause in a sequence";
    }
  }
}

}  // namespace
}  // namespace zelkor::ui
