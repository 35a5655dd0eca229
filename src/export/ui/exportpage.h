#pragma once
// The data export page `pagReports` (page 8 of the main window): the
// leagues, seasons or a date range, the columns, the goal figures, the
// played-only box, the file type and the sort list of the database
// exports, with "Save As Default" / "Load Default" of the whole choice
// under `ExportSaveAsDefault`. It computes nothing when shown; its
// controls keep their values while the window is open.

#include <array>
#include <vector>

#include "data/context.h"
#include "export/database.h"
#include "export/selection.h"
#include "ui/page.h"

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QListWidget;
class QRadioButton;

namespace zelkor::exporting::ui {

class DataExportPage : public zelkor::ui::Page {
  Q_OBJECT

 public:
  explicit DataExportPage(Context& ctx, QWidget* parent = nullptr);
  ~DataExportPage() override;

  // The season boxes up to the release's current season and every control
  // at its start value; the main window runs it once its tables are open.
  void init();

  // The controls as a choice, and set from one (no handler runs).
  DataSelection selection() const;
  void setSelection(const DataSelection& s);

  // ---- handlers ----
  void selectAllLeagues(bool tick);         // `cmdlgselall`, `cmdlgdesellall`
  void myLeaguesChanged(bool ticked);       // `chkMyLeagues.InteractiveChange`
  void myLeaguesListChosen(int list);       // `optmyleagues.InteractiveChange`, 1-8
  void selectAllSeasons(bool tick);         // `cmdsznsellall`, `cmdszndesellall`
  void periodChanged(bool ticked);          // `chkperiod.InteractiveChange`
  void selectAllColumns(bool tick);         // `cmdcolselall`, `cmdcoldesellall`
  void minutesChanged(bool ticked);         // `col36.InteractiveChange`
  void moveSortKey(int by);                 // `cmdup` (-1), `cmddown` (+1)
  void saveAsDefault();                     // `cmdsaveas`
  void loadDefault();                       // `cmdloadas`
  void exportDatabase();                    // `cmdexport`
  void exportFelk();                        // `cmdexportfelk`

 protected:
  void compute() override {}

 private:
  QWidget* buildLeagues();
  QWidget* buildSeasons();
  QWidget* buildColumns();
  QWidget* buildOptions();

  Context& ctx_;
  DatabaseExporter exporter_;
  int currentSeason_ = 25;
  std::vector<QCheckBox*> leagues_;   // by league record
  std::vector<QCheckBox*> seasons_;   // szn05 on
  QGridLayout* seasonGrid_ = nullptr;
  std::array<QCheckBox*, kColumnBoxes + 1> columns_{};
  QCheckBox* myLeagues_ = nullptr;
  std::array<QRadioButton*, 8> lists_{};
  QCheckBox* period_ = nullptr;
  QDateEdit* first_ = nullptr;
  QDateEdit* last_ = nullptr;
  QRadioButton* average_ = nullptr;
  QRadioButton* total_ = nullptr;
  QRadioButton* homeAway_ = nullptr;
  QRadioButton* split_ = nullptr;
  QCheckBox* played_ = nullptr;
  QListWidget* sort_ = nullptr;
  QRadioButton* excel_ = nullptr;
  QRadioButton* text_ = nullptr;
};

}  // namespace zelkor::exporting::ui
