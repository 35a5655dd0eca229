/*
 * Lets the user keep one game in a personal list with chosen bet types, a custom text and a
 * comment, or remove that game or all of them. The dialog only shows and collects: games_, a
 * MyGames object made for the game's code, holds the stored state and does the saving and
 * removing. The constructor builds the widgets with their signals first and then loads the stored
 * selection, so the same handlers that serve the user's clicks also set which boxes are enabled.
 * showSelection() and selection() are a pair and must cover the same fields.
 */
#include "betting/ui/mygamesdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/text.h"

namespace zelkor::betting::ui {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string s(const QString& t) { return t.toStdString(); }

constexpr const char* kListed = "The game selected exist in My Games list already.";
constexpr const char* kNew = "The game selected will be added on My Games list.";

}  // namespace

// Reads six texts by position and trims each one. Positions past the end of the list give empty
// texts.
MyGamesArgs MyGamesArgs::from(const QVariantList& a) {
  auto at = [&](int i) { return i < a.size() ? std::string(text::trim(a[i].toString().toStdString())) : std::string(); };
  MyGamesArgs r;
  r.code = at(0);
  r.league = at(1);
  r.date = at(2);
  r.round = at(3);
  r.home = at(4);
  r.away = at(5);
  return r;
}

// games_ is made in the initializer list because the body reads the stored selection, the comment
// and the listed state from it.
MyGamesDialog::MyGamesDialog(Context& ctx, const MyGamesArgs& args, QWidget* parent)
    : QDialog(parent), games_(ctx, args.code) {
  setObjectName("frmmygames");
  setWindowTitle("My games");
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  build(args);
  // Has to follow build(), which creates the boxes and connects the handlers that enable the
  // choice lists.
  showSelection(games_.storedSelection());
  comments_->setPlainText(q(games_.storedComment()));
  status_->setText(games_.listed() ? kListed : kNew);
  // Called directly, as the handler on the remove-all box runs only when that box changes.
  removeEnabling();
}

