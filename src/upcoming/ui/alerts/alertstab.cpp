/*
 * Lets the user edit an alert's conditions and keep them in numbered slots, each with a button
 * coloured by whether its slot is in use. Clicking a used slot loads it into the editor, and
 * clicking a free one saves the editor there after a question; both make that slot the selected
 * one, which the modify and clear buttons then act on. Editor values travel as an
 * AlertEditorState, whose choices count from 1 while the combo boxes count from 0. Storage errors
 * arrive as Failure and are caught in the handlers, which report them and recolour the slots.
 */
#include "upcoming/ui/alerts/alertstab.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/failure.h"

namespace zelkor::upcoming::ui {

namespace {

const QColor kDefined(128, 255, 128), kFree(212, 208, 200);

// `start` counts from 1, as the stored choices do: 3 for the venue list selects index 2,
// "home&away". The list starts disabled because the tick box that governs it starts unticked.
QComboBox* list(const char* name, std::initializer_list<const char*> entries, int start) {
  auto* c = new QComboBox;
  c->setObjectName(name);
  for (const char* e : entries) c->addItem(e);
  c->setCurrentIndex(start - 1);
  c->setEnabled(false);
  return c;
}

// Length of a run of games. The upper end, 30, is also what the help text recommends for "at
// least" conditions, as in 5-30.
QSpinBox* runSpinner(const char* name) {
  auto* s = new QSpinBox;
  s->setObjectName(name);
  s->setRange(1, 30);
  s->setValue(3);
  s->setEnabled(false);
  return s;
}

QDoubleSpinBox* priceSpinner(const QString& name) {
  auto* s = new QDoubleSpinBox;
  s->setObjectName(name);
  s->setDecimals(2);
  s->setRange(1.0, 30.0);
  s->setSingleStep(0.05);
  s->setValue(2.5);
  s->setEnabled(false);
  return s;
}

QCheckBox* box(const char* name, const char* caption) {
  auto* b = new QCheckBox(caption);
  b->setObjectName(name);
  return b;
}

QString number(int n) { return QString::number(n); }

}  // namespace

// ---- the slot buttons ----

AlertSlotButton::AlertSlotButton(int n, AlertsTab& tab) : n_(n) {
  setObjectName(QString("alert%1").arg(n));
  setText(QString("Alert %1").arg(n));
  // Shown as free until init() has looked at the table.
  colour(false);
  // The tab is the context object of the connection, so the connection ends with the tab and the
  // captured reference is not used after it.
  connect(this, &QPushButton::clicked, &tab, [this, &tab] { tab.slotClicked(n_); });
}

// Without an alerts table (null) the slot counts as free.
void AlertSlotButton::init(const Table* alerts) { colour(alerts && alertDefined(*alerts, n_)); }

void AlertSlotButton::colour(bool defined) {
  background_ = defined ? kDefined : kFree;
  setStyleSheet(QString("QPushButton { background-color: %1; color: black; }").arg(background_.name()));
}

// ---- the tab ----

AlertsTab::AlertsTab(Context& ctx, AlertsTabHost host, QWidget* parent)
    : QWidget(parent), ctx_(ctx), host_(std::move(host)) {
  setObjectName("alertstab");
  auto* outer = new QHBoxLayout(this);
  // buildEditor() creates the controls that the handlers and the editor state functions use, so it
  // has to run before any of them.
  outer->addWidget(buildEditor(), 0);

  auto* right = new QVBoxLayout;
  auto* label7 = new QLabel("Here you may write something about selected alert:");
  label7->setObjectName("Label7");
  right->addWidget(label7);
  edtcomments_ = new QPlainTextEdit;
  edtcomments_->setObjectName("Edtcomments");
  right->addWidget(edtcomments_, 1);
  auto* slotGrid = new QGridLayout;
  for (int n = 1; n <= football::kAlertSlots; ++n) {
    slots_[size_t(n - 1)] = new AlertSlotButton(n, *this);
    // Five buttons to a row: slot 5 lands in row 0, column 4, and slot 6 in row 1, column 0.
    slotGrid->addWidget(slots_[size_t(n - 1)], (n - 1) / 5, (n - 1) % 5);
  }
  right->addLayout(slotGrid);
  auto* ways = new QHBoxLayout;
  command1_ = new QPushButton("Go to Upcoming");
  command1_->setObjectName("Command1");
  cmdratingv_ = new QPushButton("Go to RatingV");
  cmdratingv_->setObjectName("cmdratingv");
  ways->addWidget(command1_);
  ways->addWidget(cmdratingv_);
  ways->addStretch(1);
  right->addLayout(ways);
  outer->addLayout(right, 1);

  connect(command1_, &QPushButton::clicked, this, [this] {
    // Both ways out are optional callbacks of the host; an unset one makes the button do nothing.
    if (host_.goToUpcoming) host_.goToUpcoming();
  });
  connect(cmdratingv_, &QPushButton::clicked, this, [this] {
    if (host_.goToRatingV) host_.goToRatingV();
  });
}

// Builds the group box with the two side rows, the FT/HT choice, the price rows and the buttons,
// and connects their handlers. The order of the entries in each list matters, because an entry's
// position plus one is the number that goes into the editor state.
QWidget* AlertsTab::buildEditor() {
  auto* cnt = new QGroupBox;
  cnt->setObjectName("cntalerts");
  auto* g = new QGridLayout(cnt);
  g->setHorizontalSpacing(6);
  auto sideRow = [&](bool home, int row) {
    SideRow& s = home ? home_ : away_;
    s.box = box(home ? "chk_home" : "chk_away", home ? " Home team " : " Away team ");
    s.yes = list(home ? "cmbhomeyes" : "cmbawayyes", {" ", "not"}, 1);
    s.won = list(home ? "cmbhomewon" : "cmbawaywon",
                 {"won", "draw", "lost", "scored", "received", "over 2.5", "under 2.5"}, 1);
    s.lowest = runSpinner(home ? "spnhome" : "spnaway");
    s.highest = runSpinner(home ? "spnhome0" : "spnaway0");
    s.venue = list(home ? "cmbhomevenue" : "cmbawayvenue", {"home", "away", "home&away"}, 3);
    auto* inARow = new QLabel("in a row ");
    inARow->setObjectName(home ? "Label1" : "Label3");
    g->addWidget(s.box, row, 0);
    g->addWidget(s.yes, row, 1);
    g->addWidget(s.won, row, 2);
    g->addWidget(s.lowest, row, 3);
    g->addWidget(s.highest, row, 4);
    g->addWidget(inARow, row, 5);
    g->addWidget(s.venue, row, 6);
    // `clicked` is not emitted by setChecked(), so code that ticks the box has to set the row's
    // enabled state itself, as unselect() and showAlert() do.
    connect(s.box, &QCheckBox::clicked, this, [this, home] { sideToggled(home); });
  };
  sideRow(true, 0);
  sideRow(false, 1);

  auto* label2 = new QLabel("Consider results for:");
  label2->setObjectName("Label2");
  opthtft_ = new QButtonGroup(this);
  ft_ = new QRadioButton("FT ");
  ft_->setObjectName("opthtft1");
  ht_ = new QRadioButton("HT");
  ht_->setObjectName("opthtft2");
  // The ids 1 and 2 are what htftChosen() receives and what editorState() writes as `htft`.
  opthtft_->addButton(ft_, 1);
  opthtft_->addButton(ht_, 2);
  ft_->setChecked(true);
  auto* htft = new QHBoxLayout;
  htft->addWidget(ft_);
  htft->addWidget(ht_);
  htft->addStretch(1);
  g->addWidget(label2, 2, 0, 1, 2);
  g->addLayout(htft, 2, 2, 1, 3);
  connect(opthtft_, &QButtonGroup::idClicked, this, [this](int id) { htftChosen(id); });

  auto* lblonly = new QLabel("Show alert only if :");
  lblonly->setObjectName("lblonly");
  g->addWidget(lblonly, 3, 0, 1, 3);
  // Both arrays run in the order of `prices_`, so index m means the same market in the editor, its
  // handlers and the editor state.
  static const char* kStems[] = {"home", "draw", "away", "over", "under"};
  static const char* kCaptions[] = {" Home win odd is ", " Draw odd is ", " Away win odd is ", " Over odd is ",
                                    " Under odd is "};
  for (int m = 0; m < football::kAlertMarkets; ++m) {
    PriceRow& p = prices_[size_t(m)];
    const QString stem = kStems[m];
    p.box = box(("chk" + stem).toUtf8().constData(), kCaptions[m]);
    p.kind = list(("cmb" + stem).toUtf8().constData(), {"over", "under", "between"}, 1);
    // The trailing digit keeps these names apart from the side rows': the stem "home" gives
    // `spnhome1` and `spnhome2` here, while `spnhome` is the home team's run spinner.
    p.bound1 = priceSpinner("spn" + stem + "1");
    p.bound2 = priceSpinner("spn" + stem + "2");
    g->addWidget(p.box, 4 + m, 0, 1, 2);
    g->addWidget(p.kind, 4 + m, 2);
    g->addWidget(p.bound1, 4 + m, 3);
    g->addWidget(p.bound2, 4 + m, 4);
    connect(p.box, &QCheckBox::clicked, this, [this, m] { priceToggled(m); });
    // Rule 3: "between" alone uses the second bound.
    connect(p.kind, &QComboBox::activated, this, [this, m](int index) {
      prices_[size_t(m)].bound2->setEnabled(index == 2);
    });
  }

  chkconditie_ = box("chkconditie", "Show alerts if the odds are not  available yet");
  // Ticked before the handler is connected, so building the tab does not overwrite `vloddsalert`
  // in the shared state.
  chkconditie_->setChecked(true);
  g->addWidget(chkconditie_, 9, 0, 1, 7);
  // `toggled` also fires for changes made in code, unlike `clicked`; showAlert() blocks it and
  // writes the state itself.
  connect(chkconditie_, &QCheckBox::toggled, this,
          [this](bool on) { ctx_.state().upcoming.vloddsalert = on ? 1 : 0; });

  txtalertname_ = new QLabel(" No alert selected");
  txtalertname_->setObjectName("txtalertname");
  QFont bold = txtalertname_->font();
  bold.setBold(true);
  txtalertname_->setFont(bold);
  g->addWidget(txtalertname_, 10, 0, 1, 7);

  auto* buttons = new QHBoxLayout;
  cmdmodify_ = new QPushButton("Modify selected alert");
  cmdmodify_->setObjectName("cmdmodify");
  cmdclear_ = new QPushButton("Clear selected alert");
  cmdclear_->setObjectName("cmdclear");
  cmdclearall_ = new QPushButton("Clear all alerts");
  cmdclearall_->setObjectName("cmdclearall");
  cmdhelp_ = new QPushButton("?");
  cmdhelp_->setObjectName("cmdratingv");  // the name of the help button of `cntalerts`
  // Modify and clear need a selected slot, so both wait for select().
  cmdmodify_->setEnabled(false);
  cmdclear_->setEnabled(false);
  buttons->addWidget(cmdmodify_);
  buttons->addWidget(cmdclear_);
  buttons->addWidget(cmdclearall_);
  buttons->addWidget(cmdhelp_);
  buttons->addStretch(1);
  g->addLayout(buttons, 11, 0, 1, 7);
  g->setRowStretch(12, 1);
  connect(cmdmodify_, &QPushButton::clicked, this, [this] { modify(); });
  connect(cmdclear_, &QPushButton::clicked, this, [this] { clear(); });
  connect(cmdclearall_, &QPushButton::clicked, this, [this] { clearAll(); });
  connect(cmdhelp_, &QPushButton::clicked, this, [this] { help(); });
  return cnt;
}

void AlertsTab::showEvent(QShowEvent* event) {
  // The option is read again at every showing, so a change made elsewhere takes effect the next
  // time the tab appears.
  cmdhelp_->setVisible(ctx_.state().options.vphelpbutton == 1);
  QWidget::showEvent(event);
}

void AlertsTab::init() {
  cmdhelp_->setVisible(ctx_.state().options.vphelpbutton == 1);
  // Gives the slot buttons their first real colours, since they are all built as free.
  recolour();
}

void AlertsTab::recolour() {
  // The result may be null, which init() of the buttons takes as every slot being free.
  const Table* alerts = ctx_.tables().find(kAlertsSlot);
  for (AlertSlotButton* b : slots_) b->init(alerts);
}

// ---- the enabling rules of the user's own changes ----

void AlertsTab::sideToggled(bool home) {
  const SideRow& s = side(home);
  // Only the enabled state follows the tick. The values stay, so ticking the side again brings
  // back what was set before.
  const bool on = s.box->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{s.yes, s.won, s.venue, s.lowest, s.highest}) w->setEnabled(on);
}

