/*
 * Builds the row of filter controls above the standings and ties them to the variables in the
 * program state's `tables`. A user action runs a handler that writes its variable, through the
 * page's guardedOption() for venue, half, period and minutes and directly for the rest, and then
 * has the page refresh where the choice is complete. In the other direction showMarksButPlaces(),
 * showPlaces(), setRoundLists() and resetControls() copy the variables back onto the controls with
 * signals blocked, so that showing a state never counts as a user's choice. The state, not the
 * widgets, is what counts: a control that disagrees with it is simply set again.
 */
#include "tables/ui/normaltables.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <map>

#include "data/programstate.h"
#include "tables/ui/controls.h"
#include "tables/ui/marks.h"
#include "tables/ui/tablespage.h"

namespace zelkor::tables::ui {

namespace {

// Captions and values of the minute-window buttons, in their order.
struct MinuteButton {
  const char* name;
  const char* caption;
};
// The position in this array is the value stored in `vpintervalmin`: a click on "21-30" passes 3,
// and the marks compare against the same index. Reordering the entries changes the meaning of
// stored values as well as the layout.
constexpr MinuteButton kMinutes[17] = {
    {"cmdallmin", "0-90"},   {"cmdmin10", "0-10"},    {"cmdmin20", "11-20"},   {"cmdmin30", "21-30"},
    {"cmdmin40", "31-40"},   {"cmdmin45", "41-45"},   {"cmdmin55", "46-55"},   {"cmdmin65", "56-65"},
    {"cmdmin75", "66-75"},   {"cmdmin85", "76-85"},   {"cmdmin90", "86-90"},   {"cmdmin0015", "0-15"},
    {"cmdmin1630", "16-30"}, {"cmdmin3145", "31-45"}, {"cmdmin4660", "46-60"}, {"cmdmin6175", "61-75"},
    {"cmdmin7690", "76-90"}};

// Entry 0 is the "not set" line. The variables hold the list index plus 1, so 1 means no month and
// January is 2, December 13.
const char* kMonths[13] = {"Select month", "January", "February", "March",     "April",   "May",     "June",
                           "July",         "August",  "September", "October", "November", "December"};
// The same scheme as the months: 1 is no day, Sunday is 2 and Saturday 8.
const char* kDays[8] = {"Select day", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The pickers' value for "not set": the lowest date they take.
const QDate kNotSet(1900, 1, 1);

QLabel* dashes(QWidget* parent) { return new QLabel("--", parent); }

// Pads with a blank, not a zero, so the numbers line up: 7 gives " 7", 12 gives "12", and 100
// keeps its three digits.
QString twoDigits(int n) { return QString("%1").arg(n, 2, 10, QChar(' ')); }

// A place list: its entries are the places 1 to its count, so its size
// (fitted to its entries, as every list of the sub-page) depends on the
// count alone, and a selection of many teams would otherwise measure some
// thousand entries at every refresh that widens or narrows the list. Each
// count is measured once, until the font or the style changes.
class PlaceList : public QComboBox {
 public:
  using QComboBox::QComboBox;
  QSize sizeHint() const override { return known(hints_, [this] { return QComboBox::sizeHint(); }); }
  QSize minimumSizeHint() const override {
    return known(minimumHints_, [this] { return QComboBox::minimumSizeHint(); });
  }

 protected:
  // The caches are emptied before the base class handles the event, so a measurement it triggers
  // can't be answered with a size of the old font or style.
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
      hints_.clear();
      minimumHints_.clear();
    }
    QComboBox::changeEvent(e);
  }

