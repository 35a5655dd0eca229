/*
 * Shows the menu of the current game and carries out the option chosen. The dialog ends with the
 * option's number as its result, 0 meaning none, and for the two outcome options first leaves
 * market and minutes in the shared state. rightClick prepares the game, runs the dialog and
 * restores the current row; act then has the option worked out, reports its message and opens a
 * window or starts a calculation. The dialog and act share the `agsexcluded` table, where ticks
 * and deletions are written at once.
 */
#include "advancedgoals/ui/gamesmenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

#include "advancedgoals/tables.h"
#include "advancedgoals/ui/agswindow.h"
#include "advancedgoals/ui/gamesgrid.h"
#include "advancedgoals/ui/marketspanel.h"
#include "data/coretables.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "ui/gridview.h"

namespace zelkor::advancedgoals::ui {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString figure(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return QString::fromLatin1(buf);
}

// These two options alone need a market and a span of minutes, so finishWith stores those only for
// them.
bool outcomeOption(int option) { return option == option::kExcludeOutcome || option == option::kKeepOutcome; }

}  // namespace

// The numbers have gaps and differ from the rows: option 9 stands on row 3, counted from 0. An
// option must not be 0, which is the result of a cancelled menu.
const std::vector<GameMenuDialog::Entry>& GameMenuDialog::entries() {
  static const std::vector<Entry> list = {
      {1, "Head to head"},
      {2, "My games"},
      {3, "My bets"},
      {9, "Private screen for this game"},
      {10, "Example private screen"},
      {13, "Exclude this game"},
      {14, "Exclude this league"},
      {15, "Exclude the home team"},
      {16, "Exclude the away team"},
      {17, "Exclude both teams"},
      {18, "Calculate only this game"},
      {19, "Calculate only this league"},
      {20, "Calculate only the home team"},
      {21, "Calculate only the away team"},
      {22, "Calculate only both teams"},
      {23, "Exclude games with this outcome"},
      {24, "Apply the marked rules"},
      {25, "Calculate without a rule"},
      {27, "Keep only games with this outcome"},
  };
  return list;
}