void AlertsTab::priceToggled(int market) {
  const PriceRow& p = prices_[size_t(market)];
  const bool on = p.box->isChecked();
  p.kind->setEnabled(on);
  p.bound1->setEnabled(on);
  // The second bound needs both a ticked box and "between" (index 2); with "over" or "under" it
  // stays disabled even when the row is on.
  p.bound2->setEnabled(on && p.kind->currentIndex() == 2);
}

// Runs for the user's choice only. showAlert() sets the radio buttons with signals blocked, so
// loading an alert for HT does not bring up the message.
void AlertsTab::htftChosen(int id) {
  if (id == 2) ctx_.prompter().tell(Icon::Information, "Info.", "For this selection the odds will not be available.");
  // "HT" unticks and disables the price boxes; "FT " enables them again,
  // unticked as "HT" left them.
  for (int m = 0; m < football::kAlertMarkets; ++m) {
    PriceRow& p = prices_[size_t(m)];
    // Unticking comes before priceToggled(), which reads the tick to decide whether the row's
    // other controls are enabled. The call is explicit because setChecked() does not emit
    // `clicked`.
    if (id == 2) p.box->setChecked(false);
    p.box->setEnabled(id != 2);
    priceToggled(m);
  }
}

// ---- the editor's state ----

AlertEditorState AlertsTab::editorState() const {
  // Reads every control, also the disabled ones, so an unticked side or price row still delivers
  // its values together with `ticked` false.
  AlertEditorState e;
  auto side = [](const SideRow& r) {
    // Indexes become numbers from 1: "not" at index 1 gives 2, and "home&away" at index 2 gives 3.
    // showAlert() subtracts the 1 again, so the two have to change together.
    return AlertEditorSide{r.box->isChecked(), r.yes->currentIndex() + 1, r.won->currentIndex() + 1,
                           r.venue->currentIndex() + 1, r.lowest->value(), r.highest->value()};
  };
  e.home = side(home_);
  e.away = side(away_);
  e.htft = ht_->isChecked() ? 2 : 1;
  for (size_t m = 0; m < prices_.size(); ++m) {
    const PriceRow& p = prices_[m];
    e.prices[m] = AlertEditorPrice{p.box->isChecked(), p.kind->currentIndex() + 1, p.bound1->value(), p.bound2->value()};
  }
  e.oddsMissingShown = chkconditie_->isChecked();
  e.comments = edtcomments_->toPlainText().toStdString();
  return e;
}