 private:
  // Looks the size up by entry count and adjust policy, and measures only on a miss. The policy is
  // in the key because the same entries can give another size under another policy. The count
  // stands for the contents only while the entries are the places 1 to count; a list with other
  // texts must not use this class.
  template <class F> QSize known(std::map<std::pair<int, int>, QSize>& hints, F&& measure) const {
    const std::pair<int, int> key{count(), int(sizeAdjustPolicy())};
    if (const auto it = hints.find(key); it != hints.end()) return it->second;
    return hints[key] = measure();
  }
  // Mutable because the size hints are const functions that fill these caches.
  mutable std::map<std::pair<int, int>, QSize> hints_, minimumHints_;
};

// A picker's calendar opens on today's month when the picker is not set.
class OpenOnToday : public QObject {
 public:
  // The picker is the parent, so the filter is deleted with it and `picker_` needs no check.
  OpenOnToday(QDateEdit* picker) : QObject(picker), picker_(picker) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // Without this an unset picker would open its calendar on January 1900, the month of its
    // stored date. Only the page shown moves; the picker's date stays unset.
    if (e->type() == QEvent::Show && picker_->date() == kNotSet) {
      const QDate today = QDate::currentDate();
      picker_->calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    // False lets the calendar handle the event as usual.
    return false;
  }

 private:
  QDateEdit* picker_;
};

}  // namespace

NormalTablesPanel::NormalTablesPanel(TablesPage& page) : QWidget(), page_(page) {
  setObjectName("pagNormal");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(4);
  row->addWidget(buildOptions());
  row->addWidget(buildMinutes());
  row->addWidget(buildDates());
  row->addWidget(buildPlaces());
  row->addStretch(1);
}

// The loop index is the value each button passes on: 0 is All or Total, 1 Home or 1st Half, 2 Away
// or 2nd Half. showMarksButPlaces() relies on the same numbering.
QWidget* NormalTablesPanel::buildOptions() {
  auto* box = titledGroup(this, "cntOptions", "  Table options");
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  const char* venue[3][2] = {{"cmdAll", "All"}, {"cmdHome", "Home"}, {"cmdAway", "Away"}};
  const char* half[3][2] = {{"cmdTotal", "Total"}, {"cmdHalf1", "1st Half"}, {"cmdHalf2", "2nd Half"}};
  for (int i = 0; i < 3; ++i) {
    venueButtons_[i] = plainButton(box, venue[i][0], venue[i][1]);
    halfButtons_[i] = plainButton(box, half[i][0], half[i][1]);
    // As wide as "2nd Half" needs, not the style's wide dialog buttons.
    for (QPushButton* b : {venueButtons_[i], halfButtons_[i]})
      b->setMinimumWidth(b->fontMetrics().horizontalAdvance("2nd Half") + 18);
    grid->addWidget(venueButtons_[i], i, 0);
    grid->addWidget(halfButtons_[i], i, 1);
    connect(venueButtons_[i], &QPushButton::clicked, this, [this, i] { venueClicked(i); });
    connect(halfButtons_[i], &QPushButton::clicked, this, [this, i] { halfClicked(i); });
  }
  auto* period = new QWidget(box);
  period->setObjectName("optLastDays");
  auto* col = new QVBoxLayout(period);
  col->setContentsMargins(6, 0, 0, 0);
  col->setSpacing(0);
  optLastDays_ = new QButtonGroup(period);
  const char* options[5][2] = {{"last30days", "Last 30 days"},
                               {"last60days", "Last 60 days"},
                               {"last5games", "Last 5 games"},
                               {"last10games", "Last 10 games"},
                               {"All", "All games"}};
  for (int i = 0; i < 5; ++i) {
    auto* r = new QRadioButton(options[i][1], period);
    r->setObjectName(options[i][0]);
    // Ids run from 1 to 5, the values of `vplastdays`; "All games" is 5.
    optLastDays_->addButton(r, i + 1);
    col->addWidget(r);
  }
  optLastDays_->button(5)->setChecked(true);
  connect(optLastDays_, &QButtonGroup::idClicked, this, [this](int id) { periodClicked(id); });
  grid->addWidget(period, 0, 2, 3, 1);
  return box;
}

