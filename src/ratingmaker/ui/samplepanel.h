#pragma once
// The sample's controls on page 1 of the rating maker: the panel
// `cntselected` ("   Where the data came from   ": both ELO windows and
// their width, the season range, the two counts, the customer export)
// and the row of the
// distribution type `opthtft` with the minute window and "Refresh ".
//
// Their handlers compute nothing: a new setting counts at the next
// sample. Values the window puts into them run no handler. The minute
// window keeps its first minute at or before its last: moving one past
// the other moves the other with it.

#include <QWidget>

#include "ratingmaker/sample.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::ratingmaker::ui {

class SamplePanel : public QWidget {
  Q_OBJECT

 public:
  explicit SamplePanel(QWidget* parent = nullptr);

  // The controls as the opening sets them (no handler runs); the spinners
  // that the range and the type switch off are disabled.
  void setSettings(const SampleSettings& s);
  SampleSettings settings() const;

  void setEloLabel(const QString& text);
  // The counts of a sample: N1 and N2, N2 red below 10.
  void showCounts(int played, int games);
  // The reset of the page: both count labels black.
  void resetColours();

  QWidget* selectedPanel() const { return selected_; }  // cntselected
  QPushButton* refreshButton() const { return refresh_; }
  // The customer export's button `cmdExport` and its "Delete all
  // previous records" (`chkexport`, unticked at each opening).
  QPushButton* exportButton() const { return export_; }
  bool deleteEarlier() const;

 signals:
  void refreshClicked();
  void exportClicked();

 private:
  void typeChanged(int id);
  void rangeChanged(int index);
  void minuteChanged(bool first);

  QWidget* selected_ = nullptr;
  QCheckBox* homeElo_ = nullptr;
  QCheckBox* awayElo_ = nullptr;
  zelkor::ui::SpinBox* eloWidth_ = nullptr;
  QLabel* elo_ = nullptr;
  QComboBox* season_ = nullptr;
  zelkor::ui::SpinBox* last_ = nullptr;
  QLabel* played_ = nullptr;
  QLabel* games_ = nullptr;
  QButtonGroup* type_ = nullptr;
  zelkor::ui::SpinBox* first_ = nullptr;
  zelkor::ui::SpinBox* lastMinute_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* export_ = nullptr;
  QCheckBox* deleteEarlier_ = nullptr;
};

}  // namespace zelkor::ratingmaker::ui
