#pragma once
// The league and season selector above the league tree: the league list
// `cmbleague` (the leagues of My leagues list 9), the season list
// `cmbseason` and the button `cmdselect` "Select", in a frame. Choosing an
// item in either list applies the selection at once, as "Select" does.
// The lists are fixed drop-down lists: nothing can be typed into them.

#include <QFrame>

#include <vector>

#include "app/selector.h"
#include "data/release.h"

class QComboBox;
class QPushButton;

namespace zelkor::app {

class LeagueSelector : public QFrame {
  Q_OBJECT

 public:
  explicit LeagueSelector(QWidget* parent = nullptr);

  // `cmbleague.Init`: the league list anew, on its first item. The season
  // list is filled once, from the release.
  void setLeagues(const std::vector<SelectorLeague>& leagues);
  void setSeasons(const std::vector<SeasonItem>& seasons);
  bool empty() const;

  QComboBox* cmbleague() const { return league_; }
  QComboBox* cmbseason() const { return season_; }
  QPushButton* cmdselect() const { return select_; }
  QString leagueText() const;
  QString seasonCode() const;

 signals:
  // The league list's text and the season list's code.
  void selected(const QString& leagueText, const QString& seasonCode);

 private:
  void apply();

  QComboBox* league_;
  QComboBox* season_;
  QPushButton* select_;
};

}  // namespace zelkor::app