QWidget* NormalTablesPanel::buildMinutes() {
  auto* box = titledGroup(this, "cntfilters", "  Only goals between min: ");
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setSpacing(2);
  // "0-90" alone, the ten short windows, then the six quarters of an hour.
  for (int i = 0; i < 17; ++i) {
    QPushButton* b = plainButton(box, kMinutes[i].name, kMinutes[i].caption);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance("00-00") + 12);
    minuteButtons_[i] = b;
    if (i == 0) {
      b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
      grid->addWidget(b, 0, 0, 2, 1);
    } else if (i <= 10) {
      // Windows 1 to 5 fill columns 1 to 5 of the first row and 6 to 10 the same columns of the
      // second, beside the tall "0-90" button. Button 7 ("56-65"), for example, lands in row 1,
      // column 2.
      grid->addWidget(b, i <= 5 ? 0 : 1, i <= 5 ? i : i - 5);
    } else {
      // The quarters start at column 0 again: 11 goes to column 0 and 16 to column 5.
      grid->addWidget(b, 2, i - 11);
    }
    connect(b, &QPushButton::clicked, this, [this, i] { minuteClicked(i); });
  }
  return box;
}

QWidget* NormalTablesPanel::buildDates() {
  auto* box = titledGroup(this, "cntfiltersdate", "  Advanced filters  ");
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  grid->addWidget(new QLabel("  Only games between:", box), 0, 0, 1, 3);

  cmbmonth1_ = listBox(box, "cmbmonth1");
  cmbmonth2_ = listBox(box, "cmbmonth2");
  cmbday1_ = listBox(box, "cmbday1");
  cmbday2_ = listBox(box, "cmbday2");
  for (QComboBox* c : {cmbmonth1_, cmbmonth2_})
    for (const char* m : kMonths) c->addItem(m);
  for (QComboBox* c : {cmbday1_, cmbday2_})
    for (const char* d : kDays) c->addItem(d);
  for (QComboBox* c : {cmbmonth1_, cmbmonth2_, cmbday1_, cmbday2_}) fitToEntries(c);
  // The handlers below keep a reference to this object beyond the end of the function, so the
  // state has to keep the same `tables` object for as long as the panel lives.
  auto& t = page_.context().state().tables;
  // Each list passes its own variable by reference and the other end of its pair by value, read at
  // the moment of the choice.
  connect(cmbmonth1_, &QComboBox::activated, this, [this, &t] { listChanged(cmbmonth1_, t.vpmonth1, t.vpmonth2); });
  connect(cmbmonth2_, &QComboBox::activated, this, [this, &t] { listChanged(cmbmonth2_, t.vpmonth2, t.vpmonth1); });
  connect(cmbday1_, &QComboBox::activated, this, [this, &t] { listChanged(cmbday1_, t.vpday1, t.vpday2); });
  connect(cmbday2_, &QComboBox::activated, this, [this, &t] { listChanged(cmbday2_, t.vpday2, t.vpday1); });
  grid->addWidget(cmbmonth1_, 1, 0);
  grid->addWidget(dashes(box), 1, 1);
  grid->addWidget(cmbmonth2_, 1, 2);
  grid->addWidget(cmbday1_, 2, 0);
  grid->addWidget(dashes(box), 2, 1);
  grid->addWidget(cmbday2_, 2, 2);

  for (QDateEdit** p : {&date1_, &date2_}) {
    auto* d = new QDateEdit(box);
    // Has to come before calendarWidget() is used below, which returns null while the popup is
    // off.
    d->setCalendarPopup(true);
    d->setDisplayFormat("dd/MM/yyyy");
    d->setMinimumDate(kNotSet);
    // Qt shows this text when the date equals the minimum, which is why the minimum has to be
    // kNotSet.
    d->setSpecialValueText("not set");
    // With tracking off a typed date is reported when the entry is finished, not at each
    // keystroke, so a half-typed date starts no refresh.
    d->setKeyboardTracking(false);
    // Set before the signal is connected; otherwise dateChanged() would run while the panel is
    // still being built.
    d->setDate(kNotSet);
    d->calendarWidget()->installEventFilter(new OpenOnToday(d));
    connect(d, &QDateEdit::dateChanged, this, [this, d] { dateChanged(d); });
    *p = d;
  }
  date1_->setObjectName("date1");
  date2_->setObjectName("date2");
  grid->addWidget(date1_, 3, 0);
  grid->addWidget(dashes(box), 3, 1);
  grid->addWidget(date2_, 3, 2);

  chkyear_ = new QCheckBox("Y", box);
  chkyear_->setObjectName("chkyear");
  chkyear_->setToolTip("Compare whole dates (the year too).");
  chkyear_->setChecked(t.vptablesyear == 1);
  // The new value applies at the next refresh.
  connect(chkyear_, &QCheckBox::toggled, this, [&t](bool on) { t.vptablesyear = on ? 1 : 0; });
  auto* reset = plainButton(box, "cmdAll", "R");
  reset->setToolTip("Reset the months & days filter.");
  reset->setFixedWidth(reset->fontMetrics().horizontalAdvance("R") + 18);
  connect(reset, &QPushButton::clicked, this, [this] {
    resetDates();
    page_.refreshAfterOption();
  });
  grid->addWidget(chkyear_, 3, 3);
  grid->addWidget(reset, 3, 4);
  return box;
}

