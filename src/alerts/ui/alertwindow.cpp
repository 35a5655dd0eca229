/*
 * Builds the early alert window and moves alerts between its pages and the alert table. Choosing
 * an entry reads a record into the pages; saving collects the pages into a record, writes it and
 * refills the list. The list's item data carries record numbers, and current_ remembers the record
 * last chosen or saved, which the test page asks for through a callback. Record 1 stands behind
 * the entry for a new alert, so stored alerts start at record 2. Most actions do nothing unless
 * the tables opened, and release() gives them up once, by whichever way the window ends.
 */
#include "alerts/ui/alertwindow.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "alerts/scope.h"
#include "alerts/ui/conditionpage.h"
#include "data/settings.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "ui/flashbutton.h"
#include "ui/gridview.h"
#include "ui/spinbox.h"

namespace zelkor::alerts::ui {

namespace {

// Passes the size along, because a string_view need not end in a zero.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string s(const QString& t) { return t.toStdString(); }

constexpr const char* kNewAlert = "Add a new early alert";
constexpr const char* kNoEmail = "No email saved yet";
const QColor kGreen(164, 255, 164);
const QColor kRed(255, 0, 0);

}  // namespace

// The tables are opened before any page is built, since the test page is made only when they are
// there. A failed opening still gives a window, with its controls disabled, that the user can
// close.
AlertWindow::AlertWindow(Context& ctx, AlertWindowOptions options, QWidget* parent)
    : QDialog(parent), ctx_(ctx), options_(options) {
  setObjectName("frmearlyalert");
  setWindowTitle("Zelkor Early Alert System  0.2");
  setWindowIcon(QApplication::windowIcon());
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setModal(true);

  // The load step.
  ctx_.state().windows.vpmyemail = 0;
  TableStore& store = ctx_.tables();
  bool failed = false;
  try {
    openEarlyAlerts(store);
    store.open(slot::earlyalertsgrd, tbl::earlyalertsgrd);
    // Reached only when both openings succeeded. choose(), save(), remove(), storedAlert() and the
    // table part of release() depend on this flag.
    tablesOpen_ = true;
  } catch (const Failure&) {
    failed = true;
  }
  try {
    store.open(slot::earlyalertss, tbl::earlyalertss);
  } catch (const Failure&) {
    failed = true;  // only the copy table: the window works on
  }
  if (failed)
    ctx_.prompter().tell(Icon::Information, "Info", "Some files can not be loaded. Please restart the software.");

  auto* v = new QVBoxLayout(this);
  auto* bar = new QWidget(this);
  bar->setObjectName("cntalertdetails");
  auto* b = new QHBoxLayout(bar);
  b->addWidget(new QLabel("Select the alert:", bar));
  cmbalert_ = new QComboBox(bar);
  cmbalert_->setObjectName("cmbalert");
  cmbalert_->setEditable(false);
  cmbalert_->setMinimumContentsLength(32);
  // `activated` comes from the user's choice and not from setCurrentIndex, so code that changes
  // the entry must call choose() itself to load the pages.
  connect(cmbalert_, &QComboBox::activated, this, [this](int index) { choose(index); });
  b->addWidget(cmbalert_, 1);
  cmdsave_ = new QPushButton("Save the changes", bar);
  cmdsave_->setObjectName("cmdsave");
  cmddelete_ = new QPushButton("Delete the alert", bar);
  cmddelete_->setObjectName("cmddelete");
  cmdcancel_ = new QPushButton("Return ", bar);
  cmdcancel_->setObjectName("cmdcancel");
  for (QPushButton* p : {cmdsave_, cmddelete_, cmdcancel_}) {
    // Push buttons in a dialog are auto-default, and Enter in the name field could otherwise press
    // one of these.
    p->setAutoDefault(false);
    b->addWidget(p);
  }
  connect(cmdsave_, &QPushButton::clicked, this, [this] { save(); });
  connect(cmddelete_, &QPushButton::clicked, this, [this] { remove(); });
  // accept() goes through done(), which releases the tables.
  connect(cmdcancel_, &QPushButton::clicked, this, &QDialog::accept);
  v->addWidget(bar);

  pages_ = new QTabWidget(this);
  pages_->setObjectName("pgfhomeaway");
  // The current tab's caption bold and dark blue, the others regular black.
  pages_->setStyleSheet("QTabBar::tab { color: black; font-weight: normal; } "
                        "QTabBar::tab:selected { color: rgb(0,0,128); font-weight: bold; }");
  const bool help = ctx_.state().options.vphelpbutton == 1;
  pages_->addTab(buildGeneral(), "General settings");
  home_ = new ConditionPage(ConditionPage::Home, ctx_.prompter(), help, pages_);
  away_ = new ConditionPage(ConditionPage::Away, ctx_.prompter(), help, pages_);
  home_->setObjectName("Page1");
  away_->setObjectName("Page2");
  pages_->addTab(home_, "The Home Teams");
  pages_->addTab(away_, "The Away Teams");
  TestHost host;
  // The test page asks for the alert at the moment it needs it, so it gets the record chosen by
  // then and not the one of construction time.
  host.storedAlert = [this] { return storedAlert(); };
  if (tablesOpen_) {
    test_ = new TestPage(ctx_, host, TestPageOptions{options_.waitPauseMs}, pages_);
    pages_->addTab(test_, "Test the alert");
  } else {
    // An empty page keeps the fourth tab in place when there is no table to test with.
    pages_->addTab(new QWidget(pages_), "Test the alert");
  }
  // A tick on either side recolours both pages.
  for (ConditionPage* p : {home_, away_}) connect(p, &ConditionPage::tickChanged, this, [this] { colourPages(); });
  v->addWidget(pages_, 1);
  pages_->setCurrentIndex(0);

  if (tablesOpen_) {
    fillList(0);
    // The list stands on the new-alert entry, whose record is 1. The test page is told directly,
    // because filling the list loads nothing.
    test_->alertChosen(readAlert(store.at(slot::earlyalerts), 1));
  } else {
    cmbalert_->addItem(kNewAlert, 0);
    // The "Return " button is left out on purpose of this list: it stays enabled, so the window
    // can still be left.
    for (QWidget* w : {static_cast<QWidget*>(cmbalert_), static_cast<QWidget*>(cmdsave_),
                       static_cast<QWidget*>(cmddelete_), static_cast<QWidget*>(pages_)})
      w->setEnabled(false);
  }
  // Within the screen, centred in the main window; on a wide screen wide
  // enough for the test grid's forty columns without scrolling.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
  // On an available area of 1366 by 768 this gives 1346 by 728; the upper limits of 1800 and 860
  // apply on larger screens.
  resize(std::min(1800, avail.width() - 20), std::min(860, avail.height() - 40));
  if (parent) move(parent->geometry().center() - rect().center());
}

// Covers a window destroyed without being closed; after a normal close release() returns at once.
AlertWindow::~AlertWindow() { release(); }

QWidget* AlertWindow::buildGeneral() {
  auto* page = new QWidget(pages_);
  page->setObjectName("Page3");
  auto* v = new QVBoxLayout(page);
  auto* general = new QWidget(page);
  general->setObjectName("cntgeneral");
  auto* g = new QGridLayout(general);
  int row = 0;
  g->addWidget(new QLabel("The alert's name:", general), row, 0);
  edtname_ = new QLineEdit("No name", general);
  edtname_->setObjectName("edtname");
  // `textEdited` reports typing, not setText, so the cut in nameEdited() and the loading of a
  // record do not call the handler again.
  connect(edtname_, &QLineEdit::textEdited, this, &AlertWindow::nameEdited);
  g->addWidget(edtname_, row++, 1, 1, 2);
  g->addWidget(new QLabel("Send the alert for the next ...days games:", general), row, 0);
  spngeneraldays_ = new zelkor::ui::SpinBox(general);
  spngeneraldays_->setObjectName("spngeneraldays");
  spngeneraldays_->setRanges(0, 7);
  spngeneraldays_->setValue(3);
  spngeneraldays_->setFixedWidth(52);
  g->addWidget(spngeneraldays_, row, 1, Qt::AlignLeft);
  const bool help = ctx_.state().options.vphelpbutton == 1;
  auto helpButton = [&](const char* name, const char* heading, const char* body) {
    auto* b = new QPushButton("?", general);
    b->setObjectName(name);
    b->setFixedWidth(24);
    b->setAutoDefault(false);
    b->setVisible(help);
    // Put together once and captured by value: the click comes long after heading, body and this
    // function's locals are gone.
    const std::string text = std::string("Please note!\n\n") + heading + "\n\n\n" + body;
    connect(b, &QPushButton::clicked, this, [this, text] { ctx_.prompter().tell(Icon::Information, "Info.", text); });
    return b;
  };
  g->addWidget(helpButton("Command2", "Select the range:",
                          "What games will be searched for the curent conditions\nIf select 0 will be searched only "
                          "today's games\nIf select 1 will be searched today and tomorrow\nand so on....."),
               row++, 2, Qt::AlignLeft);
  // The boxes are numbered from 1 in captions and object names, and from 0 in the array and in
  // ScopeTicks.
  for (int k = 0; k < 3; ++k) {
    chkmyleagues_[size_t(k)] = new QCheckBox(QString("Apply this alert to My Leagues %1").arg(k + 1), general);
    chkmyleagues_[size_t(k)]->setObjectName(QString("chkmyleagues%1").arg(k + 1));
    g->addWidget(chkmyleagues_[size_t(k)], row, 0, 1, 2);
    if (k == 0)
      g->addWidget(helpButton("Command1", "Select what leagues will be considered for this alert:",
                              "If none of the buttons are checked then will be considered All leagues\nIf you check "
                              "My Leagues 1 button then will be considered My Leagues 1\nIf you check My Leagues 1 & "
                              "My Leagues 2 will be considered My Leagues 1 & My Leagues 2\nand so on....."),
                   row, 2, Qt::AlignLeft);
    ++row;
  }
  // Shown only: nothing stores or reads them.
  auto shown = [&](const char* name, const char* caption, bool on, bool enabled) {
    auto* c = new QCheckBox(caption, general);
    c->setObjectName(name);
    c->setChecked(on);
    c->setEnabled(enabled);
    g->addWidget(c, row++, 0, 1, 2);
  };
  shown("chkhometrue", "Send if all conditions for the home team are true, at least", false, true);
  shown("Check4", "Send if all conditions for the away team are true, at least", false, true);
  shown("chkoneless", "Send if all conditions are true, except one", false, true);
  shown("chkall", "Send if all conditions are true, for all markets", true, false);
  // Hidden and disabled: they carry the alert's address and flag through
  // a load and a save.
  chkgeneraldefaultemail_ = new QCheckBox(" Send this alert to my email: ", general);
  chkgeneraldefaultemail_->setObjectName("chkgeneraldefaultemail");
  edtmyemail_ = new QLineEdit(general);
  edtmyemail_->setObjectName("edtmyemail");
  auto* change = new QPushButton("Save", general);
  change->setObjectName("cmdgeneralchangeemail");
  for (QWidget* w : {static_cast<QWidget*>(chkgeneraldefaultemail_), static_cast<QWidget*>(edtmyemail_),
                     static_cast<QWidget*>(change)}) {
    w->setEnabled(false);
    w->hide();
  }
  g->addWidget(chkgeneraldefaultemail_, row, 0);
  g->addWidget(edtmyemail_, row, 1);
  g->addWidget(change, row, 2);
  g->addWidget(helpButton("Command3", "Select if the results of this alert will be sent to your email address",
                          "All alerts will be saved localy but only the alerts where this button is checked will be "
                          "calculated by the server then sent to your email"),
               row++, 3, Qt::AlignLeft);
  std::string myEmail;
  bool found = false;
  // A failed read of the setting is treated like a missing address, so the window still opens.
  try {
    const SettingsStore::Read r = ctx_.settings().settingsread("Myemail");
    found = r.found;
    myEmail = r.value;
  } catch (const Failure&) {
  }
  if (found) {
    edtmyemail_->setText(q(text::trim(myEmail)));
    // save() reads this flag: while it is 0, the confirmation adds a line saying that the address
    // is not saved.
    ctx_.state().windows.vpmyemail = 1;
  } else {
    edtmyemail_->setText(kNoEmail);
  }
  g->setColumnStretch(1, 1);
  v->addWidget(general);
  v->addWidget(new QLabel("Here you might write something about this alert:", page));
  edtcomments_ = new QPlainTextEdit(page);
  edtcomments_->setObjectName("Edtcomments");
  v->addWidget(edtcomments_, 1);
  return page;
}

// The length is judged without the outer blanks, so trailing spaces alone do not raise the
// message. save() trims again through fromPages().
void AlertWindow::nameEdited(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.size() <= kNameWidth) return;
  ctx_.prompter().tell(Icon::Information, "Info!", "Maximum 50 characters allowed!");
  edtname_->setText(trimmed.left(kNameWidth));
}