// Puts an alert into the controls and makes slot n the selected one. The order of the steps
// counts: the price boxes are first enabled and filled, and only the last step disables them for
// an HT alert.
void AlertsTab::showAlert(int n, const AlertEditorState& e) {
  // The editor's own controls, none of whose handlers may run.
  std::vector<QObject*> controls = {opthtft_, ft_, ht_, chkconditie_, edtcomments_};
  for (const SideRow* r : {&home_, &away_}) controls.insert(controls.end(), {r->box, r->yes, r->won, r->venue, r->lowest, r->highest});
  for (const PriceRow& p : prices_) controls.insert(controls.end(), {p.box, p.kind, p.bound1, p.bound2});
  // The blockers live until the function returns, also when it is left by an exception, and then
  // give each control its signals back.
  std::vector<std::unique_ptr<QSignalBlocker>> blocked;
  for (QObject* o : controls) blocked.push_back(std::make_unique<QSignalBlocker>(o));
  // Steps 4-5: a side that is on takes its values; one that is off keeps them.
  auto side = [](const SideRow& r, const AlertEditorSide& s) {
    // The row's handler is blocked, so the enabled states have to be set here along with the tick.
    r.box->setChecked(s.ticked);
    for (QWidget* w : std::initializer_list<QWidget*>{r.yes, r.won, r.venue, r.lowest, r.highest})
      w->setEnabled(s.ticked);
    if (!s.ticked) return;
    // From numbers counted from 1 to indexes: outcome 6 selects index 5, "over 2.5".
    r.yes->setCurrentIndex(s.yesNot - 1);
    r.won->setCurrentIndex(s.outcome - 1);
    r.venue->setCurrentIndex(s.venue - 1);
    r.lowest->setValue(s.lowest);
    r.highest->setValue(s.highest);
  };
  side(home_, e.home);
  side(away_, e.away);
  // Step 6: the choice, its enabled state left alone.
  (e.htft == 2 ? ht_ : ft_)->setChecked(true);
  // Step 7.
  cmdclear_->setEnabled(true);
  cmdmodify_->setEnabled(true);
  edtcomments_->setPlainText(QString::fromStdString(e.comments));
  // Step 8.
  for (size_t m = 0; m < prices_.size(); ++m) {
    const PriceRow& p = prices_[m];
    const AlertEditorPrice& v = e.prices[m];
    p.box->setEnabled(true);
    // An unticked market keeps the kind and bounds already in the editor, as an unticked side
    // keeps its values.
    p.box->setChecked(v.ticked);
    p.kind->setEnabled(v.ticked);
    p.bound1->setEnabled(v.ticked);
    if (v.ticked) {
      p.kind->setCurrentIndex(v.kind - 1);
      p.bound1->setValue(v.bound1);
      // Kind 3 is "between", the entry at index 2 that priceToggled() tests.
      p.bound2->setEnabled(v.kind == 3);
      // Filled for "over" and "under" too, so switching to "between" later starts from the alert's
      // own second bound.
      p.bound2->setValue(v.bound2);
    } else {
      p.bound2->setEnabled(false);
    }
  }
  // Step 9: the box, and with it the rule of the next runs.
  chkconditie_->setChecked(e.oddsMissingShown);
  // The box's handler is blocked here and would otherwise have made this assignment.
  ctx_.state().upcoming.vloddsalert = e.oddsMissingShown ? 1 : 0;
  // Step 10.
  select(n);
  // Step 11: first-half results have no prices to test.
  for (const PriceRow& p : prices_) p.box->setEnabled(e.htft == 1);
}

