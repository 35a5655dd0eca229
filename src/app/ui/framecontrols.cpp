/*
 * Builds the row of controls and turns their clicks into calls on the tree and on the upcoming
 * page's hooks. Two kinds of state work together: the tree's tag and the "Collapse" flags belong
 * to this object, while whether the grid is enlarged is read from the context's state. The flags
 * drive the captions, the shared state decides whether a click enlarges or restores. Empty hooks
 * are skipped, but captions and state still change.
 */
#include "app/ui/framecontrols.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/langres.h"
#include "app/links.h"
#include "data/context.h"

namespace zelkor::app {

namespace {
// These English texts are also what translatedCaption() is given, so a changed text changes the
// lookup as well.
constexpr const char* kHide = "Hide leagues";
constexpr const char* kShow = "Show leagues";
constexpr const char* kExpand = "Expand";
constexpr const char* kCollapse = "Collapse";
constexpr const char* kExpand1 = "Expand <>";
constexpr const char* kCollapse1 = "Collapse <>";
constexpr const char* kReminder = "Don't forget to backup your files, now and then.";
constexpr const char* kBackup = "Backup";
constexpr const char* kTutorial = "Video tutorial";
}  // namespace

FrameControls::FrameControls(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName("cntframecontrols");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // A click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  hide_ = button("cmdhide", kHide);
  extend_ = button("cmdextend", kExpand);
  extend1_ = button("cmdextend1", kExpand1);
  link_ = new QToolButton(this);
  link_->setObjectName("_hlinktutorials");
  link_->setText(kTutorial);
  link_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  link_->setAutoRaise(true);
  link_->setCursor(Qt::PointingHandCursor);
  link_->setIcon(QIcon(QString::fromStdString((ctx.folders().imagini / "tutorial.png").string())));
  link_->setIconSize(QSize(20, 20));
  reminder_ = new QLabel(kReminder, this);
  reminder_->setObjectName("Label1");
  reminder_->setTextFormat(Qt::PlainText);
  reminder_->setWordWrap(true);
  reminder_->setMaximumWidth(190);
  QFont small = reminder_->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  reminder_->setFont(small);
  add_ = button("cmdadd", kBackup);
  for (QWidget* w : std::initializer_list<QWidget*>{hide_, extend_, extend1_, link_, reminder_, add_}) row->addWidget(w);

  // At start the link leads to the English video of the tables page.
  setTutorial(zz_videotutorials("Tables", 1));
  // The address is read at the click, so setTutorial() can change the target without a new
  // connection.
  connect(link_, &QToolButton::clicked, this, [this] {
    if (tutorial_) ctx_.urls().open(*tutorial_);
  });
  connect(hide_, &QPushButton::clicked, this, [this] { cmdhideClick(); });
  connect(extend_, &QPushButton::clicked, this, [this] { cmdextendClick(); });
  connect(extend1_, &QPushButton::clicked, this, [this] { cmdextend1Click(); });
  connect(add_, &QPushButton::clicked, this, &FrameControls::backupClicked);
}

void FrameControls::setCaption(QPushButton* button, const char* english) {
  button->setText(QString::fromStdString(translatedCaption(ctx_, english)));
}

// Picks each caption from the current tag and flags, not from the text on the button, so it can
// run at any time without changing what a button says it will do.
void FrameControls::translate() {
  setCaption(hide_, treeShown() ? kHide : kShow);
  setCaption(extend_, extendCollapse_ ? kCollapse : kExpand);
  setCaption(extend1_, extend1Collapse_ ? kCollapse1 : kExpand1);
  setCaption(add_, kBackup);
  reminder_->setText(QString::fromStdString(translatedCaption(ctx_, kReminder)));
  link_->setText(QString::fromStdString(translatedCaption(ctx_, kTutorial)));
}

// Without a value the link is hidden and its tooltip cleared, and a click has nothing to open.
void FrameControls::setTutorial(const std::optional<std::string>& url) {
  tutorial_ = url;
  link_->setVisible(url.has_value());
  link_->setToolTip(url ? QString::fromStdString(*url) : QString());
}

void FrameControls::hideTree() {
  if (showTree) showTree(false);
  setCaption(hide_, kShow);
  tag_ = 'S';
}

// Showing the tree resets both enlarge captions but leaves the grid's shared state alone;
// collapseUpcoming() copes with the two disagreeing.
void FrameControls::cmdhideClick() {
  if (treeShown()) {
    hideTree();
    return;
  }
  if (showTree) showTree(true);
  extendCollapse_ = extend1Collapse_ = false;
  setCaption(extend_, kExpand);
  setCaption(extend1_, kExpand1);
  if (upcoming.datePickers) upcoming.datePickers(true);
  setCaption(hide_, kHide);
  tag_ = 'H';
}

// Gives the grid the tree's room first. restore() does not bring the tree back; that takes another
// click on `cmdhide`.
void FrameControls::enlarge(bool wide) {
  if (treeShown()) hideTree();
  if (upcoming.grid) upcoming.grid(true, wide);
  if (upcoming.datePickers) upcoming.datePickers(!wide);
  ctx_.state().upcoming.vpupcominggridextended = true;
  if (upcoming.refreshButton) upcoming.refreshButton(true);
}

void FrameControls::restore(bool wide) {
  if (upcoming.grid) upcoming.grid(false, wide);
  if (upcoming.datePickers) upcoming.datePickers(true);
  ctx_.state().upcoming.vpupcominggridextended = false;
  if (upcoming.refreshButton) upcoming.refreshButton(false);
}

// The state is read before enlarge() or restore() changes it. From a normal grid, `enlarged` is
// false, so the flag becomes true, the caption "Collapse", and the grid grows.
void FrameControls::cmdextendClick() {
  const bool enlarged = ctx_.state().upcoming.vpupcominggridextended;
  extendCollapse_ = !enlarged;
  setCaption(extend_, extendCollapse_ ? kCollapse : kExpand);
  enlarged ? restore(false) : enlarge(false);
}

void FrameControls::cmdextend1Click() {
  const bool enlarged = ctx_.state().upcoming.vpupcominggridextended;
  extend1Collapse_ = !enlarged;
  setCaption(extend1_, extend1Collapse_ ? kCollapse1 : kExpand1);
  enlarged ? restore(true) : enlarge(true);
}

void FrameControls::collapseUpcoming() {
  // A reference, so the later checks see what the earlier clicks did: once cmdextendClick() has
  // restored the grid this is false and the other two steps do nothing.
  bool& enlarged = ctx_.state().upcoming.vpupcominggridextended;
  if (extendCollapse_ && enlarged) cmdextendClick();
  if (extend1Collapse_ && enlarged) cmdextend1Click();
  // Captions reset by showing the tree again no longer tell which button
  // enlarged the grid; it is collapsed all the same.
  if (enlarged) restore(true);
}

}  // namespace zelkor::app
