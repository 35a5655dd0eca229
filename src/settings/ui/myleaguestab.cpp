/*
 * Shows the league lists above and the team lists below, both as views of one MyListsEditor, which
 * holds the lists themselves. A slot hands the editor the selected row numbers, then refills the
 * list box from the rows the editor returns. Those row numbers are the only link between a box and
 * the model, so a box has to be refilled whenever its list changes. The constructor builds the
 * widgets without an editor, and until init() creates one the editing slots return at once.
 */
#include "settings/ui/myleaguestab.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "settings/ui/tabkit.h"
#include "ui/spinbox.h"

namespace zelkor::settings::ui {

using zelkor::ui::SpinBox;

namespace {

// Extended selection lets the user mark several rows with Ctrl or Shift; selected() collects them
// for the editor. The box has no parent until a layout takes it in.
QListWidget* listBox(const char* name) {
  auto* box = new QListWidget;
  box->setObjectName(name);
  box->setSelectionMode(QAbstractItemView::ExtendedSelection);
  box->setMinimumWidth(210);
  box->setMinimumHeight(90);
  return box;
}

QPushButton* button(const char* name, const char* caption) {
  auto* b = new QPushButton(caption);
  b->setObjectName(name);
  return b;
}

// Nine buttons "1" to "8" and the last one's own caption, in one row.
QButtonGroup* listNumbers(QWidget* owner, QHBoxLayout* into, const char* name, const char* last) {
  // A button group is no widget and no layout adopts it, so the owner passed here is what deletes
  // it.
  auto* group = new QButtonGroup(owner);
  into->setSpacing(2);
  // The ids 1 to 9 are the list numbers given to the editor, so the button with the special
  // caption is list 9. Object names follow the same count, as in optmyleagues_3.
  for (int n = 1; n <= 9; ++n) {
    auto* radio = new QRadioButton(n == 9 ? QString(last) : QString::number(n));
    radio->setObjectName(QString("%1_%2").arg(name).arg(n));
    group->addButton(radio, n);
    into->addWidget(radio);
  }
  into->addStretch(1);
  // Checking from code does not emit idClicked, so no list is chosen in the editor by this line.
  group->button(1)->setChecked(true);
  return group;
}

// The controls between two list boxes: the list's number and name over
// two rows of buttons, the move button with its target last.
QGridLayout* listControls(const char* numberCaption, QHBoxLayout* numbers, const char* nameCaption, QLineEdit* name,
                          std::initializer_list<QPushButton*> buttons, QPushButton* move, SpinBox* target) {
  auto* g = new QGridLayout;
  g->setVerticalSpacing(3);
  g->addWidget(new QLabel(numberCaption), 0, 0, 1, 2);
  g->addLayout(numbers, 1, 0, 1, 2);
  auto* named = new QHBoxLayout;
  named->addWidget(new QLabel(nameCaption));
  named->addWidget(name, 1);
  g->addLayout(named, 2, 0, 1, 2);
  // The buttons fill two columns from row 3. With three of them the places are (3,0), (3,1) and
  // (4,0), and the move button with its target follows at (4,1).
  int at = 0;
  for (QPushButton* b : buttons) {
    g->addWidget(b, 3 + at / 2, at % 2);
    ++at;
  }
  auto* moving = new QHBoxLayout;
  moving->addWidget(move, 1);
  moving->addWidget(target);
  g->addLayout(moving, 3 + at / 2, at % 2);
  // The stretch sits on row 6, which leaves row 5 free below the move button; teamHalf() puts the
  // virtual teams button there.
  g->setRowStretch(6, 1);
  return g;
}

SpinBox* moveTarget(const char* name) {
  auto* spin = new SpinBox;
  spin->setObjectName(name);
  // Only lists 1 to 8 can be a target; list 9, the one with its own caption, cannot be moved to.
  spin->setRanges(1, 8);
  spin->setValue(2);
  return spin;
}

}  // namespace

// The four builder methods create the widgets and set the member pointers that init() and the
// slots use later. The host is kept by reference and must outlive the tab. The league half and the
// excluded leagues share the top row at 5 to 1, and the team half runs under both.
MyLeaguesTab::MyLeaguesTab(Context& ctx, const SettingsPageHost& host, QWidget* parent)
    : QWidget(parent), ctx_(ctx), host_(host) {
  setObjectName("pagmyleagues");
  auto* row = new QHBoxLayout(this);
  auto* box = new QFrame;
  box->setObjectName("cntmyleagues");
  box->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setSpacing(6);
  grid->addWidget(leagueHalf(), 0, 0);
  grid->addWidget(excludedLeagues(), 0, 1);
  grid->addWidget(teamHalf(), 1, 0, 1, 2);
  grid->setColumnStretch(0, 5);
  grid->setColumnStretch(1, 1);
  row->addWidget(box, 1);
  row->addWidget(goToButtons());
}

MyLeaguesTab::~MyLeaguesTab() = default;

// ---- building ----

QWidget* MyLeaguesTab::leagueHalf() {
  // Candidates on the left, controls in the middle, the chosen list on the right. The move button
  // and its target are members because showLeagueList() and the slots reach them after building;
  // the other buttons are needed only for their connections here.
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(new QLabel("All leagues "), 0, 0);
  lst0_ = listBox("lst0");
  g->addWidget(lst0_, 1, 0);

  auto* numbers = new QHBoxLayout;
  optmyleagues_ = listNumbers(this, numbers, "optmyleagues", "T");
  txtMyLeagues_ = new QLineEdit;
  txtMyLeagues_->setObjectName("txtMyLeagues");
  QPushButton* add = button("cmdadd", ">> My Leagues");
  QPushButton* remove = button("cmdremove", "Remove selected");
  QPushButton* clear = button("cmdremoveall", "Clear list");
  cmdmoveleagues_ = button("cmdmoveleagues", "Move selected to");
  spnmoveleagues_ = moveTarget("spnmoveleagues");
  QGridLayout* controls = listControls(" My leagues number:", numbers, " My leagues name:", txtMyLeagues_,
                                       {add, remove, clear}, cmdmoveleagues_, spnmoveleagues_);
  g->addLayout(controls, 1, 1);
  lstgroup1_ = listBox("lstgroup1");
  g->addWidget(lstgroup1_, 1, 2);
  g->setColumnStretch(0, 1);
  g->setColumnStretch(2, 1);

  // The leagues marked here decide which teams the lower half offers: each change of selection
  // refills lst1_ with the editor's new candidates, which also drops whatever was selected there.
  connect(lst0_, &QListWidget::itemSelectionChanged, this, [this] {
    if (!editor_) return;
    editor_->chooseCandidateLeagues(selected(lst0_));
    fillTeams(lst1_, editor_->candidates());
  });
  connect(optmyleagues_, &QButtonGroup::idClicked, this, [this](int n) {
    if (!editor_) return;
    editor_->chooseLeagueList(n);
    showLeagueList();
  });
  // textEdited reports typing only. With textChanged, the setText in showLeagueList() would come
  // back as a rename each time another list is shown.
  connect(txtMyLeagues_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (editor_) editor_->renameLeagueList(t.toStdString());
  });
  // Only the target box is refilled, so the selection in lst0_ survives and so do the team
  // candidates that hang on it.
  connect(add, &QPushButton::clicked, this, [this] {
    if (!editor_) return;
    editor_->addLeagues(selected(lst0_));
    fillLeagues(lstgroup1_, editor_->leagueRows());
  });
  // The selection is read before the refill, since filling clears the box and its selection with
  // it.
  connect(remove, &QPushButton::clicked, this, [this] {
    if (!editor_) return;
    editor_->removeLeagues(selected(lstgroup1_));
    fillLeagues(lstgroup1_, editor_->leagueRows());
  });
  // Shows the whole list again, not just its rows, so the name box and the move button are read
  // anew from the editor too.
  connect(clear, &QPushButton::clicked, this, [this] {
    if (!editor_) return;
    editor_->clearLeagues();
    showLeagueList();
  });
  // Whether a move is possible depends on the target as well as on the list shown, so the editor
  // is asked again after each change of the number.
  connect(spnmoveleagues_, &QSpinBox::valueChanged, this, [this](int n) {
    if (!editor_) return;
    editor_->setLeagueMoveTarget(n);
    cmdmoveleagues_->setEnabled(editor_->leagueMoveEnabled());
  });
  connect(cmdmoveleagues_, &QPushButton::clicked, this, [this] {
    if (!editor_) return;
    editor_->moveLeagues(selected(lstgroup1_));
    fillLeagues(lstgroup1_, editor_->leagueRows());
  });
  return w;
}

