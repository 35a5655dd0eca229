/*
 * Shows the team names table in a grid and passes what the user types or clicks to a
 * TeamNamesEditor, which decides what is listed, what the boxes hold and whether a new name can be
 * typed. After a change of league, search or order, rebind() shows the editor's view afresh; a
 * typed name or a single restore redraws one row only. The grid shows the editor's data, so it is
 * unbound before the editor is destroyed, and the return button calls finish() in between.
 */
#include "settings/ui/teamnameswindow.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/flagpictures.h"
#include "ui/gridview.h"

namespace zelkor::settings::ui {

using zelkor::ui::GridColumn;

namespace {

// Zero-based place in the constructor's column list: codsteag is 0, country 1, league 2, teamid 3,
// teamname 4. If the columns are reordered this number must follow, or the wrong header sorts.
constexpr int kNameColumn = 4;  // "The current team's name"

// No button of the window is a default one: Enter in a name box ends the
// typing and clicks nothing (a dialog's buttons are otherwise "auto
// default", and Enter would click the first, the "?" note).
QPushButton* button(const char* name, const char* caption) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TeamNamesWindow::TeamNamesWindow(Context& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowStaysOnTopHint),
      ctx_(ctx),
      editor_(std::make_unique<TeamNamesEditor>(ctx)) {
  setObjectName("frmechipenew");
  setWindowTitle("Change the teams' names");
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  auto* tabs = new QTabWidget;
  auto* page = new QWidget;
  tabs->addTab(page, "Set teams' names");
  outer->addWidget(tabs);

  auto* grid = new QGridLayout(page);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Country / League: "));
  cmbtara_ = new QComboBox;
  cmbtara_->setObjectName("cmbtara");
  cmbtara_->setMinimumWidth(260);
  cmbtara_->setMaxVisibleItems(24);
  // The entry's position is what leagueChosen() later hands to chooseLeague(), so the box must
  // keep the order of leagueEntries().
  for (const std::string& e : editor_->leagueEntries()) cmbtara_->addItem(QString::fromStdString(e));
  top->addWidget(cmbtara_);
  top->addSpacing(24);
  top->addWidget(new QLabel("Search the entire database for a team:"));
  edtsearch_ = new QLineEdit;
  edtsearch_->setObjectName("edtsearch");
  edtsearch_->setMinimumWidth(200);
  edtsearch_->installEventFilter(this);
  top->addWidget(edtsearch_, 1);
  grid->addLayout(top, 0, 0, 1, 2);

  // The name boxes and the buttons on the left, the list on the right.
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel("Team's name in database"));
  edtname_ = new QLineEdit;
  edtname_->setObjectName("edtname");
  edtname_->setReadOnly(true);
  side->addWidget(edtname_);
  side->addWidget(new QLabel("Change the team's name to:"));
  edtnewname_ = new QLineEdit;
  edtnewname_->setObjectName("edtnewname");
  edtnewname_->setStyleSheet("QLineEdit { background: rgb(255,255,160); } QLineEdit:disabled { background: rgb(236,236,220); }");
  edtnewname_->setEnabled(false);
  side->addWidget(edtnewname_);
  const bool help = ctx_.state().options.vphelpbutton == 1;
  QPushButton* help1 = button("Command1", "?");
  help1->setFixedWidth(28);
  help1->setVisible(help);
  side->addWidget(help1, 0, Qt::AlignRight);
  side->addSpacing(10);
  QPushButton* restoreTeam = button("cmdrestoreteam", "Restore the default name for the current team ");
  QPushButton* restoreAll = button("cmdrestoreall", "Restore the default names for all teams ");
  side->addWidget(restoreTeam);
  side->addWidget(restoreAll);
  QPushButton* help2 = button("Command2", "?");
  help2->setFixedWidth(28);
  help2->setVisible(help);
  side->addWidget(help2, 0, Qt::AlignRight);
  side->addStretch(1);
  auto* noteLabel = new QLabel("The new name will be applied after the next start of the software.");
  noteLabel->setWordWrap(true);
  side->addWidget(noteLabel);
  QPushButton* back = button("cmdcancel", "Return ");
  side->addWidget(back);
  auto* sideBox = new QWidget;
  sideBox->setLayout(side);
  sideBox->setFixedWidth(340);
  grid->addWidget(sideBox, 1, 0);

  grid_ = new zelkor::ui::GridView;
  grid_->setObjectName("grdechipeuser");
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto column = [](const char* field, const char* caption, int width) {
    GridColumn c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    return c;
  };
  std::vector<GridColumn> columns = {column("codsteag", "", 28), column("country", "Country", 90),
                                     column("league", "League", 140), column("teamid", "Team Id", 60),
                                     column("teamname", "The current team's name", 190),
                                     column("newname", "Change the team's name to", 190)};
  columns[0].flags = zelkor::ui::FlagPictures::loadCountriesAndPictured(ctx_.files(), ctx_.folders().flags);
  grid_->setColumns(std::move(columns));
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid->addWidget(grid_, 1, 1);
  grid->setColumnStretch(1, 1);