void AlertWindow::fillList(int chooseRecord) {
  // Clearing and refilling moves the current index several times; with signals blocked nobody sees
  // those passing states.
  const QSignalBlocker block(cmbalert_);
  cmbalert_->clear();
  cmbalert_->addItem(kNewAlert, 0);
  // Falls back to the new-alert entry when the wanted record is 0 or not among the alerts read.
  int at = 0;
  for (const AlertRecord& a : readAlerts(ctx_.tables().at(slot::earlyalerts))) {
    cmbalert_->addItem(q(a.name), a.rec);
    if (a.rec == chooseRecord) at = cmbalert_->count() - 1;
  }
  cmbalert_->setCurrentIndex(at);
}

void AlertWindow::loadGeneral(const AlertRecord& a) {
  edtname_->setText(q(a.name));
  edtmyemail_->setText(q(a.email));
  spngeneraldays_->setValue(a.days);
  chkgeneraldefaultemail_->setChecked(a.activ);
  edtcomments_->setPlainText(q(a.comments));
  // The ticks come from the markers in the stored text, not from its leagues. Saving builds the
  // text again from the My leagues lists of that moment, so an alert saved unchanged can still get
  // other leagues if the lists have changed since.
  const ScopeTicks ticks = scopeTicks(a.leagues);
  for (int k = 0; k < 3; ++k) chkmyleagues_[size_t(k)]->setChecked(ticks[size_t(k)]);
}