void AlertsTab::select(int n) {
  // From here on modify() and clear() act on this slot. The number stays until another slot is
  // selected or unselect() sets it to 0.
  selected_ = n;
  txtalertname_->setText("ALERT " + number(n) + " selected.");
  cmdclear_->setEnabled(true);
  cmdmodify_->setEnabled(true);
}

// Leaves no slot selected and switches both side rows off. The price rows, the FT/HT choice and
// the values inside the side rows stay as they are, so they can serve as the start of a new alert.
void AlertsTab::unselect() {
  for (const SideRow* r : {&home_, &away_}) {
    r->box->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{r->yes, r->won, r->venue, r->lowest, r->highest})
      w->setEnabled(false);
  }
  edtcomments_->clear();
  cmdmodify_->setEnabled(false);
  cmdclear_->setEnabled(false);
  txtalertname_->setText("No alert selected");
  // 0 is no slot number; selectedOrWarn() answers it with a warning.
  selected_ = 0;
}

// ---- the slots ----

void AlertsTab::slotClicked(int n) {
  // Failures from loading and saving end here, because an exception must not pass through Qt's
  // signal delivery.
  try {
    const AlertTables tables = alertTables(ctx_.tables());
    // The table decides between loading and saving, not the button's colour, so a colour that has
    // fallen behind cannot cause a used slot to be overwritten.
    if (alertDefined(tables.alerts, n)) load(n);
    else save(n);
  } catch (const Failure& f) {
    failed(f);
  }
}