  connect(cmbtara_, &QComboBox::activated, this, &TeamNamesWindow::leagueChosen);
  connect(edtsearch_, &QLineEdit::textEdited, this, &TeamNamesWindow::searchEdited);
  connect(edtnewname_, &QLineEdit::textEdited, this, &TeamNamesWindow::newNameEdited);
  // The grid reports a shown row, while the editor works with record numbers; recordAt() turns one
  // into the other.
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    rowClicked(grid_->tableModel().recordAt(index.row()));
  });
  connect(grid_, &zelkor::ui::GridView::headerClicked, this, [this](int column) {
    if (column != kNameColumn) return;
    editor_->sortByName();
    rebind();
  });
  connect(restoreTeam, &QPushButton::clicked, this, [this] {
    // Taken before the restore, so the row redrawn is the one that was current at the click; 0
    // means there is none.
    const int rec = editor_->current();
    if (!editor_->restoreCurrent()) return;
    if (rec) grid_->tableModel().recordChanged(rec);
    edtnewname_->setEnabled(false);
  });
  connect(restoreAll, &QPushButton::clicked, this, [this] {
    if (!editor_->restoreListed()) return;
    rebind();
  });
  connect(help1, &QPushButton::clicked, this, [this] {
    ctx_.prompter().tell(Icon::Information, "Info.",
                         "Please note!\n\nIn order to change a team's name:\n\n\nClick on the team's row then write the "
                         "new name in the yellow box on the left side");
  });
  connect(help2, &QPushButton::clicked, this, [this] {
    ctx_.prompter().tell(Icon::Information, "Info.",
                         "Please note!\n\nThis operation will restore the default name for the teams where the name "
                         "is not the default name");
  });
  // finish() needs the editor, so it comes before the reset and before accept(), which ends in
  // done(). There the unbind and the reset run a second time, the reset doing nothing on an empty
  // pointer.
  connect(back, &QPushButton::clicked, this, [this] {
    grid_->unbind();
    editor_->finish();
    editor_.reset();
    accept();
  });

  rebind();
  resize(1060, 620);
}

// Members are destroyed before the child widgets, so without the unbind the grid would outlive the
// editor whose view it shows. This also covers a window destroyed without passing through done().
TeamNamesWindow::~TeamNamesWindow() {
  grid_->unbind();
  editor_.reset();
}

void TeamNamesWindow::done(int result) {
  // Any way out closes the table; only "Return " stored the key.
  grid_->unbind();
  editor_.reset();
  QDialog::done(result);
}

// Shows the editor's present list, puts the selection back on the current record if there is one,
// and lets the editor say whether the new-name box is open. The text of the name boxes is left to
// showCurrentNames().
void TeamNamesWindow::rebind() {
  grid_->bind(editor_->view());
  if (editor_->current()) grid_->setCurrentRecord(editor_->current());
  edtnewname_->setEnabled(editor_->newNameEnabled());
}

void TeamNamesWindow::showCurrentNames() {
  edtname_->setText(QString::fromStdString(editor_->currentName()));
  edtnewname_->setText(QString::fromStdString(editor_->currentNewName()));
}

void TeamNamesWindow::leagueChosen(int entry) {
  editor_->chooseLeague(entry);
  // clear() does not emit textEdited, so searchEdited() does not run on top of the league just
  // chosen.
  edtsearch_->clear();
  rebind();
  showCurrentNames();
}

void TeamNamesWindow::searchEdited(const QString& text) {
  const std::string box = editor_->search(text.toStdString());
  // The editor answers with the text the box should hold. It is written back only when it differs,
  // since setText() moves the cursor to the end and would disturb typing in the middle.
  if (QString::fromStdString(box) != text) edtsearch_->setText(QString::fromStdString(box));
  // An active search sends the league list back to its first entry; with an empty search text the
  // list stays as it is.
  if (!editor_->searchText().empty()) {
    const QSignalBlocker block(cmbtara_);
    cmbtara_->setCurrentIndex(0);
  }
  rebind();
}

void TeamNamesWindow::rowClicked(int rec) {
  editor_->click(rec);
  showCurrentNames();
  edtnewname_->setEnabled(editor_->newNameEnabled());
}

void TeamNamesWindow::newNameEdited(const QString& text) {
  const std::string box = editor_->typeNewName(text.toStdString());
  if (QString::fromStdString(box) != text) edtnewname_->setText(QString::fromStdString(box));
  // Redraws the current row alone, so the grid follows each keystroke without a rebind.
  if (editor_->current()) grid_->tableModel().recordChanged(editor_->current());
}

bool TeamNamesWindow::eventFilter(QObject* watched, QEvent* event) {
  // The test of editor_ covers a focus event that comes after the editor was dropped on closing.
  // Entering the search box empties both name boxes and disables the new one until the editor
  // allows it again.
  if (watched == edtsearch_ && event->type() == QEvent::FocusIn && editor_) {
    editor_->searchFocused();
    edtname_->clear();
    edtnewname_->clear();
    edtnewname_->setEnabled(false);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelkor::settings::ui
