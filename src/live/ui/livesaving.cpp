/*
 * Turns the live window's records into a file, by dialog, by button or by timer. Each way first
 * gives up while the window is busy, then takes a LiveExportSource, wraps it in a job and passes
 * the job to the export service or to write(). The job's writer only refers to the source, so each
 * method keeps it in a local until the file is done. The check box and the minutes save nothing
 * themselves: they set the window's save interval, whose tick leads to timedSave().
 */
#include "live/ui/livesaving.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "live/ui/livecontrols.h"
#include "live/ui/livewindow.h"
#include "ui/flashbutton.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::live::ui {

namespace {

const QColor kDone(0, 255, 0);
const QColor kFailed(255, 0, 0);
constexpr int64_t kMinuteMs = 60000;

}  // namespace

exporting::ExportJob liveExportJob(const LiveExportSource& source, bool xls) {
  exporting::ExportJob job;
  job.format = xls ? exporting::Format::Xls : exporting::Format::Csv;
  job.proposedName = std::string(exportProposedName(xls));
  job.failureText = kLiveExportFailure;
  // Past a sheet's rows the collection is offered as CSV: nothing is cut.
  job.textFormAllowed = true;
  job.textForm = exporting::Format::Csv;
  job.rows = int(source.records.size());
  job.columns = int(liveExportColumns().size());
  job.write = [&source](exporting::Sheet& sheet) {
    exporting::writeFields(sheet, *source.table, liveExportColumns(), source.records);
  };
  return job;
}

LiveSaving::LiveSaving(Context& ctx, LiveWindow& window) : QObject(&window), ctx_(ctx), window_(window) {
  LiveControls* c = window_.controls();
  connect(c->cmdexport, &QPushButton::clicked, this, [this] { exportTable(); });
  connect(c->cmdinstantsave, &QPushButton::clicked, this, [this] { save(); });
  connect(c->chkautosave, &QCheckBox::toggled, this, &LiveSaving::autoSaveToggled);
  connect(c->spnautosave, &QSpinBox::valueChanged, this, &LiveSaving::minutesChanged);
}

// The group's ids count from 1 ("csv" 1, "xls" 2); any other answer, such as -1 with nothing
// checked, means CSV.
bool LiveSaving::xls() const { return window_.controls()->optexport->checkedId() == 2; }
bool LiveSaving::autoSave() const { return window_.controls()->chkautosave->isChecked(); }

LiveExportSource LiveSaving::source() {
  std::vector<int> shown;
  const zelkor::ui::TableModel& m = window_.grid()->tableModel();
  // An unbound grid gives an empty list; a bound one gives its record numbers in the order of its
  // rows, so the filter and sort in force carry over.
  if (m.table()) {
    shown.reserve(size_t(m.rowCount()));
    for (int row = 0; row < m.rowCount(); ++row) shown.push_back(m.recordAt(row));
  }
  return exportSource(ctx_.tables(), autoSave(), std::move(shown));
}

exporting::Outcome LiveSaving::exportTable() {
  if (window_.busy()) return exporting::Outcome::Cancelled;
  const LiveExportSource src = source();
  exporting::ExportJob job = liveExportJob(src, xls());
  job.question = exportQuestion(autoSave(), xls());
  exporting::ExportResult r;
  {
    const LiveWindow::BoxScope box(window_);
    exporting::guarded(ctx_.prompter(), [&] { r = exporting::runExport(ctx_.prompter(), ctx_.files(), std::move(job)); });
  }
  QPushButton* button = window_.controls()->cmdexport;
  switch (r.outcome) {
    case exporting::Outcome::Written:
      // askToClose() reads this: once it is 1, closing asks the plain question without the
      // warning.
      ctx_.state().live.vpexportsaved = 1;
      zelkor::ui::flashButton(button, kDone);
      break;
    case exporting::Outcome::Refused:
    case exporting::Outcome::Failed:
      zelkor::ui::flashButton(button, kFailed);
      break;
    case exporting::Outcome::Cancelled:
      break;
  }
  return r.outcome;
}

bool LiveSaving::save() {
  if (window_.busy()) return false;
  const LiveExportSource src = source();
  return write(liveExportJob(src, xls()));
}

bool LiveSaving::write(const exporting::ExportJob& job) {
  QPushButton* button = window_.controls()->cmdinstantsave;
  Files& files = ctx_.files();
  const Path& folder = ctx_.folders().exports;
  try {
    // Inside the try, so a folder that cannot be made is told in the same box as a failed write.
    if (!files.isDirectory(folder)) files.createDirectories(folder);
    // The name follows job.format, not the option button: a timed save may have switched an "xls"
    // job to CSV.
    const Path file = freeSaveName(files, folder, ctx_.clock().now(), job.format == exporting::Format::Xls);
    // Past a sheet's rows this throws before anything is written.
    exporting::writeJob(files, job, file);
    // Reached only after a completed write; after a failure lastSaved() still names the earlier
    // file.
    lastSaved_ = file;
  } catch (const std::exception& e) {
    {
      const LiveWindow::BoxScope box(window_);
      ctx_.prompter().tell(Icon::Error, "Export", std::string(kLiveExportFailure) + "\n" + e.what());
    }
    zelkor::ui::flashButton(button, kFailed);
    return false;
  }
  ctx_.state().live.vpexportsaved = 1;
  zelkor::ui::flashButton(button, kDone);
  return true;
}

bool LiveSaving::timedSave() {
  if (window_.busy()) return false;
  const LiveExportSource src = source();
  exporting::ExportJob job = liveExportJob(src, xls());
  // Past a sheet's rows the box of Save would come back at every tick, hold
  // the refresh while it stands and never save again: the rows go out in
  // the CSV form instead, and the caption says so.
  const bool asText = !exporting::limitText(job).empty();
  if (asText) job.format = job.textForm;
  QLabel* caption = window_.controls()->lbltimedsave;
  const bool written = write(job);  // when not, the rows wait for the next tick
  // The source was taken from these tables, so neither it nor the job may be used after this.
  if (written) emptyCollection(ctx_.tables());
  caption->setText(written && asText ? kTimedSaveAsCsv : "");
  caption->setVisible(written && asText);
  return written;
}

void LiveSaving::autoSaveToggled(bool on) {
  window_.setSaveInterval(0);
  zelkor::ui::SpinBox* minutes = window_.controls()->spnautosave;
  {
    // The interval is already 0, so minutesChanged() need not run. Checking the box alone starts
    // no saving until the minutes are raised.
    const QSignalBlocker block(minutes);
    minutes->setValue(0);
  }
  minutes->setEnabled(on);
}

void LiveSaving::minutesChanged(int minutes) {
  // 5 minutes give 300,000 ms; 0 gives 0, which stops TimerSave.
  window_.setSaveInterval(minutes >= 1 && minutes <= 30 ? minutes * kMinuteMs : 0);
}

}  // namespace zelkor::live::ui
