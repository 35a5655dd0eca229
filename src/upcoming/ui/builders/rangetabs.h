#pragma once
// The tab frame `pgffiltersupcoming`: "Range" and "Odds" of the home side
// (Page1, Page2) and of the away side (Page3, Page4). The pages show the
// Builder model's looks and hand the user's choices to its handlers.

#include <QTabWidget>

#include <array>
#include <functional>

#include "upcoming/builders/builder.h"
#include "upcoming/ui/builders/lookbinding.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace zelkor::ui {
class SpinBox;
}

namespace zelkor::upcoming::ui {

struct RangePage {
  QWidget* page = nullptr;
  QButtonGroup *scope = nullptr, *period = nullptr, *venue = nullptr;
  zelkor::ui::SpinBox *lastSeasons = nullptr, *lastGames = nullptr, *minuteFrom = nullptr, *minuteTo = nullptr;
  QComboBox* lastUnit = nullptr;
  QCheckBox* addLastSeason = nullptr;
  QPushButton* help = nullptr;
};

struct OddsPage {
  QWidget* page = nullptr;
  QComboBox *odds1x2 = nullptr, *oddsOu = nullptr;
  QDoubleSpinBox *from1x2 = nullptr, *to1x2 = nullptr, *margin1x2 = nullptr;
  QDoubleSpinBox *fromOu = nullptr, *toOu = nullptr, *marginOu = nullptr;
  QLabel *label1x2 = nullptr, *labelOu = nullptr;
};

class RangeTabs : public QTabWidget {
 public:
  RangeTabs(Builder& builder, std::function<void()> done, std::function<void()> help, QWidget* parent = nullptr);
  void sync();
  void showHelp(bool on);

  std::array<RangePage, 2> range;  // [0] home (Page1), [1] away (Page3)
  std::array<OddsPage, 2> odds;    // [0] Page2, [1] Page4

 private:
  RangePage makeRange(bool home, const std::function<void()>& help);
  OddsPage makeOdds(bool home);
  template <class F>
  auto act(F f) {
    return thenDone(f, done_);
  }

  Builder& b_;
  std::function<void()> done_;
};

}  // namespace zelkor::upcoming::ui
