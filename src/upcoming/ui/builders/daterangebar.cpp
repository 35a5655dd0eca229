/*
 * Builds the period controls and turns the user's choice of period into calls on the DateRange
 * behind r_, followed by done_ with whether a run is asked for. The bar keeps no period of its own
 * and does not call sync itself, so the owner has to call it from done_ to show what the rules
 * made of the action. sync writes the rules' state back with signals blocked, which keeps the two
 * directions from feeding each other. The DateRange is held by reference and has to stay alive as
 * long as the bar is used.
 */
#include "upcoming/ui/builders/daterangebar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/spinbox.h"
#include "upcoming/ui/builders/lookbinding.h"

namespace zelkor::upcoming::ui {

namespace {

// A date edit cannot be blank, so an empty rule date is shown as today. sync sets it with signals
// blocked, so today is not written back into the rules.
QDate qdate(Date d) { return d.empty() ? QDate::currentDate() : QDate(d.year(), d.month(), d.day()); }
Date date(const QDate& d) { return Date::fromYmd(d.year(), d.month(), d.day()); }

QDateEdit* picker(const char* name) {
  auto* d = new QDateEdit;
  d->setObjectName(name);
  d->setDisplayFormat("dd/MM/yyyy");
  d->setCalendarPopup(true);
  // dateChanged then waits until typing ends with Enter or loss of focus; otherwise a half-typed
  // date would already reach the rules.
  d->setKeyboardTracking(false);
  return d;
}

}  // namespace

DateRangeBar::DateRangeBar(DateRange& rules, std::function<void(bool)> done, std::function<void()> helpText,
                           QWidget* parent)
    : QFrame(parent), r_(rules), done_(std::move(done)) {
  setObjectName("cntrange");
  setFrameShape(QFrame::StyledPanel);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(3, 2, 3, 2);
  layout->setVerticalSpacing(1);
  optzile = new QButtonGroup(this);
  optzile->setObjectName("optzile");
  const char* captions[] = {"7d", "3d", "Day:", "", "", "Szn"};
  std::vector<QRadioButton*> buttons;
  for (int i = 0; i < 6; ++i) {
    auto* b = new QRadioButton(captions[i]);
    b->setObjectName(QString("optzile.Option%1").arg(i + 1));
    // The id is the option number used by click, shownOption and boldOption, so it runs from 1 to
    // 6 while the vector runs from 0: buttons[5] is option 6.
    optzile->addButton(b, i + 1);
    buttons.push_back(b);
  }
  date0 = picker("date0");
  date1 = picker("date1");
  date2 = picker("date2");
  apply = new QPushButton("Apply");
  apply->setObjectName("cmdapplydate");
  apply->setToolTip("Apply period");
  season1 = new zelkor::ui::SpinBox;
  season1->setObjectName("spnseason1");
  season2 = new zelkor::ui::SpinBox;
  season2->setObjectName("spnseason2");
  for (auto* s : {season1, season2}) {
    // Any typed number is brought into the seasons of the release.
    s->setRanges(0, 99, kFirstSeason, r_.lastSeason());
    s->setValue(r_.lastSeason());
  }
  seasons = new QLineEdit("19,21-23,25");
  seasons->setObjectName("txtseasons");
  seasons->setToolTip("Example:  08,11-13,15,17");
  dow1 = new QComboBox;
  dow1->setObjectName("cmbdow1");
  dow2 = new QComboBox;
  dow2->setObjectName("cmbdow2");
  for (auto* c : {dow1, dow2}) c->addItems({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
  // With dow1 left on Sunday the pair starts as the whole week. sync does not set the weekday
  // lists.
  dow2->setCurrentIndex(6);
  kickOff = new QLineEdit("0000-2359");
  kickOff->setObjectName("txtorameci");
  kickOff->setMaximumWidth(80);
  help = new QPushButton("?");
  help->setObjectName("Command1");
  help->setFixedWidth(18);

  layout->addWidget(buttons[0], 0, 0);
  layout->addWidget(buttons[1], 0, 1);
  layout->addWidget(buttons[2], 0, 2);
  layout->addWidget(date0, 0, 3);
  layout->addWidget(buttons[3], 1, 0);
  layout->addWidget(date1, 1, 1, 1, 2);
  layout->addWidget(date2, 1, 3);
  layout->addWidget(apply, 1, 4);
  layout->addWidget(buttons[4], 2, 0);
  layout->addWidget(season1, 2, 1);
  layout->addWidget(season2, 2, 2);
  layout->addWidget(buttons[5], 2, 3);
  // Shares its first cell with option 6; the right alignment and the width limit below leave room
  // for that button's caption.
  layout->addWidget(seasons, 2, 3, 1, 2, Qt::AlignRight);
  layout->addWidget(dow1, 3, 0, 1, 2);
  layout->addWidget(dow2, 3, 2);
  layout->addWidget(kickOff, 3, 3);
  layout->addWidget(help, 3, 4);
  seasons->setMaximumWidth(90);

  connect(optzile, &QButtonGroup::idClicked, this, [this](int id) {
    done_(r_.click(id));
  });
  connect(date0, &QDateEdit::dateChanged, this, [this](const QDate& d) { done_(r_.day(date(d))); });
  // Moving either end of the interval stores the date and passes false, so the edit asks for no
  // run; for Apply the rules give the answer.
  connect(date1, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    r_.fromDate(date(d));
    done_(false);
  });
  connect(date2, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    r_.toDate(date(d));
    done_(false);
  });
  connect(apply, &QPushButton::clicked, this, [this] { done_(r_.apply()); });
  connect(season1, &QSpinBox::valueChanged, this, [this](int v) { done_(r_.season1(v)); });
  connect(season2, &QSpinBox::valueChanged, this, [this](int v) { done_(r_.season2(v)); });
  connect(seasons, &QLineEdit::textEdited, this, [this](const QString& t) {
    r_.seasonText(t.toStdString());
    done_(false);
  });
  // The weekdays go out as a pair whichever list was used, counted from 1: Sunday to Saturday is
  // weekdays(1, 7).
  connect(dow1, &QComboBox::activated, this, [this](int) {
    r_.weekdays(dow1->currentIndex() + 1, dow2->currentIndex() + 1);
    done_(false);
  });
  connect(dow2, &QComboBox::activated, this, [this](int) {
    r_.weekdays(dow1->currentIndex() + 1, dow2->currentIndex() + 1);
    done_(false);
  });
  connect(kickOff, &QLineEdit::textEdited, this, [this](const QString& t) {
    r_.kickOff(t.trimmed().toStdString());
    done_(false);
  });
  connect(help, &QPushButton::clicked, this, helpText);
}

void DateRangeBar::showHelp(bool on) { help->setVisible(on); }

void DateRangeBar::sync() {
  const PageControls& pc = r_.controls();
  for (QAbstractButton* b : optzile->buttons()) {
    const int id = optzile->id(b);
    QSignalBlocker block(b);
    // The group is exclusive, so unchecking its checked button has no effect; the old choice goes
    // off when the loop checks the new one.
    b->setChecked(id == r_.shownOption());
    // Option 5 has no caption: "Szn" lights for it.
    showEmphasis(b, id == r_.boldOption() || (id == 6 && r_.boldOption() == 5));
  }
  for (auto [edit, d] : {std::pair{date0, pc.date0}, std::pair{date1, pc.date1}, std::pair{date2, pc.date2}}) {
    // Without the block, setDate would emit dateChanged and the rules would take the value being
    // shown for a user's edit.
    QSignalBlocker block(edit);
    if (edit->date() != qdate(d)) edit->setDate(qdate(d));
  }
  for (auto [spin, v] : {std::pair{season1, pc.season1}, std::pair{season2, pc.season2}}) {
    QSignalBlocker block(spin);
    if (spin->value() != v) spin->setValue(v);
  }
  season1->setVisible(!r_.seasonTextShown());
  season2->setVisible(!r_.seasonTextShown());
  seasons->setVisible(r_.seasonTextShown());
  // A pale red background marks a season list that the rules do not accept.
  seasons->setStyleSheet(r_.seasonTextValid() ? "background: rgb(255,255,255);" : "background: rgb(255,225,225);");
}

}  // namespace zelkor::upcoming::ui