QWidget* MyLeaguesTab::excludedLeagues() {
  // Shown, greyed, and never active.
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(new QLabel(" I don-t want leagues"));
  lstgroup2_ = listBox("lstgroup2");
  lstgroup2_->setMinimumWidth(160);
  lstgroup2_->setMaximumWidth(230);
  lstgroup2_->setMinimumHeight(60);
  // The rows come from the editor in init() for display only. With the box and the buttons below
  // disabled, no slot is connected to them.
  lstgroup2_->setEnabled(false);
  v->addWidget(lstgroup2_, 1);
  for (auto [name, caption] : {std::pair{"cmdaddnot", ">> I don-t want Leagues"}, std::pair{"cmdremovenot", "Remove selected"},
                               std::pair{"cmdremoveallnot", "Clear list"}}) {
    QPushButton* b = button(name, caption);
    b->setEnabled(false);
    v->addWidget(b);
  }
  return w;
}

// The same pattern as the league half, with three additions: the place filter over the candidates,
// the button for virtual teams, and a common last step for the edits.
QWidget* MyLeaguesTab::teamHalf() {
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);

  auto* place = new QHBoxLayout;
  place->addWidget(new QLabel("Place:"));
  cmbplace_ = new QComboBox;
  cmbplace_->setObjectName("cmbplace");
  cmbplace_->addItems({"Overall", "Home", "Away"});
  place->addWidget(cmbplace_);
  spnplace1_ = new SpinBox;
  spnplace1_->setObjectName("spnplace1");
  spnplace1_->setRanges(0, 24, 1, 24);
  // The two numbers start at 1 and 24, the full span of places. They are set before the
  // connections below, so building the tab does not run the filter.
  spnplace1_->setValue(1);
  spnplace2_ = new SpinBox;
  spnplace2_->setObjectName("spnplace2");
  spnplace2_->setRanges(0, 24, 1, 24);
  spnplace2_->setValue(24);
  place->addWidget(spnplace1_);
  place->addWidget(spnplace2_);
  // Runs the place filter again with unchanged settings. That is useful after another league is
  // marked above, because the refill of lst1_ drops the selection and does not filter by itself.
  auto* image1 = new QToolButton;
  image1->setObjectName("Image1");
  image1->setIcon(QIcon(QString::fromStdString((ctx_.folders().imagini / "refresh25.png").string())));
  image1->setToolTip("Select the teams by their place");
  place->addWidget(image1);
  place->addStretch(1);
  g->addLayout(place, 0, 0);
  lst1_ = listBox("lst1");
  g->addWidget(lst1_, 1, 0);

  auto* numbers = new QHBoxLayout;
  optmyteams_ = listNumbers(this, numbers, "optmyteams", "V");
  txtMyTeams_ = new QLineEdit;
  txtMyTeams_->setObjectName("txtMyTeams");
  QPushButton* add = button("cmdaddteams", ">> My Teams");
  QPushButton* remove = button("cmdremoveteams", "Remove selected");
  QPushButton* clear = button("cmdremoveteamsall", "Clear list");
  cmdmove_ = button("cmdmove", "Move selected to");
  spnmove_ = moveTarget("spnmove");
  QGridLayout* controls = listControls("My teams number:", numbers, " My teams name:", txtMyTeams_, {add, remove, clear},
                                       cmdmove_, spnmove_);
  cmdvirtual_ = button("cmdvirtual", "Save  0 virtual teams");
  // Hidden until showTeamList() asks the editor whether the list shown has this button.
  cmdvirtual_->setVisible(false);
  controls->addWidget(cmdvirtual_, 5, 0, 1, 2);
  g->addLayout(controls, 1, 1);
  lstmyteams_ = listBox("lstmyteams");
  g->addWidget(lstmyteams_, 1, 2);
  g->setColumnStretch(0, 1);
  g->setColumnStretch(2, 1);

  // One slot for all four triggers. It takes no argument, so the index, value or checked state
  // that the signals carry is dropped.
  auto filter = [this] { applyPlaceFilter(); };
  connect(cmbplace_, &QComboBox::activated, this, filter);
  connect(spnplace1_, &QSpinBox::valueChanged, this, filter);
  connect(spnplace2_, &QSpinBox::valueChanged, this, filter);
  connect(image1, &QToolButton::clicked, this, filter);
  connect(optmyteams_, &QButtonGroup::idClicked, this, [this](int n) {
    if (!editor_) return;
    editor_->chooseTeamList(n);
    showTeamList();
  });
  connect(txtMyTeams_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (editor_) editor_->renameTeamList(t.toStdString());
  });
  // The step shared by the four edits of the team list: new rows, and a new caption for the
  // virtual teams button. It uses editor_ without a test, so each caller has to check it first.
  auto after = [this] {
    fillTeams(lstmyteams_, editor_->teamRows());
    cmdvirtual_->setText(QString::fromStdString(editor_->virtualCaption()));
  };
  connect(add, &QPushButton::clicked, this, [this, after] {
    if (!editor_) return;
    editor_->addTeams(selected(lst1_));
    after();
  });
  connect(remove, &QPushButton::clicked, this, [this, after] {
    if (!editor_) return;
    editor_->removeTeams(selected(lstmyteams_));
    after();
  });
  connect(clear, &QPushButton::clicked, this, [this, after] {
    if (!editor_) return;
    editor_->clearTeams();
    after();
  });
  // As for the leagues, the editor decides whether the new target allows a move.
  connect(spnmove_, &QSpinBox::valueChanged, this, [this](int n) {
    if (!editor_) return;
    editor_->setTeamMoveTarget(n);
    cmdmove_->setEnabled(editor_->teamMoveEnabled());
  });
  connect(cmdmove_, &QPushButton::clicked, this, [this, after] {
    if (!editor_) return;
    editor_->moveTeams(selected(lstmyteams_));
    after();
  });
  connect(cmdvirtual_, &QPushButton::clicked, this, [this] {
    if (editor_) editor_->saveVirtualTeams();
  });
  return w;
}

