#include "live/ui/liverefreshrunner.h"

#include "data/servers.h"
#include "data/shippedtables.h"
#include "platform/text.h"
#include <QWidget>

#include "ui/backgroundtransfer.h"
#include "ui/refusals.h"

namespace zelkor::live::ui {

LiveRefreshRunner::LiveRefreshRunner(Context& ctx, LiveEngine& engine, LiveRefreshView& view, QObject* parent)
    : QObject(parent), ctx_(ctx), engine_(engine), view_(view) {
  bounds_.timeouts = {60, 30};
  bounds_.limits.deadlineSeconds = 90;
  transfer_ = new zelkor::ui::BackgroundTransfer(this);
}

LiveRefreshRunner::~LiveRefreshRunner() = default;

void LiveRefreshRunner::setEscScope(QWidget* scope) { transfer_->setEscScope(scope); }

void LiveRefreshRunner::cancel() {
  stopped_ = true;
  transfer_->cancel();
}

bool LiveRefreshRunner::run() {
  if (running_) return false;
  running_ = true;
  stopped_ = false;
  counts_ = {};
  refresh_.reset();
  downloadedGames_.reset();
  try {
    keptGame_ = view_.currentGame();
    startMs_ = ctx_.clock().milliseconds();
    view_.showRefreshing(true);
    refresh_.emplace(ctx_, engine_, view_.panel(), view_.beepOnGoal());
    // The grid keeps the rows it shows until the games are computed; only
    // a new list is not the grid's to keep, and it is shown at once.
    if (ctx_.state().live.vpgamestoday) {
      view_.unbindGrid();
      refresh_->buildList();
      rebind(keptGame_);
    } else {
      refresh_->buildList();
    }
    // The refresh is timed from here: the list and the history are not its.
    startMs_ = ctx_.clock().milliseconds();
    refresh_->begin();
    view_.showCaptions(refresh_->captions());
  } catch (const std::exception& e) {
    // A refusal, told in its own words, ends the refresh as a stop does.
    const bool refused = zelkor::ui::tellRefusal(ctx_.prompter(), "Info", e);
    if (refused) {
      stopped_ = true;
      view_.switchAutoRefreshOff();
    }
    end(!refused);
    return true;
  }
  if (refresh_->currentDate())
    download(1);
  else
    compute();
  return true;
}

void LiveRefreshRunner::download(int attempt) {
  std::string remote;
  const FtpServer server = liveDataServer(ctx_, &remote);
  if (!hasAccount(server) || server.host.empty()) {
    downloaded(false);
    return;
  }
  Context* ctx = &ctx_;
  const Path target = ctx_.folders().work / ctx_.state().live.vpdestinlive;
  const uint64_t limitKb = limitKb_;
  const bool started = transfer_->start(
      [ctx, server, remote, target, limitKb](const TransferOptions& options) {
        DownloadOptions d;
        static_cast<TransferOptions&>(d) = options;
        d.limitKb = limitKb;
        d.check = [ctx](const Path& temporary) { checkLiveScoreFile(ctx->files(), temporary); };
        ctx->transfer().download(server, remote, target, d);
      },
      bounds_,
      [this, attempt](std::exception_ptr failure) {
        if (!failure) {
          downloaded(true);
          return;
        }
        bool cancelled = stopped_;
        try {
          std::rethrow_exception(failure);
        } catch (const TransferFailure& f) {
          cancelled = cancelled || f.kind() == TransferError::Cancelled;
        } catch (const std::exception&) {
        }
        if (cancelled) {
          stopped_ = true;
          downloaded(false);
        } else if (attempt == 1) {
          download(2);  // once more at once
        } else {
          downloaded(false);
        }
      });
  if (!started) downloaded(false);
}

void LiveRefreshRunner::downloaded(bool ok) {
  LiveScoresRead read;
  try {
    read = readLiveScores(ctx_.files(), ctx_.folders().work / ctx_.state().live.vpdestinlive);
  } catch (const std::exception&) {
    end(true);
    return;
  }
  // A failed download says so first, since the time noted beside the file
  // it falls back on; a file cut to its first games, next.
  const Path file = ctx_.folders().work / ctx_.state().live.vpdestinlive;
  if (ok) {
    try {
      noteLiveScoresTime(ctx_.files(), file, ctx_.clock().now());
    } catch (const std::exception&) {
      // The scores are good all the same; a later failure says no time.
    }
    view_.showUpdateFail(read.cut ? kLiveScoresCut : "");
  } else {
    const std::optional<DateTime> since =
        read.scores ? liveScoresTime(ctx_.files(), file) : std::optional<DateTime>();
    view_.showUpdateFail(notUpdatedText(since, ctx_.clock().today()));
  }
  // The games whose readings this refresh keeps beside the file: those of
  // a good download, the only ones a later fallback on it reads again.
  if (ok && read.scores) {
    downloadedGames_.emplace();
    for (const auto& score : *read.scores) downloadedGames_->insert(score.first);
  }
  refresh_->useScores(std::move(read.scores));
  compute();
}

void LiveRefreshRunner::compute() {
  bool failed = false;
  try {
    // A row chosen during the download is the one to keep.
    keptGame_ = view_.currentGame();
    view_.unbindGrid();
    const int rows = ctx_.tables().at(slot::meciurilive).count();
    view_.barBegin(rows + 1);
    struct BarEnd {
      LiveRefreshView& v;
      ~BarEnd() { v.barEnd(); }
    } barEnd{view_};
    counts_ = refresh_->compute([this] { return stopped_ || view_.escPressed(); },
                                [this](int rec) { view_.barStep(rec); });
    if (counts_.stopped) stopped_ = true;
    if (stopped_) view_.switchAutoRefreshOff();
    refresh_->finish();
  } catch (const std::exception& e) {
    failed = !zelkor::ui::tellRefusal(ctx_.prompter(), "Info", e);
    if (!failed) {
      stopped_ = true;
      view_.switchAutoRefreshOff();
    }
  }
  end(failed);
}

void LiveRefreshRunner::end(bool failed) {
  // Each step on its own: one that fails leaves the others to be done.
  try {
    view_.showRefreshing(false);
  } catch (const std::exception&) {
  }
  if (failed) {
    stopped_ = true;
    try {
      view_.switchAutoRefreshOff();
    } catch (const std::exception&) {
    }
    ctx_.prompter().tell(Icon::Information, "Info", kLiveRestart);
  }
  try {
    interval_ = nextInterval(startMs_, ctx_.clock().milliseconds(), view_.autoRefresh(), stopped_);
    view_.armTimer(interval_);
  } catch (const std::exception&) {
  }
  try {
    rebind(keptGame_);
  } catch (const std::exception&) {
  }
  // The readings of the games of a good download, as far as the games got.
  if (downloadedGames_) {
    try {
      engine_.saveReadings(ctx_.files(), ctx_.folders().work / ctx_.state().live.vpdestinlive,
                           [this](const std::string& code) { return downloadedGames_->count(code) > 0; });
    } catch (const std::exception&) {
      // The refresh stands; a window opened again may tell these goals again.
    }
  }
  refresh_.reset();
  running_ = false;
  emit finished();
}

void LiveRefreshRunner::rebind(std::string_view currentGame) {
  const Table* games = ctx_.tables().find(slot::meciurilive);
  if (!games) return;
  const TableView v = filter_.view(ctx_, *games);
  int current = 0;
  if (!currentGame.empty()) {
    const Field code = games->field("codmeci");
    for (int i = 0; i < v.size(); ++i)
      if (text::trim(games->raw(code, v.rows[size_t(i)])) == currentGame) {
        current = i;
        break;
      }
  }
  view_.bindGrid(v, current);
}

bool LiveRefreshRunner::applyFilter(int scoreEntry, int favouriteEntry, int spnmin1, int spnmin2) {
  if (!filter_.choose(ctx_, scoreEntry, favouriteEntry, spnmin1, spnmin2)) return false;
  rebind();
  return true;
}

}  // namespace zelkor::live::ui