// `state` may be null; the choices of market and minutes are then not stored.
GameMenuDialog::GameMenuDialog(Context& ctx, AgsState* state, std::vector<std::string> args, QWidget* parent)
    : QDialog(parent), ctx_(ctx), state_(state) {
  setObjectName("frmagsrightclick");
  setModal(true);
  // A short argument list gives empty texts in the title and label instead of reading past its
  // end.
  const auto arg = [&](size_t k) { return k < args.size() ? q(args[k]) : QString(); };
  setWindowTitle(arg(1) + " - " + arg(2) + "   " + arg(4));
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top, 1);

  auto* left = new QVBoxLayout;
  top->addLayout(left);
  auto* game = new QLabel(arg(1) + " - " + arg(2) + "  " + arg(9) + "-" + arg(10) + "\n" + arg(3) + ", " +
                          arg(4) + ", round " + arg(5));
  game->setObjectName("lblgame");
  left->addWidget(game);
  list_ = new QListWidget;
  list_->setObjectName("lstoptions");
  for (const Entry& e : entries()) {
    auto* item = new QListWidgetItem(QString::fromLatin1(e.words));
    // The option travels with its item, as the row number does not tell it.
    item->setData(Qt::UserRole, e.option);
    list_->addItem(item);
  }
  list_->setCurrentRow(0);
  // High enough for every entry without scrolling: one row's height times the number of entries,
  // plus 8 pixels.
  list_->setMinimumHeight(list_->sizeHintForRow(0) * int(entries().size()) + 8);
  list_->setMinimumWidth(list_->sizeHintForColumn(0) + 24);
  left->addWidget(list_, 1);
  connect(list_, &QListWidget::itemActivated, this, [this] { accept(); });

  auto* right = new QVBoxLayout;
  top->addLayout(right, 1);
  right->addWidget(new QLabel("The outcome of this game (for the two outcome options):"));
  auto* outcome = new QHBoxLayout;
  right->addLayout(outcome);
  cmbmarket_ = new QComboBox;
  cmbmarket_->setObjectName("cmbmarket");
  for (const OutcomeMarket& m : outcomeMarkets()) cmbmarket_->addItem(q(m.name), m.number);
  outcome->addWidget(cmbmarket_, 1);
  outcome->addWidget(new QLabel("between minutes"));
  spnmin1_ = new QSpinBox;
  spnmin1_->setObjectName("spnmin1");
  spnmin2_ = new QSpinBox;
  spnmin2_->setObjectName("spnmin2");
  for (QSpinBox* s : {spnmin1_, spnmin2_}) s->setRange(1, 90);
  spnmin1_->setValue(1);
  spnmin2_->setValue(90);
  outcome->addWidget(spnmin1_);
  outcome->addWidget(new QLabel("and"));
  outcome->addWidget(spnmin2_);
  // The first minute never passes the last.
  connect(spnmin1_, &QSpinBox::valueChanged, this, [this](int v) {
    if (spnmin2_->value() < v) spnmin2_->setValue(v);
  });
  connect(spnmin2_, &QSpinBox::valueChanged, this, [this](int v) {
    if (spnmin1_->value() > v) spnmin1_->setValue(v);
  });

  right->addWidget(new QLabel("Stored rules (tick those \"Apply the marked rules\" applies):"));
  rules_ = new QTableWidget(0, 4);
  rules_->setObjectName("grdrules");
  rules_->setHorizontalHeaderLabels({"Rule", "Before", "After", "Change"});
  rules_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  rules_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rules_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rules_->verticalHeader()->hide();
  rules_->setMinimumWidth(560);
  right->addWidget(rules_, 1);
  delete_ = new QPushButton("Delete");
  delete_->setObjectName("cmddeleterules");
  connect(delete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
  auto* foot = new QHBoxLayout;
  foot->addWidget(delete_);
  foot->addStretch(1);
  right->addLayout(foot);
  // A tick is written to the rules table as it is made, so Cancel does not take it back. The other
  // columns hold no tick, and the row test keeps the lookup within records_.
  connect(rules_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (item->column() != 0 || item->row() >= int(records_.size())) return;
    if (Table* t = ctx_.tables().find(slot::agsexcluded))
      markRule(*t, records_[size_t(item->row())], item->checkState() == Qt::Checked);
  });
  fillRules();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { accept(); });
  // Cancel gives 0, the same result as closing with Escape.
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(0); });
  outer->addWidget(buttons);
}

// Rebuilds the rows and records_ together, so that row i always stands for records_[i]; ticks and
// deletions rely on this.
void GameMenuDialog::fillRules() {
  // Setting the check states would otherwise raise itemChanged and write every mark back to the
  // table while it is being read.
  const QSignalBlocker block(rules_);
  records_.clear();
  rules_->setRowCount(0);
  const Table* t = ctx_.tables().find(slot::agsexcluded);
  if (!t) {
    delete_->setEnabled(false);
    return;
  }
  const Field name = t->field("name"), init = t->field("marketinit"), now = t->field("marketnew"),
              diff = t->field("marketdiff"), marked = t->field("marked");
  // `marked` may be a logical or a numeric field; in a numeric one only 1 counts as ticked.
  const bool logical = t->def(marked).type == FieldType::Logical;
  t->forEach([&](int r) { records_.push_back(r); });
  rules_->setRowCount(int(records_.size()));
  for (int row = 0; row < int(records_.size()); ++row) {
    const int r = records_[size_t(row)];
    auto* item = new QTableWidgetItem(q(t->str(name, r)));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const bool on = logical ? t->flag(marked, r) : t->num(marked, r) == 1;
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    rules_->setItem(row, 0, item);
    int col = 1;
    for (Field f : {init, now, diff}) {
      auto* cell = new QTableWidgetItem(figure(t->num(f, r)));
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      rules_->setItem(row, col++, cell);
    }
  }
  rules_->resizeColumnsToContents();
  rules_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  delete_->setEnabled(!records_.empty());
}