void AlertsTab::save(int n) {
  // Asked also when confirmations are switched off.
  if (!ctx_.prompter().okCancel("Save alert", "Do you want to save this alert on ALERT " + number(n).toStdString() + " box?",
                                Icon::Question))
    return;
  // A Failure leaves the function at this point, so the colour, the selection and the success
  // message follow only a completed write.
  store(n);
  slotButton(n)->colour(true);
  select(n);
  ctx_.prompter().tell(Icon::Information, "Info",
                       "The current alert has been saved on ALERT " + number(n).toStdString() + " box.");
}

void AlertsTab::store(int n) {
  // Outside the try block: if the tables cannot be had, there is nothing to read the slot's colour
  // from.
  const AlertTables tables = alertTables(ctx_.tables());
  try {
    // The slot's present content is read first and handed to storedAlert() with the editor's
    // state; the write takes the result of both. save() and modify() share this path, so a free
    // slot is read in the same way as a used one.
    writeAlert(tables, n, storedAlert(editorState(), readAlert(tables, n)));
  } catch (const Failure&) {
    // A failed write leaves the slot free (or as it was): its colour says which.
    slotButton(n)->init(&tables.alerts);
    // Passed on after the recolouring, since the callers report it: slotClicked() for a save,
    // modify() for a change.
    throw;
  }
}

