#pragma once
// The "Virtual League" sub-page `Page1`: Show the next round(s), Play
// with final results or minute by minute, Refresh the tables, Manage/Reset
// (the settings page) and the own team with its help. The games list and
// the standings are the page's own grids.
//
// Play is enabled only by Show the next round(s); it ends disabled, and a
// refresh of the tables, the Tables button and a team click in the
// standings (which all replace the games list) disable it too. Esc stops
// a play.

#include <QWidget>

#include <cstdint>
#include <optional>

#include "football/similar.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zelkor::tables::ui {

class TablesPage;

class VirtualLeaguePanel : public QWidget {
  Q_OBJECT

 public:
  explicit VirtualLeaguePanel(TablesPage& page);

  // `cmdshownextround`, `cmdplay`, `cmdrefresh`, `cmdVirtual`.
  void showNextRound();
  void play();
  void refreshTables();
  void manage();
  // `Init` of `cmbmyteamv`: the virtual teams, the first one the own team.
  void initMyTeamList();
  void disablePlay();
  bool playEnabled() const;

  // For tests: the pause after the wait window (1 second) and a fixed seed
  // for the draws (none: from the clock).
  void setShowPause(int ms) { showPauseMs_ = ms; }
  void setPlaySeed(std::optional<uint64_t> seed) { seed_ = seed; }
  football::SimilarGames& similarGames() { return similar_; }

 private:
  void myTeamChosen(int index);
  void helpChosen(int index);
  void setPlaying(bool playing);

  TablesPage& page_;
  QPushButton* cmdshownextround_ = nullptr;
  QCheckBox* chkgames_ = nullptr;
  QButtonGroup* optplay_ = nullptr;
  QPushButton* cmdplay_ = nullptr;
  QLabel* lblmin_ = nullptr;
  QPushButton* cmdrefresh_ = nullptr;
  QPushButton* cmdVirtual_ = nullptr;
  QComboBox* cmbmyteamv_ = nullptr;
  QComboBox* cmbmyteamhelp_ = nullptr;
  football::SimilarGames similar_;
  int showPauseMs_ = 1000;
  std::optional<uint64_t> seed_;
};

}  // namespace zelkor::tables::ui
