/*
 * Runs the virtual league's controls: a round is listed in the page's games grid, its rows are
 * played, and the tables are refreshed around both steps. As a friend of TablesPage the panel
 * works directly on the page's games grid, row list, match index and grid state. Play is enabled
 * by listing a round and disabled again by a refresh or a finished play, so a listing has to come
 * first. The own team's code is kept in the program state, while the help given to it reaches the
 * play through similar_.
 */
#include "tables/ui/virtualleaguepanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/coretables.h"
#include "data/programstate.h"
#include "tables/gameslist.h"
#include "tables/ui/tablespage.h"
#include "tables/virtualleague.h"
#include "tables/worktables.h"
#include "ui/gridview.h"
#include "ui/waitwindow.h"

namespace zelkor::tables::ui {

// Made without a parent, since the page's tab widget takes ownership when the panel is added as a
// tab. The page creates its panels before its grids, so nothing here may touch those grids yet.
VirtualLeaguePanel::VirtualLeaguePanel(TablesPage& page) : QWidget(), page_(page) {
  setObjectName("Page1");
  auto* g = new QGridLayout(this);
  g->setContentsMargins(4, 4, 4, 4);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(4);

  cmdshownextround_ = new QPushButton("Show the next round(s)", this);
  cmdshownextround_->setObjectName("cmdshownextround");
  chkgames_ = new QCheckBox("All remaining games / only the next round", this);
  chkgames_->setObjectName("chkgames");
  chkgames_->setChecked(true);
  auto* mode = new QWidget(this);
  auto* mh = new QHBoxLayout(mode);
  mh->setContentsMargins(0, 0, 0, 0);
  optplay_ = new QButtonGroup(mode);
  optplay_->setObjectName("optplay");
  const char* modes[2] = {"Only the final results", "Minute by minute"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(modes[i], mode);
    r->setObjectName(QString("optplay_%1").arg(i + 1));
    // The ids are 1 and 2; play() takes id 2 as minute by minute.
    optplay_->addButton(r, i + 1);
    mh->addWidget(r);
  }
  optplay_->button(1)->setChecked(true);
  cmdplay_ = new QPushButton("Play the next round(s)", this);
  cmdplay_->setObjectName("cmdplay");
  cmdplay_->setEnabled(false);
  lblmin_ = new QLabel("1", this);
  lblmin_->setObjectName("lblmin");
  QFont big = lblmin_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  lblmin_->setFont(big);
  // Room for two digits and a mark is reserved, so the label keeps its width when the minute goes
  // from 9 to 10.
  lblmin_->setMinimumWidth(lblmin_->fontMetrics().horizontalAdvance("90'") + 8);
  lblmin_->hide();

  cmdrefresh_ = new QPushButton("Refresh the tables", this);
  cmdrefresh_->setObjectName("cmdrefresh");
  cmdVirtual_ = new QPushButton("Manage/Reset  the Virtual League", this);
  cmdVirtual_->setObjectName("cmdVirtual");
  cmbmyteamv_ = new QComboBox(this);
  cmbmyteamv_->setObjectName("cmbmyteamv");
  cmbmyteamv_->setMinimumContentsLength(18);
  cmbmyteamhelp_ = new QComboBox(this);
  cmbmyteamhelp_->setObjectName("cmbmyteamhelp");
  // Eleven entries from 0 to 500; helpChosen() works the points out from the position, so the step
  // of 50 must be the same in both places.
  for (int points = 0; points <= 500; points += 50) cmbmyteamhelp_->addItem(QString("%1").arg(points, 3));
  for (QPushButton* b : {cmdshownextround_, cmdplay_, cmdrefresh_, cmdVirtual_}) b->setAutoDefault(false);

  g->addWidget(cmdshownextround_, 0, 0);
  g->addWidget(chkgames_, 0, 1);
  g->addWidget(mode, 0, 2);
  g->addWidget(cmdplay_, 0, 3);
  g->addWidget(lblmin_, 0, 4);
  g->addWidget(cmdrefresh_, 1, 0);
  g->addWidget(cmdVirtual_, 1, 1);
  auto* own = new QWidget(this);
  auto* oh = new QHBoxLayout(own);
  oh->setContentsMargins(0, 0, 0, 0);
  oh->addWidget(new QLabel("My team:", own));
  oh->addWidget(cmbmyteamv_);
  oh->addSpacing(12);
  oh->addWidget(new QLabel("Help my team : + ELO points", own));
  oh->addWidget(cmbmyteamhelp_);
  g->addWidget(own, 1, 2, 1, 3, Qt::AlignLeft);
  g->setColumnStretch(5, 1);
  g->setRowStretch(2, 1);

  connect(cmdshownextround_, &QPushButton::clicked, this, [this] { showNextRound(); });
  connect(cmdplay_, &QPushButton::clicked, this, [this] { play(); });
  connect(cmdrefresh_, &QPushButton::clicked, this, [this] { refreshTables(); });
  connect(cmdVirtual_, &QPushButton::clicked, this, [this] { manage(); });
  // activated comes from a choice by the user, not from setCurrentIndex or a refill, so
  // initMyTeamList() does not set off a refresh.
  connect(cmbmyteamv_, &QComboBox::activated, this, [this](int i) { myTeamChosen(i); });
  connect(cmbmyteamhelp_, &QComboBox::activated, this, [this](int i) { helpChosen(i); });
}

bool VirtualLeaguePanel::playEnabled() const { return cmdplay_->isEnabled(); }

void VirtualLeaguePanel::disablePlay() { cmdplay_->setEnabled(false); }

// The kept tree node clicked again: the standings and the games list of
// the selection, this sub-page with Play disabled.
void VirtualLeaguePanel::refreshTables() {
  if (page_.host_.refreshTables) {
    page_.host_.refreshTables();
  } else {
    page_.resetOptions();
    page_.refreshOptionMarks();
    page_.refreshStandings();
    // Comes last because resetOptions() puts the page on the normal tables.
    page_.setSubPage(subpage::Page1);
  }
  disablePlay();
}

void VirtualLeaguePanel::showNextRound() {
  if (page_.host_.waitWindow) page_.host_.waitWindow(true);
  zelkor::ui::WaitWindow::pause(showPauseMs_);
  refreshTables();
  Context& ctx = page_.context();
  // The grid lets go of its rows before the list is made anew; bindGames() below attaches it
  // again.
  page_.grdmeciurimain_->unbind();
  listNextRound(ctx, chkgames_->isChecked());
  // The games filter in force hides rows of the list as it does after a
  // refresh.
  const Table& list = ctx.tables().at(slot::meciurigridtables);
  std::vector<int> rows = gamesFilterRows(list, page_.options().gamesFilter);
  // An empty list has no front(), so 0 is passed as the current record.
  const int first = rows.empty() ? 0 : rows.front();
  page_.bindGames(std::move(rows), first);
  page_.grdmeciurimain_->viewport()->repaint();
  // Has to follow refreshTables(), which disables the button.
  cmdplay_->setEnabled(true);
  if (page_.host_.waitWindow) page_.host_.waitWindow(false);
}

// The flag alone does not reach the grid: its column rules read the shared gamesState_, which is
// therefore updated before the repaint.
void VirtualLeaguePanel::setPlaying(bool playing) {
  Context& ctx = page_.context();
  ctx.state().tables.vpplaynow = playing ? 1 : 0;
  page_.gamesState_->update(ctx.state(), ctx.clock().today());
  page_.grdmeciurimain_->viewport()->update();
}

void VirtualLeaguePanel::play() {
  Context& ctx = page_.context();
  // A copy, because the refreshTables hook may bind the grid to other rows while the play is still
  // going through these.
  const std::vector<int> rows = page_.gamesRows_;
  PlayOptions o;
  o.mode = optplay_->checkedId() == 2 ? PlayMode::MinuteByMinute : PlayMode::FinalResults;
  o.seed = seed_;
  PlayHooks hooks;
  hooks.refreshTables = [this] { refreshTables(); };
  hooks.rowChanged = [this](int row) { page_.grdmeciurimain_->tableModel().recordChanged(row); };
  // Keeps the page's match index in step with each result written to the games table.
  hooks.resultWritten = [this, &ctx](int rec) { page_.index_.resultChanged(ctx.tables().at(zelkor::slot::meciuri), rec); };
  hooks.minute = [this](int m) {
    // Each minute is painted as it is played, so the scores are seen to
    // build up.
    lblmin_->setVisible(m > 0);
    lblmin_->setText(QString::number(m));
    page_.grdmeciurimain_->viewport()->repaint();
    lblmin_->repaint();
  };
  setPlaying(true);
  // Esc through the context's Progress, the window's long run.
  const PlayResult r = playGames(ctx, rows, o, similar_, hooks);
  // The standings after a stopped play of final results, once Esc is off.
  if (r.stopped && o.mode == PlayMode::FinalResults) refreshTables();
  // Cleared after the refresh of a stopped play, which still runs with the flag at 1.
  setPlaying(false);
  disablePlay();
}

// Without the teams table, or with no virtual teams in it, both the list and the stored code end
// up empty. Otherwise the first team becomes the own team, replacing an earlier choice.
void VirtualLeaguePanel::initMyTeamList() {
  Context& ctx = page_.context();
  const Table* echipe = ctx.tables().find(zelkor::slot::echipe);
  cmbmyteamv_->clear();
  const std::vector<VirtualTeam> teams = echipe ? virtualTeams(*echipe) : std::vector<VirtualTeam>{};
  for (const VirtualTeam& t : teams) cmbmyteamv_->addItem(QString::fromStdString(t.name), QString::fromStdString(t.code));
  ctx.state().tables.vpmyteamv = teams.empty() ? std::string() : teams.front().code;
  if (!teams.empty()) cmbmyteamv_->setCurrentIndex(0);
}

void VirtualLeaguePanel::myTeamChosen(int index) {
  Context& ctx = page_.context();
  // The team of that name, as the list shows it.
  const std::string name = cmbmyteamv_->itemText(index).toStdString();
  for (const VirtualTeam& t : virtualTeams(ctx.tables().at(zelkor::slot::echipe)))
    if (t.name == name) {
      ctx.state().tables.vpmyteamv = t.code;
      break;
    }
  refreshTables();
}

void VirtualLeaguePanel::helpChosen(int index) {
  Context& ctx = page_.context();
  // Position 3 gives 150 points. similar_ is handed over to be filled here and is passed on to
  // playGames() by the next play.
  helpMyTeam(ctx, ctx.state().tables.vpmyteamv, index * 50, &similar_);
}

void VirtualLeaguePanel::manage() {
  if (page_.host_.openSettings) page_.host_.openSettings();
  // Rebuilt even when there is no settings hook, which also puts the own team back to the first in
  // the list.
  initMyTeamList();
}

}  // namespace zelkor::tables::ui