QWidget* NormalTablesPanel::buildPlaces() {
  auto* column = new QWidget(this);
  auto* v = new QVBoxLayout(column);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(4);
  auto& t = page_.context().state().tables;

  // Builds one titled pair of lists and hands them back through the two pointer references. Place
  // lists are created directly instead of through listBox(), so their object name and visible rows
  // are set here.
  auto pair = [&](const char* name, const char* title, const char* label, QComboBox*& first, QComboBox*& second,
                  const char* n1, const char* n2, bool places) {
    auto* box = titledGroup(column, name, title);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(6, 4, 6, 4);
    h->setSpacing(4);
    h->addWidget(new QLabel(label, box));
    first = places ? new PlaceList(box) : listBox(box, n1);
    second = places ? new PlaceList(box) : listBox(box, n2);
    if (places)
      for (auto [c, n] : {std::pair{first, n1}, std::pair{second, n2}}) {
        c->setObjectName(n);
        c->setMaxVisibleItems(25);
      }
    h->addWidget(first);
    h->addWidget(dashes(box));
    h->addWidget(second);
    v->addWidget(box);
  };
  pair("cntopponent", "  Opponent team:", "Place :", cmbloc1_, cmbloc2_, "cmbloc1", "cmbloc2", true);
  pair("cntround", "  Between:", "Round :", cmbround1_, cmbround2_, "cmbround1", "cmbround2", false);
  v->addStretch(1);

  // Fills the place lists, which are empty until now. The handlers below listen to `activated`,
  // which Qt sends for user choices only.
  showPlaces(t);
  // The opponent window: the place is the list position; no order is
  // imposed on the two ends. A place the user picks is theirs: the
  // standings no longer widen the window.
  connect(cmbloc1_, &QComboBox::activated, this, [this, &t](int i) {
    t.vploc1 = i + 1;
    t.placeWindowDefault = false;
    page_.refreshAfterOption();
  });
  connect(cmbloc2_, &QComboBox::activated, this, [this, &t](int i) {
    t.vploc2 = i + 1;
    t.placeWindowDefault = false;
    page_.refreshAfterOption();
  });
  connect(cmbround1_, &QComboBox::activated, this, [this, &t](int i) {
    // The round lists start at 0, so the index is the round itself, without the plus 1 of the
    // places.
    t.vpround1 = i;
    page_.refreshAfterOption();
  });
  connect(cmbround2_, &QComboBox::activated, this, [this, &t](int i) {
    t.vpround2 = i;
    page_.refreshAfterOption();
  });
  setRoundLists(kRoundListLast, page_.context().state());
  return column;
}

