#pragma once
// The parameter-set statistics export `frmfalzo` on the export skeleton
// (exportscreen.h; zzfrmfalzo):
//
//   Label1
//   League: cmbtara   Period: date1 date2
//   optset "Calculate for:"  (o) "One set of data:"  ( ) "Up to 10 sets of data"
//   Calculate for the last spnlast league games   Calculate for the last spndirect direct games
//   txtsets (the set text, at most 250 characters; enabled with the typed sets)
//   lblwait lblwaitechipa
//   Export  Cancel
//
// Loading sets `vpsets` to zeros and `vptipsets` to 1; opening reads
// `Falzosets` into `txtsets` (the key added empty when missing).
// Export with one set: row 1 of `vpsets` from the spinners, the run, the
// save dialog and "Seems to be OK!". With the typed sets: an empty text
// says "Nothing to calculate here." and stores nothing; otherwise the
// trimmed text is stored, its sets read into `vpsets`, and each set runs
// in turn into `falzo` and the file "L-D.xls" of the working folder
// (replaced without a question, no dialog, no message). A file that
// cannot be written, or a sheet past the format's limits, stops the run
// with the export's message; the files written before stay.

#include "football/matchindex.h"
#include "private/parametersets.h"
#include "private/ui/exportscreen.h"

class QLineEdit;
class QRadioButton;

namespace zelkor::privatescreens::ui {

class ParameterSetWindow : public ExportWindow {
  Q_OBJECT

 public:
  ParameterSetWindow(Context& ctx, football::MatchIndex& index, QWidget* parent);

  QRadioButton* oneSetButton() const { return one_; }
  QRadioButton* typedSetsButton() const { return typed_; }
  zelkor::ui::SpinBox* lastSpinner() const { return spnlast_; }
  zelkor::ui::SpinBox* directSpinner() const { return spndirect_; }
  QLineEdit* setsBox() const { return txtsets_; }

  // `cmdsave`.
  void exportClicked();

 private:
  void run(Context& ctx, const ExportChoices& choices, CustomerRows& rows, int set, RecordCounts* counts = nullptr);
  void runTypedSets();

  football::MatchIndex& index_;
  QRadioButton *one_ = nullptr, *typed_ = nullptr;
  zelkor::ui::SpinBox *spnlast_ = nullptr, *spndirect_ = nullptr;
  QLineEdit* txtsets_ = nullptr;
};

}  // namespace zelkor::privatescreens::ui