void AlertWindow::loadConditions(const AlertRecord& a) {
  // One array holds both sides: the first kSideConditions codes are the home team's, the next
  // kSideConditions the away team's. fromPages() writes them back in the same layout.
  home_->load(std::span<const std::string>(a.codes.data(), kSideConditions));
  away_->load(std::span<const std::string>(a.codes.data() + kSideConditions, kSideConditions));
  colourPages();
}

void AlertWindow::colourPages() {
  home_->colour();
  away_->colour();
}

// Collects what the pages show, unsaved edits included. The record number is not set here; save()
// takes care of it.
AlertRecord AlertWindow::fromPages() const {
  AlertRecord a;
  a.name = s(edtname_->text().trimmed());
  a.activ = chkgeneraldefaultemail_->isChecked();
  // The address is stored only together with its flag; with the box off, the record gets an empty
  // one.
  a.email = a.activ ? s(edtmyemail_->text().trimmed()) : std::string();
  a.days = spngeneraldays_->value();
  ScopeTicks ticks{};
  for (int k = 0; k < 3; ++k) ticks[size_t(k)] = chkmyleagues_[size_t(k)]->isChecked();
  const auto& lists = ctx_.state().lists.vpmyleagues;
  a.leagues = buildScope({lists[0], lists[1], lists[2]}, ticks);
  a.comments = s(edtcomments_->toPlainText().trimmed());
  const auto home = home_->codes(), away = away_->codes();
  for (int k = 0; k < kSideConditions; ++k) {
    a.codes[size_t(k)] = home[size_t(k)];
    a.codes[size_t(k + kSideConditions)] = away[size_t(k)];
  }
  return a;
}

