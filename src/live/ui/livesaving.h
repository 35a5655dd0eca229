#pragma once
// What the live window's export and auto-save controls do: three ways of
// keeping what the window shows, each writing the 24 columns of
// live/export.h in the format `optexport` chooses, atomically (a failed
// write leaves any older file whole).
//
// - Export (`cmdexport`): the question of its source and format, the save
//   dialog ("ZelkorLiveStats.csv" / ".xls"), the write through the export
//   service; a collection past an Excel sheet is refused with its count and
//   CSV offered. Cancel anywhere writes nothing and leaves the button grey.
// - Save (`cmdinstantsave`): no question, no dialog: `Export/` and the
//   name of the clock (live/export.h), the folder made when missing. It
//   never empties the collection.
// - The timed save (`instantsave`, each tick of TimerSave): Save's action,
//   then the collection emptied, only when the file was committed. Past a
//   sheet's rows an "xls" timed save writes the CSV form (the same name
//   with ".csv") and says so beside the save controls (`lbltimedsave`)
//   instead of in a box, so the refresh goes on; its other failures keep
//   their box.
// - "Auto save every  .... minutes": a change stops TimerSave, puts the
//   minutes at 0 and enables them only while checked; minutes N from 1 to
//   30 restart TimerSave at N minutes, 0 stops it.
// After a committed write `vpexportsaved` is 1 and the button flashes green
// for a second; a failure or refusal tells "Please be sure the file where
// you want to export is not open!" (error icon, title "Export") with its
// cause and flashes red. Boxes stand under the window's BoxScope, so no
// refresh or tick runs under them.

#include <QObject>

#include "data/context.h"
#include "export/service.h"
#include "live/export.h"

namespace zelkor::live::ui {

class LiveWindow;

inline constexpr const char* kLiveExportFailure = "Please be sure the file where you want to export is not open!";
inline constexpr const char* kTimedSaveAsCsv =
    "The last timed save held more rows than a sheet takes: it was written as CSV.";

// A job that writes `source` (which must outlive it): the field names as
// the first row or line, then one row per record.
exporting::ExportJob liveExportJob(const LiveExportSource& source, bool xls);

class LiveSaving : public QObject {
  Q_OBJECT

 public:
  LiveSaving(Context& ctx, LiveWindow& window);

  // `cmdexport`.
  exporting::Outcome exportTable();
  // `cmdinstantsave`: true when the file was committed.
  bool save();
  // `instantsave`: the save, then the collection emptied after a commit.
  bool timedSave();
  // The file of the last committed save.
  const Path& lastSaved() const { return lastSaved_; }

 private:
  bool xls() const;
  bool autoSave() const;
  // The job to `Export/` under the clock's name in its format; a failure
  // tells the box and flashes red. True when the file was committed.
  bool write(const exporting::ExportJob& job);
  LiveExportSource source();
  void autoSaveToggled(bool on);
  void minutesChanged(int minutes);

  Context& ctx_;
  LiveWindow& window_;
  Path lastSaved_;
};

}  // namespace zelkor::live::ui
