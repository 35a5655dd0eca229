/*
 * Builds the Connection, General and Settings 2 pages and ties their option controls to rows of
 * the settings table. A helper such as optionGroup or spinner makes a control, finds its OptionRow
 * and files a Binding under the control's full name. init() then shows the stored value of each
 * binding, so the pages have to be built first. A change by the user goes through changed(), which
 * stores it and passes it to furtherEffect() for the host's hooks. The account boxes are apart
 * from this: they have no binding and store through functions of their own.
 */
#include "settings/ui/optiontabs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <tuple>

#include "platform/failure.h"
#include "settings/ui/tabkit.h"
#include "ui/spinbox.h"

namespace zelkor::settings::ui {

using zelkor::ui::SpinBox;

namespace {

// The part of a bound name after its container: `cnth2h.Check1` is the
// control `Check1`.
QString objectNameOf(const char* control) {
  // Two controls can end up with the same object name: Container2.Optiongroup1 and
  // Container3.Optiongroup1 both become Optiongroup1. This is why bindings_ is keyed by the full
  // name and not by this one.
  const QString name = QString::fromLatin1(control);
  const int dot = name.indexOf('.');
  return dot < 0 ? name : name.mid(dot + 1);
}

// The position in this list is what gets stored, through combo(), as index plus one. GMT -12 is 1,
// GMT is 13 and GMT +2 is 15, so adding or moving an entry would change the meaning of values
// already stored.
QStringList timeZones() {
  QStringList out;
  for (int h = -12; h <= 14; ++h)
    out << (h == 0 ? QString("GMT") : QString("GMT %1%2").arg(h > 0 ? "+" : "-").arg(std::abs(h)));
  return out;
}

}  // namespace

OptionTabs::OptionTabs(Context& ctx, const SettingsPageHost& host, QObject* parent)
    : QObject(parent), ctx_(ctx), host_(host) {}

// ---- controls of the table ----

QWidget* OptionTabs::optionGroup(const char* control, std::initializer_list<const char*> captions, bool vertical) {
  // The captions must stand in the order of the stored values, since the ids are dealt out along
  // the list. The box comes back without a parent; the caller's layout takes it in.
  auto* box = new QWidget;
  box->setObjectName(objectNameOf(control));
  // Both branches need one common type for the conditional, hence the cast of the first to the
  // base class.
  QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
  l->setContentsMargins(12, 0, 0, 0);
  l->setSpacing(vertical ? 1 : 12);
  Binding b;
  // Only the address is kept, so the row must live as long as the binding does.
  b.row = &optionRow(control);
  b.group = new QButtonGroup(box);
  b.widget = box;
  // The first button gets the row's lowest value, and an id is thereby the stored value itself.
  // With a low of 1, four captions get 1 to 4, and no conversion is needed in show() or changed().
  int id = b.row->low;
  for (const char* caption : captions) {
    // Qt reads a single & in a caption as the mark of a shortcut letter. Doubled, it is shown as
    // typed, as in "Menu type 1 (b&w)".
    auto* radio = new QRadioButton(QString::fromUtf8(caption).replace("&", "&&"), box);
    radio->setObjectName(QString("%1_%2").arg(objectNameOf(control)).arg(id));
    b.group->addButton(radio, id++);
    l->addWidget(radio);
  }
  if (!vertical) l->addStretch(1);
  bindings_[control] = b;
  // The lambda keeps the bare pointer and looks the binding up at the click, so the name must
  // outlive the control; the callers here pass string literals. idClicked comes from the user
  // only, so show() does not store anything back.
  connect(b.group, &QButtonGroup::idClicked, this, [this, control](int value) { changed(bindings_[control], value); });
  return box;
}

QCheckBox* OptionTabs::checkBox(const char* control, const char* caption) {
  auto* check = new QCheckBox(QString::fromUtf8(caption));
  check->setObjectName(objectNameOf(control));
  Binding b;
  b.row = &optionRow(control);
  b.check = check;
  b.widget = check;
  bindings_[control] = b;
  // clicked, unlike toggled, is not emitted by setChecked, which lets show() set the box without a
  // blocker. The value stored is 1 or 0.
  connect(check, &QCheckBox::clicked, this, [this, control](bool on) { changed(bindings_[control], on ? 1 : 0); });
  return check;
}

SpinBox* OptionTabs::spinner(const char* control) {
  auto* spin = new SpinBox;
  spin->setObjectName(objectNameOf(control));
  Binding b;
  b.row = &optionRow(control);
  // The last two arguments span the arrows. A row that gives no upper limit for them, an arrowHigh
  // of 0, falls back to its full high value.
  spin->setRanges(b.row->low, b.row->high, b.row->low, b.row->arrowHigh ? b.row->arrowHigh : b.row->high);
  spin->setSingleStep(b.row->step);
  spin->setMinimumWidth(64);
  b.spin = spin;
  b.widget = spin;
  bindings_[control] = b;
  // valueChanged fires for setValue as well as for the user. It is connected after the ranges are
  // set, so a value moved by them while building is not stored, and show() has to block it later.
  connect(spin, &QSpinBox::valueChanged, this, [this, control](int value) { changed(bindings_[control], value); });
  return spin;
}

QComboBox* OptionTabs::combo(const char* control, const QStringList& entries) {
  auto* c = new QComboBox;
  c->setObjectName(objectNameOf(control));
  c->addItems(entries);
  Binding b;
  b.row = &optionRow(control);
  b.combo = c;
  b.widget = c;
  bindings_[control] = b;
  // Entries are stored counting from 1, the first as 1. activated answers the user's choice only,
  // not a change of index made in code.
  connect(c, &QComboBox::activated, this, [this, control](int index) { changed(bindings_[control], index + 1); });
  return c;
}

// Takes the full name with its container. The result is null for an unknown name and also for a
// control whose page has not been built yet.
QWidget* OptionTabs::control(std::string_view name) const {
  auto it = bindings_.find(name);
  return it == bindings_.end() ? nullptr : it->second.widget;
}

// ---- set-up and change ----

void OptionTabs::show(const Binding& b, int value) {
  if (b.group) {
    // No choice shown for a value that is none of the group's.
    if (QAbstractButton* button = b.group->button(value)) {
      // The button's id is the stored value, so finding the button is the whole translation. The
      // exclusive group unchecks the previous one.
      button->setChecked(true);
    } else if (QAbstractButton* on = b.group->checkedButton()) {
      // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
      // a moment and then restored. When no button was checked there is nothing to do.
      b.group->setExclusive(false);
      on->setChecked(false);
      b.group->setExclusive(true);
    }
  } else if (b.combo) {
    const QSignalBlocker block(b.combo);
    // Values 1 to count select an entry and others select none. With the 27 time zones, 27 shows
    // GMT +14, while 0 or 28 leaves the box blank.
    b.combo->setCurrentIndex(value >= 1 && value <= b.combo->count() ? value - 1 : -1);
  } else if (b.spin) {
    // Without the blocker the value just read would run through changed() and be stored again,
    // with its further effects.
    const QSignalBlocker block(b.spin);
    b.spin->setValue(value);
  } else if (b.check) {
    b.check->setChecked(value != 0);
  }
}

void OptionTabs::init() {
  for (auto& [name, b] : bindings_) show(b, optionValue(ctx_, *b.row));
  // The average option's set-up also takes its variable and the headers.
  const int avg = optionValue(ctx_, optionRow("optavg"));
  // The controls show the option, but the shared state and the column headers need it as well,
  // even when the user never touches the setting.
  ctx_.state().upcoming.vplavgoption = avg;
  averageHeaders(avg);
  // The box exists only once connectionTab() has run. setText also clears the modified mark, so
  // leaving the box untouched stores nothing.
  if (username_) username_->setText(QString::fromStdString(ctx_.state().server.vpusername));
}

// The path of a change made by the user, for all kinds of control: store, correct the display,
// then run the effects.
void OptionTabs::changed(const Binding& b, int value) {
  // Storing comes before the effects so that a hook which reads the settings finds the new value.
  applyOption(ctx_, *b.row, value);
  // A typed value held to the range shows what was stored.
  if (b.spin && b.spin->value() != clampOption(*b.row, value)) show(b, clampOption(*b.row, value));
  // The effects get the value held to the range, not the raw one. If a row ends at 10 and 15 is
  // typed, the box is set to 10 without a second signal and 10 is passed on here.
  furtherEffect(*b.row, clampOption(*b.row, value));
}

void OptionTabs::averageHeaders(int option) {
  // Only option 2 gives the plain "avg" header; any other value, a missing choice included, gives
  // "%avg". init() and furtherEffect() share this so that both show the same header.
  if (host_.upcomingAverageCaption) host_.upcomingAverageCaption(option == 2 ? "avg" : "%avg");
}

void OptionTabs::furtherEffect(const OptionRow& row, int value) {
  // A string_view compares the text; comparing the raw pointers with == would not. A row not named
  // below has no effect beyond being stored.
  const std::string_view name = row.control;
  if (name == "optmeniu") {
    // Each hook is tested because the host may leave any of them unset. The menu style renews both
    // the toolbar and the "more" buttons, the time zone only the toolbar.
    if (host_.toolbarInit) host_.toolbarInit();
    if (host_.moreButtonsInit) host_.moreButtonsInit();
  } else if (name == "cmbtimezone") {
    if (host_.toolbarInit) host_.toolbarInit();
  } else if (name == "optrefresh") {
    // Value 2 enables the refresh in the upcoming section, and any other value disables it.
    if (host_.upcomingRefreshEnabled) host_.upcomingRefreshEnabled(value == 2);
  } else if (name == "optavg") {
    averageHeaders(value);
  }
}

// ---- the tabs ----

QWidget* OptionTabs::connectionTab() {
  auto* page = new QWidget;
  page->setObjectName("pagconnections");
  auto* v = new QVBoxLayout(page);
  v->addWidget(new QLabel("If you have problems with server connection you may try to change connection type. "));
  v->addWidget(optionGroup("optconnection", {"Connection type 1", "Default connection", "Connection type 2",
                                             "Connection type 3"}));
  v->addSpacing(16);

  // The account on the maker's server. The password is kept as a secret,
  // never shown: the box only takes a new one.
  auto* account = new QGridLayout;
  account->addWidget(new QLabel("Account name:"), 0, 0);
  username_ = new QLineEdit;
  username_->setObjectName("txtusername");
  account->addWidget(username_, 0, 1);
  account->addWidget(new QLabel("Password:"), 1, 0);
  password_ = new QLineEdit;
  password_->setObjectName("txtpassword");
  password_->setEchoMode(QLineEdit::Password);
  password_->setPlaceholderText("Type a new password to change it");
  account->addWidget(password_, 1, 1);
  account->setColumnStretch(2, 1);
  account->setColumnMinimumWidth(1, 260);
  v->addLayout(account);
  v->addStretch(1);
  connect(username_, &QLineEdit::editingFinished, this, [this] {
    // editingFinished also comes when the box merely loses focus, and again after Enter. The
    // modified mark lets through only text the user typed, and clearing it keeps the same name
    // from being stored twice.
    if (username_->isModified()) setAccountName(ctx_, username_->text().toStdString());
    username_->setModified(false);
  });
  connect(password_, &QLineEdit::editingFinished, this, [this] {
    // The box is empty as long as nothing is typed. Without this test, just passing through it
    // with the Tab key would set an empty password.
    if (!password_->isModified()) return;
    setAccountPassword(ctx_, password_->text().toStdString());
    // Cleared only after the text has been handed over, so the password does not stay in the
    // widget. The new placeholder is then the sign that it was taken.
    password_->clear();
    password_->setModified(false);
    password_->setPlaceholderText("Password kept. Type a new one to change it");
  });
  return page;
}

QWidget* OptionTabs::generalTab() {
  // Two columns of numbered questions inside a scroll area. The helpers bind each control as it is
  // made, so the code below is layout only and needs no connections of its own.
  auto* inner = new QWidget;
  auto* grid = new QGridLayout(inner);
  grid->setHorizontalSpacing(24);
  grid->setVerticalSpacing(4);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  left->addWidget(sectionTitle("1. Select how will look the menu bar."));
  left->addWidget(optionGroup("optmeniu", {"Menu type 1 (b&w)", "Menu type 2 (colour)"}));
  left->addWidget(sectionTitle("2. Select time zone (need software restart to apply):"));
  auto* zone = new QHBoxLayout;
  zone->setContentsMargins(12, 0, 0, 0);
  // The entries cover every whole hour from -12 to +14, and the choice is kept by position, not by
  // its text.
  zone->addWidget(combo("cmbtimezone", timeZones()));
  zone->addStretch(1);
  left->addLayout(zone);
  left->addWidget(sectionTitle("3. Select if you want a general REFRESH button on UPCOMING section"));
  left->addWidget(optionGroup("optrefresh", {"The refresh is made automatically after each change",
                                             "The refresh is made only after click REFRESH button"}));
  left->addWidget(sectionTitle("4. REFRESH or not automatically when enter UPCOMING section"));
  left->addWidget(optionGroup("optrefreshstart", {"The refresh is made automatically when enter on page (default)",
                                                  "The refresh is made only after click REFRESH button"}));
  left->addWidget(sectionTitle("8. Select if you want to see confirmation/information messages. "));
  // The caption is long for one column: it goes on over a second line.
  QCheckBox* info = checkBox("chkinfomessages", "Check this if you do not want to see confirmation messages.\nPlease "
                                                "be aware that may lead to unexpected results.");
  info->setStyleSheet("margin-left: 12px");
  left->addWidget(info);
  left->addStretch(1);

  right->addWidget(sectionTitle("5. Select how will be odds updated at program startup."));
  right->addWidget(optionGroup("Optoddsrefresh",
                               {"No refresh (the odds will be updated along with entire database ).",
                                "Refresh the odds for today's games", "Refresh the odds for next 3 days games",
                                "Refresh the odds for next 7 days games"}));
  right->addWidget(sectionTitle("6. Select how will be odds updated when click REFRESH ODDS buttons."));
  right->addWidget(optionGroup("optoddsrefreshbutton",
                               {"No refresh for the main database (will be refreshed only the local tables).",
                                "Refresh the main database (this can take few minutes...)"}));
  right->addWidget(sectionTitle("7. Set the limits where the differences will be highlighted in the UPCOMING table."));
  auto* limits = new QGridLayout;
  limits->setContentsMargins(12, 0, 0, 0);
  limits->setVerticalSpacing(2);
  limits->setHorizontalSpacing(8);
  // Each pass takes two rows: the caption goes on one and its pair of spinners on the next. The
  // positive limits use rows 0 and 1, the negative ones 2 and 3, so the counter moves on with the
  // caption and again with the last spinner.
  int at = 0;
  for (auto [caption, over, under] : {std::tuple{"Positive results (e.g.  games won, goals scored...etc ): ", "spnpozmax",
                                                 "spnpozmin"},
                                      std::tuple{"Negative results (e.g.  games lost, goals received...etc ): ",
                                                 "spnnegmax", "spnnegmin"}}) {
    limits->addWidget(new QLabel(caption), at++, 0, 1, 5);
    limits->addWidget(new QLabel("Over:"), at, 0);
    limits->addWidget(spinner(over), at, 1);
    limits->addWidget(new QLabel("Under:"), at, 2);
    limits->addWidget(spinner(under), at++, 3);
  }
  limits->setColumnStretch(4, 1);
  right->addLayout(limits);
  right->addWidget(note("NOTE 1: Neutral results are considered as pozitive (e.g  games draw..etc)"));
  right->addWidget(new QLabel("Select what you want to see on the avg columns."));
  right->addWidget(optionGroup("optavg", {"The value is percent over/under average value.", "The value is average value"}));
  right->addWidget(note("NOTE 2: Click REFRESH in the UPCOMING section to take effect"));
  right->addWidget(note("NOTE 3: When select last 5 or last 10 games the comparision is made with the average season "
                        "value."));
  right->addStretch(1);

  grid->addLayout(left, 0, 0);
  grid->addLayout(right, 0, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return scrolled(inner, "pagGeneral");
}

// Each frame holds one subject, and most control names carry the frame's name in front, as in
// cnthelp.chkhelp. That full form is the key for the settings row and for control().
QWidget* OptionTabs::settings2Tab() {
  auto* inner = new QWidget;
  auto* grid = new QGridLayout(inner);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(8);

  QFrame* beep = container("cnth2h");
  beep->layout()->addWidget(checkBox("cnth2h.Check1", "  Beep when a job is done"));
  beep->layout()->addWidget(
      note("Use this option if you  want  to hear a beep when the software finish a job, like in UPCOMING, RATING...etc."));

  QFrame* help = container("cnthelp");
  auto* helpRow = new QHBoxLayout;
  helpRow->addWidget(checkBox("cnthelp.chkhelp", "  Show help buttons"));
  helpRow->addStretch(1);
  auto* cmdhelp = new QPushButton("?");
  cmdhelp->setObjectName("cmdhelp");
  cmdhelp->setFixedWidth(28);
  helpRow->addWidget(cmdhelp);
  // QLayout itself has no addLayout, so the layout is cast to its real class. This holds only as
  // long as container() gives its frame a QVBoxLayout; the Ppg frame below relies on the same.
  static_cast<QVBoxLayout*>(help->layout())->addLayout(helpRow);
  help->layout()->addWidget(note("Use this option if you want to see green mini-buttons on the software's sections. "
                                 "Click on them to see explanations or examples. "));
  help->layout()->addWidget(note("The changes will be applied after the first restart of the software."));
  // This button is a sample of the help buttons and has no binding: it shows a message and stores
  // nothing.
  connect(cmdhelp, &QPushButton::clicked, this, [this] {
    ctx_.prompter().tell(Icon::Information, "Info.", "Click the green buttons to see explanations!");
  });

  QFrame* confirm = container("cntconfirm");
  confirm->layout()->addWidget(checkBox("cntconfirm.chkconfirm", "  Don't show confirmation messages"));
  confirm->layout()->addWidget(note("Check this button if you don-t want to see any confirmation message. Please be "
                                    "sure you know what every click does before using this option."));

  QFrame* names = container("Container2");
  // The false lays the two choices side by side. The captions are examples of the two naming
  // styles, the first being the row's lowest value.
  names->layout()->addWidget(optionGroup("Container2.Optiongroup1", {"England 1 ", "Premier League"}, false));
  names->layout()->addWidget(note("Set the leagues' description style in UPCOMING, Rating V..and other tables"));

  QFrame* click = container("Container3");
  click->layout()->addWidget(optionGroup("Container3.Optiongroup1", {"Right click menu", "Click on buttons"}, false));
  click->layout()->addWidget(note("Set how to access the extra features for the selected game in the UPCOMING module."));

  QFrame* separated = container("cntseparated");
  separated->layout()->addWidget(checkBox("cntseparated.chkseparated", "Goals separated by \";\" (semicolon)"));
  separated->layout()->addWidget(note("By  default, in UPCOMING export the goals' minutes are separated by \",\". If "
                                      "you want to be separated by \";\" check this option."));
  separated->layout()->addWidget(note("The changes will be applied after the first restart of the software."));

  QFrame* ppg = container("Container4");
  ppg->layout()->addWidget(note("Set how is calculated Ppg for the teams' opponents. "));
  ppg->layout()->addWidget(optionGroup("Container4.optstyle", {"H + A", "H vs A"}, false));
  ppg->layout()->addWidget(note("If set H+A are considered all past games, both venues H and A "));
  auto* last = new QHBoxLayout;
  last->addWidget(new QLabel("Calculate for the last "));
  // Here 0 is a real setting, all games of the season, as the text beside it says, and not a sign
  // that no value is set.
  last->addWidget(spinner("Container4.spnstyle"));
  last->addWidget(new QLabel("games. Set 0 to be calculated for all games played current season."), 1);
  static_cast<QVBoxLayout*>(ppg->layout())->addLayout(last);

  QFrame* teams = container("Container1");
  auto* cmdnewteamsname = new QPushButton("Change the teams' names");
  cmdnewteamsname->setObjectName("cmdnewteamsname");
  teams->layout()->addWidget(cmdnewteamsname);
  // A plain action without a stored value, so it has no binding, and init() and changed() do not
  // touch it.
  connect(cmdnewteamsname, &QPushButton::clicked, this, &OptionTabs::teamNamesClicked);

  grid->addWidget(beep, 0, 0);
  grid->addWidget(help, 0, 1);
  grid->addWidget(confirm, 1, 0);
  grid->addWidget(names, 1, 1);
  grid->addWidget(click, 2, 0);
  grid->addWidget(separated, 2, 1);
  grid->addWidget(ppg, 3, 0);
  grid->addWidget(teams, 3, 1, Qt::AlignTop);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  // The empty row 4 takes the spare height, which keeps the frames together at the top of a tall
  // window.
  grid->setRowStretch(4, 1);
  return scrolled(inner, "pagSettings2");
}

}  // namespace zelkor::settings::ui