void AlertWindow::choose(int index) {
  if (!tablesOpen_) return;
  const Table& alerts = ctx_.tables().at(slot::earlyalerts);
  // Index 0 has item data 0 but reads record 1, so a new alert starts from that record's contents.
  int rec = 1;
  if (index > 0) {
    rec = cmbalert_->itemData(index).toInt();
    // The list may lag behind the table, so the number is checked again. Below 2 is refused
    // because record 1 belongs to the new-alert entry.
    if (rec < 2 || rec > alerts.recordCount() || alerts.isDeleted(rec)) {
      ctx_.prompter().tell(Icon::Information, "Info.", "Something happened. Please close the module then start again!");
      return;
    }
  }
  // Needed for calls from code; after a user's choice the list already stands on this index.
  if (cmbalert_->currentIndex() != index) {
    const QSignalBlocker block(cmbalert_);
    cmbalert_->setCurrentIndex(index);
  }
  current_ = rec;
  const AlertRecord a = readAlert(alerts, rec);
  loadGeneral(a);
  pages_->setCurrentIndex(0);
  test_->alertChosen(a);
  loadConditions(a);
}

// Returns false so that save() can flash the button and leave in one statement.
bool AlertWindow::refuse() {
  zelkor::ui::flashButton(cmdsave_, kRed);
  return false;
}

