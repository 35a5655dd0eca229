/*
 * Runs the suggestions download in two ways: quietly in the background at set-up, and behind a
 * waiting window on a click. Two flags keep them apart: one remembers a click that came during the
 * set-up, the other blocks a second click while one is being served. Both ways put their result
 * into the same last fetch.
 */
#include "app/ui/suggestionsdownload.h"

#include <QWidget>

#include "app/ui/transferdialog.h"

namespace zelkor::app {

SuggestionsDownload::SuggestionsDownload(Context& ctx, QWidget* window, std::function<void()> openToday,
                                         QObject* parent)
    : QObject(parent), ctx_(ctx), window_(window), openToday_(std::move(openToday)), background_(this) {}

void SuggestionsDownload::setUp() {
  if (background_.running()) return;
  SuggestionsJob job = suggestionsJob(ctx_, false);
  if (!job.download) {
    setUpEnded();
    return;
  }
  // Transfer and files are taken from the context before the start, so the background job doesn't
  // touch the context itself.
  Transfer& transfer = ctx_.transfer();
  Files& files = ctx_.files();
  // Shared by the job and the end callback, so the result outlives this function.
  auto fetched = std::make_shared<SuggestionsFetch>();
  background_.start(
      [&transfer, &files, job, fetched](const TransferOptions& options) {
        SuggestionsJob j = job;
        j.options = options;
        *fetched = fetchSuggestions(transfer, files, j);
      },
      job.options,
      [this, fetched](std::exception_ptr) {
        // The error is ignored; a job that failed before storing a result leaves the default one
        // here.
        last_ = *fetched;
        setUpEnded();
      });
}

void SuggestionsDownload::setUpEnded() {
  emptyTodayTables(ctx_);
  emit setUpDone();
  if (clickPending_) {
    // Cleared first, because click() returns at once while a click is pending.
    clickPending_ = false;
    click();
  }
}

void SuggestionsDownload::click() {
  if (clicking_ || clickPending_) return;
  if (background_.running()) {
    clickPending_ = true;
    background_.cancel();
    return;
  }
  clicking_ = true;
  SuggestionsJob job = suggestionsJob(ctx_, true);
  auto fetched = std::make_shared<SuggestionsFetch>();
  if (job.download) {
    Transfer& transfer = ctx_.transfer();
    Files& files = ctx_.files();
    TransferDialog wait("Suggestions for today", "Downloading today's suggestions...", window_);
    wait.run(
        [&transfer, &files, job, fetched](const TransferOptions& options) {
          SuggestionsJob j = job;
          j.options = options;
          *fetched = fetchSuggestions(transfer, files, j);
        },
        job.options);
  } else {
    *fetched = fetchSuggestions(ctx_.transfer(), ctx_.files(), job);
  }
  last_ = *fetched;
  clicking_ = false;
  // Stopped by the user: no window.
  const bool opened = !last_.cancelled && suggestionsReady(ctx_);
  if (opened && openToday_) openToday_();
  emit clickDone(opened);
}

}  // namespace zelkor::app