QWidget* MyLeaguesTab::goToButtons() {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  // Points at the hook inside host_ and does not copy it, so a click runs whatever the hook holds
  // at that moment, even if it was set after the tab was built.
  struct Go {
    const char* name;
    const char* caption;
    const std::function<void()>* action;
  };
  for (const Go& g : {Go{"cmdadd", "Go to Rating System ", &host_.goToRating},
                      Go{"Command1", "Go to Upcoming", &host_.goToUpcoming},
                      Go{"cmdratingv", "Go to RatingV", &host_.goToRatingV}}) {
    QPushButton* b = button(g.name, g.caption);
    b->setMinimumWidth(140);
    // The pointer is copied out of g because the lambda outlives the loop; capturing g by
    // reference would leave it dangling.
    const std::function<void()>* action = g.action;
    connect(b, &QPushButton::clicked, this, [action] {
      // A hook nobody has set is empty, and calling an empty std::function throws.
      if (*action) (*action)();
    });
    v->addWidget(b);
  }
  v->addStretch(1);
  return w;
}

// ---- showing the model ----

std::vector<int> MyLeaguesTab::selected(QListWidget* box) {
  // Walks the box from top to bottom, so the numbers come out ascending whatever the order of the
  // clicks: marking row 4 and then row 1 gives {1, 4}. They are positions in the rows the editor
  // last supplied for this box.
  std::vector<int> out;
  for (int i = 0; i < box->count(); ++i)
    if (box->item(i)->isSelected()) out.push_back(i);
  return out;
}

