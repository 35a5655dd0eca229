/*
 * Lets the user edit the named events kept in `book_`, which works on the table passed in.
 * Choosing a row leads through `choose` to `showCurrent`, which loads the editors. The three
 * editing buttons go the other way: `add` and `modify` gather the controls with `editors`, the
 * book does the change, and `refill` rebuilds the list from the book. `current_` ties the two
 * halves together: it counts from 1, and 0 means that no event is current.
 */
#include "ratingmaker/ui/eventsdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/spinbox.h"

namespace zelkor::ratingmaker::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Builds the controls and connects them, then loads the list. The first fill comes last because it
// writes to the list, the editors and the spinners, which must exist by then.
EventsDialog::EventsDialog(Context& ctx, Table& ratingev, QWidget* parent)
    : QDialog(parent), ctx_(ctx), book_(ratingev) {
  setObjectName("frmsetrating2");
  setWindowTitle(" Manage events");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* h = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* listLabel = new QLabel("Manage possible events:", this);
  listLabel->setObjectName("Label1");
  left->addWidget(listLabel);
  list_ = new QListWidget(this);
  list_->setObjectName("lstevent");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QString(30, 'x')));
  left->addWidget(list_, 1);
  h->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel("Name of the event:", this));
  name_ = new QLineEdit(this);
  name_->setObjectName("txtEvent");
  // The field's width: a longer name would be cut when stored.
  name_->setMaxLength(40);
  right->addWidget(name_);
  right->addWidget(new QLabel("Description:", this));
  description_ = new QPlainTextEdit(this);
  description_->setObjectName("Edtcomments");
  description_->setMinimumHeight(description_->fontMetrics().height() * 5);
  right->addWidget(description_, 1);
  auto* g = new QGridLayout;
  const char* const captions[] = {"Home team attack:", "Home team  defence:", "Away team attack:",
                                  "Away team defence:"};
  const char* const names[] = {"spnhomeattack", "spnhomedefence", "spnawayattack", "spnawaydefence"};
  for (int i = 0; i < kStrengths; ++i) {
    g->addWidget(new QLabel(captions[i], this), i, 0);
    auto* s = new zelkor::ui::SpinBox(this);
    s->setObjectName(names[i]);
    s->setRanges(-kEventLimit, kEventLimit);
    s->setSingleStep(5);
    s->setValue(0);
    s->setMinimumWidth(s->fontMetrics().horizontalAdvance("-50") + 36);
    effects_[size_t(i)] = s;
    g->addWidget(s, i, 1);
  }
  // The empty third column takes the spare width, so the spinners stay beside their captions.
  g->setColumnStretch(2, 1);
  right->addLayout(g);
  auto* buttons = new QGridLayout;
  const char* const buttonNames[] = {"cmdadd", "cmdmodify", "cmddelete", "cmdreturn"};
  const char* const buttonCaptions[] = {"Add event", "Modify event", "Delete event", "Return "};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(buttonCaptions[i], this);
    b->setObjectName(buttonNames[i]);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the name field
    // would then press one of them.
    b->setAutoDefault(false);
    // Two buttons to a row: indexes 0 and 1 go on top, 2 and 3 below.
    buttons->addWidget(b, i / 2, i % 2);
    switch (i) {
      case 0: connect(b, &QPushButton::clicked, this, &EventsDialog::add); break;
      case 1: connect(b, &QPushButton::clicked, this, &EventsDialog::modify); break;
      case 2: connect(b, &QPushButton::clicked, this, &EventsDialog::remove); break;
      default: connect(b, &QPushButton::clicked, this, &QDialog::accept); break;
    }
  }
  right->addLayout(buttons);
  h->addLayout(right, 1);

  // The list counts rows from 0 and reports -1 for no row, which becomes position 0 and is ignored
  // by `choose`.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { choose(row + 1); });
  refill(book_.count() > 0 ? 1 : 0);
}

void EventsDialog::refill(int current) {
  {
    // Clearing and filling move the list's current row. Unblocked, each move would run `choose` on
    // a half-filled list and overwrite the editors.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const std::string& n : book_.names()) list_->addItem(q(n));
    if (current > 0 && current <= list_->count()) list_->setCurrentRow(current - 1, QItemSelectionModel::ClearAndSelect);
  }
  // A position outside the list counts as none, so `current_` agrees with the row selected above.
  current_ = current > 0 && current <= list_->count() ? current : 0;
  showCurrent();
}

void EventsDialog::choose(int position) {
  if (position < 1 || position > book_.count()) return;
  current_ = position;
  showCurrent();
}

void EventsDialog::showCurrent() {
  // Runs for position 0 too, after a refill that leaves no event current.
  const NamedEvent e = book_.event(current_);
  name_->setText(q(e.name));
  description_->setPlainText(q(e.description));
  for (int i = 0; i < kStrengths; ++i) {
    const QSignalBlocker quiet(effects_[size_t(i)]);
    effects_[size_t(i)]->setValue(e.effects[size_t(i)]);
  }
}

// Takes the controls as they stand, with no trimming or checking; whether the values are accepted
// is decided by the book.
NamedEvent EventsDialog::editors() const {
  NamedEvent e;
  e.name = name_->text().toStdString();
  e.description = description_->toPlainText().toStdString();
  for (int i = 0; i < kStrengths; ++i) e.effects[size_t(i)] = effects_[size_t(i)]->value();
  return e;
}

// Nothing is refilled after a failure, so what the user typed stays in the editors.
void EventsDialog::failed(const Failure& e) {
  ctx_.prompter().tell(Icon::Error, "Error", "The events table could not be written.\n\n" + e.message());
}

void EventsDialog::add() {
  try {
    // The book answers with the new event's position, which becomes the current one. On 0 the list
    // and the editors stay as they are.
    if (const int position = book_.add(ctx_.prompter(), editors())) refill(position);
  } catch (const Failure& e) {
    failed(e);
  }
}

void EventsDialog::modify() {
  try {
    // The refill shows the new name in the list and keeps the same position current.
    if (book_.modify(ctx_.prompter(), current_, editors())) refill(current_);
  } catch (const Failure& e) {
    failed(e);
  }
}

void EventsDialog::remove() {
  try {
    // The removed position may no longer exist, so the first event becomes current, or none when
    // the book is empty.
    if (book_.remove(ctx_.prompter(), current_)) refill(book_.count() > 0 ? 1 : 0);
  } catch (const Failure& e) {
    failed(e);
  }
}

}  // namespace zelkor::ratingmaker::ui
