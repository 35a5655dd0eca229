/*
 * Checks a filter condition while it is typed, compiles it on request and hands the program to the
 * page through a callback. Each text change goes to check(), which colours the box and switches
 * the Refresh button. A click on that button reaches apply(), which records the text in the
 * history table, if that is open, and then calls the install callback. The arrows move position_
 * through the same history and only put text in the box, so a recalled filter has no effect on the
 * list until apply() runs.
 */
#include "upcoming/ui/filters/filterbox.h"

#include <QHBoxLayout>

#include "data/upcominglist.h"
#include "platform/failure.h"
#include "upcoming/highlight/filtertext.h"
#include "upcoming/highlight/highlight.h"

namespace zelkor::upcoming::ui {

namespace {

// Built at the first call and shared by check() and apply(), so both judge a text against the same
// columns.
const Schema& listLayout() {
  static const Schema s = meciuriupcomingSchema();
  return s;
}

}  // namespace

void paintValidity(QLineEdit* box, bool valid) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, valid ? QColor(225, 255, 196) : QColor(255, 225, 225));
  box->setPalette(p);
}

FilterBox::FilterBox(Context& ctx, Install install, QWidget* parent)
    : QWidget(parent), ctx_(ctx), install_(std::move(install)) {
  setObjectName("cntfilter");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  auto* label = new QLabel(" Filter the table:");
  label->setObjectName("Label2");
  edtfilter_ = new QLineEdit;
  edtfilter_->setObjectName("edtfilter");
  edtfilter_->setMinimumWidth(220);
  cmdfilter_ = new QPushButton("Refresh");
  cmdfilter_->setObjectName("cmdfilter");
  command8_ = new QPushButton("<");
  command8_->setObjectName("Command8");
  command10_ = new QPushButton(">");
  command10_->setObjectName("Command10");
  for (QPushButton* b : {command8_, command10_}) b->setFixedWidth(24);
  auto* forum = new QPushButton("? Forum");
  forum->setObjectName("cmdforum");
  forum->setFlat(true);
  forum->setCursor(Qt::PointingHandCursor);
  forum->setStyleSheet("color: rgb(0,0,255); text-decoration: underline;");
  row->addWidget(label);
  row->addWidget(edtfilter_, 1);
  row->addWidget(cmdfilter_);
  row->addWidget(command8_);
  row->addWidget(command10_);
  row->addWidget(forum);
  connect(edtfilter_, &QLineEdit::textChanged, this, [this] { check(); });
  connect(cmdfilter_, &QPushButton::clicked, this, [this] { apply(); });
  connect(command8_, &QPushButton::clicked, this, [this] { newer(); });
  connect(command10_, &QPushButton::clicked, this, [this] { older(); });
  // openHelp is tested at the click because it can only be assigned once the box exists.
  connect(forum, &QPushButton::clicked, this, [this] {
    if (openHelp) openHelp();
  });
  // Comes last, since the check it starts uses cmdfilter_. The stored text is shown and checked,
  // not installed.
  setFilterText(QString::fromStdString(ctx_.state().upcoming.vpcustomupcomingfilter));
}

Table* FilterBox::history() {
  return ctx_.tables().isOpen(slot::upcomingfilters) ? &ctx_.tables().at(slot::upcomingfilters) : nullptr;
}

void FilterBox::setFilterText(const QString& text) {
  // QLineEdit sends no textChanged for an equal text, so the check is called directly.
  if (edtfilter_->text() == text) check();
  else edtfilter_->setText(text);  // its change runs the check
}

// zz_validate_upcoming's caller: a static check, no row is read and the
// current game stays where it is.
void FilterBox::check() {
  const std::string typed = edtfilter_->text().trimmed().toLower().toStdString();
  if (int(edtfilter_->text().trimmed().size()) > kFilterTypingLimit) {
    // Told once each time the text grows past the limit, not at every key.
    if (!overLimit_) ctx_.prompter().tell(Icon::Stop, "Info.", "You can use maximum 200 characters!");
    overLimit_ = true;
    // The colour and the button keep the state of the last text within the limit.
    return;
  }
  overLimit_ = false;
  const bool valid = checkFilter(typed, listLayout()) == 0;
  paintValidity(edtfilter_, valid);
  cmdfilter_->setEnabled(valid);
}

void FilterBox::apply() {
  std::string typed = edtfilter_->text().trimmed().toStdString();
  if (int(edtfilter_->text().trimmed().size()) > kFilterApplyLimit) {
    ctx_.prompter().tell(Icon::Stop, "Info.", "You can use maximum 150 characters!");
    return;
  }
  // An empty box stands for the always true condition, which is also what the history records.
  if (typed.empty()) typed = ".T.";
  // Compiled before anything is stored, so a refused text reaches neither the history nor the
  // list.
  expr::Compiled compiled = compileFilter(typed, listLayout());
  if (!compiled) {
    ctx_.prompter().tell(Icon::Stop, "Info.", "The filter cannot be used: " + compiled.error.text() + ".");
    return;
  }
  if (Table* h = history()) {
    try {
      addFilterHistory(*h, typed, ctx_.clock().now());
      position_ = 1;
    } catch (const Failure& f) {
      // The old history stays whole; the filter is installed all the same.
      ctx_.prompter().tell(Icon::Warning, "Info.", "The filter history could not be saved: " + f.message());
    }
  }
  if (install_) install_(std::move(*compiled.program), translateFilter(typed));
}

// Entries count from 1. Entry 0, one past the last record, or a closed history table clears the
// box.
void FilterBox::show(int entry) {
  Table* h = history();
  QString text;
  if (h && entry >= 1 && entry <= h->recordCount()) text = QString::fromStdString(h->str(h->field("value"), entry)).trimmed();
  setFilterText(text);
}

void FilterBox::newer() {
  Table* h = history();
  if (!h) return;
  // Without a step to take, position_ and the text stay as they are.
  if (auto m = historyNewer(position_, h->recordCount())) {
    position_ = m->position;
    show(m->entry);
  }
}

void FilterBox::older() {
  Table* h = history();
  if (!h) return;
  if (auto m = historyOlder(position_, h->recordCount())) {
    position_ = m->position;
    show(m->entry);
  }
}

}  // namespace zelkor::upcoming::ui