void MyGamesDialog::build(const MyGamesArgs& args) {
  auto* v = new QVBoxLayout(this);

  auto* match = new QGridLayout;
  int row = 0;
  // Takes the next grid row on each call, so the order of the calls below is the order on screen.
  auto line = [&](const char* caption, const char* name, const std::string& value) {
    match->addWidget(new QLabel(caption, this), row, 0);
    auto* l = new QLabel(q(value), this);
    l->setObjectName(name);
    match->addWidget(l, row++, 1);
  };
  line("League:", "lblleague", args.league);
  line("Round:", "lblround", args.round);
  line("Date:", "lbldatameci", args.date);
  line("Game:", "lblteams", args.home + " - " + args.away);
  match->setColumnStretch(1, 1);
  v->addLayout(match);

  status_ = new QLabel(this);
  status_->setObjectName("lblstatus");
  QFont bold = status_->font();
  bold.setBold(true);
  status_->setFont(bold);
  v->addWidget(status_);
  auto* hint = new QLabel("Please also pick at least one  type of bet in order to see later what happened with your games.", this);
  hint->setWordWrap(true);
  v->addWidget(hint);

  auto* panel = new QGroupBox(this);
  panel->setObjectName("cntbets");
  auto* g = new QGridLayout(panel);
  auto box = [&](const char* name, const char* caption, int r, int c) {
    auto* b = new QCheckBox(caption, panel);
    b->setObjectName(name);
    g->addWidget(b, r, c);
    return b;
  };
  // Every choice list starts disabled and is enabled by its tick box, so a list without a tick
  // can't be changed.
  auto list = [&](const char* name, const QStringList& items, int r, int c) {
    auto* l = new QComboBox(panel);
    l->setObjectName(name);
    l->addItems(items);
    l->setEnabled(false);
    g->addWidget(l, r, c);
    return l;
  };
  QStringList handicaps, lines;
  for (const std::string& h : handicapChoices()) handicaps << q(h);
  for (const std::string& l : goalLineChoices()) lines << q(l);
  home_ = box("chkhome", "Home win", 0, 0);
  draw_ = box("chkdraw", "Draw", 0, 1);
  away_ = box("chkaway", "Away win", 0, 2);
  handicap_ = list("cmbah", handicaps, 0, 3);
  over_ = box("chkover", "Over", 1, 0);
  under_ = box("chkunder", "Under", 1, 1);
  line_ = list("cmbou", lines, 1, 3);
  // Picks the item with exactly this text. In a box that can't be edited, a text not among the
  // items leaves the current one selected.
  line_->setCurrentText("2.50");
  double_ = box("chkdouble", "Double chance", 2, 0);
  doubleChoice_ = list("cmbdouble", {"1X", "12", "X2"}, 2, 3);
  gg_ = box("chkgg", "GG/NG", 3, 0);
  ggChoice_ = list("cmbgg", {"GG", "NG"}, 3, 3);
  penalty_ = box("chkpenalty", "Penalty", 4, 0);
  penaltyChoice_ = list("cmbpenalty", {"Yes", "No"}, 4, 3);
  red_ = box("chkrc", "Red cards", 5, 0);
  redChoice_ = list("cmbrc", {"Yes", "No"}, 5, 3);
  kickoff_ = box("chkkickoff", "First Kickoff", 6, 0);
  kickoffChoice_ = list("cmbkickoff", {"Home", "Away"}, 6, 3);
  g->addWidget(new QLabel("Custom:", panel), 7, 0);
  custom_ = new QLineEdit(panel);
  custom_->setObjectName("edtcustom");
  g->addWidget(custom_, 7, 1, 1, 3);
  v->addWidget(panel);

  // toggled is also sent when code changes a box, so loading a stored selection runs these
  // handlers too.
  for (QCheckBox* b : {home_, draw_, away_})
    connect(b, &QCheckBox::toggled, this, [this, b](bool on) { resultTicked(b, on); });
  for (QCheckBox* b : {over_, under_})
    connect(b, &QCheckBox::toggled, this, [this, b](bool on) { goalsTicked(b, on); });
  // These pairs have no rules between them, so the tick state is wired straight to the enabled
  // state of the list.
  const std::pair<QCheckBox*, QComboBox*> plain[] = {
      {double_, doubleChoice_}, {gg_, ggChoice_}, {penalty_, penaltyChoice_}, {red_, redChoice_}, {kickoff_, kickoffChoice_}};
  for (const auto& [b, l] : plain) connect(b, &QCheckBox::toggled, l, &QComboBox::setEnabled);

  v->addWidget(new QLabel("You may write something about the selected alert here:", this));
  comments_ = new QPlainTextEdit(this);
  comments_->setObjectName("Edtcomments");
  // Tab moves on to the next widget instead of putting a tab character into the comment.
  comments_->setTabChangesFocus(true);
  v->addWidget(comments_, 1);

  removeAll_ = new QCheckBox("Remove all games", this);
  removeAll_->setObjectName("chkremoveall");
  v->addWidget(removeAll_);
  connect(removeAll_, &QCheckBox::toggled, this, [this] { removeEnabling(); });

  auto* buttons = new QHBoxLayout;
  auto* saveButton = new QPushButton("Save", this);
  saveButton->setObjectName("cmdsave");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdcancel");
  removeButton_ = new QPushButton("Remove the game", this);
  removeButton_->setObjectName("cmdremove");
  for (QPushButton* b : {saveButton, cancel, removeButton_}) {
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the custom text
    // box would then press one of them.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  v->addLayout(buttons);
  connect(saveButton, &QPushButton::clicked, this, &MyGamesDialog::save);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(removeButton_, &QPushButton::clicked, this, &MyGamesDialog::remove);
}

// Home win and Away win give the handicap box, Draw takes it; the three
// exclude one another.
void MyGamesDialog::resultTicked(QCheckBox* box, bool on) {
  if (!on) {
    // When the user unticks Home win, no result is left and the handicap list is disabled.
    // Unticking Draw needs nothing, as ticking it had already disabled the list.
    if (box != draw_ && !home_->isChecked() && !away_->isChecked()) handicap_->setEnabled(false);
    return;
  }
  for (QCheckBox* other : {home_, draw_, away_})
    if (other != box) {
      // Without the blocker, unticking the other box would call this method again in the middle of
      // the change.
      const QSignalBlocker quiet(other);
      other->setChecked(false);
    }
  handicap_->setEnabled(box != draw_);
  // A new result starts from the first handicap. Anything that loads a stored handicap must
  // therefore set it after the result box.
  handicap_->setCurrentIndex(0);
}

void MyGamesDialog::goalsTicked(QCheckBox* box, bool on) {
  QCheckBox* other = box == over_ ? under_ : over_;
  if (on) {
    // Silences the other box, so that its unticking does not come back here as a separate change.
    const QSignalBlocker quiet(other);
    other->setChecked(false);
  }
  // At most one of the two is ticked, so when one is unticked by hand neither remains and the list
  // is disabled. Unlike the handicap, the chosen line is kept.
  line_->setEnabled(on);
}

void MyGamesDialog::removeEnabling() {
  const bool all = removeAll_->isChecked();
  removeButton_->setText(all ? "Remove all games" : "Remove the game");
  // Removing all games is possible even when this game is not in the list. Removing a single game
  // needs it to be listed.
  removeButton_->setEnabled(all || games_.listed());
}

void MyGamesDialog::showSelection(const BetSelection& sel) {
  using R = BetSelection::Result;
  using G = BetSelection::Goals;
  home_->setChecked(sel.result == R::Home);
  away_->setChecked(sel.result == R::Away);
  draw_->setChecked(sel.result == R::Draw);
  // Must come after the three result boxes, because ticking one resets the handicap to its first
  // item. A stored Home win with the third handicap would otherwise show the first.
  handicap_->setCurrentText(q(sel.handicap));
  over_->setChecked(sel.goals == G::Over);
  under_->setChecked(sel.goals == G::Under);
  // Safe from the order rule above, since goalsTicked() leaves the chosen line alone.
  line_->setCurrentText(q(sel.line));
  double_->setChecked(sel.doubleChance);
  doubleChoice_->setCurrentText(q(sel.doubleChoice));
  gg_->setChecked(sel.ggng);
  ggChoice_->setCurrentText(q(sel.ggChoice));
  penalty_->setChecked(sel.penalty);
  penaltyChoice_->setCurrentText(q(sel.penaltyChoice));
  red_->setChecked(sel.redCards);
  redChoice_->setCurrentText(q(sel.redChoice));
  kickoff_->setChecked(sel.kickoff);
  kickoffChoice_->setCurrentText(q(sel.kickoffChoice));
  custom_->setText(q(sel.custom));
}

// Reads back what showSelection() writes. The choice lists are read even when disabled, so a
// choice text counts only together with its flag.
BetSelection MyGamesDialog::selection() const {
  using R = BetSelection::Result;
  using G = BetSelection::Goals;
  BetSelection sel;
  // The handlers keep the three boxes exclusive, so the order of these tests does not matter. No
  // tick at all gives None.
  sel.result = home_->isChecked() ? R::Home : draw_->isChecked() ? R::Draw : away_->isChecked() ? R::Away : R::None;
  sel.handicap = s(handicap_->currentText());
  sel.goals = over_->isChecked() ? G::Over : under_->isChecked() ? G::Under : G::None;
  sel.line = s(line_->currentText());
  sel.doubleChance = double_->isChecked();
  sel.doubleChoice = s(doubleChoice_->currentText());
  sel.ggng = gg_->isChecked();
  sel.ggChoice = s(ggChoice_->currentText());
  sel.penalty = penalty_->isChecked();
  sel.penaltyChoice = s(penaltyChoice_->currentText());
  sel.redCards = red_->isChecked();
  sel.redChoice = s(redChoice_->currentText());
  sel.kickoff = kickoff_->isChecked();
  sel.kickoffChoice = s(kickoffChoice_->currentText());
  sel.custom = s(custom_->text());
  return sel;
}

void MyGamesDialog::save() {
  // Closes the dialog only when the result is Saved. After any other result it stays open with the
  // entries as they are.
  if (games_.save(selection(), s(comments_->toPlainText())) == MyGames::Saved::Saved) accept();
}

void MyGamesDialog::remove() {
  games_.remove(removeAll_->isChecked());
  // Ends with the same result code as Cancel, so a caller can't tell from that code whether games
  // were removed. Accepted is left to a successful save.
  reject();
}

}  // namespace zelkor::betting::ui