// Signals are held back while the rows are replaced. For lst0_ a cleared selection would otherwise
// reach the slot that chooses candidate leagues in the middle of the refill. Afterwards nothing is
// selected.
void MyLeaguesTab::fillLeagues(QListWidget* box, const std::vector<LeagueRow>& rows) {
  const QSignalBlocker block(box);
  box->clear();
  for (const LeagueRow& r : rows) box->addItem(QString::fromStdString(r.text));
}

// Keeps the editor's order, since the position of a team in the box is what the slots and the
// place filter work with.
void MyLeaguesTab::fillTeams(QListWidget* box, const std::vector<TeamRow>& rows) {
  const QSignalBlocker block(box);
  box->clear();
  for (const TeamRow& r : rows) box->addItem(QString::fromStdString(r.text));
}

// Needs an editor: the slots test for it and init() has just made it. The rows, the name and the
// move button all depend on the list chosen, so they are renewed together.
void MyLeaguesTab::showLeagueList() {
  fillLeagues(lstgroup1_, editor_->leagueRows());
  txtMyLeagues_->setText(QString::fromStdString(editor_->leagueListName()));
  cmdmoveleagues_->setEnabled(editor_->leagueMoveEnabled());
}

// Besides the rows and the name, the choice of list decides whether the virtual teams button is
// shown. This is the one place that changes its visibility after building.
void MyLeaguesTab::showTeamList() {
  fillTeams(lstmyteams_, editor_->teamRows());
  txtMyTeams_->setText(QString::fromStdString(editor_->teamListName()));
  cmdmove_->setEnabled(editor_->teamMoveEnabled());
  cmdvirtual_->setVisible(editor_->virtualButtonShown());
  cmdvirtual_->setText(QString::fromStdString(editor_->virtualCaption()));
}