// Checks the input, asks for confirmation, then writes. Each way out before the write leaves the
// table as it was and flashes the button red, except when the tables are not open.
bool AlertWindow::save() {
  if (!tablesOpen_) return false;
  Prompter& p = ctx_.prompter();
  const QString name = edtname_->text().trimmed();
  // "No name" is the text the field starts with, so it counts as no name given.
  if (name.isEmpty() || name == "No name") {
    p.tell(Icon::Information, "Info", "Please give a name to the current early alert!");
    return refuse();
  }
  if (chkgeneraldefaultemail_->isChecked() && edtmyemail_->text().trimmed().isEmpty()) {
    p.tell(Icon::Information, "Info", "Please save your email address!");
    return refuse();
  }
  AlertRecord a = fromPages();
  // Also true for -1, the index of a list with nothing chosen.
  const bool adding = cmbalert_->currentIndex() <= 0;
  std::string question = adding ? "Will add a new alert to the system!" : "Will modify the selected alert!";
  if (ctx_.state().windows.vpmyemail == 0) question += "\n\nPlease be aware that the email address is not saved!";
  if (!p.okCancel(adding ? "Add a new alert." : "Modify the alert.", question, Icon::Warning)) return refuse();
  Table& alerts = ctx_.tables().at(slot::earlyalerts);
  auto notSaved = [&] {
    p.tell(Icon::Warning, "No saved!", "Something happened! The alert was not saved!");
    return refuse();
  };
  try {
    if (adding) {
      // fillList() and current_ below use a.rec, which on this path is left for appendAlert to
      // fill in.
      appendAlert(alerts, a);
    } else {
      a.rec = cmbalert_->currentData().toInt();
      // Checked after the question was answered and just before the write, so a record deleted in
      // the meantime is not overwritten.
      if (a.rec < 2 || a.rec > alerts.recordCount() || alerts.isDeleted(a.rec)) return notSaved();
      updateAlert(alerts, a);
    }
  } catch (const Failure&) {
    return notSaved();
  }
  zelkor::ui::flashButton(cmdsave_, kGreen);
  // The pages keep what they show; the test table stays.
  fillList(a.rec);
  current_ = a.rec;
  // The test page gets the new codes without alertChosen(), so the rows of the last test stay on
  // show.
  test_->setStoredCodes(a.codes);
  return true;
}

bool AlertWindow::remove() {
  if (!tablesOpen_) return false;
  Prompter& p = ctx_.prompter();
  // The new-alert entry has no record of its own to delete; record 1 behind it must stay, because
  // choose(0) reads it.
  if (cmbalert_->currentIndex() <= 0) {
    p.tell(Icon::Information, "Info", "This operation is not possible with the curent alert.");
    return false;
  }
  if (!p.ask("Delete the alert.", "Are you absolutely sure you want to delete the current alert?", Icon::Question))
    return false;
  Table& alerts = ctx_.tables().at(slot::earlyalerts);
  const int rec = cmbalert_->currentData().toInt();
  if (rec < 2 || rec > alerts.recordCount() || alerts.isDeleted(rec)) {
    p.tell(Icon::Information, "Info.", "Something happened. Please close the module then start again!");
    return false;
  }
  try {
    alerts.remove(rec);
  } catch (const Failure& e) {
    p.tell(Icon::Warning, "Info.", "The alert could not be deleted.\n" + e.message());
    return false;
  }
  p.tell(Icon::Information, "Info.", "The alert has been deleted!");
  fillList(0);
  // fillList() moved the list with signals blocked, so the pages still show the deleted alert
  // until this loads record 1. It also takes current_ off the deleted record.
  choose(0);
  return true;
}

// Gives the test page the alert as stored, not as edited. Loading the codes first puts the
// condition pages back to the stored state, so unsaved ticks are dropped and the pages agree with
// what gets tested.
std::optional<AlertRecord> AlertWindow::storedAlert() {
  if (!tablesOpen_) return std::nullopt;
  const AlertRecord a = readAlert(ctx_.tables().at(slot::earlyalerts), current_);
  loadConditions(a);
  // Tested after the reload, so the pages are reset for a new alert too, although there is nothing
  // stored to test.
  if (cmbalert_->currentIndex() <= 0) return std::nullopt;
  return a;
}

void AlertWindow::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  // An event that was ignored leaves the window open, and its tables must stay open with it.
  if (event->isAccepted()) release();
}

void AlertWindow::done(int r) {
  // Done before the base call, which hides the dialog and ends its modal loop, so the caller goes
  // on with the tables already given up.
  release();
  QDialog::done(r);
}

// Closing can come here through closeEvent(), done() and the destructor in turn; the flag lets the
// first call do the work and the rest pass.
void AlertWindow::release() {
  if (released_) return;
  released_ = true;
  // The grid lets go of the test table before that table is emptied below.
  if (test_) test_->unbind();
  if (!tablesOpen_) return;
  TableStore& store = ctx_.tables();
  store.close(slot::earlyalerts);
  // The test table is emptied but stays open, unlike the alert table; find() covers the case that
  // its slot is no longer open.
  if (Table* t = store.find(slot::earlyalertsgrd)) t->zap();
}

}  // namespace zelkor::alerts::ui