// Places 1 to 40, and further when a window widened to a larger set of
// teams reaches beyond.
void NormalTablesPanel::showPlaces(const ProgramState::Tables& t) {
  // With a window of 1 to 56 the lists get 56 entries. Once the window is back within 40, `last`
  // is 40 again and the rows from index 40 on, 16 of them, are removed.
  const int last = std::max({kPlaceListLast, t.vploc1, t.vploc2});
  for (QComboBox* c : {cmbloc1_, cmbloc2_}) {
    const QSignalBlocker block(c);
    // Equal counts mean equal contents, since only this function fills the lists.
    if (c->count() == last) continue;
    // The places beyond the last go, or the missing ones come, in one
    // change of the list each.
    if (c->count() > last) c->model()->removeRows(last, c->count() - last);
    QStringList more;
    // Adds nothing after a removal, because the count then equals `last`.
    for (int p = c->count() + 1; p <= last; ++p) more << twoDigits(p);
    c->addItems(more);
    fitToEntries(c);
  }
  const QSignalBlocker b1(cmbloc1_), b2(cmbloc2_);
  // The clamp keeps the index valid, so a variable below 1 shows place 1. The variable itself is
  // not changed.
  cmbloc1_->setCurrentIndex(std::clamp(t.vploc1, 1, last) - 1);
  cmbloc2_->setCurrentIndex(std::clamp(t.vploc2, 1, last) - 1);
}

// Rebuilds both lists with `last` + 1 entries. `last` must not be negative, as std::clamp needs an
// ordered range. A stored round beyond the end shows as the last entry while the variable keeps
// its value: 38 with `last` 34 shows 34.
void NormalTablesPanel::setRoundLists(int last, const ProgramState& state) {
  for (QComboBox* c : {cmbround1_, cmbround2_}) {
    const QSignalBlocker block(c);
    c->clear();
    for (int r = 0; r <= last; ++r) c->addItem(twoDigits(r));
    fitToEntries(c);
  }
  const QSignalBlocker b1(cmbround1_), b2(cmbround2_);
  cmbround1_->setCurrentIndex(std::clamp(state.tables.vpround1, 0, last));
  cmbround2_->setCurrentIndex(std::clamp(state.tables.vpround2, 0, last));
}

// ---- handlers ----

void NormalTablesPanel::minuteClicked(int value) {
  if (page_.guardedOption(page_.context().state().tables.vpintervalmin, value)) page_.refreshAfterOption();
}

void NormalTablesPanel::venueClicked(int value) {
  // When the option is not taken, the grid width and the extend button must stay as they are, so
  // nothing below may run.
  if (!page_.guardedOption(page_.context().state().tables.vphomeaway, value)) return;
  // One venue's table leaves the other two blocks of the standings empty.
  if (value != 0) {
    // The call is a toggle, so it has to be made only for an extended grid; on a narrow one it
    // would widen it.
    if (page_.gridExtended()) page_.toggleGridWidth();
    page_.showExtendButton(false);
  } else {
    page_.showExtendButton(true);
  }
  page_.refreshAfterOption();
}

void NormalTablesPanel::halfClicked(int value) {
  if (page_.guardedOption(page_.context().state().tables.vphalf12, value)) page_.refreshAfterOption();
}

void NormalTablesPanel::periodClicked(int value) {
  if (page_.guardedOption(page_.context().state().tables.vplastdays, value)) {
    page_.refreshAfterOption();
    return;
  }
  // Refused or unchanged: the group shows the period in force again.
  const QSignalBlocker block(optLastDays_);
  if (auto* b = optLastDays_->button(page_.context().state().tables.vplastdays)) b->setChecked(true);
}

// Stores the choice and highlights the list at once, even when no refresh follows. March as the
// first month stores 4 and waits while the other end is 1; choosing May there stores 6 and
// refreshes.
void NormalTablesPanel::listChanged(QComboBox* list, int& variable, int pairOther) {
  variable = list->currentIndex() + 1;
  setListHighlighted(list, variable > 1);
  // A pair applies only with both of its ends set.
  if (variable > 1 && pairOther > 1) page_.refreshAfterOption();
}