void MyLeaguesTab::applyPlaceFilter() {
  if (!editor_) return;
  // Place counts from 1 and the combo from 0: Overall is 1, Home 2 and Away 3. The order of the
  // combo's entries must therefore match the enum.
  const std::vector<int> rows =
      editor_->placeFilter(Place(cmbplace_->currentIndex() + 1), spnplace1_->value(), spnplace2_->value());
  const QSignalBlocker block(lst1_);
  // The result replaces the old selection. The row numbers must fit the box as it stands, since
  // item() returns null for a row that is not there.
  lst1_->clearSelection();
  for (int r : rows) lst1_->item(r)->setSelected(true);
}

void MyLeaguesTab::init() {
  ListsHost lists;
  lists.leagueSelector = host_.leagueSelector;
  lists.virtualTeamCombo = host_.virtualTeamCombo;
  // A second call replaces the editor with a new one, so everything shown is filled again below.
  // Of the host's hooks the editor gets only these two.
  editor_ = std::make_unique<MyListsEditor>(ctx_, lists);
  fillLeagues(lst0_, editor_->allLeagues());
  fillLeagues(lstgroup2_, editor_->excludedRows());
  // No league is marked in the freshly filled lst0_, so there are no candidate teams to show.
  lst1_->clear();
  showLeagueList();
  showTeamList();
}

}  // namespace zelkor::settings::ui