void AlertsTab::load(int n) {
  const AlertTables tables = alertTables(ctx_.tables());
  // The slot is read and combined with the present editor state before showAlert() starts, so a
  // failed read leaves the controls and the selection untouched.
  showAlert(n, loadedAlert(readAlert(tables, n), editorState()));
}

// ---- the editor's buttons ----

bool AlertsTab::confirmed(const char* title, const char* text) {
  // With `vphelpconfirm` at 1 the answer is yes without a question. save() does not come through
  // here and asks regardless.
  return ctx_.state().options.vphelpconfirm == 1 || ctx_.prompter().ask(title, text, Icon::Question);
}

int AlertsTab::selectedOrWarn() {
  // The result is used as a slot number, and the buttons exist for 1 to `kAlertSlots` only; any
  // other value gives the warning and 0, on which the callers stop.
  if (selected_ >= 1 && selected_ <= football::kAlertSlots) return selected_;
  ctx_.prompter().tell(Icon::Warning, "Info.", "Something is wrong here, please select an alert!");
  return 0;
}

void AlertsTab::failed(const Failure& f) {
  ctx_.prompter().tell(Icon::Error, "Info.", f.message() + "\nNothing was stored.");
  try {
    // The colours are taken from the table again, as the failed action may have left it different
    // from what the buttons show. A second failure here is dropped: the user has already been told
    // of the first, and the handlers call this from their catch blocks, where a new exception
    // would escape them.
    recolour();
  } catch (const Failure&) {
  }
}

void AlertsTab::modify() {
  if (!confirmed("Modify alert.", "This action will modify current alert.Are you sure?")) return;
  const int n = selectedOrWarn();
  if (n == 0) return;
  try {
    // The slot stays selected after success and after failure alike, and the editor keeps its
    // values, so the user can simply try again.
    store(n);
  } catch (const Failure& f) {
    failed(f);
    return;
  }
  ctx_.prompter().tell(Icon::Information, "Info", "The current alert has been modified.");
}

void AlertsTab::clear() {
  if (!confirmed("Clear alert.", "This action will clear current alert.Are you sure?")) return;
  const int n = selectedOrWarn();
  if (n == 0) return;
  try {
    // Clears slot n only. On failure the function returns before the colour and the selection
    // change, so the alert is still selected.
    clearAlert(alertTables(ctx_.tables()).alerts, n);
  } catch (const Failure& f) {
    failed(f);
    return;
  }
  slotButton(n)->colour(false);
  unselect();
}

// Needs no selected slot, unlike modify() and clear(), and so does not call selectedOrWarn().
void AlertsTab::clearAll() {
  if (!confirmed("Clear all alerts.", "This action will clear all alerts in database.Are you sure?")) return;
  try {
    clearAllAlerts(alertTables(ctx_.tables()).alerts);
  } catch (const Failure& f) {
    failed(f);
    return;
  }
  // Reached only when the table has been cleared, so the buttons are set to free without reading
  // it again.
  for (AlertSlotButton* b : slots_) b->colour(false);
  unselect();
}

void AlertsTab::help() {
  // Both run limits are inclusive: 3-3 accepts exactly 3 games, and 5-7 accepts 5, 6 or 7. The 30
  // in the last example is the top of the spinners' range and has to follow it if runSpinner()
  // changes.
  ctx_.prompter().tell(
      Icon::Information, "Info.",
      "Please note!\n\nSelect the number of games in a row when the condition happened.\n\nExamples:\n"
      "1. If set 3-3, the alert will appear if there were exactly 3 games in a row, if were less than 3 or more than 3 "
      "the allert will not appear.\n"
      "2. If set 5-7, the alert will appear if there were between 5-7 games in a row, if were less than 5 or more than "
      "7 the allert will not appear.\n"
      "3. If you want to see alerts when the number of games in a row were AT LEAST 5, I recommend to set 5-30.");
}

}  // namespace zelkor::upcoming::ui