std::optional<Date> NormalTablesPanel::pickedDate(const QDateEdit* picker) {
  const QDate d = picker->date();
  // kNotSet doubles as the marker, so 1 January 1900 can't be chosen as a real date.
  if (!d.isValid() || d == kNotSet) return std::nullopt;
  return Date::fromYmd(d.year(), d.month(), d.day());
}

// Both nullopt and an empty Date show as "not set". Signals are blocked, so dateChanged() doesn't
// run: a caller that wants the variable changed has to write it itself.
void NormalTablesPanel::setPickedDate(QDateEdit* picker, std::optional<Date> date) {
  const QDate d = date && !date->empty() ? QDate(date->year(), date->month(), date->day()) : kNotSet;
  if (picker->date() == d) return;
  const QSignalBlocker block(picker);
  picker->setDate(d);
}

void NormalTablesPanel::dateChanged(QDateEdit* picker) {
  auto& t = page_.context().state().tables;
  Date& variable = picker == date1_ ? t.vpday11 : t.vpday12;
  // An unset picker is stored as an empty Date, the form the test below and setPickedDate()
  // recognise.
  variable = pickedDate(picker).value_or(Date());
  if (!t.vpday11.empty() && !t.vpday12.empty()) page_.refreshAfterOption();
}

// Clears controls and variables together, since the blocked signals carry nothing over. The year
// option is left alone, and the refresh is up to the caller.
void NormalTablesPanel::resetDates() {
  auto& t = page_.context().state().tables;
  for (QComboBox* c : {cmbmonth1_, cmbmonth2_, cmbday1_, cmbday2_}) {
    const QSignalBlocker block(c);
    c->setCurrentIndex(0);
    setListHighlighted(c, false);
  }
  setPickedDate(date1_, std::nullopt);
  setPickedDate(date2_, std::nullopt);
  t.vpmonth1 = t.vpmonth2 = 1;
  t.vpday1 = t.vpday2 = 1;
  t.vpday11 = Date();
  t.vpday12 = Date();
}

// Touches the controls only, so the variables have to be reset before this call. The pickers are
// read from them, while the period and the lists go straight to their default entries.
void NormalTablesPanel::resetControls() {
  {
    const QSignalBlocker block(optLastDays_);
    optLastDays_->button(5)->setChecked(true);
  }
  for (QComboBox* c : {cmbmonth1_, cmbmonth2_, cmbday1_, cmbday2_}) {
    const QSignalBlocker block(c);
    c->setCurrentIndex(0);
    setListHighlighted(c, false);
  }
  // The variables were reset to "no date window".
  const auto& t = page_.context().state().tables;
  setPickedDate(date1_, t.vpday11);
  setPickedDate(date2_, t.vpday12);
}

void NormalTablesPanel::showMarksButPlaces(const ProgramState& state) {
  const auto& t = state.tables;
  for (int i = 0; i < 3; ++i) {
    setMarked(venueButtons_[i], t.vphomeaway == i);
    setMarked(halfButtons_[i], t.vphalf12 == i);
  }
  // The period ids start at 1, unlike the venue, half and minute indexes above and below.
  for (int id = 1; id <= 5; ++id) setMarked(optLastDays_->button(id), t.vplastdays == id);
  {
    const QSignalBlocker block(optLastDays_);
    // A value outside 1 to 5 has no button, and the check then stays where it was.
    if (auto* b = optLastDays_->button(t.vplastdays)) b->setChecked(true);
  }
  for (int i = 0; i < 17; ++i) setMarked(minuteButtons_[i], t.vpintervalmin == i);
  // The date controls follow the variables, so the "no date window" of a
  // reset shows as such.
  setPickedDate(date1_, t.vpday11);
  setPickedDate(date2_, t.vpday12);
  // Unblocked, a change of the check would run the toggled handler and write `vptablesyear` from
  // within a display update.
  const QSignalBlocker y(chkyear_);
  chkyear_->setChecked(t.vptablesyear == 1);
}

}  // namespace zelkor::tables::ui
