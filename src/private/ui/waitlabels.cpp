/*
 * Shows a page's two wait labels around a calculation and routes the context's progress reports to
 * them. show() returns a Shown guard that raises the labels, swaps the labels' own Run in as the
 * context's Progress and begins it; the guard's destructor undoes this in reverse. Captioned is
 * the lighter guard, which only sets a text and shows the labels. Run also decides what Esc does,
 * from the state armEscape() leaves in it.
 */
#include "private/ui/waitlabels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "private/progresscaptions.h"
#include "ui/elidedlabel.h"
#include "ui/longrun.h"

namespace zelkor::privatescreens::ui {

namespace {

QLabel* hiddenLabel(QLabel* l, std::string_view text, const char* name) {
  l->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
  l->setObjectName(name);
  // Shown and hidden around each run without moving the page's controls.
  QSizePolicy p = l->sizePolicy();
  // A hidden widget normally gives up its place in the layout; this keeps it.
  p.setRetainSizeWhenHidden(true);
  l->setSizePolicy(p);
  l->hide();
  return l;
}

QLabel* hiddenProgressLabel(QWidget* parent) {
  QLabel* l = hiddenLabel(new zelkor::ui::ElidedLabel(parent), caption::kProcessing, "lblwaitechipa");
  // Its text asks for no width: the row's rest is its room.
  QSizePolicy p = l->sizePolicy();
  p.setHorizontalPolicy(QSizePolicy::Ignored);
  l->setSizePolicy(p);
  return l;
}

}  // namespace

// The LongRun of the labels, with Esc swallowed while it is not armed.
class WaitLabels::Run : public zelkor::ui::LongRun {
 public:
  // The lambda looks at confirmationsOn_ each time it is called, so armEscape() can set it long
  // after construction. An empty function counts as confirmations on.
  Run(QLabel* label, Prompter& prompter)
      : LongRun(label, nullptr, prompter, [this] { return !confirmationsOn_ || confirmationsOn_(); }) {}

  void begin(int maximum) override {
    // Recorded only by the outermost begin(), so a nested one cannot replace it.
    if (!running()) modalAtBegin_ = QApplication::activeModalWidget();
    LongRun::begin(maximum);
  }

  bool armed = false;
  std::function<bool()> confirmationsOn_;

 protected:
  // Esc is swallowed only while the modal widget is the one from the start of the run. A dialog
  // opened meanwhile still gets its Esc through the base filter.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!armed && running() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        QApplication::activeModalWidget() == modalAtBegin_)
      return true;
    return LongRun::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> modalAtBegin_;
};

// run_ is built from progress_, so progress_ must stay declared before it in the class.
WaitLabels::WaitLabels(Prompter& prompter, QWidget* parent)
    : QObject(parent),
      wait_(hiddenLabel(new QLabel(parent), caption::kPleaseWait, "lblwait")),
      progress_(hiddenProgressLabel(parent)),
      run_(std::make_unique<Run>(progress_, prompter)) {}

// Defined here because unique_ptr needs the complete Run to delete it.
WaitLabels::~WaitLabels() = default;

QHBoxLayout* WaitLabels::makeRow(int spacing) const {
  auto* row = new QHBoxLayout;
  row->addWidget(wait_);
  if (spacing > 0) row->addSpacing(spacing);
  row->addWidget(progress_, 1);
  return row;
}

QVBoxLayout* WaitLabels::makeStack() const {
  auto* stack = new QVBoxLayout;
  stack->setSpacing(2);
  stack->addWidget(wait_);
  stack->addWidget(progress_);
  return stack;
}

WaitLabels::Captioned::Captioned(WaitLabels& w, const QString& text) : w_(w) {
  w_.progress_->setText(text);
  w_.wait_->show();
  w_.progress_->show();
}

WaitLabels::Captioned::~Captioned() {
  w_.wait_->hide();
  w_.progress_->hide();
}

void WaitLabels::armEscape(std::function<bool()> confirmationsOn) {
  run_->armed = true;
  run_->confirmationsOn_ = std::move(confirmationsOn);
}

bool WaitLabels::escapeArmed() const { return run_->armed; }

bool WaitLabels::running() const { return run_->running(); }

WaitLabels::Shown WaitLabels::show(Context& ctx) { return Shown(*this, ctx); }

// saved_ is read before the swap below, so the destructor can put back the earlier Progress.
WaitLabels::Shown::Shown(WaitLabels& labels, Context& ctx)
    : labels_(&labels), ctx_(&ctx), saved_(ctx.services().progress) {
  if (labels.progress_) labels.progress_->setText(QString::fromUtf8(caption::kProcessing.data()));
  for (QLabel* l : {labels.wait_.data(), labels.progress_.data()})
    if (l) l->show();
  // Paints at once, without waiting for the event loop that the calculation holds up.
  if (labels.wait_) labels.wait_->repaint();
  ctx.services().progress = labels.run_.get();
  run_ = std::make_unique<ProgressRun>(*labels.run_, 1);
}

WaitLabels::Shown::Shown(Shown&& other) noexcept
    : labels_(other.labels_), ctx_(other.ctx_), saved_(other.saved_), run_(std::move(other.run_)) {
  // Marks the source as empty, so its destructor neither ends the run nor hides the labels.
  other.labels_ = nullptr;
}

WaitLabels::Shown::~Shown() {
  if (!labels_) return;
  // The run ends before the earlier Progress returns and the labels go. The labels are checked
  // because the page may have deleted them.
  run_.reset();
  ctx_->services().progress = saved_;
  for (QLabel* l : {labels_->wait_.data(), labels_->progress_.data()})
    if (l) l->hide();
}

}  // namespace zelkor::privatescreens::ui
