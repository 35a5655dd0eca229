#pragma once
// The daily suggestions window `frmtoday`: today's suggestions and
// accumulator, the suggestions archive and the accumulator archive as the
// lines of one list, with the archives' record and their exports. Lines of
// won suggestions are drawn in a colour of their own, so selecting lines
// never hides which ones won.

#include <QDialog>

#include "betting/suggestions.h"
#include "data/context.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace zelkor::betting::ui {

class SuggestionsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit SuggestionsWindow(Context& ctx, QWidget* parent = nullptr);

  // The four views and the two exports, as their buttons run them.
  void showToday();              // cmdsuggestions
  void showAccumulator();        // cmdAccumulator
  void showArchive();            // cmdarchive
  void showAccumulatorArchive(); // cmdaccarhive
  void exportArchive();          // cmdexport
  void exportAccumulators();     // cmdexportacc

 private:
  void build();
  void fill(const SuggestionPage& page);
  void rangeChosen();
  SuggestionFilter filter() const;
  void showArchiveRecord(const SuggestionPage& page, bool withShare);
  void setTodayLook();

  Context& ctx_;
  Suggestions engine_;
  QListWidget* list_ = nullptr;
  QComboBox* range_ = nullptr;
  QComboBox* market_ = nullptr;
  QDateEdit* first_ = nullptr;
  QDateEdit* last_ = nullptr;
  QLabel *games_ = nullptr, *bets_ = nullptr, *avgOdds_ = nullptr, *profit_ = nullptr, *roi_ = nullptr,
         *betsWon_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* exportAcc_ = nullptr;
};

}  // namespace zelkor::betting::ui
