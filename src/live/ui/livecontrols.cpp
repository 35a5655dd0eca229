/*
 * Builds the live window's control panel and converts between its controls and a LivePanel, a
 * record of plain numbers. The constructor calls one function per group; each creates its controls
 * with start values and keeps pointers to them in members, so nothing may use a control before its
 * group is built. setPanel writes a record into the controls without sending signals, and panel
 * reads them back. Both must use the same numbering: choices count from 1, checks are 1 or 0.
 */
#include "live/ui/livecontrols.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "live/leaguechoices.h"
#include "live/quickfilter.h"
#include "ui/spinbox.h"

namespace zelkor::live::ui {

using zelkor::ui::DoubleSpinBox;
using zelkor::ui::SpinBox;

const char* const kRefreshHelp =
    "Please note!\n\nSelect how you want the REFRESH to be - manual or automatic :\n\n\n"
    "I recommend to check this just after you set all your parameteres and to uncheck it when you want to change "
    "the parameteres ";
// The 0 and 91 named here are the ends of the range given to spnmin1 and spnmin2 in filterGroup;
// the text and the range have to change together.
const char* const kMinuteHelp =
    "Please note!\n\nSelect the minute's interval:\n\n\n"
    "If you want to see scheduled games set on the left side O minute\n"
    "If you want to see finished games set on the left side 91 minute\n"
    "Otherwise, select 2 minutes between 1-90";

namespace {

// Returns the pointer with its own type, so that a control can be created, named and assigned in
// one expression.
template <class W>
W* named(W* w, const char* name) {
  w->setObjectName(name);
  return w;
}

QCheckBox* check(const char* name, const char* caption, bool on) {
  auto* c = named(new QCheckBox(caption), name);
  c->setChecked(on);
  return c;
}

// `start` counts from 1, so 1 chooses the first item.
QComboBox* combo(const char* name, const QStringList& items, int start) {
  auto* c = named(new QComboBox, name);
  c->addItems(items);
  c->setCurrentIndex(start - 1);
  return c;
}

// An option group of radio buttons numbered from 1, laid out in `into`.
QButtonGroup* options(QObject* owner, const char* name, const QStringList& captions, QBoxLayout* into, int start) {
  // The group object belongs to `owner`, but the buttons belong to the widget whose layout takes
  // them in.
  auto* g = new QButtonGroup(owner);
  g->setObjectName(name);
  for (int i = 0; i < captions.size(); ++i) {
    auto* b = new QRadioButton(captions[i]);
    b->setObjectName(QString("%1%2").arg(name).arg(i + 1));
    // The explicit id makes the button's number equal to the stored value. Left to itself Qt would
    // hand out negative ids, which option() reads as 1 and setOption cannot find.
    g->addButton(b, i + 1);
    into->addWidget(b);
  }
  // A start number without a button leaves the group with nothing checked, which option() reports
  // as 1.
  if (QAbstractButton* b = g->button(start)) b->setChecked(true);
  return g;
}

DoubleSpinBox* oddsSpinner(const char* name, double start) {
  auto* s = named(new DoubleSpinBox, name);
  s->setDecimals(2);
  s->setSingleStep(0.01);
  s->setArrowRange(1, 30);
  s->setTypedRange(1, 30);
  s->setValue(start);
  return s;
}

// A list whose separator rows cannot be chosen. `whole`: tall enough for
// every row, so it never scrolls.
QListWidget* filterList(const char* name, std::span<const std::string_view> rows, bool whole) {
  auto* l = named(new QListWidget, name);
  for (std::string_view r : rows) {
    // Giving the list as parent also appends the item, so no separate add is needed.
    auto* item = new QListWidgetItem(QString::fromUtf8(r.data(), int(r.size())), l);
    // A separator can be neither chosen nor clicked, but it still counts as a row; row numbers
    // therefore match positions in `rows`.
    if (r == kFilterSeparator) item->setFlags(Qt::NoItemFlags);
  }
  l->setCurrentRow(0);
  // As wide as its widest row, with room for its scroll bar unless it
  // shows every row, so that no row wraps or is cut.
  l->setWordWrap(false);
  l->setTextElideMode(Qt::ElideNone);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The frame is counted on both sides, since the size hint covers the text column alone.
  int width = l->sizeHintForColumn(0) + 2 * l->frameWidth();
  if (whole) {
    int height = 2 * l->frameWidth();
    // Rows are measured one by one, as a separator may differ in height. Ten rows of 17 pixels
    // with a frame of 1 come to 2 + 170 = 172.
    for (int i = 0; i < l->count(); ++i) height += l->sizeHintForRow(i);
    l->setMinimumHeight(height);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    // The bar's width is added even while it is not showing, or it would cover the ends of the
    // longest rows once it appears.
    width += l->verticalScrollBar()->sizeHint().width();
  }
  l->setMinimumWidth(width);
  return l;
}

QLabel* label(const char* text, const char* name = nullptr) {
  auto* l = new QLabel(text);
  if (name) l->setObjectName(name);
  return l;
}

// A long caption that wraps beside its box (a check box's own text never
// wraps, and the panel must fit 1366 pixels).
QHBoxLayout* wrappedCaption(QCheckBox* box, const char* text, const char* name) {
  // The box carries no text of its own, so assistive tools learn its meaning from this name.
  box->setAccessibleName(text);
  auto* caption = label(text, name);
  caption->setWordWrap(true);
  caption->setBuddy(box);
  auto* row = new QHBoxLayout;
  row->addWidget(box);
  // The caption gets the spare width to wrap in. It must stay the second item of the row, because
  // highlightGroup fetches it by index 1.
  row->addWidget(caption, 1);
  return row;
}

// Only 1 means checked; 0 and any other stored number clear the box.
void setBox(QCheckBox* c, int v) { c->setChecked(v == 1); }
int box(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

}  // namespace

// The groups come first, because the code after them uses controls they create: Command2 comes
// from filterGroup and Command1 from refreshGroup. By then the layouts have also given the
// controls their parents, which findChildren needs to reach them.
LiveControls::LiveControls(bool helpButtons, QWidget* parent) : QWidget(parent) {
  setObjectName("cntmeciurilive");
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(2, 2, 2, 2);
  col->setSpacing(2);
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  row->addWidget(selectionGroup());
  row->addWidget(calculationGroup());
  row->addWidget(highlightGroup());
  // The filter group takes the width the other three leave over.
  row->addWidget(filterGroup(), 1);
  col->addLayout(row);
  col->addWidget(refreshGroup(helpButtons));
  Command1->setVisible(helpButtons);
  // Spinners as wide as their figures, so the panel fits 1366 pixels.
  for (SpinBox* sb : findChildren<SpinBox*>()) sb->setMaximumWidth(std::min(64, sb->sizeHint().width()));
  // The cap only ever narrows: a wish of 90 pixels becomes 72, while one of 60 stays 60.
  for (DoubleSpinBox* sb : findChildren<DoubleSpinBox*>()) sb->setMaximumWidth(std::min(72, sb->sizeHint().width()));
  Command2->setVisible(helpButtons);
}

QWidget* LiveControls::selectionGroup() {
  auto* g = new QGroupBox;
  auto* l = new QGridLayout(g);
  l->setContentsMargins(4, 4, 4, 4);
  l->setVerticalSpacing(2);
  l->setHorizontalSpacing(4);
  QStringList leagues;
  // panel() records only the position in this list, so the order of leagueItems() gives a stored
  // number its meaning.
  for (std::string_view item : leagueItems()) leagues << QString::fromUtf8(item.data(), int(item.size()));
  cmbtara = combo("cmbtara", leagues, 1);
  cmbtara->setMaxVisibleItems(25);
  cmbtara->setMinimumContentsLength(16);
  // Sizes the box by the 16 characters set above and not by its longest league name, which would
  // widen the whole group.
  cmbtara->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  l->addWidget(label("League(s):"), 0, 0);
  l->addWidget(cmbtara, 0, 1, 1, 4);
  // The panel offers no team selection: these stay hidden and disabled.
  cmbteam = combo("cmbteam", {"All teams"}, 1);
  cmbhomeaway = combo("cmbhomeaway", {"Home", "Away", "Home & away"}, 1);
  spnteamelo = zelkor::ui::namedSpinBox(nullptr, "spnteamelo", 5, 500, 5, 75);
  // No layout takes these three in, so the parent is set by hand; it then deletes them along with
  // the group, and they cannot appear as windows of their own.
  for (QWidget* w : std::initializer_list<QWidget*>{cmbteam, cmbhomeaway, spnteamelo}) {
    w->setParent(g);
    w->hide();
    w->setEnabled(false);
  }
  // The date is not part of LivePanel's exchange: setPanel and panel both pass it over, so loading
  // a record keeps the picked day.
  date0 = named(new QDateEdit, "date0");
  date0->setCalendarPopup(true);
  date0->setDisplayFormat("dd/MM/yyyy");
  l->addWidget(label("Date:"), 1, 0);
  l->addWidget(date0, 1, 1);
  lblmindate = label("Min:", "lblmindate");
  spnmindate = zelkor::ui::namedSpinBox(nullptr, "spnmindate", 0, 90, 1, 0);
  l->addWidget(lblmindate, 1, 2);
  l->addWidget(spnmindate, 1, 3);
  lblscoredate = label("Score:", "lblscoredate");
  spnscor1date = zelkor::ui::namedSpinBox(nullptr, "spnscor1date", 0, 9, 1, 0);
  spnscor2date = zelkor::ui::namedSpinBox(nullptr, "spnscor2date", 0, 9, 1, 0);
  auto* score = new QHBoxLayout;
  score->addWidget(spnscor1date);
  score->addWidget(spnscor2date);
  l->addWidget(lblscoredate, 2, 2);
  l->addLayout(score, 2, 3, 1, 2);
  // Greyed from the start, yet setPanel and panel still carry the three values, so loading and
  // then saving does not lose them.
  for (QWidget* w : std::initializer_list<QWidget*>{lblmindate, spnmindate, lblscoredate, spnscor1date, spnscor2date})
    w->setEnabled(false);
  spnELO = zelkor::ui::namedSpinBox(nullptr, "spnELO", 5, 500, 5, 75);
  l->addWidget(label("ELO +/-"), 2, 0);
  l->addWidget(spnELO, 2, 1);
  auto* source = new QVBoxLayout;
  source->setSpacing(0);
  // The captions stand in the order of StatsSource, 1 to 3. Inserting one in between would change
  // what stored numbers mean.
  Optsource = options(this, "Optsource",
                      {"From the ELO band", "From all games in the same league", "From all games if no. of ELO games < "},
                      source, 1);
  // Completes the third caption above, which ends in "<"; hence its place directly beneath the
  // buttons.
  spnenoughgames = zelkor::ui::namedSpinBox(nullptr, "spnenoughgames", 10, 500, 10, 100);
  auto* enough = new QHBoxLayout;
  enough->addStretch();
  enough->addWidget(spnenoughgames);
  source->addLayout(enough);
  l->addLayout(source, 3, 0, 1, 5);
  chklocul = check("chklocul", "Show the place", true);
  chkelo = check("chkelo", "Show the ELO rating", true);
  l->addWidget(chklocul, 4, 0, 1, 5);
  l->addWidget(chkelo, 5, 0, 1, 5);
  // The empty row below takes up spare height, so the rows above stay close together.
  l->setRowStretch(6, 1);
  return g;
}

QWidget* LiveControls::calculationGroup() {
  auto* g = new QGroupBox;
  auto* l = new QGridLayout(g);
  l->setContentsMargins(4, 4, 4, 4);
  l->setVerticalSpacing(2);
  l->setHorizontalSpacing(4);
  auto* frames = new QVBoxLayout;
  frames->setSpacing(0);
  frames->addWidget(label(" calculated  for:"));
  // The first five captions follow StatsMode, whose values are the button ids: "After" is 4 and
  // "HT" is 5.
  optstats = options(this, "optstats",
                     {"FT", "FT if H scores next ... min", "FT if A scores next ... min", "After .... min.",
                      "HT  (or...... min)", "..."},
                     frames, 1);
  // StatsMode ends at 5, so the sixth entry is shown but cannot be clicked.
  optstats->button(6)->setEnabled(false);
  spnminute = zelkor::ui::namedSpinBox(nullptr, "spnminute", 1, 90, 1, 90);
  frames->addWidget(spnminute);
  l->addLayout(frames, 0, 0, 6, 1);
  auto* kinds = new QHBoxLayout;
  // In the order of StatsDisplay, so the start value 2 shows odds.
  opttypestats = options(this, "opttypestats", {"%", "Odds", "No"}, kinds, 2);
  l->addLayout(kinds, 0, 1, 1, 2);
  l->addWidget(label("Calculate:"), 1, 1);
  chkhome = check("chkhome", "Home win ", true);
  chkdraw = check("chkdraw", "Draw", true);
  chkaway = check("chkaway", "Away win", true);
  chkover25 = check("chkover25", "Over", true);
  chkunder25 = check("chkunder25", "Under", true);
  chkhomescore = check("chkhomescore", "H to score next", false);
  chkawayscore = check("chkawayscore", "A to score next ", false);
  l->addWidget(chkhome, 2, 1);
  l->addWidget(chkdraw, 3, 1);
  l->addWidget(chkaway, 4, 1);
  l->addWidget(chkover25, 2, 2);
  l->addWidget(chkunder25, 3, 2);
  l->addWidget(chkhomescore, 5, 1);
  l->addWidget(chkawayscore, 6, 1);
  spnnextmin = zelkor::ui::namedSpinBox(nullptr, "spnnextmin", 1, 90, 1, 5);
  // Spans the rows of both next-goal checks, since one number of minutes serves the two markets.
  l->addWidget(spnnextmin, 5, 2, 2, 1);
  // The position is the entry that handicapOf decodes: "H -1" is 2, "H +1" is 6, "A -1" is 10 and
  // "A +4" is 17. Reordering the items would silently give other handicaps.
  cmbhandicap = combo("cmbhandicap",
                      {"No handicap", "H -1", "H -2", "H -3", "H -4", "H +1", "H +2", "H +3", "H +4", "A -1", "A -2",
                       "A -3", "A -4", "A +1", "A +2", "A +3", "A +4"},
                      1);
  // Position 3 starts the line at 2.5, as lineOf gives 0.5 for entry 1 and one goal more for each
  // further entry.
  cmboverunder = combo("cmboverunder", {"0.5", "1.5", "2.5", "3.5", "4.5"}, 3);
  l->addWidget(cmbhandicap, 6, 0);
  l->addWidget(cmboverunder, 4, 2);
  chkcorrectscore = check("chkcorrectscore", "Most probable 3 FT scores", false);
  l->addWidget(chkcorrectscore, 7, 0, 1, 3);
  l->setRowStretch(8, 1);
  return g;
}

QWidget* LiveControls::highlightGroup() {
  auto* g = new QGroupBox;
  auto* l = new QGridLayout(g);
  l->setContentsMargins(4, 4, 4, 4);
  l->setVerticalSpacing(2);
  // The box is left without text because wrappedCaption puts the long caption in a label beside
  // it.
  chkhighlighted = check("chkhighlighted", "", true);
  l->addLayout(wrappedCaption(chkhighlighted,
                              "Highlight if bookie odds are over/under calculated odds between ....%", "lblhighlighted"),
               0, 0, 1, 3);
  spnhighlightpercent = zelkor::ui::namedSpinBox(nullptr, "spnhighlightpercent", 5, 50, 5, 10);
  spnhighlightpercent2 = zelkor::ui::namedSpinBox(nullptr, "spnhighlightpercent2", 5, 200, 5, 50);
  l->addWidget(spnhighlightpercent, 1, 0);
  l->addWidget(spnhighlightpercent2, 1, 1);
  l->addWidget(label("and the sample is bigger then"), 2, 0, 1, 2);
  spnhighlighted = zelkor::ui::namedSpinBox(nullptr, "spnhighlighted", 5, 500, 5, 100);
  l->addWidget(spnhighlighted, 2, 2);
  chkhighlight = check("chkhighlight", "Highlight if % >", true);
  spnhighlight = zelkor::ui::namedSpinBox(nullptr, "spnhighlight", 1, 90, 1, 10);
  l->addWidget(chkhighlight, 3, 0, 1, 2);
  l->addWidget(spnhighlight, 3, 2);
  chkbeep = check("chkbeep", " Beep on goal ", false);
  l->addWidget(chkbeep, 4, 0, 1, 3);
  chkgoalssequence = check("chkgoalssequence", "", false);
  QHBoxLayout* sequence = wrappedCaption(chkgoalssequence, "Only  games with goals in the same sequence", "lblgoalssequence");
  l->addLayout(sequence, 5, 0, 1, 3);
  chkgoalssequence->setEnabled(false);
  // The caption is a separate label and does not grey with its box, so it is disabled too. Index 1
  // is the label; index 0 is the box.
  sequence->itemAt(1)->widget()->setEnabled(false);
  l->setRowStretch(6, 1);
  l->addWidget(saveGroup(), 7, 0, 1, 3);
  return g;
}

QWidget* LiveControls::filterGroup() {
  auto* g = new QGroupBox;
  auto* l = new QGridLayout(g);
  l->setContentsMargins(4, 4, 4, 4);
  l->setVerticalSpacing(2);
  // The score list may scroll, while the favourites list beside it is made tall enough for all its
  // rows.
  lstfilter = filterList("lstfilter", kScoreFilters, false);
  lstfilter2 = filterList("lstfilter2", kFavouriteFilters, true);
  l->addWidget(lstfilter, 0, 0, 4, 1);
  l->addWidget(lstfilter2, 0, 1, 4, 1);
  auto* minutes = new QHBoxLayout;
  minutes->addWidget(label("Min between: "));
  spnmin1 = zelkor::ui::namedSpinBox(nullptr, "spnmin1", 0, 91, 1, 0);
  // The start values 0 and 91 cover the whole range, from games not yet begun to finished ones, so
  // the minutes hide nothing at first.
  spnmin2 = zelkor::ui::namedSpinBox(nullptr, "spnmin2", 0, 91, 1, 91);
  minutes->addWidget(spnmin1);
  minutes->addWidget(spnmin2);
  Command2 = named(new QPushButton("?"), "Command2");
  Command2->setFixedWidth(24);
  minutes->addWidget(Command2);
  minutes->addStretch();
  l->addLayout(minutes, 4, 0, 1, 2);
  auto* odds = new QGridLayout;
  odds->setVerticalSpacing(2);
  // The start bands join up: 1.00 to 1.70 for "Big fav" and 1.71 to 2.30 for "Fav". Neither these
  // nor the lists and minutes above are touched by setPanel, so loading a record leaves the filter
  // as it is.
  spnodds1 = oddsSpinner("spnodds1", 1.00);
  spnodds2 = oddsSpinner("spnodds2", 1.70);
  spnodds11 = oddsSpinner("spnodds11", 1.71);
  spnodds12 = oddsSpinner("spnodds12", 2.30);
  odds->addWidget(label("Big fav:"), 0, 0);
  odds->addWidget(spnodds1, 0, 1);
  odds->addWidget(spnodds2, 0, 2);
  odds->addWidget(label("Fav:"), 1, 0);
  odds->addWidget(spnodds11, 1, 1);
  odds->addWidget(spnodds12, 1, 2);
  // The empty fourth column takes the spare width, which keeps the spinners next to their
  // captions.
  odds->setColumnStretch(3, 1);
  l->addLayout(odds, 5, 0, 1, 2);
  return g;
}

QWidget* LiveControls::refreshGroup(bool helpButtons) {
  (void)helpButtons;
  // The refresh and the window's buttons, in one row under the groups.
  auto* g = new QWidget;
  auto* l = new QHBoxLayout(g);
  l->setContentsMargins(4, 0, 4, 0);
  l->setSpacing(6);
  chkautorefresh = check("chkautorefresh", "Auto refresh is OFF", false);
  Command1 = named(new QPushButton("?"), "Command1");
  Command1->setFixedWidth(24);
  cmbrefreshgames = combo("cmbrefreshgames",
                          {"Refresh only live games", "Refresh only live & scheduled games", "Refresh all games"}, 1);
  cmdrefresh = named(new QPushButton("Refresh "), "cmdrefresh");
  Oleprogressbar = named(new QProgressBar, "Oleprogressbar");
  Oleprogressbar->setTextVisible(false);
  Oleprogressbar->setMaximumHeight(14);
  Oleprogressbar->setMinimumWidth(120);
  // Hidden until there is progress to show. While it is hidden the stretch added after it fills
  // the gap, so the buttons stay at the right edge.
  Oleprogressbar->hide();
  cmdload = named(new QPushButton("Load default"), "cmdload");
  cmdsave = named(new QPushButton("Save default"), "cmdsave");
  cmdmyleagues = named(new QPushButton("My leagues"), "cmdmyleagues");
  cmdform = named(new QPushButton("Team's form"), "cmdform");
  cmdcancel = named(new QPushButton("Return "), "cmdcancel");
  l->addWidget(chkautorefresh);
  l->addWidget(Command1);
  l->addWidget(cmbrefreshgames);
  l->addWidget(cmdrefresh);
  l->addWidget(Oleprogressbar, 1);
  l->addStretch();
  for (QPushButton* b : {cmdload, cmdsave, cmdmyleagues, cmdform, cmdcancel}) l->addWidget(b);
  return g;
}

int LiveControls::option(const QButtonGroup* g) {
  // Qt gives -1 when nothing is checked; that counts as the first choice, so a record never holds
  // an option below 1.
  const int id = g->checkedId();
  return id < 1 ? 1 : id;
}

// A number without a button changes nothing and the earlier choice stays. The blocker silences the
// newly checked button alone; the replaced button and the group can still signal unless the caller
// blocks them, as setPanel does.
void LiveControls::setOption(QButtonGroup* g, int n) {
  if (QAbstractButton* b = g->button(n)) {
    const QSignalBlocker block(b);
    b->setChecked(true);
  }
}

// Changes the look only: the check itself is not touched, so callers must pass the state it really
// has.
void LiveControls::showAutoRefresh(bool on) {
  chkautorefresh->setText(on ? "Autorefresh is ON" : "Autorefresh is OFF");
  chkautorefresh->setStyleSheet(on ? "QCheckBox { background: rgb(0,255,0); color: black; padding: 2px; }"
                                   : "QCheckBox { background: rgb(255,0,0); color: white; padding: 2px; }");
}

void LiveControls::setPanel(const LivePanel& p) {
  // Takes in the button groups too, as they are children of the panel. The blockers last until the
  // function returns, so no handler runs on a half-filled panel; each then restores the state it
  // found.
  const QList<QObject*> all = findChildren<QObject*>();
  std::vector<std::unique_ptr<QSignalBlocker>> blocks;
  for (QObject* o : all) blocks.push_back(std::make_unique<QSignalBlocker>(o));
  // A stored 0 becomes index -1 and shows no item, which panel() reads back as 0.
  cmbtara->setCurrentIndex(p.cmbtara - 1);
  cmbteam->setCurrentIndex(0);
  spnmindate->setValue(p.spnmindate);
  spnscor1date->setValue(p.spnscor1date);
  spnscor2date->setValue(p.spnscor2date);
  setOption(Optsource, p.Optsource);
  spnELO->setValue(p.spnELO);
  spnenoughgames->setValue(p.spnenoughgames);
  setBox(chklocul, p.chklocul);
  setBox(chkelo, p.chkelo);
  setBox(chkhome, p.chkhome);
  setBox(chkdraw, p.chkdraw);
  setBox(chkaway, p.chkaway);
  setBox(chkover25, p.chkover25);
  setBox(chkunder25, p.chkunder25);
  setBox(chkhomescore, p.chkhomescore);
  setBox(chkawayscore, p.chkawayscore);
  setBox(chkcorrectscore, p.chkcorrectscore);
  cmbhandicap->setCurrentIndex(p.cmbhandicap - 1);
  cmboverunder->setCurrentIndex(p.cmboverunder - 1);
  spnnextmin->setValue(p.spnnextmin);
  setOption(opttypestats, p.opttypestats);
  setOption(optstats, p.optstats);
  spnminute->setValue(p.spnminute);
  setBox(chkhighlighted, p.chkhighlighted);
  spnhighlightpercent->setValue(p.spnhighlightpercent);
  spnhighlighted->setValue(p.spnhighlighted);
  // As signals are blocked, nothing hears of this change; the caption and colour need a call of
  // showAutoRefresh after setPanel.
  setBox(chkautorefresh, p.chkautorefresh);
  cmbrefreshgames->setCurrentIndex(p.cmbrefreshgames - 1);
  setBox(chkautosave, p.chkautosave);
  // The minutes can be set whenever the box is checked; the timer and the
  // minutes stay as they were.
  spnautosave->setEnabled(p.chkautosave == 1);
  setBox(chkhighlight, p.chkhighlight);
  spnhighlight->setValue(p.spnhighlight);
  spnhighlightpercent2->setValue(p.spnhighlightpercent2);
}

// Reads the controls without changing them, disabled ones included. The fields must match those of
// setPanel, or a setting would be lost between saving and loading.
LivePanel LiveControls::panel() const {
  LivePanel p;
  p.cmbtara = cmbtara->currentIndex() + 1;
  // A fixed value, matching setPanel, which selects the first entry whatever the record says.
  p.cmbteam = 1;
  p.spnmindate = spnmindate->value();
  p.spnscor1date = spnscor1date->value();
  p.spnscor2date = spnscor2date->value();
  p.Optsource = option(Optsource);
  p.spnELO = spnELO->value();
  p.spnenoughgames = spnenoughgames->value();
  p.chklocul = box(chklocul);
  p.chkelo = box(chkelo);
  p.chkhome = box(chkhome);
  p.chkdraw = box(chkdraw);
  p.chkaway = box(chkaway);
  p.chkover25 = box(chkover25);
  p.chkunder25 = box(chkunder25);
  p.chkhomescore = box(chkhomescore);
  p.chkawayscore = box(chkawayscore);
  p.chkcorrectscore = box(chkcorrectscore);
  // Back to counting from 1, as handicapOf expects: "A +1" has index 13 and is stored as 14.
  p.cmbhandicap = cmbhandicap->currentIndex() + 1;
  p.cmboverunder = cmboverunder->currentIndex() + 1;
  p.spnnextmin = spnnextmin->value();
  p.opttypestats = option(opttypestats);
  p.optstats = option(optstats);
  p.spnminute = spnminute->value();
  p.chkhighlighted = box(chkhighlighted);
  p.spnhighlightpercent = spnhighlightpercent->value();
  p.spnhighlighted = spnhighlighted->value();
  p.chkautorefresh = box(chkautorefresh);
  p.cmbrefreshgames = cmbrefreshgames->currentIndex() + 1;
  // Only the check is recorded here; the minutes in spnautosave are not part of what this function
  // reads.
  p.chkautosave = box(chkautosave);
  p.chkhighlight = box(chkhighlight);
  p.spnhighlight = spnhighlight->value();
  p.spnhighlightpercent2 = spnhighlightpercent2->value();
  return p;
}

}  // namespace zelkor::live::ui