// No current entry gives 0, which ends the menu as Cancel does.
int GameMenuDialog::currentOption() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Ends the dialog as a user's choice would, without needing it on screen. A number not in the list
// moves no row but is still passed on, so 0 acts as a cancel.
void GameMenuDialog::choose(int option) {
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->data(Qt::UserRole).toInt() == option) list_->setCurrentRow(row);
  finishWith(option);
}

int GameMenuDialog::market() const { return cmbmarket_->currentData().toInt(); }
// An unknown number keeps the market already selected.
void GameMenuDialog::setMarket(int number) {
  const int at = cmbmarket_->findData(number);
  if (at >= 0) cmbmarket_->setCurrentIndex(at);
}
int GameMenuDialog::firstMinute() const { return spnmin1_->value(); }
int GameMenuDialog::lastMinute() const { return spnmin2_->value(); }
// With the last minute at 90 the first can take its value without pushing it; the last then comes
// down. When the two are given in the wrong order the last wins: 50 and 20 end as 20 and 20.
void GameMenuDialog::setMinutes(int first, int last) {
  spnmin2_->setValue(90);
  spnmin1_->setValue(first);
  spnmin2_->setValue(last);
}

// Goes through itemChanged like a click, so the mark reaches the table too. A row that does not
// exist is ignored.
void GameMenuDialog::setMarked(int row, bool on) {
  if (QTableWidgetItem* item = rules_->item(row, 0)) item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// False when no row is selected, the table is missing or the question is declined. True tells that
// the deletion was tried; a failed write has then been reported to the user.
bool GameMenuDialog::deleteSelected() {
  std::vector<int> chosen;
  // Rows are turned into record numbers before anything is deleted, while records_ still matches
  // the table.
  for (const QModelIndex& i : rules_->selectionModel()->selectedRows())
    if (i.row() < int(records_.size())) chosen.push_back(records_[size_t(i.row())]);
  Table* t = ctx_.tables().find(slot::agsexcluded);
  if (chosen.empty() || !t) return false;
  if (!ctx_.prompter().ask("Delete?", "Delete the selected rules?")) return false;
  try {
    deleteRules(*t, chosen);
  } catch (const Failure& f) {
    ctx_.prompter().tell(Icon::Error, "Info.", "The exclusion rules (agsexcluded) cannot be written: " + f.message());
  }
  // Also runs after a failure, so the grid shows what the table really holds.
  fillRules();
  return true;
}

// Overrides the usual result 1, so that OK and activating an entry both return the option's
// number.
void GameMenuDialog::accept() { finishWith(currentOption()); }

// The state is written before the dialog closes, as act reads it right afterwards. Other options
// leave the earlier market and minutes untouched.
void GameMenuDialog::finishWith(int option) {
  if (state_ && outcomeOption(option)) {
    state_->vpagsmarket = market();
    state_->vpagsmin1 = firstMinute();
    state_->vpagsmin2 = lastMinute();
  }
  done(option);
}

// ---- the right-click ----

GamesMenuActions::GamesMenuActions(AgsWindow& window, Context& ctx) : window_(window), ctx_(ctx) {}

namespace {

// The records a grid shows, in its order.
std::vector<int> shownRecords(const zelkor::ui::GridView& grid) {
  const zelkor::ui::TableModel& m = grid.tableModel();
  std::vector<int> out;
  for (int row = 0; row < m.rowCount(); ++row) out.push_back(m.recordAt(row));
  return out;
}

}  // namespace

// False when there is no game to open the menu for: no table, an unbound grid, no current record
// or no game read from it. A cancelled menu still returns true, with option 0 passed through act.
bool GamesMenuActions::rightClick() {
  TableStore& store = ctx_.tables();
  GamesGrid& grid = window_.gamesGrid();
  const Table* games = store.find(slot::goalspage3);
  const int row = grid.currentRecord();
  if (!games || !grid.tableModel().table() || row < 1) return false;
  const Table* source = nullptr;
  try {
    source = &window_.engine().baseSet().table(store);
  } catch (const Failure&) {
    source = nullptr;  // the grid's own strings
  }
  const std::optional<MenuGame> game = menuGame(*games, row, source);
  if (!game) return false;
  ctx_.state().upcoming.vpcodmeciupcomingrc = game->code;

  int option = 0;
  {
    // The inner block destroys the dialog before the option is acted on, since that may open
    // another window or start a calculation.
    GameMenuDialog menu(ctx_, &window_.state(), game->menuArguments(), &window_);
    // A script set in advance answers in the user's place: it receives the menu, may set market,
    // minutes or marks, and returns the option.
    if (script) {
      menu.choose(script(menu));
      option = menu.result();
    } else {
      option = menu.exec();
    }
  }
  // Set whatever the choice, a cancel included, and before act hands this state on.
  window_.state().vpcodmeciinitags1 = "9999999999";

  // Worked out from the markets in the order shown and the checked one; without that table, or
  // when it cannot be read, the option gets 0.
  double baseline = 0;
  if (const Table* markets = store.find(slot::goalspage7)) {
    try {
      baseline = markedMarketBaseline(*markets, shownRecords(*window_.markets().marketsGrid()),
                                      window_.state().vpmarketcheck);
    } catch (const Failure&) {
      baseline = 0;
    }
  }
  // The game current again, by its code under the filter in force.
  const std::vector<int> shown = shownRecords(grid);
  const Field code = games->field("codmeci");
  // Only the records shown are searched, so a game the filter hides leaves the current record
  // alone. The code is trimmed, as padding in the field would prevent a match.
  for (int r : shown)
    if (text::trim(games->raw(code, r)) == game->code) {
      grid.setCurrentRecord(r);
      break;
    }
  act(option, *game, baseline);
  return true;
}

// The rules are changed first and the follow-up comes last. If the write fails, the user is told
// and nothing further happens, so no calculation runs on rules that were not stored.
void GamesMenuActions::act(int option, const MenuGame& game, double baseline) {
  AgsState& st = window_.state();
  const AgsHost& host = window_.host();
  MenuResult r;
  try {
    r = actOnOption(option, game, st, ctx_.tables().find(slot::agsexcluded), ctx_.tables().find(zelkor::slot::campionate),
                    baseline);
  } catch (const Failure& f) {
    ctx_.prompter().tell(Icon::Error, "Info.", "The exclusion rules (agsexcluded) cannot be written: " + f.message());
    return;
  }
  // Told before the follow-up, so the user reads it before another window opens or the calculation
  // starts.
  if (!r.message.empty()) ctx_.prompter().tell(Icon::Information, "Info.", r.message);
  using Then = MenuResult::Then;
  switch (r.then) {
    case Then::Nothing: break;
    case Then::HeadToHead:
      window_.minimiseForJump();
      // The host's callbacks are optional; where one is not set, that jump is left out.
      if (host.headToHead) host.headToHead(game.code, game.homeCode, game.awayCode);
      break;
    case Then::MyGames:
      if (host.openWindow) host.openWindow("frmmygames", r.arguments);
      break;
    case Then::MyBets:
      if (host.openWindow) host.openWindow("frmmybets", r.arguments);
      break;
    case Then::Notice:
      // `frmbrunsel` takes the game; `frmexample13` nothing.
      if (host.openWindow) host.openWindow(r.window, r.window == "frmbrunsel" ? std::vector<std::string>{game.code} : std::vector<std::string>{});
      break;
    case Then::Calculate: window_.calculate(); break;
  }
}

}  // namespace zelkor::advancedgoals::ui
